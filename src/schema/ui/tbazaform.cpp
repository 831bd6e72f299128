// The schema window's frame and life: new, open, save, close, activation,
// and the wiring of its panels.

#include "schema/ui/tbazaform.h"

#include "core/pliki/kontenery.h"
#include "core/program/start.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/oknaplikow.h"
#include "core/ui/okno/rejestrokien.h"
#include "core/ui/okno/tmainform.h"
#include "core/ui/wspolne/kontrolki.h"
#include "core/ui/wspolne/oknopodpowiedzi.h"
#include "core/wspolne/komunikaty.h"
#include "core/xml/dtd.h"
#include "schema/bibliotekaschematow.h"
#include "schema/rozwijanieogolne.h"
#include "schema/ui/dialogischematu.h"
#include "schema/ui/panelgalezi.h"
#include "schema/ui/panelstruktury.h"
#include "schema/ui/stronadodatki.h"
#include "schema/ui/tinternetform.h"

#include <QAction>
#include <QCloseEvent>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The title of a window whose schema has no path yet, used by the constructor and by UstawPodpis.
const QString BezNazwy = QStringLiteral("bez nazwy");

} // namespace

TBazaFORM::TBazaFORM(TMainFORM& glowne, const FabrykaRozwijania& fabrykaRozwijania,
    DialogiSchematu* daneDialogi, QWidget* rodzic)
    : QWidget(rodzic)
    , glowne(glowne)
    , dialogi(daneDialogi)
{
    // The callback looks up Dodatki when it runs, not when it is made, so the factory must not
    // call it at once: the page is created further down. With an empty factory the pointer handed
    // to stan below is null.
    if (fabrykaRozwijania)
        rozwijanie = fabrykaRozwijania(glowne, [this] {
            stan.OznaczZmiane(ZmianaSchematu::Dodatki);
            Dodatki->PokazOkreslenie();
        });
    stan.Rozwijanie = rozwijanie.get();
    // Dialogs passed in stay the caller's and must outlive this window; a null pointer makes the
    // window build its own set and keep it in wlasneDialogi.
    if (!dialogi) {
        wlasneDialogi = std::make_unique<DialogiOknaSchematu>(glowne.Dialogi());
        dialogi = wlasneDialogi.get();
    }
    setMinimumSize(777, 460);
    // The branch panel comes first because the structure panel takes a reference to it.
    PrawyPC = new PanelGalezi(stan);
    PrawyPC->UstawDialogi(dialogi);
    Struktura = new PanelStruktury(stan, *PrawyPC, glowne.Dialogi());
    Dodatki = new StronaDodatki(stan, glowne.Dialogi(), *dialogi);
    Dodatki->UstawObrazy(PanelStruktury::ObrazyGalezi());
    Dodatki->WlaczEdycjeSkal(dialogi->EdycjaWyrazen());
    Strony = new QTabWidget;
    Strony->addTab(Struktura, QStringLiteral("Struktura"));
    Strony->addTab(Dodatki, QStringLiteral("Dodatki"));
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(Strony);
    NazwijKontrolki();
    PolaczStrukture();
    SledzZmiany();
    PrawyPC->Wyczysc();
    // Page 0 is Struktura, by the order of the addTab calls above. Its selection is refreshed on
    // return, as levels and scales may have been edited on the other page.
    connect(Strony, &QTabWidget::currentChanged, this, [this](int strona) {
        UkryjOknoPodpowiedzi();
        if (strona == 0)
            Struktura->OdswiezWybor();
    });
    PolaczDodatki();
    // The area reports a null window when none is active, so that case counts as a deactivation
    // too.
    connect(glowne.Obszar(), &QMdiArea::subWindowActivated, this,
        [this](QMdiSubWindow* okno) { Aktywacja(okno && okno->widget() == this); });
    setWindowTitle(BezNazwy);
}

TBazaFORM::~TBazaFORM()
{
    // The controls are freed after the state they show: from here on
    // nothing of theirs may reach it or this window.
    PrawyPC->Odlacz();
    Struktura->Odlacz();
    // QObject would drop this connection by itself, but not until the base destructor, when the
    // members Aktywacja uses are already gone.
    disconnect(glowne.Obszar(), nullptr, this, nullptr);
}

int TBazaFORM::AktywnaZakladka() const { return Strony->currentIndex(); }

