/*
 * Drives the group window through the main window the way a user does: creating, opening, saving,
 * protecting, closing, restoring the view and switching pages. init starts the program anew before
 * each test and cleanup takes it down, while the helpers write fixture files to the documents
 * folder and open them. Answers to dialogs are queued before the action that shows them, and
 * answers to questions are put into komunikaty beforehand. After the action the tests read the
 * window's Stan, its title, the menu actions or the file on disk.
 */
#include "../../grupatestowa.h"
#include "../ocenianie/kontrolkiocen.h"
#include "../ocenianie/wyrazeniatestowe.h"
#include "fikstury.h"
#include "kontrolkitestowe.h"
#include "oknatestowe.h"
#include "plikitestowe.h"
#include "programtestowy.h"
#include "stronyokna.h"

#include "controls/ui/tweightgrid.h"
#include "core/pliki/kontenery.h"
#include "core/pliki/szyfr.h"
#include "core/program/srodowisko.h"
#include "core/slowniki/slowniki.h"
#include "core/ui/haslo/thaslo1form.h"
#include "core/ui/haslo/thaslo2form.h"
#include "core/ui/haslo/zrodlohaslaokna.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/oknaplikow.h"
#include "core/ui/okno/rejestrokien.h"
#include "core/ui/okno/tmainform.h"
#include "core/ui/okno/tnowyplikform.h"
#include "core/xml/drzewo.h"
#include "core/xml/dtd.h"
#include "core/xml/prototypy.h"
#include "group/grupa.h"
#include "group/ui/ocenianie/twagigaleziform.h"
#include "group/ui/ocenianie/twyborpunktuocenyform.h"
#include "group/ui/ocenianie/zakladkaocen.h"
#include "group/ui/okno/tinformacjeform.h"
#include "group/ui/okno/tocenyform.h"
#include "group/ui/okno/zakladkiokna.h"
#include "schema/schemat.h"
#include "schema/ui/tbazaform.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

const QString BladZapisu = u"Błąd zapisu pliku!"_s;
// Questions and errors are compared as whole strings, the \r\n breaks included, so a change of
// wording in the program has to be repeated here.
const QString OstrzezenieHasla = u"Uwaga, zabezpieczenie hasłem jest nieodwracalne! Plik nie będzie mógł już "
                                 u"więcej zostać\r\nzapisany w postaci jawnej!\r\nCzy kontynuować?"_s;

