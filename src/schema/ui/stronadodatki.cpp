/*
 * Builds and runs a page that edits a grading schema's scales, reference levels, auxiliary word
 * lists, general information and designations of the person graded. The constructor makes the
 * controls once; PodepnijSchemat, WypelnijSkale and WypelnijPoziomy load them from
 * stan.DokumentSchematu. Edits go into that document and mark the state with
 * ZmianaSchematu::Dodatki, and changed scales and levels are also announced by signals. A new
 * level is only announced, not written here. Rows of the scale and level lists double as positions
 * in the document, so both must keep the same order.
 */
#include "schema/ui/stronadodatki.h"

#include "core/slowniki/odmiany.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/tmainform.h"
#include "core/ui/slowniki/todmiananazwiskaform.h"
#include "core/ui/wspolne/kontrolki.h"
#include "core/ui/wspolne/ttekstform.h"
#include "core/wspolne/daty.h"
#include "core/wspolne/komunikaty.h"
#include "core/xml/listainfo.h"
#include "core/xml/prototypy.h"
#include "schema/dodatkischematu.h"
#include "schema/stanschematu.h"
#include "schema/ui/dialogischematu.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int RolaId = Qt::UserRole;
const QString AtrybutId = QStringLiteral("ID");
const QString AtrybutNazwa = QStringLiteral("NAZWA");

QGroupBox* Grupa(const QString& tytul, QLayout* uklad)
{
    auto* grupa = new QGroupBox(tytul);
    grupa->setLayout(uklad);
    return grupa;
}

// A list with its button "new" below it.
QGroupBox* Grupa(const QString& tytul, QListWidget* lista, QPushButton* przycisk)
{
    auto* uklad = new QVBoxLayout;
    uklad->addWidget(lista);
    uklad->addWidget(przycisk, 0, Qt::AlignRight);
    return Grupa(tytul, uklad);
}

QPushButton* Przycisk(const QString& tekst, const QString& podpowiedz)
{
    auto* przycisk = new QPushButton(tekst);
    przycisk->setToolTip(podpowiedz);
    return przycisk;
}

// A right-click on an item selects it and pops up the menu; elsewhere
// nothing happens.
void MenuListy(QListWidget* lista, QMenu* menu, const std::function<void()>& przed = {})
{
    lista->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is the context object, so the connection ends with it, and [=] copies przed, whose
    // original may be a temporary. The row becomes current before przed runs and the menu opens,
    // because the menu commands act on the current row.
    QObject::connect(lista, &QWidget::customContextMenuRequested, menu, [=](const QPoint& punkt) {
        QListWidgetItem* element = lista->itemAt(punkt);
        if (!element)
            return;
        lista->setCurrentItem(element);
        if (przed)
            przed();
        menu->popup(lista->viewport()->mapToGlobal(punkt));
    });
}

QString TekstDaty(const XmlWezel& data) { return DataSlownie(DataSchematu(data.Tekst())); }

} // namespace

StronaDodatki::StronaDodatki(
    StanSchematu& stan, DialogiProgramu& dialogi, DialogiSchematu& dialogiSchematu, QWidget* rodzic)
    : QWidget(rodzic)
    , stan(stan)
    , dialogi(dialogi)
    , dialogiSchematu(dialogiSchematu)
{
    // NazwijKontrolki has to come last, as it reads the member pointers that the Utworz functions
    // fill.
    setObjectName(QStringLiteral("StronaDodatki"));
    auto* uklad = new QGridLayout(this);
    uklad->addWidget(UtworzSkale(), 0, 0);
    uklad->addWidget(UtworzPoziomy(), 1, 0);
    uklad->addWidget(UtworzWyrazenia(), 0, 1, 2, 1);
    uklad->addWidget(UtworzInformacje(), 0, 2);
    uklad->addWidget(UtworzOkreslenie(), 1, 2);
    NazwijKontrolki();
}