void TBazaFORM::NazwijKontrolki()
{
    // The pages and the branch panel name what is in them.
    ::NazwijKontrolki({ { Strony, "Strony" }, { PrawyPC, "PrawyPC" } });
}

PoleceniaOkna TBazaFORM::Polecenia() const
{
    PoleceniaOkna polecenia;
    // Without a document the default command set is returned, which is why the code that replaces
    // the document also calls ZmienionoPolecenia.
    if (stan.DokumentSchematu.Pusty())
        return polecenia;
    polecenia.dokument = true;
    polecenia.drukuj = polecenia.publikacja = true;
    return polecenia;
}

void TBazaFORM::PolaczStrukture()
{
    connect(Struktura, &PanelStruktury::WybranoPoziom, this, &TBazaFORM::UstawBiezacyPoziom);
    connect(Struktura, &PanelStruktury::WklejonoGalaz, this, &TBazaFORM::OdswiezListyPoWklejeniu);
    connect(Struktura, &PanelStruktury::Eksportuj, this, &TBazaFORM::EksportujBClick);
    connect(Struktura, &PanelStruktury::PokazBraki, this, &TBazaFORM::InfoBBClick);
}

void TBazaFORM::PolaczDodatki()
{
    connect(Dodatki, &StronaDodatki::KliknietoPoziom, this, &TBazaFORM::PunktyOcenyLBClick);
    connect(
        Dodatki, &StronaDodatki::KliknietoSkale, this, [this](const QString& id) { stan.WybierzSkale(id); });
    connect(Dodatki, &StronaDodatki::NowyPoziom, this, [this](const QString& nazwa) {
        // The list is refilled before the new id is selected, since WybierzPoziom finds nothing
        // when the list lacks the level.
        const QString id = DodajPoziom(stan.DokumentSchematu, nazwa, Struktura->Kontekst());
        stan.OznaczZmiane(ZmianaSchematu::Dodatki);
        WypelnijPoziomy();
        UstawBiezacyPoziom(id);
    });
    connect(Dodatki, &StronaDodatki::ZmienionoPoziomy, this, [this] {
        WypelnijPoziomy();
        PunktyOcenyLBClick();
    });
    connect(Dodatki, &StronaDodatki::ZmienionoSkale, this, [this](const QString& id) {
        PrawyPC->WypelnijSkale();
        // The current scale's degrees and points are read again.
        if (stan.BiezacaSkala.id == id)
            stan.WybierzSkale(id);
    });
}

void TBazaFORM::UstawPodpis() { setWindowTitle(stan.SciezkaPliku.isEmpty() ? BezNazwy : stan.SciezkaPliku); }

void TBazaFORM::SledzZmiany()
{
    sledzenieZnacznika = stan.ObserwujZnacznik([this](bool zmieniony) { setWindowModified(zmieniony); });
}

// New and open -----------------------------------------------------------------

void TBazaFORM::UtworzNowySchemat()
{
    // The current branch is dropped before the document is replaced, so that it does not point
    // into the old schema.
    stan.BiezacaGalaz = {};
    stan.BiezacyP = {};
    stan.DokumentSchematu = NowySchemat(QDate::currentDate());
    stan.SciezkaPliku.clear();
    UstawPodpis();
    ZmienionoPolecenia();
    stan.OznaczZapisany();
    Dodatki->PodepnijSchemat();
    WypelnijSkale();
    WypelnijPoziomy();
    Strony->setCurrentIndex(1);
}

bool TBazaFORM::OtworzSchemat(const QString& sciezka) { return Wczytaj(sciezka, false); }

bool TBazaFORM::WczytajSchematJakoNowy(const QString& sciezka) { return Wczytaj(sciezka, true); }

