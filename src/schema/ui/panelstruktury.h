#pragma once
// The page "Struktura" of the schema window (PanelStruktury): the branch
// tree with its buttons and popup, and beside it the branch panel the
// window hands in. It adds, moves, renames and deletes branches, puts them
// in and out of levels and copies and pastes them, on the window's state;
// the selection handler tells the branch panel which page to show. What
// the page "Dodatki" and the reports need goes to the window by the
// signals; the window's file commands reach the tree by the functions.

#include "core/ui/wspolne/drzewogalezi.h"
#include "schema/stanschematu.h"

#include <QIcon>
#include <QList>
#include <QWidget>

class DialogiProgramu;
class PanelGalezi;
class QAction;
class QKeyEvent;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class PanelStruktury : public QWidget, public WlascicielDrzewaSchematu {
    Q_OBJECT
public:
    // The branch panel is placed beside the tree and driven by it; the
    // state and the dialogs are the window's.
    PanelStruktury(
        StanSchematu& stan, PanelGalezi& galaz, DialogiProgramu& dialogi, QWidget* rodzic = nullptr);

    // The pictures of the branch states the tree shows, for the kinds of
    // the page "Dodatki" too.
    static QList<QIcon> ObrazyGalezi();

    // The tree of a document just taken in, before anything marks its
    // nodes: the root alone, named after the root branch.
    void PokazKorzen();
    // The whole tree at the level, then the selection handler.
    void ZbudujDrzewo(const QString& idPoziomu);
    void RozwinDrzewo();
    // Selects the node of the Branch ID path (the root for an empty one,
    // none when the tree has no such node) and runs the selection handler.
    void WybierzWezel(const QString& sciezka);
    // The Branch ID path of the selected node; empty for the root and none.
    QString SciezkaWybranego() const;
    // The level becomes current and every node shows its state there.
    void UstawPoziom(const QString& idPoziomu);
    // The levels submenu of the popup, after the levels changed.
    void WypelnijMenuPoziomow();
    // The selection handler again, e.g. when the page becomes current.
    void OdswiezWybor();
    // The state's context whose icon refresher is the tree's.
    KontekstSchematu Kontekst();
    // Cuts the tree off the window's state, which goes before its controls.
    void Odlacz();

Q_SIGNALS:
    // The level the page makes current: chosen in the levels submenu or in
    // the branch panel, or kept after a deletion. The window selects it on
    // the page "Dodatki" and gives it back by UstawPoziom.
    void WybranoPoziom(const QString& idPoziomu);
    // A branch was pasted, with the levels and scales its mapping made: the
    // window refills its lists before the tree is built again.
    void WklejonoGalaz();
    // "Eksportuj": the schema report saved as a page.
    void Eksportuj();
    // "Pokaż braki / oczekiwania" of the current branch.
    void PokazBraki();

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    // WlascicielDrzewaSchematu: the builder's call for every node.
    void OznaczGalazSchematu(
        QTreeWidgetItem* wezel, const XmlWezel& galaz, const QString& idPoziomu) override;

    QWidget* UtworzDrzewo();
    void UtworzMenuDrzewa();
    void NazwijKontrolki();
    void PolaczPanelGalezi();

    // The tree -----------------------------------------------------------

    void SchematTVChange();
    XmlWezel WezelGalezi(const QTreeWidgetItem* wezel) const;
    QTreeWidgetItem* WybranyWezel() const;
    QTreeWidgetItem* WezelDla(const XmlWezel& galaz) const;
    void OznaczWszystkieGalezie(const QString& idPoziomu);
    void OdswiezIkoneGalezi(const XmlWezel& galaz);
    void OdswiezBiezacaIkone();
    void UstawPrzesuwanie(const QTreeWidgetItem* wezel);
    void ZaznaczPoziomyGalezi(bool zwykla);
    void ZmianaNazwyWDrzewie(QTreeWidgetItem* wezel);
    void PokazMenuDrzewa(const QPoint& punkt);

    // Branch commands ------------------------------------------------------

    void DodajPodrzBBClick();
    void DodajRownBBClick();
    void DodajGalaz(const XmlWezel& rodzic, QTreeWidgetItem* wezelRodzica);
    void UsunGalazMIClick();
    void DoGoryMIClick();
    void WDolMIClick();
    void PrzesunWezel(bool wGore);
    // The levels submenu, by the level's index in the level list.
    void PrzejdzDoPoziomu(int indeks);
    void ZmienPoziom(int indeks, bool dodaj);

    // The branch clipboard ----------------------------------------------------

    void GalazKopiujMIClick();
    void GalazWklejMIClick();
    void PolaczSchowekGalezi();
    void WlaczSchowekGalezi();
    bool KlawiszSchowkaGalezi(const QKeyEvent* klawisz);
    void OdswiezPoWklejeniu(const QString& sciezka);

    // The controls, each named after its member for the tests, which find
    // them by that name (NazwijKontrolki).
    QTreeWidget* SchematTV;
    QPushButton* DodajPodrzBB;
    QPushButton* DodajRownBB;
    QPushButton* EksportujB;
    PanelGalezi& PrawyPC;

    QMenu* SchematPM;
    QAction* DodajPodMI;
    QAction* DodajRownMI;
    QMenu* PoziomyMI;
    QAction* GalazKopiujMI;
    QAction* GalazWklejMI;
    QAction* InfoGalazMI;
    QAction* DoGoryMI;
    QAction* WDolMI;
    QAction* UsunGalazMI;

    StanSchematu& stan;
    DialogiProgramu& dialogi;
    // The selected branch's icon follows what its panel changed.
    Subskrypcja sledzenieGalezi;
    // Off while the program fills or reorders the tree.
    bool ObslugaZmianyDrzewa = true;
};
