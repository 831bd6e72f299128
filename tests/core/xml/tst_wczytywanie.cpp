/*
 * Checks how scheme and group files are loaded: which ones open, which are refused, and which
 * message the user then sees. The tests change a fixture document, write it to a temporary
 * directory in a plain or protected container, and pass the path to WczytajSchemat, WczytajGrupe
 * or WczytajGrupeChroniona. Messages are collected by a test double and keys come from a scripted
 * password source, so nothing waits for a user. Both doubles are renewed by init before each test
 * and data row, and the password source has to be registered before a protected group is opened.
 */
#include "fikstury.h"
#include "plikitestowe.h"
#include "testsrodowisko.h"

#include "core/pliki/kodowanie.h"
#include "core/pliki/kompresja.h"
#include "core/pliki/kontenery.h"
#include "core/pliki/szyfr.h"
#include "core/program/srodowisko.h"
#include "core/xml/dtd.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

using Zmiana = std::function<void(XmlDokument&)>;
// Lets a data row carry a function that changes the fixture, so a refusal test needs one lambda
// per row instead of a file per case.
Q_DECLARE_METATYPE(Zmiana)

namespace {

// The loaders' messages are compared whole, so a wording changed in the program must be changed
// here too.
const QString uszkodzony = QStringLiteral("Wybrany plik jest uszkodzony lub niewłaściwy!");
const QString niezgodnosc = QStringLiteral("Wewnętrzna niezgodność pliku!");
// The same old file gets a different answer from each loader: as a scheme it can still be
// converted, as a group (the next text) it cannot be read.
const QString poprzedniSchemat
    = QStringLiteral("Wybrany plik został utworzony w poprzedniej wersji programu\r\n"
                     "i może być odczytany jedynie po przetworzeniu do nowej wersji!");
const QString poprzedniaGrupa = QStringLiteral("Wybrany plik został utworzony w poprzedniej wersji\r\n"
                                               "programu i nie może zostać odczytany!");
// Expected among the information messages, not the errors, because the file still opens.
const QString konwersja = QStringLiteral("Ten plik został zapisany przez starszą wersję Tervina Stelvar\r\n"
                                         "i zostanie skonwertowany do aktualnej wersji.");
const QString adres = QStringLiteral("anna.nowak@szkoła.pl");

// Stands in for the password prompt. It hands out the queued keys one at a time, and an empty
// queue acts as a user who cancels.
class Haslo final : public ZrodloHasla {
public:
    // These are keys as KluczZHasla derives them, not the passwords themselves.
    QStringList odpowiedzi;
    // Counts refused requests too, so a test can tell a cancelled prompt from one that was not
    // shown.
    int pytan = 0;
    bool PodajKlucz(QString& klucz, const QString&, const QByteArray&, const QString&) override
    {
        ++pytan;
        if (odpowiedzi.isEmpty())
            return false;
        klucz = odpowiedzi.takeFirst();
        return true;
    }
};

// Turns a current group into the earlier form by taking six attributes off each OSO. An OSO with
// the 20 attributes of the current form is left with 14, which the loader must recognise and fill
// up again.
void DoPoprzedniejPostaci(XmlDokument& d)
{
    for (XmlWezel oso : d.Korzen().Dziecko(3).Dziecko(0).Dzieci())
        for (const char* a : { "PE", "DW", "UZ", "ZR", "OD", "SP" })
            oso.UsunAtrybut(QString::fromLatin1(a));
}

} // namespace

class TestWczytywanie : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void schematZwartyIWciety_data();
    void schematZwartyIWciety();
    void schematOdrzucony_data();
    void schematOdrzucony();
    void grupaJakoSchemat();
    void grupaZwartaIWcieta_data();
    void grupaZwartaIWcieta();
    void grupaPoprzedniejPostaci();
    void grupaOdrzucona_data();
    void grupaOdrzucona();
    void poprzedniaWersjaProgramu();
    void plikiUszkodzone_data();
    void plikiUszkodzone();
    void encjaWAtrybucie_data();
    void encjaWAtrybucie();
    void chroniona();
    void chronionaWcieta();
    void chronionaPrzekonwertowana();
    void chronionaAnulowana();
    void chronionaUszkodzona();
    void chronionaNiepoprawna();

