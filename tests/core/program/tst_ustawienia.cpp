/*
 * Checks how settings pass between disk and the running program. PlikIni is tested alone first,
 * then the Ustawienia getters over a hand-written Ustawienia.ini, then WczytajUstawienia and
 * ZapiszUstawienia, which carry the values into and out of the shared Srodowisko. The tests at the
 * end cover the plain line lists and the word list. Files go to a fresh temporary folder made by
 * init(), but the object behind Program() and the key behind KluczPubliczny() outlive a single
 * test.
 */
#include "plikitestowe.h"
#include "testsrodowisko.h"

#include "core/pliki/szyfr.h"
#include "core/program/plikini.h"
#include "core/program/srodowisko.h"
#include "core/program/ustawienia.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

} // namespace

// Qt Test feeds the rows of a slot ending in _data to the slot of the same name without it. QFETCH
// finds a column by name, so both must agree.
class TestUstawienia : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();

    void plikIniCzyta_data();
    void plikIniCzyta();
    void plikIniZachowujeObce();
    void plikIniWartosciWracajaBezZmian_data();
    void plikIniWartosciWracajaBezZmian();
    void plikIniPrzetrwaZapis_data();
    void plikIniPrzetrwaZapis();

    void domyslne();
    void flagi_data();
    void flagi();
    void rozmiarCzcionki_data();
    void rozmiarCzcionki();
    void ostatniePliki();

    void wczytanieDoProgramu();
    void zapisNaWyjsciu();
    void pierwszeUruchomienieRazTylko();
    void serwerBiblioteki_data();
    void serwerBiblioteki();
    void kontaBibliotekiTylkoCzytane();

    void listyKoncaWierszy_data();
    void listyKoncaWierszy();
    void listaZapisCrLf();
    void listaZeZnacznikiemKolejnosci();
    void listaBrakujaca();
    void slowaZeWspolnego();

private:
    // Ends with a slash, so a bare file name can be appended.
    QString katalog;
    // Owns the folder behind katalog; replacing it deletes the previous folder and its files.
    std::unique_ptr<QTemporaryDir> tymczasowy;
};

// Qt Test runs this before each test function and each data row, so a file written by one row is
// gone for the next. Only the folder fields of the shared Srodowisko are set: the others keep what
// an earlier test left in them.
void TestUstawienia::init()
{
    tymczasowy = std::make_unique<QTemporaryDir>();
    katalog = tymczasowy->path() + QLatin1Char('/');
    QDir(katalog).mkpath(QStringLiteral("wspolny"));
    Srodowisko& s = Program();
    s.KatalogUzytkownika = katalog;
    s.KatalogWspolny = katalog + QStringLiteral("wspolny/");
    s.KatalogPoczatkowy = katalog + QStringLiteral("oceny/");
    s.KatalogOdczytywany.clear();
}

// The value "brak" is the fallback that the test passes to Wartosc, so those rows mean that the
// key was not found.
void TestUstawienia::plikIniCzyta_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("wartosc");
    QTest::newRow("zwykly") << QStringLiteral("[Ogolne]\r\nKlucz=abc\r\n") << QStringLiteral("abc");
    QTest::newRow("same LF") << QStringLiteral("[Ogolne]\nKlucz=abc\n") << QStringLiteral("abc");
    QTest::newRow("same CR") << QStringLiteral("[Ogolne]\rKlucz=abc\r") << QStringLiteral("abc");
    QTest::newRow("litery nazw") << QStringLiteral("[ogolne]\nKLUCZ=abc") << QStringLiteral("abc");
    // Blanks are dropped around the header, the name inside it, the key and the value. The next
    // row shows that quotes keep them: " abc " comes back with its spaces.
    QTest::newRow("odstepy") << QStringLiteral("  [ Ogolne ]  \n  Klucz  =  abc  \n")
                             << QStringLiteral("abc");
    QTest::newRow("cudzyslow") << QStringLiteral("[Ogolne]\nKlucz=\" abc \"") << QStringLiteral(" abc ");
    QTest::newRow("rownasie w wartosci") << QStringLiteral("[Ogolne]\nKlucz=a=b") << QStringLiteral("a=b");
    QTest::newRow("pierwszy wygrywa") << QStringLiteral("[Ogolne]\nKlucz=1\nKlucz=2") << QStringLiteral("1");
    QTest::newRow("inna sekcja") << QStringLiteral("[Inna]\nKlucz=1") << QStringLiteral("brak");
    QTest::newRow("komentarz") << QStringLiteral("[Ogolne]\n;Klucz=1") << QStringLiteral("brak");
    // The key is present, so the result is empty and not the fallback.
    QTest::newRow("pusta wartosc") << QStringLiteral("[Ogolne]\nKlucz=") << QString();
    QTest::newRow("bom") << QStringLiteral("\uFEFF[Ogolne]\nKlucz=abc") << QStringLiteral("abc");
}

