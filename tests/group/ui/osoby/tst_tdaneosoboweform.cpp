/*
 * Drives the pupil's personal data dialog as a user would and checks both the fields and the XML
 * element it edits. Before each test, init rebuilds the dictionaries, the lists, the dialog and a
 * fresh pupil element, so entries added by one test do not reach the next. Most tests pass an
 * action to Edytuj, which runs it while the dialog is open and hands back whether the edit was
 * accepted. Windows opened from within the dialog are answered by handlers queued beforehand, and
 * messages are collected in komunikaty.
 */
#include "fikstury.h"
#include "kontrolkitestowe.h"
#include "oknatestowe.h"

#include "core/program/srodowisko.h"
#include "core/slowniki/slowniki.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/rejestrokien.h"
#include "core/ui/slowniki/tmiejscowoscform.h"
#include "core/ui/slowniki/tnoweimieform.h"
#include "core/ui/slowniki/todmiananazwiskaform.h"
#include "core/ui/wspolne/tdataform.h"
#include "core/xml/dokument.h"
#include "core/xml/prototypy.h"
#include "group/osoby/listyslownikow.h"
#include "group/osoby/osobygrupy.h"
#include "group/stangrupy.h"
#include "group/ui/osoby/tdaneosoboweform.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Born 7 March 2005, a boy.
const QString Pesel = u"05230712350"_s;

// Builds the 14 forms of a first name with just two filled: slot 0 is the name itself and slot 7
// the diminutive. An empty slot 7 makes the list show the bare name, "Adam", where a filled one
// gives "Jan (Jaś)".
QStringList Formy(const QString& imie, const QString& zdrobnienie)
{
    QStringList formy(14);
    formy[0] = imie;
    formy[7] = zdrobnienie;
    return formy;
}

// Gives the texts in display order, which is sorted and so differs from the dictionary numbers
// written to the element.
QStringList Pozycje(const QComboBox* pole)
{
    QStringList pozycje;
    for (int i = 0; i < pole->count(); ++i)
        pozycje << pole->itemText(i);
    return pozycje;
}

// Focus checks need this first, because a widget reports hasFocus only while its window is the
// active one.
void Aktywuj(QWidget* okno)
{
    okno->activateWindow();
    QApplication::setActiveWindow(okno);
    QVERIFY(QTest::qWaitForWindowActive(okno));
}

} // namespace

class TestDaneOsoboweForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void wyglad();
    void sprawdzenia_data();
    void sprawdzenia();
    void pustaDataZgodnaZPESEL();
    void okZapisuje();
    void noweImie();
    void noweImieAnulowane();
    void noweMiejsce();
    void przypadkiPoAnulowaniu();
    void imieUstalaPlec();
    void wartosciZapamietane();
    void wyczyszczenieListy();
    void wyjscieZDaty();
    void kalendarz();
    void kalendarzRokWpisany();

private:
    // Opens the dialog on osoba and runs dzialanie while it is open. The result is that of
    // EdytujDaneOsobowe: true after an accepted OK, false when the action ends without one.
    bool Edytuj(const std::function<void()>& dzialanie);
    // The fields a correct pupil needs, typed in.
    void Wypelnij();

    QTemporaryDir katalog;
    // Replaced for every test, unlike katalog, which serves the whole class.
    std::unique_ptr<QTemporaryDir> uzytkownik;
    std::unique_ptr<KomunikatyTestowe> komunikaty;
    std::unique_ptr<DialogiProgramu> dialogi;
    // Not owned: it points into dialogi and is valid only between init and cleanup.
    TDaneOsoboweFORM* d = nullptr;
    ListySlownikow listy;
    // Counts the calls of listy.PoNowymWpisie, that is, how often other windows would be told of a
    // new entry.
    int powiadomienia = 0;
    XmlDokument dokument;
    XmlWezel osoba;
};

// The prototypes must exist before init copies one of them for the pupil element.
void TestDaneOsoboweForm::initTestCase() { UtworzPrototypyWezlow(); }

