/*
 * Checks how a path enters the list of recently opened files and how an entry of that list is
 * written as a numbered label. Qt Test runs a test method once for each row that its _data method
 * adds. DodajOstatniPlik changes the list it is given, so the test passes in the starting list and
 * then compares that same list with the expected one.
 */
#include "testsrodowisko.h"

#include "core/program/ostatniepliki.h"

class TestOstatniePliki : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dodawanie_data();
    void dodawanie();
    void podpis_data();
    void podpis();
};

void TestOstatniePliki::dodawanie_data()
{
    QTest::addColumn<QStringList>("przed");
    QTest::addColumn<QString>("sciezka");
    QTest::addColumn<QStringList>("po");
    const QString a = QStringLiteral("/d/a.grupa2");
    const QString b = QStringLiteral("/d/b.schemat2");
    const QString c = QStringLiteral("/d/c.grupa2");
    const QString d = QStringLiteral("/d/d.grupa2");
    const QString e = QStringLiteral("/d/e.grupa2");
    QTest::newRow("pierwszy") << QStringList {} << a << QStringList { a };
    QTest::newRow("nowy na gore") << QStringList { a, b } << c << QStringList { c, a, b };
    // The list holds at most four paths: the fifth pushes out d, the last and so the oldest.
    QTest::newRow("piaty usuwa najstarszy") << QStringList { a, b, c, d } << e << QStringList { e, a, b, c };
    QTest::newRow("ponowny na gore") << QStringList { a, b, c, d } << c << QStringList { c, a, b, d };
    // Paths are matched without regard to case, and the entry takes the spelling of the newly
    // opened path.
    QTest::newRow("inna wielkosc liter zastepuje") << QStringList { a, b,
        c } << QStringLiteral("/D/B.SCHEMAT2") << QStringList { QStringLiteral("/D/B.SCHEMAT2"), a, c };
    // Case folding has to cover Polish letters too; a comparison that folds ASCII alone would keep
    // both entries.
    QTest::newRow("polskie litery bez wielkosci")
        << QStringList { QStringLiteral("/d/Łąka.grupa2") } << QStringLiteral("/d/łĄKA.grupa2")
        << QStringList { QStringLiteral("/d/łĄKA.grupa2") };
    QTest::newRow("juz na gorze") << QStringList { a, b } << a << QStringList { a, b };
    QTest::newRow("pusta nic nie zmienia") << QStringList { a } << QString() << QStringList { a };
    // A list that is already too long is cut as well: five old paths and a new one leave the new
    // one and a, b, c.
    QTest::newRow("za dluga lista sie skraca") << QStringList { a, b, c, d, e } << QStringLiteral("/x.grupa2")
                                               << QStringList { QStringLiteral("/x.grupa2"), a, b, c };
}

void TestOstatniePliki::dodawanie()
{
    QFETCH(QStringList, przed);
    QFETCH(QString, sciezka);
    QFETCH(QStringList, po);
    DodajOstatniPlik(przed, sciezka);
    QCOMPARE(przed, po);
}

void TestOstatniePliki::podpis_data()
{
    QTest::addColumn<int>("pozycja");
    QTest::addColumn<QString>("sciezka");
    QTest::addColumn<QString>("podpis");
    QTest::newRow("pierwszy") << 0 << QStringLiteral("/dom/Moje oceny/Klasa 1a.grupa2")
                              << QStringLiteral("&1. Klasa 1a.grupa2");
    QTest::newRow("czwarty") << 3 << QStringLiteral("/x/Schemat.SCHEMAT2")
                             << QStringLiteral("&4. Schemat.SCHEMAT2");
    // Position counts from 0 and the label from 1. A single ampersand marks the shortcut digit, so
    // one in the file name is doubled to be shown as itself.
    QTest::newRow("ampersand w nazwie")
        << 1 << QStringLiteral("/x/A&B.grupa2") << QStringLiteral("&2. A&&B.grupa2");
    QTest::newRow("bez folderu") << 0 << QStringLiteral("plik.grupa2") << QStringLiteral("&1. plik.grupa2");
}

void TestOstatniePliki::podpis()
{
    QFETCH(int, pozycja);
    QFETCH(QString, sciezka);
    QFETCH(QString, podpis);
    QCOMPARE(PodpisOstatniegoPliku(pozycja, sciezka), podpis);
}

TERVINA_TEST_MAIN(TestOstatniePliki)
#include "tst_ostatniepliki.moc"
