#pragma once
// The "Profile" tab of the group window: the branch tree of the current
// level beside the profile grid, one bar row level with each shown branch,
// with the pupil's score and the group's average drawn over the bands of
// the branch's scale; the choice of the scale for mixed branches; the
// profile printouts. The rows come from the plain profile routines
// (group/statystyki/profil.h, group/wydrukigrupy.h); the tab keeps tree and grid in
// step.

#include "core/wydruk/wydruk.h"
#include "group/statystyki/profil.h"
#include "group/ui/okno/zakladkaraportow.h"
#include "group/ui/statystyki/drzewostatystyk.h"
#include "group/wydrukigrupy.h"

#include <QList>

class DialogiProgramu;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TScaleGrid;
class WyborOsoby;

class ZakladkaProfilu : public ZakladkaZDrzewem {
    Q_OBJECT
public:
    // The state and the dialogs outlive the tab.
    ZakladkaProfilu(TStanGrupy& stan, DialogiProgramu& dialogi, QWidget* rodzic = nullptr);

    // A group was taken in: the scale menu and the grid's scales anew, the
    // first scale chosen for mixed branches (PrzygotujSkaleProfilu).
    void PrzygotujSkaleProfilu();
    void UstawOsoby(const QList<WierszOsoby>& osoby);
    void WybierzOsobe(int pozycja);
    // The tree of the current level anew, the last branches collapsed, the
    // rows numbered and filled.
    void OdswiezDrzewo();
    // The tab became the active one, or the pupil or the assessment changed
    // while it is: the tree marked with the branches' states for them, the
    // rows filled, the root expanded.
    void Pokaz();
    // Selects the pupil at that position of the list (-1 none) and fills
    // nothing: the window fills the page it shows.
    void ZaznaczOsobe(int pozycja);
    // The mixed-branch scale's position in SKALE, -1 for none.
    int SkalaNiejednorodnych() const { return skalaNiejednorodnych; }
    // The profiles chosen, through the print window.
    void DrukujProfile(const WyborWydrukuProfilu& wybor, RodzajWydruku rodzaj = RodzajWydruku::Podglad);

Q_SIGNALS:
    // The pupil at that position of the list was chosen on the tab.
    void WybranoOsobe(int pozycja);

private:
    void NazwijKontrolki();
    // The rows for the current pupil and assessment.
    void WypelnijProfil();
    // The mixed-branch scale at that position of SKALE, -1 for none.
    void WybierzSkaleNiejednorodnych(int pozycja);
    OpcjeProfilu Opcje() const;
    QList<WierszDrzewaProfilu> WidoczneWiersze() const;
    QList<QTreeWidgetItem*> WidoczneWezlyDrzewa() const;
    // Tree and grid in step: the grid's top row is the tree's top node's
    // row, the rows as high as the tree's items (taken while the tree is
    // shown), the tree's hint the row's.
    void PrzewinSiatke();
    void UstawWysokoscWierszy();
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

    // The controls, each named after its member for the tests (the panel's
    // Oceny_ProfilCB and Schemat_ProfilTV besides).
    WyborOsoby* Osoby_ProfilCB;
    QPushButton* WstawDoOCB;
    QMenu* SkalePM;
    TScaleGrid* Prawa_ProfilSG;

    DialogiProgramu& dialogi;
    int skalaNiejednorodnych = 0;
};
