/*
 * Modal dialog that asks for a first name and its diminutive. PodajImie fills the two edits and
 * runs the dialog; the OK button leads to OkBBClick, which accepts only after SprawdzNoweImie has
 * agreed. The edits carry the checked texts from that slot back to PodajImie, which reads them
 * once exec returns.
 */
#include "core/ui/slowniki/tnoweimieform.h"

#include "core/slowniki/odmiany.h"
#include "core/ui/slowniki/polaformy.h"
#include "core/ui/wspolne/przyciskiokanuluj.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TNoweImieFORM::TNoweImieFORM(QWidget* rodzic)
    : QDialog(rodzic)
    , ImieE(NowePole(this, QStringLiteral("ImieE")))
    , ZdrobnienieE(NowePole(this, QStringLiteral("ZdrobnienieE")))
{
    setWindowTitle(QStringLiteral("Podaj imię i zdrobnienie"));
    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    OkBB = przyciski.ok;
    AnulujBB = przyciski.anuluj;
    auto* siatka = new QGridLayout;
    DodajPole(siatka, 0, 0, QStringLiteral("Imię:"), ImieE);
    DodajPole(siatka, 1, 0, QStringLiteral("Zdrobnienie:"), ZdrobnienieE);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(siatka);
    uklad->addLayout(przyciski.uklad);
    setMinimumWidth(320);
    UstawKolejnosc({ ImieE, ZdrobnienieE, OkBB, AnulujBB });
    connect(OkBB, &QPushButton::clicked, this, &TNoweImieFORM::OkBBClick);
}

std::optional<NoweImie> TNoweImieFORM::PodajImie(const QString& imie, const QString& zdrobnienie)
{
    ImieE->setText(imie);
    ZdrobnienieE->setText(zdrobnienie);
    UstawFokusNaPierwszymPustym({ ImieE, ZdrobnienieE }, ImieE);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return NoweImie { ImieE->text(), ZdrobnienieE->text() };
}

void TNoweImieFORM::OkBBClick()
{
    QString imie = ImieE->text();
    QString zdrobnienie = ZdrobnienieE->text();
    const bool dobre = SprawdzNoweImie(imie, zdrobnienie);
    // Written back before the verdict is looked at, so the edits show the texts as the check left
    // them even on refusal, and PodajImie reads the same texts after accept.
    ImieE->setText(imie);
    ZdrobnienieE->setText(zdrobnienie);
    if (!dobre) {
        ImieE->setFocus();
        return;
    }
    accept();
}
