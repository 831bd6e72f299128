#pragma once
// The password prompt of a protected file, asked once per attempt while the
// file is opened; its link leads to the recovery of a lost password.

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class THaslo3Form;

class THaslo2Form : public QDialog {
    Q_OBJECT
public:
    explicit THaslo2Form(QWidget* rodzic = nullptr);

    // Shows the prompt modally with an empty password field. OK gives the
    // key string of the password exactly as typed (blanks count); an unlock
    // code got through "Nie pamiętam hasła" is given as the key string
    // itself. Nothing when the user cancels. Whether the key opens the file
    // is the caller's trial.
    std::optional<QString> PodajKlucz(
        const QString& email, const QByteArray& blokOdzyskiwania, const QString& sciezka);

    QLineEdit* HasloE;
    QLabel* NiePamietamL;
    QPushButton* OkBB;
    QPushButton* AnulujBB;
    THaslo3Form* Odzyskiwanie;

private:
    void NiePamietamClick();

    QString email;
    QString sciezka;
    QByteArray blok;
    QString kod;
};
