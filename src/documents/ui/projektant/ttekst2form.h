#pragma once
// TTekst2FORM: the one-line prompt for a printing house's name. One for the
// run; each call sets its caption.

#include <QDialog>

#include <optional>

class QLineEdit;
class QPushButton;

class TTekst2FORM final : public QDialog {
    Q_OBJECT
public:
    explicit TTekst2FORM(QWidget* rodzic);

    // The text without its outer blanks after "Ok"; nothing after a cancel.
    std::optional<QString> WprowadzTekst(const QString& tytul, const QString& tekst);

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    QLineEdit* TekstE = nullptr;
    QPushButton* OkBB = nullptr;
};
