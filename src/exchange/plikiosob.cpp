/*
 * Writes a group's pupils together with the dictionary entries they use, and reads files of three
 * layouts back into a group. Loading sets the format and checks the root against a DTD before the
 * group is touched; Uklad then tells where the lists lie. The import first merges names and places
 * into the global dictionaries and rewrites the pupils' references inside the loaded document, and
 * then copies the pupils into the group with those references. It therefore alters the loaded
 * document, which serves for one import.
 */
#include "exchange/plikiosob.h"

#include "core/pliki/kontenery.h"
#include "core/slowniki/slowniki.h"
#include "core/wspolne/czekaj.h"
#include "core/wspolne/komunikaty.h"
#include "core/wspolne/liczby.h"
#include "core/xml/dokument.h"
#include "core/xml/dtd.h"
#include "core/xml/prototypy.h"
#include "group/stangrupy.h"

#include <functional>

namespace {

const QString ID = QStringLiteral("ID");
const QString I1 = QStringLiteral("I1");
const QString I2 = QStringLiteral("I2");
const QString MU = QStringLiteral("MU");

// Export --------------------------------------------------------------------------------------------

using KopiaWpisu = std::function<XmlWezel(int wpis, XmlDokument& dokument)>;

// The global entry a pupil's reference names, once in the file's list.
void DolaczWpis(
    XmlDokument& dokument, XmlWezel lista, const QString& odwolanie, int liczba, const KopiaWpisu& kopia)
{
    // The entry keeps its global position as its ID, so the pupil's reference holds in the file
    // without rewriting. Two pupils with I1 "5" share one entry with ID "5"; "-1" or a position
    // past the end adds nothing.
    const int wpis = TekstNaLiczbe(odwolanie, -1);
    const QString id = QString::number(wpis);
    if (wpis < 0 || wpis >= liczba || ZnajdzWezelWgId(lista, id))
        return;
    XmlWezel nowy = kopia(wpis, dokument);
    nowy.UstawAtrybut(ID, id);
    lista.DodajDziecko(nowy);
}

// Import --------------------------------------------------------------------------------------------

// Where a loaded file keeps its pupils and entries, and whether a pupil's
// references are attributes (OSO) or child elements (OSOBA).
struct UkladPliku {
    XmlWezel osoby;
    XmlWezel imiona;
    XmlWezel miejsca;
    bool atrybuty = true;
};

UkladPliku Uklad(const PlikOsob& plik)
{
    // The children are taken by number, which relies on Sprawdzony having matched the root to its
    // DTD. In the nested layout the pupils are the second child and both dictionaries lie inside
    // the third; the other two layouts have three lists side by side.
    const XmlWezel korzen = plik.dokument.Korzen();
    if (plik.format == FormatOsob::Pardex) {
        const XmlWezel slowniki = korzen.Dziecko(2);
        return { korzen.Dziecko(1), slowniki.Dziecko(0), slowniki.Dziecko(1), false };
    }
    return { korzen.Dziecko(0), korzen.Dziecko(1), korzen.Dziecko(2), plik.format == FormatOsob::Osoby2 };
}

QString Wartosc(const XmlWezel& osoba, const QString& nazwa, bool atrybut)
{
    return atrybut ? osoba.Atrybut(nazwa) : osoba.Dziecko(nazwa).Tekst();
}

// The pupils referring to the entry by the file's id now refer to its
// global position, marked so that no later entry takes them for its own.
// Walked and compared here: the file's text never becomes part of a query.
void Przenumeruj(const UkladPliku& uklad, const QStringList& nazwy, const QString& id, int wpis)
{
    // Say the file's entry 3 lands at 7 and its entry 7 at 12. Without the mark, pupils just moved
    // from 3 to 7 would be moved on to 12 when entry 7 has its turn; "$7" does not equal "7", so
    // they stay.
    const QString nowy = QStringLiteral("$") + QString::number(wpis);
    // Names and places number their entries separately, so the caller passes just the attributes
    // that refer to the list at hand.
    for (const QString& nazwa : nazwy) {
        for (XmlWezel osoba : uklad.osoby.Dzieci()) {
            if (Wartosc(osoba, nazwa, uklad.atrybuty) != id)
                continue;
            if (uklad.atrybuty)
                osoba.UstawAtrybut(nazwa, nowy);
            else
                osoba.Dziecko(nazwa).UstawTekst(nowy);
        }
    }
}

// Every format names its forms alike; those a format lacks read empty.
int DodajImiePliku(const XmlWezel& imie)
{
    // The order is that of the parameters of ZnajdzLubDodajImie, which gets the texts by index:
    // seven forms with I, seven with Z, then PL. Moving one here would store a form in the wrong
    // case.
    static const QStringList nazwy { "IM", "IP", "IC", "IB", "IN", "IS", "IW", "ZM", "ZD", "ZC", "ZB", "ZN",
        "ZS", "ZW", "PL" };
    QStringList f;
    for (const QString& nazwa : nazwy)
        f << imie.Atrybut(nazwa);
    return ZnajdzLubDodajImie(
        f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12], f[13], f[14]);
}

