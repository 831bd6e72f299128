/*
 * Lets the user edit one pupil's personal data in a modal dialog and writes it back to the pupil's
 * element. EdytujDaneOsobowe drives a run: it keeps the element and the dictionary lists in
 * members, fills the fields, and runs the dialog, where the OK check is the gate to acceptance.
 * Only after acceptance are the typed names and place turned into dictionary entries and the
 * element written. The slots read the members of that run, so they have a meaning only while it
 * lasts. The three data-protection combos and their remembered values are addressed by one shared
 * index, and the values outlive the runs until the program exits.
 */
#include "group/ui/osoby/tdaneosoboweform.h"

#include "core/program/srodowisko.h"
#include "core/slowniki/odmiany.h"
#include "core/slowniki/slowniki.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/rejestrokien.h"
#include "core/ui/slowniki/polaformy.h"
#include "core/ui/slowniki/poleplci.h"
#include "core/ui/slowniki/tmiejscowoscform.h"
#include "core/ui/slowniki/tnoweimieform.h"
#include "core/ui/slowniki/todmiananazwiskaform.h"
#include "core/ui/wspolne/przyciskiokanuluj.h"
#include "core/ui/wspolne/tdataform.h"
#include "core/wspolne/daty.h"
#include "group/osoby/listyslownikow.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QComboBox* NowaLista(QWidget* rodzic, const QString& nazwa)
{
    auto* pole = new QComboBox(rodzic);
    pole->setObjectName(nazwa);
    pole->setEditable(true);
    // The typed text is what the checks resolve, so nothing completes it
    // and Enter adds no item.
    pole->setCompleter(nullptr);
    pole->setInsertPolicy(QComboBox::NoInsert);
    return pole;
}

QLineEdit* PoleTylkoDoOdczytu(QWidget* rodzic, const QString& nazwa)
{
    QLineEdit* pole = NowePole(rodzic, nazwa);
    pole->setReadOnly(true);
    return pole;
}

// The items anew, the typed text kept.
void Wypelnij(QComboBox* pole, const QStringList& pozycje, const QString& tekst)
{
    pole->clear();
    pole->addItems(pozycje);
    // Adding items to an empty combo makes the first one current and puts its text into the edit.
    // The selection is dropped and the text set last, or the field would show the first item
    // instead of the given text.
    pole->setCurrentIndex(-1);
    pole->setEditText(tekst);
}

void WypelnijZachowujac(QComboBox* pole, const ListaTekstow& lista)
{
    // currentText() hands over a copy made before Wypelnij clears the combo, so what the user has
    // typed survives the refill.
    Wypelnij(pole, lista.Teksty(), pole->currentText());
}

} // namespace

TDaneOsoboweFORM::TDaneOsoboweFORM(DialogiProgramu& dialogi, QWidget* rodzic)
    : QDialog(rodzic)
    , Imie1CB(NowaLista(this, QStringLiteral("Imie1CB")))
    , Imie2CB(NowaLista(this, QStringLiteral("Imie2CB")))
    , NazwiskoE(NowePole(this, QStringLiteral("NazwiskoE")))
    , Button1(new QPushButton(QStringLiteral("Przypadki"), this))
    , PlecCB(UtworzPolePlci(this))
    , DataUrE(NowePole(this, QStringLiteral("DataUrE")))
    , SpeedButton6(new QToolButton(this))
    , MiejsceUrCB(NowaLista(this, QStringLiteral("MiejsceUrCB")))
    , NrEw(NowePole(this, QStringLiteral("NrEw")))
    , PESELE(NowePole(this, QStringLiteral("PESELE")))
    , DataWprowadzeniaE(PoleTylkoDoOdczytu(this, QStringLiteral("DataWprowadzeniaE")))
    , UzytkownikE(PoleTylkoDoOdczytu(this, QStringLiteral("UzytkownikE")))
    , ZrodloCB(NowaLista(this, QStringLiteral("ZrodloCB")))
    , OdbiorcyCB(NowaLista(this, QStringLiteral("OdbiorcyCB")))
    , SprzeciwCB(NowaLista(this, QStringLiteral("SprzeciwCB")))
    , dialogi(dialogi)
    , zapamietane(WczytajListyDanychOsobowych(Program().KatalogUzytkownika))
{
    setWindowTitle(QStringLiteral("Dane osobowe"));
    UtworzUklad();
    connect(OkBB, &QPushButton::clicked, this, &TDaneOsoboweFORM::OkBBClick);
    connect(Imie1CB, &QComboBox::activated, this, &TDaneOsoboweFORM::Imie1CBClick);
    connect(Button1, &QPushButton::clicked, this, &TDaneOsoboweFORM::Button1Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &TDaneOsoboweFORM::SpeedButton6Click);
    // The application's signal is used because it names the widget that gets the focus as well as
    // the one that loses it, and DataUrEExit decides by the new one.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* byly, QWidget* nowy) {
        if (byly == DataUrE)
            DataUrEExit(nowy);
    });
    // The save runs at program exit, when the dialog may already be destroyed. The guarded pointer
    // is null then and nothing is written.
    QPointer<TDaneOsoboweFORM> ten(this);
    DodajZapisPrzyWyjsciu([ten] {
        if (ten)
            ZapiszListyDanychOsobowych(ten->zapamietane, Program().KatalogUzytkownika);
    });
}

