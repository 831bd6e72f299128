// The main window's construction, set-up, menus and the state of its
// commands. The commands themselves are in tmainformpolecenia.cpp.

#include "core/ui/okno/tmainform.h"

#include "core/program/ostatniepliki.h"
#include "core/program/scalaniemenu.h"
#include "core/program/srodowisko.h"
#include "core/program/start.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/oknaplikow.h"
#include "core/ui/okno/oknodokumentu.h"
#include "core/ui/wspolne/kontrolki.h"
#include "core/ui/wspolne/oknopodpowiedzi.h"
#include "core/ui/wspolne/podpowiedziokna.h"
#include "core/wspolne/liczby.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QtWebEngineCore/qtwebenginecoreglobal.h>
#include <unistd.h>

namespace {

// Adds a button that does nothing yet; the caller connects it. The same hint serves as tool tip
// and as status tip, which the main window shows in its status bar while the mouse is over the
// button.
QAction* Przycisk(
    QToolBar* pasek, QStyle::StandardPixmap ikona, const QString& tekst, const QString& podpowiedz)
{
    QAction* akcja = pasek->addAction(pasek->style()->standardIcon(ikona), tekst);
    akcja->setToolTip(podpowiedz);
    akcja->setStatusTip(podpowiedz);
    return akcja;
}

// The tick set here is only a starting state: UstawPrzelaczniki replaces it with the stored
// setting once FormCreate has passed its check.
QAction* Przelacznik(QMenu* menu, const QString& tekst)
{
    QAction* akcja = menu->addAction(tekst);
    akcja->setCheckable(true);
    akcja->setChecked(true);
    return akcja;
}

// Gathers what the start checks judge, without judging the screen itself. With no primary screen
// the three screen values stay as WarunkiStartu constructs them.
WarunkiStartu ZmierzWarunki()
{
    WarunkiStartu w;
    // Pixels of the device and its resolution, so that the checks see what a
    // 96-DPI desktop of the same size would show.
    if (const QScreen* ekran = QGuiApplication::primaryScreen()) {
        const qreal skala = ekran->devicePixelRatio();
        // Qt reports logical sizes, so each is multiplied by the device ratio: at 1.5 a width of
        // 1280 becomes 1920 and 96 DPI becomes 144.
        const auto piksele = [skala](qreal wartosc) { return ZaokraglijDoParzystej(wartosc * skala); };
        w.szerokoscEkranu = piksele(ekran->geometry().width());
        w.wysokoscEkranu = piksele(ekran->geometry().height());
        w.dpi = piksele(ekran->logicalDotsPerInch());
    }
    w.wersjaPrzegladarki = QString::fromLatin1(qWebEngineChromiumVersion());
    // The effective user id is passed, not the real one, because it decides the rights the process
    // runs with.
    w.przegladarkaOdmowi = PrzegladarkaOdmowi(geteuid(), QProcessEnvironment::systemEnvironment());
    w.katalogi = KatalogiZSystemu();
    return w;
}

// The group indexes by which the document windows' menus merge into the
// main window's: "&Pliki", "&Widok", "Narzędzia", "&Pomoc".
const QList<int> grupyMenu { 1, 3, 3, 9 };

} // namespace

TMainFORM::TMainFORM(QWidget* rodzic)
    : QMainWindow(rodzic)
    , obszar(new QMdiArea(this))
    , dialogi(std::make_unique<DialogiProgramu>(this))
{
    setWindowTitle(QStringLiteral("Tervina Stelvar"));
    setMinimumSize(780, 580);
    setCentralWidget(obszar);
    obszar->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    obszar->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The order matters: NazwijKontrolki and OdswiezPolecenia use the actions, buttons and panels
    // that the three calls before them create.
    UtworzMenu();
    UtworzPasekNarzedzi();
    UtworzLinieStatusu();
    NazwijKontrolki();
    OdswiezPolecenia();
    // The frame that the signal carries is ignored. Both calls ask AktywneOkno() instead, which
    // also covers the null frame sent when no sub-window is active any more.
    connect(obszar, &QMdiArea::subWindowActivated, this, [this] {
        ScalMenuOkna();
        OdswiezPolecenia();
    });
}

