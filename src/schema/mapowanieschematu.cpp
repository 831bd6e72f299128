/*
 * Moves the level and scale ids of a pasted branch over to the target schema. DopasujPoziomy and
 * DopasujSkale compare the source and target lists and give a mapping of pairs and undecided rows;
 * the functions for row texts and choices read that mapping while the rows are being decided.
 * PrzepiszPoziomy and PrzepiszSkale then walk the branch and replace the ids in its P elements.
 * They also change the mapping, as a "+" decision turns into the id of the item created for it.
 * Each rewrite must meet source ids, so it may run once on a branch: a second run would look up
 * target ids as if they were source ids.
 */
#include "schema/mapowanieschematu.h"

#include "core/xml/dokument.h"
#include "schema/dodatkischematu.h"

#include <QSet>

namespace {

const QString AtrybutId = QStringLiteral("ID");
const QString AtrybutSkali = QStringLiteral("SO");
const QString AtrybutNazwy = QStringLiteral("NAZWA");

QString Id(const XmlWezel& wezel) { return wezel.Atrybut(AtrybutId); }

// A row's decision read as a target item; null for "x", "+" and ids the
// target does not have.
XmlWezel Cel(const XmlWezel& docelowe, const WierszMapowania& wiersz)
{
    return ZnajdzWezelWgId(docelowe, wiersz.decyzja);
}

// What a P's id becomes: the pair, the row's decision (a "+" row creating
// its level first), or empty for a P to remove.
QString NowyPoziom(XmlDokument& cel, const XmlWezel& zrodlowe, MapowanieSchematu& mapowanie,
    const QString& id, const KontekstSchematu& kontekst, QStringList& utworzone)
{
    const int w = mapowanie.WierszZrodla(id);
    // With no row the pair decides. An id in neither place gives an empty text, which makes
    // PrzepiszPoziomy remove the P.
    if (w < 0)
        return mapowanie.ParaZrodla(id);
    // A reference, so that the new id replaces "+" in the mapping itself. The next P with the same
    // source id then reads that id instead of creating the level again.
    QString& decyzja = mapowanie.wiersze[w].decyzja;
    if (decyzja == DecyzjaUtworz) {
        // The target's names are read afresh for each creation, so levels added for earlier rows
        // count as taken too.
        const QString nazwa = WolnaNazwa(NazwyPoziomow(cel), ZnajdzWezelWgId(zrodlowe, id).Tekst());
        decyzja = DodajPoziom(cel, nazwa, kontekst);
        utworzone << decyzja;
    }
    return decyzja == DecyzjaPomin ? QString() : decyzja;
}

// What a P's scale becomes, as NowyPoziom; a scale without a row or a pair
// stays.
QString NowaSkala(XmlDokument& cel, const XmlWezel& zrodlowe, MapowanieSchematu& mapowanie, const QString& id,
    QStringList& utworzone)
{
    const int w = mapowanie.WierszZrodla(id);
    // Here an unknown id is kept, whereas NowyPoziom gives an empty text for it: a P can stay
    // without a known scale, but not without its level.
    if (w < 0) {
        const QString para = mapowanie.ParaZrodla(id);
        return para.isEmpty() ? id : para;
    }
    QString& decyzja = mapowanie.wiersze[w].decyzja;
    if (decyzja == DecyzjaUtworz) {
        XmlWezel kopia = cel.Importuj(ZnajdzWezelWgId(zrodlowe, id));
        // The copy is not yet in SKALE, so its own name does not count as taken. A clash is
        // possible: DopasujSkale proposes "+" by point range alone, and two source scales may
        // share a name.
        kopia.UstawAtrybut(AtrybutNazwy, WolnaNazwa(NazwySkal(cel), kopia.Atrybut(AtrybutNazwy)));
        // DodajSkale replaces the source ID on the copy; the id it gives goes into the row, as in
        // NowyPoziom.
        decyzja = DodajSkale(cel, kopia);
        utworzone << decyzja;
    }
    return decyzja;
}

} // namespace

int MapowanieSchematu::WierszZrodla(const QString& idZrodla) const
{
    for (int i = 0; i < wiersze.size(); ++i)
        if (wiersze.at(i).idZrodla == idZrodla)
            return i;
    return -1;
}

QString MapowanieSchematu::ParaZrodla(const QString& idZrodla) const
{
    for (const auto& [zrodlo, cel] : pary)
        if (zrodlo == idZrodla)
            return cel;
    return {};
}

// For a branch G with sub-branches A (holding A1) and B the result is G, A, A1, B. The rewrites
// depend on this order, as it settles which new item is created first.
QList<XmlWezel> PoddrzewoGalezi(const XmlWezel& galaz)
{
    QList<XmlWezel> wynik { galaz };
    for (const XmlWezel& podgalaz : WezlyGL(galaz))
        wynik += PoddrzewoGalezi(podgalaz);
    return wynik;
}

