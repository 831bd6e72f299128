/*
 * Asks for the range of a report and returns it as a ZakresWydruku, or nothing on a cancel. The
 * widgets are built once, while each call rewords them for print or HTML and refills the levels.
 * The radio buttons and the check box are not reset between calls, but the level is chosen anew
 * each time from the caller's current one.
 */
#include "schema/ui/ttypwydrukuform.h"

#include "core/ui/wspolne/przyciskiokanuluj.h"
#include "core/ui/wspolne/tytulokna.h"
#include "core/wspolne/komunikaty.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TTypWydrukuFORM::TTypWydrukuFORM(QWidget* rodzic)
    : QDialog(rodzic)
{
    NaglowekGB = new QGroupBox(this);
    WszystkieRG = new QRadioButton(QStringLiteral("&Wszystkie poziomy odniesienia"), NaglowekGB);
    WszystkieRG->setObjectName(QStringLiteral("WszystkieRG"));
    WszystkieRG->setChecked(true);
    WybranyRG = new QRadioButton(QStringLiteral("W&ybrany poziom odniesienia:"), NaglowekGB);
    WybranyRG->setObjectName(QStringLiteral("WybranyRG"));
    PoziomyCB = new QComboBox(NaglowekGB);
    PoziomyCB->setObjectName(QStringLiteral("PoziomyCB"));
    // The `toggled` connection below acts only on a change, so the starting state has to match the
    // unchecked WybranyRG by hand.
    PoziomyCB->setEnabled(false);
    StrukturaRG = new QCheckBox(this);
    StrukturaRG->setObjectName(QStringLiteral("StrukturaRG"));
    StrukturaRG->setChecked(true);
    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    OkBB = przyciski.ok;
    AnulujBB = przyciski.anuluj;
    OkBB->setDefault(true);

    auto* grupa = new QVBoxLayout(NaglowekGB);
    grupa->addWidget(WszystkieRG);
    grupa->addWidget(WybranyRG);
    grupa->addWidget(PoziomyCB);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(NaglowekGB);
    uklad->addWidget(StrukturaRG);
    uklad->addLayout(przyciski.uklad);

    connect(WybranyRG, &QRadioButton::toggled, PoziomyCB, &QComboBox::setEnabled);
    connect(OkBB, &QPushButton::clicked, this, &TTypWydrukuFORM::OkBBClick);
}

std::optional<ZakresWydruku> TTypWydrukuFORM::WybierzZakresWydruku(
    const XmlWezel& punkty, const QString& biezacyPoziom, bool html)
{
    setWindowTitle(html ? QStringLiteral("Zapis schematu w pliku HTML") : QStringLiteral("Typ wydruku"));
    ZmiescTytul(this);
    NaglowekGB->setTitle(html ? QStringLiteral("Zapisz:") : QStringLiteral("Drukuj:"));
    StrukturaRG->setText(
        html ? QStringLiteral("Zapisz dodatkowo strukturę") : QStringLiteral("&Drukuj dodatkowo strukturę"));
    PoziomyCB->clear();
    for (const XmlWezel& ti : punkty.Dzieci())
        PoziomyCB->addItem(ti.Tekst(), ti.Atrybut(QStringLiteral("ID")));
    // An ID that is not among the levels gives -1 from findData and leaves the box without a
    // selection; OkBBClick relies on that to refuse the choice of one level.
    PoziomyCB->setCurrentIndex(PoziomyCB->findData(biezacyPoziom));
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // The level in the box counts only when WszystkieRG is off; otherwise "-1" is returned
    // whatever the box shows.
    return ZakresWydruku { WszystkieRG->isChecked() ? QStringLiteral("-1")
                                                    : PoziomyCB->currentData().toString(),
        StrukturaRG->isChecked() };
}

void TTypWydrukuFORM::OkBBClick()
{
    // Without a level to report on, the choice of one level has nothing to
    // give.
    if (WybranyRG->isChecked() && PoziomyCB->currentIndex() < 0) {
        // Returning without accept keeps the dialog open. With all levels chosen this check does
        // not apply, so an empty PUNKTY can still be reported on.
        PokazBlad(QStringLiteral("Nie wybrano poziomu odniesienia!"));
        PoziomyCB->setFocus();
        return;
    }
    accept();
}
