/*
 * Pins the colour ramps, shades and mixing, the bevelled bar, the number formats and the parsing
 * of a cell's numbers to known results. Most tests are tables: a _data slot fills rows, and Qt
 * Test runs the slot of the same name once for each of them, fetching columns by name, so column
 * names and types must agree in both. The decimal separator in Program() is the state the number
 * tests share.
 */
#include "core/wspolne/liczby.h"
#include "testsrodowisko.h"

#include "controls/kolorysiatki.h"
#include "controls/liczbykomorek.h"
#include "controls/suwakkolorow.h"
#include "core/program/srodowisko.h"

#include <QImage>
#include <QPainter>

class TestKolory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before every row and test, so the dot set by kropkaJakoSeparator() cannot
    // reach a test that expects a comma.
    void init() { Program().SeparatorDziesietny = QLatin1Char(','); }

    void kolorProcentuSiatki_data();
    void kolorProcentuSiatki();
    void kolorSkaliToTaSamaRampa();
    void kolorRegionu_data();
    void kolorRegionu();
    void kolorCzesci_data();
    void kolorCzesci();
    void odcienie();
    void mieszanie_data();
    void mieszanie();
    void faza();

    void formatujLiczbe_data();
    void formatujLiczbe();
    void formatStaly_data();
    void formatStaly();
    void kropkaJakoSeparator();
    void liczbyKomorki_data();
    void liczbyKomorki();
};

void TestKolory::kolorProcentuSiatki_data()
{
    QTest::addColumn<int>("procent");
    QTest::addColumn<QColor>("kolor");
    // In the rows with literal colours one channel is at 255 and one at 179, while the third
    // carries the change along the ramp.
    QTest::newRow("0") << 0 << QColor(255, 179, 179);
    QTest::newRow("25") << 25 << QColor(255, 209, 179);
    QTest::newRow("50") << 50 << QColor(255, 246, 179);
    QTest::newRow("62") << 62 << KolorProcentuSiatki(62);
    QTest::newRow("75") << 75 << QColor(216, 255, 179);
    QTest::newRow("90") << 90 << QColor(179, 255, 182);
    QTest::newRow("100") << 100 << QColor(179, 255, 255);
    // Outside 0..100 the nearest end.
    QTest::newRow("-20") << -20 << QColor(255, 179, 179);
    QTest::newRow("130") << 130 << QColor(179, 255, 255);
}

void TestKolory::kolorProcentuSiatki()
{
    QFETCH(int, procent);
    QFETCH(QColor, kolor);
    QCOMPARE(KolorProcentuSiatki(procent), kolor);
}

void TestKolory::kolorSkaliToTaSamaRampa()
{
    // Literal colours rather than a comparison with KolorProcentuSiatki(), so a change made to
    // both ramps alike still fails here.
    QCOMPARE(KolorSkali(0), QColor(255, 179, 179));
    QCOMPARE(KolorSkali(50), QColor(255, 246, 179));
    QCOMPARE(KolorSkali(90), QColor(179, 255, 182));
    QCOMPARE(KolorSkali(100), QColor(179, 255, 255));
}

void TestKolory::kolorRegionu_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("n");
    QTest::addColumn<QColor>("kolor");
    // Must equal the background that kolorRegionu() passes, because with a single boundary that
    // colour is expected back.
    const QColor okno(250, 250, 250);
    QTest::newRow("jedna granica") << 0 << 1 << okno;
    QTest::newRow("ujemny") << -1 << 4 << QColor(Qt::black);
    QTest::newRow("poza") << 3 << 4 << QColor(Qt::black);
    QTest::newRow("najnizszy") << 0 << 4 << KolorSkali(0);
    QTest::newRow("srodkowy") << 1 << 4 << KolorSkali(50);
    QTest::newRow("najwyzszy") << 2 << 4 << KolorSkali(100);
    // n counts boundaries, so there are n - 1 regions, and region k takes k * 100 / (n - 2)
    // percent: here 1 * 100 / 4 = 25. Two boundaries would divide by zero, hence the separate row
    // for a lone region, which expects the 0 percent colour.
    QTest::newRow("jeden z pieciu") << 1 << 6 << KolorSkali(25);
    QTest::newRow("jedyny region") << 0 << 2 << KolorSkali(0);
}

