/*
 * Checks the program's start: screen and browser conditions, version texts, command line files,
 * folders, example files, first display and the single-instance lock. Small functions are tested
 * by themselves first, and then UstawProgram, which joins them and stops at the first condition
 * that fails. File tests work under a temporary folder that init makes anew and that Warunki turns
 * into start conditions, so they stay out of the user's own folders. Messages are collected by
 * KomunikatyTestowe, which lets a test tell errors from information. Cleanup puts back the folder
 * mode and the default locale, which tests change.
 */
#include "fikstury.h"
#include "plikitestowe.h"
#include "testsrodowisko.h"

#include "core/program/budowa.h"
#include "core/program/instancja.h"
#include "core/program/splash.h"
#include "core/program/srodowisko.h"
#include "core/program/start.h"
#include "core/program/ustawienia.h"
#include "core/slowniki/slowniki.h"
#include "core/xml/prototypy.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(PlikDoOtwarcia)

namespace {

const QString bladTymczasowych
    = QStringLiteral("Program nie może utworzyć plików tymczasowych (niewłaściwa lokalizacja)!");

// Gives the permission bits without the file type. lstat describes a link itself when the path has
// no trailing slash. If the call fails, the zeroed structure gives mode 0, which cannot pass for
// the 0700 the tests expect.
mode_t Tryb(const QString& sciezka)
{
    struct stat info { };
    ::lstat(QFile::encodeName(sciezka).constData(), &info);
    return info.st_mode & 07777;
}

} // namespace

class TestStart : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void ekran_data();
    void ekran();
    void wersjaPrzegladarki_data();
    void wersjaPrzegladarki();
    void przegladarkaJakoRoot_data();
    void przegladarkaJakoRoot();
    void tekstWersji_data();
    void tekstWersji();
    void wersjaProgramu();
    void tytuly();
    void separator_data();
    void separator();
    void wierszPolecen_data();
    void wierszPolecen();

    void katalogDanych();
    void katalogi();
    void katalogiNieznane();
    void katalogTymczasowyPrywatny();
    void katalogTymczasowyLuzny();
    void katalogTymczasowyDowiazanie();
    void katalogTymczasowyPlik();
    void katalogTymczasowyBezZapisu();
    void plikTymczasowyNieDoUtworzenia();

    void przyklady();
    void ustawProgram();
    void ustawProgramKonczyNaEkranie();
    void ustawProgramKonczyNaTymczasowych();

    void pierwszePokazanie();
    void jednaInstancja();

private:
    WarunkiStartu Warunki() const;

    std::unique_ptr<QTemporaryDir> tymczasowy;
    // Ends with a slash, so tests append relative names to it directly.
    QString baza;
};

// Qt Test calls this before each test method and before each row of a table. Assigning a new
// QTemporaryDir destroys the previous one along with its files, so no test sees what an earlier
// one left.
void TestStart::init()
{
    tymczasowy = std::make_unique<QTemporaryDir>();
    baza = tymczasowy->path() + QLatin1Char('/');
    for (const char* k : { "dokumenty", "dane", "program", "tmp" })
        QDir(baza).mkpath(QString::fromLatin1(k));
}

void TestStart::cleanup()
{
    // Leave the folder removable whatever a test did to its modes.
    ::chmod(QFile::encodeName(baza + QStringLiteral("tmp")).constData(), 0755);
    // The default locale belongs to the whole process; without this the Polish one set in a test
    // would reach the tests that run after it.
    QLocale::setDefault(QLocale::c());
}

WarunkiStartu TestStart::Warunki() const { return WarunkiTestowe(baza); }