void TestUstawienia::plikIniCzyta()
{
    QFETCH(QString, tekst);
    QFETCH(QString, wartosc);
    PlikIni ini;
    ini.UstawTekst(tekst);
    QCOMPARE(ini.Wartosc(QStringLiteral("Ogolne"), QStringLiteral("Klucz"), QStringLiteral("brak")), wartosc);
}

// Ustaw edits single lines and keeps the rest of the text. Klucz is rewritten where it stands,
// Nowy goes in after the last key of its section but before the blank line, and the section Pliki,
// not there yet, is added at the end. Otherwise a save would lose notes and keys the program does
// not know.
void TestUstawienia::plikIniZachowujeObce()
{
    PlikIni ini;
    ini.UstawTekst(QStringLiteral(
        "; notatka\r\n[Ogolne]\r\nObcy=1\r\nKlucz=stary\r\n\r\n[Czcionka]\r\nNazwa=Arial\r\n"));
    ini.Ustaw(QStringLiteral("Ogolne"), QStringLiteral("Klucz"), QStringLiteral("nowy"));
    ini.Ustaw(QStringLiteral("Ogolne"), QStringLiteral("Nowy"), QStringLiteral("2"));
    ini.Ustaw(QStringLiteral("Pliki"), QStringLiteral("Plik1"), QStringLiteral("a"));
    QCOMPARE(ini.Tekst(),
        QStringLiteral("; notatka\r\n[Ogolne]\r\nObcy=1\r\nKlucz=nowy\r\nNowy=2\r\n\r\n"
                       "[Czcionka]\r\nNazwa=Arial\r\n[Pliki]\r\nPlik1=a\r\n"));
}

// Reading strips outer blanks and enclosing double quotes, so a value that has either of its own
// comes back whole only if the writer protects it. An empty value must return empty and not the
// fallback.
void TestUstawienia::plikIniWartosciWracajaBezZmian_data()
{
    QTest::addColumn<QString>("wartosc");
    QTest::newRow("przecinki") << QStringLiteral("Ocena opisowa, klasa I, II");
    QTest::newRow("ukosniki") << QStringLiteral("C:\\Dokumenty\\Moje oceny\\a.grupa2");
    QTest::newRow("sciezka z polskimi")
        << QStringLiteral("/home/ania/Moje oceny/Wrocław, ćwiczenia.schemat2");
    QTest::newRow("rownasie i nawiasy") << QStringLiteral("a=b [c] ;d");
    QTest::newRow("odstepy dookola") << QStringLiteral("  a  ");
    QTest::newRow("w cudzyslowie") << QStringLiteral("\"a\"");
    QTest::newRow("w apostrofach") << QStringLiteral("'a'");
    QTest::newRow("pusta") << QString();
}

