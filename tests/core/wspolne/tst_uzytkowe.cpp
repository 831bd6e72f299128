/*
 * Checks the small helpers for numbers, lengths, dates, XML order and text comparison against
 * tables of inputs and expected results. Most tests come in pairs: a function ending in _data
 * fills named rows, and Qt then runs its partner once for each row, where QFETCH reads the columns
 * by name. Two settings are shared by the whole process, the default QLocale and the decimal
 * separator held by Program(). Tests that depend on either set it themselves, and cleanup puts
 * both back. Where a helper takes a fallback, the tests pass a value that no valid row yields, so
 * a refusal can't pass for a result.
 */
#include "testsrodowisko.h"

#include "core/program/srodowisko.h"
#include "core/wspolne/daty.h"
#include "core/wspolne/liczby.h"
#include "core/wspolne/sortowanie.h"
#include "core/wspolne/teksty.h"
#include "core/xml/dokument.h"
#include "core/xml/xml.h"

#include <QLocale>

class TestUzytkowe : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();

    void tekstNaLiczbe_data();
    void tekstNaLiczbe();
    void tekstNaRzeczywista_data();
    void tekstNaRzeczywista();
    void formatStalyPozaZakresem_data();
    void formatStalyPozaZakresem();
    void liczbyDwaMiejsca_data();
    void liczbyDwaMiejsca();
    void zaokraglijDo2_data();
    void zaokraglijDo2();

    void obetnijOdMm_data();
    void obetnijOdMm();
    void usunPtPx_data();
    void usunPtPx();
    void usunAkapity_data();
    void usunAkapity();

    void formatujDate_data();
    void formatujDate();
    void rozbierzDateSlowna_data();
    void rozbierzDateSlowna();
    void dataSlownaNaTekst_data();
    void dataSlownaNaTekst();
    void dataInfoZeZnakiem_data();
    void dataInfoZeZnakiem();

    void pozycjaWezla();
    void uporzadkujUczniowSOU_data();
    void uporzadkujUczniowSOU();
    void uporzadkowanyUczenNieruszony();

    void porownanieTekstowPolskie_data();
    void porownanieTekstowPolskie();
    void sortujDwieListy_data();
    void sortujDwieListy();
    void sortujDwieListyRowneKlucze();
};

// Qt calls this after each row, not just after each test function, and also when a row has failed.
// A locale or separator set by one row therefore can't change the outcome of the next, whatever
// order the tests run in.
void TestUzytkowe::cleanup()
{
    QLocale::setDefault(QLocale::c());
    Program().SeparatorDziesietny = QLatin1Char(',');
}

// The partner test passes 5 as the fallback, so 5 in the second column means the text was refused.
// No readable row here has the value 5.
void TestUzytkowe::tekstNaLiczbe_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("wynik");
    QTest::newRow("liczba") << QStringLiteral("12") << 12;
    QTest::newRow("odstep z przodu") << QStringLiteral(" 12") << 12;
    // Spaces are treated unevenly: " 12" reads as 12, while "12 " is refused as a whole and gives
    // 5. Callers with padded text have to trim its end themselves.
    QTest::newRow("odstep z tylu") << QStringLiteral("12 ") << 5;
    QTest::newRow("pusty") << QString() << 5;
    QTest::newRow("same odstepy") << QStringLiteral("   ") << 5;
    QTest::newRow("ujemna") << QStringLiteral("-42") << -42;
    QTest::newRow("plus") << QStringLiteral("+7") << 7;
    QTest::newRow("sam znak") << QStringLiteral("-") << 5;
    // A fraction is refused, not cut down: "1.5" gives the fallback 5, never 1.
    QTest::newRow("ulamek") << QStringLiteral("1.5") << 5;
    QTest::newRow("litery") << QStringLiteral("abc") << 5;
    QTest::newRow("szesnastkowo") << QStringLiteral("$1F") << 5;
    QTest::newRow("maksimum") << QStringLiteral("2147483647") << 2147483647;
    // The literal 2147483648 doesn't fit an int, so the LL suffix has the minus applied in 64 bits
    // and only then is the value narrowed to the smallest int.
    QTest::newRow("minimum") << QStringLiteral("-2147483648") << int(-2147483648LL);
    // One step past either end of int gives the fallback. Wrapping would turn 2147483648 into
    // -2147483648, and clamping would give 2147483647; both would fail here.
    QTest::newRow("za duza") << QStringLiteral("2147483648") << 5;
    QTest::newRow("za mala") << QStringLiteral("-2147483649") << 5;
    QTest::newRow("zera z przodu") << QStringLiteral("007") << 7;
}

