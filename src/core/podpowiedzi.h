#pragma once
// Positioned hints: a control that wants its hint shown at a point of the
// screen (the whole text of a clipped cell, the shares of a bar) writes the
// point into the hint text itself, "$%" + x + "!" + y + "!" + text, and the
// program's hint handler takes the point out again and shows the rest there.

#include <QPoint>
#include <QString>

// "$%" + x + "!" + y + "!" + text, the point in screen coordinates.
QString PodpowiedzPozycyjna(const QPoint& punkt, const QString& tekst);

// True when the hint carries the prefix "$%"; then punkt and tekst get its
// point and its text. A number that can't be read counts as 0, a missing
// "!" leaves the rest empty. Without the prefix the hint is shown as it
// stands: tekst gets the whole hint and the result is false.
bool ParsujPodpowiedzPozycyjna(const QString& podpowiedz, QPoint& punkt, QString& tekst);

// Where and how a positioned hint goes on a screen whose available area
// starts at lewaKrawedzEkranu and is szerokoscEkranu wide: its window's top
// left corner one point left of and three points above the point, no wider
// than the rest of the screen right of the point, up for 10000 ms.
struct UlozeniePodpowiedzi {
    QPoint rogOkna;
    int maksymalnaSzerokosc = 0;
    int czasMs = 10000;
};
UlozeniePodpowiedzi UlozPodpowiedz(const QPoint& punkt, int lewaKrawedzEkranu, int szerokoscEkranu);
