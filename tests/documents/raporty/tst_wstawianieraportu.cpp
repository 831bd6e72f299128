/*
 * Checks the text edits behind inserting phrases into a report: where a phrase may go, what
 * changes around it, which words keep their capital, how the phrase list is read and how a search
 * moves on. UstawMenuRaportu turns a text and a cursor into a boundary, WstawienieSpojnika or
 * WstawienieWyrazenia turns the boundary into a list of edits, and PoZmianach applies them to give
 * a string to compare. A boundary holds a position in the text it was made from, so the same text
 * goes to both steps, except where a text changed in between is the point of the test.
 */
#include "testsrodowisko.h"

#include "documents/raporty/wstawianieraportu.h"

using namespace Qt::StringLiterals;

namespace {

// The dictionary and the pupils as the menus see them: "Wanda" and
// "Marta" begin with the two sentence openers that are never names.
const QString Imiona = u"<IMIONA><I>Ola</I><I>Wanda</I><I>Marta</I></IMIONA>"_s;
// The names come from two sources of different shape: Ola is found in the dictionary alone,
// Kowalski in the pupils' attributes alone, so losing either source fails a row of imiona.
const QString Osoby = u"<OSOBY><OSO IMIE=\"Jan\" NAZWISKO=\"Kowalski\"/></OSOBY>"_s;

// Binds both sources, leaving the one-argument predicate that the insert functions take. A word it
// accepts keeps its capital when it stops being the first of its sentence.
bool Imie(const QString& slowo) { return CzyImieOsoby(slowo, Imiona, Osoby); }

// Takes the text by value because ZastosujZmiany edits its argument in place; the caller's string
// stays as it was.
QString PoZmianach(QString tekst, const QList<ZmianaTekstu>& zmiany)
{
    ZastosujZmiany(tekst, zmiany);
    return tekst;
}

} // namespace

// Qt Test runs the private slots; one ending in _data fills a table, and the slot of the same name
// then runs once per row. Values in a row must follow the order and types of the columns.
class TestWstawianieRaportu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void granica_data();
    void granica();
    void spojnik_data();
    void spojnik();
    void spojnikBezKropki();
    void wyrazenie_data();
    void wyrazenie();
    void imiona_data();
    void imiona();
    void frazyListy();
    void znajdz_data();
    void znajdz();
};

void TestWstawianieRaportu::granica_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("kursor");
    QTest::addColumn<bool>("kropka");
    QTest::addColumn<bool>("poKursorze");
    QTest::addColumn<int>("punkt");
    // The full stops stand at 11 and 23, the second sentence opens at 13 and the length is 24; the
    // first three rows rest on these positions.
    const QString dwa = u"Ala ma kota. Ola ma psa."_s;
    QTest::newRow("ostatnie slowo zdania") << dwa << 9 << true << true << 11;
    // A boundary behind the cursor is given as the place just after the full stop, 12, whereas one
    // ahead of it is the full stop itself, 11.
    QTest::newRow("pierwsze slowo zdania") << dwa << 14 << true << false << 12;
    QTest::newRow("koniec po kropce") << dwa << 24 << true << false << 24;
    // The end of a text without a full stop is the end, after the last letter.
    QTest::newRow("koniec bez kropki") << u"Ala ma kota"_s << 11 << false << true << 11;
    QTest::newRow("blisko konca bez kropki") << u"Ala ma kota"_s << 9 << false << true << 11;
    QTest::newRow("poczatek tekstu") << u"Ala ma kota"_s << 1 << false << false << 0;
    QTest::newRow("koniec wiersza") << u"Ala ma kota\nOla"_s << 9 << false << true << 11;
    // The point is 11, in front of the CR, so an insertion does not split the CR LF pair.
    QTest::newRow("CR LF") << u"Ala ma kota\r\nOla"_s << 9 << false << true << 11;
    // The full stop at 6 and the line start at 8 both lie behind the cursor; the nearer line start
    // wins, so the boundary does not count as a full stop.
    QTest::newRow("po koncu wiersza") << u"Ala ma.\nKot ma"_s << 10 << false << false << 8;
    // Two spaces in a row also make a boundary, and the point is the first letter after them.
    QTest::newRow("dwie spacje przed") << u"Ala ma  kot ma"_s << 10 << false << false << 8;
    // From cursor 11 the line end at 12 is one place away, the place after the full stop at 4 is
    // seven.
    QTest::newRow("blizsza wygrywa") << u"Ala. Ma kota\nOla"_s << 11 << false << true << 12;
    QTest::newRow("pusty") << QString() << 0 << false << true << 0;
}

void TestWstawianieRaportu::granica()
{
    QFETCH(QString, tekst);
    QFETCH(int, kursor);
    const GranicaWstawiania g = UstawMenuRaportu(tekst, kursor);
    // QTEST reads the expected value from the row's column of that name, which is why these three
    // columns are not fetched above.
    QTEST(g.kropka, "kropka");
    QTEST(g.poKursorze, "poKursorze");
    QTEST(g.punkt, "punkt");
}

