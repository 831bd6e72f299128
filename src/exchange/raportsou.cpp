/*
 * Writes the grades and achievements of a document into an SOU file, either one built from the
 * group or an existing one. EksportujRaportDoSOU and UzupelnijPlikSOU prepare the file and both
 * end in WypelnijPlikSOU, which puts all the questions through Zapytaj and then has
 * ZapiszUczniaSOU fill in each paired pupil before saving. Pupils travel as positions, among the
 * file's UCZEN elements on one side and the group's people on the other, so neither order may
 * change until the writing is done. The TXML objects are handles to nodes, so setting a value
 * through a const reference still changes the file's tree.
 */
#include "exchange/raportsou.h"

#include "core/pliki/pakowanie.h"
#include "core/slowniki/slowniki.h"
#include "core/wspolne/komunikaty.h"
#include "core/wspolne/liczby.h"
#include "core/xml/dokument.h"
#include "core/xml/listainfo.h"
#include "documents/szablony/typypol.h"
#include "group/stangrupy.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Field types written pupil by pupil, without passing through the class bindings.
enum TypPola { Osiagniecia = 92, Religia = 101 };

// These texts are both written to the file and compared exactly with what it holds, so a changed
// spelling would stop existing grades from being found.
const QString Opisowa = u"ocena opisowa"_s;
const QString ZeSkali = u"ocena ze skali"_s;
const QString KategoriaReligii = u"religia/etyka"_s;
const QString Nie = u"nie"_s;

XmlWezel Dziecko(const XmlWezel& rodzic, const char* nazwa)
{
    return rodzic.Dziecko(QString::fromLatin1(nazwa));
}

// The first FIELD of the type in document order; null when there is none.
XmlWezel PierwszePoleTypu(const XmlDokument& dokument, int typ)
{
    const XmlWezel strony = Dziecko(Dziecko(dokument.Korzen(), "DOCUMENT"), "PAGES");
    for (const XmlWezel& strona : strony.Dzieci(u"PAGE"_s))
        for (const XmlWezel& zmienne : strona.Dzieci(u"VARIABLE"_s))
            for (const XmlWezel& pole : zmienne.Dzieci(u"FIELD"_s))
                if (TekstNaLiczbe(pole.Atrybut(u"type"_s), 0) == typ)
                    return pole;
    return {};
}

// The descriptive-grade fields the document has, with the texts of the
// paired pupils.
QList<PoleOpisowe> PolaOpisowe(const XmlDokument& dokument, const QList<int>& osoby)
{
    QList<PoleOpisowe> pola;
    for (const int typ : TypyPolOpisowych()) {
        // An absent type adds nothing, so an empty result means the document has no descriptive
        // field at all, which makes PrzyporzadkujZajecia clear the classes.
        if (PierwszePoleTypu(dokument, typ).isNull())
            continue;
        PoleOpisowe pole { typ, {} };
        // The texts follow the order of the pairs, the order in which ZapiszUczniaSOU later picks
        // entries by its index.
        for (const int osoba : osoby)
            pole.teksty << TekstPolaOsoby(dokument, osoba, typ);
        pola << pole;
    }
    return pola;
}

// The class values of the first UCZEN that has a school; the school
// values start empty.
DaneSzkoly WartosciPoczatkowe(const TXMLDANE& plik)
{
    DaneSzkoly wartosci;
    const TXMLUCZENLista uczniowie = plik.PobierzUCZEN();
    for (int i = 0; i < uczniowie.Liczba(); ++i) {
        const TXMLUCZEN uczen = uczniowie.Element(i);
        if (!uczen.ZawieraSZKOLA())
            continue;
        const TXMLSZKOLA szkola = uczen.PobierzSZKOLA();
        if (szkola.ZawieraMIEJSCE()) {
            const TXMLT_MIEJSCE miejsce = szkola.PobierzMIEJSCE();
            wartosci.poziom = miejsce.PobierzPoziom();
            wartosci.symbol = miejsce.PobierzSymbol();
            wartosci.rokSzkO = miejsce.PobierzRok_szk_o();
        }
        if (szkola.ZawieraARKUSZ_OCEN())
            wartosci.dataRady = szkola.PobierzARKUSZ_OCEN().PobierzData_rady();
        // Only this pupil counts, even when the school has no place or sheet; those values then
        // stay empty.
        break;
    }
    return wartosci;
}