void TestUstawienia::plikIniWartosciWracajaBezZmian()
{
    QFETCH(QString, wartosc);
    PlikIni ini;
    ini.Ustaw(QStringLiteral("Ogolne"), QStringLiteral("Klucz"), wartosc);
    const QString sciezka = katalog + QStringLiteral("a.ini");
    QVERIFY(ini.Zapisz(sciezka));
    PlikIni odczyt;
    QVERIFY(odczyt.Wczytaj(sciezka));
    QCOMPARE(
        odczyt.Wartosc(QStringLiteral("Ogolne"), QStringLiteral("Klucz"), QStringLiteral("brak")), wartosc);
}

// Read, saved and read again, a file gives the same settings: the key the
// row looks up and the whole text.
void TestUstawienia::plikIniPrzetrwaZapis_data()
{
    QTest::addColumn<QByteArray>("bajty");
    QTest::addColumn<QString>("wartosc");
    const QByteArray bom("\xEF\xBB\xBF");
    // The line starts with a bracket but ends with a quote, so it is a key named [uwaga with the
    // value x]. Saved without quotes it would become [uwaga=x], which has the shape of a header,
    // and Klucz would no longer be found in Ogolne.
    QTest::newRow("klucz z nawiasem i cudzyslow")
        << QByteArray("[Ogolne]\r\n[uwaga=\"x]\"\r\nKlucz=1\r\n") << "1";
    QTest::newRow("klucz z nawiasem, sam nawias")
        << QByteArray("[Ogolne]\r\n [a = \"]\" \r\nKlucz=1\r\n") << "1";
    // Empty brackets do open a section, one with an empty name. Klucz=2 belongs to it and must
    // stay out of Ogolne after the save too.
    QTest::newRow("pusta nazwa sekcji") << QByteArray("[Ogolne]\r\nA=1\r\n[]\r\nKlucz=2\r\n") << "brak";
    QTest::newRow("pusta nazwa na poczatku") << QByteArray("[]\r\nKlucz=2\r\n[Ogolne]\r\nA=1\r\n") << "brak";
    QTest::newRow("jeden znacznik kolejnosci") << bom + "[Ogolne]\r\nKlucz=1\r\n"
                                               << "1";
    // The second mark belongs to the first line, which is then no header.
    QTest::newRow("dwa znaczniki kolejnosci") << bom + bom + "[Ogolne]\r\nKlucz=1\r\n"
                                              << "brak";
    // A mark past the start of the file is an ordinary character. It becomes part of the key name,
    // which then differs from Klucz.
    QTest::newRow("znacznik w srodku") << QByteArray("[Ogolne]\r\n") + bom + "Klucz=1\r\n"
                                       << "brak";
    // Klucz stands before any header, and [Ogolne without its closing bracket does not count as
    // one.
    QTest::newRow("bez sekcji") << QByteArray("Klucz=1\r\n[Ogolne\r\n") << "brak";
}

// The first save may differ from the bytes of the row, so those two are not compared. The saved
// form itself has to be stable: read again and saved again, it must give the same bytes.
void TestUstawienia::plikIniPrzetrwaZapis()
{
    QFETCH(QByteArray, bajty);
    QFETCH(QString, wartosc);
    const QString plik = katalog + QStringLiteral("a.ini");
    const QString kopia = katalog + QStringLiteral("b.ini");
    QVERIFY(ZapiszPlik(plik, bajty));
    PlikIni ini;
    QVERIFY(ini.Wczytaj(plik));
    QCOMPARE(ini.Wartosc(QStringLiteral("Ogolne"), QStringLiteral("Klucz"), QStringLiteral("brak")), wartosc);
    QVERIFY(ini.Zapisz(kopia));
    const QByteArray zapisane = CzytajPlik(kopia);
    PlikIni ponownie;
    QVERIFY(ponownie.Wczytaj(kopia));
    QCOMPARE(
        ponownie.Wartosc(QStringLiteral("Ogolne"), QStringLiteral("Klucz"), QStringLiteral("brak")), wartosc);
    QCOMPARE(ponownie.Tekst(), ini.Tekst());
    QVERIFY(ponownie.Zapisz(plik));
    QCOMPARE(CzytajPlik(plik), zapisane);
}