TMainFORM::~TMainFORM()
{
    // The document windows go first, while the main window is whole: they
    // may still call it while they are destroyed. Their frames no longer
    // report to it, also those that wait for a deferred deletion.
    disconnect(obszar, nullptr, this, nullptr);
    // The frames are looked up as direct children of the viewport, hidden ones included. The
    // result is a list of its own, so deleting frames does not disturb the loop.
    const auto ramki = obszar->viewport()->findChildren<QMdiSubWindow*>(Qt::FindDirectChildrenOnly);
    for (QMdiSubWindow* okno : ramki) {
        disconnect(okno, nullptr, this, nullptr);
        // With an empty listener ZmienionoPolecenia does nothing, so a window that reports a
        // change while it is being destroyed no longer reaches the main window.
        if (OknoDokumentu* dokument = OknoZ(okno))
            dokument->SluchajPolecen({});
        delete okno;
    }
    // Neither object was given a parent to delete it. Both are still null when FormCreate was
    // refused or not called, which delete accepts.
    delete podpowiedzi;
    delete oknoPodpowiedzi;
}

QMenu* TMainFORM::createPopupMenu()
{
    // The tool bar is switched by the program's own menu item only, which
    // keeps Program().PasekNarzedzi.
    return nullptr;
}

void TMainFORM::UtworzPasekNarzedzi()
{
    ToolBarDockPanel = addToolBar(QStringLiteral("Przyciski standardowe"));
    ToolBarDockPanel->setMovable(false);
    ToolBarDockPanel->setFloatable(false);
    ToolBarDockPanel->setIconSize(QSize(32, 32));
    ToolBarDockPanel->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    NowySB = Przycisk(
        ToolBarDockPanel, QStyle::SP_FileIcon, QStringLiteral("Nowy"), QStringLiteral("Nowy plik świadectw"));
    OtworzSB = Przycisk(ToolBarDockPanel, QStyle::SP_DialogOpenButton, QStringLiteral("Otwórz"),
        QStringLiteral("Otwórz istniejący plik świadectw"));
    ZapiszSB = Przycisk(ToolBarDockPanel, QStyle::SP_DialogSaveButton, QStringLiteral("Zapisz"),
        QStringLiteral("Zapisz aktualny plik"));
    ToolBarDockPanel->addSeparator();
    DrukujSB = Przycisk(ToolBarDockPanel, QStyle::SP_FileDialogDetailedView, QStringLiteral("Drukuj"),
        QStringLiteral("Drukuj"));
    // The desktop theme's printer icon is used when there is one; otherwise the standard icon set
    // just above stays as the fallback.
    DrukujSB->setIcon(QIcon::fromTheme(QStringLiteral("document-print"), DrukujSB->icon()));
    // "Nowy" and "Otwórz" share their slots with the entries of "&Pliki", and DrukujSBClick also
    // serves the menu's "&Drukuj". Such pairs must be enabled together, which OdswiezPolecenia
    // does for saving and printing.
    connect(NowySB, &QAction::triggered, this, &TMainFORM::NowaBaza);
    connect(OtworzSB, &QAction::triggered, this, &TMainFORM::OtworzPlik);
    connect(ZapiszSB, &QAction::triggered, this, &TMainFORM::ZapiszSBClick);
    connect(DrukujSB, &QAction::triggered, this, &TMainFORM::DrukujSBClick);
}

void TMainFORM::UtworzLinieStatusu()
{
    LiniaStatusuA = statusBar();
    QStatusBar* linia = LiniaStatusuA;
    linia->setSizeGripEnabled(false);
    // The widths add up to 778, just under the window's minimum width of 780. The first panel
    // later receives the version text in FormCreate.
    for (const int szerokosc : { 240, 200, 338 }) {
        auto* panel = new QLabel(linia);
        panel->setFixedWidth(szerokosc);
        panel->setFrameShape(QFrame::StyledPanel);
        linia->addWidget(panel);
        PanelyStatusu.append(panel);
    }
}

