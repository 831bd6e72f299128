/*
 * Turns a group's pupils into UCZEN elements and UCZEN elements into new pupils. On the way out,
 * DaneUcznia prefers the open document for the birth data and PESEL and falls back on the pupil's
 * element. ZbudujListeSOU settles absent birthplaces and place-name forms before it adds the first
 * UCZEN, because WypelnijUcznia then looks those forms up; saving and validating follow. On the
 * way in, the file is validated before it is loaded, and each pupil is built on a prototype, its
 * names and place found in or added to the dictionaries, and handed to DolaczOsobe.
 */
#include "exchange/osobysou.h"

#include "core/slowniki/slowniki.h"
#include "core/wspolne/czekaj.h"
#include "core/wspolne/daty.h"
#include "core/wspolne/komunikaty.h"
#include "core/wspolne/liczby.h"
#include "core/xml/dokument.h"
#include "core/xml/prototypy.h"
#include "group/stangrupy.h"

#include <QDate>
#include <QLocale>

namespace {

// Field types of the personal data.
enum TypPola {
    DzienIMiesiac = 12,
    Rok = 13,
    UrodzonyW = 14,
    WojewodztwoUrodzenia = 15,
    Pesel = 70,
    MiejsceUrodzenia = 71,
    DataUrodzenia = 73,
};

const QString Typ = QStringLiteral("type");

XmlWezel Dziecko(const XmlWezel& rodzic, const char* nazwa)
{
    return rodzic.Dziecko(QString::fromLatin1(nazwa));
}

QList<XmlWezel> PolaStrony(const XmlWezel& strona)
{
    QList<XmlWezel> pola;
    for (const XmlWezel& zmienne : strona.Dzieci(QStringLiteral("VARIABLE")))
        pola += zmienne.Dzieci(QStringLiteral("FIELD"));
    return pola;
}

// A birth date of the certificate goes into the file only when the calendar
// has the day; the date routines take any day of a month.
QString DzienKalendarza(const QString& data)
{
    // "2001-02-30" has the right shape but gives an empty text, which lets Data() fall back on DU.
    return QDate::fromString(data, QStringLiteral("yyyy-MM-dd")).isValid() ? data : QString();
}

// Compares with the positive number alone, while WartoscPolaOsoby also takes the negative: a
// document whose one birthplace field has type -71 counts here as having none.
bool MaPoleTypu(const XmlDokument& dokument, int typ)
{
    const XmlWezel strony = Dziecko(Dziecko(dokument.Korzen(), "DOCUMENT"), "PAGES");
    for (const XmlWezel& strona : strony.Dzieci(QStringLiteral("PAGE")))
        for (const XmlWezel& pole : PolaStrony(strona))
            if (TekstNaLiczbe(pole.Atrybut(Typ), 0) == typ)
                return true;
    return false;
}

// One pupil's values: the document's fields first, then the pupil's
// element and its dictionary entries.
class DaneUcznia {
public:
    // Keeps a reference to the export's wartosci, so the object must not outlive eksport. The
    // position in OSOBY is stored because it also picks the pupil's entry in the document's
    // PEOPLE.
    DaneUcznia(const EksportSOU& eksport, const XmlWezel& osoba)
        : wartosci(eksport.wartosci)
        , osoba(osoba)
        , pozycja(osoba.Pozycja())
    {
    }

    QString Pole(int typ) const { return WartoscPolaOsoby(wartosci, pozycja, typ); }
    QString Atrybut(const char* nazwa) const { return osoba.Atrybut(QString::fromLatin1(nazwa)); }
    // -1 when the attribute holds no number; that names no dictionary entry.
    int Wpis(const char* nazwa) const { return TekstNaLiczbe(Atrybut(nazwa), -1); }