// Jan (Jaś) 0, Zofia (Zosia) 1, Adam 2; Krakowie in małopolskie 0.
void TestDaneOsoboweForm::init()
{
    PrzygotujFolderyTestu();
    // The remembered values of each test start from no files.
    uzytkownik = std::make_unique<QTemporaryDir>();
    Program().KatalogUzytkownika = uzytkownik->path() + u"/"_s;
    QVERIFY(WczytajSlowniki(katalog.path() + u"/"_s));
    // Numbers follow the order of adding, while the lists are sorted by text: Adam is number 2 but
    // stands at position 0.
    listy = ListySlownikow();
    listy.DodajImie(Formy(u"Jan"_s, u"Jaś"_s), u"M"_s);
    listy.DodajImie(Formy(u"Zofia"_s, u"Zosia"_s), u"K"_s);
    listy.DodajImie(Formy(u"Adam"_s, QString()), u"M"_s);
    listy.DodajMiejsce(u"Krakowie"_s, u"5"_s);
    listy.Wypelnij();
    powiadomienia = 0;
    // Hooked up after the entries above are added, so the counter shows only what a test adds
    // through the dialog.
    listy.PoNowymWpisie = [this] { ++powiadomienia; };
    komunikaty = KomunikatyTestowe::Nowe();
    dialogi = std::make_unique<DialogiProgramu>(nullptr);
    // Created after KatalogUzytkownika is set, so the remembered values are looked for in this
    // test's empty folder.
    d = &dialogi->Dialog<TDaneOsoboweFORM>();
    dokument = XmlDokument();
    osoba = KopiaPrototypu(dokument, Prototyp::OSO);
    osoba.UstawAtrybut(u"ID"_s, u"4"_s);
    osoba.UstawAtrybut(u"DW"_s, u"2024-09-02"_s);
    osoba.UstawAtrybut(u"UZ"_s, u"Anna Nowak"_s);
    osoba.UstawAtrybut(u"ZR"_s, u"Tervina Stelvar"_s);
}

void TestDaneOsoboweForm::cleanup()
{
    // Zakoncz runs while the dialogs still exist. The bare pointer is then dropped before its
    // owner, and komunikaty goes last so that it outlives the dialogs.
    Dialogi().Zakoncz();
    d = nullptr;
    dialogi.reset();
    komunikaty.reset();
}

bool TestDaneOsoboweForm::Edytuj(const std::function<void()>& dzialanie)
{
    // The element and the lists are captured by reference, so a test may change osoba before
    // calling Edytuj and read the result from it afterwards.
    return ZDialogiem(*d, dzialanie, [&] { return d->EdytujDaneOsobowe(osoba, listy); });
}

void TestDaneOsoboweForm::Wypelnij()
{
    d->Imie1CB->setEditText(u"Jan"_s);
    d->NazwiskoE->setText(u"Kos"_s);
    // Index 0 is M. With the date below it agrees with the constant Pesel, so a test that uses
    // this number starts with nothing to question.
    d->PlecCB->setCurrentIndex(0);
    d->DataUrE->setText(u"2005-03-07"_s);
}

