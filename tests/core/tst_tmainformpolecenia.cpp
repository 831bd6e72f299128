/*
 * Drives the main window through its menus, tool buttons and dialogs and checks what it asks of
 * the document windows. The factories registered in init hand the main window test documents,
 * which write each request to the shared journal `dziennik`; a test clears it after its setup and
 * then compares it as a whole, so the order of calls counts too. Modal dialogs are answered by
 * GdyPokaze, which has to be called before the command that opens the dialog. Settings, recent
 * files and registrations are global, so init sets them up for each test and cleanup withdraws the
 * registrations once the window is destroyed.
 */
#include "testsrodowisko.h"

#include "core/czekaj.h"
#include "core/kontenery.h"
#include "core/slowniki.h"
#include "core/srodowisko.h"
#include "core/start.h"
#include "core/ui/oknaplikow.h"
#include "core/ui/oknoczcionki.h"
#include "core/ui/oknodokumentu.h"
#include "core/ui/podpowiedziokna.h"
#include "core/ui/pomoc.h"
#include "core/ui/rejestrokien.h"
#include "core/ui/tlistaslowform.h"
#include "core/ui/tmainform.h"
#include "core/ui/tnowyplikform.h"
#include "core/ui/tslownikmiejscowosciform.h"
#include "core/ui/twyborschematuform.h"
#include "core/ustawienia.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <functional>

namespace {

// What the document windows were asked, in order: "<name>:<operation>".
QStringList dziennik;

// A document window of either kind that records the main window's calls.
template <class Interfejs> class OknoTestowe : public QWidget, public Interfejs {
public:
    explicit OknoTestowe(const QString& nazwa)
        : nazwa(nazwa)
    {
        setWindowTitle(nazwa);
        resize(300, 200);
    }

    QWidget* Widzet() override { return this; }
    // Records the file name without its folder and does not touch the disk, so a test may open a
    // path that does not exist. The result is whatever the test put in `otwiera`.
    bool OtworzPlik(const QString& sciezka) override
    {
        Zapisz(QStringLiteral("OtworzPlik ") + QFileInfo(sciezka).fileName());
        return otwiera;
    }
    // This overload is the save command of the interface; the one taking a text writes the journal
    // line. For window G1 the command leaves "G1:Zapisz".
    void Zapisz() override { Zapisz(QStringLiteral("Zapisz")); }
    void ZapiszJako() override { Zapisz(QStringLiteral("ZapiszJako")); }
    void Drukuj() override { Zapisz(QStringLiteral("Drukuj")); }
    bool ZamknijOkno() override
    {
        Zapisz(QStringLiteral("ZamknijOkno"));
        return zamyka;
    }
    int AktywnaZakladka() const override { return zakladka; }
    QList<MenuOkna> MenuDoScalenia() const override { return menu; }

    // Each journal line goes through here, so the window's name always comes first and lines from
    // several windows can be told apart in one list.
    void Zapisz(const QString& co) { dziennik << nazwa + QLatin1Char(':') + co; }

    QString nazwa;
    bool otwiera = true;
    // Answers both ways of closing: the result of ZamknijOkno and whether closeEvent accepts.
    // Setting it to false makes a window that refuses to go.
    bool zamyka = true;
    int zakladka = 0;
    QList<MenuOkna> menu;

protected:
    // Reached when the surrounding sub-window is closed, as QMdiSubWindow closes its widget first
    // and stays open if that is refused. It has its own journal text, so a test can tell this
    // route from a ZamknijOkno call.
    void closeEvent(QCloseEvent* zdarzenie) override
    {
        Zapisz(QStringLiteral("closeEvent"));
        if (zamyka)
            zdarzenie->accept();
        else
            zdarzenie->ignore();
    }
};

class SchematTestowy : public OknoTestowe<OknoSchematu> {
public:
    using OknoTestowe::OknoTestowe;
    using OknoTestowe::Zapisz;
    void UtworzNowySchemat() override { Zapisz(QStringLiteral("UtworzNowySchemat")); }
    // Notes whether the file exists at the moment of the call. A journal line without " (brak)"
    // therefore proves that the main window had not yet deleted the temporary file.
    bool WczytajSchematJakoNowy(const QString& sciezka) override
    {
        Zapisz(QStringLiteral("WczytajSchematJakoNowy ") + QFileInfo(sciezka).fileName()
            + (QFile::exists(sciezka) ? QString() : QStringLiteral(" (brak)")));
        return otwiera;
    }
    // The flag shows up as a suffix: the name "Pobrany" with `jako` true is recorded as
    // "ZapiszSchemat Pobrany jako".
    void ZapiszSchemat(const QString& nazwa, bool jako) override
    {
        Zapisz(QStringLiteral("ZapiszSchemat ") + nazwa + (jako ? QStringLiteral(" jako") : QString()));
    }
    void OpublikujSchemat() override { Zapisz(QStringLiteral("OpublikujSchemat")); }
};

class GrupaTestowa : public OknoTestowe<OknoGrupy> {
public:
    using OknoTestowe::OknoTestowe;
    using OknoTestowe::Zapisz;
    bool NowaGrupa(const QString& sciezka) override
    {
        Zapisz(QStringLiteral("NowaGrupa ") + QFileInfo(sciezka).fileName());
        return otwiera;
    }
    void ZabezpieczHaslem() override { Zapisz(QStringLiteral("ZabezpieczHaslem")); }
    // The line names both ends: the prefix is the window that was told, the argument is the one
    // that sent the news. "G1:DopiszNoweWpisySlownikow G2" means G1 heard it from G2.
    void DopiszNoweWpisySlownikow(OknoGrupy* nadawca) override
    {
        Zapisz(QStringLiteral("DopiszNoweWpisySlownikow ") + Nazwa(nadawca));
    }
    void OdswiezImie(OknoGrupy* nadawca, int wpis) override
    {
        Zapisz(QStringLiteral("OdswiezImie %1 %2").arg(Nazwa(nadawca)).arg(wpis));
    }
    void OdswiezMiejsce(OknoGrupy* nadawca, int wpis) override
    {
        Zapisz(QStringLiteral("OdswiezMiejsce %1 %2").arg(Nazwa(nadawca)).arg(wpis));
    }
    void OdswiezKolorowanieWyrazen() override { Zapisz(QStringLiteral("OdswiezKolorowanieWyrazen")); }

    // Null unless a test creates the list while preparing the window. It is then a child of the
    // window and is deleted with it.
    QListWidget* lista = nullptr;

private:
    // The interface pointer is cast down to reach the test window's name. A null sender, or one of
    // another class, gives "?" instead of a crash.
    static QString Nazwa(OknoGrupy* okno)
    {
        auto* grupa = dynamic_cast<GrupaTestowa*>(okno);
        return grupa ? grupa->nazwa : QStringLiteral("?");
    }
};

class BibliotekaTestowa : public BibliotekaSchematow {
public:
    // Behaves like a finished download: the content lies in PlikTymczasowy2 and the name comes
    // back through the parameter. When `pobiera` is false it returns before touching either, as
    // after a cancelled dialog.
    bool PobierzSchemat(QString& nazwa) override
    {
        dziennik << QStringLiteral("biblioteka:PobierzSchemat");
        if (!pobiera)
            return false;
        // The file is closed by the destructor on return, so the content is on disk before the
        // caller reads it.
        QFile plik(Program().PlikTymczasowy2);
        plik.open(QIODevice::WriteOnly);
        plik.write("schemat");
        nazwa = QStringLiteral("Pobrany");
        return true;
    }
    bool ZgodaNaPublikacje() override
    {
        dziennik << QStringLiteral("biblioteka:ZgodaNaPublikacje");
        return zgoda;
    }
    bool pobiera = true;
    bool zgoda = true;
};

// Takes the pages the program would open in the browser.
class Przegladarka : public QObject {
    Q_OBJECT
public:
    QList<QUrl> otwarte;
public Q_SLOTS:
    // QDesktopServices calls this by the name given in initTestCase, so it has to stay a slot
    // named Otworz that takes one QUrl.
    void Otworz(const QUrl& url) { otwarte << url; }
};

// The texts of a menu's items, "-" for a separator, hidden items left out.
QStringList Pozycje(const QMenu* menu)
{
    QStringList wynik;
    for (const QAction* a : menu->actions())
        if (a->isVisible())
            wynik << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return wynik;
}

// Unlike Pozycje, this lists hidden entries as well.
QStringList PozycjeMenuBar(const QMenuBar* pasek)
{
    QStringList wynik;
    for (const QAction* a : pasek->actions())
        wynik << a->text();
    return wynik;
}

// Creates the missing folders on the way and overwrites an existing file. The content matters only
// to tests that read it back, hence the one-letter default.
void Utworz(const QString& sciezka, const QByteArray& tresc = "x")
{
    QDir().mkpath(QFileInfo(sciezka).path());
    QFile plik(sciezka);
    plik.open(QIODevice::WriteOnly);
    plik.write(tresc);
}

// A missing file and an empty one both give an empty array, so existence has to be checked
// separately.
QByteArray Czytaj(const QString& sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

// Answers the next modal dialog of the given type with the action.
template <class Dialog> void GdyPokaze(const std::function<void(Dialog*)>& dzialanie)
{
    // The timer fires in the event loop of the dialog's own exec(), while the code that opened the
    // dialog is still blocked there. The action is copied into the lambda because this function
    // has returned by then.
    QTimer::singleShot(0, [dzialanie] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        // If a dialog of another type is open, the action is skipped without a failure. A test
        // that depends on the action has to check a trace of it, such as a flag or a journal line.
        if (dialog)
            dzialanie(dialog);
        // A dialog still open after the action is rejected, whatever its type, so that exec()
        // returns and the test cannot hang. An action that only looks at the dialog therefore ends
        // as a cancel.
        if (QWidget* w = QApplication::activeModalWidget())
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
    });
}

} // namespace