void TestKolory::kolorRegionu()
{
    QFETCH(int, k);
    QFETCH(int, n);
    QFETCH(QColor, kolor);
    QCOMPARE(KolorRegionu(k, n, QColor(250, 250, 250)), kolor);
}

void TestKolory::kolorCzesci_data()
{
    QTest::addColumn<int>("j");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("procent");
    QTest::newRow("pierwsza") << 0 << 4 << 0;
    QTest::newRow("druga z czterech") << 1 << 4 << 33;
    QTest::newRow("ostatnia") << 3 << 4 << 100;
    QTest::newRow("pojedyncza") << 0 << 1 << 0;
    // The percent is j * 100 / (n - 1) with the fraction cut off: 125000 / 1999 = 62.5 gives 62,
    // as 100 / 3 gives 33 above. A single part has no such quotient and counts as 0.
    QTest::newRow("punkty 1250 z 2000") << 1250 << 2000 << 62;
}

void TestKolory::kolorCzesci()
{
    QFETCH(int, j);
    QFETCH(int, n);
    QFETCH(int, procent);
    QCOMPARE(KolorCzesci(j, n), KolorProcentuSiatki(procent));
}

void TestKolory::odcienie()
{
    // Fractions are cut off in all three shades. Lighter goes halfway to 255: (100 + 255) / 2 =
    // 177.5 gives 177. Darker keeps two thirds: 170 gives 113. Dimmed keeps four fifths: 6 gives
    // 4.
    QCOMPARE(JasniejszyKolor(QColor(0, 100, 255)), QColor(127, 177, 255));
    QCOMPARE(CiemniejszyKolor(QColor(255, 170, 1)), QColor(170, 113, 0));
    QCOMPARE(PrzygaszonyKolor(QColor(255, 255, 255)), QColor(204, 204, 204));
    QCOMPARE(PrzygaszonyKolor(QColor(10, 0, 6)), QColor(8, 0, 4));
}

void TestKolory::mieszanie_data()
{
    QTest::addColumn<QColor>("k1");
    QTest::addColumn<QColor>("k2");
    QTest::addColumn<int>("procent");
    QTest::addColumn<QColor>("wynik");
    QTest::newRow("zero") << QColor(10, 20, 30) << QColor(200, 200, 200) << 0 << QColor(10, 20, 30);
    QTest::newRow("calosc") << QColor(10, 20, 30) << QColor(200, 100, 0) << 100 << QColor(200, 100, 0);
    // 0 + 50 * 5 / 100 = 2.5 goes to 2, 0 + 50 * 7 / 100 = 3.5 to 4.
    QTest::newRow("polowki do parzystej") << QColor(0, 0, 0) << QColor(5, 7, 255) << 50 << QColor(2, 4, 128);
    // 255 - 255 * 30 / 100 = 178.5, a half that goes to the even 178.
    QTest::newRow("w dol") << QColor(255, 255, 255) << QColor(0, 0, 0) << 30 << QColor(178, 178, 178);
}

void TestKolory::mieszanie()
{
    QFETCH(QColor, k1);
    QFETCH(QColor, k2);
    QFETCH(int, procent);
    QFETCH(QColor, wynik);
    QCOMPARE(MieszajKolory(k1, k2, procent), wynik);
}