bool TBazaFORM::Wczytaj(const QString& sciezka, bool jakoNowy)
{
    stan.BiezacaGalaz = {};
    stan.BiezacyP = {};
    // Reading goes into a local document, so a file that cannot be read leaves the schema in stan
    // and its path as they were.
    XmlDokument dokument;
    if (!WczytajSchemat(sciezka, dokument))
        return false;
    stan.DokumentSchematu = std::move(dokument);
    Struktura->PokazKorzen();
    // A schema taken in as new does not take over the file's path and does not join the recent
    // files.
    if (!jakoNowy) {
        stan.SciezkaPliku = sciezka;
        glowne.DodajOstatniPlik(sciezka);
    }
    UstawPodpis();
    Strony->setCurrentIndex(0);
    Dodatki->PodepnijSchemat();
    WypelnijSkale();
    WypelnijPoziomy();
    // A saved level the schema no longer has leaves the first level
    // selected, for the icons and the panel alike.
    if (!jakoNowy)
        Dodatki->WybierzPoziom(WezelInfo(stan.DokumentSchematu)
                                   .Dziecko(QStringLiteral("ZAPSCHEM"))
                                   .Atrybut(QStringLiteral("PT")));
    PunktyOcenyLBClick();
    // The tree is built for the level the list shows now, so the choice of the saved level has to
    // come before this.
    Struktura->ZbudujDrzewo(Dodatki->WybranyPoziom());
    Struktura->RozwinDrzewo();
    ZmienionoPolecenia();
    // The root for a schema taken in as new.
    Struktura->WybierzWezel(jakoNowy ? QString()
                                     : WezelInfo(stan.DokumentSchematu)
                                           .Dziecko(QStringLiteral("ZAPSCHEM"))
                                           .Atrybut(QStringLiteral("GZ")));
    // The mark is cleared after the lists and the tree are filled. A schema taken in as new is
    // then marked as wholly changed, so closing it at once still asks about saving.
    stan.OznaczZapisany();
    if (jakoNowy)
        stan.OznaczZmiane(ZmianaSchematu::Calosc);
    return true;
}

// The scale and level lists of the panels -------------------------------------------

void TBazaFORM::WypelnijSkale()
{
    Dodatki->WypelnijSkale();
    PrawyPC->WypelnijSkale();
    // The first scale becomes the current one; a schema with no scales gets an empty scale, so
    // nothing of the previous document's scale remains.
    const XmlWezel pierwsza = WezelSkale(stan.DokumentSchematu).Dziecko(0);
    if (pierwsza)
        stan.WybierzSkale(pierwsza.Atrybut(QStringLiteral("ID")));
    else
        stan.BiezacaSkala = {};
}

void TBazaFORM::WypelnijPoziomy()
{
    // This refills the page's list and the tree's submenu together but does not pass the selected
    // level to the structure panel; callers do that next with PunktyOcenyLBClick or
    // UstawBiezacyPoziom where it is needed.
    Dodatki->WypelnijPoziomy();
    Struktura->WypelnijMenuPoziomow();
}

void TBazaFORM::PunktyOcenyLBClick()
{
    const QString id = Dodatki->WybranyPoziom();
    // With no level selected the structure panel keeps the level it had.
    if (!id.isEmpty())
        Struktura->UstawPoziom(id);
}

void TBazaFORM::UstawBiezacyPoziom(const QString& idPoziomu)
{
    // Serves a level chosen in the tree as well as one just added, so the list and the structure
    // panel are both set here.
    Dodatki->WybierzPoziom(idPoziomu);
    Struktura->UstawPoziom(idPoziomu);
}

// A pasted branch may bring levels and scales; the level selected before
// stays selected.
void TBazaFORM::OdswiezListyPoWklejeniu()
{
    // The level is remembered by id because the refill keeps the row, and a row may hold another
    // level after the paste.
    const QString poziom = Dodatki->WybranyPoziom();
    // The two lists are filled directly, as this window's own WypelnijSkale would also switch the
    // current scale to the first one.
    Dodatki->WypelnijSkale();
    PrawyPC->WypelnijSkale();
    WypelnijPoziomy();
    Dodatki->WybierzPoziom(poziom);
    PunktyOcenyLBClick();
}

// Save ------------------------------------------------------------------------------

bool TBazaFORM::ZapiszPod(QString& sciezka, bool jako)
{
    // The path is both input and output: a chosen name replaces it even if the write then fails,
    // so callers pass a copy.
    if (sciezka.isEmpty() || jako) {
        QFileDialog* dialog = glowne.Dialogi().Pliki().ZapiszSD();
        dialog->selectFile(sciezka);
        sciezka = WybranyPlik(dialog);
        if (sciezka.isEmpty())
            return false;
        // The extension is appended, not exchanged: "klasa.txt" becomes "klasa.txt.schemat2".
        if (RozszerzeniePliku(sciezka) != RozszerzenieSchematu)
            sciezka += QStringLiteral(".schemat2");
    }
    // The date, the current level and the path of the selected branch go into the document before
    // it is written, so that Wczytaj can bring back the same level and branch.
    PrzygotujZapisSchematu(
        stan.DokumentSchematu, QDate::currentDate(), stan.BiezacyPoziom, Struktura->SciezkaWybranego());
    Dodatki->PokazDaty();
    // After a failed write the path, the title and the changed mark stay as they were, so closing
    // still asks about saving.
    if (!ZapiszDokument(stan.DokumentSchematu, sciezka))
        return false;
    stan.SciezkaPliku = sciezka;
    UstawPodpis();
    glowne.DodajOstatniPlik(sciezka);
    stan.OznaczZapisany();
    return true;
}

