#pragma once
// The "Podsumowanie" tab of the group window: for the assessing branch
// chosen in the tree of the current level, how often each of its phrases
// was chosen in the group and how the choices spread over the degrees of
// its scale, with the branch's expectations. The counting is plain
// (group/statystyki/statystyki.h); the tab shows it. A choice of assessment on the
// tab is told to the window, which spreads it to the other tabs.

#include "group/rozwijanie/rozwijanie.h"
#include "group/ui/statystyki/drzewostatystyk.h"

#include <functional>

class QTextEdit;
class QTreeWidgetItem;
class TStatGrid2;

class ZakladkaPodsumowania : public ZakladkaZDrzewem {
    Q_OBJECT
public:
    // The state and what the context gives outlive the tab; the context is
    // the expander's for the group.
    ZakladkaPodsumowania(
        TStanGrupy& stan, std::function<KontekstRozwijania()> kontekst, QWidget* rodzic = nullptr);

    // The tree of the current level anew, its root selected.
    void OdswiezDrzewo();
    // The tab became the active one: the tree marked for the current pupil
    // and assessment, the selected branch shown again.
    void Pokaz();

private:
    QWidget* UtworzPrawyPanel();
    void Podsumowanie_SchematTVChange();
    void Wyczysc();
    void NazwijKontrolki();
    // The tree's nodes marked with the branches' states, what is left to
    // assess counting as assessed (IkonaPodsumowania).
    void OznaczDrzewoPodsumowania();
    // Fills the tab for the assessing branch at the path.
    void PokazPodsumowanie(const QString& sciezka);

    // The controls, each named after its member for the tests (the panel's
    // Podsumowanie_OcenyCB, Podsumowanie_SchematTV and its buttons first
    // SpeedButton11, previous assessing branch SpeedButton8, next assessing
    // branch SpeedButton9, last SpeedButton12 besides).
    QTextEdit* Podsumowanie_OczekiwaniaM;
    TStatGrid2* RozkladWyrazenSG;
    TStatGrid2* RozkladStopniSG;

    std::function<KontekstRozwijania()> kontekst;
};