// Creates the four main menus without putting them on the menu bar. They belong to the window, so
// they outlive every rebuilding of the bar by ScalMenuOkna.
void TMainFORM::UtworzMenu()
{
    UtworzMenuPliki();
    UtworzMenuWidok();

    NarzedziaMI = new QMenu(QStringLiteral("Narzędzia"), this);
    SlownikMiejscowosciMI = NarzedziaMI->addAction(
        QStringLiteral("Słownik miejscowości ..."), this, &TMainFORM::Sownikmiejscowoci1Click);

    PomocMI = new QMenu(QStringLiteral("&Pomoc"), this);
    TematyPomocyMI
        = PomocMI->addAction(QStringLiteral("Tematy pomocy"), this, &TMainFORM::Tematypomocy1Click);
    TematyPomocyMI->setShortcut(QKeySequence(Qt::Key_F1));
    PomocWInternecieMI = PomocMI->addMenu(QStringLiteral("Pomoc w Internecie"));
    AktualizacjaMI = PomocWInternecieMI->addAction(
        QStringLiteral("Aktualizacja programu"), this, &TMainFORM::Aktualizacjaprogramu1Click);
    PoradyMI = PomocWInternecieMI->addAction(QStringLiteral("Porady"), this, &TMainFORM::Porady1Click);
    PomocMI->addSeparator();
    OProgramieMI = PomocMI->addAction(QStringLiteral("O programie"), this, &TMainFORM::Oprogramie1Click);

    // This must come last, since it reads all four menu pointers. No document window exists yet,
    // so the bar gets just the program's own menus.
    ScalMenuOkna();
}

void TMainFORM::UtworzMenuPliki()
{
    QMenu* m = PlikiMI = new QMenu(QStringLiteral("&Pliki"), this);
    NoweOcenyOddzialuMI = m->addAction(QStringLiteral("&Nowa oceniana grupa"), this, &TMainFORM::NowaBaza);
    NoweOcenyOddzialuMI->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    OtworzMI = m->addAction(QStringLiteral("&Otwórz oceny grupy"), this, &TMainFORM::OtworzPlik);
    OtworzMI->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    m->addSeparator();
    NowySchMI = m->addAction(QStringLiteral("Nowy schemat oceniania"), this, &TMainFORM::NowySchMIClick);
    OtworzSchMI
        = m->addAction(QStringLiteral("Otwórz schemat oceniania"), this, &TMainFORM::OtworzSchMIClick);
    m->addSeparator();
    ZapiszMI = m->addAction(QStringLiteral("&Zapisz"), this, &TMainFORM::ZapiszMIClick);
    ZapiszMI->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    ZapiszJakoMI = m->addAction(QStringLiteral("Zapisz j&ako ..."), this, &TMainFORM::ZapiszJakoMIClick);
    HasloMI = m->addAction(QStringLiteral("Zabezpiecz hasłem ..."), this, &TMainFORM::HasloMIClick);
    ZamknijMI = m->addAction(QStringLiteral("Za&mknij"), this, &TMainFORM::ZamknijMIClick);
    m->addSeparator();
    InternetPobierzMI
        = m->addAction(QStringLiteral("Pobierz z Internetu"), this, &TMainFORM::InternetPobierzMIClick);
    InternetOpublikujMI
        = m->addAction(QStringLiteral("Opublikuj w Internecie"), this, &TMainFORM::InternetOpublikujMIClick);
    m->addSeparator();
    CzcionkaMI = m->addAction(QStringLiteral("&Czcionka wydruku"), this, &TMainFORM::CzcionkaMIClick);
    DrukujMI = m->addAction(QStringLiteral("&Drukuj"), this, &TMainFORM::DrukujSBClick);
    DrukujMI->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    // This separator stays in the menu for good. OdswiezOstatniePliki puts the recent files
    // between it and ZakonczMI, so both must remain in this order.
    OstatnioOtwarteMI = m->addSeparator();
    ZakonczMI = m->addAction(QStringLiteral("Za&kończ"), this, &TMainFORM::ZamknijProgram);
    ZakonczMI->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
}