void TestUzytkowe::tekstNaLiczbe()
{
    QFETCH(QString, tekst);
    QFETCH(int, wynik);
    QCOMPARE(TekstNaLiczbe(tekst, 5), wynik);
}

// The fallback here is 9.0, a value that no readable row produces.
void TestUzytkowe::tekstNaRzeczywista_data()
{
    QTest::addColumn<QString>("jezyk");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<double>("wynik");
    // The same ten texts are repeated under a locale with a decimal comma, one with a decimal
    // point and the neutral one, as the result must not depend on the default locale. The locale
    // goes into the row name because the rows would otherwise share their names.
    for (const char* jezyk : { "pl_PL", "en_US", "C" }) {
        const QString j = QString::fromLatin1(jezyk);
        QTest::addRow("%s kropka", jezyk) << j << QStringLiteral("2.5") << 2.5;
        QTest::addRow("%s przecinek", jezyk) << j << QStringLiteral("1,5") << 1.5;
        QTest::addRow("%s calkowita", jezyk) << j << QStringLiteral("-3") << -3.0;
        // A comma is accepted together with an exponent, so "1,5e2" is 1.5 times 100, which is
        // 150.
        QTest::addRow("%s wykladnik", jezyk) << j << QStringLiteral("1,5e2") << 150.0;
        QTest::addRow("%s pusty", jezyk) << j << QString() << 9.0;
        QTest::addRow("%s litery", jezyk) << j << QStringLiteral("abc") << 9.0;
        // Two separators are refused even under en_US, where QLocale itself could take the comma
        // for a thousands mark and read 1234.5.
        QTest::addRow("%s dwa separatory", jezyk) << j << QStringLiteral("1,234.5") << 9.0;
        // Only finite numbers count. The word "inf" is refused, and so is 1e400, which lies beyond
        // the largest double, about 1.8e308.
        QTest::addRow("%s nieskonczonosc", jezyk) << j << QStringLiteral("inf") << 9.0;
        QTest::addRow("%s przepelnienie", jezyk) << j << QStringLiteral("1e400") << 9.0;
        // Spaces are accepted on both sides here, unlike in TekstNaLiczbe, which refuses them at
        // the end.
        QTest::addRow("%s odstepy", jezyk) << j << QStringLiteral(" 0.25 ") << 0.25;
    }
}

void TestUzytkowe::tekstNaRzeczywista()
{
    QFETCH(QString, jezyk);
    QFETCH(QString, tekst);
    QFETCH(double, wynik);
    QLocale::setDefault(QLocale(jezyk));
    QCOMPARE(TekstNaRzeczywista(tekst, 9.0), wynik);
}

// Values a 64-bit integer can't hold, as they come from a text, print
// their own digits.
void TestUzytkowe::formatStalyPozaZakresem_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("miejsca");
    QTest::addColumn<QString>("wynik");
    // Plain literals work in these rows because Qt stores a const char* given to a row as a
    // QString, which matches the column type.
    QTest::newRow("1e19") << "1e19" << 1 << "10000000000000000000,0";
    QTest::newRow("-1e19") << "-1e19" << 1 << "-10000000000000000000,0";
    // This is two to the power 63, one more than the largest signed 64-bit integer,
    // 9223372036854775807.
    QTest::newRow("dwa do 63") << "9223372036854775808" << 0 << "9223372036854775808";
    // The value itself fits 64 bits, but scaled by 100 for its two places it becomes 1e19, above
    // the limit of about 9.22e18. The limit thus depends on the number of places as well as on the
    // value.
    QTest::newRow("dwa miejsca za granica") << "1e17" << 2 << "100000000000000000,00";
    // The other side of that limit: 9.2e17 with one place scales to 9.2e18, which still fits. Both
    // sides have to print alike.
    QTest::newRow("tuz przed granica") << "9.2e17" << 1 << "920000000000000000,0";
    // A double holds 1e22 exactly, so its digits can be expected to the last zero.
    QTest::newRow("1e22, dokladnie") << "1e22" << 0 << "10000000000000000000000";
}

void TestUzytkowe::formatStalyPozaZakresem()
{
    QFETCH(QString, tekst);
    QFETCH(int, miejsca);
    QFETCH(QString, wynik);
    Program().SeparatorDziesietny = QLatin1Char(',');
    // The text goes through TekstNaRzeczywista first. If it were refused there, the fallback 0.0
    // would print as a zero and the comparison would fail, so these rows also cover the reading of
    // large numbers.
    QCOMPARE(FormatStaly(TekstNaRzeczywista(tekst, 0.0), miejsca), wynik);
}

