/*
 * Checks the calculations and drawing behind the statistics grid without creating the grid itself.
 * Cell texts such as "1|0|3|" go in as plain strings, and what comes back is compared as numbers,
 * sorted rows, rectangles, hint texts or single pixels of an image in memory. A _data function
 * fills a table, and Qt Test then runs the test of the same name once per row. The decimal
 * separator is program-wide state, so it is set again before each test.
 */
#include "testsrodowisko.h"

#include "controls/kolorysiatki.h"
#include "controls/obrazkursora.h"
#include "controls/siatkastatystyk.h"
#include "controls/twarz.h"
#include "core/program/srodowisko.h"

#include <QPainter>
#include <QPalette>

namespace {

// Compares the sums of the three channels and asks for a gap of more than 60, so that slight
// shading does not count as dark. Against white (765) a pixel must sum to less than 705: a grey of
// 235, 235, 235 gives exactly 705 and is not darker.
bool Ciemniejszy(const QColor& piksel, const QColor& tlo)
{
    return piksel.red() + piksel.green() + piksel.blue() < tlo.red() + tlo.green() + tlo.blue() - 60;
}

// Builds two-cell rows: the text to sort by and the row's starting position. The size is read
// before the row is appended, so numbering starts at 0. After sorting, the second cell tells where
// a row came from, even when two texts are equal.
QList<QStringList> Wiersze(const QStringList& kolumna)
{
    QList<QStringList> w;
    for (const QString& t : kolumna)
        w << QStringList { t, QString::number(w.size()) };
    return w;
}

// Reads one column back from the rows. Each row must have more than k cells, as at() does not
// accept an index past the end.
QStringList Kolumna(const QList<QStringList>& wiersze, int k)
{
    QStringList t;
    for (const QStringList& w : wiersze)
        t << w.at(k);
    return t;
}

} // namespace

class TestSiatkaStatystyk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and each data row. The expected hints contain a
    // comma, as in "12,5 pkt.", so they must not depend on the system locale or on a separator
    // left by another test.
    void init() { Program().SeparatorDziesietny = QLatin1Char(','); }

    void rodzajKolumny();
    void sredniaRozkladu_data();
    void sredniaRozkladu();
    void sortowanie_data();
    void sortowanie();
    void pasekProcentu_data();
    void pasekProcentu();
    void czesciRozkladu();
    void pasekPunktow();
    void podpowiedzi_data();
    void podpowiedzi();
    void twarz_data();
    void twarz();
    void twarzBezWartosci();
    void bitmapaRozkladu();
    void bitmapaPunktow();
    void bitmapaLegendy();
};

void TestSiatkaStatystyk::rodzajKolumny()
{
    // The kind of a column is the digit at its position. The letter at position 2 and the missing
    // position 4 both read as kind 0, so that result alone does not tell whether an entry exists.
    const QString typy = QStringLiteral("02x4");
    QCOMPARE(RodzajKolumny(typy, 1), 2);
    QCOMPARE(RodzajKolumny(typy, 2), 0);
    QCOMPARE(RodzajKolumny(typy, 3), 4);
    QCOMPARE(RodzajKolumny(typy, 4), 0);
    // The second argument is a position here, not a kind: 3 is the last character of the text and
    // 4 is one past it.
    QVERIFY(MaRodzaj(typy, 3));
    QVERIFY(!MaRodzaj(typy, 4));
}

void TestSiatkaStatystyk::sredniaRozkladu_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("srednia");
    // The mean of the 1-based part numbers, weighted by the counts and multiplied by 100: (1 * 1 +
    // 3 * 3) / 4 = 2.5 gives 250.
    QTest::newRow("1 0 3") << "1|0|3|" << 250;
    // With no counts there is nothing to divide by, and the mean is 0. Real means start at 100, so
    // 0 cannot be mistaken for one.
    QTest::newRow("same zera") << "0|0|" << 0;
    QTest::newRow("pusty") << "" << 0;
    QTest::newRow("jedna") << "2|" << 100;
    QTest::newRow("druga") << "0|5|" << 200;
    QTest::newRow("obcieta") << "1|1|1|" << 200;
    // (1 * 1 + 2 * 2) / 3 = 1.666..., which is cut to 166 and not rounded to 167.
    QTest::newRow("dwie trzecie") << "1|2|" << 166;
}

