/*
 * Checks the state behind the colour slider and the function that paints it. Nearly all the tests
 * take a state 220 pixels high, where 10 pixels stay free at each end and one unit of the 0 to 100
 * scale is 2 pixels, and many of the expected numbers follow from that. Positions are kept in
 * these units, and Min and Max matter only when a value is turned into text. The first tests cover
 * conversion, limits, input and hit testing, and the later ones paint into an image or compare the
 * places of the labels.
 */
#include "suwaktestowy.h"
#include "testsrodowisko.h"

#include "controls/suwakkolorow.h"
#include "core/program/srodowisko.h"

#include <QPainter>
#include <QPalette>

using namespace Qt::StringLiterals;

class TestSuwakKolorow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Set before each test and data row, because value texts such as "3,5" use this program-wide
    // separator.
    void init() { Program().SeparatorDziesietny = QLatin1Char(','); }

    void wysokosci_data();
    void wysokosci();
    void tekstWartosci_data();
    void tekstWartosci();
    void wartoscPrzeciagniecia_data();
    void wartoscPrzeciagniecia();
    void granicaMiedzySasiadami_data();
    void granicaMiedzySasiadami();
    void elementSkali_data();
    void elementSkali();
    void sprawdzenieWartosci_data();
    void sprawdzenieWartosci();
    void trafienieKciuka();
    void rysunekPasm();
    void jedenRegionWKolorzeOkna();
    void etykietyPraweOsobno_data();
    void etykietyPraweOsobno();
};

void TestSuwakKolorow::wysokosci_data()
{
    QTest::addColumn<int>("u");
    QTest::addColumn<int>("y");
    // The scale runs upwards while y runs downwards: y = 210 - 2 * u, so 25 lies at 160.
    QTest::newRow("dol") << 0 << 210;
    QTest::newRow("gora") << 100 << 10;
    QTest::newRow("srodek") << 50 << 110;
    QTest::newRow("jedna czwarta") << 25 << 160;
}

void TestSuwakKolorow::wysokosci()
{
    QFETCH(int, u);
    QFETCH(int, y);
    QCOMPARE(Stan(220).Y(u), y);
}

void TestSuwakKolorow::tekstWartosci_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("u");
    QTest::addColumn<QString>("tekst");
    // The text shows Min + (Max - Min) * u / 100. For 1 to 6 at 50 this is 1 + 5 * 0.5 = 3.5.
    QTest::newRow("1-6 polowa") << 1 << 6 << 50 << "3,5";
    QTest::newRow("1-6 gora") << 1 << 6 << 100 << "6,0";
    // Wide ranges show whole numbers and narrow ones one decimal. In these rows the ranges 5 and
    // 20 units wide have the decimal, and those of 100 and more do not.
    QTest::newRow("0-100") << 0 << 100 << 37 << "37";
    QTest::newRow("0-300") << 0 << 300 << 50 << "150";
    // 0..250 at 1 is 2.5, which rounds to the even 2.
    QTest::newRow("0-250 polowka") << 0 << 250 << 1 << "2";
    // The range may start below zero: -10 + 20 * 0.25 = -5.
    QTest::newRow("-10-10") << -10 << 10 << 25 << "-5,0";
}

void TestSuwakKolorow::tekstWartosci()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, u);
    QFETCH(QString, tekst);
    StanSuwaka s = Stan(220);
    s.Min = min;
    s.Max = max;
    QCOMPARE(s.TekstWartosci(u), tekst);
}

void TestSuwakKolorow::wartoscPrzeciagniecia_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("v");
    // The reverse of the height calculation: v = (210 - y) / 2, with halves going to the even
    // number.
    QTest::newRow("dol pudelka") << 210 << 0;
    QTest::newRow("gora pudelka") << 10 << 100;
    QTest::newRow("srodek") << 110 << 50;
    // The result is not clamped, so a pointer above or below the box gives values outside 0 to
    // 100. Keeping a boundary within its limits is a separate step, tested next.
    QTest::newRow("ponad pudelkiem") << 0 << 105;
    QTest::newRow("pod pudelkiem") << 219 << -4; // -4.5 to the even -4
    // d = 220 - 109 - 10 = 101, 101 / 200 * 100 = 50.5 goes to 50.
    QTest::newRow("polowka") << 109 << 50;
}

void TestSuwakKolorow::wartoscPrzeciagniecia()
{
    QFETCH(int, y);
    QFETCH(int, v);
    QCOMPARE(Stan(220).WartoscPrzeciagniecia(y), v);
}

void TestSuwakKolorow::granicaMiedzySasiadami_data()
{
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("wynik");
    // The boundary at index 2 lies between neighbours at 40 and 60 and must stay at least one unit
    // away from both, so it can take 41 to 59.
    QTest::newRow("wolno") << 55 << 55;
    QTest::newRow("na dolnym sasiedzie") << 40 << 41;
    QTest::newRow("za dolnym") << 30 << 41;
    QTest::newRow("na gornym") << 60 << 59;
    QTest::newRow("za gornym") << 95 << 59;
}

