#pragma once
// The "Notatki" tab of the group window: the group's notes, the chosen
// pupil's notes and the recommendations for the assessor that the phrases
// chosen for the pupil carry (group/statystyki/zalecenia.h). Typing changes the
// document at once, and the tab tells the window.

#include "group/rozwijanie/rozwijanie.h"
#include "group/wydrukigrupy.h"

#include <QList>
#include <QWidget>
#include <functional>

class QPlainTextEdit;
class QTextEdit;
class TStanGrupy;
class WyborOsoby;

class ZakladkaNotatek : public QWidget {
    Q_OBJECT
public:
    // The state and what the context gives outlive the tab; the context is
    // the expander's for the group.
    ZakladkaNotatek(
        TStanGrupy& stan, std::function<KontekstRozwijania()> kontekst, QWidget* rodzic = nullptr);

    void UstawOsoby(const QList<WierszOsoby>& osoby);
    // The pupil at that position of the list (-1 none), as the window's
    // current pupil changed elsewhere; then Notatki_OsobyCBChange.
    void WybierzOsobe(int pozycja);
    // Also run when the tab is shown: the group's notes, the pupil's notes
    // and recommendations, or an empty and disabled memo with no pupil.
    void Notatki_OsobyCBChange();

    // Selects the pupil at that position of the list (-1 none) and fills
    // nothing: the window fills the page it shows.
    void ZaznaczOsobe(int pozycja);
    // The chosen pupil's position in the list, -1 for none.
    int PozycjaOsoby() const;

Q_SIGNALS:
    void WybranoOsobe(int pozycja);

private:
    void PokazZalecenia(const QString& idOsoby);
    XmlWezel WybranaOsoba() const;
    void NazwijKontrolki();

    // The controls, each named after its member for the tests.
    QPlainTextEdit* Notatki_GrupaM;
    WyborOsoby* Notatki_OsobyCB;
    QPlainTextEdit* Notatki_OcenianyM;
    QTextEdit* ZaleceniaNotM;

    TStanGrupy& stan;
    std::function<KontekstRozwijania()> kontekst;
};
