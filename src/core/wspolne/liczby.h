#pragma once
// Numbers every part of the program shares: conversions of text that never
// fail, the fixed-decimal formats shown and stored, the millimetre and unit
// suffixes of templates, and the points a percentage stands for.

#include <QString>
#include <cmath>

// The text as a signed 32-bit decimal integer; leading blanks are skipped,
// anything after the digits (a trailing blank too) makes it fail. An empty
// or failed text gives the default.
int TekstNaLiczbe(const QString& tekst, int domyslna);

// The text as a real number. Both "," and "." are taken as the decimal
// separator whatever the system uses; a text that does not convert gives the
// default.
double TekstNaRzeczywista(const QString& tekst, double domyslna);

// x with the given number of decimals, an exact half of the last digit going
// to the even neighbour; the separator is the system's unless one is given.
// printf's "%2.1f" and "%4.2f", trimmed, also for values beyond the range
// of a 64-bit integer, infinities and NaN.
QString FormatStaly(double x, int miejsca, QChar separator = QChar());

// Two decimals with "." whatever the system's separator: the form in which
// templates store millimetres (3 gives "3.00").
QString LiczbaZKropka(double wartosc);

// Two decimals with the system's decimal separator, for showing.
QString LiczbaDwaMiejsca(double wartosc);

// The nearest whole number, an exact half going to the even neighbour (the
// floating-point rounding mode, which the program never changes); given as
// Liczba, which holds it. The one rounding to the nearest of the program:
// qRound and std::round send halves away from zero.
template <typename Liczba = int> Liczba ZaokraglijDoParzystej(double x)
{
    return static_cast<Liczba>(std::nearbyint(x));
}

// Rounded to two decimals; an exact half goes to the even neighbour.
double ZaokraglijDo2(double wartosc);

// One decimal, the system's decimal separator.
QString FormatJednegoMiejsca(double wartosc);

// A percentage (text) of the points range [dol, gora] as shown: with one
// decimal and the system's separator while the range spans at most 100
// points, as a truncated integer beyond.
QString WartoscPunktowa(const QString& procent, int dol, int gora);

// The text before the first "mm"; the whole text when it holds none.
QString ObetnijOdMm(const QString& tekst);

// The text without a final "pt" / "px" in any letter case.
QString UsunPT(const QString& tekst);
QString UsunPX(const QString& tekst);
