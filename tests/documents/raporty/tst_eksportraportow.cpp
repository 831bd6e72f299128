/*
 * Checks the export of a report to text files: how names turn into file and folder names, which
 * bytes reach the disk, and when a group's export goes on or stops. The name tests run through
 * data tables, while the writing tests use a temporary folder and read the bytes back. The group
 * tests start from a class with an open report and hand the export two parallel lists, pupil ids
 * and shown names. They then compare the returned file list and abort flag with the collected
 * messages and the folder's contents.
 */
#include "../klasatestowa.h"
#include "testsrodowisko.h"

#include "documents/raporty/budowaraportu.h"
#include "documents/raporty/eksportraportow.h"
#include "documents/raporty/otwartyraport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Reads without text mode, so the CR LF pairs stay visible on every platform. A file that cannot
// be opened gives "(brak)", which tells it from an empty one.
QByteArray Zawartosc(const QString& sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray("(brak)");
}

// The group of four, Jan Kowalski twice, with its first collective report
// open.
struct KlasaZRaportem : KlasaTestowa {
    KlasaZRaportem()
        : KlasaTestowa(4)
    {
        // The export takes no report argument, only the group's state, so a report has to be open
        // in it first.
        NowyRaportTekstowy(stan, KontekstRozwijaniaGrupy(stan, nullptr), u"1OTTNN|2009-01-20 10:00:00|"_s);
    }
    // The ids stand in the order of the OSOBY children, so an index into this list is also the
    // position that Tekst takes.
    QStringList Id() const
    {
        QStringList id;
        for (const XmlWezel& oso : stan.WezelOSOBY.Dzieci())
            id.append(oso.Atrybut(u"ID"_s));
        return id;
    }
    // The bytes expected for one pupil. Existing CR LF pairs shrink to LF first, otherwise the
    // second step would make CR CR LF of them. The closing break is added even to an empty text,
    // for which the export writes no bytes, so this fits only pupils who have a text.
    QByteArray Tekst(int osoba) const
    {
        return TekstOsobyRaportu(stan, osoba)
                   .Tekst()
                   .replace(u"\r\n"_s, u"\n"_s)
                   .replace(u"\n"_s, u"\r\n"_s)
                   .toUtf8()
            + "\r\n";
    }
};

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table
// first, and its namesake then runs once for each row; the QFETCH names and types must match the
// columns.
class TestEksportRaportow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { PrzygotujFolderyTestu(); }
    void bezpiecznaNazwa_data();
    void bezpiecznaNazwa();
    void nazwaPliku_data();
    void nazwaPliku();
    void wierszeZCrLf_data();
    void wierszeZCrLf();
    void nieudanyZapisZostawiaPlik();
    void katalogEksportu();
    void katalogEksportuZObcegoPliku_data();
    void katalogEksportuZObcegoPliku();
    void eksportGrupy();
    void nazwyOsobWKatalogu();
    void bladZapisuPrzerywa();
};

void TestEksportRaportow::bezpiecznaNazwa_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("wynik");
    QTest::newRow("polskie litery, nawiasy, kropki")
        << u"Świadectwo (klasa 1-3) v.2_a"_s << u"Świadectwo (klasa 1-3) v.2_a"_s;
    // Comma, slash, colon and backslash each become one underscore, so four characters give four
    // underscores, and the spaces stay.
    QTest::newRow("przecinki, ukośniki, dwukropki")
        << u"Semestr I, śródroczna/roczna: 2024\\5"_s << u"Semestr I_ śródroczna_roczna_ 2024_5"_s;
    QTest::newRow("litery spoza polskich") << u"Müller ß"_s << u"M_ller _"_s;
    QTest::newRow("kropka") << u"."_s << u"_"_s;
    // A name of dots alone turns into a single underscore, not one for each dot, so this level of
    // the path cannot mean the parent folder.
    QTest::newRow("dwie kropki") << u".."_s << u"_"_s;
}

