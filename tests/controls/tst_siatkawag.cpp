/*
 * Checks the weight grid's helpers: the label of a weight, the bar's rectangle, the way back from
 * a mouse position to a weight, and the shortening and lengthening of a whole list. The tests
 * share one cell of 200 by 16, so the expected coordinates depend on each other: the bar runs from
 * 43 to at most 197, and the mouse and pixel tests use the same limits. The last two tests paint
 * into an image and read single pixels, first for a valid weight and then for texts that must give
 * no bar.
 */
#include "testsrodowisko.h"

#include "controls/kolorysiatki.h"
#include "controls/siatkawag.h"
#include "core/program/srodowisko.h"

#include <QPainter>
#include <QPalette>
#include <QSignalSpy>

namespace {

// The expected coordinates below are worked out from this size. Changing it means calculating them
// again.
const QRect komorka(0, 0, 200, 16);

} // namespace

class TestSiatkaWag : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Set before each test and data row, as the labels are expected with a comma whatever the
    // system locale is.
    void init() { Program().SeparatorDziesietny = QLatin1Char(','); }

    void etykiety_data();
    void etykiety();
    void slupek_data();
    void slupek();
    void wagaZPolozenia_data();
    void wagaZPolozenia();
    void skrocIWydluz_data();
    void skrocIWydluz();
    void rysunekSlupka();
    void bezSlupkaDlaZlejWartosci_data();
    void bezSlupkaDlaZlejWartosci();
};

void TestSiatkaWag::etykiety_data()
{
    QTest::addColumn<int>("waga");
    QTest::addColumn<bool>("wazenie");
    QTest::addColumn<int>("suma");
    QTest::addColumn<QString>("tekst");
    // With weighting on, the label is the weight's share of the sum with one decimal: 1 of 3 gives
    // 33,3%.
    QTest::newRow("20 z 100") << 20 << true << 100 << "20,0%";
    QTest::newRow("30 z 100") << 30 << true << 100 << "30,0%";
    QTest::newRow("50 z 100") << 50 << true << 100 << "50,0%";
    QTest::newRow("1 z 3") << 1 << true << 3 << "33,3%";
    // A sum of 0 gives 0,0% and must not lead to a division by zero.
    QTest::newRow("pusta suma") << 0 << true << 0 << "0,0%";
    // With weighting off, the label is the weight divided by 100 with two decimals. The sum plays
    // no part, so 100 with a sum of 0 still gives 1,00.
    QTest::newRow("bez wazenia 20") << 20 << false << 100 << "0,20";
    QTest::newRow("bez wazenia 100") << 100 << false << 0 << "1,00";
    QTest::newRow("bez wazenia 0") << 0 << false << 0 << "0,00";
}

void TestSiatkaWag::etykiety()
{
    QFETCH(int, waga);
    QFETCH(bool, wazenie);
    QFETCH(int, suma);
    QFETCH(QString, tekst);
    QCOMPARE(EtykietaWagi(waga, wazenie, suma), tekst);
}

void TestSiatkaWag::slupek_data()
{
    QTest::addColumn<int>("waga");
    QTest::addColumn<QRect>("prostokat");
    // Bar area from 40; the bar from 43 to round(43 + v * 154 / 100), from 3 to 13.
    QTest::newRow("0") << 0 << QRect(43, 3, 0, 10);
    // The bar area is 160 wide and loses 3 pixels at each end, which leaves 154. Half of that is
    // 77, so the bar ends at 120.
    QTest::newRow("50") << 50 << QRect(43, 3, 77, 10);
    QTest::newRow("100") << 100 << QRect(43, 3, 154, 10);
    // 43 + 38.5 = 81.5: the half goes to the even 82.
    QTest::newRow("25") << 25 << QRect(43, 3, 39, 10);
}

void TestSiatkaWag::slupek()
{
    QFETCH(int, waga);
    QFETCH(QRect, prostokat);
    QCOMPARE(ProstokatSlupka(komorka, waga), prostokat);
    // The handle sits one pixel past the last column of the bar. QRect::right() would give left +
    // width - 1, so the end is added up from left and width.
    QCOMPARE(UchwytSlupka(komorka, waga), prostokat.left() + prostokat.width());
}

void TestSiatkaWag::wagaZPolozenia_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("waga");
    // Positions outside the bar's range are clamped to 0 or 100, so a drag that leaves the cell
    // still gives a valid weight.
    QTest::newRow("lewo od obszaru") << 5 << 0;
    QTest::newRow("poczatek") << 43 << 0;
    QTest::newRow("koniec") << 197 << 100;
    QTest::newRow("prawo od obszaru") << 400 << 100;
    // The reverse of the bar's geometry: (120 - 43) * 100 / 154 = 50.
    QTest::newRow("srodek") << 120 << 50;
}