void TestSuwakKolorow::granicaMiedzySasiadami()
{
    QFETCH(int, v);
    QFETCH(int, wynik);
    // Only the boundaries on either side matter. The value 50 that is stored at index 2 has no
    // effect on the result.
    const StanSuwaka s = Stan(220, { "0", "40", "50", "60", "100" });
    QCOMPARE(s.OgraniczGranice(2, v), wynik);
}

void TestSuwakKolorow::elementSkali_data()
{
    QTest::addColumn<int>("pozycja");
    QTest::addColumn<int>("element");
    // A position on a boundary belongs to the band above it: 49 is still in band 0, and 50 is
    // already in band 1.
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("49") << 49 << 0;
    QTest::newRow("50") << 50 << 1;
    QTest::newRow("95") << 95 << 2;
    // The very top picks the last of the five elements passed in, index 4, although the three
    // bands alone would give 2.
    QTest::newRow("100 ostatni") << 100 << 4;
}

void TestSuwakKolorow::elementSkali()
{
    QFETCH(int, pozycja);
    QFETCH(int, element);
    StanSuwaka s = Stan(220, regionyTrzy);
    s.Position = pozycja;
    QCOMPARE(s.ElementSkali(5), element);
}

void TestSuwakKolorow::sprawdzenieWartosci_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("dobra");
    QTest::addColumn<int>("wartosc");
    QTest::addColumn<QString>("blad");
    const QString nieLiczba = QStringLiteral("Podana wartość nie jest liczbą całkowitą!");
    // The limits are 1 and 1000, and the lower one is itself accepted.
    QTest::newRow("w zakresie") << "250" << true << 250 << "";
    QTest::newRow("dolna granica") << "1" << true << 1 << "";
    // A space before the number is accepted, but one after it makes the text count as no number at
    // all.
    QTest::newRow("spacja przed") << " 12" << true << 12 << "";
    // A whole number outside the limits gets a message that names them, so the user can tell it
    // from text that is not a number.
    QTest::newRow("za duza") << "2000" << false << 0
                             << "Wartość musi zawierać się w przedziale [1 ... 1000]!";
    QTest::newRow("za mala") << "0" << false << 0 << "Wartość musi zawierać się w przedziale [1 ... 1000]!";
    QTest::newRow("tekst") << "abc" << false << 0 << nieLiczba;
    QTest::newRow("ulamek") << "2,5" << false << 0 << nieLiczba;
    QTest::newRow("spacja po") << "12 " << false << 0 << nieLiczba;
    QTest::newRow("pusty") << "" << false << 0 << nieLiczba;
}

void TestSuwakKolorow::sprawdzenieWartosci()
{
    QFETCH(QString, tekst);
    QFETCH(bool, dobra);
    QFETCH(int, wartosc);
    QFETCH(QString, blad);
    // Both results start out empty, and the message is compared for good values too, so success
    // must leave it empty. The number is compared only on success, so nothing is fixed about it
    // after a failure.
    int w = 0;
    QString b;
    QCOMPARE(SprawdzWartoscGranicy(tekst, 1, 1000, w, b), dobra);
    QCOMPARE(b, blad);
    if (dobra)
        QCOMPARE(w, wartosc);
}

void TestSuwakKolorow::trafienieKciuka()
{
    StanSuwaka s = Stan(220, regionyTrzy);
    s.Position = 50; // y 110
    // With a single thumb the result is 0 for a hit and -1 for a miss. The thumb reaches 3 pixels
    // down from its middle, so 113 hits and 114 misses, and its left end is column 48.
    QCOMPARE(s.KciukPod(QPoint(55, 110)), 0);
    QCOMPARE(s.KciukPod(QPoint(48, 113)), 0);
    QCOMPARE(s.KciukPod(QPoint(55, 114)), -1);
    QCOMPARE(s.KciukPod(QPoint(47, 110)), -1);
    s.Multi = true; // thumbs at 50 (y 110) and 90 (y 30)
    // With several thumbs the result is the index of the boundary in the list. Here 0 would mean
    // the bottom boundary, which cannot be dragged, so that place gives -1.
    QCOMPARE(s.KciukPod(QPoint(55, 30)), 2);
    QCOMPARE(s.KciukPod(QPoint(55, 108)), 1);
    QCOMPARE(s.KciukPod(QPoint(55, 210)), -1); // the bottom boundary has no thumb
}