void StronaDodatki::NazwijKontrolki()
{
    ::NazwijKontrolki({ { SkaleOcenLB, "SkaleOcenLB" }, { UtworzSkaleOcenB, "UtworzSkaleOcenB" },
        { SkaleOcenPM, "SkaleOcenPM" }, { PunktyOcenyLB, "PunktyOcenyLB" }, { UtworzPunktB, "UtworzPunktB" },
        { PunktyOcenyPM, "PunktyOcenyPM" }, { PoziomDoGoryMI, "PoziomDoGoryMI" },
        { PoziomWDolMI, "PoziomWDolMI" }, { AutorzyM, "AutorzyM" }, { TypFrazyCB, "TypFrazyCB" },
        { FrazyPomocniczeLB, "FrazyPomocniczeLB" }, { DodajFrazePB, "DodajFrazePB" },
        { Mezczyzni2SB, "Mezczyzni2SB" }, { Kobiety2SB, "Kobiety2SB" },
        { FrazyPomocniczePM, "FrazyPomocniczePM" }, { UsunFrazeMI, "UsunFrazeMI" }, { DataUL, "DataUL" },
        { DataML, "DataML" }, { KomentarzM, "KomentarzM" }, { OkreslenieUczniaOnE, "OkreslenieUczniaOnE" },
        { OkreslenieUczniaOnaE, "OkreslenieUczniaOnaE" }, { PrzypadkiOnB, "PrzypadkiOnB" },
        { PrzypadkiOnaB, "PrzypadkiOnaB" } });
}

QWidget* StronaDodatki::UtworzSkale()
{
    SkaleOcenLB = new QListWidget;
    UtworzSkaleOcenB = Przycisk(QStringLiteral("Nowa"), QStringLiteral("Nowa skala ocen"));
    SkaleOcenPM = UtworzMenu(
        SkaleOcenLB, UtworzSkaleOcenB, &StronaDodatki::UtworzSkaleOcenBClick, &StronaDodatki::ModyfikujSkale);
    MenuListy(SkaleOcenLB, SkaleOcenPM);
    connect(SkaleOcenLB, &QListWidget::itemClicked, this,
        [this](QListWidgetItem* element) { emit KliknietoSkale(element->data(RolaId).toString()); });
    return Grupa(QStringLiteral("Skale ocen:"), SkaleOcenLB, UtworzSkaleOcenB);
}

// One pair of handlers serves the menu, the button and the activation of a row. setDefaultAction
// only marks the entry within the menu, so itemActivated needs its own connection. The list and
// the button must exist before the call.
QMenu* StronaDodatki::UtworzMenu(
    QListWidget* lista, QPushButton* przycisk, Polecenie dodaj, Polecenie modyfikuj)
{
    auto* menu = new QMenu(this);
    menu->addAction(QStringLiteral("Dodaj"), this, dodaj);
    menu->setDefaultAction(menu->addAction(QStringLiteral("Modyfikuj"), this, modyfikuj));
    connect(lista, &QListWidget::itemActivated, this, modyfikuj);
    connect(przycisk, &QPushButton::clicked, this, dodaj);
    return menu;
}

QWidget* StronaDodatki::UtworzPoziomy()
{
    PunktyOcenyLB = new QListWidget;
    UtworzPunktB = Przycisk(QStringLiteral("Nowy"), QStringLiteral("Nowy poziom odniesienia"));
    PunktyOcenyPM = UtworzMenu(
        PunktyOcenyLB, UtworzPunktB, &StronaDodatki::UtworzPunktBClick, &StronaDodatki::ZmienNazwePoziomu);
    PunktyOcenyPM->addSeparator();
    PoziomDoGoryMI
        = PunktyOcenyPM->addAction(QStringLiteral("Przesuń do góry"), this, [this] { PrzesunPoziom(true); });
    PoziomWDolMI
        = PunktyOcenyPM->addAction(QStringLiteral("Przesuń w dół"), this, [this] { PrzesunPoziom(false); });
    MenuListy(PunktyOcenyLB, PunktyOcenyPM, [this] {
        // With three levels, row 0 can only go down, row 1 both ways and row 2 only up; a single
        // level has both entries disabled. setCurrentItem does not send itemClicked, so the
        // right-click emits the signal here.
        const int wiersz = PunktyOcenyLB->currentRow();
        PoziomDoGoryMI->setEnabled(wiersz > 0);
        PoziomWDolMI->setEnabled(wiersz < PunktyOcenyLB->count() - 1);
        emit KliknietoPoziom();
    });
    connect(PunktyOcenyLB, &QListWidget::itemClicked, this, &StronaDodatki::KliknietoPoziom);
    return Grupa(QStringLiteral("Poziom odniesienia:"), PunktyOcenyLB, UtworzPunktB);
}

