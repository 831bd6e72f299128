#pragma once
// The program's hint handler for positioned hints ("$%" x "!" y "!" text,
// core/wspolne/podpowiedzi.h). Installed once on the application, it takes the
// tooltip event of every widget whose tooltip is a positioned hint and
// shows the text in its own hint window at the point for 10000 ms; plain
// tooltips go their usual way. A control shows its hint at once with
// PokazPodpowiedzTeraz after it changed it.

#include <QObject>
#include <QPointer>

class QLabel;
class QTimer;
class QWidget;

class PodpowiedziOkna final : public QObject {
public:
    // Installs itself as the application's event filter; the last one
    // created is the one PokazPodpowiedzTeraz reaches.
    explicit PodpowiedziOkna(QObject* rodzic = nullptr);
    ~PodpowiedziOkna() override;

    // Shows the positioned hint podpowiedz for widget; an empty text or a
    // plain hint hides the hint window. Returns whether it showed.
    bool Pokaz(QWidget* widget, const QString& podpowiedz);
    void Ukryj();

    // The hint window (tests look at its text and place).
    QLabel* Okno() const { return okno; }

    static PodpowiedziOkna* Biezace();

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    QLabel* okno = nullptr;
    QTimer* czas = nullptr;
    QPointer<QWidget> wlasciciel; // the widget whose hint is up
};

// Shows widget's current hint now, as the hover would: a positioned hint
// at its point, an empty one hides the hint. Nothing happens when no hint
// handler is installed.
void PokazPodpowiedzTeraz(QWidget* widget);