void TestSuwakKolorow::rysunekPasm()
{
    StanSuwaka s = Stan(220, regionyTrzy);
    QImage obraz(120, 220, QImage::Format_RGB32);
    QPalette paleta;
    {
        QPainter p(&obraz);
        RysujSuwak(p, s, paleta, QFont());
    }
    // Band colours are spread evenly over the colour scale, so three bands take 0, 50 and 100,
    // whatever their heights. The probed rows stand for 25, 70 and 95 on the slider.
    QCOMPARE(obraz.pixelColor(55, 160), KolorSkali(0)); // 25, lowest band
    QCOMPARE(obraz.pixelColor(55, 70), KolorSkali(50)); // 70, middle band
    QCOMPARE(obraz.pixelColor(55, 20), KolorSkali(100)); // 95, top band
    QCOMPARE(obraz.pixelColor(30, 100), paleta.color(QPalette::Button));
    // The thumb at 0 sits on the bottom of the box in the button-face colour.
    QCOMPARE(obraz.pixelColor(56, 210), paleta.color(QPalette::Button));
    // Right ticks from BoxWidth + 60 to BoxWidth + 65 at every unit.
    QCOMPARE(obraz.pixelColor(72, 110), paleta.color(QPalette::ButtonText));
    // Column 76 is just past the end of the tick and must show the plain background again.
    QCOMPARE(obraz.pixelColor(76, 110), paleta.color(QPalette::Button));
    // Left ticks at the boundaries, from 35 to 40.
    QCOMPARE(obraz.pixelColor(37, 30), paleta.color(QPalette::ButtonText));
}

void TestSuwakKolorow::jedenRegionWKolorzeOkna()
{
    // Two boundaries enclose one region. With nothing to tell apart, it is painted in the window's
    // background colour and not in one from the scale.
    StanSuwaka s = Stan(220, { "0", "100" });
    QImage obraz(120, 220, QImage::Format_RGB32);
    QPalette paleta;
    {
        QPainter p(&obraz);
        RysujSuwak(p, s, paleta, QFont());
    }
    QCOMPARE(obraz.pixelColor(55, 100), paleta.color(QPalette::Base));
}

void TestSuwakKolorow::etykietyPraweOsobno_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<bool>("multi");
    QTest::addColumn<int>("pozycja");
    QTest::addColumn<QStringList>("teksty");
    // The value at an end stands for it; elsewhere both ends show.
    QTest::newRow("na dole") << 0 << 6 << false << 0 << QStringList { u"0,0"_s, u"6"_s };
    // The value 0.12 shows as 0,1 and lies only 4 pixels above the bottom. The two texts would
    // overlap there, so the label of the lower end gives way.
    QTest::newRow("tuż nad dołem") << 0 << 6 << false << 2 << QStringList { u"0,1"_s, u"6"_s };
    QTest::newRow("na górze") << 0 << 6 << false << 100 << QStringList { u"6,0"_s, u"0"_s };
    QTest::newRow("w środku") << 0 << 6 << false << 50 << QStringList { u"3,0"_s, u"6"_s, u"0"_s };
    QTest::newRow("skala 0-100 na dole") << 0 << 100 << false << 0 << QStringList { u"0"_s, u"100"_s };
    // With several boundaries there is no single value to show, so both ends keep their labels.
    QTest::newRow("wiele granic") << 0 << 6 << true << 0 << QStringList { u"6"_s, u"0"_s };
}

void TestSuwakKolorow::etykietyPraweOsobno()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(bool, multi);
    QFETCH(int, pozycja);
    QFETCH(QStringList, teksty);
    StanSuwaka s = Stan(220, regionyTrzy);
    s.Min = min;
    s.Max = max;
    s.Multi = multi;
    s.Position = pozycja;
    const QFont czcionka;
    // The order of the list is compared as well: the value comes first if there is one, then the
    // upper end, then the lower.
    const QList<StanSuwaka::Etykieta> etykiety = s.EtykietyPrawe(czcionka);
    QStringList wypisane;
    for (const StanSuwaka::Etykieta& e : etykiety)
        wypisane << e.tekst;
    QCOMPARE(wypisane, teksty);
    // Each pair is compared once, as j starts after i. The message names both texts, because the
    // indexes alone would not tell which labels collided.
    for (int i = 0; i < etykiety.size(); ++i)
        for (int j = i + 1; j < etykiety.size(); ++j)
            QVERIFY2(!etykiety.at(i).miejsce.intersects(etykiety.at(j).miejsce),
                qPrintable(etykiety.at(i).tekst + u" / "_s + etykiety.at(j).tekst));
    // Each is as wide and as high as its text in the slide's font.
    const QFontMetrics fm(czcionka);
    for (const StanSuwaka::Etykieta& e : etykiety)
        QVERIFY(e.miejsce.width() >= fm.horizontalAdvance(e.tekst) && e.miejsce.height() >= fm.height());
}

// The moc output comes after the class, which is defined in this source file.
TERVINA_TEST_MAIN_GUI(TestSuwakKolorow)
#include "tst_suwakkolorow.moc"