QWidget* StronaDodatki::UtworzWyrazenia()
{
    // The index in this box is the kind number given to ListaPomocnicza, so the texts must stand
    // in the order of those lists. The data 1 is the marker OznaczRodzajFraz uses for an empty
    // list.
    TypFrazyCB = new QComboBox;
    for (const QString& rodzaj : { QStringLiteral("Spójniki dla zdań zgodnych"),
             QStringLiteral("Spójniki dla zdań przeciwstawnych"), QStringLiteral("Określenia zmian w czasie"),
             QStringLiteral("Odniesienie do innych członków grupy") })
        TypFrazyCB->addItem(rodzaj, 1);
    // The first entry added to an empty combo box becomes current; -1 undoes that, so
    // WypelnijFrazyPomocnicze returns early until a kind is chosen.
    TypFrazyCB->setCurrentIndex(-1);
    FrazyPomocniczeLB = new QListWidget;
    // Without tracking, move events come only while a button is held. The filter sits on the
    // viewport, because that widget receives the list's mouse events.
    FrazyPomocniczeLB->setMouseTracking(true);
    FrazyPomocniczeLB->viewport()->installEventFilter(this);
    DodajFrazePB = Przycisk(QStringLiteral("Nowe"), QStringLiteral("Nowe wyrażenie"));
    DodajFrazePB->setEnabled(false);
    Mezczyzni2SB = new QToolButton;
    Mezczyzni2SB->setToolTip(QStringLiteral("Rodzaj męski"));
    Kobiety2SB = new QToolButton;
    Kobiety2SB->setToolTip(QStringLiteral("Rodzaj żeński"));
    for (QToolButton* przycisk : { Mezczyzni2SB, Kobiety2SB }) {
        przycisk->setCheckable(true);
        // Checked before toggled is connected, so DopilnujPrzycisku does not run while the page is
        // still being built.
        przycisk->setChecked(true);
        connect(przycisk, &QToolButton::toggled, this,
            [this, przycisk](bool wlaczony) { DopilnujPrzycisku(przycisk, wlaczony); });
    }
    Mezczyzni2SB->setText(QStringLiteral("on"));
    Kobiety2SB->setText(QStringLiteral("ona"));
    FrazyPomocniczePM = UtworzMenu(
        FrazyPomocniczeLB, DodajFrazePB, &StronaDodatki::DodajFrazePBClick, &StronaDodatki::ModyfikujFraze);
    FrazyPomocniczePM->addSeparator();
    UsunFrazeMI = FrazyPomocniczePM->addAction(QStringLiteral("Usuń"), this, &StronaDodatki::UsunFraze);
    MenuListy(FrazyPomocniczeLB, FrazyPomocniczePM);
    // activated comes from the user's choice and not from setCurrentIndex, which is why
    // PodepnijSchemat fills the list itself.
    connect(TypFrazyCB, &QComboBox::activated, this, &StronaDodatki::WypelnijFrazyPomocnicze);

    auto* uklad = new QVBoxLayout;
    uklad->addWidget(TypFrazyCB);
    uklad->addWidget(new QLabel(QStringLiteral("Wyrażenia:")));
    uklad->addWidget(FrazyPomocniczeLB, 1);
    auto* dol = new QHBoxLayout;
    dol->addWidget(new QLabel(QStringLiteral("pokazywane:")));
    dol->addWidget(Mezczyzni2SB);
    dol->addWidget(Kobiety2SB);
    dol->addStretch();
    dol->addWidget(DodajFrazePB);
    uklad->addLayout(dol);
    return Grupa(QStringLiteral("Rodzaje wyrażeń pomocniczych:"), uklad);
}

