#pragma once
// The transfer wait window of the internet schema library: the red-framed
// box of the wait window with a text, the percentage once one is known,
// and "Anuluj", which asks the library dialog to cancel the transfer. It is
// a child of the library dialog, so its button is live while that dialog
// is modal; the library dialog hides it when the transfer ends.

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class TCzekInFORM final : public QDialog {
    Q_OBJECT
public:
    explicit TCzekInFORM(QWidget* rodzic);

    // Shows the text, without a percentage, painted at once.
    void PokazCzekIn(const QString& tekst);
    void PostepCzekIn(int procent);
    void UkryjCzekIn();

    QLabel* TekstL;
    QProgressBar* PostepPB;
    QPushButton* Button1;

Q_SIGNALS:
    void Anulowano();

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
    void showEvent(QShowEvent* zdarzenie) override;
    void reject() override; // Esc cancels as the button does
};