void ZostawUzyte(XmlWezel lista, const XmlWezel& galaz, const QString& atrybut)
{
    // The ids in use are gathered from the whole subtree before anything is removed, since a child
    // may be named by a deep branch alone.
    QSet<QString> uzyte;
    for (const XmlWezel& g : PoddrzewoGalezi(galaz))
        for (const XmlWezel& p : WezlyPTY(g))
            uzyte.insert(p.Atrybut(atrybut));
    // Only the first of equal ids counts, as every lookup by id finds it.
    QSet<QString> zostawione;
    for (XmlWezel dziecko : lista.Dzieci()) {
        if (uzyte.contains(Id(dziecko)) && !zostawione.contains(Id(dziecko)))
            zostawione.insert(Id(dziecko));
        else
            dziecko.Usun();
    }
}

QString WolnaNazwa(const QStringList& nazwy, const QString& nazwa)
{
    QString wolna = nazwa;
    // The number is put after the original name each time, so suffixes do not pile up. With "A"
    // and "a (2)" in the list, "A" gives "A (2)", which is taken when case is ignored, and then "A
    // (3)".
    for (int n = 2; NazwaUzyta(nazwy, wolna); ++n)
        wolna = nazwa + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')');
    return wolna;
}

// Levels ---------------------------------------------------------------------

MapowanieSchematu DopasujPoziomy(const XmlWezel& zrodlowe, const XmlWezel& docelowe)
{
    MapowanieSchematu mapowanie;
    const QList<XmlWezel> cele = docelowe.Dzieci();
    for (const XmlWezel& zrodlo : zrodlowe.Dzieci()) {
        // Letter case counts here, unlike in NazwaUzyta. A source level "b" does not pair with a
        // target "B"; its row starts as "+", and if created it is named "b (2)".
        const auto para = std::find_if(
            cele.cbegin(), cele.cend(), [&](const XmlWezel& cel) { return cel.Tekst() == zrodlo.Tekst(); });
        if (para != cele.cend())
            mapowanie.pary.append({ Id(zrodlo), Id(*para) });
        else
            mapowanie.wiersze.append({ Id(zrodlo), DecyzjaUtworz });
    }
    return mapowanie;
}

QString TekstWierszaPoziomu(const XmlWezel& zrodlowe, const XmlWezel& docelowe, const WierszMapowania& wiersz)
{
    const QString zrodlo = ZnajdzWezelWgId(zrodlowe, wiersz.idZrodla).Tekst() + QStringLiteral(" => ");
    if (wiersz.decyzja == DecyzjaUtworz)
        return zrodlo + QStringLiteral("zostanie utworzony");
    if (wiersz.decyzja == DecyzjaPomin)
        return zrodlo + QStringLiteral("zostanie pominięty");
    return zrodlo + Cel(docelowe, wiersz).Tekst();
}

QList<int> PoziomyDoWyboru(const MapowanieSchematu& mapowanie, const XmlWezel& docelowe)
{
    QSet<QString> zajete;
    for (const auto& para : mapowanie.pary)
        zajete.insert(para.second);
    // The "x" and "+" decisions go in as well; they would block a target only if its ID were that
    // very text.
    for (const WierszMapowania& wiersz : mapowanie.wiersze)
        zajete.insert(wiersz.decyzja);
    QList<int> wolne;
    const QList<XmlWezel> cele = docelowe.Dzieci();
    for (int j = 0; j < cele.size(); ++j)
        if (!zajete.contains(Id(cele.at(j))))
            wolne << j;
    return wolne;
}

QStringList PrzepiszPoziomy(XmlDokument& cel, const XmlWezel& galaz, const XmlWezel& zrodlowe,
    MapowanieSchematu& mapowanie, const KontekstSchematu& kontekst)
{
    QStringList utworzone;
    for (const XmlWezel& g : PoddrzewoGalezi(galaz))
        for (XmlWezel p : WezlyPTY(g)) {
            // The source id is read before the attribute is overwritten, since the mapping is
            // keyed by source ids.
            const QString id = NowyPoziom(cel, zrodlowe, mapowanie, Id(p), kontekst, utworzone);
            // Empty stands both for a row decided "x" and for a level the mapping does not know.
            if (id.isEmpty())
                p.Usun();
            else
                p.UstawAtrybut(AtrybutId, id);
        }
    return utworzone;
}

// Scales -------------------------------------------------------------------

