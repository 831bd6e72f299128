/*
 * Checks SHA-1, DES, Base64 and RSA encryption against fixed answers and against the openssl tool,
 * which the tests run on the same data. Texts are turned into windows-1250 bytes before they are
 * hashed or encrypted. Two pieces of state are shared by all the calls: the public key in use,
 * which cleanup() sets back after each test, and the text of the last error, which a later success
 * doesn't clear. inicjowanie() expects encryption not to be available yet, so it has to stay ahead
 * of anything that starts it.
 */
#include "openssltestowy.h"
#include "testsrodowisko.h"

#include "core/pliki/kodowanie.h"
#include "core/pliki/szyfr.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

// Expected values come from outside the program: Python's hashlib and
// base64 and the openssl tool (DES: openssl enc -des-cbc -provider legacy
// -provider default -K <first 8 bytes of SHA-1 of the key material> -iv 0).
class TestSzyfr : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void inicjowanie();
    void sha1_data();
    void sha1();
    void des_data();
    void des();
    void kluczDesZSkrotu_data();
    void kluczDesZSkrotu();
    void desZlyKlucz();
    void desUszkodzony_data();
    void desUszkodzony();
    void base64_data();
    void base64();
    void base64Dekodowanie_data();
    void base64Dekodowanie();
    void kluczWbudowany();
    void rsaKolejnoscBajtow_data();
    void rsaKolejnoscBajtow();
    void rsaZaDlugi();
    void rsaZlyKlucz();

private:
    // One folder for the whole run, deleted with the test object; the key file handed to openssl
    // is written there.
    QTemporaryDir katalog;
};

// If this fails, Qt Test runs none of the tests, so they needn't check the folder again.
void TestSzyfr::initTestCase() { QVERIFY(katalog.isValid()); }

// An empty text brings back the built-in key. Qt Test calls this after failed tests too, so a test
// key can't leak into the next test.
void TestSzyfr::cleanup() { UstawKluczPubliczny(QString()); }

void TestSzyfr::inicjowanie()
{
    KomunikatyTestowe k;
    // Has to come before InicjujKrypto(), which makes encryption available for the rest of the
    // run.
    QVERIFY(!SzyfrowanieDostepne());
    QVERIFY(TestKrypto());
    QVERIFY(InicjujKrypto());
    QVERIFY(SzyfrowanieDostepne());
    QVERIFY(k.WezBledy().isEmpty());
}

void TestSzyfr::sha1_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("skrot");
    QTest::newRow("pusty") << QString() << QStringLiteral("DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
    QTest::newRow("abc") << QStringLiteral("abc")
                         << QStringLiteral("A9993E364706816ABA3E25717850C26C9CD0D89D");
    // The six letters are six bytes in windows-1250 but ten in UTF-8, so hashing the wrong
    // encoding gives another digest.
    QTest::newRow("polskie litery jako windows-1250")
        << QStringLiteral("zażółć") << QStringLiteral("7EE6003D69A03DA5CEABA10DD061B10623D1EFE0");
    // A character the code page lacks is hashed as "?".
    QTest::newRow("spoza strony kodowej")
        << QStringLiteral("\u0416") << QStringLiteral("5BAB61EB53176449E25C2C82F172B82CB13FFB9D");
}

void TestSzyfr::sha1()
{
    QFETCH(QString, tekst);
    QFETCH(QString, skrot);
    QString wynik;
    QVERIFY(Sha1Hex(tekst, wynik));
    QCOMPARE(wynik, skrot);
}

