#pragma once
// The start of a window test: the logic test's environment, the web
// engine's flags, a QApplication, and the one dialog driver of the program.

#include "kontrolkitestowe.h"
#include "sterowaniedialogami.h"
#include "testsrodowisko.h"

#include <QApplication>

// Sets up the environment of windows before the application object exists.
void PrzygotujSrodowiskoOkien();
// After the application exists: the logic test's program state, an empty
// provider of every service of the subsystems above (dostawcytestowe.h), and
// the dialog driver watching from the first event on, so no modal dialog of any
// test goes unnoticed.
void PrzygotujOknaTestu();

#define TERVINA_TEST_MAIN_OKIEN(Klasa)                                                                       \
    TERVINA_TEST_MAIN_Z(QApplication, PrzygotujSrodowiskoOkien, PrzygotujOknaTestu, Klasa)
