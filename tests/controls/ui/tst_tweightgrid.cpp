/*
 * Drives a two-column grid of names and weights through simulated mouse events, header drags and
 * menu actions, then checks the cell texts and the change signals. Cells are addressed as column,
 * row with the headings in row 0, while OnBarChanged counts rows from 0 without the heading. Tests
 * that click first show the grid and wait until it is exposed, because the points they press are
 * derived from the laid-out cell rectangles. Each test builds its own grid; the decimal separator
 * is program-wide and is set again before each of them.
 */
#include "oknatestowe.h"

#include "controls/kolorysiatki.h"
#include "controls/siatkawag.h"
#include "controls/ui/tweightgrid.h"
#include "core/program/srodowisko.h"

#include <QMenu>
#include <QPainter>
#include <QSignalSpy>

namespace {

// Row 0 keeps the headings, so the grid gets one row more than there are weights: three weights
// make four rows. A later call with a shorter list shrinks the grid, so Wagi then reads back just
// the new rows.
void Wypelnij(TWeightGrid& siatka, const QList<int>& wagi)
{
    siatka.SetRowCount(static_cast<int>(wagi.size()) + 1);
    for (int i = 0; i < wagi.size(); ++i) {
        siatka.SetCell(0, i + 1, QStringLiteral("Gałąź %1").arg(i + 1));
        siatka.SetCell(1, i + 1, QString::number(wagi.at(i)));
    }
}

QList<int> Wagi(const TWeightGrid& siatka)
{
    QList<int> wagi;
    for (int r = 1; r < siatka.RowCount(); ++r)
        wagi << siatka.Cell(1, r).toInt();
    return wagi;
}

} // namespace

class TestTWeightGrid : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { Program().SeparatorDziesietny = QLatin1Char(','); }

    void naglowekIWartosciPoczatkowe();
    void przeciaganieZglaszaRazPoPuszczeniu();
    void przeciaganiePozaObszar();
    void menuKontekstowe();
    void poleceniaZglaszajaKazdyWiersz();
    void szerokoscKolumn();
};

void TestTWeightGrid::naglowekIWartosciPoczatkowe()
{
    TWeightGrid siatka;
    QCOMPARE(siatka.Cell(0, 0), QStringLiteral("Gałąź"));
    QCOMPARE(siatka.Cell(1, 0), QStringLiteral("Waga"));
    QCOMPARE(siatka.RowCount(), 2);
    QCOMPARE(siatka.ColCount(), 2);
    QCOMPARE(siatka.DefaultRowHeight(), 16);
    QCOMPARE(siatka.ColWidth(0), 200);
    QCOMPARE(siatka.BarColor(), QColor(255, 0, 0));
    QVERIFY(!siatka.Wazenie());
}

void TestTWeightGrid::przeciaganieZglaszaRazPoPuszczeniu()
{
    TWeightGrid siatka;
    siatka.resize(420, 120);
    siatka.SetBarColor(QColor(255, 170, 170));
    siatka.SetWazenie(true);
    Wypelnij(siatka, { 20, 30, 50 });
    siatka.show();
    QVERIFY(QTest::qWaitForWindowExposed(&siatka));
    QSignalSpy zmiany(&siatka, &TWeightGrid::OnBarChanged);
    // Column 1, row 2 is the bar of the second weight, 30; the handle's x is computed from that
    // weight, so the two numbers must stay in step.
    const QRect k = siatka.CellRect(1, 2);
    const QPoint uchwyt(UchwytSlupka(k, 30), k.center().y());
    QWidget* widok = siatka.viewport();
    // Hovering with no button down must already change the cursor, so the viewport has to receive
    // moves without a press.
    QTest::mouseMove(widok, uchwyt);
    QCOMPARE(widok->cursor().shape(), Qt::SizeHorCursor);
    QTest::mousePress(widok, Qt::LeftButton, {}, uchwyt);
    QTest::mouseMove(widok, QPoint(WagaZPolozenia(k, 0) + k.left() + 120, uchwyt.y()));
    QTest::mouseMove(widok, QPoint(UchwytSlupka(k, 80), uchwyt.y()));
    // The cell text follows the drag at once, while the signal waits for the release: after two
    // moves the count is still 0.
    QCOMPARE(siatka.Cell(1, 2), QStringLiteral("80"));
    QCOMPARE(zmiany.count(), 0);
    QVERIFY(ZapiszObraz(siatka.grab(), QStringLiteral("tweightgrid")));
    QTest::mouseRelease(widok, Qt::LeftButton, {}, QPoint(UchwytSlupka(k, 80), uchwyt.y()));
    QCOMPARE(zmiany.count(), 1);
    // The signal carries the row without the heading: grid row 2 is reported as 1.
    QCOMPARE(zmiany.at(0).at(0).toInt(), 1);
    QCOMPARE(zmiany.at(0).at(1).toInt(), 80);
}

