/*
 * Keeps texts paired with their objects, finds entries by text or by id, and sorts them. Text and
 * object sit in one entry and are exchanged together, so an object stays with its text through a
 * sort. The sorts hand the shared quicksort two callbacks, one comparing two positions and one
 * exchanging them; a comparison therefore reads whatever entries stand there at that moment.
 */
#include "core/xml/listainfo.h"

#include "core/wspolne/sortowanie.h"

QString ListaTekstow::Tekst(int i) const { return Jest(i) ? wpisy.at(i).tekst : QString(); }

void ListaTekstow::UstawTekst(int i, const QString& tekst)
{
    if (Jest(i))
        wpisy[i].tekst = tekst;
}

ObiektListy ListaTekstow::Obiekt(int i) const { return Jest(i) ? wpisy.at(i).obiekt : ObiektListy(); }

void ListaTekstow::UstawObiekt(int i, const ObiektListy& obiekt)
{
    if (Jest(i))
        wpisy[i].obiekt = obiekt;
}

int ListaTekstow::Dodaj(const QString& tekst, const ObiektListy& obiekt)
{
    wpisy.append(Wpis { tekst, obiekt });
    return Liczba() - 1;
}

void ListaTekstow::Wstaw(int i, const QString& tekst, const ObiektListy& obiekt)
{
    // The position just past the end is accepted too and appends: in a list of 3, position 3 adds
    // at the end and 4 is ignored.
    if (i >= 0 && i <= wpisy.size())
        wpisy.insert(i, Wpis { tekst, obiekt });
}

void ListaTekstow::Usun(int i)
{
    if (Jest(i))
        wpisy.removeAt(i);
}

void ListaTekstow::Zamien(int i, int j)
{
    if (Jest(i) && Jest(j) && i != j)
        wpisy.swapItemsAt(i, j);
}

QStringList ListaTekstow::Teksty() const
{
    QStringList wynik;
    wynik.reserve(wpisy.size());
    for (const Wpis& w : wpisy)
        wynik << w.tekst;
    return wynik;
}

int ListaTekstow::IndeksTekstu(const QString& tekst) const
{
    for (int i = 0; i < Liczba(); ++i)
        if (wpisy.at(i).tekst == tekst)
            return i;
    return -1;
}

void ZwolnijInfo(ListaTekstow& lista) { lista.Wyczysc(); }

void ZwolnijNr(ListaTekstow& lista) { lista.Wyczysc(); }

int IndeksWgId(const ListaTekstow& lista, qint32 id)
{
    // Entries carrying another object, or none, give a null Info and are passed over.
    for (int i = lista.Liczba() - 1; i >= 0; --i)
        if (const TInfo* info = lista.Info(i); info && info->Id == id)
            return i;
    return -1;
}

namespace {

qint32 Wartosc(const ListaTekstow& lista, int i)
{
    const TInfo* info = lista.Info(i);
    return info ? info->Wartosc : 0;
}

// Compares instead of subtracting, since a difference such as 2147483647 - (-1) would overflow
// qint32.
int PorownajWartosci(qint32 a, qint32 b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Sorts one list with the comparison of two positions, the tracked
// position (if any) following its entry.
template <class Porownaj> void Sortuj(ListaTekstow& lista, int* sledzony, Porownaj&& porownaj)
{
    SortujSzybko(0, lista.Liczba() - 1, porownaj, [&](int i, int j) {
        lista.Zamien(i, j);
        // The second test must stay an else: with 2 tracked and positions 2 and 5 exchanged, the
        // first test moves it to 5, and a separate second test would then move it back to 2.
        if (sledzony && *sledzony == i)
            *sledzony = j;
        else if (sledzony && *sledzony == j)
            *sledzony = i;
    });
}

void PoTekstach(ListaTekstow& lista, int* sledzony)
{
    Sortuj(lista, sledzony, [&](int i, int j) { return PorownajTeksty(lista.Tekst(i), lista.Tekst(j)); });
}

} // namespace

void SortujTeksty(ListaTekstow& lista, int& sledzony) { PoTekstach(lista, &sledzony); }

void SortujListe(ListaTekstow& lista) { PoTekstach(lista, nullptr); }

void SortujWgWartosci(ListaTekstow& lista, int& sledzony)
{
    Sortuj(lista, &sledzony, [&](int i, int j) {
        // Descending order comes from swapping the operands: with 5 at i and 3 at j it compares 3
        // with 5, gets -1, and i goes first.
        const int w = PorownajWartosci(Wartosc(lista, j), Wartosc(lista, i));
        return w != 0 ? w : PorownajTeksty(lista.Tekst(j), lista.Tekst(i));
    });
}

void SortujWgWartosciRosnaco(ListaTekstow& lista)
{
    Sortuj(lista, nullptr, [&](int i, int j) {
        const int w = PorownajWartosci(Wartosc(lista, i), Wartosc(lista, j));
        return w != 0 ? w : PorownajTeksty(lista.Tekst(i), lista.Tekst(j));
    });
}

void SortujTrzyListy(ListaTekstow& pierwsza, ListaTekstow& druga, ListaTekstow& trzecia)
{
    const int liczba = trzecia.Liczba();
    // Zamien ignores a position out of range, so a shorter list would miss exchanges made in the
    // others and the rows would no longer match.
    if (pierwsza.Liczba() < liczba || druga.Liczba() < liczba)
        return;
    SortujSzybko(
        0, liczba - 1,
        [&](int i, int j) {
            const int w = PorownajTeksty(druga.Tekst(i), druga.Tekst(j));
            return w != 0 ? w : PorownajTeksty(pierwsza.Tekst(i), pierwsza.Tekst(j));
        },
        [&](int i, int j) {
            pierwsza.Zamien(i, j);
            druga.Zamien(i, j);
            trzecia.Zamien(i, j);
        });
}