void TestDaneOsoboweForm::wyglad()
{
    // I1 and MU hold dictionary numbers, not texts: 1 must be shown as "Zofia (Zosia)" and 0 as
    // the Krakowie entry.
    osoba.UstawAtrybut(u"I1"_s, u"1"_s);
    osoba.UstawAtrybut(u"NA"_s, u"Nowak"_s);
    osoba.UstawAtrybut(u"PL"_s, u"K"_s);
    osoba.UstawAtrybut(u"DU"_s, u"2005-03-07"_s);
    osoba.UstawAtrybut(u"MU"_s, u"0"_s);
    osoba.UstawAtrybut(u"PE"_s, u"123"_s);
    // The whole element is compared before and after, so opening the dialog and leaving it without
    // OK may not touch a single attribute.
    const QByteArray przed = osoba.Xml();
    QVERIFY(!Edytuj([&] {
        QCOMPARE(d->windowTitle(), u"Dane osobowe"_s);
        QCOMPARE(d->focusWidget(), d->Imie1CB);
        QCOMPARE(EtykietaPola(d, d->Imie1CB), u"Imię:"_s);
        QCOMPARE(EtykietaPola(d, d->MiejsceUrCB), u"Urodzon(y/a) w(e):"_s);
        QCOMPARE(EtykietaPola(d, d->UzytkownikE), u"Użytkownik wprowadzający dane:"_s);
        QCOMPARE(EtykietaPola(d, d->SprzeciwCB), u"Informacje o sprzeciwie:"_s);
        QCOMPARE(d->Button1->text(), u"Przypadki"_s);
        QCOMPARE(d->SpeedButton6->toolTip(), u"Wybierz datę z kalendarza"_s);
        QCOMPARE(Pozycje(d->Imie1CB), (QStringList { u"Adam"_s, u"Jan (Jaś)"_s, u"Zofia (Zosia)"_s }));
        QCOMPARE(Pozycje(d->Imie2CB), Pozycje(d->Imie1CB));
        QCOMPARE(Pozycje(d->PlecCB), (QStringList { u"M"_s, u"K"_s }));
        QCOMPARE(d->Imie1CB->currentText(), u"Zofia (Zosia)"_s);
        QCOMPARE(d->Imie2CB->currentText(), QString());
        QCOMPARE(d->NazwiskoE->text(), u"Nowak"_s);
        QCOMPARE(d->PlecCB->currentText(), u"K"_s);
        QCOMPARE(d->DataUrE->text(), u"2005-03-07"_s);
        QCOMPARE(d->MiejsceUrCB->currentText(), u"Krakowie, woj. małopolskie"_s);
        // The test sets no NR, yet the field holds one space rather than an empty text.
        QCOMPARE(d->NrEw->text(), u" "_s);
        QCOMPARE(d->PESELE->text(), u"123"_s);
        QCOMPARE(d->DataWprowadzeniaE->text(), u"2024-09-02"_s);
        QVERIFY(d->DataWprowadzeniaE->isReadOnly());
        QCOMPARE(d->UzytkownikE->text(), u"Anna Nowak"_s);
        QVERIFY(d->UzytkownikE->isReadOnly());
        QCOMPARE(d->ZrodloCB->currentText(), u"Tervina Stelvar"_s);
        QVERIFY(ZapiszObraz(d->grab(), u"dane_osobowe"_s));
    }));
    QCOMPARE(osoba.Xml(), przed);
}

// Each row spoils one field of an otherwise correct form, so the expected message can come from
// that field alone. A message ending in a question mark is treated as a question by the test
// below.
void TestDaneOsoboweForm::sprawdzenia_data()
{
    QTest::addColumn<QString>("pole"); // the field emptied or changed
    QTest::addColumn<QString>("wartosc");
    QTest::addColumn<QString>("komunikat");
    QTest::addColumn<QString>("fokus");

    QTest::newRow("imię") << u"Imie1CB"_s << u"  "_s << u"Podaj imię!"_s << u"Imie1CB"_s;
    QTest::newRow("nazwisko") << u"NazwiskoE"_s << u" "_s << u"Podaj nazwisko!"_s << u"NazwiskoE"_s;
    // The value is empty because the sex is not typed: the test unselects the list instead.
    QTest::newRow("płeć") << u"PlecCB"_s << QString() << u"Wybierz płeć!"_s << u"PlecCB"_s;
    QTest::newRow("data") << u"DataUrE"_s << QString() << u"Nieprawidłowa data!"_s << u"DataUrE"_s;
    // The weights 1, 3, 7, 9, 1, 3, 7, 9, 1, 3 over the first ten digits give 120, so the last
    // digit has to be 0; here it is 1.
    QTest::newRow("suma PESEL") << u"PESELE"_s << u"05230712351"_s
                                << u"Niepoprawny numer PESEL. Czy kontynuować?"_s << u"PESELE"_s;
    // The sum is 110, so the closing 0 is right and the tenth digit, 5, still means a male. Only
    // the date differs: 991231 is 31 December 1999, not 7 March 2005.
    QTest::newRow("PESEL i data") << u"PESELE"_s << u"99123112350"_s
                                  << u"Numer PESEL nie jest zgodny z datą urodzenia. Czy kontynuować?"_s
                                  << u"PESELE"_s;
    // The date part is unchanged and the sum is 117, so the closing 3 is right. The tenth digit is
    // now 4, and an even one means a female, while the form says M.
    QTest::newRow("PESEL i płeć") << u"PESELE"_s << u"05230712343"_s
                                  << u"Numer PESEL nie jest zgodny z podaną płcią. Czy kontynuować?"_s
                                  << u"PESELE"_s;
}

