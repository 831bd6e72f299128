#include "kontrolkitestowe.h"
#include "ramatestowa.h"

// QObject has to be the first base, as moc requires. The members used without declaration here,
// such as okno, dziennik, grupy and przygotuj, come from RamaTestowa.
class TestTMainFORMPolecenia : public QObject, public RamaTestowa {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test finds init and cleanup as private slots of this class, so they pass the work on to
    // the fixture, which is set up afresh for every test.
    void init() { Przygotuj(); }
    void cleanup() { Sprzataj(); }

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
    void poleceniaOknaWPrzodzie();
    void nowaGrupa();
    void nowySchemat();
    void pobieranieIPublikacja();
    void powiadomienia();
    void przelaczniki();
    void czcionka();
    void domyslnySchemat();
    void kaskadaIListaOkien();
    void scalanieMenuOkna();
    void obraz();
};

void TestTMainFORMPolecenia::menuGlowne()
{
    QCOMPARE(PozycjeMenuBar(okno->menuBar()),
        QStringList({ QStringLiteral("&Pliki"), QStringLiteral("&Widok"), QStringLiteral("Narzędzia"),
            QStringLiteral("&Pomoc") }));
    // The tool buttons run the commands of the menu.
    GrupaTestowa* g = Grupa(QStringLiteral("a.grupa2"));
    // Opening the group has already written an entry, which must not mix with those of the two
    // buttons.
    dziennik.clear();
    Polecenie("ZapiszSB")->trigger();
    Polecenie("DrukujSB")->trigger();
    QCOMPARE(dziennik, QStringList({ QStringLiteral("G1:Zapisz"), QStringLiteral("G1:Drukuj") }));
    QVERIFY(g);
}

