/*
 * Shows one weight per row as a draggable bar and reports new values to the owner. The cell texts
 * hold the weights: painting, dragging and the two context commands read them from column 1, and
 * changes go back there as decimal text. A drag runs press, move, release: the press fixes the
 * row, moves rewrite its cell, and the release emits OnBarChanged. The delegate reads the grid's
 * settings at each paint, so a setter only stores its value and asks for a repaint.
 */
#include "controls/ui/tweightgrid.h"

#include "controls/siatkawag.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

// Draws the data cells of both columns.
class RysownikWag final : public QStyledItemDelegate {
public:
    // The grid is also the QObject parent, so Qt deletes the delegate together with it.
    explicit RysownikWag(TWeightGrid* siatka)
        : QStyledItemDelegate(siatka)
        , siatka(siatka)
    {
    }

    void paint(QPainter* p, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override
    {
        WygladSiatkiWag w;
        w.BarColor = siatka->barColor;
        w.Wazenie = siatka->wazenie;
        w.Suma = siatka->SumaWag();
        w.DomyslnaWysokosc = siatka->DefaultRowHeight();
        // The font set below must not leak into whatever is drawn next with the same painter.
        p->save();
        p->setFont(siatka->font());
        RysujKomorkeWag(
            *p, opcje.rect, indeks.column(), false, indeks.data().toString(), w, siatka->palette());
        p->restore();
    }

private:
    TWeightGrid* siatka;
};

TWeightGrid::TWeightGrid(QWidget* rodzic)
    : TSiatka(true, rodzic)
{
    setItemDelegate(new RysownikWag(this));
    SetDefaultRowHeight(16);
    SetDefaultColWidth(200);
    SetColCount(2);
    SetRowCount(2);
    SetCell(0, 0, QStringLiteral("Gałąź"));
    SetCell(1, 0, QStringLiteral("Waga"));
    // Where the owner allows column sizing, a column keeps more than 10 points.
    horizontalHeader()->setMinimumSectionSize(11);
    menu = new QMenu(this);
    connect(menu->addAction(QStringLiteral("Skróć wszystkie słupki proporcjonalnie")), &QAction::triggered,
        this, &TWeightGrid::Skroc);
    connect(menu->addAction(QStringLiteral("Wydłuż wszystkie słupki proporcjonalnie")), &QAction::triggered,
        this, &TWeightGrid::Wydluz);
}

void TWeightGrid::SetBarColor(const QColor& kolor)
{
    barColor = kolor;
    viewport()->update();
}

void TWeightGrid::SetWazenie(bool wlaczone)
{
    wazenie = wlaczone;
    viewport()->update();
}

int TWeightGrid::SumaWag() const
{
    int suma = 0;
    for (int r = 1; r < RowCount(); ++r)
        suma += WagaKomorki(Cell(1, r));
    return suma;
}

// wiersz is set as soon as the point lies in column 1, even when the answer is then false, so a
// caller may rely on it only after true.
bool TWeightGrid::NadUchwytem(const QPoint& punkt, int& wiersz) const
{
    int k = 0, r = 0;
    if (!MouseToCell(punkt, k, r) || k != 1)
        return false;
    wiersz = r;
    const int v = WagaDoRysowania(Cell(1, r));
    return v >= 0 && v <= 100 && NaUchwycie(CellRect(1, r), v, punkt.x());
}

void TWeightGrid::mousePressEvent(QMouseEvent* e)
{
    const QPoint punkt = e->position().toPoint();
    if (e->button() == Qt::LeftButton && ColWidth(1) > 10) {
        przeciaganie = NadUchwytem(punkt, przeciaganyWiersz);
    } else if (e->button() == Qt::RightButton) {
        int k = 0, r = 0;
        if (MouseToCell(punkt, k, r) && k == 1)
            menu->popup(e->globalPosition().toPoint());
    }
}

void TWeightGrid::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint punkt = e->position().toPoint();
    if (ColWidth(1) <= 10)
        return;
    if (przeciaganie) {
        const int v = WagaZPolozenia(CellRect(1, przeciaganyWiersz), punkt.x());
        SetCell(1, przeciaganyWiersz, QString::number(v));
        viewport()->update(); // with weighting every share changes
        return;
    }
    int wiersz = 0;
    if (NadUchwytem(punkt, wiersz))
        viewport()->setCursor(Qt::SizeHorCursor);
    else
        viewport()->unsetCursor();
}

void TWeightGrid::mouseReleaseEvent(QMouseEvent* e)
{
    Q_UNUSED(e);
    if (przeciaganie) {
        przeciaganie = false;
        // Bar ids count from 0 and data rows from 1: dragging row 3 reports bar 2.
        Q_EMIT OnBarChanged(przeciaganyWiersz - 1, WagaKomorki(Cell(1, przeciaganyWiersz)));
    }
    viewport()->unsetCursor();
}

// Qt sends a double click in place of the second press; without this, a quick second grab of the
// handle would start no drag.
void TWeightGrid::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

void TWeightGrid::ZastosujWagi(const QList<int>& wagi)
{
    for (int i = 0; i < wagi.size(); ++i) {
        SetCell(1, i + 1, QString::number(wagi.at(i)));
        // Cells and signals alternate, so a handler called directly for bar i still finds the old
        // weights in the rows below.
        Q_EMIT OnBarChanged(i, wagi.at(i));
    }
    viewport()->update();
}

namespace {
QList<int> Wagi(const TWeightGrid& g)
{
    QList<int> wagi;
    for (int r = 1; r < g.RowCount(); ++r)
        wagi << WagaKomorki(g.Cell(1, r));
    return wagi;
}
} // namespace

// The :: picks the free function that the member of the same name hides. Wagi collects the weights
// before ZastosujWagi overwrites a cell.
void TWeightGrid::Skroc() { ZastosujWagi(::Skroc(Wagi(*this))); }

void TWeightGrid::Wydluz() { ZastosujWagi(::Wydluz(Wagi(*this))); }
