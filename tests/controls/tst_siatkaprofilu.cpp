/*
 * Checks how a profile row goes from text to picture and hint. The text is split into the average,
 * the pupil's result, an optional maximum and a scale key; the key picks a scale, whose bands are
 * painted under the average's shading and the pupil's bar. Most tests add K1 and K2 with
 * DodajSkale(), which puts them at indexes 1 and 2 after the built-in scale at 0. Expected colours
 * are mostly put together from the colour functions, so a change in the ramp itself does not fail
 * these tests.
 */
#include "skaletestowe.h"
#include "testsrodowisko.h"

#include "controls/kolorysiatki.h"
#include "controls/siatkaprofilu.h"
#include "core/program/srodowisko.h"
#include "core/wspolne/podpowiedzi.h"

#include <QPainter>

namespace {

// At 200 pixels wide, one percent is two pixels, which is where the x positions in the tests come
// from. The black start makes any place the row leaves unpainted stand out from its white and
// coloured bands.
QImage Wiersz(const RysownikProfilu& r, int wiersz, const QString& tekst)
{
    QImage obraz(200, 15, QImage::Format_RGB32);
    obraz.fill(Qt::black);
    QPainter p(&obraz);
    r.RysujWiersz(p, wiersz, QRect(0, 0, 200, 15), tekst, 15);
    return obraz;
}

} // namespace

// Each test that draws or picks a scale makes its own RysownikProfilu, so a changed
// DefaultScaleIdx does not carry over to the next one.
class TestSiatkaProfilu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The hints expect a decimal comma, as in 4,2 pkt.
    void init() { Program().SeparatorDziesietny = QLatin1Char(','); }

    void wbudowanaSkala();
    void czytanieWiersza();
    void skalaWiersza_data();
    void skalaWiersza();
    void kolorPasma_data();
    void kolorPasma();
    void gradient();
    void wierszZeSkala();
    void wierszParzystyJasniejszy();
    void wierszBezSkali();
    void wynikiSkrajne();
    void wierszWPunktach();
    void bitmapaWiersza();
    void bitmapaPasma();
    void podpowiedzi_data();
    void podpowiedzi();
};

void TestSiatkaProfilu::wbudowanaSkala()
{
    SkaleProfilu s;
    // A new list already holds one scale, so scales added later start at index 1.
    QCOMPARE(s.Liczba(), 1);
    QCOMPARE(s.Klucz(0), QStringLiteral("-1"));
    QCOMPARE(s.Skala(0).Nazwa, QStringLiteral("(nie oceniano)"));
    QCOMPARE(s.Skala(0).Minimum, 0);
    QCOMPARE(s.Skala(0).Maksimum, 100);
    QCOMPARE(s.Skala(0).Progi, QStringList({ "0", "100" }));
}

void TestSiatkaProfilu::czytanieWiersza()
{
    const WierszProfilu w = CzytajWierszProfilu(QStringLiteral("45|70||K1|"));
    QCOMPARE(w.A, 45.0);
    QCOMPARE(w.I, 70.0);
    // An empty maximum reads as 0, which means the results are percents, not points.
    QCOMPARE(w.M, 0.0);
    QCOMPARE(w.K, QStringLiteral("K1"));
    const WierszProfilu puste = CzytajWierszProfilu(QStringLiteral("0|0|"));
    QCOMPARE(puste.K, QString());
    // An empty average reads as -1, the mark for no result, and not as 0, which is a real result.
    QCOMPARE(CzytajWierszProfilu(QStringLiteral("|x|")).A, -1.0);
    // Both a comma and a dot are taken as the decimal separator, even within one row.
    QCOMPARE(CzytajWierszProfilu(QStringLiteral("2,5|1.5|12|a|")).A, 2.5);
    QCOMPARE(CzytajWierszProfilu(QStringLiteral("2,5|1.5|12|a|")).I, 1.5);
}