// Compares the File menu as the user sees it, with "-" for a separator, while the list of recent
// files is still empty. It also checks the shortcuts and which commands are on without a document.
void TestTMainFORMPolecenia::menuPliki()
{
    QCOMPARE(Pozycje(Kontrolka<QMenu>(okno.get(), "PlikiMI")),
        QStringList({ QStringLiteral("&Nowa oceniana grupa"), QStringLiteral("&Otwórz oceny grupy"),
            QStringLiteral("-"), QStringLiteral("Nowy schemat oceniania"),
            QStringLiteral("Otwórz schemat oceniania"), QStringLiteral("-"), QStringLiteral("&Zapisz"),
            QStringLiteral("Zapisz j&ako ..."), QStringLiteral("Zabezpiecz hasłem ..."),
            QStringLiteral("Za&mknij"), QStringLiteral("-"), QStringLiteral("Pobierz z Internetu"),
            QStringLiteral("Opublikuj w Internecie"), QStringLiteral("-"),
            QStringLiteral("&Czcionka wydruku"), QStringLiteral("&Drukuj"), QStringLiteral("-"),
            QStringLiteral("Za&kończ") }));
    QCOMPARE(Polecenie("NoweOcenyOddzialuMI")->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    QCOMPARE(Polecenie("OtworzMI")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(Polecenie("ZapiszMI")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(Polecenie("DrukujMI")->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
    QCOMPARE(Polecenie("ZakonczMI")->shortcut(), QKeySequence(QStringLiteral("Alt+F4")));
    // These need a document in front, so they start disabled; the next group works without one and
    // must be on from the start.
    for (QAction* a : { Polecenie("ZapiszMI"), Polecenie("ZapiszJakoMI"), Polecenie("HasloMI"),
             Polecenie("ZamknijMI"), Polecenie("InternetOpublikujMI"), Polecenie("DrukujMI"),
             Polecenie("ZapiszSB"), Polecenie("DrukujSB") })
        QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
    for (QAction* a : { Polecenie("NoweOcenyOddzialuMI"), Polecenie("OtworzMI"), Polecenie("NowySchMI"),
             Polecenie("OtworzSchMI"), Polecenie("InternetPobierzMI"), Polecenie("CzcionkaMI"),
             Polecenie("ZakonczMI") })
        QVERIFY2(a->isEnabled(), qPrintable(a->text()));
    // This separator marks the place of the recent files, which come directly after it;
    // ostatniPlikBrak finds the first of them that way.
    QVERIFY(Polecenie("OstatnioOtwarteMI")->isSeparator());
}

void TestTMainFORMPolecenia::menuWidokNarzedziaPomoc()
{
    QCOMPARE(Pozycje(Kontrolka<QMenu>(okno.get(), "WidokMI")),
        QStringList({ QStringLiteral("Pasek narzędzi"), QStringLiteral("-"),
            QStringLiteral("Podpowiedzi dla długich wyrażeń"), QStringLiteral("Koloruj wyrażenia oceniające"),
            QStringLiteral("Wybierz domyślny schemat oceniania..."), QStringLiteral("-"),
            QStringLiteral("Kaskada") }));
    QCOMPARE(Pozycje(Kontrolka<QMenu>(okno.get(), "PasekNarzedziMI")),
        QStringList { QStringLiteral("Przyciski standardowe") });
    // The hidden separator and "Etykiety tekstowe" are there, unseen.
    QCOMPARE(Kontrolka<QMenu>(okno.get(), "PasekNarzedziMI")->actions().size(), 3);
    QVERIFY(!Polecenie("EtykietyTekstoweMI")->isVisible());
    QCOMPARE(Polecenie("EtykietyTekstoweMI")->text(), QStringLiteral("Etykiety tekstowe"));
    // These switches start on, which przelaczniki relies on: its first trigger of each turns the
    // setting off.
    for (QAction* a : { Polecenie("PoleceniaMenuMI"), Polecenie("EtykietyTekstoweMI"),
             Polecenie("HintyWyrMI"), Polecenie("KolorujWyrazeniaMI") })
        QVERIFY(a->isCheckable() && a->isChecked());
    QCOMPARE(Pozycje(Kontrolka<QMenu>(okno.get(), "NarzedziaMI")),
        QStringList { QStringLiteral("Słownik miejscowości ...") });
    QCOMPARE(Pozycje(Kontrolka<QMenu>(okno.get(), "PomocMI")),
        QStringList({ QStringLiteral("Tematy pomocy"), QStringLiteral("Pomoc w Internecie"),
            QStringLiteral("-"), QStringLiteral("O programie") }));
    QCOMPARE(Pozycje(Kontrolka<QMenu>(okno.get(), "PomocWInternecieMI")),
        QStringList({ QStringLiteral("Aktualizacja programu"), QStringLiteral("Porady") }));
    QCOMPARE(Polecenie("TematyPomocyMI")->shortcut(), QKeySequence(Qt::Key_F1));
    // "Słownik miejscowości ..." runs the locality dictionary.
    bool pokazany = false;
    // The dialog shown must be the very object that Dialogi holds, not a second one. The flag
    // starts false, so the test also fails when no dialog appears.
    GdyPokaze<TSlownikMiejscowosciFORM>([&](TSlownikMiejscowosciFORM* d) {
        pokazany = d == &okno->Dialogi().Dialog<TSlownikMiejscowosciFORM>();
    });
    Polecenie("SlownikMiejscowosciMI")->trigger();
    QVERIFY(pokazany);
}

void TestTMainFORMPolecenia::ostatniePlikiWMenu()
{
    // Returns the end of the File menu after "&Drukuj", where the recent files stand. Without
    // "&Drukuj" lastIndexOf gives -1, the whole menu comes back and the comparison fails.
    const auto ogon = [this] {
        const QStringList p = Pozycje(Kontrolka<QMenu>(okno.get(), "PlikiMI"));
        return p.mid(p.lastIndexOf(QStringLiteral("&Drukuj")) + 1);
    };
    // Empty: the fixed separator straight before "Za&kończ".
    QCOMPARE(ogon(), QStringList({ QStringLiteral("-"), QStringLiteral("Za&kończ") }));
    const QString k = Program().KatalogOcen;
    // Five files go in, but the list holds four with the newest first, so a.grupa2, added first,
    // drops out.
    for (const char* n : { "a.grupa2", "b.schemat2", "c.grupa2", "d.grupa2", "e.grupa2" })
        okno->DodajOstatniPlik(k + QString::fromLatin1(n));
    QCOMPARE(ogon(),
        QStringList({ QStringLiteral("-"), QStringLiteral("&1. e.grupa2"), QStringLiteral("&2. d.grupa2"),
            QStringLiteral("&3. c.grupa2"), QStringLiteral("&4. b.schemat2"), QStringLiteral("-"),
            QStringLiteral("Za&kończ") }));
    // The same file in other letter case counts as known: it moves to the front and takes the new
    // spelling, and the length stays at four. Refreshing twice shows that the items are replaced
    // and not added again.
    okno->DodajOstatniPlik(k + QStringLiteral("B.SCHEMAT2"));
    okno->OdswiezOstatniePliki();
    okno->OdswiezOstatniePliki();
    QCOMPARE(ogon(),
        QStringList({ QStringLiteral("-"), QStringLiteral("&1. B.SCHEMAT2"), QStringLiteral("&2. e.grupa2"),
            QStringLiteral("&3. d.grupa2"), QStringLiteral("&4. c.grupa2"), QStringLiteral("-"),
            QStringLiteral("Za&kończ") }));
    QCOMPARE(Program().OstatniePliki.size(), 4);
    // The list is emptied directly, so the menu has to be refreshed by hand. With no files left,
    // the separator after them goes too.
    Program().OstatniePliki.clear();
    okno->OdswiezOstatniePliki();
    QCOMPARE(ogon(), QStringList({ QStringLiteral("-"), QStringLiteral("Za&kończ") }));
}

// Picks a recent file that does not exist. The user gets an error and no window opens, but the
// entry stays in the list, so the file can still be picked if it comes back.
void TestTMainFORMPolecenia::ostatniPlikBrak()
{
    okno->DodajOstatniPlik(Program().KatalogOcen + QStringLiteral("nie ma.grupa2"));
    const QList<QAction*> akcje = Kontrolka<QMenu>(okno.get(), "PlikiMI")->actions();
    QAction* pierwszy = akcje.at(akcje.indexOf(Polecenie("OstatnioOtwarteMI")) + 1);
    QCOMPARE(pierwszy->text(), QStringLiteral("&1. nie ma.grupa2"));
    QCOMPARE(pierwszy->data().toInt(), 10);
    pierwszy->trigger();
    QCOMPARE(komunikaty->WezBledy(), QStringList { QStringLiteral("Plik nie istnieje!") });
    QCOMPARE(Program().OstatniePliki.size(), 1);
    QVERIFY(grupy.isEmpty());
}

// Opens recent files of both kinds; the extension decides the kind of window whatever its letter
// case, as in "Klasa.Grupa2" and "Schemat.SCHEMAT2".
void TestTMainFORMPolecenia::ostatniPlikOtwiera()
{
    const QString k = Program().KatalogOcen;
    Utworz(k + QStringLiteral("Klasa.Grupa2"));
    Utworz(k + QStringLiteral("Schemat.SCHEMAT2"));
    okno->DodajOstatniPlik(k + QStringLiteral("Klasa.Grupa2"));
    okno->DodajOstatniPlik(k + QStringLiteral("Schemat.SCHEMAT2"));
    // The schema was added last and so has index 0, the group has 1. Index 0 must still mean the
    // schema after the group has opened, so this order relies on opening not moving the group to
    // the front.
    WybierzPolecenie(*okno, "OstatniPlik1");
    WybierzPolecenie(*okno, "OstatniPlik0");
    QCOMPARE(dziennik,
        QStringList({ QStringLiteral("G1:OtworzPlik Klasa.Grupa2"),
            QStringLiteral("S1:OtworzPlik Schemat.SCHEMAT2") }));
    // The wait message appears once for each file opened.
    QCOMPARE(czekanie,
        QStringList({ QStringLiteral("Otwieranie pliku ..."), QStringLiteral("Otwieranie pliku ...") }));
    QCOMPARE(okno->OknaDokumentow().size(), 2);
    QVERIFY(komunikaty->WezBledy().isEmpty() && komunikaty->WezInformacje().isEmpty());
}

// A file that exists but has neither extension of the program is passed over quietly: no window,
// no wait message and no error, unlike the file that does not exist in ostatniPlikBrak.
void TestTMainFORMPolecenia::ostatniPlikInneRozszerzenie()
{
    const QString plik = Program().KatalogOcen + QStringLiteral("notatki.txt");
    Utworz(plik);
    // The list is set directly, past DodajOstatniPlik, so its menu item has to be built by the
    // refresh below.
    Program().OstatniePliki = { plik };
    okno->OdswiezOstatniePliki();
    WybierzPolecenie(*okno, "OstatniPlik0");
    // The menu offers no item past the list's end.
    QVERIFY(okno->findChildren<QAction*>(QStringLiteral("OstatniPlik1")).isEmpty());
    QVERIFY(dziennik.isEmpty() && czekanie.isEmpty());
    QVERIFY(komunikaty->WezBledy().isEmpty() && komunikaty->WezInformacje().isEmpty());
}

void TestTMainFORMPolecenia::otwarcieZOkna()
{
    const QString grupa = Program().KatalogOcen + QStringLiteral("Klasa 2b.GRUPA2");
    const QString schemat = Program().KatalogOcen + QStringLiteral("Wzór.schemat2");
    Utworz(grupa);
    Utworz(schemat);
    GdyPokaze<QFileDialog>([&](QFileDialog* d) {
        // The command must use the shared dialog of the main window. A failed QCOMPARE leaves only
        // this lambda, not the test, so the file would then not be chosen and the checks below
        // would fail as well.
        QCOMPARE(d, okno->Dialogi().Pliki().OtworzOD());
        d->selectFile(grupa);
        // accept is a protected slot in QFileDialog, so it is called by name through the
        // meta-object.
        QMetaObject::invokeMethod(d, "accept");
    });
    Polecenie("OtworzMI")->trigger();
    GdyPokaze<QFileDialog>([&](QFileDialog* d) {
        QCOMPARE(d, okno->Dialogi().Pliki().OtworzSchOD());
        d->selectFile(schemat);
        QMetaObject::invokeMethod(d, "accept");
    });
    Polecenie("OtworzSchMI")->trigger();
    QCOMPARE(dziennik,
        QStringList({ QStringLiteral("G1:OtworzPlik Klasa 2b.GRUPA2"),
            QStringLiteral("S1:OtworzPlik Wzór.schemat2") }));
    QCOMPARE(czekanie.size(), 2);
    // After a file was accepted, the folder it came from is remembered; here both files lie in
    // KatalogOcen.
    QCOMPARE(Program().KatalogOdczytywany, Program().KatalogOcen);
    // A cancelled dialog holds no file: the folder is not written at exit.
    GdyPokaze<QFileDialog>([](QFileDialog*) {});
    WybierzPolecenie(*okno, "OtworzMI");
    QCOMPARE(Program().KatalogOdczytywany, QString());
    QCOMPARE(okno->OknaDokumentow().size(), 2);
}

// Chooses an existing schema file in the dialog meant for groups. The extension is checked after
// the choice and before a window is made, so there is one error, no wait message and no window.
void TestTMainFORMPolecenia::otwarcieZlegoRozszerzenia()
{
    const QString plik = Program().KatalogOcen + QStringLiteral("schemat.schemat2");
    Utworz(plik);
    GdyPokaze<QFileDialog>([&](QFileDialog* d) {
        d->selectFile(plik);
        QMetaObject::invokeMethod(d, "accept");
    });
    WybierzPolecenie(*okno, "OtworzMI");
    QCOMPARE(komunikaty->WezBledy(),
        QStringList { QStringLiteral("Wybrano plik o niewłaściwym rozszerzeniu w nazwie.") });
    QVERIFY(dziennik.isEmpty() && czekanie.isEmpty());
    QVERIFY(okno->OknaDokumentow().isEmpty());
}

void TestTMainFORMPolecenia::otwarcieNiedostepnegoRodzaju()
{
    // Registers an empty maker for group windows, so the program knows the extension but cannot
    // build the window.
    ZarejestrujOkno(RozszerzenieGrupy, {});
    // The message must speak of the kind of window even though this path leads to no file made by
    // the test. The new-group command further down must end in the same message, hence two equal
    // entries.
    okno->OtworzWNowymOknie(QStringLiteral("/x/a.grupa2"));
    const QString schemat = Program().KatalogOcen + QStringLiteral("s.schemat2");
    Utworz(schemat);
    Program().SchematDomyslny = schemat;
    GdyPokaze<TNowyPlikFORM>([](TNowyPlikFORM* d) { d->OkB->click(); });
    WybierzPolecenie(*okno, "NowySB");
    const QString niedostepne = QStringLiteral("Okna tego rodzaju nie są dostępne w tej wersji programu.");
    QCOMPARE(komunikaty->WezInformacje(), QStringList({ niedostepne, niedostepne }));
    QVERIFY(okno->OknaDokumentow().isEmpty());
}

// Lets a window refuse its file and checks that it leaves nothing behind, first beside a good
// window and then alone.
void TestTMainFORMPolecenia::nieudaneOtwarcieUsuwaOkno()
{
    GrupaTestowa* dobra = Grupa(QStringLiteral("a.grupa2"));
    // A function put into przygotuj works on the next window made. The cast is unchecked, so that
    // window must be a group; with a schema it would touch the wrong type.
    przygotuj << [](OknoDokumentu& o) { static_cast<GrupaTestowa&>(o).otwiera = false; };
    Grupa(QStringLiteral("zepsuta.grupa2"));
    // The list of documents forgets the failed window at once, while its subwindow leaves the area
    // only after the event loop has run, which is why the next check waits.
    QCOMPARE(okno->OknaDokumentow(), QList<OknoDokumentu*> { dobra });
    QTRY_COMPARE(okno->Obszar()->subWindowList().size(), 1);
    QVERIFY(Polecenie("ZapiszMI")->isEnabled());
    // The last window failing leaves no window and the commands off.
    okno->Obszar()->subWindowList().at(0)->close();
    przygotuj << [](OknoDokumentu& o) { static_cast<GrupaTestowa&>(o).otwiera = false; };
    Grupa(QStringLiteral("druga zepsuta.grupa2"));
    QTRY_VERIFY(okno->Obszar()->subWindowList().isEmpty());
    QTRY_VERIFY(!Polecenie("ZapiszMI")->isEnabled());
}

void TestTMainFORMPolecenia::bezOknaNicSieNieDzieje()
{
    for (QAction* a : { Polecenie("ZapiszMI"), Polecenie("ZapiszJakoMI"), Polecenie("HasloMI"),
             Polecenie("ZamknijMI"), Polecenie("DrukujMI"), Polecenie("ZapiszSB"), Polecenie("DrukujSB"),
             Polecenie("InternetOpublikujMI"), Polecenie("KaskadaMI") }) {
        // Triggering a disabled action does nothing, so each is switched on by force. That way the
        // command itself runs and has to cope with there being no document window.
        a->setEnabled(true);
        a->trigger();
    }
    QVERIFY(dziennik.isEmpty());
}

// Sends commands from the menu and the toolbar while the front window changes, and checks that
// each reaches only the window in front at that moment.
void TestTMainFORMPolecenia::przekazywanieDoAktywnego()
{
    Schemat(QStringLiteral("s.schemat2"));
    GrupaTestowa* g = Grupa(QStringLiteral("g.grupa2"));
    // The area knows the subwindow and not the document inside it, so the parent is activated.
    // Doing so openly keeps the test free from the order in which the windows were opened.
    okno->Obszar()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(g->parentWidget()));
    dziennik.clear();
    Polecenie("ZapiszMI")->trigger();
    Polecenie("ZapiszJakoMI")->trigger();
    Polecenie("DrukujMI")->trigger();
    okno->Obszar()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(schematy.at(0)->parentWidget()));
    Polecenie("ZapiszMI")->trigger();
    Polecenie("DrukujSB")->trigger();
    Polecenie("ZamknijMI")->trigger();
    QCOMPARE(dziennik,
        QStringList(
            { QStringLiteral("G1:Zapisz"), QStringLiteral("G1:ZapiszJako"), QStringLiteral("G1:Drukuj"),
                QStringLiteral("S1:Zapisz"), QStringLiteral("S1:Drukuj"), QStringLiteral("S1:closeEvent") }));
    // The closed window leaves the list only when the event loop has run. After that the group
    // must be in front again without being activated.
    QTRY_COMPARE(okno->OknaDokumentow().size(), 1);
    QCOMPARE(okno->AktywneOkno(), static_cast<OknoDokumentu*>(g));
}

void TestTMainFORMPolecenia::hasloTylkoGrupie()
{
    GrupaTestowa* g = Grupa(QStringLiteral("g.grupa2"));
    SchematTestowy* s = Schemat(QStringLiteral("s.schemat2"));
    // Switched on by force, so the command's own check of the window kind is tried and not just
    // the disabled menu item.
    Polecenie("HasloMI")->setEnabled(true);
    dziennik.clear();
    okno->Obszar()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(s->parentWidget()));
    WybierzPolecenie(*okno, "HasloMI");
    QVERIFY(dziennik.isEmpty());
    okno->Obszar()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(g->parentWidget()));
    Polecenie("HasloMI")->trigger();
    QCOMPARE(dziennik, QStringList { QStringLiteral("G1:ZabezpieczHaslem") });
}

