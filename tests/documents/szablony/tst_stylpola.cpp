#include "testsrodowisko.h"

#include "documents/szablony/stylpola.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

class TestStylPola : public QObject {
    Q_OBJECT
private slots:
    void rodzinaCss_data();
    void rodzinaCss();
};

void TestStylPola::rodzinaCss_data()
{
    QTest::addColumn<QString>("rodzina");
    QTest::addColumn<QString>("css");
    QTest::newRow("nazwa z odstępami") << u"Times New Roman"_s << u"'Times New Roman'"_s;
    QTest::newRow("cyfry, łącznik, podkreślnik")
        << u"Nimbus Sans-Bold_2 55"_s << u"'Nimbus Sans-Bold_2 55'"_s;
    QTest::newRow("polskie litery") << u"Łódź Żółć"_s << u"'Łódź Żółć'"_s;
    QTest::newRow("litera spoza BMP") << u"\U0001D504rial"_s << u"'\U0001D504rial'"_s;
    QTest::newRow("kropka") << u"St. Ryde"_s << u"'St\\2e  Ryde'"_s;
    QTest::newRow("cudzysłów i średnik") << u"Arial\"; color: red"_s << u"'Arial\\22 \\3b  color\\3a  red'"_s;
    QTest::newRow("apostrof i koniec stylu") << u"x'}</style>"_s << u"'x\\27 \\7d \\3c \\2f style\\3e '"_s;
    QTest::newRow("ukośnik wsteczny") << u"a\\22 b"_s << u"'a\\5c 22 b'"_s;
    QTest::newRow("ampersand") << u"a&quot;"_s << u"'a\\26 quot\\3b '"_s;
    QTest::newRow("url") << u"url(x)"_s << u"'url\\28 x\\29 '"_s;
    QTest::newRow("komentarz") << u"/**/"_s << u"'\\2f \\2a \\2a \\2f '"_s;
    QTest::newRow("znaki sterujące") << u"Tab\tLine\n"_s + QChar(0) << u"'Tab Line  '"_s;
    QTest::newRow("twarda spacja") << u"a\u00A0b"_s << u"'a\\a0 b'"_s;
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
    static const QRegularExpression bezpieczny(u"^'([\\p{L}\\p{N} _-]|\\\\[0-9a-f]{1,6} )*'$"_s);
    QVERIFY2(bezpieczny.match(css).hasMatch(), qPrintable(css));
}

TERVINA_TEST_MAIN(TestStylPola)
#include "tst_stylpola.moc"
