// The Oceny tab: its panels, the assessments and the pupils.

#include "group/ui/ocenianie/zakladkaocen.h"

#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/wspolne/menuprzycisku.h"
#include "core/ui/wspolne/menuwstawiania.h"
#include "core/wspolne/czekaj.h"
#include "core/wspolne/komunikaty.h"
#include "core/wspolne/liczby.h"
#include "core/xml/drzewo.h"
#include "group/ocenianie/ocenianie.h"
#include "group/stangrupy.h"
#include "group/ui/ocenianie/listawyrazenoceny.h"
#include "group/ui/ocenianie/twyborpunktuocenyform.h"
#include "group/ui/statystyki/drzewostatystyk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

QToolButton* Przycisk(const QString& tekst, const QString& podpowiedz)
{
    auto* przycisk = new QToolButton;
    przycisk->setText(tekst);
    przycisk->setToolTip(podpowiedz);
    return przycisk;
}

QTextEdit* Edytor()
{
    auto* edytor = new QTextEdit;
    // Editable only while an edit is under way.
    edytor->setReadOnly(true);
    edytor->setAcceptRichText(false);
    return edytor;
}

} // namespace

void ZakladkaOcen::Uzupelnianie::OznaczZmiane()
{
    zakladka.stan.Zmieniony = true;
    emit zakladka.Zmieniono();
}

ZakladkaOcen::ZakladkaOcen(TStanGrupy& stan, DialogiProgramu& dialogi, QWidget* rodzic)
    : QSplitter(rodzic)
    , stan(stan)
    , dialogi(dialogi)
    , uzupelnianie(dialogi, *this)
{
    UtworzMenu();
    addWidget(UtworzLewyPanel());
    addWidget(UtworzPrawyPanel());
    setChildrenCollapsible(false);
    setStretchFactor(1, 1);
    setSizes({ 300, 600 });
    PodepnijDokument();
}

ZakladkaOcen::~ZakladkaOcen()
{
    // The controls go after the tab and may still signal as they do (a
    // tree taking its selection away); nothing of the tab answers then.
    for (QObject* kontrolka : std::initializer_list<QObject*> {
             ListaOcenCB, Osoby_2CB, SchematTV, Wyniki_OcenyLB, OczekiwaniaM, UwagiRE })
        disconnect(kontrolka, nullptr, this, nullptr);
    for (QObject* kontrolka :
        std::initializer_list<QObject*> { SchematTV->viewport(), SchematTV, OczekiwaniaM, UwagiRE })
        kontrolka->removeEventFilter(this);
}

void ZakladkaOcen::UtworzMenu()
{
    OcenaPM = new QMenu(this);
    ModyfikujNazweOcenyMI
        = OcenaPM->addAction(QStringLiteral("Modyfikuj"), this, &ZakladkaOcen::ModyfikujNazweOcenyMIClick);
    UsunOceneMI = OcenaPM->addAction(QStringLiteral("Usuń"), this, &ZakladkaOcen::UsunOceneMIClick);
    SchematPM = new QMenu(this);
    NiePodlegaOcenieJedenMI = SchematPM->addAction(QStringLiteral("Nie podlega ocenie"), this, [this] {
        NiePodlegaOcenieCB->setChecked(true);
        NiePodlegaOcenieCBClick();
    });
    PodlegaOcenieJedenMI = SchematPM->addAction(QStringLiteral("Podlega ocenie"), this, [this] {
        NiePodlegaOcenieCB->setChecked(false);
        NiePodlegaOcenieCBClick();
    });
    NiePodlegajaOcenieMI = SchematPM->addAction(QStringLiteral("Nie podlega ocenie (dla wszystkich)"), this,
        &ZakladkaOcen::NiePodlegajaOcenieMIClick);
    PodlegajaOcenieMI = SchematPM->addAction(
        QStringLiteral("Podlega ocenie (dla wszystkich)"), this, &ZakladkaOcen::PodlegajaOcenieMIClick);
    SchematPM->addSeparator();
    UstalWagiMI = SchematPM->addAction(
        QStringLiteral("Ustal wagi gałęzi podrzędnych"), this, &ZakladkaOcen::UstalWagi);
    OcenyPM = new QMenu(this);
    Dodaj2 = OcenyPM->addAction(QStringLiteral("Dodaj"), this, &ZakladkaOcen::DodajOceneBClick);
    Modyfikuj2 = OcenyPM->addAction(QStringLiteral("Modyfikuj"), this, &ZakladkaOcen::ModyfikujWyrazenie);
    OcenyPM->setDefaultAction(Modyfikuj2);
    WstawPM = UtworzMenuWstawiania(
        this, [this](const QString& znacznik) { WstawDoEdytora(znacznik); }, [this] { WstawForme(); });
}