// Follows the state of the commands through opening, activating, changing and closing windows.
// Each window holds its own PoleceniaOkna, and the main window shows those of the window in front.
void TestTMainFORMPolecenia::poleceniaOknaWPrzodzie()
{
    // Returns the names of the enabled commands in the fixed order of this list. Expected lists
    // are joined in the same order: file commands, printing, then password or publishing.
    const auto wlaczone = [this] {
        QStringList nazwy;
        for (const char* nazwa : { "ZapiszMI", "ZapiszSB", "ZapiszJakoMI", "ZamknijMI", "DrukujMI",
                 "DrukujSB", "HasloMI", "InternetOpublikujMI" })
            if (Polecenie(nazwa)->isEnabled())
                nazwy << QLatin1String(nazwa);
        return nazwy;
    };
    const QStringList plikowe { QStringLiteral("ZapiszMI"), QStringLiteral("ZapiszSB"),
        QStringLiteral("ZapiszJakoMI"), QStringLiteral("ZamknijMI") };
    const QStringList drukowanie { QStringLiteral("DrukujMI"), QStringLiteral("DrukujSB") };
    const QString haslo = QStringLiteral("HasloMI");
    const QString publikacja = QStringLiteral("InternetOpublikujMI");
    // The parameter hides the fixture's member of the same name, so the main window is reached
    // through this->okno.
    const auto aktywuj = [this](QWidget* okno) {
        this->okno->Obszar()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(okno->parentWidget()));
    };
    QVERIFY(wlaczone().isEmpty());
    SchematTestowy* s = Schemat(QStringLiteral("s.schemat2"));
    // A schema can be published but takes no password; the group opened next is the reverse.
    QCOMPARE(wlaczone(), plikowe + drukowanie + QStringList { publikacja });
    GrupaTestowa* g = Grupa(QStringLiteral("g.grupa2"));
    QCOMPARE(wlaczone(), plikowe + drukowanie + QStringList { haslo });
    QCOMPARE(Polecenie("HasloMI")->text(), QStringLiteral("Zabezpiecz hasłem ..."));
    // The window in front answers anew: the main window follows at once.
    PoleceniaOkna chroniona = g->polecenia;
    // Switching printing off must disable both the menu item and the toolbar button. zmianaHasla
    // leaves the password command on and changes only its text.
    chroniona.drukuj = false;
    chroniona.zmianaHasla = true;
    g->UstawPolecenia(chroniona);
    QCOMPARE(wlaczone(), plikowe + QStringList { haslo });
    QCOMPARE(Polecenie("HasloMI")->text(), QStringLiteral("Zmień hasło ..."));
    // A window behind changes nothing in front.
    s->UstawPolecenia(PoleceniaOkna());
    QCOMPARE(wlaczone(), plikowe + QStringList { haslo });
    aktywuj(s);
    QVERIFY(wlaczone().isEmpty());
    QCOMPARE(Polecenie("HasloMI")->text(), QStringLiteral("Zabezpiecz hasłem ..."));
    // The group's earlier answer was kept while it stood behind and applies again without the
    // window repeating it.
    aktywuj(g);
    QCOMPARE(wlaczone(), plikowe + QStringList { haslo });
    // Closing the last window takes every file command away.
    okno->Obszar()->closeAllSubWindows();
    QTRY_VERIFY(wlaczone().isEmpty());
}