void TestSiatkaProfilu::skalaWiersza_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("domyslna");
    QTest::addColumn<int>("skala");
    QTest::newRow("klucz") << "1|1||K2|" << 0 << 2;
    QTest::newRow("bez wielkosci liter") << "1|1||k1|" << 0 << 1;
    // The text -1 is the built-in scale's own key, so it is found by key and the default of 2 is
    // not used.
    QTest::newRow("wbudowana") << "1|1||-1|" << 2 << 0;
    QTest::newRow("nieznany") << "1|1||K9|" << 0 << 0;
    QTest::newRow("pusty klucz") << "1|1||" << 1 << 1;
    // There are three scales, so 3 is the first index outside them. An unknown key then leaves no
    // scale at all, told by -1, instead of falling back to the built-in one.
    QTest::newRow("domyslna poza skalami") << "1|1||K9|" << 3 << -1;
    QTest::newRow("domyslna ujemna") << "1|1||K9|" << -1 << -1;
}

void TestSiatkaProfilu::skalaWiersza()
{
    QFETCH(QString, tekst);
    QFETCH(int, domyslna);
    QFETCH(int, skala);
    RysownikProfilu r;
    DodajSkale(r.Scales);
    r.DefaultScaleIdx = domyslna;
    QCOMPARE(r.SkalaWiersza(CzytajWierszProfilu(tekst)), skala);
}

void TestSiatkaProfilu::kolorPasma_data()
{
    QTest::addColumn<int>("pasmo");
    QTest::addColumn<int>("skala");
    QTest::addColumn<QColor>("kolor");
    QTest::newRow("pierwsze") << 0 << 1 << KolorProcentuSiatki(0);
    // K1 has four thresholds and so three bands, spread evenly over the ramp at 0, 50 and 100
    // percent whatever their widths.
    QTest::newRow("srodkowe") << 1 << 1 << KolorProcentuSiatki(50);
    QTest::newRow("ostatnie") << 2 << 1 << KolorProcentuSiatki(100);
    QTest::newRow("poza") << 3 << 1 << QColor(Qt::black);
    QTest::newRow("ujemne") << -1 << 1 << QColor(Qt::black);
    QTest::newRow("wbudowana") << 0 << 0 << QColor(Qt::white);
    // A scale with one band is white, and so is an index with no scale; black is kept for a band
    // outside a scale that has several.
    QTest::newRow("jedno pasmo") << 0 << 2 << QColor(Qt::white);
    QTest::newRow("brak skali") << 0 << 7 << QColor(Qt::white);
}

void TestSiatkaProfilu::kolorPasma()
{
    QFETCH(int, pasmo);
    QFETCH(int, skala);
    QFETCH(QColor, kolor);
    RysownikProfilu r;
    DodajSkale(r.Scales);
    QCOMPARE(r.KolorPasma(pasmo, skala), kolor);
}

void TestSiatkaProfilu::gradient()
{
    const QColor c0 = PrzygaszonyKolor(KolorProcentuSiatki(0));
    const QImage g = GradientProfilu(c0, bar2);
    QCOMPARE(g.size(), QSize(100, 4));
    // The first column is already mixed one percent towards the bar's colour, and the last one is
    // that colour whole. Row 0 is the light edge, row 3 the dimmed one, with the plain colour
    // between.
    QCOMPARE(g.pixelColor(0, 1), MieszajKolory(c0, bar2, 1));
    QCOMPARE(g.pixelColor(99, 1), bar2);
    QCOMPARE(g.pixelColor(99, 2), bar2);
    QCOMPARE(g.pixelColor(99, 0), JasniejszyKolor(bar2));
    QCOMPARE(g.pixelColor(99, 3), PrzygaszonyKolor(bar2));
    // The segment of i = 20 runs from 361 * 100 / 900 = 40 to 44, e = 44.
    QCOMPARE(g.pixelColor(41, 1), MieszajKolory(c0, bar2, 44));
    RysownikProfilu r;
    // The even gradient lightens first and dims after, and the order matters: a channel of 179
    // goes to 217 and then 173, but dimmed first it would go to 143 and then 199.
    QCOMPARE(r.GradientNieparzysty(), g);
    QCOMPARE(r.GradientParzysty(),
        GradientProfilu(PrzygaszonyKolor(JasniejszyKolor(KolorProcentuSiatki(0))), bar2));
}