QWidget* StronaDodatki::UtworzInformacje()
{
    DataUL = new QLabel;
    DataML = new QLabel;
    AutorzyM = new QPlainTextEdit;
    KomentarzM = new QPlainTextEdit;
    // The element is looked up at each change, so the text goes into the document the state holds
    // at that moment. setPlainText sends textChanged too; without wypelnianie, showing a schema
    // would write to it and mark it as changed.
    const auto pisz = [this](QPlainTextEdit* pole, const QString& element) {
        connect(pole, &QPlainTextEdit::textChanged, this, [this, pole, element] {
            if (wypelnianie)
                return;
            WezelInfo(stan.DokumentSchematu).Dziecko(element).UstawTekst(pole->toPlainText());
            stan.OznaczZmiane(ZmianaSchematu::Dodatki);
        });
    };
    pisz(AutorzyM, QStringLiteral("AUTORZY"));
    pisz(KomentarzM, QStringLiteral("KOMENTARZ"));
    auto* uklad = new QGridLayout;
    uklad->addWidget(new QLabel(QStringLiteral("Autorzy schematu oceniania:")), 0, 0, 1, 2);
    uklad->addWidget(AutorzyM, 1, 0, 1, 2);
    uklad->addWidget(new QLabel(QStringLiteral("Utw.:")), 2, 0);
    uklad->addWidget(DataUL, 2, 1);
    uklad->addWidget(new QLabel(QStringLiteral("Zmod.:")), 3, 0);
    uklad->addWidget(DataML, 3, 1);
    uklad->addWidget(new QLabel(QStringLiteral("Opis / przeznaczenie:")), 4, 0, 1, 2);
    uklad->addWidget(KomentarzM, 5, 0, 1, 2);
    return Grupa(QStringLiteral("Informacje o schemacie oceniania:"), uklad);
}

QWidget* StronaDodatki::UtworzOkreslenie()
{
    auto* uklad = new QGridLayout;
    const auto wiersz = [&](bool meski, QLineEdit*& pole, QPushButton*& przycisk) {
        auto* obraz = new QLabel(meski ? QStringLiteral("on") : QStringLiteral("ona"));
        obraz->setToolTip(meski ? QStringLiteral("Rodzaj męski") : QStringLiteral("Rodzaj żeński"));
        pole = new QLineEdit;
        przycisk = new QPushButton(QStringLiteral("Przypadki"));
        // textEdited is sent for typing but not for setText, so PokazOkreslenie needs no guard
        // such as wypelnianie. The field edits the first of the designation's attributes, while
        // Przypadki hands the whole list to its dialog.
        connect(pole, &QLineEdit::textEdited, this, [this, meski](const QString& tekst) {
            Okreslenie(meski).UstawAtrybut(AtrybutyOkreslenia().first(), tekst);
            stan.OznaczZmiane(ZmianaSchematu::Dodatki);
        });
        connect(przycisk, &QPushButton::clicked, this, [this, meski] { Przypadki(meski); });
        const int r = meski ? 0 : 1;
        uklad->addWidget(obraz, r, 0);
        uklad->addWidget(pole, r, 1);
        uklad->addWidget(przycisk, r, 2);
    };
    wiersz(true, OkreslenieUczniaOnE, PrzypadkiOnB);
    wiersz(false, OkreslenieUczniaOnaE, PrzypadkiOnaB);
    return Grupa(QStringLiteral("Ogólne określenie ocenianego:"), uklad);
}

// Binding ------------------------------------------------------------------------

void StronaDodatki::UstawObrazy(const QList<QIcon>& nowe)
{
    obrazy = nowe;
    // The markers stay in the item data, so pictures may arrive before or after them: a kind
    // marked 1 gets the picture at index 1. value() gives an empty icon when the list has no such
    // index.
    for (int rodzaj = 0; rodzaj < TypFrazyCB->count(); ++rodzaj)
        TypFrazyCB->setItemIcon(rodzaj, obrazy.value(TypFrazyCB->itemData(rodzaj).toInt()));
}