void TestTMainFORMPolecenia::nowaGrupa()
{
    const QString domyslny = Program().KatalogOcen + QStringLiteral("Domyślny.SCHEMAT2");
    Utworz(domyslny);
    // The dialog's OK is clicked with nothing else chosen, so the new group must start from this
    // default schema. The default itself stays as it was.
    Program().SchematDomyslny = domyslny;
    GdyPokaze<TNowyPlikFORM>([](TNowyPlikFORM* d) { d->OkB->click(); });
    Polecenie("NoweOcenyOddzialuMI")->trigger();
    QCOMPARE(dziennik, QStringList { QStringLiteral("G1:NowaGrupa Domyślny.SCHEMAT2") });
    QCOMPARE(Program().SchematDomyslny, domyslny);
    // Cancelled: nothing is made.
    GdyPokaze<TNowyPlikFORM>([](TNowyPlikFORM* d) { d->AnulujB->click(); });
    Polecenie("NowySB")->trigger();
    // Still one group: the count includes the window made by the first command.
    QCOMPARE(grupy.size(), 1);
}

void TestTMainFORMPolecenia::nowySchemat()
{
    Polecenie("NowySchMI")->trigger();
    QCOMPARE(dziennik, QStringList { QStringLiteral("S1:UtworzNowySchemat") });
    QCOMPARE(okno->OknaDokumentow().size(), 1);
}