void TestWstawianieRaportu::spojnik_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("kursor");
    QTest::addColumn<QString>("fraza");
    QTest::addColumn<QString>("wynik");
    QTest::newRow("zwykle slowo") << u"Ala ma kota. Kot ma psa."_s << 9 << u"i"_s
                                  << u"Ala ma kota i kot ma psa."_s;
    // A phrase that opens with a comma joins the word before it without a space, unlike "i" in the
    // row above.
    QTest::newRow("przecinek") << u"Ala ma kota. Kot ma psa."_s << 9 << u", a"_s
                               << u"Ala ma kota, a kot ma psa."_s;
    QTest::newRow("imie") << u"Ala ma kota. Ola ma psa."_s << 9 << u"i"_s << u"Ala ma kota i Ola ma psa."_s;
    QTest::newRow("nazwisko") << u"Ala ma kota. Kowalski ma psa."_s << 9 << u"i"_s
                              << u"Ala ma kota i Kowalski ma psa."_s;
    QTest::newRow("W") << u"Ala ma kota. W domu ma psa."_s << 9 << u"i"_s
                       << u"Ala ma kota i w domu ma psa."_s;
    QTest::newRow("Ma") << u"Ala ma kota. Ma też psa."_s << 9 << u"i"_s << u"Ala ma kota i ma też psa."_s;
    // A sentence of a single word keeps its capital although Kot is no name; with more words after
    // it, as in the first row, it is lowered.
    QTest::newRow("jedno slowo") << u"Ala ma kota. Kot."_s << 9 << u"i"_s << u"Ala ma kota i Kot."_s;
    // The point here is 12, after the full stop, yet it is still the full stop at 11 that the
    // connective replaces.
    QTest::newRow("kropka przed kursorem")
        << u"Ala ma kota. Kot ma psa."_s << 14 << u"oraz"_s << u"Ala ma kota oraz kot ma psa."_s;
    QTest::newRow("ampersand") << u"Ala ma kota. Kot ma psa."_s << 9 << u"&"_s
                               << u"Ala ma kota & kot ma psa."_s;
    // The sentence on the next line comes up to the connective.
    QTest::newRow("koniec wiersza") << u"Ala ma kota.\nKot ma psa."_s << 9 << u", ale"_s
                                    << u"Ala ma kota, ale kot ma psa."_s;
    // The space, the CR LF and the indent of five spaces all shrink to the one space after the
    // connective.
    QTest::newRow("wiersz z wcięciem")
        << u"Ala ma kota. \r\n     Ola ma psa."_s << 9 << u"i"_s << u"Ala ma kota i Ola ma psa."_s;
    // With no sentence to pull up, the line break stays and just the full stop is replaced.
    QTest::newRow("koniec tekstu") << u"Ala ma kota.\n"_s << 9 << u", ale"_s << u"Ala ma kota, ale\n"_s;
}

void TestWstawianieRaportu::spojnik()
{
    QFETCH(QString, tekst);
    QFETCH(int, kursor);
    QFETCH(QString, fraza);
    const GranicaWstawiania g = UstawMenuRaportu(tekst, kursor);
    // A connective takes the place of a full stop, so a row whose boundary is of another kind
    // would not test the join.
    QVERIFY(g.kropka);
    QTEST(PoZmianach(tekst, WstawienieSpojnika(tekst, g, fraza, Imie)), "wynik");
}

void TestWstawianieRaportu::spojnikBezKropki()
{
    // The text changed after the right click took away the full stop.
    const GranicaWstawiania g = UstawMenuRaportu(u"Ala ma kota. Kot ma psa."_s, 9);
    // The boundary still says there is a full stop at 11, but this text has a space there. The
    // text has to be looked at again before editing, and the answer is no edits.
    QVERIFY(WstawienieSpojnika(u"Ala ma kota Kot ma psa."_s, g, u"i"_s, Imie).isEmpty());
    QVERIFY(
        WstawienieSpojnika(u"Ala ma kota"_s, UstawMenuRaportu(u"Ala ma kota"_s, 11), u"i"_s, Imie).isEmpty());
}