bool TBazaFORM::ZapiszPlClick()
{
    QString sciezka = stan.SciezkaPliku;
    return ZapiszPod(sciezka, false);
}

bool TBazaFORM::ZapiszPlJakoClick()
{
    QString sciezka = stan.SciezkaPliku;
    return ZapiszPod(sciezka, true);
}

void TBazaFORM::ZapiszSchemat(const QString& nazwa, bool jako)
{
    // An empty name leads to the file dialog, just as `jako` does.
    QString sciezka = nazwa;
    ZapiszPod(sciezka, jako);
}

void TBazaFORM::OpublikujSchemat()
{
    // The texts are copied before the dialog opens, to be compared with what the document holds
    // afterwards.
    const OpisBiblioteki przed = OpisDoPublikacji(stan.DokumentSchematu);
    const bool opublikowany = glowne.Dialogi()
                                  .Dialog<TInternetFORM>()
                                  .PobierzLubOpublikuj(TrybBiblioteki::Publikacja,
                                      QFileInfo(stan.SciezkaPliku).fileName(), &stan.DokumentSchematu)
                                  .has_value();
    // INFO takes the edited texts before the upload, so a failed or
    // cancelled one may have changed it too: the page shows what the
    // document holds, and the change is the user's to save.
    const OpisBiblioteki po = OpisDoPublikacji(stan.DokumentSchematu);
    if (opublikowany || po.autorzy != przed.autorzy || po.komentarz != przed.komentarz) {
        Dodatki->PokazInfo();
        stan.OznaczZmiane(ZmianaSchematu::Dodatki);
    }
}

// Close and activation ------------------------------------------------------------------

bool TBazaFORM::ZamknijSchemat()
{
    // The window is brought to the front first, so the user sees which schema the question is
    // about. Outside the area there is no subwindow to activate.
    if (auto* podokno = qobject_cast<QMdiSubWindow*>(parentWidget()))
        glowne.Obszar()->setActiveSubWindow(podokno);
    UkryjOknoPodpowiedzi();
    if (!stan.Zmieniony())
        return true;
    switch (ZadajPytanie(QStringLiteral("Czy zapisać zmiany?"), Pytanie::TakNieAnuluj)) {
    case Odpowiedz::Nie:
        return true;
    case Odpowiedz::Tak:
        // Closing goes on only if the save succeeded; cancelling the file dialog therefore keeps
        // the window open.
        return ZapiszPlClick();
    default:
        return false;
    }
}

void TBazaFORM::closeEvent(QCloseEvent* zdarzenie)
{
    if (ZamknijSchemat())
        zdarzenie->accept();
    else
        zdarzenie->ignore();
}

void TBazaFORM::showEvent(QShowEvent* zdarzenie)
{
    QWidget::showEvent(zdarzenie);
    // Show events come again, for example after hiding, and a size the user has set since must not
    // be overridden.
    if (pokazane)
        return;
    pokazane = true;
    // A schema is edited in the whole of the frame.
    if (auto* podokno = qobject_cast<QMdiSubWindow*>(parentWidget()))
        QTimer::singleShot(0, podokno, &QMdiSubWindow::showMaximized);
}

void TBazaFORM::Aktywacja(bool aktywuj)
{
    // The area reports activations of other windows too, so the hint is hidden only when this one
    // goes from active to inactive; a switch between two others does nothing here.
    if (aktywne && !aktywuj)
        UkryjOknoPodpowiedzi();
    aktywne = aktywuj;
}

// Registration ----------------------------------------------------------------------------

void ZarejestrujOknoSchematu(FabrykaRozwijania rozwijanie, DialogiSchematu* dialogi)
{
    // The dialogs are captured as a bare pointer and shared by the windows made here, so they must
    // outlive them; with null each window builds its own.
    ZarejestrujOkno(RozszerzenieSchematu, [rozwijanie, dialogi](TMainFORM& glowne) -> OknoDokumentu* {
        return new TBazaFORM(glowne, rozwijanie, dialogi);
    });
}