// The first year of a school year as a certificate gives it: the first
// four digits standing alone ("2024/2025", "2024/25").
QString PierwszyRokSzkolny(const QString& rokSzkolny)
{
    // The digits on either side are ruled out, so "20245/2026" gives 2026 and not 2024. Without a
    // match the captured text is empty.
    static const QRegularExpression rok(u"(?<!\\d)\\d{4}(?!\\d)"_s);
    return rok.match(rokSzkolny).captured();
}

// What the certificate holds of the school, typed once for the class: the
// same school, so its values start the dialog where the run has none.
void DodajSzkoleSwiadectwa(const XmlDokument& dokument, DaneSzkoly& wartosci)
{
    // Person 0 stands for the whole class, as these fields hold the same text for everyone.
    const auto wartosc = [&](int typ) { return TekstPolaOsoby(dokument, 0, typ); };
    if (wartosci.nazwa.isEmpty())
        wartosci.nazwa = wartosc(TypyPol::NazwaSzkoly);
    if (wartosci.numer.isEmpty())
        wartosci.numer = wartosc(TypyPol::NumerSzkoly);
    if (wartosci.rokSzkO.isEmpty())
        wartosci.rokSzkO = PierwszyRokSzkolny(wartosc(TypyPol::RokSzkolny));
}

// Adds the pupil's descriptive classes that no earlier pupil had. The caller passes the same
// klucze for every pupil, which is what keeps the list free of repeats; the spelling met first is
// the one kept.
void DodajZajeciaPliku(const TXMLUCZEN& uczen, QStringList& klucze, QList<ZajeciaSOU>& zajecia)
{
    if (!uczen.ZawieraSZKOLA() || !uczen.PobierzSZKOLA().ZawieraARKUSZ_OCEN())
        return;
    const ListaSOU<TXMLOCENA> oceny = uczen.PobierzSZKOLA().PobierzARKUSZ_OCEN().PobierzOCENA();
    for (int i = 0; i < oceny.Liczba(); ++i) {
        const TXMLOCENA ocena = oceny.Element(i);
        // The separator keeps name and category apart: "ab" with "c" and "a" with "bc" would
        // otherwise give one key.
        const QString klucz = ocena.PobierzNazwa_zajec() + u'|' + ocena.PobierzKtg_zaj();
        if (ocena.PobierzSposob_klas() != Opisowa || klucze.contains(klucz, Qt::CaseInsensitive))
            continue;
        klucze << klucz;
        // The grade entries stay empty here because their number is known only after the pairing;
        // Zapytaj sizes them.
        zajecia << ZajeciaSOU { ocena.PobierzNazwa_zajec(), ocena.PobierzKtg_zaj(), {} };
    }
}

// Surname first, equal surnames by the given names, as the user's locale
// compares them.
void SortujUczniow(QList<UczenPlikuSOU>& uczniowie)
{
    // Three parallel lists sorted together; the file position travels along as text and tells
    // afterwards which pupil each row was.
    ListaTekstow imiona, nazwiska, pozycje;
    for (const UczenPlikuSOU& uczen : uczniowie) {
        imiona.Dodaj(uczen.osoba.imie + u' ' + uczen.osoba.imie2);
        nazwiska.Dodaj(uczen.osoba.nazwisko);
        pozycje.Dodaj(QString::number(uczen.pozycja));
    }
    SortujTrzyListy(imiona, nazwiska, pozycje);
    QList<UczenPlikuSOU> posortowani;
    // File positions are unique, so each pupil is taken exactly once. pozycja itself is not
    // renumbered: it goes on pointing into the file, not into the sorted list.
    for (const QString& pozycja : pozycje.Teksty())
        for (const UczenPlikuSOU& uczen : uczniowie)
            if (uczen.pozycja == pozycja.toInt())
                posortowani << uczen;
    uczniowie = posortowani;
}

// School ----------------------------------------------------------------------------------------

void UsunAdres(const TXMLSZKOLA& szkola)
{
    if (szkola.ZawieraADRES_S())
        szkola.PobierzADRES_S().Wezel().Usun();
}

