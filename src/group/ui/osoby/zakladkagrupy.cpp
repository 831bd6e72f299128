/*
 * Builds the "Grupa" tab and carries the user's actions on it into the group's state and the
 * dictionaries. The list widgets are only views: an action goes through a dialog or a function
 * working on the state, then the list is filled again and the selection restored by pupil id or
 * dictionary entry, because row numbers shift. A change that can alter the pupils' rows or their
 * order ends with ZmienionoListeOsob, so that listeners can follow the new positions.
 * PodepnijDokument comes first for each group, since it loads the dictionary lists the other
 * actions rely on.
 */
#include "group/ui/osoby/zakladkagrupy.h"

#include "core/program/srodowisko.h"
#include "core/slowniki/odmiany.h"
#include "core/slowniki/slowniki.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/slowniki/poleplci.h"
#include "core/ui/slowniki/tmiejscowoscform.h"
#include "core/ui/slowniki/todmianaimieniaform.h"
#include "core/ui/slowniki/todmiananazwiskaform.h"
#include "core/ui/wspolne/listy.h"
#include "core/wspolne/komunikaty.h"
#include "group/stangrupy.h"
#include "group/ui/osoby/tdaneosoboweform.h"
#include "group/ui/osoby/wymianaosob.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString TytulMiejsca = QStringLiteral("Dane miejsca urodzenia");

// Buttons and edits are made without a parent here; the layout they are put into gives them one.
QPushButton* Przycisk(const QString& tekst, const QString& nazwa)
{
    auto* przycisk = new QPushButton(tekst);
    przycisk->setObjectName(nazwa);
    return przycisk;
}

QLineEdit* Pole(const QString& nazwa)
{
    auto* pole = new QLineEdit;
    pole->setObjectName(nazwa);
    return pole;
}

QGroupBox* Grupa(const QString& tytul, QWidget* lista, QPushButton* przycisk)
{
    auto* grupa = new QGroupBox(tytul);
    auto* uklad = new QVBoxLayout(grupa);
    uklad->addWidget(lista);
    uklad->addWidget(przycisk, 0, Qt::AlignRight);
    return grupa;
}

// A right click selects what is under the mouse, none when nothing is,
// before the menu opens.
void MenuPodMysza(QAbstractItemView* lista, QMenu* menu, const std::function<bool()>& pokazac)
{
    lista->setContextMenuPolicy(Qt::CustomContextMenu);
    // Capturing by value gives the lambda its own copy of pokazac, which the callers pass as a
    // temporary that is gone by the time of the click.
    QObject::connect(lista, &QWidget::customContextMenuRequested, menu, [=](const QPoint& punkt) {
        const QModelIndex pod = lista->indexAt(punkt);
        if (pod.isValid())
            lista->setCurrentIndex(pod);
        else
            lista->clearSelection();
        // pokazac is asked after the selection has moved, so it judges the row just clicked. In an
        // item view the position is relative to the viewport, which is why the viewport maps it.
        if (pokazac())
            menu->popup(lista->viewport()->mapToGlobal(punkt));
    });
}

// Each item carries its entry.
void WypelnijSlownik(QListWidget* lista, const ListaTekstow& pozycje)
{
    lista->clear();
    for (int i = 0; i < pozycje.Liczba(); ++i) {
        auto* element = new QListWidgetItem(pozycje.Tekst(i), lista);
        element->setData(Qt::UserRole, WpisPozycji(pozycje, i));
    }
}

// A negative entry, or one the list does not hold, leaves nothing selected.
void WybierzWpis(QListWidget* lista, int wpis)
{
    lista->clearSelection();
    for (int i = 0; i < lista->count(); ++i)
        if (wpis >= 0 && lista->item(i)->data(Qt::UserRole).toInt() == wpis)
            lista->setCurrentRow(i);
}

int WybranyWpis(const QListWidget* lista)
{
    // The selection is read and not the current item, because clearSelection leaves the current
    // item where it was. After a right click on empty space the result is therefore -1.
    const QList<QListWidgetItem*> wybrane = lista->selectedItems();
    return wybrane.isEmpty() ? -1 : wybrane.first()->data(Qt::UserRole).toInt();
}

} // namespace