// Padding always adds one to eight bytes, up to the next multiple of eight: 0 and 7 bytes give 8,
// 8 bytes give 16, and the 17 letters of the Polish text give 24. The key material may have any
// length, since the DES key is taken from its SHA-1.
void TestSzyfr::des_data()
{
    QTest::addColumn<QByteArray>("dane");
    QTest::addColumn<QByteArray>("material");
    QTest::addColumn<QByteArray>("szyfrogram");
    const QByteArray skrotAbc = QByteArray::fromHex("A9993E364706816ABA3E25717850C26C9CD0D89D");
    QTest::newRow("0 bajtow daje 8") << QByteArray() << skrotAbc << QByteArray::fromHex("24F6566DB1426D1C");
    QTest::newRow("7 bajtow") << QByteArray("Tablica") << QByteArray("Kreda")
                              << QByteArray::fromHex("47D2A30D1E523252");
    QTest::newRow("8 bajtow daje 16")
        << QByteArray("12345678") << skrotAbc << QByteArray::fromHex("F0E30610ADEE8F436D73DBF9A7E7A91B");
    QTest::newRow("polskie litery") << NaCp1250(QStringLiteral("Zażółć gęślą jaźń")) << QByteArray("haslo")
                                    << QByteArray::fromHex(
                                           "7380831938D2CC95E8E49AA4C1FE5218A33B5420E64588F6");
    // The material is the whole decoded key of 276 bytes, used here only as bytes to hash. The
    // address has 22 bytes and so gives 24.
    QTest::newRow("blok adresu pod kluczem wbudowanym")
        << QByteArray("jan.kowalski@szkola.pl") << QByteArray::fromBase64(DomyslnyKluczPubliczny().toLatin1())
        << QByteArray::fromHex("D2E0228986B8615388F0B1F8BF7CA8AEC60D2ED5F4CCC25B");
}

void TestSzyfr::des()
{
    QFETCH(QByteArray, dane);
    QFETCH(QByteArray, material);
    QFETCH(QByteArray, szyfrogram);
    QByteArray wynik;
    // The result can be compared with a constant because the initial vector is fixed at zero: the
    // same data and material always give the same bytes.
    QVERIFY(SzyfrujDES(dane, material, wynik));
    QCOMPARE(wynik.toHex().toUpper(), szyfrogram.toHex().toUpper());
    QByteArray odszyfrowane;
    QVERIFY(DeszyfrujDES(szyfrogram, material, odszyfrowane));
    QCOMPARE(odszyfrowane, dane);
}

void TestSzyfr::kluczDesZSkrotu_data()
{
    QTest::addColumn<QByteArray>("dane");
    QTest::newRow("pusty") << QByteArray();
    // 26 bytes: three full blocks and two bytes of a fourth, so the result has 32 bytes and the
    // chaining from block to block is checked too.
    QTest::newRow("trzy bloki") << QByteArray("Ala ma kota, a kot ma Ale.");
}

// Key material SHA-1("abc") gives the DES key 0D3CED9BEC10A777: the first
// 8 bytes of SHA-1 of the material. The CryptoAPI also sets odd parity
// (0D3DEC9BEC10A776); DES ignores the parity bits, so openssl gives the same
// bytes with either key, and both match ours.
void TestSzyfr::kluczDesZSkrotu()
{
    QFETCH(QByteArray, dane);
    const QByteArray material = QByteArray::fromHex("A9993E364706816ABA3E25717850C26C9CD0D89D");
    QByteArray wynik;
    QVERIFY(SzyfrujDES(dane, material, wynik));
    for (const char* klucz : { "0D3CED9BEC10A777", "0D3DEC9BEC10A776" }) {
        const QByteArray zewnetrzny = Openssl({ "enc", "-des-cbc", "-provider", "legacy", "-provider",
                                                  "default", "-K", klucz, "-iv", "0000000000000000" },
            dane);
        // Even empty data encrypt to 8 bytes, so no output means that the tool failed, for example
        // for want of its legacy provider.
        QVERIFY2(!zewnetrzny.isEmpty(), klucz);
        QCOMPARE(wynik.toHex(), zewnetrzny.toHex());
    }
}