void WpiszSzkole(const TXMLSZKOLA& szkola, const DaneSzkoly& wartosci)
{
    szkola.UstawSkrot(wartosci.skrot);
    szkola.UstawNazwa(wartosci.nazwa);
    szkola.UstawNumer(wartosci.numer);
    szkola.UstawTyp(wartosci.typ);
    szkola.UstawUprawnienia(wartosci.uprawnienia);
    szkola.UstawKtg_uczniow(wartosci.ktgUczniow);
    // DaneSzkoly has no values for these attributes or for the address, so they are emptied;
    // otherwise details of the pupil's former school would stay beside the new name.
    szkola.UstawRegon({});
    szkola.UstawId_osw({});
    szkola.UstawPatron({});
    UsunAdres(szkola);
}

// Pastes the attribute name into a setter and a getter: Nazwa becomes
// cel.UstawNazwa(zrodlo.PobierzNazwa()). The functions using it must therefore call their
// parameters cel and zrodlo.
#define SOU_KOPIUJ(Nazwa, nazwa) cel.Ustaw##Nazwa(zrodlo.Pobierz##Nazwa());

void KopiujAdres(const TXMLT_ADRES& cel, const TXMLT_ADRES& zrodlo) { SOU_ATRYBUTY_ADRESU(SOU_KOPIUJ) }

// Makes the target's school mirror the source's, which includes losing its address when the source
// has none. The source may be one of the paired pupils, in which case the copy goes onto itself.
void KopiujSzkole(const TXMLSZKOLA& cel, const TXMLSZKOLA& zrodlo)
{
    SOU_ATRYBUTY_SZKOLY(SOU_KOPIUJ)
    if (zrodlo.ZawieraADRES_S())
        KopiujAdres(cel.PobierzADRES_S(), zrodlo.PobierzADRES_S());
    else
        UsunAdres(cel);
}

#undef SOU_KOPIUJ

void WpiszMiejsce(const TXMLSZKOLA& szkola, const XmlWezel& osoba, const DaneSzkoly& wartosci)
{
    // Must be asked before PobierzMIEJSCE, whose result is filled in below even when the pupil had
    // no such element.
    const bool bylo = szkola.ZawieraMIEJSCE();
    const TXMLT_MIEJSCE miejsce = szkola.PobierzMIEJSCE();
    if (!bylo)
        miejsce.UstawNr_dz(u"0"_s);
    // The same class of the same year keeps what the file says of it.
    const bool tenSam = bylo && miejsce.PobierzPoziom() == wartosci.poziom
        && miejsce.PobierzSymbol() == wartosci.symbol && miejsce.PobierzRok_szk_o() == wartosci.rokSzkO;
    // The comparison has to precede the setters below, which would make it come out equal. A file
    // with 5, A, 2023 and chosen values 5, A, 2024 differ in the year, so the profile is cleared
    // and the status starts anew.
    if (!tenSam) {
        miejsce.UstawProfil({});
        miejsce.UstawStatus(u"uczeń"_s);
    }
    miejsce.UstawPoziom(wartosci.poziom);
    miejsce.UstawSymbol(wartosci.symbol);
    miejsce.UstawRok_szk_o(wartosci.rokSzkO);
    miejsce.UstawNr_ku(QString::number(TekstNaLiczbe(osoba.Atrybut(u"NR"_s), 0)));
}

// Gives the sheet to write grades into. One of the same school year is returned as it stands, with
// its grades; otherwise the header is filled afresh and the old year's grades go. It reads
// MIEJSCE, so WpiszMiejsce must have run first.
TXMLARKUSZ_OCEN WpiszArkusz(const TXMLSZKOLA& szkola, const DaneSzkoly& wartosci)
{
    if (szkola.ZawieraARKUSZ_OCEN() && szkola.PobierzARKUSZ_OCEN().PobierzRok_szk() == wartosci.rokSzkO)
        return szkola.PobierzARKUSZ_OCEN();
    const TXMLARKUSZ_OCEN arkusz = szkola.PobierzARKUSZ_OCEN();
    const TXMLT_MIEJSCE miejsce = szkola.PobierzMIEJSCE();
    arkusz.UstawRok_szk(miejsce.PobierzRok_szk_o());
    arkusz.UstawData_rady(wartosci.dataRady);
    arkusz.UstawKlasa(miejsce.PobierzPoziom());
    arkusz.UstawWskaznik_prom(u"*"_s);
    arkusz.UstawIndyw_tok(Nie);
    const ListaSOU<TXMLOCENA> oceny = arkusz.PobierzOCENA();
    // Backwards, because removing an element shifts those after it.
    for (int i = oceny.Liczba() - 1; i >= 0; --i)
        oceny.Usun(i);
    return arkusz;
}