ZakladkaGrupy::ZakladkaGrupy(
    TStanGrupy& stan, DialogiProgramu& dialogi, UslugiRaportow* uslugi, QWidget* rodzic)
    : QWidget(rodzic)
    , stan(stan)
    , dialogi(dialogi)
    , uslugi(uslugi)
    , wymiana(UtworzWymianeOsob(stan, uslugi, dialogi))
{
    setObjectName(QStringLiteral("DaneUczniowTS"));
    // slowniki is also handed by reference to TDaneOsoboweFORM, so an entry added from that dialog
    // is announced in the same way as one added on this tab.
    slowniki.PoNowymWpisie = [this] { emit NoweWpisySlownikow(); };
    auto* uklad = new QHBoxLayout(this);
    uklad->addWidget(UtworzDaneGrupy());
    uklad->addWidget(UtworzOsoby(), 1);
    uklad->addWidget(UtworzSlowniki());
}

// Destroying wymiana needs the full definition of WymianaOsob, which wymianaosob.h brings in here.
ZakladkaGrupy::~ZakladkaGrupy() = default;

QWidget* ZakladkaGrupy::UtworzDaneGrupy()
{
    NazwaZespoluE = Pole(QStringLiteral("NazwaZespoluE"));
    OceniajacyE = Pole(QStringLiteral("OceniajacyE"));
    DOUCB = new QComboBox;
    DOUCB->setObjectName(QStringLiteral("DOUCB"));
    DOUCB->setEditable(true);
    DOUCB->setInsertPolicy(QComboBox::NoInsert);
    DOUCB->setCompleter(nullptr);
    // The position of an item is the number of the form that the group's data hold, so the items
    // keep the order of FormyOkreslenia().
    DOUCB->addItems(FormyOkreslenia());
    OUczniaOnE = Pole(QStringLiteral("OUczniaOnE"));
    OUczniaOnaE = Pole(QStringLiteral("OUczniaOnaE"));
    OUczniaOnB = Przycisk(QStringLiteral("Przypadki"), QStringLiteral("OUczniaOnB"));
    OUczniaOnaB = Przycisk(QStringLiteral("Przypadki"), QStringLiteral("OUczniaOnaB"));

    auto* okreslenie = new QGroupBox(QStringLiteral("Określenie ocenianego:"));
    auto* siatka = new QGridLayout(okreslenie);
    siatka->addWidget(OUczniaOnE, 0, 0);
    siatka->addWidget(OUczniaOnB, 0, 1);
    siatka->addWidget(OUczniaOnaE, 1, 0);
    siatka->addWidget(OUczniaOnaB, 1, 1);
    auto* grupa = new QWidget;
    auto* formularz = new QFormLayout(grupa);
    formularz->setRowWrapPolicy(QFormLayout::WrapAllRows);
    formularz->addRow(QStringLiteral("Nazwa grupy:"), NazwaZespoluE);
    formularz->addRow(QStringLiteral("Oceniający:"), OceniajacyE);
    formularz->addRow(QStringLiteral("Forma określenia osoby:"), DOUCB);
    formularz->addRow(okreslenie);

    // Only the user's typing writes: the tab's own filling does not.
    connect(NazwaZespoluE, &QLineEdit::textEdited, this,
        [this](const QString& tekst) { UstawNazweGrupy(stan, tekst); });
    connect(OceniajacyE, &QLineEdit::textEdited, this,
        [this](const QString& tekst) { UstawOceniajacego(stan, tekst); });
    connect(OUczniaOnE, &QLineEdit::textEdited, this,
        [this](const QString& tekst) { UstawOkreslenie(stan, true, tekst); });
    connect(OUczniaOnaE, &QLineEdit::textEdited, this,
        [this](const QString& tekst) { UstawOkreslenie(stan, false, tekst); });
    connect(DOUCB, &QComboBox::activated, this, &ZakladkaGrupy::ZmienFormeOkreslenia);
    // Runs at each keystroke. indexOf finds only an item equal to the typed text, letter case
    // included, and gives -1 otherwise, so a half-typed form reaches ZmienFormeOkreslenia as -1
    // until the text is complete.
    connect(DOUCB->lineEdit(), &QLineEdit::textEdited, this,
        [this](const QString& tekst) { ZmienFormeOkreslenia(int(FormyOkreslenia().indexOf(tekst))); });
    // True goes with OUczniaOn and false with OUczniaOna, the same values UstawOkreslenie gets for
    // the two edits above.
    connect(OUczniaOnB, &QPushButton::clicked, this, [this] { OUczniaBClick(true); });
    connect(OUczniaOnaB, &QPushButton::clicked, this, [this] { OUczniaBClick(false); });
    return grupa;
}

