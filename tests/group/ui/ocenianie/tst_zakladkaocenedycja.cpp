/*
 * Tests editing in the assessment tab inside the running program: excluding branches, changing
 * expectations, comments and phrases, and commands typed in the tree. init() starts the program
 * and Otworz() makes a group from a schema file, with one assessment, one report and the first
 * pupil chosen, then marks it saved. The tests build on that state: Zmieniony() tells whether an
 * edit was noticed, and the report's AKT shows which pupils it touched. The pointers to the
 * window, the tab and the state are set anew before a test and must not be used once cleanup() has
 * ended the program.
 */
#include "../../grupatestowa.h"
#include "../okno/stronyokna.h"
#include "komunikatytestowe.h"
#include "kontrolkiocen.h"
#include "kontrolkitestowe.h"
#include "oknatestowe.h"
#include "programtestowy.h"
#include "wyrazeniatestowe.h"

#include "core/pliki/kontenery.h"
#include "core/program/srodowisko.h"
#include "core/slowniki/slowniki.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/rejestrokien.h"
#include "core/ui/okno/tmainform.h"
#include "core/ui/okno/tnowyplikform.h"
#include "core/ui/wspolne/oknopodpowiedzi.h"
#include "core/ui/wspolne/ttekstform.h"
#include "core/xml/prototypy.h"
#include "group/ocenianie/ocenianie.h"
#include "group/ui/ocenianie/listawyrazenoceny.h"
#include "group/ui/ocenianie/twyborpunktuocenyform.h"
#include "group/ui/ocenianie/zakladkaocen.h"
#include "group/ui/okno/tocenyform.h"
#include "schema/ui/tedycjafrazyform.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// Compared with the shown message character for character, so the \r\n inside it has to stay.
const QString Ostrzezenie = u"UWAGA! Modyfikacja oczekiwań wspólnych dotyczy wszystkich osób\r\n"
                            u"i wszystkich ocen opartych na wybranym poziomie odniesienia."_s;

} // namespace

class TestZakladkaOcenEdycja : public QObject, public ProgramTestowy {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void wykluczenie();
    void wykluczenieWszystkich();
    void oczekiwaniaWspolne();
    void oczekiwaniaIndywidualne();
    void uwagiZWstawianiem();
    void dodanieIModyfikacjaWyrazenia();
    void polecenia_data();
    void polecenia();
    void losowanie();

private:
    // The window of a new group of two pupils on the Oceny tab, with an
    // assessment at level 1 and a text report, the first pupil chosen.
    void Otworz();
    void Wybierz(const QString& sciezka);
    int Ikona(const QString& sciezka) const;
    QString Os(const QString& sciezka, int osoba, const QString& atrybut) const;
    // AKT has one letter per pupil, in document order. It starts as "TT"; a change touching the
    // first pupil gives "NT", the second "TN", both "NN". The report is found by position, as the
    // first child of the first assessment.
    QString Akt() const { return stan->WezelOCENY.Dziecko(0).Dziecko(0).Atrybut(u"AKT"_s); }

    TOcenyFORM* okno = nullptr;
    ZakladkaOcen* zakladka = nullptr;
    KontrolkiOcen k;
    TStanGrupy* stan = nullptr;
};

void TestZakladkaOcenEdycja::init()
{
    UtworzPrototypyWezlow();
    QVERIFY(UruchomProgram({ .slowniki = true, .aktywny = true, .rejestracja = ZarejestrujOknoGrupy }));
    // Stays the last step: a failed check inside Otworz() returns from that method alone, and
    // nothing here may run on a half-built window. Qt Test then skips the test itself.
    Otworz();
}

void TestZakladkaOcenEdycja::cleanup() { ZakonczProgram(); }

