/*
 * Asks whether the personal-data report is for every pupil or for one, and returns -1, a row of
 * the list, or nothing on cancel. The constructor joins the shared group-or-pupil box with the
 * button row; each call refills the list before the dialog is shown.
 */
#include "group/ui/ttypwydruku5form.h"

#include "core/ui/wspolne/przyciskiokanuluj.h"
#include "group/ui/drzewostatystyk.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

TTypWydruku5FORM::TTypWydruku5FORM(QWidget* rodzic)
    : QDialog(rodzic)
{
    setWindowTitle(QStringLiteral("Typ wydruku"));
    wyborOsoby = UtworzWyborOsobyWydruku(this, QStringLiteral("Drukuj raport:"),
        QStringLiteral("dla wszystkich osób"), QStringLiteral("dla wybranej &osoby:"));
    GrupaRG = wyborOsoby.grupa;
    OsobaRG = wyborOsoby.osoba;
    OsobyCB = wyborOsoby.osoby;
    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    OkBB = przyciski.ok;
    AnulujBB = przyciski.anuluj;
    OkBB->setDefault(true);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(wyborOsoby.ramka);
    uklad->addLayout(przyciski.uklad);

    connect(OkBB, &QPushButton::clicked, this, &QDialog::accept);
}

std::optional<int> TTypWydruku5FORM::WybierzWydrukDanychOsobowych(const QStringList& osoby, int wybranyWiersz)
{
    // A call with no row selected passes 0 in place of -1, so the list is asked to start at its
    // first pupil; a row such as 3 goes through unchanged.
    UstawPozycjeCombo(OsobyCB, osoby, wybranyWiersz >= 0 ? wybranyWiersz : 0);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return wyborOsoby.Wybor();
}