QWidget* ZakladkaGrupy::UtworzOsoby()
{
    OsobyLV = new QTreeWidget;
    OsobyLV->setObjectName(QStringLiteral("OsobyLV"));
    OsobyLV->setRootIsDecorated(false);
    OsobyLV->setSelectionMode(QAbstractItemView::SingleSelection);
    OsobyLV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    OsobyLV->setHeaderLabels(KolumnyOsob());
    // Clicks on the header lead to SortujWgKolumny, and the widget's own sorting stays off. The
    // rows must stand in the order of Wiersze(), because WybranyWiersz gives a row number out as a
    // position in Osoby().
    OsobyLV->header()->setSectionsClickable(true);
    DodajOsobeSB = Przycisk(QStringLiteral("Nowy oceniany"), QStringLiteral("DodajOsobeSB"));

    OsobyPM = new QMenu(this);
    OsobyPM->addAction(QStringLiteral("Dodaj"), this, &ZakladkaGrupy::DodajOsobeSBClick);
    // The default action is the one a double click on a row performs, so the menu marks it as
    // such.
    OsobyPM->setDefaultAction(
        OsobyPM->addAction(QStringLiteral("Modyfikuj"), this, &ZakladkaGrupy::OsobyLVDblClick));
    OsobyPM->addAction(QStringLiteral("Usuń"), this, &ZakladkaGrupy::Usu1Click);
    // The menu opens only over a pupil's row. In an empty list the way to add one is the
    // DodajOsobeSB button.
    MenuPodMysza(OsobyLV, OsobyPM, [this] { return !WybranaOsoba().isEmpty(); });

    connect(DodajOsobeSB, &QPushButton::clicked, this, &ZakladkaGrupy::DodajOsobeSBClick);
    connect(OsobyLV, &QTreeWidget::itemDoubleClicked, this, &ZakladkaGrupy::OsobyLVDblClick);
    connect(OsobyLV->header(), &QHeaderView::sectionClicked, this, &ZakladkaGrupy::SortujWgKolumny);
    auto* grupa = new QWidget;
    auto* uklad = new QVBoxLayout(grupa);
    uklad->setContentsMargins({});
    uklad->addWidget(OsobyLV);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(DodajOsobeSB);
    przyciski->addStretch();
    // wymiana is made in the initializer list, before this method runs, so the test already tells
    // whether there is an exchange to offer.
    if (wymiana) {
        EksportujUczniowB = Przycisk(QStringLiteral("Eksportuj"), QStringLiteral("EksportujUczniowB"));
        ImportujUczniowB = Przycisk(QStringLiteral("Importuj"), QStringLiteral("ImportujUczniowB"));
        connect(EksportujUczniowB, &QPushButton::clicked, this, &ZakladkaGrupy::EksportujUczniowBClick);
        connect(ImportujUczniowB, &QPushButton::clicked, this, &ZakladkaGrupy::ImportujUczniowBClick);
        przyciski->addWidget(EksportujUczniowB);
        przyciski->addWidget(ImportujUczniowB);
    }
    uklad->addLayout(przyciski);
    return grupa;
}

