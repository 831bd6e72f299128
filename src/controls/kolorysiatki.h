#pragma once
// Colours of the program's grids (statistics, profile and weight grids):
// the percentage ramp, the parts of a distribution, the shades of a bar's
// bevel and the mixing of two colours.

#include <QColor>
#include <QRect>

class QPainter;
class QPalette;
class QString;

// A colour as the forms store it: red in the lowest byte, then green, then
// blue (16729156, 0xFF4444, is a blue with red and green at 0x44).
QColor KolorZapisany(quint32 wartosc);

// The ramp 30 % on white: 0 reddish, 50 yellowish, 100 cyan. Arguments
// outside 0..100 count as the nearest end.
QColor KolorProcentuSiatki(int procent);
// Part j of n of a distribution: part 0 reddish, the last cyan.
QColor KolorCzesci(int j, int n);
// Each channel times 2 div 3.
QColor CiemniejszyKolor(const QColor& kolor);
// Each channel half way to white (c + 127 - c div 2; 255 stays 255).
QColor JasniejszyKolor(const QColor& kolor);
// Each channel times 4 div 5.
QColor PrzygaszonyKolor(const QColor& kolor);
// Each channel round(c1 + procent * (c2 - c1) / 100).
QColor MieszajKolory(const QColor& kolor1, const QColor& kolor2, int procent);

// Which edges of a bevel are drawn.
struct KrawedzieFazy {
    bool gora = true;
    bool lewa = true;
    bool dol = true;
    bool prawa = true;
};

// A filled bar with a one-point raised bevel just outside it: the lighter
// shade of the fill along the top and the left, the darker one along the
// bottom and the right. An empty bar draws nothing.
void RysujSlupekZFaza(QPainter& p, const QRect& slupek, const QColor& kolor, KrawedzieFazy krawedzie = {});

// A cell's text clipped to the cell, at (2, 2) from its corner.
void RysujTekstKomorki(QPainter& p, const QRect& komorka, const QString& tekst, const QColor& kolor);
// A header cell: the fixed colour (lighter when highlighted, as the sorted
// column of the statistics grid), its text at (2, 2).
void RysujNaglowekSiatki(
    QPainter& p, const QRect& komorka, const QString& tekst, bool wyrozniona, const QPalette& paleta);
