// The Oceny tab: its two sides, the assessments and the pupils, and what
// passes between the tree and the page of the branch.

#include "group/ui/ocenianie/zakladkaocen.h"

#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/wspolne/kontrolki.h"
#include "core/ui/wspolne/menuprzycisku.h"
#include "core/ui/wspolne/ttekstform.h"
#include "core/wspolne/czekaj.h"
#include "core/wspolne/komunikaty.h"
#include "core/wspolne/liczby.h"
#include "group/ocenianie/ocenianie.h"
#include "group/stangrupy.h"
#include "group/ui/ocenianie/paneldrzewaocen.h"
#include "group/ui/ocenianie/stronagaleziocen.h"
#include "group/ui/ocenianie/twyborpunktuocenyform.h"

#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

// Fills the two combo boxes from the group's state and turns each choice in them into a call on
// that state, followed by a refresh of the tree and the page. The order is fixed: the state is
// switched first, then the tree is refreshed, then PokazWybranaGalaz fills the page.
// QComboBox::activated fires for the user's choice alone, so code that moves a combo box by itself
// must call the matching handler afterwards. Tree and page are created before the side panels,
// which place them in their layouts, and they are connected only once both sides stand.
ZakladkaOcen::ZakladkaOcen(TStanGrupy& stan, DialogiProgramu& dialogi, QWidget* rodzic)
    : QSplitter(rodzic)
    , stan(stan)
    , dialogi(dialogi)
    , drzewo(new PanelDrzewaOcen(stan))
    , strona(new StronaGaleziOcen(stan, dialogi, [this] { return drzewo->Wlaczone(); }))
{
    // The control pointers have no value until these three calls have made them, so
    // NazwijKontrolki can only follow. The left side is added first and so is widget(0), which
    // DopasujLewyPanel relies on.
    UtworzMenu();
    addWidget(UtworzLewyPanel());
    addWidget(UtworzPrawyPanel());
    setChildrenCollapsible(false);
    // Only the right side stretches: when the window grows, the page takes the extra width and the
    // left panel keeps its own.
    setStretchFactor(1, 1);
    setSizes({ 300, 600 });
    NazwijKontrolki({ { ListaOcenCB, "ListaOcenCB" }, { SpeedButton14, "SpeedButton14" },
        { Wykonaj2SB, "Wykonaj2SB" }, { OcenaPM, "OcenaPM" },
        { ModyfikujNazweOcenyMI, "ModyfikujNazweOcenyMI" }, { UsunOceneMI, "UsunOceneMI" },
        { EksportujSchematB, "EksportujSchematB" }, { Button4, "Button4" }, { Osoby_2CB, "Osoby_2CB" },
        { SpeedButton3, "SpeedButton3" }, { SpeedButton2, "SpeedButton2" } });
    PolaczPanele();
    // Nobody outside can have connected to the tab yet, so the WybranoOsobe sent from here reaches
    // no other tab.
    PodepnijDokument();
}

ZakladkaOcen::~ZakladkaOcen()
{
    // The controls and the panels go after the tab and may still signal as
    // they do (a tree taking its selection away); nothing of the tab
    // answers then.
    for (QObject* kontrolka : std::initializer_list<QObject*> { ListaOcenCB, Osoby_2CB, drzewo, strona })
        disconnect(kontrolka, nullptr, this, nullptr);
    // The page goes before the tree, which it asks whether the comments may
    // be edited whenever its editor takes the focus.
    delete strona;
}

void ZakladkaOcen::UtworzMenu()
{
    // The menu is a child of the tab and owns its actions, so none of the three is deleted by
    // hand.
    OcenaPM = new QMenu(this);
    ModyfikujNazweOcenyMI
        = OcenaPM->addAction(QStringLiteral("Modyfikuj"), this, &ZakladkaOcen::ModyfikujNazweOcenyMIClick);
    UsunOceneMI = OcenaPM->addAction(QStringLiteral("Usuń"), this, &ZakladkaOcen::UsunOceneMIClick);
}