QWidget* ZakladkaOcen::UtworzLewyPanel()
{
    ListaOcenCB = new QComboBox;
    ListaOcenCB->setObjectName(QStringLiteral("ListaOcenCB"));
    connect(ListaOcenCB, &QComboBox::activated, this, [this] {
        ListaOcenCBChange();
        SchematTVChange();
    });
    SpeedButton14 = Przycisk(QStringLiteral("+"), QStringLiteral("Nowa ocena"));
    connect(SpeedButton14, &QToolButton::clicked, this, &ZakladkaOcen::SpeedButton14Click);
    Wykonaj2SB = Przycisk(QStringLiteral("..."), QStringLiteral("Wykonaj"));
    connect(Wykonaj2SB, &QToolButton::clicked, this, &ZakladkaOcen::Wykonaj2SBClick);
    auto* oceny = new QHBoxLayout;
    oceny->addWidget(ListaOcenCB, 1);
    oceny->addWidget(SpeedButton14);
    oceny->addWidget(Wykonaj2SB);

    SchematTV = new QTreeWidget;
    SchematTV->setObjectName(QStringLiteral("SchematTV"));
    SchematTV->setHeaderHidden(true);
    SchematTV->setIndentation(23);
    SchematTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    UstawObrazyStanow(SchematTV);
    SchematTV->viewport()->installEventFilter(this);
    SchematTV->installEventFilter(this);
    connect(SchematTV, &QTreeWidget::itemSelectionChanged, this, &ZakladkaOcen::SchematTVChange);
    auto* drzewo = new QHBoxLayout;
    drzewo->addWidget(SchematTV, 1);
    przyciskiDrzewa = UtworzPrzyciskiDrzewa();
    drzewo->addWidget(przyciskiDrzewa);

    EksportujSchematB = new QPushButton(QStringLiteral("Eksportuj"));
    Button4 = new QPushButton(QStringLiteral("Informacje"));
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
    uklad->addLayout(drzewo, 1);
    uklad->addLayout(przyciski);
    return LewyP;
}

// After the controls' own first showing, when the combo box's size takes
// in its items.
void ZakladkaOcen::showEvent(QShowEvent* zdarzenie)
{
    QSplitter::showEvent(zdarzenie);
    if (!std::exchange(lewyPanelDopasowany, true))
        QMetaObject::invokeMethod(this, &ZakladkaOcen::DopasujLewyPanel, Qt::QueuedConnection);
}

// The left panel starts at its 300 points, or wider where the names of the
// assessments or the branches ask for more, so that none of them is cut; it
// takes at most half of the tab.
void ZakladkaOcen::DopasujLewyPanel()
{
    constexpr int Szerokosc = 300;
    const QAbstractItemView* galezie = SchematTV;
    const int drzewo = galezie->sizeHintForColumn(0) + 2 * SchematTV->frameWidth()
        + SchematTV->verticalScrollBar()->sizeHint().width() + widget(0)->layout()->spacing()
        + przyciskiDrzewa->sizeHint().width();
    const QList<int> rozmiary = sizes();
    const int razem = rozmiary.value(0) + rozmiary.value(1);
    const int lewy = std::min(std::max({ Szerokosc, widget(0)->sizeHint().width(), drzewo }), razem / 2);
    if (lewy > rozmiary.value(0))
        setSizes({ lewy, razem - lewy });
}

QWidget* ZakladkaOcen::UtworzPrzyciskiDrzewa()
{
    SpeedButton5 = Przycisk(QStringLiteral("⤒"), QStringLiteral("pierwszy"));
    SpeedButton17 = Przycisk(QStringLiteral("▲"), QStringLiteral("Poprzednia gałąź oceniająca"));
    SpeedButton20 = Przycisk(QStringLiteral("↰"), QStringLiteral("Przejście do gałęzi podsumowującej"));
    SpeedButton18 = Przycisk(QStringLiteral("▼"), QStringLiteral("Następna gałąź oceniająca"));
    SpeedButton6 = Przycisk(QStringLiteral("⤓"), QStringLiteral("ostatni"));
    connect(SpeedButton5, &QToolButton::clicked, this, &ZakladkaOcen::SpeedButton5Click);
    connect(SpeedButton17, &QToolButton::clicked, this, &ZakladkaOcen::SpeedButton17Click);
    connect(SpeedButton20, &QToolButton::clicked, this, &ZakladkaOcen::SpeedButton20Click);
    connect(SpeedButton18, &QToolButton::clicked, this, &ZakladkaOcen::SpeedButton18Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &ZakladkaOcen::SpeedButton6Click);
    auto* kolumna = new QWidget;
    auto* uklad = new QVBoxLayout(kolumna);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(SpeedButton5);
    uklad->addWidget(SpeedButton17);
    uklad->addStretch();
    uklad->addWidget(SpeedButton20);
    uklad->addStretch();
    uklad->addWidget(SpeedButton18);
    uklad->addWidget(SpeedButton6);
    return kolumna;
}