// Each refusal says why, keeps the dialog open and puts the focus on the
// field; a question answered No refuses as well.
void TestDaneOsoboweForm::sprawdzenia()
{
    QFETCH(QString, pole);
    QFETCH(QString, wartosc);
    QFETCH(QString, komunikat);
    QFETCH(QString, fokus);
    const bool pytanie = komunikat.endsWith(u'?');
    // The answer has to be queued before OK is pressed, since the question is asked during the
    // click.
    if (pytanie)
        komunikaty->odpowiedzi << Odpowiedz::Nie;
    const QByteArray przed = osoba.Xml();
    QVERIFY(!Edytuj([&] {
        Wypelnij();
        // PlecCB is singled out first because it is cleared by index. For the rest, the search for
        // a combo box gives null when the name belongs to a line edit, and the last branch takes
        // over.
        if (pole == u"PlecCB")
            d->PlecCB->setCurrentIndex(-1);
        else if (auto* combo = d->findChild<QComboBox*>(pole))
            combo->setEditText(wartosc);
        else
            d->findChild<QLineEdit*>(pole)->setText(wartosc);
        d->OkBB->click();
        QVERIFY(d->isVisible());
        // Both kinds of message are read, so a refusal that also raised a message of the other
        // kind would fail the test.
        QCOMPARE(pytanie ? komunikaty->WezPytania() : komunikaty->WezInformacje(), QStringList { komunikat });
        QCOMPARE(pytanie ? komunikaty->WezInformacje() : komunikaty->WezPytania(), QStringList());
        QCOMPARE(d->focusWidget()->objectName(), fokus);
    }));
    QCOMPARE(osoba.Xml(), przed);
}

// The empty date edit is refused, yet agrees with any PESEL: a new number
// that holds is not questioned for the date.
void TestDaneOsoboweForm::pustaDataZgodnaZPESEL()
{
    QVERIFY(!Edytuj([&] {
        Wypelnij();
        d->DataUrE->clear();
        d->PESELE->setText(Pesel);
        d->OkBB->click();
        QCOMPARE(komunikaty->WezInformacje(), QStringList { u"Nieprawidłowa data!"_s });
        // The checksum of this number holds and its sex matches the form, so the date is the one
        // thing left that could have raised a question.
        QVERIFY(komunikaty->WezPytania().isEmpty());
        QCOMPARE(d->focusWidget(), d->DataUrE);
    }));
}