QWidget* ZakladkaOcen::UtworzLewyPanel()
{
    ListaOcenCB = new QComboBox;
    // The page reads the assessment from the state, so ListaOcenCBChange has to switch the state
    // before the page is shown. Filling the list or setting its row from code does not come
    // through here.
    connect(ListaOcenCB, &QComboBox::activated, this, [this] {
        ListaOcenCBChange();
        PokazWybranaGalaz();
    });
    SpeedButton14 = PrzyciskNarzedzia(QStringLiteral("+"), QStringLiteral("Nowa ocena"));
    connect(SpeedButton14, &QToolButton::clicked, this, &ZakladkaOcen::NowaOcenaClick);
    Wykonaj2SB = PrzyciskNarzedzia(QStringLiteral("..."), QStringLiteral("Wykonaj"));
    connect(Wykonaj2SB, &QToolButton::clicked, this, [this] { OtworzMenuPrzycisku(Wykonaj2SB, OcenaPM); });
    auto* oceny = new QHBoxLayout;
    oceny->addWidget(ListaOcenCB, 1);
    oceny->addWidget(SpeedButton14);
    oceny->addWidget(Wykonaj2SB);

    EksportujSchematB = new QPushButton(QStringLiteral("Eksportuj"));
    Button4 = new QPushButton(QStringLiteral("Informacje"));
    // These two clicks are passed on as signals of the tab; the work behind them is not done here.
    connect(EksportujSchematB, &QPushButton::clicked, this, &ZakladkaOcen::EksportujSchemat);
    connect(Button4, &QPushButton::clicked, this, &ZakladkaOcen::PokazInformacje);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(EksportujSchematB);
    przyciski->addWidget(Button4);
    przyciski->addStretch();

    auto* LewyP = new QWidget;
    LewyP->setMinimumWidth(200);
    auto* uklad = new QVBoxLayout(LewyP);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addLayout(oceny);
    uklad->addWidget(drzewo, 1);
    uklad->addLayout(przyciski);
    return LewyP;
}

QWidget* ZakladkaOcen::UtworzPrawyPanel()
{
    Osoby_2CB = new QComboBox;
    connect(Osoby_2CB, &QComboBox::activated, this, &ZakladkaOcen::Osoby_2CBChange);
    SpeedButton3 = PrzyciskNarzedzia(QStringLiteral("◀"), QStringLiteral("Poprzedni oceniany"));
    SpeedButton2 = PrzyciskNarzedzia(QStringLiteral("▶"), QStringLiteral("Następny oceniany"));
    connect(SpeedButton3, &QToolButton::clicked, this, &ZakladkaOcen::PoprzedniaOsoba);
    connect(SpeedButton2, &QToolButton::clicked, this, &ZakladkaOcen::NastepnaOsoba);
    auto* osoby = new QHBoxLayout;
    osoby->addWidget(SpeedButton3);
    osoby->addWidget(Osoby_2CB, 1);
    osoby->addWidget(SpeedButton2);

    auto* PrawyP = new QWidget;
    PrawyP->setMinimumWidth(300);
    auto* uklad = new QVBoxLayout(PrawyP);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addLayout(osoby);
    uklad->addWidget(strona, 1);
    return PrawyP;
}

void ZakladkaOcen::PolaczPanele()
{
    connect(drzewo, &PanelDrzewaOcen::WybranoGalaz, this, &ZakladkaOcen::PokazWybranaGalaz);
    connect(drzewo, &PanelDrzewaOcen::ZmienWykluczenie, this, &ZakladkaOcen::ZmienWykluczenieGalezi);
    connect(drzewo, &PanelDrzewaOcen::UstalWagi, this, &ZakladkaOcen::UstalWagi);
    connect(drzewo, &PanelDrzewaOcen::Polecenie, this, &ZakladkaOcen::Polecenie);
    // Goes straight from page to tree: the tab has nothing to add when only the selected branch
    // needs a new mark.
    connect(strona, &StronaGaleziOcen::ZmienionoGalaz, drzewo, &PanelDrzewaOcen::OznaczWybrana);
    // The page reports just the state of its box, so the scope is added here: one pupil. The
    // tree's signal brings its own scope.
    connect(strona, &StronaGaleziOcen::ZmienWykluczenie, this,
        [this](bool wylacz) { ZmienWykluczenieGalezi(wylacz, ZakresWykluczenia::Osoba); });
    connect(strona, &StronaGaleziOcen::DoDrzewa, drzewo, &PanelDrzewaOcen::DoDrzewa);
}