void TestSiatkaProfilu::wierszZeSkala()
{
    RysownikProfilu r;
    DodajSkale(r.Scales);
    const QImage w = Wiersz(r, 1, QStringLiteral("45|70||K1|"));
    QVERIFY(ZapiszObraz(w.scaled(800, 60), QStringLiteral("tscalegrid_wiersz")));
    // Bands 0-60, 60-120, 120-200; the average 45 % covers the first band
    // whole and the second up to 90.
    QCOMPARE(w.pixelColor(30, 1), PrzygaszonyKolor(KolorProcentuSiatki(0)));
    // Read at y 1, above the pupil's bar, where only the band and the average's shading show.
    QCOMPARE(w.pixelColor(70, 1), PrzygaszonyKolor(KolorProcentuSiatki(50)));
    QCOMPARE(w.pixelColor(89, 1), PrzygaszonyKolor(KolorProcentuSiatki(50)));
    // 45 percent of 200 is 90, and the end is exclusive: pixel 89 is still dimmed, pixel 90 is
    // not.
    QCOMPARE(w.pixelColor(90, 1), KolorProcentuSiatki(50));
    QCOMPARE(w.pixelColor(150, 1), KolorProcentuSiatki(100));
    // The pupil's bar ends at 140, between y 5 and 10, its left edge marked.
    QCOMPARE(w.pixelColor(139, 7), r.GradientNieparzysty().pixelColor(99, 1));
    QCOMPARE(w.pixelColor(140, 7), KolorProcentuSiatki(100));
    QCOMPARE(w.pixelColor(130, 4), KolorProcentuSiatki(100));
    QCOMPARE(w.pixelColor(0, 7), JasniejszyKolor(bar2));
    // The scale number, white on a black outline.
    bool bialy = false, czarny = false;
    // Where the strokes fall depends on the font, so the corner is searched for one pixel of each
    // colour. Starting at x 1 leaves out the edge line.
    for (int x = 1; x < 14; ++x)
        for (int y = 1; y < 15; ++y) {
            bialy |= w.pixelColor(x, y) == QColor(Qt::white);
            czarny |= w.pixelColor(x, y) == QColor(Qt::black);
        }
    QVERIFY(bialy && czarny);
}

void TestSiatkaProfilu::wierszParzystyJasniejszy()
{
    RysownikProfilu r;
    DodajSkale(r.Scales);
    const QImage w = Wiersz(r, 2, QStringLiteral("45|70||K1|"));
    // An even row lightens its bands, and the average's dimming is applied on top of that.
    QCOMPARE(w.pixelColor(30, 1), PrzygaszonyKolor(JasniejszyKolor(KolorProcentuSiatki(0))));
    QCOMPARE(w.pixelColor(150, 1), JasniejszyKolor(KolorProcentuSiatki(100)));
    QCOMPARE(w.pixelColor(139, 7), r.GradientParzysty().pixelColor(99, 1));
}

void TestSiatkaProfilu::wierszBezSkali()
{
    RysownikProfilu r;
    DodajSkale(r.Scales);
    // Unknown key: the built-in scale, white with a grey average bar.
    QImage w = Wiersz(r, 1, QStringLiteral("50|-1||K9|"));
    // The average of 50 percent ends at x 100. White dimmed to four fifths is 204, the grey seen
    // here.
    QCOMPARE(w.pixelColor(50, 1), QColor(204, 204, 204));
    QCOMPARE(w.pixelColor(100, 1), QColor(Qt::white));
    QCOMPARE(w.pixelColor(0, 7), QColor(204, 204, 204)); // no pupil's bar, no edge line
    QCOMPARE(w.pixelColor(5, 5), QColor(204, 204, 204)); // no number
    // A default outside the scales: no scale at all, white.
    r.DefaultScaleIdx = 5;
    w = Wiersz(r, 1, QStringLiteral("50|30||K9|"));
    QCOMPARE(w.pixelColor(30, 1), QColor(Qt::white));
    QVERIFY(w.pixelColor(30, 7) != QColor(Qt::white)); // the pupil's bar still shows
}

