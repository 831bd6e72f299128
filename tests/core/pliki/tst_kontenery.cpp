/*
 * Tests the writing and reading of four kinds of file container: plain, password-protected,
 * template and the one of a previous version. A writer turns an XML file into a container, which
 * is compared with a fixture or read back; damaged containers must be refused without creating the
 * target. Password prompts are answered by HasloTestowe, which also records what the reader passed
 * to it. Each test works in its own temporary folder, but Program().PlikTymczasowy1 is shared and
 * is removed before each test. The last tests go one level higher and pass whole XmlDokument
 * objects through the same containers.
 */
#include "fikstury.h"
#include "openssltestowy.h"
#include "plikitestowe.h"
#include "testsrodowisko.h"

#include "core/pliki/kodowanie.h"
#include "core/pliki/kontenery.h"
#include "core/pliki/szyfr.h"
#include "core/program/srodowisko.h"
#include "core/program/start.h"
#include "core/wspolne/czekaj.h"
#include "core/xml/xml.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <unistd.h>

// The fixtures under tests/data/kontenery were made by zrob.py there with
// Python's zlib and the openssl tool; the file-level writers must give the
// same bytes.
namespace {

const QString adresFixtury = QStringLiteral("jan.kowalski@szkoła.pl");
// A wrong password that happens to decrypt chroniony.grupa2 with valid padding. It fits that one
// fixture, so a new fixture needs a new value; initTestCase compares it with the file kept beside
// the fixture.
const QString hasloTrafione = QStringLiteral("proba226");

class HasloTestowe final : public ZrodloHasla {
public:
    // Answers for the next prompts; with none left the prompt is cancelled.
    QStringList odpowiedzi;
    // Counts cancelled prompts as well, because the increment comes before the check for answers:
    // one queued wrong answer gives a count of 2.
    int pytan = 0;
    QString email;
    QByteArray blok;
    QString sciezka;

    // Keeps the arguments of the latest call for the test to inspect. On a cancelled prompt klucz
    // is left as the caller passed it.
    bool PodajKlucz(QString& klucz, const QString& e, const QByteArray& b, const QString& s) override
    {
        ++pytan;
        email = e;
        blok = b;
        sciezka = s;
        if (odpowiedzi.isEmpty())
            return false;
        klucz = odpowiedzi.takeFirst();
        return true;
    }
};

QByteArray Fixtura(const QString& nazwa)
{
    return CzytajPlik(DaneTestowe(QStringLiteral("kontenery/") + nazwa));
}

// Builds a little-endian number from its highest byte down: 18 00 00 00 in hex gives 24, and 00 01
// 00 00 gives 256. The cast to quint8 stops a byte of 0x80 or more from being sign-extended over
// the others. Four bytes must exist from pozycja on.
qint32 Int32Z(const QByteArray& b, qsizetype pozycja)
{
    quint32 w = 0;
    for (qsizetype i = 3; i >= 0; --i)
        w = (w << 8) | quint8(b.at(pozycja + i));
    return qint32(w);
}

// Takes an unsigned value so that negative lengths can be written too: -1 arrives as 0xFFFFFFFF
// and is stored as four FF bytes.
QByteArray ZLE32(qint32 w)
{
    QByteArray b(4, '\0');
    qToLittleEndian(w, b.data());
    return b;
}

} // namespace

class TestKontenery : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void rodzajPliku_data();
    void rodzajPliku();
    void zapisBitowy_data();
    void zapisBitowy();
    void zapisBezPlikuXml();
    void odczytSpakowany_data();
    void odczytSpakowany();
    void odczytUszkodzony_data();
    void odczytUszkodzony();

    void zapisChronionyBitowy();
    void blokOdzyskiwania();
    void zapisChronionyOdmowa_data();
    void zapisChronionyOdmowa();
    void odczytChroniony();
    void hasloPrzypadkowe();
    void kluczNiedekodowalny();
    void anulowanie();
    void chronionyUszkodzony_data();
    void chronionyUszkodzony();
    void uszkodzonyBlokAdresu();
    void chronionyPrzyInnymKluczu_data();
    void chronionyPrzyInnymKluczu();

    void zapisZastepujeAtomowo();
    void dokumentZwykly();
    void dokumentNieudanyZapis();
    void katalogTymczasowyUsuniety();
    void katalogTymczasowyPodmieniony();
    void dokumentChroniony();
    void dokumentChronionyNieXml();
    void poprzedniaWersja();
    void poprzedniaWersjaInne_data();
    void poprzedniaWersjaInne();
    void szablon();

private:
    QString Plik(const QString& nazwa) const { return katalog->filePath(nazwa); }
    // The writers remove the XML file they are given, so tests hand them a copy and keep the
    // fixture.
    QString KopiaFixtury(const QString& nazwa, const QString& cel);
    // Replaced in init, which also deletes the folder of the previous test. The _data functions
    // run before init, so they must not use Plik or KopiaFixtury.
    std::unique_ptr<QTemporaryDir> katalog;
    HasloTestowe haslo;
    QStringList czekaj;
    // Set once in initTestCase, early enough for the _data functions to use it.
    QString klucz;
};

void TestKontenery::initTestCase()
{
    klucz = QString::fromLatin1(Fixtura(QStringLiteral("chroniony.klucz")));
    // The key file came with the fixtures, so this ties the program's key derivation to them. If
    // the two differ, the protected fixtures can't be opened and the later failures would be hard
    // to read.
    QCOMPARE(klucz, KluczZHasla(QStringLiteral("Tajne hasło")));
    QCOMPARE(Fixtura(QStringLiteral("chroniony.przypadkowe")), hasloTrafione.toLatin1());
    UstawPokazCzekaj([this](const QString& tekst) { czekaj << tekst; });
}

void TestKontenery::init()
{
    katalog = std::make_unique<QTemporaryDir>();
    QVERIFY(katalog->isValid());
    haslo = HasloTestowe();
    // The program gets a pointer to a member of this object; cleanup withdraws it after each test,
    // also after a failed one.
    UstawZrodloHasla(&haslo);
    czekaj.clear();
    // Some tests leave their own text in this shared file, while others check that it doesn't
    // exist after a save.
    QFile::remove(Program().PlikTymczasowy1);
}

void TestKontenery::cleanup()
{
    UstawZrodloHasla(nullptr);
    // The key in use is program-wide, so a test that switched to the test key must not pass it on
    // to the next.
    UstawKluczPubliczny(QString());
}