void TestUzytkowe::liczbyDwaMiejsca_data()
{
    QTest::addColumn<double>("wartosc");
    QTest::addColumn<QString>("zKropka");
    QTest::addColumn<QString>("zPrzecinkiem");
    QTest::newRow("calkowita") << 3.0 << QStringLiteral("3.00") << QStringLiteral("3,00");
    QTest::newRow("polowa") << 2.5 << QStringLiteral("2.50") << QStringLiteral("2,50");
    // This row shows two things at once: the third decimal is rounded, .567 to .57, and no
    // thousands mark is put in.
    QTest::newRow("duza") << 1234.567 << QStringLiteral("1234.57") << QStringLiteral("1234,57");
    QTest::newRow("ujemna") << -0.5 << QStringLiteral("-0.50") << QStringLiteral("-0,50");
    QTest::newRow("zero") << 0.0 << QStringLiteral("0.00") << QStringLiteral("0,00");
}

void TestUzytkowe::liczbyDwaMiejsca()
{
    QFETCH(double, wartosc);
    QFETCH(QString, zKropka);
    QFETCH(QString, zPrzecinkiem);
    // LiczbaZKropka has to print a point under both locales, although pl_PL writes decimals with a
    // comma.
    for (const char* jezyk : { "pl_PL", "en_US" }) {
        QLocale::setDefault(QLocale(QString::fromLatin1(jezyk)));
        QCOMPARE(LiczbaZKropka(wartosc), zKropka);
    }
    // The loop has left en_US as the default locale, so the comma expected next can come only from
    // the program's own separator. Setting that to a point then has to give the same text as
    // LiczbaZKropka.
    Program().SeparatorDziesietny = QLatin1Char(',');
    QCOMPARE(LiczbaDwaMiejsca(wartosc), zPrzecinkiem);
    Program().SeparatorDziesietny = QLatin1Char('.');
    QCOMPARE(LiczbaDwaMiejsca(wartosc), zKropka);
}

void TestUzytkowe::zaokraglijDo2_data()
{
    QTest::addColumn<double>("wartosc");
    QTest::addColumn<double>("wynik");
    // Halves go to the even neighbour. Both 0.125 and 0.375 are exact in binary, so they are true
    // halves: 12.5 hundredths go down to 12 and 37.5 go up to 38. Rounding halves away from zero
    // would give 0.13 in the first row.
    QTest::newRow("polowa do parzystej w dol") << 0.125 << 0.12;
    QTest::newRow("polowa do parzystej w gore") << 0.375 << 0.38;
    QTest::newRow("ponizej polowy") << 1.234 << 1.23;
    QTest::newRow("powyzej polowy") << 1.236 << 1.24;
    // The sign doesn't change the rule: -12.5 hundredths go to the even -12, not to -13.
    QTest::newRow("ujemna polowa") << -0.125 << -0.12;
    QTest::newRow("bez zmian") << 2.5 << 2.5;
}

void TestUzytkowe::zaokraglijDo2()
{
    QFETCH(double, wartosc);
    QFETCH(double, wynik);
    // For doubles QCOMPARE allows a tiny relative difference, so the result needs to be 1.23 only
    // as nearly as a double can hold it.
    QCOMPARE(ZaokraglijDo2(wartosc), wynik);
}

void TestUzytkowe::obetnijOdMm_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("wynik");
    QTest::newRow("z mm") << QStringLiteral("12.50mm") << QStringLiteral("12.50");
    QTest::newRow("bez mm") << QStringLiteral("12.50") << QStringLiteral("12.50");
    // Case matters for this unit: "12MM" comes back whole, while UsunPT and UsunPX take their
    // units in either case.
    QTest::newRow("wielkie MM") << QStringLiteral("12MM") << QStringLiteral("12MM");
    // The text is cut at the first "mm" and everything behind it is lost, so "1mm2mm" gives "1",
    // not "1mm2".
    QTest::newRow("pierwsze mm") << QStringLiteral("1mm2mm") << QStringLiteral("1");
    // A null QString stands for empty text here. Qt compares null and empty strings as equal, so
    // the row holds for either.
    QTest::newRow("samo mm") << QStringLiteral("mm") << QString();
}

