/*
 * Drives the colour slide as a user would, with mouse events at fixed pixels, and checks the
 * position, the region borders, the value window and the dialogs that set the ends of the range.
 * Widgets that get mouse events are shown and exposed first, since both painting and hit testing
 * depend on a laid-out window. Dialogs are answered by handlers registered before the action that
 * opens them. Each test builds its own widget and shares only the program settings and the dialog
 * queue, which are set before and ended after each test.
 */
#include "../suwaktestowy.h"
#include "kontrolkitestowe.h"
#include "oknatestowe.h"

#include "controls/suwakkolorow.h"
#include "controls/ui/tcolorslide.h"
#include "controls/ui/tcsform.h"
#include "core/program/srodowisko.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

class TestTColorSlide : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Expected texts such as "3,0" rely on the decimal comma, so it is set before each test.
    void init() { Program().SeparatorDziesietny = QLatin1Char(','); }
    void cleanup() { Dialogi().Zakoncz(); }

    void przeciaganieWTrybiePojedynczym();
    void przeciaganieGranicy();
    void listaSkaliIdzieZaPozycja();
    void zmianaGornegoKonca();
    void wartoscSpozaZakresuZostawiaOkno();
};

void TestTColorSlide::przeciaganieWTrybiePojedynczym()
{
    TColorSlide suwak;
    // At this height the positions checked fit y = 210 - 2 * position: 50 is at 110 and 75 at 60.
    // Another height would shift the pixels used below.
    suwak.resize(150, 220);
    suwak.SetRegions(regionyTrzy);
    suwak.show();
    QVERIFY(QTest::qWaitForWindowExposed(&suwak));
    suwak.UstawPozycje(50);
    QTest::mousePress(&suwak, Qt::LeftButton, {}, QPoint(55, 110));
    QVERIFY(suwak.Stan().Przeciaganie);
    // Moves past either end are clamped: y = 2 gives 100 and y = 219 gives 0, never a value
    // outside the range.
    QTest::mouseMove(&suwak, QPoint(55, 2));
    QCOMPARE(suwak.Position(), 100);
    QVERIFY(suwak.OknoWartosci()->isVisible());
    QCOMPARE(suwak.OknoWartosci()->text(), QStringLiteral("100 pkt."));
    QTest::mouseMove(&suwak, QPoint(55, 219));
    QCOMPARE(suwak.Position(), 0);
    QTest::mouseMove(&suwak, QPoint(55, 60));
    QCOMPARE(suwak.Position(), 75);
    // The label stays at the start of the drag until the release.
    QCOMPARE(suwak.Stan().PozycjaStartowa, 50);
    QTest::mouseRelease(&suwak, Qt::LeftButton, {}, QPoint(55, 60));
    QVERIFY(!suwak.Stan().Przeciaganie);
    QVERIFY(!suwak.OknoWartosci()->isVisible());
    QCOMPARE(suwak.Position(), 75);

    const QImage obraz = suwak.grab().toImage();
    QVERIFY(ZapiszObraz(obraz, QStringLiteral("tcolorslide_pojedynczy")));
    // The thumb is at y(75) = 60.
    QCOMPARE(obraz.pixelColor(56, 60), suwak.palette().color(QPalette::Button));
}

void TestTColorSlide::przeciaganieGranicy()
{
    TColorSlide suwak;
    suwak.resize(150, 220);
    suwak.SetMulti(true);
    // Borders are kept as text, and index 2 is the one dragged below, between its neighbours 40
    // and 60.
    suwak.SetRegions({ "0", "40", "50", "60", "100" });
    suwak.show();
    QVERIFY(QTest::qWaitForWindowExposed(&suwak));
    QTest::mousePress(&suwak, Qt::LeftButton, {}, QPoint(55, suwak.Stan().Y(50)));
    QCOMPARE(suwak.Stan().PrzeciaganaGranica, 2);
    // A border can't reach or pass its neighbour: aiming at 30 stops at 41, one above the 40
    // before it.
    QTest::mouseMove(&suwak, QPoint(55, suwak.Stan().Y(30)));
    QCOMPARE(suwak.Regions().at(2), QStringLiteral("41"));
    QCOMPARE(suwak.OknoWartosci()->text(), QStringLiteral("41 pkt."));
    QTest::mouseMove(&suwak, QPoint(55, suwak.Stan().Y(55)));
    QCOMPARE(suwak.Regions().at(2), QStringLiteral("55"));
    QTest::mouseRelease(&suwak, Qt::LeftButton, {}, QPoint(55, suwak.Stan().Y(55)));
    QCOMPARE(suwak.Regions(), QStringList({ "0", "40", "55", "60", "100" }));
    QVERIFY(ZapiszObraz(suwak.grab(), QStringLiteral("tcolorslide_wiele")));
}

