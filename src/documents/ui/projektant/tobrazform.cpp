/*
 * Edits the file and the two sizes of a page background as plain text and tells the caller how the
 * dialog was left. EdytujTlo fills the fields and runs the dialog; the OK and remove buttons both
 * end in OkBBClick, which checks the sizes, records the outcome and closes. Nothing is stored
 * here: acting on the returned outcome and values is left to the caller.
 */
#include "documents/ui/projektant/tobrazform.h"

#include "core/program/srodowisko.h"
#include "core/ui/okno/oknaplikow.h"
#include "core/ui/wspolne/przyciskiokanuluj.h"
#include "core/wspolne/komunikaty.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLineEdit* Pole(const QString& nazwa, QWidget* rodzic)
{
    auto* pole = new QLineEdit(rodzic);
    pole->setObjectName(nazwa);
    return pole;
}

} // namespace

TObrazFORM::TObrazFORM(QWidget* rodzic)
    : QDialog(rodzic)
{
    setWindowTitle(u"Tło dokumentu"_s);
    PlikE = Pole(u"PlikE"_s, this);
    PlikE->setMinimumWidth(320);
    auto* adres = new QToolButton(this);
    adres->setObjectName(u"ModyfikujAdresSB"_s);
    adres->setText(u"..."_s);
    adres->setToolTip(u"Zmiana pliku tła"_s);
    SzerokoscE = Pole(u"SzerokoscE"_s, this);
    WysokoscE = Pole(u"WysokoscE"_s, this);
    OPD = new QFileDialog(this);
    OPD->setOption(QFileDialog::DontUseNativeDialog);
    OPD->setFileMode(QFileDialog::ExistingFile);
    OPD->setNameFilters(FiltryOkna(u"Wszystkie (*.jpg;*.jpeg;*.bmp)|*.jpg;*.jpeg;*.bmp"_s));
    OPD->setDirectory(Program().KatalogObrazow);

    auto* usun = new QPushButton(u"Usuń tło"_s, this);
    usun->setObjectName(u"UsunB"_s);
    // Keeps the focus from making this button the default one, a role meant for OK.
    usun->setAutoDefault(false);
    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    przyciski.ok->setDefault(true);
    przyciski.ok->setObjectName(u"OkBB"_s);
    przyciski.anuluj->setObjectName(u"AnulujBB"_s);
    przyciski.uklad->insertWidget(0, usun);
    connect(przyciski.ok, &QPushButton::clicked, this, [this] { OkBBClick(Wynik::Ok); });
    connect(usun, &QPushButton::clicked, this, [this] { OkBBClick(Wynik::UsunTlo); });
    connect(adres, &QToolButton::clicked, this, &TObrazFORM::ModyfikujAdresSBClick);

    auto* plik = new QHBoxLayout;
    plik->addWidget(PlikE, 1);
    plik->addWidget(adres);
    auto* wymiary = new QFormLayout;
    wymiary->addRow(u"Szerokość [mm]:"_s, SzerokoscE);
    wymiary->addRow(u"Wysokość [mm]:"_s, WysokoscE);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(new QLabel(u"Obraz tła:"_s, this));
    uklad->addLayout(plik);
    uklad->addLayout(wymiary);
    uklad->addLayout(przyciski.uklad);
}

TObrazFORM::Edycja TObrazFORM::EdytujTlo(const TloStrony& tlo)
{
    PlikE->setText(tlo.Plik);
    SzerokoscE->setText(tlo.Szerokosc);
    WysokoscE->setText(tlo.Wysokosc);
    // Set before each run, so that the outcome of an earlier one cannot remain.
    wynik = Wynik::Anuluj;
    if (exec() != QDialog::Accepted)
        return {};
    // Removal returns the field texts as well, so the caller must go by the outcome, not by an
    // empty file name.
    return { wynik, { PlikE->text(), SzerokoscE->text(), WysokoscE->text() } };
}

void TObrazFORM::ModyfikujAdresSBClick()
{
    OPD->selectFile(PlikE->text());
    // Cancelling keeps the old path. A new file changes only the path; the sizes stay as typed.
    if (OPD->exec() == QDialog::Accepted && !OPD->selectedFiles().isEmpty())
        PlikE->setText(OPD->selectedFiles().constFirst());
}

// The sizes are checked for both outcomes, so removing the background also needs two valid sizes.
void TObrazFORM::OkBBClick(Wynik jaki)
{
    const std::pair<QLineEdit*, QString> wymiary[] = { { SzerokoscE, u"Szerokość podana niepoprawnie!"_s },
        { WysokoscE, u"Wysokość podana niepoprawnie!"_s } };
    // Width comes first and the first error ends the check: with both wrong, only the width is
    // reported and gets the focus, and the dialog stays open.
    for (const auto& [pole, blad] : wymiary) {
        if (!WymiarTlaPoprawny(pole->text())) {
            PokazBlad(blad);
            pole->setFocus();
            return;
        }
    }
    // Recorded before accept(), since EdytujTlo reads it as soon as exec() returns.
    wynik = jaki;
    accept();
}