void TestZakladkaOcenEdycja::Otworz()
{
    // The schema is saved to disk and made the default one, so the dialog for a new group can be
    // accepted as it opens.
    const QString sciezka = Program().KatalogOcen + u"plan.schemat2"_s;
    QVERIFY(ZapiszDokument(WczytajFiksture(u"schemat.xml"_s), sciezka));
    Program().SchematDomyslny = sciezka;
    GdyPokaze<TNowyPlikFORM>([](TNowyPlikFORM* d) { d->OkB->click(); });
    WybierzPolecenie(*glowne, "NoweOcenyOddzialuMI");
    // value(0) gives null when no window has opened, and the cast keeps it null, so the next check
    // fails before anything is read through okno.
    okno = dynamic_cast<TOcenyFORM*>(glowne->OknaDokumentow().value(0));
    QVERIFY(okno);
    stan = &okno->Stan();
    zakladka = okno->findChild<ZakladkaOcen*>();
    QVERIFY(zakladka);
    k = { zakladka };
    for (const QString& nazwisko : { u"Kowalski"_s, u"Nowakowska"_s })
        DodajOsobeTestowa(*stan, nazwisko);
    // The pupils were added to the state directly, so the tab has to be given the list before it
    // can offer them.
    zakladka->UstawOsoby(ListaOsob(*stan, 0));
    PokazStrone(okno, TOcenyFORM::WynikiTS);
    GdyPokaze<TWyborPunktuOcenyFORM>([](TWyborPunktuOcenyFORM* d) {
        d->PunktKontrolnyCB->setCurrentIndex(0);
        d->OpisE->setText(u"wrzesień"_s);
        d->OkBB->click();
    });
    k.SpeedButton14()->click();
    QVERIFY(Dialogi().Wykonane());
    // The report is added by hand, with "TT" for the two pupils, so that later edits have letters
    // to change.
    XmlWezel rap = stan->WezelOCENY.Dziecko(0).NoweDziecko(u"RAP"_s);
    rap.UstawAtrybut(u"ID"_s, u"1"_s);
    rap.UstawAtrybut(u"TYP"_s, u"1OTTTF|1|"_s);
    rap.UstawAtrybut(u"AKT"_s, u"TT"_s);
    QCOMPARE(stan->IndeksOsoby, 0);
    // Everything above has changed the document; marking it saved lets a test credit a later
    // change to its own step.
    stan->OznaczZapisany();
}

void TestZakladkaOcenEdycja::Wybierz(const QString& sciezka)
{
    k.SchematTV()->setCurrentItem(k.Wezel(sciezka));
}

int TestZakladkaOcenEdycja::Ikona(const QString& sciezka) const { return ObrazWezla(k.Wezel(sciezka)); }

QString TestZakladkaOcenEdycja::Os(const QString& sciezka, int osoba, const QString& atrybut) const
{
    return OcenaOsoby(ZnajdzGalazWgSciezki(stan->WezelKorzenia, sciezka), 0, osoba).Atrybut(atrybut);
}

void TestZakladkaOcenEdycja::wykluczenie()
{
    // The root cannot be excluded, so the box is disabled there.
    Wybierz(QString());
    QVERIFY(!k.NiePodlegaOcenieCB()->isEnabled());
    Wybierz(Czytanie);
    KliknijWyrazenie(k.Wyniki_OcenyLB(), 1);
    QCOMPARE(Os(QString(), 0, u"PTS"_s), u"90"_s);
    // The click on the phrase also counts as a change, so the mark is cleared for the later check
    // to speak of the exclusion alone.
    stan->OznaczZapisany();
    QVERIFY(k.NiePodlegaOcenieCB()->isEnabled());
    k.NiePodlegaOcenieCB()->click();
    QCOMPARE(Os(Czytanie, 0, u"NO"_s), u"T"_s);
    // Czytanie was the one branch with a score, so excluding it leaves the root with -1, no score.
    QCOMPARE(Os(QString(), 0, u"PTS"_s), u"-1"_s);
    QCOMPARE(Ikona(Czytanie), 3);
    QVERIFY(k.NiePodlegaOcenieCB()->isChecked());
    QVERIFY(!k.Wyniki_OcenyLB()->isEnabled());
    // The list is emptied, but the choice stays in the document, which is why including the branch
    // again can bring phrase 1 and the 90 points back.
    QCOMPARE(k.Wyniki_OcenyLB()->count(), 0);
    QVERIFY(!k.DodajOceneB()->isEnabled());
    QVERIFY(!k.OczekiwaniaIN_RB()->isEnabled());
    QVERIFY(stan->Zmieniony());
    QCOMPARE(Akt(), u"NT"_s);
    // Included again: the choice is there as it was.
    k.NiePodlegaOcenieCB()->click();
    QCOMPARE(Os(Czytanie, 0, u"NO"_s), u"N"_s);
    QCOMPARE(Os(QString(), 0, u"PTS"_s), u"90"_s);
    QCOMPARE(WybraneWyrazenia(k.Wyniki_OcenyLB()), QList<int> { 1 });
    QCOMPARE(Ikona(Czytanie), 0);
    // The tree's menu item, on a summary branch: its sub-branches with it.
    Wybierz(Polski);
    k.NiePodlegaOcenieJedenMI()->trigger();
    QCOMPARE(Ikona(Pisanie), 3);
    QVERIFY(k.NiePodlegaOcenieCB()->isChecked());
    QVERIFY(!k.UwagiRE()->isEnabled());
    // Excluding takes the sub-branches along without a question, while including asks. With the
    // answer no, Polski is assessed again and Pisanie keeps its "T".
    komunikaty->odpowiedzi = { Odpowiedz::Nie };
    k.PodlegaOcenieJedenMI()->trigger();
    QCOMPARE(komunikaty->WezPytania(), QStringList { u"Czy oceniać także kategorie podrzędne?"_s });
    QCOMPARE(Os(Polski, 0, u"NO"_s), u"N"_s);
    QCOMPARE(Os(Pisanie, 0, u"NO"_s), u"T"_s);
    QVERIFY(!k.NiePodlegaOcenieCB()->isChecked());
}

