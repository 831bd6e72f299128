/*
 * Modal dialog that asks for one inflected form of a surname. UzupelnijForme shows the nominative
 * read-only, offers the form of the requested case for editing, and on acceptance writes it to the
 * numbered attribute it was read from. OkBBClick trims the text before accepting, so the stored
 * form has no blanks at either end.
 */
#include "core/ui/tnowaformanazwiskaform.h"

#include "core/odmiany.h"
#include "core/ui/polaformy.h"
#include "core/ui/przyciskiokanuluj.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The surname's nominative NA; the other cases follow it.
constexpr int pozycjaMianownika = 3;

} // namespace

TNowaFormaNazwiskaFORM::TNowaFormaNazwiskaFORM(QWidget* rodzic)
    : QDialog(rodzic)
    , Nazwisko_ME(NowePole(this, QStringLiteral("Nazwisko_ME")))
    , Nazwisko_PrzyE(NowePole(this, QStringLiteral("Nazwisko_PrzyE")))
{
    setWindowTitle(QStringLiteral("Wprowadź odpowiednią formę"));
    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    OkBB = przyciski.ok;
    AnulujBB = przyciski.anuluj;
    Nazwisko_ME->setReadOnly(true);
    // Read-only edits still take the focus by default; this keeps Tab and clicks off the
    // nominative, which is also absent from the tab order below.
    Nazwisko_ME->setFocusPolicy(Qt::NoFocus);
    auto* siatka = new QGridLayout;
    DodajPole(siatka, 0, 0, QStringLiteral("Nazwisko w mianowniku:"), Nazwisko_ME);
    Nazwisko_PrzyL = DodajPole(siatka, 1, 0, QString(), Nazwisko_PrzyE);
    siatka->setColumnMinimumWidth(1, 200);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(siatka);
    uklad->addLayout(przyciski.uklad);
    UstawKolejnosc({ Nazwisko_PrzyE, OkBB, AnulujBB });
    connect(OkBB, &QPushButton::clicked, this, &TNowaFormaNazwiskaFORM::OkBBClick);
}

void TNowaFormaNazwiskaFORM::UzupelnijForme(XmlWezel osoba, int przypadek)
{
    // Case 0 is the nominative itself. The permitted range reaches attributes 3 to 9; case 2, for
    // example, is read from and written to number 5.
    if (przypadek < 0 || przypadek > 6)
        return;
    Nazwisko_ME->setText(osoba.AtrybutNr(pozycjaMianownika));
    Nazwisko_PrzyE->setText(osoba.AtrybutNr(pozycjaMianownika + przypadek));
    Nazwisko_PrzyL->setText(QStringLiteral("Nazwisko w ") + EtykietaPrzypadku(przypadek));
    Nazwisko_PrzyE->setFocus();
    if (exec() == QDialog::Accepted)
        osoba.UstawAtrybutNr(pozycjaMianownika + przypadek, Nazwisko_PrzyE->text());
}

void TNowaFormaNazwiskaFORM::OkBBClick()
{
    Nazwisko_PrzyE->setText(Nazwisko_PrzyE->text().trimmed());
    accept();
}
