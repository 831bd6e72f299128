// The group window's frame: its pages, the tabs placed in them, activation,
// the main window's commands it enables, showing and closing.

#include "group/ui/okno/tocenyform.h"

#include "core/pliki/haslo.h"
#include "core/pliki/szyfr.h"
#include "core/ui/okno/rejestrokien.h"
#include "core/ui/okno/tmainform.h"
#include "core/ui/wspolne/kontrolki.h"
#include "group/ui/ocenianie/zakladkaocen.h"
#include "group/ui/okno/stronaraportow.h"
#include "group/ui/okno/stronystatystyk.h"
#include "group/ui/okno/zakladkiokna.h"
#include "group/uslugiraportow.h"
#include "schema/schemat.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The layout is what the tabs are later added to, so a page made without one would break their
// placing. The page has no parent until addTab takes it.
QWidget* PustaStrona()
{
    auto* strona = new QWidget;
    auto* uklad = new QVBoxLayout(strona);
    uklad->setContentsMargins(0, 0, 0, 0);
    return strona;
}

} // namespace

// The order matters: pages first, then the "Oceny" and "Grupa" tabs, then the statistics and
// reports pages, which take references to both. The report services are made from stan, which is
// declared before them and so already exists.
TOcenyFORM::TOcenyFORM(TMainFORM& glowne, QWidget* rodzic)
    : QWidget(rodzic)
    , glowne(glowne)
    , uslugiRaportow(UtworzUslugiRaportow(stan))
{
    setMinimumSize(777, 460);
    UtworzStrony();
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(PrzelacznikStron);
    // Connected after the pages are in, because adding the first one changes the current index and
    // would call PrzelaczStrone before there are tabs.
    connect(PrzelacznikStron, &QTabWidget::currentChanged, this, &TOcenyFORM::PrzelaczStrone);
    ZakladkaOcen& oceny = UtworzZakladkeOcen();
    UtworzZakladkeGrupy();
    UtworzStronyStatystykIRaportow(oceny);
    SledzZmiany();
    connect(glowne.Obszar(), &QMdiArea::subWindowActivated, this,
        [this](QMdiSubWindow* okno) { Aktywacja(okno && okno->widget() == this); });
    UstawPodpis();
}

TOcenyFORM::~TOcenyFORM()
{
    // Both connections are cut first, so that neither the main window's area nor the page switcher
    // being deleted can call into a half-destroyed window.
    disconnect(glowne.Obszar(), nullptr, this, nullptr);
    disconnect(PrzelacznikStron, nullptr, this, nullptr);
    // The tabs hold the state: they go while it is still there, the pages'
    // connections first.
    raporty.reset();
    statystyki.reset();
    zakladkaOcen = nullptr;
    zakladkaGrupy = nullptr;
    // Deleted by hand, as the QWidget destructor would delete it only after stan and the other
    // members are gone. The tabs die with their pages here, which is why the two pointers to them
    // were cleared.
    delete PrzelacznikStron;
    WymazTekst(stan.KluczPliku);
}

// The tabs must be added in the order of the Strona enum, whose values serve as page indexes.
// "Grupa" gets 0 (DaneUczniowTS), "Oceny" 1 (WynikiTS), the reports 2 (RaportyTS) and so on to
// "Notatki" at 6 (NotatkiTS).
void TOcenyFORM::UtworzStrony()
{
    PrzelacznikStron = new QTabWidget;
    StronaGrupy = PustaStrona();
    StronaOceny = PustaStrona();
    PrzelacznikStron->addTab(StronaGrupy, QStringLiteral("Grupa"));
    PrzelacznikStron->addTab(StronaOceny, QStringLiteral("Oceny"));
    for (const QString& podpis : { QStringLiteral("Raporty/świadectwa/arkusze"), QStringLiteral("Profile"),
             QStringLiteral("Klasyfikacja"), QStringLiteral("Podsumowanie"), QStringLiteral("Notatki") })
        PrzelacznikStron->addTab(PustaStrona(), podpis);
    NazwijKontrolki({ { PrzelacznikStron, "PrzelacznikStron" }, { StronaGrupy, "StronaGrupy" },
        { StronaOceny, "StronaOceny" } });
}