    QString Imie(const char* nazwa) const { return FormaImienia(Wpis(nazwa), 0); }
    QString Data() const
    {
        // The flag picks one source: when the date in words cannot be read, the separate day and
        // year fields are not tried. Either way an empty result leads to DU, which is passed on as
        // stored, without the calendar check.
        QString data = wartosci.maPoleDaty
            ? DataZeSlownej(Pole(DataUrodzenia))
            : DzienKalendarza(DataSlownaNaTekst(Pole(DzienIMiesiac), Pole(Rok)));
        return data.isEmpty() ? Atrybut("DU") : data;
    }
    // The locative as the certificate prints it after "w", else that of
    // the place entry.
    QString Miejscownik() const
    {
        QString urodzony = Pole(UrodzonyW);
        // The printed text supplies the "w", so for "we Wrocławiu" the field holds "e Wrocławiu";
        // the extra letter must go, or the dictionary lookup would be made with it.
        if (urodzony.startsWith(QStringLiteral("e ")))
            urodzony = urodzony.mid(2).trimmed();
        return urodzony.isEmpty() ? MiejscownikMiejsca(Wpis("MU")) : urodzony;
    }
    QString Wojewodztwo() const
    {
        const QString pole = Pole(WojewodztwoUrodzenia);
        return pole.isEmpty() ? NazwaWojewodztwa(Wpis("MU")) : pole;
    }
    QString Pesel() const
    {
        // Qualified because the method of the same name hides the enumerator inside the class.
        const QString pole = Pole(TypPola::Pesel);
        return pole.isEmpty() ? Atrybut("PE") : pole;
    }

private:
    const WartosciDokumentu& wartosci;
    XmlWezel osoba;
    int pozycja;
};

void WypelnijZrodlo(const TXMLDANE& korzen, const QDateTime& teraz)
{
    const TXMLZRODLO_DANYCH zrodlo = korzen.PobierzZRODLO_DANYCH();
    zrodlo.UstawKtg(QStringLiteral("Tervina Stelvar"));
    zrodlo.UstawData(TekstDaty(teraz.date()));
    // The time is written in the system locale's long format, so its text differs between
    // machines.
    zrodlo.UstawCzas(QLocale::system().toString(teraz.time(), QLocale::LongFormat));
    zrodlo.UstawWersja_xsd(QStringLiteral("1.00"));
}

// The place names whose other form the locatives dictionary lacks, each
// once, letter case ignored.
QStringList BrakujaceFormy(const EksportSOU& eksport)
{
    // The direction must match WypelnijUcznia: with a type-71 field the nominative is known and
    // the locative looked up, otherwise the reverse. All of OSOBY is walked, so a pupil whose id
    // is not in kolejnosc can raise a question too.
    const bool mianowniki = eksport.wartosci.maPoleMiejsca;
    QStringList nazwy;
    for (const XmlWezel& osoba : eksport.stan.WezelOSOBY.Dzieci()) {
        const DaneUcznia dane(eksport, osoba);
        const QString nazwa = mianowniki ? dane.Pole(MiejsceUrodzenia) : dane.Miejscownik();
        const QString druga = mianowniki ? MiejscownikNazwy(nazwa) : NazwaMiejscownika(nazwa);
        if (!nazwa.isEmpty() && druga.isEmpty() && !nazwy.contains(nazwa, Qt::CaseInsensitive))
            nazwy << nazwa;
    }
    return nazwy;
}

bool BrakMiejscaUrodzenia(const EksportSOU& eksport)
{
    for (const XmlWezel& osoba : eksport.stan.WezelOSOBY.Dzieci())
        if (DaneUcznia(eksport, osoba).Pole(MiejsceUrodzenia).isEmpty())
            return true;
    return false;
}

void WypelnijUcznia(const TXMLUCZEN& uczen, const DaneUcznia& dane, bool maPoleMiejsca)
{
    uczen.UstawNazwisko(dane.Atrybut("NA"));
    uczen.UstawNazwisko_rodowe(QString());
    uczen.UstawImie(dane.Imie("I1"));
    uczen.UstawImie2(dane.Imie("I2"));
    // Any PL other than "M", an empty one included, is written as "żeńska"; Plec() does the same
    // in the other direction.
    uczen.UstawPlec(
        dane.Atrybut("PL") == QStringLiteral("M") ? QStringLiteral("męska") : QStringLiteral("żeńska"));
    uczen.UstawData_ur(dane.Data());
    // Both forms come from one name, the second by lookup. By now the dialog has stored the pairs
    // BrakujaceFormy found lacking, so this must not run before that step.
    if (maPoleMiejsca) {
        const QString mianownik = dane.Pole(MiejsceUrodzenia);
        uczen.UstawMsc_ur(mianownik);
        uczen.UstawMsc_ur_m(MiejscownikNazwy(mianownik));
    } else {
        const QString miejscownik = dane.Miejscownik();
        uczen.UstawMsc_ur_m(miejscownik);
        uczen.UstawMsc_ur(NazwaMiejscownika(miejscownik));
    }
    uczen.UstawWoj_ur(dane.Wojewodztwo());
    uczen.UstawKraj_ur(QString());
    uczen.UstawPesel(dane.Pesel());
    uczen.UstawId_osw(dane.Atrybut("NR"));
    uczen.UstawOb_polskie(QStringLiteral("tak"));
    uczen.UstawOb_ue(QStringLiteral("tak"));
}

QString Plec(const TXMLUCZEN& uczen)
{
    return uczen.PobierzPlec() == QStringLiteral("męska") ? QStringLiteral("M") : QStringLiteral("K");
}

QString Imie(const QString& mianownik, const QString& plec)
{
    const QString brak;
    // An empty name, usual for imie2, gives "-1" without a call, so that no empty entry is put in
    // the dictionary. The thirteen empty texts stand for the other forms, which the file does not
    // give.
    const int wpis = mianownik.isEmpty() ? -1
                                         : ZnajdzLubDodajImie(mianownik, brak, brak, brak, brak, brak, brak,
                                             brak, brak, brak, brak, brak, brak, brak, plec);
    return QString::number(wpis);
}

QString NumerEwidencyjny(const TXMLUCZEN& uczen)
{
    // MIEJSCE is sought inside SZKOLA, so SZKOLA is tested first; without either of them NR
    // becomes empty.
    if (!uczen.ZawieraSZKOLA() || !uczen.PobierzSZKOLA().ZawieraMIEJSCE())
        return {};
    return uczen.PobierzSZKOLA().PobierzMIEJSCE().PobierzNr_ku();
}

XmlWezel OsobaZUcznia(ImportOsob& import, const TXMLUCZEN& uczen)
{
    // The copy belongs to the group's document but is not yet in OSOBY: DolaczOsobe gives it its
    // ID and place.
    XmlWezel osoba = KopiaPrototypu(import.stan.DokumentGrupy, Prototyp::OSO);
    const auto ustaw = [&](const char* nazwa, const QString& wartosc) {
        osoba.UstawAtrybut(QString::fromLatin1(nazwa), wartosc);
    };
    ustaw("DW", TekstDaty(import.dzien));
    ustaw("UZ", import.uzytkownik);
    ustaw("ZR", QStringLiteral("Import danych z SOU"));
    ustaw("PE", uczen.PobierzPesel());
    ustaw("NA", uczen.PobierzNazwisko());
    // Worked out before the names, because a first name is looked up or added together with the
    // sex.
    const QString plec = Plec(uczen);
    ustaw("I1", Imie(uczen.PobierzImie(), plec));
    ustaw("I2", Imie(uczen.PobierzImie2(), plec));
    ustaw("PL", plec);
    const QString wojewodztwo = QString::number(IndeksWojewodztwa(uczen.PobierzWoj_ur()));
    ustaw("MU", QString::number(ZnajdzLubDodajMiejsce(uczen.PobierzMsc_ur_m(), wojewodztwo)));
    ustaw("NR", NumerEwidencyjny(uczen));
    ustaw("DU", uczen.PobierzData_ur());
    int wpis = -1;
    // MU refers to an entry made from the locative and province, so the nominative would be lost
    // without recording the pair here. The value left in wpis is not used.
    UstawMiejscownik(uczen.PobierzMsc_ur(), uczen.PobierzMsc_ur_m(), wpis);
    return osoba;
}

} // namespace