void TMainFORM::UtworzMenuWidok()
{
    QMenu* m = WidokMI = new QMenu(QStringLiteral("&Widok"), this);
    PasekNarzedziMI = m->addMenu(QStringLiteral("Pasek narzędzi"));
    PoleceniaMenuMI = Przelacznik(PasekNarzedziMI, QStringLiteral("Przyciski standardowe"));
    PasekNarzedziMI->addSeparator()->setVisible(false);
    EtykietyTekstoweMI = Przelacznik(PasekNarzedziMI, QStringLiteral("Etykiety tekstowe"));
    // A hidden entry still exists: UstawPrzelaczniki sets its tick from the settings, and its
    // handler is connected below like the others.
    EtykietyTekstoweMI->setVisible(false);
    m->addSeparator();
    HintyWyrMI = Przelacznik(m, QStringLiteral("Podpowiedzi dla długich wyrażeń"));
    KolorujWyrazeniaMI = Przelacznik(m, QStringLiteral("Koloruj wyrażenia oceniające"));
    WybierzSchematMI = m->addAction(QStringLiteral("Wybierz domyślny schemat oceniania..."), this,
        &TMainFORM::Wybierzdomylnyschematoceniania1Click);
    m->addSeparator();
    KaskadaMI = m->addAction(QStringLiteral("Kaskada"), this, &TMainFORM::Kaskada1Click);
    // The triggered signal comes after the tick has turned over; the
    // handlers read the tick.
    connect(PoleceniaMenuMI, &QAction::triggered, this, &TMainFORM::PoleceniaMenuMIClick);
    connect(EtykietyTekstoweMI, &QAction::triggered, this, &TMainFORM::EtykietyTekstoweMIClick);
    connect(HintyWyrMI, &QAction::triggered, this, &TMainFORM::HintyWyrMIClick);
    connect(KolorujWyrazeniaMI, &QAction::triggered, this, &TMainFORM::KolorujWyrazeniaMIClick);
    // The list of windows is rebuilt each time the menu is about to open, so titles, order and
    // tick are current without following every change of a window.
    connect(m, &QMenu::aboutToShow, this, &TMainFORM::WypelnijListeOkien);
}

// The pointers are read at once, so every control must have been created before this call. The
// leading :: picks the free function; without it the name would mean this member, which takes no
// arguments.
void TMainFORM::NazwijKontrolki()
{
    ::NazwijKontrolki({ { ToolBarDockPanel, "ToolBarDockPanel" }, { LiniaStatusuA, "LiniaStatusuA" },
        { NowySB, "NowySB" }, { OtworzSB, "OtworzSB" }, { ZapiszSB, "ZapiszSB" }, { DrukujSB, "DrukujSB" },
        { PlikiMI, "PlikiMI" }, { WidokMI, "WidokMI" }, { NarzedziaMI, "NarzedziaMI" },
        { PomocMI, "PomocMI" }, { PasekNarzedziMI, "PasekNarzedziMI" },
        { PomocWInternecieMI, "PomocWInternecieMI" }, { NoweOcenyOddzialuMI, "NoweOcenyOddzialuMI" },
        { OtworzMI, "OtworzMI" }, { NowySchMI, "NowySchMI" }, { OtworzSchMI, "OtworzSchMI" },
        { ZapiszMI, "ZapiszMI" }, { ZapiszJakoMI, "ZapiszJakoMI" }, { HasloMI, "HasloMI" },
        { ZamknijMI, "ZamknijMI" }, { InternetPobierzMI, "InternetPobierzMI" },
        { InternetOpublikujMI, "InternetOpublikujMI" }, { CzcionkaMI, "CzcionkaMI" },
        { DrukujMI, "DrukujMI" }, { OstatnioOtwarteMI, "OstatnioOtwarteMI" }, { ZakonczMI, "ZakonczMI" },
        { PoleceniaMenuMI, "PoleceniaMenuMI" }, { EtykietyTekstoweMI, "EtykietyTekstoweMI" },
        { HintyWyrMI, "HintyWyrMI" }, { KolorujWyrazeniaMI, "KolorujWyrazeniaMI" },
        { WybierzSchematMI, "WybierzSchematMI" }, { KaskadaMI, "KaskadaMI" },
        { SlownikMiejscowosciMI, "SlownikMiejscowosciMI" }, { TematyPomocyMI, "TematyPomocyMI" },
        { AktualizacjaMI, "AktualizacjaMI" }, { PoradyMI, "PoradyMI" }, { OProgramieMI, "OProgramieMI" } });
    // The panels are named by position from zero: "PanelStatusu0" to "PanelStatusu2" for the three
    // made in UtworzLinieStatusu.
    for (int i = 0; i < PanelyStatusu.size(); ++i)
        PanelyStatusu.at(i)->setObjectName(QStringLiteral("PanelStatusu%1").arg(i));
}