void TestStart::ekran_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("blad");
    const QString maly
        = QStringLiteral("Do pracy programu potrzebna jest rozdzielczość 800x600 punktów lub wyższa.");
    // Builds the expected message with the highest DPI allowed for that screen. The limits in the
    // rows fit 96 DPI at 800x600 scaled with the screen: 96 * 1024 / 800 = 122.88, cut to 122.
    const auto dpi = [](int w, int h, int l) {
        return QStringLiteral("Do pracy programu przy rozmiarach pulpitu %1x%2 punktów\n"
                              "wymagana jest rozdzielczość DPI nie przekraczająca %3.")
            .arg(w)
            .arg(h)
            .arg(l);
    };
    QTest::newRow("800x600@96") << 800 << 600 << 96 << QString();
    QTest::newRow("800x600@120") << 800 << 600 << 120 << dpi(800, 600, 96);
    QTest::newRow("1024x768@144") << 1024 << 768 << 144 << dpi(1024, 768, 122);
    QTest::newRow("1024x768@120") << 1024 << 768 << 120 << QString();
    QTest::newRow("1920x1080@144") << 1920 << 1080 << 144 << QString();
    QTest::newRow("799 szeroki") << 799 << 600 << 96 << maly;
    QTest::newRow("599 wysoki") << 800 << 599 << 96 << maly;
    // Both conditions fail here, and the message about size wins, so size is checked before DPI.
    QTest::newRow("maly przy duzym dpi") << 640 << 480 << 192 << maly;
    // A DPI of 0 counts as no objection, so a screen that does not report its density can still
    // start the program.
    QTest::newRow("bez dpi") << 800 << 600 << 0 << QString();
}

void TestStart::ekran()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(int, dpi);
    QFETCH(QString, blad);
    QCOMPARE(SprawdzEkran(w, h, dpi), blad);
}

void TestStart::wersjaPrzegladarki_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("glowna");
    QTest::addColumn<int>("podrzedna");
    QTest::addColumn<bool>("wystarcza");
    QTest::newRow("5.50") << QStringLiteral("5.50.4134.0600") << 5 << 50 << true;
    QTest::newRow("6.0") << QStringLiteral("6.0.2900.2180") << 6 << 0 << true;
    QTest::newRow("5.00") << QStringLiteral("5.00.2920.0000") << 5 << 0 << false;
    // A number counts only when a dot closes it. With no dot both parts are 0, and in "5.5" below
    // the major part is read but the minor stays 0, so neither text passes.
    QTest::newRow("5 bez kropki") << QStringLiteral("5") << 0 << 0 << false;
    QTest::newRow("pusty") << QString() << 0 << 0 << false;
    QTest::newRow("jedna kropka") << QStringLiteral("5.5") << 5 << 0 << false;
    QTest::newRow("chromium") << QStringLiteral("108.0.5359.220") << 108 << 0 << true;
    // The minor part is compared as a whole number, not as a decimal fraction: 4 is too low and 5
    // is enough, while "5.50" gives 50 and passes as well.
    QTest::newRow("5.4") << QStringLiteral("5.4.1") << 5 << 4 << false;
    QTest::newRow("5.5") << QStringLiteral("5.5.1") << 5 << 5 << true;
    QTest::newRow("litery") << QStringLiteral("abc.def.1") << 0 << 0 << false;
}

void TestStart::wersjaPrzegladarki()
{
    QFETCH(QString, tekst);
    QFETCH(int, glowna);
    QFETCH(int, podrzedna);
    QFETCH(bool, wystarcza);
    // Starting from -1 shows that ParsujWersje sets both outputs even when the text holds no
    // number, since the rows then expect 0.
    int g = -1;
    int p = -1;
    ParsujWersje(tekst, g, p);
    QCOMPARE(g, glowna);
    QCOMPARE(p, podrzedna);
    QCOMPARE(WersjaPrzegladarkiWystarcza(g, p), wystarcza);
}

void TestStart::tekstWersji_data()
{
    QTest::addColumn<int>("glowna");
    QTest::addColumn<int>("podrzedna");
    QTest::addColumn<int>("wydanie");
    QTest::addColumn<QString>("tekst");
    // The minor part is padded with zeros to two digits and the release to four. These are least
    // widths: 345 and 67890 in the last row are written whole.
    QTest::newRow("1.2.30") << 1 << 2 << 30 << QStringLiteral("wer. 1.02.0030");
    QTest::newRow("zera") << 0 << 0 << 0 << QStringLiteral("wer. 0.00.0000");
    QTest::newRow("szerokie") << 12 << 345 << 67890 << QStringLiteral("wer. 12.345.67890");
}

void TestStart::tekstWersji()
{
    QFETCH(int, glowna);
    QFETCH(int, podrzedna);
    QFETCH(int, wydanie);
    QFETCH(QString, tekst);
    QCOMPARE(TekstWersji(glowna, podrzedna, wydanie), tekst);
}

