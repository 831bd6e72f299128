/*
 * Checks the date helpers from daty.h: padding numbers into year-month-day text, splitting and
 * converting dates written out in Polish words, parsing dates back, and validating them. For the
 * table-driven checks, Qt Test first runs the slot ending in _data to build the rows, then calls
 * the slot of the same name once per row, which fetches its values by column name. The one test
 * without a table, daty, runs its comparisons in sequence on shared local variables. All of them
 * start from the same decimal separator, set on the shared Program() object.
 */
#include "testsrodowisko.h"

#include "core/program/srodowisko.h"
#include "core/wspolne/daty.h"

class TestDaty : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test recognises this slot by its name and runs it before each test function and again for
    // each data row, so it must keep the name init.
    void init();

    // Qt Test pairs a table with its test by name alone: rename one without the other and the test
    // loses its rows.
    void formatujDate_data();
    void formatujDate();
    void rozbierzDateSlowna_data();
    void rozbierzDateSlowna();
    void dataSlownaNaTekst_data();
    void dataSlownaNaTekst();
    void dataInfoZeZnakiem_data();
    void dataInfoZeZnakiem();
    void daty();
    void poprawnaData_data();
    void poprawnaData();
};

// Program() outlives a single test, so the separator is set again each time and no row depends on
// what ran before it.
void TestDaty::init() { Program().SeparatorDziesietny = QLatin1Char(','); }

void TestDaty::formatujDate_data()
{
    QTest::addColumn<int>("rok");
    QTest::addColumn<int>("miesiac");
    QTest::addColumn<int>("dzien");
    QTest::addColumn<QString>("wynik");
    QTest::newRow("zwykla") << 2005 << 3 << 7 << QStringLiteral("2005-03-07");
    QTest::newRow("dwucyfrowe") << 1999 << 12 << 31 << QStringLiteral("1999-12-31");
    QTest::newRow("krotki rok") << 5 << 1 << 1 << QStringLiteral("0005-01-01");
    // A number that is too long keeps its last digits: four for the year, so 12345 becomes 2345.
    QTest::newRow("dlugi rok obciety") << 12345 << 1 << 1 << QStringLiteral("2345-01-01");
    // Month and day keep their last two digits, 123 giving 23 and 456 giving 56. The result need
    // not be a real date.
    QTest::newRow("dlugi dzien obciety") << 2005 << 123 << 456 << QStringLiteral("2005-23-56");
}

void TestDaty::formatujDate()
{
    // The name and type given to QFETCH must match a column added in the _data slot, or the test
    // aborts.
    QFETCH(int, rok);
    QFETCH(int, miesiac);
    QFETCH(int, dzien);
    QFETCH(QString, wynik);
    QCOMPARE(FormatujDate(rok, miesiac, dzien), wynik);
}

void TestDaty::rozbierzDateSlowna_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("dzienMiesiac");
    QTest::addColumn<QString>("rok");
    QTest::newRow("roku") << QStringLiteral("7 marca 2005 roku") << QStringLiteral("7 marca")
                          << QStringLiteral("2005");
    QTest::newRow("r.") << QStringLiteral("7 marca 2005 r.") << QStringLiteral("7 marca")
                        << QStringLiteral("2005");
    QTest::newRow("r") << QStringLiteral("7 marca 2005 r") << QStringLiteral("7 marca")
                       << QStringLiteral("2005");
    QTest::newRow("R. wielkie") << QStringLiteral("7 marca 2005 R.") << QStringLiteral("7 marca")
                                << QStringLiteral("2005");
    QTest::newRow("r przylegle") << QStringLiteral("7 marca 2005r.") << QStringLiteral("7 marca")
                                 << QStringLiteral("2005");
    QTest::newRow("bez dopisku") << QStringLiteral("7 marca 2005") << QStringLiteral("7 marca")
                                 << QStringLiteral("2005");
    // Without a year nothing is split off: even the readable "7 marca" is not handed back, and
    // both outputs end up empty.
    QTest::newRow("bez roku") << QStringLiteral("7 marca") << QString() << QString();
    QTest::newRow("bez odstepu") << QStringLiteral("2005") << QString() << QString();
    QTest::newRow("pusty") << QString() << QString() << QString();
    QTest::newRow("odstepy dookola") << QStringLiteral("  7 marca 2005 r.  ") << QStringLiteral("7 marca")
                                     << QStringLiteral("2005");
}