// Answers the shared save dialog of groups with the name in the documents
// folder, after noting the file name it offered.
void ZapiszJako(QFileDialog* dialog, const QString& nazwa, QString* proponowana = nullptr)
{
    // The handler runs later, when the dialog is shown. The name is therefore captured by value,
    // and the string behind proponowana has to live until the dialog has closed.
    Dialogi().Dodaj(dialog, [dialog, nazwa, proponowana] {
        if (proponowana)
            *proponowana = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        // Replaces the selection the program made, which is why the offered name is read first.
        dialog->selectFile(Program().KatalogOcen + nazwa);
        // QFileDialog declares accept as protected, so it is invoked by name.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// Writes the view a group was saved with as raw text, so a test can also store values such as an
// empty string, "-4" or a path that leads nowhere. OS is a position in the pupil list, OC an
// assessment and GZ the path of a branch.
void UstawWidok(XmlDokument& grupa, const QString& os, const QString& oc, const QString& gz)
{
    XmlWezel zapis = WezelInfo(grupa).Dziecko(u"ZAPGRUPA"_s);
    zapis.UstawAtrybut(u"OS"_s, os);
    zapis.UstawAtrybut(u"OC"_s, oc);
    zapis.UstawAtrybut(u"GZ"_s, gz);
}

// The "Oceny" tab as the window sees it: every call noted, a fixed view
// given, and the state read once more when it goes, as a real tab may.
class ZakladkaOcenTestowa final : public QWidget, public ZakladkaOcenOkna {
public:
    explicit ZakladkaOcenTestowa(const TStanGrupy& stan)
        : stan(stan)
    {
    }
    // Reads the group through the reference, so the state has to outlive the tab. The count goes
    // to a static because the object is gone when the test looks at it.
    ~ZakladkaOcenTestowa() override { osobPrzyZamknieciu = stan.WezelOSOBY.LiczbaDzieci(); }

    void PodepnijDokument() override { wywolania << u"podepnij %1"_s.arg(stan.WezelOSOBY.LiczbaDzieci()); }
    void WybierzOsobe(int pozycja) override { wywolania << u"osoba %1"_s.arg(pozycja); }
    void UstawOsoby(const QList<OsobaNaLiscie>& osoby) override
    {
        wywolania << u"osoby %1"_s.arg(osoby.size());
    }
    void WybierzOcene(int pozycja) override { wywolania << u"ocena %1"_s.arg(pozycja); }
    void WybierzGalaz(const QString& sciezka) override { wywolania << u"galaz "_s + sciezka; }
    // The order is Ocena 1, Osoba 2, Galaz "2|". The assessment and the branch differ from those
    // zakladkaOcenPrzezSzew restores, so the test can tell a view asked from the tab from one
    // merely kept.
    WidokGrupy Widok() const override { return { 1, 2, u"2|"_s }; }
    void PokazGalaz() override { wywolania << u"pokaz"_s; }
    void DoListyOcen() override { wywolania << u"do listy"_s; }

    // Static, because the window's factory creates the tab and the test holds no pointer to it.
    // Entries therefore survive from one use to the next and have to be cleared before a sequence
    // is compared.
    static inline QStringList wywolania;
    static inline int osobPrzyZamknieciu = -1;

private:
    const TStanGrupy& stan;
};

// Every pupil's choice, points and score in every branch, "|" between OS.
QStringList WyboryGrupy(const TStanGrupy& stan)
{
    // Goes branch by branch, then by assessment, then by pupil, and adds one "WYR PY PTS" entry
    // for each. Two lists are equal only if the order of all three levels is equal too, which
    // makes the result fit for comparing a group before saving and after reopening.
    QStringList wybory;
    for (const XmlWezel& galaz : Galezie(stan.WezelKorzenia))
        for (const XmlWezel& oc : galaz.Dziecko(2).Dzieci())
            for (const XmlWezel& os : oc.Dzieci())
                wybory << os.Atrybut(u"WYR"_s) + u' ' + os.Atrybut(u"PY"_s) + u' ' + os.Atrybut(u"PTS"_s);
    return wybory;
}

} // namespace

class TestTOcenyForm : public QObject, public ProgramTestowy {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void nowaGrupaZOknaGlownego();
    void otwarcieZOknaGlownego();
    void bledyOtwarcia_data();
    void bledyOtwarcia();
    void ponowneOtwarcieWybieraOkno_data();
    void ponowneOtwarcieWybieraOkno();
    void nazwaProponowanaIRozszerzenie_data();
    void nazwaProponowanaIRozszerzenie();
    void anulowanyZapisZostawiaBezNazwy();
    void nieudanyZapisZostawiaStaryPlik();
    void chronionyZapisIOtwarcieHaslem();
    void zabezpieczenieOdwolane_data();
    void zabezpieczenieOdwolane();
    void zamkniecie_data();
    void zamkniecie();
    void przywrocenieWidoku_data();
    void przywrocenieWidoku();
    void strazeZakladek_data();
    void strazeZakladek();
    void drukowanieWgZakladki_data();
    void drukowanieWgZakladki();
    void poleceniaGrupyISchematu();
    void eksportSchematu();
    void informacjeOSchemacie();
    void ustalenieWag();
    void zakladkaOcenPrzezSzew();
    void ocenianieZapisaneChronione();

private:
    // The fixture, changed by `zmien`, as a plain group file in the
    // documents folder.
    QString ZapiszGrupe(const std::function<void(XmlDokument&)>& zmien = {});
    QString ZapiszSchemat();
    TOcenyFORM* Otworz(const QString& sciezka);
    TOcenyFORM* Nowa();

    // Built on the dialogs of the main window, so it is made after the program starts and released
    // before the program ends.
    std::unique_ptr<ZrodloHaslaOkna> zrodloHasla;
};

// Runs once, before the first init. The tests that save with a password and those that build nodes
// rely on it.
void TestTOcenyForm::initTestCase()
{
    QVERIFY(InicjujKrypto());
    UtworzPrototypyWezlow();
}

// The registrations are handed to every start of the program. zakladkaOcenPrzezSzew puts its own
// window in place for group files, and the test after it expects the real tab again.
void TestTOcenyForm::init()
{
    const auto rejestracja = [] {
        ZarejestrujOknoGrupy();
        ZarejestrujOknoSchematu({}, nullptr);
    };
    QVERIFY(UruchomProgram({ .slowniki = true, .rejestracja = rejestracja }));
    // Needs glowne, which is there only once UruchomProgram has succeeded.
    zrodloHasla = std::make_unique<ZrodloHaslaOkna>(glowne->Dialogi());
}

// Undoes init in reverse: the password source refers to dialogs of the main window and has to go
// before ZakonczProgram.
void TestTOcenyForm::cleanup()
{
    Dialogi().Zakoncz();
    zrodloHasla.reset();
    ZakonczProgram();
}

// Always writes 3a.grupa2, so a second call within a test replaces the first file. The change is
// made on the parsed document before it is written, and a failed write gives an empty path.
QString TestTOcenyForm::ZapiszGrupe(const std::function<void(XmlDokument&)>& zmien)
{
    XmlDokument grupa = WczytajFiksture(u"grupa.xml"_s);
    if (zmien)
        zmien(grupa);
    const QString sciezka = Program().KatalogOcen + u"3a.grupa2"_s;
    return ZapiszDokument(grupa, sciezka) ? sciezka : QString();
}

// Writes the schema fixture unchanged and returns its path, or an empty one when the write fails.
// Nowa uses the same file as the default schema.
QString TestTOcenyForm::ZapiszSchemat()
{
    const QString sciezka = Program().KatalogOcen + u"plan.schemat2"_s;
    return ZapiszDokument(WczytajFiksture(u"schemat.xml"_s), sciezka) ? sciezka : QString();
}

// Takes the last document window for the one just opened, and gives null when there is none or
// when it is not a group. If an open fails while other windows exist, the last one is an older
// window, so tests that open a second group also check that the result differs from the first.
TOcenyFORM* TestTOcenyForm::Otworz(const QString& sciezka)
{
    glowne->OtworzWNowymOknie(sciezka);
    const QList<OknoDokumentu*> okna = glowne->OknaDokumentow();
    return okna.isEmpty() ? nullptr : dynamic_cast<TOcenyFORM*>(okna.constLast());
}

TOcenyFORM* TestTOcenyForm::Nowa()
{
    // The new file dialog is only confirmed, nothing is picked in it, so the default schema has to
    // be set before the command. Each new group in these tests thus starts from the fixture
    // schema.
    Program().SchematDomyslny = ZapiszSchemat();
    GdyPokaze<TNowyPlikFORM>([](TNowyPlikFORM* d) { d->OkB->click(); });
    WybierzPolecenie(*glowne, "NoweOcenyOddzialuMI");
    const QList<OknoDokumentu*> okna = glowne->OknaDokumentow();
    return okna.isEmpty() ? nullptr : dynamic_cast<TOcenyFORM*>(okna.constLast());
}

// New and open ------------------------------------------------------------------------

void TestTOcenyForm::nowaGrupaZOknaGlownego()
{
    TOcenyFORM* okno = Nowa();
    QVERIFY(okno);
    QVERIFY(komunikaty->WezInformacje().isEmpty());
    QCOMPARE(okno->windowTitle(), u"bez nazwy"_s);
    QVERIFY(okno->Stan().SciezkaPliku.isEmpty());
    // A new group counts as modified from the start and has no path, in contrast to one read from
    // a file.
    QVERIFY(okno->Stan().Zmieniony());
    QVERIFY(okno->minimumSize() == QSize(777, 460));
    const QStringList podpisy { u"Grupa"_s, u"Oceny"_s, u"Raporty/świadectwa/arkusze"_s, u"Profile"_s,
        u"Klasyfikacja"_s, u"Podsumowanie"_s, u"Notatki"_s };
    // The count is checked as well as the texts, since the loop alone would not notice an
    // additional page at the end.
    QCOMPARE(PrzelacznikStron(okno)->count(), podpisy.size());
    for (int i = 0; i < podpisy.size(); ++i)
        QCOMPARE(PrzelacznikStron(okno)->tabText(i), podpisy.at(i));
    QCOMPARE(okno->AktywnaZakladka(), 0);
    // The schema became a group: GRUPA after LISTY, OCY in every branch.
    const XmlDokument& grupa = okno->Stan().DokumentGrupy;
    QCOMPARE(WezelGrupy(grupa).Nazwa(), u"GRUPA"_s);
    for (const XmlWezel& galaz : Galezie(WezelKorzenia(grupa)))
        QCOMPARE(galaz.Dziecko(2).Nazwa(), u"OCY"_s);
    QCOMPARE(okno->Stan().WezelOSOBY.LiczbaDzieci(), 0);
    // The main window's actions follow the document in front: a group without a password is
    // offered "Zabezpiecz hasłem ...", and publishing stays off because it belongs to schemas.
    QVERIFY(Kontrolka<QAction>(glowne.get(), "ZapiszMI")->isEnabled());
    QVERIFY(Kontrolka<QAction>(glowne.get(), "HasloMI")->isEnabled());
    QCOMPARE(Kontrolka<QAction>(glowne.get(), "HasloMI")->text(), u"Zabezpiecz hasłem ..."_s);
    QVERIFY(!Kontrolka<QAction>(glowne.get(), "InternetOpublikujMI")->isEnabled());
}

void TestTOcenyForm::otwarcieZOknaGlownego()
{
    const QString sciezka = ZapiszGrupe();
    TOcenyFORM* okno = Otworz(sciezka);
    QVERIFY(okno);
    QVERIFY(komunikaty->WezInformacje().isEmpty());
    // The title carries the full path, NazwaPliku only the base name without the extension, and
    // KatalogPliku the folder with its closing separator, as in KatalogOcen.
    QCOMPARE(okno->windowTitle(), sciezka);
    QCOMPARE(okno->Stan().NazwaPliku, u"3a"_s);
    QCOMPARE(okno->Stan().KatalogPliku, Program().KatalogOcen);
    QCOMPARE(Program().OstatniePliki.value(0), sciezka);
    // Opening moves dictionary copies out of the document, yet this must not count as a change.
    // Otherwise each opened group would ask about saving when it is closed.
    QVERIFY(!okno->Stan().Zmieniony());
    QVERIFY(!okno->Stan().Szyfrowany);
    QCOMPARE(okno->Stan().WezelOSOBY.LiczbaDzieci(), 3);
    // The file's dictionary copies went into the global dictionaries.
    QCOMPARE(okno->Stan().WezelIMIONA.LiczbaDzieci(), 0);
    // Nothing changed: closing asks nothing.
    QVERIFY(okno->ZamknijOkno());
    QVERIFY(komunikaty->WezPytania().isEmpty());
}

void TestTOcenyForm::bledyOtwarcia_data()
{
    QTest::addColumn<QByteArray>("zawartosc");
    QTest::addColumn<QString>("blad");
    // Four bytes make a file too short to be read, which has to end in the general message about a
    // damaged or wrong file.
    QTest::newRow("krotki") << QByteArray("TQ2k") << u"Wybrany plik jest uszkodzony lub niewłaściwy!"_s;
    // The header is followed by forty filler bytes with no meaning, so the header alone has to
    // lead to the message about the previous version.
    QTest::newRow("poprzednia wersja")
        << NaglowekPoprzedni + QByteArray(40, 'x')
        << u"Wybrany plik został utworzony w poprzedniej wersji\r\nprogramu i nie może zostać odczytany!"_s;
}

void TestTOcenyForm::bledyOtwarcia()
{
    QFETCH(QByteArray, zawartosc);
    QFETCH(QString, blad);
    const QString sciezka = Program().KatalogOcen + u"zly.grupa2"_s;
    QVERIFY(ZapiszPlik(sciezka, zawartosc));
    // Called directly instead of through Otworz, because no window is expected.
    glowne->OtworzWNowymOknie(sciezka);
    // Exactly one message is allowed. A failed open must also leave no window, no entry in the
    // recent files and no save command enabled.
    QCOMPARE(komunikaty->WezBledy(), QStringList { blad });
    QVERIFY(glowne->OknaDokumentow().isEmpty());
    QVERIFY(Program().OstatniePliki.isEmpty());
    QVERIFY(!Kontrolka<QAction>(glowne.get(), "ZapiszMI")->isEnabled());
}

// A file opened again, by whichever command and however its path is spelt,
// brings the window that holds it to the front: a second window on it would
// save over what was typed into the first.
void TestTOcenyForm::ponowneOtwarcieWybieraOkno_data()
{
    // The first column picks the kind of file that is opened twice, the second the way it is
    // opened again: from the recent files menu or by a differently spelt path.
    QTest::addColumn<bool>("grupa");
    QTest::addColumn<bool>("zOstatnich");
    QTest::newRow("grupa z ostatnich plików") << true << true;
    QTest::newRow("grupa inną ścieżką") << true << false;
    QTest::newRow("schemat z ostatnich plików") << false << true;
}

void TestTOcenyForm::ponowneOtwarcieWybieraOkno()
{
    QFETCH(bool, grupa);
    QFETCH(bool, zOstatnich);
    const QString sciezka = grupa ? ZapiszGrupe() : ZapiszSchemat();
    glowne->OtworzWNowymOknie(sciezka);
    QCOMPARE(glowne->OknaDokumentow().size(), 1);
    OknoDokumentu* pierwsze = glowne->OknaDokumentow().constFirst();
    // Only a group has the name field, so the schema row skips the typing and checks the windows
    // and the recent files alone.
    if (auto* okno = dynamic_cast<TOcenyFORM*>(pierwsze)) {
        auto* nazwa = Kontrolka<QLineEdit>(okno, "NazwaZespoluE");
        // Without this the typed text would be added to the name from the fixture and the later
        // comparison would fail.
        nazwa->selectAll();
        QTest::keyClicks(nazwa, u"Klasa 3a po zmianie"_s);
        QVERIFY(okno->Stan().Zmieniony());
    }
    // Another file in front, and the first one further down the recent files.
    glowne->OtworzWNowymOknie(grupa ? ZapiszSchemat() : ZapiszGrupe());
    QCOMPARE(glowne->OknaDokumentow().size(), 2);
    // The first window must not be in front already, or bringing it there would prove nothing.
    QVERIFY(glowne->AktywneOkno() != pierwsze);
    QCOMPARE(Program().OstatniePliki.indexOf(sciezka), 1);

    // The second file is at index 0 of the recent files and the first at 1. The action names count
    // from zero too, so OstatniPlik1 is the first file. The other way inserts "/./" before the
    // file name, a different string that leads to the same file.
    if (zOstatnich)
        WybierzPolecenie(*glowne, "OstatniPlik1");
    else
        glowne->OtworzWNowymOknie(
            QFileInfo(sciezka).absolutePath() + u"/./"_s + QFileInfo(sciezka).fileName());
    // Still two windows, so none was added. The typed name found below shows that the first window
    // was not read again from disk either.
    QCOMPARE(glowne->OknaDokumentow().size(), 2);
    QCOMPARE(glowne->AktywneOkno(), pierwsze);
    QCOMPARE(Program().OstatniePliki.indexOf(sciezka), 0);
    if (auto* okno = dynamic_cast<TOcenyFORM*>(pierwsze)) {
        QCOMPARE(Kontrolka<QLineEdit>(okno, "NazwaZespoluE")->text(), u"Klasa 3a po zmianie"_s);
        QVERIFY(okno->Stan().Zmieniony());
    }
    QVERIFY(komunikaty->WezBledy().isEmpty());
}

// Save ------------------------------------------------------------------------------------

void TestTOcenyForm::nazwaProponowanaIRozszerzenie_data()
{
    // The columns are the group's name, the file name the dialog should offer, the name typed
    // there and the file that should result.
    QTest::addColumn<QString>("grupa");
    QTest::addColumn<QString>("proponowana");
    QTest::addColumn<QString>("wybrana");
    QTest::addColumn<QString>("plik");
    QTest::newRow("3a") << u"3a"_s << u"3a.grupa2"_s << u"3a"_s << u"3a.grupa2"_s;
    // A foreign extension is kept and the program's own is added after it: klasa.txt becomes
    // klasa.txt.grupa2.
    QTest::newRow("inne rozszerzenie")
        << u"3a"_s << u"3a.grupa2"_s << u"klasa.txt"_s << u"klasa.txt.grupa2"_s;
    // The extension is recognised whatever its case, so KLASA.GRUPA2 does not get a second one.
    QTest::newRow("wielkie litery") << u"3a"_s << u"3a.grupa2"_s << u"KLASA.GRUPA2"_s << u"KLASA.GRUPA2"_s;
    // Each of the two dots and the slash in "../3a" becomes an underscore, which gives ___3a and
    // then ___3a.grupa2.
    QTest::newRow("ukosnik w nazwie") << u"../3a"_s << u"___3a.grupa2"_s << u"3a"_s << u"3a.grupa2"_s;
}

void TestTOcenyForm::nazwaProponowanaIRozszerzenie()
{
    QFETCH(QString, grupa);
    QFETCH(QString, proponowana);
    QFETCH(QString, wybrana);
    QFETCH(QString, plik);
    // Two rows save as 3a.grupa2. A file left under that name could make the dialog ask about
    // overwriting it, which nothing here answers.
    QFile::remove(Program().KatalogOcen + plik);
    TOcenyFORM* okno = Nowa();
    QVERIFY(okno);
    okno->Stan().WezelGRUPA.UstawAtrybut(u"NAZWA"_s, grupa);
    QString zaproponowana;
    // The group has no path yet, so plain "ZapiszMI" has to go through this dialog, and its answer
    // is queued first.
    ZapiszJako(glowne->Dialogi().Pliki().ZapiszOSD(), wybrana, &zaproponowana);
    WybierzPolecenie(*glowne, "ZapiszMI");
    QCOMPARE(zaproponowana, proponowana);
    const QString sciezka = Program().KatalogOcen + plik;
    QCOMPARE(okno->windowTitle(), sciezka);
    QCOMPARE(okno->Stan().SciezkaPliku, sciezka);
    QCOMPARE(Program().OstatniePliki.value(0), sciezka);
    QVERIFY(!okno->Stan().Zmieniony());
    QCOMPARE(RodzajPliku(sciezka), RodzajKontenera::Zwykly);
    XmlDokument zapisana;
    bool przekonwertowana = true;
    QVERIFY(WczytajGrupe(sciezka, zapisana, przekonwertowana));
    // Only the proposed file name is altered. The group itself keeps "../3a" as its name.
    QCOMPARE(WezelGrupy(zapisana).Atrybut(u"NAZWA"_s), grupa);
}

void TestTOcenyForm::anulowanyZapisZostawiaBezNazwy()
{
    TOcenyFORM* okno = Nowa();
    QVERIFY(okno);
    QFileDialog* dialog = glowne->Dialogi().Pliki().ZapiszOSD();
    // One refusal for each of the two saves below. An answer serves a single showing of the
    // dialog.
    for (int i = 0; i < 2; ++i)
        Dialogi().Dodaj(dialog, [dialog] { dialog->reject(); });
    QVERIFY(!okno->ZapiszGrupe(false));
    // Still untitled: the next Save asks again.
    QVERIFY(!okno->ZapiszGrupe(false));
    // Both answers were used, so the second save really asked again.
    QVERIFY(Dialogi().Wykonane());
    QCOMPARE(okno->windowTitle(), u"bez nazwy"_s);
    QVERIFY(okno->Stan().Zmieniony());
    QVERIFY(Program().OstatniePliki.isEmpty());
}

void TestTOcenyForm::nieudanyZapisZostawiaStaryPlik()
{
    const QString sciezka = ZapiszGrupe();
    const QByteArray przed = CzytajPlik(sciezka);
    TOcenyFORM* okno = Otworz(sciezka);
    QVERIFY(okno);
    // Marked as changed by hand, so that the check after the failed saves can show that the mark
    // was not cleared.
    okno->Stan().OznaczZmiane(ZmianaGrupy::Osoby);
    const QString tymczasowy = Program().PlikTymczasowy1;
    // Saving goes through this temporary file. A path inside a folder that does not exist makes
    // the write fail before the target is touched.
    Program().PlikTymczasowy1 = Program().KatalogTymczasowy + u"brak/plik.tmp"_s;
    ZapiszJako(glowne->Dialogi().Pliki().ZapiszOSD(), u"nowa"_s);
    // The results are kept and checked only after the temporary path is put back. A QVERIFY here
    // would leave the test at once, with the path still wrong.
    const bool jako = okno->ZapiszGrupe(true);
    const bool zwykly = okno->ZapiszGrupe(false);
    Program().PlikTymczasowy1 = tymczasowy;
    QVERIFY(!jako && !zwykly);
    // One message for each attempt, Save as and plain Save.
    QCOMPARE(komunikaty->WezBledy(), (QStringList { BladZapisu, BladZapisu }));
    QCOMPARE(CzytajPlik(sciezka), przed);
    QVERIFY(!QFile::exists(Program().KatalogOcen + u"nowa.grupa2"_s));
    QCOMPARE(Program().OstatniePliki, QStringList { sciezka });
    // The old name and path, still modified, and no dictionary copies left.
    QCOMPARE(okno->windowTitle(), sciezka);
    QCOMPARE(okno->Stan().SciezkaPliku, sciezka);
    QCOMPARE(okno->Stan().NazwaPliku, u"3a"_s);
    QVERIFY(okno->Stan().Zmieniony());
    QCOMPARE(okno->Stan().WezelIMIONA.LiczbaDzieci(), 0);
    // The next good save copies the dictionary entries again.
    QVERIFY(okno->ZapiszGrupe(false));
    XmlDokument zapisana;
    bool przekonwertowana = true;
    QVERIFY(WczytajGrupe(sciezka, zapisana, przekonwertowana));
    // The copies have to be looked for in the file, since in the open window WezelIMIONA is kept
    // empty.
    QVERIFY(WezelImionPliku(zapisana).LiczbaDzieci() > 0);
}

// Password --------------------------------------------------------------------------------

void TestTOcenyForm::chronionyZapisIOtwarcieHaslem()
{
    TOcenyFORM* okno = Otworz(ZapiszGrupe());
    QVERIFY(okno);
    // The command first asks for consent to the warning, then shows the password dialog and then
    // the save dialog. All three answers have to be ready before it is chosen.
    komunikaty->odpowiedzi << Odpowiedz::Tak;
    GdyPokaze<THaslo1Form>([](THaslo1Form* d) {
        QVERIFY(d->EMailE->text().isEmpty());
        d->Haslo1E->setText(u"Tajne1"_s);
        d->Haslo2E->setText(u"Tajne1"_s);
        d->EMailE->setText(u"ania@example.org"_s);
        d->ZapisCB->setChecked(true);
        d->OkBB->click();
    });
    ZapiszJako(glowne->Dialogi().Pliki().ZapiszOSD(), u"tajna"_s);
    WybierzPolecenie(*glowne, "HasloMI");
    QVERIFY(Dialogi().Wykonane());
    QCOMPARE(komunikaty->WezPytania(), QStringList { OstrzezenieHasla });
    QCOMPARE(komunikaty->WezInformacje(), QStringList { u"Zabezpieczenie pliku hasłem zostało włączone."_s });
    const QString sciezka = Program().KatalogOcen + u"tajna.grupa2"_s;
    QCOMPARE(RodzajPliku(sciezka), RodzajKontenera::Chroniony);
    QCOMPARE(okno->windowTitle(), u"Szyfrowany "_s + sciezka);
    // The state keeps the key derived from the password. Later saves of this window use it without
    // showing the password dialog again.
    QCOMPARE(okno->Stan().KluczPliku, KluczZHasla(u"Tajne1"_s));
    QCOMPARE(Kontrolka<QAction>(glowne.get(), "HasloMI")->text(), u"Zmień hasło ..."_s);
    // The password is nowhere in the file.
    QVERIFY(!CzytajPlik(sciezka).contains("Tajne1"));

    // Save as keeps the protection; a second change asks no warning and
    // offers the address kept with the file.
    GdyPokaze<THaslo1Form>([](THaslo1Form* d) {
        QCOMPARE(d->EMailE->text(), u"ania@example.org"_s);
        d->reject();
    });
    // The window is protected already, so the warning is skipped and the password dialog comes
    // first. It is refused here, which leaves the old password in force.
    okno->ZabezpieczHaslem();
    QCOMPARE(komunikaty->WezPytania(), QStringList());
    ZapiszJako(glowne->Dialogi().Pliki().ZapiszOSD(), u"kopia"_s);
    // No password answer is queued: Save as has to encrypt the new file with the key the window
    // holds.
    QVERIFY(okno->ZapiszGrupe(true));
    const QString kopia = Program().KatalogOcen + u"kopia.grupa2"_s;
    QCOMPARE(RodzajPliku(kopia), RodzajKontenera::Chroniony);

    // Opened again with the password: protected, not modified, the pupils there.
    const QString ponownie = KopiaPliku(kopia, u"ponownie.grupa2"_s);
    QVERIFY(!ponownie.isEmpty());
    GdyPokaze<THaslo2Form>([](THaslo2Form* d) {
        d->HasloE->setText(u"Tajne1"_s);
        d->OkBB->click();
    });
    TOcenyFORM* drugie = Otworz(ponownie);
    // Another window is open, so a failed open would return that one. The comparison rules it out.
    QVERIFY(drugie && drugie != okno);
    QCOMPARE(drugie->windowTitle(), u"Szyfrowany "_s + ponownie);
    QVERIFY(drugie->Stan().Szyfrowany);
    QVERIFY(!drugie->Stan().Zmieniony());
    QCOMPARE(drugie->Stan().EmailOdzyskiwania, u"ania@example.org"_s);
    QCOMPARE(drugie->Stan().WezelOSOBY.LiczbaDzieci(), 3);

    // A cancelled prompt closes the window without a message.
    GdyPokaze<THaslo2Form>([](THaslo2Form* d) { d->reject(); });
    // Counted before the attempt, because two windows stay open and the list cannot be expected to
    // be empty.
    const int okien = glowne->OknaDokumentow().size();
    glowne->OtworzWNowymOknie(KopiaPliku(kopia, u"anulowane.grupa2"_s));
    QCOMPARE(glowne->OknaDokumentow().size(), okien);
    QVERIFY(komunikaty->WezBledy().isEmpty());
}

void TestTOcenyForm::zabezpieczenieOdwolane_data()
{
    // Two points at which the user can back out: the warning itself, or the password dialog after
    // the warning was accepted.
    QTest::addColumn<bool>("ostrzezeniePrzyjete");
    QTest::newRow("nie na ostrzezenie") << false;
    QTest::newRow("anulowane haslo") << true;
}

void TestTOcenyForm::zabezpieczenieOdwolane()
{
    QFETCH(bool, ostrzezeniePrzyjete);
    TOcenyFORM* okno = Otworz(ZapiszGrupe());
    QVERIFY(okno);
    komunikaty->odpowiedzi << (ostrzezeniePrzyjete ? Odpowiedz::Tak : Odpowiedz::Nie);
    // Queued only when the dialog is expected. After "Nie" it must not appear, and an answer left
    // unused would fail the check below.
    if (ostrzezeniePrzyjete)
        GdyPokaze<THaslo1Form>([](THaslo1Form* d) { d->reject(); });
    okno->ZabezpieczHaslem();
    QVERIFY(Dialogi().Wykonane());
    QCOMPARE(komunikaty->WezPytania(), QStringList { OstrzezenieHasla });
    QVERIFY(!okno->Stan().Szyfrowany);
    // Backing out leaves no trace: no key, no encryption flag, no modified mark and the old text
    // of the menu command.
    QVERIFY(!okno->Stan().Zmieniony());
    QVERIFY(okno->Stan().KluczPliku.isEmpty());
    QVERIFY(komunikaty->WezInformacje().isEmpty());
    QCOMPARE(Kontrolka<QAction>(glowne.get(), "HasloMI")->text(), u"Zabezpiecz hasłem ..."_s);
}

// Close -----------------------------------------------------------------------------------

void TestTOcenyForm::zamkniecie_data()
{
    // The list of answers also sets how many questions are expected, so the unmodified row, with
    // an empty list, demands silence. "zapisane" tells whether the bytes on disk should differ
    // afterwards.
    QTest::addColumn<bool>("zmieniony");
    QTest::addColumn<QList<Odpowiedz>>("odpowiedzi");
    QTest::addColumn<bool>("zamkniete");
    QTest::addColumn<bool>("zapisane");
    QTest::newRow("bez zmian") << false << QList<Odpowiedz>() << true << false;
    QTest::newRow("tak") << true << QList<Odpowiedz> { Odpowiedz::Tak } << true << true;
    QTest::newRow("nie") << true << QList<Odpowiedz> { Odpowiedz::Nie } << true << false;
    QTest::newRow("anuluj") << true << QList<Odpowiedz> { Odpowiedz::Anuluj } << false << false;
}

void TestTOcenyForm::zamkniecie()
{
    QFETCH(bool, zmieniony);
    QFETCH(QList<Odpowiedz>, odpowiedzi);
    QFETCH(bool, zamkniete);
    QFETCH(bool, zapisane);
    const QString sciezka = ZapiszGrupe();
    const QByteArray przed = CzytajPlik(sciezka);
    TOcenyFORM* okno = Otworz(sciezka);
    QVERIFY(okno);
    if (zmieniony)
        okno->Stan().OznaczZmiane(ZmianaGrupy::Osoby);
    komunikaty->odpowiedzi = odpowiedzi;
    // The frame's close box and "Zamknij" go through the same query.
    WybierzPolecenie(*glowne, "ZamknijMI");
    const QStringList pytania = komunikaty->WezPytania();
    QCOMPARE(pytania.size(), odpowiedzi.size());
    // With no changes there is no question, and constFirst must not be called on an empty list.
    if (zmieniony)
        QCOMPARE(pytania.constFirst(), u"Czy zapisać zmiany?"_s);
    QCOMPARE(glowne->OknaDokumentow().isEmpty(), zamkniete);
    // Saving is recognised by the file's bytes. After "nie" and "anuluj" they have to be exactly
    // those read before the window was opened.
    QCOMPARE(CzytajPlik(sciezka) != przed, zapisane);
}

// View state ------------------------------------------------------------------------------

void TestTOcenyForm::przywrocenieWidoku_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<QString>("oc");
    QTest::addColumn<QString>("gz");
    QTest::addColumn<QString>("nazwisko"); // the first pupil's new surname, empty: unchanged
    QTest::addColumn<int>("osoba"); // in OSOBY
    QTest::addColumn<int>("pozycja"); // in the pupil list
    QTest::addColumn<int>("ocena");
    QTest::addColumn<QString>("galaz");
    // OS 2 is the third pupil and OC 1 the second assessment. GZ "1|1|" takes child 1 of the root
    // and then child 1 of that branch, which is "Czytanie".
    QTest::newRow("wszystko") << u"2"_s << u"1"_s << u"1|1|"_s << QString() << 2 << 2 << 1 << u"Czytanie"_s;
    // Kowalski renamed sorts last: the list holds Nowak, Wiśniewski,
    // Zieliński, and OS counts in the list.
    QTest::newRow("lista inaczej niż plik")
        << u"2"_s << u"1"_s << u"1|1|"_s << u"Zieliński"_s << 0 << 2 << 1 << u"Czytanie"_s;
    // Position 0 in the sorted list is now Nowak, who is second in OSOBY, so the expected index is
    // 1. An empty path stands for the root, "Schemat".
    QTest::newRow("lista inaczej niż plik, pierwsza")
        << u"0"_s << u"0"_s << QString() << u"Zieliński"_s << 1 << 0 << 0 << u"Schemat"_s;
    // -1 means that nothing was chosen, and this is kept as it is.
    QTest::newRow("zadne") << u"-1"_s << u"-1"_s << u"9|"_s << QString() << -1 << -1 << -1 << QString();
    // Without an assessment the tree has no branches to choose.
    QTest::newRow("ponizej -1") << u"-4"_s << u"-2"_s << u"1|"_s << QString() << -1 << -1 << -1 << QString();
    // With three pupils and two assessments, 3 and 2 are each one past the end. Such a value means
    // no choice and is not moved back to the last entry.
    QTest::newRow("poza koncem") << u"3"_s << u"2"_s << QString() << QString() << -1 << -1 << -1 << QString();
    // Missing text is read as 0 and so chooses the first entry, unlike -1.
    QTest::newRow("puste to 0") << QString() << QString() << QString() << QString() << 0 << 0 << 0
                                << u"Schemat"_s;
}

void TestTOcenyForm::przywrocenieWidoku()
{
    QFETCH(QString, os);
    QFETCH(QString, oc);
    QFETCH(QString, gz);
    QFETCH(QString, nazwisko);
    QFETCH(int, osoba);
    QFETCH(int, pozycja);
    QFETCH(int, ocena);
    QFETCH(QString, galaz);
    // The view and the surname are put into the file before it is opened, so the window meets them
    // as a saved group would bring them.
    const QString sciezka = ZapiszGrupe([&](XmlDokument& grupa) {
        UstawWidok(grupa, os, oc, gz);
        if (!nazwisko.isEmpty())
            WezelOsob(grupa).Dziecko(0).UstawAtrybut(u"NA"_s, nazwisko);
    });
    TOcenyFORM* okno = Otworz(sciezka);
    QVERIFY(okno);
    // A reference, so the checks after the save read the state as it then is.
    const TStanGrupy& stan = okno->Stan();
    // Two different counts: the state holds the index in OSOBY, the combo box the position in the
    // sorted list. In the second row they are 0 and 2 for the same pupil.
    QCOMPARE(stan.IndeksOsoby, osoba);
    QCOMPARE(KontrolkiOcen { okno->findChild<ZakladkaOcen*>() }.Osoby_2CB()->currentIndex(), pozycja);
    QCOMPARE(stan.IndeksOceny, ocena);
    QCOMPARE(stan.BiezacaGalaz.Atrybut(u"NAZWA"_s), galaz);
    // The level comes from the PT of the chosen assessment and is empty without one.
    QCOMPARE(stan.BiezacyPoziom, ocena < 0 ? QString() : stan.WezelOCENY.Dziecko(ocena).Atrybut(u"PT"_s));
    // A save writes the view back as it stands.
    QVERIFY(okno->ZapiszGrupe(false));
    // Read from the window's document, into which the save wrote the view. The pupil is stored by
    // list position, so the second row stores 2 although the index in OSOBY is 0.
    const WidokGrupy zapisany = OdczytajWidokGrupy(stan.DokumentGrupy);
    QCOMPARE(zapisany.Osoba, pozycja);
    QCOMPARE(zapisany.Ocena, ocena);
    QCOMPARE(zapisany.Galaz, SciezkaElementu(stan.BiezacaGalaz));
}

// Tabs ------------------------------------------------------------------------------------

void TestTOcenyForm::strazeZakladek_data()
{
    // Each row tries to show the page ProfilTS. The last column is the page that is really in
    // front afterwards.
    QTest::addColumn<bool>("osoby");
    QTest::addColumn<bool>("oceny");
    QTest::addColumn<QString>("oc");
    QTest::addColumn<QString>("blad");
    QTest::addColumn<int>("strona");
    // Without pupils the window stays on page 0, where they are entered.
    QTest::newRow("bez osob") << false << true << u"0"_s << u"Nie opisano żadnej osoby!"_s << 0;
    // Without an assessment to work with, the window turns to page 1, "Oceny". The next row ends
    // there too, but with another message, because assessments exist and none is chosen.
    QTest::newRow("bez ocen") << true << false << u"-1"_s << u"Brak zdefiniowanych ocen!"_s << 1;
    QTest::newRow("nie wybrano oceny") << true << true << u"-1"_s << u"Nie wybrano żadnej oceny!"_s << 1;
    // Both conditions are met, so page 3, the one asked for, is shown without a message.
    QTest::newRow("wybrana ocena") << true << true << u"0"_s << QString() << 3;
}

void TestTOcenyForm::strazeZakladek()
{
    QFETCH(bool, osoby);
    QFETCH(bool, oceny);
    QFETCH(QString, oc);
    QFETCH(QString, blad);
    QFETCH(int, strona);
    const QString sciezka = ZapiszGrupe([&](XmlDokument& grupa) {
        UstawWidok(grupa, u"-1"_s, oc, QString());
        // The pupils' entries are taken out of the branches first, while OSOBY still holds the IDs
        // needed to find them. Emptying OSOBY first would leave those entries behind.
        if (!osoby) {
            for (const XmlWezel& oso : WezelOsob(grupa).Dzieci())
                UsunOsobeZGalezi(grupa, oso.Atrybut(u"ID"_s));
            WezelOsob(grupa).UsunDzieci();
        }
        // Removes the first assessment until none is left. The rest move up each time, so the
        // index stays 0.
        while (!oceny && WezelOcen(grupa).LiczbaDzieci() > 0)
            UsunOcene(grupa, 0);
    });
    TOcenyFORM* okno = Otworz(sciezka);
    QVERIFY(okno);
    PokazStrone(okno, TOcenyFORM::ProfilTS);
    QCOMPARE(komunikaty->WezBledy(), blad.isEmpty() ? QStringList() : QStringList { blad });
    QCOMPARE(okno->AktywnaZakladka(), strona);
    // Leaving the page with no pupil chosen chooses the first.
    QCOMPARE(okno->Stan().IndeksOsoby, osoby ? 0 : -1);
}

void TestTOcenyForm::drukowanieWgZakladki_data()
{
    QTest::addColumn<int>("strona");
    QTest::addColumn<bool>("drukowanie");
    // One value for each of the seven pages in tab order. Printing is off on page 1, "Oceny", and
    // page 5, "Podsumowanie".
    const QList<bool> wgStrony { true, false, true, true, true, false, true };
    for (int i = 0; i < wgStrony.size(); ++i)
        QTest::addRow("strona %d", i) << i << wgStrony.at(i);
}

void TestTOcenyForm::drukowanieWgZakladki()
{
    QFETCH(int, strona);
    QFETCH(bool, drukowanie);
    // A pupil and an assessment are chosen in the file. Without them the guards tested in
    // strazeZakladek would turn some pages away and the wrong one would be checked.
    const QString sciezka
        = ZapiszGrupe([](XmlDokument& grupa) { UstawWidok(grupa, u"0"_s, u"0"_s, QString()); });
    TOcenyFORM* okno = Otworz(sciezka);
    QVERIFY(okno);
    PokazStrone(okno, strona);
    QCOMPARE(okno->AktywnaZakladka(), strona);
    QCOMPARE(Kontrolka<QAction>(glowne.get(), "DrukujSB")->isEnabled(), drukowanie);
    QCOMPARE(Kontrolka<QAction>(glowne.get(), "DrukujMI")->isEnabled(), drukowanie);
}

void TestTOcenyForm::poleceniaGrupyISchematu()
{
    // Collects the enabled commands in the fixed order of this list. Comparing the whole result
    // also proves that every command missing from it is disabled, but the expected lists have to
    // follow the same order.
    const auto wlaczone = [this] {
        QStringList nazwy;
        for (const char* nazwa : { "ZapiszMI", "ZapiszSB", "ZapiszJakoMI", "ZamknijMI", "DrukujMI",
                 "DrukujSB", "HasloMI", "InternetOpublikujMI" })
            if (Kontrolka<QAction>(glowne.get(), nazwa)->isEnabled())
                nazwy << QLatin1String(nazwa);
        return nazwy;
    };
    const QStringList plikowe { u"ZapiszMI"_s, u"ZapiszSB"_s, u"ZapiszJakoMI"_s, u"ZamknijMI"_s };
    const QStringList drukowanie { u"DrukujMI"_s, u"DrukujSB"_s };
    const auto aktywuj = [this](QWidget* okno) {
        // A document window sits inside a QMdiSubWindow, and it is this parent that the MDI area
        // activates.
        glowne->Obszar()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(okno->parentWidget()));
    };
    TOcenyFORM* grupa = Otworz(ZapiszGrupe());
    QVERIFY(grupa);
    QCOMPARE(wlaczone(), plikowe + drukowanie + QStringList { u"HasloMI"_s });
    glowne->OtworzWNowymOknie(ZapiszSchemat());
    auto* schemat = dynamic_cast<TBazaFORM*>(glowne->AktywneOkno());
    QVERIFY(schemat);
    // A schema can be published but not given a password, the opposite of a group.
    QCOMPARE(wlaczone(), plikowe + drukowanie + QStringList { u"InternetOpublikujMI"_s });
    // The group's page behind changes nothing in front, and is what the
    // group answers when it comes to the front again.
    PokazStrone(grupa, TOcenyFORM::WynikiTS);
    QCOMPARE(wlaczone(), plikowe + drukowanie + QStringList { u"InternetOpublikujMI"_s });
    aktywuj(grupa);
    // The page was changed while the group lay behind, and printing goes off only now that the
    // group is in front.
    QCOMPARE(wlaczone(), plikowe + QStringList { u"HasloMI"_s });
    // With the group in front a change of page takes effect at once.
    PokazStrone(grupa, TOcenyFORM::NotatkiTS);
    QCOMPARE(wlaczone(), plikowe + drukowanie + QStringList { u"HasloMI"_s });
    aktywuj(schemat);
    QCOMPARE(wlaczone(), plikowe + drukowanie + QStringList { u"InternetOpublikujMI"_s });
}

