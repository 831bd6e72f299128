/*
 * Checks the packing of a text into letters and back: the text with a closing NUL becomes a zlib
 * stream, and each three bytes of the stream become five letters. Ready packed texts in the tables
 * hold both directions to fixed answers, not only to each other. The letter groups and the
 * compression functions are also checked on their own, with damaged, cut and oversized input. Qt
 * Test runs a slot ending in _data() first and then its partner once per row.
 */
#include "testsrodowisko.h"

#include "core/pliki/kompresja.h"
#include "core/pliki/pakowanie.h"

#include <QRegularExpression>

// Packed texts of the tables were made outside the program: Python's
// zlib.compress(text as windows-1250 + NUL, 9), written as letters.
class TestPakowanie : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wzorce_data();
    void wzorce();
    void litery_data();
    void litery();
    void grupa();
    void nadmiaroweLitery();
    void uszkodzone_data();
    void uszkodzone();
    void dlugiDokument();
    void dekompresjaGranica();
    void dekompresjaObcieta();
};

void TestPakowanie::wzorce_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("spakowany");
    // Even an empty text gives a stream, because its NUL is compressed: 9 bytes, so three groups
    // and 15 letters.
    QTest::newRow("pusty") << QString() << QStringLiteral("PDNGDAAAAAAEAAB");
    QTest::newRow("Ala") << QStringLiteral("Ala") << QStringLiteral("PDNHDjbEgEAAAADBiAaP");
    QTest::newRow("polskie litery") << QStringLiteral("Zażółć gęślą jaźń")
                                    << QStringLiteral("PDNILJLOPPPHjdDahkFHONjHGFJcCFjlpmIAAAGBbeElE");
    QTest::newRow("znaki sterujace i XML") << QStringLiteral("Ola\r\nma\tkota \"<>&\"")
                                           << QStringLiteral("PDNPDjnEoEmhFENmdGMOFnEfEKCjLBKNJgCAAADFHmCLO");
}

void TestPakowanie::wzorce()
{
    QFETCH(QString, tekst);
    QFETCH(QString, spakowany);
    QCOMPARE(SpakujTekst(tekst), spakowany);
    QCOMPARE(RozpakujTekst(spakowany), tekst);
}

void TestPakowanie::litery_data()
{
    QTest::addColumn<int>("wartosc");
    QTest::addColumn<QChar>("litera");
    // The rows are the ends of two runs: 0 to 15 are A to P and 16 to 31 are a to p, so the case
    // of a letter is part of its value.
    QTest::newRow("0") << 0 << QChar(u'A');
    QTest::newRow("15") << 15 << QChar(u'P');
    QTest::newRow("16") << 16 << QChar(u'a');
    QTest::newRow("31") << 31 << QChar(u'p');
}

void TestPakowanie::litery()
{
    QFETCH(int, wartosc);
    QFETCH(QChar, litera);
    QCOMPARE(LiteraWartosci(wartosc), litera);
    QCOMPARE(WartoscLitery(litera), wartosc);
}

// The 24 bits of three bytes are cut into four fields of five bits and one of four, so the fifth
// letter can't go beyond P.
void TestPakowanie::grupa()
{
    // 0x78 0xDA 0x73: 01111 00011 01101 00111 0011
    std::array<quint8, 3> bajty = { 0x78, 0xDA, 0x73 };
    QCOMPARE(TrzyBajtyNaLitery(bajty), QStringLiteral("PDNHD"));
    std::array<quint8, 3> z {};
    QVERIFY(LiteryNaTrzyBajty(u"PDNHD", z));
    QCOMPARE(z, bajty);
    // Each value of a byte comes up in the first place, and in the second in falling order. The
    // third wraps at 256: b = 37 gives 259, stored as 3.
    for (int b = 0; b < 256; ++b) {
        bajty = { quint8(b), quint8(255 - b), quint8(b * 7) };
        const QString litery = TrzyBajtyNaLitery(bajty);
        QVERIFY(LiteryNaTrzyBajty(litery, z));
        QCOMPARE(z, bajty);
    }
    QVERIFY(!LiteryNaTrzyBajty(u"PDNHa", z)); // the fifth field has four bits
    QVERIFY(!LiteryNaTrzyBajty(u"PDQHD", z)); // "Q" is not one of the letters
    QVERIFY(!LiteryNaTrzyBajty(u"PDN", z));
}