// The fresh folder has no Ustawienia.ini, so Wczytaj() returns false and the getters give the
// built-in values. The flags are on by default, unlike a flag that is in the file with an empty
// value.
void TestUstawienia::domyslne()
{
    Ustawienia u(katalog, katalog + QStringLiteral("wspolny/"));
    QVERIFY(!u.Wczytaj());
    QCOMPARE(u.NazwaCzcionki(), QStringLiteral("Verdana"));
    QCOMPARE(u.RozmiarCzcionki(), 12);
    QVERIFY(u.PasekNarzedzi());
    QVERIFY(u.EtykietyTekstowe());
    QVERIFY(u.HintyWyrazen());
    QVERIFY(u.KolorujWyrazenia());
    QVERIFY(u.PierwszeUruchomienie());
    QCOMPARE(u.DomyslnySchemat(), QString());
    QCOMPARE(u.DomyslnySzablon(), katalog + QStringLiteral("wspolny/Szablony/MENiS-I-1-2.szablon"));
    QCOMPARE(u.DomyslnySzablonA(), QString());
    QCOMPARE(u.OstatniePliki(), QStringList());
    QCOMPARE(u.KluczPubliczny(), DomyslnyKluczPubliczny());
    QCOMPARE(u.KluczPubliczny().size(), 368);
    QCOMPARE(u.AdresOdzyskiwania(), QString());
    QCOMPARE(u.Sciezka(), katalog + QStringLiteral("Ustawienia.ini"));
    // The program ships without a library: no host, no account, FTPS.
    QCOMPARE(u.SerwerBiblioteki().host, QString());
    QVERIFY(u.SerwerBiblioteki().szyfrowanie);
    QCOMPARE(u.KontoPobierania().uzytkownik, QString());
    QCOMPARE(u.KontoPublikacji().haslo, QString());
    QCOMPARE(u.AdresPocztowy(), QStringList());
}

// Only the exact capitals TAK mean on. An empty value means off although a missing key means on,
// because the key is there and its text is not TAK.
void TestUstawienia::flagi_data()
{
    QTest::addColumn<QString>("wartosc");
    QTest::addColumn<bool>("wlaczona");
    QTest::newRow("TAK") << QStringLiteral("TAK") << true;
    QTest::newRow("tak") << QStringLiteral("tak") << false;
    QTest::newRow("Tak") << QStringLiteral("Tak") << false;
    QTest::newRow("NIE") << QStringLiteral("NIE") << false;
    QTest::newRow("pusta") << QString() << false;
    QTest::newRow("inna") << QStringLiteral("1") << false;
}

void TestUstawienia::flagi()
{
    QFETCH(QString, wartosc);
    QFETCH(bool, wlaczona);
    const QByteArray v = wartosc.toUtf8();
    QVERIFY(ZapiszPlik(katalog + QStringLiteral("Ustawienia.ini"),
        "[Ogolne]\r\nPasekNarzedzi=" + v + "\r\nEtykietyTekstowe=" + v + "\r\nHintyWyrazen=" + v
            + "\r\nKolorujWyrazenia=" + v + "\r\nPierwszeUruchomienie=" + v + "\r\n"));
    Ustawienia u(katalog, {});
    QVERIFY(u.Wczytaj());
    QCOMPARE(u.PasekNarzedzi(), wlaczona);
    QCOMPARE(u.EtykietyTekstowe(), wlaczona);
    QCOMPARE(u.HintyWyrazen(), wlaczona);
    QCOMPARE(u.KolorujWyrazenia(), wlaczona);
    QCOMPARE(u.PierwszeUruchomienie(), wlaczona);
}