void TestSiatkaProfilu::wynikiSkrajne()
{
    RysownikProfilu r;
    DodajSkale(r.Scales);
    QImage w = Wiersz(r, 1, QStringLiteral("-1|0||K1|"));
    QCOMPARE(w.pixelColor(10, 1), KolorProcentuSiatki(0)); // no average bar
    // A result of 0 has no bar but keeps its edge line, which tells it from -1, where nothing is
    // drawn.
    QCOMPARE(w.pixelColor(0, 7), JasniejszyKolor(bar2)); // only the edge line
    QCOMPARE(w.pixelColor(1, 7), KolorProcentuSiatki(0));
    w = Wiersz(r, 1, QStringLiteral("-1|100||K1|"));
    // The full bar reaches the last pixel, where the gradient has become the plain bar colour.
    QCOMPARE(w.pixelColor(199, 7), bar2);
    w = Wiersz(r, 1, QStringLiteral("-1|70||K1|"));
    QCOMPARE(w.pixelColor(10, 1), KolorProcentuSiatki(0));
    QCOMPARE(w.pixelColor(140, 7), KolorProcentuSiatki(100));
    QVERIFY(w.pixelColor(139, 7) != KolorProcentuSiatki(100));
}

void TestSiatkaProfilu::wierszWPunktach()
{
    RysownikProfilu r;
    DodajSkale(r.Scales);
    // 10 of 20 is 50 %, 5 of 20 is 25 %.
    const QImage w = Wiersz(r, 1, QStringLiteral("10|5|20|K1|"));
    QCOMPARE(w.pixelColor(99, 1), PrzygaszonyKolor(KolorProcentuSiatki(50)));
    QCOMPARE(w.pixelColor(100, 1), KolorProcentuSiatki(50));
    // The gradient is stretched to the bar's length, so its last column falls on the bar's last
    // pixel, here 49, just as it does at 139 for a longer bar.
    QCOMPARE(w.pixelColor(49, 7), r.GradientNieparzysty().pixelColor(99, 1));
    // Just past the pupil's bar, but still inside the average, which ends at 100, so the first
    // band shows dimmed.
    QCOMPARE(w.pixelColor(50, 7), PrzygaszonyKolor(KolorProcentuSiatki(0)));
}

void TestSiatkaProfilu::bitmapaWiersza()
{
    RysownikProfilu r;
    DodajSkale(r.Scales);
    // The row names no scale, so the default one gives a white background. At 300 pixels wide one
    // percent is three pixels, and 88 * 3 = 264.
    const QImage b = r.BitmapaWiersza(0, QRect(0, 0, 300, 20), QStringLiteral("0|88|"), QFont());
    QVERIFY(ZapiszObraz(b, QStringLiteral("bitmapa_wiersza")));
    QCOMPARE(b.size(), QSize(300, 20));
    // Centred: the bar from y 8 to 13, its end at 264.
    QVERIFY(b.pixelColor(200, 10) != QColor(Qt::white));
    QCOMPARE(b.pixelColor(200, 7), QColor(Qt::white));
    QCOMPARE(b.pixelColor(200, 13), QColor(Qt::white));
    QCOMPARE(b.pixelColor(264, 10), QColor(Qt::white));
    QVERIFY(b.pixelColor(263, 10) != QColor(Qt::white));
    // The edge line reaches one pixel above and below the bar, which itself covers y 8 to 12.
    QCOMPARE(b.pixelColor(0, 7), JasniejszyKolor(bar2));
    QCOMPARE(b.pixelColor(0, 13), JasniejszyKolor(bar2));
    // The grey legend sample: the average 88 over the whole height.
    const QImage szary = r.BitmapaWiersza(0, QRect(0, 0, 40, 20), QStringLiteral("88|0|"), QFont());
    QCOMPARE(szary.pixelColor(20, 2), QColor(204, 204, 204));
    QCOMPARE(szary.pixelColor(20, 19), QColor(204, 204, 204));
    // 88 percent of 40 is 35.2, so x 36 is already past the average.
    QCOMPARE(szary.pixelColor(36, 2), QColor(Qt::white));
    // With a scale: its bands, and points out of the maximum.
    const QImage skala = r.BitmapaWiersza(1, QRect(0, 0, 300, 20), QStringLiteral("-1|10|20|K1|"), QFont());
    // The bands of K1 are now 0 to 90, 90 to 180 and 180 to 300. With no average none of them is
    // dimmed, so the plain ramp colours are expected.
    QCOMPARE(skala.pixelColor(250, 2), KolorProcentuSiatki(100));
    QVERIFY(skala.pixelColor(50, 8) != KolorProcentuSiatki(0)); // the bar from 6 to 13, up to 150
    QCOMPARE(skala.pixelColor(50, 5), KolorProcentuSiatki(0));
    QCOMPARE(skala.pixelColor(50, 13), KolorProcentuSiatki(0));
    QCOMPARE(skala.pixelColor(151, 8), KolorProcentuSiatki(50));
}

