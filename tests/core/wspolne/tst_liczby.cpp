/*
 * Pins how numbers are read from text, rounded and written back: integers and reals with a
 * fallback, half-to-even rounding, fixed decimals, unit suffixes, and a percentage turned into a
 * point between two bounds. Two pieces of global state steer the results, the decimal separator in
 * Program() and Qt's default locale. The tests change both on purpose to show which functions
 * follow the separator and that the locale has no say. init and cleanup put them back around each
 * row, so rows don't depend on their order.
 */
#include "testsrodowisko.h"

#include "core/program/srodowisko.h"
#include "core/wspolne/liczby.h"

#include <QLocale>
#include <limits>

class TestLiczby : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void tekstNaLiczbe_data();
    void tekstNaLiczbe();
    void tekstNaRzeczywista_data();
    void tekstNaRzeczywista();
    void formatStalyPozaZakresem_data();
    void formatStalyPozaZakresem();
    void liczbyDwaMiejsca_data();
    void liczbyDwaMiejsca();
    void zaokraglijDoParzystej_data();
    void zaokraglijDoParzystej();
    void zaokraglijDo2_data();
    void zaokraglijDo2();
    void obetnijOdMm_data();
    void obetnijOdMm();
    void usunPtPx_data();
    void usunPtPx();
    void wartoscPunktowa_data();
    void wartoscPunktowa();
    void wartoscPunktowaSkrajna_data();
    void wartoscPunktowaSkrajna();
    void jednoMiejsce();
};

// Runs before each row, so a test may leave the separator at a dot, as liczbyDwaMiejsca and
// jednoMiejsce do, and the next one still starts with a comma.
void TestLiczby::init() { Program().SeparatorDziesietny = QLatin1Char(','); }

// Qt Test calls this after a failed row too, where QCOMPARE has left the slot early, so a locale
// set there doesn't reach later tests.
void TestLiczby::cleanup() { QLocale::setDefault(QLocale::c()); }

void TestLiczby::tekstNaLiczbe_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("wynik");
    QTest::newRow("liczba") << QStringLiteral("12") << 12;
    QTest::newRow("odstep z przodu") << QStringLiteral(" 12") << 12;
    // A blank in front is skipped, but one behind makes the whole text no number. WartoscPunktowa
    // shows the same for a percentage of "50 ", which counts as 0.
    QTest::newRow("odstep z tylu") << QStringLiteral("12 ") << 5;
    QTest::newRow("pusty") << QString() << 5;
    QTest::newRow("same odstepy") << QStringLiteral("   ") << 5;
    QTest::newRow("ujemna") << QStringLiteral("-42") << -42;
    QTest::newRow("plus") << QStringLiteral("+7") << 7;
    QTest::newRow("sam znak") << QStringLiteral("-") << 5;
    QTest::newRow("ulamek") << QStringLiteral("1.5") << 5;
    QTest::newRow("litery") << QStringLiteral("abc") << 5;
    QTest::newRow("szesnastkowo") << QStringLiteral("$1F") << 5;
    QTest::newRow("maksimum") << QStringLiteral("2147483647") << 2147483647;
    // The literal needs LL because 2147483648 doesn't fit an int before the minus is applied, and
    // the cast gives the value the type of the column, which Qt Test checks.
    QTest::newRow("minimum") << QStringLiteral("-2147483648") << int(-2147483648LL);
    QTest::newRow("za duza") << QStringLiteral("2147483648") << 5;
    QTest::newRow("za mala") << QStringLiteral("-2147483649") << 5;
    QTest::newRow("zera z przodu") << QStringLiteral("007") << 7;
}

void TestLiczby::tekstNaLiczbe()
{
    QFETCH(QString, tekst);
    QFETCH(int, wynik);
    // The fallback 5 is the result of no readable row, so a 5 can only mean that the text was
    // refused.
    QCOMPARE(TekstNaLiczbe(tekst, 5), wynik);
}

