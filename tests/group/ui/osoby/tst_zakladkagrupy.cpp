/*
 * Drives the group tab, ZakladkaGrupy, as a user would and checks both what its widgets show and
 * what it writes to the group document. Before each test, init loads dictionaries and a fixture
 * group, attaches them to a TStanGrupy and builds the tab on top, and cleanup takes it all down
 * again. A test that opens a dialog first registers a callback with GdyPokaze, because the click
 * or action that follows returns only once that callback has closed the dialog. Signal spies and
 * the call list in uslugi then show what the tab told the rest of the program.
 */
#include "../../uslugitestowe.h"
#include "fikstury.h"
#include "kontrolkitestowe.h"
#include "oknatestowe.h"
#include "zmianytestowe.h"

#include "core/program/srodowisko.h"
#include "core/slowniki/slowniki.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/slowniki/poleplci.h"
#include "core/ui/slowniki/tmiejscowoscform.h"
#include "core/ui/slowniki/todmianaimieniaform.h"
#include "core/ui/slowniki/todmiananazwiskaform.h"
#include "core/xml/prototypy.h"
#include "group/grupa.h"
#include "group/osoby/osobygrupy.h"
#include "group/ui/osoby/tdaneosoboweform.h"
#include "group/ui/osoby/zakladkagrupy.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// The rows as "text|text|text|text|text".
QStringList Wiersze(const QTreeWidget* lista)
{
    QStringList wiersze;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        QStringList teksty;
        // An empty cell still adds its separator, so a pupil with no place of birth gives two bars
        // in a row, as in "1999-01-15|| ".
        for (int k = 0; k < lista->columnCount(); ++k)
            teksty << lista->topLevelItem(i)->text(k);
        wiersze << teksty.join(u'|');
    }
    return wiersze;
}

// Takes column 0 in the order shown, which makes it a check of the sorting as well as of the
// content.
QStringList Nazwiska(const QTreeWidget* lista)
{
    QStringList nazwiska;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        nazwiska << lista->topLevelItem(i)->text(0);
    return nazwiska;
}

QString WybranyWiersz(const QTreeWidget* lista)
{
    // Reads the selection and not the current item, since a list can keep a current item while
    // nothing is selected. An empty result means no selection.
    const QList<QTreeWidgetItem*> wybrane = lista->selectedItems();
    return wybrane.isEmpty() ? QString() : wybrane.first()->text(0);
}

QString Wybrany(const QListWidget* lista)
{
    const QList<QListWidgetItem*> wybrane = lista->selectedItems();
    return wybrane.isEmpty() ? QString() : wybrane.first()->text();
}

// The comparison rejects both a missing text and a duplicate. When it fails it leaves only this
// helper: the calling test is marked failed but runs on with the old selection.
void WybierzTekst(QListWidget* lista, const QString& tekst)
{
    const QList<QListWidgetItem*> znalezione = lista->findItems(tekst, Qt::MatchExactly);
    QCOMPARE(znalezione.size(), 1);
    lista->setCurrentItem(znalezione.first());
}

} // namespace

// Qt Test runs the private slots in the order declared and pairs each with the slot of the same
// name ending in _data. init and cleanup surround every data row, so no row sees the document
// changes of another.
class TestZakladkaGrupy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void podpiecie();
    void kolumnyMieszczaTeksty();
    void dodanie();
    void dodanieAnulowane();
    void edycja_data();
    void edycja();
    void usuniecie_data();
    void usuniecie();
    void sortowanie();
    void daneGrupy();
    void formaOkreslenia();
    void formaOkresleniaZDokumentu_data();
    void formaOkresleniaZDokumentu();
    void przypadkiOkreslenia_data();
    void przypadkiOkreslenia();
    void noweImie();
    void zmianaImienia();
    void miejsca();
    void zmianyInnegoOkna();
    void menuSlownika();