void TestSiatkaStatystyk::sredniaRozkladu()
{
    QFETCH(QString, tekst);
    QFETCH(int, srednia);
    QCOMPARE(SredniaRozkladu(tekst), srednia);
}

void TestSiatkaStatystyk::sortowanie_data()
{
    QTest::addColumn<int>("rodzaj");
    QTest::addColumn<QStringList>("przed");
    QTest::addColumn<QStringList>("po");
    QTest::addColumn<QStringList>("kolejnosc");
    // The last list holds the starting positions in their new order. "A" and "a" compare as equal,
    // so they stay in the order 1, 2.
    QTest::newRow("tekst bez wielkosci liter")
        << 0 << QStringList { "b", "A", "a", "C" } << QStringList { "A", "a", "b", "C" }
        << QStringList { "1", "2", "0", "3" };
    // Numbers sort from the largest and by value, so "10" comes before "7", which a text
    // comparison would reverse. Text that is not a number goes last.
    QTest::newRow("liczby malejaco") << 1 << QStringList { "3", "10", "7", "x" }
                                     << QStringList { "10", "7", "3", "x" }
                                     << QStringList { "1", "2", "0", "3" };
    QTest::newRow("slupki") << 2 << QStringList { "20|", "80|", "", "50|" }
                            << QStringList { "80|", "50|", "20|", "" } << QStringList { "1", "3", "0", "2" };
    // Rows are ordered by their mean: 300, 200 and 100, from the highest down.
    QTest::newRow("rozklady") << 3 << QStringList { "1|0|0|", "0|0|1|", "0|1|0|" }
                              << QStringList { "0|0|1|", "0|1|0|", "1|0|0|" }
                              << QStringList { "1", "2", "0" };
    // An empty text ranks above "-1", though neither stands for a face value.
    QTest::newRow("twarze") << 4 << QStringList { "", "100", "-1", "40" }
                            << QStringList { "100", "40", "", "-1" } << QStringList { "1", "3", "0", "2" };
    // Only the first number is the key. Sorting by the ratio would give 150%, 50%, 50% and the
    // order 1, 0, 2; here the two rows with 150 points come first and keep their order.
    QTest::newRow("punkty") << 5 << QStringList { "100|200|", "150|100|", "150|300|" }
                            << QStringList { "150|100|", "150|300|", "100|200|" }
                            << QStringList { "1", "2", "0" };
    // A kind without a sorting rule leaves the rows as they are.
    QTest::newRow("bez sortowania") << 7 << QStringList { "b", "a" } << QStringList { "b", "a" }
                                    << QStringList { "0", "1" };
}

void TestSiatkaStatystyk::sortowanie()
{
    QFETCH(int, rodzaj);
    QFETCH(QStringList, przed);
    QFETCH(QStringList, po);
    QFETCH(QStringList, kolejnosc);
    QList<QStringList> w = Wiersze(przed);
    SortujWiersze(w, 0, rodzaj);
    QCOMPARE(Kolumna(w, 0), po);
    QCOMPARE(Kolumna(w, 1), kolejnosc); // whole rows move, equal keys keep their order
}

void TestSiatkaStatystyk::pasekProcentu_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("powiekszony");
    QTest::addColumn<int>("szerokosc");
    // Inner width 100 from x 2 to 102: the bar grows from the right.
    QTest::newRow("20") << "20|" << false << 20;
    QTest::newRow("50") << "50|" << false << 50;
    QTest::newRow("80") << "80|" << false << 80;
    // Enlarging scales the bars so that the largest value, 80, fills the width: 20 * 100 / 80 =
    // 25, and 50 gives 62.5, which goes to 62.
    QTest::newRow("20 powiekszony") << "20|" << true << 25;
    QTest::newRow("50 powiekszony") << "50|" << true << 62;
    QTest::newRow("80 powiekszony") << "80|" << true << 100;
}