void TestLiczby::tekstNaRzeczywista_data()
{
    QTest::addColumn<QString>("jezyk");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<double>("wynik");
    // The same texts run under three locales with the same results. Polish writes decimals with a
    // comma and English with a dot, so a conversion that asked the default locale would differ
    // between the rows.
    for (const char* jezyk : { "pl_PL", "en_US", "C" }) {
        const QString j = QString::fromLatin1(jezyk);
        QTest::addRow("%s kropka", jezyk) << j << QStringLiteral("2.5") << 2.5;
        QTest::addRow("%s przecinek", jezyk) << j << QStringLiteral("1,5") << 1.5;
        QTest::addRow("%s calkowita", jezyk) << j << QStringLiteral("-3") << -3.0;
        QTest::addRow("%s wykladnik", jezyk) << j << QStringLiteral("1,5e2") << 150.0;
        QTest::addRow("%s pusty", jezyk) << j << QString() << 9.0;
        QTest::addRow("%s litery", jezyk) << j << QStringLiteral("abc") << 9.0;
        // English reads this as 1234.5 with a grouped thousand. Here comma and dot both stand for
        // the decimal separator, so two of them make no number and the fallback 9 comes back.
        QTest::addRow("%s dwa separatory", jezyk) << j << QStringLiteral("1,234.5") << 9.0;
        QTest::addRow("%s nieskonczonosc", jezyk) << j << QStringLiteral("inf") << 9.0;
        // 1e400 is beyond the largest double, about 1.8e308. Like the text "inf" above, it has to
        // give the fallback and not an infinity.
        QTest::addRow("%s przepelnienie", jezyk) << j << QStringLiteral("1e400") << 9.0;
        // Unlike in TekstNaLiczbe, a blank behind the number does no harm here.
        QTest::addRow("%s odstepy", jezyk) << j << QStringLiteral(" 0.25 ") << 0.25;
    }
}

void TestLiczby::tekstNaRzeczywista()
{
    QFETCH(QString, jezyk);
    QFETCH(QString, tekst);
    QFETCH(double, wynik);
    QLocale::setDefault(QLocale(jezyk));
    QCOMPARE(TekstNaRzeczywista(tekst, 9.0), wynik);
}

// Values a 64-bit integer can't hold, as they come from a text, print
// their own digits.
void TestLiczby::formatStalyPozaZakresem_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("miejsca");
    QTest::addColumn<QString>("wynik");
    // Qt Test turns a plain literal in a row into a QString, so these fit the QString columns
    // without a wrapper.
    QTest::newRow("1e19") << "1e19" << 1 << "10000000000000000000,0";
    QTest::newRow("-1e19") << "-1e19" << 1 << "-10000000000000000000,0";
    // This is one more than 9223372036854775807, the largest signed 64-bit integer.
    QTest::newRow("dwa do 63") << "9223372036854775808" << 0 << "9223372036854775808";
    // The value fits a 64-bit integer, but counted in hundredths it is 1e19 and doesn't. The next
    // row, 9.2e17 in tenths, makes 9.2e18 and stays just below the limit of about 9.22e18.
    QTest::newRow("dwa miejsca za granica") << "1e17" << 2 << "100000000000000000,00";
    QTest::newRow("tuz przed granica") << "9.2e17" << 1 << "920000000000000000,0";
    // 1e22 is the largest power of ten that a double holds exactly, so all its zeros are true
    // digits and not rounding noise.
    QTest::newRow("1e22, dokladnie") << "1e22" << 0 << "10000000000000000000000";
}

void TestLiczby::formatStalyPozaZakresem()
{
    QFETCH(QString, tekst);
    QFETCH(int, miejsca);
    QFETCH(QString, wynik);
    Program().SeparatorDziesietny = QLatin1Char(',');
    // The value passes through TekstNaRzeczywista first, so a row fails as well if the reading
    // loses the number; 0 would then be printed.
    QCOMPARE(FormatStaly(TekstNaRzeczywista(tekst, 0.0), miejsca), wynik);
}

