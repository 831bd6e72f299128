/*
 * Fills a group state with the example class in three passes: pupils, then assessments, then one
 * text report. ZbudujGrupe sets the group's own data and hands the same TStanGrupy to DodajUczniow
 * and DodajOceny. The later work goes through the selection kept in stan: an assessment is
 * selected first, then a pupil, then a branch, and the phrases are looked up and saved for that
 * selection. Pupils are matched with the content table by position, so they must stand in OSOBY in
 * table order.
 */
#include "budowaprzykladow.h"

#include "core/slowniki/odmiany.h"
#include "core/slowniki/slowniki.h"
#include "core/xml/dokument.h"
#include "documents/raporty/budowaraportu.h"
#include "documents/raporty/uslugiraportowgrupy.h"
#include "group/ocenianie/ocenianie.h"
#include "group/ocenianie/tekstygalezi.h"
#include "group/osoby/daneosobowe.h"
#include "group/osoby/osobygrupy.h"
#include "group/raporty.h"
#include "group/stangrupy.h"

#include <QDateTime>
#include <algorithm>
#include <cstdio>

namespace {

QString Tekst(const char* utf8) { return QString::fromUtf8(utf8); }

// The dictionary entry of the first name with all its forms.
int WpisImienia(const ImieTresci& imie)
{
    const auto f = [&](int i) { return Tekst(imie.formy[i]); };
    const auto z = [&](int i) { return Tekst(imie.zdrobnienia[i]); };
    return ZnajdzLubDodajImie(f(0), f(1), f(2), f(3), f(4), f(5), f(6), z(0), z(1), z(2), z(3), z(4), z(5),
        z(6), imie.meskie ? QStringLiteral("M") : QStringLiteral("K"));
}

// The date of birth, the series, the sex digit, and the check digit the
// program's own check accepts.
QString PeselUcznia(const UczenTresci& uczen, bool meski)
{
    const QDate& d = uczen.urodzony;
    // PESEL marks the century in the month: births from 2000 to 2099 add 20. A boy born on 14
    // March 2018 with series 123 gets 18, 23, 14, 123 and then 123 % 5 * 2 + 1 = 7, odd for a
    // male, so the first ten digits are 1823141237.
    const int miesiac = d.month() + (d.year() >= 2000 ? 20 : 0);
    const QString poczatek = DopelnijZerami(d.year() % 100, 2) + DopelnijZerami(miesiac, 2)
        + DopelnijZerami(d.day(), 2) + DopelnijZerami(uczen.seria, 3)
        + QString::number(uczen.seria % 5 * 2 + (meski ? 1 : 0));
    for (int cyfra = 0; cyfra < 10; ++cyfra)
        if (PoprawnyPESEL(poczatek + QString::number(cyfra)))
            return poczatek + QString::number(cyfra);
    return poczatek;
}

DaneOsobowe DaneUcznia(const TrescGrupy& tresc, const UczenTresci& uczen, int numer)
{
    const ImieTresci& imie = tresc.imiona.at(uczen.imie);
    DaneOsobowe dane;
    dane.imie1 = Tekst(imie.formy[0]);
    if (uczen.drugieImie >= 0)
        dane.imie2 = Tekst(tresc.imiona.at(uczen.drugieImie).formy[0]);
    dane.nazwisko = Tekst(uczen.nazwisko[0]);
    dane.plec = imie.meskie ? 0 : 1;
    dane.dataUrodzenia = TekstDaty(uczen.urodzony);
    dane.miejsce = Tekst(tresc.miejsca.at(uczen.miejsce).miejscownik);
    dane.nrEwidencyjny = QStringLiteral("%1/%2").arg(numer).arg(tresc.dataWpisu.year());
    dane.pesel = PeselUcznia(uczen, imie.meskie);
    dane.zrodlo = Tekst(tresc.zrodlo);
    return dane;
}

WpisyOsoby WpisyUcznia(const TrescGrupy& tresc, const UczenTresci& uczen)
{
    const MiejsceTresci& miejsce = tresc.miejsca.at(uczen.miejsce);
    WpisyOsoby wpisy;
    // The first name is looked up before the second, so the table's order decides the order of the
    // dictionary entries: Jan, Piotr, then Zuzanna for the first two pupils.
    wpisy.imie1 = WpisImienia(tresc.imiona.at(uczen.imie));
    if (uczen.drugieImie >= 0)
        wpisy.imie2 = WpisImienia(tresc.imiona.at(uczen.drugieImie));
    wpisy.miejsce = ZnajdzLubDodajMiejsce(
        Tekst(miejsce.miejscownik), QString::number(IndeksWojewodztwa(Tekst(miejsce.wojewodztwo))));
    return wpisy;
}

// What the personal-data dialog would do on OK: the checks, the fields,
// and the surname's cases the expander would otherwise ask for.
bool WpiszUcznia(XmlWezel osoba, const TrescGrupy& tresc, const UczenTresci& uczen, int numer)
{
    DaneOsobowe dane = DaneUcznia(tresc, uczen, numer);
    // Checked before WpisyUcznia runs, so a rejected pupil adds nothing to the dictionaries.
    if (SprawdzDaneOsobowe(dane, QString()) != PoleDanych::Zadne) {
        std::fprintf(stderr, "Dane ucznia %s nie przechodzą kontroli\n", uczen.nazwisko[0]);
        return false;
    }
    ZapiszDaneOsobowe(osoba, dane, WpisyUcznia(tresc, uczen));
    for (int przypadek = 1; przypadek < 7; ++przypadek)
        osoba.UstawAtrybut(AtrybutyNazwiska().at(przypadek), Tekst(uczen.nazwisko[przypadek]));
    osoba.UstawTekst(Tekst(uczen.notatka));
    return true;
}

bool DodajUczniow(TStanGrupy& stan, UslugiRaportow& uslugi, const TrescGrupy& tresc)
{
    int numer = 0;
    for (const UczenTresci& uczen : tresc.uczniowie) {
        ++numer;
        // numer starts at 1 and ends up in the register number, so the third pupil entered in 2025
        // gets 3/2025. The lambda holds references to the loop's variables, so it may be used only
        // within this turn of the loop.
        const auto edycja = [&](XmlWezel osoba) { return WpiszUcznia(osoba, tresc, uczen, numer); };
        if (DodajOsobe(stan, &uslugi, edycja, tresc.dataWpisu, Tekst(tresc.oceniajacy)).isEmpty())
            return false;
    }
    return true;
}

void ZbierzOceniajace(const XmlWezel& galaz, const QString& poziom, QList<XmlWezel>& galezie)
{
    // A branch is listed before its sub-branches, and the descent goes on below an assessing one
    // too. The resulting order gives the branch number used by RadzenieWGalezi.
    if (GalazOceniajaca(galaz, poziom))
        galezie << galaz;
    for (const XmlWezel& podgalaz : WezlyGL(galaz))
        ZbierzOceniajace(podgalaz, poziom, galezie);
}

// Now and then a pupil does a little better or worse in a branch than
// usual, so the class does not read as three copies of three children.
int RadzenieWGalezi(int radzenie, int osoba, int galaz)
{
    int zmiana = 0;
    // The first test wins when both hold: pupil 1 in branch 3 gives 14 % 7 = 0 and 6 % 6 = 0, and
    // the change is -1.
    if ((osoba * 5 + galaz * 3) % 7 == 0)
        zmiana = -1;
    else if ((osoba * 3 + galaz) % 6 == 0)
        zmiana = 1;
    // Needed also for the shifted input: a pupil at 2 in an assessment that adds 1 arrives as 3
    // and ends at 2, even with a change of -1.
    return std::clamp(radzenie + zmiana, 0, 2);
}

// The phrase that fits: the best for 0, the middle one for 1, the weakest
// for 2, and for 2 with its recommendation when it has one.
QList<int> Wybor(const ListaTekstow& pozycje, int radzenie)
{
    QList<int> wyrazenia;
    for (int i = 0; i < pozycje.Liczba(); ++i)
        if (pozycje.Info(i) && pozycje.Info(i)->Id > 0)
            wyrazenia << i;
    if (wyrazenia.isEmpty())
        return {};
    // The list is taken as running from best to weakest. The middle is size / 2 rounded down:
    // position 1 of three, 2 of four, 2 of five.
    const int wybrane = radzenie == 0 ? wyrazenia.first()
        : radzenie == 1               ? wyrazenia.at(wyrazenia.size() / 2)
                                      : wyrazenia.last();
    // A recommendation carries its phrase's Id with the sign changed. Its position replaces the
    // phrase's, so one position is returned, not two.
    if (radzenie == 2)
        for (int i = 0; i < pozycje.Liczba(); ++i)
            if (pozycje.Info(i) && pozycje.Info(i)->Id == -pozycje.Info(wybrane)->Id)
                return { i };
    return { wybrane };
}

// The comment is written on the root, the summary of the whole year.
void WpiszUwagi(TStanGrupy& stan, const char* uwagi)
{
    // An empty comment leaves the root untouched; the pointer itself must not be null.
    if (!*uwagi)
        return;
    WybierzGalaz(stan, stan.WezelKorzenia);
    const EdycjaTekstu edycja = RozpocznijEdycje(stan, TekstGalezi::Uwagi);
    ZapiszEdycje(stan, edycja, Tekst(uwagi));
    ZakonczEdycje(stan, edycja);
}

void OcenUczniow(TStanGrupy& stan, const TrescGrupy& tresc, int przesuniecie, bool zUwagami)
{
    QList<XmlWezel> galezie;
    ZbierzOceniajace(stan.WezelKorzenia, stan.BiezacyPoziom, galezie);
    const KontekstRozwijania kontekst = KontekstGrupy(stan, nullptr);
    const QList<XmlWezel> osoby = stan.WezelOSOBY.Dzieci();
    for (int i = 0; i < osoby.size(); ++i) {
        WybierzOsobe(stan, osoby.at(i).Atrybut(QStringLiteral("ID")));
        const int radzenie = tresc.uczniowie.at(i).radzenie + przesuniecie;
        for (int j = 0; j < galezie.size(); ++j) {
            WybierzGalaz(stan, galezie.at(j));
            const WyrazeniaOceny w = WypelnijWyrazenia(stan, kontekst);
            ZapiszWybor(stan, w.pozycje, Wybor(w.pozycje, RadzenieWGalezi(radzenie, i, j)));
        }
        if (zUwagami)
            WpiszUwagi(stan, tresc.uczniowie.at(i).uwagi);
    }
}

// One text report for the whole group in the last assessment: a section
// per area with the chosen phrases and the area's resultant grade, and the
// comments on the year last.
bool DodajRaport(TStanGrupy& stan, const TrescGrupy& tresc)
{
    TTypRaportu typ;
    typ.Rodzaj = 2;
    typ.OOcenianym = true;
    typ.Wyrazenia = true;
    typ.Komentarze = true;
    typ.OcenyWypadkowe = true;
    typ.IdSkali = stan.WezelSKALE.Dziecko(0).Atrybut(QStringLiteral("ID"));
    // A fixed hour keeps the report's date text the same from run to run.
    const QString data = TekstDatyRaportu(QDateTime(tresc.dataRaportu, QTime(14, 30)));
    return NowyRaportTekstowy(stan, KontekstRozwijaniaGrupy(stan, nullptr), TypRaportuTekstowego(typ, data));
}

bool DodajOceny(TStanGrupy& stan, UslugiRaportow& uslugi, const TrescGrupy& tresc)
{
    for (const OcenaTresci& ocena : tresc.oceny) {
        // Compares addresses, which works because the loop holds a reference to the element; a
        // copy would never match.
        const bool ostatnia = &ocena == &tresc.oceny.back();
        const XmlWezel poziom = stan.WezelPUNKTY.Dziecko(ocena.poziom);
        const int idPoziomu = poziom.Atrybut(QStringLiteral("ID")).toInt();
        const qint32 id = NowaOcena(stan, &uslugi, idPoziomu, Tekst(ocena.opis));
        WybierzOcene(stan, &uslugi, id);
        OcenUczniow(stan, tresc, ocena.przesuniecie, ostatnia);
    }
    return DodajRaport(stan, tresc);
}

} // namespace

bool ZbudujGrupe(TStanGrupy& stan, const TrescGrupy& tresc)
{
    UslugiRaportowGrupy uslugi(stan);
    UstawNazweGrupy(stan, Tekst(tresc.nazwa));
    UstawOceniajacego(stan, Tekst(tresc.oceniajacy));
    UstawFormeOkreslenia(stan, tresc.formaOkreslenia);
    stan.WezelGRUPA.Dziecko(QStringLiteral("NOTATKI")).UstawTekst(Tekst(tresc.notatki));
    // The && stops at a failed pupil, so no assessment is made for a partly filled group.
    return DodajUczniow(stan, uslugi, tresc) && DodajOceny(stan, uslugi, tresc);
}
