/*
 * Adds and changes phrases of a level element and keeps the pupils' stored choices in step with
 * them. The phrase is written first; PrzeliczWybory then rebuilds the list for each pupil
 * concerned, stores his choice again, recomputes the branches above and marks his reports. A
 * change to the list reaches everyone with a choice when the scale has a single degree, otherwise
 * just those who chose the changed phrase.
 */
#include "group/ocenianie/wyrazeniagrupy.h"

#include "core/wspolne/liczby.h"
#include "core/xml/dokument.h"
#include "group/grupa.h"
#include "group/ocenianie/ocenianie.h"
#include "group/ocenianie/wyniki.h"
#include "group/raporty.h"
#include "group/stangrupy.h"
#include "schema/schemat.h"

#include <cstdlib>
#include <functional>

namespace {

// Writes back the choice of every pupil of every assessment at the level
// of P whose OS `dotyczy` names, as the list of P stands now for him, and
// marks his text reports of that assessment out of date.
void PrzeliczWybory(TStanGrupy& stan, const XmlWezel& p, const std::function<bool(const XmlWezel&)>& dotyczy)
{
    const XmlWezel galaz = p.Rodzic().Rodzic();
    // Null for the root branch, which has no score above it to recompute.
    const XmlWezel rodzic = GalazNadrzedna(galaz);
    const QString poziom = p.Atrybut(QStringLiteral("ID"));
    WczytanaSkala skala;
    WczytajSkale(skala, stan.WezelSKALE, p.Atrybut(QStringLiteral("SO")));
    // Other pupils are not there to be asked for a missing form.
    const KontekstRozwijania kontekst = KontekstGrupy(stan, nullptr);
    const QList<XmlWezel> oceny = stan.WezelOCENY.Dzieci();
    const QList<XmlWezel> osoby = stan.WezelOSOBY.Dzieci();
    for (int ocena = 0; ocena < oceny.size(); ++ocena) {
        if (oceny.at(ocena).Atrybut(QStringLiteral("PT")) != poziom)
            continue;
        for (int osoba = 0; osoba < osoby.size(); ++osoba) {
            const XmlWezel os = OcenaOsoby(galaz, ocena, osoba);
            if (!os || !dotyczy(os))
                continue;
            // Built separately for each pupil, since the phrases are expanded with his own data.
            const ListaTekstow pozycje = WyrazeniaPoziomu(
                kontekst, p, osoba, TekstNaLiczbe(osoby.at(osoba).Atrybut(QStringLiteral("I1")), 0));
            // The old WYR is turned into positions in the new list before it is overwritten.
            ZapiszWyborOS(os, pozycje, PozycjeWyboru(pozycje, os.Atrybut(QStringLiteral("WYR"))),
                skala.LiczbaStopni == 1);
            // Starts at the parent: recomputing a branch without sub-branches would replace its
            // score with "-1".
            if (rodzic)
                PrzeliczOcenyWypadkowe(rodzic, ocena, osoba, poziom);
            OznaczRaportyOsobyNieaktualne(stan.WezelOCENY, ocena, osoba);
        }
    }
}

bool MaWybor(const XmlWezel& os) { return !os.Atrybut(QStringLiteral("WYR")).isEmpty(); }

bool JedenStopien(const TStanGrupy& stan, const XmlWezel& p)
{
    WczytanaSkala skala;
    WczytajSkale(skala, stan.WezelSKALE, p.Atrybut(QStringLiteral("SO")));
    return skala.LiczbaStopni == 1;
}

} // namespace

bool CzyIdWWyborze(int id, const QString& wybor)
{
    // The separators prevent partial matches: id 2 is found in "12|-2|" through "|-2|", but not in
    // "12|", where "2|" is only the end of another id.
    const QString tekst = QString::number(id) + QLatin1Char('|');
    return wybor.startsWith(tekst) || wybor.startsWith(QLatin1Char('-') + tekst)
        || wybor.contains(QLatin1Char('|') + tekst) || wybor.contains(QStringLiteral("|-") + tekst);
}

XmlWezel WyrazenieWgId(const TStanGrupy& stan, int id)
{
    // Accepts ids as they stand in a choice, where a minus sign may precede them.
    return ZnajdzWezelWgId(BiezacyP(stan), QString::number(std::llabs(qint64(id))));
}

QString DodajWyrazenieDoPoziomu(TStanGrupy& stan, const DaneWyrazenia& dane)
{
    const XmlWezel p = BiezacyP(stan);
    if (!p)
        return QString();
    const QString id = DodajWyrazenie(stan.DokumentGrupy, p, dane);
    // The new phrase is already in P here, so the rebuilt lists contain it. With a scale of more
    // degrees the stored choices are left untouched.
    if (JedenStopien(stan, p))
        PrzeliczWybory(stan, p, MaWybor);
    stan.OznaczZmiane(ZmianaGrupy::Ocenianie);
    return id;
}

void ModyfikujWyrazenie(TStanGrupy& stan, XmlWezel wyrazenie, const DaneWyrazenia& dane)
{
    const XmlWezel p = wyrazenie.Rodzic();
    const int id = TekstNaLiczbe(wyrazenie.Atrybut(QStringLiteral("ID")), 0);
    // Must be worked out before the new data is written, as it compares the old points with the
    // new ones.
    const bool wszystkie = JedenStopien(stan, p) && PunktyWyrazeniaWezla(wyrazenie) != dane.punkty;
    ZapiszDaneWyrazenia(wyrazenie, dane);
    // The list is rebuilt even if only the wording changed, but then just for pupils whose choice
    // holds this id, with or without a minus.
    PrzeliczWybory(stan, p, [&](const XmlWezel& os) {
        return wszystkie ? MaWybor(os) : CzyIdWWyborze(id, os.Atrybut(QStringLiteral("WYR")));
    });
    stan.OznaczZmiane(ZmianaGrupy::Ocenianie);
}