void TestStart::wersjaProgramu()
{
    Srodowisko s;
    CzytajWersje(s);
    QCOMPARE(s.WersjaGlowna, quint16(TERVINA_VERSION_MAJOR));
    QCOMPARE(s.WersjaPodrzedna, quint16(TERVINA_VERSION_MINOR));
    QCOMPARE(s.WersjaWydania, quint16(TERVINA_VERSION_PATCH));
}

void TestStart::tytuly()
{
    QVERIFY(SplashStr(0).startsWith(QStringLiteral("Tervina Stelvar")));
    QVERIFY(!SplashStr(1).isEmpty());
    // There are two title lines, 0 and 1. An index past them gives an empty string, and the call
    // without an argument joins both with a newline.
    QCOMPARE(SplashStr(2), QString());
    QCOMPARE(SplashStr(), SplashStr(0) + QLatin1Char('\n') + SplashStr(1));
}

void TestStart::separator_data()
{
    QTest::addColumn<QString>("jezyk");
    QTest::addColumn<QChar>("znak");
    QTest::newRow("polski") << QStringLiteral("pl_PL") << QChar(u',');
    QTest::newRow("angielski") << QStringLiteral("en_US") << QChar(u'.');
    QTest::newRow("niemiecki") << QStringLiteral("de_DE") << QChar(u',');
}

void TestStart::separator()
{
    QFETCH(QString, jezyk);
    QFETCH(QChar, znak);
    // SeparatorSystemu follows Qt's default locale, so setting it here stands in for the user's
    // regional settings.
    QLocale::setDefault(QLocale(jezyk));
    QCOMPARE(SeparatorSystemu(), znak);
}

void TestStart::wierszPolecen_data()
{
    using R = PlikDoOtwarcia::Rodzaj;
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<QList<PlikDoOtwarcia>>("pliki");
    // The extension is matched without regard to case, while the path is passed on as it was
    // typed.
    QTest::newRow("schemat i grupa") << QStringList { QStringLiteral("a.Schemat2"),
        QStringLiteral("B.GRUPA2") }
                                     << QList<PlikDoOtwarcia> { { R::Schemat, QStringLiteral("a.Schemat2") },
                                            { R::Grupa, QStringLiteral("B.GRUPA2") } };
    QTest::newRow("inne pominiete") << QStringList { QStringLiteral("c.txt"),
        QStringLiteral("bez_rozszerzenia"), QStringLiteral("d.grupa2") }
                                    << QList<PlikDoOtwarcia> { { R::Grupa, QStringLiteral("d.grupa2") } };
    // An empty argument ends the reading, so b.grupa2 after it is not opened although its
    // extension is right.
    QTest::newRow("do pierwszego pustego")
        << QStringList { QStringLiteral("a.schemat2"), QString(), QStringLiteral("b.grupa2") }
        << QList<PlikDoOtwarcia> { { R::Schemat, QStringLiteral("a.schemat2") } };
    // Only what follows the last dot of the file name decides. Dots in folder names do not count,
    // so "/a.schemat2/plik" has no extension, and "x.grupa2.bak" ends in bak.
    QTest::newRow("ostatnia kropka nazwy")
        << QStringList { QStringLiteral("/dom/oceny.grupa2/klasa 1.schemat2"),
               QStringLiteral("/a.schemat2/plik"), QStringLiteral("x.grupa2.bak") }
        << QList<PlikDoOtwarcia> { { R::Schemat, QStringLiteral("/dom/oceny.grupa2/klasa 1.schemat2") } };
    QTest::newRow("stare rozszerzenia")
        << QStringList { QStringLiteral("a.schemat"), QStringLiteral("b.grupa") } << QList<PlikDoOtwarcia> {};
    QTest::newRow("brak") << QStringList {} << QList<PlikDoOtwarcia> {};
}

void TestStart::wierszPolecen()
{
    QFETCH(QStringList, argumenty);
    QFETCH(QList<PlikDoOtwarcia>, pliki);
    QCOMPARE(PlikiZWierszaPolecen(argumenty), pliki);
}

