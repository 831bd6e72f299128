/*
 * Edits the texts of a branch and builds the previews of what a template will read like. An edit
 * runs from RozpocznijEdycje, which fixes the element and remembers its stored text, through
 * ZapiszEdycje, which may be called repeatedly, to ZakonczEdycje, which compares the result with
 * the remembered text. Saving only marks the document as modified; the reports are marked out of
 * date at the end, and only if the text differs. The two Wybierz functions work at once on the
 * current OS, and the PostacKoncowa functions only build strings.
 */
#include "group/ocenianie/tekstygalezi.h"

#include "core/wspolne/teksty.h"
#include "core/xml/dokument.h"
#include "group/grupa.h"
#include "group/ocenianie/ocenianie.h"
#include "group/raporty.h"
#include "group/stangrupy.h"

namespace {

const QString Nie = QStringLiteral("N");
// The prefix keeps a written text apart from the bare "N": a template consisting of the letter N
// is stored as "T:N" and still counts as a text.
const QString Prefiks = QStringLiteral("T:");
const QString atrybutOST = QStringLiteral("OST");

bool Wspolne(const EdycjaTekstu& edycja) { return edycja.rodzaj == TekstGalezi::OczekiwaniaWspolne; }

// Must read the same place that ZapiszEdycje writes, because ZakonczEdycje detects a change by
// reading it again.
QString ZapisanyTekst(const EdycjaTekstu& edycja)
{
    return Wspolne(edycja) ? edycja.element.Atrybut(atrybutOST) : edycja.element.Tekst();
}

// The pupil's OS sits at the pupil's position in the OC, which sits at the
// assessment's position in the OCY.
void OznaczRaportyOS(const TStanGrupy& stan, const XmlWezel& os)
{
    // Both positions come from the edited element, not from the current indices in `stan`, so the
    // right pupil's reports are marked even when the selection has moved on.
    OznaczRaportyOsobyNieaktualne(stan.WezelOCENY, PozycjaWezla(os.Rodzic()), PozycjaWezla(os));
}

// Every pupil who reads the common expectations of the level element, in
// every assessment at its level.
void OznaczRaportyWspolnych(const TStanGrupy& stan, const XmlWezel& p)
{
    // P lies in the PTY of its branch, so the branch is two steps up.
    const XmlWezel galaz = p.Rodzic().Rodzic();
    const QString poziom = p.Atrybut(QStringLiteral("ID"));
    const QList<XmlWezel> oceny = stan.WezelOCENY.Dzieci();
    // The index also addresses the branch's own scores, so assessments of other levels are skipped
    // but still counted.
    for (int ocena = 0; ocena < oceny.size(); ++ocena) {
        if (oceny.at(ocena).Atrybut(QStringLiteral("PT")) != poziom)
            continue;
        // A pupil whose OS holds "T:..." does not read the common text, so his reports stay valid.
        for (int osoba = 0; osoba < stan.WezelOSOBY.LiczbaDzieci(); ++osoba)
            if (OcenaOsoby(galaz, ocena, osoba).Tekst() == Nie)
                OznaczRaportyOsobyNieaktualne(stan.WezelOCENY, ocena, osoba);
    }
}

QString Rozwin(const KontekstRozwijania& kontekst, const QString& szablon, bool meski)
{
    // The flag starts afresh on each call, so the forms for him and for her do not influence each
    // other.
    bool pominiecie = false;
    return RozwinWyrazenieOgolne(kontekst, OknoRozwijania::Grupy, szablon, meski, false, false, pominiecie);
}

const QString Naglowek = QStringLiteral("Ostateczna postać wyrażeń\r\n\r\n");
const QString ONim = QStringLiteral("O nim:      ");
const QString ONiej = QStringLiteral("O niej:      ");
const QString Koniec = QStringLiteral("\r\n");

} // namespace

EdycjaTekstu RozpocznijEdycje(const TStanGrupy& stan, TekstGalezi rodzaj)
{
    EdycjaTekstu edycja;
    edycja.rodzaj = rodzaj;
    // Without a current OS the common expectations cannot be edited either; BiezacyP may still
    // give null when the OS exists.
    if (stan.BiezaceOS)
        edycja.element = Wspolne(edycja) ? BiezacyP(stan) : stan.BiezaceOS;
    if (edycja.element)
        edycja.przed = ZapisanyTekst(edycja);
    return edycja;
}