QWidget* ZakladkaOcen::UtworzPrawyPanel()
{
    Osoby_2CB = new QComboBox;
    Osoby_2CB->setObjectName(QStringLiteral("Osoby_2CB"));
    connect(Osoby_2CB, &QComboBox::activated, this, &ZakladkaOcen::Osoby_2CBChange);
    SpeedButton3 = Przycisk(QStringLiteral("◀"), QStringLiteral("Poprzedni oceniany"));
    SpeedButton2 = Przycisk(QStringLiteral("▶"), QStringLiteral("Następny oceniany"));
    connect(SpeedButton3, &QToolButton::clicked, this, &ZakladkaOcen::PoprzedniaOsoba);
    connect(SpeedButton2, &QToolButton::clicked, this, &ZakladkaOcen::NastepnaOsoba);
    auto* osoby = new QHBoxLayout;
    osoby->addWidget(SpeedButton3);
    osoby->addWidget(Osoby_2CB, 1);
    osoby->addWidget(SpeedButton2);

    NazwaAktywnosciE = new QLineEdit;
    NazwaAktywnosciE->setReadOnly(true);
    NiePodlegaOcenieCB = new QCheckBox(QStringLiteral("&nie podlega ocenie"));
    NiePodlegaOcenieCB->setEnabled(false);
    // A click of the user's; showing a page only sets the mark.
    connect(NiePodlegaOcenieCB, &QCheckBox::clicked, this, &ZakladkaOcen::NiePodlegaOcenieCBClick);
    auto* galaz = new QHBoxLayout;
    galaz->addWidget(NazwaAktywnosciE, 1);
    galaz->addWidget(NiePodlegaOcenieCB);

    PrawyPC = new QStackedWidget;
    PrawyPC->addWidget(UtworzStroneOceniajaca());
    PrawyPC->addWidget(UtworzStronePodsumowujaca());

    auto* PrawyP = new QWidget;
    PrawyP->setMinimumWidth(300);
    auto* uklad = new QVBoxLayout(PrawyP);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addLayout(osoby);
    uklad->addLayout(galaz);
    uklad->addWidget(PrawyPC, 1);
    return PrawyP;
}

QWidget* ZakladkaOcen::UtworzStroneOceniajaca()
{
    OczekiwaniaGL_RB = new QRadioButton(QStringLiteral("&wspólne"));
    OczekiwaniaIN_RB = new QRadioButton(QStringLiteral("&indywidualne"));
    connect(OczekiwaniaGL_RB, &QRadioButton::clicked, this, &ZakladkaOcen::OczekiwaniaGL_RBClick);
    connect(OczekiwaniaIN_RB, &QRadioButton::clicked, this, &ZakladkaOcen::OczekiwaniaIN_RBClick);
    OczekiwaniaM = Edytor();
    OczekiwaniaM->setObjectName(QStringLiteral("OczekiwaniaM"));
    OczekiwaniaM->installEventFilter(this);
    connect(OczekiwaniaM, &QTextEdit::textChanged, this, [this] { ZmianaTekstu(OczekiwaniaM); });
    WstawDoOczSB = PrzyciskWstawiania(OczekiwaniaM);
    connect(WstawDoOczSB, &QToolButton::clicked, this, [this] { PokazWstawPM(WstawDoOczSB); });
    Wyniki_OcenyLB = new ListaWyrazenOceny(stan.Skala);
    Wyniki_OcenyLB->setObjectName(QStringLiteral("Wyniki_OcenyLB"));
    connect(Wyniki_OcenyLB, &ListaWyrazenOceny::Kliknieto, this, &ZakladkaOcen::Wyniki_OcenyLBClick);
    connect(Wyniki_OcenyLB, &ListaWyrazenOceny::MenuWyrazenia, OcenyPM,
        [this](const QPoint& punkt) { OcenyPM->popup(punkt); });
    DodajOceneB = new QPushButton(QStringLiteral("Nowe wyrażenie"));
    DodajOceneB->setEnabled(false);
    connect(DodajOceneB, &QPushButton::clicked, this, &ZakladkaOcen::DodajOceneBClick);
    auto* oczekiwania = new QHBoxLayout;
    oczekiwania->addWidget(new QLabel(QStringLiteral("Oczekiwania:")));
    oczekiwania->addWidget(OczekiwaniaGL_RB);
    oczekiwania->addWidget(OczekiwaniaIN_RB);
    oczekiwania->addStretch();
    oczekiwania->addWidget(WstawDoOczSB);
    auto* strona = new QWidget;
    auto* uklad = new QVBoxLayout(strona);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addLayout(oczekiwania);
    uklad->addWidget(OczekiwaniaM, 1);
    uklad->addWidget(new QLabel(QStringLiteral("Wyrażenia oceniające:")));
    uklad->addWidget(Wyniki_OcenyLB, 3);
    uklad->addWidget(DodajOceneB, 0, Qt::AlignLeft);
    return strona;
}

