#pragma once
// Numbers as the program's controls read and show them: cell texts of the
// grids hold several numbers, each followed by "|"; shown numbers use the
// system's decimal separator; rounding sends halves to the even neighbour
// (ZaokraglijDoParzystej, core/wspolne/liczby.h).

#include <QList>
#include <QString>

// A whole number as TekstNaLiczbe reads it (core/wspolne/liczby.h); false when
// the text is none.
bool CzytajLiczbe(const QString& tekst, int& wartosc);

// The texts of a cell that stand before each "|", in order; text after the
// last "|" belongs to no number.
QList<QString> PolaKomorki(const QString& tekst);
// Field i (from 0) of a cell: the text before its "|"; for the last field
// without "|" the rest of the text; empty when the cell has fewer fields.
QString PoleKomorki(const QString& tekst, int i);
// The fields of a cell read as whole numbers (default 0).
QList<int> LiczbyKomorki(const QString& tekst);

// A real shown with as few decimals as it needs, up to two: r = x rounded
// to hundredths; two decimals when r has hundredths, one when it has only
// tenths, else the whole number x rounds to.
QString FormatujLiczbe(double x);