private:
    // The directory exists only after init has run, so this must not be used earlier.
    QString Plik(const QString& nazwa) const { return katalog->filePath(nazwa); }
    // The document in a plain container, written compact by the saver.
    QString ZapiszZwykly(const XmlDokument& d, const QString& nazwa);
    // The fixture's own text (indented) in a plain container.
    QString ZapiszTekst(const QByteArray& xml, const QString& nazwa);
    // Replaced for each test and data row, so the same file names can be used again without
    // meeting older files.
    std::unique_ptr<QTemporaryDir> katalog;
    // The Wez calls hand over the messages gathered so far and clear them, so a test that loads
    // several files can check one load at a time.
    std::unique_ptr<KomunikatyTestowe> komunikaty;
    Haslo haslo;
    const QString klucz = KluczZHasla(QStringLiteral("Tajne hasło"));
};

// Qt Test runs this before each test function and also before each row of a data-driven one.
void TestWczytywanie::init()
{
    katalog = std::make_unique<QTemporaryDir>();
    QVERIFY(katalog->isValid());
    komunikaty = KomunikatyTestowe::Nowe();
    // Assigning over the member empties the queue and the counter while the object keeps its
    // address, which is what gets registered next.
    haslo = Haslo();
    UstawZrodloHasla(&haslo);
}

void TestWczytywanie::cleanup()
{
    // The program holds a bare pointer to haslo, so it is withdrawn here before the test object
    // can go away.
    UstawZrodloHasla(nullptr);
    komunikaty.reset();
}

QString TestWczytywanie::ZapiszZwykly(const XmlDokument& d, const QString& nazwa)
{
    const QString sciezka = Plik(nazwa);
    // QVERIFY expands to a bare return and cannot be used in a function that returns a value,
    // hence qFatal, which ends the run.
    if (!ZapiszDokument(d, sciezka))
        qFatal("cannot save %s", qPrintable(sciezka));
    return sciezka;
}

QString TestWczytywanie::ZapiszTekst(const QByteArray& xml, const QString& nazwa)
{
    const QString sciezka = Plik(nazwa);
    const QString zrodlo = Plik(nazwa + QStringLiteral(".xml"));
    // The XML is first written beside the target under the name plus ".xml", since the packer
    // takes a file as its source. Its bytes go in as given, without passing through XmlDokument,
    // which keeps indentation and hand-made content intact.
    if (!ZapiszPlik(zrodlo, xml) || !ZapiszSpakowany(zrodlo, sciezka))
        qFatal("cannot pack %s", qPrintable(sciezka));
    return sciezka;
}

void TestWczytywanie::schematZwartyIWciety_data()
{
    QTest::addColumn<bool>("wciety");
    QTest::newRow("zwarty") << false;
    QTest::newRow("wciety") << true;
}

// The same scheme is loaded from compact and from indented text, and the results must be
// identical.
void TestWczytywanie::schematZwartyIWciety()
{
    QFETCH(bool, wciety);
    const QString sciezka = wciety
        ? ZapiszTekst(CzytajPlik(DaneTestowe(QStringLiteral("schemat.xml"))), "s.schemat2")
        : ZapiszZwykly(WczytajFiksture(QStringLiteral("schemat.xml")), "s.schemat2");
    XmlDokument d;
    QVERIFY(WczytajSchemat(sciezka, d));
    QVERIFY(komunikaty->WezBledy().isEmpty());
    // Children are addressed by position, so indentation kept as nodes would shift these indexes
    // in the "wciety" row.
    QCOMPARE(d.Korzen().Dziecko(1).Dziecko(0).Dziecko(1).LiczbaDzieci(), 2);
    QCOMPARE(d.Xml(), WczytajFiksture(QStringLiteral("schemat.xml")).Xml());
}

