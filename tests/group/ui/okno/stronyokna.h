#pragma once
// The pages of a group window, which the tests switch through the window's
// own tab widget as the user's click on a tab does.

#include "kontrolkitestowe.h"

#include <QTabWidget>

inline QTabWidget* PrzelacznikStron(const QObject* okno)
{
    return Kontrolka<QTabWidget>(okno, "PrzelacznikStron");
}

// One of TOcenyFORM::Strona.
inline void PokazStrone(const QObject* okno, int strona) { PrzelacznikStron(okno)->setCurrentIndex(strona); }