void TestTColorSlide::listaSkaliIdzieZaPozycja()
{
    TColorSlide suwak;
    suwak.resize(150, 220);
    QComboBox lista;
    lista.addItems({ "niedostateczny", "dobry", "celujący" });
    int zmiany = 0;
    // Connected after the items are added, because filling an empty combo box already changes its
    // current index.
    connect(&lista, &QComboBox::currentIndexChanged, [&zmiany] { ++zmiany; });
    suwak.SetRegions(regionyTrzy);
    suwak.SetScaleItems(&lista);
    // Pairs of position and expected list index. 49 and 50 lie on both sides of a border, and 150
    // is clamped to 100, so it selects the last item.
    const QList<QPair<int, int>> przypadki
        = { { 0, 0 }, { 49, 0 }, { 50, 1 }, { 95, 2 }, { 100, 2 }, { 150, 2 } };
    for (const auto& [pozycja, element] : przypadki) {
        // Clearing the selection makes each case start from no item, so a stale index can't pass.
        // It also emits one change per case, six in all; if the slide's own selection emitted too,
        // there would be twelve.
        lista.setCurrentIndex(-1);
        suwak.UstawPozycje(pozycja);
        QCOMPARE(lista.currentIndex(), element);
    }
    QCOMPARE(suwak.Position(), 100);
    // Only the list's own programmatic changes above counted, none of the slide's.
    QCOMPARE(zmiany, przypadki.size());
}

void TestTColorSlide::zmianaGornegoKonca()
{
    TColorSlide suwak;
    suwak.resize(150, 220);
    suwak.SetMulti(true);
    suwak.SetRegions(regionyTrzy);
    suwak.show();
    QVERIFY(QTest::qWaitForWindowExposed(&suwak));
    QString tytul;
    // Registered before the press, as the press opens the dialog and the handler has to answer it
    // from inside.
    GdyPokaze<TCSForm>([&tytul](TCSForm* okno) {
        tytul = okno->windowTitle();
        QVERIFY(TytulSieMiesci(okno));
        QCOMPARE(okno->WartE->text(), QStringLiteral("100"));
        okno->WartE->setText(QStringLiteral("6"));
        okno->accept();
    });
    QTest::mousePress(&suwak, Qt::LeftButton, {}, suwak.Stan().EtykietaMax(suwak.font()).center());
    QCOMPARE(tytul, QStringLiteral("Określenie górnej granicy"));
    QCOMPARE(suwak.Max(), 6);
    QCOMPARE(suwak.Regions(), regionyTrzy); // internal values stay
    // Halfway along a range that now ends at 6 is 3, though the stored border is still 50.
    QCOMPARE(suwak.Stan().TekstWartosci(50), QStringLiteral("3,0"));

    GdyPokaze<TCSForm>([&tytul](TCSForm* okno) {
        tytul = okno->windowTitle();
        QVERIFY(TytulSieMiesci(okno));
        okno->WartE->setText(QStringLiteral("1"));
        okno->accept();
    });
    QTest::mousePress(&suwak, Qt::LeftButton, {}, suwak.Stan().EtykietaMin(suwak.font()).center());
    // The variable still held the upper limit's title, so this also proves that a second,
    // different dialog opened.
    QCOMPARE(tytul, QStringLiteral("Określenie dolnej granicy"));
    QCOMPARE(suwak.Min(), 1);
}

void TestTColorSlide::wartoscSpozaZakresuZostawiaOkno()
{
    KomunikatyTestowe komunikaty;
    TCSForm okno;
    bool otwartePoBledzie = false;
    Dialogi().Dodaj(&okno, [&] {
        okno.WartE->setText(QStringLiteral("2000"));
        okno.accept();
        otwartePoBledzie = okno.isVisible();
        // The refused value leaves the window open, so the handler has to close it itself; that
        // rejection is why the call returns false.
        okno.reject();
    });
    QVERIFY(!okno.UstalWartosc(100, 1, false, 1000));
    QVERIFY(otwartePoBledzie);
    QCOMPARE(komunikaty.WezBledy(),
        QStringList { QStringLiteral("Wartość musi zawierać się w przedziale [1 ... 1000]!") });
}

// The moc output is included below because a class with Q_OBJECT is defined in this source file.
TERVINA_TEST_MAIN_OKIEN(TestTColorSlide)
#include "tst_tcolorslide.moc"