// The focus moves while the children go, and by then this is only a QWidget:
// the application's focus signal must not reach the date check any more.
TDaneOsoboweFORM::~TDaneOsoboweFORM() { disconnect(qApp, &QApplication::focusChanged, this, nullptr); }

void TDaneOsoboweFORM::UtworzUklad()
{
    // Each 0 in the mask permits a digit without requiring one, and text() keeps the dashes. A
    // date nobody filled in therefore reads as "--" and not as an empty string, so isEmpty()
    // cannot tell that it is missing.
    DataUrE->setInputMask(QStringLiteral("0000-00-00;_"));
    SpeedButton6->setObjectName(QStringLiteral("SpeedButton6"));
    SpeedButton6->setText(QStringLiteral("..."));
    SpeedButton6->setToolTip(QStringLiteral("Wybierz datę z kalendarza"));
    // As a button of the tool bar it takes no focus, so the date edit is not
    // left (and its date not checked) on the way to the calendar.
    SpeedButton6->setFocusPolicy(Qt::NoFocus);
    Button1->setObjectName(QStringLiteral("Button1"));
    const PrzyciskiOkAnuluj przyciski = UtworzPrzyciskiOkAnuluj(this);
    // The constructor connects OkBB right after this method, and DataUrEExit compares the focus
    // with both buttons, so they have to be set here.
    OkBB = przyciski.ok;
    AnulujBB = przyciski.anuluj;

    auto* siatka = new QGridLayout;
    DodajPole(siatka, 0, 0, QStringLiteral("Imię:"), Imie1CB);
    DodajPole(siatka, 1, 0, QStringLiteral("Drugie imię:"), Imie2CB);
    DodajPole(siatka, 2, 0, QStringLiteral("Nazwisko:"), NazwiskoE);
    siatka->addWidget(Button1, 2, 2);
    DodajPole(siatka, 3, 0, QStringLiteral("Płeć:"), PlecCB);
    DodajPole(siatka, 4, 0, QStringLiteral("Data urodzenia:"), DataUrE);
    siatka->addWidget(SpeedButton6, 4, 2);
    DodajPole(siatka, 5, 0, QStringLiteral("Urodzon(y/a) w(e):"), MiejsceUrCB);
    DodajPole(siatka, 6, 0, QStringLiteral("Numer ewidencyjny:"), NrEw);
    DodajPole(siatka, 7, 0, QStringLiteral("PESEL:"), PESELE);
    DodajPole(siatka, 8, 0, QStringLiteral("Data wprowadzenia danych:"), DataWprowadzeniaE);
    DodajPole(siatka, 9, 0, QStringLiteral("Użytkownik wprowadzający dane:"), UzytkownikE);
    DodajPole(siatka, 10, 0, QStringLiteral("Źródło danych:"), ZrodloCB);
    DodajPole(siatka, 11, 0, QStringLiteral("Odbiorcy danych:"), OdbiorcyCB);
    DodajPole(siatka, 12, 0, QStringLiteral("Informacje o sprzeciwie:"), SprzeciwCB);
    siatka->setColumnMinimumWidth(1, 260);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(siatka);
    uklad->addLayout(przyciski.uklad);
    // The two read-only fields and SpeedButton6, which takes no focus, are left out of this order.
    UstawKolejnosc({ Imie1CB, Imie2CB, NazwiskoE, Button1, PlecCB, DataUrE, MiejsceUrCB, NrEw, PESELE,
        ZrodloCB, OdbiorcyCB, SprzeciwCB, OkBB, AnulujBB });

    for (int lista = 0; lista < int(zapamietane.size()); ++lista) {
        QComboBox* pole = PolePamieci(lista);
        auto* menu = new QMenu(pole);
        // The lambda holds the index of the list and not the combo, because WyczyscListe has to
        // clear the remembered values along with the field.
        menu->addAction(QStringLiteral("Wyczyść listę"), this, [this, lista] { WyczyscListe(lista); });
        // The typed part as well: its own menu of editing gives way.
        for (QWidget* obszar : { static_cast<QWidget*>(pole), static_cast<QWidget*>(pole->lineEdit()) }) {
            obszar->setContextMenuPolicy(Qt::CustomContextMenu);
            // The position comes in the coordinates of the area clicked, so each connection maps
            // it with its own obszar. The menu is the context of the connections and a child of
            // the combo, so they end together.
            connect(obszar, &QWidget::customContextMenuRequested, menu,
                [obszar, menu](const QPoint& punkt) { menu->popup(obszar->mapToGlobal(punkt)); });
        }
    }
}