// Commands --------------------------------------------------------------------------------

void TestTOcenyForm::eksportSchematu()
{
    const QString sciezka = ZapiszGrupe();
    TOcenyFORM* okno = Otworz(sciezka);
    QVERIFY(okno);
    // The whole document as text, to prove later that the export worked on a copy.
    const QByteArray przed = okno->Stan().DokumentGrupy.Korzen().Xml();
    Kontrolka<QPushButton>(okno, "EksportujSchematB")->click();
    const QList<OknoDokumentu*> okna = glowne->OknaDokumentow();
    QCOMPARE(okna.size(), 2);
    auto* schemat = dynamic_cast<TBazaFORM*>(okna.constLast());
    QVERIFY(schemat);
    QCOMPARE(schemat->windowTitle(), u"bez nazwy"_s);
    // The exported schema is like a new file: untitled and modified, so it still has to be saved
    // by the user.
    QVERIFY(schemat->Stan().SciezkaPliku.isEmpty());
    QVERIFY(schemat->Stan().Zmieniony());
    const XmlDokument& dokument = schemat->Stan().DokumentSchematu;
    // A schema has three nodes under the root, since GRUPA is left out. Each branch likewise has
    // two children, because OCY, the third one in a group, is gone.
    QCOMPARE(dokument.Korzen().LiczbaDzieci(), 3);
    for (const XmlWezel& galaz : Galezie(WezelKorzenia(dokument)))
        QCOMPARE(galaz.LiczbaDzieci(), 2);
    // The temporary file of the export must not stay on disk.
    QVERIFY(!QFile::exists(Program().PlikTymczasowy2));
    // The group itself is as it was.
    QCOMPARE(okno->Stan().DokumentGrupy.Korzen().Xml(), przed);
    QVERIFY(!okno->Stan().Zmieniony());
    // The export has no path yet and must not enter the recent files.
    QCOMPARE(Program().OstatniePliki, QStringList { sciezka });
}

