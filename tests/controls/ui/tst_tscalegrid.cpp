/*
 * Checks the scale grid alone and next to a tree whose nodes match its rows. A mouse move over a
 * grid row picks the node with the same index, and the hint window then shows that node's name
 * with the row's results. The tree can ask the grid for the same hint through a method that
 * returns position and text packed in one string. Row heights have to agree between the two
 * widgets, so the grid takes its height from the laid-out tree.
 */
#include "../skaletestowe.h"
#include "oknatestowe.h"

#include "controls/kolorysiatki.h"
#include "controls/siatkaprofilu.h"
#include "controls/ui/tscalegrid.h"
#include "core/program/srodowisko.h"
#include "core/ui/wspolne/podpowiedziokna.h"
#include "core/wspolne/podpowiedzi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTreeWidget>
#include <QVBoxLayout>

class TestTScaleGrid : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { Program().SeparatorDziesietny = QLatin1Char(','); }

    void wartosciPoczatkowe();
    void wierszeObokDrzewa();
    void klikniecieNieZaznacza();
};

void TestTScaleGrid::wartosciPoczatkowe()
{
    TScaleGrid s;
    QCOMPARE(s.RowCount(), 1);
    QCOMPARE(s.ColCount(), 1);
    // Even an untouched cell holds well-formed text, with fields ended by a bar.
    QCOMPARE(s.Cell(0, 0), QStringLiteral("0|0|"));
    QCOMPARE(s.DefaultRowHeight(), 15);
    QCOMPARE(s.ColWidth(0), 200);
    QCOMPARE(s.Bar2Color(), bar2);
    QCOMPARE(s.DefaultScaleIdx(), 0);
    QCOMPARE(s.Scales().Liczba(), 1);
    QVERIFY(!s.horizontalHeader()->isVisible());
}

void TestTScaleGrid::wierszeObokDrzewa()
{
    // Owns the window that shows the hints, so it has to exist before the first mouse move.
    PodpowiedziOkna podpowiedzi;
    QWidget okno;
    auto* drzewo = new QTreeWidget(&okno);
    // Without a header the first node starts at the top of the tree, as row 0 does in the grid.
    drzewo->setHeaderHidden(true);
    drzewo->setUniformRowHeights(true);
    const QStringList galezie
        = { "Edukacja polonistyczna", "Czytanie", "Pisanie", "Edukacja matematyczna", "Liczenie" };
    for (const QString& g : galezie)
        drzewo->addTopLevelItem(new QTreeWidgetItem({ g }));
    auto* siatka = new TScaleGrid(&okno);
    DodajSkale(siatka->Scales());
    siatka->SetTreeView(drzewo);
    siatka->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    siatka->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The grid stands lower than the tree: row r is still node r.
    auto* uklad = new QHBoxLayout(&okno);
    uklad->setSpacing(0);
    uklad->addWidget(drzewo);
    auto* prawa = new QVBoxLayout;
    auto* nad = new QLabel(QStringLiteral("Oceniany:"), &okno);
    nad->setFixedHeight(23);
    prawa->addWidget(nad);
    prawa->addWidget(siatka);
    uklad->addLayout(prawa);
    okno.resize(500, 200);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    // Read only after the window is exposed, since the item's rectangle depends on the finished
    // layout.
    const int wysokosc = drzewo->visualItemRect(drzewo->topLevelItem(0)).height();
    siatka->SetDefaultRowHeight(wysokosc);
    siatka->SetRowCount(5);
    // Row 3 has -1 in its first field, which stands for no group average; its second field, 50,
    // gives the individual result of 3 points expected below.
    const QStringList wiersze = { "60|70||K1|", "45|90||K1|", "80|20||K1|", "-1|50||K1|", "30|30||K2|" };
    for (int r = 0; r < 5; ++r)
        siatka->SetCell(0, r, wiersze.at(r));
    siatka->SetColWidth(0, siatka->viewport()->width());
    QVERIFY(ZapiszObraz(okno.grab(), QStringLiteral("tscalegrid")));

    const int y = siatka->CellRect(0, 3).center().y();
    QTest::mouseMove(siatka->viewport(), QPoint(50, y));
    QCOMPARE(drzewo->currentItem(), drzewo->topLevelItem(3));
    QVERIFY(podpowiedzi.Okno()->isVisible());
    // The group's average is none there: no line for it.
    QCOMPARE(
        podpowiedzi.Okno()->text(), QStringLiteral("Edukacja matematyczna\n   Wynik indywidualny: 3 pkt."));
    // The hint hangs 8 pixels below the hovered row: rows 0 to 3 take four heights, so with rows
    // of 20 pixels it would be at y = 88. The window itself is then shifted by (1, 3).
    QCOMPARE(podpowiedzi.Okno()->pos(),
        siatka->viewport()->mapToGlobal(QPoint(0, 4 * wysokosc + 8)) - QPoint(1, 3));

    // The tree's own mouse moves ask for the same hint.
    const QPoint rog = drzewo->mapToGlobal(QPoint(0, 0));
    // Coordinates are the tree's own, and the corner passed last turns them into screen ones. Row
    // 1 ends after two heights, hence the 2 in the expected point.
    const QString dlaDrzewa = siatka->PodpowiedzWiersza(
        drzewo->width() - 1, drzewo->visualItemRect(drzewo->topLevelItem(1)).center().y(), rog);
    QPoint punkt;
    QString tekst;
    QVERIFY(ParsujPodpowiedzPozycyjna(dlaDrzewa, punkt, tekst));
    QCOMPARE(punkt, QPoint(rog.x() + drzewo->width() - 1, 2 * wysokosc + rog.y() + 8));
    QVERIFY(tekst.startsWith(QStringLiteral("Czytanie\n")));
    // Asking for a hint is not a pure query: it also moves the tree's current item to that row.
    QCOMPARE(drzewo->currentItem(), drzewo->topLevelItem(1));
    QCOMPARE(siatka->PodpowiedzWiersza(0, 190, rog), QString()); // below the rows

    // A held button clears it.
    QTest::mousePress(siatka->viewport(), Qt::LeftButton, {}, QPoint(50, y));
    QTest::mouseMove(siatka->viewport(), QPoint(60, y));
    QVERIFY(!podpowiedzi.Okno()->isVisible());
    QTest::mouseRelease(siatka->viewport(), Qt::LeftButton, {}, QPoint(60, y));
}

void TestTScaleGrid::klikniecieNieZaznacza()
{
    TScaleGrid s;
    s.SetRowCount(3);
    // Three rows of the default height 15 take 45 pixels, so the rows clicked below are in view.
    s.resize(200, 60);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QTest::mouseClick(s.viewport(), Qt::LeftButton, {}, s.CellRect(0, 1).center());
    // Both buttons are tried, as a Qt item view can select on either one.
    QTest::mouseClick(s.viewport(), Qt::RightButton, {}, s.CellRect(0, 2).center());
    QVERIFY(!s.currentIndex().isValid());
    QVERIFY(s.selectionModel()->selectedIndexes().isEmpty());
}

TERVINA_TEST_MAIN_OKIEN(TestTScaleGrid)
#include "tst_tscalegrid.moc"