void TestUzytkowe::obetnijOdMm()
{
    QFETCH(QString, tekst);
    QFETCH(QString, wynik);
    QCOMPARE(ObetnijOdMm(tekst), wynik);
}

// Each row goes through both UsunPT and UsunPX, so it also shows that neither one touches the
// other's unit.
void TestUzytkowe::usunPtPx_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("bezPt");
    QTest::addColumn<QString>("bezPx");
    QTest::newRow("pt") << QStringLiteral("10pt") << QStringLiteral("10") << QStringLiteral("10pt");
    QTest::newRow("PT") << QStringLiteral("10PT") << QStringLiteral("10") << QStringLiteral("10PT");
    QTest::newRow("Pt") << QStringLiteral("10Pt") << QStringLiteral("10") << QStringLiteral("10Pt");
    // Only the two letters go. The space before them stays, so "10 pt" becomes "10 " with the
    // space at its end, which TekstNaLiczbe would refuse.
    QTest::newRow("odstep zostaje") << QStringLiteral("10 pt") << QStringLiteral("10 ")
                                    << QStringLiteral("10 pt");
    QTest::newRow("px") << QStringLiteral("12px") << QStringLiteral("12px") << QStringLiteral("12");
    QTest::newRow("bez jednostki") << QStringLiteral("12") << QStringLiteral("12") << QStringLiteral("12");
    // A text shorter than the unit has to come back unchanged, even though "t" is the unit's last
    // letter.
    QTest::newRow("jeden znak") << QStringLiteral("t") << QStringLiteral("t") << QStringLiteral("t");
    QTest::newRow("samo pt") << QStringLiteral("pt") << QString() << QStringLiteral("pt");
}

void TestUzytkowe::usunPtPx()
{
    QFETCH(QString, tekst);
    QFETCH(QString, bezPt);
    QFETCH(QString, bezPx);
    QCOMPARE(UsunPT(tekst), bezPt);
    QCOMPARE(UsunPX(tekst), bezPx);
}

// Only the bare tags <p>, </p>, <P> and </P> are taken out, and nothing is put in their place, so
// two paragraphs run together: "Ala" and "ma" become "Alama".
void TestUzytkowe::usunAkapity_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("wynik");
    QTest::newRow("male") << QStringLiteral("<p>Ala</p>") << QStringLiteral("Ala");
    QTest::newRow("wielkie") << QStringLiteral("<P>Ala</P><P>ma</P>") << QStringLiteral("Alama");
    // Tags are matched one at a time, not in pairs. The opening tag with an attribute stays, while
    // its plain closing tag still goes.
    QTest::newRow("z atrybutem zostaje")
        << QStringLiteral("<p align=\"left\">Ala</p>") << QStringLiteral("<p align=\"left\">Ala");
    QTest::newRow("z odstepem zostaje") << QStringLiteral("< p>Ala</p >") << QStringLiteral("< p>Ala</p >");
    QTest::newRow("mieszane litery zostaja") << QStringLiteral("<p>a</P>b<P>c</p>") << QStringLiteral("abc");
    QTest::newRow("inne znaczniki") << QStringLiteral("<b>a</b><br>") << QStringLiteral("<b>a</b><br>");
}

void TestUzytkowe::usunAkapity()
{
    QFETCH(QString, tekst);
    QFETCH(QString, wynik);
    QCOMPARE(UsunAkapity(tekst), wynik);
}

void TestUzytkowe::formatujDate_data()
{
    QTest::addColumn<int>("rok");
    QTest::addColumn<int>("miesiac");
    QTest::addColumn<int>("dzien");
    QTest::addColumn<QString>("wynik");
    QTest::newRow("zwykla") << 2005 << 3 << 7 << QStringLiteral("2005-03-07");
    QTest::newRow("dwucyfrowe") << 1999 << 12 << 31 << QStringLiteral("1999-12-31");
    // Short parts are filled with zeros to the full width: four digits for the year, two for the
    // month and the day.
    QTest::newRow("krotki rok") << 5 << 1 << 1 << QStringLiteral("0005-01-01");
    // Parts that are too long keep their last digits, so 12345 becomes 2345 and the text is always
    // ten characters in these rows. The calendar isn't checked: month 123 and day 456 come out as
    // 23 and 56.
    QTest::newRow("dlugi rok obciety") << 12345 << 1 << 1 << QStringLiteral("2345-01-01");
    QTest::newRow("dlugi dzien obciety") << 2005 << 123 << 456 << QStringLiteral("2005-23-56");
}