QString TestKontenery::KopiaFixtury(const QString& nazwa, const QString& cel)
{
    const QString sciezka = Plik(cel);
    ZapiszPlik(sciezka, Fixtura(nazwa));
    return sciezka;
}

// A header is 10 bytes long: 9 bytes can't hold one and count as unreadable, while 10 unknown
// bytes are a foreign file. The check goes by the header alone, so a header with nothing after it
// already has a kind.
void TestKontenery::rodzajPliku_data()
{
    QTest::addColumn<QByteArray>("zawartosc");
    QTest::addColumn<RodzajKontenera>("rodzaj");
    QTest::newRow("pusty") << QByteArray() << RodzajKontenera::Nieczytelny;
    QTest::newRow("9 bajtow") << NaglowekZwykly.left(9) << RodzajKontenera::Nieczytelny;
    QTest::newRow("10 bajtow innego naglowka") << QByteArray("0123456789") << RodzajKontenera::Obcy;
    QTest::newRow("sam naglowek zwykly") << NaglowekZwykly << RodzajKontenera::Zwykly;
    QTest::newRow("zwykly") << Fixtura(QStringLiteral("zwykly.grupa2")) << RodzajKontenera::Zwykly;
    QTest::newRow("chroniony") << Fixtura(QStringLiteral("chroniony.grupa2")) << RodzajKontenera::Chroniony;
    QTest::newRow("poprzedni") << Fixtura(QStringLiteral("poprzedni.osoby")) << RodzajKontenera::Poprzedni;
    // A template is foreign to RodzajPliku although it has a container of its own; it is opened by
    // the template functions.
    QTest::newRow("szablon") << Fixtura(QStringLiteral("szablon.szablon")) << RodzajKontenera::Obcy;
    QTest::newRow("XML bez kontenera") << Fixtura(QStringLiteral("dokument.xml")) << RodzajKontenera::Obcy;
}

void TestKontenery::rodzajPliku()
{
    QFETCH(QByteArray, zawartosc);
    QFETCH(RodzajKontenera, rodzaj);
    const QString sciezka = Plik(QStringLiteral("plik"));
    QVERIFY(ZapiszPlik(sciezka, zawartosc));
    QCOMPARE(RodzajPliku(sciezka), rodzaj);
    // A missing file and a folder given as a file end like a file too short for a header.
    QCOMPARE(RodzajPliku(Plik(QStringLiteral("brak"))), RodzajKontenera::Nieczytelny);
    QCOMPARE(RodzajPliku(katalog->path()), RodzajKontenera::Nieczytelny);
}

void TestKontenery::zapisBitowy_data()
{
    QTest::addColumn<bool>("szablonu");
    QTest::addColumn<QString>("wzorzec");
    QTest::newRow("zwykly") << false << QStringLiteral("zwykly.grupa2");
    QTest::newRow("szablon") << true << QStringLiteral("szablon.szablon");
}

void TestKontenery::zapisBitowy()
{
    QFETCH(bool, szablonu);
    QFETCH(QString, wzorzec);
    const QString xml = KopiaFixtury(QStringLiteral("dokument.xml"), QStringLiteral("dokument.xml"));
    const QString cel = Plik(QStringLiteral("wynik"));
    QVERIFY(szablonu ? SpakujPlikSzablonu(xml, cel) : ZapiszSpakowany(xml, cel));
    // Compared as hex so that a mismatch prints readably.
    QCOMPARE(CzytajPlik(cel).toHex(), Fixtura(wzorzec).toHex());
    QVERIFY(!QFile::exists(xml)); // the writer consumes its XML file
    // Neither the XML file nor any temporary file of the writer may remain beside the result.
    QCOMPARE(QDir(katalog->path()).entryList(QDir::Files), QStringList { QStringLiteral("wynik") });
}

void TestKontenery::zapisBezPlikuXml()
{
    const QString cel = KopiaFixtury(QStringLiteral("zwykly.grupa2"), QStringLiteral("cel.grupa2"));
    // With no XML file to read, each of the three writers must fail before it touches the target;
    // the container already there stays whole.
    QVERIFY(!ZapiszSpakowany(Plik(QStringLiteral("brak.xml")), cel));
    QVERIFY(!ZapiszChroniony(Plik(QStringLiteral("brak.xml")), cel, adresFixtury, klucz));
    QVERIFY(!SpakujPlikSzablonu(Plik(QStringLiteral("brak.xml")), cel));
    QCOMPARE(CzytajPlik(cel), Fixtura(QStringLiteral("zwykly.grupa2")));
}

void TestKontenery::odczytSpakowany_data()
{
    QTest::addColumn<QByteArray>("kontener");
    QTest::addColumn<bool>("wynik");
    QTest::addColumn<bool>("poprzednia");
    const QByteArray zwykly = Fixtura(QStringLiteral("zwykly.grupa2"));
    QTest::newRow("zwykly") << zwykly << true << false;
    // Bytes after the end of the compressed stream are ignored.
    QTest::newRow("bajty za strumieniem") << zwykly + QByteArray("reszta") << true << false;
    // The read fails, but the flag tells the caller that the file is from the previous version and
    // not simply foreign.
    QTest::newRow("poprzedni") << Fixtura(QStringLiteral("poprzedni.osoby")) << false << true;
    QTest::newRow("chroniony") << Fixtura(QStringLiteral("chroniony.grupa2")) << false << false;
    QTest::newRow("szablon") << Fixtura(QStringLiteral("szablon.szablon")) << false << false;
}

void TestKontenery::odczytSpakowany()
{
    QFETCH(QByteArray, kontener);
    QFETCH(bool, wynik);
    QFETCH(bool, poprzednia);
    const QString sciezka = Plik(QStringLiteral("kontener"));
    const QString cel = Plik(QStringLiteral("cel.xml"));
    QVERIFY(ZapiszPlik(sciezka, kontener));
    // Starts as the opposite of the expected value, so the call has to set the flag in both
    // directions.
    bool flaga = !poprzednia;
    QCOMPARE(OdczytajSpakowany(sciezka, cel, flaga), wynik);
    QCOMPARE(flaga, poprzednia);
    // The target appears just on success; a refused container leaves no file behind.
    if (wynik)
        QCOMPARE(CzytajPlik(cel), Fixtura(QStringLiteral("dokument.xml")));
    else
        QVERIFY(!QFile::exists(cel));
}