// Follows a download from start to end, then its two ways of failing, and the publishing command
// with a group in front.
void TestTMainFORMPolecenia::pobieranieIPublikacja()
{
    Polecenie("InternetPobierzMI")->trigger();
    // The library fetches the schema into a temporary file, a new schema window loads it from
    // there and then asks where to save it. The temporary file must be gone afterwards.
    QCOMPARE(dziennik,
        QStringList({ QStringLiteral("biblioteka:PobierzSchemat"),
            QStringLiteral("S1:WczytajSchematJakoNowy $TQ2kptemp2$.$dat$"),
            QStringLiteral("S1:ZapiszSchemat Pobrany jako") }));
    QVERIFY(!QFile::exists(Program().PlikTymczasowy2));
    // A schema that does not load: the window goes, the file goes too.
    dziennik.clear();
    przygotuj << [](OknoDokumentu& o) { static_cast<SchematTestowy&>(o).otwiera = false; };
    WybierzPolecenie(*okno, "InternetPobierzMI");
    // Only the download and the failed load are logged, with no attempt to save. The window still
    // open at the end is the one from the first, successful download.
    QCOMPARE(dziennik.size(), 2);
    QVERIFY(!QFile::exists(Program().PlikTymczasowy2));
    QTRY_COMPARE(okno->OknaDokumentow().size(), 1);
    // The download dialog cancelled: no window.
    dziennik.clear();
    // When the download is given up, the command ends before any schema window is made, so the
    // library's entry stands alone.
    biblioteka.pobiera = false;
    WybierzPolecenie(*okno, "InternetPobierzMI");
    QCOMPARE(dziennik, QStringList { QStringLiteral("biblioteka:PobierzSchemat") });

    // Publishing: only a schema window, only after the user agreed.
    dziennik.clear();
    Polecenie("InternetOpublikujMI")->setEnabled(true);
    Polecenie("InternetOpublikujMI")->trigger();
    biblioteka.zgoda = false;
    WybierzPolecenie(*okno, "InternetOpublikujMI");
    Grupa(QStringLiteral("g.grupa2"));
    // Opening the group writes its own entry, so the log is emptied before the command is tried on
    // a window that is not a schema.
    dziennik.clear();
    WybierzPolecenie(*okno, "InternetOpublikujMI");
    QVERIFY(dziennik.isEmpty());
}

