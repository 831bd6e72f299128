/*
 * Asks for the reference level and the circumstances of an assessment and returns both, or nullopt
 * when cancelled. WybierzPunkt fills the fields and runs the dialog, and OkBBClick accepts only
 * when both are given, so the values can be read afterwards without another check.
 */
#include "group/ui/ocenianie/twyborpunktuocenyform.h"

#include "core/ui/wspolne/przyciskiokanuluj.h"
#include "core/wspolne/komunikaty.h"
#include "core/xml/dokument.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TWyborPunktuOcenyFORM::TWyborPunktuOcenyFORM(QWidget* rodzic)
    : QDialog(rodzic)
{
    setWindowTitle(QStringLiteral("Nowa ocena:"));
    PunktKontrolnyCB = new QComboBox(this);
    PunktKontrolnyCB->setObjectName(QStringLiteral("PunktKontrolnyCB"));
    OpisE = new QLineEdit(this);
    OpisE->setObjectName(QStringLiteral("OpisE"));
    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    OkBB = przyciski.ok;
    AnulujBB = przyciski.anuluj;
    OkBB->setDefault(true);
    connect(OkBB, &QPushButton::clicked, this, &TWyborPunktuOcenyFORM::OkBBClick);

    auto* pola = new QFormLayout;
    pola->setRowWrapPolicy(QFormLayout::WrapAllRows);
    pola->addRow(QStringLiteral("Względem poziomu odniesienia:"), PunktKontrolnyCB);
    pola->addRow(QStringLiteral("Okoliczności sporządzenia oceny:"), OpisE);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(pola);
    uklad->addLayout(przyciski.uklad);
    resize(360, minimumSizeHint().height());
}

std::optional<WyborPunktu> TWyborPunktuOcenyFORM::WybierzPunkt(
    const XmlWezel& punkty, int idPoziomu, const QString& opis, bool modyfikuj)
{
    ListaTekstow poziomy;
    WypelnijListeZWezla(punkty, poziomy);
    PunktKontrolnyCB->clear();
    for (int i = 0; i < poziomy.Liczba(); ++i)
        PunktKontrolnyCB->addItem(poziomy.Tekst(i), poziomy.Info(i)->Id);
    // findData gives -1 for an id not in the list. Nothing is then selected, and OK is refused
    // until the user picks a level.
    PunktKontrolnyCB->setCurrentIndex(PunktKontrolnyCB->findData(idPoziomu));
    OpisE->setText(opis);
    // When an assessment is modified its level stays fixed and only the description can change.
    PunktKontrolnyCB->setEnabled(!modyfikuj);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return WyborPunktu { PunktKontrolnyCB->currentData().toInt(), OpisE->text() };
}

void TWyborPunktuOcenyFORM::showEvent(QShowEvent* zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    // WybierzPunkt sets the enabled state before exec, so the focus can go to the first field open
    // to change.
    if (PunktKontrolnyCB->isEnabled())
        PunktKontrolnyCB->setFocus();
    else
        OpisE->setFocus();
}

void TWyborPunktuOcenyFORM::OkBBClick()
{
    if (PunktKontrolnyCB->currentIndex() < 0) {
        PokazInformacje(QStringLiteral("Punkt kontrolny nie został wybrany!"));
        PunktKontrolnyCB->setFocus();
        return;
    }
    // The trimmed text is written back, so spaces alone count as empty and WybierzPunkt returns
    // the description without them at its ends.
    OpisE->setText(OpisE->text().trimmed());
    if (OpisE->text().isEmpty()) {
        PokazInformacje(QStringLiteral("Należy opisać okoliczności sporządzenia oceny!"));
        OpisE->setFocus();
        return;
    }
    accept();
}