// Two kinds of refusal: a wrong, missing or differently cased TYPDOK gives the mismatch message,
// while a broken structure gives the damage message.
void TestWczytywanie::schematOdrzucony_data()
{
    QTest::addColumn<Zmiana>("zmiana");
    QTest::addColumn<QString>("komunikat");
    QTest::newRow("TYPDOK GRUPA2") << Zmiana([](XmlDokument& d) {
        d.Korzen().Dziecko(0).UstawAtrybut(QStringLiteral("TYPDOK"), QStringLiteral("GRUPA2"));
    }) << niezgodnosc;
    QTest::newRow("TYPDOK male litery") << Zmiana([](XmlDokument& d) {
        d.Korzen().Dziecko(0).UstawAtrybut(QStringLiteral("TYPDOK"), QStringLiteral("schemat2"));
    }) << niezgodnosc;
    QTest::newRow("bez TYPDOK") << Zmiana([](XmlDokument& d) {
        d.Korzen().Dziecko(0).UsunAtrybut(QStringLiteral("TYPDOK"));
    }) << niezgodnosc;
    // One attribute too many is enough to refuse the file, even though its value is empty.
    QTest::newRow("nadmiarowy atrybut P") << Zmiana([](XmlDokument& d) {
        d.Korzen()
            .WybierzJeden(QStringLiteral("//G[@NAZWA='Pisanie']/PTY/P"))
            .UstawAtrybut(QStringLiteral("X"), QString());
    }) << uszkodzony;
    QTest::newRow("brak LISTY") << Zmiana([](XmlDokument& d) { d.Korzen().Dziecko(2).Usun(); }) << uszkodzony;
}

void TestWczytywanie::schematOdrzucony()
{
    QFETCH(Zmiana, zmiana);
    QFETCH(QString, komunikat);
    XmlDokument schemat = WczytajFiksture(QStringLiteral("schemat.xml"));
    zmiana(schemat);
    XmlDokument d;
    QVERIFY(!WczytajSchemat(ZapiszZwykly(schemat, "s.schemat2"), d));
    // Comparing the whole list also proves that the user sees one message and not two.
    QCOMPARE(komunikaty->WezBledy(), QStringList { komunikat });
}

// Each loader is given the other's kind of file. The answer is the damage message, not the
// mismatch one that a scheme with just its TYPDOK altered would get.
void TestWczytywanie::grupaJakoSchemat()
{
    XmlDokument d;
    QVERIFY(!WczytajSchemat(ZapiszZwykly(WczytajFiksture(QStringLiteral("grupa.xml")), "g.schemat2"), d));
    QCOMPARE(komunikaty->WezBledy(), QStringList { uszkodzony });
    bool przekonwertowany = true;
    QVERIFY(!WczytajGrupe(
        ZapiszZwykly(WczytajFiksture(QStringLiteral("schemat.xml")), "s.grupa2"), d, przekonwertowany));
    QCOMPARE(komunikaty->WezBledy(), QStringList { uszkodzony });
}

void TestWczytywanie::grupaZwartaIWcieta_data()
{
    QTest::addColumn<bool>("wcieta");
    QTest::newRow("zwarta") << false;
    QTest::newRow("wcieta") << true;
}

void TestWczytywanie::grupaZwartaIWcieta()
{
    QFETCH(bool, wcieta);
    const QString sciezka = wcieta
        ? ZapiszTekst(CzytajPlik(DaneTestowe(QStringLiteral("grupa.xml"))), "g.grupa2")
        : ZapiszZwykly(WczytajFiksture(QStringLiteral("grupa.xml")), "g.grupa2");
    XmlDokument d;
    // Starts at the opposite of the expected result, so the check below fails if the loader leaves
    // the flag unset.
    bool przekonwertowany = true;
    QVERIFY(WczytajGrupe(sciezka, d, przekonwertowany));
    QVERIFY(!przekonwertowany);
    QVERIFY(komunikaty->WezBledy().isEmpty());
    QVERIFY(komunikaty->WezInformacje().isEmpty());
    QCOMPARE(d.Xml(), WczytajFiksture(QStringLiteral("grupa.xml")).Xml());
}

