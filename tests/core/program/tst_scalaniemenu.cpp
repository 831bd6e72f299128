/*
 * Checks how the menus of a window are merged among the main menus by group number. ScalMenu takes
 * two lists of group numbers and returns places, each telling which list an item comes from and
 * its index there. The rows fix the order for lower, equal and higher groups and for empty lists.
 */
#include "testsrodowisko.h"

#include "core/program/scalaniemenu.h"

Q_DECLARE_METATYPE(QList<MiejsceMenu>)

namespace {

// G stands for an index into the main list and O for one into the window's list; the number is a
// position, not a group.
MiejsceMenu G(int pozycja) { return { false, pozycja }; }
MiejsceMenu O(int pozycja) { return { true, pozycja }; }

} // namespace

class TestScalanieMenu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void scalanie_data();
    void scalanie();
};

void TestScalanieMenu::scalanie_data()
{
    QTest::addColumn<QList<int>>("glowne");
    QTest::addColumn<QList<int>>("okna");
    QTest::addColumn<QList<MiejsceMenu>>("wynik");
    const QList<int> glowne { 1, 3, 3, 9 };
    QTest::newRow("bez okna") << glowne << QList<int> {} << QList<MiejsceMenu> { G(0), G(1), G(2), G(3) };
    QTest::newRow("miedzy plikami a widokiem")
        << glowne << QList<int> { 2 } << QList<MiejsceMenu> { G(0), O(0), G(1), G(2), G(3) };
    QTest::newRow("rowna grupa za glownymi")
        << glowne << QList<int> { 3 } << QList<MiejsceMenu> { G(0), G(1), G(2), O(0), G(3) };
    QTest::newRow("przed wszystkimi")
        << glowne << QList<int> { 0 } << QList<MiejsceMenu> { O(0), G(0), G(1), G(2), G(3) };
    QTest::newRow("za pomoca") << glowne << QList<int> { 10 }
                               << QList<MiejsceMenu> { G(0), G(1), G(2), G(3), O(0) };
    // Window groups 9, 0, 5 need not be sorted. Index 1 (group 0) goes first, index 2 (group 5)
    // lands between 3 and 9, and index 0 (group 9) follows the main item of equal group.
    QTest::newRow("porzadek wedlug grup") << glowne << QList<int> { 9, 0, 5 }
                                          << QList<MiejsceMenu> { O(1), G(0), G(1), G(2), O(2), G(3), O(0) };
    QTest::newRow("rowne grupy okna w jego kolejnosci")
        << glowne << QList<int> { 4, 2, 4 }
        << QList<MiejsceMenu> { G(0), O(1), G(1), G(2), O(0), O(2), G(3) };
    QTest::newRow("bez glownych") << QList<int> {} << QList<int> { 2, 1 }
                                  << QList<MiejsceMenu> { O(1), O(0) };
}

void TestScalanieMenu::scalanie()
{
    QFETCH(QList<int>, glowne);
    QFETCH(QList<int>, okna);
    QFETCH(QList<MiejsceMenu>, wynik);
    QCOMPARE(ScalMenu(glowne, okna), wynik);
}

TERVINA_TEST_MAIN(TestScalanieMenu)
#include "tst_scalaniemenu.moc"
