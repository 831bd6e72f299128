#include "regulyschematu.h"
#include "testsrodowisko.h"

#include "schema/nawiasy.h"
#include "schema/skalaocen.h"

class TestSkalaOcen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ulozGranice_data();
    void ulozGranice();
    void srodekStopnia_data();
    void srodekStopnia();
    void graniceSkali();
    void zaznaczenieBledu_data();
    void zaznaczenieBledu();
};

void TestSkalaOcen::ulozGranice_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("granice");
    QTest::newRow("1") << 1 << QStringList { u"100"_s };
    QTest::newRow("2") << 2 << QStringList { u"57"_s, u"100"_s };
    QTest::newRow("3") << 3 << QStringList { u"43"_s, u"76"_s, u"100"_s };
    QTest::newRow("4") << 4 << QStringList { u"37"_s, u"64"_s, u"85"_s, u"100"_s };
    QTest::newRow("5") << 5 << QStringList { u"33"_s, u"57"_s, u"76"_s, u"90"_s, u"100"_s };
    QTest::newRow("6") << 6 << QStringList { u"30"_s, u"53"_s, u"70"_s, u"83"_s, u"93"_s, u"100"_s };
    QTest::newRow("7") << 7 << QStringList { u"29"_s, u"50"_s, u"67"_s, u"79"_s, u"88"_s, u"95"_s, u"100"_s };
    QTest::newRow("8") << 8
                       << QStringList { u"28"_s, u"49"_s, u"64"_s, u"76"_s, u"85"_s, u"91"_s, u"96"_s,
                              u"100"_s };
    QTest::newRow("9") << 9
                       << QStringList { u"27"_s, u"47"_s, u"63"_s, u"74"_s, u"82"_s, u"89"_s, u"94"_s,
                              u"97"_s, u"100"_s };
    QTest::newRow("10") << 10
                        << QStringList { u"26"_s, u"46"_s, u"61"_s, u"72"_s, u"81"_s, u"87"_s, u"92"_s,
                               u"95"_s, u"98"_s, u"100"_s };
}

void TestSkalaOcen::ulozGranice()
{
    QFETCH(int, n);
    QFETCH(QStringList, granice);
    QCOMPARE(UlozGranice(n), granice);
}

void TestSkalaOcen::srodekStopnia_data()
{
    QTest::addColumn<QStringList>("granice");
    QTest::addColumn<int>("stopien");
    QTest::addColumn<int>("punkty");
    const QStringList trzy { u"0"_s, u"43"_s, u"76"_s, u"100"_s };
    QTest::newRow("lowest") << trzy << 0 << 21;
    QTest::newRow("middle, rounded down") << trzy << 1 << 59;
    QTest::newRow("top") << trzy << 2 << 88;
    QTest::newRow("two degrees") << QStringList { u"0"_s, u"57"_s, u"100"_s } << 1 << 78;
    QTest::newRow("bound not a number") << QStringList { u"0"_s, u"x"_s, u"100"_s } << 0 << 0;
    QTest::newRow("past the bounds") << trzy << 3 << 0;
}

void TestSkalaOcen::srodekStopnia()
{
    QFETCH(QStringList, granice);
    QFETCH(int, stopien);
    QFETCH(int, punkty);
    QCOMPARE(SrodekStopnia(granice, stopien), punkty);
}

void TestSkalaOcen::graniceSkali()
{
    QCOMPARE(GraniceSkali(Skala({ 43, 76, 100 })), (QStringList { u"0"_s, u"43"_s, u"76"_s, u"100"_s }));
    QCOMPARE(GraniceSkali(SkalaSchematu {}), QStringList { u"0"_s });
}

void TestSkalaOcen::zaznaczenieBledu_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("poczatek");
    QTest::addColumn<int>("dlugosc");
    QTest::newRow("unclosed at the start") << u"[ma/ma kota"_s << 1 << 10;
    QTest::newRow("unclosed later") << u"Ala [ma kota"_s << 4 << 1;
    QTest::newRow("three variants") << u"x {a/b/c} y"_s << 2 << 1;
    QTest::newRow("nested") << u"ab [c{d}/e]"_s << 3 << 1;
    QTest::newRow("after a good group") << u"[a/b] i {c"_s << 8 << 1;
}

void TestSkalaOcen::zaznaczenieBledu()
{
    QFETCH(QString, tekst);
    QFETCH(int, poczatek);
    QFETCH(int, dlugosc);
    int pozycja = -1;
    QVERIFY(!SprawdzSkladnieNawiasow(tekst, pozycja));
    QCOMPARE(ZaznaczenieBleduSkladni(pozycja, int(tekst.size())), (ZaznaczenieBledu { poczatek, dlugosc }));
}

TERVINA_TEST_MAIN(TestSkalaOcen)
#include "tst_skalaocen.moc"
