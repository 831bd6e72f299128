/*
 * Builds the text report of a pupil and keeps the open report's record in step with it.
 * BudowaTekstu walks the branch tree once, sub-branches before the branch above them. On the way
 * down to a branch's end it gathers expectations and phrases in two buffers; closing the branch
 * then either moves them into the finished text or leaves them for a later section. The functions
 * below it create or renew a whole report. They set the report's position in the state first, then
 * make the texts, then store, because storing finds the report through that position.
 */
#include "documents/raporty/budowaraportu.h"

#include "core/wspolne/czekaj.h"
#include "core/wspolne/liczby.h"
#include "core/wspolne/teksty.h"
#include "core/xml/dokument.h"
#include "core/xml/listainfo.h"
#include "documents/raporty/otwartyraport.h"
#include "group/grupa.h"
#include "group/ocenianie/wyniki.h"
#include "group/osoby/osobygrupy.h"
#include "group/raporty.h"
#include "group/stangrupy.h"
#include "schema/schemat.h"

namespace {

const QString KoniecWiersza = QStringLiteral("\r\n");
// The same letter is tested in three places: in NO it lets the branch be gathered, in OST it marks
// a summary branch, and as the pupil's own text it means that the template of the level applies.
const QString Nie = QStringLiteral("N");
const QString BezSkali = QStringLiteral("-1");

// A build keeps the scale it read last; an id that names no scale leaves it.
void WczytajSkaleBudowy(WczytanaSkala& skala, const XmlWezel& skale, const QString& id)
{
    if (ZnajdzWezelWgId(skale, id))
        WczytajSkale(skala, skale, id);
}

// A piece appended to a gathered text keeps one blank after the sentence
// before it: an expanded piece ends with its own, "Nie oceniono." without.
void DopiszTekst(const QString& tekst, QString& zebrany)
{
    // Nothing is added for an empty piece, not even the blank, so an empty buffer still means that
    // no text was gathered; the sections of kind 3 rely on that.
    if (tekst.isEmpty())
        return;
    if (!zebrany.isEmpty() && !zebrany.back().isSpace())
        zebrany += QLatin1Char(' ');
    zebrany += tekst;
}

QString OpisOceny(const TStanGrupy& stan, int ocena)
{
    ListaTekstow oceny;
    // The list is filled from the whole of OCENY, so the assessment's position there is also its
    // index in the list.
    WypelnijListeOcen(stan.WezelOCENY, stan.WezelPUNKTY, oceny);
    return oceny.Tekst(ocena);
}

// One pupil's text. The gathered texts wait for the next section; the
// expectations and comments share one subject-omission flag, the phrases
// have their own, and a section starts both afresh.
class BudowaTekstu {
public:
    // The parameter typ hides the member of that name, hence this->typ for the indent. Members are
    // set in the order of their declaration, so typ must stay declared before wciecie, and ocena
    // before poziom. Both references are kept, so the state and the context must outlive the
    // object.
    BudowaTekstu(const TStanGrupy& stan, const KontekstRozwijania& kontekst, const QString& typ, int osoba)
        : stan(stan)
        , kontekst(kontekst)
        , typ(ParsujTypRaportu(typ))
        , ocena(stan.IndeksOceny)
        , poziom(stan.WezelOCENY.Dziecko(ocena).Atrybut(QStringLiteral("PT")))
        , osoba(osoba)
        , wpisImienia(TekstNaLiczbe(stan.WezelOSOBY.Dziecko(osoba).Atrybut(QStringLiteral("I1")), -1))
        , meski(stan.WezelOSOBY.Dziecko(osoba).Atrybut(QStringLiteral("PL")) == QLatin1String("M"))
        , wciecie(this->typ.Rodzaj == 3 ? QString() : KoniecWiersza + QStringLiteral("     "))
    {
    }