void TestSzyfr::desZlyKlucz()
{
    QByteArray szyfrogram;
    QVERIFY(SzyfrujDES(QByteArray("Tablica"), QByteArray("Kreda"), szyfrogram));
    QByteArray wynik;
    // A wrong key shows itself by padding that doesn't come out right in the last block. Keep this
    // pair of keys: another wrong key might by chance give padding that fits.
    QVERIFY(!DeszyfrujDES(szyfrogram, QByteArray("Kredka"), wynik));
    QVERIFY(wynik.isEmpty());
    QVERIFY2(OstatniBladKrypto().startsWith(QLatin1String("DES (")), qPrintable(OstatniBladKrypto()));
    // The code is eight upper-case hexadecimal digits.
    QVERIFY(
        QRegularExpression(QStringLiteral("^DES \\([0-9A-F]{8}\\)$")).match(OstatniBladKrypto()).hasMatch());
    // A later success leaves the text as it was.
    QVERIFY(SzyfrujDES(QByteArray("x"), QByteArray("y"), wynik));
    // The text tells of the last failure, not of the last call, so it means something only right
    // after a call has returned false.
    QVERIFY(OstatniBladKrypto().startsWith(QLatin1String("DES (")));
}

void TestSzyfr::desUszkodzony_data()
{
    QTest::addColumn<QByteArray>("dane");
    // No valid ciphertext is empty, because even empty data give one block.
    QTest::newRow("pusty") << QByteArray();
    QTest::newRow("nie wielokrotnosc 8") << QByteArray::fromHex("24F6566DB1426D");
    // The first of the two blocks made from "12345678" above. It decrypts to those eight digits,
    // and the last byte, 0x38 or 56, can't be a padding length, which runs from 1 to 8.
    QTest::newRow("obciety o blok") << QByteArray::fromHex("F0E30610ADEE8F43");
}

void TestSzyfr::desUszkodzony()
{
    QFETCH(QByteArray, dane);
    QByteArray wynik;
    QVERIFY(!DeszyfrujDES(dane, QByteArray::fromHex("A9993E364706816ABA3E25717850C26C9CD0D89D"), wynik));
    QVERIFY(OstatniBladKrypto().startsWith(QLatin1String("DES (")));
}

void TestSzyfr::base64_data()
{
    QTest::addColumn<QByteArray>("bajty");
    QTest::addColumn<QString>("tekst");
    // Empty data give an empty text, without the line break that ends every other result.
    QTest::newRow("pusty") << QByteArray() << QString();
    QTest::newRow("5 bajtow") << QByteArray("Tomek") << QStringLiteral("VG9tZWs=\r\n");
    QTest::newRow("22 bajty") << QByteArray(20, '\xAB') + QByteArray(2, '\0')
                              << QStringLiteral("q6urq6urq6urq6urq6urq6urq6sAAA==\r\n");
    // Lines hold 64 characters, which is 48 bytes. A full line gets just one break, with no empty
    // line after it, and the 49th byte starts a second line, "YQ==".
    const QString wiersz = QStringLiteral("YWFh").repeated(16);
    QTest::newRow("48 bajtow: jeden pelny wiersz") << QByteArray(48, 'a') << wiersz + QStringLiteral("\r\n");
    QTest::newRow("49 bajtow: dwa wiersze") << QByteArray(49, 'a') << wiersz + QStringLiteral("\r\nYQ==\r\n");
}

void TestSzyfr::base64()
{
    QFETCH(QByteArray, bajty);
    QFETCH(QString, tekst);
    QString wynik;
    QVERIFY(BajtyNaBase64(bajty, wynik));
    QCOMPARE(wynik, tekst);
    QByteArray z;
    QVERIFY(Base64NaBajty(tekst, z));
    QCOMPARE(z, bajty);
}