// The other product names a place in the nominative and counts provinces
// from 1; the locative comes from the locatives dictionary or the user.
int DodajMiejscePardex(const ImportOsob& import, const XmlWezel& miejsce)
{
    const QString mianownik = miejsce.Atrybut(QStringLiteral("MSC"));
    // "1" becomes "0"; a text that is no number counts as 1 and so gives "0" as well.
    QString wojewodztwo = QString::number(TekstNaLiczbe(miejsce.Atrybut(QStringLiteral("WOJ")), 1) - 1);
    QString miejscownik = MiejscownikNazwy(mianownik);
    if (miejscownik.isEmpty()) {
        std::optional<PoprawioneMiejsce> poprawione;
        if (import.pytania.poprawMiejsce)
            poprawione = import.pytania.poprawMiejsce(
                QStringLiteral("Popraw miejscownik: ") + mianownik, mianownik, wojewodztwo);
        // After a cancel the nominative serves as the locative too, and the import goes on; the
        // pair is stored below in either case.
        miejscownik = poprawione ? poprawione->miejscownik : mianownik;
        // The dialog already counts from 0, so its answer is taken without subtracting.
        if (poprawione)
            wojewodztwo = poprawione->wojewodztwo;
        PokazCzekajTekst(CzekajOdczytOsob);
        int wpis = -1;
        UstawMiejscownik(mianownik, miejscownik, wpis);
    }
    return ZnajdzLubDodajMiejsce(miejscownik, wojewodztwo);
}

int DodajMiejscePliku(const ImportOsob& import, const PlikOsob& plik, const XmlWezel& miejsce)
{
    if (plik.format == FormatOsob::Pardex)
        return DodajMiejscePardex(import, miejsce);
    // The other formats already hold the locative and the province as the dictionary counts it, so
    // no question is needed.
    return ZnajdzLubDodajMiejsce(
        miejsce.Atrybut(QStringLiteral("MSC")), miejsce.Atrybut(QStringLiteral("WOJ")));
}

void Ustaw(XmlWezel& osoba, const char* nazwa, const QString& wartosc)
{
    osoba.UstawAtrybut(QString::fromLatin1(nazwa), wartosc);
}

// An earlier file's pupil lacks the last six attributes.
void UzupelnijOsobe(const ImportOsob& import, XmlWezel& osoba)
{
    Ustaw(osoba, "PE", {});
    Ustaw(osoba, "DW", TekstDaty(import.dzien));
    Ustaw(osoba, "UZ", import.uzytkownik);
    Ustaw(osoba, "ZR", QStringLiteral("Import danych z innego programu"));
    Ustaw(osoba, "OD", {});
    Ustaw(osoba, "SP", {});
}