void TestUzytkowe::formatujDate()
{
    QFETCH(int, rok);
    QFETCH(int, miesiac);
    QFETCH(int, dzien);
    QFETCH(QString, wynik);
    QCOMPARE(FormatujDate(rok, miesiac, dzien), wynik);
}

void TestUzytkowe::rozbierzDateSlowna_data()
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
    // The suffix is removed even when no space divides it from the year, so "2005r." still gives
    // 2005.
    QTest::newRow("r przylegle") << QStringLiteral("7 marca 2005r.") << QStringLiteral("7 marca")
                                 << QStringLiteral("2005");
    QTest::newRow("bez dopisku") << QStringLiteral("7 marca 2005") << QStringLiteral("7 marca")
                                 << QStringLiteral("2005");
    // Without a year nothing is split off at all: the day and month are not handed back alone, and
    // both results are empty.
    QTest::newRow("bez roku") << QStringLiteral("7 marca") << QString() << QString();
    QTest::newRow("bez odstepu") << QStringLiteral("2005") << QString() << QString();
    QTest::newRow("pusty") << QString() << QString() << QString();
    QTest::newRow("odstepy dookola") << QStringLiteral("  7 marca 2005 r.  ") << QStringLiteral("7 marca")
                                     << QStringLiteral("2005");
}

void TestUzytkowe::rozbierzDateSlowna()
{
    QFETCH(QString, tekst);
    QFETCH(QString, dzienMiesiac);
    QFETCH(QString, rok);
    // Both results start with text in them, so the rows that expect empty ones show that the
    // function clears them on refusal and doesn't just leave them alone.
    QString d = QStringLiteral("x");
    QString r = QStringLiteral("y");
    RozbierzDateSlowna(tekst, d, r);
    QCOMPARE(d, dzienMiesiac);
    QCOMPARE(r, rok);
}

// The two inputs have the form that RozbierzDateSlowna produces, such as "7 marca" and "2005". The
// result is the date as year, month and day, or an empty text whenever a part is refused.
void TestUzytkowe::dataSlownaNaTekst_data()
{
    QTest::addColumn<QString>("dzienMiesiac");
    QTest::addColumn<QString>("rok");
    QTest::addColumn<QString>("wynik");
    QTest::newRow("zwykla") << QStringLiteral("7 marca") << QStringLiteral("2005")
                            << QStringLiteral("2005-03-07");
    QTest::newRow("wielka litera") << QStringLiteral("7 Marca") << QStringLiteral("2005")
                                   << QStringLiteral("2005-03-07");
    // Ignoring case has to work beyond ASCII: the capital Ś of "WRZEŚNIA" must match the small one
    // in the month's name.
    QTest::newRow("polskie wielkie") << QStringLiteral("30 WRZEŚNIA") << QStringLiteral("2010")
                                     << QStringLiteral("2010-09-30");
    // The month must be in the genitive, as dates are written in Polish: "marca" is known, the
    // nominative "marzec" is refused.
    QTest::newRow("mianownik") << QStringLiteral("7 marzec") << QStringLiteral("2005") << QString();
    // Years from 1900 to 2100 are accepted, both ends included. The four rows for 1899, 1900, 2100
    // and 2101 stand on either side of each end.
    QTest::newRow("rok 1899") << QStringLiteral("7 marca") << QStringLiteral("1899") << QString();
    QTest::newRow("rok 1900") << QStringLiteral("1 stycznia") << QStringLiteral("1900")
                              << QStringLiteral("1900-01-01");
    QTest::newRow("rok 2100") << QStringLiteral("31 grudnia") << QStringLiteral("2100")
                              << QStringLiteral("2100-12-31");
    QTest::newRow("rok 2101") << QStringLiteral("7 marca") << QStringLiteral("2101") << QString();
    QTest::newRow("rok litery") << QStringLiteral("7 marca") << QStringLiteral("abc") << QString();
    QTest::newRow("dzien poza miesiacem")
        << QStringLiteral("45 marca") << QStringLiteral("2005") << QString();
    // The day is checked against its own month and year, not just against 31: April has 30 days,
    // and 29 February passes in 2004 but not in 2005.
    QTest::newRow("31 kwietnia") << QStringLiteral("31 kwietnia") << QStringLiteral("2005") << QString();
    QTest::newRow("29 lutego przestepny")
        << QStringLiteral("29 lutego") << QStringLiteral("2004") << QStringLiteral("2004-02-29");
    QTest::newRow("29 lutego zwykly") << QStringLiteral("29 lutego") << QStringLiteral("2005") << QString();
    QTest::newRow("dzien zero") << QStringLiteral("0 marca") << QStringLiteral("2005") << QString();
    QTest::newRow("dzien ujemny") << QStringLiteral("-5 marca") << QStringLiteral("2005") << QString();
    QTest::newRow("dzien litery") << QStringLiteral("x marca") << QStringLiteral("2005") << QString();
    QTest::newRow("bez miesiaca") << QStringLiteral("7") << QStringLiteral("2005") << QString();
}

