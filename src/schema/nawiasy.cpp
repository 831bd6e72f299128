/*
 * Finds the bracket groups of a template and checks their form. SprawdzSkladnieNawiasow walks the
 * text from left to right, using PierwszyNawias to find a group, Zamykajacy for its end and
 * SprawdzNawias for its content. It stops at the first malformed group.
 */
#include "schema/nawiasy.h"

int PierwszyNawias(const QString& tekst, int od)
{
    const int kwadratowy = tekst.indexOf(QLatin1Char('['), od);
    const int klamrowy = tekst.indexOf(QLatin1Char('{'), od);
    // -1 must be sorted out first, as qMin would prefer it to a real position.
    if (kwadratowy < 0)
        return klamrowy;
    if (klamrowy < 0)
        return kwadratowy;
    return qMin(kwadratowy, klamrowy);
}

QChar Zamykajacy(QChar otwierajacy)
{
    return otwierajacy == QLatin1Char('[') ? QLatin1Char(']') : QLatin1Char('}');
}

bool SprawdzNawias(const QString& zawartosc, QChar zamykajacy)
{
    for (const QChar z : zawartosc) {
        if (z == QLatin1Char('[') || z == QLatin1Char(']') || z == QLatin1Char('{') || z == QLatin1Char('}'))
            return false;
    }
    // Slashes separate the variants: "a/b" has two parts, and empty content counts as one.
    const int czesci = int(zawartosc.count(QLatin1Char('/'))) + 1;
    if (zamykajacy == QLatin1Char('}'))
        return czesci == 1 || czesci == 2;
    return czesci == 2 || czesci == 4;
}

bool SprawdzSkladnieNawiasow(const QString& tekst, int& pozycjaBledu)
{
    // Walks the text group by group; the position grows by the length of
    // each piece removed, so it ends at the index of the last character seen.
    pozycjaBledu = -1;
    QString reszta = tekst;
    int a;
    while ((a = PierwszyNawias(reszta, 0)) >= 0) {
        const QChar zamykajacy = Zamykajacy(reszta[a]);
        reszta.remove(0, a + 1);
        // In "ab[c/d]{e}" the position goes from -1 to 2, the "[". The closing step below adds 4
        // and reaches 6, the "]"; the next group then gives 7, the "{".
        pozycjaBledu += a + 1;
        const int z = reszta.indexOf(zamykajacy);
        if (z < 0 || !SprawdzNawias(reszta.left(z), zamykajacy))
            return false;
        pozycjaBledu += z + 1;
        reszta.remove(0, z + 1);
    }
    return true;
}

QString KomunikatBleduSkladni()
{
    return QStringLiteral("Błąd składni! Dopuszczalna składnia nawiasów to: \r\n[_/_/_/_], [_/_], {_/_}, {_} "
                          "(bez zagnieżdżenia).");
}