void TestSiatkaProfilu::bitmapaPasma()
{
    RysownikProfilu r;
    DodajSkale(r.Scales);
    const QImage b = r.BitmapaPasmaSkali(2, 1, QRect(0, 0, 40, 20));
    QCOMPARE(b.size(), QSize(40, 20));
    // Bands count from 1 here but from 0 in KolorPasma(), so band 2 of scale 1 is the middle one,
    // at 50 percent.
    QCOMPARE(b.pixelColor(0, 0), KolorProcentuSiatki(50));
    QCOMPARE(r.BitmapaPasmaSkali(1, 1, QRect(0, 0, 40, 20)).pixelColor(39, 19), KolorProcentuSiatki(0));
    QCOMPARE(r.BitmapaPasmaSkali(1, 2, QRect(0, 0, 40, 20)).pixelColor(5, 5), QColor(Qt::white));
}

void TestSiatkaProfilu::podpowiedzi_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("podpowiedz");
    // Percents become points of the scale: K1 runs from 0 to 6, so 70 percent is 4,2 and 45
    // percent is 2,7. The hint names the pupil first, although the average comes first in the row.
    QTest::newRow("procenty") << "45|70||K1|"
                              << "   Wynik indywidualny: 4,2 pkt.\n   Średni wynik w grupie: 2,7 pkt.";
    QTest::newRow("punkty")
        << "10|5|20|K1|"
        << "   Wynik indywidualny: 5 pkt. (25%)\n   Średni wynik w grupie: 10 pkt. (50%)\n"
           "   Maksymalny wynik: 20 pkt.";
    // 5 of 8 is 62.5 percent and 1 of 8 is 12.5; both halves go to the even number, 62 and 12.
    QTest::newRow("polowka procentu")
        << "1|5|8|K1|"
        << "   Wynik indywidualny: 5 pkt. (62%)\n   Średni wynik w grupie: 1 pkt. (12%)\n"
           "   Maksymalny wynik: 8 pkt.";
    // No result (nothing assessed, the pupil excluded) gives no points.
    QTest::newRow("bez wyniku") << "-1|-1||K1|"
                                << "";
    QTest::newRow("bez wyniku osoby") << "45|-1||K1|"
                                      << "   Średni wynik w grupie: 2,7 pkt.";
    QTest::newRow("bez wyniku grupy, punkty")
        << "-1|5|20|K1|"
        << "   Wynik indywidualny: 5 pkt. (25%)\n   Maksymalny wynik: 20 pkt.";
    // The unknown key falls back to the built-in scale, which runs from 0 to 100, so points equal
    // percents.
    QTest::newRow("wbudowana") << "50|88||K9|"
                               << "   Wynik indywidualny: 88 pkt.\n   Średni wynik w grupie: 50 pkt.";
}

void TestSiatkaProfilu::podpowiedzi()
{
    QFETCH(QString, tekst);
    QFETCH(QString, podpowiedz);
    RysownikProfilu r;
    DodajSkale(r.Scales);
    QCOMPARE(r.TekstPodpowiedzi(tekst), podpowiedz);
    // QCOMPARE treats a null and an empty string as equal, so this separate check is needed. An
    // empty hint means a scale without results; a null one means no scale, as the index 9 below
    // shows.
    QVERIFY(!r.TekstPodpowiedzi(tekst).isNull()); // a row with a scale has a hint
    r.DefaultScaleIdx = 9;
    QVERIFY(r.TekstPodpowiedzi(QStringLiteral("50|88||K9|")).isNull());
}

// The rows draw text and take a QFont, which in Qt needs a QGuiApplication to exist.
TERVINA_TEST_MAIN_GUI(TestSiatkaProfilu)
#include "tst_siatkaprofilu.moc"