QString SzablonEdycji(const EdycjaTekstu& edycja)
{
    return edycja.element ? UsunPrefiks(ZapisanyTekst(edycja)) : QString();
}

void ZapiszEdycje(TStanGrupy& stan, const EdycjaTekstu& edycja, const QString& szablon)
{
    // The copy is a handle to the same element, so the write is visible through `edycja.element`
    // later.
    XmlWezel element = edycja.element;
    if (!element)
        return;
    // An emptied individual text becomes "T:", not "N", so the pupil does not fall back to the
    // common expectations.
    if (Wspolne(edycja))
        element.UstawAtrybut(atrybutOST, Prefiks + szablon);
    else
        element.UstawTekst(Prefiks + szablon);
    stan.OznaczZmiane(ZmianaGrupy::Ocenianie);
}

bool ZakonczEdycje(TStanGrupy& stan, const EdycjaTekstu& edycja)
{
    // Going from "T:a" to "T:ab" and back to "T:a" gives false and leaves the reports alone,
    // though ZapiszEdycje has already marked the document as modified.
    if (!edycja.element || ZapisanyTekst(edycja) == edycja.przed)
        return false;
    stan.OznaczZmiane(ZmianaGrupy::Ocenianie);
    if (Wspolne(edycja))
        OznaczRaportyWspolnych(stan, edycja.element);
    else
        OznaczRaportyOS(stan, edycja.element);
    return true;
}

bool WybierzOczekiwaniaWspolne(TStanGrupy& stan)
{
    XmlWezel os = stan.BiezaceOS;
    if (!os)
        return false;
    // The pupil's own text is overwritten and not kept anywhere.
    os.UstawTekst(Nie);
    stan.OznaczZmiane(ZmianaGrupy::Ocenianie);
    OznaczRaportyNieaktualne(stan);
    return true;
}

bool WybierzOczekiwaniaIndywidualne(TStanGrupy& stan)
{
    XmlWezel os = stan.BiezaceOS;
    if (!os)
        return false;
    // An existing text is kept; a bare "T:" counts as none. The common text is stripped before the
    // prefix is added, so "T:abc" is copied as "T:abc" and not "T:T:abc".
    if (UsunPrefiks(os.Tekst()).isEmpty())
        os.UstawTekst(Prefiks + UsunPrefiks(BiezacyP(stan).Atrybut(atrybutOST)));
    stan.OznaczZmiane(ZmianaGrupy::Ocenianie);
    OznaczRaportyNieaktualne(stan);
    return true;
}

QString PostacKoncowaOczekiwan(const KontekstRozwijania& kontekst, const QString& szablon)
{
    return Naglowek + ONim + Rozwin(kontekst, szablon, true) + Koniec + ONiej
        + Rozwin(kontekst, szablon, false) + Koniec;
}

QString PostacKoncowaOgolna(const KontekstRozwijania& kontekst, const QString& szablon, bool meski)
{
    return Naglowek + (meski ? ONim : ONiej) + Rozwin(kontekst, szablon, meski) + Koniec;
}

QString PostacKoncowaOsoby(
    const KontekstRozwijania& kontekst, const QString& szablon, int osoba, int wpisImienia, bool meski)
{
    // Each expansion has its own omission flag; with a shared one, the text about the pupil could
    // change how the text addressed to him reads.
    bool oPominiecie = false;
    bool doPominiecie = false;
    const QString o = RozwinWyrazenie(kontekst, szablon, oPominiecie, osoba, wpisImienia, false);
    const QString d = RozwinWyrazenie(kontekst, szablon, doPominiecie, osoba, wpisImienia, true);
    if (meski)
        return Naglowek + ONim + o + Koniec + QStringLiteral("Do niego: ") + d + Koniec;
    return Naglowek + ONiej + o + Koniec + QStringLiteral("Do niej:    ") + d + Koniec;
}