private:
    // Gives the first row whose surname matches exactly, or nullptr. Most callers use the result
    // at once without a check, so the surname must be in the list. The row belongs to the tree, so
    // it is looked up again after the list changes and not kept.
    QTreeWidgetItem* Wiersz(const QString& nazwisko) const;

    // One directory serves all the tests, as it lives as long as the test object and is removed
    // with it.
    QTemporaryDir katalog;
    // The tab is declared after everything it was given, so that destruction in reverse order
    // takes it first even where cleanup has not run.
    std::unique_ptr<KomunikatyTestowe> komunikaty;
    std::unique_ptr<DialogiProgramu> dialogi;
    std::unique_ptr<TStanGrupy> stan;
    std::unique_ptr<UslugiTestowe> uslugi;
    std::unique_ptr<ZakladkaGrupy> z;
};

// Runs once, ahead of the first init, so the node prototypes are in place before a group is
// loaded.
void TestZakladkaGrupy::initTestCase() { UtworzPrototypyWezlow(); }

// Piotr (Piotruś) 0, Zofia (Zosia) 1, Jan (Jaś) 2; Krakowie in
// małopolskie 0. Kowalski is Piotr from Kraków, Nowak Zofia Jan from
// Kraków, Wiśniewski Jan from nowhere.
void TestZakladkaGrupy::init()
{
    PrzygotujFolderyTestu();
    Program().NazwaUzytkownika = u"Ewa Test"_s;
    // A failure here ends init, and Qt Test then skips the test function, so no test body meets an
    // unset stan or z.
    QVERIFY(WczytajSlowniki(katalog.path() + u"/"_s));
    XmlDokument grupa = WczytajFiksture(u"grupa.xml"_s);
    // Has to come before the document is moved into stan below, since grupa may not be relied on
    // after that.
    ScalSlowniki(grupa);
    komunikaty = KomunikatyTestowe::Nowe();
    dialogi = std::make_unique<DialogiProgramu>(nullptr);
    stan = std::make_unique<TStanGrupy>();
    stan->PodepnijWezly(std::move(grupa));
    uslugi = std::make_unique<UslugiTestowe>();
    z = std::make_unique<ZakladkaGrupy>(*stan, *dialogi, uslugi.get());
    // A fixed size keeps the geometry known: sortowanie clicks at a point in the header and
    // menuSlownika needs blank space under the last item.
    z->resize(1000, 500);
    z->PodepnijDokument();
    z->show();
}

void TestZakladkaGrupy::cleanup()
{
    // Dialogs are ended while the tab and the state still exist. The tab goes next, before the
    // services, state and dialogs it was given in its constructor.
    Dialogi().Zakoncz();
    z.reset();
    uslugi.reset();
    stan.reset();
    dialogi.reset();
    komunikaty.reset();
}

QTreeWidgetItem* TestZakladkaGrupy::Wiersz(const QString& nazwisko) const
{
    const QList<QTreeWidgetItem*> znalezione = z->OsobyLV->findItems(nazwisko, Qt::MatchExactly);
    return znalezione.isEmpty() ? nullptr : znalezione.first();
}

// Opening a group fills the tab and leaves the group unmodified.
void TestZakladkaGrupy::podpiecie()
{
    QCOMPARE(z->OsobyLV->headerItem()->text(3), u"Urodzony (/a)"_s);
    // Wiśniewski shows the two kinds of missing data: no place gives an empty cell, while no
    // number gives a single space.
    QCOMPARE(Wiersze(z->OsobyLV),
        (QStringList { u"Kowalski|Piotr|1998-03-07|w Krakowie, woj. małopolskie|1"_s,
            u"Nowak|Zofia Jan|1998-11-20|w Krakowie, woj. małopolskie|2"_s,
            u"Wiśniewski|Jan|1999-01-15|| "_s }));
    // Icons have no equality operator, so both are drawn at the same size and compared as images.
    // Nowak is Zofia, hence the argument false for a woman.
    QCOMPARE(z->OsobyLV->topLevelItem(1)->icon(0).pixmap(16).toImage(), ObrazekPlci(false).toImage());
    // The list is sorted by text while dictionary numbers follow the order of entry: Jan stands in
    // row 0 here but is name 2.
    QCOMPARE(TekstyListy(z->SlownikImionLB),
        (QStringList { u"Jan (Jaś)"_s, u"Piotr (Piotruś)"_s, u"Zofia (Zosia)"_s }));
    QCOMPARE(TekstyListy(z->SlownikMiejscLB), QStringList { u"Krakowie, woj. małopolskie"_s });
    QCOMPARE(z->NazwaZespoluE->text(), u"Klasa 1a"_s);
    QCOMPARE(z->OceniajacyE->text(), u"Anna Nowak"_s);
    QCOMPARE(z->DOUCB->currentText(), u"Imię"_s);
    QCOMPARE(z->OUczniaOnE->text(), u"uczeń"_s);
    QCOMPARE(z->OUczniaOnaE->text(), u"uczennica"_s);
    QCOMPARE(z->Osoby().first(), (OsobaNaLiscie { u"Piotr Kowalski"_s, u"1"_s }));
    // Filling the edit boxes changes their text just as typing does, so this guards against the
    // tab taking its own filling for an edit.
    QVERIFY(!stan->Zmieniony());
    QVERIFY(ZapiszObraz(z->grab(), u"zakladka_grupy"_s));
}