// A size has to be a number above zero. Letters, an empty value, 0 and -3 all give 12, the same
// size as with no file at all.
void TestUstawienia::rozmiarCzcionki_data()
{
    QTest::addColumn<QString>("wartosc");
    QTest::addColumn<int>("rozmiar");
    QTest::newRow("liczba") << QStringLiteral("10") << 10;
    QTest::newRow("litery") << QStringLiteral("duza") << 12;
    QTest::newRow("pusta") << QString() << 12;
    QTest::newRow("zero") << QStringLiteral("0") << 12;
    QTest::newRow("ujemna") << QStringLiteral("-3") << 12;
}

void TestUstawienia::rozmiarCzcionki()
{
    QFETCH(QString, wartosc);
    QFETCH(int, rozmiar);
    QVERIFY(ZapiszPlik(
        katalog + QStringLiteral("Ustawienia.ini"), "[Czcionka]\r\nRozmiar=" + wartosc.toUtf8() + "\r\n"));
    Ustawienia u(katalog, {});
    QVERIFY(u.Wczytaj());
    QCOMPARE(u.RozmiarCzcionki(), rozmiar);
}

// Slots may have gaps. Plik1 is empty and Plik3 is missing, so the list closes up to two entries,
// from Plik2 and Plik4, in slot order.
void TestUstawienia::ostatniePliki()
{
    QVERIFY(ZapiszPlik(katalog + QStringLiteral("Ustawienia.ini"),
        "[Pliki]\r\nPlik1=\r\nPlik2=/a/b.grupa2\r\nPlik4=c.schemat2\r\n"));
    Ustawienia u(katalog, {});
    QVERIFY(u.Wczytaj());
    QCOMPARE(
        u.OstatniePliki(), (QStringList { QStringLiteral("/a/b.grupa2"), QStringLiteral("c.schemat2") }));
    // A shorter list must blank the slots it no longer fills, or old names would return at the
    // next read. Lines already there keep their place, so the new Plik3 lands after Plik4.
    u.UstawOstatniePliki({ QStringLiteral("x") });
    QVERIFY(u.Zapisz());
    QVERIFY(CzytajPlik(u.Sciezka()).contains("[Pliki]\r\nPlik1=x\r\nPlik2=\r\nPlik4=\r\nPlik3=\r\n"));
}

void TestUstawienia::wczytanieDoProgramu()
{
    QVERIFY(ZapiszPlik(katalog + QStringLiteral("Ustawienia.ini"),
        "[Czcionka]\r\nNazwa=Arial\r\nRozmiar=10\r\n[Ogolne]\r\nPasekNarzedzi=tak\r\nHintyWyrazen=NIE\r\n"
        "DomyslnySzablon=/s/a.szablon\r\nPierwszeUruchomienie=NIE\r\nKluczPubliczny=QUJD\r\n"
        "[Pliki]\r\nPlik1=\r\nPlik2=/a/b.grupa2\r\n"));
    Srodowisko& s = Program();
    // The result is the first-run flag and not success: the file says PierwszeUruchomienie=NIE, so
    // a good load returns false.
    QVERIFY(!WczytajUstawienia(s));
    QCOMPARE(s.CzcionkaWydruku.family(), QStringLiteral("Arial"));
    QCOMPARE(s.CzcionkaWydruku.pointSize(), 10);
    QVERIFY(!s.PasekNarzedzi);
    QVERIFY(s.EtykietyTekstowe);
    QVERIFY(!s.HintyWyrazen);
    QVERIFY(s.KolorujWyrazenia);
    // The file names no schema. Ustawienia alone would answer with an empty string, and the load
    // puts in a path under the start folder instead.
    QCOMPARE(s.SchematDomyslny,
        katalog + QStringLiteral("oceny/Ocena opisowa w klasach I-III SP (Wrocław).schemat2"));
    QCOMPARE(s.SzablonDomyslny, QStringLiteral("/s/a.szablon"));
    QCOMPARE(s.SzablonDomyslnyA, QString());
    QCOMPARE(s.OstatniePliki, QStringList { QStringLiteral("/a/b.grupa2") });
    QCOMPARE(KluczPubliczny(), QStringLiteral("QUJD"));
    // The key is held outside Srodowisko and init() does not reset it, so QUJD would otherwise
    // stay for later tests.
    UstawKluczPubliczny(QString());
}

