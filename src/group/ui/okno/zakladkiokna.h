#pragma once
// What the group window asks of the tabs on its "Grupa" and "Oceny" pages.
// A tab gets the window's state (group/stangrupy.h) and the program's
// dialogs, never the window: the window places the tab's widget in its page
// (TOcenyFORM::UmiescZakladkeOcen, UmiescZakladkeGrupy), calls it through
// these interfaces, and hears from it through the window's entry point
// ZmienionoWybor. A change of the document the tab marks in the state
// (TStanGrupy::OznaczZmiane), whose observers the window is among.

#include "group/grupa.h"
#include "group/osoby/osobygrupy.h"

#include <QList>
#include <QString>

// The "Oceny" tab: the assessment list ListaOcenCB, the pupil combo
// Osoby_2CB and the branch tree SchematTV are its own.
class ZakladkaOcenOkna {
public:
    virtual ~ZakladkaOcenOkna() = default;

    // The state has taken in a new or opened group: the assessment list
    // (and its copies on the other tabs), the pupil combo and the branch
    // tree are filled again, nothing selected.
    virtual void PodepnijDokument() = 0;
    // The item of Osoby_2CB at the position, -1 for none, then
    // Osoby_2CBChange. The window passes only positions below the number of
    // items.
    virtual void WybierzOsobe(int pozycja) = 0;
    // The pupils in the order of the "Grupa" tab's list, which the window
    // passes after the tab bound its document and whenever its list
    // changed: Osoby_2CB and its copies refilled, the item chosen before
    // chosen again while the list still reaches it (none past the end),
    // then Osoby_2CBChange.
    virtual void UstawOsoby(const QList<OsobaNaLiscie>& osoby) = 0;
    // The item of ListaOcenCB, likewise, then ListaOcenCBChange.
    virtual void WybierzOcene(int pozycja) = 0;
    // The node of SchematTV that the Branch ID path leads to from the
    // tree's first node; none when the path fails.
    virtual void WybierzGalaz(const QString& sciezka) = 0;
    // What the two lists and the tree show: the item indexes (-1 none) and
    // the path of the selected node, as a save writes them into ZAPGRUPA.
    virtual WidokGrupy Widok() const = 0;
    // The page has become the active one: the chosen branch is shown again
    // (PokazWybranaGalaz).
    virtual void PokazGalaz() = 0;
    // A tab guard sent the user back to choose an assessment.
    virtual void DoListyOcen() = 0;
};

// The "Grupa" tab: the pupils, the group's data and the dictionary lists.
class ZakladkaGrupyOkna {
public:
    virtual ~ZakladkaGrupyOkna() = default;

    // The state has taken in a new or opened group: the first-name and
    // place lists from the global dictionaries, the pupils' rows and the
    // group's data fields.
    virtual void PodepnijDokument() = 0;
    // The rows of its list, in its order, and their pupils: position i is
    // row i.
    virtual QList<WierszOsoby> Wiersze() const = 0;
    virtual QList<OsobaNaLiscie> Osoby() const = 0;
    // The position in Osoby() of the row selected, -1 for none.
    virtual int WybranyWiersz() const = 0;
    // Another group window added dictionary entries, or changed the entry:
    // the dictionary lists and the pupils' rows follow.
    virtual void DopiszNoweWpisySlownikow() = 0;
    virtual void OdswiezImie(int wpis) = 0;
    virtual void OdswiezMiejsce(int wpis) = 0;
};
