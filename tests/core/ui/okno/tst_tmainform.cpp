/*
 * Checks the main window before any document is opened: its layout, its start through FormCreate,
 * the settings written on closing, the file dialogs of OknaPlikow, and the splash and about boxes.
 * Tests of the start build their conditions with Warunki, which places the user, data, program and
 * temporary folders inside a directory made anew by init. KomunikatyTestowe collects the messages
 * the program would show, so a test can count them. The table of file dialogs shares one
 * OknaPlikow between its rows, freed in cleanupTestCase.
 */
#include "fikstury.h"
#include "oknatestowe.h"

#include "core/program/budowa.h"
#include "core/program/srodowisko.h"
#include "core/program/start.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/oknaplikow.h"
#include "core/ui/okno/splash.h"
#include "core/ui/okno/tmainform.h"
#include "core/wspolne/bezczynnosc.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMessageBox>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <unistd.h>

class TestTMainFORM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanupTestCase();
    void cleanup();

    void okno();
    void pasekNarzedzi();
    void liniaStatusu();
    void ustawienie();
    void pasekUkrytyZUstawien();
    void nieudanaKontrola();
    void startJakoRootBezPiaskownicy();
    void oknaPlikow_data();
    void oknaPlikow();
    void rozszerzenieOsobZaFiltrem();
    void oknaPlikowNaZadanie();
    void filtry_data();
    void filtry();
    void kursorPoBezczynnosci();
    void splash();
    void oProgramie();

private:
    WarunkiStartu Warunki() const;

    // Replaced by init before every slot and every data row, so nothing written by one run is
    // found by the next. The directory goes away with its object.
    std::unique_ptr<QTemporaryDir> tymczasowy;
    // Parent of the shared dialogs. It stays null until the first row of oknaPlikow and must
    // outlive wspolne.
    std::unique_ptr<QWidget> rodzic;
    std::unique_ptr<OknaPlikow> wspolne;
};

void TestTMainFORM::init() { tymczasowy = std::make_unique<QTemporaryDir>(); }

// Runs after the last test and frees the shared dialogs here rather than with the test object. The
// set goes before the parent widget that owns its dialogs.
void TestTMainFORM::cleanupTestCase()
{
    wspolne.reset();
    rodzic.reset();
}

// A successful FormCreate leaves Program() with folders inside the temporary directory, and the
// next init replaces that directory, so the folders are prepared again after each run.
void TestTMainFORM::cleanup() { PrzygotujFolderyTestu(); }

// Builds start conditions that lead into the temporary directory. The folders are made first, so
// the start finds them in place; mkpath also succeeds when they exist, so a test may call this
// more than once. The base path is handed on with its closing slash.
WarunkiStartu TestTMainFORM::Warunki() const
{
    const QString baza = tymczasowy->path() + QLatin1Char('/');
    for (const char* k : { "dokumenty", "dane", "program", "tmp" })
        QDir(baza).mkpath(QString::fromLatin1(k));
    return WarunkiTestowe(baza);
}

// Looks at what the constructor alone sets up, without FormCreate.
void TestTMainFORM::okno()
{
    TMainFORM okno;
    QCOMPARE(okno.windowTitle(), QStringLiteral("Tervina Stelvar"));
    QCOMPARE(okno.minimumSize(), QSize(780, 580));
    QCOMPARE(okno.centralWidget(), okno.Obszar());
    QVERIFY(qobject_cast<QMdiArea*>(okno.centralWidget()));
    // QMainWindow uses this menu to let the user hide toolbars with a right click; a null one
    // takes that way out of the window.
    QVERIFY(!okno.createPopupMenu());
}

