/*
 * Checks the text that turns a template's font family, numbers and paragraph layout into CSS. Each
 * slot ending in _data fills a table, and the slot of the same name compares one function's result
 * with each row. Family names are also matched against a general pattern, and paragraphs are tried
 * in both modes for a line height that is no length.
 */
#include "testsrodowisko.h"

#include "documents/szablony/stylpola.h"

#include <QRegularExpression>

#include <limits>

using namespace Qt::StringLiterals;

class TestStylPola : public QObject {
    Q_OBJECT
private slots:
    void rodzinaCss_data();
    void rodzinaCss();
    void liczbaCss_data();
    void liczbaCss();
    void stylAkapitu_data();
    void stylAkapitu();
};

void TestStylPola::rodzinaCss_data()
{
    QTest::addColumn<QString>("rodzina");
    QTest::addColumn<QString>("css");
    QTest::newRow("nazwa z odstępami") << u"Times New Roman"_s << u"'Times New Roman'"_s;
    QTest::newRow("cyfry, łącznik, podkreślnik")
        << u"Nimbus Sans-Bold_2 55"_s << u"'Nimbus Sans-Bold_2 55'"_s;
    QTest::newRow("polskie litery") << u"Łódź Żółć"_s << u"'Łódź Żółć'"_s;
    // This letter takes two UTF-16 units; it is kept only if the pair is judged as one character,
    // since neither half is a letter alone.
    QTest::newRow("litera spoza BMP") << u"\U0001D504rial"_s << u"'\U0001D504rial'"_s;
    // An escape is a backslash, the hexadecimal code and one blank that ends it. The second blank
    // here is the name's own; with a single one CSS would swallow it as the end of the escape.
    QTest::newRow("kropka") << u"St. Ryde"_s << u"'St\\2e  Ryde'"_s;
    QTest::newRow("cudzysłów i średnik") << u"Arial\"; color: red"_s << u"'Arial\\22 \\3b  color\\3a  red'"_s;
    QTest::newRow("apostrof i koniec stylu") << u"x'}</style>"_s << u"'x\\27 \\7d \\3c \\2f style\\3e '"_s;
    // The backslash itself becomes \5c, so the "22" after it stays two digits and is not read as
    // an escaped quotation mark.
    QTest::newRow("ukośnik wsteczny") << u"a\\22 b"_s << u"'a\\5c 22 b'"_s;
    QTest::newRow("ampersand") << u"a&quot;"_s << u"'a\\26 quot\\3b '"_s;
    QTest::newRow("url") << u"url(x)"_s << u"'url\\28 x\\29 '"_s;
    QTest::newRow("komentarz") << u"/**/"_s << u"'\\2f \\2a \\2a \\2f '"_s;
    // Tab, newline and the null character each become one blank, hence two blanks at the end.
    QTest::newRow("znaki sterujące") << u"Tab\tLine\n"_s + QChar(0) << u"'Tab Line  '"_s;
    QTest::newRow("twarda spacja") << u"a\u00A0b"_s << u"'a\\a0 b'"_s;
    // Half of a surrogate pair is no character, so the replacement character U+FFFD is written for
    // it.
    QTest::newRow("samotny surogat") << QString(QChar(0xD800)) << u"'\\fffd '"_s;
    QTest::newRow("pusta") << QString() << u"''"_s;
}

// A family is always one CSS string of the name as it stands, so a name is
// never read as a keyword, never loses a letter, and whatever a template
// holds cannot end the string, the declaration, the style or the attribute.
void TestStylPola::rodzinaCss()
{
    QFETCH(QString, rodzina);
    const QString css = RodzinaCss(rodzina);
    QTEST(css, "css");
    // Between the apostrophes the pattern admits letters, digits, blank, underscore, hyphen and
    // closed escapes. It holds for any row, so a new row with a wrongly typed expectation is still
    // caught.
    static const QRegularExpression bezpieczny(u"^'([\\p{L}\\p{N} _-]|\\\\[0-9a-f]{1,6} )*'$"_s);
    QVERIFY2(bezpieczny.match(css).hasMatch(), qPrintable(css));
}