void TestWstawianieRaportu::wyrazenie_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("kursor");
    QTest::addColumn<QString>("wynik");
    // An expression, unlike a connective, leaves the full stop in place: it goes in at 11 with a
    // comma and a space before it.
    QTest::newRow("przed kropka") << u"Ala ma kota. Kot ma psa."_s << 9
                                  << u"Ala ma kota, coraz lepiej. Kot ma psa."_s;
    QTest::newRow("przed koncem wiersza")
        << u"Ala ma kota\nOla"_s << 9 << u"Ala ma kota, coraz lepiej\nOla"_s;
    QTest::newRow("koniec tekstu") << u"Ala ma kota"_s << 11 << u"Ala ma kota, coraz lepiej"_s;
    // Behind the cursor the expression opens the sentence: it gains the capital and Kot loses it.
    // Inserted at 12, it brings its own leading space and uses the one already there as the space
    // after it.
    QTest::newRow("na poczatku zdania")
        << u"Ala ma kota. Kot ma psa."_s << 14 << u"Ala ma kota. Coraz lepiej kot ma psa."_s;
    QTest::newRow("imie na poczatku zdania")
        << u"Ala ma kota. Ola ma psa."_s << 14 << u"Ala ma kota. Coraz lepiej Ola ma psa."_s;
    // The point is 13, right before Kot. The leading space of the expression makes three in a row,
    // and a space has to be added after it because none follows the point.
    QTest::newRow("po dwoch spacjach")
        << u"Ala ma kota  Kot ma psa."_s << 15 << u"Ala ma kota   Coraz lepiej kot ma psa."_s;
}

void TestWstawianieRaportu::wyrazenie()
{
    QFETCH(QString, tekst);
    QFETCH(int, kursor);
    const GranicaWstawiania g = UstawMenuRaportu(tekst, kursor);
    QTEST(PoZmianach(tekst, WstawienieWyrazenia(tekst, g, u"coraz lepiej"_s, Imie)), "wynik");
}

void TestWstawianieRaportu::imiona_data()
{
    QTest::addColumn<QString>("slowo");
    QTest::addColumn<bool>("imie");
    QTest::newRow("imie ze slownika") << u"Ola"_s << true;
    QTest::newRow("nazwisko osoby") << u"Kowalski"_s << true;
    QTest::newRow("W") << u"W"_s << false;
    QTest::newRow("Ma") << u"Ma"_s << false;
    QTest::newRow("inne slowo") << u"Kot"_s << false;
}

void TestWstawianieRaportu::imiona()
{
    QFETCH(QString, slowo);
    QTEST(Imie(slowo), "imie");
}

void TestWstawianieRaportu::frazyListy()
{
    XmlDokument d;
    // The identifiers are out of alphabetical order and two texts differ just in case, so both
    // sorting and dropping of duplicates show in the result.
    QVERIFY(
        d.WczytajTekst(u"<POSTEP MID=\"5\"><TI ID=\"1\">coraz lepiej</TI><TI ID=\"2\">Bardzo</TI>"
                       "<TI ID=\"4\">bardzo</TI><TI ID=\"5\">ąą</TI><TI ID=\"3\">Z czasem</TI></POSTEP>"_s));
    const QList<FrazaListy> frazy = FrazyListy(d.Korzen());
    QStringList teksty, id;
    for (const FrazaListy& f : frazy) {
        teksty << f.tekst;
        id << f.id;
    }
    // By character code "ąą" would come last and "coraz lepiej" after "Z czasem"; the expected
    // order is that of a dictionary, with case ignored.
    QCOMPARE(teksty, (QStringList { u"ąą"_s, u"Bardzo"_s, u"coraz lepiej"_s, u"Z czasem"_s }));
    // Of "Bardzo" and "bardzo" the earlier in the document survives, so 2 is kept and 4 is gone,
    // and each identifier moves with its text.
    QCOMPARE(id, (QStringList { u"5"_s, u"2"_s, u"1"_s, u"3"_s }));
    QVERIFY(FrazyListy({}).isEmpty());
}

void TestWstawianieRaportu::znajdz_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("zaznaczenie");
    QTest::addColumn<QString>("szukany");
    QTest::addColumn<int>("pozycja");
    QTest::newRow("od poczatku") << u"Ala ma kota, ma psa"_s << 0 << u"ma"_s << 4;
    // The selection at 4 already sits on a hit, so the search has to go on to the next one, at 13.
    QTest::newRow("nastepne") << u"Ala ma kota, ma psa"_s << 4 << u"ma"_s << 13;
    QTest::newRow("bez zawijania") << u"Ala ma kota, ma psa"_s << 13 << u"ma"_s << -1;
    // Even at the very start a hit at the selection is passed over, so 0 gives 3.
    QTest::newRow("pomija trafienie przy kursorze") << u"ma ma"_s << 0 << u"ma"_s << 3;
    QTest::newRow("wielkosc liter") << u"Ala ŁADNIE pisze"_s << 0 << u"ładnie"_s << 4;
    QTest::newRow("brak") << u"Ala ma kota"_s << 0 << u"pies"_s << -1;
    // QString::indexOf finds an empty string at its starting position, so an empty search text
    // needs its own answer of -1.
    QTest::newRow("pusty szukany") << u"Ala ma kota"_s << 0 << QString() << -1;
}

void TestWstawianieRaportu::znajdz()
{
    QFETCH(QString, tekst);
    QFETCH(int, zaznaczenie);
    QFETCH(QString, szukany);
    QTEST(ZnajdzDalej(tekst, zaznaczenie, szukany), "pozycja");
}

TERVINA_TEST_MAIN(TestWstawianieRaportu)
#include "tst_wstawianieraportu.moc"
