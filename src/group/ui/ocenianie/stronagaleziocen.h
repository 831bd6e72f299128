#pragma once
// The right side of the Oceny tab below the pupil: the name of the branch
// chosen in the tree, its "nie podlega ocenie" box, and one of its two
// pages: the assessing page with the expectations and the phrases to
// choose, or the summary page with what every assessment so far says and
// the comments. The panel shows the current branch of the group's state for
// the current pupil and writes what the user chooses and types into the
// document through the assessing routines (group/ocenianie/ocenianie.h).
//
// The expectations and the comments are edited in place: entering their
// editor shows the template as stored and makes it editable, each change is
// stored at once, and leaving it shows the text expanded again.

#include "group/ocenianie/tekstygalezi.h"
#include "group/rozwijanie/rozwijanieschematu.h"
#include "group/ui/rozwijanie/uzupelnianieformdialogami.h"

#include <QPalette>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class DialogiProgramu;
struct DaneWyrazenia;
class ListaWyrazenOceny;
class QAbstractScrollArea;
class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTextEdit;
class QToolButton;
class TStanGrupy;

class StronaGaleziOcen : public QWidget {
    Q_OBJECT
public:
    enum Strona { GalazKonTS = 0, GalazPosrTS = 1 };

    // The state and the dialogs outlive the panel. `ocenianie` tells whether
    // the tab is open for work on an assessment, without which the comments
    // are not edited.
    StronaGaleziOcen(TStanGrupy& stan, DialogiProgramu& dialogi, std::function<bool()> ocenianie,
        QWidget* rodzic = nullptr);
    ~StronaGaleziOcen() override;

    // The page of the state's current branch, which the tree shows selected
    // (below the root when `podrzedna`).
    void PokazGalaz(bool podrzedna);
    // No assessment: the summary page, empty, and nothing to exclude.
    void Wyczysc();
    // An edit under way ends, stored.
    void ZakonczEdycje();

    // The number of phrases the assessing page offers now; none on the
    // summary page.
    int WyrazeniaDoWyboru() const;
    // The phrase at that position chosen, as a click on it would.
    void ZaznaczWyrazenie(int pozycja);

Q_SIGNALS:
    // The current pupil's assessment of the current branch changed: its
    // node in the tree is to be marked anew.
    void ZmienionoGalaz();
    // The user ticked or cleared "nie podlega ocenie".
    void ZmienWykluczenie(bool wylacz);
    // Escape in an editor: the focus goes back to the tree.
    void DoDrzewa();

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    QWidget* UtworzStroneOceniajaca();
    QWidget* UtworzStronePodsumowujaca();
    void UtworzMenu();
    void NazwijKontrolki();

    void PokazGalazOceniajaca();
    void PokazGalazPodsumowujaca();
    void WlaczStroneOceniajaca(bool wlaczona);
    void WyczyscStronePodsumowujaca();
    void WypelnijWyrazenia();
    void PokazOczekiwania();
    void PokazUwagi();
    KontekstRozwijania Kontekst();
    // The background of a list or an editor in the colour of that role: the
    // window colour, or the button face of a control that offers nothing.
    static void UstawTlo(QAbstractScrollArea* kontrolka, QPalette::ColorRole rola);

    // The phrases chosen, added and changed.
    void Wyniki_OcenyLBClick();
    void DodajOceneBClick();
    void ModyfikujWyrazenie();
    std::optional<DaneWyrazenia> EdytujWyrazenie(const DaneWyrazenia& dane);
    // The user chose the common or the individual expectations.
    void OczekiwaniaGL_RBClick();
    void OczekiwaniaIN_RBClick();

    bool ZdarzenieEdytora(QTextEdit* edytor, QEvent* zdarzenie);
    void RozpocznijEdycje(QTextEdit* edytor);
    void ZmianaTekstu(QTextEdit* edytor);
    void PokazPostacKoncowa();
    void WstawDoEdytora(const QString& tekst);
    void WstawForme();
    void PokazWstawPM(QToolButton* przycisk);

    TStanGrupy& stan;
    DialogiProgramu& dialogi;
    std::function<bool()> ocenianie;
    UzupelnianieGrupy uzupelnianie;
    // The phrase editor's preview, by the group window's rules.
    RozwijanieSchematu rozwijanieOgolne { nullptr, OknoRozwijania::Grupy };
    // The edit of the expectations or the comments under way, and its editor.
    std::optional<EdycjaTekstu> edycja;
    QTextEdit* edytorEdycji = nullptr;
    // Whether the warning on editing the common expectations is still to come.
    bool ostrzezenieOczekiwan = true;

    QLineEdit* NazwaAktywnosciE;
    QCheckBox* NiePodlegaOcenieCB;
    QStackedWidget* PrawyPC;
    // Page 0, the assessing branch
    QRadioButton* OczekiwaniaGL_RB;
    QRadioButton* OczekiwaniaIN_RB;
    QTextEdit* OczekiwaniaM;
    QToolButton* WstawDoOczSB;
    ListaWyrazenOceny* Wyniki_OcenyLB;
    QPushButton* DodajOceneB;
    QMenu* OcenyPM; // the phrase list's menu
    QAction* Dodaj2;
    QAction* Modyfikuj2;
    // Page 1, the summary branch
    QTextEdit* OczekiwaniaPosrM;
    QTextEdit* WyrazeniaPodsM;
    QTextEdit* UwagiRE;
    QToolButton* WstawDoUwagSB;
    QMenu* WstawPM;
};