class TestTMainFORMPolecenia : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void menuGlowne();
    void menuPliki();
    void menuWidokNarzedziaPomoc();
    void ostatniePlikiWMenu();
    void ostatniPlikBrak();
    void ostatniPlikOtwiera();
    void ostatniPlikInneRozszerzenie();
    void otwarcieZOkna();
    void otwarcieZlegoRozszerzenia();
    void otwarcieNiedostepnegoRodzaju();
    void nieudaneOtwarcieUsuwaOkno();
    void bezOknaNicSieNieDzieje();
    void przekazywanieDoAktywnego();
    void hasloTylkoGrupie();
    void wlaczIWylaczPolecenia();
    void nowaGrupa();
    void nowySchemat();
    void pobieranieIPublikacja();
    void powiadomienia();
    void przelaczniki();
    void czcionka();
    void domyslnySchemat();
    void kaskadaIListaOkien();
    void scalanieMenuOkna();
    // Qt Test finds this by the _data suffix and runs pomoc once for each row it adds.
    void pomoc_data();
    void pomoc();
    void stronyInternetowe();
    void hintDlugiegoTekstuListy();
    void hintDlugiegoTekstuSiatki();
    void zamkniecieProgramu();
    void zamkniecieOdmowione();
    void zamkniecieOknaGlownego();
    void obraz();

private:
    SchematTestowy* Schemat(const QString& nazwa);
    GrupaTestowa* Grupa(const QString& nazwa);

    // Made anew in init and destroyed in cleanup, so nothing that points into it may be kept from
    // one test to the next.
    std::unique_ptr<TMainFORM> okno;
    QList<SchematTestowy*> schematy; // made by the factory, in order
    // Entries stay in the lists when a window closes, so a pointer taken from here may outlive its
    // window. The size counts the windows made, not those still open.
    QList<GrupaTestowa*> grupy;
    // One queue serves both kinds of window. Each entry is used once, by the next window made, and
    // it casts to the kind it expects, so the test must open the windows in the matching order.
    QList<std::function<void(OknoDokumentu&)>> przygotuj; // for the next windows
    BibliotekaTestowa biblioteka;
    Przegladarka przegladarka;
    QStringList czekanie;
    // A member, so the help files outlive the single run of pomoc that made them; the next row
    // replaces the folder.
    std::unique_ptr<QTemporaryDir> pomocDir;
};

// Sends the three URL schemes to the recorder, so no browser starts during the tests. The handler
// and the waiting-text callback both refer to this object and are taken back in cleanupTestCase.
void TestTMainFORMPolecenia::initTestCase()
{
    for (const char* s : { "file", "http", "https" })
        QDesktopServices::setUrlHandler(QString::fromLatin1(s), &przegladarka, "Otworz");
    UstawPokazCzekaj([this](const QString& tekst) { czekanie << tekst; });
}

void TestTMainFORMPolecenia::cleanupTestCase()
{
    for (const char* s : { "file", "http", "https" })
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(s));
    UstawPokazCzekaj(nullptr);
}

// The order matters: the settings and the factories have to be in place before the main window is
// created, because its menus take their check marks from the settings.
void TestTMainFORMPolecenia::init()
{
    PrzygotujFolderyTestu();
    Srodowisko& s = Program();
    s.OstatniePliki.clear();
    // The toggles live in the global environment, so without this a test that switches one off
    // would change the start of the next.
    s.HintyWyrazen = s.KolorujWyrazenia = s.PasekNarzedzi = s.EtykietyTekstowe = true;
    dziennik.clear();
    czekanie.clear();
    przegladarka.otwarte.clear();
    schematy.clear();
    grupy.clear();
    ZarejestrujOkno(RozszerzenieSchematu, [this](TMainFORM&) -> OknoDokumentu* {
        // The number is taken before the window is added, so the first one is S1. Groups count
        // separately, which lets S1 and G1 exist side by side.
        auto* o = new SchematTestowy(QStringLiteral("S%1").arg(schematy.size() + 1));
        schematy << o;
        // Runs before the window is handed back, so `otwiera` or `menu` is already set when the
        // main window first uses it.
        if (!przygotuj.isEmpty())
            przygotuj.takeFirst()(*o);
        return o;
    });
    ZarejestrujOkno(RozszerzenieGrupy, [this](TMainFORM&) -> OknoDokumentu* {
        auto* o = new GrupaTestowa(QStringLiteral("G%1").arg(grupy.size() + 1));
        grupy << o;
        if (!przygotuj.isEmpty())
            przygotuj.takeFirst()(*o);
        return o;
    });
    ZarejestrujBiblioteke(&biblioteka);
    // Assigning a fresh object resets both flags to true but keeps the address, so the pointer
    // registered just above stays valid.
    biblioteka = BibliotekaTestowa();
    okno = std::make_unique<TMainFORM>();
    okno->Okna().UstawKatalogPoczatkowy(s.KatalogPoczatkowy);
    okno->resize(900, 650);
    okno->show();
}

void TestTMainFORMPolecenia::cleanup()
{
    // The window goes first, while the factories and the library it was given are still
    // registered.
    okno.reset();
    // Preparations left unused may hold references to locals of the finished test, so they must
    // not reach the next one.
    przygotuj.clear();
    // An empty function withdraws the factory, whose lambda captured this object.
    ZarejestrujOkno(RozszerzenieSchematu, {});
    ZarejestrujOkno(RozszerzenieGrupy, {});
    ZarejestrujBiblioteke(nullptr);
    UstawKatalogPomocy(QString());
}

// Opens the path in a new window and returns the last schema made, or null if none was, since
// value(-1) on an empty list gives the default. After a failed opening it still returns the window
// that is being removed, so such a result must not be used.
SchematTestowy* TestTMainFORMPolecenia::Schemat(const QString& nazwa)
{
    okno->OtworzWNowymOknie(Program().KatalogOcen + nazwa);
    return schematy.value(schematy.size() - 1);
}

GrupaTestowa* TestTMainFORMPolecenia::Grupa(const QString& nazwa)
{
    okno->OtworzWNowymOknie(Program().KatalogOcen + nazwa);
    return grupy.value(grupy.size() - 1);
}

void TestTMainFORMPolecenia::menuGlowne()
{
    QCOMPARE(PozycjeMenuBar(okno->menuBar()),
        QStringList({ QStringLiteral("&Pliki"), QStringLiteral("&Widok"), QStringLiteral("Narzędzia"),
            QStringLiteral("&Pomoc") }));
    // The tool buttons run the commands of the menu.
    okno->ZapiszSB->setEnabled(true);
    okno->DrukujSB->setEnabled(true);
    GrupaTestowa* g = Grupa(QStringLiteral("a.grupa2"));
    // Opening the group has already written "G1:OtworzPlik a.grupa2"; clearing leaves only what
    // the buttons cause.
    dziennik.clear();
    okno->ZapiszSB->trigger();
    okno->DrukujSB->trigger();
    QCOMPARE(dziennik, QStringList({ QStringLiteral("G1:Zapisz"), QStringLiteral("G1:Drukuj") }));
    QVERIFY(g);
}