// A pupil of the previous version or of the other product, on the
// prototype, its values taken from the child elements.
XmlWezel OsobaZElementow(ImportOsob& import, const XmlWezel& zrodlo, FormatOsob format)
{
    XmlWezel osoba = KopiaPrototypu(import.stan.DokumentGrupy, Prototyp::OSO);
    Ustaw(osoba, "DW", TekstDaty(import.dzien));
    Ustaw(osoba, "UZ", import.uzytkownik);
    Ustaw(osoba, "ZR", QStringLiteral("Import danych z innego programu"));
    Ustaw(osoba, "PE", {});
    const auto tekst = [&](const char* nazwa) { return zrodlo.Dziecko(QString::fromLatin1(nazwa)).Tekst(); };
    // I1, I2 and MU arrive here already renumbered, still with their "$"; ImportujOsoby takes it
    // off afterwards.
    for (const char* nazwa : { "I1", "I2", "MU", "PL" })
        Ustaw(osoba, nazwa, tekst(nazwa));
    if (format == FormatOsob::Osoby) {
        // The previous version keeps the surname's nominative and its other forms as attributes of
        // the NA element, while the group holds them on the pupil itself, the nominative as NA.
        const XmlWezel nazwisko = zrodlo.Dziecko(QStringLiteral("NA"));
        Ustaw(osoba, "NA", nazwisko.Atrybut(QStringLiteral("NM")));
        for (const char* nazwa : { "ND", "NC", "NB", "NN", "NS" })
            Ustaw(osoba, nazwa, nazwisko.Atrybut(QString::fromLatin1(nazwa)));
        Ustaw(osoba, "DU", tekst("DU"));
        Ustaw(osoba, "NR", tekst("NR"));
    } else {
        Ustaw(osoba, "NA", tekst("NA"));
        // Just the separators change, not the order of the parts: "1990.05.12" becomes
        // "1990-05-12".
        Ustaw(osoba, "DU", tekst("DU").replace(u'.', u'-'));
        Ustaw(osoba, "NR", tekst("KSU"));
    }
    return osoba;
}

XmlWezel NowaOsoba(ImportOsob& import, const XmlWezel& zrodlo, FormatOsob format)
{
    if (format != FormatOsob::Osoby2)
        return OsobaZElementow(import, zrodlo, format);
    XmlWezel osoba = import.stan.DokumentGrupy.Importuj(zrodlo);
    // Fourteen attributes mark a pupil of the earlier file, and the six added make twenty. With
    // any other count the pupil keeps the DW, UZ and ZR it came with.
    if (osoba.LiczbaAtrybutow() == 14)
        UzupelnijOsobe(import, osoba);
    return osoba;
}

bool ZgodnyZJednym(const XmlWezel& korzen, const QStringList& dtd)
{
    for (const QString& tekst : dtd)
        if (ZgodnyZDtd(korzen, tekst))
            return true;
    return false;
}

std::optional<PlikOsob> Sprawdzony(PlikOsob plik, const QStringList& dtd)
{
    // The root is looked at only once the document is known not to be empty; matching one of the
    // DTDs is enough.
    if (plik.dokument.Pusty() || !ZgodnyZJednym(plik.dokument.Korzen(), dtd))
        return std::nullopt;
    return plik;
}

} // namespace

XmlDokument DokumentOsob(const TStanGrupy& stan)
{
    XmlDokument dokument;
    // The order of the three lists matters: they are filled by number below, and Uklad reads them
    // back by the same numbers.
    dokument.WczytajTekst(QStringLiteral("<DOKUMENT><OSOBY/><IMIONA/><MIEJSCOWOSCI/></DOKUMENT>"));
    const XmlWezel korzen = dokument.Korzen();
    XmlWezel osoby = korzen.Dziecko(0);
    for (const XmlWezel& osoba : stan.WezelOSOBY.Dzieci()) {
        // The copy brings the pupil's whole element; its content is replaced by an empty text and
        // the attributes stay.
        osoby.DodajDziecko(dokument.Importuj(osoba)).UstawTekst(QString());
        for (const QString& nazwa : { I1, I2 })
            DolaczWpis(dokument, korzen.Dziecko(1), osoba.Atrybut(nazwa), LiczbaImion(), KopiaImienia);
        DolaczWpis(dokument, korzen.Dziecko(2), osoba.Atrybut(MU), LiczbaMiejsc(), KopiaMiejsca);
    }
    return dokument;
}