// A bare first name selects the entry listed with its diminutive, the list
// text in another letter case selects its entry, an empty second name and
// place give none; the typed data-protection value leads its list.
void TestDaneOsoboweForm::okZapisuje()
{
    QVERIFY(Edytuj([&] {
        Wypelnij();
        // Must be found as entry 1 despite the letter case, without a prompt for a new name.
        d->Imie2CB->setEditText(u"zofia (ZOSIA)"_s);
        // The surname is saved without the outer spaces, whereas the trailing space of "szkoła "
        // further down is kept in both the element and the remembered list.
        d->NazwiskoE->setText(u" Kos "_s);
        d->NrEw->setText(u"12"_s);
        d->PESELE->setText(Pesel);
        d->ZrodloCB->setEditText(u"gmina"_s);
        d->OdbiorcyCB->setEditText(u"szkoła "_s);
        d->OkBB->click();
    }));
    // The typed "Jan" has been replaced in the field by the text of the entry it was matched to.
    QCOMPARE(d->Imie1CB->currentText(), u"Jan (Jaś)"_s);
    const auto a = [&](const char* nazwa) { return osoba.Atrybut(QLatin1String(nazwa)); };
    QCOMPARE(a("I1"), u"0"_s);
    QCOMPARE(a("I2"), u"1"_s);
    QCOMPARE(a("NA"), u"Kos"_s);
    QCOMPARE(a("PL"), u"M"_s);
    QCOMPARE(a("DU"), u"2005-03-07"_s);
    // An empty place is written as -1, since 0 is a valid number and means Krakowie here.
    QCOMPARE(a("MU"), u"-1"_s);
    QCOMPARE(a("NR"), u"12"_s);
    QCOMPARE(a("PE"), Pesel);
    QCOMPARE(a("DW"), u"2024-09-02"_s);
    QCOMPARE(a("UZ"), u"Anna Nowak"_s);
    QCOMPARE(a("ZR"), u"gmina"_s);
    QCOMPARE(a("OD"), u"szkoła "_s);
    QCOMPARE(a("SP"), QString());
    // The lists are indexed 0 for the data source, 1 for the recipients and 2 for the objection.
    // The last field was left empty, and an empty value is not remembered.
    QCOMPARE(d->ZapamietaneWartosci()[0], (QStringList { u"gmina"_s }));
    QCOMPARE(d->ZapamietaneWartosci()[1], (QStringList { u"szkoła "_s }));
    QVERIFY(d->ZapamietaneWartosci()[2].isEmpty());
    QVERIFY(komunikaty->WezInformacje().isEmpty());
    // Three names and no notification show that matching existing entries added nothing to the
    // dictionary.
    QCOMPARE(LiczbaImion(), 3);
    QCOMPARE(powiadomienia, 0);
}

// A new first name is asked for and added, sorted into the group window's
// list and told to the other windows; the second name stays the entry it
// was.
void TestDaneOsoboweForm::noweImie()
{
    QVERIFY(Edytuj([&] {
        // The handler is set up before OK is clicked, because the prompt opens and has to be
        // answered inside that click.
        GdyPokaze<TNoweImieFORM>([](TNoweImieFORM* nowe) {
            QCOMPARE(nowe->ImieE->text(), u"Bartosz"_s);
            QCOMPARE(nowe->ZdrobnienieE->text(), QString());
            nowe->ZdrobnienieE->setText(u"Bartek"_s);
            nowe->OkBB->click();
        });
        Wypelnij();
        d->Imie1CB->setEditText(u"Bartosz"_s);
        d->Imie2CB->setEditText(u"Adam"_s);
        d->OkBB->click();
    }));
    // The new name takes the next free number, 3, after 0 to 2, although it is shown second in the
    // sorted list. Code that wrote list positions instead of numbers would fail here.
    QCOMPARE(osoba.Atrybut(u"I1"_s), u"3"_s);
    QCOMPARE(osoba.Atrybut(u"I2"_s), u"2"_s);
    QCOMPARE(FormaImienia(3, 7), u"Bartek"_s);
    QCOMPARE(PlecImienia(3), u"M"_s);
    QCOMPARE(listy.Imiona.Teksty(),
        (QStringList { u"Adam"_s, u"Bartosz (Bartek)"_s, u"Jan (Jaś)"_s, u"Zofia (Zosia)"_s }));
    // The other name field of the open dialog must offer the new entry too, not just the shared
    // list.
    QCOMPARE(Pozycje(d->Imie2CB), listy.Imiona.Teksty());
    QCOMPARE(powiadomienia, 1);
}