// Every column of the pupils list is as wide as its longest text, the
// place of birth with its province included.
void TestZakladkaGrupy::kolumnyMieszczaTeksty()
{
    // The base class pointer is needed because QTreeWidget inherits sizeHintForColumn as a
    // protected method, while QAbstractItemView has it public.
    const QAbstractItemView* lista = z->OsobyLV;
    for (int k = 0; k < z->OsobyLV->columnCount(); ++k)
        QVERIFY2(z->OsobyLV->columnWidth(k) >= lista->sizeHintForColumn(k), qPrintable(QString::number(k)));
}

// A group whose MID is 9 gives the new pupil the id 10; its row is sorted
// in and selected, and the pupil reaches the assessments and reports.
void TestZakladkaGrupy::dodanie()
{
    // The pupils have ids 1 to 3, so 10 can come only from MID plus one and not from the highest
    // id present, which would give 4.
    stan->WezelOSOBY.UstawAtrybut(u"MID"_s, u"9"_s);
    QSignalSpy osoby(z.get(), &ZakladkaGrupy::ZmienionoListeOsob);
    GdyPokaze<TDaneOsoboweFORM>([](TDaneOsoboweFORM* d) {
        QCOMPARE(d->ZrodloCB->currentText(), u"Tervina Stelvar"_s);
        QCOMPARE(d->UzytkownikE->text(), u"Ewa Test"_s);
        d->Imie1CB->setEditText(u"Piotr"_s);
        d->NazwiskoE->setText(u"Adamski"_s);
        d->PlecCB->setCurrentIndex(0);
        d->DataUrE->setText(u"2015-04-01"_s);
        d->OkBB->click();
    });
    z->DodajOsobeSB->click();
    QCOMPARE(
        Nazwiska(z->OsobyLV), (QStringList { u"Adamski"_s, u"Kowalski"_s, u"Nowak"_s, u"Wiśniewski"_s }));
    QCOMPARE(WybranyWiersz(z->OsobyLV), u"Adamski"_s);
    // The new pupil is the last child in the document though the first row in the list: sorting
    // concerns the view and leaves the order of the nodes alone.
    const XmlWezel nowa = stan->WezelOSOBY.OstatnieDziecko();
    QCOMPARE(nowa.Atrybut(u"ID"_s), u"10"_s);
    // The typed name Piotr is found in the dictionary and stored as its number 0, so no second
    // entry is made.
    QCOMPARE(nowa.Atrybut(u"I1"_s), u"0"_s);
    QCOMPARE(nowa.Atrybut(u"DW"_s), TekstDaty(QDate::currentDate()));
    QCOMPARE(nowa.Atrybut(u"UZ"_s), u"Ewa Test"_s);
    QCOMPARE(uslugi->wywolania, QStringList { u"dodaj 10"_s });
    // Each part between bars is one list of ids, and all must end with the new pupil. An empty
    // result would still give one empty part and fail.
    for (const QString& oc : IdOsobWGaleziach(*stan).split(u'|'))
        QCOMPARE(oc, u"1,2,3,10"_s);
    QVERIFY(stan->Zmieniony());
    QCOMPARE(osoby.size(), 1);
    // The boxes show the first name before the surname, yet keep the order of the list, which is
    // by surname.
    QCOMPARE(z->Osoby().first(), (OsobaNaLiscie { u"Piotr Adamski"_s, u"10"_s }));
}