void TestPakowanie::nadmiaroweLitery()
{
    // These 20 letters are four whole groups. The tails have one to four characters, too few for
    // another group, so they are dropped, even "?!", which the code has no values for.
    const QString spakowany = QStringLiteral("PDNHDjbEgEAAAADBiAaP");
    for (const QString& reszta : { QStringLiteral("A"), QStringLiteral("pp"), QStringLiteral("abc"),
             QStringLiteral("PPPP"), QStringLiteral("?!") })
        QCOMPARE(RozpakujTekst(spakowany + reszta), QStringLiteral("Ala"));
}

void TestPakowanie::uszkodzone_data()
{
    QTest::addColumn<QString>("spakowany");
    const QString ala = QStringLiteral("PDNHDjbEgEAAAADBiAaP");
    QTest::newRow("pusty") << QString();
    QTest::newRow("za krotki") << QStringLiteral("PDNH");
    // Dropping the last five letters takes three bytes off the zlib checksum at the end of the
    // stream.
    QTest::newRow("obciety o grupe") << ala.left(15);
    QTest::newRow("zmieniona litera w strumieniu") << QString(ala).replace(7, 1, QLatin1Char('c'));
    // The last group, BiAaP, stands for the bytes 0E 01 0F of the checksum. With B in its third
    // place it gives 0E 03 0F, while the compressed data stay whole, so only the checksum can show
    // the damage.
    QTest::newRow("zmieniona suma kontrolna") << QString(ala).replace(17, 1, QLatin1Char('B'));
    QTest::newRow("znak spoza liter") << QString(ala).replace(6, 1, QLatin1Char('Q'));
    QTest::newRow("cyfry") << QStringLiteral("12345678901234567890");
    QTest::newRow("polskie litery") << QStringLiteral("ąęśćżąęśćżąęśćżąęśćż");
    QTest::newRow("same A") << QString(100, QLatin1Char('A'));
}

// Damage is told only by an empty result, which is also what a packed empty text unpacks to.
void TestPakowanie::uszkodzone()
{
    QFETCH(QString, spakowany);
    QCOMPARE(RozpakujTekst(spakowany), QString());
}

void TestPakowanie::dlugiDokument()
{
    QString tekst;
    for (int i = 0; i < 2000; ++i)
        tekst += QStringLiteral("<AKAPIT NR=\"%1\">Zażółć gęślą jaźń, „cytat” – %1.</AKAPIT>\r\n").arg(i);
    const QString spakowany = SpakujTekst(tekst);
    QCOMPARE(spakowany.size() % 5, 0);
    QVERIFY(QRegularExpression(QStringLiteral("^([A-Pa-p]{4}[A-P])+$")).match(spakowany).hasMatch());
    QCOMPARE(RozpakujTekst(spakowany), tekst);
    // A NUL in the text ends it.
    QCOMPARE(RozpakujTekst(SpakujTekst(QStringLiteral("przed") + QChar(0) + QStringLiteral("po"))),
        QStringLiteral("przed"));
}

void TestPakowanie::dekompresjaGranica()
{
    const QByteArray dane(100000, 'z');
    QByteArray strumien;
    QVERIFY(Kompresuj(dane, strumien));
    QVERIFY(strumien.size() < 1000);
    QByteArray wynik;
    QVERIFY(Dekompresuj(strumien, wynik, dane.size()));
    QCOMPARE(wynik, dane);
    // The limit is inclusive: 100000 bytes pass under a limit of 100000 and fail under 99999. The
    // failure must also empty wynik, which still holds the result of the call before.
    QVERIFY(!Dekompresuj(strumien, wynik, dane.size() - 1));
    QVERIFY(wynik.isEmpty());
    // Bytes after the end of the stream are ignored.
    QVERIFY(Dekompresuj(strumien + QByteArray("reszta"), wynik));
    QCOMPARE(wynik, dane);
}

void TestPakowanie::dekompresjaObcieta()
{
    QByteArray strumien;
    QVERIFY(Kompresuj(QByteArray("Ala ma kota"), strumien));
    QByteArray wynik;
    // Runs from no bytes at all to all but the last one. The final bytes are the checksum, so a
    // stream can be refused even when its whole text could be restored.
    for (qsizetype n = 0; n < strumien.size(); ++n)
        QVERIFY2(!Dekompresuj(strumien.left(n), wynik), qPrintable(QString::number(n)));
    QVERIFY(Dekompresuj(strumien, wynik));
    // A raw deflate stream without the zlib wrapper is not one of ours.
    QVERIFY(!Dekompresuj(strumien.mid(2), wynik));
}

TERVINA_TEST_MAIN(TestPakowanie)
#include "tst_pakowanie.moc"