// Grades ----------------------------------------------------------------------------------------

// A new grade goes before the sheet's extended properties, where the
// schema wants them last.
TXMLOCENA NowaOcena(const TXMLARKUSZ_OCEN& arkusz)
{
    const XmlWezel rozszerzenia = Dziecko(arkusz.Wezel(), "EXTENDEDPROPERTIES");
    const ListaSOU<TXMLOCENA> oceny = arkusz.PobierzOCENA();
    return rozszerzenia.isNull() ? oceny.Dodaj() : oceny.Wstaw(rozszerzenia.Pozycja());
}

// A list of handles taken once, so callers can loop over it while a change to an item still
// reaches the sheet.
QList<TXMLOCENA> Oceny(const TXMLARKUSZ_OCEN& arkusz)
{
    QList<TXMLOCENA> wynik;
    const ListaSOU<TXMLOCENA> oceny = arkusz.PobierzOCENA();
    for (int i = 0; i < oceny.Liczba(); ++i)
        wynik << oceny.Element(i);
    return wynik;
}

// A grade with the same class, category and way of grading only has its text replaced and keeps
// its other attributes. If several match, the first is taken; if none does, a new grade is added.
void WpiszOceneOpisowa(const TXMLARKUSZ_OCEN& arkusz, const ZajeciaSOU& zajecia, const QString& tekst)
{
    for (const TXMLOCENA& ocena : Oceny(arkusz)) {
        if (ocena.PobierzNazwa_zajec() == zajecia.nazwa && ocena.PobierzKtg_zaj() == zajecia.kategoria
            && ocena.PobierzSposob_klas() == Opisowa) {
            ocena.UstawNazwa_oceny(tekst);
            return;
        }
    }
    const TXMLOCENA ocena = NowaOcena(arkusz);
    ocena.UstawNazwa_zajec(zajecia.nazwa);
    ocena.UstawKtg_zaj(zajecia.kategoria);
    ocena.UstawObowiazkowe(u"tak"_s);
    ocena.UstawSposob_klas(Opisowa);
    // A description has no digit on the scale; 0 is also what CyfraOceny gives for a text outside
    // it.
    ocena.UstawWartosc(u"0"_s);
    ocena.UstawNazwa_oceny(tekst);
    ocena.UstawIndyw_prog(Nie);
}

// Sets what an updated and a new grade have in common; the class name and category are left to the
// caller.
void UstawOceneReligii(const TXMLOCENA& ocena, const QString& tekst)
{
    ocena.UstawWartosc(CyfraOceny(tekst));
    ocena.UstawNazwa_oceny(tekst);
    ocena.UstawSposob_klas(ZeSkali);
    ocena.UstawIndyw_prog(Nie);
    ocena.UstawObowiazkowe(Nie);
}

// Grades are matched by category alone, and every match gets the text, not just the first. An
// existing class name is kept; the default name is used only for a grade added here.
void WpiszReligie(const TXMLARKUSZ_OCEN& arkusz, const QString& tekst)
{
    bool jest = false;
    for (const TXMLOCENA& ocena : Oceny(arkusz)) {
        if (ocena.PobierzKtg_zaj() == KategoriaReligii) {
            UstawOceneReligii(ocena, tekst);
            jest = true;
        }
    }
    if (jest)
        return;
    const TXMLOCENA ocena = NowaOcena(arkusz);
    ocena.UstawKtg_zaj(KategoriaReligii);
    ocena.UstawNazwa_zajec(u"Religia/etyka"_s);
    UstawOceneReligii(ocena, tekst);
}

// The wizard ------------------------------------------------------------------------------------