void TestZakladkaOcenEdycja::wykluczenieWszystkich()
{
    Wybierz(Polski);
    // This command works on both pupils at once, unlike the one for a single pupil, and so both
    // letters of AKT turn to N.
    k.NiePodlegajaOcenieMI()->trigger();
    for (int osoba : { 0, 1 })
        QCOMPARE(Os(Czytanie, osoba, u"NO"_s), u"T"_s);
    // An exclusion for both pupils shows icon 4, while one for the current pupil alone shows 3.
    QCOMPARE(Ikona(Czytanie), 4);
    QCOMPARE(Ikona(Matematyka), 1);
    QCOMPARE(Akt(), u"NN"_s);
    komunikaty->odpowiedzi = { Odpowiedz::Tak };
    k.PodlegajaOcenieMI()->trigger();
    QCOMPARE(komunikaty->WezPytania(), QStringList { u"Czy oceniać także kategorie podrzędne?"_s });
    for (int osoba : { 0, 1 })
        QCOMPARE(Os(Pisanie, osoba, u"NO"_s), u"N"_s);
    QCOMPARE(Ikona(Czytanie), 1);
}

void TestZakladkaOcenEdycja::oczekiwaniaWspolne()
{
    Wybierz(Czytanie);
    QTextEdit* edytor = k.OczekiwaniaM();
    QVERIFY(k.OczekiwaniaGL_RB()->isChecked());
    // In and out without a change: nothing is marked.
    edytor->setFocus();
    QVERIFY(k.WstawDoOczSB()->isEnabled());
    QVERIFY(!edytor->isReadOnly());
    // While edited, the text has no closing space; the reading view shows the same sentence with
    // one after it.
    QCOMPARE(edytor->toPlainText(), u"Czyta krótkie teksty."_s);
    QTest::keyClick(edytor, Qt::Key_Escape);
    QVERIFY(k.SchematTV()->hasFocus());
    QVERIFY(edytor->isReadOnly());
    QVERIFY(!k.WstawDoOczSB()->isEnabled());
    QVERIFY(!stan->Zmieniony());
    QCOMPARE(Akt(), u"TT"_s);

    // A label of the test's own serves as the hint window, so its text and place can be examined.
    // It is a local object, so it must be taken away again before it goes out of scope.
    QLabel podpowiedz(nullptr, Qt::ToolTip);
    UstawOknoPodpowiedzi(&podpowiedz);
    edytor->setFocus();
    edytor->moveCursor(QTextCursor::End);
    QTest::keyClicks(edytor, u" Ze zrozumieniem."_s);
    // The warning comes once in the window.
    QCOMPARE(komunikaty->WezInformacje(), QStringList { Ostrzezenie });
    // The final form stands beside the page, over none of its controls.
    QVERIFY(podpowiedz.isVisible());
    QVERIFY(podpowiedz.text().startsWith(u"Ostateczna postać wyrażeń"_s));
    QCOMPARE(Zakryte(&podpowiedz,
                 { k.NazwaAktywnosciE(), k.NiePodlegaOcenieCB(), k.OczekiwaniaGL_RB(), k.OczekiwaniaIN_RB(),
                     k.WstawDoOczSB(), edytor, k.Wyniki_OcenyLB(), k.DodajOceneB() }),
        QStringList());
    // It stands over the branch tree, which the teacher clicks next: the
    // mouse coming onto it puts it away, so the click lands on the tree.
    QCOMPARE(Zakryte(&podpowiedz, { k.SchematTV() }), QStringList { k.SchematTV()->objectName() });
    const QPointF naPodpowiedzi(5, 5);
    QEnterEvent wejscie(naPodpowiedzi, naPodpowiedzi, podpowiedz.mapToGlobal(naPodpowiedzi));
    QCoreApplication::sendEvent(&podpowiedz, &wejscie);
    QVERIFY(!podpowiedz.isVisible());
    // The next change of the text brings it back.
    QTest::keyClick(edytor, Qt::Key_Space);
    QVERIFY(podpowiedz.isVisible());
    QTest::keyClick(edytor, Qt::Key_Backspace);
    UstawOknoPodpowiedzi(nullptr);
    // "T:" comes before a text that is set. The common expectations are kept in the branch's node
    // for level 1, not under a pupil, which is why the second pupil reads them as well.
    const QString ost = u"T:Czyta krótkie teksty. Ze zrozumieniem."_s;
    QCOMPARE(PPoziomu(ZnajdzGalazWgSciezki(stan->WezelKorzenia, Czytanie), u"1"_s).Atrybut(u"OST"_s), ost);
    QVERIFY(stan->Zmieniony());
    k.SchematTV()->setFocus();
    QCOMPARE(Akt(), u"NN"_s);
    // The other pupil reads them too.
    k.SpeedButton2()->click();
    Wybierz(Czytanie);
    QCOMPARE(edytor->toPlainText(), u"Czyta krótkie teksty. Ze zrozumieniem. "_s);
    edytor->setFocus();
    QTest::keyClick(edytor, Qt::Key_Backspace);
    k.SchematTV()->setFocus();
    // The earlier call has already taken the warning, so an empty list here means that this second
    // edit, made for another pupil, did not repeat it.
    QCOMPARE(komunikaty->WezInformacje(), QStringList());
}

