/*
 * Converts a grading scale between its XML element, the record an editor works on and the
 * percentage bounds drawn on a slide. CzytajSkale and ZapiszSkale are the two ends of an edit: the
 * first brings whatever the element holds into range, the second writes the record back over the
 * same element. The other functions keep no state; the bound lists of GraniceSkali are in the form
 * SrodekStopnia expects, while those of UlozGranice lack the leading "0".
 */
#include "schema/skalaocen.h"

#include "core/wspolne/liczby.h"

// For n degrees the list has n + 1 entries, so degree i lies between entries i and i + 1. A degree
// without info counts as 0.
QStringList GraniceSkali(const SkalaSchematu& skala)
{
    QStringList granice { QStringLiteral("0") };
    for (int i = 0; i < skala.stopnie.Liczba(); ++i)
        granice.append(QString::number(skala.stopnie.Info(i) ? skala.stopnie.Info(i)->Wartosc : 0));
    return granice;
}

// Integer division drops the half: with bounds 0, 43, 76, 100 degree 1 gives (43 + 76) / 2 = 59.
// An index without both bounds gives 0.
int SrodekStopnia(const QStringList& granice, int i)
{
    if (i < 0 || i + 1 >= granice.size())
        return 0;
    return (TekstNaLiczbe(granice.at(i), 0) + TekstNaLiczbe(granice.at(i + 1), 0)) / 2;
}

namespace {

double Potega(double q, int n)
{
    // By repeated multiplication, so the rounding of the bounds is that of
    // the layout the program has always made.
    double wynik = 1.0;
    for (int k = 0; k < n; ++k)
        wynik *= q;
    return wynik;
}

} // namespace

QStringList UlozGranice(int n)
{
    constexpr double q = 0.75;
    // The sum of the shares 1, q, q² and so on, by which each share is divided to fill 100. For n
    // = 3 it is 2.3125, so the bounds are 43.24 and 75.68, rounded to 43 and 76, then 100.
    const double suma = (1.0 - Potega(q, n)) / (1.0 - q);
    QStringList granice;
    double s = 0;
    for (int k = 1; k < n; ++k) {
        s += Potega(q, k - 1) / suma;
        granice.append(QString::number(ZaokraglijDoParzystej(100.0 * s)));
    }
    // Set as text rather than summed, so rounding can't move the top bound; it is also the whole
    // result for n = 1.
    granice.append(QStringLiteral("100"));
    return granice;
}

ZaznaczenieBledu ZaznaczenieBleduSkladni(int pozycja, int dlugosc)
{
    if (pozycja <= 0)
        return { 1, qMax(dlugosc - 1, 0) };
    return { pozycja, 1 };
}

namespace {

// An index equal to liczba is valid, because 0 stands for no degree and the degrees count from 1.
int IndeksStopnia(const XmlWezel& so, const QString& atrybut, int liczba)
{
    const int indeks = TekstNaLiczbe(so.Atrybut(atrybut), 0);
    return indeks >= 0 && indeks <= liczba ? indeks : 0;
}

} // namespace

DaneSkali CzytajSkale(const XmlWezel& so)
{
    DaneSkali dane;
    dane.nazwa = so.Atrybut(QStringLiteral("NAZWA"));
    for (const XmlWezel& n : so.Dzieci(QStringLiteral("N"))) {
        if (dane.Liczba() == NajwiecejStopni)
            break;
        dane.nazwy.append(n.Tekst());
        dane.gory.append(QString::number(TekstNaLiczbe(n.Atrybut(QStringLiteral("GORA")), 0)));
    }
    // Must come before the two indexes are read, as they are checked against the final number of
    // degrees.
    if (dane.nazwy.isEmpty()) {
        dane.nazwy = { QStringLiteral("1") };
        dane.gory = { QStringLiteral("100") };
    }
    dane.dyskw = IndeksStopnia(so, QStringLiteral("DYSKW"), dane.Liczba());
    dane.minpoz = IndeksStopnia(so, QStringLiteral("MINPOZ"), dane.Liczba());
    dane.pdol = TekstNaLiczbe(so.Atrybut(QStringLiteral("PDOL")), 0);
    dane.pgora = TekstNaLiczbe(so.Atrybut(QStringLiteral("PGORA")), 0);
    return dane;
}

void ZapiszSkale(XmlWezel so, const DaneSkali& dane)
{
    so.UstawAtrybut(QStringLiteral("NAZWA"), dane.nazwa);
    so.UstawAtrybut(QStringLiteral("LICZBA"), QString::number(dane.Liczba()));
    so.UstawAtrybut(QStringLiteral("DYSKW"), QString::number(dane.dyskw));
    so.UstawAtrybut(QStringLiteral("MINPOZ"), QString::number(dane.minpoz));
    so.UstawAtrybut(QStringLiteral("PDOL"), QString::number(dane.pdol));
    so.UstawAtrybut(QStringLiteral("PGORA"), QString::number(dane.pgora));
    // Existing N elements are reused in order: going from five degrees to three removes the last
    // two and rewrites the first three.
    QList<XmlWezel> stopnie = so.Dzieci(QStringLiteral("N"));
    while (stopnie.size() > dane.Liczba())
        stopnie.takeLast().Usun();
    while (stopnie.size() < dane.Liczba())
        stopnie.append(so.NoweDziecko(QStringLiteral("N"))); // as the N prototype, which has only GORA
    for (int i = 0; i < dane.Liczba(); ++i) {
        stopnie[i].UstawTekst(dane.nazwy.at(i));
        stopnie[i].UstawAtrybut(QStringLiteral("GORA"), dane.gory.value(i, QStringLiteral("100")));
    }
}