QWidget* ZakladkaOcen::UtworzStronePodsumowujaca()
{
    OczekiwaniaPosrM = Edytor();
    WyrazeniaPodsM = Edytor();
    UwagiRE = Edytor();
    UwagiRE->setObjectName(QStringLiteral("UwagiRE"));
    UwagiRE->installEventFilter(this);
    connect(UwagiRE, &QTextEdit::textChanged, this, [this] { ZmianaTekstu(UwagiRE); });
    WstawDoUwagSB = PrzyciskWstawiania(UwagiRE);
    connect(WstawDoUwagSB, &QToolButton::clicked, this, [this] { PokazWstawPM(WstawDoUwagSB); });
    auto* uwagi = new QHBoxLayout;
    uwagi->addWidget(new QLabel(QStringLiteral("Komentarze i uwagi:")));
    uwagi->addStretch();
    uwagi->addWidget(WstawDoUwagSB);
    auto* strona = new QWidget;
    auto* uklad = new QVBoxLayout(strona);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(new QLabel(QStringLiteral("Oczekiwania:")));
    uklad->addWidget(OczekiwaniaPosrM, 1);
    uklad->addWidget(new QLabel(QStringLiteral("Wyrażenia oceniające:")));
    uklad->addWidget(WyrazeniaPodsM, 2);
    uklad->addLayout(uwagi);
    uklad->addWidget(UwagiRE, 1);
    return strona;
}

// The document ------------------------------------------------------------------

void ZakladkaOcen::PodepnijDokument()
{
    WypelnijListeOcen();
    // A row chosen in the document before means nothing in this one.
    Osoby_2CB->clear();
    UstawOsoby(ListaOsob(stan, 0));
    PoUsunieciuOstatniejOceny();
}

void ZakladkaOcen::WypelnijListeOcen()
{
    const ListaTekstow oceny = ListaOcenGrupy(stan);
    ListaOcenCB->clear();
    for (int i = 0; i < oceny.Liczba(); ++i)
        ListaOcenCB->addItem(oceny.Tekst(i), oceny.Info(i)->Id);
    ListaOcenCB->setCurrentIndex(-1);
}

void ZakladkaOcen::UstawOsoby(const QList<OsobaNaLiscie>& osoby)
{
    const int wiersz = WyborPoOdswiezeniu(stan, osoby, Osoby_2CB->currentIndex());
    Osoby_2CB->clear();
    for (const OsobaNaLiscie& osoba : osoby)
        Osoby_2CB->addItem(osoba.tekst, osoba.id);
    Osoby_2CB->setCurrentIndex(wiersz);
    PoWyborzeOsoby();
}

WidokGrupy ZakladkaOcen::Widok() const
{
    return { ListaOcenCB->currentIndex(), Osoby_2CB->currentIndex(), SciezkaWezla(WybranyWezel()) };
}

void ZakladkaOcen::WybierzOsobe(int pozycja)
{
    Osoby_2CB->setCurrentIndex(pozycja);
    Osoby_2CBChange();
}

void ZakladkaOcen::WybierzOcene(int pozycja)
{
    ListaOcenCB->setCurrentIndex(pozycja);
    ListaOcenCBChange();
}

void ZakladkaOcen::WybierzGalaz(const QString& sciezka)
{
    {
        const QSignalBlocker blokada(SchematTV);
        SchematTV->clearSelection();
        if (QTreeWidgetItem* wezel = ZnajdzWezelWgSciezki(SchematTV->topLevelItem(0), sciezka))
            SchematTV->setCurrentItem(wezel);
    }
    SchematTVChange();
}

void ZakladkaOcen::DoListyOcen() { ListaOcenCB->setFocus(); }

// Assessments -------------------------------------------------------------------