int TOcenyFORM::AktywnaZakladka() const { return PrzelacznikStron->currentIndex(); }

void TOcenyFORM::UstawPodpis()
{
    // An untitled group reads "bez nazwy" even when encrypted; the "Szyfrowany " prefix appears
    // only in front of a path.
    if (stan.SciezkaPliku.isEmpty())
        setWindowTitle(QStringLiteral("bez nazwy"));
    else
        setWindowTitle(
            stan.Szyfrowany ? QStringLiteral("Szyfrowany ") + stan.SciezkaPliku : stan.SciezkaPliku);
}

void TOcenyFORM::SledzZmiany()
{
    sledzenieZnacznika = stan.ObserwujZnacznik([this](bool zmieniony) { setWindowModified(zmieniony); });
}

// The tabs' seam ------------------------------------------------------------------

void TOcenyFORM::UmiescZakladkeOcen(QWidget* widzet, ZakladkaOcenOkna& zakladka)
{
    // The cast holds because PustaStrona gives the page a QVBoxLayout. The tab goes on top with
    // stretch 1, so it takes the spare height.
    static_cast<QVBoxLayout*>(StronaOceny->layout())->insertWidget(0, widzet, 1);
    zakladkaOcen = &zakladka;
}

ZakladkaOcen& TOcenyFORM::UtworzZakladkeOcen()
{
    auto* oceny = new ZakladkaOcen(stan, glowne.Dialogi());
    oceny->UstawUslugiRaportow(uslugiRaportow.get());
    UmiescZakladkeOcen(oceny, *oceny);
    connect(oceny, &ZakladkaOcen::WybranoOcene, this, &TOcenyFORM::ZmienionoWybor);
    connect(oceny, &ZakladkaOcen::WybranoOsobe, this, &TOcenyFORM::ZmienionoWybor);
    connect(oceny, &ZakladkaOcen::EksportujSchemat, this, &TOcenyFORM::EksportujSchematBClick);
    connect(oceny, &ZakladkaOcen::PokazInformacje, this, &TOcenyFORM::Button4Click);
    connect(oceny, &ZakladkaOcen::UstalWagi, this, &TOcenyFORM::UstalWagiMIClick);
    return *oceny;
}

void TOcenyFORM::UmiescZakladkeGrupy(QWidget* widzet, ZakladkaGrupyOkna& zakladka)
{
    StronaGrupy->layout()->addWidget(widzet);
    zakladkaGrupy = &zakladka;
}

void TOcenyFORM::UtworzStronyStatystykIRaportow(ZakladkaOcen& oceny)
{
    statystyki
        = std::make_unique<StronyStatystyk>(stan, glowne.Dialogi(), PrzelacznikStron, oceny, *zakladkaGrupy);
    // The reports tab's lists are copies of the "Oceny" tab's: a choice made
    // there is made on the "Oceny" tab, which tells the window.
    OknoZakladkiRaportow okno;
    // The callbacks read zakladkaOcen when they run, so they reach whichever tab was placed last
    // by UmiescZakladkeOcen.
    okno.wybranoOcene = [this](int pozycja) { zakladkaOcen->WybierzOcene(pozycja); };
    okno.wybranoOsobe = [this](int pozycja) { zakladkaOcen->WybierzOsobe(pozycja); };
    okno.odswiezOsoby = [this] { ZmienionoListeOsob(); };
    raporty = StronaRaportow::Utworz(stan, uslugiRaportow.get(), glowne.Dialogi(), okno,
        PrzelacznikStron->widget(RaportyTS), oceny, *zakladkaGrupy);
}