// Checks the saved bytes first and a fresh read second. The commas and the backslash in the names
// show that paths pass through the file unchanged.
void TestUstawienia::zapisNaWyjsciu()
{
    QVERIFY(ZapiszPlik(
        katalog + QStringLiteral("Ustawienia.ini"), "[Ogolne]\r\nPasekNarzedzi=tak\r\nWlasny=zostaje\r\n"));
    Srodowisko& s = Program();
    WczytajUstawienia(s);
    s.KatalogOdczytywany = QStringLiteral("/dom/oceny/");
    s.OstatniePliki = { QStringLiteral("/a, b\\c.grupa2"), QStringLiteral("/d.schemat2") };
    s.SchematDomyslny = QStringLiteral("/x/Schemat, nowy.schemat2");
    QVERIFY(ZapiszUstawienia(s));

    const QByteArray tekst = CzytajPlik(katalog + QStringLiteral("Ustawienia.ini"));
    // The text tak was read as off, so the save writes NIE: the file gets the program's state and
    // not its old wording.
    QVERIFY(tekst.contains("PasekNarzedzi=NIE\r\n"));
    QVERIFY(tekst.contains("Wlasny=zostaje\r\n"));
    QVERIFY(tekst.contains("KatalogOdczytywany=/dom/oceny/\r\n"));
    // The file had no such key, which counts as a first run; the save is what ends that state.
    QVERIFY(tekst.contains("PierwszeUruchomienie=NIE\r\n"));
    QVERIFY(tekst.contains("[Czcionka]\r\nNazwa=Verdana\r\nRozmiar=12\r\n"));
    QVERIFY(tekst.contains("KluczPubliczny=" + DomyslnyKluczPubliczny().toLatin1() + "\r\n"));
    QVERIFY(tekst.contains("AdresOdzyskiwania=\r\n"));

    Ustawienia u(katalog, {});
    QVERIFY(u.Wczytaj());
    QCOMPARE(u.OstatniePliki(), s.OstatniePliki);
    QCOMPARE(u.DomyslnySchemat(), s.SchematDomyslny);
    QVERIFY(!u.PasekNarzedzi());
    QVERIFY(u.HintyWyrazen());
}

// An address that is more than a host with an optional port is dropped whole: the host is empty
// and the port stays 21. Encryption is on unless ZwykleFtp is exactly TAK.
void TestUstawienia::serwerBiblioteki_data()
{
    QTest::addColumn<QByteArray>("sekcja");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("szyfrowanie");
    QTest::newRow("nazwa") << QByteArray("Serwer=ftp.example.pl\r\n") << QStringLiteral("ftp.example.pl")
                           << 21 << true;
    QTest::newRow("z portem") << QByteArray("Serwer= 127.0.0.1:2121 \r\nZwykleFtp=TAK\r\n")
                              << QStringLiteral("127.0.0.1") << 2121 << false;
    QTest::newRow("zwykłe FTP tylko na TAK")
        << QByteArray("Serwer=a.pl\r\nZwykleFtp=tak\r\n") << QStringLiteral("a.pl") << 21 << true;
    QTest::newRow("adres z kontem") << QByteArray("Serwer=jan:haslo@a.pl\r\n") << QString() << 21 << true;
    QTest::newRow("adres ze ścieżką") << QByteArray("Serwer=a.pl/../b\r\n") << QString() << 21 << true;
    QTest::newRow("schemat w adresie") << QByteArray("Serwer=ftp://a.pl\r\n") << QString() << 21 << true;
    QTest::newRow("port zerowy") << QByteArray("Serwer=a.pl:0\r\n") << QString() << 21 << true;
    // 65536 is one past the largest 16-bit value and would wrap to 0 in a quint16, so the range
    // must be checked before the number is narrowed.
    QTest::newRow("port za duży") << QByteArray("Serwer=a.pl:65536\r\n") << QString() << 21 << true;
    QTest::newRow("myślnik na początku") << QByteArray("Serwer=-a.pl\r\n") << QString() << 21 << true;
}

