#pragma once
// The branch tree of the Oceny tab with the buttons beside it and its menu.
// The panel builds the tree for the current level, marks every branch with
// its state for the current pupil, and moves the selection as its buttons
// ask; it reads the group's state and changes nothing in it. What the user
// asks of a branch through the tree (exclusion, the weights, the command
// prompt) goes out through its signals to the tab, which does it.

#include "core/ui/wspolne/drzewogalezi.h"
#include "group/ocenianie/wykluczenia.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QAction;
class QMenu;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TStanGrupy;

class PanelDrzewaOcen : public QWidget, public WlascicielDrzewaGrupy {
    Q_OBJECT
public:
    // The state outlives the panel.
    explicit PanelDrzewaOcen(const TStanGrupy& stan, QWidget* rodzic = nullptr);
    ~PanelDrzewaOcen() override;

    // The tree for the chosen assessment and pupil: built anew when the
    // level changed since it was last built, else every branch marked again.
    void Odswiez();
    // No assessment left: one node asking for a new one, the tree off until
    // an assessment is chosen.
    void Oproznij();
    // The tree open for work (an assessment is chosen), and whether it is.
    void Wlacz();
    bool Wlaczone() const;
    void DoDrzewa();

    // The selected node's branch (null with none selected), and whether that
    // node is below the root.
    XmlWezel WybranaGalaz() const;
    bool WybranaPodrzedna() const;
    // The Branch ID path of the selected node, empty for none and the root.
    QString SciezkaWybranej() const;
    // The node the path leads to selected, none when it fails; the change
    // is not signalled.
    void WybierzWgSciezki(const QString& sciezka);

    // The selected node, or the nodes of the branches given, marked anew with
    // their state for the current pupil.
    void OznaczWybrana();
    void OznaczGalezie(const QList<XmlWezel>& galezie);
    // WlascicielDrzewaGrupy
    void OznaczGalaz(QTreeWidgetItem* wezel, const XmlWezel& galaz) override;

    // Every node after the root selected in turn, `naWezle` run at each; the
    // node selected before is selected again at the end.
    void PrzejdzGalezie(const std::function<void()>& naWezle);

    // The width the tree with its buttons needs to show every branch uncut.
    int PotrzebnaSzerokosc() const;

Q_SIGNALS:
    // Another node was selected.
    void WybranoGalaz();
    // The tree's menu: the exclusion of the current pupil or of every pupil
    // in the selected branch and below it, and "Ustal wagi gałęzi
    // podrzędnych".
    void ZmienWykluczenie(bool wylacz, ZakresWykluczenia zakres);
    void UstalWagi();
    // "?" typed in the tree.
    void Polecenie();

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    QWidget* UtworzPrzyciski();
    void UtworzMenu();
    void ZbudujDrzewo();
    void OznaczWszystkieGalezie();
    QTreeWidgetItem* WybranyWezel() const;
    void Pierwszy();
    void Ostatni();
    void Nadrzedny();
    void MenuWezla(const QPoint& punkt);

    const TStanGrupy& stan;
    // The level the tree was built for; none before the first build and
    // after the last assessment went.
    std::optional<QString> poziomDrzewa;

    QTreeWidget* SchematTV;
    QWidget* przyciski; // the navigation buttons beside the tree
    QToolButton* SpeedButton5; // first node
    QToolButton* SpeedButton17; // previous assessing branch
    QToolButton* SpeedButton20; // the parent node
    QToolButton* SpeedButton18; // next assessing branch
    QToolButton* SpeedButton6; // last node
    QMenu* SchematPM;
    QAction* NiePodlegaOcenieJedenMI;
    QAction* PodlegaOcenieJedenMI;
    QAction* NiePodlegajaOcenieMI;
    QAction* PodlegajaOcenieMI;
    QAction* UstalWagiMI;
};