void TestZakladkaGrupy::dodanieAnulowane()
{
    // Comparing the whole document also catches side effects of a cancelled dialog that the list
    // would not show, such as a raised MID.
    const QByteArray przed = stan->DokumentGrupy.Xml();
    QSignalSpy osoby(z.get(), &ZakladkaGrupy::ZmienionoListeOsob);
    GdyPokaze<TDaneOsoboweFORM>([](TDaneOsoboweFORM* d) { d->AnulujBB->click(); });
    // Goes through the first command of the context menu, where dodanie uses the button, so both
    // ways in are covered.
    z->OsobyPM->actions().first()->trigger();
    QCOMPARE(stan->DokumentGrupy.Xml(), przed);
    QCOMPARE(z->OsobyLV->topLevelItemCount(), 3);
    QVERIFY(!stan->Zmieniony());
    QCOMPARE(osoby.size(), 0);
}

void TestZakladkaGrupy::edycja_data()
{
    QTest::addColumn<QString>("numer"); // typed into "Numer ewidencyjny:"; empty none
    QTest::addColumn<bool>("zmieniona");

    // The first row presses OK without typing anything, so the number stays "2" and UZ stays "Anna
    // Nowak". The second types 17, and UZ becomes the user set in init.
    QTest::newRow("bez zmian") << QString() << false;
    QTest::newRow("zmiana") << u"17"_s << true;
}

// Confirming the personal data unchanged leaves UZ and the modified flag
// as they were; a change stamps UZ. The pupil's row stays selected.
void TestZakladkaGrupy::edycja()
{
    QFETCH(QString, numer);
    QFETCH(bool, zmieniona);
    z->OsobyLV->setCurrentItem(Wiersz(u"Nowak"_s));
    GdyPokaze<TDaneOsoboweFORM>([&](TDaneOsoboweFORM* d) {
        QCOMPARE(d->NazwiskoE->text(), u"Nowak"_s);
        if (!numer.isEmpty())
            d->NrEw->setText(numer);
        d->OkBB->click();
    });
    QCOMPARE(z->OsobyPM->defaultAction()->text(), u"Modyfikuj"_s);
    z->OsobyPM->defaultAction()->trigger();
    // Child 1 is Nowak, the second pupil in document order.
    const XmlWezel osoba = stan->WezelOSOBY.Dziecko(1);
    QCOMPARE(stan->Zmieniony(), zmieniona);
    QCOMPARE(osoba.Atrybut(u"UZ"_s), zmieniona ? u"Ewa Test"_s : u"Anna Nowak"_s);
    QCOMPARE(osoba.Atrybut(u"NR"_s), zmieniona ? numer : u"2"_s);
    QCOMPARE(WybranyWiersz(z->OsobyLV), u"Nowak"_s);
    QCOMPARE(Wiersz(u"Nowak"_s)->text(4), osoba.Atrybut(u"NR"_s));
}

void TestZakladkaGrupy::usuniecie_data()
{
    QTest::addColumn<Odpowiedz>("odpowiedz");
    QTest::newRow("tak") << Odpowiedz::Tak;
    QTest::newRow("nie") << Odpowiedz::Nie;
}