void TOcenyFORM::ZmienionoWybor()
{
    // The statistics pages are brought up to date before the signal, so its listeners find them
    // already on the new choice.
    RozeslijWybor();
    emit WybranoOceneLubOsobe();
}

void TOcenyFORM::RozeslijWybor()
{
    // The tabs may tell of a choice while the window is still being made.
    if (statystyki)
        statystyki->RozeslijWybor(biezacaStrona);
}

void TOcenyFORM::PodepnijZakladki()
{
    // The "Grupa" tab goes first, because the others list pupils in its order. The "Oceny" tab
    // follows, since the statistics and reports pages read the current pupil from it.
    zakladkaGrupy->PodepnijDokument();
    zakladkaOcen->PodepnijDokument();
    zakladkaOcen->UstawOsoby(zakladkaGrupy->Osoby());
    statystyki->PodepnijDokument(biezacaStrona);
    if (raporty)
        raporty->PodepnijDokument();
}

void TOcenyFORM::ZapiszBiezacyRaport()
{
    // The services read the shown page back themselves.
    if (uslugiRaportow)
        uslugiRaportow->ZapiszBiezacyRaport(stan.IndeksOceny, stan.IndeksRaportu);
}

// Activation ------------------------------------------------------------------------

bool TOcenyFORM::DrukowanieNaStronie(int strona) const
{
    return strona != WynikiTS && strona != StatystykaTS;
}

PoleceniaOkna TOcenyFORM::Polecenia() const
{
    PoleceniaOkna polecenia;
    // With no group loaded the defaults are returned untouched. For an encrypted group on the
    // "Oceny" page, dokument and zmianaHasla are true and drukuj is false, while haslo depends on
    // the cipher alone.
    if (stan.DokumentGrupy.Pusty())
        return polecenia;
    polecenia.dokument = true;
    polecenia.drukuj = DrukowanieNaStronie(PrzelacznikStron->currentIndex());
    polecenia.haslo = SzyfrowanieDostepne();
    polecenia.zmianaHasla = stan.Szyfrowany;
    return polecenia;
}

void TOcenyFORM::Aktywacja(bool aktywuj)
{
    // The hint of an editor being left for another window goes with it.
    if (aktywne && !aktywuj)
        TMainFORM::PrzyDezaktywacji();
    // The previous value is what makes the test above fire once, on the change from active to
    // inactive; activations of other windows while this one is inactive do nothing.
    aktywne = aktywuj;
}

// Showing and closing ----------------------------------------------------------------

void TOcenyFORM::showEvent(QShowEvent* zdarzenie)
{
    QWidget::showEvent(zdarzenie);
    if (pokazane)
        return;
    // Set once, so that later showings keep the user's page and window size.
    pokazane = true;
    PrzelacznikStron->setCurrentIndex(DaneUczniowTS);
    // Maximizing waits for the event loop, after the current show event is done. The timer is
    // bound to the subwindow, so nothing happens if that is gone by then; outside an MDI area the
    // cast gives null and the step is skipped.
    if (auto* podokno = qobject_cast<QMdiSubWindow*>(parentWidget()))
        QTimer::singleShot(0, podokno, &QMdiSubWindow::showMaximized);
}

void TOcenyFORM::closeEvent(QCloseEvent* zdarzenie)
{
    // The answer decides the event: ignoring it keeps the window open when the group may not be
    // closed.
    if (ZamknijGrupe())
        zdarzenie->accept();
    else
        zdarzenie->ignore();
}

// Registration ---------------------------------------------------------------------------

void ZarejestrujOknoGrupy()
{
    // Only the recipe is registered; a window is made when the lambda is called, with the main
    // window it is given and no parent.
    ZarejestrujOkno(
        RozszerzenieGrupy, [](TMainFORM& glowne) -> OknoDokumentu* { return new TOcenyFORM(glowne); });
}