WartosciDokumentu WartosciDokumentuGrupy(const TStanGrupy& stan)
{
    if (stan.DokumentSwiadectwa.Pusty())
        return {};
    // The result points into stan, so it must not be used after the group's document is closed or
    // replaced.
    return { &stan.DokumentSwiadectwa, MaPoleTypu(stan.DokumentSwiadectwa, MiejsceUrodzenia),
        MaPoleTypu(stan.DokumentSwiadectwa, DataUrodzenia) };
}

QString WartoscPolaOsoby(const WartosciDokumentu& wartosci, int osoba, int typ)
{
    if (!wartosci.dokument)
        return {};
    const XmlWezel korzen = wartosci.dokument->Korzen();
    const QList<XmlWezel> strony
        = Dziecko(Dziecko(korzen, "DOCUMENT"), "PAGES").Dzieci(QStringLiteral("PAGE"));
    for (const XmlWezel& strona : strony) {
        for (const XmlWezel& pole : PolaStrony(strona)) {
            // The first field of the type decides: if the pupil's value there is empty, that is
            // the answer and later fields are not searched.
            if (std::abs(TekstNaLiczbe(pole.Atrybut(Typ), 0)) != typ)
                continue;
            const XmlWezel osobaDokumentu = Dziecko(korzen, "PEOPLE").Dziecko(osoba);
            // Values are found by position alone: the pupil's child of PEOPLE, in it the child at
            // the page's position, in that the child at the field's.
            return osobaDokumentu.Dziecko(strona.Pozycja()).Dziecko(pole.Pozycja()).Tekst().trimmed();
        }
    }
    return {};
}