void StronaDodatki::WlaczEdycjeSkal(bool wlacz)
{
    // The button's enabled state is also the switch both scale commands test, since activating a
    // row reaches ModyfikujSkale without the menu.
    UtworzSkaleOcenB->setEnabled(wlacz);
    SkaleOcenPM->setEnabled(wlacz);
}

// Has to run again after the document is replaced: stan.BiezacaListaPomocnicza would otherwise
// still refer to a list of the previous one. Scales and levels are not loaded here but by
// WypelnijSkale and WypelnijPoziomy.
void StronaDodatki::PodepnijSchemat()
{
    for (int rodzaj = 0; rodzaj < LiczbaRodzajowWyrazen; ++rodzaj)
        OznaczRodzajFraz(rodzaj);
    TypFrazyCB->setCurrentIndex(0);
    WypelnijFrazyPomocnicze();
    PokazOkreslenie();
    PokazInfo();
    PokazDaty();
}

void StronaDodatki::PokazInfo()
{
    wypelnianie = true;
    const XmlWezel info = WezelInfo(stan.DokumentSchematu);
    AutorzyM->setPlainText(info.Dziecko(QStringLiteral("AUTORZY")).Tekst());
    KomentarzM->setPlainText(info.Dziecko(QStringLiteral("KOMENTARZ")).Tekst());
    wypelnianie = false;
}

void StronaDodatki::PokazOkreslenie()
{
    OkreslenieUczniaOnE->setText(Okreslenie(true).Atrybut(AtrybutyOkreslenia().first()));
    OkreslenieUczniaOnaE->setText(Okreslenie(false).Atrybut(AtrybutyOkreslenia().first()));
}

void StronaDodatki::PokazDaty()
{
    const XmlWezel info = WezelInfo(stan.DokumentSchematu);
    DataUL->setText(TekstDaty(info.Dziecko(QStringLiteral("DATAU"))));
    DataML->setText(TekstDaty(info.Dziecko(QStringLiteral("DATAM"))));
}

// The choice is by position, child 0 for the masculine form and child 1 for the feminine, so the
// order of these elements matters.
XmlWezel StronaDodatki::Okreslenie(bool meski) const { return stan.Oceniani().Dziecko(meski ? 0 : 1); }

// Scales ----------------------------------------------------------------------------

void StronaDodatki::WypelnijSkale()
{
    // Rows follow the document order and must not be sorted, because ModyfikujSkale uses the row
    // as the position of the scale.
    SkaleOcenLB->clear();
    for (const XmlWezel& skala : WezelSkale(stan.DokumentSchematu).Dzieci())
        (new QListWidgetItem(skala.Atrybut(AtrybutNazwa), SkaleOcenLB))
            ->setData(RolaId, skala.Atrybut(AtrybutId));
}

// Repeats the editor until the name is free, or returns false when the user gives up. pomijana is
// the position left out of the name check, -1 for a new scale: the scale at position 2 may keep
// its own name, but the name of position 0 shows komunikat and opens the editor again on the same
// element. Callers read the edited name from their own XmlWezel, so the copy passed here must
// refer to the same element.
bool StronaDodatki::EdytujDoSkutku(XmlWezel skala, int pomijana, const QString& komunikat)
{
    while (dialogiSchematu.EdytujSkale(skala, this)) {
        if (!NazwaUzyta(NazwySkal(stan.DokumentSchematu), skala.Atrybut(AtrybutNazwa), pomijana))
            return true;
        PokazBlad(komunikat);
    }
    return false;
}