// A group in the earlier form opens, is completed in memory and is reported as converted, with one
// information message and no error.
void TestWczytywanie::grupaPoprzedniejPostaci()
{
    XmlDokument grupa = WczytajFiksture(QStringLiteral("grupa.xml"));
    DoPoprzedniejPostaci(grupa);
    XmlDokument d;
    bool przekonwertowany = false;
    QVERIFY(WczytajGrupe(ZapiszZwykly(grupa, "g.grupa2"), d, przekonwertowany));
    QVERIFY(przekonwertowany);
    QCOMPARE(komunikaty->WezInformacje(), QStringList { konwersja });
    QVERIFY(komunikaty->WezBledy().isEmpty());
    for (const XmlWezel& oso : d.Korzen().Dziecko(3).Dziecko(0).Dzieci()) {
        // 14 attributes remained in the file and the loader adds the missing six.
        QCOMPARE(oso.LiczbaAtrybutow(), 20);
        // Position 16 is where the OSO prototype has UZ; on conversion it receives the current
        // user's name.
        QCOMPARE(oso.AtrybutNr(16), Program().NazwaUzytkownika);
    }
    // Saved again, it opens as a current group.
    XmlDokument znowu;
    QVERIFY(WczytajGrupe(ZapiszZwykly(d, "g2.grupa2"), znowu, przekonwertowany));
    // The flag was still true from the first load, so the loader must clear it for a file that
    // needs no conversion.
    QVERIFY(!przekonwertowany);
    QVERIFY(komunikaty->WezInformacje().isEmpty());
}

void TestWczytywanie::grupaOdrzucona_data()
{
    QTest::addColumn<Zmiana>("zmiana");
    QTest::newRow("G bez OCY") << Zmiana(
        [](XmlDokument& d) { d.Korzen().WybierzJeden(QStringLiteral("//G[@NAZWA='Czytanie']/OCY")).Usun(); });
    // Taking six attributes from each OSO and giving PE back to one leaves that one matching
    // neither the earlier nor the current form. A half-converted group must be refused, not
    // completed.
    QTest::newRow("zadna postac GRUPA") << Zmiana([](XmlDokument& d) {
        DoPoprzedniejPostaci(d);
        d.Korzen().WybierzJeden(QStringLiteral("//OSO")).UstawAtrybut(QStringLiteral("PE"), QString());
    });
    QTest::newRow("bez GRUPA") << Zmiana([](XmlDokument& d) { d.Korzen().Dziecko(3).Usun(); });
}

void TestWczytywanie::grupaOdrzucona()
{
    QFETCH(Zmiana, zmiana);
    XmlDokument grupa = WczytajFiksture(QStringLiteral("grupa.xml"));
    zmiana(grupa);
    XmlDokument d;
    bool przekonwertowany = true;
    QVERIFY(!WczytajGrupe(ZapiszZwykly(grupa, "g.grupa2"), d, przekonwertowany));
    QCOMPARE(komunikaty->WezBledy(), QStringList { uszkodzony });
    QVERIFY(komunikaty->WezInformacje().isEmpty());
    // The flag must be false after a refusal too; otherwise a caller could treat a group that was
    // not opened as modified.
    QVERIFY(!przekonwertowany);
}

// Builds a file of the earlier program version by hand: its own header, then the compressed text
// in UTF-16 with a two-byte zero at the end.
void TestWczytywanie::poprzedniaWersjaProgramu()
{
    const QString tekst = QString::fromUtf8(WczytajFiksture(QStringLiteral("schemat.xml")).Xml());
    // QString stores 16-bit units, so the byte count is twice the length. QByteArray copies the
    // bytes.
    QByteArray utf16(reinterpret_cast<const char*>(tekst.utf16()), tekst.size() * 2);
    QByteArray strumien;
    QVERIFY(Kompresuj(utf16 + QByteArray(2, '\0'), strumien));
    const QString sciezka = Plik(QStringLiteral("stary.schemat"));
    QVERIFY(ZapiszPlik(sciezka, NaglowekPoprzedni + strumien));
    XmlDokument d;
    QVERIFY(!WczytajSchemat(sciezka, d));
    QCOMPARE(komunikaty->WezBledy(), QStringList { poprzedniSchemat });
    bool przekonwertowany = true;
    QVERIFY(!WczytajGrupe(sciezka, d, przekonwertowany));
    QCOMPARE(komunikaty->WezBledy(), QStringList { poprzedniaGrupa });
    // A previous-version header on a protected-group path is damage.
    QString k, e;
    QVERIFY(!WczytajGrupeChroniona(sciezka, d, k, e, przekonwertowany));
    QCOMPARE(komunikaty->WezBledy(), QStringList { uszkodzony });
    // The header settles the matter, so the user must not be asked for a password first.
    QCOMPARE(haslo.pytan, 0);
}