void TestTMainFORMPolecenia::menuPliki()
{
    // init emptied the recent files, so a single separator stands between "&Drukuj" and
    // "Za&kończ".
    QCOMPARE(Pozycje(okno->PlikiMI),
        QStringList({ QStringLiteral("&Nowa oceniana grupa"), QStringLiteral("&Otwórz oceny grupy"),
            QStringLiteral("-"), QStringLiteral("Nowy schemat oceniania"),
            QStringLiteral("Otwórz schemat oceniania"), QStringLiteral("-"), QStringLiteral("&Zapisz"),
            QStringLiteral("Zapisz j&ako ..."), QStringLiteral("Zabezpiecz hasłem ..."),
            QStringLiteral("Za&mknij"), QStringLiteral("-"), QStringLiteral("Pobierz z Internetu"),
            QStringLiteral("Opublikuj w Internecie"), QStringLiteral("-"),
            QStringLiteral("&Czcionka wydruku"), QStringLiteral("&Drukuj"), QStringLiteral("-"),
            QStringLiteral("Za&kończ") }));
    QCOMPARE(okno->NoweOcenyOddzialuMI->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    QCOMPARE(okno->OtworzMI->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(okno->ZapiszMI->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(okno->DrukujMI->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
    QCOMPARE(okno->ZakonczMI->shortcut(), QKeySequence(QStringLiteral("Alt+F4")));
    // These commands need a document and start disabled; the ones in the next loop work without a
    // window and start enabled.
    for (QAction* a : { okno->ZapiszMI, okno->ZapiszJakoMI, okno->HasloMI, okno->ZamknijMI,
             okno->InternetOpublikujMI, okno->DrukujMI, okno->ZapiszSB, okno->DrukujSB })
        QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
    for (QAction* a : { okno->NoweOcenyOddzialuMI, okno->OtworzMI, okno->NowySchMI, okno->OtworzSchMI,
             okno->InternetPobierzMI, okno->CzcionkaMI, okno->ZakonczMI })
        QVERIFY2(a->isEnabled(), qPrintable(a->text()));
    QVERIFY(okno->OstatnioOtwarteMI->isSeparator());
}

void TestTMainFORMPolecenia::menuWidokNarzedziaPomoc()
{
    QCOMPARE(Pozycje(okno->WidokMI),
        QStringList({ QStringLiteral("Pasek narzędzi"), QStringLiteral("-"),
            QStringLiteral("Podpowiedzi dla długich wyrażeń"), QStringLiteral("Koloruj wyrażenia oceniające"),
            QStringLiteral("Wybierz domyślny schemat oceniania..."), QStringLiteral("-"),
            QStringLiteral("Kaskada") }));
    QCOMPARE(Pozycje(okno->PasekNarzedziMI), QStringList { QStringLiteral("Przyciski standardowe") });
    // The hidden separator and "Etykiety tekstowe" are there, unseen.
    QCOMPARE(okno->PasekNarzedziMI->actions().size(), 3);
    QVERIFY(!okno->EtykietyTekstoweMI->isVisible());
    QCOMPARE(okno->EtykietyTekstoweMI->text(), QStringLiteral("Etykiety tekstowe"));
    // The four check marks mirror the settings that init switched on before the window was made.
    for (QAction* a :
        { okno->PoleceniaMenuMI, okno->EtykietyTekstoweMI, okno->HintyWyrMI, okno->KolorujWyrazeniaMI })
        QVERIFY(a->isCheckable() && a->isChecked());
    QCOMPARE(Pozycje(okno->NarzedziaMI), QStringList { QStringLiteral("Słownik miejscowości ...") });
    QCOMPARE(Pozycje(okno->PomocMI),
        QStringList({ QStringLiteral("Tematy pomocy"), QStringLiteral("Pomoc w Internecie"),
            QStringLiteral("-"), QStringLiteral("O programie") }));
    QCOMPARE(Pozycje(okno->PomocWInternecieMI),
        QStringList({ QStringLiteral("Aktualizacja programu"), QStringLiteral("Porady") }));
    QCOMPARE(okno->TematyPomocyMI->shortcut(), QKeySequence(Qt::Key_F1));
    // "Słownik miejscowości ..." runs the locality dictionary.
    bool pokazany = false;
    GdyPokaze<TSlownikMiejscowosciFORM>(
        [&](TSlownikMiejscowosciFORM* d) { pokazany = d == okno->SlownikMiejscowosciFORM; });
    // trigger() returns only after the dialog has closed, so the lambda may safely refer to the
    // local `pokazany`. The comparison shows that the instance held by the main window is run, not
    // a new one.
    okno->SlownikMiejscowosciMI->trigger();
    QVERIFY(pokazany);
}

void TestTMainFORMPolecenia::ostatniePlikiWMenu()
{
    // Takes the items behind the last "&Drukuj", which is where the recent files appear. Were that
    // item missing, lastIndexOf would give -1 and the whole menu would come back, failing the
    // comparison.
    const auto ogon = [this] {
        const QStringList p = Pozycje(okno->PlikiMI);
        return p.mid(p.lastIndexOf(QStringLiteral("&Drukuj")) + 1);
    };
    // Empty: the fixed separator straight before "Za&kończ".
    QCOMPARE(ogon(), QStringList({ QStringLiteral("-"), QStringLiteral("Za&kończ") }));
    const QString k = Program().KatalogOcen;
    // Five files go in and four stay, the newest first, so "a.grupa2" drops out.
    for (const char* n : { "a.grupa2", "b.schemat2", "c.grupa2", "d.grupa2", "e.grupa2" })
        okno->DodajOstatniPlik(k + QString::fromLatin1(n));
    QCOMPARE(ogon(),
        QStringList({ QStringLiteral("-"), QStringLiteral("&1. e.grupa2"), QStringLiteral("&2. d.grupa2"),
            QStringLiteral("&3. c.grupa2"), QStringLiteral("&4. b.schemat2"), QStringLiteral("-"),
            QStringLiteral("Za&kończ") }));
    // Differs from an entry only in case, so it counts as the same file: the old entry goes, the
    // new spelling moves to the top and the list still has four.
    okno->DodajOstatniPlik(k + QStringLiteral("B.SCHEMAT2"));
    // Refreshing twice shows that the old items are removed before the new ones are inserted;
    // otherwise they would appear doubled.
    okno->OdswiezOstatniePliki();
    okno->OdswiezOstatniePliki();
    QCOMPARE(ogon(),
        QStringList({ QStringLiteral("-"), QStringLiteral("&1. B.SCHEMAT2"), QStringLiteral("&2. e.grupa2"),
            QStringLiteral("&3. d.grupa2"), QStringLiteral("&4. c.grupa2"), QStringLiteral("-"),
            QStringLiteral("Za&kończ") }));
    QCOMPARE(Program().OstatniePliki.size(), 4);
    Program().OstatniePliki.clear();
    okno->OdswiezOstatniePliki();
    QCOMPARE(ogon(), QStringList({ QStringLiteral("-"), QStringLiteral("Za&kończ") }));
}

void TestTMainFORMPolecenia::ostatniPlikBrak()
{
    KomunikatyTestowe komunikaty;
    okno->DodajOstatniPlik(Program().KatalogOcen + QStringLiteral("nie ma.grupa2"));
    const QList<QAction*> akcje = okno->PlikiMI->actions();
    // Recent files are inserted straight after the separator OstatnioOtwarteMI, so the newest one
    // is the action that follows it.
    QAction* pierwszy = akcje.at(akcje.indexOf(okno->OstatnioOtwarteMI) + 1);
    QCOMPARE(pierwszy->text(), QStringLiteral("&1. nie ma.grupa2"));
    QCOMPARE(pierwszy->data().toInt(), 10);
    pierwszy->trigger();
    QCOMPARE(komunikaty.bledy, QStringList { QStringLiteral("Plik nie istnieje!") });
    // The missing file is reported but keeps its place in the list, and no window is made for it.
    QCOMPARE(Program().OstatniePliki.size(), 1);
    QVERIFY(grupy.isEmpty());
}

void TestTMainFORMPolecenia::ostatniPlikOtwiera()
{
    KomunikatyTestowe komunikaty;
    const QString k = Program().KatalogOcen;
    Utworz(k + QStringLiteral("Klasa.Grupa2"));
    Utworz(k + QStringLiteral("Schemat.SCHEMAT2"));
    okno->DodajOstatniPlik(k + QStringLiteral("Klasa.Grupa2"));
    okno->DodajOstatniPlik(k + QStringLiteral("Schemat.SCHEMAT2"));
    // The newest file has index 0, so 1 is the group. The second call still finds the schema at 0,
    // which shows that opening a file here does not reorder the list. The mixed-case extensions
    // must be recognised as well.
    okno->OstatniPlikClick(1);
    okno->OstatniPlikClick(0);
    QCOMPARE(dziennik,
        QStringList({ QStringLiteral("G1:OtworzPlik Klasa.Grupa2"),
            QStringLiteral("S1:OtworzPlik Schemat.SCHEMAT2") }));
    QCOMPARE(czekanie,
        QStringList({ QStringLiteral("Otwieranie pliku ..."), QStringLiteral("Otwieranie pliku ...") }));
    QCOMPARE(okno->OknaDokumentow().size(), 2);
    QVERIFY(komunikaty.bledy.isEmpty() && komunikaty.informacje.isEmpty());
}

void TestTMainFORMPolecenia::ostatniPlikInneRozszerzenie()
{
    KomunikatyTestowe komunikaty;
    const QString plik = Program().KatalogOcen + QStringLiteral("notatki.txt");
    // The file is really there, so the silence below comes from its extension and not from the
    // check for a missing file.
    Utworz(plik);
    Program().OstatniePliki = { plik };
    okno->OstatniPlikClick(0);
    okno->OstatniPlikClick(7); // no such entry
    QVERIFY(dziennik.isEmpty() && czekanie.isEmpty());
    QVERIFY(komunikaty.bledy.isEmpty() && komunikaty.informacje.isEmpty());
}

void TestTMainFORMPolecenia::otwarcieZOkna()
{
    KomunikatyTestowe komunikaty;
    const QString grupa = Program().KatalogOcen + QStringLiteral("Klasa 2b.GRUPA2");
    const QString schemat = Program().KatalogOcen + QStringLiteral("Wzór.schemat2");
    Utworz(grupa);
    Utworz(schemat);
    GdyPokaze<QFileDialog>([&](QFileDialog* d) {
        // Groups and schemas have a file dialog each, and the command has to run the right one.
        QCOMPARE(d, okno->Okna().OtworzOD);
        d->selectFile(grupa);
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(d, "accept");
    });
    okno->OtworzMI->trigger();
    GdyPokaze<QFileDialog>([&](QFileDialog* d) {
        QCOMPARE(d, okno->Okna().OtworzSchOD);
        d->selectFile(schemat);
        QMetaObject::invokeMethod(d, "accept");
    });
    okno->OtworzSchMI->trigger();
    QCOMPARE(dziennik,
        QStringList({ QStringLiteral("G1:OtworzPlik Klasa 2b.GRUPA2"),
            QStringLiteral("S1:OtworzPlik Wzór.schemat2") }));
    QCOMPARE(czekanie.size(), 2);
    QCOMPARE(Program().KatalogOdczytywany, Program().KatalogOcen);
    // A cancelled dialog holds no file: the folder is not written at exit.
    GdyPokaze<QFileDialog>([](QFileDialog*) {});
    // The empty action above leaves it to GdyPokaze to reject the dialog.
    okno->OtworzPlik();
    QCOMPARE(Program().KatalogOdczytywany, QString());
    QCOMPARE(okno->OknaDokumentow().size(), 2);
}

void TestTMainFORMPolecenia::otwarcieZlegoRozszerzenia()
{
    KomunikatyTestowe komunikaty;
    // A schema chosen in the dialog for groups: the extension is checked after the choice, before
    // the waiting text appears or a window is made.
    const QString plik = Program().KatalogOcen + QStringLiteral("schemat.schemat2");
    Utworz(plik);
    GdyPokaze<QFileDialog>([&](QFileDialog* d) {
        d->selectFile(plik);
        QMetaObject::invokeMethod(d, "accept");
    });
    okno->OtworzPlik();
    QCOMPARE(komunikaty.bledy,
        QStringList { QStringLiteral("Wybrano plik o niewłaściwym rozszerzeniu w nazwie.") });
    QVERIFY(dziennik.isEmpty() && czekanie.isEmpty());
    QVERIFY(okno->OknaDokumentow().isEmpty());
}

void TestTMainFORMPolecenia::otwarcieNiedostepnegoRodzaju()
{
    KomunikatyTestowe komunikaty;
    // Withdraws the factory that init registered, so the main window has no way to make a group
    // window.
    ZarejestrujOkno(RozszerzenieGrupy, {});
    okno->OtworzWNowymOknie(QStringLiteral("/x/a.grupa2"));
    const QString schemat = Program().KatalogOcen + QStringLiteral("s.schemat2");
    Utworz(schemat);
    // With a default schema that exists, OK in the new-file dialog leads on to making the window,
    // which is where the second message comes from.
    Program().SchematDomyslny = schemat;
    GdyPokaze<TNowyPlikFORM>([](TNowyPlikFORM* d) { d->OkB->click(); });
    okno->NowaBaza();
    const QString niedostepne = QStringLiteral("Okna tego rodzaju nie są dostępne w tej wersji programu.");
    QCOMPARE(komunikaty.informacje, QStringList({ niedostepne, niedostepne }));
    QVERIFY(okno->OknaDokumentow().isEmpty());
}

void TestTMainFORMPolecenia::nieudaneOtwarcieUsuwaOkno()
{
    KomunikatyTestowe komunikaty;
    GrupaTestowa* dobra = Grupa(QStringLiteral("a.grupa2"));
    // The test documents do not enable the commands themselves, so this stands in for a loaded
    // document. The check below can then show that one failed opening leaves the commands on while
    // another window remains.
    okno->WlaczPolecenia();
    przygotuj << [](OknoDokumentu& o) { static_cast<GrupaTestowa&>(o).otwiera = false; };
    Grupa(QStringLiteral("zepsuta.grupa2"));
    QCOMPARE(okno->OknaDokumentow(), QList<OknoDokumentu*> { dobra });
    // The sub-window may disappear only once the event loop runs, hence the retrying check here
    // and in the similar places below.
    QTRY_COMPARE(okno->Obszar()->subWindowList().size(), 1);
    QVERIFY(okno->ZapiszMI->isEnabled());
    // The last window failing leaves no window and the commands off.
    okno->Obszar()->subWindowList().at(0)->close();
    przygotuj << [](OknoDokumentu& o) { static_cast<GrupaTestowa&>(o).otwiera = false; };
    Grupa(QStringLiteral("druga zepsuta.grupa2"));
    QTRY_VERIFY(okno->Obszar()->subWindowList().isEmpty());
    QTRY_VERIFY(!okno->ZapiszMI->isEnabled());
}

void TestTMainFORMPolecenia::bezOknaNicSieNieDzieje()
{
    for (QAction* a : { okno->ZapiszMI, okno->ZapiszJakoMI, okno->HasloMI, okno->ZamknijMI, okno->DrukujMI,
             okno->ZapiszSB, okno->DrukujSB, okno->InternetOpublikujMI, okno->KaskadaMI }) {
        // trigger() does nothing on a disabled action, so each one is enabled by force. That way
        // the handler itself has to cope with there being no active window.
        a->setEnabled(true);
        a->trigger();
    }
    QVERIFY(dziennik.isEmpty());
}

void TestTMainFORMPolecenia::przekazywanieDoAktywnego()
{
    Schemat(QStringLiteral("s.schemat2"));
    GrupaTestowa* g = Grupa(QStringLiteral("g.grupa2"));
    okno->WlaczPolecenia();
    // The MDI area wraps each document in a QMdiSubWindow, which is the document's parent and the
    // thing that can be activated.
    okno->Obszar()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(g->parentWidget()));
    dziennik.clear();
    okno->ZapiszMI->trigger();
    okno->ZapiszJakoMI->trigger();
    okno->DrukujMI->trigger();
    okno->Obszar()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(schematy.at(0)->parentWidget()));
    okno->ZapiszMI->trigger();
    okno->DrukujSB->trigger();
    // The close command closes the sub-window, so the journal shows closeEvent; ZamknijOkno is
    // what the exit of the program calls.
    okno->ZamknijMI->trigger();
    QCOMPARE(dziennik,
        QStringList(
            { QStringLiteral("G1:Zapisz"), QStringLiteral("G1:ZapiszJako"), QStringLiteral("G1:Drukuj"),
                QStringLiteral("S1:Zapisz"), QStringLiteral("S1:Drukuj"), QStringLiteral("S1:closeEvent") }));
    QTRY_COMPARE(okno->OknaDokumentow().size(), 1);
    QCOMPARE(okno->AktywneOkno(), static_cast<OknoDokumentu*>(g));
}

void TestTMainFORMPolecenia::hasloTylkoGrupie()
{
    GrupaTestowa* g = Grupa(QStringLiteral("g.grupa2"));
    SchematTestowy* s = Schemat(QStringLiteral("s.schemat2"));
    // The test group does not enable the command itself. It stays enabled with a schema active
    // too, so the silence below is the handler's doing.
    okno->HasloMI->setEnabled(true);
    dziennik.clear();
    okno->Obszar()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(s->parentWidget()));
    okno->HasloMIClick();
    QVERIFY(dziennik.isEmpty());
    okno->Obszar()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(g->parentWidget()));
    okno->HasloMI->trigger();
    QCOMPARE(dziennik, QStringList { QStringLiteral("G1:ZabezpieczHaslem") });
}