struct Pary {
    // The two lists run in parallel: entry i of one is paired with entry i of the other, and the
    // same i selects the pupil's entry in each class's oceny.
    QList<int> osoby; // group positions
    QList<int> uczniowie; // file positions
};

// Turns origins listed by file position into pairs listed by dialog row. Rows at file positions 2,
// 0, 1 with the origins 5, 7, 9 give 9, 5, 7; with no origins every row starts unpaired at -1.
QList<int> ParyPoczatkowe(const QList<UczenPlikuSOU>& wiersze, const QList<int>& pochodzenie)
{
    QList<int> pary;
    for (const UczenPlikuSOU& wiersz : wiersze)
        pary << pochodzenie.value(wiersz.pozycja, -1);
    return pary;
}

// Leaves out the unpaired rows: file positions 2, 0, 1 with the pairs 9, -1, 7 give osoby 9, 7 and
// uczniowie 2, 1. A row beyond the end of pary counts as unpaired.
Pary Sparowani(const QList<UczenPlikuSOU>& wiersze, const QList<int>& pary)
{
    Pary wynik;
    for (int i = 0; i < wiersze.size(); ++i) {
        if (pary.value(i, -1) < 0)
            continue;
        wynik.osoby << pary.at(i);
        wynik.uczniowie << wiersze.at(i).pozycja;
    }
    return wynik;
}

// A position of -1 means that no pupil serves as the model, so the typed values are written. A new
// export always ends with it; only a completion can return a pupil whose school is copied.
std::optional<WyborSzkoly> Szkola(
    KrokiRaportuSOU& kroki, const TXMLDANE& plik, bool nowyEksport, const DaneSzkoly& poczatkowe)
{
    if (!nowyEksport)
        return kroki.WybierzSzkole(plik, WyborSzkoly { -1, poczatkowe });
    const std::optional<DaneSzkoly> wartosci = kroki.EdytujDaneSzkoly(poczatkowe);
    if (!wartosci)
        return std::nullopt;
    return WyborSzkoly { -1, *wartosci };
}

// All the answers of one run, gathered before any pupil is written.
struct PrzebiegRaportu {
    Pary sparowani;
    QList<ZajeciaSOU> zajecia;
    WyborSzkoly szkola;
};

// Each step builds on the one before: the pairing fixes how many grade entries and field texts
// there are, and only then can the fields be bound to classes. A cancel at any step, or any answer
// but yes to the last question, ends the run with no pupil written.
std::optional<PrzebiegRaportu> Zapytaj(const TXMLDANE& plik, const QList<int>& pochodzenie,
    const RaportDoSOU& raport, KrokiRaportuSOU& kroki, ListyRaportuSOU& listy)
{
    // Origins exist only for a file just built from the group; UzupelnijPlikSOU passes none, so
    // their presence tells the two modes apart.
    const bool nowyEksport = !pochodzenie.isEmpty();
    PrzebiegRaportu przebieg;
    const std::optional<QList<int>> pary
        = kroki.DopasujOsoby(listy.uczniowie, ParyPoczatkowe(listy.uczniowie, pochodzenie), nowyEksport);
    if (!pary)
        return std::nullopt;
    przebieg.sparowani = Sparowani(listy.uczniowie, *pary);
    // One empty entry per pair, since bindings only replace existing entries. A class that no
    // field is bound to keeps them empty and so changes no grade.
    for (ZajeciaSOU& zajecia : listy.zajecia)
        zajecia.oceny = QStringList(przebieg.sparowani.osoby.size(), QString());
    przebieg.zajecia = listy.zajecia;
    if (!kroki.PrzyporzadkujZajecia(
            nowyEksport, PolaOpisowe(raport.dokument, przebieg.sparowani.osoby), przebieg.zajecia))
        return std::nullopt;
    // Values found in the file come first; the certificate only fills those still empty.
    DaneSzkoly poczatkowe = listy.poczatkowe;
    DodajSzkoleSwiadectwa(raport.dokument, poczatkowe);
    const std::optional<WyborSzkoly> szkola = Szkola(kroki, plik, nowyEksport, poczatkowe);
    if (!szkola)
        return std::nullopt;
    przebieg.szkola = *szkola;
    if (ZadajPytanie(u"UWAGA! Wszystkim osobom zostanie przypisana ta sama szkoła i oddział!\r\n"
                     u"Czy kontynuować?"_s)
        != Odpowiedz::Tak)
        return std::nullopt;
    return przebieg;
}

} // namespace

