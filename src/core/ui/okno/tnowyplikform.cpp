/*
 * Asks which grading schema a new group is to use and hands back its path, or nothing when the
 * user backs out. The path offered by the caller and one picked later through the chooser dialog
 * both pass through UstawSchemat, which keeps the stored path, the name shown and the OK button in
 * step.
 */
#include "core/ui/okno/tnowyplikform.h"

#include "core/program/wyborschematu.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/twyborschematuform.h"
#include "core/ui/wspolne/przyciskiokanuluj.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TNowyPlikFORM::TNowyPlikFORM(TWyborSchematuFORM& wybor, QWidget* rodzic)
    : QDialog(rodzic)
    , NazwaSchematuE(new QLineEdit(this))
    , ZmienB(new QPushButton(QStringLiteral("Zmień ..."), this))
    , wybor(wybor)
{
    setWindowTitle(QStringLiteral("Nowa oceniana grupa"));
    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    OkB = przyciski.ok;
    AnulujB = przyciski.anuluj;
    NazwaSchematuE->setReadOnly(true);
    ZmienB->setToolTip(QStringLiteral("Zmień schemat oceniania"));
    // Buttons in a dialog are auto-default, so with the focus here Enter would open the chooser
    // rather than press the dialog's default button.
    ZmienB->setAutoDefault(false);
    auto* etykieta
        = new QLabel(QStringLiteral("Grupa zostanie oceniona za pomocą schematu oceniania:"), this);
    etykieta->setBuddy(NazwaSchematuE);
    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(NazwaSchematuE, 1);
    wiersz->addWidget(ZmienB);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(etykieta);
    uklad->addLayout(wiersz);
    uklad->addLayout(przyciski.uklad);
    setMinimumWidth(460);
    connect(ZmienB, &QPushButton::clicked, this, &TNowyPlikFORM::ZmienBClick);
    connect(OkB, &QPushButton::clicked, this, &QDialog::accept);
}

TNowyPlikFORM::TNowyPlikFORM(DialogiProgramu& dialogi, QWidget* rodzic)
    : TNowyPlikFORM(dialogi.Dialog<TWyborSchematuFORM>(), rodzic)
{
}

std::optional<QString> TNowyPlikFORM::WybierzSchematGrupy(const QString& sciezka)
{
    // A remembered schema whose file is gone counts as none: the field starts empty and OK stays
    // off until another is chosen.
    UstawSchemat(QFileInfo(sciezka).isFile() ? sciezka : QString());
    if (exec() != QDialog::Accepted || sciezkaSchematu.isEmpty())
        return std::nullopt;
    return sciezkaSchematu;
}

void TNowyPlikFORM::UstawSchemat(const QString& sciezka)
{
    // The one place that changes the path; an empty one is allowed and means no schema.
    sciezkaSchematu = sciezka;
    NazwaSchematu = NazwaBezRozszerzenia(sciezka);
    KatalogSchematu = KatalogPliku(sciezka);
    NazwaSchematuE->setText(NazwaSchematu);
    OkB->setEnabled(!sciezka.isEmpty());
}

void TNowyPlikFORM::ZmienBClick()
{
    // No value from the chooser leaves the earlier schema in place.
    if (const std::optional<QString> sciezka = wybor.WybierzSchemat(sciezkaSchematu))
        UstawSchemat(*sciezka);
}