void TestStart::katalogDanych()
{
    // The variable is read at each call, so setting and removing it takes effect at once. The
    // value is returned as given, without a check that the folder exists.
    qputenv("TERVINA_DATA_DIR", "/opt/dane programu");
    QCOMPARE(KatalogDanychProgramu(), QStringLiteral("/opt/dane programu"));
    QCOMPARE(KatalogiZSystemu().daneProgramu, QStringLiteral("/opt/dane programu"));
    qunsetenv("TERVINA_DATA_DIR");
    // Not installed: the data folder of the source tree.
    QCOMPARE(KatalogDanychProgramu(), QStringLiteral(TERVINA_DATA_DIR));
    QVERIFY(QFileInfo(KatalogDanychProgramu()).isDir());
}

void TestStart::katalogi()
{
    Srodowisko s;
    QVERIFY(UtworzKatalogi(Warunki().katalogi, s));
    QCOMPARE(s.KatalogObrazow, baza + QStringLiteral("dokumenty/Moje obrazy/"));
    QCOMPARE(s.KatalogOcen, baza + QStringLiteral("dokumenty/Moje oceny/"));
    QCOMPARE(s.KatalogUzytkownika, baza + QStringLiteral("dane/KORVEL/Tervina Stelvar/"));
    QCOMPARE(s.KatalogWspolny, baza + QStringLiteral("program/"));
    // The effective user number is part of the folder name, so users who share one system
    // temporary folder get separate ones. The trailing slash lets the three file names be appended
    // directly.
    const QString tmp
        = baza + QStringLiteral("tmp/Tervina Stelvar-") + QString::number(geteuid()) + QLatin1Char('/');
    QCOMPARE(s.KatalogTymczasowy, tmp);
    QCOMPARE(s.PlikTymczasowy1, tmp + QStringLiteral("$TQ2kptemp$.$dat$"));
    QCOMPARE(s.PlikTymczasowy2, tmp + QStringLiteral("$TQ2kptemp2$.$dat$"));
    QCOMPARE(s.PlikTymczasowy3, tmp + QStringLiteral("$TQ2kptemp3$.$dat$"));
    for (const QString& k : { s.KatalogObrazow, s.KatalogOcen, s.KatalogUzytkownika, s.KatalogTymczasowy })
        QVERIFY2(QFileInfo(k).isDir(), qPrintable(k));
    QCOMPARE(Tryb(s.KatalogTymczasowy), mode_t(0700));
    // The test file was made and taken away again.
    QVERIFY(!QFile::exists(s.PlikTymczasowy1));
}

// Unknown document and user data folders are not an error: their paths stay empty and the set-up
// succeeds. The temporary folder is required, so clearing it as well makes the same call fail.
void TestStart::katalogiNieznane()
{
    KatalogiSystemu k = Warunki().katalogi;
    k.dokumenty.clear();
    k.daneUzytkownika.clear();
    Srodowisko s;
    QVERIFY(UtworzKatalogi(k, s));
    QCOMPARE(s.KatalogObrazow, QString());
    QCOMPARE(s.KatalogOcen, QString());
    QCOMPARE(s.KatalogUzytkownika, QString());
    k.tymczasowy.clear();
    QVERIFY(!UtworzKatalogi(k, s));
}

void TestStart::katalogTymczasowyPrywatny()
{
    const QString k = baza + QStringLiteral("tmp/prywatny/");
    QVERIFY(PrzygotujKatalogPrywatny(k));
    QCOMPARE(Tryb(k), mode_t(0700));
    // A second start finds the folder and keeps it.
    QVERIFY(ZapiszPlik(k + QStringLiteral("a"), "x"));
    // The folder is reused with its contents; the file written above shows that it was not emptied
    // or made again.
    QVERIFY(PrzygotujKatalogPrywatny(k));
    QVERIFY(QFile::exists(k + QStringLiteral("a")));
}

// A folder of the user's own that is open to others is accepted, but its mode is narrowed to 0700
// first. The mode is set by chmod because the umask would limit what mkpath gives.
void TestStart::katalogTymczasowyLuzny()
{
    const QString k = baza + QStringLiteral("tmp/luzny");
    QVERIFY(QDir().mkpath(k));
    ::chmod(QFile::encodeName(k).constData(), 0777);
    QVERIFY(PrzygotujKatalogPrywatny(k));
    QCOMPARE(Tryb(k), mode_t(0700));
}

