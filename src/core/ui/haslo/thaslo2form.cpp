/*
 * Asks for a protected file's password and turns either of two answers into one key string.
 * PodajKlucz keeps the file's details in members, because the link's slot needs them while the
 * dialog runs, and then tells the answers apart by the result of exec(). A typed password is
 * converted by KluczHasla; a code that NiePamietamClick left in kod is passed on unconverted.
 */
#include "core/ui/haslo/thaslo2form.h"

#include "core/pliki/haslo.h"
#include "core/ui/haslo/thaslo3form.h"
#include "core/ui/wspolne/przyciskiokanuluj.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The result of the prompt when an unlock code took the password's place.
constexpr int wynikKodu = QDialogButtonBox::Yes;

} // namespace

THaslo2Form::THaslo2Form(QWidget* rodzic)
    : QDialog(rodzic)
    , HasloE(new QLineEdit(this))
    , NiePamietamL(new QLabel(QStringLiteral("<a href=\"odzyskaj\" style=\"color: blue; text-decoration: "
                                             "underline\">Nie pamiętam hasła</a>"),
          this))
    , Odzyskiwanie(new THaslo3Form(this))
{
    setWindowTitle(QStringLiteral("Plik zabezpieczony hasłem"));
    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    OkBB = przyciski.ok;
    AnulujBB = przyciski.anuluj;
    HasloE->setEchoMode(QLineEdit::Password);
    NiePamietamL->setTextFormat(Qt::RichText);
    // The keyboard flag lets the link be reached and activated without a mouse. Activation emits
    // linkActivated, and the href itself is not opened.
    NiePamietamL->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    NiePamietamL->setCursor(Qt::PointingHandCursor);
    auto* hasloL = new QLabel(QStringLiteral("Hasło:"), this);
    hasloL->setBuddy(HasloE);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(hasloL);
    uklad->addWidget(HasloE);
    uklad->addWidget(NiePamietamL, 0, Qt::AlignRight);
    uklad->addLayout(przyciski.uklad);
    setMinimumWidth(320);
    connect(OkBB, &QPushButton::clicked, this, &QDialog::accept);
    connect(NiePamietamL, &QLabel::linkActivated, this, &THaslo2Form::NiePamietamClick);
}

std::optional<QString> THaslo2Form::PodajKlucz(
    const QString& email, const QByteArray& blokOdzyskiwania, const QString& sciezka)
{
    this->email = email;
    this->sciezka = sciezka;
    blok = blokOdzyskiwania;
    kod.clear();
    HasloE->setText(QString());
    HasloE->setFocus();
    // The result is 1 for OK, 0 for cancel, or the value given to done(), which must differ from
    // both to mark a code.
    const int wynik = exec();
    std::optional<QString> klucz;
    // If KluczHasla returns false, klucz stays empty and the caller gets the same answer as after
    // a cancel.
    if (wynik == QDialog::Accepted) {
        QString zHasla;
        if (KluczHasla(HasloE->text(), zHasla))
            klucz = zHasla;
    } else if (wynik == wynikKodu)
        klucz = kod;
    // Neither the password nor the code stays in the prompt.
    HasloE->setText(QString());
    kod.clear();
    blok.clear();
    return klucz;
}

void THaslo2Form::NiePamietamClick()
{
    // A cancelled recovery gives nothing, so the prompt stays open and the password can still be
    // typed.
    if (const std::optional<QString> odzyskany = Odzyskiwanie->OdzyskajDostep(email, sciezka, blok)) {
        kod = *odzyskany;
        done(wynikKodu);
    }
}