QWidget* ZakladkaGrupy::UtworzSlowniki()
{
    SlownikImionLB = new QListWidget;
    SlownikImionLB->setObjectName(QStringLiteral("SlownikImionLB"));
    SlownikMiejscLB = new QListWidget;
    SlownikMiejscLB->setObjectName(QStringLiteral("SlownikMiejscLB"));
    DodajSLImieSB = Przycisk(QStringLiteral("Nowe imię"), QStringLiteral("DodajSLImieSB"));
    DodajSLMiejsceSB = Przycisk(QStringLiteral("Nowa miejscowość"), QStringLiteral("DodajSLMiejsceSB"));
    SLImionaPM = UtworzMenuSlownika(
        SlownikImionLB, &ZakladkaGrupy::DodajSLImieSBClick, &ZakladkaGrupy::SlownikImionLBDblClick);
    SLMiejscowosciPM = UtworzMenuSlownika(
        SlownikMiejscLB, &ZakladkaGrupy::DodajSLMiejsceSBClick, &ZakladkaGrupy::SlownikMiejscLBDblClick);
    connect(DodajSLImieSB, &QPushButton::clicked, this, &ZakladkaGrupy::DodajSLImieSBClick);
    connect(DodajSLMiejsceSB, &QPushButton::clicked, this, &ZakladkaGrupy::DodajSLMiejsceSBClick);
    auto* grupa = new QWidget;
    auto* uklad = new QVBoxLayout(grupa);
    uklad->setContentsMargins({});
    uklad->addWidget(Grupa(QStringLiteral("Imiona:"), SlownikImionLB, DodajSLImieSB));
    uklad->addWidget(
        Grupa(QStringLiteral("Miejscowniki nazw miejscowości:"), SlownikMiejscLB, DodajSLMiejsceSB));
    return grupa;
}

// Serves both dictionary lists, which differ only in the slots passed in. modyfikuj is used twice,
// for the menu item and for a double click.
QMenu* ZakladkaGrupy::UtworzMenuSlownika(
    QListWidget* lista, void (ZakladkaGrupy::*dodaj)(), void (ZakladkaGrupy::*modyfikuj)())
{
    auto* menu = new QMenu(this);
    menu->addAction(QStringLiteral("Dodaj"), this, dodaj);
    QAction* zmien = menu->addAction(QStringLiteral("Modyfikuj"), this, modyfikuj);
    menu->setDefaultAction(zmien);
    MenuPodMysza(lista, menu, [=] {
        // Unlike the pupils' menu, this one opens on empty space too, since "Dodaj" needs no item.
        // Only "Modyfikuj" is switched off there.
        zmien->setEnabled(!lista->selectedItems().isEmpty());
        return true;
    });
    connect(lista, &QListWidget::itemDoubleClicked, this, modyfikuj);
    return menu;
}

void ZakladkaGrupy::PodepnijDokument()
{
    // The sort column goes back to the first one before WypelnijOsoby, which reads it through
    // Wiersze(). For the same reason slowniki is loaded before the widgets that show it.
    // ZmienionoListeOsob is not emitted, because the window passes the pupils on itself after
    // binding the tab.
    kolumna = 0;
    PokazDaneGrupy();
    slowniki.Wypelnij();
    WypelnijSlowniki();
    WypelnijOsoby(QString());
}

void ZakladkaGrupy::PokazDaneGrupy()
{
    const DaneGrupy dane = OdczytajDaneGrupy(stan);
    NazwaZespoluE->setText(dane.nazwa);
    OceniajacyE->setText(dane.oceniajacy);
    DOUCB->setCurrentIndex(dane.formaOkreslenia);
    OUczniaOnE->setText(dane.on);
    OUczniaOnaE->setText(dane.ona);
}

// Read from the document at each call and not from the widget. The positions match the rows shown
// only if WypelnijOsoby follows each change of the document or of kolumna.
QList<WierszOsoby> ZakladkaGrupy::Wiersze() const { return WierszeOsob(stan.WezelOSOBY, kolumna); }

