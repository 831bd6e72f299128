#pragma once
// The start-up splash and the about box of the program.

#include "core/program/splash.h"

class QWidget;

// Shows the splash for the given time, the event loop running meanwhile.
void PokazSplash(int milisekundy);
// The modal about box: the title lines over the given credits text.
void ShowAbout(QWidget* rodzic, const QString& tekst);