void TestStylPola::liczbaCss_data()
{
    QTest::addColumn<double>("liczba");
    QTest::addColumn<QString>("css");
    QTest::newRow("całkowita") << 12.0 << u"12"_s;
    QTest::newRow("bez zer na końcu") << 10.5 << u"10.5"_s;
    QTest::newRow("cztery miejsca") << 1.23456 << u"1.2346"_s;
    QTest::newRow("ujemna") << -3.25 << u"-3.25"_s;
    // The value rounds to zero at four places, and the minus sign must go with it.
    QTest::newRow("ujemne zero") << -0.00001 << u"0"_s;
    // CSS has no number for these two, so they are written as 0.
    QTest::newRow("nie liczba") << std::numeric_limits<double>::quiet_NaN() << u"0"_s;
    QTest::newRow("nieskończoność") << std::numeric_limits<double>::infinity() << u"0"_s;
}

void TestStylPola::liczbaCss()
{
    QFETCH(double, liczba);
    QTEST(LiczbaCss(liczba), "css");
}

void TestStylPola::stylAkapitu_data()
{
    QTest::addColumn<QString>("lh");
    QTest::addColumn<QString>("i");
    QTest::addColumn<QString>("przegladarki");
    QTest::addColumn<QString>("jakZapisane");
    QTest::newRow("bez akapitu") << QString() << QString() << QString() << QString();
    // The top margin is half of the font height less the line height: (4 - 6) / 2 = -1.00 mm.
    QTest::newRow("linie i wcięcie") << u"6"_s << u"5"_s
                                     << u"line-height: 6mm; margin-top: -1.00mm; text-indent: 5mm; "_s
                                     << u"line-height: 6mm; margin-top: -1.00mm; text-indent: 5mm; "_s;
    // An indent of zero is written out, whereas an empty attribute gives no text-indent at all.
    QTest::newRow("wcięcie zero") << QString() << u"0"_s << u"text-indent: 0mm; "_s
                                  << u"text-indent: 0mm; "_s;
    QTest::newRow("wcięcie nie liczba")
        << QString() << u"x"_s << u"text-indent: 0mm; "_s << u"text-indent: 0mm; "_s;
    QTest::newRow("interlinia zero") << u"0"_s << QString() << QString()
                                     << u"line-height: 0mm; margin-top: 2.00mm; "_s;
    // The designer's margin follows the same rule with the negative height: (4 - (-2)) / 2 = 3.00
    // mm. The browser's variant writes neither property.
    QTest::newRow("interlinia ujemna")
        << u"-2"_s << QString() << QString() << u"line-height: -2mm; margin-top: 3.00mm; "_s;
    QTest::newRow("interlinia nie liczba")
        << u"duża"_s << QString() << QString() << u"line-height: 0mm; margin-top: 2.00mm; "_s;
}

// A paragraph's lines with a font 4 mm high: a line height that is no
// length gives the browser's lines, or, for the designer, the height as
// written; an indent stands wherever the template writes one.
void TestStylPola::stylAkapitu()
{
    QFETCH(QString, lh);
    QFETCH(QString, i);
    XmlDokument d;
    QVERIFY(d.WczytajTekst(u"<LAYF vis=\"1\" lh=\"%1\" i=\"%2\"/>"_s.arg(lh, i)));
    const UkladPola uklad = CzytajUkladPola(d.Korzen());
    // Fixed measures, with 4 mm as the font height, keep the expected margins independent of the
    // fonts installed.
    const MiaryCzcionki miary { 3, 4 };
    QTEST(StylAkapitu(uklad, miary, LinieBezDlugosci::Przegladarki), "przegladarki");
    QTEST(StylAkapitu(uklad, miary, LinieBezDlugosci::JakZapisane), "jakZapisane");
}

TERVINA_TEST_MAIN(TestStylPola)
#include "tst_stylpola.moc"