// The pupil of the last row, the current one, deleted: nobody is current,
// nothing is selected, the pupil left the branches and reports.
void TestZakladkaGrupy::usuniecie()
{
    QFETCH(Odpowiedz, odpowiedz);
    // The branch and the assessment are set before the pupil is chosen, so that deleting meets a
    // state with a current person and BiezaceOS filled.
    stan->BiezacaGalaz = stan->WezelKorzenia;
    stan->IndeksOceny = 0;
    WybierzOsobe(*stan, u"3"_s);
    z->OsobyLV->setCurrentItem(Wiersz(u"Wiśniewski"_s));
    // The answer is queued before the command runs, because the question is asked and answered
    // inside trigger.
    komunikaty->odpowiedzi << odpowiedz;
    z->OsobyPM->actions().last()->trigger();
    QCOMPARE(komunikaty->WezPytania(),
        QStringList { u"Czy na pewno usunąć dane ocenianej osoby wraz ze wszystkimi ocenami?"_s });
    const bool usunieta = odpowiedz == Odpowiedz::Tak;
    QCOMPARE(z->OsobyLV->topLevelItemCount(), usunieta ? 2 : 3);
    QCOMPARE(stan->WezelOSOBY.LiczbaDzieci(), usunieta ? 2 : 3);
    QCOMPARE(stan->Zmieniony(), usunieta);
    // The pupil with id 3 has index 2. After the deletion the index is -1, and no neighbour
    // becomes current in his place.
    QCOMPARE(stan->IndeksOsoby, usunieta ? -1 : 2);
    QCOMPARE(bool(stan->BiezaceOS), !usunieta);
    // A deletion is reported by index, here 2 for id 3, while an addition in dodanie is reported
    // by id.
    QCOMPARE(uslugi->wywolania, usunieta ? QStringList { u"usun 2"_s } : QStringList());
    QCOMPARE(WybranyWiersz(z->OsobyLV), usunieta ? QString() : u"Wiśniewski"_s);

    // Without a selected row the command does nothing.
    z->OsobyLV->clearSelection();
    z->Usu1Click();
}

// A click on "Data urodzenia" sorts by it, the selection kept; the pupil
// boxes follow.
void TestZakladkaGrupy::sortowanie()
{
    // With his own date, 1998-03-07, Kowalski would come first by date as well as by surname, and
    // the click would change nothing. 1999-02-01 puts him last, after Nowak (1998-11-20) and
    // Wiśniewski (1999-01-15).
    stan->WezelOSOBY.Dziecko(0).UstawAtrybut(u"DU"_s, u"1999-02-01"_s);
    z->PodepnijDokument();
    z->OsobyLV->setCurrentItem(Wiersz(u"Nowak"_s));
    // Created after the refill, so that only the signal caused by the click is counted.
    QSignalSpy osoby(z.get(), &ZakladkaGrupy::ZmienionoListeOsob);
    QHeaderView* naglowek = z->OsobyLV->header();
    // A header is a scroll area and takes mouse events on its viewport. The point lies five pixels
    // inside section 2, at half its height.
    QTest::mouseClick(naglowek->viewport(), Qt::LeftButton, {},
        QPoint(naglowek->sectionViewportPosition(2) + 5, naglowek->height() / 2));
    QCOMPARE(z->KolumnaSortowania(), 2);
    QCOMPARE(Nazwiska(z->OsobyLV), (QStringList { u"Nowak"_s, u"Wiśniewski"_s, u"Kowalski"_s }));
    QCOMPARE(WybranyWiersz(z->OsobyLV), u"Nowak"_s);
    QCOMPARE(osoby.size(), 1);
    QCOMPARE(z->Osoby().first().id, u"2"_s);
    QVERIFY(!stan->Zmieniony());
}

// Typing writes the group's data; the tab's own filling does not.
void TestZakladkaGrupy::daneGrupy()
{
    ZmianyTestowe<ZmianaGrupy> zmiany(*stan);
    QTest::keyClicks(z->NazwaZespoluE, u"x"_s);
    QCOMPARE(stan->WezelGRUPA.Atrybut(u"NAZWA"_s), u"Klasa 1ax"_s);
    QTest::keyClicks(z->OceniajacyE, u"k"_s);
    QCOMPARE(stan->WezelGRUPA.Atrybut(u"OCENIAJACY"_s), u"Anna Nowakk"_s);
    // clear changes the text from code and not by a key, so it adds nothing to the recorded
    // changes counted below.
    z->OUczniaOnaE->clear();
    QTest::keyClicks(z->OUczniaOnaE, u"dziewczynka"_s);
    QCOMPARE(OkreslenieOcenianego(*stan, false).Atrybut(u"NM"_s), u"dziewczynka"_s);
    QVERIFY(stan->Zmieniony());
    // One change a key typed.
    QCOMPARE(zmiany.co, QList<ZmianaGrupy>(13, ZmianaGrupy::DaneGrupy));

    // The flag is reset first, so that the check after the refill speaks for the refill alone.
    stan->OznaczZapisany();
    z->PodepnijDokument();
    QCOMPARE(z->NazwaZespoluE->text(), u"Klasa 1ax"_s);
    QVERIFY(!stan->Zmieniony());
}

