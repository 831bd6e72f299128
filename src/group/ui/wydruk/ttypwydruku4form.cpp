/*
 * Asks whose profile to print, one pupil's, every pupil's or the group's, and whether a pupil's is
 * set against the group's results. The constructor builds the controls and the rules that enable
 * them; WybierzWydrukProfilu fills the list, runs the dialog modally and turns the buttons into
 * one value.
 */
#include "group/ui/wydruk/ttypwydruku4form.h"

#include "core/ui/wspolne/przyciskiokanuluj.h"
#include "group/ui/statystyki/drzewostatystyk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TTypWydruku4FORM::TTypWydruku4FORM(QWidget* rodzic)
    : QDialog(rodzic)
{
    setWindowTitle(QStringLiteral("Typ wydruku"));
    auto* grupa = new QGroupBox(QStringLiteral("Drukuj profil osiągnięć:"), this);
    OsobaRG = new QRadioButton(QStringLiteral("wybranej &osoby:"), grupa);
    // The pupil choice starts checked, so the list beside it may start enabled, and both agree
    // before the signals are connected.
    OsobaRG->setChecked(true);
    OsobyCB = new QComboBox(grupa);
    GrupaRG = new QRadioButton(QStringLiteral("&wszystkich osób w grupie"), grupa);
    SredniaRG = new QRadioButton(QStringLiteral("grupy"), grupa);
    SredniaCB = new QCheckBox(QStringLiteral("na tle osiągnięć grupy"), this);
    SredniaCB->setChecked(true);
    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    OkBB = przyciski.ok;
    AnulujBB = przyciski.anuluj;
    OkBB->setDefault(true);

    auto* ukladGrupy = new QVBoxLayout(grupa);
    // The order here is the order on screen: the list has to follow OsobaRG directly to stand
    // under its own button.
    for (QWidget* w : std::initializer_list<QWidget*> { OsobaRG, OsobyCB, GrupaRG, SredniaRG })
        ukladGrupy->addWidget(w);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(grupa);
    uklad->addWidget(SredniaCB);
    uklad->addLayout(przyciski.uklad);

    // The pupil list serves only one pupil's profile, the flag only a
    // pupil's.
    connect(OsobaRG, &QRadioButton::toggled, OsobyCB, &QComboBox::setEnabled);
    // Disabling the box keeps its check mark, so going back to a pupil's profile finds the earlier
    // setting.
    connect(
        SredniaRG, &QRadioButton::toggled, SredniaCB, [this](bool grupy) { SredniaCB->setEnabled(!grupy); });
    connect(OkBB, &QPushButton::clicked, this, &QDialog::accept);
}

std::optional<WyborWydrukuProfilu> TTypWydruku4FORM::WybierzWydrukProfilu(
    const QStringList& osoby, int wybranaOsoba)
{
    UstawPozycjeCombo(OsobyCB, osoby, wybranaOsoba);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // Must come before the flag is read: SredniaCB may still be checked though disabled, and the
    // group's profile has to ignore it.
    if (SredniaRG->isChecked())
        return WyborWydrukuProfilu {};
    return WyborWydrukuProfilu { GrupaRG->isChecked() ? WyborWydrukuProfilu::WszystkieOsoby
                                                      : OsobyCB->currentIndex(),
        SredniaCB->isChecked() };
}
