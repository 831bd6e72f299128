/*
 * Shows one page of one layout of a group's document as an editable page and takes the user's
 * changes back into that document. PokazProjektantSzablonu binds the dialog to a group, fills the
 * layout list and runs it modally. Choosing a layout or a page button leads to ZbudujStroneEdycji,
 * which writes the old page back, builds the new one as HTML and loads it through a temporary
 * file. pokazanyUklad and pokazanaStrona name the page the view holds, which may differ from the
 * row chosen in the list; -1 in either stops a write-back.
 */
#include "documents/ui/projektant/tustawieniaformularzyform.h"

#include "core/pliki/zapis.h"
#include "core/program/pomoc.h"
#include "core/program/srodowisko.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/pomoc.h"
#include "core/ui/wspolne/listy.h"
#include "core/ui/wydruk/twydrukform.h"
#include "core/wspolne/czekaj.h"
#include "core/wspolne/komunikaty.h"
#include "documents/projektant/projektantpolecenia.h"
#include "documents/projektant/projektantzapis.h"
#include "documents/ui/projektant/widokprojektanta.h"
#include "documents/wydruk/tekstpolanahtml.h"
#include "group/stangrupy.h"

#include <QButtonGroup>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int LiczbaPrzyciskowStron = 4;
constexpr int SzerokoscLewejKolumny = 200; // the least
constexpr QSize RozmiarOkna(745, 619); // the least, and the first

// The page file goes where every page of the web engine goes, under a name
// of its own; it is read at once and deleted.
QString PlikStrony()
{
    // An empty name tells WczytajStrone that there is no directory to write to.
    return ZapewnijKatalogTymczasowy() ? Program().KatalogTymczasowy + u"projektant.html"_s : QString();
}

// A focused auto-default button would take Enter for itself; with that off, Enter stays with the
// button set as default.
QPushButton* Przycisk(const QString& tekst, QWidget* rodzic)
{
    auto* przycisk = new QPushButton(tekst, rodzic);
    przycisk->setAutoDefault(false);
    return przycisk;
}

} // namespace

TUstawieniaFormularzyFORM::TUstawieniaFormularzyFORM(DialogiProgramu& dialogi, QWidget* rodzic)
    : QDialog(rodzic)
    , dialogi(dialogi)
{
    setWindowTitle(u"Właściwości szablonu"_s);
    setWindowFlags(
        Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setMinimumSize(RozmiarOkna);
    resize(RozmiarOkna);
    UtworzKontrolki();
}

// The ids run from 0, so the checked id is also the index of the page among the document's pages:
// the button "2" has id 1. A button group is exclusive by default, which keeps one page chosen at
// a time.
QLayout* TUstawieniaFormularzyFORM::UtworzPrzyciskiStron(QWidget* kolumna)
{
    auto* strony = new QHBoxLayout;
    Strony = new QButtonGroup(this);
    for (int i = 0; i < LiczbaPrzyciskowStron; ++i) {
        auto* str = new QToolButton(kolumna);
        str->setObjectName(u"Str%1"_s.arg(i + 1));
        str->setText(QString::number(i + 1));
        str->setCheckable(true);
        Strony->addButton(str, i);
        strony->addWidget(str);
    }
    strony->addStretch();
    return strony;
}

QLayout* TUstawieniaFormularzyFORM::UtworzListeUkladow(QWidget* kolumna)
{
    auto* lista = new QHBoxLayout;
    DrukiLB = new QListWidget(kolumna);
    DrukiLB->setObjectName(u"DrukiLB"_s);
    lista->addWidget(DrukiLB, 1);
    auto* polecenia = new QVBoxLayout;
    UtworzPolecenia(kolumna, polecenia);
    polecenia->addStretch();
    lista->addLayout(polecenia);
    return lista;
}

void TUstawieniaFormularzyFORM::UtworzPolecenia(QWidget* kolumna, QBoxLayout* polecenia)
{
    struct Polecenie {
        QString nazwa;
        QString tekst;
        void (TUstawieniaFormularzyFORM::*obsluga)();
    };
    // The rows give the order on screen, and the loop leaves the member pointing at the last row's
    // button, so a new command has to go above the background's row.
    const Polecenie przyciski[] = {
        { u"AdvGlowButton3"_s, u"Nowy formularz"_s, &TUstawieniaFormularzyFORM::SpeedButton37Click },
        { u"ImportujB"_s, u"Importuj"_s, &TUstawieniaFormularzyFORM::ImportujBClick },
        { u"EksportujB"_s, u"Eksportuj"_s, &TUstawieniaFormularzyFORM::Button1Click },
        { u"SpeedButton38"_s, u"Nowe pole tekstowe"_s, &TUstawieniaFormularzyFORM::SpeedButton38Click },
        { u"ModyfikujObrazSB"_s, u"Zmiana tła"_s, &TUstawieniaFormularzyFORM::ModyfikujObrazSBClick },
    };
    // The background's button is the last one.
    for (const Polecenie& p : przyciski) {
        ModyfikujObrazSB = Przycisk(p.tekst, kolumna);
        ModyfikujObrazSB->setObjectName(p.nazwa);
        connect(ModyfikujObrazSB, &QPushButton::clicked, this, p.obsluga);
        polecenia->addWidget(ModyfikujObrazSB);
    }
    // A complete layout's page has no pre-printed form to lie on.
    ModyfikujObrazSB->setEnabled(false);
    DrukiLB->setContextMenuPolicy(Qt::CustomContextMenu);
    DrukiLB->viewport()->installEventFilter(this);
    connect(DrukiLB, &QListWidget::customContextMenuRequested, this,
        &TUstawieniaFormularzyFORM::FormularzePMPopup);
}

// Takes right presses away from the list: DrukiLBMouseDown returns true, which ends their
// handling. A second quick press arrives as a double click, so both kinds are caught. The filter
// sits on the viewport, so the position is already in the coordinates that indexAt expects.
bool TUstawieniaFormularzyFORM::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == DrukiLB->viewport()
        && (zdarzenie->type() == QEvent::MouseButtonPress
            || zdarzenie->type() == QEvent::MouseButtonDblClick)) {
        const auto* mysz = static_cast<QMouseEvent*>(zdarzenie);
        if (mysz->button() == Qt::RightButton)
            return DrukiLBMouseDown(mysz->position().toPoint());
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}