void TestSiatkaStatystyk::pasekProcentu()
{
    QFETCH(QString, tekst);
    QFETCH(bool, powiekszony);
    QFETCH(int, szerokosc);
    const int m = NajwiekszaWartosc({ "20|", "50|", "80|" });
    QCOMPARE(m, 80);
    // The cell of 104 by 15 loses 2 pixels on each side, which leaves 100 by 11. The right edge
    // stays at 102 while the left one moves, so a value of 20 covers 82 to 102.
    const QRect pasek = PasekProcentu(QRect(0, 0, 104, 15), WartoscPaska(tekst, powiekszony, m));
    QCOMPARE(pasek, QRect(102 - szerokosc, 2, szerokosc, 11));
}

void TestSiatkaStatystyk::czesciRozkladu()
{
    // The numbers after the counts are left, width, top and bottom. A quarter of 100 is 25, so
    // part 0 covers 2 to 27 and part 2 takes the other 75, up to 102.
    const QList<QRect> czesci = CzesciRozkladu({ 1, 0, 3 }, 2, 100, 3, 13);
    QCOMPARE(czesci.size(), 3);
    QCOMPARE(czesci.at(0), QRect(2, 3, 25, 10));
    // A part with no count keeps its place in the list with zero width, so an index still matches
    // the part's number and colour.
    QCOMPARE(czesci.at(1).width(), 0);
    QCOMPARE(czesci.at(2), QRect(27, 3, 75, 10));
    // A zero sum gives an empty list instead of a row of zero-width parts, and callers can test
    // for that alone.
    QVERIFY(CzesciRozkladu({ 0, 0 }, 2, 100, 3, 13).isEmpty());
    QVERIFY(CzesciRozkladu({}, 2, 100, 3, 13).isEmpty());
}

void TestSiatkaStatystyk::pasekPunktow()
{
    // 100 * 1250 / 2000 = 62.5 goes to 62.
    QCOMPARE(PasekPunktow(QStringLiteral("1250|2000|"), 2, 100, 3, 13), QRect(2, 3, 62, 10));
    // The colour follows the same percentage as the width, with the half going to 62 in both.
    QCOMPARE(KolorPaskaPunktow(QStringLiteral("1250|2000|")), KolorProcentuSiatki(62));
    QVERIFY(PasekPunktow(QStringLiteral("1250|0|"), 2, 100, 3, 13).isNull());
}

void TestSiatkaStatystyk::podpowiedzi_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QStringList>("nazwy");
    QTest::addColumn<QString>("rozklad");
    QTest::addColumn<QString>("punkty");
    const QStringList trzy = { "słabo", "dobrze", "bardzo dobrze" };
    // Each row goes through both hint functions, so the unused one must return an empty text. For
    // "1|0|3|" read as points, the second number is a maximum of 0, which gives no hint.
    QTest::newRow("rozklad") << "1|0|3|" << trzy << "słabo - 25%\ndobrze - 0%\nbardzo dobrze - 75%"
                             << "";
    // Parts without a name are left out, but the share is still counted from the whole: 1 of 4 is
    // 25%.
    QTest::newRow("mniej nazw") << "1|0|3|" << QStringList { "słabo" } << "słabo - 25%"
                                << "";
    QTest::newRow("bez nazw") << "1|0|3|" << QStringList {} << ""
                              << "";
    QTest::newRow("zera") << "0|0|" << trzy << ""
                          << "";
    QTest::newRow("punkty") << "1250|2000|" << QStringList {} << ""
                            << "12,5 pkt./20 pkt. (62%)";
    QTest::newRow("punkty calkowite") << "300|400|" << QStringList {} << ""
                                      << "3 pkt./4 pkt. (75%)";
    // Points are stored in hundredths, and trailing zeros are dropped: 1234 shows as 12,34 and
    // 2000 as 20. The share of 61.7% rounds up to 62, while 62.5% above also gives 62, because a
    // half goes to the even number.
    QTest::newRow("punkty setne") << "1234|2000|" << QStringList {} << ""
                                  << "12,34 pkt./20 pkt. (62%)";
    QTest::newRow("bez maksimum") << "1250|0|" << QStringList {} << ""
                                  << "";
}

