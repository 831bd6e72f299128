#include "schema/schowekgalezi.h"

#include "core/wspolne/komunikaty.h"
#include "core/xml/dokument.h"

const QString PytanieUtratyPrzyWklejaniu = QStringLiteral(
    "W wyniku zmiany typu wybranej gałęzi oceniającej utracone niektóre związane z nią dane.\r\n"
    "Czy kontynuować wklejanie?");

namespace {

const QString AtrybutId = QStringLiteral("ID");
const QString Podsumowujaca = QStringLiteral("N");

// The clipboard's own document: a root holding the branch, the levels and
// the scales, in that order.
XmlDokument& Schowek()
{
    static XmlDokument schowek;
    return schowek;
}

// The P of the target that loses its data at the level as the target
// joins it: the target's own or, when the target is not in the level, that
// of its nearest ancestor in it, if that one is an assessing branch (a
// summary one only gains a sub-branch).
XmlWezel PTracacy(const XmlWezel& cel, const QString& idPoziomu)
{
    if (const XmlWezel p = PPoziomu(cel, idPoziomu))
        return p;
    for (XmlWezel b = GalazNadrzedna(cel); b; b = GalazNadrzedna(b))
        if (const XmlWezel p = PPoziomu(b, idPoziomu))
            return p.Atrybut(QStringLiteral("OST")) == Podsumowujaca ? XmlWezel() : p;
    return {};
}

// The rows as the user decided them, the dialog shown only when there is
// something to decide; nothing when it was cancelled.
std::optional<MapowanieSchematu> Zdecyduj(const MapowanieSchematu& mapowanie, const DialogMapowania& dialog,
    const XmlWezel& zrodlowe, const XmlWezel& docelowe)
{
    return mapowanie.Pytac() ? dialog(mapowanie, zrodlowe, docelowe) : mapowanie;
}

// The level mapping and its rewrite; false when the dialog was cancelled.
bool MapujPoziomy(XmlDokument& schemat, XmlWezel galaz, const ZawartoscSchowkaGalezi& schowek,
    const DialogiWklejania& dialogi, const KontekstSchematu& kontekst, WynikWklejania& wynik)
{
    const XmlWezel docelowe = WezelPunkty(schemat);
    std::optional<MapowanieSchematu> mapowanie
        = Zdecyduj(DopasujPoziomy(schowek.poziomy, docelowe), dialogi.poziomy, schowek.poziomy, docelowe);
    if (!mapowanie)
        return false;
    wynik.nowePoziomy = PrzepiszPoziomy(schemat, galaz, schowek.poziomy, *mapowanie, kontekst);
    return true;
}

// The scale mapping over the scales the branch still uses once levels were
// left out; false when the dialog was cancelled.
bool MapujSkale(XmlDokument& schemat, XmlWezel galaz, const ZawartoscSchowkaGalezi& schowek,
    const DialogiWklejania& dialogi, WynikWklejania& wynik)
{
    XmlDokument zrodlo;
    zrodlo.UstawKorzen(zrodlo.Importuj(schowek.skale));
    const XmlWezel zrodlowe = zrodlo.Korzen();
    ZostawUzyte(zrodlowe, galaz, QStringLiteral("SO"));
    const XmlWezel docelowe = WezelSkale(schemat);
    std::optional<MapowanieSchematu> mapowanie
        = Zdecyduj(DopasujSkale(zrodlowe, docelowe), dialogi.skale, zrodlowe, docelowe);
    if (!mapowanie)
        return false;
    wynik.noweSkale = PrzepiszSkale(schemat, galaz, zrodlowe, *mapowanie);
    return true;
}

// The target joins every level of the pasted branch as a summary branch.
void PolaczZPoziomami(
    XmlDokument& schemat, XmlWezel cel, const XmlWezel& galaz, const KontekstSchematu& kontekst)
{
    const XmlWezel punkty = WezelPunkty(schemat);
    for (const XmlWezel& p : WezlyPTY(galaz)) {
        const QString idPoziomu = p.Atrybut(AtrybutId);
        ZmienPoziomGalezi(schemat, cel, IndeksWezlaWgId(punkty, idPoziomu), true, false, kontekst);
        XmlWezel pCelu = PPoziomu(cel, idPoziomu);
        if (!pCelu)
            continue;
        pCelu.UstawAtrybut(QStringLiteral("OST"), Podsumowujaca);
        for (XmlWezel wyrazenie : pCelu.Dzieci())
            wyrazenie.Usun();
    }
}

} // namespace

void KopiujDoSchowkaGalezi(const XmlDokument& schemat, const XmlWezel& galaz)
{
    XmlDokument& schowek = Schowek();
    schowek.UstawKorzen(schowek.UtworzElement(QStringLiteral("SCHOWEK")));
    XmlWezel korzen = schowek.Korzen();
    const XmlWezel kopia = korzen.DodajDziecko(schowek.Importuj(galaz));
    ZostawUzyte(korzen.DodajDziecko(schowek.Importuj(WezelPunkty(schemat))), kopia, AtrybutId);
    ZostawUzyte(korzen.DodajDziecko(schowek.Importuj(WezelSkale(schemat))), kopia, QStringLiteral("SO"));
}

bool SchowekGaleziPelny() { return !Schowek().Pusty(); }

ZawartoscSchowkaGalezi SchowekGalezi()
{
    if (!SchowekGaleziPelny())
        return {};
    const XmlWezel korzen = Schowek().Korzen();
    return { korzen.Dziecko(0), korzen.Dziecko(1), korzen.Dziecko(2) };
}

void OproznijSchowekGalezi() { Schowek() = XmlDokument(); }

bool WklejenieTraciDane(const XmlWezel& galaz, const XmlWezel& cel)
{
    const QList<XmlWezel> poziomy = WezlyPTY(galaz);
    return std::any_of(poziomy.cbegin(), poziomy.cend(), [&](const XmlWezel& p) {
        const XmlWezel tracacy = PTracacy(cel, p.Atrybut(AtrybutId));
        return tracacy && MaDanePoziomu(tracacy);
    });
}

XmlWezel DolaczGalazZeSchowka(XmlWezel galaz, XmlWezel cel)
{
    XmlWezel lista = WezelGL(cel);
    galaz.UstawAtrybut(AtrybutId, NoweId(lista));
    return lista.DodajDziecko(galaz);
}

WynikWklejania WklejGalaz(XmlDokument& schemat, XmlWezel cel, const ZawartoscSchowkaGalezi& schowek,
    const DialogiWklejania& dialogi, const KontekstSchematu& kontekst)
{
    WynikWklejania wynik;
    if (!cel || !schowek.galaz)
        return wynik;
    XmlWezel galaz = schemat.Importuj(schowek.galaz);
    if (!MapujPoziomy(schemat, galaz, schowek, dialogi, kontekst, wynik)
        || !MapujSkale(schemat, galaz, schowek, dialogi, wynik)) {
        wynik.koniec = KoniecWklejania::Anulowano;
    } else if (WklejenieTraciDane(galaz, cel)
        && ZadajPytanie(PytanieUtratyPrzyWklejaniu, Pytanie::TakNie) != Odpowiedz::Tak) {
        wynik.koniec = KoniecWklejania::Odmowiono;
    } else {
        wynik.galaz = DolaczGalazZeSchowka(galaz, cel);
        PolaczZPoziomami(schemat, cel, wynik.galaz, kontekst);
        wynik.koniec = KoniecWklejania::Wklejono;
        return wynik;
    }
    // The copy that did not come is not kept waiting in the document.
    galaz.Usun();
    return wynik;
}