// Never narrower than its least width nor than what it holds, measured
// anew; the window widens by what the column takes beyond its least, as far
// as the screen allows, so that the page keeps its room.
void TUstawieniaFormularzyFORM::DopasujLewaKolumne()
{
    // A layout caches its size hints; without this step a list that has just grown would be
    // measured at its old width.
    LewaKolumna->layout()->invalidate();
    LewaKolumna->layout()->activate();
    const int kolumna = std::max(SzerokoscLewejKolumny, LewaKolumna->minimumSizeHint().width());
    LewaKolumna->setMinimumWidth(kolumna);
    // With a column of 260 the window should be 745 + 260 - 200 = 805 wide; one that is already
    // wider keeps its size.
    const int szerokosc = std::min(RozmiarOkna.width() + kolumna - SzerokoscLewejKolumny,
        screen() ? screen()->availableGeometry().width() : RozmiarOkna.width());
    if (width() < szerokosc)
        resize(szerokosc, height());
}

QWidget* TUstawieniaFormularzyFORM::UtworzLewaKolumne()
{
    auto* kolumna = new QWidget(this);
    auto* uklad = new QVBoxLayout(kolumna);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(new QLabel(u"Strona:"_s, kolumna));
    uklad->addLayout(UtworzPrzyciskiStron(kolumna));
    uklad->addWidget(new QLabel(u"Rodzaj formularza:"_s, kolumna));
    uklad->addLayout(UtworzListeUkladow(kolumna), 1);
    // The help is read, not selected or followed.
    HelpWB = new QTextBrowser(kolumna);
    HelpWB->setObjectName(u"HelpWB"_s);
    HelpWB->setOpenLinks(false);
    HelpWB->setTextInteractionFlags(Qt::NoTextInteraction);
    HelpWB->setContextMenuPolicy(Qt::NoContextMenu);
    uklad->addWidget(HelpWB, 1);
    return kolumna;
}

