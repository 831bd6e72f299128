/*
 * Lays the grid's own row numbers over QTableWidget: where there is a header, row 0 lives in the
 * horizontal header's items and row r in table row r - 1. The accessors convert with FixedRows(),
 * so derived grids use one numbering for both kinds of row. TNaglowekSiatki paints the captions,
 * asks Wyrozniona which of them to highlight and reports clicks through Klikniety.
 */
#include "controls/ui/tsiatka.h"

#include "controls/kolorysiatki.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

TNaglowekSiatki::TNaglowekSiatki(QWidget* rodzic)
    : QHeaderView(Qt::Horizontal, rodzic)
{
    // This silences Qt's own sectionClicked; clicks are worked out in the press and release
    // handlers below.
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Fixed);
    setStretchLastSection(false);
}

void TNaglowekSiatki::paintSection(QPainter* p, const QRect& r, int kolumna) const
{
    const QString tekst = model() ? model()->headerData(kolumna, Qt::Horizontal).toString() : QString();
    // Wyrozniona is tested first because calling an empty std::function throws.
    RysujNaglowekSiatki(*p, r, tekst, Wyrozniona && Wyrozniona(kolumna), palette());
    p->fillRect(QRect(r.right(), r.top(), 1, r.height()), palette().color(QPalette::Dark));
    p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), palette().color(QPalette::Dark));
}

void TNaglowekSiatki::mousePressEvent(QMouseEvent* e)
{
    // Another button stores (-1, -1), so a later release can't match an old left press.
    punktNacisniecia = e->button() == Qt::LeftButton ? e->position().toPoint() : QPoint(-1, -1);
    QHeaderView::mousePressEvent(e);
}

void TNaglowekSiatki::mouseReleaseEvent(QMouseEvent* e)
{
    QHeaderView::mouseReleaseEvent(e);
    const QPoint punkt = e->position().toPoint();
    // Press and release must share the exact point, so dragging a column border to a new place
    // doesn't count as a click.
    if (e->button() == Qt::LeftButton && punkt == punktNacisniecia) {
        const int kolumna = logicalIndexAt(punkt);
        if (kolumna >= 0)
            Q_EMIT Klikniety(kolumna);
    }
    // The second press of a double click arrives as a double-click event and stores no point, so
    // its release finds (-1, -1) and one double click gives one Klikniety.
    punktNacisniecia = QPoint(-1, -1);
}

TSiatka::TSiatka(bool zNaglowkiem_, QWidget* rodzic)
    : QTableWidget(rodzic)
    , zNaglowkiem(zNaglowkiem_)
{
    naglowek = new TNaglowekSiatki(this);
    // The header has to be installed before the calls below, or they would set up the one it
    // replaces.
    setHorizontalHeader(naglowek);
    horizontalHeader()->setVisible(zNaglowkiem);
    // Without this and the same call for rows, the style's minimum section size could override
    // small widths and heights.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setShowGrid(false);
    setWordWrap(false);
    // Moves without a button set the cursor and the hints.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    SetDefaultRowHeight(domyslnaWysokosc);
    SetDefaultColWidth(domyslnaSzerokosc);
}

void TSiatka::SetColCount(int n)
{
    const int bylo = columnCount();
    setColumnCount(std::max(0, n));
    // Only added columns are set up: going from 1 to 3 touches columns 1 and 2, and shrinking
    // touches none.
    for (int k = bylo; k < n; ++k) {
        setColumnWidth(k, domyslnaSzerokosc);
        // An empty caption, not the table's column number.
        if (zNaglowkiem)
            setHorizontalHeaderItem(k, new QTableWidgetItem);
    }
}

int TSiatka::RowCount() const { return rowCount() + FixedRows(); }

// With a header, n = 2 gives one table row, while n = 0 is clamped to no table rows and RowCount()
// still answers 1.
void TSiatka::SetRowCount(int n) { setRowCount(std::max(0, n - FixedRows())); }