void TestTOcenyForm::informacjeOSchemacie()
{
    // A new group keeps the information of the schema it was made from, so the texts expected
    // below are those of the schema fixture.
    TOcenyFORM* okno = Nowa();
    QVERIFY(okno);
    auto* zakladka = okno->findChild<ZakladkaOcen*>();
    QVERIFY(zakladka);
    const KontrolkiOcen oceny { zakladka };
    GdyPokaze<TInformacjeFORM>([](TInformacjeFORM* d) {
        QCOMPARE(d->OpisM->toPlainText(), u"Mały schemat do sprawdzania programu."_s);
        QCOMPARE(d->DataUE->text(), u"2005-09-01"_s);
        d->OkBB->click();
    });
    oceny.Button4()->click();
    QVERIFY(Dialogi().Wykonane());
}

void TestTOcenyForm::ustalenieWag()
{
    // "Edukacja polonistyczna" at the level of the first assessment.
    const QString sciezka
        = ZapiszGrupe([](XmlDokument& grupa) { UstawWidok(grupa, u"0"_s, u"0"_s, u"1|"_s); });
    TOcenyFORM* okno = Otworz(sciezka);
    QVERIFY(okno);
    TStanGrupy& stan = okno->Stan();
    // Held apart from the state, so the scores are read from this branch whichever one is current
    // later.
    const XmlWezel polonistyczna = stan.BiezacaGalaz;
    QCOMPARE(polonistyczna.Atrybut(u"NAZWA"_s), u"Edukacja polonistyczna"_s);
    const QByteArray przed = stan.DokumentGrupy.Korzen().Xml();
    // The main window keeps one such dialog and shows it again each time, so answers can be
    // attached to it before it appears.
    TWagiGaleziFORM& dialog = glowne->Dialogi().Dialog<TWagiGaleziFORM>();
    // Cancelled: nothing changes.
    Dialogi().Dodaj(&dialog, [&dialog] { dialog.AnulujBB->click(); });
    KontrolkiOcen { okno->findChild<ZakladkaOcen*>() }.UstalWagiMI()->trigger();
    QCOMPARE(stan.DokumentGrupy.Korzen().Xml(), przed);
    QVERIFY(!stan.Zmieniony());

    // Only "Czytanie" weighs: the first pupil's score is its score.
    stan.IndeksRaportu = 0;
    Dialogi().Dodaj(&dialog, [&dialog] {
        // Weights are filled from row 1 on, in column 1. Row 1 gets 1 and the rest 0.
        for (int wiersz = 1; wiersz < dialog.WagiPoziomuWG->RowCount(); ++wiersz)
            dialog.WagiPoziomuWG->SetCell(1, wiersz, wiersz == 1 ? u"1"_s : u"0"_s);
        dialog.OkBB->click();
    });
    KontrolkiOcen { okno->findChild<ZakladkaOcen*>() }.UstalWagiMI()->trigger();
    QVERIFY(Dialogi().Wykonane());
    // With weight 1 on one branch and 0 on the others, the weighted mean is that branch's own
    // score: 90 for pupil 0 and 60 for pupil 1. Both are recalculated, although only the first one
    // is chosen.
    QCOMPARE(OcenaOsoby(polonistyczna, 0, 0).Atrybut(u"PTS"_s), u"90"_s);
    QCOMPARE(OcenaOsoby(polonistyczna, 0, 1).Atrybut(u"PTS"_s), u"60"_s);
    QVERIFY(stan.Zmieniony());
    // Set to 0 before the dialog: new weights have to drop the chosen report.
    QCOMPARE(stan.IndeksRaportu, -1);
}