// The target is a private folder of the same user and would pass by itself, so the refusal comes
// from the link alone.
void TestStart::katalogTymczasowyDowiazanie()
{
    const QString cel = baza + QStringLiteral("tmp/cel");
    QVERIFY(QDir().mkpath(cel));
    ::chmod(QFile::encodeName(cel).constData(), 0700);
    const QString link = baza + QStringLiteral("tmp/link");
    QVERIFY(QFile::link(cel, link));
    QVERIFY(!PrzygotujKatalogPrywatny(link));
    // With a trailing slash the system follows the link and reports the folder behind it.
    // KatalogTymczasowy ends in a slash, so this form has to be refused too.
    QVERIFY(!PrzygotujKatalogPrywatny(link + QLatin1Char('/')));
}

// A plain file under the folder's name is refused, not replaced.
void TestStart::katalogTymczasowyPlik()
{
    const QString k = baza + QStringLiteral("tmp/plik");
    QVERIFY(ZapiszPlik(k, "x"));
    QVERIFY(!PrzygotujKatalogPrywatny(k));
}

void TestStart::katalogTymczasowyBezZapisu()
{
    // The mode set below does not hold back the superuser, so the failure could not be brought
    // about.
    if (geteuid() == 0)
        QSKIP("the superuser writes into any folder");
    const QString k = baza + QStringLiteral("tmp/");
    ::chmod(QFile::encodeName(k).constData(), 0500);
    Srodowisko s;
    QVERIFY(!UtworzKatalogi(Warunki().katalogi, s));
}

void TestStart::plikTymczasowyNieDoUtworzenia()
{
    // A folder in the first file's place: nobody, not even the superuser,
    // can create the file.
    Srodowisko s;
    // The first call fills in the path of the temporary file, which the next line needs; the
    // private folder itself is in order and stays so.
    QVERIFY(UtworzKatalogi(Warunki().katalogi, s));
    QVERIFY(QDir().mkpath(s.PlikTymczasowy1));
    QVERIFY(!SprawdzPlikTymczasowy(s.PlikTymczasowy1));
    // The folder still passes its own check here, so the failure comes from the trial file that
    // UtworzKatalogi makes in it.
    QVERIFY(!UtworzKatalogi(Warunki().katalogi, s));
}

void TestStart::przyklady()
{
    Srodowisko s;
    QVERIFY(UtworzKatalogi(Warunki().katalogi, s));
    const QString przyklady = s.KatalogWspolny + QStringLiteral("Przykłady/");
    KopiujPrzyklady(s); // no examples folder: nothing happens
    QCOMPARE(QDir(s.KatalogOcen).entryList(QDir::Files), QStringList());

    QVERIFY(QDir().mkpath(przyklady));
    QVERIFY(ZapiszPlik(przyklady + QStringLiteral("Schemat.schemat2"), "nowy schemat"));
    QVERIFY(ZapiszPlik(przyklady + QStringLiteral("Klasa.grupa2"), "nowa grupa"));
    QVERIFY(ZapiszPlik(przyklady + QStringLiteral("Opis.txt"), "opis"));
    // The user already has a file with the name of an example. Copying must leave it alone, which
    // the last comparison checks by content, as the names would match either way.
    QVERIFY(ZapiszPlik(s.KatalogOcen + QStringLiteral("Klasa.grupa2"), "moja grupa"));
    KopiujPrzyklady(s);
    // Opis.txt is missing from the list because only schemes and groups are copied. Sorting by
    // name makes the order independent of the file system.
    QCOMPARE(QDir(s.KatalogOcen).entryList(QDir::Files, QDir::Name),
        (QStringList { QStringLiteral("Klasa.grupa2"), QStringLiteral("Schemat.schemat2") }));
    QCOMPARE(CzytajPlik(s.KatalogOcen + QStringLiteral("Schemat.schemat2")), QByteArray("nowy schemat"));
    QCOMPARE(CzytajPlik(s.KatalogOcen + QStringLiteral("Klasa.grupa2")), QByteArray("moja grupa"));
}

