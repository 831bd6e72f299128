/*
 * Turns the OSO elements of a group into sorted rows and pupil boxes, and carries out adding,
 * editing and deleting on the group's state. Lists follow the chosen sort while the state counts
 * positions in OSOBY, so a pupil passes between the two by id. The current pupil is the pair
 * IndeksOsoby and BiezaceOS, which must change together. Changes to pupils are marked as Osoby,
 * changes to the group's own attributes as DaneGrupy.
 */
#include "group/osoby/osobygrupy.h"

#include "core/slowniki/slowniki.h"
#include "core/wspolne/czekaj.h"
#include "core/wspolne/liczby.h"
#include "core/wspolne/sortowanie.h"
#include "core/xml/dokument.h"
#include "core/xml/prototypy.h"
#include "group/grupa.h"
#include "group/stangrupy.h"
#include "group/uslugiraportow.h"
#include "schema/schemat.h"

#include <algorithm>

namespace {

int Wpis(const XmlWezel& osoba, const char* atrybut)
{
    // A missing or non-numeric reference becomes -1, which names no entry and so leads to empty
    // texts.
    return TekstNaLiczbe(osoba.Atrybut(QLatin1String(atrybut)), -1);
}

QString Imiona(const XmlWezel& osoba)
{
    const QString pierwsze = FormaImienia(Wpis(osoba, "I1"), 0);
    const QString drugie = FormaImienia(Wpis(osoba, "I2"), 0);
    return drugie.isEmpty() ? pierwsze : pierwsze + QLatin1Char(' ') + drugie;
}

// "w Krakowie", empty without a place.
QString MiejsceUrodzenia(int wpis)
{
    const QString miejscownik = MiejscownikMiejsca(wpis);
    return miejscownik.isEmpty() ? QString() : PrzyimekW(miejscownik) + miejscownik;
}

// One of the group's own data.
void Ustaw(TStanGrupy& stan, XmlWezel element, const QString& atrybut, const QString& wartosc)
{
    // The mark is set without comparing values, so writing the same text again also counts as a
    // change.
    element.UstawAtrybut(atrybut, wartosc);
    stan.OznaczZmiane(ZmianaGrupy::DaneGrupy);
}

} // namespace

const QStringList& KolumnyOsob()
{
    static const QStringList kolumny { QStringLiteral("Nazwisko"), QStringLiteral("Imiona"),
        QStringLiteral("Data urodzenia"), QStringLiteral("Urodzony (/a)"), QStringLiteral("Nr ewidencyjny") };
    return kolumny;
}

WierszOsoby WierszDlaOsoby(const XmlWezel& osoba)
{
    WierszOsoby wiersz;
    wiersz.nazwisko = osoba.Atrybut(QStringLiteral("NA"));
    wiersz.imiona = Imiona(osoba);
    wiersz.dataUrodzenia = osoba.Atrybut(QStringLiteral("DU"));
    const int miejsce = Wpis(osoba, "MU");
    wiersz.urodzony = MiejsceUrodzenia(miejsce);
    // Place and province come from the same entry; the separator is added only when there is a
    // province, unlike in OpisOsoby.
    if (const QString wojewodztwo = NazwaWojewodztwa(miejsce); !wojewodztwo.isEmpty())
        wiersz.urodzony += QStringLiteral(", woj. ") + wojewodztwo;
    wiersz.nrEwidencyjny = osoba.Atrybut(QStringLiteral("NR"));
    wiersz.id = osoba.Atrybut(QStringLiteral("ID"));
    wiersz.meski = osoba.Atrybut(QStringLiteral("PL")) == QLatin1String("M");
    return wiersz;
}

QString TekstKolumny(const WierszOsoby& wiersz, int kolumna)
{
    switch (kolumna) {
    case 0:
        return wiersz.nazwisko;
    case 1:
        return wiersz.imiona;
    case 2:
        return wiersz.dataUrodzenia;
    case 3:
        return wiersz.urodzony;
    case 4:
        return wiersz.nrEwidencyjny;
    default:
        return {};
    }
}

QString KluczSortowania(const WierszOsoby& wiersz, int kolumna)
{
    // Pupils of one surname are ordered by their names, as in "Kowalski Jan" before "Kowalski
    // Paweł". The other columns use the surname to break ties, as in "2005-03-07 Kowalski".
    if (kolumna == 0)
        return wiersz.nazwisko + QLatin1Char(' ') + wiersz.imiona;
    return TekstKolumny(wiersz, kolumna) + QLatin1Char(' ') + wiersz.nazwisko;
}

