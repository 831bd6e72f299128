/*
 * Asks what the notes printout is to cover and hands back the answer as one value, or nothing on
 * cancel. The constructor takes the group-or-pupil choice from UtworzWyborOsobyWydruku and adds
 * the recommendations box and the buttons; WybierzWydrukNotatek then fills the pupil list, runs
 * the dialog modally and reads the controls.
 */
#include "group/ui/ttypwydruku2form.h"

#include "core/ui/wspolne/przyciskiokanuluj.h"
#include "group/ui/drzewostatystyk.h"
#include "group/ui/wyborosobywydruku.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

TTypWydruku2FORM::TTypWydruku2FORM(QWidget* rodzic)
    : QDialog(rodzic)
{
    setWindowTitle(QStringLiteral("Typ wydruku"));
    wyborOsoby = UtworzWyborOsobyWydruku(this, QStringLiteral("Drukuj notatki:"),
        QStringLiteral("dotyczące &grupy i wszystkich osób"), QStringLiteral("dotyczące wybranej &osoby:"));
    // These members point at the same widgets as wyborOsoby, through which the choice is read, so
    // they must not be set to others.
    GrupaRG = wyborOsoby.grupa;
    OsobaRG = wyborOsoby.osoba;
    OsobyCB = wyborOsoby.osoby;
    ZaleceniaCB = new QCheckBox(QStringLiteral("wraz z &zaleceniami dla oceniającego"), this);
    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    OkBB = przyciski.ok;
    AnulujBB = przyciski.anuluj;
    OkBB->setDefault(true);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(wyborOsoby.ramka);
    uklad->addWidget(ZaleceniaCB);
    uklad->addLayout(przyciski.uklad);

    connect(OkBB, &QPushButton::clicked, this, &QDialog::accept);
}

std::optional<WyborWydrukuNotatek> TTypWydruku2FORM::WybierzWydrukNotatek(
    const QStringList& osoby, int wybranaOsoba)
{
    UstawPozycjeCombo(OsobyCB, osoby, wybranaOsoba);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return WyborWydrukuNotatek { wyborOsoby.Wybor(), ZaleceniaCB->isChecked() };
}
