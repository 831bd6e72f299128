/*
 * Provides the frame on which the notes and personal-data option dialogs are built. The
 * constructor lays out the choice of group or pupil above the buttons, a derived class may slip
 * its own controls between them with DodajPonizej, and WybierzOsobe runs the dialog and reads the
 * result.
 */
#include "group/ui/wydruk/ttypwydrukuosobform.h"

#include "core/ui/wspolne/przyciskiokanuluj.h"
#include "group/ui/statystyki/drzewostatystyk.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TTypWydrukuOsobFORM::TTypWydrukuOsobFORM(
    const QString& tytul, const QString& grupa, const QString& osoba, QWidget* rodzic)
    : QDialog(rodzic)
{
    setWindowTitle(QStringLiteral("Typ wydruku"));
    auto* ramka = new QGroupBox(tytul, this);
    GrupaRG = new QRadioButton(grupa, ramka);
    GrupaRG->setChecked(true);
    OsobaRG = new QRadioButton(osoba, ramka);
    OsobyCB = new QComboBox(ramka);
    // Matches the unchecked pupil button; the connection below takes over from the first change
    // on.
    OsobyCB->setEnabled(false);
    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    OkBB = przyciski.ok;
    AnulujBB = przyciski.anuluj;
    OkBB->setDefault(true);

    auto* ukladRamki = new QVBoxLayout(ramka);
    ukladRamki->addWidget(GrupaRG);
    ukladRamki->addWidget(OsobaRG);
    ukladRamki->addWidget(OsobyCB);
    uklad = new QVBoxLayout(this);
    uklad->addWidget(ramka);
    uklad->addLayout(przyciski.uklad);

    connect(OsobaRG, &QRadioButton::toggled, OsobyCB, &QComboBox::setEnabled);
    connect(OkBB, &QPushButton::clicked, this, &QDialog::accept);
}

void TTypWydrukuOsobFORM::DodajPonizej(QWidget* kontrolka)
{
    // The button row is the layout's last item and has to stay so. With the box and the buttons
    // the count is 2, so a first control goes in at 1 and a second at 2, below the first.
    uklad->insertWidget(uklad->count() - 1, kontrolka);
}

std::optional<int> TTypWydrukuOsobFORM::WybierzOsobe(const QStringList& osoby, int wybrana)
{
    UstawPozycjeCombo(OsobyCB, osoby, wybrana);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return GrupaRG->isChecked() ? -1 : OsobyCB->currentIndex();
}