void TUstawieniaFormularzyFORM::UtworzKontrolki()
{
    auto* podzial = new QSplitter(this);
    podzial->setChildrenCollapsible(false);
    LewaKolumna = UtworzLewaKolumne();
    DopasujLewaKolumne();
    podzial->addWidget(LewaKolumna);
    DostosowanieWB = new WidokProjektanta(podzial);
    DostosowanieWB->setObjectName(u"DostosowanieWB"_s);
    podzial->addWidget(DostosowanieWB);
    // The page takes the width gained when the window grows; the first sizes add up to the
    // window's 745.
    podzial->setStretchFactor(1, 1);
    podzial->setSizes({ 200, 545 });

    auto* drukuj = Przycisk(u"Drukuj"_s, this);
    drukuj->setObjectName(u"DrukujB"_s);
    drukuj->setDefault(true);
    auto* podpowiedz = Przycisk(u"Podpowiedz"_s, this);
    Ok2BB = Przycisk(u"Zamknij"_s, this);
    Ok2BB->setObjectName(u"Ok2BB"_s);
    auto* dol = new QHBoxLayout;
    dol->addWidget(drukuj);
    dol->addWidget(podpowiedz);
    dol->addStretch();
    dol->addWidget(Ok2BB);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(podzial, 1);
    uklad->addLayout(dol);

    // This only ends exec; PokazProjektantSzablonu writes the last page back afterwards.
    connect(Ok2BB, &QPushButton::clicked, this, [this] { done(1); });
    // The print page is built from the document, so what was moved on the screen has to be written
    // there first.
    connect(drukuj, &QPushButton::clicked, this, [this] {
        ZapiszZmianyStrony();
        ZbudujStroneWydruku();
    });
    connect(podpowiedz, &QPushButton::clicked, this,
        [] { PokazPomoc(TematPomocy(DialogPomocy::WlasciwosciSzablonu)); });
    // A layout chosen with the mouse or the keys shows its page, and so
    // does a click on the one a right press chose.
    connect(DrukiLB, &QListWidget::currentRowChanged, this, [this] { ZbudujStroneEdycji(); });
    // Say the page of row 0 is shown and a right press chose row 2: a click on row 2 then changes
    // no row and currentRowChanged stays silent, but 2 differs from pokazanyUklad and the page is
    // built.
    connect(DrukiLB, &QListWidget::itemClicked, this, [this] {
        if (DrukiLB->currentRow() != pokazanyUklad)
            ZbudujStroneEdycji();
    });
    connect(Strony, &QButtonGroup::idClicked, this, [this] { ZbudujStroneEdycji(); });
    connect(DostosowanieWB, &WidokProjektanta::MenuKontekstowe, this,
        &TUstawieniaFormularzyFORM::WlasciwosciZaznaczonychPol);
}

WezlySzablonu TUstawieniaFormularzyFORM::WezlyDokumentu() const
{
    return OknoGrupy ? Wezly(OknoGrupy->DokumentSwiadectwa) : WezlySzablonu {};
}

// The first page loads while the window is merely shown; the window is then hidden so that exec
// can open it as a modal one. If that load fails, bladStrony is set and exec is skipped. The final
// write-back follows exec, whichever way the dialog was closed.
void TUstawieniaFormularzyFORM::PokazProjektantSzablonu(TStanGrupy& grupa)
{
    OknoGrupy = &grupa;
    const int liczbaStron = WezlyDokumentu().Strony.LiczbaDzieci();
    for (int i = 0; i < LiczbaPrzyciskowStron; ++i)
        Strony->button(i)->setEnabled(i < liczbaStron);
    Strony->button(0)->setChecked(true);
    // The view may still hold the page of another group's document.
    pokazanyUklad = -1;
    bladStrony = false;
    show();
    WypelnijListeFormularzy();
    // The help does not depend on the group, so it is read at the first opening and kept.
    if (!PomocWczytana) {
        PomocWczytana = true;
        QFile pomoc(u":/projektant/pomoc.html"_s);
        if (pomoc.open(QIODevice::ReadOnly))
            HelpWB->setHtml(QString::fromUtf8(pomoc.readAll()));
    }
    hide();
    if (!bladStrony)
        exec();
    ZapiszZmianyStrony();
}

void TUstawieniaFormularzyFORM::WypelnijListeFormularzy()
{
    {
        // Choosing row 0 would report a row change and build the page here already; with the
        // signal held, the build happens once, below.
        const QSignalBlocker bezZmian(DrukiLB);
        WypiszUklady();
        DrukiLB->setCurrentRow(0);
    }
    if (DrukiLB->count() > 0)
        ZbudujStroneEdycji();
}

