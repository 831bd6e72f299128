#include "schema/skalaocen.h"

#include "core/wspolne/liczby.h"

#include <cmath>

QStringList GraniceSkali(const SkalaSchematu& skala)
{
    QStringList granice { QStringLiteral("0") };
    for (int i = 0; i < skala.stopnie.Liczba(); ++i)
        granice.append(QString::number(skala.stopnie.Info(i) ? skala.stopnie.Info(i)->Wartosc : 0));
    return granice;
}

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
    const double suma = (1.0 - Potega(q, n)) / (1.0 - q);
    QStringList granice;
    double s = 0;
    for (int k = 1; k < n; ++k) {
        s += Potega(q, k - 1) / suma;
        granice.append(QString::number(int(std::nearbyint(100.0 * s))));
    }
    granice.append(QStringLiteral("100"));
    return granice;
}

ZaznaczenieBledu ZaznaczenieBleduSkladni(int pozycja, int dlugosc)
{
    if (pozycja <= 0)
        return { 1, qMax(dlugosc - 1, 0) };
    return { pozycja, 1 };
}