// The second name's prompt cancelled: the element stays as it was, the
// first name added by the earlier prompt stays in the dictionary.
void TestDaneOsoboweForm::noweImieAnulowane()
{
    const QByteArray przed = osoba.Xml();
    QVERIFY(!Edytuj([&] {
        // The handlers are used in the order they are queued: this one accepts Bartosz, the next
        // one cancels Celina.
        GdyPokaze<TNoweImieFORM>([](TNoweImieFORM* nowe) { nowe->OkBB->click(); });
        GdyPokaze<TNoweImieFORM>([](TNoweImieFORM* nowe) {
            QCOMPARE(nowe->ImieE->text(), u"Celina"_s);
            nowe->AnulujBB->click();
        });
        Wypelnij();
        d->Imie1CB->setEditText(u"Bartosz"_s);
        d->Imie2CB->setEditText(u"Celina"_s);
        d->OkBB->click();
    }));
    QCOMPARE(osoba.Xml(), przed);
    // Three names from init and Bartosz make four; Celina is in neither the dictionary nor the
    // list.
    QCOMPARE(LiczbaImion(), 4);
    QCOMPARE(listy.Imiona.Liczba(), 4);
}

// A place not found in the list opens a prompt with the name already filled in and no voivodeship
// chosen. Accepting it adds the place, selects it and notifies the other windows once.
void TestDaneOsoboweForm::noweMiejsce()
{
    QVERIFY(Edytuj([&] {
        GdyPokaze<TMiejscowoscFORM>([](TMiejscowoscFORM* miejsce) {
            QCOMPARE(miejsce->windowTitle(), u"Dane miejsca urodzenia"_s);
            QCOMPARE(miejsce->SM_Nazwa->text(), u"Opolu"_s);
            QCOMPARE(miejsce->SM_WojCB->currentIndex(), -1);
            // Position 7 is opolskie, and the same number is what the dictionary later gives back
            // as the text "7".
            miejsce->SM_WojCB->setCurrentIndex(7);
            miejsce->OkBB->click();
        });
        Wypelnij();
        d->MiejsceUrCB->setEditText(u"Opolu"_s);
        d->OkBB->click();
    }));
    QCOMPARE(d->MiejsceUrCB->currentText(), u"Opolu, woj. opolskie"_s);
    // Krakowie holds number 0, so the first place added gets 1.
    QCOMPARE(osoba.Atrybut(u"MU"_s), u"1"_s);
    QCOMPARE(NumerWojewodztwaMiejsca(1), u"7"_s);
    QCOMPARE(
        listy.Miejsca.Teksty(), (QStringList { u"Krakowie, woj. małopolskie"_s, u"Opolu, woj. opolskie"_s }));
    QCOMPARE(powiadomienia, 1);
}

// The surname and its forms written through "Przypadki" stay when the
// dialog is then cancelled, and the edit of the pupil marks the group
// modified for them.
void TestDaneOsoboweForm::przypadkiPoAnulowaniu()
{
    TStanGrupy stan;
    stan.PodepnijWezly(WczytajFiksture(u"grupa.xml"_s));
    // From here osoba is a pupil of the loaded group instead of the element made by init, so the
    // attributes read at the end are those of the group's own document.
    osoba = ZnajdzWezelWgId(stan.WezelOSOBY, u"2"_s);
    const QStringList formy { u"Zając"_s, u"Zająca"_s, u"Zającowi"_s, u"Zająca"_s, u"Zającem"_s, u"Zającu"_s,
        u"Zającu"_s };
    // Edytuj is not used here, because EdytujOsobe picks the element by its identifier and passes
    // it to the dialog. It also decides by itself whether anything changed, which is why true is
    // expected despite the cancel.
    const bool zmieniona = EdytujOsobe(
        stan, u"2"_s,
        [&](XmlWezel element) {
            return ZDialogiem(
                *d,
                [&] {
                    GdyPokaze<TOdmianaNazwiskaFORM>([&](TOdmianaNazwiskaFORM* odmiana) {
                        QCOMPARE(odmiana->windowTitle(), u"Odmiana nazwiska"_s);
                        QCOMPARE(odmiana->Formy.at(0)->text(), u"Zając"_s);
                        // The first form is the surname taken from the main dialog and cannot be
                        // edited here, so the loop fills the forms from 1 to 6.
                        QVERIFY(!odmiana->Formy.at(0)->isEnabled());
                        for (int i = 1; i < 7; ++i)
                            odmiana->Formy.at(i)->setText(formy.at(i));
                        odmiana->OkBB->click();
                    });
                    d->NazwiskoE->setText(u"Zając"_s);
                    d->Button1->click();
                    d->AnulujBB->click();
                },
                [&] { return d->EdytujDaneOsobowe(element, listy); });
        },
        u"Ewa Test"_s);
    QVERIFY(zmieniona);
    QVERIFY(stan.Zmieniony());
    QStringList zapisane;
    // The attribute names are listed in the same order as formy; changing one order without the
    // other breaks the comparison.
    for (const char* nazwa : { "NA", "ND", "NC", "NB", "NN", "NS", "NW" })
        zapisane << osoba.Atrybut(QLatin1String(nazwa));
    QCOMPARE(zapisane, formy);
    // The user name passed to EdytujOsobe replaces the earlier one, as after any edit that changed
    // the pupil.
    QCOMPARE(osoba.Atrybut(u"UZ"_s), u"Ewa Test"_s);
}