bool EksportujOsoby(const TStanGrupy& stan, const QString& sciezka)
{
    return ZapiszDokument(DokumentOsob(stan), sciezka);
}

std::optional<PlikOsob> WczytajPlikOsob(const QString& sciezka)
{
    PlikOsob plik;
    bool poprzednia = false;
    if (WczytajDokument(plik.dokument, sciezka, poprzednia))
        return Sprawdzony(std::move(plik), { DtdOsobStary(), DtdOsobNowy() });
    // A second attempt is made just when the first loader set poprzednia; any other failure ends
    // here.
    if (!poprzednia || !WczytajPoprzedniaWersje(plik.dokument, sciezka))
        return std::nullopt;
    plik.format = FormatOsob::Osoby;
    return Sprawdzony(std::move(plik), { DtdOsobNajstarszy() });
}

std::optional<PlikOsob> WczytajEksportPardex(const QString& sciezka)
{
    PlikOsob plik;
    plik.format = FormatOsob::Pardex;
    // The outcome of loading is not looked at here, because Sprawdzony refuses an empty document.
    plik.dokument.WczytajPlik(sciezka);
    return Sprawdzony(std::move(plik), { DtdEksportuDane() });
}

void ImportujOsoby(ImportOsob& import, PlikOsob& plik)
{
    const UkladPliku uklad = Uklad(plik);
    for (const XmlWezel& imie : uklad.imiona.Dzieci()) {
        const int wpis = DodajImiePliku(imie);
        // An entry that could not be placed leaves its references unmarked, and OdwolanieGlobalne
        // later turns them into "-1" rather than letting a file id pass for a global position.
        if (wpis >= 0)
            Przenumeruj(uklad, { I1, I2 }, imie.Atrybut(ID), wpis);
    }
    for (const XmlWezel& miejsce : uklad.miejsca.Dzieci()) {
        const int wpis = DodajMiejscePliku(import, plik, miejsce);
        if (wpis >= 0)
            Przenumeruj(uklad, { MU }, miejsce.Atrybut(ID), wpis);
    }
    PokazCzekajTekst(QStringLiteral("Budowanie struktury danych ..."));
    const QList<XmlWezel> osoby = uklad.osoby.Dzieci();
    for (int i = 0; i < osoby.size(); ++i) {
        PostepImportu(i, int(osoby.size()));
        XmlWezel osoba = NowaOsoba(import, osoby.at(i), plik.format);
        // "$7" becomes "7" before the pupil is appended, so the mark never gets into the group.
        for (const QString& nazwa : { I1, I2, MU })
            osoba.UstawAtrybut(nazwa, OdwolanieGlobalne(osoba.Atrybut(nazwa)));
        DolaczOsobe(import, osoba);
    }
    import.stan.OznaczZmiane(ZmianaGrupy::Osoby);
}

bool ImportujPlikOsob(ImportOsob& import, const QString& sciezka, bool pardex)
{
    // A file that is refused leaves both the group and the dictionaries as they were, since
    // merging starts after this check.
    std::optional<PlikOsob> plik = pardex ? WczytajEksportPardex(sciezka) : WczytajPlikOsob(sciezka);
    if (!plik) {
        PokazBlad(QStringLiteral("Wybrany plik jest niewłaściwy, lub uszkodzony!"));
        return false;
    }
    ImportujOsoby(import, *plik);
    return true;
}