void TestTOcenyForm::zakladkaOcenPrzezSzew()
{
    ZakladkaOcenTestowa::wywolania.clear();
    // Replaces the registration of group files for this test, so that Otworz builds a window with
    // the recording tab.
    ZarejestrujOkno(RozszerzenieGrupy, [](TMainFORM& g) -> OknoDokumentu* {
        auto* okno = new TOcenyFORM(g);
        auto* zakladka = new ZakladkaOcenTestowa(okno->Stan());
        // The same object is passed twice, as the widget to be placed on the page and as the
        // interface the window calls.
        okno->UmiescZakladkeOcen(zakladka, *zakladka);
        return okno;
    });
    const QString sciezka
        = ZapiszGrupe([](XmlDokument& grupa) { UstawWidok(grupa, u"2"_s, u"-3"_s, u"1|1|"_s); });
    TOcenyFORM* okno = Otworz(sciezka);
    QVERIFY(okno);
    // The order matters. The document is attached first, the list is filled before position 2 is
    // chosen in it, and the branch comes last. The stored -3 has already become -1 when it reaches
    // the tab, while the path is passed on unchanged.
    QCOMPARE(ZakladkaOcenTestowa::wywolania,
        (QStringList { u"podepnij 3"_s, u"osoby 3"_s, u"osoba 2"_s, u"ocena -1"_s, u"galaz 1|1|"_s }));
    ZakladkaOcenTestowa::wywolania.clear();
    PokazStrone(okno, TOcenyFORM::WynikiTS);
    // Showing the page only asks the tab to display the branch. Nothing is attached or chosen a
    // second time.
    QCOMPARE(ZakladkaOcenTestowa::wywolania, QStringList { u"pokaz"_s });
    // A save writes the view the tab shows.
    QVERIFY(okno->ZapiszGrupe(false));
    const WidokGrupy zapisany = OdczytajWidokGrupy(okno->Stan().DokumentGrupy);
    // The file opened with no assessment chosen, so this 1 can only come from the tab's Widok.
    QCOMPARE(zapisany.Ocena, 1);
    QCOMPARE(zapisany.Osoba, 2);
    QCOMPARE(zapisany.Galaz, u"2|"_s);
    WybierzPolecenie(*glowne, "ZamknijMI");
    QVERIFY(glowne->OknaDokumentow().isEmpty());
    // Reset so that the value checked below can only have been written by the destructor.
    ZakladkaOcenTestowa::osobPrzyZamknieciu = -1;
    // The closed window is deleted by a deferred event, and no event loop runs here to deliver it,
    // so the pending deletions are carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // All three pupils were still in the document when the tab was destroyed.
    QCOMPARE(ZakladkaOcenTestowa::osobPrzyZamknieciu, 3);
}