void TestZakladkaGrupy::formaOkreslenia()
{
    QSignalSpy forma(z.get(), &ZakladkaGrupy::ZmienionoFormeOkreslenia);
    QStringList formy;
    for (int i = 0; i < z->DOUCB->count(); ++i)
        formy << z->DOUCB->itemText(i);
    QCOMPARE(formy,
        (QStringList { u"Imię"_s, u"Zdrobnienie imienia"_s, u"Imię + nazwisko"_s,
            u"Zdrobnienie imienia + nazwisko"_s, u"Pan/Pani + nazwisko"_s, u"Pan/Pani + imię + nazwisko"_s,
            u"Ogólne określenie ocenianego"_s }));
    z->DOUCB->setCurrentIndex(6);
    // Setting the index from code does not emit activated, which Qt keeps for a choice made by the
    // user, so the test emits it itself.
    Q_EMIT z->DOUCB->activated(6);
    QCOMPARE(stan->WezelGRUPA.Atrybut(u"DOMOKRO"_s), u"6"_s);
    QCOMPARE(forma.size(), 1);
    QVERIFY(stan->Zmieniony());
    // Text typed instead of a choice.
    QTest::keyClicks(z->DOUCB->lineEdit(), u"?"_s);
    // Text that is not one of the seven forms is stored as -1, and the change is signalled like a
    // choice from the list.
    QCOMPARE(stan->WezelGRUPA.Atrybut(u"DOMOKRO"_s), u"-1"_s);
    QCOMPARE(forma.size(), 2);
}

void TestZakladkaGrupy::formaOkresleniaZDokumentu_data()
{
    QTest::addColumn<QString>("domokro");
    QTest::addColumn<int>("pozycja");
    QTest::newRow("ogólne określenie") << u"6"_s << 6;
    // Text that is not a number and an empty attribute both read as 0, the first form. Numbers
    // outside 0 to 6, such as -1 and 7, leave the box with no choice and no text.
    QTest::newRow("nie liczba") << u"x"_s << 0;
    QTest::newRow("pusta") << QString() << 0;
    QTest::newRow("tekst wpisany") << u"-1"_s << -1;
    QTest::newRow("za ostatnią") << u"7"_s << -1;
}

void TestZakladkaGrupy::formaOkresleniaZDokumentu()
{
    // The stored form of address is read as a number, 0 when it is none.
    QFETCH(QString, domokro);
    QFETCH(int, pozycja);
    stan->WezelGRUPA.UstawAtrybut(u"DOMOKRO"_s, domokro);
    z->PodepnijDokument();
    QCOMPARE(z->DOUCB->currentIndex(), pozycja);
    QCOMPARE(z->DOUCB->currentText(), pozycja >= 0 ? FormyOkreslenia().at(pozycja) : QString());
    // Filling the tab must not tidy the stored value: "x" stays "x" even though the box shows form
    // 0.
    QCOMPARE(stan->WezelGRUPA.Atrybut(u"DOMOKRO"_s), domokro);
}

void TestZakladkaGrupy::przypadkiOkreslenia_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("ok") << true;
    QTest::newRow("anulowane") << false;
}

// The case forms of ON written on OK mark the group modified.
void TestZakladkaGrupy::przypadkiOkreslenia()
{
    QFETCH(bool, ok);
    GdyPokaze<TOdmianaNazwiskaFORM>([ok](TOdmianaNazwiskaFORM* d) {
        QCOMPARE(d->windowTitle(), u"Ogólne określenie ocenianego"_s);
        QCOMPARE(d->Formy.at(0)->text(), u"uczeń"_s);
        // Form 0 is the word shown in OUczniaOnE and is locked in this dialog. Form 1 can be
        // edited and is what ends up in ND.
        QVERIFY(!d->Formy.at(0)->isEnabled());
        d->Formy.at(1)->setText(u"ucznia!"_s);
        (ok ? d->OkBB : d->AnulujBB)->click();
    });
    z->OUczniaOnB->click();
    // After Cancel, ND still holds the fixture's "ucznia" and the group counts as unmodified.
    QCOMPARE(OkreslenieOcenianego(*stan, true).Atrybut(u"ND"_s), ok ? u"ucznia!"_s : u"ucznia"_s);
    QCOMPARE(stan->Zmieniony(), ok);
}

