/*
 * Checks how plain text becomes an HTML page in windows-1250 bytes. TekstDoHtml turns line ends
 * and runs of blanks into markup, and StronaTekstu puts that result between a head with style
 * rules and a closing part. The expected pages are compared byte for byte, so a changed blank or
 * style rule fails here. The long-page test builds its expected value from TekstDoHtml and
 * NaCp1250Html, so it shows agreement with them and leaves their own correctness to the smaller
 * tests.
 */
#include "testsrodowisko.h"

#include "core/pliki/kodowanie.h"
#include "core/wydruk/stronahtml.h"

// Qt Test runs the private slots and feeds a test the rows of the slot with the same name plus
// _data, so the two names must change together.
class TestStronaHtml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tekstDoHtml_data();
    void tekstDoHtml();
    void dlugaStrona_data();
    void dlugaStrona();
    void strona_data();
    void strona();
    void polskieLiteryWCp1250();
    void tytulStrony_data();
    void tytulStrony();
};

// Five blanks in a row become one paragraph break and the rest of the run stays: seven blanks give
// a break and two blanks, ten give two breaks, four stay four. CR LF is one line end, but LF CR is
// two.
void TestStronaHtml::tekstDoHtml_data()
{
    const QString akapit = QStringLiteral("</P><P align=\"justify\" style=\"text-indent: 10 mm\">");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("html");
    QTest::newRow("pusty") << QString() << QString();
    QTest::newRow("trzy rodzaje konca linii")
        << QStringLiteral("a\r\nb\rc\nd") << QStringLiteral("a<BR/>b<BR/>c<BR/>d");
    QTest::newRow("LF CR to dwie linie") << QStringLiteral("a\n\rb") << QStringLiteral("a<BR/><BR/>b");
    QTest::newRow("CR przed CR LF") << QStringLiteral("a\r\r\nb") << QStringLiteral("a<BR/><BR/>b");
    QTest::newRow("spacje wokol konca linii")
        << QStringLiteral("a   \n  b      ") << QStringLiteral("a   <BR/>  b") + akapit + QStringLiteral(" ");
    QTest::newRow("piec spacji na poczatku")
        << QStringLiteral("     Ala ma kota.") << akapit + QStringLiteral("Ala ma kota.");
    QTest::newRow("dziesiec spacji") << QStringLiteral("x          y")
                                     << QStringLiteral("x") + akapit + akapit + QStringLiteral("y");
    QTest::newRow("cztery i siedem spacji")
        << QStringLiteral("a    b       c") << QStringLiteral("a    b") + akapit + QStringLiteral("  c");
    // Tags and entities in the text pass through unescaped, so a text can carry its own markup.
    QTest::newRow("znaczniki zostaja")
        << QStringLiteral("<b>Ocena</b> &nbsp;<hr/>") << QStringLiteral("<b>Ocena</b> &nbsp;<hr/>");
    QTest::newRow("akapit po nowej linii") << QStringLiteral("Tytul\r\n     Tekst")
                                           << QStringLiteral("Tytul<BR/>") + akapit + QStringLiteral("Tekst");
}

void TestStronaHtml::tekstDoHtml()
{
    QFETCH(QString, tekst);
    QFETCH(QString, html);
    QCOMPARE(TekstDoHtml(tekst), html);
}

void TestStronaHtml::dlugaStrona_data()
{
    // A long page is converted in slices: each fragment lies across the
    // first slice's end at each of a few offsets.
    QTest::addColumn<QString>("fragment");
    // Seven blanks cut into three and four would give no paragraph break if the two sides were
    // counted apart, although the whole run holds five.
    QTest::newRow("blanks") << QStringLiteral("a       b");
    QTest::newRow("ten blanks") << QStringLiteral("a          b");
    QTest::newRow("CR LF") << QStringLiteral("a\r\nb");
    QTest::newRow("CR CR LF") << QStringLiteral("a\r\r\nb");
    // The pair takes two QChar units, so at offset 2 its high half ends the first slice and its
    // low half begins the next.
    QTest::newRow("surrogate pair") << QStringLiteral("a") + QString::fromUcs4(U"\U0001F600")
            + QStringLiteral("b");
    QTest::newRow("Polish letters") << QStringLiteral("zażółć gęślą");
}