void TestTMainFORMPolecenia::wlaczIWylaczPolecenia()
{
    const QList<QAction*> plikowe { okno->ZapiszSB, okno->DrukujSB, okno->ZapiszMI, okno->ZapiszJakoMI,
        okno->ZamknijMI, okno->DrukujMI };
    // Switched on first to show that WlaczPolecenia turns it off. Code that wants the password
    // command has to enable it after that call, not before.
    okno->HasloMI->setEnabled(true);
    okno->WlaczPolecenia();
    for (QAction* a : plikowe)
        QVERIFY(a->isEnabled());
    QVERIFY(!okno->HasloMI->isEnabled());
    // With a window open, a request to disable does nothing.
    Grupa(QStringLiteral("g.grupa2"));
    okno->HasloMI->setEnabled(true);
    okno->InternetOpublikujMI->setEnabled(true);
    okno->WylaczPolecenia();
    QVERIFY(okno->ZapiszMI->isEnabled() && okno->HasloMI->isEnabled());
    // Closing the last window takes every file command away.
    okno->Obszar()->closeAllSubWindows();
    // No explicit call disables the commands here; the main window has to notice by itself that
    // the last document is gone.
    QTRY_VERIFY(!okno->ZapiszMI->isEnabled());
    for (QAction* a : plikowe)
        QVERIFY(!a->isEnabled());
    QVERIFY(!okno->HasloMI->isEnabled());
    QVERIFY(!okno->InternetOpublikujMI->isEnabled());
}

