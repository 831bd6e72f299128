#pragma once
// The rules of a grading scale as its dialogs show it: the bounds of its
// degrees on the slide (in percent, "0" first, then each degree's upper
// bound), the default layout of those bounds, and the points a chosen
// degree stands for.

#include "schema/wyrazenia.h"

#include <QStringList>

// The slide's Regions of the scale: "0", then the GORA of each degree.
QStringList GraniceSkali(const SkalaSchematu& skala);

// The middle of degree i (0-based) of the bounds, the two bounds read as
// integers (0 when not numbers); the points of a degree chosen from a list.
int SrodekStopnia(const QStringList& granice, int i);

// The default bounds of n degrees (1..10) without the leading "0": each
// degree's share of 0..100 is three quarters of the share of the degree
// below it, each bound rounded half to even, the last always "100".
QStringList UlozGranice(int n);

// The selection that shows a bracket error at `pozycja` in a text of
// `dlugosc` characters, as a start and a length: the one opening bracket, or
// for a position of 0 or less the text from its second character on.
struct ZaznaczenieBledu {
    int poczatek;
    int dlugosc;
    bool operator==(const ZaznaczenieBledu&) const = default;
};
ZaznaczenieBledu ZaznaczenieBleduSkladni(int pozycja, int dlugosc);

// A grading scale SO as its editor holds it. The disqualifying and the
// lowest positive degree are indexes in a list whose entry 0 is "(brak)"
// and whose entry k is the k-th degree from the lowest.
struct DaneSkali {
    QString nazwa;
    int dyskw = 0;
    int minpoz = 0;
    int pdol = 0;
    int pgora = 100;
    QStringList nazwy; // the degrees' names, lowest first
    QStringList gory; // their upper bounds (GORA), lowest first
    int Liczba() const { return int(nazwy.size()); }
    bool operator==(const DaneSkali&) const = default;
};

constexpr int NajwiecejStopni = 10;

// The scale by its N children, whatever its LICZBA says: at most ten of
// them, and for a scale with none the one degree of a new scale. Values
// that are not numbers are 0, and a degree index outside the degrees is
// none.
DaneSkali CzytajSkale(const XmlWezel& so);
// Writes every attribute and as many N children as the scale has degrees.
void ZapiszSkale(XmlWezel so, const DaneSkali& dane);