// After the controls' own first showing, when the combo box's size takes
// in its items.
void ZakladkaOcen::showEvent(QShowEvent* zdarzenie)
{
    QSplitter::showEvent(zdarzenie);
    // exchange returns the old value, false at the first showing only, so a width the user has set
    // later is not overridden. The queued call waits until this event has been handled.
    if (!std::exchange(lewyPanelDopasowany, true))
        QMetaObject::invokeMethod(this, &ZakladkaOcen::DopasujLewyPanel, Qt::QueuedConnection);
}

// The left panel starts at its 300 points, or wider where the names of the
// assessments or the branches ask for more, so that none of them is cut; it
// takes at most half of the tab.
void ZakladkaOcen::DopasujLewyPanel()
{
    constexpr int Szerokosc = 300;
    const QList<int> rozmiary = sizes();
    const int razem = rozmiary.value(0) + rozmiary.value(1);
    // With 900 in all and a need of 380, the limit is 450 and the left side gets 380; with a need
    // of 1000 it gets 450. In a tab of 500 even the usual 300 gives way to 250.
    const int lewy = std::min(
        std::max({ Szerokosc, widget(0)->sizeHint().width(), drzewo->PotrzebnaSzerokosc() }), razem / 2);
    // Widens only. A panel that is already as wide as needed keeps its size, and the total stays
    // the same: 380 leaves 520 of 900.
    if (lewy > rozmiary.value(0))
        setSizes({ lewy, razem - lewy });
}

// The document ------------------------------------------------------------------

void ZakladkaOcen::PodepnijDokument()
{
    WypelnijListeOcen();
    // A row chosen in the document before means nothing in this one.
    Osoby_2CB->clear();
    UstawOsoby(ListaOsob(stan, 0));
    // Comes last because UstawOsoby may refresh the tree and page when the state has a current
    // assessment; this leaves both empty again.
    PoUsunieciuOstatniejOceny();
}

void ZakladkaOcen::WypelnijListeOcen()
{
    const ListaTekstow oceny = ListaOcenGrupy(stan);
    ListaOcenCB->clear();
    // Each item carries the assessment's id, and a choice is later made by that id, not by the
    // row.
    for (int i = 0; i < oceny.Liczba(); ++i)
        ListaOcenCB->addItem(oceny.Tekst(i), oceny.Info(i)->Id);
    // A combo box makes its first added item current by itself. That would look like a choice
    // nobody made, so the row is taken back to none and the caller picks one.
    ListaOcenCB->setCurrentIndex(-1);
}

void ZakladkaOcen::UstawOsoby(const QList<OsobaNaLiscie>& osoby)
{
    // Worked out before clear(), which drops the current row to -1 and would lose the choice to be
    // kept.
    const int wiersz = WyborPoOdswiezeniu(stan, osoby, Osoby_2CB->currentIndex());
    Osoby_2CB->clear();
    for (const OsobaNaLiscie& osoba : osoby)
        Osoby_2CB->addItem(osoba.tekst, osoba.id);
    Osoby_2CB->setCurrentIndex(wiersz);
    // Called directly, not through Osoby_2CBChange, which returns early at row -1: the other tabs
    // must also hear that no pupil is chosen.
    PoWyborzeOsoby();
}

WidokGrupy ZakladkaOcen::Widok() const
{
    return { ListaOcenCB->currentIndex(), Osoby_2CB->currentIndex(), drzewo->SciezkaWybranej() };
}

void ZakladkaOcen::WybierzOsobe(int pozycja)
{
    // Setting the row sends no activated signal, hence the call of the handler. A position outside
    // the list leaves no row chosen, and the handler then does nothing.
    Osoby_2CB->setCurrentIndex(pozycja);
    Osoby_2CBChange();
}

void ZakladkaOcen::WybierzOcene(int pozycja)
{
    // Switches the state and the tree but leaves the page alone; it is filled by the next
    // WybierzGalaz or PokazGalaz.
    ListaOcenCB->setCurrentIndex(pozycja);
    ListaOcenCBChange();
}

void ZakladkaOcen::WybierzGalaz(const QString& sciezka)
{
    drzewo->WybierzWgSciezki(sciezka);
    PokazWybranaGalaz();
}

