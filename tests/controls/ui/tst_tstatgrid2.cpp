/*
 * Tests the statistics grid, where a string with one character per column decides how that column
 * is drawn, sorted and hinted. Row 0 holds the titles, so data starts at row 1, and a shared
 * helper fills three data rows for the tests that need content. Header clicks reorder whole rows,
 * clicks on bars switch their zoom, and mouse moves set the hint and the cursor. Painting is
 * checked by reading single pixels from grabbed images, which ties those tests to the column
 * widths set in the helper.
 */
#include "oknatestowe.h"

#include "controls/kolorysiatki.h"
#include "controls/obrazkursora.h"
#include "controls/siatkastatystyk.h"
#include "controls/twarz.h"
#include "controls/ui/kursory.h"
#include "controls/ui/tstatgrid2.h"
#include "core/program/srodowisko.h"
#include "core/ui/wspolne/podpowiedziokna.h"

#include <QLabel>
#include <QPainter>

namespace {

// A grid of four columns: text, %, histogram bar, points.
void Wypelnij(TStatGrid2& s)
{
    // Columns come before rows and cells, because a column set or a cell written needs its place
    // to exist. The widths given here are used again as numbers in the tests: the third column
    // starts at 80 + 30 = 110.
    s.UstawLiczbeKolumn(5);
    s.UstawKolumne(0, QStringLiteral("Wyrażenie"), {}, QLatin1Char('0'), 80);
    s.UstawKolumne(1, QStringLiteral("%"), {}, QLatin1Char('1'), 30);
    s.UstawKolumne(2, QStringLiteral("Histogram"), {}, QLatin1Char('2'), 104);
    s.UstawKolumne(3, QStringLiteral("Rozkład"),
        { QStringLiteral("słabo"), QStringLiteral("dobrze"), QStringLiteral("bardzo dobrze") },
        QLatin1Char('3'), 100);
    s.UstawKolumne(4, QStringLiteral("Punkty"), {}, QLatin1Char('5'), 104);
    // Counts data rows only; the title row is added to it, so the grid has four rows.
    s.UstawLiczbeWierszy(3);
    const QStringList teksty = { QStringLiteral("Bardzo długie wyrażenie oceniające"),
        QStringLiteral("krótkie"), QStringLiteral("Średnie") };
    const QStringList procenty = { QStringLiteral("20"), QStringLiteral("50"), QStringLiteral("80") };
    for (int r = 1; r <= 3; ++r) {
        s.SetCell(0, r, teksty.at(r - 1));
        s.SetCell(1, r, procenty.at(r - 1));
        s.SetCell(2, r, procenty.at(r - 1) + QLatin1Char('|'));
        // Three fields for the three named parts. Row 1 has shares of 1, 0 and 3, while the other
        // rows are all zero, which is the case without a hint.
        s.SetCell(3, r, r == 1 ? QStringLiteral("1|0|3|") : QStringLiteral("0|0|0|"));
        s.SetCell(4, r, QStringLiteral("1250|2000|"));
    }
}

} // namespace

class TestTStatGrid2 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The points hint is compared with "12,5", so the decimal comma is set before each test.
    void init() { Program().SeparatorDziesietny = QLatin1Char(','); }

    void kursoryLupy();

    void liczbaKolumn();
    void liczbaWierszy();
    void klikniecieNaglowkaSortuje();
    void przeciagniecieNaglowkaNieSortuje();
    void powiekszanieSlupkow();
    void podpowiedziPozycyjne();
    void rysunekSiatki();
};

void TestTStatGrid2::kursoryLupy()
{
    const QImage plus = ObrazKursoraLupy(true);
    const QImage minus = ObrazKursoraLupy(false);
    QCOMPARE(plus.size(), QSize(32, 32));
    QCOMPARE(qAlpha(plus.pixel(0, 31)), 0); // transparent around the glass
    QCOMPARE(plus.pixelColor(GoracyPunktLupy()), QColor(Qt::black)); // the sign's middle
    // The sign's strokes cross at (12, 12). This pixel is three above the crossing and the one at
    // (9, 12) three to its left, so the first tells plus from minus and the second shows the bar
    // that the minus keeps.
    QCOMPARE(plus.pixelColor(12, 9), QColor(Qt::black)); // the plus's upright
    QCOMPARE(minus.pixelColor(12, 9), QColor(Qt::white)); // the minus has none
    QCOMPARE(minus.pixelColor(9, 12), QColor(Qt::black));
    QCOMPARE(KursorPlus().hotSpot(), GoracyPunktLupy());
    QVERIFY(!KursorMinus().pixmap().isNull());
}

