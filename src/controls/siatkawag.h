#pragma once
// The weight grid's arithmetic and drawing: column 1 of a data row shows a
// weight 0..100 as a bar the user drags, with its label in the 40 points
// left of the bar area.

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

class QPainter;
class QPalette;
class QFont;

constexpr int SzerokoscEtykietyWagi = 40;

// A cell's weight for drawing: the number, or -1 when it isn't one.
int WagaDoRysowania(const QString& tekst);
// A cell's weight for sums and commands: the number, or 0.
int WagaKomorki(const QString& tekst);

// The label: with weighting the share of the sum ("%2.1f" and "%", a share
// of 0 for an empty sum), without it the weight / 100 ("%2.2f"); both with
// the system's decimal separator.
QString EtykietaWagi(int waga, bool wazenie, int suma);

// Geometry inside a cell of column 1. The bar area starts 40 points in.
int LewaObszaruSlupka(const QRect& komorka);
bool ObszarSlupkaPusty(const QRect& komorka);
// The bar of a weight (0..100) and its right end, its handle.
QRect ProstokatSlupka(const QRect& komorka, int waga);
int UchwytSlupka(const QRect& komorka, int waga);
// Whether x is within 2 points of the handle.
bool NaUchwycie(const QRect& komorka, int waga, int x);
// The weight a drag to x stands for, 0..100.
int WagaZPolozenia(const QRect& komorka, int x);

// The two context commands on the weights of all data rows.
QList<int> Skroc(const QList<int>& wagi);
QList<int> Wydluz(const QList<int>& wagi);

struct WygladSiatkiWag {
    QColor BarColor = QColor(255, 0, 0);
    bool Wazenie = false;
    int Suma = 0; // sum of the weights of all data rows
    int DomyslnaWysokosc = 16; // the grid's default row height
};

// A data cell of column 1: the bar and its label.
void RysujSlupek(QPainter& p, const QRect& komorka, const QString& tekst, const WygladSiatkiWag& w,
    const QPalette& paleta);
// The label alone (after a drag the shares of every row change).
void RysujEtykiete(QPainter& p, const QRect& komorka, const QString& tekst, const WygladSiatkiWag& w,
    const QPalette& paleta);
// A whole cell: header row (fixed colour) or data row, text at (2, 2).
void RysujKomorkeWag(QPainter& p, const QRect& komorka, int kolumna, bool naglowek, const QString& tekst,
    const WygladSiatkiWag& w, const QPalette& paleta);