QList<OsobaNaLiscie> ZakladkaGrupy::Osoby() const { return ListaOsob(Wiersze()); }

void ZakladkaGrupy::WypelnijOsoby(const QString& wybranaOsoba)
{
    OsobyLV->clear();
    for (const WierszOsoby& wiersz : Wiersze()) {
        QStringList teksty;
        for (int i = 0; i < KolumnyOsob().size(); ++i)
            teksty << TekstKolumny(wiersz, i);
        auto* element = new QTreeWidgetItem(OsobyLV, teksty);
        element->setIcon(0, QIcon(ObrazekPlci(wiersz.meski)));
        // The id travels in the first column, where WybranaOsoba reads it back.
        element->setData(0, Qt::UserRole, wiersz.id);
        // Matching by id finds the pupil wherever the row has moved: one edited in row 2 that now
        // sorts into row 5 is selected there. An empty id, or one no longer in the group, selects
        // nothing.
        if (!wybranaOsoba.isEmpty() && wiersz.id == wybranaOsoba)
            OsobyLV->setCurrentItem(element);
    }
    KolumnyDoTresci(OsobyLV);
}

int ZakladkaGrupy::WybranyWiersz() const
{
    const QList<QTreeWidgetItem*> wybrane = OsobyLV->selectedItems();
    return wybrane.isEmpty() ? -1 : OsobyLV->indexOfTopLevelItem(wybrane.first());
}

QString ZakladkaGrupy::WybranaOsoba() const
{
    const QList<QTreeWidgetItem*> wybrane = OsobyLV->selectedItems();
    return wybrane.isEmpty() ? QString() : wybrane.first()->data(0, Qt::UserRole).toString();
}

// Handed as a callback to DodajOsobe and EdytujOsobe. The dictionary widgets are refilled even
// when the result is false, because the dialog can add a first name at one prompt and then be
// cancelled at the next.
bool ZakladkaGrupy::EdytujDaneOsobowe(XmlWezel osoba)
{
    const bool ok = dialogi.Dialog<TDaneOsoboweFORM>().EdytujDaneOsobowe(osoba, slowniki);
    // A first name or place asked for then is in the lists already.
    WypelnijSlowniki();
    return ok;
}

void ZakladkaGrupy::DodajOsobeSBClick()
{
    const QString id = DodajOsobe(
        stan, uslugi, [this](XmlWezel osoba) { return EdytujDaneOsobowe(osoba); }, QDate::currentDate(),
        Program().NazwaUzytkownika);
    // An empty id means that no pupil was added, so the list and its listeners are left as they
    // are.
    if (id.isEmpty())
        return;
    WypelnijOsoby(id);
    emit ZmienionoListeOsob();
}

void ZakladkaGrupy::EksportujUczniowBClick()
{
    if (!wymiana)
        return;
    QStringList kolejnosc;
    // Osoby() follows the sort column chosen last, so the ids go out in the order the user sees.
    for (const OsobaNaLiscie& osoba : Osoby())
        kolejnosc << osoba.id;
    wymiana->EksportujUczniow(kolejnosc);
}

void ZakladkaGrupy::ImportujUczniowBClick()
{
    if (!wymiana)
        return;
    wymiana->ImportujUczniow();
    // ImportujUczniow returns nothing, so the tab looks for new entries itself and announces them
    // only when there are some. The refill below runs in any case, as pupils may have come in
    // without a new entry.
    if (slowniki.DopiszNoweWpisy())
        emit NoweWpisySlownikow();
    PoZmianieSlownikow();
}

void ZakladkaGrupy::OsobyLVDblClick()
{
    // The pupil is taken from the selection and not from the signal's item, so the same slot
    // serves the menu and the double click.
    const QString id = WybranaOsoba();
    if (id.isEmpty())
        return;
    EdytujOsobe(
        stan, id, [this](XmlWezel osoba) { return EdytujDaneOsobowe(osoba); }, Program().NazwaUzytkownika);
    // Done whatever EdytujOsobe came to, because the dialog can write the surname into the element
    // it was given before the user cancels. The id read at the start brings the selection back.
    WypelnijOsoby(id);
    emit ZmienionoListeOsob();
}