void TestSiatkaWag::wagaZPolozenia()
{
    QFETCH(int, x);
    QFETCH(int, waga);
    QCOMPARE(WagaZPolozenia(komorka, x), waga);
}

void TestSiatkaWag::skrocIWydluz_data()
{
    QTest::addColumn<QList<int>>("wagi");
    QTest::addColumn<QList<int>>("skrocone");
    QTest::addColumn<QList<int>>("wydluzone");
    // Shortening halves each weight. Lengthening scales the list so that its largest weight
    // becomes 100: 10 * 100 / 40 = 25.
    QTest::newRow("10 20 40") << QList<int> { 10, 20, 40 } << QList<int> { 5, 10, 20 }
                              << QList<int> { 25, 50, 100 };
    // With a largest weight of 0 there is no scale to apply, and lengthening sets the weights to
    // 100.
    QTest::newRow("same zera") << QList<int> { 0, 0 } << QList<int> { 0, 0 } << QList<int> { 100, 100 };
    // Halving drops the fraction, so 12.5 becomes 12 and, in the next row, 3 becomes 1.
    // Lengthening rounds instead, with halves going to the even number.
    QTest::newRow("25") << QList<int> { 25 } << QList<int> { 12 } << QList<int> { 100 };
    // 1 * 100 / 8 = 12.5 goes to 12, 3 * 100 / 8 = 37.5 to 38.
    QTest::newRow("polowki") << QList<int> { 1, 3, 8 } << QList<int> { 0, 1, 4 }
                             << QList<int> { 12, 38, 100 };
    QTest::newRow("pusto") << QList<int> {} << QList<int> {} << QList<int> {};
}

void TestSiatkaWag::skrocIWydluz()
{
    QFETCH(QList<int>, wagi);
    QFETCH(QList<int>, skrocone);
    QFETCH(QList<int>, wydluzone);
    QCOMPARE(Skroc(wagi), skrocone);
    QCOMPARE(Wydluz(wagi), wydluzone);
}

void TestSiatkaWag::rysunekSlupka()
{
    QImage obraz(200, 16, QImage::Format_RGB32);
    // Black makes a pixel that was left unpainted differ from the colours expected below.
    obraz.fill(Qt::black);
    QPalette paleta;
    WygladSiatkiWag w;
    w.BarColor = QColor(255, 170, 170);
    {
        // The inner block destroys the painter, which ends the drawing before the image is read.
        QPainter p(&obraz);
        RysujKomorkeWag(p, komorka, 1, false, QStringLiteral("50"), w, paleta);
    }
    // A weight of 50 fills columns 43 to 119 and rows 3 to 12. The light and dark edges lie just
    // outside that rectangle, on column 42, row 2, column 120 and row 13.
    QCOMPARE(obraz.pixelColor(100, 8), w.BarColor);
    QCOMPARE(obraz.pixelColor(119, 8), w.BarColor); // the bar's last column
    QCOMPARE(obraz.pixelColor(120, 8), CiemniejszyKolor(w.BarColor)); // its end, the dark edge
    QCOMPARE(obraz.pixelColor(121, 8), paleta.color(QPalette::Base));
    QCOMPARE(obraz.pixelColor(80, 2), JasniejszyKolor(w.BarColor)); // top edge
    QCOMPARE(obraz.pixelColor(42, 8), JasniejszyKolor(w.BarColor)); // left edge
    QCOMPARE(obraz.pixelColor(80, 13), CiemniejszyKolor(w.BarColor)); // bottom edge
}

void TestSiatkaWag::bezSlupkaDlaZlejWartosci_data()
{
    QTest::addColumn<QString>("tekst");
    // A weight above 100 is not cut down to a full bar, unlike a mouse position to the right of
    // the area.
    QTest::newRow("120") << "120";
    QTest::newRow("nieliczba") << "abc";
    QTest::newRow("ujemna") << "-3";
}

void TestSiatkaWag::bezSlupkaDlaZlejWartosci()
{
    QFETCH(QString, tekst);
    QImage obraz(200, 16, QImage::Format_RGB32);
    obraz.fill(Qt::black);
    QPalette paleta;
    {
        QPainter p(&obraz);
        RysujKomorkeWag(p, komorka, 1, false, tekst, WygladSiatkiWag(), paleta);
    }
    // A step of 7 reaches column 42, where a drawn bar has its left edge, so even a short bar
    // would be found. The samples also cover the part of the cell left of the bar area.
    for (int x = 0; x < 200; x += 7)
        QCOMPARE(obraz.pixelColor(x, 8), paleta.color(QPalette::Base));
}

// The moc output follows the class because the class is defined in this source file.
TERVINA_TEST_MAIN_GUI(TestSiatkaWag)
#include "tst_siatkawag.moc"