void TestZakladkaOcenEdycja::oczekiwaniaIndywidualne()
{
    Wybierz(Czytanie);
    k.OczekiwaniaIN_RB()->click();
    // Switching to individual expectations starts the pupil's own text as a copy of the common
    // one, so the editing does not begin from nothing.
    QCOMPARE(OcenaOsoby(stan->BiezacaGalaz, 0, 0).Tekst(), u"T:Czyta krótkie teksty."_s);
    QCOMPARE(Akt(), u"NT"_s);
    QTextEdit* edytor = k.OczekiwaniaM();
    edytor->setFocus();
    edytor->selectAll();
    QTest::keyClicks(edytor, u"Czyta sylabami."_s);
    k.SchematTV()->setFocus();
    QVERIFY(komunikaty->WezInformacje().isEmpty());
    QCOMPARE(OcenaOsoby(stan->BiezacaGalaz, 0, 0).Tekst(), u"T:Czyta sylabami."_s);
    // The common text is checked as well: an edit of the pupil's own must not reach it, and no
    // warning about the others is shown.
    QCOMPARE(PPoziomu(stan->BiezacaGalaz, u"1"_s).Atrybut(u"OST"_s), u"T:Czyta krótkie teksty."_s);
    // Back to the common ones: the pupil's own are gone.
    k.OczekiwaniaGL_RB()->click();
    // "N" means that the pupil has no text of their own and uses the common one; going back to the
    // common expectations throws the individual text away.
    QCOMPARE(OcenaOsoby(stan->BiezacaGalaz, 0, 0).Tekst(), u"N"_s);
    QCOMPARE(edytor->toPlainText(), u"Czyta krótkie teksty. "_s);
}

