#pragma once
// The wait window: a small red-framed box over everything with a status text
// and, when asked for, a percentage. A long operation shows it and returns
// to the event loop when done; the next idle moment takes it away. Its modal
// form waits until a web view has loaded its page.

#include <QDialog>
#include <functional>

class QLabel;
class QProgressBar;
class QWebEngineView;

class TCzekajFORM final : public QDialog {
public:
    // Installs itself as the program's wait window (the sinks of
    // core/wspolne/czekaj.h) and hides at every idle moment; the last one
    // made is the one installed, until it goes.
    explicit TCzekajFORM(QWidget* parent = nullptr);
    ~TCzekajFORM() override;

    void PokazCzekaj(const QString& tekst);
    void UstawPostep(int procent);
    void UkryjCzekaj();

    // Shows the text modally until the view has loaded the page it was just
    // told to load; call it right after starting the load.
    void CzekajNaPrzegladarke(const QString& tekst, QWebEngineView* przegladarka);
    // Shows the text modally until the condition holds at an idle moment.
    void CzekajAz(const QString& tekst, std::function<bool()> gotowe);

    bool Czeka() const { return static_cast<bool>(oczekiwanie); }

    QLabel* TekstL;
    QProgressBar* PostepPB;

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
    void showEvent(QShowEvent* zdarzenie) override;
    void reject() override; // Esc and closing do not end a wait

private:
    void Przygotuj(const QString& tekst);
    void NamalujOdRazu();

    // Set while a modal wait runs: what it waits for.
    std::function<bool()> oczekiwanie;
};

// The look of the wait windows: the red frame with its bevels round the
// window's own colour, painted in the window's paint event.
void NamalujRamkeCzekania(QWidget& okno);
// A wait window stands in the middle of its screen.
void WysrodkujNaEkranie(QWidget& okno);