void TestTStatGrid2::liczbaKolumn()
{
    TStatGrid2 nowa;
    QCOMPARE(nowa.ColumnsType(), QStringLiteral("0"));
    nowa.UstawLiczbeKolumn(3);
    QCOMPARE(nowa.ColumnsType(), QStringLiteral("000"));

    TStatGrid2 s;
    // Zero columns can't be had: one column, a title row and one data row remain, and the kind
    // becomes 9 instead of the usual 0.
    s.UstawLiczbeKolumn(0);
    QCOMPARE(s.ColCount(), 1);
    QCOMPARE(s.RowCount(), 2);
    QCOMPARE(s.ColumnsType(), QStringLiteral("9"));
    // Growing keeps the existing kinds and appends 0 for each new column, so "9" becomes "900".
    s.UstawLiczbeKolumn(3);
    QCOMPARE(s.ColumnsType(), QStringLiteral("900"));
    // Qt's default header would give the section number, 3 here, for a column without a title.
    QCOMPARE(s.model()->headerData(2, Qt::Horizontal).toString(), QString()); // no column numbers
    s.UstawKolumne(0, QStringLiteral("a"), {}, QLatin1Char('4'), 20);
    // Index 3 is past the last column, so the call changes nothing and the kinds stay as they
    // were.
    s.UstawKolumne(3, QStringLiteral("poza"), {}, QLatin1Char('3'), 20); // no such column
    QCOMPARE(s.ColumnsType(), QStringLiteral("400"));
    QCOMPARE(s.ColWidth(0), 20);
    s.UstawKolumne(2, QStringLiteral("rozkład"), { QStringLiteral("x") }, QLatin1Char('3'), -1);
    QCOMPARE(s.Cell(2, 0), QStringLiteral("rozkład"));
    QCOMPARE(s.NazwyCzesci(2), QStringList { QStringLiteral("x") });
    QCOMPARE(s.ColumnsType(), QStringLiteral("403"));
    s.UstawLiczbeKolumn(2);
    QCOMPARE(s.ColumnsType(), QStringLiteral("40"));
    // Removing a column drops its part names too, and asking for a column that is gone gives an
    // empty list.
    QVERIFY(s.NazwyCzesci(2).isEmpty());
    // Appending a kind when the text is exactly as long as the column's position.
    s.SetColumnsType(QStringLiteral("4"));
    s.UstawKolumne(1, QStringLiteral("b"), {}, QLatin1Char('1'), -1);
    QCOMPARE(s.ColumnsType(), QStringLiteral("41"));
}

void TestTStatGrid2::liczbaWierszy()
{
    TStatGrid2 s;
    s.UstawLiczbeKolumn(2);
    s.UstawLiczbeWierszy(4);
    QCOMPARE(s.RowCount(), 5);
    s.SetCell(1, 1, QStringLiteral("x"));
    // At least one data row remains, and it is emptied, so the old "x" doesn't show up as data.
    s.UstawLiczbeWierszy(0);
    QCOMPARE(s.RowCount(), 2);
    QCOMPARE(s.Cell(1, 1), QString());
}

void TestTStatGrid2::klikniecieNaglowkaSortuje()
{
    TStatGrid2 s;
    s.resize(500, 150);
    Wypelnij(s);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QHeaderView* naglowek = s.horizontalHeader();
    // Ten pixels into the section keeps the press away from the border, where it would start a
    // resize instead of a sort.
    const QPoint punkt(naglowek->sectionViewportPosition(1) + 10, 5);
    QTest::mousePress(naglowek->viewport(), Qt::LeftButton, {}, punkt);
    QTest::mouseRelease(naglowek->viewport(), Qt::LeftButton, {}, punkt);
    QCOMPARE(s.SortColumn(), 1);
    // Percentages sort from the highest down: 20, 50, 80 becomes 80, 50, 20.
    QCOMPARE(s.Cell(1, 1), QStringLiteral("80"));
    QCOMPARE(s.Cell(1, 3), QStringLiteral("20"));
    QCOMPARE(s.Cell(0, 3), QStringLiteral("Bardzo długie wyrażenie oceniające")); // whole rows move
    const QPoint tekst(naglowek->sectionViewportPosition(0) + 10, 5);
    QTest::mousePress(naglowek->viewport(), Qt::LeftButton, {}, tekst);
    QTest::mouseRelease(naglowek->viewport(), Qt::LeftButton, {}, tekst);
    QCOMPARE(s.SortColumn(), 0);
    // Text sorts upwards. The previous click had left this row last, so the second sort really has
    // to move it.
    QCOMPARE(s.Cell(0, 1), QStringLiteral("Bardzo długie wyrażenie oceniające"));
    QCOMPARE(s.Cell(0, 2), QStringLiteral("krótkie"));
}

