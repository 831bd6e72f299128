/*
 * Checks the lookup of a tree row by the exact text of its id column, giving the first match, or
 * null when there is none or no list.
 */
#include "oknatestowe.h"

#include "core/ui/wspolne/listy.h"

#include <QTreeWidget>

class TestListy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void znajdzElementListy_data();
    void znajdzElementListy();
};

void TestListy::znajdzElementListy_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("pozycja");
    QTest::newRow("first of two") << "12" << 1;
    QTest::newRow("another") << "3" << 0;
    QTest::newRow("exact text") << "12 " << -1;
    QTest::newRow("visible column is not the id") << "Nowak" << -1;
    // The row at index 3 has only three texts, so its id column reads as empty and equals the
    // empty search text.
    QTest::newRow("empty") << "" << 3;
}

void TestListy::znajdzElementListy()
{
    QFETCH(QString, tekst);
    QFETCH(int, pozycja);
    QTreeWidget lista;
    lista.setColumnCount(KolumnaIdOsoby + 1);
    const QList<QStringList> wiersze {
        { "1", "Nowak", "Anna", "", "", "3" },
        { "2", "Kowal", "Jan", "", "", "12" },
        { "3", "Lis", "Ewa", "", "", "12" },
        { "4", "Nowak", "Ola" },
    };
    for (const QStringList& w : wiersze)
        lista.addTopLevelItem(new QTreeWidgetItem(w));
    QTreeWidgetItem* znaleziony = ZnajdzElementListy(&lista, tekst);
    // Turned into an index so that null becomes -1: "12" stands at indexes 1 and 2 and must give
    // 1.
    QCOMPARE(znaleziony ? lista.indexOfTopLevelItem(znaleziony) : -1, pozycja);
    QVERIFY(!ZnajdzElementListy(nullptr, tekst));
}

TERVINA_TEST_MAIN_OKIEN(TestListy)
#include "tst_listy.moc"