void ZakladkaGrupy::Usu1Click()
{
    // The id is read before the question is asked, and any answer other than Tak leaves the group
    // untouched. After the removal the list is refilled with no selection, as the id would match
    // no row.
    const QString id = WybranaOsoba();
    if (id.isEmpty()
        || ZadajPytanie(
               QStringLiteral("Czy na pewno usunąć dane ocenianej osoby wraz ze wszystkimi ocenami?"))
            != Odpowiedz::Tak)
        return;
    UsunOsobe(stan, uslugi, id);
    WypelnijOsoby(QString());
    emit ZmienionoListeOsob();
}

void ZakladkaGrupy::SortujWgKolumny(int nowa)
{
    // A column number outside KolumnyOsob() is ignored, so kolumna stays a valid index for
    // Wiersze().
    if (nowa < 0 || nowa >= KolumnyOsob().size())
        return;
    kolumna = nowa;
    // WybranaOsoba() is evaluated before WypelnijOsoby clears the list, so the pupil stays
    // selected in its new row. The signal follows because the positions have changed, though the
    // pupils are the same: the one in position 0 may now be in position 3.
    WypelnijOsoby(WybranaOsoba());
    emit ZmienionoListeOsob();
}

void ZakladkaGrupy::ZmienFormeOkreslenia(int pozycja)
{
    UstawFormeOkreslenia(stan, pozycja);
    emit ZmienionoFormeOkreslenia();
}

// The case-form dialog writes the forms into the document on OK, so OK
// marks the group modified.
void ZakladkaGrupy::OUczniaBClick(bool meski)
{
    if (dialogi.Dialog<TOdmianaNazwiskaFORM>().EdytujOdmiane(OkreslenieOcenianego(stan, meski),
            QStringLiteral("Ogólne określenie ocenianego"), AtrybutyOkreslenia(), false))
        stan.OznaczZmiane(ZmianaGrupy::DaneGrupy);
}

void ZakladkaGrupy::WypelnijSlowniki()
{
    // The entries are read before the refill, which deletes the items carrying them. Entries are
    // kept and not row numbers, since a new item can push the others down.
    const int imie = WybranyWpis(SlownikImionLB);
    const int miejsce = WybranyWpis(SlownikMiejscLB);
    WypelnijSlownik(SlownikImionLB, slowniki.Imiona);
    WypelnijSlownik(SlownikMiejscLB, slowniki.Miejsca);
    WybierzWpis(SlownikImionLB, imie);
    WybierzWpis(SlownikMiejscLB, miejsce);
}

void ZakladkaGrupy::DodajSLImieSBClick()
{
    // Starts from fourteen empty forms, the number the editing slot below reads and writes. The
    // false is the value that slot passes for a name whose sex is not "M".
    const std::optional<OdmianaImienia> odmiana
        = dialogi.Dialog<TOdmianaImieniaFORM>().Edytuj(QStringList(14), false);
    if (!odmiana)
        return;
    const int wpis
        = slowniki.DodajImie(odmiana->formy, odmiana->meski ? QStringLiteral("M") : QStringLiteral("K"));
    // The refill brings back the earlier selection, so the new entry is chosen after it. The
    // pupils' rows are not refilled here, unlike after a change of an existing entry.
    WypelnijSlowniki();
    WybierzWpis(SlownikImionLB, wpis);
    stan.OznaczZmiane(ZmianaGrupy::DaneGrupy);
}