// A new first name is added to the dictionary, sorted in, selected and told
// to the other windows.
void TestZakladkaGrupy::noweImie()
{
    QSignalSpy nowe(z.get(), &ZakladkaGrupy::NoweWpisySlownikow);
    GdyPokaze<TOdmianaImieniaFORM>([](TOdmianaImieniaFORM* d) {
        QVERIFY(d->Formy.at(0)->text().isEmpty());
        // The dialog opens on "K", so choosing index 0 is a real change, confirmed by the "M" read
        // from the dictionary below.
        QCOMPARE(d->PlecCB->currentText(), u"K"_s);
        d->Formy.at(0)->setText(u"Bartosz"_s);
        // Form 7 is the diminutive, which the list shows in brackets after the name.
        d->Formy.at(7)->setText(u"Bartek"_s);
        d->PlecCB->setCurrentIndex(0);
        d->OkBB->click();
    });
    z->DodajSLImieSB->click();
    QCOMPARE(TekstyListy(z->SlownikImionLB).at(0), u"Bartosz (Bartek)"_s);
    QCOMPARE(Wybrany(z->SlownikImionLB), u"Bartosz (Bartek)"_s);
    // The fixture holds names 0 to 2, so the new one gets number 3, although sorting puts it in
    // row 0 of the list.
    QCOMPARE(PlecImienia(3), u"M"_s);
    QCOMPARE(nowe.size(), 1);
    QVERIFY(stan->Zmieniony());
}

// A first name edited rewrites its item and the rows of its pupils, and is
// told to the other windows.
void TestZakladkaGrupy::zmianaImienia()
{
    QSignalSpy zmienione(z.get(), &ZakladkaGrupy::ZmienionoImie);
    QSignalSpy osoby(z.get(), &ZakladkaGrupy::ZmienionoListeOsob);
    WybierzTekst(z->SlownikImionLB, u"Jan (Jaś)"_s);
    GdyPokaze<TOdmianaImieniaFORM>([](TOdmianaImieniaFORM* d) {
        QCOMPARE(d->Formy.at(0)->text(), u"Jan"_s);
        QCOMPARE(d->Formy.at(7)->text(), u"Jaś"_s);
        QCOMPARE(d->PlecCB->currentText(), u"M"_s);
        d->Formy.at(7)->setText(u"Janek"_s);
        d->OkBB->click();
    });
    z->SLImionaPM->defaultAction()->trigger();
    QCOMPARE(FormaImienia(2, 7), u"Janek"_s);
    QCOMPARE(Wybrany(z->SlownikImionLB), u"Jan (Janek)"_s);
    QCOMPARE(zmienione.size(), 1);
    // The signal carries the dictionary number of Jan, 2, and not his row in the list, 0.
    QCOMPARE(zmienione.first().first().toInt(), 2);
    // Jan is the second name of Nowak and the first of Wiśniewski, yet the change of the list is
    // signalled once and not once per pupil.
    QCOMPARE(osoby.size(), 1);
    QVERIFY(stan->Zmieniony());
}