void TestTMainFORMPolecenia::nowaGrupa()
{
    KomunikatyTestowe komunikaty;
    const QString domyslny = Program().KatalogOcen + QStringLiteral("Domyślny.SCHEMAT2");
    Utworz(domyslny);
    // The dialog is answered with a bare OK, so the schema that reaches NowaGrupa is the default
    // set here.
    Program().SchematDomyslny = domyslny;
    GdyPokaze<TNowyPlikFORM>([](TNowyPlikFORM* d) { d->OkB->click(); });
    okno->NoweOcenyOddzialuMI->trigger();
    QCOMPARE(dziennik, QStringList { QStringLiteral("G1:NowaGrupa Domyślny.SCHEMAT2") });
    QCOMPARE(Program().SchematDomyslny, domyslny);
    // Cancelled: nothing is made.
    GdyPokaze<TNowyPlikFORM>([](TNowyPlikFORM* d) { d->AnulujB->click(); });
    okno->NowySB->trigger();
    // The count stays at one after the tool button, because the dialog was cancelled before the
    // factory was asked.
    QCOMPARE(grupy.size(), 1);
}

void TestTMainFORMPolecenia::nowySchemat()
{
    okno->NowySchMI->trigger();
    QCOMPARE(dziennik, QStringList { QStringLiteral("S1:UtworzNowySchemat") });
    QCOMPARE(okno->OknaDokumentow().size(), 1);
}

void TestTMainFORMPolecenia::pobieranieIPublikacja()
{
    KomunikatyTestowe komunikaty;
    // The library leaves the file and the name, a new schema window loads the file, and then it is
    // told to save under that name. The middle line lacks " (brak)", so the file is deleted only
    // after loading.
    okno->InternetPobierzMI->trigger();
    QCOMPARE(dziennik,
        QStringList({ QStringLiteral("biblioteka:PobierzSchemat"),
            QStringLiteral("S1:WczytajSchematJakoNowy $TQ2kptemp2$.$dat$"),
            QStringLiteral("S1:ZapiszSchemat Pobrany jako") }));
    QVERIFY(!QFile::exists(Program().PlikTymczasowy2));
    // A schema that does not load: the window goes, the file goes too.
    dziennik.clear();
    przygotuj << [](OknoDokumentu& o) { static_cast<SchematTestowy&>(o).otwiera = false; };
    okno->InternetPobierzMIClick();
    // Two lines are the download and the failed load; the third, ZapiszSchemat, must not follow.
    // The first schema window is not affected and remains the only one.
    QCOMPARE(dziennik.size(), 2);
    QVERIFY(!QFile::exists(Program().PlikTymczasowy2));
    QTRY_COMPARE(okno->OknaDokumentow().size(), 1);
    // The download dialog cancelled: no window.
    dziennik.clear();
    biblioteka.pobiera = false;
    okno->InternetPobierzMIClick();
    QCOMPARE(dziennik, QStringList { QStringLiteral("biblioteka:PobierzSchemat") });

    // Publishing: only a schema window, only after the user agreed.
    dziennik.clear();
    okno->InternetOpublikujMI->setEnabled(true);
    okno->InternetOpublikujMI->trigger();
    biblioteka.zgoda = false;
    okno->InternetOpublikujMIClick();
    Grupa(QStringLiteral("g.grupa2"));
    dziennik.clear();
    // A group is active now, so the command stops before the library is even asked for consent.
    okno->InternetOpublikujMIClick();
    QVERIFY(dziennik.isEmpty());
}

void TestTMainFORMPolecenia::powiadomienia()
{
    GrupaTestowa* g1 = Grupa(QStringLiteral("a.grupa2"));
    Schemat(QStringLiteral("s.schemat2"));
    GrupaTestowa* g2 = Grupa(QStringLiteral("b.grupa2"));
    dziennik.clear();
    // The news goes to each open group in the order of opening, the sender included. The schema
    // opened between the two groups gets nothing.
    okno->PowiadomONowychWpisach(g2);
    okno->PowiadomOZmianieImienia(g1, 5);
    okno->PowiadomOZmianieMiejsca(g2, 0);
    QCOMPARE(dziennik,
        QStringList({ QStringLiteral("G1:DopiszNoweWpisySlownikow G2"),
            QStringLiteral("G2:DopiszNoweWpisySlownikow G2"), QStringLiteral("G1:OdswiezImie G1 5"),
            QStringLiteral("G2:OdswiezImie G1 5"), QStringLiteral("G1:OdswiezMiejsce G2 0"),
            QStringLiteral("G2:OdswiezMiejsce G2 0") }));
}

void TestTMainFORMPolecenia::przelaczniki()
{
    Grupa(QStringLiteral("a.grupa2"));
    Schemat(QStringLiteral("s.schemat2"));
    dziennik.clear();
    // Triggering a checkable action flips its mark, and the handler carries the new state into the
    // settings. Only this switch needs the open groups to redraw; the schema is not asked.
    okno->KolorujWyrazeniaMI->trigger();
    QVERIFY(!Program().KolorujWyrazenia);
    QCOMPARE(dziennik, QStringList { QStringLiteral("G1:OdswiezKolorowanieWyrazen") });
    okno->HintyWyrMI->trigger();
    QVERIFY(!Program().HintyWyrazen);
    okno->HintyWyrMI->trigger();
    QVERIFY(Program().HintyWyrazen);
    okno->EtykietyTekstoweMI->trigger();
    QVERIFY(!Program().EtykietyTekstowe);
    okno->PoleceniaMenuMI->trigger();
    QVERIFY(!Program().PasekNarzedzi);
    // isHidden() reports whether the toolbar itself was hidden, regardless of whether its parents
    // are on the screen.
    QVERIFY(okno->ToolBarDockPanel->isHidden());
    okno->PoleceniaMenuMI->trigger();
    QVERIFY(Program().PasekNarzedzi);
    QVERIFY(!okno->ToolBarDockPanel->isHidden());
}