void TestUzytkowe::dataSlownaNaTekst()
{
    QFETCH(QString, dzienMiesiac);
    QFETCH(QString, rok);
    QFETCH(QString, wynik);
    QCOMPARE(DataSlownaNaTekst(dzienMiesiac, rok), wynik);
}

// A signed year is no date of a document, whichever form it comes in.
void TestUzytkowe::dataInfoZeZnakiem_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QDate>("data");
    QTest::newRow("zwykla") << "2005-03-07" << QDate(2005, 3, 7);
    QTest::newRow("minus") << "-2005-03-07" << QDate();
    QTest::newRow("plus") << "+2005-03-07" << QDate();
    // This text has ten characters, just like a plain date, so a check of the length alone would
    // let it through.
    QTest::newRow("minus, rok krotki") << "-005-03-07" << QDate();
}

void TestUzytkowe::dataInfoZeZnakiem()
{
    QFETCH(QString, tekst);
    QFETCH(QDate, data);
    QCOMPARE(DataInfo(tekst), data);
    // The wording is compared as well: a refused text has to be worded exactly as a null QDate is.
    QCOMPARE(DataSlownie(DataInfo(tekst)), DataSlownie(data));
}

void TestUzytkowe::pozycjaWezla()
{
    XmlDokument dok;
    QVERIFY(dok.WczytajTekst(QStringLiteral("<A>\n  <B/>\n  <C/>\n  <D/>\n</A>")));
    const XmlWezel a = dok.Korzen();
    // The position has to agree with the index given to Dziecko, and the line breaks between the
    // elements must not shift it. The root counts as position 0, while an empty XmlWezel gives -1.
    QCOMPARE(PozycjaWezla(a.Dziecko(0)), 0);
    QCOMPARE(PozycjaWezla(a.Dziecko(2)), 2);
    QCOMPARE(PozycjaWezla(a), 0);
    QCOMPARE(PozycjaWezla(XmlWezel()), -1);
}

namespace {

// The names of an element's children, "," between them.
QString NazwyDzieci(const XmlWezel& w)
{
    // The value of the attribute n is joined to the name, so <INNE n='1'/> is listed as INNE1.
    // This lets the rows tell siblings of the same name apart.
    QStringList nazwy;
    for (const XmlWezel& d : w.Dzieci())
        nazwy << d.Nazwa() + (d.MaAtrybut(QStringLiteral("n")) ? d.Atrybut(QStringLiteral("n")) : QString());
    return nazwy.join(QLatin1Char(','));
}

} // namespace

// The first column holds the children of one UCZEN as XML, the second their expected order as
// NazwyDzieci lists it.
void TestUzytkowe::uporzadkujUczniowSOU_data()
{
    QTest::addColumn<QString>("uczen");
    QTest::addColumn<QString>("wynik");
    QTest::newRow("dwa") << QStringLiteral("<SZKOLA/><ADRES_U/>") << QStringLiteral("ADRES_U,SZKOLA");
    // All eight known names stand in exactly reversed order, so the expected text also spells out
    // the full order the function keeps.
    QTest::newRow("caly schemat od tylu")
        << QStringLiteral("<ORZECZENIE/><OSIAGNIECIE/><EGZAMIN_ZEWN/><SZKOLA_DO/><OBWOD/><SZKOLA/>"
                          "<SRODOWISKO/><ADRES_U/>")
        << QStringLiteral("ADRES_U,SRODOWISKO,SZKOLA,OBWOD,SZKOLA_DO,EGZAMIN_ZEWN,OSIAGNIECIE,ORZECZENIE");
    // The pass of one swap at a time would leave these three out of order.
    QTest::newRow("szkola obwod adres")
        << QStringLiteral("<SZKOLA/><OBWOD/><ADRES_U/>") << QStringLiteral("ADRES_U,SZKOLA,OBWOD");
    // Elements of the same name keep their order among themselves: the numbers 1, 2 and 3 must
    // still rise after the sort.
    QTest::newRow("stabilnie") << QStringLiteral("<OSIAGNIECIE n='1'/><ADRES_U/><OSIAGNIECIE n='2'/>"
                                                 "<SRODOWISKO/><OSIAGNIECIE n='3'/>")
                               << QStringLiteral("ADRES_U,SRODOWISKO,OSIAGNIECIE1,OSIAGNIECIE2,OSIAGNIECIE3");
    // Names outside the known order go behind all known ones and keep their own order; they are
    // not dropped.
    QTest::newRow("nieznane na koniec") << QStringLiteral("<INNE n='1'/><ORZECZENIE/><INNE n='2'/><ADRES_U/>")
                                        << QStringLiteral("ADRES_U,ORZECZENIE,INNE1,INNE2");
    // The children of SZKOLA are sorted too. This column shows only the outer level; the partner
    // test checks the inner one against a fixed list.
    QTest::newRow("szkola w srodku") << QStringLiteral("<SZKOLA><ARKUSZ_OCEN/><INNE/><MIEJSCE/><ADRES_S/>"
                                                       "</SZKOLA><ADRES_U/>")
                                     << QStringLiteral("ADRES_U,SZKOLA");
    QTest::newRow("pusty") << QString() << QString();
}