void StronaDodatki::UtworzSkaleOcenBClick()
{
    if (!UtworzSkaleOcenB->isEnabled())
        return;
    XmlWezel skala = KopiaPrototypu(stan.DokumentSchematu, Prototyp::SO);
    // The editor works on the element while it runs, so the schema counts
    // as changed whatever the answer.
    stan.OznaczZmiane(ZmianaSchematu::Dodatki);
    if (!EdytujDoSkutku(skala, -1, QStringLiteral("Podana nazwa skali została już użyta!")))
        return;
    const QString id = DodajSkale(stan.DokumentSchematu, skala);
    (new QListWidgetItem(skala.Atrybut(AtrybutNazwa), SkaleOcenLB))->setData(RolaId, id);
    emit ZmienionoSkale(id);
}

void StronaDodatki::ModyfikujSkale()
{
    QListWidgetItem* element = SkaleOcenLB->currentItem();
    if (!element || !UtworzSkaleOcenB->isEnabled())
        return;
    const int pozycja = SkaleOcenLB->row(element);
    const XmlWezel stara = WezelSkale(stan.DokumentSchematu).Dziecko(pozycja);
    if (!stara)
        return;
    stan.OznaczZmiane(ZmianaSchematu::Dodatki);
    // The editor gets a clone, so giving up leaves the scale in the document as it was.
    XmlWezel kopia = stara.Klonuj();
    if (!EdytujDoSkutku(kopia, pozycja, QStringLiteral("Podana nazwa skali została już użyta")))
        return;
    // The ID is read before ZastapSkale puts the copy in the place of the old element.
    const QString id = stara.Atrybut(AtrybutId);
    ZastapSkale(stan.DokumentSchematu, pozycja, kopia);
    element->setText(kopia.Atrybut(AtrybutNazwa));
    emit ZmienionoSkale(id);
}

// Levels ----------------------------------------------------------------------------

void StronaDodatki::WypelnijPoziomy()
{
    // The row is read before clear() resets it and is kept if it still exists. If row 4 was
    // current and three levels remain, row 0 is taken; an empty list gives -1. The state's current
    // level then follows the selection.
    int wybrany = PunktyOcenyLB->currentRow();
    PunktyOcenyLB->clear();
    for (const XmlWezel& poziom : WezelPunkty(stan.DokumentSchematu).Dzieci())
        (new QListWidgetItem(poziom.Tekst(), PunktyOcenyLB))->setData(RolaId, poziom.Atrybut(AtrybutId));
    if (wybrany < 0 || wybrany >= PunktyOcenyLB->count())
        wybrany = PunktyOcenyLB->count() > 0 ? 0 : -1;
    PunktyOcenyLB->setCurrentRow(wybrany);
    stan.BiezacyPoziom = WybranyPoziom();
}

// Moves only the selection: no signal is sent and stan.BiezacyPoziom is not written. When no row
// has the ID, the selection stays as it was.
bool StronaDodatki::WybierzPoziom(const QString& idPoziomu)
{
    for (int i = 0; i < PunktyOcenyLB->count(); ++i)
        if (PunktyOcenyLB->item(i)->data(RolaId).toString() == idPoziomu) {
            PunktyOcenyLB->setCurrentRow(i);
            return true;
        }
    return false;
}

QString StronaDodatki::WybranyPoziom() const
{
    const QListWidgetItem* element = PunktyOcenyLB->currentItem();
    // In Qt the current item need not be selected, so both are checked; with no selected row the
    // result is an empty string.
    return element && element->isSelected() ? element->data(RolaId).toString() : QString();
}

// Asks until the text is accepted, or returns nullopt on cancelling. Each further round starts
// from the text last typed. zajety is called only for a text that TekstDozwolony accepts; it
// returns true for a taken one and shows the message itself. An empty function skips that check.
std::optional<QString> StronaDodatki::Zapytaj(
    const QString& tekst, const QString& podpis, const std::function<bool(const QString&)>& zajety)
{
    QString wpisany = tekst;
    for (;;) {
        const std::optional<QString> odpowiedz = dialogi.Dialog<TTekstFORM>().WprowadzTekst(wpisany, podpis);
        if (!odpowiedz)
            return std::nullopt;
        wpisany = *odpowiedz;
        // A text of blanks alone is asked for again, as a taken one is.
        if (TekstDozwolony(wpisany) && !(zajety && zajety(wpisany)))
            return wpisany;
    }
}