void TestTMainFORMPolecenia::czcionka()
{
    // A size beyond the dialog's list, with bold and italic set, to see what the dialog does with
    // each of them.
    QFont pogrubiona(QStringLiteral("DejaVu Sans"), 30);
    pogrubiona.setBold(true);
    pogrubiona.setItalic(true);
    Program().CzcionkaWydruku = pogrubiona;
    QStringList rozmiary;
    int pokazany = 0;
    GdyPokaze<OknoCzcionki>([&](OknoCzcionki* d) {
        for (int i = 0; i < d->RozmiarCB->count(); ++i)
            rozmiary << d->RozmiarCB->itemText(i);
        pokazany = d->RozmiarCB->currentText().toInt();
        QCOMPARE(d->NazwaCB->fontFilters(), QFontComboBox::ScalableFonts);
        d->AnulujB->click();
    });
    okno->CzcionkaMI->trigger();
    // The list runs from 6 to 20 in whole steps, which makes 15 entries. The size 30 is not among
    // them, so the dialog shows the largest, 20, but cancelling must not write that 20 back.
    QCOMPARE(rozmiary.size(), 15);
    QCOMPARE(rozmiary.first(), QStringLiteral("6"));
    QCOMPARE(rozmiary.last(), QStringLiteral("20"));
    QCOMPARE(pokazany, 20);
    // Cancelled: the font stays, only its style is gone.
    const QFont poAnuluj = Program().CzcionkaWydruku;
    QCOMPARE(poAnuluj.pointSize(), 30);
    QVERIFY(!poAnuluj.bold() && !poAnuluj.italic());
    GdyPokaze<OknoCzcionki>([](OknoCzcionki* d) {
        // Index 0 is size 6, so index 2 is size 8.
        d->RozmiarCB->setCurrentIndex(2);
        d->OkB->click();
    });
    okno->CzcionkaMIClick();
    QCOMPARE(Program().CzcionkaWydruku.pointSize(), 8);
    QVERIFY(!Program().CzcionkaWydruku.bold());
}

void TestTMainFORMPolecenia::domyslnySchemat()
{
    KomunikatyTestowe komunikaty;
    // Lies in a sub-folder that Utworz creates, so the choice cannot be mistaken for a file from
    // the usual folder.
    const QString inny = Program().KatalogOcen + QStringLiteral("inny/Mój.schemat2");
    Utworz(inny);
    Program().SchematDomyslny = QStringLiteral("/nie/ma.schemat2");
    // Two dialogs are nested. The answer for the file dialog has to be queued before the click,
    // because the click does not return until that dialog has closed.
    GdyPokaze<TWyborSchematuFORM>([&](TWyborSchematuFORM* d) {
        GdyPokaze<QFileDialog>([&](QFileDialog* f) {
            f->selectFile(inny);
            QMetaObject::invokeMethod(f, "accept");
        });
        d->WskazPlikB->click();
    });
    okno->WybierzSchematMI->trigger();
    // Comparing QFileInfo objects asks whether both paths mean the same file, so a different
    // spelling of the path does not matter.
    QCOMPARE(QFileInfo(Program().SchematDomyslny), QFileInfo(inny));
    GdyPokaze<TWyborSchematuFORM>([](TWyborSchematuFORM* d) { d->AnulujB->click(); });
    okno->Wybierzdomylnyschematoceniania1Click();
    QCOMPARE(QFileInfo(Program().SchematDomyslny), QFileInfo(inny));
}

void TestTMainFORMPolecenia::kaskadaIListaOkien()
{
    Grupa(QStringLiteral("a.grupa2"));
    SchematTestowy* s = Schemat(QStringLiteral("s&m.schemat2"));
    auto* podokno = qobject_cast<QMdiSubWindow*>(s->parentWidget());
    // A maximized window cannot be cascaded, so the command has to restore it first.
    podokno->showMaximized();
    okno->KaskadaMI->trigger();
    QVERIFY(!podokno->isMaximized());
    // The window list is built when the menu is about to show. Emitting the signal by hand
    // rebuilds it without opening a popup.
    Q_EMIT okno->WidokMI->aboutToShow();
    QStringList p = Pozycje(okno->WidokMI);
    // The items show the window titles, and the test windows take G1 and S1 as titles, whatever
    // file they opened. The active window, S1, is the last item and carries the check mark.
    QCOMPARE(p.mid(p.indexOf(QStringLiteral("Kaskada")) + 1),
        QStringList({ QStringLiteral("-"), QStringLiteral("&1 G1"), QStringLiteral("&2 S1") }));
    const QList<QAction*> akcje = okno->WidokMI->actions();
    QVERIFY(akcje.last()->isChecked());
    QVERIFY(!akcje.at(akcje.size() - 2)->isChecked());
    // Choosing the item before the last, G1, must activate that window.
    akcje.at(akcje.size() - 2)->trigger();
    QCOMPARE(okno->AktywneOkno(), static_cast<OknoDokumentu*>(grupy.at(0)));
    // Rebuilt on every showing, never doubled.
    Q_EMIT okno->WidokMI->aboutToShow();
    p = Pozycje(okno->WidokMI);
    QCOMPARE(p.count(QStringLiteral("&1 G1")), 1);
}

void TestTMainFORMPolecenia::scalanieMenuOkna()
{
    auto* edycja = new QMenu(QStringLiteral("&Edycja"), okno.get());
    auto* raporty = new QMenu(QStringLiteral("&Raporty"), okno.get());
    przygotuj << [&](OknoDokumentu& o) {
        // Each menu comes with a number that sets its place. They are given out of order on
        // purpose: 2 puts "&Edycja" after "&Pliki", and 5 puts "&Raporty" between "Narzędzia" and
        // "&Pomoc".
        static_cast<GrupaTestowa&>(o).menu = { { raporty, 5 }, { edycja, 2 } };
    };
    GrupaTestowa* g = Grupa(QStringLiteral("a.grupa2"));
    const QStringList scalone { QStringLiteral("&Pliki"), QStringLiteral("&Edycja"), QStringLiteral("&Widok"),
        QStringLiteral("Narzędzia"), QStringLiteral("&Raporty"), QStringLiteral("&Pomoc") };
    const QStringList glowne { QStringLiteral("&Pliki"), QStringLiteral("&Widok"),
        QStringLiteral("Narzędzia"), QStringLiteral("&Pomoc") };
    QCOMPARE(PozycjeMenuBar(okno->menuBar()), scalone);
    // The schema brings no menus of its own, so activating it has to take the group's menus out
    // again; returning to the group puts them back.
    SchematTestowy* s = Schemat(QStringLiteral("s.schemat2"));
    QCOMPARE(PozycjeMenuBar(okno->menuBar()), glowne);
    okno->Obszar()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(g->parentWidget()));
    QCOMPARE(PozycjeMenuBar(okno->menuBar()), scalone);
    qobject_cast<QMdiSubWindow*>(g->parentWidget())->close();
    // The group's window is gone, and its menus must not stay behind on the bar.
    QTRY_COMPARE(PozycjeMenuBar(okno->menuBar()), glowne);
    QVERIFY(s);
}

void TestTMainFORMPolecenia::pomoc_data()
{
    QTest::addColumn<QString>("okno");
    QTest::addColumn<int>("zakladka");
    QTest::addColumn<QString>("strona");
    // An empty kind means that no document is opened; the main window then shows the start page.
    QTest::newRow("bez okna") << "" << 0 << "index.html";
    QTest::newRow("grupa Profile") << "grupa" << 3 << "Statystyka/profile_osiagniec.htm";
    QTest::newRow("grupa Grupa") << "grupa" << 0 << "Tervina/ewidencja_osob.htm";
    QTest::newRow("schemat Dodatki") << "schemat" << 1
                                     << "Schematy_oceniania/Budowanie_schematow/dodatkowe_skladniki.htm";
    // Tab 5 has no page assigned, so the start page is used here too.
    QTest::newRow("schemat bez tematu") << "schemat" << 5 << "index.html";
}