// The order here ties the fields to zapamietane and to the wartosci array in Pokaz: 0 is ZrodloCB,
// 1 OdbiorcyCB, 2 SprzeciwCB. A change in one place needs the same change in the others, and the
// index must stay within 0 to 2.
QComboBox* TDaneOsoboweFORM::PolePamieci(int lista) const
{
    QComboBox* const pola[] = { ZrodloCB, OdbiorcyCB, SprzeciwCB };
    return pola[lista];
}

bool TDaneOsoboweFORM::EdytujDaneOsobowe(XmlWezel element, ListySlownikow& listySlownikow)
{
    // Both members come before Pokaz, which already fills the combos from listy.
    osoba = element;
    listy = &listySlownikow;
    Pokaz(OdczytajDaneOsobowe(osoba, *listy));
    Imie1CB->setFocus();
    // Stays empty on Cancel, and also when UstalWpisy gives up at a cancelled prompt. The dialog
    // has closed by then, so the typed values are not written in either case.
    std::optional<WpisyOsoby> wpisy;
    if (exec() == QDialog::Accepted)
        wpisy = UstalWpisy();
    if (wpisy) {
        // Collected after UstalWpisy, because resolving an entry can put another text into a combo
        // than the one typed, for example the name as it was given at the prompt.
        DaneOsobowe dane = Zbierz();
        for (int lista = 0; lista < int(zapamietane.size()); ++lista)
            Zapamietaj(zapamietane[lista], PolePamieci(lista)->currentText());
        ZapiszDaneOsobowe(osoba, dane, *wpisy);
    }
    // The lists belong to the caller, so the dialog lets go of them, and of the element, once the
    // run is over.
    osoba = {};
    listy = nullptr;
    return wpisy.has_value();
}

void TDaneOsoboweFORM::Pokaz(const DaneOsobowe& dane)
{
    Wypelnij(Imie1CB, listy->Imiona.Teksty(), dane.imie1);
    Wypelnij(Imie2CB, listy->Imiona.Teksty(), dane.imie2);
    NazwiskoE->setText(dane.nazwisko);
    PlecCB->setCurrentIndex(dane.plec);
    DataUrE->setText(dane.dataUrodzenia);
    Wypelnij(MiejsceUrCB, listy->Miejsca.Teksty(), dane.miejsce);
    NrEw->setText(dane.nrEwidencyjny);
    PESELE->setText(dane.pesel);
    DataWprowadzeniaE->setText(dane.dataWprowadzenia);
    UzytkownikE->setText(dane.uzytkownik);
    const QString wartosci[] = { dane.zrodlo, dane.odbiorcy, dane.sprzeciw };
    for (int lista = 0; lista < int(zapamietane.size()); ++lista)
        Wypelnij(PolePamieci(lista), zapamietane.at(lista), wartosci[lista]);
}

DaneOsobowe TDaneOsoboweFORM::Zbierz() const
{
    DaneOsobowe dane;
    dane.imie1 = Imie1CB->currentText();
    dane.imie2 = Imie2CB->currentText();
    dane.nazwisko = NazwiskoE->text();
    // The sex travels as the item index of PlecCB, which is -1 while nothing is chosen. Pokaz sets
    // the same index back.
    dane.plec = PlecCB->currentIndex();
    dane.dataUrodzenia = DataUrE->text();
    dane.miejsce = MiejsceUrCB->currentText();
    dane.nrEwidencyjny = NrEw->text();
    dane.pesel = PESELE->text();
    dane.dataWprowadzenia = DataWprowadzeniaE->text();
    dane.uzytkownik = UzytkownikE->text();
    dane.zrodlo = ZrodloCB->currentText();
    dane.odbiorcy = OdbiorcyCB->currentText();
    dane.sprzeciw = SprzeciwCB->currentText();
    return dane;
}

