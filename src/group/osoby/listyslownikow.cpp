/*
 * Keeps two sorted text lists in step with the global dictionaries of first names and places.
 * Sorting separates an item's position from its entry number, so each item carries the number in
 * its TInfoOsoby and lookups go through that. Growth is noticed by counts alone, which works only
 * while a list holds exactly one item per entry.
 */
#include "group/osoby/listyslownikow.h"

#include "core/slowniki/slowniki.h"

namespace {

QString ZNawiasem(const QString& tekst, const QString& dodatek, const QString& lacznik, const QString& koniec)
{
    return dodatek.isEmpty() ? tekst : tekst + lacznik + dodatek + koniec;
}

void DopiszDoListy(ListaTekstow& lista, int wpis, const QString& tekst)
{
    lista.Dodaj(tekst, TInfoOsoby(QString(), wpis));
    SortujListe(lista);
}

// Items for the entries from the list's count up to the dictionary's last.
bool Dopisz(ListaTekstow& lista, int liczbaWpisow, QString (*tekst)(int))
{
    // The item count is also the first entry number not yet listed: with 3 items and 5 entries,
    // entries 3 and 4 are added. A skipped or doubled item would shift this start.
    const int bylo = lista.Liczba();
    for (int wpis = bylo; wpis < liczbaWpisow; ++wpis)
        lista.Dodaj(tekst(wpis), TInfoOsoby(QString(), wpis));
    if (lista.Liczba() == bylo)
        return false;
    SortujListe(lista);
    return true;
}

void Odswiez(ListaTekstow& lista, int wpis, const QString& tekst)
{
    // The item is sought by entry number before its text changes; the new text may belong
    // elsewhere, hence the sort afterwards. An entry without an item is left alone.
    const int pozycja = PozycjaWpisuSlownika(lista, wpis);
    if (pozycja < 0)
        return;
    lista.UstawTekst(pozycja, tekst);
    SortujListe(lista);
}

} // namespace

QString TekstImieniaListy(int wpis)
{
    return ZNawiasem(FormaImienia(wpis, 0), FormaImienia(wpis, 7), QStringLiteral(" ("), QStringLiteral(")"));
}

QString TekstMiejscaListy(int wpis)
{
    return ZNawiasem(MiejscownikMiejsca(wpis), NazwaWojewodztwa(wpis), QStringLiteral(", woj. "), QString());
}

void ListySlownikow::Wypelnij()
{
    // Emptied first, because Dopisz starts at the number of items already present.
    Imiona.Wyczysc();
    Miejsca.Wyczysc();
    Dopisz(Imiona, LiczbaImion(), TekstImieniaListy);
    Dopisz(Miejsca, LiczbaMiejsc(), TekstMiejscaListy);
}

int ListySlownikow::DodajImie(const QStringList& formy, const QString& plec)
{
    // The call below returns an entry number whether it found or added the entry; only a larger
    // count tells that an item is needed.
    const int bylo = LiczbaImion();
    const auto f = [&](int i) { return formy.value(i); };
    const int wpis = ZnajdzLubDodajImie(
        f(0), f(1), f(2), f(3), f(4), f(5), f(6), f(7), f(8), f(9), f(10), f(11), f(12), f(13), plec);
    if (LiczbaImion() > bylo) {
        // The item is in place before the callback runs, so whoever is told finds this list
        // complete.
        DopiszDoListy(Imiona, wpis, TekstImieniaListy(wpis));
        if (PoNowymWpisie)
            PoNowymWpisie();
    }
    return wpis;
}

int ListySlownikow::DodajMiejsce(const QString& miejscownik, const QString& wojewodztwo)
{
    const int bylo = LiczbaMiejsc();
    const int wpis = ZnajdzLubDodajMiejsce(miejscownik, wojewodztwo);
    if (LiczbaMiejsc() > bylo) {
        DopiszDoListy(Miejsca, wpis, TekstMiejscaListy(wpis));
        if (PoNowymWpisie)
            PoNowymWpisie();
    }
    return wpis;
}

bool ListySlownikow::DopiszNoweWpisy()
{
    // Both calls are made before the results are joined; inside the || a new name would keep the
    // places from being updated.
    const bool imiona = Dopisz(Imiona, LiczbaImion(), TekstImieniaListy);
    const bool miejsca = Dopisz(Miejsca, LiczbaMiejsc(), TekstMiejscaListy);
    return imiona || miejsca;
}

void ListySlownikow::OdswiezImie(int wpis) { Odswiez(Imiona, wpis, TekstImieniaListy(wpis)); }

void ListySlownikow::OdswiezMiejsce(int wpis) { Odswiez(Miejsca, wpis, TekstMiejscaListy(wpis)); }

int PozycjaTekstuBezWielkosciLiter(const ListaTekstow& lista, const QString& tekst)
{
    for (int i = 0; i < lista.Liczba(); ++i)
        if (lista.Tekst(i).compare(tekst, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int WpisPozycji(const ListaTekstow& lista, int pozycja)
{
    const TInfoOsoby* info = lista.InfoOsoby(pozycja);
    return info ? info->Wpis : -1;
}