void ZakladkaOcen::SpeedButton14Click()
{
    const std::optional<WyborPunktu> wybor
        = dialogi.Dialog<TWyborPunktuOcenyFORM>().WybierzPunkt(stan.WezelPUNKTY, -1, QString(), false);
    if (!wybor)
        return;
    const qint32 id = NowaOcena(stan, uslugi, wybor->idPoziomu, wybor->opis);
    WypelnijListeOcen();
    ListaOcenCB->setCurrentIndex(ListaOcenCB->findData(id));
    SchematTV->setEnabled(true);
    emit ZmienionoListeOcen();
    ListaOcenCBChange();
    SchematTVChange();
    emit Zmieniono();
}

void ZakladkaOcen::ModyfikujNazweOcenyMIClick()
{
    const XmlWezel ocena = BiezacaOcena(stan);
    if (!ocena)
        return;
    const std::optional<WyborPunktu> wybor = dialogi.Dialog<TWyborPunktuOcenyFORM>().WybierzPunkt(
        stan.WezelPUNKTY, TekstNaLiczbe(ocena.Atrybut(QStringLiteral("PT")), 0),
        ocena.Atrybut(QStringLiteral("OPIS")), true);
    if (!wybor || !ZmienOpisOceny(stan, wybor->opis))
        return;
    ListaOcenCB->setItemText(stan.IndeksOceny, ListaOcenGrupy(stan).Tekst(stan.IndeksOceny));
    emit Zmieniono();
    emit ZmienionoListeOcen();
    ListaOcenCBChange();
    SchematTVChange();
}

void ZakladkaOcen::UsunOceneMIClick()
{
    if (!BiezacaOcena(stan)
        || ZadajPytanie(QStringLiteral("Czy usunąć ocenę wraz ze wszystkimi utworzonymi dla niej raportami?"),
               Pytanie::TakNie)
            != Odpowiedz::Tak)
        return;
    const int nastepna = UsunBiezacaOcene(stan);
    WypelnijListeOcen();
    emit ZmienionoListeOcen();
    emit Zmieniono();
    if (nastepna < 0) {
        PoUsunieciuOstatniejOceny();
        emit WybranoOcene(-1);
        ListaOcenCB->setFocus();
        return;
    }
    ListaOcenCB->setCurrentIndex(nastepna);
    ListaOcenCBChange();
    SchematTVChange();
}

void ZakladkaOcen::PoUsunieciuOstatniejOceny()
{
    const QSignalBlocker blokada(SchematTV);
    SchematTV->clear();
    new QTreeWidgetItem(SchematTV, { QStringLiteral("Dodaj nową ocenę") });
    poziomDrzewa.reset();
    SchematTV->setEnabled(false);
    PrawyPC->setCurrentIndex(GalazPosrTS);
    WyczyscStronePodsumowujaca();
    Wyniki_OcenyLB->Wyczysc();
    NazwaAktywnosciE->clear();
    NiePodlegaOcenieCB->setChecked(false);
    NiePodlegaOcenieCB->setEnabled(false);
}

void ZakladkaOcen::Wykonaj2SBClick() { OtworzMenuPrzycisku(Wykonaj2SB, OcenaPM); }

void ZakladkaOcen::ListaOcenCBChange()
{
    PokazCzekajTekst(QStringLiteral("Odczyt danych ..."));
    const int pozycja = ListaOcenCB->currentIndex();
    if (pozycja < 0)
        return;
    ::WybierzOcene(stan, uslugi, ListaOcenCB->itemData(pozycja).toInt());
    OdswiezDrzewo();
    emit WybranoOcene(pozycja);
    SchematTV->setEnabled(true);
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
    emit WybranoOsobe(Osoby_2CB->currentIndex());
    if (!BiezacaOcena(stan))
        return;
    OdswiezDrzewo();
    SchematTVChange();
}

void ZakladkaOcen::PoprzedniaOsoba()
{
    if (Osoby_2CB->currentIndex() <= 0)
        return;
    Osoby_2CB->setCurrentIndex(Osoby_2CB->currentIndex() - 1);
    Osoby_2CBChange();
    emit PrzejscieDoOsoby();
}

void ZakladkaOcen::NastepnaOsoba()
{
    // With none chosen yet, the next one is the first.
    if (Osoby_2CB->currentIndex() >= Osoby_2CB->count() - 1)
        return;
    Osoby_2CB->setCurrentIndex(Osoby_2CB->currentIndex() + 1);
    Osoby_2CBChange();
    emit PrzejscieDoOsoby();
}

KontekstRozwijania ZakladkaOcen::Kontekst() { return KontekstGrupy(stan, &uzupelnianie); }