void TestKontenery::odczytUszkodzony_data()
{
    QTest::addColumn<QByteArray>("kontener");
    const QByteArray zwykly = Fixtura(QStringLiteral("zwykly.grupa2"));
    QTest::newRow("9 bajtow") << zwykly.left(9);
    QTest::newRow("sam naglowek") << zwykly.left(10);
    // Five missing bytes still leave nearly the whole stream to inflate, which shows that a partly
    // unpacked document counts as a failure too.
    QTest::newRow("obciety strumien") << zwykly.left(zwykly.size() - 5);
    QTest::newRow("obciety do polowy") << zwykly.left(zwykly.size() / 2);
    QByteArray zmieniony = zwykly;
    // Byte 40 lies in the stream, well past the 10-byte header, so the file still passes as a
    // plain container and has to fail later.
    zmieniony[40] = char(zmieniony[40] ^ 0x55);
    QTest::newRow("zmieniony bajt") << zmieniony;
    QTest::newRow("smieci") << NaglowekZwykly + QByteArray(500, '\xFF');
}

void TestKontenery::odczytUszkodzony()
{
    QFETCH(QByteArray, kontener);
    const QString sciezka = Plik(QStringLiteral("kontener"));
    const QString cel = Plik(QStringLiteral("cel.xml"));
    QVERIFY(ZapiszPlik(sciezka, kontener));
    // Starts as true, so a damaged plain container must clear it and can't be taken for one of the
    // previous version.
    bool flaga = true;
    QVERIFY(!OdczytajSpakowany(sciezka, cel, flaga));
    QVERIFY(!flaga);
    QVERIFY(!QFile::exists(cel));
    QVERIFY(!OdczytajSpakowany(Plik(QStringLiteral("brak")), cel, flaga));
    // The template reader refuses these files as well.
    QVERIFY(!RozpakujPlikSzablonu(sciezka, cel));
}

// The e-mail block, the lengths and the encrypted stream are fixed bytes;
// only the recovery block is random (PKCS #1 filling).
void TestKontenery::zapisChronionyBitowy()
{
    const QString xml = KopiaFixtury(QStringLiteral("dokument.xml"), QStringLiteral("dokument.xml"));
    const QString cel = Plik(QStringLiteral("chroniony.grupa2"));
    QVERIFY(ZapiszChroniony(xml, cel, adresFixtury, klucz));
    QVERIFY(!QFile::exists(xml));
    const QByteArray wynik = CzytajPlik(cel);
    const QByteArray wzorzec = Fixtura(QStringLiteral("chroniony.grupa2"));
    QCOMPARE(wynik.size(), wzorzec.size());
    // The first 18 bytes are the 10-byte header and two 4-byte lengths, at offsets 10 and 14.
    QCOMPARE(wynik.left(18).toHex(), wzorzec.left(18).toHex());
    const qint32 l1 = Int32Z(wzorzec, 10);
    // The address has 22 bytes in windows-1250, and DES padding fills them up to the next multiple
    // of 8, which is 24.
    QCOMPARE(l1, 24);
    QCOMPARE(Int32Z(wzorzec, 14), 256);
    QCOMPARE(wynik.mid(18, l1).toHex(), wzorzec.mid(18, l1).toHex());
    // The encrypted document starts at 18 + 24 + 256 = 298 and runs to the end. It has to match
    // the fixture, so equal input under an equal password gives equal bytes.
    QCOMPARE(wynik.mid(18 + l1 + 256).toHex(), wzorzec.mid(18 + l1 + 256).toHex());
    // Equal blocks here would mean that the padding isn't random.
    QVERIFY(wynik.mid(18 + l1, 256) != wzorzec.mid(18 + l1, 256));

    // The random block can't be compared with the fixture, so the file is also read back as a
    // whole.
    haslo.odpowiedzi = { klucz };
    QString kluczWy;
    QString adresWy;
    QCOMPARE(
        OdczytajChroniony(cel, Plik(QStringLiteral("wynik.xml")), kluczWy, adresWy), WynikOdczytu::Wczytany);
    QCOMPARE(CzytajPlik(Plik(QStringLiteral("wynik.xml"))), Fixtura(QStringLiteral("dokument.xml")));
}

// Under a test key the openssl tool, holding the private half, reads the
// recovery block back once its bytes are turned most significant first; the
// e-mail block stays keyed by the built-in blob, so the file still opens
// once the key in use is another.
void TestKontenery::blokOdzyskiwania()
{
    const QString blobTekst
        = QString::fromLatin1(CzytajPlik(DaneTestowe(QStringLiteral("szyfr/rsa_testowy_publiczny.b64"))));
    // From here the recovery block is encrypted for the test key, whose private half is among the
    // test data.
    UstawKluczPubliczny(blobTekst);
    const QString xml = KopiaFixtury(QStringLiteral("dokument.xml"), QStringLiteral("dokument.xml"));
    const QString cel = Plik(QStringLiteral("chroniony.grupa2"));
    QVERIFY(ZapiszChroniony(xml, cel, adresFixtury, klucz));
    const QByteArray plik = CzytajPlik(cel);
    const qint32 l1 = Int32Z(plik, 10);
    const qint32 l2 = Int32Z(plik, 14);
    QCOMPARE(l2, 256);
    QByteArray blok = plik.mid(18 + l1, l2);
    // The file keeps the block least significant byte first, while the openssl tool expects the
    // opposite order.
    std::reverse(blok.begin(), blok.end());
    const QByteArray odszyfrowany
        = Openssl({ "pkeyutl", "-decrypt", "-inkey", DaneTestowe(QStringLiteral("szyfr/rsa_testowy.pem")),
                      "-pkeyopt", "rsa_padding_mode:pkcs1" },
            blok);
    // The recovery block holds the address, a comma and the key string with its line break, in
    // windows-1250. Whoever has the private key can therefore recover what opens the file.
    QCOMPARE(odszyfrowany, NaCp1250(adresFixtury + QLatin1Char(',') + klucz));
    // The DES key of the e-mail block is the first 8 bytes of the SHA-1 digest of the decoded
    // built-in blob, not of the test blob set above.
    const QByteArray kluczDes = QCryptographicHash::hash(
        QByteArray::fromBase64(DomyslnyKluczPubliczny().toLatin1()), QCryptographicHash::Sha1)
                                    .left(8);
    // OpenSSL 3 keeps single DES in its legacy provider. Once a provider is named, the default one
    // is no longer loaded by itself, so both are listed.
    const QByteArray adres
        = Openssl({ "enc", "-d", "-des-cbc", "-provider", "legacy", "-provider", "default", "-K",
                      QString::fromLatin1(kluczDes.toHex()), "-iv", "0000000000000000" },
            plik.mid(18, l1));
    QCOMPARE(adres, NaCp1250(adresFixtury));

    // The key is switched before reading, so the file is opened under another key than the one it
    // was written with.
    UstawKluczPubliczny(QString());
    haslo.odpowiedzi = { klucz };
    QString kluczWy;
    QString adresWy;
    QCOMPARE(
        OdczytajChroniony(cel, Plik(QStringLiteral("wynik.xml")), kluczWy, adresWy), WynikOdczytu::Wczytany);
    QCOMPARE(adresWy, adresFixtury);
}