void StronaDodatki::UtworzPunktBClick()
{
    const auto nazwa = Zapytaj({}, QStringLiteral("Podaj nazwę poziomu:"), [this](const QString& nazwa) {
        if (!NazwaUzyta(NazwyPoziomow(stan.DokumentSchematu), nazwa))
            return false;
        PokazBlad(QStringLiteral("Podana nazwa została już użyta"));
        return true;
    });
    if (nazwa)
        emit NowyPoziom(*nazwa);
}

void StronaDodatki::ZmienNazwePoziomu()
{
    QListWidgetItem* element = PunktyOcenyLB->currentItem();
    if (!element)
        return;
    // The level's own position is left out of the name check, so confirming the unchanged name is
    // accepted.
    const int pozycja = PunktyOcenyLB->row(element);
    const QString stara = element->text();
    const auto nazwa
        = Zapytaj(stara, QStringLiteral("Nowa nazwa poziomu:"), [this, pozycja](const QString& nazwa) {
              if (!NazwaUzyta(NazwyPoziomow(stan.DokumentSchematu), nazwa, pozycja))
                  return false;
              PokazBlad(QStringLiteral("Podana nazwa poziomu odniesienia została już użyta!"));
              return true;
          });
    if (nazwa)
        ::ZmienNazwePoziomu(stan.DokumentSchematu, pozycja, *nazwa);
    stan.OznaczZmiane(ZmianaSchematu::Dodatki);
    emit ZmienionoPoziomy();
}

void StronaDodatki::PrzesunPoziom(bool wGore)
{
    // The leading :: calls the free function, which this method's name would otherwise hide. When
    // it returns false, the state is not marked and no signal goes out.
    if (!::PrzesunPoziom(stan.DokumentSchematu, PunktyOcenyLB->currentRow(), wGore))
        return;
    stan.OznaczZmiane(ZmianaSchematu::Dodatki);
    emit ZmienionoPoziomy();
}

// Word lists -------------------------------------------------------------------------

void StronaDodatki::OznaczRodzajFraz(int rodzaj)
{
    // 1 stands for an empty list and 0 for one with entries, and the same number picks the
    // picture. Call this after adding or deleting an entry, when the count may have left or
    // reached 0.
    const int znacznik = ListaPomocnicza(stan.DokumentSchematu, rodzaj).LiczbaDzieci() == 0 ? 1 : 0;
    TypFrazyCB->setItemData(rodzaj, znacznik);
    TypFrazyCB->setItemIcon(rodzaj, obrazy.value(znacznik));
}

void StronaDodatki::WypelnijFrazyPomocnicze()
{
    if (TypFrazyCB->currentIndex() < 0)
        return;
    DodajFrazePB->setEnabled(true);
    // Adding, changing and deleting entries work on this list from the state, so it has to change
    // together with the kind shown in the combo box.
    stan.BiezacaListaPomocnicza = ListaPomocnicza(stan.DokumentSchematu, TypFrazyCB->currentIndex());
    PokazWpisy({});
}

void StronaDodatki::PokazWpisy(const QString& wybraneId)
{
    // The entries are sorted before any row is made; wybrany goes through SortujTeksty with them
    // and is then used as the row to select, -1 for none. The ID is carried as a number, "12"
    // becoming 12, so it must be plain decimal for the handlers to read back the same text.
    ListaTekstow wpisy;
    int wybrany = -1;
    for (const XmlWezel& wpis : stan.BiezacaListaPomocnicza.Dzieci()) {
        const int i = wpisy.Dodaj(wpis.Tekst(), TInfo(wpis.Atrybut(AtrybutId).toInt()));
        if (wpis.Atrybut(AtrybutId) == wybraneId)
            wybrany = i;
    }
    SortujTeksty(wpisy, wybrany);
    FrazyPomocniczeLB->clear();
    for (int i = 0; i < wpisy.Liczba(); ++i)
        (new QListWidgetItem(wpisy.Tekst(i), FrazyPomocniczeLB))->setData(RolaId, wpisy.Info(i)->Id);
    FrazyPomocniczeLB->setCurrentRow(wybrany);
}