void TestWczytywanie::plikiUszkodzone_data()
{
    QByteArray strumien;
    // The stream itself is valid but the XML in it is never closed, so that row gets past
    // decompression and fails in the parser.
    Kompresuj("<DOKUMENT><INFO>", strumien);
    // The rows fail at successive stages: too few bytes, unknown header, nothing after the header,
    // a stream that does not unpack, XML that does not parse. The last row has the header of a
    // protected file, which the plain loaders must refuse as well.
    QTest::addColumn<QByteArray>("bajty");
    QTest::newRow("9 bajtow") << QByteArray("TQ2k+2DY|");
    QTest::newRow("obcy naglowek") << QByteArray("0123456789abcdef");
    QTest::newRow("sam naglowek") << NaglowekZwykly;
    QTest::newRow("zly strumien") << NaglowekZwykly + QByteArray("nie zlib");
    QTest::newRow("niedomkniety xml") << NaglowekZwykly + strumien;
    QTest::newRow("chroniony") << NaglowekChroniony + QByteArray(40, 'x');
}

void TestWczytywanie::plikiUszkodzone()
{
    QFETCH(QByteArray, bajty);
    const QString sciezka = Plik(QStringLiteral("zly.plik"));
    QVERIFY(ZapiszPlik(sciezka, bajty));
    XmlDokument d;
    QVERIFY(!WczytajSchemat(sciezka, d));
    bool przekonwertowany = true;
    QVERIFY(!WczytajGrupe(sciezka, d, przekonwertowany));
    // One message from each loader, in order of the calls.
    QCOMPARE(komunikaty->WezBledy(), (QStringList { uszkodzony, uszkodzony }));
    // A file that does not exist is reported with the same text as a damaged one.
    QVERIFY(!WczytajSchemat(Plik(QStringLiteral("nie ma.schemat2")), d));
    QCOMPARE(komunikaty->WezBledy(), QStringList { uszkodzony });
}

// Each row names an attribute that the loader would meet at a different depth, in both kinds of
// document and in both containers.
void TestWczytywanie::encjaWAtrybucie_data()
{
    QTest::addColumn<QString>("fikstura");
    QTest::addColumn<QString>("xpath");
    QTest::addColumn<QString>("atrybut");
    QTest::addColumn<bool>("chroniona");
    QTest::newRow("schemat, G NAZWA") << u"schemat.xml"_s << u"//G"_s << u"NAZWA"_s << false;
    QTest::newRow("grupa, GRUPA NAZWA") << u"grupa.xml"_s << u"/*/GRUPA"_s << u"NAZWA"_s << false;
    QTest::newRow("grupa, G NAZWA") << u"grupa.xml"_s << u"//G[@NAZWA='Czytanie']"_s << u"NAZWA"_s << false;
    QTest::newRow("grupa, OSO NA") << u"grupa.xml"_s << u"//OSO"_s << u"NA"_s << false;
    QTest::newRow("chroniona, OSO NA") << u"grupa.xml"_s << u"//OSO"_s << u"NA"_s << true;
}

