#pragma once
// The "Klasyfikacja" tab of the group window: for the branch chosen in the
// tree of the current level and everything below it, each pupil's score
// and, per scale used there, the spread of the pupil's choices over the
// scale's degrees, with the group's total row. The tab keeps the numbering
// of the scales for the window's life; its tree marks each assessing branch
// with its scale's icon. Counting and the printout are plain
// (group/statystyki/statystyki.h, group/wydrukigrupy.h).

#include "core/wydruk/wydruk.h"
#include "group/statystyki/statystyki.h"
#include "group/ui/statystyki/drzewostatystyk.h"
#include "group/wydrukigrupy.h"

#include <QIcon>
#include <QList>

class DialogiProgramu;
class QTreeWidgetItem;
class TStatGrid2;

class ZakladkaKlasyfikacji : public ZakladkaZDrzewem {
    Q_OBJECT
public:
    // The state and the dialogs outlive the tab.
    ZakladkaKlasyfikacji(TStanGrupy& stan, DialogiProgramu& dialogi, QWidget* rodzic = nullptr);

    // A group was taken in: the numbering of its scales and their icons
    // made anew (NarysujIkonySkal).
    void NarysujIkonySkal();
    // The pupils in the order of the pupils list.
    void UstawOsoby(const QList<WierszOsoby>& osoby);
    // The tree of the current level anew, each node with its icon, the last
    // branches collapsed.
    void OdswiezDrzewo();
    // The tab became the active one: the nodes marked for the current pupil
    // and assessment, no node selected, the classification of no branch.
    void Pokaz();
    // The classification summary of the current assessment, through the
    // print window.
    void DrukujKlasyfikacje(RodzajWydruku rodzaj = RodzajWydruku::Podglad);

    const NumeracjaSkal& Numeracja() const { return numeracja; }

private:
    void NazwijKontrolki();
    // Each node's icon from its branch's state (IkonaKlasyfikacji).
    void OznaczDrzewoKlasyfikacji();
    QIcon IkonaWezla(const QTreeWidgetItem* wezel);
    void PokazKlasyfikacje(QTreeWidgetItem* wezel);
    void KrokWidoczny(bool wPrzod);
    void Wypelnij(const Klasyfikacja& k);

    // The controls, each named after its member for the tests (the panel's
    // Klasyfikacja_OcenyCB, Klasyfikacja_SchematTV and its buttons first
    // SpeedButton15, previous visible node SpeedButton10, next visible node
    // SpeedButton13, last SpeedButton19 besides).
    TStatGrid2* RozkladDlaOsobSG;
    TStatGrid2* RozkladLacznySG;

    DialogiProgramu& dialogi;
    QList<WierszOsoby> osoby;
    NumeracjaSkal numeracja;
    QList<QIcon> ikony; // 0 summary branch, 1 not at the level, 2 + k scale number k + 1
};