void TestUstawienia::serwerBiblioteki()
{
    QFETCH(QByteArray, sekcja);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(bool, szyfrowanie);
    QVERIFY(ZapiszPlik(katalog + QStringLiteral("Ustawienia.ini"), "[Biblioteka]\r\n" + sekcja));
    Ustawienia u(katalog, {});
    QVERIFY(u.Wczytaj());
    const SerwerFtp serwer = u.SerwerBiblioteki();
    QCOMPARE(serwer.host, host);
    QCOMPARE(serwer.port, quint16(port));
    QCOMPARE(serwer.szyfrowanie, szyfrowanie);
}

// These entries go one way, from the file into the program. The save must leave the section byte
// for byte as it was, even after a field has changed in memory.
void TestUstawienia::kontaBibliotekiTylkoCzytane()
{
    const QByteArray biblioteka = "[Biblioteka]\r\nSerwer=ftp.example.pl\r\nCertyfikaty=/etc/ca.pem\r\n"
                                  "UzytkownikPobierania=pobierz\r\nHasloPobierania=a=b,c\r\n"
                                  "UzytkownikPublikacji=publikuj\r\nHasloPublikacji=tajne\r\n"
                                  "AdresPocztowy=KORVEL Sp. z o.o.|ul. Polna 1||00-001 Wieś\r\n";
    QVERIFY(ZapiszPlik(katalog + QStringLiteral("Ustawienia.ini"), biblioteka));
    Srodowisko& s = Program();
    WczytajUstawienia(s);
    QCOMPARE(s.SerwerBiblioteki.host, QStringLiteral("ftp.example.pl"));
    QCOMPARE(s.SerwerBiblioteki.certyfikaty, QStringLiteral("/etc/ca.pem"));
    QCOMPARE(s.KontoPobierania.uzytkownik, QStringLiteral("pobierz"));
    QCOMPARE(s.KontoPobierania.haslo, QStringLiteral("a=b,c"));
    QCOMPARE(s.KontoPublikacji.uzytkownik, QStringLiteral("publikuj"));
    QCOMPARE(s.KontoPublikacji.haslo, QStringLiteral("tajne"));
    // The bar separates the lines and empty parts are dropped, so four parts, one of them empty,
    // give three lines.
    QCOMPARE(s.AdresPocztowy,
        QStringList({ QStringLiteral("KORVEL Sp. z o.o."), QStringLiteral("ul. Polna 1"),
            QStringLiteral("00-001 Wieś") }));
    // The exit writes its own keys and leaves the section as it was.
    s.KontoPublikacji.haslo = QStringLiteral("zmienione w programie");
    QVERIFY(ZapiszUstawienia(s));
    QVERIFY(CzytajPlik(katalog + QStringLiteral("Ustawienia.ini")).contains(biblioteka));
}

// With no file the first load reports a first run. The save then writes PierwszeUruchomienie=NIE,
// and that is what makes the second load return false.
void TestUstawienia::pierwszeUruchomienieRazTylko()
{
    Srodowisko& s = Program();
    QVERIFY(WczytajUstawienia(s));
    QVERIFY(ZapiszUstawienia(s));
    QVERIFY(!WczytajUstawienia(s));
}

