/*
 * Checks the calendar functions of kalendarz.h: the last day of a school year, whether a masked
 * date text is empty, and the day a calendar opens at. Qt Test runs each test slot once per row of
 * the slot with the same name and _data at its end. The tables depend on each other: an unusable
 * date in dataKalendarza has to give the same 26 June 2009 that koniecRoku expects for 2008, so a
 * new rule for the year's end touches both.
 */
#include "testsrodowisko.h"

#include "core/wspolne/kalendarz.h"

using namespace Qt::StringLiterals;

class TestKalendarz : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void koniecRoku_data();
    void koniecRoku();
    void pustaData_data();
    void pustaData();
    void dataKalendarza_data();
    void dataKalendarza();
    void dataKalendarzaZeZnakiem_data();
    void dataKalendarzaZeZnakiem();
};

void TestKalendarz::koniecRoku_data()
{
    QTest::addColumn<QString>("rok");
    QTest::addColumn<QDate>("wynik");
    // The expected day is the last Friday of June in the year after the given one. 30 June 2017 is
    // a Friday itself and stays; 30 June 2018 is a Saturday, so that row goes back to the 29th.
    QTest::newRow("2008") << u"2008"_s << QDate(2009, 6, 26);
    QTest::newRow("30 czerwca piątkiem") << u"2016"_s << QDate(2017, 6, 30);
    QTest::newRow("30 czerwca sobotą") << u"2017"_s << QDate(2018, 6, 29);
    QTest::newRow("blank z przodu") << u" 2008"_s << QDate(2009, 6, 26);
    QTest::newRow("puste") << QString() << QDate::currentDate();
    QTest::newRow("zero") << u"0"_s << QDate::currentDate();
    QTest::newRow("nie liczba") << u"2008/2009"_s << QDate::currentDate();
    QTest::newRow("ujemny") << u"-5"_s << QDate::currentDate();
    // The text is a valid int, but the year after it no longer fits one, so it has to end at today
    // like the texts that are no year.
    QTest::newRow("za duży") << u"2147483647"_s << QDate::currentDate();
}

void TestKalendarz::koniecRoku()
{
    QFETCH(QString, rok);
    QFETCH(QDate, wynik);
    const QDate data = KoniecRokuSzkolnego(rok);
    QCOMPARE(data, wynik);
}

void TestKalendarz::pustaData_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("pusta");
    QTest::newRow("maska") << u"    -  -  "_s << true;
    QTest::newRow("zera") << u"0000-00-00"_s << true;
    QTest::newRow("nic") << QString() << true;
    QTest::newRow("same kreski") << u"--"_s << true;
    QTest::newRow("data") << u"2009-02-28"_s << false;
    QTest::newRow("część") << u"2009-  -  "_s << false;
}

void TestKalendarz::pustaData()
{
    QFETCH(QString, tekst);
    QFETCH(bool, pusta);
    QCOMPARE(PustaData(tekst), pusta);
}

void TestKalendarz::dataKalendarza_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("rok");
    QTest::addColumn<QDate>("wynik");
    QTest::newRow("28 lutego") << u"2009-02-28"_s << u"2008"_s << QDate(2009, 2, 28);
    QTest::newRow("30 lutego") << u"2009-02-30"_s << u"2008"_s << QDate(2009, 6, 26);
    QTest::newRow("maska") << u"    -  -  "_s << u"2008"_s << QDate(2009, 6, 26);
    QTest::newRow("zera") << u"0000-00-00"_s << u"2008"_s << QDate(2009, 6, 26);
    // Month 13 rules the date out and an empty year has no end to fall back on, so today is left,
    // as in the empty row of koniecRoku.
    QTest::newRow("zły dzień, brak roku") << u"2009-13-01"_s << QString() << QDate::currentDate();
    // Parts that are no number take 1000, 1 and 1, a real day.
    QTest::newRow("bez miesiąca") << u"2009-  -15"_s << u"2008"_s << QDate(2009, 1, 15);
}

void TestKalendarz::dataKalendarza()
{
    QFETCH(QString, tekst);
    QFETCH(QString, rok);
    QFETCH(QDate, wynik);
    QCOMPARE(DataKalendarza(tekst, rok), wynik);
}

// A year with a sign is no date the calendar opens at.
void TestKalendarz::dataKalendarzaZeZnakiem_data()
{
    QTest::addColumn<QString>("tekst");
    // Read as plain numbers, -005 and +005 would pass as the years -5 and 5, and QDate accepts
    // both, so the sign itself has to rule the text out.
    QTest::newRow("minus, trzy cyfry") << u"-005-03-07"_s;
    QTest::newRow("plus, trzy cyfry") << u"+005-03-07"_s;
    QTest::newRow("minus, cztery cyfry") << u"-2005-03-07"_s;
}

void TestKalendarz::dataKalendarzaZeZnakiem()
{
    QFETCH(QString, tekst);
    QCOMPARE(DataKalendarza(tekst, u"2008"_s), QDate(2009, 6, 26));
}

TERVINA_TEST_MAIN(TestKalendarz)
#include "tst_kalendarz.moc"
