/*
 * Carries a pupil's data between the attributes of his OSO and a plain struct of dialog fields,
 * and checks that struct before it is written back. The order is OdczytajDaneOsobowe,
 * SprawdzDaneOsobowe, then ZapiszDaneOsobowe with the dictionary entries the caller resolved.
 * Names and place are stored as entry numbers, the other fields as text. The remembered values go
 * separately: read from three files, extended by Zapamietaj, written back whole.
 */
#include "group/osoby/daneosobowe.h"

#include "core/pliki/zapis.h"
#include "core/slowniki/slowniki.h"
#include "core/wspolne/daty.h"
#include "core/wspolne/kalendarz.h"
#include "core/wspolne/komunikaty.h"
#include "core/wspolne/liczby.h"
#include "group/osoby/listyslownikow.h"

#include <QFile>

namespace {

QString TekstWpisu(const ListaTekstow& lista, const QString& odwolanie)
{
    // The attribute holds an entry number, not a list position, because the list is sorted by
    // text; so the number is looked up first. Text that is no number becomes -1.
    return lista.Tekst(PozycjaWpisuSlownika(lista, TekstNaLiczbe(odwolanie, -1)));
}

int PozycjaPlci(const QString& plec)
{
    if (plec == QLatin1String("M"))
        return 0;
    return plec == QLatin1String("K") ? 1 : -1;
}

void Przytnij(DaneOsobowe& dane)
{
    // Trimming comes before the checks, so a name of blanks alone counts as missing. The PESEL is
    // trimmed later, by the caller.
    for (QString* tekst : { &dane.imie1, &dane.imie2, &dane.nazwisko, &dane.miejsce, &dane.nrEwidencyjny })
        *tekst = tekst->trimmed();
}

// A missing first name, surname or sex, refused with its message.
PoleDanych BrakujacePole(const DaneOsobowe& dane)
{
    if (dane.imie1.isEmpty()) {
        PokazInformacje(QStringLiteral("Podaj imię!"));
        return PoleDanych::Imie1;
    }
    if (dane.nazwisko.isEmpty()) {
        PokazInformacje(QStringLiteral("Podaj nazwisko!"));
        return PoleDanych::Nazwisko;
    }
    if (dane.plec < 0) {
        PokazInformacje(QStringLiteral("Wybierz płeć!"));
        return PoleDanych::Plec;
    }
    return PoleDanych::Zadne;
}

// The one question a new PESEL needs, empty when it agrees with the rest.
QString PytanieOPESEL(const DaneOsobowe& dane)
{
    // The form is tested first because the two checks after it read digits by their position.
    if (!PoprawnyPESEL(dane.pesel))
        return QStringLiteral("Niepoprawny numer PESEL. Czy kontynuować?");
    if (!PESELZgodnyZDataUrodzenia(dane.pesel, dane.dataUrodzenia))
        return QStringLiteral("Numer PESEL nie jest zgodny z datą urodzenia. Czy kontynuować?");
    if (!PESELZgodnyZPlcia(dane.pesel, dane.plec))
        return QStringLiteral("Numer PESEL nie jest zgodny z podaną płcią. Czy kontynuować?");
    return {};
}

int Cyfra(const QString& tekst, int pozycja, int domyslna)
{
    return TekstNaLiczbe(tekst.mid(pozycja, 1), domyslna);
}

} // namespace

DaneOsobowe OdczytajDaneOsobowe(const XmlWezel& osoba, const ListySlownikow& listy)
{
    const auto a = [&](const char* nazwa) { return osoba.Atrybut(QLatin1String(nazwa)); };
    DaneOsobowe dane;
    dane.imie1 = TekstWpisu(listy.Imiona, a("I1"));
    dane.imie2 = TekstWpisu(listy.Imiona, a("I2"));
    dane.nazwisko = a("NA");
    dane.plec = PozycjaPlci(a("PL"));
    dane.dataUrodzenia = a("DU");
    dane.miejsce = TekstWpisu(listy.Miejsca, a("MU"));
    dane.nrEwidencyjny = a("NR");
    dane.pesel = a("PE");
    dane.dataWprowadzenia = a("DW");
    dane.uzytkownik = a("UZ");
    dane.zrodlo = a("ZR");
    dane.odbiorcy = a("OD");
    dane.sprzeciw = a("SP");
    return dane;
}

void ZapiszDaneOsobowe(XmlWezel osoba, const DaneOsobowe& dane, const WpisyOsoby& wpisy)
{
    const auto ustaw = [&](const char* nazwa, const QString& wartosc) {
        osoba.UstawAtrybut(QLatin1String(nazwa), wartosc);
    };
    ustaw("I1", QString::number(wpisy.imie1));
    ustaw("I2", QString::number(wpisy.imie2));
    ustaw("NA", dane.nazwisko);
    // Everything but 0 is stored as K, even -1, so the sex has to be checked before the write.
    ustaw("PL", dane.plec == 0 ? QStringLiteral("M") : QStringLiteral("K"));
    ustaw("DU", dane.dataUrodzenia);
    ustaw("MU", QString::number(wpisy.miejsce));
    ustaw("NR", dane.nrEwidencyjny);
    ustaw("PE", dane.pesel);
    ustaw("ZR", dane.zrodlo);
    ustaw("OD", dane.odbiorcy);
    ustaw("SP", dane.sprzeciw);
}