// Decoding is looser than encoding in two ways only: the line breaks may be missing or be bare
// line feeds, and the closing "=" may be left out. Blanks and tabs are refused, unlike in many
// decoders.
void TestSzyfr::base64Dekodowanie_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("poprawny");
    QTest::addColumn<QByteArray>("bajty");
    QTest::newRow("bez konca wiersza") << QStringLiteral("VG9tZWs=") << true << QByteArray("Tomek");
    QTest::newRow("same LF") << QStringLiteral("VG9t\nZWs=\n") << true << QByteArray("Tomek");
    QTest::newRow("bez wypelnienia") << QStringLiteral("VG9tZWs") << true << QByteArray("Tomek");
    QTest::newRow("spacja") << QStringLiteral("VG9t ZWs=") << false << QByteArray();
    QTest::newRow("tabulator") << QStringLiteral("VG9tZWs=\t") << false << QByteArray();
    QTest::newRow("obcy znak") << QStringLiteral("VG9t*ZWs=") << false << QByteArray();
    QTest::newRow("litera spoza ASCII") << QStringLiteral("VG9tZWś=") << false << QByteArray();
    QTest::newRow("dane po wypelnieniu") << QStringLiteral("QQ==QQ==") << false << QByteArray();
    // Four characters make three bytes; the fifth carries only six bits, too few for another byte.
    QTest::newRow("samotny znak") << QStringLiteral("VG9tZ") << false << QByteArray();
}

void TestSzyfr::base64Dekodowanie()
{
    QFETCH(QString, tekst);
    QFETCH(bool, poprawny);
    QFETCH(QByteArray, bajty);
    QByteArray wynik;
    QCOMPARE(Base64NaBajty(tekst, wynik), poprawny);
    if (poprawny)
        QCOMPARE(wynik, bajty);
    else
        QVERIFY(OstatniBladKrypto().startsWith(QLatin1String("BASE64_1 (")));
}

// The built-in key is a public-key blob the openssl tool itself reads and
// writes back byte for byte.
void TestSzyfr::kluczWbudowany()
{
    const QString tekst = DomyslnyKluczPubliczny();
    // 276 bytes are 92 groups of three, each giving four characters: 368 in all, so the text has
    // neither padding nor line breaks.
    QCOMPARE(tekst.size(), 368);
    QCOMPARE(KluczPubliczny(), tekst);
    QByteArray blob;
    QVERIFY(Base64NaBajty(tekst, blob));
    // 20 bytes of header and 256 for the 2048-bit modulus.
    QCOMPARE(blob.size(), 276);
    QCOMPARE(blob.left(20).toHex(), QByteArray("0602000000a40000525341310008000001000100"));
    // No other key is set here, so the key in use and the built-in one must be the same bytes;
    // rsaZlyKlucz() shows where they part.
    QCOMPARE(BajtyKluczaPublicznego(), blob);
    QCOMPARE(BajtyKluczaWbudowanego(), blob);
    const QString sciezka = katalog.filePath(QStringLiteral("klucz.blob"));
    QFile plik(sciezka);
    QVERIFY(plik.open(QIODevice::WriteOnly));
    plik.write(blob);
    // The tool is another process and reads the file from disk, so the bytes must be written out
    // first.
    plik.close();
    const QByteArray opis
        = Openssl({ "rsa", "-pubin", "-inform", "MSBLOB", "-in", sciezka, "-noout", "-text" }, {});
    QVERIFY(opis.contains("Public-Key: (2048 bit)"));
    QVERIFY(opis.contains("Exponent: 65537"));
    QCOMPARE(
        Openssl(
            { "rsa", "-pubin", "-inform", "MSBLOB", "-in", sciezka, "-outform", "MSBLOB", "-pubout" }, {}),
        blob);
}

void TestSzyfr::rsaKolejnoscBajtow_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::newRow("adres i klucz") << QStringLiteral(
        "jan.kowalski@szkoła.pl,q6urq6urq6urq6urq6urq6urq6sAAA==\r\n");
    // The longest text that fits: the padding takes at least 11 of the 256 bytes of a block.
    QTest::newRow("245 bajtow") << QString(245, QLatin1Char('x'));
    QTest::newRow("pusty") << QString();
}