// Brings the ticks and the tool bar in line with the stored settings. setChecked does not emit
// triggered, the signal the handlers are connected to, so no handler runs here; that is why the
// tool bar's visibility is set directly.
void TMainFORM::UstawPrzelaczniki()
{
    const Srodowisko& s = Program();
    PoleceniaMenuMI->setChecked(s.PasekNarzedzi);
    ToolBarDockPanel->setVisible(s.PasekNarzedzi);
    EtykietyTekstoweMI->setChecked(s.EtykietyTekstowe);
    HintyWyrMI->setChecked(s.HintyWyrazen);
    KolorujWyrazeniaMI->setChecked(s.KolorujWyrazenia);
}

bool TMainFORM::FormCreate() { return FormCreate(ZmierzWarunki()); }

bool TMainFORM::FormCreate(const WarunkiStartu& warunki)
{
    Srodowisko& s = Program();
    // The check comes first because everything below reads the settings in s. On false the
    // window's controls have not been touched and the caller must not go on with the start.
    if (!UstawProgram(warunki, s))
        return false;
    Dialogi().Pliki().UstawKatalogPoczatkowy(s.KatalogPoczatkowy);
    UstawPrzelaczniki();
    OdswiezOstatniePliki();
    PanelyStatusu.at(0)->setText(TekstWersji(s.WersjaGlowna, s.WersjaPodrzedna, s.WersjaWydania));
    // This guard and the next one let FormCreate run again without making a second hint window or
    // a second set of connections.
    if (!oknoPodpowiedzi) {
        auto* hint = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
        // Plain text shows a hint exactly as written; otherwise the label could take characters
        // such as "<b>" for markup.
        hint->setTextFormat(Qt::PlainText);
        oknoPodpowiedzi = hint;
        UstawOknoPodpowiedzi(hint);
    }
    if (!podpowiedzi) {
        podpowiedzi = new PodpowiedziOkna;
        // Made once per window, so the deactivation handler is bound once too
        // (a lambda cannot be a unique connection).
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [](Qt::ApplicationState stan) {
            // Every state but active counts: inactive, hidden and suspended alike. The connection
            // has this window as its context, so it ends with the window.
            if (stan != Qt::ApplicationActive)
                PrzyDezaktywacji();
        });
    }
    return true;
}

void TMainFORM::FormShow() { PierwszePokazanie(Program()); }

