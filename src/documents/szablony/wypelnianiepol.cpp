/*
 * Fills the open certificate or sheet from the group's data: personal fields from the pupil's
 * record, descriptive fields from the phrases chosen in the schema branches assigned to them. A
 * full rebuild first settles the place names, then writes the personal fields, then the
 * descriptive ones, and stores the report last; refilling the descriptive fields alone skips the
 * other steps. Persons are matched by position, so person n of the group must be person n of the
 * document. Existing values are overwritten, also by empty texts.
 */
#include "documents/szablony/wypelnianiepol.h"

#include "core/slowniki/slowniki.h"
#include "core/wspolne/czekaj.h"
#include "core/wspolne/daty.h"
#include "core/wspolne/liczby.h"
#include "documents/raporty/dokumentraportu.h"
#include "documents/raporty/otwartyraport.h"
#include "documents/szablony/przydzialgalezi.h"
#include "documents/szablony/szablon.h"
#include "documents/szablony/typypol.h"
#include "group/grupa.h"
#include "group/ocenianie/wyniki.h"
#include "group/stangrupy.h"
#include "schema/schemat.h"

#include <QDate>

namespace {

const QString Nie = QStringLiteral("N");

QString PelneImie(const XmlWezel& oso)
{
    QStringList czesci;
    // A missing or unreadable name number becomes -1, which no entry at position 0 can be mistaken
    // for.
    for (const QString& atrybut : { QStringLiteral("I1"), QStringLiteral("I2") })
        czesci.append(FormaImienia(TekstNaLiczbe(oso.Atrybut(atrybut), -1), 0));
    czesci.append(oso.Atrybut(QStringLiteral("NA")));
    // Empty parts are dropped before joining, so a pupil without a second name gets no double
    // blank.
    czesci.removeAll(QString());
    return czesci.join(QLatin1Char(' '));
}

// "5 maja" and "2001" of a stored birth date; both empty when it is none.
void DataUrodzenia(const QString& du, QString& dzienMiesiac, QString& rok)
{
    const QDate data = QDate::fromString(du.trimmed(), QStringLiteral("yyyy-MM-dd"));
    const QString slownie = DataSlownie(data);
    // The last blank separates the year, because the day and month have a blank of their own.
    // Without any blank both outputs stay as they came in, so the caller must pass them empty.
    const qsizetype odstep = slownie.lastIndexOf(QLatin1Char(' '));
    if (odstep < 0)
        return;
    dzienMiesiac = slownie.left(odstep);
    rok = slownie.mid(odstep + 1);
}

QString MiejsceUrodzenia(const QString& miejscownik, bool wMianowniku)
{
    // Must come before the preposition is built, or a pupil without a place could get a piece of
    // it with no name after it.
    if (miejscownik.isEmpty())
        return {};
    if (wMianowniku)
        return NazwaMiejscownika(miejscownik);
    // The fixed text ends in "w": "w Krakowie" needs " Krakowie", "we
    // Wrocławiu" needs "e Wrocławiu".
    return PrzyimekW(miejscownik).mid(1) + miejscownik;
}

struct Koncowki {
    QString ya, minusA;
};

Koncowki KoncowkiPlci(const QString& plec)
{
    if (plec == QLatin1String("M"))
        return { QStringLiteral("y"), QStringLiteral("-") };
    if (plec == QLatin1String("K"))
        return { QStringLiteral("a"), QStringLiteral("a") };
    // Any other stored sex leaves both endings empty, so the fields are cleared instead of keeping
    // the endings of an earlier fill.
    return {};
}

// The texts of the descriptive fields, by code 1..5, with the subject
// omission handed on from branch to branch of one field.
struct TekstyGalezi {
    // Indexed by code minus 1, so code 4 uses slot 3. One object serves one person only; sharing
    // it would carry texts and omissions over to the next.
    QString tekst[5];
    bool pominiecie[5] = {};
};

// The code must be 1 to 5, as it indexes the arrays unchecked; WypelnijPolaGalezi filters it.
void DodajTekstGalezi(TekstyGalezi& teksty, const XmlWezel& galaz, const TStanGrupy& stan,
    const KontekstRozwijania& kontekst, int osoba, int kod)
{
    const XmlWezel os = OcenaOsoby(galaz, stan.IndeksOceny, osoba);
    // Only an explicit "N" lets the branch contribute; a missing attribute or a missing assessment
    // node reads as something else and ends here.
    if (os.Atrybut(QStringLiteral("NO")) != Nie)
        return;
    const XmlWezel p = PPoziomu(galaz, stan.BiezacyPoziom);
    // The two tests differ in what absence means: a level without this attribute still
    // contributes, and only a written "N" shuts it out.
    if (!p || p.Atrybut(QStringLiteral("OST")) == Nie)
        return;
    const int wpisImienia = TekstNaLiczbe(stan.WezelOSOBY.Dziecko(osoba).Atrybut(QStringLiteral("I1")), -1);
    // The text is appended, so branches sharing a code follow each other in tree order, and the
    // omission flag is the one left by the previous branch of that code.
    teksty.tekst[kod - 1] += TekstWybranychWyrazen(kontekst, p, os.Atrybut(QStringLiteral("WYR")),
        teksty.pominiecie[kod - 1], osoba, wpisImienia, false);
}

void WypelnijOsoby(TStanGrupy& stan, const KontekstRozwijania& kontekst, const QList<int>& pozycje)
{
    // Read once before the loop, since the assignment belongs to the report and is the same for
    // each person.
    const QString przydzial = RekordOtwartegoRaportu(stan).Atrybut(QStringLiteral("AKT"));
    for (int i = 0; i < pozycje.size(); ++i) {
        // Five persons report 0, 25, 50, 75 and 100 percent. The size test also keeps a single
        // person from dividing by zero.
        WypelnijPolaGalezi(stan.DokumentSwiadectwa, stan, kontekst, pozycje.at(i), przydzial);
        if (pozycje.size() > 1)
            UstawPostep(i * 100 / (int(pozycje.size()) - 1));
    }
    stan.OznaczZmiane(ZmianaGrupy::Raporty);
}

} // namespace

