/*
 * Takes a phrase template through the group's expander, plugged into a schema state, and then
 * through LiniaWyrazenia, and compares the finished line with its points and grade.
 */
#include "testsrodowisko.h"

#include "core/program/srodowisko.h"
#include "core/xml/prototypy.h"
#include "group/rozwijanieschematu.h"
#include "schema/schemat.h"
#include "schema/stanschematu.h"
#include "schema/wyrazenia.h"

using namespace Qt::StringLiterals;

// The phrase line of the schema window with the real expander.
class TestRozwijanieSchematu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void liniaWyrazenia_data();
    void liniaWyrazenia();
};

void TestRozwijanieSchematu::initTestCase()
{
    UtworzPrototypyWezlow();
    // The separator is program-wide state, and the expected "3,0" needs a comma.
    Program().SeparatorDziesietny = QLatin1Char(',');
}

void TestRozwijanieSchematu::liniaWyrazenia_data()
{
    QTest::addColumn<QString>("szablon");
    QTest::addColumn<int>("punkty");
    QTest::addColumn<QString>("linia");
    // The points are a percentage of the scale's top: 50 with PGORA 6 gives 3,0.
    QTest::newRow("mianownik") << u"#M czyta płynnie"_s << 50
                               << u"~Uczeń~ czyta płynnie.  (3,0 pkt. - zgodnie z oczekiwaniami)"_s;
    QTest::newRow("najniższy stopień")
        << u"#M liczy"_s << 0 << u"~Uczeń~ liczy.  (0,0 pkt. - poniżej oczekiwań)"_s;
}

void TestRozwijanieSchematu::liniaWyrazenia()
{
    QFETCH(QString, szablon);
    QFETCH(int, punkty);
    QFETCH(QString, linia);
    // Declared before the state, which keeps its address, so it is destroyed after it.
    const RozwijanieSchematu rozwijanie;
    StanSchematu stan;
    stan.DokumentSchematu = NowySchemat(QDate(2024, 3, 5));
    stan.Rozwijanie = &rozwijanie;
    // Stored in lower case; the expected line shows it capitalised at the start of the sentence.
    stan.Oceniani().Dziecko(0).UstawAtrybut(u"NM"_s, u"uczeń"_s);
    WezelSkale(stan.DokumentSchematu).Dziecko(0).UstawAtrybut(u"PGORA"_s, u"6"_s);
    // Chosen after PGORA is set, so BiezacaSkala reflects the new top.
    stan.WybierzSkale(u"1"_s);
    QCOMPARE(LiniaWyrazenia(stan.RozwinOznaczony(szablon), punkty, stan.BiezacaSkala), linia);
}

TERVINA_TEST_MAIN(TestRozwijanieSchematu)
#include "tst_rozwijanieschematu.moc"