void TestTMainFORMPolecenia::pomoc()
{
    // This local hides the member of the same name, which is why the main window is written as
    // this->okno below.
    QFETCH(QString, okno);
    QFETCH(int, zakladka);
    QFETCH(QString, strona);
    // Replacing the pointer deletes the folder of the previous row along with its files.
    pomocDir = std::make_unique<QTemporaryDir>();
    const QString katalog = pomocDir->path() + QStringLiteral("/pomoc/");
    for (const QString& s : { QStringLiteral("index.html"),
             QStringLiteral("Statystyka/profile_osiagniec.htm"), QStringLiteral("Tervina/ewidencja_osob.htm"),
             QStringLiteral("Schematy_oceniania/Budowanie_schematow/dodatkowe_skladniki.htm") })
        Utworz(katalog + s);
    UstawKatalogPomocy(katalog);
    // The tab is set after opening, which is early enough: the main window asks for it when help
    // is called.
    if (okno == QLatin1String("grupa"))
        Grupa(QStringLiteral("g.grupa2"))->zakladka = zakladka;
    else if (okno == QLatin1String("schemat"))
        Schemat(QStringLiteral("s.schemat2"))->zakladka = zakladka;
    // F1 reaches the command from anywhere in the window.
    this->okno->activateWindow();
    // Qt delivers shortcuts only in an active window, so the key must not be sent before
    // activation has finished.
    QVERIFY(QTest::qWaitForWindowActive(this->okno.get()));
    // With a document open the key goes to the document's own widget, which shows that the
    // shortcut also works from inside it.
    QWidget* cel
        = okno.isEmpty() ? static_cast<QWidget*>(this->okno.get()) : this->okno->AktywneOkno()->Widzet();
    QTest::keyClick(cel, Qt::Key_F1);
    QCOMPARE(przegladarka.otwarte.size(), 1);
    QCOMPARE(przegladarka.otwarte.at(0), QUrl::fromLocalFile(katalog + strona));
}

void TestTMainFORMPolecenia::stronyInternetowe()
{
    // Set after the window was made, so the commands have to read the addresses when they are
    // triggered.
    Program().AdresAktualizacji = QStringLiteral("https://tervina.invalid/aktualizacja");
    Program().AdresPorad = QStringLiteral("https://tervina.invalid/porady");
    okno->AktualizacjaMI->trigger();
    okno->PoradyMI->trigger();
    QCOMPARE(przegladarka.otwarte,
        QList<QUrl>({ QUrl(QStringLiteral("https://tervina.invalid/aktualizacja")),
            QUrl(QStringLiteral("https://tervina.invalid/porady")) }));
    // The about box: the title lines and the version.
    QString opis;
    GdyPokaze<QMessageBox>([&](QMessageBox* m) { opis = m->informativeText(); });
    // The text is copied while the box is open; GdyPokaze then rejects the box and trigger()
    // returns.
    okno->OProgramieMI->trigger();
    QVERIFY(opis.contains(QStringLiteral("wer. ")));
}

void TestTMainFORMPolecenia::hintDlugiegoTekstuListy()
{
    // Has to exist before the first hint, as the popup examined below is reached through it.
    PodpowiedziOkna podpowiedzi;
    const QString dlugi
        = QStringLiteral("Uczeń bardzo chętnie i z dużym zaangażowaniem uczestniczy we wszystkich zajęciach");
    // Builds a list 200 pixels wide in which the first text fits and the second does not. It runs
    // while the window is being made, before the main window shows it.
    const auto zLista = [&](GrupaTestowa& g) {
        g.lista = new QListWidget(&g);
        g.lista->setGeometry(0, 0, 200, 150);
        g.lista->addItems({ QStringLiteral("krótki"), dlugi });
    };
    przygotuj << [&](OknoDokumentu& o) { zLista(static_cast<GrupaTestowa&>(o)); };
    przygotuj << [&](OknoDokumentu& o) { zLista(static_cast<GrupaTestowa&>(o)); };
    GrupaTestowa* g1 = Grupa(QStringLiteral("a.grupa2"));
    GrupaTestowa* g2 = Grupa(QStringLiteral("b.grupa2"));
    // Opened last, so it is the active one; the hint depends on this.
    QCOMPARE(okno->AktywneOkno(), static_cast<OknoDokumentu*>(g2));
    const QRect drugi = g2->lista->visualItemRect(g2->lista->item(1));
    const QPoint mysz = drugi.center();

    // The inactive group window shows nothing.
    TMainFORM::HintDlugiegoTekstu(g1->lista, g1, 8, mysz.x(), mysz.y());
    QCOMPARE(g1->lista->viewport()->toolTip(), QString());
    QVERIFY(!podpowiedzi.Okno()->isVisible());

    // The active one shows the whole text at the item's left edge plus the offset.
    TMainFORM::HintDlugiegoTekstu(g2->lista, g2, 8, mysz.x(), mysz.y());
    // The horizontal position is the offset 8 and the vertical one is the top of the item, both
    // turned into screen coordinates. The position of the mouse does not enter into it.
    const QPoint punkt = g2->lista->viewport()->mapToGlobal(QPoint(8, drugi.top()));
    // The tooltip carries the position in front of the text: for the point 120, 45 it begins with
    // "$%120!45!". The text is added after both arg() calls, so a percent sign in it would not be
    // taken for a placeholder.
    QCOMPARE(
        g2->lista->viewport()->toolTip(), QStringLiteral("$%%1!%2!").arg(punkt.x()).arg(punkt.y()) + dlugi);
    QVERIFY(podpowiedzi.Okno()->isVisible());
    QCOMPARE(podpowiedzi.Okno()->text(), dlugi);

    // A text that fits hides it; so does the mouse left of the offset.
    const QPoint krotki = g2->lista->visualItemRect(g2->lista->item(0)).center();
    TMainFORM::HintDlugiegoTekstu(g2->lista, g2, 8, krotki.x(), krotki.y());
    QCOMPARE(g2->lista->viewport()->toolTip(), QString());
    QVERIFY(!podpowiedzi.Okno()->isVisible());
    // Shown again first, so that the next check sees the hint really disappear. There the mouse is
    // at 3, left of the offset 8.
    TMainFORM::HintDlugiegoTekstu(g2->lista, g2, 8, mysz.x(), mysz.y());
    QVERIFY(podpowiedzi.Okno()->isVisible());
    TMainFORM::HintDlugiegoTekstu(g2->lista, g2, 8, 3, mysz.y());
    QVERIFY(!podpowiedzi.Okno()->isVisible());
    // Below the last item: no item.
    TMainFORM::HintDlugiegoTekstu(g2->lista, g2, 8, 20, 140);
    // The point 20, 140 is still inside the list, which is 150 high, but under its two rows.
    QCOMPARE(g2->lista->viewport()->toolTip(), QString());

    // Switched off: no hint.
    okno->HintyWyrMI->trigger();
    TMainFORM::HintDlugiegoTekstu(g2->lista, g2, 8, mysz.x(), mysz.y());
    QCOMPARE(g2->lista->viewport()->toolTip(), QString());
}

void TestTMainFORMPolecenia::hintDlugiegoTekstuSiatki()
{
    PodpowiedziOkna podpowiedzi;
    // An ordinary dialog and not a document, so the rule about the active window does not hold the
    // hint back.
    QWidget dialog;
    QTableWidget siatka(3, 2, &dialog);
    siatka.setGeometry(0, 0, 300, 150);
    // Narrow enough to cut off the long name, while "Ok" still fits.
    siatka.setColumnWidth(0, 60);
    const QString nazwa = QStringLiteral("Edukacja polonistyczna i społeczna");
    siatka.setItem(1, 0, new QTableWidgetItem(nazwa));
    siatka.setItem(1, 1, new QTableWidgetItem(QStringLiteral("50")));
    siatka.setItem(0, 0, new QTableWidgetItem(QStringLiteral("Ok")));
    dialog.show();
    const QRect komorka = siatka.visualRect(siatka.model()->index(1, 0));
    TMainFORM::HintDlugiegoTekstu(&siatka, &dialog, 0, komorka.center().x(), komorka.center().y());
    // In a grid the hint starts one pixel right of and below the corner of the cell, unlike in a
    // list.
    const QPoint punkt = siatka.viewport()->mapToGlobal(komorka.topLeft() + QPoint(1, 1));
    QCOMPARE(siatka.viewport()->toolTip(), QStringLiteral("$%%1!%2!").arg(punkt.x()).arg(punkt.y()) + nazwa);
    // The weight column and a name that fits show nothing.
    const QRect waga = siatka.visualRect(siatka.model()->index(1, 1));
    TMainFORM::HintDlugiegoTekstu(&siatka, &dialog, 0, waga.center().x(), waga.center().y());
    QCOMPARE(siatka.viewport()->toolTip(), QString());
    const QRect krotka = siatka.visualRect(siatka.model()->index(0, 0));
    TMainFORM::HintDlugiegoTekstu(&siatka, &dialog, 0, krotka.center().x(), krotka.center().y());
    QCOMPARE(siatka.viewport()->toolTip(), QString());
}