// Choosing a listed first name sets the sex stored with it. Positions are those of the sorted
// list: 2 is Zofia, so K, and 0 is Adam, so M.
void TestDaneOsoboweForm::imieUstalaPlec()
{
    Edytuj([&] {
        d->PlecCB->setCurrentIndex(0);
        d->Imie1CB->setCurrentIndex(2);
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the
        // test has to emit it.
        Q_EMIT d->Imie1CB->activated(2);
        QCOMPARE(d->PlecCB->currentText(), u"K"_s);
        d->Imie1CB->setCurrentIndex(0);
        Q_EMIT d->Imie1CB->activated(0);
        QCOMPARE(d->PlecCB->currentText(), u"M"_s);
    });
}

// A value typed into "Źródło danych:" leads its list the next time, and in
// the next run of the program, which reads what the exit wrote.
void TestDaneOsoboweForm::wartosciZapamietane()
{
    QVERIFY(Edytuj([&] {
        Wypelnij();
        d->ZrodloCB->setEditText(u"rodzice"_s);
        d->OkBB->click();
    }));
    QVERIFY(Edytuj([&] {
        QCOMPARE(Pozycje(d->ZrodloCB), QStringList { u"rodzice"_s });
        QCOMPARE(d->ZrodloCB->currentText(), u"rodzice"_s);
        // Differs from the remembered value in letter case alone. The element takes the new
        // spelling, but the list keeps the single entry "rodzice" rather than gaining a second
        // one.
        d->ZrodloCB->setEditText(u"RODZICE"_s);
        d->OkBB->click();
    }));
    QCOMPARE(osoba.Atrybut(u"ZR"_s), u"RODZICE"_s);
    QCOMPARE(d->ZapamietaneWartosci()[0], QStringList { u"rodzice"_s });

    // Writes the lists to the user folder. The new DialogiProgramu below stands for the next run
    // and has to read them from there, as it shares no dialog with the first one.
    ZapiszListyPrzyWyjsciu();
    DialogiProgramu nastepne(nullptr);
    QCOMPARE(nastepne.Dialog<TDaneOsoboweFORM>().ZapamietaneWartosci()[0], QStringList { u"rodzice"_s });
}

// The menu of the recipients field empties that field and its list at once, and leaves the list of
// the data source alone.
void TestDaneOsoboweForm::wyczyszczenieListy()
{
    QVERIFY(Edytuj([&] {
        Wypelnij();
        d->OdbiorcyCB->setEditText(u"gmina"_s);
        d->OkBB->click();
    }));
    Edytuj([&] {
        QCOMPARE(d->OdbiorcyCB->count(), 1);
        auto* menu = d->OdbiorcyCB->findChild<QMenu*>();
        QVERIFY(menu);
        // Stands in for a right click, which is what makes the menu appear.
        Q_EMIT d->OdbiorcyCB->lineEdit()->customContextMenuRequested(QPoint(2, 2));
        QVERIFY(menu->isVisible());
        menu->close();
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), u"Wyczyść listę"_s);
        menu->actions().first()->trigger();
        QCOMPARE(d->OdbiorcyCB->count(), 0);
        QCOMPARE(d->OdbiorcyCB->currentText(), QString());
        QCOMPARE(d->ZrodloCB->count(), 1);
    });
    // The list stays empty although the second edit was never confirmed with OK, so clearing does
    // not depend on accepting the dialog.
    QVERIFY(d->ZapamietaneWartosci()[1].isEmpty());
    // The source was not typed in this test: the value the element came with was remembered when
    // the first edit was accepted.
    QCOMPARE(d->ZapamietaneWartosci()[0], QStringList { u"Tervina Stelvar"_s });
}