void TestTWeightGrid::przeciaganiePozaObszar()
{
    TWeightGrid siatka;
    siatka.resize(420, 120);
    Wypelnij(siatka, { 40 });
    siatka.show();
    QVERIFY(QTest::qWaitForWindowExposed(&siatka));
    QSignalSpy zmiany(&siatka, &TWeightGrid::OnBarChanged);
    const QRect k = siatka.CellRect(1, 1);
    const QPoint uchwyt(UchwytSlupka(k, 40), k.center().y());
    QWidget* widok = siatka.viewport();
    QTest::mousePress(widok, Qt::LeftButton, {}, uchwyt);
    // Ten pixels inside the left edge already gives 0, and a point 50 pixels past the right edge
    // gives 100, not more. The held button keeps the drag going outside the cell.
    QTest::mouseMove(widok, QPoint(k.left() + 10, uchwyt.y()));
    QCOMPARE(siatka.Cell(1, 1), QStringLiteral("0"));
    QTest::mouseMove(widok, QPoint(k.right() + 50, uchwyt.y()));
    QCOMPARE(siatka.Cell(1, 1), QStringLiteral("100"));
    QTest::mouseRelease(widok, Qt::LeftButton, {}, QPoint(k.right() + 50, uchwyt.y()));
    QCOMPARE(zmiany.count(), 1);
    // A press away from the handle drags nothing.
    QTest::mousePress(widok, Qt::LeftButton, {}, QPoint(k.left() + 60, uchwyt.y()));
    QTest::mouseMove(widok, QPoint(k.left() + 70, uchwyt.y()));
    QTest::mouseRelease(widok, Qt::LeftButton, {}, QPoint(k.left() + 70, uchwyt.y()));
    QCOMPARE(siatka.Cell(1, 1), QStringLiteral("100"));
    QCOMPARE(zmiany.count(), 1);
}

void TestTWeightGrid::menuKontekstowe()
{
    TWeightGrid siatka;
    siatka.resize(420, 120);
    Wypelnij(siatka, { 40 });
    siatka.show();
    QVERIFY(QTest::qWaitForWindowExposed(&siatka));
    QCOMPARE(siatka.MenuKontekstowe()->actions().size(), 2);
    QCOMPARE(siatka.MenuKontekstowe()->actions().at(0)->text(),
        QStringLiteral("Skróć wszystkie słupki proporcjonalnie"));
    QCOMPARE(siatka.MenuKontekstowe()->actions().at(1)->text(),
        QStringLiteral("Wydłuż wszystkie słupki proporcjonalnie"));
    // The menu belongs to the bar column; a right press over the name column leaves it closed.
    QTest::mousePress(siatka.viewport(), Qt::RightButton, {}, siatka.CellRect(0, 1).center());
    QVERIFY(!siatka.MenuKontekstowe()->isVisible());
    QTest::mousePress(siatka.viewport(), Qt::RightButton, {}, siatka.CellRect(1, 1).center());
    QVERIFY(siatka.MenuKontekstowe()->isVisible());
    siatka.MenuKontekstowe()->close();
}

void TestTWeightGrid::poleceniaZglaszajaKazdyWiersz()
{
    TWeightGrid siatka;
    Wypelnij(siatka, { 10, 20, 40 });
    QSignalSpy zmiany(&siatka, &TWeightGrid::OnBarChanged);
    // Lengthening scales by what takes the longest bar to 100: 100 / 40 = 2.5, so 10, 20 and 40
    // become 25, 50 and 100.
    siatka.MenuKontekstowe()->actions().at(1)->trigger();
    QCOMPARE(Wagi(siatka), QList<int>({ 25, 50, 100 }));
    QCOMPARE(zmiany.count(), 3);
    QCOMPARE(zmiany.at(2).at(0).toInt(), 2);
    QCOMPARE(zmiany.at(2).at(1).toInt(), 100);
    zmiany.clear();
    // Shortening halves each weight, and 12.5 ends up as 12.
    siatka.Skroc();
    QCOMPARE(Wagi(siatka), QList<int>({ 12, 25, 50 }));
    QCOMPARE(zmiany.count(), 3);

    Wypelnij(siatka, { 0, 0 });
    zmiany.clear();
    // With nothing but zeros there is no longest bar to divide by; each weight becomes 100
    // instead.
    siatka.Wydluz();
    QCOMPARE(Wagi(siatka), QList<int>({ 100, 100 }));
    QCOMPARE(zmiany.count(), 2);
}

void TestTWeightGrid::szerokoscKolumn()
{
    TWeightGrid siatka;
    siatka.resize(500, 120);
    Wypelnij(siatka, { 40 });
    siatka.show();
    QVERIFY(QTest::qWaitForWindowExposed(&siatka));
    QHeaderView* naglowek = siatka.horizontalHeader();
    auto przeciagnij = [naglowek](int od, int doX) {
        QTest::mousePress(naglowek->viewport(), Qt::LeftButton, {}, QPoint(od, 5));
        QTest::mouseMove(naglowek->viewport(), QPoint(doX, 5));
        QTest::mouseRelease(naglowek->viewport(), Qt::LeftButton, {}, QPoint(doX, 5));
    };
    przeciagnij(199, 150); // sizing is off by default
    QCOMPARE(siatka.ColWidth(0), 200);
    siatka.SetColumnSizing(true);
    // Column 0 covers pixels 0 to 199, so 199 is its draggable edge. The move is 49 pixels to the
    // left, and 200 - 49 = 151.
    przeciagnij(199, 150);
    QCOMPARE(siatka.ColWidth(0), 151);
    // This move of 148 pixels would leave 151 - 148 = 3, but the width stops at 11.
    przeciagnij(150, 2);
    QCOMPARE(siatka.ColWidth(0), 11);
}

TERVINA_TEST_MAIN_OKIEN(TestTWeightGrid)
#include "tst_tweightgrid.moc"