void SortujWiersze(QList<WierszOsoby>& wiersze, int kolumna)
{
    std::stable_sort(wiersze.begin(), wiersze.end(), [kolumna](const WierszOsoby& a, const WierszOsoby& b) {
        return PorownajTekstyBezWielkosciLiter(KluczSortowania(a, kolumna), KluczSortowania(b, kolumna)) < 0;
    });
}

QList<WierszOsoby> WierszeOsob(const XmlWezel& osoby, int kolumna)
{
    QList<WierszOsoby> wiersze;
    for (const XmlWezel& osoba : osoby.Dzieci())
        wiersze << WierszDlaOsoby(osoba);
    SortujWiersze(wiersze, kolumna);
    return wiersze;
}

QList<OsobaNaLiscie> ListaOsob(const QList<WierszOsoby>& wiersze)
{
    QList<OsobaNaLiscie> osoby;
    for (const WierszOsoby& wiersz : wiersze)
        osoby << OsobaNaLiscie { wiersz.imiona + QLatin1Char(' ') + wiersz.nazwisko, wiersz.id };
    return osoby;
}

QList<OsobaNaLiscie> ListaOsob(const TStanGrupy& stan, int kolumna)
{
    // The rows are built and sorted just as for the pupils list, which is what makes row i the
    // same pupil in both.
    return ListaOsob(WierszeOsob(stan.WezelOSOBY, kolumna));
}

QString OpisOsoby(const XmlWezel& osoby, int pozycja)
{
    const XmlWezel osoba = osoby.Dziecko(pozycja);
    if (!osoba)
        return {};
    const int miejsce = Wpis(osoba, "MU");
    return Imiona(osoba) + QLatin1Char(' ') + osoba.Atrybut(QStringLiteral("NA")) + QStringLiteral(", ur. ")
        + osoba.Atrybut(QStringLiteral("DU")) + QLatin1Char(' ') + MiejsceUrodzenia(miejsce)
        + QStringLiteral(", woj. ") + NazwaWojewodztwa(miejsce);
}

void WybierzOsobe(TStanGrupy& stan, const QString& idOsoby)
{
    // The index is set first because the lookup of the OS on the next line uses it. It also
    // depends on the current branch and assessment, so the OS found here holds only for those.
    stan.IndeksOsoby = idOsoby.isEmpty() ? -1 : IndeksWezlaWgId(stan.WezelOSOBY, idOsoby);
    stan.BiezaceOS = OcenaOsoby(stan.BiezacaGalaz, stan.IndeksOceny, stan.IndeksOsoby);
}

int WyborPoOdswiezeniu(TStanGrupy& stan, const QList<OsobaNaLiscie>& osoby, int wybranyWiersz)
{
    // The row number is what is kept, not the pupil, so the pupil is chosen anew from it. With row
    // 4 chosen and 4 rows left, 4 < 4 fails and nothing is chosen; -1 stays -1 and leads to the
    // empty id.
    const int wiersz = wybranyWiersz < osoby.size() ? wybranyWiersz : -1;
    WybierzOsobe(stan, wiersz < 0 ? QString() : osoby.at(wiersz).id);
    return wiersz;
}

QString DodajOsobe(TStanGrupy& stan, UslugiRaportow* uslugi, const EdycjaDanychOsobowych& edycja,
    const QDate& dzien, const QString& uzytkownik)
{
    // The copy stays outside OSOBY while it is edited, so a cancelled dialog leaves no trace among
    // the pupils.
    XmlWezel osoba = KopiaPrototypu(stan.DokumentGrupy, Prototyp::OSO);
    osoba.UstawAtrybut(QStringLiteral("DW"), TekstDaty(dzien));
    osoba.UstawAtrybut(QStringLiteral("UZ"), uzytkownik);
    osoba.UstawAtrybut(QStringLiteral("ZR"), QStringLiteral("Tervina Stelvar"));
    if (!edycja(osoba))
        return {};
    // The id is drawn only after OK, so that cancelling uses up none.
    const QString id = NoweId(stan.WezelOSOBY);
    osoba.UstawAtrybut(QStringLiteral("ID"), id);
    // Appended last, so the positions of the other pupils, and with them IndeksOsoby, stay valid.
    stan.WezelOSOBY.DodajDziecko(osoba);
    PokazCzekajTekst(QStringLiteral("Aktualizacja list ..."));
    DodajOsobeDoOcen(stan, uslugi, id);
    stan.OznaczZmiane(ZmianaGrupy::Osoby);
    return id;
}

