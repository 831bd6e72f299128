#pragma once
// The program's start without its windows: the machine checks, the folders
// and temporary files, the version, the settings and the month names that
// the main window's set-up puts into Program(), and the command-line rule.

#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct Srodowisko;

// The folders the system gives, each without a final "/"; an empty one is a
// folder the system does not know.
struct KatalogiSystemu {
    QString dokumenty; // the user's documents
    QString daneUzytkownika; // the user's data (generic data location)
    QString daneProgramu; // the program's installed data
    QString tymczasowy; // the system's temporary folder
};
KatalogiSystemu KatalogiZSystemu();
// The installed data folder: $TERVINA_DATA_DIR when set, else the folder
// share/tervina-stelvar beside the program's bin folder, else the data folder
// of the source tree the program was built from.
QString KatalogDanychProgramu();

// What the main window measures before its set-up.
struct WarunkiStartu {
    int szerokoscEkranu = 0; // desktop in pixels
    int wysokoscEkranu = 0;
    int dpi = 96; // logical pixels per inch
    QString wersjaPrzegladarki; // the web engine's version text
    bool przegladarkaOdmowi = false; // the web engine would end the program (PrzegladarkaOdmowi)
    KatalogiSystemu katalogi;
};

// The set-up of the main window without its widgets, in order: cipher,
// version, decimal separator, screen, web engine, folders and temporary
// files, counters, initial folder, settings (with the first-run copy of the
// examples), month names. A failed check shows its message and gives false:
// the program then ends. Without the cipher library the program goes on,
// after saying so, with the password layer off.
bool UstawProgram(const WarunkiStartu& warunki, Srodowisko& s);

// The main window's first showing: the prototypes of new elements, then the
// dictionaries of the user data folder. On the first run the examples'
// locatives join them, so the example class lacks no nominative of its
// birthplaces.
void PierwszePokazanie(const Srodowisko& s);

// Screen checks: the message that refuses the screen, empty when it suits.
QString SprawdzEkran(int szerokosc, int wysokosc, int dpi);

// Major and minor number of a version text "5.50.4134.0600"; 0 and 0 for a
// text without a point.
void ParsujWersje(const QString& tekst, int& glowna, int& podrzedna);
// The web engine must be at least 5.5.
bool WersjaPrzegladarkiWystarcza(int glowna, int podrzedna);
// The web engine ends the whole process at its first page when it runs as
// root with its sandbox on, which it cannot have there: the set-up refuses
// such a start rather than let a teacher's unsaved work go with it.
bool PrzegladarkaOdmowi(unsigned uzytkownik, const QProcessEnvironment& srodowisko);

// "wer. 1.02.0030" for 1.2.30.
QString TekstWersji(int glowna, int podrzedna, int wydanie);
// The program's own version numbers into the state.
void CzytajWersje(Srodowisko& s);
// "." or ",", as the system writes 0.1.
QChar SeparatorSystemu();
// The twelve month names in the genitive, January first.
QStringList NazwyMiesiecyDopelniacz();
// The three temporary file names inside the temporary folder.
void NazwijPlikiTymczasowe(Srodowisko& s);

// The folders of the state from the system's; the user's ones are created.
// False when the private temporary folder or its first file can't be made.
bool UtworzKatalogi(const KatalogiSystemu& katalogi, Srodowisko& s);
// Makes (or checks) a folder only this user can enter: a real folder, not a
// link, owned by the user, mode 0700. False when it can't be had.
bool PrzygotujKatalogPrywatny(const QString& sciezka);
// Creates the file empty, closes and deletes it.
bool SprawdzPlikTymczasowy(const QString& sciezka);
// The exit: every file of the private temporary folder is deleted (hidden
// ones too; a link is deleted, never what it points to; sub-folders are
// passed over), then the folder itself when that left it empty. What can't
// be deleted stays, silently. A path that is empty, or is a link rather
// than a folder, is left alone.
void UsunPlikiTymczasowe(const QString& katalog);
// First run: the example schemas, then groups, of the common folder's
// "Przykłady" into "Moje oceny", never over a file that is there.
void KopiujPrzyklady(const Srodowisko& s);

// A file named on the command line that the program opens.
struct PlikDoOtwarcia {
    enum class Rodzaj { Schemat, Grupa };
    Rodzaj rodzaj;
    QString sciezka;
    bool operator==(const PlikDoOtwarcia&) const = default;
};
// The arguments (without the program's own name) up to the first empty one;
// ".SCHEMAT2" and ".GRUPA2" by the upper-cased extension, the rest ignored.
QList<PlikDoOtwarcia> PlikiZWierszaPolecen(const QStringList& argumenty);
// The upper-cased text from the last "." of the file name; empty without one.
QString RozszerzeniePliku(const QString& sciezka);
