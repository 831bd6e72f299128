#pragma once
// The one driver of the modal dialogs that the code under test opens, made
// by the window kit's main for the whole test program. A test queues steps;
// each step waits until its dialog is the active modal window and then runs
// from the event loop as soon as the dialog's modal loop starts, outside the
// event that found it, so a step may itself open a nested modal dialog. A
// modal dialog that no step expects fails the running test and is closed as
// rejected (without its own reject, which may ask a question), so a test
// never hangs on one.

#include <QDialog>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class SterowanieDialogami : public QObject {
public:
    // What becomes of a dialog that its step left open.
    enum class Potem { Zostaw, Odrzuc };

    explicit SterowanieDialogami(QObject* rodzic);

    // A step for the given dialog.
    void Dodaj(QDialog* okno, std::function<void()> krok, Potem potem = Potem::Zostaw);
    // A step for the next modal dialog of the type, whichever object it is.
    template <class Dialog> void Dodaj(std::function<void(Dialog*)> krok, Potem potem = Potem::Zostaw)
    {
        kroki.append({ [](QWidget* w) { return dynamic_cast<Dialog*>(w) != nullptr; },
            [krok = std::move(krok)](QWidget* w) { krok(dynamic_cast<Dialog*>(w)); }, potem });
    }
    // Every step has run.
    bool Wykonane() const { return kroki.isEmpty() && !oczekujacy; }
    // At the end of a test: fails it for the steps that never ran, and drops
    // them, so they do not wait for the dialogs of the next test.
    void Zakoncz();

private:
    struct Krok {
        std::function<bool(QWidget*)> pasuje;
        std::function<void(QWidget*)> dzialanie;
        Potem potem;
    };

    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void Tik();
    void Rozpocznij(QWidget* modalny);
    void Wykonaj(const Krok& krok, QWidget* okno);

    QList<Krok> kroki;
    QTimer zegar;
    bool oczekujacy = false;
    QPointer<QWidget> odrzucany; // failed already, on its way out
    // The dialogs whose steps are running, innermost last: a step's dialog
    // is the active one again when a nested dialog of the step has closed.
    QList<QWidget*> obslugiwane;
};

// The test program's driver.
SterowanieDialogami& Dialogi();

// Runs `wywolanie`, which shows `okno` modally, doing `dzialanie` on the
// shown dialog; whatever the action leaves open is rejected, and a dialog
// that never came up fails the test.
template <class Wywolanie>
auto ZDialogiem(QDialog& okno, std::function<void()> dzialanie, Wywolanie&& wywolanie)
{
    struct Koniec {
        ~Koniec() { Dialogi().Zakoncz(); }
    } koniec;
    Dialogi().Dodaj(&okno, std::move(dzialanie), SterowanieDialogami::Potem::Odrzuc);
    return wywolanie();
}

// Answers the next modal dialog of the type with the action, and rejects
// it if the action left it open.
template <class Dialog> void GdyPokaze(std::function<void(Dialog*)> dzialanie)
{
    Dialogi().Dodaj<Dialog>(std::move(dzialanie), SterowanieDialogami::Potem::Odrzuc);
}
