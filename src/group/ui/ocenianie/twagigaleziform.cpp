/*
 * Lets the user set the weights of a branch's sub-branches on a grid in a modal dialog. UstalWagi
 * fills the grid, runs the dialog and after OK reads the weights back in the order they were put
 * in, so they match the sub-branches by position alone. Mouse moves over the grid's viewport are
 * watched to show hints for long texts.
 */
#include "group/ui/ocenianie/twagigaleziform.h"

#include "controls/ui/tweightgrid.h"
#include "core/ui/okno/tmainform.h"
#include "core/ui/wspolne/przyciskiokanuluj.h"
#include "core/xml/dokument.h"
#include "group/ocenianie/wyniki.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

TWagiGaleziFORM::TWagiGaleziFORM(QWidget* rodzic)
    : QDialog(rodzic)
{
    setWindowTitle(QStringLiteral("Ustalanie wag gałęzi podrzędnych"));
    WagiPoziomuWG = new TWeightGrid(this);
    WagiPoziomuWG->SetBarColor(QColor(255, 170, 170)); // the program's light red, 11184895
    WagiPoziomuWG->SetWazenie(false);
    // Without tracking, move events come only while a button is held, and no hint would appear on
    // a plain hover.
    WagiPoziomuWG->viewport()->setMouseTracking(true);
    WagiPoziomuWG->viewport()->installEventFilter(this);
    connect(WagiPoziomuWG, &TWeightGrid::OnResize, this, &TWagiGaleziFORM::WagiPoziomuWGResize);

    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    OkBB = przyciski.ok;
    AnulujBB = przyciski.anuluj;
    connect(OkBB, &QPushButton::clicked, this, &QDialog::accept);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(WagiPoziomuWG);
    uklad->addLayout(przyciski.uklad);
    resize(420, 300);
}

bool TWagiGaleziFORM::UstalWagi(XmlWezel galaz, const QString& poziom)
{
    const QList<WagaPodgalezi> wagi = WagiPodgalezi(galaz, poziom);
    // Cleared first: rows left over from a branch shown before stay empty.
    WagiPoziomuWG->SetRowCount(1);
    // Row 0 is left out of the filling, hence one row more than there are children: 4 children
    // give 5 rows, and entry 0 of `wagi` lands in row 1.
    WagiPoziomuWG->SetRowCount(WezelGL(galaz).LiczbaDzieci() + 1);
    for (int i = 0; i < wagi.size(); ++i) {
        WagiPoziomuWG->SetCell(0, i + 1, wagi.at(i).nazwa);
        WagiPoziomuWG->SetCell(1, i + 1, wagi.at(i).waga);
    }
    if (exec() != QDialog::Accepted)
        return false;
    QStringList nowe;
    for (int i = 0; i < wagi.size(); ++i)
        nowe << WagiPoziomuWG->Cell(1, i + 1);
    ZapiszWagiPodgalezi(galaz, poziom, nowe);
    return true;
}

void TWagiGaleziFORM::WagiPoziomuWGResize()
{
    const int szerokosc = WagiPoziomuWG->viewport()->width();
    WagiPoziomuWG->SetColWidth(0, szerokosc / 3);
    // The pixel less keeps both columns within the viewport: a width of 300 gives 100 and 199.
    WagiPoziomuWG->SetColWidth(1, szerokosc * 2 / 3 - 1);
    WagiPoziomuWG->viewport()->update();
}

bool TWagiGaleziFORM::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == WagiPoziomuWG->viewport() && zdarzenie->type() == QEvent::MouseMove)
        WagiPoziomuWGMouseMove(static_cast<QMouseEvent*>(zdarzenie)->position().toPoint());
    // The move is passed on, so the grid still handles it itself.
    return QDialog::eventFilter(obiekt, zdarzenie);
}

void TWagiGaleziFORM::WagiPoziomuWGMouseMove(const QPoint& punkt)
{
    // The main window's long-text hints, so that their switch holds here too.
    TMainFORM::HintDlugiegoTekstu(WagiPoziomuWG, this, 0, punkt.x(), punkt.y());
}
