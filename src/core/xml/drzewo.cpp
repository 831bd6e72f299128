/*
 * Converts between a branch and its path of ids, going up through parents to build the path and
 * down through GL children to follow it.
 */
#include "core/xml/drzewo.h"

#include "core/wspolne/liczby.h"
#include "core/xml/dokument.h"

namespace {

const QString bazaNazwa = QStringLiteral("BAZA");

} // namespace

QString SciezkaElementu(const XmlWezel& galaz)
{
    QString sciezka;
    XmlWezel g = galaz;
    // Each step goes from a branch to its parent's parent, over the GL.
    for (XmlWezel rodzic = g.Rodzic(); g && rodzic && rodzic.Nazwa() != bazaNazwa; rodzic = g.Rodzic()) {
        sciezka.prepend(g.Atrybut(QStringLiteral("ID")) + QLatin1Char('|'));
        // The id is put in front at each step, so the climb from branch 12 inside branch 3 makes
        // "12|" first and then "3|12|".
        g = rodzic.Rodzic();
    }
    return sciezka;
}

int IdGalezi(const XmlWezel& galaz) { return TekstNaLiczbe(galaz.Atrybut(QStringLiteral("ID")), -1); }

QList<int> IdentyfikatorySciezki(const QString& sciezka)
{
    QList<int> wynik;
    const QStringList czesci = sciezka.split(QLatin1Char('|'));
    // Splitting "3|12|" gives "3", "12" and an empty piece; stopping one short drops that last
    // piece, and an empty path yields no ids.
    for (qsizetype i = 0; i + 1 < czesci.size(); ++i)
        wynik << TekstNaLiczbe(czesci[i], -1);
    return wynik;
}

XmlWezel ZnajdzGalazWgSciezki(const XmlWezel& galaz, const QString& sciezka)
{
    XmlWezel g = galaz;
    for (int id : IdentyfikatorySciezki(sciezka)) {
        if (!g)
            break;
        g = ZnajdzWezelWgId(WezelGL(g), QString::number(id));
    }
    return g;
}

bool GalazNalezyDoPoziomu(const XmlWezel& galaz, const QString& idPoziomu)
{
    return galaz && ZnajdzWezelWgId(WezelPTY(galaz), idPoziomu);
}
