/*
 * Keeps an ordered list of entries, each a text with an attached object. The index is checked
 * before an entry is touched: a bad one reads as an empty text or object and changes nothing on
 * writing. An empty result therefore does not tell a missing entry from an empty one.
 */
#include "core/listainfo.h"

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
    // An index equal to the size is allowed and appends.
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

// The search runs from the end, so among equal ids the last entry wins: ids 4, 7, 4 give index 2
// for 4. Entries without TInfo are passed over.
int IndeksWgId(const ListaTekstow& lista, qint32 id)
{
    for (int i = lista.Liczba() - 1; i >= 0; --i)
        if (const TInfo* info = lista.Info(i); info && info->Id == id)
            return i;
    return -1;
}