    QString Tresc()
    {
        // Loaded before the walk so that a branch whose id names no scale still has the report's
        // scale to fall back on.
        if (typ.OcenyWypadkowe)
            WczytajSkaleBudowy(skala, stan.WezelSKALE, typ.IdSkali);
        // The walk fills tresc, so it has to finish before the text is put together below.
        ZbierzTekstyGalezi(stan.WezelKorzenia);
        return QStringLiteral("OCENA: ") + OpisOceny(stan, ocena) + QStringLiteral("\r\nOCENIANA OSOBA: ")
            + OpisOsoby(stan.WezelOSOBY, osoba) + QStringLiteral("\r\nGRUPA: ")
            + stan.WezelGRUPA.Atrybut(QStringLiteral("NAZWA")) + KoniecWiersza + tresc
            + QStringLiteral("\r\n\r\nOCENIAJĄCY: ") + stan.WezelGRUPA.Atrybut(QStringLiteral("OCENIAJACY"));
    }

private:
    bool DoOsoby() const { return !typ.OOcenianym; }

    // Gathers the branch's texts and closes its section; gives the scale id
    // of the branch for its parent ("-1" for sub-branches of mixed scales).
    QString ZbierzTekstyGalezi(const XmlWezel& galaz)
    {
        const XmlWezel os = OcenaOsoby(galaz, ocena, osoba);
        // An unassessed branch is not descended into. Kind 1 says so for the root alone, kinds 2
        // and 3 for each such branch reached. The section is still closed, and the "-1" returned
        // makes the parent count as mixed.
        if (os.Atrybut(QStringLiteral("NO")) != Nie) {
            if (JestKorzeniem(galaz) || typ.Rodzaj == 2 || typ.Rodzaj == 3)
                DopiszTekst(QStringLiteral("Nie oceniono."), wyrazenia);
            ZamknijSekcje(galaz, QString());
            return BezSkali;
        }
        // A branch not taught at the level gathers nothing.
        const XmlWezel p = PPoziomu(galaz, poziom);
        QString idSkali;
        if (p && p.Atrybut(QStringLiteral("OST")) != Nie) {
            idSkali = p.Atrybut(QStringLiteral("SO"));
            ZbierzOceniajaca(p, os);
        } else if (p) {
            // Sub-branches come first, so the summary comment below lands after their texts. In
            // kinds 2 and 3 the sections they closed have already emptied the buffers.
            idSkali = ZbierzPodgalezie(galaz);
            if (typ.Komentarze)
                DopiszTekst(RozwinWyrazenie(kontekst, UsunPrefiks(os.Tekst()), pominiecieA, osoba,
                                wpisImienia, DoOsoby()),
                    wyrazenia);
        }
        ZamknijSekcje(galaz, idSkali);
        return idSkali;
    }

    void ZbierzOceniajaca(const XmlWezel& p, const XmlWezel& os)
    {
        if (typ.Oczekiwania) {
            const QString indywidualne = os.Tekst();
            // A pupil's own expectation replaces the template of the level; both lose their prefix
            // before they are expanded.
            const QString szablon
                = UsunPrefiks(indywidualne != Nie ? indywidualne : p.Atrybut(QStringLiteral("OST")));
            DopiszTekst(RozwinWyrazenieOgolne(
                            kontekst, OknoRozwijania::Grupy, szablon, meski, false, true, pominiecieA),
                oczekiwania);
        }
        if (typ.Wyrazenia)
            DopiszTekst(TekstWybranychWyrazen(kontekst, p, os.Atrybut(QStringLiteral("WYR")), pominiecieB,
                            osoba, wpisImienia, DoOsoby()),
                wyrazenia);
    }

