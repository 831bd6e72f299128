#pragma once
// "Edycja wyrażenia oceniającego": one assessing phrase of a branch, its
// two recommendations and its points on the branch's scale, with a live
// preview of what the text being typed will read like, about and to a
// male and a female assessed person.

#include "schema/rozwijanieogolne.h"
#include "schema/wyrazenia.h"

#include <QDialog>
#include <QString>
#include <array>
#include <optional>

class DialogiProgramu;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TColorSlide;

class TEdycjaFrazyFORM : public QDialog {
    Q_OBJECT
public:
    TEdycjaFrazyFORM(DialogiProgramu& dialogi, QWidget* rodzic = nullptr);
    ~TEdycjaFrazyFORM() override;

    // The phrase (three empty texts and 0 points for a new one) on the
    // scale; what the dialog holds on OK, nothing on cancel.
    std::optional<DaneWyrazenia> EdytujWyrazenie(
        const DaneWyrazenia& dane, const SkalaSchematu& skala, const PodgladWyrazenia& podglad);

    // What the preview shows for an editor: the phrase and the
    // recommendation for the assessed are shown also as said to the person.
    static QString TekstPodgladu(
        const QString& oNim, const QString& oNiej, const QString* doNiego, const QString* doNiej);

    QPlainTextEdit* WyrazenieRE;
    QPlainTextEdit* ZalecenieURE;
    QPlainTextEdit* ZalecenieNRE;
    std::array<QToolButton*, 3> WstawSB;
    QComboBox* OcenaCB;
    TColorSlide* PunktyCS;
    QToolButton* HintBB;
    QPushButton* OkBB;
    QPushButton* AnulujBB;
    QMenu* WstawPM;
    QAction* FormaMI;
    std::array<QAction*, 7> PrzypadekMI; // "#M " .. "#W "

    // The preview last shown; empty before any.
    const QString& OstatniPodglad() const { return ostatniPodglad; }

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void hideEvent(QHideEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    QPlainTextEdit* Edytor(int tag) const;
    int TagEdytora(const QObject* obiekt) const;
    void UtworzMenu();
    void Wstaw1SBClick(int tag);
    void WstawMacro(int przypadek);
    void FormaBClick();
    void HintBBClick();
    void OkBBClick();
    bool SprawdzNawiasy(QPlainTextEdit* edytor, bool zKomunikatem);
    void PrzyAktywacji();
    void Podglad(int tag);

    DialogiProgramu& dialogi;
    QLabel* podpowiedz; // the program's hint window while this dialog lives
    PodgladWyrazenia podglad;
    int cel = -1; // the tag of the editor that last had the focus
    bool podgladWlaczony = true;
    bool stopnieDostepne = true;
    QString ostatniPodglad;
};