// Leaving a date that is none for another field says so and comes back;
// the way to "Anuluj" asks nothing.
void TestDaneOsoboweForm::wyjscieZDaty()
{
    Edytuj([&] {
        Aktywuj(d);
        d->DataUrE->setFocus();
        QVERIFY(d->DataUrE->hasFocus());
        // The date field holds no valid date at this point, so moving on must bring the message
        // and return the focus.
        d->NrEw->setFocus();
        QCOMPARE(komunikaty->WezInformacje(), QStringList { u"Nieprawidłowa data!"_s });
        QVERIFY(d->DataUrE->hasFocus());
        d->AnulujBB->setFocus();
        QVERIFY(d->AnulujBB->hasFocus());
        d->DataUrE->setFocus();
        d->DataUrE->setText(u"2005-03-07"_s);
        d->NrEw->setFocus();
        // Reading the messages earlier emptied the collection, so this covers both the move to
        // "Anuluj" and the move away from the corrected date.
        QCOMPARE(komunikaty->WezInformacje(), QStringList());
    });
}

// With no valid date in the field the calendar starts at 1 January 1999, and the day picked there
// is written back as year-month-day.
void TestDaneOsoboweForm::kalendarz()
{
    Edytuj([&] {
        GdyPokaze<TDataFORM>([](TDataFORM* data) {
            QCOMPARE(data->Kalendarz->selectedDate(), QDate(1999, 1, 1));
            data->Kalendarz->setSelectedDate(QDate(2005, 3, 7));
            data->OkBB->click();
        });
        // The button must not take the focus, or clicking it would count as leaving the date field
        // and raise the message about a wrong date.
        QCOMPARE(d->SpeedButton6->focusPolicy(), Qt::NoFocus);
        d->SpeedButton6->click();
        QCOMPARE(d->DataUrE->text(), u"2005-03-07"_s);
    });
}

void TestDaneOsoboweForm::kalendarzRokWpisany()
{
    // The calendar opens at January 1999; the teacher clicks the year,
    // types another and presses Enter: that year is what comes back.
    Edytuj([&] {
        GdyPokaze<TDataFORM>([](TDataFORM* data) {
            // Keys go to the window that has the focus.
            QVERIFY(QTest::qWaitForWindowActive(data));
            // This name and the one of the spin box below belong to Qt's own calendar widget, so
            // the test relies on its inner structure.
            auto* rok = data->Kalendarz->findChild<QToolButton*>(u"qt_calendar_yearbutton"_s);
            QVERIFY(rok);
            QTest::mouseClick(rok, Qt::LeftButton);
            auto* pole = data->Kalendarz->findChild<QSpinBox*>(u"qt_calendar_yearedit"_s);
            // The year field must be visible and focused after the click, or the typed digits
            // would not reach it.
            QVERIFY(pole && pole->isVisible() && pole->hasFocus());
            QTest::keyClicks(pole, u"2018"_s);
            QTest::keyClick(pole, Qt::Key_Return);
        });
        d->SpeedButton6->click();
        // Only the year changes: 1999-01-01 becomes 2018-01-01. The handler never clicks OkBB, so
        // the typed year has to arrive without it.
        QCOMPARE(d->DataUrE->text(), u"2018-01-01"_s);
    });
}

TERVINA_TEST_MAIN_OKIEN(TestDaneOsoboweForm)
#include "tst_tdaneosoboweform.moc"