// CR LF, a lone LF and a lone CR each end one line, also when mixed. The last line may go without
// an ending, and having one adds no empty entry.
void TestUstawienia::listyKoncaWierszy_data()
{
    QTest::addColumn<QByteArray>("bajty");
    QTest::newRow("CR LF") << QByteArray("Anna Nowak\r\nJan Kos\r\n");
    QTest::newRow("LF") << QByteArray("Anna Nowak\nJan Kos\n");
    QTest::newRow("CR") << QByteArray("Anna Nowak\rJan Kos\r");
    QTest::newRow("bez ostatniego") << QByteArray("Anna Nowak\r\nJan Kos");
    QTest::newRow("mieszane") << QByteArray("Anna Nowak\rJan Kos\n");
}

void TestUstawienia::listyKoncaWierszy()
{
    QFETCH(QByteArray, bajty);
    QVERIFY(ZapiszPlik(katalog + PlikUzytkownikow, bajty));
    QCOMPARE(WczytajListe(katalog + PlikUzytkownikow),
        (QStringList { QStringLiteral("Anna Nowak"), QStringLiteral("Jan Kos") }));
}

// A blank entry in the middle is data and has to survive the round trip. Each of the three entries
// ends with CR LF, and an empty list gives a file of zero bytes, not one blank line.
void TestUstawienia::listaZapisCrLf()
{
    const QStringList lista { QStringLiteral("Łucja Żak"), QString(), QStringLiteral("Jan Kos") };
    QVERIFY(ZapiszListe(katalog + PlikSprzeciwow, lista));
    QCOMPARE(CzytajPlik(katalog + PlikSprzeciwow), QStringLiteral("Łucja Żak\r\n\r\nJan Kos\r\n").toUtf8());
    QCOMPARE(WczytajListe(katalog + PlikSprzeciwow), lista);
    QVERIFY(ZapiszListe(katalog + PlikSprzeciwow, {}));
    QCOMPARE(CzytajPlik(katalog + PlikSprzeciwow), QByteArray());
}

// An entry that begins with the byte-order mark character, as a file with
// two marks gives it, stays so through a save.
void TestUstawienia::listaZeZnacznikiemKolejnosci()
{
    const QByteArray bom("\xEF\xBB\xBF");
    QVERIFY(ZapiszPlik(katalog + PlikSprzeciwow, bom + bom + "Jan Kos\r\n"));
    // The read takes the first mark off as the file's own and leaves the second in the entry. A
    // save of the entry alone would put a single mark in the file, and the next read would take
    // that off as well.
    const QStringList lista = WczytajListe(katalog + PlikSprzeciwow);
    QCOMPARE(lista, QStringList { QChar(0xFEFF) + QStringLiteral("Jan Kos") });
    QVERIFY(ZapiszListe(katalog + PlikSprzeciwow, lista));
    QCOMPARE(WczytajListe(katalog + PlikSprzeciwow), lista);
}

// A file that does not exist reads as an empty list.
void TestUstawienia::listaBrakujaca() { QCOMPARE(WczytajListe(katalog + PlikZrodelDanych), QStringList()); }

// Goes through three states: no word file, one in the shared folder, then one in the user's folder
// as well. The user's file replaces the shared one without merging, so only oraz is left. Words
// are trimmed and blank lines dropped, unlike in the lists above: four lines give i, w and z.
void TestUstawienia::slowaZeWspolnego()
{
    const QString wspolny = katalog + QStringLiteral("wspolny/");
    QCOMPARE(WczytajSlowa(katalog, wspolny), QStringList());
    QVERIFY(ZapiszPlik(wspolny + PlikSlow, " i \r\nw\r\n\r\nz  \r\n"));
    QCOMPARE(WczytajSlowa(katalog, wspolny),
        (QStringList { QStringLiteral("i"), QStringLiteral("w"), QStringLiteral("z") }));
    QVERIFY(ZapiszPlik(katalog + PlikSlow, "oraz\n"));
    QCOMPARE(WczytajSlowa(katalog, wspolny), QStringList { QStringLiteral("oraz") });
}

TERVINA_TEST_MAIN(TestUstawienia)
#include "tst_ustawienia.moc"
