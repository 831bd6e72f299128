/*
 * Runs templates with designation marks and gender variants through a real RozwijanieSchematu and
 * compares the finished sentences. Both tests start from a fresh NowySchemat document and set or
 * pass just what their rows vary. initTestCase has to come first, because the node prototypes and
 * the decimal separator are program-wide state that the documents and the expected strings depend
 * on.
 */
#include "testsrodowisko.h"

#include "core/program/srodowisko.h"
#include "core/xml/prototypy.h"
#include "group/rozwijanie/rozwijanieschematu.h"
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
    void doOsoby_data();
    void doOsoby();
};

void TestRozwijanieSchematu::initTestCase()
{
    UtworzPrototypyWezlow();
    // The expected lines spell points as "3,0" and "0,0", so the separator is pinned here.
    Program().SeparatorDziesietny = QLatin1Char(',');
}

void TestRozwijanieSchematu::liniaWyrazenia_data()
{
    QTest::addColumn<QString>("szablon");
    QTest::addColumn<int>("punkty");
    QTest::addColumn<QString>("linia");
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
    const RozwijanieSchematu rozwijanie;
    StanSchematu stan;
    stan.DokumentSchematu = NowySchemat(QDate(2024, 3, 5));
    // The state keeps a pointer, so the expander is declared before it and outlives it.
    stan.Rozwijanie = &rozwijanie;
    stan.Oceniani().Dziecko(0).UstawAtrybut(u"NM"_s, u"uczeń"_s);
    // With a top of 6, 50 points read as 3,0, half of the scale, and 0 points as 0,0.
    WezelSkale(stan.DokumentSchematu).Dziecko(0).UstawAtrybut(u"PGORA"_s, u"6"_s);
    stan.WybierzSkale(u"1"_s);
    QCOMPARE(LiniaWyrazenia(stan.RozwinOznaczony(szablon), punkty, stan.BiezacaSkala), linia);
}

void TestRozwijanieSchematu::doOsoby_data()
{
    QTest::addColumn<bool>("meski");
    QTest::addColumn<QString>("wynik");
    QTest::newRow("to him") << true << u"Czytasz płynnie, zdolny"_s;
    QTest::newRow("to her") << false << u"Czytasz płynnie, zdolna"_s;
}

// The form the phrase editor previews as said to the assessed: the
// addressed variants, and no designation marks.
void TestRozwijanieSchematu::doOsoby()
{
    QFETCH(bool, meski);
    QFETCH(QString, wynik);
    const RozwijanieSchematu rozwijanie;
    StanSchematu stan;
    stan.DokumentSchematu = NowySchemat(QDate(2024, 3, 5));
    bool pominiecie = false;
    const QString tekst = rozwijanie.RozwinDoOsoby(
        stan.Oceniani(), u"[czyta/czyta/czytasz/czytasz] płynnie, zdoln[y/a]"_s, meski, pominiecie);
    // The expander may close the sentence after the template's own words, so the start alone is
    // compared.
    QVERIFY2(tekst.startsWith(wynik), qPrintable(tekst));
    QVERIFY(!tekst.contains(u'~'));
    bool pominiecieO = false;
    QVERIFY(rozwijanie.Rozwin(stan.Oceniani(), u"[czyta/czyta/czytasz/czytasz]"_s, meski, true, pominiecieO)
                .startsWith(u"Czyta"_s));
}

TERVINA_TEST_MAIN(TestRozwijanieSchematu)
#include "tst_rozwijanieschematu.moc"