void TestTMainFORM::pasekNarzedzi()
{
    TMainFORM okno;
    QToolBar* pasek = Kontrolka<QToolBar>(&okno, "ToolBarDockPanel");
    QVERIFY(!pasek->isMovable());
    QVERIFY(!pasek->isFloatable());
    const QList<QAction*> akcje = pasek->actions();
    // Four buttons and one separator, which sits at index 3 between saving and printing.
    QCOMPARE(akcje.size(), 5);
    QCOMPARE(akcje.at(0), Kontrolka<QAction>(&okno, "NowySB"));
    QCOMPARE(akcje.at(1), Kontrolka<QAction>(&okno, "OtworzSB"));
    QCOMPARE(akcje.at(2), Kontrolka<QAction>(&okno, "ZapiszSB"));
    QVERIFY(akcje.at(3)->isSeparator());
    QCOMPARE(akcje.at(4), Kontrolka<QAction>(&okno, "DrukujSB"));
    const QStringList teksty { QStringLiteral("Nowy"), QStringLiteral("Otwórz"), QStringLiteral("Zapisz"),
        QStringLiteral("Drukuj") };
    const QStringList podpowiedzi { QStringLiteral("Nowy plik świadectw"),
        QStringLiteral("Otwórz istniejący plik świadectw"), QStringLiteral("Zapisz aktualny plik"),
        QStringLiteral("Drukuj") };
    // The list leaves the separator out, so one index fits all three lists: DrukujSB is at 4 on
    // the bar but at 3 here, next to its text "Drukuj".
    const QList<QAction*> przyciski { Kontrolka<QAction>(&okno, "NowySB"),
        Kontrolka<QAction>(&okno, "OtworzSB"), Kontrolka<QAction>(&okno, "ZapiszSB"),
        Kontrolka<QAction>(&okno, "DrukujSB") };
    for (int i = 0; i < przyciski.size(); ++i) {
        QCOMPARE(przyciski.at(i)->text(), teksty.at(i));
        QCOMPARE(przyciski.at(i)->toolTip(), podpowiedzi.at(i));
    }
    QVERIFY(Kontrolka<QAction>(&okno, "NowySB")->isEnabled());
    QVERIFY(Kontrolka<QAction>(&okno, "OtworzSB")->isEnabled());
    // With no document open there is nothing to save or print, so only these two buttons start
    // disabled.
    QVERIFY(!Kontrolka<QAction>(&okno, "ZapiszSB")->isEnabled());
    QVERIFY(!Kontrolka<QAction>(&okno, "DrukujSB")->isEnabled());
}

void TestTMainFORM::liniaStatusu()
{
    TMainFORM okno;
    const auto* linia = Kontrolka<QStatusBar>(&okno, "LiniaStatusuA");
    // Direct children only, so a label nested inside another widget of the bar would not spoil the
    // count.
    QCOMPARE(linia->findChildren<QLabel*>(Qt::FindDirectChildrenOnly).size(), 3);
    // Together the panels take 240 + 200 + 338 = 778 pixels, which stays within the minimum window
    // width of 780 checked in okno.
    const QList<int> szerokosci { 240, 200, 338 };
    for (int i = 0; i < szerokosci.size(); ++i) {
        const QLabel* panel = Kontrolka<QLabel>(&okno, QStringLiteral("PanelStatusu%1").arg(i));
        QCOMPARE(panel->width(), szerokosci.at(i));
        QCOMPARE(panel->parentWidget(), linia);
    }
}

void TestTMainFORM::ustawienie()
{
    // Declared before the window, so it is in place for messages from the start and is destroyed
    // only after the window.
    KomunikatyTestowe komunikaty;
    TMainFORM okno;
    QVERIFY(okno.FormCreate(Warunki()));
    QCOMPARE(komunikaty.WezBledy(), QStringList());
    QCOMPARE(Kontrolka<QLabel>(&okno, "PanelStatusu0")->text(),
        TekstWersji(TERVINA_VERSION_MAJOR, TERVINA_VERSION_MINOR, TERVINA_VERSION_PATCH));
    QCOMPARE(Program().KatalogPoczatkowy, tymczasowy->path() + QStringLiteral("/dokumenty/Moje oceny/"));
    // absolutePath gives a path without a closing slash while KatalogPoczatkowy keeps one, so the
    // slash is added before comparing.
    QCOMPARE(QDir(okno.Dialogi().Pliki().OtworzOD()->directory()).absolutePath() + QLatin1Char('/'),
        Program().KatalogPoczatkowy);
    // isVisible would be false here because the window itself has not been shown yet; isHidden
    // tells whether the bar was hidden on its own account.
    QVERIFY(!Kontrolka<QToolBar>(&okno, "ToolBarDockPanel")->isHidden());

    // Closing the window writes the settings.
    okno.show();
    okno.close();
    QVERIFY(QFile::exists(Program().KatalogUzytkownika + QStringLiteral("Ustawienia.ini")));
}