// A few kilobytes whose attribute would expand to 100 MB at every read:
// refused as damaged, before any of it is used.
void TestWczytywanie::encjaWAtrybucie()
{
    QFETCH(QString, fikstura);
    QFETCH(QString, xpath);
    QFETCH(QString, atrybut);
    QFETCH(bool, chroniona);
    XmlDokument wzor = WczytajFiksture(fikstura);
    // A marker is set through the document first and exchanged in the serialised text afterwards,
    // because the declaration and the reference have to be present in the file's bytes.
    wzor.Korzen().WybierzJeden(xpath).UstawAtrybut(atrybut, u"@@@"_s);
    const QByteArray xml = ZEncjaWAtrybucie(wzor.Xml(), "@@@");
    // Keeps the file itself under 65536 bytes, so that a refusal cannot be put down to the size of
    // the input.
    QVERIFY(xml.size() < 64 * 1024);
    const bool schemat = fikstura == u"schemat.xml"_s;
    const QString nazwa = schemat ? u"obcy.schemat2"_s : u"obca.grupa2"_s;
    XmlDokument d;
    bool przekonwertowany = true;
    if (chroniona) {
        const QString zrodlo = Plik(u"obca.xml"_s);
        const QString sciezka = Plik(nazwa);
        QVERIFY(ZapiszPlik(zrodlo, xml));
        QVERIFY(ZapiszChroniony(zrodlo, sciezka, adres, klucz));
        // The key is the right one, so decryption succeeds and the refusal comes from the content.
        haslo.odpowiedzi = { klucz };
        QString k, e;
        QVERIFY(!WczytajGrupeChroniona(sciezka, d, k, e, przekonwertowany));
    } else if (schemat) {
        QVERIFY(!WczytajSchemat(ZapiszTekst(xml, nazwa), d));
    } else {
        QVERIFY(!WczytajGrupe(ZapiszTekst(xml, nazwa), d, przekonwertowany));
    }
    QCOMPARE(komunikaty->WezBledy(), QStringList { uszkodzony });
    QVERIFY(komunikaty->WezInformacje().isEmpty());
    // The caller's document must stay empty after a refusal, with nothing of the file left in it.
    QVERIFY(d.Pusty());
}

// The loader returns the key and the address along with the document; both must equal what the
// file was saved with.
void TestWczytywanie::chroniona()
{
    const QString sciezka = Plik(QStringLiteral("c.grupa2"));
    QVERIFY(ZapiszDokumentChroniony(WczytajFiksture(QStringLiteral("grupa.xml")), sciezka, adres, klucz));
    haslo.odpowiedzi = { klucz };
    XmlDokument d;
    QString k, e;
    bool przekonwertowany = true;
    QVERIFY(WczytajGrupeChroniona(sciezka, d, k, e, przekonwertowany));
    QCOMPARE(k, klucz);
    QCOMPARE(e, adres);
    QVERIFY(!przekonwertowany);
    QVERIFY(komunikaty->WezBledy().isEmpty());
    QCOMPARE(d.Xml(), WczytajFiksture(QStringLiteral("grupa.xml")).Xml());
}

// A wrong key is not the end: the loader gives an information message, asks again and opens the
// file with the second key. That makes two requests and no error.
void TestWczytywanie::chronionaWcieta()
{
    const QString zrodlo = Plik(QStringLiteral("g.xml"));
    const QString sciezka = Plik(QStringLiteral("c.grupa2"));
    QVERIFY(ZapiszPlik(zrodlo, CzytajPlik(DaneTestowe(QStringLiteral("grupa.xml")))));
    QVERIFY(ZapiszChroniony(zrodlo, sciezka, adres, klucz));
    haslo.odpowiedzi = { KluczZHasla(QStringLiteral("złe")), klucz };
    XmlDokument d;
    QString k, e;
    bool przekonwertowany = true;
    QVERIFY(WczytajGrupeChroniona(sciezka, d, k, e, przekonwertowany));
    QCOMPARE(haslo.pytan, 2);
    QCOMPARE(komunikaty->WezInformacje(),
        QStringList { QStringLiteral("Hasło nieprawidłowe lub plik uszkodzony!") });
    QVERIFY(komunikaty->WezBledy().isEmpty());
    QCOMPARE(d.Xml(), WczytajFiksture(QStringLiteral("grupa.xml")).Xml());
}