void TestTMainFORMPolecenia::zamkniecieProgramu()
{
    KomunikatyTestowe komunikaty;
    Srodowisko& s = Program();
    PierwszePokazanie(s);
    // The shared folder has two words and the dialog's list gets a third, "z". Finding all three
    // in the user's folder afterwards shows that the exit wrote the list on the screen.
    ZapiszListe(s.KatalogWspolny + PlikSlow, { QStringLiteral("i"), QStringLiteral("w") });
    OknoListySlow().SlowaLB->clear();
    OknoListySlow().SlowaLB->addItems({ QStringLiteral("i"), QStringLiteral("w"), QStringLiteral("z") });
    Utworz(s.PlikTymczasowy1);
    // A name with a leading dot counts as hidden and is left out of a plain directory listing. If
    // the cleaning missed it, the folder could not be removed.
    Utworz(s.KatalogTymczasowy + QStringLiteral(".ukryty"));
    // Lies right beside the temporary folder. It must survive, which shows that the cleaning does
    // not climb to the parent through "..".
    const QString obok = QDir::cleanPath(s.KatalogTymczasowy + QStringLiteral("../obok.txt"));
    Utworz(obok);
    // The registration lasts for the run, as the dialogs' do.
    static int zapisyList = 0;
    // The function stays registered after this test returns, so the counter has to be static; a
    // plain local would be gone at a later exit.
    DodajZapisPrzyWyjsciu([] { ++zapisyList; });

    Schemat(QStringLiteral("a.schemat2"));
    GrupaTestowa* b = Grupa(QStringLiteral("b.grupa2"));
    Grupa(QStringLiteral("c.grupa2"));
    // The windows were opened as S1, G1, G2. Activating G1 moves it to the end, so the order of
    // use becomes S1, G2, G1.
    okno->Obszar()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(b->parentWidget()));
    // Changes one setting, so that the saved file can be told from one with the starting values.
    okno->HintyWyrMI->trigger();
    dziennik.clear();

    QVERIFY(okno->ZamknijProgram());
    // Least recently active first, the active window last.
    QCOMPARE(dziennik,
        QStringList({ QStringLiteral("S1:ZamknijOkno"), QStringLiteral("G2:ZamknijOkno"),
            QStringLiteral("G1:ZamknijOkno") }));
    QCOMPARE(Czytaj(s.KatalogUzytkownika + PlikSlow), QByteArray("i\r\nw\r\nz\r\n"));
    QVERIFY(Czytaj(s.KatalogUzytkownika + PlikUstawien).contains("HintyWyrazen=NIE"));
    // Exactly one call: the registered functions must not run again for each closed window.
    QCOMPARE(zapisyList, 1);
    for (const char* slownik : { "Imiona.slo", "Miejscowosci.slo", "FormyRodzajowe.slo", "Miejscowniki.slo" })
        QVERIFY2(QFile::exists(s.KatalogUzytkownika + QString::fromLatin1(slownik)), slownik);
    QCOMPARE(czekanie.value(czekanie.size() - 1), QStringLiteral("Usuwanie plików tymczasowych ..."));
    QVERIFY(!QFileInfo::exists(s.KatalogTymczasowy));
    QVERIFY(QFile::exists(obok));
    QTRY_VERIFY(okno->Obszar()->subWindowList().isEmpty());
    QVERIFY(komunikaty.bledy.isEmpty());
    QFile::remove(obok);
}

void TestTMainFORMPolecenia::zamkniecieOdmowione()
{
    KomunikatyTestowe komunikaty;
    Srodowisko& s = Program();
    PierwszePokazanie(s);
    // Removed so that its absence after the refusal proves that the dictionaries were not written.
    QFile::remove(s.KatalogUzytkownika + QStringLiteral("Imiona.slo"));
    Utworz(s.PlikTymczasowy1);
    QDir().mkpath(s.KatalogTymczasowy + QStringLiteral("podfolder"));
    Grupa(QStringLiteral("a.grupa2"));
    // Queued after the first group has been opened, so it applies to G2 alone; G1 and G3 agree to
    // close.
    przygotuj << [](OknoDokumentu& o) { static_cast<GrupaTestowa&>(o).zamyka = false; };
    Grupa(QStringLiteral("b.grupa2"));
    Grupa(QStringLiteral("c.grupa2"));
    okno->KolorujWyrazeniaMI->trigger();
    dziennik.clear();

    QVERIFY(!okno->ZamknijProgram());
    // The refusal of G2 stops the round, so G3 is not asked. G1 had already agreed and is gone,
    // which leaves two windows.
    QCOMPARE(dziennik, QStringList({ QStringLiteral("G1:ZamknijOkno"), QStringLiteral("G2:ZamknijOkno") }));
    // The settings are written before any window is asked.
    QVERIFY(Czytaj(s.KatalogUzytkownika + PlikUstawien).contains("KolorujWyrazenia=NIE"));
    // The refusing window and those not yet asked stay; nothing else is done.
    QTRY_COMPARE(okno->OknaDokumentow().size(), 2);
    QVERIFY(QFile::exists(s.PlikTymczasowy1));
    QVERIFY(!QFile::exists(s.KatalogUzytkownika + QStringLiteral("Imiona.slo")));
    QVERIFY(czekanie.isEmpty());
    ZapiszSlowniki(s.KatalogUzytkownika);

    // Emptying a folder with a sub-folder leaves the folder.
    UsunPlikiTymczasowe(s.KatalogTymczasowy);
    // The files are deleted but the sub-folder is not, and a folder that is not empty cannot be
    // removed. The test therefore clears it away itself.
    QVERIFY(!QFile::exists(s.PlikTymczasowy1));
    QVERIFY(QFileInfo(s.KatalogTymczasowy).isDir());
    QDir(s.KatalogTymczasowy).removeRecursively();
}

void TestTMainFORMPolecenia::zamkniecieOknaGlownego()
{
    KomunikatyTestowe komunikaty;
    PierwszePokazanie(Program());
    przygotuj << [](OknoDokumentu& o) { static_cast<GrupaTestowa&>(o).zamyka = false; };
    Grupa(QStringLiteral("a.grupa2"));
    dziennik.clear();
    // Closed by its title bar: the exit runs, the refusal keeps it open.
    okno->close();
    // The main window ignored the close event because the document refused, so it must still be on
    // the screen.
    QVERIFY(okno->isVisible());
    QCOMPARE(dziennik, QStringList { QStringLiteral("G1:ZamknijOkno") });
    // The same window now agrees, so the next exit can go through.
    grupy.at(0)->zamyka = true;
    okno->ZakonczMI->trigger();
    okno->close();
    QVERIFY(!okno->isVisible());
    ZapiszSlowniki(Program().KatalogUzytkownika);
}

// Saves pictures of the main window and of its file menu for a person to look at. Only the saving
// is checked, not what the pictures show.
void TestTMainFORMPolecenia::obraz()
{
    okno->DodajOstatniPlik(Program().KatalogOcen + QStringLiteral("Klasa 1a.grupa2"));
    okno->WlaczPolecenia();
    Grupa(QStringLiteral("Klasa 1a.grupa2"));
    Schemat(QStringLiteral("Ocena opisowa.schemat2"));
    okno->PanelyStatusu.at(0)->setText(QStringLiteral("wer. 1.02.0030"));
    okno->resize(1000, 700);
    // Lets the pending layout and paint events run, so that the picture shows the new size.
    QTest::qWait(50);
    const QString sciezka = QStringLiteral("/tmp/tervina_okno_glowne.png");
    QVERIFY(okno->grab().save(sciezka));
    // popup() returns at once, unlike exec(), so the menu can be grabbed while it is open and
    // closed afterwards.
    okno->PlikiMI->popup(okno->mapToGlobal(QPoint(0, okno->menuBar()->height())));
    QTest::qWait(50);
    QVERIFY(okno->PlikiMI->grab().save(QStringLiteral("/tmp/tervina_menu_pliki.png")));
    okno->PlikiMI->close();
}

// The moc file is included below because Q_OBJECT classes are defined in this source and not in a
// header.
TERVINA_TEST_MAIN(TestTMainFORMPolecenia)
#include "tst_tmainformpolecenia.moc"
