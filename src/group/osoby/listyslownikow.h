#pragma once
// The two dictionary lists of a group window: one item per entry of the
// global first-name dictionary ("Jan (Jaś)", or "Jan" without a diminutive)
// and one per entry of the global place dictionary ("Krakowie, woj.
// małopolskie", or the locative alone without a province), each item's
// TInfoOsoby referring to the entry's position, both sorted by text. The
// "Grupa" tab shows them and the personal-data dialog chooses from them;
// they always hold every entry of the dictionaries, so a new entry made
// through them is appended at once and the other group windows are told.

#include "core/xml/listainfo.h"

#include <QString>
#include <QStringList>
#include <functional>

// The item texts of one dictionary entry; empty outside the dictionary.
QString TekstImieniaListy(int wpis);
QString TekstMiejscaListy(int wpis);

class ListySlownikow {
public:
    ListaTekstow Imiona;
    ListaTekstow Miejsca;

    // Run when an entry that this window made was appended, so the window
    // tells the other group windows (TMainFORM::PowiadomONowychWpisach).
    std::function<void()> PoNowymWpisie;

    // Both lists from the whole dictionaries.
    void Wypelnij();

    // The entry found in, or added to, the dictionary with the fourteen
    // forms (missing ones empty) and the gender "M" or "K"; when the
    // dictionary grew its item is appended, the list sorted and the other
    // windows told. The entry's position; -1 for an empty nominative.
    int DodajImie(const QStringList& formy, const QString& plec);
    // The same for a place: its locative and province number.
    int DodajMiejsce(const QString& miejscownik, const QString& wojewodztwo);

    // Items for the entries the lists lack (another window made them),
    // sorted, nobody told; true when any was appended.
    bool DopiszNoweWpisy();
    // The item of a changed entry rewritten and the list sorted again.
    void OdswiezImie(int wpis);
    void OdswiezMiejsce(int wpis);
};

// The item whose text equals the text with letter case ignored (the
// first); -1 when none does.
int PozycjaTekstuBezWielkosciLiter(const ListaTekstow& lista, const QString& tekst);
// The dictionary entry of the item at the position; -1 outside the list.
int WpisPozycji(const ListaTekstow& lista, int pozycja);