    QString ZbierzPodgalezie(const XmlWezel& galaz)
    {
        QString idSkali;
        for (const XmlWezel& podgalaz : WezlyGL(galaz)) {
            const QString id = ZbierzTekstyGalezi(podgalaz);
            // The first id is taken over, and a different one later turns the result into "-1":
            // ids 3, 3 give 3, while 3, 5, 3 give "-1", since 3 no longer equals it.
            if (idSkali.isEmpty())
                idSkali = id;
            else if (idSkali != id)
                idSkali = BezSkali;
        }
        return idSkali;
    }

    bool Sekcja(bool korzen, bool pierwszyPoziom) const
    {
        switch (typ.Rodzaj) {
        case 1:
            return korzen;
        case 2:
            return pierwszyPoziom;
        case 3:
            // Texts are cleared after each section, so in a detailed report whatever is left here
            // was gathered by the branch being closed.
            return !oczekiwania.isEmpty() || !wyrazenia.isEmpty();
        default:
            return false;
        }
    }

    // Called once for each branch visited, after its texts are gathered. In kind 1 a first-level
    // branch adds a break instead of a section: "A." becomes "A.", CR LF and five blanks. The next
    // text follows directly, because the buffer now ends in a blank, and a branch without text
    // adds no second break.
    void ZamknijSekcje(const XmlWezel& galaz, const QString& idSkali)
    {
        const bool korzen = JestKorzeniem(galaz);
        // The root is tested first, so the parent is looked up just for branches that have one.
        const bool pierwszyPoziom = !korzen && JestKorzeniem(GalazNadrzedna(galaz));
        if (Sekcja(korzen, pierwszyPoziom)) {
            PiszSekcje(galaz, idSkali);
        } else if (typ.Rodzaj == 1 && pierwszyPoziom) {
            // Each first-level branch's texts on lines of their own.
            if (!wyrazenia.endsWith(wciecie))
                wyrazenia += wciecie;
        } else if (typ.Rodzaj == 2 && korzen && typ.Komentarze) {
            // The first-level sections have emptied the buffer by now, so it holds the root's own
            // comment, or "Nie oceniono." when the root was not assessed.
            tresc += KoniecWiersza + QStringLiteral("KOMENTARZ / UWAGA: ") + wciecie + wyrazenia
                + KoniecWiersza;
        }
    }

    void PiszSekcje(const XmlWezel& galaz, const QString& idSkali)
    {
        tresc += KoniecWiersza + QStringLiteral("PRZEDMIOT OCENY: ") + wciecie
            + galaz.Atrybut(QStringLiteral("NAZWA")) + KoniecWiersza;
        if (!oczekiwania.isEmpty() && typ.Oczekiwania)
            tresc += QStringLiteral("OCZEKIWANIA: ") + wciecie + oczekiwania + KoniecWiersza;
        if (!wyrazenia.isEmpty() && typ.Wyrazenia)
            tresc += QStringLiteral("WYRAŻENIA OCENIAJĄCE/KOMENTARZE I UWAGI: ") + wciecie + wyrazenia
                + KoniecWiersza;
        // The grade line is written even when the section has no texts.
        if (typ.OcenyWypadkowe)
            tresc += WierszOceny(galaz, idSkali);
        // Cleared even when the type leaves a part out and it was not written, or the text would
        // turn up in the next section.
        oczekiwania.clear();
        wyrazenia.clear();
        pominiecieA = false;
        pominiecieB = false;
    }

