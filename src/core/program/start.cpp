/*
 * Takes the program from launch to a usable state. UstawProgram starts the cipher routines, checks
 * the screen and the browser, makes the folders and loads the settings into Srodowisko, giving
 * false when a check or the temporary folder fails. PierwszePokazanie relies on the folders and
 * the first-run flag set there. Around them stand the version and extension parsing, the private
 * temporary folder and its removal, and the choice of files from the command line.
 */
#include "core/program/start.h"

#include "core/pliki/szyfr.h"
#include "core/program/budowa.h"
#include "core/program/srodowisko.h"
#include "core/program/ustawienia.h"
#include "core/slowniki/slowniki.h"
#include "core/wspolne/komunikaty.h"
#include "core/wspolne/liczby.h"
#include "core/xml/prototypy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString nazwaProgramu = QStringLiteral("Tervina Stelvar");

QString ZUkosnikiem(const QString& katalog)
{
    // An empty path stays empty; with a slash added it would become the root folder.
    return katalog.isEmpty() || katalog.endsWith(QLatin1Char('/')) ? katalog : katalog + QLatin1Char('/');
}

// The examples of the common folder: the schema and the group copied on the
// first run, and the locatives of the group's birthplaces.
QString KatalogPrzykladow(const Srodowisko& s) { return s.KatalogWspolny + QStringLiteral("Przykłady/"); }

// The known folder plus its suffix, created with its parents; empty when the
// system does not know the folder.
QString UtworzonyKatalog(const QString& baza, const QString& przyrostek)
{
    if (baza.isEmpty())
        return {};
    const QString katalog = ZUkosnikiem(baza) + przyrostek;
    QDir().mkpath(katalog);
    return katalog;
}

bool KontrolaEkranu(const WarunkiStartu& warunki)
{
    const QString blad = SprawdzEkran(warunki.szerokoscEkranu, warunki.wysokoscEkranu, warunki.dpi);
    if (blad.isEmpty())
        return true;
    PokazBlad(blad);
    return false;
}

bool KontrolaPrzegladarki(const WarunkiStartu& warunki)
{
    if (warunki.przegladarkaOdmowi) {
        PokazBlad(QStringLiteral("Programu nie można uruchomić z konta administratora (root): przeglądarka, "
                                 "w której program pokazuje dokumenty, nie działa na tym koncie.\r\n"
                                 "Należy uruchomić program z konta zwykłego użytkownika."));
        return false;
    }
    int glowna = 0;
    int podrzedna = 0;
    // A text without a dot reads as 0.0 and so fails the test below.
    ParsujWersje(warunki.wersjaPrzegladarki, glowna, podrzedna);
    if (WersjaPrzegladarkiWystarcza(glowna, podrzedna))
        return true;
    PokazInformacje(QStringLiteral("Do uruchomienia programu niezbędne jest zainstalowanie przeglądarki "
                                   "Internet Explorer w wersji 5.5 lub nowszej!"));
    return false;
}

} // namespace

// Only asks for the paths; the folders are made later, in UtworzKatalogi.
KatalogiSystemu KatalogiZSystemu()
{
    KatalogiSystemu k;
    k.dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    k.daneUzytkownika = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    k.daneProgramu = KatalogDanychProgramu();
    k.tymczasowy = QDir::tempPath();
    return k;
}