void TestUzytkowe::uporzadkujUczniowSOU()
{
    QFETCH(QString, uczen);
    QFETCH(QString, wynik);
    XmlDokument dok;
    // The same children are put into two UCZEN elements between INFO and KONIEC. This shows that
    // sorting doesn't stop at the first student and that the root's own children keep their
    // places.
    QVERIFY(dok.WczytajTekst(QStringLiteral("<DANE><INFO/><UCZEN>") + uczen
        + QStringLiteral("</UCZEN><UCZEN>") + uczen + QStringLiteral("</UCZEN><KONIEC/></DANE>")));
    UporzadkujUczniowSOU(dok.Korzen());
    QCOMPARE(NazwyDzieci(dok.Korzen()), QStringLiteral("INFO,UCZEN,UCZEN,KONIEC"));
    for (const XmlWezel& u : dok.Korzen().Dzieci(QStringLiteral("UCZEN"))) {
        QCOMPARE(NazwyDzieci(u), wynik);
        // An empty SZKOLA or none at all is skipped here, so the inner order is checked only for
        // the row that gives SZKOLA children.
        if (const XmlWezel szkola = u.Dziecko(QStringLiteral("SZKOLA")); szkola && szkola.LiczbaDzieci())
            QCOMPARE(NazwyDzieci(szkola), QStringLiteral("ADRES_S,MIEJSCE,ARKUSZ_OCEN,INNE"));
    }
}

void TestUzytkowe::uporzadkowanyUczenNieruszony()
{
    XmlDokument dok;
    QVERIFY(dok.WczytajTekst(QStringLiteral("<DANE><UCZEN><ADRES_U/><SZKOLA><ADRES_S/><MIEJSCE/></SZKOLA>"
                                            "<INNE/></UCZEN></DANE>")));
    const XmlWezel uczen = dok.Korzen().Dziecko(0);
    // Both lists are taken before the call. Comparing names afterwards would not notice a node
    // replaced by an equal copy, while handles held elsewhere would then point to the wrong one.
    const QList<XmlWezel> przed = uczen.Dzieci();
    const QList<XmlWezel> szkolaPrzed = uczen.Dziecko(1).Dzieci();
    UporzadkujUczniowSOU(dok.Korzen());
    // The very same nodes in the very same places: nothing was copied or moved.
    QCOMPARE(uczen.Dzieci(), przed);
    QCOMPARE(uczen.Dziecko(1).Dzieci(), szkolaPrzed);
}