int PorownajSkale(const XmlWezel& a, const XmlWezel& b)
{
    const auto rowne = [&](const QStringList& atrybuty) {
        return std::all_of(atrybuty.cbegin(), atrybuty.cend(),
            [&](const QString& atrybut) { return a.Atrybut(atrybut) == b.Atrybut(atrybut); });
    };
    // The range is tested first because it outranks the rest: with other bounds the result is -1
    // even if all else matches. As texts are compared, "0" and "00" count as different.
    if (!rowne({ QStringLiteral("PDOL"), QStringLiteral("PGORA") }))
        return -1;
    if (!rowne({ QStringLiteral("LICZBA"), QStringLiteral("DYSKW"), QStringLiteral("MINPOZ"), AtrybutNazwy }))
        return 0;
    const QList<XmlWezel> stopnieA = a.Dzieci();
    const QList<XmlWezel> stopnieB = b.Dzieci();
    // Equal sizes also keep the index into stopnieB in range in the loop below.
    if (stopnieA.size() != stopnieB.size())
        return 0;
    for (int i = 0; i < stopnieA.size(); ++i)
        if (stopnieA.at(i).Tekst() != stopnieB.at(i).Tekst()
            || stopnieA.at(i).Atrybut(QStringLiteral("GORA"))
                != stopnieB.at(i).Atrybut(QStringLiteral("GORA")))
            return 0;
    return 1;
}

MapowanieSchematu DopasujSkale(const XmlWezel& zrodlowe, const XmlWezel& docelowe)
{
    MapowanieSchematu mapowanie;
    const QList<XmlWezel> cele = docelowe.Dzieci();
    // Finds the first target whose comparison with the source gives the wanted result, or the end
    // of the list.
    const auto pierwsza = [&](const XmlWezel& zrodlo, int porownanie) {
        return std::find_if(cele.cbegin(), cele.cend(),
            [&](const XmlWezel& cel) { return PorownajSkale(zrodlo, cel) == porownanie; });
    };
    for (const XmlWezel& zrodlo : zrodlowe.Dzieci()) {
        // Identity is sought through the whole target list before mere likeness. If the second
        // target shares the range and the fifth is identical, the fifth is paired and no row
        // arises.
        if (const auto rowna = pierwsza(zrodlo, 1); rowna != cele.cend())
            mapowanie.pary.append({ Id(zrodlo), Id(*rowna) });
        else if (const auto podobna = pierwsza(zrodlo, 0); podobna != cele.cend())
            mapowanie.wiersze.append({ Id(zrodlo), Id(*podobna) });
        else
            mapowanie.wiersze.append({ Id(zrodlo), DecyzjaUtworz });
    }
    return mapowanie;
}

QString TekstWierszaSkali(const XmlWezel& zrodlowe, const XmlWezel& docelowe, const WierszMapowania& wiersz)
{
    const XmlWezel zrodlo = ZnajdzWezelWgId(zrodlowe, wiersz.idZrodla);
    const QString poczatek = zrodlo.Atrybut(AtrybutNazwy) + QStringLiteral(" => ");
    if (wiersz.decyzja == DecyzjaUtworz)
        return poczatek + QStringLiteral("zostanie utworzona");
    // "+" has been dealt with above, so the decision is read as a target id from here on.
    const XmlWezel cel = Cel(docelowe, wiersz);
    // Scales of other point ranges differ even more than those the warning
    // was first written for.
    const QString uwaga
        = PorownajSkale(zrodlo, cel) == 1 ? QString() : QStringLiteral(" (uwaga, skale są różne)");
    return poczatek + cel.Atrybut(AtrybutNazwy) + uwaga;
}

bool MoznaUtworzycSkale(const XmlWezel& zrodlowe, const XmlWezel& docelowe, const WierszMapowania& wiersz)
{
    QStringList nazwy;
    for (const XmlWezel& skala : docelowe.Dzieci())
        nazwy << skala.Atrybut(AtrybutNazwy);
    // Looks at the target's present names, letter case aside; other rows marked "+" are not
    // considered.
    return !NazwaUzyta(nazwy, ZnajdzWezelWgId(zrodlowe, wiersz.idZrodla).Atrybut(AtrybutNazwy));
}

QStringList PrzepiszSkale(
    XmlDokument& cel, const XmlWezel& galaz, const XmlWezel& zrodlowe, MapowanieSchematu& mapowanie)
{
    QStringList utworzone;
    for (const XmlWezel& g : PoddrzewoGalezi(galaz)) {
        const QList<XmlWezel> poziomy = WezlyPTY(g);
        // The first P met with a "+" scale creates it, so going backwards settles the order of the
        // new scales. If the first P uses a and the last b, both "+", b is appended before a.
        for (auto it = poziomy.crbegin(); it != poziomy.crend(); ++it) {
            XmlWezel p = *it;
            p.UstawAtrybut(
                AtrybutSkali, NowaSkala(cel, zrodlowe, mapowanie, p.Atrybut(AtrybutSkali), utworzone));
        }
    }
    return utworzone;
}