void TMainFORM::PrzyBezczynnosci()
{
    // Override cursors form a stack and each restore takes off one. After two nested waits a
    // single restore would still leave the outer cursor, so the loop runs until overrideCursor()
    // returns null.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TMainFORM::PrzyDezaktywacji()
{
    // The hint is a top-level window of its own, so it would not disappear with the program's loss
    // of focus by itself.
    if (QWidget* okno = OknoPodpowiedzi())
        okno->hide();
}

void TMainFORM::closeEvent(QCloseEvent* zdarzenie)
{
    // Every way of closing the window goes through the exit; the window
    // closes only once that has passed every document window.
    ZamknijProgram();
    // The answer is written both ways on purpose: a close event arrives accepted, so a cancelled
    // exit has to refuse it explicitly.
    zdarzenie->setAccepted(Zakonczony());
}

// Enabling ---------------------------------------------------------------

void TMainFORM::OdswiezPolecenia()
{
    const OknoDokumentu* okno = AktywneOkno();
    // Without an active document window a default PoleceniaOkna stands in. All its flags are
    // false, so every command below is disabled and the password entry reads "Zabezpiecz hasłem
    // ..." again.
    const PoleceniaOkna polecenia = okno ? okno->Polecenia() : PoleceniaOkna();
    for (QAction* polecenie : { ZapiszMI, ZapiszSB, ZapiszJakoMI, ZamknijMI })
        polecenie->setEnabled(polecenia.dokument);
    DrukujMI->setEnabled(polecenia.drukuj);
    DrukujSB->setEnabled(polecenia.drukuj);
    HasloMI->setEnabled(polecenia.haslo);
    HasloMI->setText(
        polecenia.zmianaHasla ? QStringLiteral("Zmień hasło ...") : QStringLiteral("Zabezpiecz hasłem ..."));
    InternetOpublikujMI->setEnabled(polecenia.publikacja);
}

// Recent files -------------------------------------------------------------

void TMainFORM::DodajOstatniPlik(const QString& sciezka)
{
    ::DodajOstatniPlik(Program().OstatniePliki, sciezka);
    // The labels and click handlers carry positions in the list, and a new path can shift them, so
    // all entries are rebuilt rather than one added.
    OdswiezOstatniePliki();
}

void TMainFORM::OdswiezOstatniePliki()
{
    // Deleting an action also takes it out of the menu. This comes before the test for an empty
    // list, so that a list which has become empty leaves no old entries behind.
    qDeleteAll(elementyOstatnich);
    elementyOstatnich.clear();
    const QStringList& pliki = Program().OstatniePliki;
    if (pliki.isEmpty())
        return;
    for (int i = 0; i < pliki.size(); ++i) {
        auto* element = new QAction(PodpisOstatniegoPliku(i, pliki.at(i)), PlikiMI);
        element->setData(i + 10);
        element->setObjectName(QStringLiteral("OstatniPlik%1").arg(i));
        // Only the position is captured, not the path. It fits the list as it is now, so any
        // change of OstatniePliki has to be followed by this method.
        connect(element, &QAction::triggered, this, [this, i] { OstatniPlikClick(i); });
        // Each entry goes directly before ZakonczMI and so after the previous one. With two files
        // the menu ends with the fixed separator, file 0, file 1, the separator added below and
        // "Za&kończ".
        PlikiMI->insertAction(ZakonczMI, element);
        elementyOstatnich.append(element);
    }
    auto* separator = new QAction(PlikiMI);
    separator->setSeparator(true);
    PlikiMI->insertAction(ZakonczMI, separator);
    // The separator is kept with the entries so that the next refresh deletes it too; an empty
    // list then leaves just the fixed one.
    elementyOstatnich.append(separator);
}

// Document windows ----------------------------------------------------------

OknoDokumentu* TMainFORM::OknoZ(QMdiSubWindow* okno)
{
    // The interface is not a base of QWidget, so this casts across to the other base of the same
    // object. A frame whose widget is no document window, or that holds none, gives null.
    return okno ? dynamic_cast<OknoDokumentu*>(okno->widget()) : nullptr;
}

OknoDokumentu* TMainFORM::AktywneOkno() const
{
    // The current sub-window is asked for rather than the active one: Qt reports no active one
    // while the application is in the background, and the commands would then look as if no
    // document were open.
    QMdiSubWindow* okno = obszar->currentSubWindow();
    // A closed frame can stay current until it is deleted. Being hidden it counts as none, the
    // same rule as in OtwartePodokna.
    return okno && !okno->isHidden() ? OknoZ(okno) : nullptr;
}

QList<QMdiSubWindow*> TMainFORM::OtwartePodokna() const
{
    // A window that has closed, or failed and freed itself, may wait for
    // its deletion a moment longer; it counts no more.
    QList<QMdiSubWindow*> wynik;
    // Creation order keeps the numbers in the "&Widok" list steady while the user switches between
    // windows; stacking order would change them at every switch.
    for (QMdiSubWindow* okno : obszar->subWindowList(QMdiArea::CreationOrder))
        if (!okno->isHidden())
            wynik.append(okno);
    return wynik;
}

QList<OknoDokumentu*> TMainFORM::OknaDokumentow() const
{
    QList<OknoDokumentu*> wynik;
    for (QMdiSubWindow* okno : OtwartePodokna())
        if (OknoDokumentu* dokument = OknoZ(okno))
            wynik.append(dokument);
    return wynik;
}

void TMainFORM::OknoUsuniete()
{
    // The zero timer puts the refresh off until control is back in the event loop, when the
    // removal in progress has been dealt with. With this window as the context, the call is
    // dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this] {
        ScalMenuOkna();
        OdswiezPolecenia();
    });
}