void ZakladkaGrupy::SlownikImionLBDblClick()
{
    const int wpis = WybranyWpis(SlownikImionLB);
    if (wpis < 0)
        return;
    QStringList formy;
    for (int forma = 0; forma < 14; ++forma)
        formy << FormaImienia(wpis, forma);
    // The dialog gets copies of the forms, so cancelling it leaves the dictionary entry unchanged.
    const std::optional<OdmianaImienia> odmiana
        = dialogi.Dialog<TOdmianaImieniaFORM>().Edytuj(formy, PlecImienia(wpis) == QLatin1String("M"));
    if (!odmiana)
        return;
    UstawPlecImienia(wpis, odmiana->meski ? QStringLiteral("M") : QStringLiteral("K"));
    // value() gives an empty string for a position the returned list does not have, so all
    // fourteen forms are written even from a shorter list.
    for (int forma = 0; forma < 14; ++forma)
        UstawFormeImienia(wpis, forma, odmiana->formy.value(forma));
    // Announced after the sex and all forms are written, so that a listener which reads the entry
    // again finds it complete. This tab then follows through OdswiezImie, the same method another
    // window's change comes in by.
    emit ZmienionoImie(wpis);
    OdswiezImie(wpis);
    WybierzWpis(SlownikImionLB, wpis);
    stan.OznaczZmiane(ZmianaGrupy::DaneGrupy);
}

void ZakladkaGrupy::DodajSLMiejsceSBClick()
{
    // Both starting values are empty, as there is no entry yet; the editing slot below passes
    // those of the chosen place.
    const std::optional<MiejsceUrodzenia> miejsce
        = dialogi.Dialog<TMiejscowoscFORM>().EdytujMiejsceUrodzenia(QString(), QString(), TytulMiejsca);
    if (!miejsce)
        return;
    const int wpis = slowniki.DodajMiejsce(miejsce->miejscownik, miejsce->wojewodztwo);
    WypelnijSlowniki();
    WybierzWpis(SlownikMiejscLB, wpis);
    stan.OznaczZmiane(ZmianaGrupy::DaneGrupy);
}

void ZakladkaGrupy::SlownikMiejscLBDblClick()
{
    const int wpis = WybranyWpis(SlownikMiejscLB);
    if (wpis < 0)
        return;
    const std::optional<MiejsceUrodzenia> miejsce = dialogi.Dialog<TMiejscowoscFORM>().EdytujMiejsceUrodzenia(
        MiejscownikMiejsca(wpis), NumerWojewodztwaMiejsca(wpis), TytulMiejsca);
    if (!miejsce)
        return;
    // The same order as for a first name: the entry is written, the others are told, and only then
    // does this tab refresh its own list and choose the entry again.
    UstawMiejsce(wpis, miejsce->miejscownik, miejsce->wojewodztwo);
    emit ZmienionoMiejsce(wpis);
    OdswiezMiejsce(wpis);
    WybierzWpis(SlownikMiejscLB, wpis);
    stan.OznaczZmiane(ZmianaGrupy::DaneGrupy);
}

void ZakladkaGrupy::DopiszNoweWpisySlownikow()
{
    // NoweWpisySlownikow is not emitted here. The call comes because another window announced its
    // entries, and a signal in reply would send the news round between the windows.
    slowniki.DopiszNoweWpisy();
    PoZmianieSlownikow();
}

void ZakladkaGrupy::OdswiezImie(int wpis)
{
    // The changed entry is refreshed in this tab's own lists first, since the widgets are filled
    // from slowniki and would otherwise still show the old text.
    slowniki.OdswiezImie(wpis);
    // Entries another window made while this one did not hear of them.
    slowniki.DopiszNoweWpisy();
    PoZmianieSlownikow();
}

void ZakladkaGrupy::OdswiezMiejsce(int wpis)
{
    // The steps of OdswiezImie for the list of places, with entries not yet known to this window
    // taken in as well.
    slowniki.OdswiezMiejsce(wpis);
    slowniki.DopiszNoweWpisy();
    PoZmianieSlownikow();
}

void ZakladkaGrupy::PoZmianieSlownikow()
{
    // A pupil's row shows texts that come from the dictionaries, so both kinds of list are
    // refilled. A renamed entry can also move pupils when the list is sorted by that column, hence
    // the selection by id and the signal at the end.
    WypelnijSlowniki();
    WypelnijOsoby(WybranaOsoba());
    emit ZmienionoListeOsob();
}