// Puts a settings file in place before the start and follows one value through the program. The
// lower case "tak" does not switch the toolbar on: the bar comes up hidden, and closing the window
// writes the setting back as "NIE".
void TestTMainFORM::pasekUkrytyZUstawien()
{
    KomunikatyTestowe komunikaty;
    const WarunkiStartu w = Warunki();
    // The folder is built from the same user data path that goes into the start conditions; w is
    // kept so that FormCreate gets exactly those.
    const QString katalog = w.katalogi.daneUzytkownika + QStringLiteral("/KORVEL/Tervina Stelvar/");
    QVERIFY(QDir().mkpath(katalog));
    QFile plik(katalog + QStringLiteral("Ustawienia.ini"));
    QVERIFY(plik.open(QIODevice::WriteOnly));
    plik.write("[Ogolne]\r\nPasekNarzedzi=tak\r\n");
    // Closed before the start, so the bytes are out of the buffer and on disk when FormCreate
    // reads the settings.
    plik.close();
    TMainFORM okno;
    QVERIFY(okno.FormCreate(w));
    QVERIFY(Kontrolka<QToolBar>(&okno, "ToolBarDockPanel")->isHidden());
    okno.show();
    okno.close();
    // Opened again after the window has closed, since only then does the file hold what the
    // program wrote.
    QVERIFY(plik.open(QIODevice::ReadOnly));
    QVERIFY(plik.readAll().contains("PasekNarzedzi=NIE\r\n"));
}

void TestTMainFORM::nieudanaKontrola()
{
    KomunikatyTestowe komunikaty;
    WarunkiStartu w = Warunki();
    // A screen 640 wide cannot hold a window whose minimum width is 780. The start must report
    // this once, return false and stop before it writes the version into the first status panel.
    w.szerokoscEkranu = 640;
    TMainFORM okno;
    QVERIFY(!okno.FormCreate(w));
    QCOMPARE(komunikaty.WezBledy().size(), 1);
    QCOMPARE(Kontrolka<QLabel>(&okno, "PanelStatusu0")->text(), QString());
}

// As root with the web engine's sandbox on, the engine would end the whole
// program at its first page; the start measures that and stops at once.
void TestTMainFORM::startJakoRootBezPiaskownicy()
{
    // For any other user the refusal does not arise, so the test is skipped rather than passed.
    if (geteuid() != 0)
        QSKIP("Only root meets the web engine's refusal.");
    const QByteArray wylaczenie = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
    // Set up before the variable is removed. The environment belongs to the whole process, and a
    // failing check leaves the function early, so the saved value is put back by a guard.
    const auto przywroc = qScopeGuard([wylaczenie] { qputenv("QTWEBENGINE_DISABLE_SANDBOX", wylaczenie); });
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    KomunikatyTestowe komunikaty;
    TMainFORM okno;
    // Called without arguments, unlike in the other tests, so the conditions come from the running
    // process and not from Warunki.
    QVERIFY(!okno.FormCreate());
    const QStringList bledy = komunikaty.WezBledy();
    QCOMPARE(bledy.size(), 1);
    QVERIFY(bledy.constFirst().contains(QStringLiteral("(root)")));
}

// One row for each dialog of OknaPlikow. An empty extension is compared as it stands, but an empty
// title means that the title is not checked. ZapiszSOUSD is the one dialog expected not to start
// in the start folder.
void TestTMainFORM::oknaPlikow_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<bool>("zapis");
    QTest::addColumn<QStringList>("filtry");
    QTest::addColumn<QString>("rozszerzenie");
    QTest::addColumn<QString>("tytul");
    QTest::addColumn<bool>("wKataloguPoczatkowym");
    const QStringList grupy { QStringLiteral("Plik ocen (*.grupa2)") };
    const QStringList schematy { QStringLiteral("Plik schematu (*.schemat2)") };
    const QStringList sou { QStringLiteral("Plik SOU (*.sou)") };
    QTest::newRow("OtworzOD") << "OtworzOD" << false << grupy << QString() << QString() << true;
    QTest::newRow("OtworzSchOD") << "OtworzSchOD" << false << schematy << QString() << QString() << true;
    QTest::newRow("Otworz2OD") << "Otworz2OD" << false << schematy << QString()
                               << QStringLiteral("Wybierz schemat") << true;
    QTest::newRow("ZapiszSD") << "ZapiszSD" << true << schematy << QStringLiteral("schemat2") << QString()
                              << true;
    QTest::newRow("ZapiszOSD") << "ZapiszOSD" << true << grupy << QStringLiteral("grupa2") << QString()
                               << true;
    QTest::newRow("ZapiszTxtSD") << "ZapiszTxtSD" << true
                                 << QStringList { QStringLiteral("Plik tekstowy (*.txt)") }
                                 << QStringLiteral("txt") << QString() << true;
    QTest::newRow("ZapiszHtmlSD") << "ZapiszHtmlSD" << true
                                  << QStringList { QStringLiteral("Plik HTML (*.html)") }
                                  << QStringLiteral("html") << QString() << true;
    // This dialog offers two kinds of file, and its extension starts as "sou", the second of them,
    // because that filter is selected at first; rozszerzenieOsobZaFiltrem follows the change.
    QTest::newRow("ZapiszOsobySD") << "ZapiszOsobySD" << true
                                   << QStringList { QStringLiteral("Plik z danymi osób (*.osoby2)"),
                                          QStringLiteral("Plik SOU - tylko dane osobowe (*.sou)") }
                                   << QStringLiteral("sou") << QString() << true;
    QTest::newRow("OtworzOsobyOD") << "OtworzOsobyOD" << false
                                   << QStringList { QStringLiteral("Dane osobowe z pliku SOU (*.sou)"),
                                          QStringLiteral("Dane osobowe (*.osoby *.osoby2)"),
                                          QStringLiteral("Dane osobowe z Pardex (*.xml)") }
                                   << QString() << QString() << true;
    QTest::newRow("OtworzSOUOD") << "OtworzSOUOD" << false << sou << QStringLiteral("sou")
                                 << QStringLiteral("Wybierz plik SOU") << true;
    QTest::newRow("ZapiszSOUSD") << "ZapiszSOUSD" << true << sou << QStringLiteral("sou") << QString()
                                 << false;
}