void TMainFORM::ScalMenuOkna()
{
    const OknoDokumentu* aktywne = AktywneOkno();
    const QList<MenuOkna> menuOkna = aktywne ? aktywne->MenuDoScalenia() : QList<MenuOkna>();
    // The order must match grupyMenu, entry for entry, since a position returned by ScalMenu for a
    // main menu is used as an index into this list.
    const QList<QMenu*> glowne { PlikiMI, WidokMI, NarzedziaMI, PomocMI };
    // Likewise grupyOkna runs parallel to menuOkna, so nothing may be skipped while it is filled;
    // a missing menu is passed over only when the bar is built.
    QList<int> grupyOkna;
    for (const MenuOkna& m : menuOkna)
        grupyOkna.append(m.grupa);
    // Clearing takes the menus off the bar without deleting them, so the same menu objects can be
    // added again below.
    menuBar()->clear();
    for (const MiejsceMenu& miejsce : ScalMenu(grupyMenu, grupyOkna)) {
        // The position counts within the list that zOkna selects: position 2 of the main menus is
        // "Narzędzia", while position 0 from the window is the first menu it returned.
        QMenu* menu = miejsce.zOkna ? menuOkna.at(miejsce.pozycja).menu : glowne.at(miejsce.pozycja);
        if (menu)
            menuBar()->addAction(menu->menuAction());
    }
}

void TMainFORM::WypelnijListeOkien()
{
    // The old entries go before the test for open windows, so closing the last one also removes
    // the separator.
    qDeleteAll(elementyOkien);
    elementyOkien.clear();
    const QList<QMdiSubWindow*> otwarte = OtwartePodokna();
    if (otwarte.isEmpty())
        return;
    auto* separator = new QAction(WidokMI);
    separator->setSeparator(true);
    WidokMI->addAction(separator);
    elementyOkien.append(separator);
    for (int i = 0; i < otwarte.size(); ++i) {
        QMdiSubWindow* okno = otwarte.at(i);
        QString tytul = okno->windowTitle();
        // A single "&" would mark a shortcut letter and vanish from the text. A second window
        // titled "A & B" becomes "&2 A && B", shown as "2 A & B" with the digit as its shortcut.
        tytul.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto* element
            = new QAction(QLatin1Char('&') + QString::number(i + 1) + QLatin1Char(' ') + tytul, WidokMI);
        element->setCheckable(true);
        element->setChecked(okno == obszar->currentSubWindow());
        // The entry lives until the menu is next opened and its window may be deleted before that.
        // The QPointer then turns null and the click does nothing.
        connect(element, &QAction::triggered, this, [this, okno = QPointer<QMdiSubWindow>(okno)] {
            if (okno)
                obszar->setActiveSubWindow(okno);
        });
        WidokMI->addAction(element);
        elementyOkien.append(element);
    }
}