void TestTStatGrid2::przeciagniecieNaglowkaNieSortuje()
{
    TStatGrid2 s;
    s.resize(500, 150);
    Wypelnij(s);
    // Marks column 0 as sorted, so a sort by column 1 started by the drag would be seen in both
    // the column number and the row order.
    s.SetSortColumn(0);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QHeaderView* naglowek = s.horizontalHeader();
    // The border between columns 1 and 2, dragged to widen column 1.
    const int granica = naglowek->sectionViewportPosition(2);
    // One pixel before the border is still the resize handle of column 1. The drag covers 21
    // pixels, so a column of 30 gets wider.
    QTest::mousePress(naglowek->viewport(), Qt::LeftButton, {}, QPoint(granica - 1, 5));
    QTest::mouseMove(naglowek->viewport(), QPoint(granica + 20, 5));
    QTest::mouseRelease(naglowek->viewport(), Qt::LeftButton, {}, QPoint(granica + 20, 5));
    QCOMPARE(s.SortColumn(), 0);
    // A sort by column 1 would have put 80 here.
    QCOMPARE(s.Cell(1, 1), QStringLiteral("20"));
    QVERIFY(s.ColWidth(1) > 30);
}

void TestTStatGrid2::powiekszanieSlupkow()
{
    TStatGrid2 s;
    s.resize(500, 150);
    Wypelnij(s);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    const QPoint slupek = s.CellRect(2, 1).center();
    QTest::mouseMove(s.viewport(), slupek);
    // The bar gets the picture cursor even while clicking it doesn't zoom yet.
    QCOMPARE(s.viewport()->cursor().shape(), Qt::BitmapCursor);
    QTest::mouseClick(s.viewport(), Qt::LeftButton, {}, slupek);
    QVERIFY(!s.BarZoomed()); // AutoBarZoom is off
    s.SetAutoBarZoom(true);
    QTest::mouseClick(s.viewport(), Qt::LeftButton, {}, slupek);
    QVERIFY(s.BarZoomed());
    QTest::mouseClick(s.viewport(), Qt::LeftButton, {}, s.CellRect(0, 1).center());
    QVERIFY(s.BarZoomed()); // only bars switch it
    // A second click on a bar goes back, so the click is a toggle.
    QTest::mouseClick(s.viewport(), Qt::LeftButton, {}, slupek);
    QVERIFY(!s.BarZoomed());
}

