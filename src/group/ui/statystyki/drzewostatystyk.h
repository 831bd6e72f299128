#pragma once
// What the statistics, profile and notes tabs of the group window share:
// the branch tree of the current level, the order of its nodes, the
// collapsing of its last branches and the step to an assessing branch (the
// Oceny tab's tree takes it too), the panel with the copy of the window's
// assessment list above the tree, the tabs that show it, and the pupil
// chooser with its previous and next buttons.

#include "core/xml/xml.h"
#include "group/wydrukigrupy.h"

#include <QList>
#include <QSplitter>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TStanGrupy;

// The tree refilled from the root with every branch, as the Oceny tab's
// tree holds them (a branch outside the current level too, which its icon
// tells apart), every node expanded, none selected.
void WypelnijDrzewoPoziomu(QTreeWidget* drzewo, const TStanGrupy& stan);
// The branch of a node, through its Branch ID path; null for no node.
XmlWezel GalazWezla(const TStanGrupy& stan, const QTreeWidgetItem* wezel);
// Every node in tree order, collapsed ones' children too, with its depth.
QList<QTreeWidgetItem*> WezlyDrzewa(const QTreeWidget* drzewo);
QList<int> GlebokosciWezlow(const QList<QTreeWidgetItem*>& wezly);
// Expands every node that has a child with children and collapses every
// node whose children are all leaves.
void ZwinGalezieKoncowe(QTreeWidget* drzewo);
// Selects the first or the last node in tree order.
void WybierzSkrajnyWezel(QTreeWidget* drzewo, bool ostatni);
// From the selected node forwards or backwards in tree order, collapsed
// nodes' children too, to the first node whose branch assesses at the
// current level (GalazOceniajaca), which is selected; with no such node, or
// no node selected, the selection stays.
void WybierzGalazOceniajaca(QTreeWidget* drzewo, const TStanGrupy& stan, bool wPrzod);
// A right mouse press selects the node under the mouse; no text editing.
void PrzygotujDrzewoStatystyk(QTreeWidget* drzewo);

// The pictures of the branch states on the Oceny tab's tree, for that tree
// and the trees that show the same states.
void UstawObrazyStanow(QTreeWidget* drzewo);
// Every node marked with its branch's state for the current pupil and
// assessment (IkonaGalezi), passed through `zamiana` when one is given.
void OznaczStanyGalezi(QTreeWidget* drzewo, const TStanGrupy& stan, int (*zamiana)(int) = nullptr);

// The items anew, the one at `wybrana` chosen (-1 none), without signals.
void UstawPozycjeCombo(QComboBox* lista, const QStringList& pozycje, int wybrana);
// The item at the position chosen without signals; one out of range
// leaves none chosen.
void WybierzPozycjeCombo(QComboBox* lista, int pozycja);

// The names of a tree panel's controls, the tab's, by which its tests find
// them. The four buttons are made when their names are given.
struct NazwyPanelu {
    const char* oceny;
    const char* drzewo;
    const char* pierwszy = nullptr;
    const char* poprzedni = nullptr;
    const char* nastepny = nullptr;
    const char* ostatni = nullptr;
};

// The left side of a statistics or profile tab: "Ocena:" with the copy of
// the assessment list, the branch tree and, when asked for, the four
// buttons first, previous, next and last; the first and the last select
// the tree's first and last node, the tab binds the other two.
class PanelDrzewa : public QWidget {
public:
    PanelDrzewa(const NazwyPanelu& nazwy, QWidget* rodzic);

    QWidget* Naglowek; // "Ocena:" and the list, above the tree
    QComboBox* Oceny;
    QTreeWidget* Drzewo;
    QToolButton* Pierwszy = nullptr;
    QToolButton* Poprzedni = nullptr;
    QToolButton* Nastepny = nullptr;
    QToolButton* Ostatni = nullptr;
};

// A tab with the tree panel on its left and what it shows of the branch on
// its right. The copy of the window's assessment list is the same on every
// such tab: the window fills it, and a choice in it is told to the window,
// which spreads it to the other tabs.
class ZakladkaZDrzewem : public QSplitter {
    Q_OBJECT
public:
    // The copy of the window's assessment list, the current one chosen.
    void UstawOceny(const QStringList& oceny);

Q_SIGNALS:
    // The assessment at that position was chosen on the tab.
    void WybranoOcene(int pozycja);

protected:
    // The state outlives the tab; the panel is the splitter's first widget.
    ZakladkaZDrzewem(TStanGrupy& stan, const NazwyPanelu& nazwy, QWidget* rodzic);

    TStanGrupy& stan;
    PanelDrzewa* const panel;
};

// A pupil combo with the buttons "Poprzedni oceniany" and "Następny
// oceniany". A choice by the user, in the combo or by a button that moved
// it, is told through Wybrano; the first entry's previous and the last
// entry's next do nothing.
class WyborOsoby : public QWidget {
    Q_OBJECT
public:
    explicit WyborOsoby(const QString& etykieta, QWidget* rodzic = nullptr);

    // The pupils in the order of the pupils list, none chosen.
    void UstawOsoby(const QList<WierszOsoby>& osoby);
    const QList<WierszOsoby>& Osoby() const { return osoby; }
    // The id of the pupil chosen; empty for none.
    QString IdWybranej() const;

    QComboBox* Lista;
    QToolButton* Poprzedni;
    QToolButton* Nastepny;

Q_SIGNALS:
    void Wybrano(int pozycja);

private:
    void Przesun(int krok);

    QList<WierszOsoby> osoby;
};
