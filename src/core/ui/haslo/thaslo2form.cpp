#include "core/ui/haslo/thaslo2form.h"

#include "core/pliki/haslo.h"
#include "core/ui/wspolne/przyciskiokanuluj.h"
#include "core/ui/haslo/thaslo3form.h"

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

bool THaslo2Form::PodajKlucz(
    QString& klucz, const QString& email, const QByteArray& blokOdzyskiwania, const QString& sciezka)
{
    this->email = email;
    this->sciezka = sciezka;
    blok = blokOdzyskiwania;
    kod.clear();
    HasloE->setText(QString());
    HasloE->setFocus();
    const int wynik = exec();
    bool podany = false;
    if (wynik == QDialog::Accepted)
        podany = KluczHasla(HasloE->text(), klucz);
    else if (wynik == wynikKodu) {
        klucz = kod;
        podany = true;
    }
    // Neither the password nor the code stays in the prompt.
    HasloE->setText(QString());
    kod.clear();
    blok.clear();
    return podany;
}

THaslo2Form& OknoHasla2()
{
    // Lives for the rest of the run, like the program's other dialogs.
    static THaslo2Form* const okno = [] {
        auto* nowe = new THaslo2Form;
        UstawZrodloHasla(nowe);
        return nowe;
    }();
    return *okno;
}

void THaslo2Form::NiePamietamClick()
{
    if (Odzyskiwanie->OdzyskajDostep(email, sciezka, kod, blok))
        done(wynikKodu);
}