void StronaDodatki::DopilnujPrzycisku(QToolButton* przycisk, bool wlaczony)
{
    QToolButton* drugi = przycisk == Mezczyzni2SB ? Kobiety2SB : Mezczyzni2SB;
    // At least one of the two buttons stays checked. If only "on" is checked and gets clicked,
    // toggled(false) arrives here; setChecked(true) runs this method again with true, and that
    // inner call refills the list, so the outer one just returns.
    if (!wlaczony && !drugi->isChecked()) {
        przycisk->setChecked(true);
        return;
    }
    WypelnijFrazyPomocnicze();
}

void StronaDodatki::DodajFrazePBClick()
{
    if (TypFrazyCB->currentIndex() < 0) {
        PokazBlad(QStringLiteral("Należy wybrać rodzaj wyrażenia pomocniczego!"));
        return;
    }
    const auto tekst = Zapytaj({}, QStringLiteral("Wprowadź wyrażenie:"), {});
    if (!tekst)
        return;
    const QString id = DodajWpis(stan.DokumentSchematu, stan.BiezacaListaPomocnicza, *tekst);
    // Done after DodajWpis: a first entry takes the count from 0 to 1 and the marker from 1 to 0.
    // PokazWpisy then rebuilds the list, which puts the new text in its sorted place and selects
    // it.
    OznaczRodzajFraz(TypFrazyCB->currentIndex());
    PokazWpisy(id);
    stan.OznaczZmiane(ZmianaSchematu::Dodatki);
}

void StronaDodatki::ModyfikujFraze()
{
    QListWidgetItem* element = FrazyPomocniczeLB->currentItem();
    if (!element)
        return;
    // The ID is copied out first, because PokazWpisy clears the list and so destroys element. The
    // kind's marker needs no refresh here, as changing a text does not change the number of
    // entries.
    const QString id = element->data(RolaId).toString();
    const auto tekst = Zapytaj(element->text(), QStringLiteral("Wprowadź wyrażenie:"), {});
    if (!tekst || !ZmienWpis(stan.BiezacaListaPomocnicza, id, *tekst))
        return;
    PokazWpisy(id);
    stan.OznaczZmiane(ZmianaSchematu::Dodatki);
}

void StronaDodatki::UsunFraze()
{
    QListWidgetItem* element = FrazyPomocniczeLB->currentItem();
    if (!element || !UsunWpis(stan.BiezacaListaPomocnicza, element->data(RolaId).toString()))
        return;
    // Deleting a QListWidgetItem also removes its row, and the other rows keep their order, so the
    // list is not rebuilt. Deleting the last entry turns the kind's marker to 1.
    delete element;
    OznaczRodzajFraz(TypFrazyCB->currentIndex());
    stan.OznaczZmiane(ZmianaSchematu::Dodatki);
}

bool StronaDodatki::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // The type test is what makes the cast to QMouseEvent valid. The move is only observed: the
    // base class decides the result, so the viewport still handles the event.
    if (obiekt == FrazyPomocniczeLB->viewport() && zdarzenie->type() == QEvent::MouseMove) {
        const QPoint punkt = static_cast<QMouseEvent*>(zdarzenie)->position().toPoint();
        TMainFORM::HintDlugiegoTekstu(FrazyPomocniczeLB, this, 8, punkt.x(), punkt.y());
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}

// Designation ------------------------------------------------------------------------

void StronaDodatki::Przypadki(bool meski)
{
    const QString tytul = meski ? QStringLiteral("Ogólne określenie ocenianego (on)")
                                : QStringLiteral("Ogólne określenie ocenianego (ona)");
    // The dialog gets the element and the attribute names to edit; when it returns false, the
    // schema is not marked as changed.
    if (dialogi.Dialog<TOdmianaNazwiskaFORM>().EdytujOdmiane(
            Okreslenie(meski), tytul, AtrybutyOkreslenia(), false))
        stan.OznaczZmiane(ZmianaSchematu::Dodatki);
}
