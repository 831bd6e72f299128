/*
 * Shows the recovery address, requests an unlock code and takes the code pasted back.
 * OdzyskajDostep keeps the path and the block in members while the dialog runs, because
 * WyslijBClick sends them with the address. Sending leaves the dialog open; OK closes it only
 * after SprawdzKodOdblokowujacy approves the code, so a returned code has passed that check.
 */
#include "core/ui/haslo/thaslo3form.h"

#include "core/pliki/haslo.h"
#include "core/ui/wspolne/przyciskiokanuluj.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

THaslo3Form::THaslo3Form(QWidget* rodzic)
    : QDialog(rodzic)
    , EMailE(new QLineEdit(this))
    , WyslijB(new QPushButton(QStringLiteral("Wyślij"), this))
    , KodWeE(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Odzyskiwanie dostępu do pliku po utracie hasła"));
    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    OkBB = przyciski.ok;
    AnulujBB = przyciski.anuluj;
    EMailE->setReadOnly(true);
    // The code opens the file as the password does, so it is masked too.
    KodWeE->setEchoMode(QLineEdit::Password);
    // Push buttons in a QDialog are auto-default, so Enter in the code field could otherwise send
    // a request instead of confirming the code.
    WyslijB->setAutoDefault(false);
    auto* emailL = new QLabel(QStringLiteral("Adres e-mail do przesłania kodu odblokowującego:"), this);
    emailL->setBuddy(EMailE);
    auto* kodL = new QLabel(QStringLiteral("Wklej kod odblokowujący otrzymany w e-mailu:"), this);
    kodL->setBuddy(KodWeE);
    auto* siatka = new QGridLayout;
    siatka->addWidget(emailL, 0, 0, 1, 2);
    siatka->addWidget(EMailE, 1, 0);
    siatka->addWidget(WyslijB, 1, 1);
    siatka->addWidget(kodL, 2, 0, 1, 2);
    siatka->addWidget(KodWeE, 3, 0, 1, 2);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(siatka);
    uklad->addLayout(przyciski.uklad);
    setMinimumWidth(420);
    connect(WyslijB, &QPushButton::clicked, this, &THaslo3Form::WyslijBClick);
    connect(OkBB, &QPushButton::clicked, this, &THaslo3Form::OkBBClick);
}

std::optional<QString> THaslo3Form::OdzyskajDostep(
    const QString& email, const QString& sciezka, const QByteArray& blok)
{
    this->sciezka = sciezka;
    this->blok = blok;
    EMailE->setText(email);
    KodWeE->setText(QString());
    KodWeE->setFocus();
    std::optional<QString> kod;
    if (exec() == QDialog::Accepted)
        kod = KodWeE->text();
    // The code opens the file like its password: nothing keeps it here.
    KodWeE->setText(QString());
    // The parameter has the member's name, so this-> is what reaches the kept copy.
    this->blok.clear();
    return kod;
}

void THaslo3Form::WyslijBClick()
{
    // The request gets a local copy of the address, and the field shows that copy afterwards even
    // when sending fails. The cursor moves to the code field only after a successful request.
    QString email = EMailE->text();
    const bool wyslane = WyslijProsbeOKod(email, sciezka, blok);
    EMailE->setText(email);
    if (wyslane)
        KodWeE->setFocus();
}

void THaslo3Form::OkBBClick()
{
    QString kod = KodWeE->text();
    const bool poprawny = SprawdzKodOdblokowujacy(kod);
    // The field must hold the checked text before accept(), since OdzyskajDostep reads the code
    // from it. A rejected code stays there to be corrected.
    KodWeE->setText(kod);
    if (poprawny)
        accept();
}