void TestUzytkowe::sortujDwieListy_data()
{
    QTest::addColumn<QStringList>("klucze");
    QTest::addColumn<QStringList>("posortowane");
    QTest::newRow("pusta") << QStringList() << QStringList();
    QTest::newRow("jeden") << QStringList { QStringLiteral("a") } << QStringList { QStringLiteral("a") };
    // By character codes ć and ł come after z, which would put "ćma" and "łza" after "lis". Polish
    // order puts ć right after c and ł right after l. The test sets no Polish locale, so the sort
    // has to bring this order itself.
    QTest::newRow("polskie") << QStringList { QStringLiteral("łza"), QStringLiteral("dom"),
        QStringLiteral("ćma"), QStringLiteral("lis"), QStringLiteral("cyrk") }
                             << QStringList { QStringLiteral("cyrk"), QStringLiteral("ćma"),
                                    QStringLiteral("dom"), QStringLiteral("lis"), QStringLiteral("łza") };
    QTest::newRow("odwrotnie") << QStringList { QStringLiteral("e"), QStringLiteral("d"), QStringLiteral("c"),
        QStringLiteral("b"), QStringLiteral("a") }
                               << QStringList { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                      QStringLiteral("d"), QStringLiteral("e") };
    QTest::newRow("powtorzenia") << QStringList {
        QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a")
    } << QStringList { QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b") };
}

void TestUzytkowe::porownanieTekstowPolskie_data()
{
    // The locale a program sees on a Linux system that is not set to Polish.
    QTest::addColumn<QString>("jezyk");
    for (const char* jezyk : { "C", "en_US", "de_DE", "pl_PL" })
        QTest::newRow(jezyk) << QString::fromLatin1(jezyk);
}

void TestUzytkowe::porownanieTekstowPolskie()
{
    QFETCH(QString, jezyk);
    QLocale::setDefault(QLocale(jezyk));
    // The names already stand in Polish order, with the pairs C and Ć, L and Ł, Z and Ż next to
    // each other, where a foreign collation is most likely to differ.
    const QStringList polskie { QStringLiteral("Cedynia"), QStringLiteral("Ćmielów"),
        QStringLiteral("Lublin"), QStringLiteral("Łeba"), QStringLiteral("Łódź"), QStringLiteral("Zakopane"),
        QStringLiteral("Żary") };
    // Starts at 1 because each name is compared with the one before it.
    for (qsizetype i = 1; i < polskie.size(); ++i) {
        QVERIFY2(PorownajTeksty(polskie.at(i - 1), polskie.at(i)) < 0, qPrintable(polskie.at(i)));
        // The arguments are swapped, so the sign must be positive, and the earlier name is in
        // lower case, so a comparison that still weighed case could go wrong.
        QVERIFY2(PorownajTekstyBezWielkosciLiter(polskie.at(i), polskie.at(i - 1).toLower()) > 0,
            qPrintable(polskie.at(i)));
    }
    // The two functions differ just here: the same word in another case is unequal for the first
    // and equal for the second.
    QVERIFY(PorownajTeksty(QStringLiteral("łódź"), QStringLiteral("Łódź")) != 0);
    QCOMPARE(PorownajTekstyBezWielkosciLiter(QStringLiteral("łódź"), QStringLiteral("Łódź")), 0);
}

void TestUzytkowe::sortujDwieListy()
{
    QFETCH(QStringList, klucze);
    QFETCH(QStringList, posortowane);
    // Each value names its key's first place, so it shows that values travel
    // with their keys.
    QStringList wartosci;
    // The keys b, a, b, a get the values b#0, a#1, b#2 and a#3.
    for (qsizetype i = 0; i < klucze.size(); ++i)
        wartosci << klucze.at(i) + QLatin1Char('#') + QString::number(i);
    SortujDwieListy(klucze, wartosci);
    QCOMPARE(klucze, posortowane);
    // Only the key in front of # is checked, not the number, because equal keys may change places.
    // Their exact order is the matter of sortujDwieListyRowneKlucze.
    for (qsizetype i = 0; i < klucze.size(); ++i)
        QVERIFY(wartosci.at(i).startsWith(klucze.at(i) + QLatin1Char('#')));
}

void TestUzytkowe::sortujDwieListyRowneKlucze()
{
    // The order of equal keys is the one the binding quicksort scheme gives.
    QStringList klucze { QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a"),
        QStringLiteral("b"), QStringLiteral("a") };
    QStringList wartosci { QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
        QStringLiteral("4"), QStringLiteral("5") };
    // A stable sort would give 1, 3, 5, 0, 2, 4. Partitioning around the middle key and swapping
    // equal keys as well first exchanges places 0 and 5, then 2 and 4, and ends with 3, 1, 5 for
    // "a" and 4, 0, 2 for "b". Replacing the algorithm would therefore fail here, even if the keys
    // came out right.
    SortujDwieListy(klucze, wartosci);
    QCOMPARE(wartosci,
        (QStringList { QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("4"),
            QStringLiteral("0"), QStringLiteral("2") }));
}

// The class is declared in a .cpp file, so the .moc included below has to bring in its meta-object
// code, through which Qt finds the slots.
TERVINA_TEST_MAIN(TestUzytkowe)
#include "tst_uzytkowe.moc"