DaneOsobyDokumentu DaneOsoby(const XmlWezel& oso, bool miejsceWMianowniku)
{
    DaneOsobyDokumentu dane;
    if (!oso)
        return dane;
    dane.PelneImie = PelneImie(oso);
    dane.Plec = oso.Atrybut(QStringLiteral("PL"));
    DataUrodzenia(oso.Atrybut(QStringLiteral("DU")), dane.DzienMiesiac, dane.Rok);
    // One stored number gives both the place and its voivodeship; -1 stands for a missing or
    // unreadable one.
    const int miejsce = TekstNaLiczbe(oso.Atrybut(QStringLiteral("MU")), -1);
    dane.Miejsce = MiejsceUrodzenia(MiejscownikMiejsca(miejsce), miejsceWMianowniku);
    dane.Wojewodztwo = NazwaWojewodztwa(miejsce);
    // A pupil made without a register number holds a lone blank there.
    dane.NumerSwiadectwa = oso.Atrybut(QStringLiteral("NR")).trimmed();
    dane.Pesel = oso.Atrybut(QStringLiteral("PE")).trimmed();
    return dane;
}

void WypelnijPolaOsoby(const XmlDokument& dokument, int osoba, const DaneOsobyDokumentu& dane)
{
    XmlWezel person = Wezly(dokument).Osoby.Dziecko(osoba);
    // A person not in the document is skipped before anything is written.
    if (!person)
        return;
    person.UstawAtrybut(QStringLiteral("nr"), dane.Numer);
    person.UstawAtrybut(QStringLiteral("desc"), dane.PelneImie);
    UstawPolaTypu(dokument, osoba, TypyPol::ImionaNazwisko, dane.PelneImie);
    person.UstawAtrybut(QStringLiteral("sex"), dane.Plec);
    const Koncowki koncowki = KoncowkiPlci(dane.Plec);
    UstawPolaTypu(dokument, osoba, TypyPol::KoncowkaYA, koncowki.ya);
    UstawPolaTypu(dokument, osoba, TypyPol::KoncowkaMinusA, koncowki.minusA);
    UstawPolaTypu(dokument, osoba, TypyPol::DzienMiesiac, dane.DzienMiesiac);
    UstawPolaTypu(dokument, osoba, TypyPol::Rok, dane.Rok);
    // Gives "5 maja 2001 r."; without a year the whole text is empty, so that no lone " r." is
    // printed.
    UstawPolaTypu(dokument, osoba, TypyPol::DataUrodzenia,
        dane.Rok.isEmpty() ? QString()
                           : dane.DzienMiesiac + QLatin1Char(' ') + dane.Rok + QStringLiteral(" r."));
    // One place text is stored in one grammatical form, so only one of the two types gets it. The
    // caller must have built it by the same test, as WypelnijDokumentOsoby does.
    const bool wMianowniku = MaPoleTypu(dokument, TypyPol::MiejsceUrodzenia);
    UstawPolaTypu(dokument, osoba, wMianowniku ? TypyPol::MiejsceUrodzenia : TypyPol::WMiejscu, dane.Miejsce);
    UstawPolaTypu(dokument, osoba, TypyPol::Wojewodztwo, dane.Wojewodztwo);
    UstawPolaTypu(dokument, osoba, TypyPol::NumerSwiadectwa, dane.NumerSwiadectwa);
    UstawPolaTypu(dokument, osoba, TypyPol::Pesel, dane.Pesel);
}