    // A branch of mixed scales is graded on the report's scale; with none
    // chosen for the report it is left out.
    QString WierszOceny(const XmlWezel& galaz, const QString& idSkali)
    {
        // The branch's own scale goes first. Loading replaces the scale held by the object, so it
        // must be done before the grade and the range are read below.
        if (idSkali != BezSkali)
            WczytajSkaleBudowy(skala, stan.WezelSKALE, idSkali);
        else if (typ.IdSkali != BezSkali)
            WczytajSkaleBudowy(skala, stan.WezelSKALE, typ.IdSkali);
        else
            return QString();
        const QString punkty = OcenaOsoby(galaz, ocena, osoba).Atrybut(QStringLiteral("PTS"));
        const int stopien = StopienSkali(TekstNaLiczbe(punkty, 0), skala.StopnieSkali);
        // The grade is an index into the scale's steps: with 6 steps 0 to 5 are valid, and any
        // other result is reported as no grade.
        if (stopien < 0 || stopien >= skala.LiczbaStopni)
            return QStringLiteral("OCENA WYPADKOWA: brak (nie wybrano wyrażeń oceniających)") + KoniecWiersza;
        return QStringLiteral("OCENA WYPADKOWA: ") + skala.StopnieSkali.Tekst(stopien)
            + QStringLiteral(" (punkty: ") + WartoscPunktowa(punkty, skala.PDolSkali, skala.PGoraSkali)
            + QStringLiteral(" z przedziału [") + QString::number(skala.PDolSkali) + QLatin1Char('-')
            + QString::number(skala.PGoraSkali) + QStringLiteral("])") + KoniecWiersza;
    }

    const TStanGrupy& stan;
    const KontekstRozwijania& kontekst;
    const TTypRaportu typ;
    const int ocena;
    const QString poziom;
    const int osoba;
    const int wpisImienia;
    const bool meski;
    const QString wciecie; // between a label and its text
    WczytanaSkala skala;
    QString tresc; // the sections written so far
    QString oczekiwania;
    QString wyrazenia; // phrases, comments and "Nie oceniono."
    bool pominiecieA = false; // expectations and comments
    bool pominiecieB = false; // phrases
};

int LiczbaOsob(const TStanGrupy& stan) { return stan.WezelOSOBY.LiczbaDzieci(); }

// Multiplied before dividing, as the division is whole: 4 pupils give 0, 25, 50, 75. The count
// must not be zero; the callers are loops that run only when there is a pupil.
void Postep(int osoba, int liczba) { UstawPostep(osoba * 100 / liczba); }

// The pupil's text made again and its flag "T"; a report without the
// pupil's RA is left as it is.
void OdnowTekstOsoby(TStanGrupy& stan, const KontekstRozwijania& kontekst, int osoba)
{
    XmlWezel ra = TekstOsobyRaportu(stan, osoba);
    XmlWezel rap = RekordOtwartegoRaportu(stan);
    // Both nodes are checked before either is changed, so the flag is not set without a new text.
    if (!ra || !rap)
        return;
    UstawZnakAktualnosci(rap, osoba, QLatin1Char('T'));
    ra.UstawTekst(TworzTrescRaportu(stan, kontekst, rap.Atrybut(QStringLiteral("TYP")), osoba));
}

void ZapiszZmieniony(TStanGrupy& stan)
{
    // Stores at the positions held in the state, so a new report must have its IndeksRaportu set
    // before this is called.
    ZapiszBiezacyRaport(stan, stan.IndeksOceny, stan.IndeksRaportu);
    stan.OznaczZmiane(ZmianaGrupy::Raporty);
}

} // namespace

KontekstRozwijania KontekstRozwijaniaGrupy(const TStanGrupy& stan, UzupelnianieForm* uzupelnianie)
{
    KontekstRozwijania kontekst;
    kontekst.osoby = stan.WezelOSOBY;
    kontekst.oceniani = stan.WezelLISTY.Dziecko(QStringLiteral("OCENIANI"));
    // Without a usable number in DOMOKRO the form is -1.
    kontekst.formaOkreslenia = TekstNaLiczbe(stan.WezelGRUPA.Atrybut(QStringLiteral("DOMOKRO")), -1);
    kontekst.uzupelnianie = uzupelnianie;
    return kontekst;
}

QString TworzTrescRaportu(
    const TStanGrupy& stan, const KontekstRozwijania& kontekst, const QString& typ, int osoba)
{
    return BudowaTekstu(stan, kontekst, typ, osoba).Tresc();
}