void TestSiatkaStatystyk::podpowiedzi()
{
    QFETCH(QString, tekst);
    QFETCH(QStringList, nazwy);
    QFETCH(QString, rozklad);
    QFETCH(QString, punkty);
    QCOMPARE(PodpowiedzRozkladu(tekst, nazwy), rozklad);
    QCOMPARE(PodpowiedzPunktow(tekst), punkty);
}

void TestSiatkaStatystyk::twarz_data()
{
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("wygiecie");
    QTest::addColumn<bool>("ciemnoWyzej"); // the mouth's middle high (frown) ...
    QTest::addColumn<bool>("ciemnoNizej"); // ... or low (smile)
    // A negative bend is a frown, 0 a straight mouth and a positive one a smile. The two flags
    // tell where the middle of the mouth has to be dark.
    QTest::newRow("0 grymas") << 0 << -3 << true << false;
    QTest::newRow("40 prosto") << 40 << 0 << false << false;
    QTest::newRow("100 usmiech") << 100 << 5 << false << true;
}

void TestSiatkaStatystyk::twarz()
{
    QFETCH(int, v);
    QFETCH(int, wygiecie);
    QFETCH(bool, ciemnoWyzej);
    QFETCH(bool, ciemnoNizej);
    QCOMPARE(WygiecieUst(v), wygiecie);
    const QColor tlo(255, 255, 255);
    const QColor kolor = KolorProcentuSiatki(v);
    const QImage t = Twarz(v, kolor, tlo);
    QCOMPARE(t.size(), QSize(16, 16));
    QVERIFY(ZapiszObraz(t.scaled(128, 128), QStringLiteral("twarz_%1").arg(v)));
    QCOMPARE(t.pixelColor(0, 0), tlo);
    QCOMPARE(t.pixelColor(8, 7), kolor); // the middle of the face
    QVERIFY(Ciemniejszy(t.pixelColor(6, 6), kolor)); // an eye
    QCOMPARE(Ciemniejszy(t.pixelColor(8, 9), kolor), ciemnoWyzej);
    QCOMPARE(Ciemniejszy(t.pixelColor(8, 12), kolor), ciemnoNizej);
    // The straight mouth crosses row 10. For the other values the second condition makes the check
    // pass, as their mouths are probed at rows 9 and 12.
    QVERIFY(Ciemniejszy(t.pixelColor(8, 10), kolor) || v != 40);
}

void TestSiatkaStatystyk::twarzBezWartosci()
{
    QImage obraz(24, 16, QImage::Format_RGB32);
    QPalette paleta;
    for (const QString& tekst : { QStringLiteral("-1"), QString() }) {
        // Black from the start, so a cell that was never painted would not pass for the palette's
        // background.
        obraz.fill(Qt::black);
        QPainter p(&obraz);
        RysujKomorkeStatystyk(p, QRect(0, 0, 24, 16), tekst, 4, {}, paleta);
        p.end();
        QCOMPARE(obraz.pixelColor(10, 7), paleta.color(QPalette::Base));
    }
}