PoleDanych SprawdzDaneOsobowe(DaneOsobowe& dane, const QString& zapisanyPesel)
{
    Przytnij(dane);
    if (const PoleDanych brak = BrakujacePole(dane); brak != PoleDanych::Zadne)
        return brak;
    // The outcome is kept, not returned, so that the PESEL is checked even after a refused date.
    // Yes to the question below leaves the date as the field to correct; any other answer puts the
    // PESEL in its place.
    PoleDanych pole
        = SprawdzDateUrodzenia(dane.dataUrodzenia) ? PoleDanych::Zadne : PoleDanych::DataUrodzenia;
    dane.pesel = dane.pesel.trimmed();
    // A number already accepted and stored is not questioned again. An empty one passes here only
    // if the stored one is empty too; a number just cleared fails the length test and is asked
    // about.
    if (dane.pesel == zapisanyPesel)
        return pole;
    const QString pytanie = PytanieOPESEL(dane);
    if (!pytanie.isEmpty() && ZadajPytanie(pytanie, Pytanie::TakNie) != Odpowiedz::Tak)
        pole = PoleDanych::Pesel;
    return pole;
}

bool SprawdzDateUrodzenia(const QString& data)
{
    if (PoprawnaData(data))
        return true;
    PokazInformacje(QStringLiteral("Nieprawidłowa data!"));
    return false;
}

bool PoprawnyPESEL(const QString& pesel)
{
    if (pesel.size() != 11)
        return false;
    for (const QChar c : pesel)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    static const int wagi[10] = { 1, 3, 7, 9, 1, 3, 7, 9, 1, 3 };
    int suma = 0;
    for (int i = 0; i < 10; ++i)
        suma += wagi[i] * Cyfra(pesel, i, 0);
    // A sum of 123 needs the check digit 10 - 3 = 7. A sum of 120 gives 10 - 0 = 10, which the
    // outer remainder turns into 0; without it no digit could match.
    return Cyfra(pesel, 10, -1) == (10 - suma % 10) % 10;
}

bool PESELZgodnyZDataUrodzenia(const QString& pesel, const QString& data)
{
    if (PustaData(data))
        return true;
    int rok, miesiac, dzien;
    RozbierzDate(data, rok, miesiac, dzien);
    // 1998-03-07 gives "980307", while 2005-03-07 has month 3 + 20 and gives "052307".
    const int miesiacPESEL = rok >= 2000 ? miesiac + 20 : miesiac;
    return DopelnijZerami(rok % 100, 2) + DopelnijZerami(miesiacPESEL, 2) + DopelnijZerami(dzien, 2)
        == pesel.left(6);
}

// The remainder must be 1 for plec 0 and 0 for plec 1. For -1 it would have to be 2, so an unset
// sex agrees with no number.
bool PESELZgodnyZPlcia(const QString& pesel, int plec) { return Cyfra(pesel, 9, 0) % 2 == 1 - plec; }

const QStringList& PlikiListDanychOsobowych()
{
    static const QStringList pliki { QStringLiteral("Zrodla_danych.txt"),
        QStringLiteral("Odbiorcy_danych.txt"), QStringLiteral("Sprzeciwy.txt") };
    return pliki;
}

ListyDanychOsobowych WczytajListyDanychOsobowych(const QString& katalog)
{
    ListyDanychOsobowych listy;
    // The index ties a list to its file name, so both must keep the same order.
    for (int i = 0; i < int(listy.size()); ++i) {
        QFile plik(katalog + PlikiListDanychOsobowych().at(i));
        if (!plik.open(QIODevice::ReadOnly))
            continue;
        for (const QString& wiersz : QString::fromUtf8(plik.readAll()).split(QLatin1Char('\n'))) {
            QString wartosc = wiersz;
            // The file is opened without text translation, so a line ended by CR LF still carries
            // its CR here.
            if (wartosc.endsWith(QLatin1Char('\r')))
                wartosc.chop(1);
            if (!wartosc.trimmed().isEmpty())
                listy[i] << wartosc;
        }
    }
    return listy;
}

void ZapiszListyDanychOsobowych(const ListyDanychOsobowych& listy, const QString& katalog)
{
    for (int i = 0; i < int(listy.size()); ++i) {
        QByteArray tekst;
        for (const QString& wartosc : listy.at(i))
            tekst += wartosc.toUtf8() + '\n';
        // A failure does not end the loop: the remaining lists are still written, and each failed
        // file shows its own message.
        if (!ZapiszAtomowo(katalog + PlikiListDanychOsobowych().at(i), tekst))
            PokazBlad(QStringLiteral("Błąd zapisu pliku!"));
    }
}

void Zapamietaj(QStringList& lista, const QString& wartosc)
{
    QString jednaLinia = wartosc;
    // Done before the search, so that the value is compared in the form in which it would be
    // stored. CR LF becomes two blanks.
    jednaLinia.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (jednaLinia.trimmed().isEmpty() || lista.contains(jednaLinia, Qt::CaseInsensitive))
        return;
    lista.prepend(jednaLinia);
}
