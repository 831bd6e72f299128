/*
 * Asks whether to print for the chosen person or for everyone, and returns the answer or nothing
 * on cancel. The buttons get their captions at each call, so one instance can serve both reports
 * and documents.
 */
#include "documents/ui/wydruk/ttypwydruku3form.h"

#include "core/ui/wspolne/przyciskiokanuluj.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TTypWydruku3FORM::TTypWydruku3FORM(QWidget* rodzic)
    : QDialog(rodzic)
{
    setWindowTitle(QStringLiteral("Typ wydruku"));
    auto* grupa = new QGroupBox(QStringLiteral("Drukuj:"), this);
    RaportRB = new QRadioButton(grupa);
    // Set only here, so later calls on the same instance start from the button checked last, even
    // after a cancel.
    RaportRB->setChecked(true);
    RaportDlaWszystkichRB = new QRadioButton(grupa);
    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    OkBB = przyciski.ok;
    AnulujBB = przyciski.anuluj;
    OkBB->setDefault(true);
    connect(OkBB, &QPushButton::clicked, this, &QDialog::accept);

    auto* ukladGrupy = new QVBoxLayout(grupa);
    ukladGrupy->addWidget(RaportRB);
    ukladGrupy->addWidget(RaportDlaWszystkichRB);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(grupa);
    uklad->addLayout(przyciski.uklad);
}

std::optional<TTypWydruku3FORM::Zakres> TTypWydruku3FORM::WybierzWydrukRaportu(bool dokumenty)
{
    // The letter after & is the keyboard shortcut; the two captions shown together use different
    // ones, T and R or R and A.
    RaportRB->setText(dokumenty ? QStringLiteral("&treść dokumentu wybranej osoby")
                                : QStringLiteral("&raport dla wybranej osoby"));
    RaportDlaWszystkichRB->setText(dokumenty ? QStringLiteral("t&reść dokumentów wszystkich osób")
                                             : QStringLiteral("r&aport dla wszystkich osób"));
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // The two buttons exclude each other, so an unchecked first one means everyone.
    return RaportRB->isChecked() ? Zakres::WybranaOsoba : Zakres::WszystkieOsoby;
}