void TestLiczby::liczbyDwaMiejsca_data()
{
    QTest::addColumn<double>("wartosc");
    QTest::addColumn<QString>("zKropka");
    QTest::addColumn<QString>("zPrzecinkiem");
    QTest::newRow("calkowita") << 3.0 << QStringLiteral("3.00") << QStringLiteral("3,00");
    QTest::newRow("polowa") << 2.5 << QStringLiteral("2.50") << QStringLiteral("2,50");
    QTest::newRow("duza") << 1234.567 << QStringLiteral("1234.57") << QStringLiteral("1234,57");
    QTest::newRow("ujemna") << -0.5 << QStringLiteral("-0.50") << QStringLiteral("-0,50");
    QTest::newRow("zero") << 0.0 << QStringLiteral("0.00") << QStringLiteral("0,00");
}

void TestLiczby::liczbyDwaMiejsca()
{
    QFETCH(double, wartosc);
    QFETCH(QString, zKropka);
    QFETCH(QString, zPrzecinkiem);
    for (const char* jezyk : { "pl_PL", "en_US" }) {
        // By its own rules en_US would group 1234.57 as 1,234.57 and pl_PL would write a comma.
        // The same text under both shows that the locale isn't asked.
        QLocale::setDefault(QLocale(QString::fromLatin1(jezyk)));
        QCOMPARE(LiczbaZKropka(wartosc), zKropka);
    }
    Program().SeparatorDziesietny = QLatin1Char(',');
    // The default locale is still en_US from the loop, which writes a dot, so this comma can only
    // come from SeparatorDziesietny.
    QCOMPARE(LiczbaDwaMiejsca(wartosc), zPrzecinkiem);
    Program().SeparatorDziesietny = QLatin1Char('.');
    QCOMPARE(LiczbaDwaMiejsca(wartosc), zKropka);
}

void TestLiczby::zaokraglijDoParzystej_data()
{
    QTest::addColumn<double>("wartosc");
    QTest::addColumn<int>("wynik");
    // An exact half goes to the even neighbour: 0.5 to 0, but 1.5 and 2.5 both to 2. Rounding
    // halves away from zero would give 1, 2 and 3.
    QTest::newRow("polowa do zera") << 0.5 << 0;
    QTest::newRow("polowa w gore") << 1.5 << 2;
    QTest::newRow("polowa w dol") << 2.5 << 2;
    QTest::newRow("ujemna polowa w dol") << -1.5 << -2;
    QTest::newRow("ujemna polowa w gore") << -2.5 << -2;
    QTest::newRow("tuz ponizej polowy") << 2.4999 << 2;
    QTest::newRow("tuz powyzej polowy") << 2.5001 << 3;
}

void TestLiczby::zaokraglijDoParzystej()
{
    QFETCH(double, wartosc);
    QFETCH(int, wynik);
    QCOMPARE(ZaokraglijDoParzystej(wartosc), wynik);
    // The same rounding into a wider type, for sums beyond an int.
    constexpr qint64 miliard = 1000000000;
    // Adding four thousand million, an even number, keeps the parity, so halves still go the same
    // way: 2.5 becomes 4000000002.5 and rounds to 4000000002, which an int can't hold. miliard is
    // a qint64 so that the sum on the right is computed in 64 bits and has the type QCOMPARE
    // needs.
    QCOMPARE(ZaokraglijDoParzystej<qint64>(wartosc + 4.0 * miliard), wynik + 4 * miliard);
    QCOMPARE(ZaokraglijDoParzystej<double>(wartosc), double(wynik));
}