void TDaneOsoboweFORM::OkBBClick()
{
    // OK checks the date itself; the focus it moves once the checks are done
    // must not check it a second time on the way out of the date.
    const QScopedValueRollback<bool> wOk(sprawdzanieOk, true);
    DaneOsobowe dane = Zbierz();
    // The element has not been written yet, so its PE is still the stored value, against the typed
    // one in dane.
    const PoleDanych pole = SprawdzDaneOsobowe(dane, osoba.Atrybut(QStringLiteral("PE")));
    // The fields are set from the checked copy before the result is looked at, so the user sees
    // the same values that were checked even when the dialog stays open.
    Imie1CB->setEditText(dane.imie1);
    Imie2CB->setEditText(dane.imie2);
    NazwiskoE->setText(dane.nazwisko);
    MiejsceUrCB->setEditText(dane.miejsce);
    NrEw->setText(dane.nrEwidencyjny);
    PESELE->setText(dane.pesel);
    if (pole != PoleDanych::Zadne) {
        Przejdz(pole);
        return;
    }
    accept();
}

void TDaneOsoboweFORM::Przejdz(PoleDanych pole)
{
    // In the order of PoleDanych.
    QWidget* const pola[] = { nullptr, Imie1CB, NazwiskoE, PlecCB, DataUrE, PESELE };
    // The null in first place moves no focus. A new value of PoleDanych needs its widget at the
    // same position in this array, or the index would run past its end.
    if (QWidget* cel = pola[int(pole)])
        cel->setFocus();
}

// activated comes only from the user's own choice, so filling the dialog does not replace the
// stored sex. Only the first name is connected to it; a second name leaves PlecCB as it is.
void TDaneOsoboweFORM::Imie1CBClick(int pozycja)
{
    // A position in the list is not the number of the dictionary entry, which is what PlecImienia
    // takes. A negative result leaves the sex alone.
    const int wpis = WpisPozycji(listy->Imiona, pozycja);
    if (wpis >= 0)
        UstawPlec(PlecCB, PlecImienia(wpis) == QLatin1String("M"));
}

void TDaneOsoboweFORM::Button1Click()
{
    // The case-form dialog works on the element and not on the field, so the typed surname goes
    // into the element first. This write does not wait for OK and stays when the personal data
    // dialog is cancelled.
    osoba.UstawAtrybut(QStringLiteral("NA"), NazwiskoE->text());
    dialogi.Dialog<TOdmianaNazwiskaFORM>().EdytujOdmiane(
        osoba, QStringLiteral("Odmiana nazwiska"), AtrybutyNazwiska(), false);
}

void TDaneOsoboweFORM::SpeedButton6Click()
{
    // The calendar opens just below the date edit, 5 pixels in from its left edge, in screen
    // coordinates.
    const QPoint punkt = DataUrE->mapToGlobal(QPoint(5, DataUrE->height()));
    // A date that PoprawnaData rejects, such as a half-typed one, is replaced by 1999-01-01 as the
    // starting point only. The field itself changes when a date is chosen.
    const QString data = PoprawnaData(DataUrE->text()) ? DataUrE->text() : QStringLiteral("1999-01-01");
    const std::optional<QString> wybrana
        = dialogi.Dialog<TDataFORM>().WybierzDate(data, punkt.x(), punkt.y(), QStringLiteral("0"));
    if (wybrana)
        DataUrE->setText(*wybrana);
}

// Leaving the date for another field of the dialog checks it. Cancel needs
// no date, and OK checks it itself, so neither asks here.
void TDaneOsoboweFORM::DataUrEExit(QWidget* nowy)
{
    // A null widget means that the focus left the program, as when the user switches to another
    // application. A widget of another window means that a dialog opened over this one. A hidden
    // dialog is already closing. None of these is a move to another field.
    if (sprawdzanieOk || !nowy || nowy == AnulujBB || nowy == OkBB || nowy->window() != this || !isVisible())
        return;
    // Setting the focus back raises the signal again, but with the date as the new widget and not
    // the old one, so the check does not repeat itself.
    if (!SprawdzDateUrodzenia(DataUrE->text()))
        DataUrE->setFocus();
}