// The field's definition shows where its value lies: the page's position selects the child of the
// person, and the field's position within VARIABLE selects the value there. For the third field on
// the second page that is child 1 of the person, then child 2. A document without the type gives
// an empty text.
QString TekstPolaOsoby(const XmlDokument& dokument, int osoba, int typ)
{
    const XmlWezel pole = PierwszePoleTypu(dokument, typ);
    if (pole.isNull())
        return {};
    const int strona = pole.Rodzic().Rodzic().Pozycja();
    const XmlWezel wartosci = Dziecko(dokument.Korzen(), "PEOPLE").Dziecko(osoba).Dziecko(strona);
    return TekstPolaBezZnacznikow(wartosci.Dziecko(pole.Pozycja()).Tekst());
}

QString CyfraOceny(const QString& ocena)
{
    static const QStringList slowa { u"niedostateczny"_s, u"dopuszczający"_s, u"dostateczny"_s, u"dobry"_s,
        u"bardzo dobry"_s, u"celujący"_s };
    // The search gives -1 for a text not in the list, so it comes out as 0, while "bardzo dobry"
    // at index 4 gives 5. The match is exact, so a capital letter also leads to 0.
    return QString::number(slowa.indexOf(ocena) + 1);
}

// Pupils are numbered in file order first and sorted only afterwards, so each pozycja is a true
// position in the file. The classes stay in the order they were met.
ListyRaportuSOU ListyRaportu(const TXMLDANE& plik)
{
    ListyRaportuSOU listy;
    QStringList klucze;
    const TXMLUCZENLista uczniowie = plik.PobierzUCZEN();
    for (int i = 0; i < uczniowie.Liczba(); ++i) {
        const TXMLUCZEN uczen = uczniowie.Element(i);
        listy.uczniowie << UczenPlikuSOU { OsobaUcznia(uczen), i };
        DodajZajeciaPliku(uczen, klucze, listy.zajecia);
    }
    SortujUczniow(listy.uczniowie);
    listy.poczatkowe = WartosciPoczatkowe(plik);
    return listy;
}

void ZapiszUczniaSOU(const ZapisUczniaSOU& zapis, const RaportDoSOU& raport, const QList<ZajeciaSOU>& zajecia,
    const DaneSzkoly& wartosci)
{
    const TXMLSZKOLA szkola = zapis.uczen.PobierzSZKOLA();
    // A null model means the school was typed in; otherwise the whole school is copied from the
    // chosen pupil.
    if (zapis.wzor.isNull())
        WpiszSzkole(szkola, wartosci);
    else
        KopiujSzkole(szkola, zapis.wzor.PobierzSZKOLA());
    // The class and year come from the chosen values even when the school was copied, and they
    // must be in place before WpiszArkusz reads them.
    WpiszMiejsce(szkola, zapis.osoba, wartosci);
    const TXMLARKUSZ_OCEN arkusz = WpiszArkusz(szkola, wartosci);
    for (const ZajeciaSOU& klasa : zajecia) {
        // An empty entry leaves the sheet alone. A packed empty text is not empty, so it does get
        // written and replaces an earlier description.
        const QString wpis = klasa.oceny.value(zapis.indeks);
        if (!wpis.isEmpty())
            WpiszOceneOpisowa(arkusz, klasa, RozpakujTekst(wpis));
    }
    // The pupil's position in the group is also the position under PEOPLE in the document.
    const int osoba = zapis.osoba.Pozycja();
    const QString religia = TekstPolaOsoby(raport.dokument, osoba, Religia);
    if (!religia.isEmpty())
        WpiszReligie(arkusz, religia);
    const QString osiagniecia = TekstPolaOsoby(raport.dokument, osoba, Osiagniecia);
    if (osiagniecia.isEmpty())
        return;
    // Always a further element; achievements already in the file are neither searched nor changed.
    const TXMLOSIAGNIECIE osiagniecie = zapis.uczen.PobierzOSIAGNIECIE().Dodaj();
    osiagniecie.UstawData(TekstDaty(raport.dzis));
    osiagniecie.UstawRodzaj(u"Szczególne osiągnięcia"_s);
    osiagniecie.UstawOpis(osiagniecia);
}