void TUstawieniaFormularzyFORM::ZbudujStroneEdycji()
{
    const int uklad = DrukiLB->currentRow();
    if (uklad < 0)
        return;
    // checkedId is -1 when no button is pressed, which counts as the first page.
    const int strona = std::max(0, Strony->checkedId());
    PokazCzekajTekst(u"Generowanie dokumentu..."_s);
    // Read before the load replaces the page and put back after it, so that a rebuild leaves the
    // view where the user had it.
    const QPoint przewiniecie = pokazanaStrona >= 0 ? DostosowanieWB->Przewiniecie() : QPoint();
    // pokazanyUklad and pokazanaStrona still name the old page here, although the list may already
    // stand on another layout. The write-back has to come before the build, which reads the
    // document.
    ZapiszZmianyStrony();
    UkryjCzekaj();
    if (!WczytajStrone(StronaEdycjiProjektanta(ZrodloStrony(uklad, strona)))) {
        BladStrony();
        return;
    }
    DostosowanieWB->Przewin(przewiniecie);
    // Recorded only after a successful load, because the next write-back uses them to decide where
    // the view's state goes.
    pokazanyUklad = uklad;
    pokazanaStrona = strona;
    ModyfikujObrazSB->setEnabled(UkladDrukarni(OknoGrupy->DokumentSwiadectwa, uklad));
}

ZrodloStronyProjektanta TUstawieniaFormularzyFORM::ZrodloStrony(int uklad, int strona) const
{
    const XmlWezel layl = WezlyDokumentu().Uklady.Dziecko(uklad);
    return { WezlyDokumentu().Strony.Dziecko(strona), uklad, UkladPelny(IdentyfikatorUkladu(layl)),
        Program().KatalogWspolny + u"Galeria/"_s, miernik, {} };
}

void TUstawieniaFormularzyFORM::ZbudujStroneWydruku()
{
    if (pokazanyUklad < 0 || pokazanaStrona < 0)
        return;
    PokazCzekajTekst(u"Generowanie dokumentu..."_s);
    ZrodloStronyProjektanta zrodlo = ZrodloStrony(pokazanyUklad, pokazanaStrona);
    // Set for the print page alone; the editing page is built from the source just as ZrodloStrony
    // returns it.
    zrodlo.tekstPolaDanych = [](const XmlWezel& layf, const QString& tresc) {
        return TekstPolaNaHtml(layf, tresc, SzerokoscTekstuMm);
    };
    dialogi.Dialog<TWydrukFORM>().DrukujGotowyHtml(StronaWydrukuProjektanta(zrodlo), true);
}

// The view loads from disk, so the HTML passes through a file, which is deleted once Wczytaj has
// returned, whether the load worked or not.
bool TUstawieniaFormularzyFORM::WczytajStrone(const QString& html)
{
    const QString plik = PlikStrony();
    if (plik.isEmpty() || !ZapiszRoboczy(plik, html.toUtf8()))
        return false;
    PokazCzekajTekst(u"Budowanie obrazu strony ..."_s);
    const bool wczytana = DostosowanieWB->Wczytaj(plik);
    UkryjCzekaj();
    QFile::remove(plik);
    return wczytana;
}

// A page that would not load leaves nothing to take back: the designer
// says so and closes, and the program goes on.
void TUstawieniaFormularzyFORM::BladStrony()
{
    pokazanyUklad = -1;
    pokazanaStrona = -1;
    bladStrony = true;
    PokazBlad(u"Błąd wewnętrzny (281)."_s);
    // During opening the window is shown without exec, so done merely hides it; bladStrony is what
    // then keeps exec from starting.
    if (isVisible())
        done(1);
}

// Takes the view's state into the page it was built from, not into the one now chosen in the list.
// Without a recorded page, a group or a state it does nothing, and the group is marked only when
// ZapiszStroneProjektanta returns true.
void TUstawieniaFormularzyFORM::ZapiszZmianyStrony()
{
    if (pokazanyUklad < 0 || pokazanaStrona < 0 || !OknoGrupy)
        return;
    const std::optional<StanStronyProjektanta> stan = DostosowanieWB->Stan();
    if (!stan)
        return;
    const XmlWezel strona = WezlyDokumentu().Strony.Dziecko(pokazanaStrona);
    if (ZapiszStroneProjektanta(strona, pokazanyUklad, *stan, miernik))
        OknoGrupy->OznaczZmiane(ZmianaGrupy::Raporty);
}