// Takes the typed text away together with the remembered values. Nothing is saved here: the
// emptied list is written by the exit save set up in the constructor, and cancelling the dialog
// does not bring it back.
void TDaneOsoboweFORM::WyczyscListe(int lista)
{
    zapamietane[lista].clear();
    PolePamieci(lista)->clear();
    PolePamieci(lista)->clearEditText();
}

// Asks in the order first name, second name, place and stops at the first cancelled prompt. An
// empty result means cancelled, while -1 in an entry means a field left empty. An entry added at
// an earlier prompt stays in the lists even if a later prompt is cancelled.
std::optional<WpisyOsoby> TDaneOsoboweFORM::UstalWpisy()
{
    WpisyOsoby wpisy;
    // Each entry is kept as found, though a later prompt refills the lists.
    const std::optional<int> imie1 = UstalWpis(Imie1CB, true, true);
    if (!imie1)
        return std::nullopt;
    wpisy.imie1 = *imie1;
    const std::optional<int> imie2 = UstalWpis(Imie2CB, true, false);
    if (!imie2)
        return std::nullopt;
    wpisy.imie2 = *imie2;
    const std::optional<int> miejsce = UstalWpis(MiejsceUrCB, false, false);
    if (!miejsce)
        return std::nullopt;
    wpisy.miejsce = *miejsce;
    return wpisy;
}

std::optional<int> TDaneOsoboweFORM::UstalWpis(QComboBox* pole, bool imie, bool wymagany)
{
    const ListaTekstow& lista = imie ? listy->Imiona : listy->Miejsca;
    // For example, a typed text found at position 4 whose entry is 17 gives 17. No prompt opens
    // and the field is left as typed.
    const int pozycja = PozycjaTekstuBezWielkosciLiter(lista, pole->currentText());
    if (pozycja >= 0)
        return WpisPozycji(lista, pozycja);
    // An empty second name or place is a valid answer with no entry. A required field gets no such
    // way out and goes on to the look-up below.
    if (!wymagany && pole->currentText().isEmpty())
        return -1;
    return imie ? UstalImie(pole) : UstalMiejsceUrodzenia(pole);
}

std::optional<int> TDaneOsoboweFORM::UstalImie(QComboBox* pole)
{
    const QString tekst = pole->currentText();
    // IndeksImienia is asked before the user is: with a result of 0 or more, that entry is taken
    // and no prompt opens.
    int wpis = IndeksImienia(tekst);
    if (wpis < 0) {
        const std::optional<NoweImie> nowe = dialogi.Dialog<TNoweImieFORM>().PodajImie(tekst, QString());
        if (!nowe)
            return std::nullopt;
        // A dictionary name has fourteen forms, 0 to 13. The prompt supplies only the name for
        // form 0 and the diminutive for form 7, and the others stay empty.
        QStringList formy(14);
        formy[0] = nowe->imie;
        formy[7] = nowe->zdrobnienie;
        // The new entry takes its sex from PlecCB, so a new second name gets the pupil's sex as
        // well.
        wpis = listy->DodajImie(formy, WybranyMeski(PlecCB) ? QStringLiteral("M") : QStringLiteral("K"));
        // Both name combos show the same list, so both are refilled, whichever field asked.
        WypelnijZachowujac(Imie1CB, listy->Imiona);
        WypelnijZachowujac(Imie2CB, listy->Imiona);
    }
    // Chosen by entry and not by the typed text, since the name may have been changed at the
    // prompt. The position is looked up after the refill, because the new entry can shift the
    // others.
    pole->setCurrentIndex(PozycjaWpisuSlownika(listy->Imiona, wpis));
    return wpis;
}

// Follows the steps of UstalImie, but a single combo shows the places, so only that one is
// refilled. The text kept for a new place is the one the prompt returned, not the one typed.
std::optional<int> TDaneOsoboweFORM::UstalMiejsceUrodzenia(QComboBox* pole)
{
    const QString tekst = pole->currentText();
    int wpis = IndeksMiejsca(tekst);
    if (wpis < 0) {
        const std::optional<MiejsceUrodzenia> nowe
            = dialogi.Dialog<TMiejscowoscFORM>().EdytujMiejsceUrodzenia(
                tekst, QStringLiteral("-1"), QStringLiteral("Dane miejsca urodzenia"));
        if (!nowe)
            return std::nullopt;
        wpis = listy->DodajMiejsce(nowe->miejscownik, nowe->wojewodztwo);
        WypelnijZachowujac(MiejsceUrCB, listy->Miejsca);
    }
    pole->setCurrentIndex(PozycjaWpisuSlownika(listy->Miejsca, wpis));
    return wpis;
}