void TestStart::ustawProgram()
{
    KomunikatyTestowe komunikaty;
    WarunkiStartu w = Warunki();
    const QString przyklady = w.katalogi.daneProgramu + QStringLiteral("/Przykłady/");
    QVERIFY(QDir().mkpath(przyklady));
    QVERIFY(ZapiszPlik(przyklady + QStringLiteral("Szkola.schemat2"), "x"));
    QLocale::setDefault(QLocale(QStringLiteral("pl_PL")));

    Srodowisko s;
    // Values left over from an earlier state: the set-up has to reset the counter and the list of
    // recent files, not just fill empty fields.
    s.LicznikObrazkow = 7;
    s.OstatniePliki = { QStringLiteral("stary") };
    QVERIFY(UstawProgram(w, s));
    QCOMPARE(komunikaty.WezBledy(), QStringList());
    QCOMPARE(komunikaty.WezInformacje(), QStringList());
    QCOMPARE(s.SeparatorDziesietny, QChar(u','));
    QCOMPARE(s.WersjaGlowna, quint16(TERVINA_VERSION_MAJOR));
    QCOMPARE(s.LicznikObrazkow, 0);
    QCOMPARE(s.OstatniePliki, QStringList());
    QCOMPARE(s.KatalogPoczatkowy, s.KatalogOcen);
    QCOMPARE(s.NazwyMiesiecy.size(), 12);
    QCOMPARE(s.NazwyMiesiecy.first(), QStringLiteral("stycznia"));
    // Indexes count from 0, so 8 is September. The names are in the genitive, as a Polish date
    // needs them.
    QCOMPARE(s.NazwyMiesiecy.at(8), QStringLiteral("września"));
    QCOMPARE(s.NazwyMiesiecy.last(), QStringLiteral("grudnia"));
    QCOMPARE(s.CzcionkaWydruku.family(), QStringLiteral("Verdana"));
    QCOMPARE(s.SchematDomyslny,
        s.KatalogOcen + QStringLiteral("Ocena opisowa w klasach I-III SP (Wrocław).schemat2"));
    // First run: the examples came over.
    QVERIFY(QFile::exists(s.KatalogOcen + QStringLiteral("Szkola.schemat2")));

    // After an exit the next start copies nothing.
    QVERIFY(ZapiszUstawienia(s));
    // An existing file is not overwritten, so a copy left in place would look the same whether or
    // not copying ran. With it removed, its absence after the second start proves that saved
    // settings stop the copying.
    QFile::remove(s.KatalogOcen + QStringLiteral("Szkola.schemat2"));
    QVERIFY(UstawProgram(w, s));
    QVERIFY(!QFile::exists(s.KatalogOcen + QStringLiteral("Szkola.schemat2")));
}

// Two conditions are broken in turn. A bad screen is reported as an error, an old browser as
// information, and in both cases the document folder path stays empty.
void TestStart::ustawProgramKonczyNaEkranie()
{
    KomunikatyTestowe komunikaty;
    WarunkiStartu w = Warunki();
    w.szerokoscEkranu = 800;
    w.wysokoscEkranu = 600;
    w.dpi = 120;
    Srodowisko s;
    QVERIFY(!UstawProgram(w, s));
    QCOMPARE(komunikaty.WezBledy(), QStringList { SprawdzEkran(800, 600, 120) });
    QCOMPARE(komunikaty.WezInformacje(), QStringList());
    // Nothing after the failed check ran.
    QCOMPARE(s.KatalogOcen, QString());
    QVERIFY(!QFileInfo::exists(baza + QStringLiteral("dokumenty/Moje oceny")));

    // Fresh conditions bring back a good screen, so the browser version is what stops the second
    // attempt.
    w = Warunki();
    w.wersjaPrzegladarki = QStringLiteral("5.00.2920.0000");
    QVERIFY(!UstawProgram(w, s));
    QCOMPARE(komunikaty.WezInformacje(),
        QStringList { QStringLiteral("Do uruchomienia programu niezbędne jest zainstalowanie przeglądarki "
                                     "Internet Explorer w wersji 5.5 lub nowszej!") });
    QCOMPARE(s.KatalogOcen, QString());
}

void TestStart::przegladarkaJakoRoot_data()
{
    QTest::addColumn<unsigned>("uzytkownik");
    QTest::addColumn<QString>("zmienna");
    QTest::addColumn<QString>("wartosc");
    QTest::addColumn<bool>("odmowi");
    const QString wylaczenie = QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX");
    const QString flagi = QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS");
    QTest::newRow("root") << 0u << QString() << QString() << true;
    QTest::newRow("root bez piaskownicy") << 0u << wylaczenie << QStringLiteral("1") << false;
    QTest::newRow("root z flagą") << 0u << flagi << QStringLiteral("--disable-gpu --no-sandbox") << false;
    // The flag has to match as a whole word among those separated by spaces. A longer flag that
    // merely begins with it does not switch the sandbox off, so the browser would still refuse to
    // run for user 0.
    QTest::newRow("root z inną flagą") << 0u << flagi << QStringLiteral("--no-sandboxes") << true;
    QTest::newRow("użytkownik") << 1000u << QString() << QString() << false;
}