// Files written before the e-mail block was tied to the built-in key, under
// the built-in key in use or under the test key, and the one made outside
// the program, whichever key is in use when they are opened.
void TestKontenery::chronionyPrzyInnymKluczu_data()
{
    QTest::addColumn<QString>("fixtura");
    QTest::addColumn<bool>("kluczTestowy");
    QTest::addColumn<QString>("haslo");
    QTest::addColumn<QString>("adres");
    QTest::addColumn<WynikOdczytu>("wynik");
    const QString dotychczas = QStringLiteral("chroniony_dotychczas.grupa2");
    const QString dotychczasInny = QStringLiteral("chroniony_dotychczas_inny.grupa2");
    const QString stareHaslo = QStringLiteral("Stare hasło");
    const QString staryAdres = QStringLiteral("anna.nowak@szkoła.pl");
    // Taken together, the rows need the reader to try both the built-in key and the key in use on
    // the e-mail block: this one opens although the test key is set, and the file made under the
    // test key opens while that key is set.
    QTest::newRow("z zewnatrz, klucz testowy")
        << QStringLiteral("chroniony.grupa2") << true << QStringLiteral("Tajne hasło") << adresFixtury
        << WynikOdczytu::Wczytany;
    QTest::newRow("dotychczasowy, klucz wbudowany")
        << dotychczas << false << stareHaslo << staryAdres << WynikOdczytu::Wczytany;
    QTest::newRow("dotychczasowy, klucz testowy")
        << dotychczas << true << stareHaslo << staryAdres << WynikOdczytu::Wczytany;
    QTest::newRow("spod klucza testowego, ten klucz")
        << dotychczasInny << true << stareHaslo << staryAdres << WynikOdczytu::Wczytany;
    // Neither key fits here: the block was made with the test key, but the built-in one is in use.
    // The address can't be read, so the file counts as damaged and adresWy stays empty.
    QTest::newRow("spod klucza testowego, klucz wbudowany")
        << dotychczasInny << false << stareHaslo << QString() << WynikOdczytu::Uszkodzony;
}

void TestKontenery::chronionyPrzyInnymKluczu()
{
    QFETCH(QString, fixtura);
    QFETCH(bool, kluczTestowy);
    QFETCH(QString, haslo);
    QFETCH(QString, adres);
    QFETCH(WynikOdczytu, wynik);
    KomunikatyTestowe k;
    if (kluczTestowy)
        UstawKluczPubliczny(
            QString::fromLatin1(CzytajPlik(DaneTestowe(QStringLiteral("szyfr/rsa_testowy_publiczny.b64")))));
    // The fetched column haslo hides the member of the same name, hence this->.
    this->haslo.odpowiedzi = { KluczZHasla(haslo) };
    XmlDokument dokument;
    QString kluczWy;
    QString adresWy;
    QCOMPARE(WczytajDokumentChroniony(
                 dokument, DaneTestowe(QStringLiteral("kontenery/") + fixtura), kluczWy, adresWy),
        wynik);
    QCOMPARE(adresWy, adres);
    const bool wczytany = wynik == WynikOdczytu::Wczytany;
    // The address is decrypted before the password is asked for, so a file that fails on the
    // address never gets to a prompt.
    QCOMPARE(this->haslo.pytan, wczytany ? 1 : 0);
    if (wczytany) {
        QVERIFY(k.WezBledy().isEmpty());
        QCOMPARE(dokument.Korzen().Atrybut(QStringLiteral("NAZWA")), QStringLiteral("Klasa 2b"));
    } else {
        const QStringList bledy = k.WezBledy();
        QCOMPARE(bledy.size(), 1);
        QVERIFY2(bledy.first().startsWith(QLatin1String("DES (")), qPrintable(bledy.first()));
    }
}

void TestKontenery::zapisChronionyOdmowa_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("kluczHasla");
    // 245 bytes fit one block: the address, "," and the 34 characters of
    // the key string.
    QTest::newRow("adres o bajt za dlugi") << QString(245 - 34, QLatin1Char('a')) << klucz;
    QTest::newRow("adres bardzo dlugi") << QString(5000, QLatin1Char('a')) << klucz;
    QTest::newRow("klucz nie Base64") << adresFixtury << QStringLiteral("to nie Base64!");
    // This is valid Base64, but its 8 characters with one padding sign decode to 5 bytes, fewer
    // than the 20 the key needs.
    QTest::newRow("klucz krotszy niz 20 bajtow") << adresFixtury << QStringLiteral("VG9tZWs=\r\n");
}

void TestKontenery::zapisChronionyOdmowa()
{
    QFETCH(QString, email);
    QFETCH(QString, kluczHasla);
    const QString cel = KopiaFixtury(QStringLiteral("zwykly.grupa2"), QStringLiteral("cel.grupa2"));
    const QString xml = KopiaFixtury(QStringLiteral("dokument.xml"), QStringLiteral("dokument.xml"));
    QVERIFY(!ZapiszChroniony(xml, cel, email, kluczHasla));
    QCOMPARE(CzytajPlik(cel), Fixtura(QStringLiteral("zwykly.grupa2")));
    // The XML file is gone although the write was refused: the writer consumes it on failure too.
    QCOMPARE(QDir(katalog->path()).entryList(QDir::Files), QStringList { QStringLiteral("cel.grupa2") });
    // One byte less fits.
    if (email.size() == 245 - 34) {
        // The refused attempt has already used up the first copy, so the second one needs its own.
        const QString xml2 = KopiaFixtury(QStringLiteral("dokument.xml"), QStringLiteral("dokument.xml"));
        QVERIFY(ZapiszChroniony(xml2, cel, email.left(email.size() - 1), kluczHasla));
    }
}