bool EdytujOsobe(
    TStanGrupy& stan, const QString& idOsoby, const EdycjaDanychOsobowych& edycja, const QString& uzytkownik)
{
    XmlWezel osoba = ZnajdzWezelWgId(stan.WezelOSOBY, idOsoby);
    if (!osoba)
        return false;
    // The dialog's answer is ignored because even a cancelled one may have written to the element;
    // comparing the XML before and after catches that too.
    const QByteArray przed = osoba.Xml();
    edycja(osoba);
    if (osoba.Xml() == przed)
        return false;
    // Stamped only after the comparison, otherwise the stamp itself could pass for an edit.
    osoba.UstawAtrybut(QStringLiteral("UZ"), uzytkownik);
    stan.OznaczZmiane(ZmianaGrupy::Osoby);
    return true;
}

bool UsunOsobe(TStanGrupy& stan, UslugiRaportow* uslugi, const QString& idOsoby)
{
    XmlWezel osoba = ZnajdzWezelWgId(stan.WezelOSOBY, idOsoby);
    if (!osoba)
        return false;
    // Taken while the element is still in OSOBY; after the removal it could not be compared with
    // IndeksOsoby.
    const int pozycja = osoba.Pozycja();
    UsunOsobeZOcen(stan, uslugi, idOsoby);
    osoba.Usun();
    stan.OznaczZmiane(ZmianaGrupy::Osoby);
    // The OS of the deleted pupil has left the assessments with him, so the state must not keep
    // it.
    if (stan.IndeksOsoby == pozycja) {
        stan.IndeksOsoby = -1;
        stan.BiezaceOS = {};
    } else if (stan.IndeksOsoby > pozycja) {
        // Later pupils move up by one: with pupil 5 current and pupil 2 deleted, the same pupil is
        // now 4. An index before the deleted one, or -1, needs no change, and BiezaceOS still
        // belongs to the same pupil.
        --stan.IndeksOsoby;
    }
    return true;
}

const QStringList& FormyOkreslenia()
{
    static const QStringList formy { QStringLiteral("Imię"), QStringLiteral("Zdrobnienie imienia"),
        QStringLiteral("Imię + nazwisko"), QStringLiteral("Zdrobnienie imienia + nazwisko"),
        QStringLiteral("Pan/Pani + nazwisko"), QStringLiteral("Pan/Pani + imię + nazwisko"),
        QStringLiteral("Ogólne określenie ocenianego") };
    return formy;
}

DaneGrupy OdczytajDaneGrupy(const TStanGrupy& stan)
{
    DaneGrupy dane;
    dane.nazwa = stan.WezelGRUPA.Atrybut(QStringLiteral("NAZWA"));
    dane.oceniajacy = stan.WezelGRUPA.Atrybut(QStringLiteral("OCENIAJACY"));
    const int forma = TekstNaLiczbe(stan.WezelGRUPA.Atrybut(QStringLiteral("DOMOKRO")), 0);
    // Only the upper end needs a test: a stored -1 passes through as none, and 7 or more, beyond
    // the seven forms, becomes -1.
    dane.formaOkreslenia = forma < FormyOkreslenia().size() ? forma : -1;
    dane.on = OkreslenieOcenianego(stan, true).Atrybut(QStringLiteral("NM"));
    dane.ona = OkreslenieOcenianego(stan, false).Atrybut(QStringLiteral("NM"));
    return dane;
}

void UstawNazweGrupy(TStanGrupy& stan, const QString& nazwa)
{
    Ustaw(stan, stan.WezelGRUPA, QStringLiteral("NAZWA"), nazwa);
}

void UstawOceniajacego(TStanGrupy& stan, const QString& oceniajacy)
{
    Ustaw(stan, stan.WezelGRUPA, QStringLiteral("OCENIAJACY"), oceniajacy);
}

void UstawFormeOkreslenia(TStanGrupy& stan, int pozycja)
{
    // The last item has position 6; 7, or -1 for a typed text, is stored as -1, which
    // OdczytajDaneGrupy reads back as none.
    const bool jest = pozycja >= 0 && pozycja < FormyOkreslenia().size();
    Ustaw(stan, stan.WezelGRUPA, QStringLiteral("DOMOKRO"), QString::number(jest ? pozycja : -1));
}

void UstawOkreslenie(TStanGrupy& stan, bool meski, const QString& mianownik)
{
    Ustaw(stan, OkreslenieOcenianego(stan, meski), QStringLiteral("NM"), mianownik);
}

XmlWezel OkreslenieOcenianego(const TStanGrupy& stan, bool meski)
{
    // Found by position, not by name: the sixth child of LISTY, and in it the male designation
    // first and the female second. Reordering those children would make the reads and writes here
    // hit other elements.
    return stan.WezelLISTY.Dziecko(5).Dziecko(meski ? 0 : 1);
}
