/*
 * Collects a new password typed twice, an address and the choice to save at once. PodajHasloPliku
 * runs the dialog, while OK goes through OkBBClick, which closes it only when SprawdzHasloPliku
 * names no field. The check's texts are written back to the fields first, so the result is read
 * from what was checked.
 */
#include "core/ui/haslo/thaslo1form.h"

#include "core/pliki/haslo.h"
#include "core/ui/wspolne/przyciskiokanuluj.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

THaslo1Form::THaslo1Form(QWidget* rodzic)
    : QDialog(rodzic)
    , Haslo1E(new QLineEdit(this))
    , Haslo2E(new QLineEdit(this))
    , EMailE(new QLineEdit(this))
    , ZapisCB(new QCheckBox(QStringLiteral("Zapisz plik po ustaleniu hasła"), this))
{
    setWindowTitle(QStringLiteral("Hasło dostępu do pliku"));
    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    OkBB = przyciski.ok;
    AnulujBB = przyciski.anuluj;
    Haslo1E->setEchoMode(QLineEdit::Password);
    Haslo2E->setEchoMode(QLineEdit::Password);
    ZapisCB->setChecked(true);
    auto* uklad = new QVBoxLayout(this);
    // The captions are plain char strings with Polish letters, so the loop converts them with
    // fromUtf8.
    const std::pair<const char*, QLineEdit*> pola[] = {
        { "Hasło:", Haslo1E },
        { "Powtórzone hasło:", Haslo2E },
        { "Adres e-mail do ewentualnego odzyskania hasła:", EMailE },
    };
    for (const auto& [tekst, pole] : pola) {
        auto* etykieta = new QLabel(QString::fromUtf8(tekst), this);
        etykieta->setBuddy(pole);
        uklad->addWidget(etykieta);
        uklad->addWidget(pole);
    }
    uklad->addWidget(ZapisCB);
    uklad->addLayout(przyciski.uklad);
    setMinimumWidth(360);
    connect(OkBB, &QPushButton::clicked, this, &THaslo1Form::OkBBClick);
}

std::optional<HasloPliku> THaslo1Form::PodajHasloPliku(const QString& email)
{
    WyczyscHasla();
    EMailE->setText(email);
    Haslo1E->setFocus();
    std::optional<HasloPliku> wynik;
    if (exec() == QDialog::Accepted)
        wynik = HasloPliku { Haslo1E->text(), EMailE->text(), ZapisCB->isChecked() };
    // This runs after OK and cancel alike, and only once the result holds its own copy of the
    // password; clearing earlier would return an empty one.
    WyczyscHasla();
    return wynik;
}

void THaslo1Form::OkBBClick()
{
    PolaHaslaPliku pola { Haslo1E->text(), Haslo2E->text(), EMailE->text() };
    const PoleHaslaPliku pole = SprawdzHasloPliku(pola);
    // The check works on the struct, not on the fields. Without this write-back PodajHasloPliku
    // would return the texts as typed.
    Haslo1E->setText(pola.haslo1);
    Haslo2E->setText(pola.haslo2);
    EMailE->setText(pola.email);
    switch (pole) {
    // Any other answer leaves the dialog open with the cursor in the field to correct.
    case PoleHaslaPliku::Zadne:
        accept();
        break;
    case PoleHaslaPliku::Haslo1:
        Haslo1E->setFocus();
        break;
    case PoleHaslaPliku::Haslo2:
        Haslo2E->setFocus();
        break;
    case PoleHaslaPliku::EMail:
        EMailE->setFocus();
        break;
    }
}

// The password is the caller's once it is given; the dialog keeps no copy.
void THaslo1Form::WyczyscHasla()
{
    Haslo1E->setText(QString());
    Haslo2E->setText(QString());
}
