/*
 * Checks and edits place names for dialogs and moves them to and from the dictionaries through the
 * functions of slowniki.h. The locatives are read into two parallel lists, extended there by
 * DodajMiejscowosc and written back as a whole by ZapiszListyMiejscownikow, so a row must mean the
 * same place in both lists throughout.
 */
#include "core/slowniki/miejscowosci.h"

#include "core/slowniki/slowniki.h"
#include "core/wspolne/komunikaty.h"
#include "core/wspolne/liczby.h"
#include "core/wspolne/teksty.h"

namespace {

int PozycjaBezWzgleduNaWielkosc(const QStringList& lista, const QString& tekst)
{
    for (int i = 0; i < lista.size(); ++i) {
        if (lista.at(i).compare(tekst, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

int PozycjaWojewodztwa(const QString& numer)
{
    // A text that is no number becomes -1 and fails the same range test as "17"; the list has 17
    // entries, so 16 is the last position accepted.
    const int pozycja = TekstNaLiczbe(numer, -1);
    return pozycja >= 0 && pozycja < ListaWojewodztw().size() ? pozycja : -1;
}

bool SprawdzMiejsceUrodzenia(QString& miejscownik, int& wojewodztwo)
{
    // Runs before the text check, so the caller's position is already replaced when an empty
    // locative is refused.
    if (wojewodztwo < 0)
        wojewodztwo = int(ListaWojewodztw().size()) - 1;
    miejscownik = miejscownik.trimmed();
    if (miejscownik.isEmpty()) {
        PokazBlad(QStringLiteral("Należy podać miejscownik nazwy miejscowości!"));
        return false;
    }
    return true;
}

void WczytajListyMiejscownikow(QStringList& mianowniki, QStringList& miejscowniki)
{
    mianowniki.clear();
    miejscowniki.clear();
    for (int i = 0; i < LiczbaMiejscownikow(); ++i) {
        mianowniki << MianownikWpisu(i);
        miejscowniki << MiejscownikWpisu(i);
    }
    SortujDwieListy(mianowniki, miejscowniki);
}

DodanieMiejscowosci DodajMiejscowosc(
    QString& mianownik, QString& miejscownik, QStringList& mianowniki, QStringList& miejscowniki, int& wiersz)
{
    mianownik = mianownik.trimmed();
    miejscownik = miejscownik.trimmed();
    wiersz = -1;
    if (mianownik.isEmpty() || miejscownik.isEmpty()) {
        PokazBlad(QStringLiteral("Pola \"Mianownik\" i \"Miejscownik\" muszą by wypełnione!"));
        return DodanieMiejscowosci::NiepelnePola;
    }
    // Both lists are searched before either is changed, so a refusal leaves them as they were.
    wiersz = PozycjaBezWzgleduNaWielkosc(mianowniki, mianownik);
    if (wiersz >= 0) {
        PokazBlad(QStringLiteral("Wprowadzona nazwa w mianowniku znajduje się już na liście!"));
        return DodanieMiejscowosci::PowtorzonyMianownik;
    }
    wiersz = PozycjaBezWzgleduNaWielkosc(miejscowniki, miejscownik);
    if (wiersz >= 0) {
        PokazBlad(QStringLiteral("Wprowadzona nazwa w miejscowniku znajduje się już na liście!"));
        return DodanieMiejscowosci::PowtorzonyMiejscownik;
    }
    mianowniki << mianownik;
    miejscowniki << miejscownik;
    SortujDwieListy(mianowniki, miejscowniki);
    // Sorting may have moved the pair, so its row is looked up again; the check above made sure
    // that no other row has this nominative.
    wiersz = int(mianowniki.indexOf(mianownik));
    return DodanieMiejscowosci::Dodana;
}

void ZapiszListyMiejscownikow(const QStringList& mianowniki, const QStringList& miejscowniki)
{
    // Clearing first is what removes the entries that are no longer in the lists; the loop below
    // can only add or overwrite.
    WyczyscMiejscowniki();
    int indeks = 0;
    for (int i = 0; i < mianowniki.size(); ++i)
        UstawMiejscownik(mianowniki.at(i), miejscowniki.value(i), indeks);
}

int SprawdzOdpowiedzi(const QStringList& odpowiedzi)
{
    for (int i = 0; i < odpowiedzi.size(); ++i) {
        if (odpowiedzi.at(i).trimmed().isEmpty()) {
            PokazBlad(QStringLiteral("Nie wypełniono wszystkich pól!"));
            return i;
        }
    }
    return -1;
}

void ZapiszUzupelnioneFormy(const QStringList& nazwy, const QStringList& odpowiedzi, bool mianownikiNaLiscie)
{
    int indeks = 0;
    for (int i = 0; i < nazwy.size(); ++i) {
        const QString odpowiedz = odpowiedzi.value(i).trimmed();
        if (odpowiedz.isEmpty())
            continue;
        // UstawMiejscownik takes the nominative first and looks entries up by it, so the known
        // name and the answer change places with the flag.
        if (mianownikiNaLiscie)
            UstawMiejscownik(nazwy.at(i), odpowiedz, indeks);
        else
            UstawMiejscownik(odpowiedz, nazwy.at(i), indeks);
    }
}