// Encrypted under a test key whose private half lies in the fixtures: the
// openssl tool decrypts the block once its bytes are turned back to the
// most significant first.
void TestSzyfr::rsaKolejnoscBajtow()
{
    QFETCH(QString, tekst);
    QFile publiczny(DaneTestowe(QStringLiteral("szyfr/rsa_testowy_publiczny.b64")));
    QVERIFY(publiczny.open(QIODevice::ReadOnly));
    // Replaces the built-in key, whose private half the test doesn't have; cleanup() puts it back.
    UstawKluczPubliczny(QString::fromLatin1(publiczny.readAll()));
    QString base64;
    QVERIFY2(SzyfrujRSA(tekst, base64), qPrintable(OstatniBladKrypto()));
    const QStringList wiersze = base64.split(QStringLiteral("\r\n"));
    QCOMPARE(wiersze.size(), 7); // 344 characters: five full lines, one of 24, and the final break
    QCOMPARE(wiersze.last(), QString());
    QByteArray blok;
    QVERIFY(Base64NaBajty(base64, blok));
    // The block is as long as the modulus for any text, even an empty one.
    QCOMPARE(blok.size(), 256);
    std::reverse(blok.begin(), blok.end());
    // The padding holds random bytes, so each run gives another block and no fixed answer can be
    // compared; the block has to be decrypted instead.
    const QByteArray odszyfrowany
        = Openssl({ "pkeyutl", "-decrypt", "-inkey", DaneTestowe(QStringLiteral("szyfr/rsa_testowy.pem")),
                      "-pkeyopt", "rsa_padding_mode:pkcs1" },
            blok);
    QCOMPARE(odszyfrowany, NaCp1250(tekst));
}

void TestSzyfr::rsaZaDlugi()
{
    QString wynik;
    QVERIFY(SzyfrujRSA(QString(245, QLatin1Char('x')), wynik));
    // Emptied after the successful call, so that the check below shows that the refused one wrote
    // nothing.
    wynik.clear();
    // 246 bytes and 11 of padding make 257, one more than the block holds.
    QVERIFY(!SzyfrujRSA(QString(246, QLatin1Char('x')), wynik));
    QVERIFY(wynik.isEmpty());
    QVERIFY2(OstatniBladKrypto().startsWith(QLatin1String("RSA_2 (")), qPrintable(OstatniBladKrypto()));
    // The error must carry a real code, not zero, which would say nothing of the cause.
    QVERIFY(!OstatniBladKrypto().endsWith(QLatin1String("(00000000)")));
}

void TestSzyfr::rsaZlyKlucz()
{
    QString wynik;
    // Three ways to be wrong: not Base64 at all, Base64 of the five bytes "Tomek", and the
    // built-in key without its last four characters, which decodes to 273 bytes instead of 276.
    // Each is reported as a key error, even where the decoding itself fails.
    for (const QString& klucz : { QStringLiteral("to nie jest Base64"), QStringLiteral("VG9tZWs="),
             DomyslnyKluczPubliczny().left(364) }) {
        // Setting a key is no proof that it works; a bad one is reported only when something is
        // encrypted with it.
        UstawKluczPubliczny(klucz);
        QVERIFY(!SzyfrujRSA(QStringLiteral("a"), wynik));
        QVERIFY2(OstatniBladKrypto().startsWith(QLatin1String("RSA key (")), qPrintable(OstatniBladKrypto()));
    }
    // The last bad key is still set at this point, and the built-in bytes must not change with it.
    QCOMPARE(BajtyKluczaWbudowanego().size(), 276);
    UstawKluczPubliczny(QString());
    QCOMPARE(KluczPubliczny(), DomyslnyKluczPubliczny());
    QVERIFY(SzyfrujRSA(QStringLiteral("a"), wynik));
}

TERVINA_TEST_MAIN(TestSzyfr)
#include "tst_szyfr.moc"