// A cell without an item, or outside the table, reads as an empty text.
QString TSiatka::Cell(int kolumna, int wiersz) const
{
    if (wiersz < FixedRows()) {
        const QTableWidgetItem* e = horizontalHeaderItem(kolumna);
        return e ? e->text() : QString();
    }
    const QTableWidgetItem* e = item(wiersz - FixedRows(), kolumna);
    return e ? e->text() : QString();
}

void TSiatka::SetCell(int kolumna, int wiersz, const QString& tekst)
{
    if (kolumna < 0 || kolumna >= columnCount() || wiersz < 0 || wiersz >= RowCount())
        return;
    if (wiersz < FixedRows()) {
        // The table owns the new item and deletes the caption it replaces.
        setHorizontalHeaderItem(kolumna, new QTableWidgetItem(tekst));
        return;
    }
    if (QTableWidgetItem* e = item(wiersz - FixedRows(), kolumna))
        e->setText(tekst);
    else
        setItem(wiersz - FixedRows(), kolumna, new QTableWidgetItem(tekst));
}

QStringList TSiatka::Wiersz(int wiersz) const
{
    QStringList teksty;
    for (int k = 0; k < columnCount(); ++k)
        teksty << Cell(k, wiersz);
    return teksty;
}

// A short list leaves the remaining cells as they were, and surplus texts are ignored.
void TSiatka::UstawWiersz(int wiersz, const QStringList& teksty)
{
    for (int k = 0; k < columnCount() && k < teksty.size(); ++k)
        SetCell(k, wiersz, teksty.at(k));
}

// Resizes the existing rows and the header as well, so heights given by SetRowHeight are lost and
// must be set afterwards.
void TSiatka::SetDefaultRowHeight(int wysokosc)
{
    domyslnaWysokosc = wysokosc;
    verticalHeader()->setDefaultSectionSize(wysokosc);
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, wysokosc);
    horizontalHeader()->setFixedHeight(wysokosc);
}

void TSiatka::SetRowHeight(int wiersz, int wysokosc)
{
    if (wiersz < FixedRows())
        horizontalHeader()->setFixedHeight(wysokosc);
    else
        setRowHeight(wiersz - FixedRows(), wysokosc);
}

void TSiatka::SetDefaultColWidth(int szerokosc)
{
    domyslnaSzerokosc = szerokosc;
    horizontalHeader()->setDefaultSectionSize(szerokosc);
    for (int k = 0; k < columnCount(); ++k)
        setColumnWidth(k, szerokosc);
}

void TSiatka::SetColumnSizing(bool wolno)
{
    zmianaSzerokosci = wolno;
    // Fixed stops the user's dragging only; SetColWidth still works.
    horizontalHeader()->setSectionResizeMode(wolno ? QHeaderView::Interactive : QHeaderView::Fixed);
}

int TSiatka::TopRow() const
{
    const int r = rowAt(0);
    // With no row at the top edge, this answers the first data row's number.
    return (r < 0 ? 0 : r) + FixedRows();
}

// ScrollPerItem makes the scroll bar count rows, so a row number can serve as its value.
void TSiatka::SetTopRow(int wiersz) { verticalScrollBar()->setValue(std::max(0, wiersz - FixedRows())); }

bool TSiatka::MouseToCell(const QPoint& punkt, int& kolumna, int& wiersz) const
{
    const int r = rowAt(punkt.y());
    const int k = columnAt(punkt.x());
    if (r < 0 || k < 0)
        return false;
    // The outputs are written only on success; on false they keep the caller's values.
    kolumna = k;
    wiersz = r + FixedRows();
    return true;
}

QRect TSiatka::CellRect(int kolumna, int wiersz) const { return visualRect(IndeksKomorki(kolumna, wiersz)); }

QModelIndex TSiatka::IndeksKomorki(int kolumna, int wiersz) const
{
    // The header row becomes table row -1, which gives an invalid index and so an empty CellRect.
    return model()->index(wiersz - FixedRows(), kolumna);
}

void TSiatka::resizeEvent(QResizeEvent* e)
{
    QTableWidget::resizeEvent(e);
    Q_EMIT OnResize();
}