// Checks that a change reported by one group reaches all group windows, the sender included, in
// the order they were opened. For g1 and 5 the log gets "G1:OdswiezImie G1 5" and "G2:OdswiezImie
// G1 5". The schema opened between them gets nothing.
void TestTMainFORMPolecenia::powiadomienia()
{
    GrupaTestowa* g1 = Grupa(QStringLiteral("a.grupa2"));
    Schemat(QStringLiteral("s.schemat2"));
    GrupaTestowa* g2 = Grupa(QStringLiteral("b.grupa2"));
    dziennik.clear();
    okno->PowiadomONowychWpisach(g2);
    okno->PowiadomOZmianieImienia(g1, 5);
    okno->PowiadomOZmianieMiejsca(g2, 0);
    QCOMPARE(dziennik,
        QStringList({ QStringLiteral("G1:DopiszNoweWpisySlownikow G2"),
            QStringLiteral("G2:DopiszNoweWpisySlownikow G2"), QStringLiteral("G1:OdswiezImie G1 5"),
            QStringLiteral("G2:OdswiezImie G1 5"), QStringLiteral("G1:OdswiezMiejsce G2 0"),
            QStringLiteral("G2:OdswiezMiejsce G2 0") }));
}

// Each switch must change its setting in Program(), and two of them act at once: colouring
// refreshes the group windows but not the schema, and "Przyciski standardowe" hides or shows the
// toolbar.
void TestTMainFORMPolecenia::przelaczniki()
{
    Grupa(QStringLiteral("a.grupa2"));
    Schemat(QStringLiteral("s.schemat2"));
    dziennik.clear();
    Polecenie("KolorujWyrazeniaMI")->trigger();
    QVERIFY(!Program().KolorujWyrazenia);
    QCOMPARE(dziennik, QStringList { QStringLiteral("G1:OdswiezKolorowanieWyrazen") });
    Polecenie("HintyWyrMI")->trigger();
    QVERIFY(!Program().HintyWyrazen);
    Polecenie("HintyWyrMI")->trigger();
    QVERIFY(Program().HintyWyrazen);
    Polecenie("EtykietyTekstoweMI")->trigger();
    QVERIFY(!Program().EtykietyTekstowe);
    Polecenie("PoleceniaMenuMI")->trigger();
    QVERIFY(!Program().PasekNarzedzi);
    // isHidden gives the bar's own state, whether or not the main window is on screen.
    QVERIFY(Kontrolka<QToolBar>(okno.get(), "ToolBarDockPanel")->isHidden());
    Polecenie("PoleceniaMenuMI")->trigger();
    QVERIFY(Program().PasekNarzedzi);
    QVERIFY(!Kontrolka<QToolBar>(okno.get(), "ToolBarDockPanel")->isHidden());
}