WynikRaportuSOU WypelnijPlikSOU(DokumentSOU& plik, const QList<int>& pochodzenie, const QString& sciezka,
    const RaportDoSOU& raport, KrokiRaportuSOU& kroki)
{
    const TXMLDANE korzen = plik.Korzen();
    // Without pupils there is nothing to pair, so the run ends before the first question.
    if (korzen.PobierzUCZEN().Liczba() == 0)
        return WynikRaportuSOU::Przerwany;
    ListyRaportuSOU listy = ListyRaportu(korzen);
    const std::optional<PrzebiegRaportu> przebieg = Zapytaj(korzen, pochodzenie, raport, kroki, listy);
    if (!przebieg)
        return WynikRaportuSOU::Przerwany;
    const TXMLUCZENLista uczniowie = korzen.PobierzUCZEN();
    const int wybrana = przebieg->szkola.wybranaSzkola;
    // The null object is how ZapiszUczniaSOU learns that there is no model to copy from.
    const TXMLUCZEN wzor = wybrana < 0 ? TXMLUCZEN() : uczniowie.Element(wybrana);
    for (int i = 0; i < przebieg->sparowani.osoby.size(); ++i) {
        const ZapisUczniaSOU zapis { uczniowie.Element(przebieg->sparowani.uczniowie.at(i)),
            raport.osoby.Dziecko(przebieg->sparowani.osoby.at(i)), i, wzor };
        ZapiszUczniaSOU(zapis, raport, przebieg->zajecia, przebieg->szkola.dane);
    }
    // Only after the loop, because the pairs and the chosen school refer to pupils by their
    // positions before this ordering.
    UporzadkujUczniowSOU(korzen.Wezel());
    if (!plik.Zapisz(sciezka)) {
        PokazBlad(u"Błąd zapisu pliku!"_s);
        return WynikRaportuSOU::BladZapisu;
    }
    // A school's file holds many pupils of other classes, so those left
    // without a pair are no news worth a list.
    PokazInformacje(u"Operacja zakończona."_s);
    return WynikRaportuSOU::Zapisany;
}

WynikRaportuSOU EksportujRaportDoSOU(
    const EksportSOU& eksport, const QString& sciezka, const RaportDoSOU& raport, KrokiRaportuSOU& kroki)
{
    DokumentSOU plik = NowyDANE();
    if (!ZbudujListeSOU(plik.Korzen(), eksport, false))
        return WynikRaportuSOU::Przerwany;
    // Each UCZEN keeps the pupil it was made from, whatever its names or
    // birth date would pair it with.
    QList<int> pochodzenie;
    // The list is read by file position, so it relies on the UCZEN elements having been built in
    // this same order.
    for (const QString& id : eksport.kolejnosc) {
        const XmlWezel osoba = ZnajdzWezelWgId(eksport.stan.WezelOSOBY, id);
        if (osoba)
            pochodzenie << osoba.Pozycja();
    }
    return WypelnijPlikSOU(plik, pochodzenie, sciezka, raport, kroki);
}

WynikRaportuSOU UzupelnijPlikSOU(const QString& sciezka, const RaportDoSOU& raport, KrokiRaportuSOU& kroki)
{
    // The file is checked before it is loaded, and a refused one is left as it was. An accepted
    // one is later saved under the same path.
    if (!WalidujSOU(sciezka))
        return WynikRaportuSOU::Przerwany;
    DokumentSOU plik = WczytajDANE(sciezka);
    return WypelnijPlikSOU(plik, {}, sciezka, raport, kroki);
}

bool RaportUzupelniaSOU(const QString& typ)
{
    // Only the first character decides: "41" passes, while "14" and an empty type are refused with
    // the message.
    if (typ.startsWith(u'4'))
        return true;
    PokazBlad(u"Uzupełnienie jest możliwe tylko w przypadku raportów zbiorczych\r\n"
              u"lub pośrednich zawierających wyrażenia oceniające."_s);
    return false;
}