void TestKolory::faza()
{
    QImage obraz(20, 20, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    const QColor kolor(255, 170, 170);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter p(&obraz);
        RysujSlupekZFaza(p, QRect(5, 5, 6, 4), kolor);
    }
    // The fill covers x 5 to 10 and y 5 to 8. The bevel lies one pixel outside it, at x 4 and 11
    // and y 4 and 9, so x 12 must keep the white background.
    QCOMPARE(obraz.pixelColor(7, 7), kolor);
    QCOMPARE(obraz.pixelColor(7, 4), JasniejszyKolor(kolor)); // top, outside the fill
    QCOMPARE(obraz.pixelColor(4, 7), JasniejszyKolor(kolor)); // left
    QCOMPARE(obraz.pixelColor(7, 9), CiemniejszyKolor(kolor)); // bottom
    QCOMPARE(obraz.pixelColor(11, 7), CiemniejszyKolor(kolor)); // right
    QCOMPARE(obraz.pixelColor(12, 7), QColor(Qt::white));
}

void TestKolory::formatujLiczbe_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("calkowita") << 20.0 << "20";
    QTest::newRow("dziesiate") << 12.5 << "12,5";
    QTest::newRow("setne") << 0.25 << "0,25";
    // Rounding to hundredths comes first and trailing zeros go after it: 2.996 becomes 3.00 and
    // then 3, 2.499 becomes 2.50 and then 2,5.
    QTest::newRow("bliska calkowitej") << 2.996 << "3";
    QTest::newRow("zaokraglona do dziesiatych") << 2.499 << "2,5";
    QTest::newRow("polowka setnej do parzystej") << 0.125 << "0,12";
    QTest::newRow("ujemna") << -1.5 << "-1,5";
    QTest::newRow("zero") << 0.004 << "0";
}

void TestKolory::formatujLiczbe()
{
    QFETCH(double, x);
    QFETCH(QString, tekst);
    QCOMPARE(FormatujLiczbe(x), tekst);
}

void TestKolory::formatStaly_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("miejsca");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("jedno") << 20.0 << 1 << "20,0";
    QTest::newRow("dwa") << 0.2 << 2 << "0,20";
    // 6.25 and 6.75 are exact in binary, so these are true halves and show the rounding to even.
    QTest::newRow("polowka do parzystej") << 6.25 << 1 << "6,2";
    QTest::newRow("polowka w gore do parzystej") << 6.75 << 1 << "6,8";
    QTest::newRow("ujemne") << -3.5 << 1 << "-3,5";
    // A negative value that rounds to zero loses its minus sign.
    QTest::newRow("ujemne zero") << -0.01 << 1 << "0,0";
    QTest::newRow("bez miejsc") << 2.5 << 0 << "2";
}

void TestKolory::formatStaly()
{
    QFETCH(double, x);
    QFETCH(int, miejsca);
    QFETCH(QString, tekst);
    QCOMPARE(FormatStaly(x, miejsca), tekst);
}

void TestKolory::kropkaJakoSeparator()
{
    Program().SeparatorDziesietny = QLatin1Char('.');
    QCOMPARE(FormatujLiczbe(12.5), QStringLiteral("12.5"));
    QCOMPARE(FormatStaly(0.3, 2), QStringLiteral("0.30"));
}

void TestKolory::liczbyKomorki_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QList<int>>("liczby");
    QTest::newRow("pusty") << "" << QList<int> {};
    QTest::newRow("jedna") << "50|" << QList<int> { 50 };
    QTest::newRow("kilka") << "1|0|3|" << QList<int> { 1, 0, 3 };
    // A number counts only once a bar closes it, so the 2 is dropped. Text that is no number still
    // takes its place as 0, which keeps later numbers in position.
    QTest::newRow("bez ostatniej kreski") << "1|2" << QList<int> { 1 };
    QTest::newRow("nieliczba jako zero") << "a|4|" << QList<int> { 0, 4 };
}

void TestKolory::liczbyKomorki()
{
    QFETCH(QString, tekst);
    QFETCH(QList<int>, liczby);
    QCOMPARE(LiczbyKomorki(tekst), liczby);
}

TERVINA_TEST_MAIN(TestKolory)
#include "tst_kolory.moc"
