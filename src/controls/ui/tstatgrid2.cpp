/*
 * Shows statistics in columns whose kind, a digit of columnsType, steers painting, sorting, hints
 * and the mouse cursor. The delegate reads the bar settings from the grid at each paint, so the
 * setters just store a value and request a repaint. A header click arrives through Klikniety,
 * stores the sort column and reorders the rows' texts. Column count, columnsType and
 * obiektyNaglowkow describe the same columns, so change the count through UstawLiczbeKolumn, which
 * adjusts all three.
 */
#include "controls/ui/tstatgrid2.h"

#include "controls/siatkastatystyk.h"
#include "controls/ui/kursory.h"
#include "core/ui/wspolne/podpowiedziokna.h"
#include "core/wspolne/podpowiedzi.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

class RysownikStatystyk final : public QStyledItemDelegate {
public:
    explicit RysownikStatystyk(TStatGrid2* siatka)
        : QStyledItemDelegate(siatka)
        , siatka(siatka)
    {
    }

    void paint(QPainter* p, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override
    {
        const int kolumna = indeks.column();
        const int rodzaj = siatka->RodzajKolumny(kolumna);
        WygladSiatkiStatystyk w;
        w.BarColor = siatka->barColor;
        w.BarZoomed = siatka->barZoomed;
        // The column's largest value is needed for zoomed bars alone, and finding it reads the
        // whole column for each cell painted, so other cells skip it.
        if (rodzaj == 2 && w.BarZoomed)
            w.NajwiekszaWKolumnie = siatka->NajwiekszaWKolumnie(kolumna);
        p->save();
        p->setFont(siatka->font());
        RysujKomorkeStatystyk(*p, opcje.rect, indeks.data().toString(), rodzaj, w, siatka->palette());
        p->restore();
    }

private:
    TStatGrid2* siatka;
};

TStatGrid2::TStatGrid2(QWidget* rodzic)
    : TSiatka(true, rodzic)
{
    setItemDelegate(new RysownikStatystyk(this));
    SetColumnSizing(true);
    SetColCount(1);
    SetRowCount(2);
    obiektyNaglowkow.resize(1);
    // The header asks this at each paint, so SetSortColumn has only to repaint the header to move
    // the highlight.
    Naglowek()->Wyrozniona = [this](int kolumna) { return kolumna == sortColumn; };
    connect(Naglowek(), &TNaglowekSiatki::Klikniety, this, &TStatGrid2::KliknietyNaglowek);
}

void TStatGrid2::SetColumnsType(const QString& typy)
{
    columnsType = typy;
    viewport()->update();
}

void TStatGrid2::SetSortColumn(int kolumna)
{
    sortColumn = kolumna;
    Naglowek()->viewport()->update();
}

void TStatGrid2::SetBarColor(const QColor& kolor)
{
    barColor = kolor;
    viewport()->update();
}

void TStatGrid2::SetBarZoomed(bool powiekszone)
{
    barZoomed = powiekszone;
    viewport()->update();
}

int TStatGrid2::RodzajKolumny(int kolumna) const { return ::RodzajKolumny(columnsType, kolumna); }

int TStatGrid2::NajwiekszaWKolumnie(int kolumna) const
{
    QStringList komorki;
    // Starts below the header so that the caption isn't taken for a value.
    for (int r = FixedRows(); r < RowCount(); ++r)
        komorki << Cell(kolumna, r);
    return NajwiekszaWartosc(komorki);
}

void TStatGrid2::UstawLiczbeKolumn(int liczba)
{
    const int bylo = ColCount();
    if (liczba < bylo) {
        SetColCount(liczba);
        obiektyNaglowkow.resize(liczba);
        // Kinds and part names are cut along with the columns: going from 4 to 2 turns "0213" into
        // "02".
        columnsType.truncate(liczba);
        if (liczba <= 0) {
            // The grid never stays without columns: one is created again with a blank caption, one
            // empty data row, no part names and kind 9.
            SetColCount(1);
            SetRowCount(2);
            clearContents();
            SetCell(0, 0, QString());
            obiektyNaglowkow = { QStringList() };
            columnsType = QStringLiteral("9");
        }
    } else if (liczba > bylo) {
        if (columnsType.size() != bylo)
            columnsType = QStringLiteral("0");
        SetColCount(liczba);
        obiektyNaglowkow.resize(liczba);
        // Each new column starts as kind 0, so going from 2 to 4 turns "02" into "0200".
        for (int k = bylo; k < liczba; ++k)
            columnsType += QLatin1Char('0');
    }
    viewport()->update();
}

void TStatGrid2::UstawLiczbeWierszy(int n)
{
    if (n <= 0) {
        // The one remaining data row is blanked, since it may still hold old results.
        SetRowCount(2);
        for (int k = 0; k < ColCount(); ++k)
            SetCell(k, 1, QString());
    } else {
        // One more for the header: n = 3 gives RowCount() 4. Rows that remain keep their texts, so
        // the caller must overwrite them.
        SetRowCount(n + 1);
    }
}

void TStatGrid2::UstawKolumne(
    int kolumna, const QString& naglowek, const QStringList& nazwyCzesci, QChar rodzaj, int szerokosc)
{
    if (kolumna < 0 || kolumna >= ColCount())
        return;
    SetCell(kolumna, 0, naglowek);
    // Zero and negative widths leave the column's width alone.
    if (szerokosc > 0)
        SetColWidth(kolumna, szerokosc);
    obiektyNaglowkow[kolumna] = nazwyCzesci;
    // Replaces a known kind or appends the next one: with "02", setting column 2 to kind 3 gives
    // "023". Filling the columns from left to right keeps the string in step with them.
    if (columnsType.size() > kolumna)
        columnsType[kolumna] = rodzaj;
    else if (columnsType.size() == kolumna)
        columnsType += rodzaj;
    viewport()->update();
}

// Copies the data rows out, sorts the copies by the kind of the sort column and writes them back.
// Just the texts move: a height set for one row stays at its position.
void TStatGrid2::Sortuj()
{
    QList<QStringList> wiersze;
    for (int r = FixedRows(); r < RowCount(); ++r)
        wiersze << Wiersz(r);
    SortujWiersze(wiersze, sortColumn, RodzajKolumny(sortColumn));
    for (int i = 0; i < wiersze.size(); ++i)
        UstawWiersz(i + FixedRows(), wiersze.at(i));
}

QImage TStatGrid2::BitmapaPaska(const QRect& prostokat, const QString& tekst, bool rozkladowy) const
{
    return ::BitmapaPaska(prostokat, tekst, rozkladowy, palette().color(QPalette::Base));
}

QImage TStatGrid2::BitmapaLegendy(const QRect& prostokat, int indeks, int liczba) const
{
    return ::BitmapaLegendy(prostokat, indeks, liczba);
}

void TStatGrid2::KliknietyNaglowek(int kolumna)
{
    // The column must be stored first, because Sortuj reads sortColumn.
    SetSortColumn(kolumna);
    Sortuj();
    viewport()->update();
}

// The base class isn't called, so a press doesn't change the table's current cell.
void TStatGrid2::mousePressEvent(QMouseEvent* e)
{
    int k = 0, r = 0;
    if (e->button() == Qt::LeftButton && autoBarZoom && MouseToCell(e->position().toPoint(), k, r)
        && RodzajKolumny(k) == 2) {
        SetBarZoomed(!barZoomed);
        // Swaps the cursor at once; otherwise the old one would stay until the next mouse move.
        viewport()->setCursor(barZoomed ? KursorMinus() : KursorPlus());
    }
}

// Qt sends a double click in place of the second press, so passing it on lets two quick clicks
// toggle the zoom twice.
void TStatGrid2::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

void TStatGrid2::mouseReleaseEvent(QMouseEvent*) { }

// Returns the hint's text, empty for none, and sets punkt in viewport coordinates. It expects a
// data cell, because rowHeight and CellRect need a table row.
QString TStatGrid2::PodpowiedzKomorki(int kolumna, int wiersz, QPoint& punkt) const
{
    const QString tekst = Cell(kolumna, wiersz);
    const QRect komorka = CellRect(kolumna, wiersz);
    const int nizej = rowHeight(wiersz - FixedRows());
    punkt = QPoint(komorka.left(), komorka.top() + 2);
    switch (RodzajKolumny(kolumna)) {
    case 0:
    case 1:
        // Only a text wider than its column needs a hint: 80 pixels in a column of 64 gives one,
        // exactly 64 doesn't. It lies over the cell, 2 pixels below its top.
        return QFontMetrics(font()).horizontalAdvance(tekst) > ColWidth(kolumna) ? tekst : QString();
    case 3:
        // One row lower, so that the hint leaves the bar itself visible.
        punkt.ry() += nizej;
        return PodpowiedzRozkladu(tekst, obiektyNaglowkow.value(kolumna));
    case 5:
        // The x comes from the first two columns' widths, whichever column is under the mouse:
        // widths of 50 and 100 put the hint at 150.
        punkt = QPoint(ColWidth(0) + ColWidth(1), komorka.top() + 2 + nizej);
        return PodpowiedzPunktow(tekst);
    default:
        return QString();
    }
}

void TStatGrid2::mouseMoveEvent(QMouseEvent* e)
{
    if (e->buttons() & (Qt::LeftButton | Qt::RightButton)) {
        WyczyscPodpowiedz();
        return;
    }
    int k = 0, r = 0;
    // MouseToCell must come first, as it fills in k for MaRodzaj.
    if (!MouseToCell(e->position().toPoint(), k, r) || !MaRodzaj(columnsType, k)) {
        WyczyscPodpowiedz();
        viewport()->unsetCursor();
        return;
    }
    const int rodzaj = RodzajKolumny(k);
    if (rodzaj == 2) {
        viewport()->setCursor(barZoomed ? KursorMinus() : KursorPlus());
        WyczyscPodpowiedz();
        return;
    }
    viewport()->unsetCursor();
    if (rodzaj == 4 || rodzaj >= 6)
        return;
    QPoint punkt;
    const QString tekst = PodpowiedzKomorki(k, r, punkt);
    if (tekst.isEmpty())
        WyczyscPodpowiedz();
    else
        UstawPodpowiedz(tekst, punkt);
}

void TStatGrid2::UstawPodpowiedz(const QString& tekst, const QPoint& punktWidoku)
{
    const QString podpowiedz = PodpowiedzPozycyjna(viewport()->mapToGlobal(punktWidoku), tekst);
    // PodpowiedzKomorki derives the point from the cell, not from the mouse, so moves within one
    // cell give the same hint and stop here instead of showing it again.
    if (viewport()->toolTip() == podpowiedz)
        return;
    viewport()->setToolTip(podpowiedz);
    PokazPodpowiedzTeraz(viewport());
}

void TStatGrid2::WyczyscPodpowiedz()
{
    // Mouse moves call this repeatedly; the hint window is bothered only when there is a hint to
    // remove.
    if (viewport()->toolTip().isEmpty())
        return;
    viewport()->setToolTip(QString());
    PokazPodpowiedzTeraz(viewport());
}