QString KatalogDanychProgramu()
{
    // The variable comes first and is taken as given, then the installed folder if it exists, then
    // the path compiled in. A program in /opt/t/bin looks for /opt/t/share/tervina-stelvar.
    if (const QString zmienna = qEnvironmentVariable("TERVINA_DATA_DIR"); !zmienna.isEmpty())
        return zmienna;
    const QString zainstalowany = QDir::cleanPath(
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/tervina-stelvar"));
    if (QFileInfo(zainstalowany).isDir())
        return zainstalowany;
    return QStringLiteral(TERVINA_DATA_DIR);
}

bool UstawProgram(const WarunkiStartu& warunki, Srodowisko& s)
{
    // A failure here does not stop the start: the message is shown and the set-up goes on.
    if (!InicjujKrypto())
        PokazBlad(QStringLiteral("Nie udało się załadować biblioteki \"libcrypto\" (OpenSSL).\n"
                                 "Obsługa szyfrowania zostanie wyłączona."));
    CzytajWersje(s);
    s.SeparatorDziesietny = SeparatorSystemu();
    // Each check shows its own message, and the first failure skips the other. Both come before
    // UtworzKatalogi, so a refused start does not reach the making of folders.
    if (!KontrolaEkranu(warunki) || !KontrolaPrzegladarki(warunki))
        return false;
    if (!UtworzKatalogi(warunki.katalogi, s)) {
        PokazInformacje(
            QStringLiteral("Program nie może utworzyć plików tymczasowych (niewłaściwa lokalizacja)!"));
        return false;
    }
    s.LicznikObrazkow = 0;
    s.OstatniePliki.clear();
    // Set before WczytajUstawienia gets the state; placed after it, these lines would undo any
    // value it had put there.
    s.KatalogPoczatkowy = s.KatalogOcen;
    s.PierwszeUruchomienie = WczytajUstawienia(s);
    // Needs the common folder and the grades folder that UtworzKatalogi has filled in.
    if (s.PierwszeUruchomienie)
        KopiujPrzyklady(s);
    s.NazwyMiesiecy = NazwyMiesiecyDopelniacz();
    return true;
}

void PierwszePokazanie(const Srodowisko& s)
{
    UtworzPrototypyWezlow();
    ZbudujPrototypyDokumentu();
    WczytajSlowniki(s.KatalogUzytkownika);
    if (s.PierwszeUruchomienie)
        DolaczMiejscowniki(KatalogPrzykladow(s));
}

// Gives an empty text when the screen passes, otherwise the message to show. The raw size is
// tested first, then the size scaled to 96 dpi.
QString SprawdzEkran(int szerokosc, int wysokosc, int dpi)
{
    if (szerokosc < 800 || wysokosc < 600)
        return QStringLiteral("Do pracy programu potrzebna jest rozdzielczość 800x600 punktów lub wyższa.");
    // A screen that reports no resolution is taken at the usual 96.
    if (dpi <= 0)
        dpi = 96;
    // 1920x1080 at 144 dpi counts as 1280x720 and passes; at 192 dpi it counts as 960x540 and
    // fails on its height.
    if (szerokosc * 96 / dpi >= 800 && wysokosc * 96 / dpi >= 600)
        return {};
    // The highest dpi at which both sides still pass. For 1920x1080 the width allows 230 and the
    // height 172, so 172 is named. The first test ensures that the limit is at least 96.
    const int granica = std::min(szerokosc * 96 / 800, wysokosc * 96 / 600);
    return QStringLiteral("Do pracy programu przy rozmiarach pulpitu %1x%2 punktów\n"
                          "wymagana jest rozdzielczość DPI nie przekraczająca %3.")
        .arg(szerokosc)
        .arg(wysokosc)
        .arg(granica);
}

void ParsujWersje(const QString& tekst, int& glowna, int& podrzedna)
{
    glowna = 0;
    podrzedna = 0;
    const qsizetype kropka = tekst.indexOf(QLatin1Char('.'));
    if (kropka < 0)
        return;
    const qsizetype druga = tekst.indexOf(QLatin1Char('.'), kropka + 1);
    glowna = TekstNaLiczbe(tekst.left(kropka), 0);
    // The minor number is read only when a second dot closes it: "5.50.1" gives 5 and 50, "5.50"
    // gives 5 and 0.
    podrzedna = druga < 0 ? 0 : TekstNaLiczbe(tekst.mid(kropka + 1, druga - kropka - 1), 0);
}

// The flags are split at blanks, so only the whole word "--no-sandbox" counts, while the other
// variable counts with any non-empty value.
bool PrzegladarkaOdmowi(unsigned uzytkownik, const QProcessEnvironment& srodowisko)
{
    // Either way of turning the sandbox off lets the engine run as root.
    const bool bezPiaskownicy = !srodowisko.value(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX")).isEmpty()
        || srodowisko.value(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"))
               .split(QLatin1Char(' '), Qt::SkipEmptyParts)
               .contains(QStringLiteral("--no-sandbox"));
    return uzytkownik == 0 && !bezPiaskownicy;
}

bool WersjaPrzegladarkiWystarcza(int glowna, int podrzedna)
{
    // The minor number matters only for major 5: 6 and 0 pass, 5 and 50 pass, 5 and 1 fail.
    return glowna > 5 || (glowna == 5 && podrzedna >= 5);
}

QString TekstWersji(int glowna, int podrzedna, int wydanie)
{
    // The widths are minimums: 1, 2 and 3 give "wer. 1.02.0003", and a longer number is written
    // whole.
    return QStringLiteral("wer. %1.%2.%3")
        .arg(glowna)
        .arg(podrzedna, 2, 10, QLatin1Char('0'))
        .arg(wydanie, 4, 10, QLatin1Char('0'));
}

void CzytajWersje(Srodowisko& s)
{
    s.WersjaGlowna = TERVINA_VERSION_MAJOR;
    s.WersjaPodrzedna = TERVINA_VERSION_MINOR;
    s.WersjaWydania = TERVINA_VERSION_PATCH;
}

QChar SeparatorSystemu()
{
    // Found by formatting 0.1 in the default locale; without a dot in the result the comma is
    // taken.
    return QLocale().toString(0.1).contains(QLatin1Char('.')) ? QLatin1Char('.') : QLatin1Char(',');
}

void NazwijPlikiTymczasowe(Srodowisko& s)
{
    // The names are simply joined on, so the folder must already end in "/".
    s.PlikTymczasowy1 = s.KatalogTymczasowy + QStringLiteral("$TQ2kptemp$.$dat$");
    s.PlikTymczasowy2 = s.KatalogTymczasowy + QStringLiteral("$TQ2kptemp2$.$dat$");
    s.PlikTymczasowy3 = s.KatalogTymczasowy + QStringLiteral("$TQ2kptemp3$.$dat$");
}

QStringList NazwyMiesiecyDopelniacz()
{
    return { QStringLiteral("stycznia"), QStringLiteral("lutego"), QStringLiteral("marca"),
        QStringLiteral("kwietnia"), QStringLiteral("maja"), QStringLiteral("czerwca"),
        QStringLiteral("lipca"), QStringLiteral("sierpnia"), QStringLiteral("września"),
        QStringLiteral("października"), QStringLiteral("listopada"), QStringLiteral("grudnia") };
}

// Only the temporary folder and its first file decide the result. A documents or user data folder
// unknown to the system leaves its path empty, and the start goes on.
bool UtworzKatalogi(const KatalogiSystemu& katalogi, Srodowisko& s)
{
    s.KatalogObrazow = UtworzonyKatalog(katalogi.dokumenty, QStringLiteral("Moje obrazy/"));
    s.KatalogOcen = UtworzonyKatalog(katalogi.dokumenty, QStringLiteral("Moje oceny/"));
    s.KatalogUzytkownika
        = UtworzonyKatalog(katalogi.daneUzytkownika, QStringLiteral("KORVEL/Tervina Stelvar/"));
    // The installed data is read, never made here.
    s.KatalogWspolny = ZUkosnikiem(katalogi.daneProgramu);
    // The temporary files hold whole documents, protected ones decrypted: the
    // folder is private to the user, and named after the user so that one
    // user's folder never stands in another's way.
    s.KatalogTymczasowy = ZUkosnikiem(katalogi.tymczasowy) + nazwaProgramu + QLatin1Char('-')
        + QString::number(geteuid()) + QLatin1Char('/');
    NazwijPlikiTymczasowe(s);
    // An empty system path is refused first, as the folder would otherwise be made relative to the
    // current one. The folder must be private before the trial file goes into it.
    return !katalogi.tymczasowy.isEmpty() && PrzygotujKatalogPrywatny(s.KatalogTymczasowy)
        && SprawdzPlikTymczasowy(s.PlikTymczasowy1);
}

bool PrzygotujKatalogPrywatny(const QString& sciezka)
{
    // The cleaned path has no trailing slash; with one, lstat would follow a link instead of
    // reporting it.
    const QByteArray nazwa = QFile::encodeName(QDir::cleanPath(sciezka));
    // Makes one level only, so the parent must exist. EEXIST is let through because whatever
    // stands there is examined next.
    if (::mkdir(nazwa.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info { };
    // lstat reports a link as a link, so a link to a folder is refused, as is a folder owned by
    // another user, who could change its permissions.
    if (::lstat(nazwa.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid())
        return false;
    // The mask takes in the setuid, setgid and sticky bits, so 0755 and 02700 both lead to chmod.
    // This also restores owner bits that the umask took from mkdir.
    if ((info.st_mode & 07777) != 0700 && ::chmod(nazwa.constData(), 0700) != 0)
        return false;
    return true;
}

// Shows that the folder takes files by creating one, or emptying a leftover, and deleting it;
// success leaves nothing behind.
bool SprawdzPlikTymczasowy(const QString& sciezka)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    plik.close();
    return plik.remove();
}

void KopiujPrzyklady(const Srodowisko& s)
{
    const QDir przyklady(KatalogPrzykladow(s));
    // With an empty grades folder the copies would go to the current one under their bare names.
    if (s.KatalogOcen.isEmpty() || !przyklady.exists())
        return;
    for (const char* wzorzec : { "*.schemat2", "*.grupa2" }) {
        const QStringList nazwy
            = przyklady.entryList({ QString::fromLatin1(wzorzec) }, QDir::Files, QDir::Name);
        for (const QString& nazwa : nazwy)
            QFile::copy(przyklady.filePath(nazwa), s.KatalogOcen + nazwa); // never over an existing file
    }
}

void UsunPlikiTymczasowe(const QString& katalog)
{
    const QFileInfo info(katalog);
    // QDir reads an empty path as the current folder, and through a link the files of some other
    // folder would be deleted.
    if (katalog.isEmpty() || info.isSymLink() || !info.isDir())
        return;
    QDir folder(katalog);
    const QFileInfoList pliki
        = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& plik : pliki)
        QFile::remove(plik.absoluteFilePath());
    // Removes only an empty folder, so one with a subfolder or a file that could not be deleted
    // stays.
    folder.rmdir(folder.absolutePath());
}

QString RozszerzeniePliku(const QString& sciezka)
{
    // The dot is sought in the name alone: "/a.b/x" gives an empty text, "/a.b/x.Grupa2" gives
    // ".GRUPA2".
    const QString nazwa = QFileInfo(sciezka).fileName();
    const qsizetype kropka = nazwa.lastIndexOf(QLatin1Char('.'));
    return kropka < 0 ? QString() : nazwa.mid(kropka).toUpper();
}

QList<PlikDoOtwarcia> PlikiZWierszaPolecen(const QStringList& argumenty)
{
    QList<PlikDoOtwarcia> pliki;
    for (const QString& argument : argumenty) {
        // An empty argument ends the reading, while an unknown extension is just skipped:
        // "a.grupa2", "b.txt", "", "c.grupa2" gives only the first.
        if (argument.isEmpty())
            break;
        const QString rozszerzenie = RozszerzeniePliku(argument);
        if (rozszerzenie == QLatin1String(".SCHEMAT2"))
            pliki.append({ PlikDoOtwarcia::Rodzaj::Schemat, argument });
        else if (rozszerzenie == QLatin1String(".GRUPA2"))
            pliki.append({ PlikDoOtwarcia::Rodzaj::Grupa, argument });
    }
    return pliki;
}