void TestZakladkaGrupy::miejsca()
{
    GdyPokaze<TMiejscowoscFORM>([](TMiejscowoscFORM* d) {
        QCOMPARE(d->windowTitle(), u"Dane miejsca urodzenia"_s);
        QVERIFY(d->SM_Nazwa->text().isEmpty());
        d->SM_Nazwa->setText(u"Opolu"_s);
        d->OkBB->click();
    });
    z->DodajSLMiejsceSB->click();
    // With only the name filled in, the entry shows no province and no comma.
    QCOMPARE(Wybrany(z->SlownikMiejscLB), u"Opolu"_s);

    WybierzTekst(z->SlownikMiejscLB, u"Krakowie, woj. małopolskie"_s);
    GdyPokaze<TMiejscowoscFORM>([](TMiejscowoscFORM* d) {
        QCOMPARE(d->SM_Nazwa->text(), u"Krakowie"_s);
        QCOMPARE(d->SM_WojCB->currentIndex(), 5);
        // Index 16 stands for no province: the entry shrinks from "Krakowie, woj. małopolskie" to
        // "Krakowie".
        d->SM_WojCB->setCurrentIndex(16);
        d->OkBB->click();
    });
    // The double click is emitted by hand with the current item, and it opens the same dialog as
    // adding, now filled with the entry's data.
    Q_EMIT z->SlownikMiejscLB->itemDoubleClicked(z->SlownikMiejscLB->currentItem());
    QCOMPARE(TekstyListy(z->SlownikMiejscLB), (QStringList { u"Krakowie"_s, u"Opolu"_s }));
    QCOMPARE(Wybrany(z->SlownikMiejscLB), u"Krakowie"_s);
    // The pupil's row follows the changed dictionary entry, with "w " put before the name of the
    // place.
    QCOMPARE(Wiersz(u"Kowalski"_s)->text(3), u"w Krakowie"_s);
}

// Entries and changes of another group window reach the lists and the rows,
// and are not told again.
void TestZakladkaGrupy::zmianyInnegoOkna()
{
    QSignalSpy nowe(z.get(), &ZakladkaGrupy::NoweWpisySlownikow);
    // The dictionaries are changed directly, as another window would change them, and only then is
    // the tab told through the same methods such a window's signals would reach.
    ZnajdzLubDodajImie(u"Adam"_s, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, u"M"_s);
    z->DopiszNoweWpisySlownikow();
    QCOMPARE(TekstyListy(z->SlownikImionLB).first(), u"Adam"_s);
    UstawFormeImienia(0, 0, u"Piotrek"_s);
    // "16" is the province index that miejsca picks for no province, so the row loses its "woj."
    // part.
    UstawMiejsce(0, u"Krakowie"_s, u"16"_s);
    z->OdswiezImie(0);
    z->OdswiezMiejsce(0);
    QCOMPARE(Wiersz(u"Kowalski"_s)->text(1), u"Piotrek"_s);
    QCOMPARE(Wiersz(u"Kowalski"_s)->text(3), u"w Krakowie"_s);
    QVERIFY(TekstyListy(z->SlownikImionLB).contains(u"Piotrek (Piotruś)"_s));
    QCOMPARE(nowe.size(), 0);
    QVERIFY(!stan->Zmieniony());
}

// A right click beside the items selects none, and "Modyfikuj" is off.
void TestZakladkaGrupy::menuSlownika()
{
    WybierzTekst(z->SlownikImionLB, u"Jan (Jaś)"_s);
    // The list is sorted, so item 1 is Piotr, while Jan in row 0 is selected. The right click must
    // therefore move the selection before the menu opens.
    const QPoint pod = z->SlownikImionLB->visualItemRect(z->SlownikImionLB->item(1)).center();
    Q_EMIT z->SlownikImionLB->customContextMenuRequested(pod);
    QCOMPARE(Wybrany(z->SlownikImionLB), u"Piotr (Piotruś)"_s);
    QVERIFY(z->SLImionaPM->defaultAction()->isEnabled());
    // The menu opens without blocking, so the test can look at its actions and has to close it
    // itself.
    z->SLImionaPM->close();
    // Three pixels above the bottom edge lies below the three short items, so the point hits none
    // of them.
    Q_EMIT z->SlownikImionLB->customContextMenuRequested(
        QPoint(5, z->SlownikImionLB->viewport()->height() - 3));
    QCOMPARE(Wybrany(z->SlownikImionLB), QString());
    QVERIFY(!z->SLImionaPM->defaultAction()->isEnabled());
    z->SLImionaPM->close();
    // Nothing selected, "Modyfikuj" does nothing.
    z->SlownikImionLBDblClick();
}

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included here,
// after the class.
TERVINA_TEST_MAIN_OKIEN(TestZakladkaGrupy)
#include "tst_zakladkagrupy.moc"