void TestKontenery::odczytChroniony()
{
    KomunikatyTestowe k;
    const QString sciezka = DaneTestowe(QStringLiteral("kontenery/chroniony.grupa2"));
    const QString cel = Plik(QStringLiteral("cel.xml"));
    // The unlock code may come pasted without its final line break.
    haslo.odpowiedzi = { KluczZHasla(QStringLiteral("Tajne hasło ")), klucz.trimmed() };
    QString kluczWy;
    QString adresWy;
    // The first answer comes from the password with a space added, which gives a different key;
    // the reader shows one message and asks again instead of giving up.
    QCOMPARE(OdczytajChroniony(sciezka, cel, kluczWy, adresWy), WynikOdczytu::Wczytany);
    QCOMPARE(haslo.pytan, 2);
    QCOMPARE(k.WezInformacje(), QStringList { QStringLiteral("Hasło nieprawidłowe lub plik uszkodzony!") });
    QVERIFY(k.WezBledy().isEmpty());
    QCOMPARE(CzytajPlik(cel), Fixtura(QStringLiteral("dokument.xml")));
    // The caller gets the key just as it was entered, here without the line break, so it is not
    // always equal to the derived string.
    QCOMPARE(kluczWy, klucz.trimmed());
    QCOMPARE(adresWy, adresFixtury);
    QCOMPARE(haslo.email, adresFixtury);
    QCOMPARE(haslo.sciezka, sciezka);
    const QByteArray plik = Fixtura(QStringLiteral("chroniony.grupa2"));
    // The prompt receives the recovery block in file order, from offset 18 + 24 = 42. Reversing it
    // is left to the recovery request.
    QCOMPARE(haslo.blok, plik.mid(18 + 24, 256));
}

// The wrong key leaves valid filling in the last block by chance: the
// decryption passes, the inflation fails, and that is a wrong password too.
void TestKontenery::hasloPrzypadkowe()
{
    KomunikatyTestowe k;
    // The marker text would be lost if the reader wrote to its target before the password proved
    // right.
    QVERIFY(ZapiszPlik(Program().PlikTymczasowy1, "bez zmian"));
    QByteArray odszyfrowane;
    QByteArray material;
    QVERIFY(Base64NaBajty(KluczZHasla(hasloTrafione), material));
    const QByteArray plik = Fixtura(QStringLiteral("chroniony.grupa2"));
    // Checks the premise of the test: the wrong key does pass the padding check on the payload.
    // Just the first 20 of the 22 decoded bytes are key material.
    QVERIFY(DeszyfrujDES(plik.mid(18 + 24 + 256), material.left(20), odszyfrowane));

    // One answer for two prompts: the wrong password is reported, and the second prompt finds the
    // list empty and cancels.
    haslo.odpowiedzi = { KluczZHasla(hasloTrafione) };
    QString kluczWy;
    QString adresWy;
    QCOMPARE(OdczytajChroniony(DaneTestowe(QStringLiteral("kontenery/chroniony.grupa2")),
                 Program().PlikTymczasowy1, kluczWy, adresWy),
        WynikOdczytu::Anulowany);
    QCOMPARE(haslo.pytan, 2);
    QCOMPARE(k.WezInformacje(), QStringList { QStringLiteral("Hasło nieprawidłowe lub plik uszkodzony!") });
    QCOMPARE(CzytajPlik(Program().PlikTymczasowy1), QByteArray("bez zmian"));
    // The address was already decrypted for the prompt, yet neither output is filled unless the
    // file is read to the end.
    QVERIFY(kluczWy.isEmpty());
    QVERIFY(adresWy.isEmpty());
}

void TestKontenery::kluczNiedekodowalny()
{
    KomunikatyTestowe k;
    // Text that isn't Base64, a key too short and an empty answer each cost one message and one
    // more prompt; the fourth answer opens the file. The crypto layer's own errors must not be
    // shown for them.
    haslo.odpowiedzi = { QStringLiteral("kod ze spacjami"), QStringLiteral("VG9tZWs="), QString(), klucz };
    QString kluczWy;
    QString adresWy;
    QCOMPARE(OdczytajChroniony(DaneTestowe(QStringLiteral("kontenery/chroniony.grupa2")),
                 Plik(QStringLiteral("cel.xml")), kluczWy, adresWy),
        WynikOdczytu::Wczytany);
    QCOMPARE(haslo.pytan, 4);
    QCOMPARE(k.WezInformacje().size(), 3);
    QVERIFY(k.WezBledy().isEmpty());
}

void TestKontenery::anulowanie()
{
    KomunikatyTestowe k;
    QVERIFY(ZapiszPlik(Program().PlikTymczasowy1, "bez zmian"));
    QString kluczWy;
    QString adresWy;
    const QString sciezka = DaneTestowe(QStringLiteral("kontenery/chroniony.grupa2"));
    QCOMPARE(
        OdczytajChroniony(sciezka, Program().PlikTymczasowy1, kluczWy, adresWy), WynikOdczytu::Anulowany);
    // The answer list is empty, so the first prompt is cancelled. With no password source set at
    // all the result is the same, and both ways end without a message.
    QCOMPARE(haslo.pytan, 1);
    UstawZrodloHasla(nullptr);
    QCOMPARE(
        OdczytajChroniony(sciezka, Program().PlikTymczasowy1, kluczWy, adresWy), WynikOdczytu::Anulowany);
    QVERIFY(k.WezInformacje().isEmpty());
    QVERIFY(k.WezBledy().isEmpty());
    QCOMPARE(CzytajPlik(Program().PlikTymczasowy1), QByteArray("bez zmian"));
}

void TestKontenery::chronionyUszkodzony_data()
{
    QTest::addColumn<QByteArray>("kontener");
    const QByteArray plik = Fixtura(QStringLiteral("chroniony.grupa2"));
    const QByteArray reszta = plik.mid(18);
    const qint32 l1 = 24;
    const qint32 l2 = 256;
    // What remains for the encrypted document after the 18 bytes of header and lengths and the two
    // blocks.
    const qint32 ladunek = qint32(plik.size()) - 18 - l1 - l2;
    // Rebuilds the container with chosen lengths over unchanged data, so each row below is wrong
    // in its lengths alone.
    auto z = [&](qint32 a, qint32 b) { return NaglowekChroniony + ZLE32(a) + ZLE32(b) + reszta; };
    QTest::newRow("18 bajtow") << plik.left(18);
    QTest::newRow("sam naglowek") << plik.left(10);
    QTest::newRow("pusty") << QByteArray();
    QTest::newRow("pusty ladunek") << plik.left(18 + l1 + l2);
    QTest::newRow("L1 ujemne") << z(-1, l2);
    QTest::newRow("L2 ujemne") << z(l1, -256);
    // Adding the 18 header bytes to this length overflows 32 bits. Two such lengths sum to -2 in
    // signed 32-bit arithmetic, so the bounds check needs a wider type or must avoid the sum.
    QTest::newRow("L1 najwieksze") << z(0x7FFFFFFF, l2);
    QTest::newRow("L1 i L2 najwieksze") << z(0x7FFFFFFF, 0x7FFFFFFF);
    // The lengths end exactly at the end of the file and leave the payload empty, which is refused
    // just like a length past the end.
    QTest::newRow("L1 + L2 zjada ladunek") << z(l1, l2 + ladunek);
    // One byte past the end: 18 + 24 + payload + 257 is the file size plus 1.
    QTest::newRow("L1 + L2 poza plikiem") << z(l1 + ladunek, l2 + 1);
    QTest::newRow("naglowek zwykly") << NaglowekZwykly + plik.mid(10);
}

