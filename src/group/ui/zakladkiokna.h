#pragma once
// What the group window asks of the tabs on its "Grupa" and "Oceny" pages.
// A tab gets the window's state (group/stangrupy.h) and the program's
// dialogs, never the window: the window places the tab's widget in its page
// (TOcenyFORM::UmiescZakladkeOcen, UmiescZakladkeGrupy), calls it through
// these interfaces, and hears from it through the window's two entry points
// ZmienionoDokument and ZmienionoWybor.

#include "group/grupa.h"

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
    // The item of ListaOcenCB, likewise, then ListaOcenCBChange.
    virtual void WybierzOcene(int pozycja) = 0;
    // The node of SchematTV that the Branch ID path leads to from the
    // tree's first node; none when the path fails.
    virtual void WybierzGalaz(const QString& sciezka) = 0;
    // What the two lists and the tree show: the item indexes (-1 none) and
    // the path of the selected node, as a save writes them into ZAPGRUPA.
    virtual WidokGrupy Widok() const = 0;
    // The page has become the active one: the chosen branch is shown again
    // (SchematTVChange).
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
};