void TestLiczby::zaokraglijDo2_data()
{
    QTest::addColumn<double>("wartosc");
    QTest::addColumn<double>("wynik");
    // 0.125 and 0.375 are exact in binary, so they are true halves at two places: 12.5 hundredths
    // go to 12 and 37.5 to 38. A value such as 0.145 has no exact double and wouldn't test the
    // rule.
    QTest::newRow("polowa do parzystej w dol") << 0.125 << 0.12;
    QTest::newRow("polowa do parzystej w gore") << 0.375 << 0.38;
    QTest::newRow("ponizej polowy") << 1.234 << 1.23;
    QTest::newRow("powyzej polowy") << 1.236 << 1.24;
    QTest::newRow("ujemna polowa") << -0.125 << -0.12;
    QTest::newRow("bez zmian") << 2.5 << 2.5;
}

void TestLiczby::zaokraglijDo2()
{
    QFETCH(double, wartosc);
    QFETCH(double, wynik);
    // QCOMPARE allows doubles a tiny relative difference, which matters because 0.12 or 1.23 has
    // no exact binary form.
    QCOMPARE(ZaokraglijDo2(wartosc), wynik);
}

void TestLiczby::obetnijOdMm_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("wynik");
    QTest::newRow("z mm") << QStringLiteral("12.50mm") << QStringLiteral("12.50");
    QTest::newRow("bez mm") << QStringLiteral("12.50") << QStringLiteral("12.50");
    QTest::newRow("wielkie MM") << QStringLiteral("12MM") << QStringLiteral("12MM");
    // The cut is made at the first "mm", not the last, and what follows it is dropped, digits too.
    QTest::newRow("pierwsze mm") << QStringLiteral("1mm2mm") << QStringLiteral("1");
    // An empty and a null QString compare equal, so this row doesn't say which of the two comes
    // back.
    QTest::newRow("samo mm") << QStringLiteral("mm") << QString();
}

void TestLiczby::obetnijOdMm()
{
    QFETCH(QString, tekst);
    QFETCH(QString, wynik);
    QCOMPARE(ObetnijOdMm(tekst), wynik);
}

void TestLiczby::usunPtPx_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("bezPt");
    QTest::addColumn<QString>("bezPx");
    QTest::newRow("pt") << QStringLiteral("10pt") << QStringLiteral("10") << QStringLiteral("10pt");
    QTest::newRow("PT") << QStringLiteral("10PT") << QStringLiteral("10") << QStringLiteral("10PT");
    QTest::newRow("Pt") << QStringLiteral("10Pt") << QStringLiteral("10") << QStringLiteral("10Pt");
    // Just the two letters go; the blank before them stays, and TekstNaLiczbe would refuse the "10
    // " that is left.
    QTest::newRow("odstep zostaje") << QStringLiteral("10 pt") << QStringLiteral("10 ")
                                    << QStringLiteral("10 pt");
    QTest::newRow("px") << QStringLiteral("12px") << QStringLiteral("12px") << QStringLiteral("12");
    QTest::newRow("bez jednostki") << QStringLiteral("12") << QStringLiteral("12") << QStringLiteral("12");
    // A text shorter than the unit has to come back whole, even when it is the unit's last letter.
    QTest::newRow("jeden znak") << QStringLiteral("t") << QStringLiteral("t") << QStringLiteral("t");
    QTest::newRow("samo pt") << QStringLiteral("pt") << QString() << QStringLiteral("pt");
}

void TestLiczby::usunPtPx()
{
    QFETCH(QString, tekst);
    QFETCH(QString, bezPt);
    QFETCH(QString, bezPx);
    QCOMPARE(UsunPT(tekst), bezPt);
    QCOMPARE(UsunPX(tekst), bezPx);
}