void TestTMainFORMPolecenia::czcionka()
{
    // Size 30 lies beyond the list, which ends at 20, so the dialog has to show the nearest size
    // it offers.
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
    Polecenie("CzcionkaMI")->trigger();
    // Sizes run one by one from 6 to 20, which makes 20 - 6 + 1 = 15 entries.
    QCOMPARE(rozmiary.size(), 15);
    QCOMPARE(rozmiary.first(), QStringLiteral("6"));
    QCOMPARE(rozmiary.last(), QStringLiteral("20"));
    QCOMPARE(pokazany, 20);
    // Cancelled: the font stays, only its style is gone.
    const QFont poAnuluj = Program().CzcionkaWydruku;
    // The 20 shown in the dialog must not replace the stored 30 when the user cancels.
    QCOMPARE(poAnuluj.pointSize(), 30);
    QVERIFY(!poAnuluj.bold() && !poAnuluj.italic());
    GdyPokaze<OknoCzcionki>([](OknoCzcionki* d) {
        // The list starts at 6, so index 2 is size 8, which the check below expects in the
        // settings.
        d->RozmiarCB->setCurrentIndex(2);
        d->OkB->click();
    });
    WybierzPolecenie(*okno, "CzcionkaMI");
    QCOMPARE(Program().CzcionkaWydruku.pointSize(), 8);
    QVERIFY(!Program().CzcionkaWydruku.bold());
}

void TestTMainFORMPolecenia::domyslnySchemat()
{
    const QString inny = Program().KatalogOcen + QStringLiteral("inny/Mój.schemat2");
    Utworz(inny);
    // Starts from a default schema that does not exist, so the dialog must open without a usable
    // file.
    Program().SchematDomyslny = QStringLiteral("/nie/ma.schemat2");
    GdyPokaze<TWyborSchematuFORM>([&](TWyborSchematuFORM* d) {
        // The inner function has to be set before the click, because WskazPlikB opens a file
        // dialog on top of this one. No OK is clicked here: accepting the file is enough to make
        // it the default.
        GdyPokaze<QFileDialog>([&](QFileDialog* f) {
            f->selectFile(inny);
            QMetaObject::invokeMethod(f, "accept");
        });
        d->WskazPlikB->click();
    });
    Polecenie("WybierzSchematMI")->trigger();
    // Compared as QFileInfo, so two spellings of the path to the same file count as equal.
    QCOMPARE(QFileInfo(Program().SchematDomyslny), QFileInfo(inny));
    GdyPokaze<TWyborSchematuFORM>([](TWyborSchematuFORM* d) { d->AnulujB->click(); });
    WybierzPolecenie(*okno, "WybierzSchematMI");
    QCOMPARE(QFileInfo(Program().SchematDomyslny), QFileInfo(inny));
}