void TestEksportRaportow::bezpiecznaNazwa()
{
    QFETCH(QString, tekst);
    QFETCH(QString, wynik);
    QCOMPARE(BezpiecznaNazwaOceny(tekst), wynik);
}

void TestEksportRaportow::nazwaPliku_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("wynik");
    QTest::newRow("zwykła") << u"Wiśniewska Ola"_s << u"Wiśniewska Ola"_s;
    // Leading dots and the slashes are replaced, dots further in are kept: ".." gives "__", "/"
    // gives "_", the second ".." stays.
    QTest::newRow("ukośniki") << u"../../etc/x Jan"_s << u"___.._etc_x Jan"_s;
    QTest::newRow("ukośnik wsteczny") << u"a\\b"_s << u"a_b"_s;
    QTest::newRow("znaki sterujące") << u"a\nb\tc\u0001"_s << u"a_b_c_"_s;
    // Unlike the assessment's name above, a name of dots or spaces alone gives an empty result,
    // which tells the caller that there is no file name.
    QTest::newRow("kropka") << u"."_s << QString();
    QTest::newRow("dwie kropki z odstępami") << u" .. "_s << QString();
    QTest::newRow("pusta") << u" "_s << QString();
}

void TestEksportRaportow::nazwaPliku()
{
    QFETCH(QString, nazwa);
    QFETCH(QString, wynik);
    QCOMPARE(NazwaPlikuZNazwy(nazwa), wynik);
}

void TestEksportRaportow::wierszeZCrLf_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QByteArray>("bajty");
    QTest::newRow("trzy końce wierszy") << u"a\r\nb\nc\rd"_s << QByteArray("a\r\nb\r\nc\r\nd\r\n");
    // The closing break is added even where the text already ends in one, so "a\n" gives two
    // breaks. Only the empty text gets none.
    QTest::newRow("koniec na końcu") << u"a\n"_s << QByteArray("a\r\n\r\n");
    QTest::newRow("pusty") << QString() << QByteArray();
    QTest::newRow("UTF-8") << u"Łódź"_s << u"Łódź\r\n"_s.toUtf8();
}

void TestEksportRaportow::wierszeZCrLf()
{
    QFETCH(QString, tekst);
    QFETCH(QByteArray, bajty);
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(u"r.txt"_s);
    // The older content shows that the second call replaces the file; for the empty row it shows
    // that the file is really emptied.
    QVERIFY(ZapiszTekstRaportu(sciezka, u"stary"_s));
    QVERIFY(ZapiszTekstRaportu(sciezka, tekst));
    QCOMPARE(Zawartosc(sciezka), bajty);
}