void TestLiczby::wartoscPunktowa_data()
{
    QTest::addColumn<QString>("procent");
    QTest::addColumn<int>("dol");
    QTest::addColumn<int>("gora");
    QTest::addColumn<QString>("wynik");
    // The result is the lower bound plus a share of the distance: 25 percent between 10 and 20 is
    // 10 + 2.5. Up to a distance of 100 it has one decimal place, from 101 on it is whole.
    QTest::newRow("skala 6") << "50" << 0 << 6 << "3,0";
    QTest::newRow("skala 300") << "50" << 0 << 300 << "150";
    // 33 percent of 301 is 99.33 and the fraction is dropped. In the one-decimal form the value is
    // rounded instead, as the next row shows: 1.98 becomes 2,0.
    QTest::newRow("obcinanie") << "33" << 0 << 301 << "99";
    QTest::newRow("33 na 6") << "33" << 0 << 6 << "2,0";
    QTest::newRow("od 10") << "25" << 10 << 20 << "12,5";
    QTest::newRow("zakres 100") << "50" << 0 << 100 << "50,0";
    QTest::newRow("zakres 101") << "50" << 0 << 101 << "50";
    // A percentage that can't be read counts as 0, which leaves the lower bound.
    QTest::newRow("nie liczba") << "x" << 2 << 6 << "2,0";
    QTest::newRow("blank na koncu") << "50 " << 0 << 6 << "0,0";
}

void TestLiczby::wartoscPunktowa()
{
    QFETCH(QString, procent);
    QFETCH(int, dol);
    QFETCH(int, gora);
    QFETCH(QString, wynik);
    QCOMPARE(WartoscPunktowa(procent, dol, gora), wynik);
}

// The widest bounds an int allows, both ways round.
void TestLiczby::wartoscPunktowaSkrajna_data()
{
    QTest::addColumn<QString>("procent");
    QTest::addColumn<int>("dol");
    QTest::addColumn<int>("gora");
    QTest::addColumn<QString>("wynik");
    constexpr int min = std::numeric_limits<int>::min();
    constexpr int max = std::numeric_limits<int>::max();
    // The distance is 4294967295, too wide for an int. Half of it, 2147483647.5, loses its
    // fraction before the lower bound is added, so the result is -1; cutting the final -0.5 would
    // give 0.
    QTest::newRow("polowa") << "50" << min << max << "-1";
    QTest::newRow("calosc") << "100" << min << max << "2147483647";
    QTest::newRow("zero") << "0" << min << max << "-2147483648";
    // The product of percentage and distance, -9223372034707292160, just fits 64 bits. Divided by
    // 100 and cut towards zero it is -92233720347072921, and adding the lower bound gives the
    // expected text. A double holds integers exactly only up to about 9.0e15 and would lose the
    // last digits.
    QTest::newRow("najmniejszy procent") << "-2147483648" << min << max << "-92233722494556569";
    QTest::newRow("najwiekszy procent") << "2147483647" << min << max << "92233718156639600";
    // With the bounds swapped the distance is negative, so it isn't above 100 and the one-decimal
    // form applies: 2147483647 - 2147483647.5 is -0.5.
    QTest::newRow("odwrocone") << "50" << max << min << "-0,5";
}

void TestLiczby::wartoscPunktowaSkrajna()
{
    QFETCH(QString, procent);
    QFETCH(int, dol);
    QFETCH(int, gora);
    QFETCH(QString, wynik);
    QCOMPARE(WartoscPunktowa(procent, dol, gora), wynik);
}

void TestLiczby::jednoMiejsce()
{
    QCOMPARE(FormatJednegoMiejsca(3.14159), QStringLiteral("3,1"));
    // The minus must survive although the whole part is 0.
    QCOMPARE(FormatJednegoMiejsca(-0.5), QStringLiteral("-0,5"));
    QCOMPARE(FormatJednegoMiejsca(12), QStringLiteral("12,0"));
    Program().SeparatorDziesietny = QLatin1Char('.');
    // Rounding carries into the whole part, and the place is still written when it is 0.
    QCOMPARE(FormatJednegoMiejsca(1.96), QStringLiteral("2.0"));
    QCOMPARE(WartoscPunktowa(QStringLiteral("50"), 0, 6), QStringLiteral("3.0"));
}

TERVINA_TEST_MAIN(TestLiczby)
#include "tst_liczby.moc"
