#pragma once
// Recovery of access to a protected file whose password is lost: the
// service mails an unlock code to the file's recovery address, and the user
// pastes it here in place of the password.

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <optional>

class QLineEdit;
class QPushButton;

class THaslo3Form : public QDialog {
    Q_OBJECT
public:
    explicit THaslo3Form(QWidget* rodzic = nullptr);

    // Shows the file's recovery address and an empty code field modally.
    // The pasted code (trimmed) on OK; nothing on cancel.
    std::optional<QString> OdzyskajDostep(
        const QString& email, const QString& sciezka, const QByteArray& blok);

    QLineEdit* EMailE;
    QPushButton* WyslijB;
    QLineEdit* KodWeE;
    QPushButton* OkBB;
    QPushButton* AnulujBB;

private:
    void WyslijBClick();
    void OkBBClick();

    QString sciezka;
    QByteArray blok;
};