QString DataZeSlownej(const QString& data)
{
    QString dzienMiesiac;
    QString rok;
    RozbierzDateSlowna(data, dzienMiesiac, rok);
    // "31 czerwca 2001 r." can be split and converted, but June has 30 days, so the result is
    // empty.
    return dzienMiesiac.isEmpty() ? QString() : DzienKalendarza(DataSlownaNaTekst(dzienMiesiac, rok));
}

bool ZbudujListeSOU(const TXMLDANE& korzen, const EksportSOU& eksport, bool tylkoDaneOsobowe)
{
    // Written before the checks, so after a false result the root already holds these values and
    // the caller has to drop the document.
    WypelnijZrodlo(korzen, eksport.teraz);
    const bool maPoleMiejsca = eksport.wartosci.maPoleMiejsca;
    if (maPoleMiejsca && BrakMiejscaUrodzenia(eksport)) {
        PokazBlad(QStringLiteral(
            "Nie wszystkie osoby mają wypełnione miejsce urodzenia. Eksport nie jest możliwy."));
        return false;
    }
    const QStringList brakujace = BrakujaceFormy(eksport);
    // Without a dialog function, one lacking form is enough to stop the export, just as a cancel
    // is.
    if (!brakujace.isEmpty()
        && !(eksport.pytania.uzupelnijFormy
            && eksport.pytania.uzupelnijFormy(brakujace, maPoleMiejsca, !tylkoDaneOsobowe)))
        return false;
    const TXMLUCZENLista uczniowie = korzen.PobierzUCZEN();
    // The order of kolejnosc becomes the order of the UCZEN elements; an id that OSOBY does not
    // hold is skipped.
    for (const QString& id : eksport.kolejnosc) {
        const XmlWezel osoba = ZnajdzWezelWgId(eksport.stan.WezelOSOBY, id);
        if (osoba)
            WypelnijUcznia(uczniowie.Dodaj(), DaneUcznia(eksport, osoba), maPoleMiejsca);
    }
    return true;
}

bool EksportujOsobySOU(const EksportSOU& eksport, const QString& sciezka)
{
    const DokumentSOU plik = NowyDANE();
    if (!ZbudujListeSOU(plik.Korzen(), eksport, true))
        return false;
    if (!plik.Zapisz(sciezka)) {
        PokazBlad(QStringLiteral("Błąd zapisu pliku!"));
        return false;
    }
    // Checked on the saved file: a failure is reported, but the file stays on disk and the result
    // is still true.
    const QString przyczyna = PrzyczynaNiezgodnosciSOU(sciezka);
    if (!przyczyna.isEmpty())
        PokazInformacje(QStringLiteral("Zapisany plik nie spełnia wymagań formatu SOU i inny program może go "
                                       "nie przyjąć.\r\nPrzyczyna: ")
            + przyczyna);
    return true;
}

bool ImportujOsobySOU(ImportOsob& import, const QString& sciezka)
{
    if (!WalidujSOU(sciezka))
        return false;
    const DokumentSOU plik = WczytajDANE(sciezka);
    const TXMLUCZENLista uczniowie = plik.Korzen().PobierzUCZEN();
    const int n = uczniowie.Liczba();
    // A single pupil would make the divisor 0, so m is at least 2 and the progress is 0. Five
    // pupils give 0, 25, 50, 75, 100.
    const int m = n > 1 ? n : 2;
    for (int i = 0; i < n; ++i) {
        UstawPostep(i * 100 / (m - 1));
        DolaczOsobe(import, OsobaZUcznia(import, uczniowie.Element(i)));
    }
    import.stan.OznaczZmiane(ZmianaGrupy::Osoby);
    return true;
}