void TestKontenery::chronionyUszkodzony()
{
    QFETCH(QByteArray, kontener);
    KomunikatyTestowe k;
    const QString sciezka = Plik(QStringLiteral("kontener"));
    QVERIFY(ZapiszPlik(sciezka, kontener));
    // The right key stands ready, so a prompt count of 0 shows that the layout is checked before
    // the user is asked for anything.
    haslo.odpowiedzi = { klucz };
    QString kluczWy;
    QString adresWy;
    QCOMPARE(OdczytajChroniony(sciezka, Plik(QStringLiteral("cel.xml")), kluczWy, adresWy),
        WynikOdczytu::Uszkodzony);
    QCOMPARE(haslo.pytan, 0);
    QVERIFY(!QFile::exists(Plik(QStringLiteral("cel.xml"))));
    QVERIFY(k.WezInformacje().isEmpty());
    QCOMPARE(
        OdczytajChroniony(Plik(QStringLiteral("brak")), Plik(QStringLiteral("cel.xml")), kluczWy, adresWy),
        WynikOdczytu::Uszkodzony);
}

void TestKontenery::uszkodzonyBlokAdresu()
{
    KomunikatyTestowe k;
    QByteArray plik = Fixtura(QStringLiteral("chroniony.grupa2"));
    // Offset 38 is byte 20 of the 24-byte block, within its last 8 bytes. In CBC mode a changed
    // bit there garbles the whole last plaintext block and with it the padding.
    plik[18 + 20] = char(plik[18 + 20] ^ 0x01); // inside the last block of the e-mail block
    const QString sciezka = Plik(QStringLiteral("kontener"));
    QVERIFY(ZapiszPlik(sciezka, plik));
    haslo.odpowiedzi = { klucz };
    QString kluczWy;
    QString adresWy;
    QCOMPARE(OdczytajChroniony(sciezka, Plik(QStringLiteral("cel.xml")), kluczWy, adresWy),
        WynikOdczytu::Uszkodzony);
    QCOMPARE(haslo.pytan, 0);
    const QStringList bledy = k.WezBledy();
    // This damage is reported with the crypto layer's own text, unlike a wrong password, which
    // gets the general message.
    QCOMPARE(bledy, QStringList { OstatniBladKrypto() });
    QVERIFY2(bledy.first().startsWith(QLatin1String("DES (")), qPrintable(bledy.first()));
}

