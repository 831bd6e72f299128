/*
 * Checks the functions behind a grading scale: the bounds laid out for a number of degrees, the
 * middle of a degree, the text to select for a bracket fault, and reading and writing the scale's
 * XML element. Most tests are tables: a slot ending in _data fills the rows, and Qt Test runs the
 * slot of the same name once for each row. The tests share no state, as each builds its own lists
 * or document. Bounds travel as text, lowest degree first, and the last test feeds the output of
 * UlozGranice through writing and reading again.
 */
#include "regulyschematu.h"
#include "testsrodowisko.h"

#include "schema/nawiasy.h"
#include "schema/skalaocen.h"

// Lets DaneSkali be the type of a test column, so that czytanieSkali_data can store whole expected
// results and QFETCH can take them out.
Q_DECLARE_METATYPE(DaneSkali)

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
    void czytanieSkali_data();
    void czytanieSkali();
    void zapisSkaliDopasowujeStopnie_data();
    void zapisSkaliDopasowujeStopnie();
};

void TestSkalaOcen::ulozGranice_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("granice");
    // In each row the bounds rise to 100 and no degree is wider than the one below it: for four
    // degrees, 37, 64, 85 and 100 give widths of 37, 27, 21 and 15.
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
    // Degree i lies between entries i and i + 1, hence the leading 0. Halves are dropped: (0 + 43)
    // / 2 = 21.5 gives 21 and (43 + 76) / 2 = 59.5 gives 59, so rounding to even would fail both
    // rows.
    QTest::newRow("lowest") << trzy << 0 << 21;
    QTest::newRow("middle, rounded down") << trzy << 1 << 59;
    QTest::newRow("top") << trzy << 2 << 88;
    QTest::newRow("two degrees") << QStringList { u"0"_s, u"57"_s, u"100"_s } << 1 << 78;
    QTest::newRow("bound not a number") << QStringList { u"0"_s, u"x"_s, u"100"_s } << 0 << 0;
    // Degree 3 would need a fifth entry for its upper bound. The answer is 0, the same as for a
    // bound that is not a number.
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
    // A scale without degrees still yields the leading 0, so the list is not empty but has no pair
    // of bounds to form a degree.
    QCOMPARE(GraniceSkali(SkalaSchematu {}), QStringList { u"0"_s });
}

void TestSkalaOcen::zaznaczenieBledu_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("poczatek");
    QTest::addColumn<int>("dlugosc");
    // A fault at the very first character selects what follows it up to the end: the text has 11
    // characters, so 10 are selected from index 1. In the other rows only the faulty opening
    // bracket is selected.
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
    // The check has to fail first, because the position it reports is the input for the selection.
    QVERIFY(!SprawdzSkladnieNawiasow(tekst, pozycja));
    QCOMPARE(ZaznaczenieBleduSkladni(pozycja, int(tekst.size())), (ZaznaczenieBledu { poczatek, dlugosc }));
}

