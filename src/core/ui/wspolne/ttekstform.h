#pragma once
// The one-line text prompt: a single name or phrase, asked for with the
// caller's caption.

#include <QDialog>
#include <QString>
#include <optional>

class QLineEdit;
class QPushButton;

class TTekstFORM : public QDialog {
    Q_OBJECT
public:
    explicit TTekstFORM(QWidget* rodzic = nullptr);

    // Shows the text in the edit and the caption in the title bar, modally.
    // OK gives the text exactly as typed (not trimmed, possibly empty); the
    // caller tests the answer. Cancel gives nothing.
    std::optional<QString> WprowadzTekst(const QString& tekst, const QString& podpis);

    QLineEdit* TekstE;
    QPushButton* OkB;
    QPushButton* AnulujB;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
};