// The new container replaces the old one whole or not at all, and nothing
// of the writer stays behind in the folder.
void TestKontenery::zapisZastepujeAtomowo()
{
    // The target starts as a protected container, so its longer or different contents would show
    // if they were overwritten in part.
    const QString cel = KopiaFixtury(QStringLiteral("chroniony.grupa2"), QStringLiteral("cel.grupa2"));
    QVERIFY(ZapiszSpakowany(KopiaFixtury(QStringLiteral("dokument.xml"), QStringLiteral("a.xml")), cel));
    QCOMPARE(CzytajPlik(cel), Fixtura(QStringLiteral("zwykly.grupa2")));
    QCOMPARE(QDir(katalog->path()).entryList(QDir::Files), QStringList { QStringLiteral("cel.grupa2") });

    // A missing folder is not created for the target.
    QVERIFY(!ZapiszSpakowany(KopiaFixtury(QStringLiteral("dokument.xml"), QStringLiteral("a.xml")),
        Plik(QStringLiteral("brak/cel.grupa2"))));
    // A target the writer can't replace stays as it was.
    const QString folder = Plik(QStringLiteral("folder.grupa2"));
    // A folder with something in it can't be replaced by renaming a file over it, which makes the
    // last step of the write fail.
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(ZapiszPlik(folder + QStringLiteral("/w_srodku"), "tresc"));
    QVERIFY(!ZapiszSpakowany(KopiaFixtury(QStringLiteral("dokument.xml"), QStringLiteral("a.xml")), folder));
    QCOMPARE(CzytajPlik(folder + QStringLiteral("/w_srodku")), QByteArray("tresc"));
    // A folder the user may not write into (root may write anywhere).
    if (geteuid() != 0) {
        const QString xml = KopiaFixtury(QStringLiteral("dokument.xml"), QStringLiteral("a.xml"));
        QFile::setPermissions(katalog->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // The result is kept and the permissions are put back before it is checked. QVERIFY
        // returns on failure, and a folder left read-only could not be emptied when the test ends.
        const bool zapisano = ZapiszSpakowany(xml, cel);
        QFile::setPermissions(
            katalog->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!zapisano);
        QCOMPARE(CzytajPlik(cel), Fixtura(QStringLiteral("zwykly.grupa2")));
    }
}

void TestKontenery::dokumentZwykly()
{
    KomunikatyTestowe k;
    XmlDokument dokument;
    QVERIFY(dokument.WczytajBajty(Fixtura(QStringLiteral("dokument.xml"))));
    const QString sciezka = Plik(QStringLiteral("grupa.grupa2"));
    QVERIFY(ZapiszDokument(dokument, sciezka));
    QCOMPARE(czekaj, QStringList { QStringLiteral("Zapisywanie pliku ...") });
    // The document passes through this file in readable form on its way to the container, so it
    // must be gone after the save.
    QVERIFY(!QFile::exists(Program().PlikTymczasowy1));
    QCOMPARE(RodzajPliku(sciezka), RodzajKontenera::Zwykly);
    bool poprzednia = true;
    QVERIFY(OdczytajSpakowany(sciezka, Plik(QStringLiteral("xml")), poprzednia));
    // The container holds the exact bytes of Xml(), which is what lets the documents be compared
    // as text below.
    QCOMPARE(CzytajPlik(Plik(QStringLiteral("xml"))), dokument.Xml());

    XmlDokument wczytany;
    QVERIFY(WczytajDokument(wczytany, sciezka, poprzednia));
    QVERIFY(!poprzednia);
    QCOMPARE(wczytany.Xml(), dokument.Xml());
    QCOMPARE(
        wczytany.Korzen().Dziecko(0).Dziecko(0).Atrybut(QStringLiteral("IMIE")), QStringLiteral("Żaneta"));
    QVERIFY(!QFile::exists(Program().PlikTymczasowy1));
    QVERIFY(k.WezBledy().isEmpty());

    XmlDokument inny;
    // The loader passes the flag on: true for a container of the previous version, and false again
    // for a protected one, even though it was true before the call.
    QVERIFY(!WczytajDokument(inny, DaneTestowe(QStringLiteral("kontenery/poprzedni.osoby")), poprzednia));
    QVERIFY(poprzednia);
    QVERIFY(!WczytajDokument(inny, DaneTestowe(QStringLiteral("kontenery/chroniony.grupa2")), poprzednia));
    QVERIFY(!poprzednia);
    // A container of something that is not XML.
    const QString nieXml = Plik(QStringLiteral("nie.xml"));
    QVERIFY(ZapiszPlik(nieXml, "to nie jest XML <"));
    // The container itself is sound, so inflation succeeds and the failure comes from the XML
    // parser. It is returned without any message; telling the user is up to the caller.
    QVERIFY(ZapiszSpakowany(nieXml, sciezka));
    QVERIFY(!WczytajDokument(inny, sciezka, poprzednia));
    QVERIFY(!QFile::exists(Program().PlikTymczasowy1));
    QVERIFY(k.WezBledy().isEmpty());
    QVERIFY(k.WezInformacje().isEmpty());
}

void TestKontenery::dokumentNieudanyZapis()
{
    KomunikatyTestowe k;
    XmlDokument dokument;
    QVERIFY(dokument.WczytajBajty(Fixtura(QStringLiteral("dokument.xml"))));
    QVERIFY(!ZapiszDokument(dokument, Plik(QStringLiteral("brak/grupa.grupa2"))));
    // Taking the messages empties the recorder, so the second attempt below has to produce its
    // own.
    QCOMPARE(k.WezBledy(), QStringList { QStringLiteral("Błąd zapisu pliku!") });
    QVERIFY(!QFile::exists(Program().PlikTymczasowy1));

    const QString cel = KopiaFixtury(QStringLiteral("zwykly.grupa2"), QStringLiteral("cel.grupa2"));
    // 300 characters are far above the 210 that fit in the recovery block. The refusal gives the
    // same general message as a missing folder, and the old file stays.
    QVERIFY(!ZapiszDokumentChroniony(dokument, cel, QString(300, QLatin1Char('a')), klucz));
    QCOMPARE(k.WezBledy(), QStringList { QStringLiteral("Błąd zapisu pliku!") });
    QCOMPARE(CzytajPlik(cel), Fixtura(QStringLiteral("zwykly.grupa2")));
    QVERIFY(!QFile::exists(Program().PlikTymczasowy1));
}

void TestKontenery::katalogTymczasowyUsuniety()
{
    KomunikatyTestowe k;
    XmlDokument dokument;
    QVERIFY(dokument.WczytajBajty(Fixtura(QStringLiteral("dokument.xml"))));
    const QString folder = Program().KatalogTymczasowy;
    // Removed while the program runs: the save makes it again, private.
    QVERIFY(QDir(folder).removeRecursively());
    const QString sciezka = Plik(QStringLiteral("grupa.grupa2"));
    QVERIFY(ZapiszDokument(dokument, sciezka));
    QVERIFY(k.WezBledy().isEmpty());
    // The comparison is exact, so any right for the group or others fails it. Qt reports the
    // owner's rights a second time as those of the current user, hence both sets of flags.
    QCOMPARE(QFileInfo(folder).permissions(),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser
            | QFileDevice::WriteUser | QFileDevice::ExeUser);
    // The load needs no folder: it parses the inflated XML in memory.
    QVERIFY(QDir(folder).removeRecursively());
    XmlDokument wczytany;
    bool poprzednia = true;
    QVERIFY(WczytajDokument(wczytany, sciezka, poprzednia));
    QCOMPARE(wczytany.Xml(), dokument.Xml());
    QVERIFY(!QFile::exists(Program().PlikTymczasowy1));
}

void TestKontenery::katalogTymczasowyPodmieniony()
{
    KomunikatyTestowe k;
    XmlDokument dokument;
    QVERIFY(dokument.WczytajBajty(Fixtura(QStringLiteral("dokument.xml"))));
    // A link in the folder's place leads the decrypted document nowhere.
    const QString folder = QDir::cleanPath(Program().KatalogTymczasowy);
    const QString obcy = Plik(QStringLiteral("obcy"));
    QVERIFY(QDir().mkpath(obcy));
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(QFile::link(obcy, folder));
    // Other tests need the folder, so the link is removed and a real private folder made again,
    // even when a check below returns early.
    const auto sprzatanie = qScopeGuard([folder] {
        QFile::remove(folder);
        QVERIFY(PrzygotujKatalogPrywatny(folder));
    });
    QVERIFY(!ZapiszDokument(dokument, Plik(QStringLiteral("grupa.grupa2"))));
    QCOMPARE(k.WezBledy(), QStringList { QStringLiteral("Błąd zapisu pliku!") });
    // The save must notice the link and stop before writing: nothing may land in the folder it
    // points to, and no container is made.
    QVERIFY(QDir(obcy).isEmpty());
    QVERIFY(!QFile::exists(Plik(QStringLiteral("grupa.grupa2"))));
}

void TestKontenery::dokumentChroniony()
{
    KomunikatyTestowe k;
    XmlDokument dokument;
    QVERIFY(dokument.WczytajBajty(Fixtura(QStringLiteral("dokument.xml"))));
    const QString sciezka = Plik(QStringLiteral("grupa.grupa2"));
    QVERIFY(ZapiszDokumentChroniony(dokument, sciezka, adresFixtury, klucz));
    QCOMPARE(czekaj, QStringList { QStringLiteral("Zapisywanie pliku ...") });
    QCOMPARE(RodzajPliku(sciezka), RodzajKontenera::Chroniony);

    XmlDokument wczytany;
    QString kluczWy;
    QString adresWy;
    // Answers are used up as they are given, so each load that should succeed needs the list
    // filled again.
    haslo.odpowiedzi = { klucz };
    QCOMPARE(WczytajDokumentChroniony(wczytany, sciezka, kluczWy, adresWy), WynikOdczytu::Wczytany);
    QCOMPARE(wczytany.Xml(), dokument.Xml());
    QCOMPARE(kluczWy, klucz);
    QCOMPARE(adresWy, adresFixtury);
    QVERIFY(!QFile::exists(Program().PlikTymczasowy1));

    // The fixture made outside the program opens the same way.
    haslo.odpowiedzi = { klucz };
    QCOMPARE(WczytajDokumentChroniony(
                 wczytany, DaneTestowe(QStringLiteral("kontenery/chroniony.grupa2")), kluczWy, adresWy),
        WynikOdczytu::Wczytany);
    QCOMPARE(wczytany.Xml(), dokument.Xml());

    QVERIFY(ZapiszPlik(Program().PlikTymczasowy1, "bez zmian"));
    // No answer is left, so the prompt is cancelled. The marker shows that the loader doesn't use
    // the shared temporary file on this path.
    QCOMPARE(WczytajDokumentChroniony(wczytany, sciezka, kluczWy, adresWy), WynikOdczytu::Anulowany);
    QCOMPARE(CzytajPlik(Program().PlikTymczasowy1), QByteArray("bez zmian"));
    // A plain container is refused by its header; the loader doesn't fall back to reading it
    // without a password.
    QCOMPARE(WczytajDokumentChroniony(
                 wczytany, DaneTestowe(QStringLiteral("kontenery/zwykly.grupa2")), kluczWy, adresWy),
        WynikOdczytu::Uszkodzony);
    QVERIFY(k.WezBledy().isEmpty());
}

void TestKontenery::dokumentChronionyNieXml()
{
    const QString nieXml = Plik(QStringLiteral("nie.xml"));
    QVERIFY(ZapiszPlik(nieXml, "<niedomkniety>"));
    const QString sciezka = Plik(QStringLiteral("grupa.grupa2"));
    QVERIFY(ZapiszChroniony(nieXml, sciezka, adresFixtury, klucz));
    XmlDokument dokument;
    QString kluczWy;
    QString adresWy;
    haslo.odpowiedzi = { klucz };
    // The password is right and the data inflates, but the text is not XML. That counts as a
    // damaged file, not as a wrong password, so there is no second prompt.
    QCOMPARE(WczytajDokumentChroniony(dokument, sciezka, kluczWy, adresWy), WynikOdczytu::Uszkodzony);
    QVERIFY(!QFile::exists(Program().PlikTymczasowy1));
}

// Characters outside windows-1250 stay as they are; the text ends at its
// first NUL, whatever follows.
void TestKontenery::poprzedniaWersja()
{
    XmlDokument dokument;
    QVERIFY(WczytajPoprzedniaWersje(dokument, DaneTestowe(QStringLiteral("kontenery/poprzedni.osoby"))));
    QCOMPARE(dokument.Korzen().Nazwa(), QStringLiteral("OSOBY"));
    // The previous version is read into the same tree as the current ones, so attributes are
    // reached in the usual way.
    QCOMPARE(dokument.Korzen().LiczbaDzieci(), 1);
    const XmlWezel oso = dokument.Korzen().Dziecko(0);
    QCOMPARE(oso.Atrybut(QStringLiteral("IMIE")), QStringLiteral("Жанна"));
    QCOMPARE(oso.Atrybut(QStringLiteral("NAZWISKO")), QStringLiteral("Łąka"));
}

void TestKontenery::poprzedniaWersjaInne_data()
{
    QTest::addColumn<QByteArray>("plik");
    const QByteArray poprzedni = Fixtura(QStringLiteral("poprzedni.osoby"));
    QTest::newRow("zwykly") << Fixtura(QStringLiteral("zwykly.grupa2"));
    QTest::newRow("pusty") << QByteArray();
    QTest::newRow("obciety strumien") << poprzedni.left(poprzedni.size() - 8);
    QTest::newRow("sam naglowek") << NaglowekPoprzedni;
}

void TestKontenery::poprzedniaWersjaInne()
{
    QFETCH(QByteArray, plik);
    const QString sciezka = Plik(QStringLiteral("plik"));
    QVERIFY(ZapiszPlik(sciezka, plik));
    XmlDokument dokument;
    // The document is filled beforehand, so that Pusty below proves the call cleared it.
    QVERIFY(dokument.WczytajBajty(Fixtura(QStringLiteral("dokument.xml"))));
    // True means here that the file could be opened, not that it held anything: a foreign, empty
    // or cut file gives an empty document, and just the missing file gives false. Callers have to
    // check Pusty as well.
    QVERIFY(WczytajPoprzedniaWersje(dokument, sciezka));
    QVERIFY(dokument.Pusty());
    QVERIFY(!WczytajPoprzedniaWersje(dokument, Plik(QStringLiteral("brak"))));
}

void TestKontenery::szablon()
{
    KomunikatyTestowe k;
    XmlDokument dokument;
    QVERIFY(dokument.WczytajBajty(Fixtura(QStringLiteral("dokument.xml"))));
    const QString sciezka = Plik(QStringLiteral("wzor.szablon"));
    QVERIFY(ZapiszKontenerSzablonu(dokument, sciezka));
    QCOMPARE(czekaj, QStringList { QStringLiteral("Zapisywanie pliku ...") });
    QVERIFY(CzytajPlik(sciezka).startsWith(NaglowekSzablonu));
    XmlDokument wczytany;
    QVERIFY(WczytajKontenerSzablonu(wczytany, sciezka));
    QCOMPARE(wczytany.Xml(), dokument.Xml());
    // Besides the program's own output, the template made outside it must load to the same
    // document.
    QVERIFY(WczytajKontenerSzablonu(wczytany, DaneTestowe(QStringLiteral("kontenery/szablon.szablon"))));
    QCOMPARE(wczytany.Xml(), dokument.Xml());
    // Template and plain containers are not interchangeable: the loader goes by the header and
    // refuses the other kind.
    QVERIFY(!WczytajKontenerSzablonu(wczytany, DaneTestowe(QStringLiteral("kontenery/zwykly.grupa2"))));
    QVERIFY(!QFile::exists(Program().PlikTymczasowy1));
    // A failed template save reports the same error text as a failed document save.
    QVERIFY(!ZapiszKontenerSzablonu(dokument, Plik(QStringLiteral("brak/wzor.szablon"))));
    QCOMPARE(k.WezBledy(), QStringList { QStringLiteral("Błąd zapisu pliku!") });
}

TERVINA_TEST_MAIN(TestKontenery)
#include "tst_kontenery.moc"
