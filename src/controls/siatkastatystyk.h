#pragma once
// The statistics grid's arithmetic and drawing. Each column has a kind,
// one digit of the grid's column-type text:
//   0 text, 1 integer, 2 percentage with its bar ("v|"), 3 counts of a
//   distribution drawn as a stacked bar ("c1|c2|...|"), 4 face of a
//   percentage (empty or -1 for none), 5 hundredths of points achieved and
//   the maximum ("p|m|"); 6-9 draw nothing (9 marks the empty column of a
//   grid without columns).
// Numbers read from cells default to 0 unless said otherwise.

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QPainter;
class QPalette;

// Kind of column i: the digit at position i, 0 for a missing one or
// another character.
int RodzajKolumny(const QString& typy, int kolumna);
// Whether the column-type text has a character for column i.
bool MaRodzaj(const QString& typy, int kolumna);

// (sum of k * ck) * 100 div (sum of ck), k from 1; 0 when the sum isn't
// positive. The sort key of a distribution.
int SredniaRozkladu(const QString& tekst);

// Sorts the rows (each the texts of one row) by column kolumna of kind
// rodzaj: a stable bubble sort, texts ascending without regard to case,
// numbers descending; kinds 6-9 leave the order.
void SortujWiersze(QList<QStringList>& wiersze, int kolumna, int rodzaj);

// Kind 2: the percentage shown, scaled to the column's largest when the
// bars are zoomed (largest > 0), and its bar growing from the right.
int WartoscPaska(const QString& tekst, bool powiekszony, int najwiekszaWKolumnie);
int NajwiekszaWartosc(const QStringList& komorkiKolumny);
QRect PasekProcentu(const QRect& komorka, int v);
// Kind 3: the parts of the stacked bar, starting at x lewa and sharing the
// width szerokosc; empty when there are no counts or their sum isn't
// positive.
QList<QRect> CzesciRozkladu(const QList<int>& liczby, int lewa, int szerokosc, int gora, int dol);
// Kind 5: the bar of p out of m over the width szerokosc from x lewa;
// empty when m is 0.
QRect PasekPunktow(const QString& tekst, int lewa, int szerokosc, int gora, int dol);
QColor KolorPaskaPunktow(const QString& tekst);

// Hints: the shares of a distribution, named by the column's part names
// (parts beyond the names are left out); the points of a kind-5 cell.
QString PodpowiedzRozkladu(const QString& tekst, const QStringList& nazwyCzesci);
QString PodpowiedzPunktow(const QString& tekst);

struct WygladSiatkiStatystyk {
    QColor BarColor = QColor(255, 0, 0);
    bool BarZoomed = false;
    int NajwiekszaWKolumnie = 0; // for kind 2 when zoomed
};

// A data cell of the given kind on the window colour.
void RysujKomorkeStatystyk(QPainter& p, const QRect& komorka, const QString& tekst, int rodzaj,
    const WygladSiatkiStatystyk& w, const QPalette& paleta);

// Pictures for printouts: the bar of a kind-5 text, or (stacked) the bar
// of a kind-3 text with 30 points left free for the caller's picture and
// each part's share written in it where it fits; R + 30 x B on the window
// colour tlo.
QImage BitmapaPaska(const QRect& prostokat, const QString& tekst, bool rozkladowy, const QColor& tlo);
// The legend square of part indeks of liczba: R x B in its colour.
QImage BitmapaLegendy(const QRect& prostokat, int indeks, int liczba);