void TestSkalaOcen::czytanieSkali_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<DaneSkali>("dane");
    const QString trzy = u"<N GORA='43'>a</N><N GORA='76'>b</N><N GORA='100'>c</N>"_s;
    QTest::newRow("as stored") << u"<SO LICZBA='3' DYSKW='1' MINPOZ='2' PDOL='0' PGORA='6' NAZWA='S'>"_s
            + trzy + u"</SO>"_s
                               << DaneSkali { u"S"_s, 1, 2, 0, 6, { u"a"_s, u"b"_s, u"c"_s },
                                      { u"43"_s, u"76"_s, u"100"_s } };
    // The degrees come from the N elements, not from LICZBA: three are read although it says 5.
    // DYSKW 5 points past them and becomes 0, while MINPOZ 3 still fits and stays.
    QTest::newRow("count larger than the degrees")
        << u"<SO LICZBA='5' DYSKW='5' MINPOZ='3' PDOL='1' PGORA='100' NAZWA='S'>"_s + trzy + u"</SO>"_s
        << DaneSkali { u"S"_s, 0, 3, 1, 100, { u"a"_s, u"b"_s, u"c"_s }, { u"43"_s, u"76"_s, u"100"_s } };
    QTest::newRow("negative and non-numeric indexes")
        << u"<SO LICZBA='3' DYSKW='-1' MINPOZ='x' PDOL='y' PGORA='100' NAZWA='S'>"_s + trzy + u"</SO>"_s
        << DaneSkali { u"S"_s, 0, 0, 0, 100, { u"a"_s, u"b"_s, u"c"_s }, { u"43"_s, u"76"_s, u"100"_s } };
    // Without N elements the reader supplies one degree named 1 with the bound 100, and DYSKW and
    // MINPOZ of 1 are valid against it.
    QTest::newRow("no degrees") << u"<SO LICZBA='2' DYSKW='1' MINPOZ='1' PDOL='0' PGORA='100' NAZWA=''/>"_s
                                << DaneSkali { QString(), 1, 1, 0, 100, { u"1"_s }, { u"100"_s } };
    QString jedenascie;
    QStringList nazwy;
    QStringList gory;
    // Eleven degrees go into the XML but only ten into the expected lists, since reading stops at
    // ten. The bounds stay as stored, so the last one is 90 and is not stretched to 100.
    for (int i = 1; i <= 11; ++i) {
        jedenascie += u"<N GORA='%1'>%2</N>"_s.arg(i * 9).arg(i);
        if (i <= 10) {
            nazwy << QString::number(i);
            gory << QString::number(i * 9);
        }
    }
    QTest::newRow("more than ten degrees")
        << u"<SO LICZBA='11' DYSKW='11' MINPOZ='10' PDOL='0' PGORA='100' NAZWA='D'>"_s + jedenascie
            + u"</SO>"_s
        << DaneSkali { u"D"_s, 0, 10, 0, 100, nazwy, gory };
}

void TestSkalaOcen::czytanieSkali()
{
    QFETCH(QString, xml);
    QFETCH(DaneSkali, dane);
    XmlDokument dokument;
    QVERIFY(dokument.WczytajTekst(xml));
    QCOMPARE(CzytajSkale(dokument.Korzen()), dane);
}

void TestSkalaOcen::zapisSkaliDopasowujeStopnie_data()
{
    QTest::addColumn<int>("przed");
    QTest::addColumn<int>("po");
    QTest::newRow("more") << 2 << 4;
    QTest::newRow("fewer") << 4 << 1;
    QTest::newRow("from none") << 0 << 3;
}

void TestSkalaOcen::zapisSkaliDopasowujeStopnie()
{
    QFETCH(int, przed);
    QFETCH(int, po);
    QString xml = u"<SO ID='7' LICZBA='%1' NAZWA='x'>"_s.arg(przed);
    // The old degrees have a name and bound that differ from the new data, so one left unwritten
    // shows up in the final comparison.
    for (int i = 0; i < przed; ++i)
        xml += u"<N GORA='0'>stary</N>"_s;
    XmlDokument dokument;
    QVERIFY(dokument.WczytajTekst(xml + u"</SO>"_s));
    DaneSkali dane { u"Nowa"_s, po, 1, 0, 6, {}, UlozGranice(po) };
    for (int i = 1; i <= po; ++i)
        dane.nazwy << u"st%1"_s.arg(i);
    ZapiszSkale(dokument.Korzen(), dane);
    const XmlWezel so = dokument.Korzen();
    // The ID is not part of DaneSkali, so writing must leave the element's own in place.
    QCOMPARE(so.Atrybut(u"ID"_s), u"7"_s);
    QCOMPARE(so.Atrybut(u"LICZBA"_s), QString::number(po));
    QCOMPARE(so.Atrybut(u"DYSKW"_s), QString::number(po));
    QCOMPARE(so.Atrybut(u"PGORA"_s), u"6"_s);
    // Surplus degrees must go as well as missing ones be added: from 4 to 1, one N element may
    // remain, in step with LICZBA.
    QCOMPARE(so.LiczbaDzieci(), po);
    QCOMPARE(CzytajSkale(so), dane);
}

TERVINA_TEST_MAIN(TestSkalaOcen)
#include "tst_skalaocen.moc"