void TestSiatkaStatystyk::bitmapaRozkladu()
{
    const QColor tlo(255, 255, 255);
    // The image is 30 pixels wider than the rectangle given. The bar starts 2 pixels after that
    // margin and is 300 - 4 = 296 wide: a quarter is 74, so part 0 ends at 32 + 74 = 106.
    const QImage b = BitmapaPaska(QRect(0, 0, 300, 20), QStringLiteral("1|0|3|"), true, tlo);
    QVERIFY(ZapiszObraz(b, QStringLiteral("bitmapa_rozkladu")));
    QCOMPARE(b.size(), QSize(330, 20));
    QCOMPARE(b.pixelColor(10, 10), tlo); // left free for the caller's icon
    QCOMPARE(b.pixelColor(33, 10), KolorCzesci(0, 3)); // part 0 from 32 to 106
    QCOMPARE(b.pixelColor(320, 10), KolorCzesci(2, 3)); // part 2 from 106 to 328
    QCOMPARE(b.pixelColor(327, 10), KolorCzesci(2, 3));
    QCOMPARE(b.pixelColor(328, 10), CiemniejszyKolor(KolorCzesci(2, 3))); // the bar's end
    QCOMPARE(b.pixelColor(329, 10), tlo);
    QCOMPARE(b.pixelColor(100, 2), JasniejszyKolor(KolorCzesci(0, 3)));
    QCOMPARE(b.pixelColor(31, 10), JasniejszyKolor(KolorCzesci(0, 3)));
    QCOMPARE(b.pixelColor(100, 18), CiemniejszyKolor(KolorCzesci(0, 3)));
    // The shares are written in the parts, in black.
    bool napis = false;
    // The search stays inside rows 3 to 17 and clear of the left edge, because the dark bottom
    // edge on row 18 would otherwise pass for writing.
    for (int x = 40; x < 100 && !napis; ++x)
        for (int y = 3; y < 18 && !napis; ++y)
            napis = Ciemniejszy(b.pixelColor(x, y), KolorCzesci(0, 3));
    QVERIFY(napis);
    const QImage puste = BitmapaPaska(QRect(0, 0, 300, 20), QStringLiteral("0|0|"), true, tlo);
    QCOMPARE(puste.pixelColor(100, 10), tlo);
}

void TestSiatkaStatystyk::bitmapaPunktow()
{
    const QColor tlo(255, 255, 255);
    // p / m * 300 = 187.5 goes to 188: the bar from 2 to 190.
    const QImage b = BitmapaPaska(QRect(0, 0, 300, 20), QStringLiteral("1250|2000|"), false, tlo);
    QCOMPARE(b.size(), QSize(330, 20));
    // The last column of the bar. The width rounds 187.5 to the even 188, while the colour uses
    // 62.5% rounded to the even 62.
    QCOMPARE(b.pixelColor(189, 10), KolorProcentuSiatki(62));
    QCOMPARE(b.pixelColor(190, 10), CiemniejszyKolor(KolorProcentuSiatki(62)));
    QCOMPARE(b.pixelColor(191, 10), tlo);
    QCOMPARE(b.pixelColor(100, 2), JasniejszyKolor(KolorProcentuSiatki(62)));
    const QImage bezMaksimum = BitmapaPaska(QRect(0, 0, 300, 20), QStringLiteral("1250|0|"), false, tlo);
    QCOMPARE(bezMaksimum.pixelColor(100, 10), tlo);
}

void TestSiatkaStatystyk::bitmapaLegendy()
{
    const QImage b = BitmapaLegendy(QRect(0, 0, 40, 20), 1, 4);
    QCOMPARE(b.size(), QSize(40, 20));
    // Item 1 of 4 takes the colour of 100 * 1 / 3, cut to 33. Opposite corners are probed to show
    // that the colour reaches the edges without a border.
    QCOMPARE(b.pixelColor(0, 0), KolorProcentuSiatki(33));
    QCOMPARE(b.pixelColor(39, 19), KolorProcentuSiatki(33));
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
TERVINA_TEST_MAIN_GUI(TestSiatkaStatystyk)
#include "tst_siatkastatystyk.moc"