void TestStronaHtml::dlugaStrona()
{
    QFETCH(QString, fragment);
    const NaglowekStrony naglowek { QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("Arial"), 10,
        true };
    const QByteArray wzor = StronaTekstu(naglowek, QStringLiteral("@"));
    // The lone @ marks where the text goes, so the page can be split around it. This needs a
    // header with no @ of its own.
    const QByteArray glowa = wzor.left(wzor.indexOf('@'));
    const QByteArray stopka = wzor.mid(wzor.indexOf('@') + 1);
    constexpr int plaster = 1 << 16;
    // At offset p the fragment starts p characters before 65536. For a, CR, LF, b the offsets are
    // 1 to 3, and at 2 the cut falls between CR and LF.
    for (int przesuniecie = 1; przesuniecie < fragment.size(); ++przesuniecie) {
        const QString tekst = QString(plaster - przesuniecie, QLatin1Char('x')) + fragment
            + QString(plaster, QLatin1Char('y')) + fragment;
        QCOMPARE(StronaTekstu(naglowek, tekst), glowa + NaCp1250Html(TekstDoHtml(tekst)) + stopka);
    }
}

void TestStronaHtml::strona_data()
{
    QTest::addColumn<bool>("regulaLi");
    QTest::addColumn<QByteArray>("bajty");
    const QByteArray poczatek
        = "<html><head><meta http-equiv=\"Content-Language\" content=\"pl\">"
          "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"
          "<META HTTP-EQUIV=\"LOCATION\" CONTENT=\"\"><title>Tytul pierwszy \x96 Tytul drugi</title><style>"
          "<!--p { font-family: Verdana; font-size: 12; margin-top: 0; margin-bottom: 0 } "
          "center { font-family: Verdana; font-size: 12; margin-top: 0; margin-bottom: 0 }";
    const QByteArray li = "li { font-family: Verdana; font-size: 12; margin-top: 0; margin-bottom: 0 }";
    const QByteArray koniec
        = "blockquote { font-family: Verdana; font-size: 12; margin-top: 0; margin-bottom: 0 }"
          "--></style></head><body><p>Linia<BR/>"
          "</P><P align=\"justify\" style=\"text-indent: 10 mm\">Akapit</p></body></html>\r\n";
    // The two variants differ in the li rule alone, which regulaLi switches.
    QTest::newRow("wydruk") << true << poczatek + li + koniec;
    QTest::newRow("eksport") << false << poczatek + koniec;
}

void TestStronaHtml::strona()
{
    QFETCH(bool, regulaLi);
    QFETCH(QByteArray, bajty);
    NaglowekStrony n;
    n.tytul1 = QStringLiteral("Tytul pierwszy");
    n.tytul2 = QStringLiteral("Tytul drugi");
    n.czcionka = QStringLiteral("Verdana");
    n.rozmiar = 12;
    n.regulaLi = regulaLi;
    QCOMPARE(StronaTekstu(n, QStringLiteral("Linia\n     Akapit")), bajty);
}

void TestStronaHtml::polskieLiteryWCp1250()
{
    NaglowekStrony n;
    n.tytul1 = QStringLiteral("Żółć");
    n.czcionka = QStringLiteral("Times New Roman");
    n.rozmiar = 9;
    const QByteArray bajty = StronaTekstu(n, QStringLiteral("Łódź \u0416"));
    // The title is plain text: no markup joins the lines, none is left empty.
    QVERIFY(bajty.contains("<title>\xAF\xF3\xB3\xE6</title>"));
    QVERIFY(bajty.contains("font-family: Times New Roman; font-size: 9;"));
    // The page shows a character the code page lacks through its reference.
    QVERIFY(bajty.contains("<p>\xA3\xF3\x64\x9F &#1046;</p>"));
    QVERIFY(bajty.endsWith("</body></html>\r\n"));
    QCOMPARE(bajty.count("\r\n"), 1);
    QCOMPARE(BajtyStrony(QStringLiteral("<html>ą</html>")), QByteArray("<html>\xB9</html>\r\n"));
}

// The tag matches in either case, may hold attributes and may have a blank before its closing
// bracket. The title comes back with its inner markup and line ends, the first of two wins, and a
// page without one gives an empty string.
void TestStronaHtml::tytulStrony_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("tytul");
    QTest::newRow("brak") << QStringLiteral("<html><body>x</body></html>") << QString();
    QTest::newRow("dwie linie") << QStringLiteral("<HTML><HEAD><TITLE>A<br>B</TITLE></HEAD>")
                                << QStringLiteral("A<br>B");
    QTest::newRow("atrybut i nowa linia")
        << QStringLiteral("<title id=\"t\">Świadectwo\n2</title >") << QStringLiteral("Świadectwo\n2");
    QTest::newRow("pierwszy") << QStringLiteral("<title>1</title><title>2</title>") << QStringLiteral("1");
}

void TestStronaHtml::tytulStrony()
{
    QFETCH(QString, html);
    QFETCH(QString, tytul);
    QCOMPARE(TytulStrony(html), tytul);
}

TERVINA_TEST_MAIN(TestStronaHtml)
#include "tst_stronahtml.moc"