void TestTOcenyForm::ocenianieZapisaneChronione()
{
    TOcenyFORM* okno = Nowa();
    QVERIFY(okno);
    TStanGrupy& stan = okno->Stan();
    auto* zakladka = okno->findChild<ZakladkaOcen*>();
    QVERIFY(zakladka);
    const KontrolkiOcen oceny { zakladka };
    for (const QString& nazwisko : { u"Kowalski"_s, u"Nowakowska"_s })
        DodajOsobeTestowa(stan, nazwisko);
    // The pupils were added to the state directly, so the tab has to be given the new list before
    // its page is shown.
    zakladka->UstawOsoby(ListaOsob(stan, 0));
    // The group has pupils but no assessment yet. This page is open to it, since assessments are
    // created here.
    PokazStrone(okno, TOcenyFORM::WynikiTS);
    QCOMPARE(okno->AktywnaZakladka(), int(TOcenyFORM::WynikiTS));

    GdyPokaze<TWyborPunktuOcenyFORM>([](TWyborPunktuOcenyFORM* d) {
        d->PunktKontrolnyCB->setCurrentIndex(0);
        d->OpisE->setText(u"koniec semestru"_s);
        d->OkBB->click();
    });
    oceny.SpeedButton14()->click();
    QVERIFY(Dialogi().Wykonane());
    // The entry joins the chosen checkpoint and the typed description with a comma.
    QCOMPARE(oceny.ListaOcenCB()->currentText(), u"Semestr I, koniec semestru"_s);
    // The tab guard chose the first pupil; the tree is built for him.
    QCOMPARE(stan.IndeksOsoby, 0);
    zakladka->WybierzGalaz(Czytanie);
    KliknijWyrazenie(oceny.Wyniki_OcenyLB(), 1);
    zakladka->WybierzGalaz(Matematyka);
    KliknijWyrazenie(oceny.Wyniki_OcenyLB(), 2);
    // Moves on to the second pupil. SpeedButton3, used at the end, goes back to the first.
    oceny.SpeedButton2()->click();
    zakladka->WybierzGalaz(Czytanie);
    KliknijWyrazenie(oceny.Wyniki_OcenyLB(), 2);
    // A recommendation is added to the phrase already chosen and does not replace it: both 2 and
    // -3 are found selected after reopening.
    KliknijWyrazenie(oceny.Wyniki_OcenyLB(), -3);
    const XmlWezel korzen = stan.WezelKorzenia;
    QCOMPARE(OcenaOsoby(korzen, 0, 0).Atrybut(u"PTS"_s), u"70"_s); // (90 + 50) / 2
    QCOMPARE(OcenaOsoby(korzen, 0, 1).Atrybut(u"PTS"_s), u"40"_s);
    QVERIFY(stan.Zmieniony());
    // Taken before the file is encrypted, as the measure for the group read back from it.
    const QStringList wybory = WyboryGrupy(stan);

    komunikaty->odpowiedzi << Odpowiedz::Tak;
    GdyPokaze<THaslo1Form>([](THaslo1Form* d) {
        d->Haslo1E->setText(u"Tajne1"_s);
        d->Haslo2E->setText(u"Tajne1"_s);
        d->EMailE->setText(u"ania@example.org"_s);
        d->ZapisCB->setChecked(true);
        d->OkBB->click();
    });
    ZapiszJako(glowne->Dialogi().Pliki().ZapiszOSD(), u"klasa"_s);
    WybierzPolecenie(*glowne, "HasloMI");
    QVERIFY(Dialogi().Wykonane());
    QCOMPARE(komunikaty->WezPytania(), QStringList { OstrzezenieHasla });
    QCOMPARE(komunikaty->WezInformacje(), QStringList { u"Zabezpieczenie pliku hasłem zostało włączone."_s });
    const QString sciezka = Program().KatalogOcen + u"klasa.grupa2"_s;
    QCOMPARE(RodzajPliku(sciezka), RodzajKontenera::Chroniony);
    // The protected save also clears the modified mark, as a plain one does.
    QVERIFY(!stan.Zmieniony());

    GdyPokaze<THaslo2Form>([](THaslo2Form* d) {
        d->HasloE->setText(u"Tajne1"_s);
        d->OkBB->click();
    });
    // Opened as a copy, because klasa.grupa2 is still held by the first window.
    TOcenyFORM* drugie = Otworz(KopiaPliku(sciezka, u"ponownie.grupa2"_s));
    QVERIFY(drugie && drugie != okno);
    QVERIFY(drugie->Stan().Szyfrowany);
    // Covers every branch, also those not shown on the page, so nothing was lost between saving
    // with a password and reading again.
    QCOMPARE(WyboryGrupy(drugie->Stan()), wybory);
    // The view comes back as saved: the second pupil in "Czytanie", his
    // choice selected; then the first pupil's.
    auto* ponownie = drugie->findChild<ZakladkaOcen*>();
    QVERIFY(ponownie);
    const KontrolkiOcen ocenyPonownie { ponownie };
    PokazStrone(drugie, TOcenyFORM::WynikiTS);
    // The second pupil was in front when the file was saved, hence position 1.
    QCOMPARE(ocenyPonownie.Osoby_2CB()->currentIndex(), 1);
    QCOMPARE(SciezkaWezla(ocenyPonownie.WybranyWezel()), Czytanie);
    QCOMPARE(WybraneWyrazenia(ocenyPonownie.Wyniki_OcenyLB()), (QList<int> { 2, -3 }));
    ocenyPonownie.SpeedButton3()->click();
    QCOMPARE(WybraneWyrazenia(ocenyPonownie.Wyniki_OcenyLB()), QList<int> { 1 });
    // Changing the page and the pupil only looks at the group and must not mark it as modified.
    QVERIFY(!drugie->Stan().Zmieniony());
}

TERVINA_TEST_MAIN_OKIEN(TestTOcenyForm)
#include "tst_tocenyform.moc"