void ZakladkaOcen::DoListyOcen() { ListaOcenCB->setFocus(); }

// Assessments -------------------------------------------------------------------

void ZakladkaOcen::NowaOcenaClick()
{
    // No level has the id -1, so the dialog opens with none chosen, and the level can be changed.
    const std::optional<WyborPunktu> wybor
        = dialogi.Dialog<TWyborPunktuOcenyFORM>().WybierzPunkt(stan.WezelPUNKTY, -1, QString(), false);
    if (!wybor)
        return;
    const qint32 id = NowaOcena(stan, uslugi, wybor->idPoziomu, wybor->opis);
    WypelnijListeOcen();
    // Refilling the list dropped its choice and may have moved rows, so the new assessment is
    // found by the id stored with its item.
    ListaOcenCB->setCurrentIndex(ListaOcenCB->findData(id));
    drzewo->Wlacz();
    // Sent before ListaOcenCBChange, whose WybranoOcene gives a position: the copies of the list
    // elsewhere must already hold the new entry when that position arrives. The rename and the
    // deletion keep the same order.
    emit ZmienionoListeOcen();
    ListaOcenCBChange();
    PokazWybranaGalaz();
}

void ZakladkaOcen::ModyfikujNazweOcenyMIClick()
{
    const XmlWezel ocena = BiezacaOcena(stan);
    if (!ocena)
        return;
    // The last argument locks the level, so only the circumstances are taken from the answer.
    const std::optional<WyborPunktu> wybor = dialogi.Dialog<TWyborPunktuOcenyFORM>().WybierzPunkt(
        stan.WezelPUNKTY, TekstNaLiczbe(ocena.Atrybut(QStringLiteral("PT")), 0),
        ocena.Atrybut(QStringLiteral("OPIS")), true);
    // A cancelled dialog and a description that was not changed both end here, with no signal and
    // no redraw.
    if (!wybor || !ZmienOpisOceny(stan, wybor->opis))
        return;
    // One item gets a new text instead of a refill, so the chosen row survives for
    // ListaOcenCBChange below. This needs the rows to match the order of ListaOcenGrupy.
    ListaOcenCB->setItemText(stan.IndeksOceny, ListaOcenGrupy(stan).Tekst(stan.IndeksOceny));
    emit ZmienionoListeOcen();
    ListaOcenCBChange();
    PokazWybranaGalaz();
}

void ZakladkaOcen::UsunOceneMIClick()
{
    // The question is asked only when there is an assessment to delete, as || stops at the first
    // true condition.
    if (!BiezacaOcena(stan)
        || ZadajPytanie(QStringLiteral("Czy usunąć ocenę wraz ze wszystkimi utworzonymi dla niej raportami?"),
               Pytanie::TakNie)
            != Odpowiedz::Tak)
        return;
    // The row to choose in the refilled list, or a negative number when no assessment is left.
    const int nastepna = UsunBiezacaOcene(stan);
    WypelnijListeOcen();
    emit ZmienionoListeOcen();
    // ListaOcenCBChange returns silently at row -1, so the last deletion has to empty the panels
    // and announce -1 itself.
    if (nastepna < 0) {
        PoUsunieciuOstatniejOceny();
        emit WybranoOcene(-1);
        ListaOcenCB->setFocus();
        return;
    }
    ListaOcenCB->setCurrentIndex(nastepna);
    ListaOcenCBChange();
    PokazWybranaGalaz();
}

void ZakladkaOcen::PoUsunieciuOstatniejOceny()
{
    // Touches the two panels only, not the state, which is why PodepnijDokument can use it too.
    drzewo->Oproznij();
    strona->Wyczysc();
}

void ZakladkaOcen::ListaOcenCBChange()
{
    PokazCzekajTekst(QStringLiteral("Odczyt danych ..."));
    const int pozycja = ListaOcenCB->currentIndex();
    if (pozycja < 0)
        return;
    ::WybierzOcene(stan, uslugi, ListaOcenCB->itemData(pozycja).toInt());
    // The state already has the new assessment here, so the tree and whoever hears WybranoOcene
    // find it switched.
    drzewo->Odswiez();
    emit WybranoOcene(pozycja);
    drzewo->Wlacz();
}