bool NowyRaportTekstowy(TStanGrupy& stan, const KontekstRozwijania& kontekst, const QString& typ)
{
    XmlWezel oce = stan.WezelOCENY.Dziecko(stan.IndeksOceny);
    if (!oce)
        return false;
    // The report still open is stored under its old position, so this comes before it is closed
    // and before IndeksRaportu is overwritten below.
    ZapiszBiezacyRaport(stan, stan.IndeksOceny, stan.IndeksRaportu);
    ZamknijRaport(stan);
    const XmlWezel rap = DodajRekordRaportu(stan.DokumentGrupy, oce, typ);
    stan.DokumentRaportu = NowyDokumentRaportow();
    stan.KorzenRaportu = stan.DokumentRaportu.Korzen();
    // The ids and the position must all point to the new record, as the final store goes by them.
    stan.IdOcenyRaportu = oce.Atrybut(QStringLiteral("ID"));
    stan.IdRaportu = rap.Atrybut(QStringLiteral("ID"));
    stan.IndeksRaportu = rap.Pozycja();
    PokazCzekajTekst(QStringLiteral("Tworzenie raportu ..."));
    const QList<XmlWezel> osoby = stan.WezelOSOBY.Dzieci();
    for (int i = 0; i < osoby.size(); ++i) {
        XmlWezel ra = DodajTekstOsoby(stan.DokumentRaportu, osoby.at(i).Atrybut(QStringLiteral("ID")));
        // Flags go by the pupil's position in OSOBY, while the RA entry carries the pupil's ID;
        // the loop keeps both in the same order.
        UstawZnakAktualnosci(rap, i, QLatin1Char('T'));
        ra.UstawTekst(TworzTrescRaportu(stan, kontekst, typ, i));
        Postep(i, int(osoby.size()));
    }
    ZapiszZmieniony(stan);
    return true;
}

bool SporzadzRaportOdNowa(TStanGrupy& stan, const KontekstRozwijania& kontekst, const QDateTime& teraz)
{
    if (!OtwartyRaportTekstowy(stan))
        return false;
    PokazCzekajTekst(QStringLiteral("Generowanie raportu ..."));
    // The date is part of TYP, which is read again for each pupil, so it is renewed before the
    // texts are made.
    OdnowDateRaportu(stan, stan.IndeksOceny, stan.IndeksRaportu, teraz);
    const int liczba = LiczbaOsob(stan);
    for (int i = 0; i < liczba; ++i) {
        OdnowTekstOsoby(stan, kontekst, i);
        Postep(i, liczba);
    }
    ZapiszZmieniony(stan);
    return true;
}

bool SporzadzRaportOsobyOdNowa(
    TStanGrupy& stan, const KontekstRozwijania& kontekst, int osoba, const QDateTime& teraz)
{
    if (!OtwartyRaportTekstowy(stan) || osoba < 0 || osoba >= LiczbaOsob(stan))
        return false;
    PokazCzekajTekst(QStringLiteral("Generowanie raportu ..."));
    // One date serves the whole record. With two or more pupils the other texts are still the
    // older ones, so the date stays.
    if (LiczbaOsob(stan) == 1)
        OdnowDateRaportu(stan, stan.IndeksOceny, stan.IndeksRaportu, teraz);
    OdnowTekstOsoby(stan, kontekst, osoba);
    ZapiszZmieniony(stan);
    return true;
}

void OdnowDateRaportu(TStanGrupy& stan, int ocena, int raport, const QDateTime& teraz)
{
    XmlWezel rap = stan.WezelOCENY.Dziecko(ocena).Dziecko(raport);
    const QString typ = rap.Atrybut(QStringLiteral("TYP"));
    // A position without a record, or a report of another type, is left unchanged.
    if (rap && CzyRaportTekstowy(typ))
        rap.UstawAtrybut(QStringLiteral("TYP"), TypZOdnowionaData(typ, TekstDatyRaportu(teraz)));
}