void TestZakladkaOcenEdycja::uwagiZWstawianiem()
{
    Wybierz(Polski);
    QTextEdit* edytor = k.UwagiRE();
    edytor->setFocus();
    QVERIFY(k.WstawDoUwagSB()->isEnabled());
    QTest::keyClicks(edytor, u"Pochwalic "_s);
    // A real mouse click is used, because pressing the button must not end the editing: the text
    // goes in at the cursor, and the editor has the focus afterwards.
    QTest::mouseClick(k.WstawDoUwagSB(), Qt::LeftButton);
    QVERIFY(k.WstawPM()->isVisible());
    const QList<QAction*> elementy = k.WstawPM()->actions();
    // The first entry is a disabled heading, so the cases are counted from after it. Entry 4
    // inserts "#B " with its own closing space.
    QCOMPARE(elementy.at(0)->text(), u"Określenie osoby w ..."_s);
    QVERIFY(!elementy.at(0)->isEnabled());
    QCOMPARE(elementy.at(4)->text(), u"&bierniku"_s);
    elementy.at(4)->trigger();
    k.WstawPM()->close();
    QVERIFY(edytor->hasFocus());
    QCOMPARE(OcenaOsoby(stan->BiezacaGalaz, 0, 0).Tekst(), u"T:Pochwalic #B "_s);
    k.SchematTV()->setFocus();
    QCOMPARE(Akt(), u"NT"_s);
    QVERIFY(edytor->isReadOnly());
    // An emptied comment is an empty one, not none.
    edytor->setFocus();
    edytor->selectAll();
    QTest::keyClick(edytor, Qt::Key_Delete);
    k.SchematTV()->setFocus();
    // "T:" with nothing after it is a comment set to empty, unlike the "N" that stands for no
    // text.
    QCOMPARE(OcenaOsoby(stan->BiezacaGalaz, 0, 0).Tekst(), u"T:"_s);
}

void TestZakladkaOcenEdycja::dodanieIModyfikacjaWyrazenia()
{
    Wybierz(Czytanie);
    // The second pupil chose phrase 2 (60 points).
    k.SpeedButton2()->click();
    Wybierz(Czytanie);
    KliknijWyrazenie(k.Wyniki_OcenyLB(), 2);
    k.SpeedButton3()->click();
    Wybierz(Czytanie);
    GdyPokaze<TEdycjaFrazyFORM>([](TEdycjaFrazyFORM* d) {
        QVERIFY(d->WyrazenieRE->toPlainText().isEmpty());
        d->WyrazenieRE->setPlainText(u"czyta chętnie"_s);
        d->OcenaCB->setCurrentIndex(1);
        d->OkBB->click();
    });
    k.DodajOceneB()->click();
    QVERIFY(Dialogi().Wykonane());
    ListaWyrazenOceny* lista = k.Wyniki_OcenyLB();
    QCOMPARE(lista->count(), 5);
    QVERIFY(IndeksWgId(lista->Pozycje(), 4) >= 0);
    // The new phrase takes the next number, 4, and joins the list, but is not chosen for the
    // pupil.
    QVERIFY(lista->Wybrane().isEmpty());
    QVERIFY(stan->Zmieniony());

    // Phrase 2 gets the points of the highest degree, from the menu of the list.
    lista->setCurrentRow(IndeksWgId(lista->Pozycje(), 2), QItemSelectionModel::NoUpdate);
    GdyPokaze<TEdycjaFrazyFORM>([](TEdycjaFrazyFORM* d) {
        QCOMPARE(d->WyrazenieRE->toPlainText(), u"czyta, popełniając nieliczne błędy"_s);
        d->OcenaCB->setCurrentIndex(2);
        d->OkBB->click();
    });
    QVERIFY(k.OcenyPM()->defaultAction() == k.Modyfikuj2());
    k.Modyfikuj2()->trigger();
    QVERIFY(Dialogi().Wykonane());
    // The other pupil's score follows at once.
    QCOMPARE(Os(Czytanie, 1, u"PY"_s), u"88|"_s);
    QCOMPARE(Os(Czytanie, 1, u"PTS"_s), u"88"_s);
    QCOMPARE(Os(QString(), 1, u"PTS"_s), u"88"_s);
    // The second letter alone changes, because phrase 2 was chosen by the second pupil and not by
    // the first.
    QCOMPARE(Akt(), u"TN"_s);
    // Cancelled: nothing changes.
    lista->setCurrentRow(IndeksWgId(lista->Pozycje(), 2), QItemSelectionModel::NoUpdate);
    GdyPokaze<TEdycjaFrazyFORM>([](TEdycjaFrazyFORM* d) { d->AnulujBB->click(); });
    k.Modyfikuj2()->trigger();
    QVERIFY(Dialogi().Wykonane());
    QCOMPARE(Os(Czytanie, 1, u"PTS"_s), u"88"_s);
}