void WypelnijDokumentOsoby(const XmlDokument& dokument, const XmlWezel& osoby, int osoba)
{
    // The test for the nominative field is made before the data are read, because it decides the
    // form in which the place is fetched.
    WypelnijPolaOsoby(
        dokument, osoba, DaneOsoby(osoby.Dziecko(osoba), MaPoleTypu(dokument, TypyPol::MiejsceUrodzenia)));
}

void WypelnijPolaGalezi(const XmlDokument& dokument, const TStanGrupy& stan,
    const KontekstRozwijania& kontekst, int osoba, const QString& przydzial)
{
    const QList<XmlWezel> galezie = GalezieDrzewa(stan.WezelKorzenia);
    // Runs parallel to the branches: code i belongs to branch i, and a short assignment is padded
    // with 0, which feeds nothing.
    const QList<int> kody = KodyPrzydzialu(przydzial, int(galezie.size()));
    TekstyGalezi teksty;
    for (int i = 0; i < galezie.size(); ++i)
        if (kody.at(i) >= 1 && kody.at(i) <= 5)
            DodajTekstGalezi(teksty, galezie.at(i), stan, kontekst, osoba, kody.at(i));
    // Only these codes have a field type; slots 3 and 5 are not written. A field whose branches
    // gave no text is emptied, which also replaces anything typed there.
    for (int kod : { 1, 2, 4 })
        UstawPolaTypu(dokument, osoba, TypPolaKodu(kod), teksty.tekst[kod - 1]);
}

void WypelnijSzablony(TStanGrupy& stan, const KontekstRozwijania& kontekst)
{
    if (!OtwartyDokument(stan))
        return;
    PokazCzekajTekst(QStringLiteral("Wypełnianie szablonów ..."));
    WypelnijOsoby(stan, kontekst, WszystkieOsoby(stan));
}

bool SporzadzDokumentOdNowa(
    TStanGrupy& stan, const KontekstRozwijania& kontekst, MianownikiMiejsc* pytanie, int osoba)
{
    // Position -1 stands for all persons; lower numbers and those past the last person are
    // refused.
    if (!OtwartyDokument(stan) || osoba >= stan.WezelOSOBY.LiczbaDzieci() || osoba < -1)
        return false;
    const QList<int> pozycje = osoba < 0 ? WszystkieOsoby(stan) : QList<int> { osoba };
    // Asked only when the document has a field that needs the nominative, and before the first
    // write, so a refusal leaves the document as it was.
    if (MaPoleTypu(stan.DokumentSwiadectwa, TypyPol::MiejsceUrodzenia)
        && !SprawdzMianownikiMiejsc(stan.WezelOSOBY, pozycje, pytanie))
        return false;
    PokazCzekajTekst(QStringLiteral("Wypełnianie szablonów ..."));
    // The personal fields of all persons are written before the descriptive ones.
    for (int p : pozycje)
        WypelnijDokumentOsoby(stan.DokumentSwiadectwa, stan.WezelOSOBY, p);
    WypelnijOsoby(stan, kontekst, pozycje);
    // Comes after both passes, so what is stored holds the results of each.
    ZapiszBiezacyRaport(stan, stan.IndeksOceny, stan.IndeksRaportu);
    return true;
}
