#include "group/ui/ttypwydruku2form.h"

#include "core/ui/wspolne/przyciskiokanuluj.h"
#include "group/ui/drzewostatystyk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TTypWydruku2FORM::TTypWydruku2FORM(QWidget* rodzic)
    : QDialog(rodzic)
{
    setWindowTitle(QStringLiteral("Typ wydruku"));
    auto* grupa = new QGroupBox(QStringLiteral("Drukuj notatki:"), this);
    GrupaRG = new QRadioButton(QStringLiteral("dotyczące &grupy i wszystkich osób"), grupa);
    GrupaRG->setChecked(true);
    OsobaRG = new QRadioButton(QStringLiteral("dotyczące wybranej &osoby:"), grupa);
    OsobyCB = new QComboBox(grupa);
    OsobyCB->setEnabled(false);
    ZaleceniaCB = new QCheckBox(QStringLiteral("wraz z &zaleceniami dla oceniającego"), this);
    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    OkBB = przyciski.ok;
    AnulujBB = przyciski.anuluj;
    OkBB->setDefault(true);

    auto* ukladGrupy = new QVBoxLayout(grupa);
    ukladGrupy->addWidget(GrupaRG);
    ukladGrupy->addWidget(OsobaRG);
    ukladGrupy->addWidget(OsobyCB);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(grupa);
    uklad->addWidget(ZaleceniaCB);
    uklad->addLayout(przyciski.uklad);

    connect(OsobaRG, &QRadioButton::toggled, OsobyCB, &QComboBox::setEnabled);
    connect(OkBB, &QPushButton::clicked, this, &QDialog::accept);
}

std::optional<WyborWydrukuNotatek> TTypWydruku2FORM::WybierzWydrukNotatek(
    const QStringList& osoby, int wybranaOsoba)
{
    UstawPozycjeCombo(OsobyCB, osoby, wybranaOsoba);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return WyborWydrukuNotatek { GrupaRG->isChecked() ? -1 : OsobyCB->currentIndex(),
        ZaleceniaCB->isChecked() };
}
