/*
 * Checks the statistics grid twice: first the functions that calculate and draw its cells, then
 * the live widget that uses them. The first part works on strings and images in memory. The widget
 * tests fill a grid with the same three rows, show it, wait until it is on screen and send it
 * mouse events, since section positions and cell rectangles are needed to aim them. What follows
 * is read from the cells, the cursor, the hint window or a grabbed picture. Row 0 of the grid
 * holds the captions, so data starts at row 1.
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

// Needs a difference of more than 60 in the sum of the channels, which keeps soft shading from
// counting as a drawn line. On white, whose sum is 765, a pixel has to be below 705.
bool Ciemniejszy(const QColor& piksel, const QColor& tlo)
{
    return piksel.red() + piksel.green() + piksel.blue() < tlo.red() + tlo.green() + tlo.blue() - 60;
}

// Gives each text its starting index as a second cell. The index is the size of the list before
// the append, so the first row gets 0, and it later shows how the sort moved the rows.
QList<QStringList> Wiersze(const QStringList& kolumna)
{
    QList<QStringList> w;
    for (const QString& t : kolumna)
        w << QStringList { t, QString::number(w.size()) };
    return w;
}

// Takes cell k from each row; k must be a valid index in all of them, as at() does not check it in
// release builds.
QStringList Kolumna(const QList<QStringList>& wiersze, int k)
{
    QStringList t;
    for (const QStringList& w : wiersze)
        t << w.at(k);
    return t;
}

// A grid of four columns: text, %, histogram bar, points.
void Wypelnij(TStatGrid2& s)
{
    // The number of columns is set first, because settings for a column that does not exist are
    // ignored, as liczbaKolumn checks. There are five columns, and the character given to each is
    // its kind.
    s.UstawLiczbeKolumn(5);
    s.UstawKolumne(0, QStringLiteral("Wyrażenie"), {}, QLatin1Char('0'), 80);
    s.UstawKolumne(1, QStringLiteral("%"), {}, QLatin1Char('1'), 30);
    // A width of 104 leaves 100 for the bar inside the cell, so a percentage equals a number of
    // pixels in the drawing test.
    s.UstawKolumne(2, QStringLiteral("Histogram"), {}, QLatin1Char('2'), 104);
    s.UstawKolumne(3, QStringLiteral("Rozkład"),
        { QStringLiteral("słabo"), QStringLiteral("dobrze"), QStringLiteral("bardzo dobrze") },
        QLatin1Char('3'), 100);
    s.UstawKolumne(4, QStringLiteral("Punkty"), {}, QLatin1Char('5'), 104);
    // Three data rows; the caption row is added to them, so the cells below are numbered from 1.
    s.UstawLiczbeWierszy(3);
    const QStringList teksty = { QStringLiteral("Bardzo długie wyrażenie oceniające"),
        QStringLiteral("krótkie"), QStringLiteral("Średnie") };
    const QStringList procenty = { QStringLiteral("20"), QStringLiteral("50"), QStringLiteral("80") };
    for (int r = 1; r <= 3; ++r) {
        s.SetCell(0, r, teksty.at(r - 1));
        s.SetCell(1, r, procenty.at(r - 1));
        s.SetCell(2, r, procenty.at(r - 1) + QLatin1Char('|'));
        // Only row 1 has counts. The all-zero rows give the hint test a cell of this kind that
        // must show nothing.
        s.SetCell(3, r, r == 1 ? QStringLiteral("1|0|3|") : QStringLiteral("0|0|0|"));
        s.SetCell(4, r, QStringLiteral("1250|2000|"));
    }
}

} // namespace

class TestSiatkaStatystyk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test function and data row. The separator is shared by the whole program,
    // and hints such as "12,5 pkt." depend on it.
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
    void kursoryLupy();

    void liczbaKolumn();
    void liczbaWierszy();
    void klikniecieNaglowkaSortuje();
    void przeciagniecieNaglowkaNieSortuje();
    void powiekszanieSlupkow();
    void podpowiedziPozycyjne();
    void rysunekSiatki();
};

void TestSiatkaStatystyk::rodzajKolumny()
{
    // One character per column. A character that is not a digit and a position past the end both
    // give kind 0.
    const QString typy = QStringLiteral("02x4");
    QCOMPARE(RodzajKolumny(typy, 1), 2);
    QCOMPARE(RodzajKolumny(typy, 2), 0);
    QCOMPARE(RodzajKolumny(typy, 3), 4);
    QCOMPARE(RodzajKolumny(typy, 4), 0);
    // Asks whether a position has an entry. It separates a missing column from one whose kind is
    // 0, which the kind alone cannot do.
    QVERIFY(MaRodzaj(typy, 3));
    QVERIFY(!MaRodzaj(typy, 4));
}

void TestSiatkaStatystyk::sredniaRozkladu_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("srednia");
    // Parts count from 1 and weigh by their numbers: (1 + 9) / 4 = 2.5, kept as 250 to avoid
    // fractions.
    QTest::newRow("1 0 3") << "1|0|3|" << 250;
    // No counts means no mean. The result 0 lies below 100, the lowest mean a filled text can
    // have.
    QTest::newRow("same zera") << "0|0|" << 0;
    QTest::newRow("pusty") << "" << 0;
    QTest::newRow("jedna") << "2|" << 100;
    QTest::newRow("druga") << "0|5|" << 200;
    QTest::newRow("obcieta") << "1|1|1|" << 200;
    // 5 / 3 * 100 = 166.67 loses its fraction, so the result is 166.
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
    // Case is ignored, so "A" and "a" tie and keep their starting order, 1 before 2.
    QTest::newRow("tekst bez wielkosci liter")
        << 0 << QStringList { "b", "A", "a", "C" } << QStringList { "A", "a", "b", "C" }
        << QStringList { "1", "2", "0", "3" };
    // Compared as numbers from the largest, with "x" after them. As texts, "7" would come before
    // "10".
    QTest::newRow("liczby malejaco") << 1 << QStringList { "3", "10", "7", "x" }
                                     << QStringList { "10", "7", "3", "x" }
                                     << QStringList { "1", "2", "0", "3" };
    QTest::newRow("slupki") << 2 << QStringList { "20|", "80|", "", "50|" }
                            << QStringList { "80|", "50|", "20|", "" } << QStringList { "1", "3", "0", "2" };
    QTest::newRow("rozklady") << 3 << QStringList { "1|0|0|", "0|0|1|", "0|1|0|" }
                              << QStringList { "0|0|1|", "0|1|0|", "1|0|0|" }
                              << QStringList { "1", "2", "0" };
    // A missing value goes after the real ones, and "-1" after the missing one.
    QTest::newRow("twarze") << 4 << QStringList { "", "100", "-1", "40" }
                            << QStringList { "100", "40", "", "-1" } << QStringList { "1", "3", "0", "2" };
    // Sorted by points earned, not by their share of the maximum. The shares are 50%, 150% and
    // 50%, which would put row 0 ahead of row 2.
    QTest::newRow("punkty") << 5 << QStringList { "100|200|", "150|100|", "150|300|" }
                            << QStringList { "150|100|", "150|300|", "100|200|" }
                            << QStringList { "1", "2", "0" };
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
    // The key is column 0. Column 1 takes no part in the comparison and only records where the
    // rows came from.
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
    // Values are measured against the largest one, 80: 20 / 80 is a quarter of the width, and 50 /
    // 80 gives 62.5, shown as 62.
    QTest::newRow("20 powiekszony") << "20|" << true << 25;
    QTest::newRow("50 powiekszony") << "50|" << true << 62;
    QTest::newRow("80 powiekszony") << "80|" << true << 100;
}

void TestSiatkaStatystyk::pasekProcentu()
{
    QFETCH(QString, tekst);
    QFETCH(bool, powiekszony);
    QFETCH(int, szerokosc);
    // The largest value comes from the whole column, so enlarging keeps the bars in proportion to
    // one another.
    const int m = NajwiekszaWartosc({ "20|", "50|", "80|" });
    QCOMPARE(m, 80);
    const QRect pasek = PasekProcentu(QRect(0, 0, 104, 15), WartoscPaska(tekst, powiekszony, m));
    // The bar ends at 102 whatever its width. For 50 it starts at 102 - 50 = 52. Its height of 11
    // is the cell's 15 without 2 pixels at the top and bottom.
    QCOMPARE(pasek, QRect(102 - szerokosc, 2, szerokosc, 11));
}

void TestSiatkaStatystyk::czesciRozkladu()
{
    // Left 2, width 100, top 3 and bottom 13. The parts follow one another without a gap, so part
    // 2 starts at 2 + 25 = 27 and ends at 102.
    const QList<QRect> czesci = CzesciRozkladu({ 1, 0, 3 }, 2, 100, 3, 13);
    QCOMPARE(czesci.size(), 3);
    QCOMPARE(czesci.at(0), QRect(2, 3, 25, 10));
    // An empty part still takes a place in the list, which keeps the indexes in step with part
    // names and colours.
    QCOMPARE(czesci.at(1).width(), 0);
    QCOMPARE(czesci.at(2), QRect(27, 3, 75, 10));
    QVERIFY(CzesciRozkladu({ 0, 0 }, 2, 100, 3, 13).isEmpty());
    QVERIFY(CzesciRozkladu({}, 2, 100, 3, 13).isEmpty());
}

void TestSiatkaStatystyk::pasekPunktow()
{
    // 100 * 1250 / 2000 = 62.5 goes to 62.
    QCOMPARE(PasekPunktow(QStringLiteral("1250|2000|"), 2, 100, 3, 13), QRect(2, 3, 62, 10));
    QCOMPARE(KolorPaskaPunktow(QStringLiteral("1250|2000|")), KolorProcentuSiatki(62));
    // A maximum of 0 gives no share to draw, so the rectangle is null.
    QVERIFY(PasekPunktow(QStringLiteral("1250|0|"), 2, 100, 3, 13).isNull());
}

void TestSiatkaStatystyk::podpowiedzi_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QStringList>("nazwy");
    QTest::addColumn<QString>("rozklad");
    QTest::addColumn<QString>("punkty");
    const QStringList trzy = { "słabo", "dobrze", "bardzo dobrze" };
    // Both hint functions get the same text, and the one that does not apply must stay silent.
    // Read as points, "1|0|3|" has a maximum of 0.
    QTest::newRow("rozklad") << "1|0|3|" << trzy << "słabo - 25%\ndobrze - 0%\nbardzo dobrze - 75%"
                             << "";
    // The names decide how many lines there are, while the share is taken from the whole sum of 4.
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
    // Two stored digits are hundredths: 1234 is 12,34, and 300 in the row above is 3 without a
    // decimal part. The share 61.7% becomes 62%, so it is rounded and not cut.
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
    // The bend's sign gives the expression: below 0 a frown, 0 a straight line, above 0 a smile.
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
    // Saving must succeed too. The copy is enlarged eight times so that a face of 16 pixels can be
    // looked at.
    QVERIFY(ZapiszObraz(t.scaled(128, 128), QStringLiteral("twarz_%1").arg(v)));
    QCOMPARE(t.pixelColor(0, 0), tlo);
    QCOMPARE(t.pixelColor(8, 7), kolor); // the middle of the face
    QVERIFY(Ciemniejszy(t.pixelColor(6, 6), kolor)); // an eye
    QCOMPARE(Ciemniejszy(t.pixelColor(8, 9), kolor), ciemnoWyzej);
    QCOMPARE(Ciemniejszy(t.pixelColor(8, 12), kolor), ciemnoNizej);
    // Matters only for 40, whose straight mouth is on row 10; the condition on v lets the other
    // rows of the table pass.
    QVERIFY(Ciemniejszy(t.pixelColor(8, 10), kolor) || v != 40);
}

void TestSiatkaStatystyk::twarzBezWartosci()
{
    QImage obraz(24, 16, QImage::Format_RGB32);
    QPalette paleta;
    // Both "-1" and an empty text mean that there is no value, and the cell must then show plain
    // background in place of a face.
    for (const QString& tekst : { QStringLiteral("-1"), QString() }) {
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
    // The result has 30 extra columns on the left of the bar. The bar itself is 296 wide, from 32
    // to 328: part 0 takes 74 of it and part 2 the other 222, while the empty part 1 takes
    // nothing.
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
    // Rows 3 to 17 are the inside of the bar. The dark edge on row 18 is left out, as it could be
    // taken for the writing.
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
    QCOMPARE(b.pixelColor(189, 10), KolorProcentuSiatki(62));
    QCOMPARE(b.pixelColor(190, 10), CiemniejszyKolor(KolorProcentuSiatki(62)));
    QCOMPARE(b.pixelColor(191, 10), tlo);
    QCOMPARE(b.pixelColor(100, 2), JasniejszyKolor(KolorProcentuSiatki(62)));
    const QImage bezMaksimum = BitmapaPaska(QRect(0, 0, 300, 20), QStringLiteral("1250|0|"), false, tlo);
    QCOMPARE(bezMaksimum.pixelColor(100, 10), tlo);
}

void TestSiatkaStatystyk::bitmapaLegendy()
{
    // Of four items, the one with index 1 stands a third of the way along the scale: 100 / 3, cut
    // to 33. Both corners have the colour, so there is no frame.
    const QImage b = BitmapaLegendy(QRect(0, 0, 40, 20), 1, 4);
    QCOMPARE(b.size(), QSize(40, 20));
    QCOMPARE(b.pixelColor(0, 0), KolorProcentuSiatki(33));
    QCOMPARE(b.pixelColor(39, 19), KolorProcentuSiatki(33));
}

void TestSiatkaStatystyk::kursoryLupy()
{
    const QImage plus = ObrazKursoraLupy(true);
    const QImage minus = ObrazKursoraLupy(false);
    QCOMPARE(plus.size(), QSize(32, 32));
    QCOMPARE(qAlpha(plus.pixel(0, 31)), 0); // transparent around the glass
    QCOMPARE(plus.pixelColor(GoracyPunktLupy()), QColor(Qt::black)); // the sign's middle
    // Above the middle of the sign only the plus is dark. The same pixel is white in the minus,
    // which shows that the two pictures differ in the upright alone at this place.
    QCOMPARE(plus.pixelColor(12, 9), QColor(Qt::black)); // the plus's upright
    QCOMPARE(minus.pixelColor(12, 9), QColor(Qt::white)); // the minus has none
    QCOMPARE(minus.pixelColor(9, 12), QColor(Qt::black));
    // The hot spot is the middle of the sign, so a click lands on the point the sign covers and
    // not on the corner of the picture.
    QCOMPARE(KursorPlus().hotSpot(), GoracyPunktLupy());
    QVERIFY(!KursorMinus().pixmap().isNull());
}

void TestSiatkaStatystyk::liczbaKolumn()
{
    TStatGrid2 nowa;
    // A new grid starts with one column of kind 0, and added columns get kind 0 as well.
    QCOMPARE(nowa.ColumnsType(), QStringLiteral("0"));
    nowa.UstawLiczbeKolumn(3);
    QCOMPARE(nowa.ColumnsType(), QStringLiteral("000"));

    TStatGrid2 s;
    // Asking for no columns still leaves one column and two rows. The character 9 marks this
    // state, and it stays on the first column when more are added, until that column gets a kind
    // of its own.
    s.UstawLiczbeKolumn(0);
    QCOMPARE(s.ColCount(), 1);
    QCOMPARE(s.RowCount(), 2);
    QCOMPARE(s.ColumnsType(), QStringLiteral("9"));
    s.UstawLiczbeKolumn(3);
    QCOMPARE(s.ColumnsType(), QStringLiteral("900"));
    QCOMPARE(s.model()->headerData(2, Qt::Horizontal).toString(), QString()); // no column numbers
    s.UstawKolumne(0, QStringLiteral("a"), {}, QLatin1Char('4'), 20);
    s.UstawKolumne(3, QStringLiteral("poza"), {}, QLatin1Char('3'), 20); // no such column
    QCOMPARE(s.ColumnsType(), QStringLiteral("400"));
    QCOMPARE(s.ColWidth(0), 20);
    s.UstawKolumne(2, QStringLiteral("rozkład"), { QStringLiteral("x") }, QLatin1Char('3'), -1);
    // The caption is stored as the cell in row 0 of the column.
    QCOMPARE(s.Cell(2, 0), QStringLiteral("rozkład"));
    QCOMPARE(s.NazwyCzesci(2), QStringList { QStringLiteral("x") });
    QCOMPARE(s.ColumnsType(), QStringLiteral("403"));
    // Removing a column also drops its kind and its part names, so they do not come back for a
    // column added later at the same place.
    s.UstawLiczbeKolumn(2);
    QCOMPARE(s.ColumnsType(), QStringLiteral("40"));
    QVERIFY(s.NazwyCzesci(2).isEmpty());
    // Appending a kind when the text is exactly as long as the column's position.
    s.SetColumnsType(QStringLiteral("4"));
    s.UstawKolumne(1, QStringLiteral("b"), {}, QLatin1Char('1'), -1);
    QCOMPARE(s.ColumnsType(), QStringLiteral("41"));
}

void TestSiatkaStatystyk::liczbaWierszy()
{
    TStatGrid2 s;
    s.UstawLiczbeKolumn(2);
    s.UstawLiczbeWierszy(4);
    // Four data rows and the caption row.
    QCOMPARE(s.RowCount(), 5);
    s.SetCell(1, 1, QStringLiteral("x"));
    // Zero rows still keeps one data row below the captions. That row had the text "x" and
    // survives the change, so it has to be emptied and not just left in place.
    s.UstawLiczbeWierszy(0);
    QCOMPARE(s.RowCount(), 2);
    QCOMPARE(s.Cell(1, 1), QString());
}

void TestSiatkaStatystyk::klikniecieNaglowkaSortuje()
{
    TStatGrid2 s;
    s.resize(500, 150);
    Wypelnij(s);
    s.show();
    // The header has its final section positions only once the window is on screen, so the click
    // point is worked out after this.
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QHeaderView* naglowek = s.horizontalHeader();
    // Ten pixels into the section keeps clear of its border, where a press would start resizing
    // the column.
    const QPoint punkt(naglowek->sectionViewportPosition(1) + 10, 5);
    QTest::mousePress(naglowek->viewport(), Qt::LeftButton, {}, punkt);
    QTest::mouseRelease(naglowek->viewport(), Qt::LeftButton, {}, punkt);
    QCOMPARE(s.SortColumn(), 1);
    // Percentages sort from the largest, so the row with 20 moves from the first place to the last
    // and takes its long text with it.
    QCOMPARE(s.Cell(1, 1), QStringLiteral("80"));
    QCOMPARE(s.Cell(1, 3), QStringLiteral("20"));
    QCOMPARE(s.Cell(0, 3), QStringLiteral("Bardzo długie wyrażenie oceniające")); // whole rows move
    const QPoint tekst(naglowek->sectionViewportPosition(0) + 10, 5);
    QTest::mousePress(naglowek->viewport(), Qt::LeftButton, {}, tekst);
    QTest::mouseRelease(naglowek->viewport(), Qt::LeftButton, {}, tekst);
    QCOMPARE(s.SortColumn(), 0);
    // Texts sort upwards and without regard to case, so "krótkie" comes second although it starts
    // with a small letter.
    QCOMPARE(s.Cell(0, 1), QStringLiteral("Bardzo długie wyrażenie oceniające"));
    QCOMPARE(s.Cell(0, 2), QStringLiteral("krótkie"));
}

void TestSiatkaStatystyk::przeciagniecieNaglowkaNieSortuje()
{
    TStatGrid2 s;
    s.resize(500, 150);
    Wypelnij(s);
    // Column 0 is marked as sorted beforehand. A drag wrongly taken for a click would change this
    // to another column.
    s.SetSortColumn(0);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QHeaderView* naglowek = s.horizontalHeader();
    // The border between columns 1 and 2, dragged to widen column 1.
    const int granica = naglowek->sectionViewportPosition(2);
    // Pressing one pixel left of the border grabs it. The release is 21 pixels away, over what was
    // column 2 at the start.
    QTest::mousePress(naglowek->viewport(), Qt::LeftButton, {}, QPoint(granica - 1, 5));
    QTest::mouseMove(naglowek->viewport(), QPoint(granica + 20, 5));
    QTest::mouseRelease(naglowek->viewport(), Qt::LeftButton, {}, QPoint(granica + 20, 5));
    QCOMPARE(s.SortColumn(), 0);
    QCOMPARE(s.Cell(1, 1), QStringLiteral("20"));
    // Only a growth beyond the starting 30 is checked, as the exact width depends on where the
    // border was grabbed.
    QVERIFY(s.ColWidth(1) > 30);
}

void TestSiatkaStatystyk::powiekszanieSlupkow()
{
    TStatGrid2 s;
    s.resize(500, 150);
    Wypelnij(s);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    // The cell in column 2, row 1, which is a bar. Cell rectangles are relative to the viewport,
    // so the mouse events go there and not to the grid itself.
    const QPoint slupek = s.CellRect(2, 1).center();
    QTest::mouseMove(s.viewport(), slupek);
    // The pointer changes to the drawn magnifier over a bar, even while clicking does not yet
    // enlarge anything.
    QCOMPARE(s.viewport()->cursor().shape(), Qt::BitmapCursor);
    QTest::mouseClick(s.viewport(), Qt::LeftButton, {}, slupek);
    QVERIFY(!s.BarZoomed()); // AutoBarZoom is off
    s.SetAutoBarZoom(true);
    // The same click now switches the enlargement on, and a second one on a bar switches it off
    // again.
    QTest::mouseClick(s.viewport(), Qt::LeftButton, {}, slupek);
    QVERIFY(s.BarZoomed());
    QTest::mouseClick(s.viewport(), Qt::LeftButton, {}, s.CellRect(0, 1).center());
    QVERIFY(s.BarZoomed()); // only bars switch it
    QTest::mouseClick(s.viewport(), Qt::LeftButton, {}, slupek);
    QVERIFY(!s.BarZoomed());
}

void TestSiatkaStatystyk::podpowiedziPozycyjne()
{
    // Declared before the grid, so it is destroyed after it and covers the whole life of the
    // widget whose hints it shows.
    PodpowiedziOkna podpowiedzi;
    TStatGrid2 s;
    s.resize(500, 150);
    Wypelnij(s);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QLabel* okno = podpowiedzi.Okno();

    const QRect dlugi = s.CellRect(0, 1);
    // The first text is wider than its column of 80, so it is cut off in the cell and the hint
    // gives it in full, laid over the cell itself.
    QTest::mouseMove(s.viewport(), dlugi.center());
    QVERIFY(okno->isVisible());
    QCOMPARE(okno->text(), QStringLiteral("Bardzo długie wyrażenie oceniające"));
    QCOMPARE(okno->pos(), s.viewport()->mapToGlobal(QPoint(dlugi.left(), dlugi.top() + 2)) - QPoint(1, 3));

    QTest::mouseMove(s.viewport(), s.CellRect(0, 2).center()); // "krótkie" fits
    QVERIFY(!okno->isVisible());

    const QRect rozklad = s.CellRect(3, 1);
    QTest::mouseMove(s.viewport(), rozklad.center());
    QCOMPARE(okno->text(), QStringLiteral("słabo - 25%\ndobrze - 0%\nbardzo dobrze - 75%"));
    // A distribution hint is placed 24 pixels lower than a text hint, so that it does not cover
    // the bar it explains.
    QCOMPARE(okno->pos(),
        s.viewport()->mapToGlobal(QPoint(rozklad.left(), rozklad.top() + 2 + 24)) - QPoint(1, 3));
    // Moving to a cell without a hint must hide the window at once, or the shares of the previous
    // cell would seem to belong to this one.
    QTest::mouseMove(s.viewport(), s.CellRect(3, 2).center()); // all zero
    QVERIFY(!okno->isVisible());

    const QRect punkty = s.CellRect(4, 1);
    QTest::mouseMove(s.viewport(), punkty.center());
    QCOMPARE(okno->text(), QStringLiteral("12,5 pkt./20 pkt. (62%)"));
    // The points hint starts at the left edge of column 2, which is after the widths 80 and 30,
    // and not at its own column. The last 1 is the same shift to the left as for the other hints.
    QCOMPARE(okno->pos().x(), s.viewport()->mapToGlobal(QPoint(80 + 30, 0)).x() - 1);
    // The viewport's tooltip text starts with these two characters while a hint is set, and it is
    // emptied over a cell that has none.
    QVERIFY(s.viewport()->toolTip().startsWith(QStringLiteral("$%")));

    QTest::mouseMove(s.viewport(), s.CellRect(2, 1).center()); // bars have no hint
    QVERIFY(!okno->isVisible());
    QCOMPARE(s.viewport()->toolTip(), QString());
}

void TestSiatkaStatystyk::rysunekSiatki()
{
    TStatGrid2 s;
    s.resize(500, 150);
    s.SetDefaultRowHeight(15);
    Wypelnij(s);
    // Adding a sixth column keeps the five filled before it. The new one takes the faces, with a
    // frown, a smile and a straight mouth.
    s.UstawLiczbeKolumn(6);
    s.UstawKolumne(5, QString(), {}, QLatin1Char('4'), 20);
    s.SetCell(5, 1, QStringLiteral("0"));
    s.SetCell(5, 2, QStringLiteral("100"));
    s.SetCell(5, 3, QStringLiteral("40"));
    s.SetBarColor(QColor(0xFF, 0x44, 0x44));
    // This only marks the column. The rows stay where they are, so row 1 still holds 20 below,
    // while a click on the header would have moved 80 there.
    s.SetSortColumn(2);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QVERIFY(ZapiszObraz(s.grab(), QStringLiteral("tstatgrid2")));
    // Taken from the viewport, since the cell rectangles used to probe it are measured from there
    // and leave out the header.
    const QImage widok = s.viewport()->grab().toImage();
    const QRect k = s.CellRect(2, 1); // 20 of 100: the bar from 82 to 102 of the cell
    QCOMPARE(widok.pixelColor(k.left() + 90, k.center().y()), s.BarColor());
    QCOMPARE(widok.pixelColor(k.left() + 70, k.center().y()), s.palette().color(QPalette::Base));
    // The left end moves from 102 - 20 = 82 to 102 - 25 = 77. The probe at 80 lies between them,
    // so it is in the bar only when enlarged.
    s.SetBarZoomed(true); // 20 of 80: a quarter, from 77
    const QImage powiekszony = s.viewport()->grab().toImage();
    QCOMPARE(powiekszony.pixelColor(k.left() + 80, k.center().y()), s.BarColor());
    // The sorted column's header is lighter than the others.
    const QImage naglowek = s.horizontalHeader()->viewport()->grab().toImage();
    const int x2 = s.horizontalHeader()->sectionViewportPosition(2) + 90;
    const int x1 = s.horizontalHeader()->sectionViewportPosition(1) + 25;
    // Both columns are read at the same height, so shading from top to bottom cannot cause the
    // difference.
    QVERIFY(naglowek.pixelColor(x2, 12) != naglowek.pixelColor(x1, 12));
}

// The class is defined in this source file, so the moc output is included after it.
TERVINA_TEST_MAIN_OKIEN(TestSiatkaStatystyk)
#include "tst_siatkastatystyk.moc"