void TestTStatGrid2::podpowiedziPozycyjne()
{
    PodpowiedziOkna podpowiedzi;
    TStatGrid2 s;
    s.resize(500, 150);
    Wypelnij(s);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QLabel* okno = podpowiedzi.Okno();

    const QRect dlugi = s.CellRect(0, 1);
    // The text is wider than its column of 80 pixels. A hint appears only for text that is cut
    // off, so the short word in the next row hides it.
    QTest::mouseMove(s.viewport(), dlugi.center());
    QVERIFY(okno->isVisible());
    QCOMPARE(okno->text(), QStringLiteral("Bardzo długie wyrażenie oceniające"));
    QCOMPARE(okno->pos(), s.viewport()->mapToGlobal(QPoint(dlugi.left(), dlugi.top() + 2)) - QPoint(1, 3));

    QTest::mouseMove(s.viewport(), s.CellRect(0, 2).center()); // "krótkie" fits
    QVERIFY(!okno->isVisible());

    const QRect rozklad = s.CellRect(3, 1);
    QTest::mouseMove(s.viewport(), rozklad.center());
    // Shares are taken of the row's sum: 1 + 0 + 3 = 4 gives 25%, 0% and 75%. A sum of zero has no
    // shares, so the next row gives no hint.
    QCOMPARE(okno->text(), QStringLiteral("słabo - 25%\ndobrze - 0%\nbardzo dobrze - 75%"));
    QCOMPARE(okno->pos(),
        s.viewport()->mapToGlobal(QPoint(rozklad.left(), rozklad.top() + 2 + 24)) - QPoint(1, 3));
    QTest::mouseMove(s.viewport(), s.CellRect(3, 2).center()); // all zero
    QVERIFY(!okno->isVisible());

    const QRect punkty = s.CellRect(4, 1);
    QTest::mouseMove(s.viewport(), punkty.center());
    // Points are stored in hundredths: 1250 is 12,5 and 2000 is 20. The ratio is 62.5%, shown as
    // 62%.
    QCOMPARE(okno->text(), QStringLiteral("12,5 pkt./20 pkt. (62%)"));
    // The hint starts at x = 110, the left edge of column 2, and not at the points column itself,
    // which starts at 80 + 30 + 104 + 100 = 314.
    QCOMPARE(okno->pos().x(), s.viewport()->mapToGlobal(QPoint(80 + 30, 0)).x() - 1);
    // The viewport's tooltip carries the position packed in front of the text, marked by this
    // prefix. Moving to a cell without a hint has to empty it, as checked below.
    QVERIFY(s.viewport()->toolTip().startsWith(QStringLiteral("$%")));

    QTest::mouseMove(s.viewport(), s.CellRect(2, 1).center()); // bars have no hint
    QVERIFY(!okno->isVisible());
    QCOMPARE(s.viewport()->toolTip(), QString());
}

void TestTStatGrid2::rysunekSiatki()
{
    TStatGrid2 s;
    s.resize(500, 150);
    s.SetDefaultRowHeight(15);
    Wypelnij(s);
    // Adding a sixth column keeps the five that the helper has filled.
    s.UstawLiczbeKolumn(6);
    s.UstawKolumne(5, QString(), {}, QLatin1Char('4'), 20);
    s.SetCell(5, 1, QStringLiteral("0"));
    s.SetCell(5, 2, QStringLiteral("100"));
    s.SetCell(5, 3, QStringLiteral("40"));
    s.SetBarColor(QColor(0xFF, 0x44, 0x44));
    // Only marks the column; rows aren't reordered, so row 1 still holds 20 and the bar positions
    // below stay valid.
    s.SetSortColumn(2);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QVERIFY(ZapiszObraz(s.grab(), QStringLiteral("tstatgrid2")));
    const QImage widok = s.viewport()->grab().toImage();
    const QRect k = s.CellRect(2, 1); // 20 of 100: the bar from 82 to 102 of the cell
    QCOMPARE(widok.pixelColor(k.left() + 90, k.center().y()), s.BarColor());
    QCOMPARE(widok.pixelColor(k.left() + 70, k.center().y()), s.palette().color(QPalette::Base));
    // Zoom scales bars to the column's highest value, 80, instead of 100. The bar grows from 20 to
    // 25 pixels and still ends at 102, so the pixel at 80 is coloured only when zoomed; without
    // zoom the bar starts at 82.
    s.SetBarZoomed(true); // 20 of 80: a quarter, from 77
    const QImage powiekszony = s.viewport()->grab().toImage();
    QCOMPARE(powiekszony.pixelColor(k.left() + 80, k.center().y()), s.BarColor());
    // The sorted column's header is lighter than the others.
    const QImage naglowek = s.horizontalHeader()->viewport()->grab().toImage();
    // Both probes sit near the right end of their sections, 90 of 104 and 25 of 30 pixels, and at
    // the same height, so that backgrounds are compared at matching places.
    const int x2 = s.horizontalHeader()->sectionViewportPosition(2) + 90;
    const int x1 = s.horizontalHeader()->sectionViewportPosition(1) + 25;
    QVERIFY(naglowek.pixelColor(x2, 12) != naglowek.pixelColor(x1, 12));
}

TERVINA_TEST_MAIN_OKIEN(TestTStatGrid2)
#include "tst_tstatgrid2.moc"
