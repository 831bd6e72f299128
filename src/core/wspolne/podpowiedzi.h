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

// Long texts of list items and grid name cells: the hint a control gets
// for the entry under the mouse. It is the positioned hint of the entry's
// whole text at the entry's left edge when the text is wider than its room,
// and empty (no hint, and any hint on screen goes away) when the switch is
// off, when no entry is under the mouse or the mouse is left of the text's
// offset, when the control belongs to a group window that is not the active
// one, and when the text fits.
struct WpisDlugiegoTekstu {
    bool hintyWlaczone = true;
    bool jestWpis = false; // an existing entry (a name cell of a data row) under the mouse
    int x = 0; // the mouse in the control
    int przesuniecie = 0; // where the entry's text starts
    bool wlascicielAktywny = true; // false for a group window other than the active child
    QString tekst;
    int szerokoscTekstu = 0; // in the control's font
    int miejsce = 0; // the width the entry has
    QPoint punkt; // the entry's left edge on the screen, offset included
};
QString PodpowiedzDlugiegoTekstu(const WpisDlugiegoTekstu& wpis);