// Conversion works in the same way behind a password: the message and the flag match those of a
// plain group, and the first OSO is back to 20 attributes.
void TestWczytywanie::chronionaPrzekonwertowana()
{
    XmlDokument grupa = WczytajFiksture(QStringLiteral("grupa.xml"));
    DoPoprzedniejPostaci(grupa);
    const QString sciezka = Plik(QStringLiteral("c.grupa2"));
    QVERIFY(ZapiszDokumentChroniony(grupa, sciezka, adres, klucz));
    haslo.odpowiedzi = { klucz };
    XmlDokument d;
    QString k, e;
    bool przekonwertowany = false;
    QVERIFY(WczytajGrupeChroniona(sciezka, d, k, e, przekonwertowany));
    // Marked modified like a plain group, so that saving writes the current form.
    QVERIFY(przekonwertowany);
    QCOMPARE(komunikaty->WezInformacje(), QStringList { konwersja });
    QCOMPARE(d.Korzen().Dziecko(3).Dziecko(0).Dziecko(0).LiczbaAtrybutow(), 20);
}

// No answer is queued, so the first request returns false. Cancelling is a choice and not a fault:
// the loader gives up after one question, shows nothing and leaves the flag false.
void TestWczytywanie::chronionaAnulowana()
{
    const QString sciezka = Plik(QStringLiteral("c.grupa2"));
    QVERIFY(ZapiszDokumentChroniony(WczytajFiksture(QStringLiteral("grupa.xml")), sciezka, adres, klucz));
    XmlDokument d;
    QString k, e;
    bool przekonwertowany = true;
    QVERIFY(!WczytajGrupeChroniona(sciezka, d, k, e, przekonwertowany));
    QCOMPARE(haslo.pytan, 1);
    QVERIFY(komunikaty->WezBledy().isEmpty());
    QVERIFY(komunikaty->WezInformacje().isEmpty());
    QVERIFY(!przekonwertowany);
}

void TestWczytywanie::chronionaUszkodzona()
{
    // Lengths that leave no payload: damaged before any password is asked.
    const QString sciezka = Plik(QStringLiteral("c.grupa2"));
    QByteArray bajty = NaglowekChroniony;
    // Two lengths of 4 claim all 8 bytes that follow, which leaves 0 for the payload. The explicit
    // size of 8 is needed because the literal contains zero bytes, where QByteArray would
    // otherwise stop.
    bajty += QByteArray("\x04\0\0\0\x04\0\0\0", 8) + QByteArray(8, 'x');
    QVERIFY(ZapiszPlik(sciezka, bajty));
    XmlDokument d;
    QString k, e;
    bool przekonwertowany = true;
    QVERIFY(!WczytajGrupeChroniona(sciezka, d, k, e, przekonwertowany));
    QCOMPARE(komunikaty->WezBledy(), QStringList { uszkodzony });
    QCOMPARE(haslo.pytan, 0);
    QVERIFY(!WczytajGrupeChroniona(Plik(QStringLiteral("nie ma.grupa2")), d, k, e, przekonwertowany));
    QCOMPARE(komunikaty->WezBledy(), QStringList { uszkodzony });
}

// The right key does not replace the structure check: a group whose G lacks OCY is refused here
// just like the plain file in grupaOdrzucona.
void TestWczytywanie::chronionaNiepoprawna()
{
    XmlDokument grupa = WczytajFiksture(QStringLiteral("grupa.xml"));
    grupa.Korzen().WybierzJeden(QStringLiteral("//G[@NAZWA='Czytanie']/OCY")).Usun();
    const QString sciezka = Plik(QStringLiteral("c.grupa2"));
    QVERIFY(ZapiszDokumentChroniony(grupa, sciezka, adres, klucz));
    haslo.odpowiedzi = { klucz };
    XmlDokument d;
    QString k, e;
    bool przekonwertowany = true;
    QVERIFY(!WczytajGrupeChroniona(sciezka, d, k, e, przekonwertowany));
    QCOMPARE(komunikaty->WezBledy(), QStringList { uszkodzony });
}

// The class with Q_OBJECT is defined in a .cpp, so its generated moc code is included after it;
// without that include the test would not link.
TERVINA_TEST_MAIN(TestWczytywanie)
#include "tst_wczytywanie.moc"