// Pupils ------------------------------------------------------------------------

void ZakladkaOcen::Osoby_2CBChange()
{
    const int pozycja = Osoby_2CB->currentIndex();
    if (pozycja < 0)
        return;
    ::WybierzOsobe(stan, Osoby_2CB->itemData(pozycja).toString());
    PoWyborzeOsoby();
}

void ZakladkaOcen::PoWyborzeOsoby()
{
    // Sent before the test below, so the others follow the pupil even while no assessment is
    // chosen.
    emit WybranoOsobe(Osoby_2CB->currentIndex());
    if (!BiezacaOcena(stan))
        return;
    drzewo->Odswiez();
    PokazWybranaGalaz();
}

void ZakladkaOcen::PoprzedniaOsoba()
{
    // Covers both the first row and none chosen (-1).
    if (Osoby_2CB->currentIndex() <= 0)
        return;
    Osoby_2CB->setCurrentIndex(Osoby_2CB->currentIndex() - 1);
    Osoby_2CBChange();
}

void ZakladkaOcen::NastepnaOsoba()
{
    // With none chosen yet, the next one is the first.
    if (Osoby_2CB->currentIndex() >= Osoby_2CB->count() - 1)
        return;
    // From -1 this gives row 0. An empty list has already returned above, as -1 >= 0 - 1.
    Osoby_2CB->setCurrentIndex(Osoby_2CB->currentIndex() + 1);
    Osoby_2CBChange();
}

// Between the tree and the page -------------------------------------------------

void ZakladkaOcen::PokazWybranaGalaz()
{
    // An edit belongs to the page it started on.
    strona->ZakonczEdycje();
    // In a hidden tab the tree is neither enabled nor gone to, yet the state and the page below
    // are still brought up to date.
    if (isVisible() && BiezacaOcena(stan)) {
        drzewo->Wlacz();
        drzewo->DoDrzewa();
    }
    const XmlWezel galaz = drzewo->WybranaGalaz();
    if (!galaz || !BiezacaOcena(stan))
        return;
    ::WybierzGalaz(stan, galaz);
    strona->PokazGalaz(drzewo->WybranaPodrzedna());
}

void ZakladkaOcen::ZmienWykluczenieGalezi(bool wylacz, ZakresWykluczenia zakres)
{
    if (zakres == ZakresWykluczenia::Wszyscy)
        KursorKlepsydry();
    // Gives back the branches that changed, so only their nodes need a new icon.
    const QList<XmlWezel> zmienione = ZmienWykluczenie(stan, wylacz, zakres);
    drzewo->OznaczGalezie(zmienione);
    // The page again, with the box as the document has it.
    drzewo->DoDrzewa();
    PokazWybranaGalaz();
    // The hourglass lasts as long as the walk, however it ended.
    KursorDomyslny();
}

void ZakladkaOcen::Polecenie()
{
    const std::optional<QString> polecenie
        = dialogi.Dialog<TTekstFORM>().WprowadzTekst(QString(), QStringLiteral("Podaj polecenie:"));
    // Without an answer the optional is empty and equals neither text, so cancelling does nothing,
    // like an unknown command. Case counts.
    if (polecenie == QLatin1String("LOSUJ")) {
        PokazBlad(QStringLiteral("Losowanie ocen!"));
        QRandomGenerator los(quint32(QDateTime::currentMSecsSinceEpoch()));
        drzewo->PrzejdzGalezie([&] {
            // A branch without phrases is passed over, as there is nothing to draw from. With 4
            // phrases bounded gives 0 to 3, each a valid position.
            if (const int wyrazenia = strona->WyrazeniaDoWyboru(); wyrazenia > 0)
                strona->ZaznaczWyrazenie(int(los.bounded(wyrazenia)));
        });
    } else if (polecenie == QLatin1String("ZAZNACZ WSZYSTKIE")) {
        PokazBlad(QStringLiteral("Zaznaczanie wszystkich ocen!"));
        drzewo->PrzejdzGalezie([this] {
            for (int i = 0; i < strona->WyrazeniaDoWyboru(); ++i)
                strona->ZaznaczWyrazenie(i);
        });
    }
}
