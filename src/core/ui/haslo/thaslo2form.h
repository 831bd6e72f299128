#pragma once
// The password prompt of a protected file, asked once per attempt while the
// file is opened; its link leads to the recovery of a lost password.

#include "core/pliki/kontenery.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class THaslo3Form;

class THaslo2Form : public QDialog, public ZrodloHasla {
    Q_OBJECT
public:
    explicit THaslo2Form(QWidget* rodzic = nullptr);

    // Shows the prompt modally with an empty password field. OK gives the
    // key string of the password exactly as typed (blanks count); an unlock
    // code got through "Nie pamiętam hasła" is given as the key string
    // itself. False when the user cancels. Whether the key opens the file
    // is the caller's trial.
    bool PodajKlucz(QString& klucz, const QString& email, const QByteArray& blokOdzyskiwania,
        const QString& sciezka) override;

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

// The program's one password prompt, made on first use; from then on the
// containers ask for the passwords of protected files through it.
THaslo2Form& OknoHasla2();