void TestDaty::rozbierzDateSlowna()
{
    QFETCH(QString, tekst);
    QFETCH(QString, dzienMiesiac);
    QFETCH(QString, rok);
    // The outputs start with junk so that the rows expecting empty text prove the function clears
    // them, rather than leaving them untouched.
    QString d = QStringLiteral("x");
    QString r = QStringLiteral("y");
    RozbierzDateSlowna(tekst, d, r);
    QCOMPARE(d, dzienMiesiac);
    QCOMPARE(r, rok);
}

void TestDaty::dataSlownaNaTekst_data()
{
    QTest::addColumn<QString>("dzienMiesiac");
    QTest::addColumn<QString>("rok");
    QTest::addColumn<QString>("wynik");
    QTest::newRow("zwykla") << QStringLiteral("7 marca") << QStringLiteral("2005")
                            << QStringLiteral("2005-03-07");
    QTest::newRow("wielka litera") << QStringLiteral("7 Marca") << QStringLiteral("2005")
                                   << QStringLiteral("2005-03-07");
    QTest::newRow("polskie wielkie") << QStringLiteral("30 WRZEŚNIA") << QStringLiteral("2010")
                                     << QStringLiteral("2010-09-30");
    // Only the genitive used in dates, "marca", counts as a month; the nominative "marzec" gives
    // empty text.
    QTest::newRow("mianownik") << QStringLiteral("7 marzec") << QStringLiteral("2005") << QString();
    // The accepted years run from 1900 to 2100, both included; the rows up to 2101 test each side
    // of both limits.
    QTest::newRow("rok 1899") << QStringLiteral("7 marca") << QStringLiteral("1899") << QString();
    QTest::newRow("rok 1900") << QStringLiteral("1 stycznia") << QStringLiteral("1900")
                              << QStringLiteral("1900-01-01");
    QTest::newRow("rok 2100") << QStringLiteral("31 grudnia") << QStringLiteral("2100")
                              << QStringLiteral("2100-12-31");
    QTest::newRow("rok 2101") << QStringLiteral("7 marca") << QStringLiteral("2101") << QString();
    QTest::newRow("rok litery") << QStringLiteral("7 marca") << QStringLiteral("abc") << QString();
    // The day is not measured against the month; the year stays as written.
    QTest::newRow("dzien poza miesiacem")
        << QStringLiteral("45 marca") << QStringLiteral("2005") << QStringLiteral("2005-03-45");
    QTest::newRow("31 kwietnia") << QStringLiteral("31 kwietnia") << QStringLiteral("2005")
                                 << QStringLiteral("2005-04-31");
    QTest::newRow("29 lutego przestepny")
        << QStringLiteral("29 lutego") << QStringLiteral("2004") << QStringLiteral("2004-02-29");
    QTest::newRow("29 lutego zwykly")
        << QStringLiteral("29 lutego") << QStringLiteral("2005") << QStringLiteral("2005-02-29");
    // The day is cut to its last two digits, as in FormatujDate, so 123 becomes 23.
    QTest::newRow("dzien trzycyfrowy")
        << QStringLiteral("123 marca") << QStringLiteral("2005") << QStringLiteral("2005-03-23");
    // The range check passes because the text reads as 2005, yet the output repeats the year's own
    // characters, leading zero included.
    QTest::newRow("rok z zerem") << QStringLiteral("7 marca") << QStringLiteral("02005")
                                 << QStringLiteral("02005-03-07");
    QTest::newRow("dzien zero") << QStringLiteral("0 marca") << QStringLiteral("2005") << QString();
    QTest::newRow("dzien ujemny") << QStringLiteral("-5 marca") << QStringLiteral("2005")
                                  << QStringLiteral("2005-03--5");
    QTest::newRow("dzien litery") << QStringLiteral("x marca") << QStringLiteral("2005") << QString();
    QTest::newRow("bez miesiaca") << QStringLiteral("7") << QStringLiteral("2005") << QString();
}