void TestZakladkaOcenEdycja::polecenia_data()
{
    QTest::addColumn<QString>("polecenie");
    QTest::addColumn<QStringList>("bledy");
    QTest::addColumn<QStringList>("wybory"); // the first pupil's choice in the four assessing branches

    const QStringList puste(3, QString());
    // Commands are matched with their case: "losuj" in small letters does nothing, so there is no
    // message and the three branches stay without a choice.
    QTest::newRow("losuj małymi literami") << u"losuj"_s << QStringList {} << puste;
    QTest::newRow("zaznacz wszystkie")
        << u"ZAZNACZ WSZYSTKIE"_s << QStringList { u"Zaznaczanie wszystkich ocen!"_s }
        << QStringList { u"1|2|-3|3|"_s, u"1|2|"_s, u"1|2|"_s };
}

void TestZakladkaOcenEdycja::polecenia()
{
    QFETCH(QString, polecenie);
    QFETCH(QStringList, bledy);
    QFETCH(QStringList, wybory);

    Wybierz(Pisanie);
    GdyPokaze<TTekstFORM>([polecenie](TTekstFORM* d) {
        QCOMPARE(d->windowTitle(), u"Podaj polecenie:"_s);
        d->TekstE->setText(polecenie);
        d->OkB->click();
    });
    // A question mark typed in the tree opens the dialog for a command.
    QTest::keyClick(k.SchematTV(), '?');
    QVERIFY(Dialogi().Wykonane());
    // A command that was carried out also reports itself through an error message, so the list is
    // empty just for the unknown one.
    QCOMPARE(komunikaty->WezBledy(), bledy);
    QStringList wybrane;
    for (const QString& sciezka : { Czytanie, Pisanie, Matematyka })
        wybrane << Os(sciezka, 0, u"WYR"_s);
    QCOMPARE(wybrane, wybory);
    QCOMPARE(SciezkaWezla(k.WybranyWezel()), Pisanie);
}

void TestZakladkaOcenEdycja::losowanie()
{
    Wybierz(Matematyka);
    // One phrase is chosen beforehand to show that the draw adds to a choice and does not replace
    // it.
    KliknijWyrazenie(k.Wyniki_OcenyLB(), 2);
    GdyPokaze<TTekstFORM>([](TTekstFORM* d) {
        d->TekstE->setText(u"LOSUJ"_s);
        d->OkB->click();
    });
    QTest::keyClick(k.SchematTV(), '?');
    QVERIFY(Dialogi().Wykonane());
    QCOMPARE(komunikaty->WezBledy(), QStringList { u"Losowanie ocen!"_s });
    // One phrase drawn in every assessing branch, beside what was chosen.
    for (const QString& sciezka : { Czytanie, Pisanie })
        QCOMPARE(Os(sciezka, 0, u"WYR"_s).count(u'|'), 1);
    const QString matematyka = Os(Matematyka, 0, u"WYR"_s);
    // The draw may hit phrase 2, already chosen, and leave "2|", or hit phrase 1 and give "1|2|".
    // Both outcomes are right.
    QVERIFY2(matematyka == u"2|"_s || matematyka == u"1|2|"_s, qPrintable(matematyka));
    // The draw concerns the current pupil, so the second one must be left without phrases.
    QCOMPARE(Os(Czytanie, 1, u"WYR"_s), QString());
    QCOMPARE(SciezkaWezla(k.WybranyWezel()), Matematyka);
}

TERVINA_TEST_MAIN_OKIEN(TestZakladkaOcenEdycja)
#include "tst_zakladkaocenedycja.moc"
