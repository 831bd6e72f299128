/*
 * The main window: an MDI area in the centre, a tool bar and a status bar with three panels. The
 * constructor only builds the parts; FormCreate then measures the machine, passes the result to
 * UstawProgram together with Program(), and applies the settings found there to the window.
 * FormShow comes after a successful set-up, and closeEvent saves the settings from Program().
 */
#include "core/ui/tmainform.h"

#include "core/srodowisko.h"
#include "core/start.h"
#include "core/ui/oknaplikow.h"
#include "core/ustawienia.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QtWebEngineCore/qtwebenginecoreglobal.h>
#include <cmath>

namespace {

QAction* Przycisk(
    QToolBar* pasek, QStyle::StandardPixmap ikona, const QString& tekst, const QString& podpowiedz)
{
    QAction* akcja = pasek->addAction(pasek->style()->standardIcon(ikona), tekst);
    akcja->setToolTip(podpowiedz);
    akcja->setStatusTip(podpowiedz);
    return akcja;
}

WarunkiStartu ZmierzWarunki()
{
    WarunkiStartu w;
    // Pixels of the device and its resolution, so that the checks see what a
    // 96-DPI desktop of the same size would show.
    if (const QScreen* ekran = QGuiApplication::primaryScreen()) {
        // Qt reports these values in logical units, and the ratio turns them into device pixels:
        // at 1.5, a width of 1280 becomes 1920 and 96 DPI becomes 144.
        const qreal skala = ekran->devicePixelRatio();
        // Rounded before the conversion to int, which would cut the fraction off and turn
        // 1919.9999 into 1919.
        const auto piksele = [skala](qreal wartosc) { return int(std::nearbyint(wartosc * skala)); };
        w.szerokoscEkranu = piksele(ekran->geometry().width());
        w.wysokoscEkranu = piksele(ekran->geometry().height());
        w.dpi = piksele(ekran->logicalDotsPerInch());
    }
    w.wersjaPrzegladarki = QString::fromLatin1(qWebEngineChromiumVersion());
    w.katalogi = KatalogiZSystemu();
    return w;
}

} // namespace

TMainFORM::TMainFORM(QWidget* rodzic)
    : QMainWindow(rodzic)
    , obszar(new QMdiArea(this))
    , okna(std::make_unique<OknaPlikow>(this))
{
    setWindowTitle(QStringLiteral("Tervina Stelvar"));
    setMinimumSize(780, 580);
    setCentralWidget(obszar);
    UtworzPasekNarzedzi();
    UtworzLinieStatusu();
}

// Defined here, where OknaPlikow is a complete type: the header only forward-declares it, and
// unique_ptr needs the full type to delete the object.
TMainFORM::~TMainFORM() = default;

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
    // The desktop theme's print icon is preferred; the standard icon given to the action just
    // before is the fallback when the theme has none.
    DrukujSB->setIcon(QIcon::fromTheme(QStringLiteral("document-print"), DrukujSB->icon()));
    ZapiszSB->setEnabled(false);
    DrukujSB->setEnabled(false);
}

void TMainFORM::UtworzLinieStatusu()
{
    LiniaStatusuA = statusBar();
    QStatusBar* linia = LiniaStatusuA;
    linia->setSizeGripEnabled(false);
    for (const int szerokosc : { 240, 200, 338 }) {
        auto* panel = new QLabel(linia);
        panel->setFixedWidth(szerokosc);
        panel->setFrameShape(QFrame::StyledPanel);
        // Panels added with addWidget are hidden while a temporary message shows, such as the
        // status tip of the tool button under the pointer.
        linia->addWidget(panel);
        PanelyStatusu.append(panel);
    }
}

bool TMainFORM::FormCreate() { return FormCreate(ZmierzWarunki()); }

bool TMainFORM::FormCreate(const WarunkiStartu& warunki)
{
    Srodowisko& s = Program();
    // On a failed check the method leaves before it changes the window, and the caller must end
    // the program instead of going on to FormShow.
    if (!UstawProgram(warunki, s))
        return false;
    okna->UstawKatalogPoczatkowy(s.KatalogPoczatkowy);
    ToolBarDockPanel->setVisible(s.PasekNarzedzi);
    PanelyStatusu.at(0)->setText(TekstWersji(s.WersjaGlowna, s.WersjaPodrzedna, s.WersjaWydania));
    return true;
}

void TMainFORM::FormShow() { PierwszePokazanie(Program()); }

void TMainFORM::PrzyBezczynnosci()
{
    // Override cursors form a stack, one entry for each setOverrideCursor, so a single restore
    // could leave an earlier busy cursor in force.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TMainFORM::closeEvent(QCloseEvent* zdarzenie)
{
    ZapiszUstawienia(Program());
    zdarzenie->accept();
}