void TestTMainFORMPolecenia::kaskadaIListaOkien()
{
    Grupa(QStringLiteral("a.grupa2"));
    SchematTestowy* s = Schemat(QStringLiteral("s&m.schemat2"));
    auto* podokno = qobject_cast<QMdiSubWindow*>(s->parentWidget());
    // A maximised window would cover the cascade, so the command has to bring it back to normal
    // size first.
    podokno->showMaximized();
    Polecenie("KaskadaMI")->trigger();
    QVERIFY(!podokno->isMaximized());
    // The list of windows is built when the menu is about to show. The menu is not opened here, so
    // the signal is sent by hand.
    Q_EMIT Kontrolka<QMenu>(okno.get(), "WidokMI")->aboutToShow();
    QStringList p = Pozycje(Kontrolka<QMenu>(okno.get(), "WidokMI"));
    QCOMPARE(p.mid(p.indexOf(QStringLiteral("Kaskada")) + 1),
        QStringList({ QStringLiteral("-"), QStringLiteral("&1 G1"), QStringLiteral("&2 S1") }));
    const QList<QAction*> akcje = Kontrolka<QMenu>(okno.get(), "WidokMI")->actions();
    // The last item stands for the schema, opened last and still in front, so it alone of the two
    // carries the check mark. Triggering the one before it brings the group forward.
    QVERIFY(akcje.last()->isChecked());
    QVERIFY(!akcje.at(akcje.size() - 2)->isChecked());
    akcje.at(akcje.size() - 2)->trigger();
    QCOMPARE(okno->AktywneOkno(), static_cast<OknoDokumentu*>(grupy.at(0)));
    // Rebuilt on every showing, never doubled.
    Q_EMIT Kontrolka<QMenu>(okno.get(), "WidokMI")->aboutToShow();
    p = Pozycje(Kontrolka<QMenu>(okno.get(), "WidokMI"));
    QCOMPARE(p.count(QStringLiteral("&1 G1")), 1);
}

// Checks that the menus of the window in front are merged into the main menu bar and taken out
// again when another window comes forward or the window closes.
void TestTMainFORMPolecenia::scalanieMenuOkna()
{
    // The main window is the parent of both menus, so they live on when the group that offers them
    // is closed.
    auto* edycja = new QMenu(QStringLiteral("&Edycja"), okno.get());
    auto* raporty = new QMenu(QStringLiteral("&Raporty"), okno.get());
    przygotuj << [&](OknoDokumentu& o) {
        // The number beside each menu sets its place in the bar: 2 puts "&Edycja" after "&Pliki",
        // and 5 puts "&Raporty" after "Narzędzia". They are given in reverse, so the number and
        // not the order of the list must decide.
        static_cast<GrupaTestowa&>(o).menu = { { raporty, 5 }, { edycja, 2 } };
    };
    GrupaTestowa* g = Grupa(QStringLiteral("a.grupa2"));
    const QStringList scalone { QStringLiteral("&Pliki"), QStringLiteral("&Edycja"), QStringLiteral("&Widok"),
        QStringLiteral("Narzędzia"), QStringLiteral("&Raporty"), QStringLiteral("&Pomoc") };
    const QStringList glowne { QStringLiteral("&Pliki"), QStringLiteral("&Widok"),
        QStringLiteral("Narzędzia"), QStringLiteral("&Pomoc") };
    QCOMPARE(PozycjeMenuBar(okno->menuBar()), scalone);
    SchematTestowy* s = Schemat(QStringLiteral("s.schemat2"));
    // The schema brings no menus, so the bar shows only the four of the main window. Activating
    // the group must bring its menus back in the same places.
    QCOMPARE(PozycjeMenuBar(okno->menuBar()), glowne);
    okno->Obszar()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(g->parentWidget()));
    QCOMPARE(PozycjeMenuBar(okno->menuBar()), scalone);
    qobject_cast<QMdiSubWindow*>(g->parentWidget())->close();
    QTRY_COMPARE(PozycjeMenuBar(okno->menuBar()), glowne);
    QVERIFY(s);
}

// Saves pictures of the main window and the File menu for people to look at. The test itself only
// requires that both can be taken and written.
void TestTMainFORMPolecenia::obraz()
{
    okno->DodajOstatniPlik(Program().KatalogOcen + QStringLiteral("Klasa 1a.grupa2"));
    Grupa(QStringLiteral("Klasa 1a.grupa2"));
    Schemat(QStringLiteral("Ocena opisowa.schemat2"));
    // A fixed version text keeps the picture the same when the program's version changes.
    Kontrolka<QLabel>(okno.get(), "PanelStatusu0")->setText(QStringLiteral("wer. 1.02.0030"));
    okno->resize(1000, 700);
    // The new size and layout take effect only while events are handled, so the loop runs before
    // the picture is taken; the same holds for the menu below.
    ObiegPetliZdarzen();
    const QPixmap obraz = okno->grab();
    QVERIFY(!obraz.isNull());
    QVERIFY(ZapiszObraz(obraz, QStringLiteral("tervina_okno_glowne")));
    // popup returns at once, where exec would wait for a choice, so the open menu can be grabbed.
    // The point puts it directly under the menu bar, at the left edge.
    Kontrolka<QMenu>(okno.get(), "PlikiMI")->popup(okno->mapToGlobal(QPoint(0, okno->menuBar()->height())));
    ObiegPetliZdarzen();
    const QPixmap menu = Kontrolka<QMenu>(okno.get(), "PlikiMI")->grab();
    QVERIFY(!menu.isNull());
    QVERIFY(ZapiszObraz(menu, QStringLiteral("tervina_menu_pliki")));
    Kontrolka<QMenu>(okno.get(), "PlikiMI")->close();
}

TERVINA_TEST_MAIN_OKIEN(TestTMainFORMPolecenia)
#include "tst_tmainformpolecenia.moc"