void TestDaty::dataSlownaNaTekst()
{
    QFETCH(QString, dzienMiesiac);
    QFETCH(QString, rok);
    QFETCH(QString, wynik);
    QCOMPARE(DataSlownaNaTekst(dzienMiesiac, rok), wynik);
}

// A signed year is no date of a document, whichever form it comes in.
void TestDaty::dataInfoZeZnakiem_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QDate>("data");
    // Qt Test stores a plain literal streamed into a row as a QString, so it fits the QString
    // column.
    QTest::newRow("zwykla") << "2005-03-07" << QDate(2005, 3, 7);
    QTest::newRow("minus") << "-2005-03-07" << QDate();
    QTest::newRow("plus") << "+2005-03-07" << QDate();
    // With its sign this text has ten characters, just like a proper date, so its length alone
    // does not give it away.
    QTest::newRow("minus, rok krotki") << "-005-03-07" << QDate();
}

void TestDaty::dataInfoZeZnakiem()
{
    QFETCH(QString, tekst);
    QFETCH(QDate, data);
    QCOMPARE(DataInfo(tekst), data);
    // For the signed rows both sides are the text of an invalid date, which daty() expects to be
    // empty.
    QCOMPARE(DataSlownie(DataInfo(tekst)), DataSlownie(data));
}

void TestDaty::daty()
{
    QCOMPARE(DataSlownie(QDate(2005, 3, 7)), QStringLiteral("7 marca 2005"));
    QCOMPARE(DataSlownie(QDate(1999, 9, 30)), QStringLiteral("30 września 1999"));
    QCOMPARE(DataSlownie(QDate(2010, 10, 1)), QStringLiteral("1 października 2010"));
    QCOMPARE(DataSlownie(QDate()), QString());
    int r = 0, m = 0, d = 0;
    RozbierzDate(QStringLiteral("2005-03-07"), r, m, d);
    QCOMPARE(QList<int>({ r, m, d }), QList<int>({ 2005, 3, 7 }));
    // Text that cannot be read as numbers yields 1000, 1, 1. The variables still hold 2005, 3, 7
    // here, so the comparison also shows that all three are overwritten.
    RozbierzDate(QStringLiteral("rok-mm-dd"), r, m, d);
    QCOMPARE(QList<int>({ r, m, d }), QList<int>({ 1000, 1, 1 }));
    RozbierzDate(QString(), r, m, d);
    QCOMPARE(QList<int>({ r, m, d }), QList<int>({ 1000, 1, 1 }));
    QCOMPARE(FormatujDate(2005, 3, 7), QStringLiteral("2005-03-07"));
}

void TestDaty::poprawnaData_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("poprawna");
    QTest::newRow("przestepny") << "2004-02-29" << true;
    // 2100 divides by 100 but not by 400, so it is not a leap year. The same rule rejects 1900 and
    // admits 2000 in the next two rows.
    QTest::newRow("po 2050") << "2100-02-29" << false;
    QTest::newRow("1900 nieprzestepny") << "1900-02-29" << false;
    QTest::newRow("2000 przestepny") << "2000-02-29" << true;
    // Here the day is measured against its month, unlike in DataSlownaNaTekst, which turns "31
    // kwietnia" into 2005-04-31.
    QTest::newRow("31 kwietnia") << "2005-04-31" << false;
    QTest::newRow("31 grudnia") << "2050-12-31" << true;
    // This day exists in the calendar, so it is the year, below 1900, that makes it invalid.
    QTest::newRow("1899") << "1899-12-31" << false;
    QTest::newRow("miesiac 13") << "2005-13-01" << false;
    QTest::newRow("dzien 0") << "2005-01-00" << false;
    QTest::newRow("28 lutego") << "2005-02-28" << true;
    QTest::newRow("29 lutego") << "2005-02-29" << false;
    QTest::newRow("pusty") << "" << false;
}

void TestDaty::poprawnaData()
{
    QFETCH(QString, tekst);
    QFETCH(bool, poprawna);
    QCOMPARE(PoprawnaData(tekst), poprawna);
}

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file;
// its name must follow the name of this file.
TERVINA_TEST_MAIN(TestDaty)
#include "tst_daty.moc"