void TestTMainFORM::oknaPlikow()
{
    QFETCH(QString, nazwa);
    QFETCH(bool, zapis);
    QFETCH(QStringList, filtry);
    QFETCH(QString, rozszerzenie);
    QFETCH(QString, tytul);
    QFETCH(bool, wKataloguPoczatkowym);
    // One set of dialogs for every row: making them is slow.
    if (!rodzic) {
        rodzic = std::make_unique<QWidget>();
        wspolne = std::make_unique<OknaPlikow>(rodzic.get());
    }
    OknaPlikow& okna = *wspolne;
    const QString katalog = QDir(tymczasowy->path()).absolutePath();
    // init gives each row a new directory, so the folder has to be set every time. From the second
    // row on the call must reach dialogs that already exist.
    okna.UstawKatalogPoczatkowy(katalog + QLatin1Char('/'));
    // Ties the names in the table to the dialogs. Building the map asks for all eleven, so the
    // first row makes them all and later rows get the same ones.
    const QMap<QString, QFileDialog*> wszystkie { { QStringLiteral("OtworzOD"), okna.OtworzOD() },
        { QStringLiteral("OtworzSchOD"), okna.OtworzSchOD() },
        { QStringLiteral("Otworz2OD"), okna.Otworz2OD() }, { QStringLiteral("ZapiszSD"), okna.ZapiszSD() },
        { QStringLiteral("ZapiszOSD"), okna.ZapiszOSD() },
        { QStringLiteral("ZapiszTxtSD"), okna.ZapiszTxtSD() },
        { QStringLiteral("ZapiszHtmlSD"), okna.ZapiszHtmlSD() },
        { QStringLiteral("ZapiszOsobySD"), okna.ZapiszOsobySD() },
        { QStringLiteral("OtworzOsobyOD"), okna.OtworzOsobyOD() },
        { QStringLiteral("OtworzSOUOD"), okna.OtworzSOUOD() },
        { QStringLiteral("ZapiszSOUSD"), okna.ZapiszSOUSD() } };
    QFileDialog* okno = wszystkie.value(nazwa);
    // value gives null for a name that is not in the map, so a misspelt row fails here instead of
    // crashing below.
    QVERIFY(okno);
    QCOMPARE(okno->parentWidget(), rodzic.get());
    QVERIFY(okno->testOption(QFileDialog::DontUseNativeDialog));
    QVERIFY(!okno->testOption(QFileDialog::DontConfirmOverwrite));
    QCOMPARE(okno->acceptMode(), zapis ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    QCOMPARE(okno->nameFilters(), filtry);
    QCOMPARE(okno->defaultSuffix(), rozszerzenie);
    if (!tytul.isEmpty())
        QCOMPARE(okno->windowTitle(), tytul);
    QCOMPARE(okno->directory().absolutePath() == katalog, wKataloguPoczatkowym);
}

void TestTMainFORM::rozszerzenieOsobZaFiltrem()
{
    // A parent and a dialog set of its own, so changing the filter cannot disturb the shared
    // dialogs. The local name hides the member rodzic.
    QWidget rodzic;
    OknaPlikow okna(&rodzic);
    QFileDialog* okno = okna.ZapiszOsobySD();
    QCOMPARE(okno->selectedNameFilter(), okno->nameFilters().at(1));
    okno->selectNameFilter(okno->nameFilters().at(0));
    // Selecting a filter from code does not send filterSelected, which Qt keeps for the user's
    // choice. The test sends it, as the extension is changed in answer to that signal.
    Q_EMIT okno->filterSelected(okno->nameFilters().at(0));
    QCOMPARE(okno->defaultSuffix(), QStringLiteral("osoby2"));
    okno->selectNameFilter(okno->nameFilters().at(1));
    Q_EMIT okno->filterSelected(okno->nameFilters().at(1));
    QCOMPARE(okno->defaultSuffix(), QStringLiteral("sou"));
    QCOMPARE(okna.OtworzOsobyOD()->fileMode(), QFileDialog::AnyFile);
    QCOMPARE(okna.OtworzOD()->fileMode(), QFileDialog::ExistingFile);
}

// Checks that file dialogs are made on first use: neither the program's start nor setting the
// start folder creates one, and asking for ZapiszOSD creates exactly that one. The folder set
// earlier must still reach it.
void TestTMainFORM::oknaPlikowNaZadanie()
{
    KomunikatyTestowe komunikaty;
    TMainFORM glowne;
    QVERIFY(glowne.FormCreate(Warunki()));
    QVERIFY(glowne.findChildren<QFileDialog*>().isEmpty());

    QWidget rodzic;
    OknaPlikow okna(&rodzic);
    const QString katalog = QDir(tymczasowy->path()).absolutePath();
    okna.UstawKatalogPoczatkowy(katalog + QLatin1Char('/'));
    QVERIFY(rodzic.findChildren<QFileDialog*>().isEmpty());
    QFileDialog* okno = okna.ZapiszOSD();
    QCOMPARE(rodzic.findChildren<QFileDialog*>(), QList<QFileDialog*> { okno });
    QCOMPARE(okno->directory().absolutePath(), katalog);
    // The one dialog keeps what the last use left in it.
    okno->setDirectory(QDir::rootPath());
    // The second request returns the same object and must not set its folder back to the start
    // folder.
    QCOMPARE(okna.ZapiszOSD(), okno);
    QCOMPARE(okno->directory().absolutePath(), QDir::rootPath());
}

// Rows pair a VCL filter, a description and its patterns split by "|", with the form Qt expects.
// "Wszystkie|*.*" becomes "Wszystkie (*.*)", and patterns split by ";" become split by spaces. A
// description with no patterns gives no filter at all.
void TestTMainFORM::filtry_data()
{
    QTest::addColumn<QString>("vcl");
    QTest::addColumn<QStringList>("qt");
    QTest::newRow("jeden") << QStringLiteral("Plik ocen (*.grupa2)|*.grupa2")
                           << QStringList { QStringLiteral("Plik ocen (*.grupa2)") };
    QTest::newRow("kilka wzorcow") << QStringLiteral("Dane (*.osoby;*.osoby2)|*.osoby;*.osoby2")
                                   << QStringList { QStringLiteral("Dane (*.osoby *.osoby2)") };
    QTest::newRow("opis bez nawiasu")
        << QStringLiteral("Wszystkie|*.*") << QStringList { QStringLiteral("Wszystkie (*.*)") };
    QTest::newRow("niepelny") << QStringLiteral("Sam opis") << QStringList {};
}

void TestTMainFORM::filtry()
{
    QFETCH(QString, vcl);
    QFETCH(QStringList, qt);
    QCOMPARE(FiltryOkna(vcl), qt);
}

void TestTMainFORM::kursorPoBezczynnosci()
{
    // Qt keeps override cursors on a stack. Two are pushed, because restoring just one would leave
    // the wait cursor on and pass unnoticed in a test with a single push.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TMainFORM::PrzyBezczynnosci();
    QVERIFY(!QApplication::overrideCursor());
}

void TestTMainFORM::splash()
{
    PokazSplash(0);
    // Looks at every top-level window, so it also needs the windows of earlier tests to be closed.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY(!w->isVisible());
}

void TestTMainFORM::oProgramie()
{
    QString tekst;
    QString opis;
    // The texts are copied while the box is open, since it may be gone once ShowAbout returns.
    // accept ends the box and lets ShowAbout finish.
    GdyPokaze<QMessageBox>([&](QMessageBox* okno) {
        tekst = okno->text();
        opis = okno->informativeText();
        okno->accept();
    });
    ShowAbout(nullptr, QStringLiteral("Autorzy: zespół"));
    Dialogi().Zakoncz();
    QCOMPARE(tekst, SplashStr(0) + QStringLiteral("<br>") + SplashStr(1));
    QCOMPARE(opis, QStringLiteral("Autorzy: zespół"));
}

TERVINA_TEST_MAIN_OKIEN(TestTMainFORM)
#include "tst_tmainform.moc"
