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
#include "group/wydrukigrupy.h"

#include <QIcon>
#include <QList>
#include <QSplitter>
#include <QStringList>

class DialogiProgramu;
class QComboBox;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TStanGrupy;
class TStatGrid2;

class ZakladkaKlasyfikacji : public QSplitter {
    Q_OBJECT
public:
    // The state and the dialogs outlive the tab.
    ZakladkaKlasyfikacji(TStanGrupy& stan, DialogiProgramu& dialogi, QWidget* rodzic = nullptr);

    // A group was taken in: the numbering of its scales and their icons
    // made anew (NarysujIkonySkal).
    void NarysujIkonySkal();
    // The pupils in the order of the pupils list.
    void UstawOsoby(const QList<WierszOsoby>& osoby);
    void UstawOceny(const QStringList& oceny);
    void WybierzOcene(int pozycja);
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

Q_SIGNALS:
    void WybranoOcene(int pozycja);

private:
    void NazwijKontrolki();
    // Each node's icon from its branch's state (IkonaKlasyfikacji).
    void OznaczDrzewoKlasyfikacji();
    QIcon IkonaWezla(const QTreeWidgetItem* wezel);
    void PokazKlasyfikacje(QTreeWidgetItem* wezel);
    void KrokWidoczny(bool wPrzod);
    void Wypelnij(const Klasyfikacja& k);

    // The controls, each named after its member for the tests.
    QComboBox* Klasyfikacja_OcenyCB;
    QTreeWidget* Klasyfikacja_SchematTV;
    QToolButton* SpeedButton15; // first node
    QToolButton* SpeedButton10; // previous visible node
    QToolButton* SpeedButton13; // next visible node
    QToolButton* SpeedButton19; // last node
    TStatGrid2* RozkladDlaOsobSG;
    TStatGrid2* RozkladLacznySG;

    TStanGrupy& stan;
    DialogiProgramu& dialogi;
    QList<WierszOsoby> osoby;
    NumeracjaSkal numeracja;
    QList<QIcon> ikony; // 0 summary branch, 1 not at the level, 2 + k scale number k + 1
};