void TestEksportRaportow::nieudanyZapisZostawiaPlik()
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(u"r.txt"_s);
    QVERIFY(ZapiszTekstRaportu(sciezka, u"stary"_s));
    // This stops new files from being made in the folder, while the rights of the old file itself
    // stay as they were.
    QFile::setPermissions(katalog.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool zapisany = ZapiszTekstRaportu(sciezka, u"nowy"_s);
    // The rights come back before any check can leave the function, since QTemporaryDir must be
    // able to delete the file at the end.
    QFile::setPermissions(katalog.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (zapisany)
        QSKIP("the folder's permissions do not bind this user");
    QCOMPARE(Zawartosc(sciezka), QByteArray("stary\r\n"));
}

void TestEksportRaportow::katalogEksportu()
{
    KlasaZRaportem klasa;
    klasa.stan.NazwaPliku = u"1a"_s;
    QCOMPARE(KatalogEksportuRaportu(klasa.stan, u"/dom/Moje oceny/"_s, u"Semestr I, śródroczna"_s),
        u"/dom/Moje oceny/Eksportowane raporty/1a/Semestr I_ śródroczna/Raport 1/"_s);
    // An untitled group has no name level.
    klasa.stan.NazwaPliku.clear();
    // The empty name still leaves its separator, hence the double slash in the expected path.
    QCOMPARE(
        KatalogEksportuRaportu(klasa.stan, u"/m/"_s, u"a/b"_s), u"/m/Eksportowane raporty//a_b/Raport 1/"_s);
}

// The record's id comes from the file: only its number names the folder,
// and a folder that would lie outside the export's is none.
void TestEksportRaportow::katalogEksportuZObcegoPliku_data()
{
    QTest::addColumn<QString>("nazwaPliku");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("katalog");
    const QString eksporty = u"/dom/Moje oceny/Eksportowane raporty/"_s;
    QTest::newRow("liczba") << u"1a"_s << u"12"_s << eksporty + u"1a/_/Raport 12/"_s;
    // An id that is not a number as a whole falls back to 1. The next row gives 1 as well, not the
    // 3 it begins with, while -4 is a number and is kept.
    QTest::newRow("wyjście z folderu") << u"1a"_s << u"/../../../../.."_s << eksporty + u"1a/_/Raport 1/"_s;
    QTest::newRow("liczba i ścieżka") << u"1a"_s << u"3/../../x"_s << eksporty + u"1a/_/Raport 1/"_s;
    QTest::newRow("ujemna") << u"1a"_s << u"-4"_s << eksporty + u"1a/_/Raport -4/"_s;
    // With ".." the path would climb out of "Eksportowane raporty", so the result is empty. A
    // single dot stays inside and is left in the path.
    QTest::newRow("grupa \"..\"") << u".."_s << u"1"_s << QString();
    QTest::newRow("grupa \".\"") << u"."_s << u"1"_s << eksporty + u"./_/Raport 1/"_s;
}

void TestEksportRaportow::katalogEksportuZObcegoPliku()
{
    QFETCH(QString, nazwaPliku);
    QFETCH(QString, id);
    QFETCH(QString, katalog);
    KlasaZRaportem klasa;
    klasa.stan.NazwaPliku = nazwaPliku;
    RekordOtwartegoRaportu(klasa.stan).UstawAtrybut(u"ID"_s, id);
    // The state remembers the open record by its id, so after the id changes the report is closed
    // and loaded again to take up the new one.
    ZamknijRaport(klasa.stan);
    WczytajRaport(klasa.stan, 0, 0);
    QCOMPARE(KatalogEksportuRaportu(klasa.stan, u"/dom/Moje oceny/"_s, u".."_s), katalog);
}

void TestEksportRaportow::eksportGrupy()
{
    KlasaZRaportem klasa;
    QTemporaryDir katalog;
    KomunikatyTestowe komunikaty;
    // In the order of the pupils list: both Jans, the second one last.
    const QStringList id = klasa.Id();
    // The id 99 belongs to no pupil. Position 3 comes before position 0, so the order of export
    // differs from the order in the group.
    const QStringList kolejnosc { id.at(3), id.at(1), id.at(2), u"99"_s, id.at(0) };
    const WynikEksportu wynik = EksportujRaportGrupy(klasa.stan, KontekstRozwijaniaGrupy(klasa.stan, nullptr),
        kolejnosc, { u"Jan Kowalski"_s, u"Ala Nowak"_s, u"Ola Wiśniewska"_s, u"Nikt"_s, u"Jan Kowalski"_s },
        katalog.path() + u"/"_s);
    QVERIFY(!wynik.przerwany);
    // The number in brackets follows the order of export: the Jan at position 3 comes first and
    // keeps the plain name, the one at position 0 gets "(2)". The unknown pupil costs one message
    // and no abort.
    QCOMPARE(wynik.pliki,
        (QStringList {
            u"Kowalski Jan.txt"_s, u"Nowak Ala.txt"_s, u"Wiśniewska Ola.txt"_s, u"Kowalski Jan (2).txt"_s }));
    QCOMPARE(komunikaty.WezBledy(), QStringList { u"Błąd eksportu raportu dla osoby: Nikt"_s });
    QCOMPARE(Zawartosc(katalog.filePath(u"Kowalski Jan.txt"_s)), klasa.Tekst(3));
    QCOMPARE(Zawartosc(katalog.filePath(u"Kowalski Jan (2).txt"_s)), klasa.Tekst(0));
    QCOMPARE(Zawartosc(katalog.filePath(u"Nowak Ala.txt"_s)), klasa.Tekst(1));
    QVERIFY(Zawartosc(katalog.filePath(u"Nowak Ala.txt"_s)).startsWith("OCENA: Semestr I, śródroczna\r\n"));
}

// A surname is the user's text: it names one file in the folder and no
// other place, and one that names nothing gives the pupil's error.
void TestEksportRaportow::nazwyOsobWKatalogu()
{
    KlasaZRaportem klasa;
    XmlWezel jan = klasa.stan.WezelOSOBY.Dziecko(0);
    XmlWezel ala = klasa.stan.WezelOSOBY.Dziecko(1);
    jan.UstawAtrybut(u"NA"_s, u"../../x"_s);
    ala.UstawAtrybut(u"NA"_s, u"."_s);
    // The surname "." alone would still leave the first name to build a file name from; with this
    // value too, nothing usable is left.
    ala.UstawAtrybut(u"I1"_s, u"-1"_s);
    QTemporaryDir nadrzedny;
    // Two levels down, so that "../../x" taken literally would land in the outer folder, which is
    // checked below.
    const QString katalog = nadrzedny.filePath(u"a/b/"_s);
    QVERIFY(QDir().mkpath(katalog));
    KomunikatyTestowe komunikaty;
    const WynikEksportu wynik = EksportujRaportGrupy(klasa.stan, KontekstRozwijaniaGrupy(klasa.stan, nullptr),
        klasa.Id().mid(0, 2), { u"Jan"_s, u"Ala"_s }, katalog);
    QCOMPARE(wynik.pliki, QStringList { u"___.._x Jan.txt"_s });
    // Hidden files are listed too, since a name beginning with a dot would otherwise go unseen on
    // Unix.
    QCOMPARE(QDir(katalog).entryList(QDir::Files | QDir::Hidden), wynik.pliki);
    QCOMPARE(QDir(nadrzedny.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(komunikaty.WezBledy(), QStringList { u"Błąd eksportu raportu dla osoby: Ala"_s });
}

// A failed write ends the whole export, unlike a pupil without a usable name. The file already
// written stays in the list, and the pupils after the failure get none.
void TestEksportRaportow::bladZapisuPrzerywa()
{
    KlasaZRaportem klasa;
    QTemporaryDir katalog;
    // A folder in the place of the second file: it cannot be written.
    QVERIFY(QDir(katalog.path()).mkdir(u"Nowak Ala.txt"_s));
    KomunikatyTestowe komunikaty;
    // The shown names are mere numbers, yet the file is called "Kowalski Jan.txt": file names come
    // from the pupils' records, not from this list.
    const WynikEksportu wynik = EksportujRaportGrupy(klasa.stan, KontekstRozwijaniaGrupy(klasa.stan, nullptr),
        klasa.Id(), { u"1"_s, u"2"_s, u"3"_s, u"4"_s }, katalog.path() + u"/"_s);
    QVERIFY(wynik.przerwany);
    QCOMPARE(wynik.pliki, QStringList { u"Kowalski Jan.txt"_s });
    QCOMPARE(komunikaty.WezBledy(), QStringList { u"Błąd zapisu pliku!"_s });
    QVERIFY(!QFile::exists(katalog.filePath(u"Wiśniewska Ola.txt"_s)));
}

TERVINA_TEST_MAIN(TestEksportRaportow)
#include "tst_eksportraportow.moc"
