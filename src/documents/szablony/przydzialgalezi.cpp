/*
 * Flattens a tree of branches into rows and turns the fields chosen in the rows into the
 * assignment text. GalezieDrzewa sets the order of the rows, and both PrzydzialWierszy and
 * KoniecGalezi depend on it, so rows must not be rearranged in between.
 */
#include "documents/szablony/przydzialgalezi.h"

#include "core/xml/dokument.h"
#include "documents/szablony/szablon.h"
#include "documents/szablony/typypol.h"
#include "schema/schemat.h"

namespace {

// A branch comes before its sub-branches, so everything below it follows it without a gap.
void DodajGalezie(QList<XmlWezel>& galezie, const XmlWezel& galaz)
{
    galezie.append(galaz);
    for (const XmlWezel& podgalaz : WezlyGL(galaz))
        DodajGalezie(galezie, podgalaz);
}

// Counts the steps up to the top; a branch with none above it has level 0.
int Poziom(XmlWezel galaz)
{
    int poziom = 0;
    while ((galaz = GalazNadrzedna(galaz)))
        ++poziom;
    return poziom;
}

} // namespace

QList<XmlWezel> GalezieDrzewa(const XmlWezel& korzen)
{
    QList<XmlWezel> galezie;
    if (korzen)
        DodajGalezie(galezie, korzen);
    return galezie;
}

QList<WierszPrzydzialu> WierszePrzydzialu(const XmlWezel& korzen)
{
    QList<WierszPrzydzialu> wiersze;
    for (const XmlWezel& galaz : GalezieDrzewa(korzen)) {
        const int poziom = Poziom(galaz);
        const QString nazwa = galaz.Atrybut(QStringLiteral("NAZWA")).remove(QLatin1Char('='));
        // Each level indents by eight blanks, so level 2 starts after 16. No field is chosen yet.
        wiersze.append({ QString(8 * poziom, QLatin1Char(' ')) + nazwa, poziom, QString() });
    }
    return wiersze;
}

QList<int> TypyOpisowe(const XmlDokument& dokument)
{
    QList<int> typy;
    // The list follows this order, not the order of the fields in the document.
    for (int typ : { TypyPol::Zachowanie, TypyPol::ZajeciaObowiazkowe, TypyPol::ZajeciaDodatkowe })
        if (MaPoleTypu(dokument, typ))
            typy.append(typ);
    return typy;
}

QString PrzydzialWierszy(const QList<WierszPrzydzialu>& wiersze)
{
    QList<int> kody;
    for (const WierszPrzydzialu& wiersz : wiersze) {
        // A row with no field, or with a name that is none of the three, keeps 0, so there is one
        // code for every row.
        int kod = 0;
        for (int typ : { TypyPol::Zachowanie, TypyPol::ZajeciaObowiazkowe, TypyPol::ZajeciaDodatkowe })
            if (!wiersz.Pole.isEmpty() && wiersz.Pole == NazwaPolaDokumentu(typ))
                kod = KodPrzydzialu(typ);
        kody.append(kod);
    }
    return TekstPrzydzialu(kody);
}

int KoniecGalezi(const QList<WierszPrzydzialu>& wiersze, int wiersz)
{
    if (wiersz < 0 || wiersz >= wiersze.size())
        return wiersz;
    // The branch ends before the first row that isn't deeper. With levels 0, 1, 2, 1, 0, row 0
    // ends at 3 and row 1 at 2; a row without sub-branches ends at itself.
    int koniec = wiersz;
    while (koniec + 1 < wiersze.size() && wiersze.at(koniec + 1).Poziom > wiersze.at(wiersz).Poziom)
        ++koniec;
    return koniec;
}