void TestStart::przegladarkaJakoRoot()
{
    QFETCH(unsigned, uzytkownik);
    QFETCH(QString, zmienna);
    QFETCH(QString, wartosc);
    QFETCH(bool, odmowi);
    // Starts empty, so variables set in the shell that runs the tests cannot change the result. A
    // row without a variable name leaves it that way.
    QProcessEnvironment srodowisko;
    if (!zmienna.isEmpty())
        srodowisko.insert(zmienna, wartosc);
    QCOMPARE(PrzegladarkaOdmowi(uzytkownik, srodowisko), odmowi);

    // The set-up stops there, before any folder is made.
    if (!odmowi)
        return;
    KomunikatyTestowe komunikaty;
    WarunkiStartu w = Warunki();
    // UstawProgram reads the answer from its conditions and does not work it out again, so this
    // half of the test runs the same under an ordinary account.
    w.przegladarkaOdmowi = true;
    Srodowisko s;
    QVERIFY(!UstawProgram(w, s));
    QCOMPARE(komunikaty.WezBledy().size(), 1);
    QVERIFY(komunikaty.WezInformacje().isEmpty());
    QCOMPARE(s.KatalogOcen, QString());
}

// A link is put exactly where the private temporary folder would go, so UtworzKatalogi refuses it
// and UstawProgram stops with an information message, not an error.
void TestStart::ustawProgramKonczyNaTymczasowych()
{
    KomunikatyTestowe komunikaty;
    WarunkiStartu w = Warunki();
    const QString cel = baza + QStringLiteral("obcy");
    QVERIFY(QDir().mkpath(cel));
    QVERIFY(QFile::link(cel, baza + QStringLiteral("tmp/Tervina Stelvar-") + QString::number(geteuid())));
    Srodowisko s;
    QVERIFY(!UstawProgram(w, s));
    QCOMPARE(komunikaty.WezInformacje(), QStringList { bladTymczasowych });
    QCOMPARE(komunikaty.WezBledy(), QStringList());
    // The settings were not read and no month names set.
    QCOMPARE(s.NazwyMiesiecy, QStringList());
    QCOMPARE(s.SchematDomyslny, QString());
}

void TestStart::pierwszePokazanie()
{
    KomunikatyTestowe komunikaty;
    Srodowisko s;
    // The folders come first, because PierwszePokazanie looks for the dictionaries in the user
    // folder named in s.
    QVERIFY(UtworzKatalogi(Warunki().katalogi, s));
    PierwszePokazanie(s);
    QCOMPARE(komunikaty.WezBledy(), QStringList());
    // The user folder holds no dictionaries yet: they start empty.
    QCOMPARE(LiczbaImion(), 0);
    XmlDokument dok;
    // Copies of both kinds of prototype can be made afterwards, so the first display also has to
    // leave the prototypes ready for use.
    QCOMPARE(KopiaPrototypu(dok, Prototyp::OSO).Nazwa(), QStringLiteral("OSO"));
    QCOMPARE(KopiaPrototypu(dok, PrototypSzablonu::PERSON).Nazwa(), QStringLiteral("PERSON"));
}

// The lock belongs to the object, not to the process: a second object on the same path is refused
// even here, while the holder may ask again and still succeeds.
void TestStart::jednaInstancja()
{
    const QString k = baza + QStringLiteral("run");
    auto pierwsza = std::make_unique<BlokadaInstancji>(k);
    QVERIFY(pierwsza->Zajmij());
    QVERIFY(pierwsza->Zajmij());
    BlokadaInstancji druga(k);
    QVERIFY(!druga.Zajmij());
    // Destroying the holder releases the lock, so the third object can take it. The first one sits
    // in a unique_ptr so that it can end before the test does.
    pierwsza.reset();
    BlokadaInstancji trzecia(k);
    QVERIFY(trzecia.Zajmij());
}

TERVINA_TEST_MAIN(TestStart)
#include "tst_start.moc"
