/*
 * Drives the page of levels, scales, auxiliary phrases, designations and file details in a new
 * schema window through its real widgets, then compares what the page lists with the XML document
 * and the window's state. init starts the program and opens one schema in okno for each test, and
 * cleanup ends both. An answer to a prompt or an editor has to be queued before the click that
 * opens it: text prompts through WpiszWMonicie, the scale editor through functions in
 * dialogi.skale. Refusals are read afterwards from komunikaty, whose messages are compared word
 * for word.
 */
#include "dialogischematutestowe.h"
#include "kontrolkischematu.h"
#include "kontrolkitestowe.h"
#include "oknatestowe.h"
#include "programtestowy.h"

#include "core/program/srodowisko.h"
#include "core/slowniki/odmiany.h"
#include "core/ui/okno/rejestrokien.h"
#include "core/ui/okno/tmainform.h"
#include "core/ui/slowniki/todmiananazwiskaform.h"
#include "core/ui/wspolne/ttekstform.h"
#include "core/xml/dokument.h"
#include "core/xml/prototypy.h"
#include "schema/dodatkischematu.h"
#include "schema/rozwijanieogolne.h"
#include "schema/schemat.h"
#include "schema/ui/panelgalezi.h"
#include "schema/ui/stronadodatki.h"
#include "schema/ui/tbazaform.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Answers the next text prompt with the text, after checking what it
// showed; an empty answer cancels it.
void WpiszWMonicie(const QString& podpis, const QString& pokazany, const std::optional<QString>& tekst)
{
    // Only queues the handler, which runs later, inside the caller's click. The capture by value
    // is needed for that: the parameters are references to strings that may be gone when the
    // prompt appears.
    GdyPokaze<TTekstFORM>([=](TTekstFORM* dialog) {
        // A failed QCOMPARE returns from this lambda alone, so on a mismatch neither the new text
        // nor OK is reached and the test is marked as failed.
        QCOMPARE(dialog->windowTitle(), podpis);
        QCOMPARE(dialog->TekstE->text(), pokazany);
        // No value means cancel, which differs from an empty or blank string: that one is typed
        // and confirmed, so that the page's own refusal can be tested.
        if (!tekst)
            return;
        dialog->TekstE->setText(*tekst);
        dialog->OkB->click();
    });
}

// The scale editor's answer: the name typed and OK, or cancel.
std::function<bool(XmlWezel)> Skala(const QString& nazwa, bool ok = true)
{
    // The name is written even when ok is false, so a test of cancel shows that the page drops the
    // edited node and does not merely receive an unchanged one.
    return [=](XmlWezel skala) {
        skala.UstawAtrybut(u"NAZWA"_s, nazwa);
        return ok;
    };
}

// Levels keep their name as the node's text and scales keep it in the attribute NAZWA, hence the
// switch. The result is in document order, which may differ from the order a list shows.
QStringList Nazwy(const QList<XmlWezel>& wezly, bool atrybut)
{
    QStringList nazwy;
    for (const XmlWezel& w : wezly)
        nazwy << (atrybut ? w.Atrybut(u"NAZWA"_s) : w.Tekst());
    return nazwy;
}

} // namespace

// Qt Test calls init and cleanup round each test function, and round each data row of a function
// that has rows. The members are therefore set up anew in init, and no test relies on what another
// one left.
class TestStronaDodatki : public QObject, public ProgramTestowy {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void nowySchemat();
    void nowyPoziom();
    // Paired by name with the slot below: its rows are fed to zmianaNazwyPoziomu one at a time,
    // each on a newly started program.
    void zmianaNazwyPoziomu_data();
    void zmianaNazwyPoziomu();
    void przesuniecieWGore();
    void menuPoziomow();
    void nowaSkala();
    void zmianaSkali();
    void listyPomocnicze();
    void bezRodzaju();
    void okreslenieOcenianego();
    void okreslenieOdRozwijania();
    void informacje();
    void zapisIOtwarcie();

private:
    // Gives null when no document window is open or the last one is not a schema window; init
    // turns that into a failure.
    TBazaFORM* Nowy();
    // A new schema with the levels "A", "B", "C" added through the page.
    TBazaFORM* ZTrzemaPoziomami();
    // A right-click on the level's row: it becomes the selected and current
    // level, and the popup, closed again, is set for it.
    void MenuPoziomu(int wiersz);
    // Reads through okno at each call, as Strona does, so both follow when a test points okno at
    // another window.
    const XmlDokument& Dokument() const { return okno->Stan().DokumentSchematu; }
    KontrolkiSchematu Strona() const { return Kontrolki(okno); }

    // The window registration holds this object's address, so init assigns a fresh value into it
    // and never replaces the object itself.
    DialogiTestowe dialogi;
    TBazaFORM* okno = nullptr;
    // Filled by the factory given to ZarejestrujOknoSchematu in init; okreslenieOdRozwijania calls
    // it in the expander's place.
    std::function<void()> uzupelnienie;
};

void TestStronaDodatki::initTestCase() { UtworzPrototypyWezlow(); }

void TestStronaDodatki::init()
{
    // Clears answers left unused by the previous test and the count of unexpected calls, before a
    // window can ask for anything.
    dialogi = DialogiTestowe();
    // No expander: texts as they stand; what it would run after filling in
    // a form is kept for the test.
    const auto rejestracja = [this] {
        ZarejestrujOknoSchematu(
            [this](TMainFORM&, std::function<void()> poUzupelnieniu) -> std::unique_ptr<RozwijanieOgolne> {
                uzupelnienie = std::move(poUzupelnieniu);
                return nullptr;
            },
            &dialogi);
    };
    QVERIFY(UruchomProgram({ .rejestracja = rejestracja }));
    okno = Nowy();
    QVERIFY(okno);
}

void TestStronaDodatki::cleanup()
{
    Dialogi().Zakoncz();
    QCOMPARE(dialogi.nieoczekiwane, 0);
    // The window belongs to the program, so the pointer is only dropped here, before the program
    // ends and the window goes with it.
    okno = nullptr;
    ZakonczProgram();
}

TBazaFORM* TestStronaDodatki::Nowy()
{
    WybierzPolecenie(*glowne, "NowySchMI");
    const QList<OknoDokumentu*> okna = glowne->OknaDokumentow();
    // constLast needs a list that is not empty, hence the check before it. The newest window is
    // taken to be the last in the list.
    return okna.isEmpty() ? nullptr : dynamic_cast<TBazaFORM*>(okna.constLast());
}

TBazaFORM* TestStronaDodatki::ZTrzemaPoziomami()
{
    // Each answer is used up by the click in its own round. The levels get the ids 1, 2 and 3 in
    // this order, so row 1 is "B" with id 2, which the tests below count on.
    for (const QString& nazwa : { u"A"_s, u"B"_s, u"C"_s }) {
        WpiszWMonicie(u"Podaj nazwę poziomu:"_s, {}, nazwa);
        Strona().UtworzPunktB()->click();
    }
    return okno;
}

void TestStronaDodatki::MenuPoziomu(int wiersz)
{
    QListWidget* lista = Strona().PunktyOcenyLB();
    // The signal is sent by hand with the centre of the row, in viewport coordinates, since the
    // page is told a position and not a row. Hiding the popup afterwards leaves its actions set
    // for this level, ready to be triggered directly.
    emit lista->customContextMenuRequested(lista->visualItemRect(lista->item(wiersz)).center());
    Strona().PunktyOcenyPM()->hide();
}

void TestStronaDodatki::nowySchemat()
{
    QCOMPARE(Kontrolki(okno).Strony()->currentWidget(), Kontrolki(okno).Dodatki());
    QCOMPARE(TekstyListy(Strona().SkaleOcenLB()), QStringList { u"Trójstopniowa skala naturalna"_s });
    QCOMPARE(Strona().PunktyOcenyLB()->count(), 0);
    QCOMPARE(Strona().TypFrazyCB()->currentIndex(), 0);
    QVERIFY(Strona().DodajFrazePB()->isEnabled());
    // The phrases are expected in sorted order, those that begin with a comma before the words.
    QCOMPARE(TekstyListy(Strona().FrazyPomocniczeLB()),
        QStringList({ u", a także"_s, u", co więcej"_s, u", ponadto"_s, u"i"_s, u"oraz"_s, u"również"_s }));
    // Every kind of a new schema has entries.
    for (int rodzaj = 0; rodzaj < 4; ++rodzaj)
        QCOMPARE(Strona().TypFrazyCB()->itemData(rodzaj).toInt(), 0);
    QVERIFY(Strona().OkreslenieUczniaOnE()->text().isEmpty());
    QVERIFY(Strona().OkreslenieUczniaOnaE()->text().isEmpty());
    QVERIFY(!Strona().DataUL()->text().isEmpty());
    QCOMPARE(Strona().DataML()->text(), Strona().DataUL()->text());
    QVERIFY(Strona().Mezczyzni2SB()->isChecked() && Strona().Kobiety2SB()->isChecked());
    // Checked last on purpose: opening the window and filling in all the fields read above must
    // not count as a change.
    QVERIFY(!okno->Stan().Zmieniony());
}

void TestStronaDodatki::nowyPoziom()
{
    WpiszWMonicie(u"Podaj nazwę poziomu:"_s, {}, u"Klasa I"_s);
    Strona().UtworzPunktB()->click();
    QCOMPARE(TekstyListy(Strona().PunktyOcenyLB()), QStringList { u"Klasa I"_s });
    QCOMPARE(okno->Stan().BiezacyPoziom, u"1"_s);
    QCOMPARE(Strona().Dodatki()->WybranyPoziom(), u"1"_s);
    QVERIFY(okno->Stan().Zmieniony());
    // A new level reaches the branch tree at once: the root gets its P element for id 1 without
    // any further command.
    QVERIFY(!PPoziomu(WezelKorzenia(Dokument()), u"1"_s).isNull());
    QCOMPARE(Kontrolki(okno).PoziomyMI()->actions().size(), 1);
    QCOMPARE(Kontrolki(okno).PoziomyMI()->actions().at(0)->text(), u"Klasa I"_s);

    // The same name in other letters is refused and asked again as typed;
    // blanks alone are asked again too; cancel adds nothing.
    WpiszWMonicie(u"Podaj nazwę poziomu:"_s, {}, u"klasa i"_s);
    // Three answers wait for a single click. Each refusal shows the prompt again with the rejected
    // text, so the second handler expects "klasa i" and the third the two blanks.
    WpiszWMonicie(u"Podaj nazwę poziomu:"_s, u"klasa i"_s, u"  "_s);
    WpiszWMonicie(u"Podaj nazwę poziomu:"_s, u"  "_s, std::nullopt);
    Strona().UtworzPunktB()->click();
    // Two entries were refused but only one message is expected: the clash of names is reported,
    // while a blank name is asked for again silently.
    QCOMPARE(komunikaty->WezBledy(), QStringList { u"Podana nazwa została już użyta"_s });
    QCOMPARE(TekstyListy(Strona().PunktyOcenyLB()), QStringList { u"Klasa I"_s });
    QCOMPARE(WezelPunkty(Dokument()).LiczbaDzieci(), 1);
}

void TestStronaDodatki::zmianaNazwyPoziomu_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("wynik");
    QTest::addColumn<bool>("odmowa");
    // All the rows rename level "B" among "A", "B" and "C". Names are compared without regard to
    // case, yet the level's own name never clashes with itself: "b" is accepted and stored as
    // typed, while "c" clashes with "C" and leaves "B".
    QTest::newRow("nowa") << u"Klasa II"_s << u"Klasa II"_s << false;
    QTest::newRow("własna") << u"B"_s << u"B"_s << false;
    QTest::newRow("własna innymi literami") << u"b"_s << u"b"_s << false;
    QTest::newRow("cudza") << u"c"_s << u"B"_s << true;
}

void TestStronaDodatki::zmianaNazwyPoziomu()
{
    QFETCH(QString, nazwa);
    QFETCH(QString, wynik);
    QFETCH(bool, odmowa);
    ZTrzemaPoziomami();
    MenuPoziomu(1);
    WpiszWMonicie(u"Nowa nazwa poziomu:"_s, u"B"_s, nazwa);
    // A refusal opens the prompt a second time, so only that row needs a second answer, which
    // cancels.
    if (odmowa)
        WpiszWMonicie(u"Nowa nazwa poziomu:"_s, nazwa, std::nullopt);
    // Renaming is the popup's default action, so it can be triggered without showing the menu.
    Strona().PunktyOcenyPM()->defaultAction()->trigger();
    QCOMPARE(komunikaty->WezBledy(),
        odmowa ? QStringList { u"Podana nazwa poziomu odniesienia została już użyta!"_s } : QStringList());
    QCOMPARE(TekstyListy(Strona().PunktyOcenyLB()), QStringList({ u"A"_s, wynik, u"C"_s }));
    QCOMPARE(Nazwy(WezelPunkty(Dokument()).Dzieci(), false), QStringList({ u"A"_s, wynik, u"C"_s }));
    QCOMPARE(Kontrolki(okno).PoziomyMI()->actions().at(1)->text(), wynik);
    // The rename changes the name alone: the level keeps its id 2 and stays current.
    QCOMPARE(okno->Stan().BiezacyPoziom, u"2"_s);
}

void TestStronaDodatki::przesuniecieWGore()
{
    ZTrzemaPoziomami();
    MenuPoziomu(1);
    Strona().PoziomDoGoryMI()->trigger();
    QCOMPARE(TekstyListy(Strona().PunktyOcenyLB()), QStringList({ u"B"_s, u"A"_s, u"C"_s }));
    // The id moves along with the level: "B" is now the first node and still has id 2, so
    // references by id stay valid.
    QCOMPARE(WezelPunkty(Dokument()).Dziecko(0).Atrybut(u"ID"_s), u"2"_s);
    // The row stays; its level, the former first one, is current now.
    QCOMPARE(Strona().PunktyOcenyLB()->currentRow(), 1);
    QCOMPARE(okno->Stan().BiezacyPoziom, u"1"_s);
    QCOMPARE(Kontrolki(okno).PoziomyMI()->actions().at(0)->text(), u"B"_s);
}

void TestStronaDodatki::menuPoziomow()
{
    ZTrzemaPoziomami();
    // The first level cannot go up and the last cannot go down; the popup's items are set anew for
    // the row clicked.
    MenuPoziomu(0);
    QVERIFY(!Strona().PoziomDoGoryMI()->isEnabled());
    QVERIFY(Strona().PoziomWDolMI()->isEnabled());
    QCOMPARE(okno->Stan().BiezacyPoziom, u"1"_s);
    MenuPoziomu(2);
    QVERIFY(Strona().PoziomDoGoryMI()->isEnabled());
    QVERIFY(!Strona().PoziomWDolMI()->isEnabled());
    QCOMPARE(okno->Stan().BiezacyPoziom, u"3"_s);
}

void TestStronaDodatki::nowaSkala()
{
    // Cancel adds nothing, yet counts as a change.
    dialogi.skale << Skala(u"Inna"_s, false);
    Strona().UtworzSkaleOcenB()->click();
    QCOMPARE(Strona().SkaleOcenLB()->count(), 1);
    QCOMPARE(WezelSkale(Dokument()).LiczbaDzieci(), 1);
    QVERIFY(okno->Stan().Zmieniony());

    // A taken name (other letters) is refused and the editor opens again
    // on what was entered; the scale comes with a new id in both lists.
    dialogi.skale << Skala(u"trójstopniowa SKALA naturalna"_s) << [](XmlWezel skala) {
        // Proves that the second opening gets the refused entry back. With any other name the
        // function cancels, no scale is added and the comparisons below fail.
        if (skala.Atrybut(u"NAZWA"_s) != u"trójstopniowa SKALA naturalna"_s)
            return false;
        skala.UstawAtrybut(u"NAZWA"_s, u"Dwustopniowa"_s);
        return true;
    };
    Strona().UtworzSkaleOcenB()->click();
    QCOMPARE(komunikaty->WezBledy(), QStringList { u"Podana nazwa skali została już użyta!"_s });
    QCOMPARE(TekstyListy(Strona().SkaleOcenLB()),
        QStringList({ u"Trójstopniowa skala naturalna"_s, u"Dwustopniowa"_s }));
    QCOMPARE(Kontrolki(okno).SkalaOcenCB()->count(), 2);
    // The built-in scale has id 1 and the cancelled attempt used up no number, so the new scale
    // gets 2 and MID, the last id issued, becomes 2.
    QCOMPARE(WezelSkale(Dokument()).Dziecko(1).Atrybut(u"ID"_s), u"2"_s);
    QCOMPARE(WezelSkale(Dokument()).Atrybut(u"MID"_s), u"2"_s);
}

void TestStronaDodatki::zmianaSkali()
{
    Strona().SkaleOcenLB()->setCurrentRow(0);
    // Its own name is free; another scale's is refused and asked again.
    dialogi.skale << Skala(u"TRÓJSTOPNIOWA skala naturalna"_s);
    Strona().SkaleOcenPM()->defaultAction()->trigger();
    QCOMPARE(TekstyListy(Strona().SkaleOcenLB()), QStringList { u"TRÓJSTOPNIOWA skala naturalna"_s });
    QCOMPARE(Kontrolki(okno).SkalaOcenCB()->itemText(0), u"TRÓJSTOPNIOWA skala naturalna"_s);
    QCOMPARE(WezelSkale(Dokument()).Dziecko(0).Atrybut(u"ID"_s), u"1"_s);
    // After an edit the state's current scale must still be the node that is in the document, not
    // a copy the editor worked on.
    QCOMPARE(okno->Stan().BiezacaSkala.element, WezelSkale(Dokument()).Dziecko(0));

    dialogi.skale << Skala(u"Druga"_s);
    Strona().UtworzSkaleOcenB()->click();
    Strona().SkaleOcenLB()->setCurrentRow(0);
    // The first answer clashes with "Druga" and is refused; the second changes the name and then
    // cancels, so neither may reach the document.
    dialogi.skale << Skala(u"druga"_s) << Skala(u"Zmieniona"_s, false);
    Strona().SkaleOcenPM()->defaultAction()->trigger();
    QCOMPARE(komunikaty->WezBledy(), QStringList { u"Podana nazwa skali została już użyta"_s });
    // Cancel leaves the scale as it was, though the editor changed its copy.
    QCOMPARE(Nazwy(WezelSkale(Dokument()).Dzieci(), true),
        QStringList({ u"TRÓJSTOPNIOWA skala naturalna"_s, u"Druga"_s }));
    QCOMPARE(
        TekstyListy(Strona().SkaleOcenLB()), QStringList({ u"TRÓJSTOPNIOWA skala naturalna"_s, u"Druga"_s }));
}

void TestStronaDodatki::listyPomocnicze()
{
    Strona().TypFrazyCB()->setCurrentIndex(1);
    // Emitted by hand because QComboBox sends activated only for a choice made by the user, not
    // for setCurrentIndex.
    emit Strona().TypFrazyCB()->activated(1);
    const XmlWezel lista = ListaPomocnicza(Dokument(), 1);
    QCOMPARE(Strona().FrazyPomocniczeLB()->count(), 5);

    // An entry of blanks is asked again; the new one is listed in order.
    WpiszWMonicie(u"Wprowadź wyrażenie:"_s, {}, u" "_s);
    WpiszWMonicie(u"Wprowadź wyrażenie:"_s, u" "_s, u", natomiast"_s);
    Strona().DodajFrazePB()->click();
    QCOMPARE(TekstyListy(Strona().FrazyPomocniczeLB()),
        QStringList(
            { u", ale"_s, u", chociaż"_s, u", jednak"_s, u", lecz"_s, u", natomiast"_s, u", przy czym"_s }));
    QCOMPARE(Strona().FrazyPomocniczeLB()->currentItem()->text(), u", natomiast"_s);
    // Page order and document order differ: the phrase is fifth of six in the sorted list, but its
    // node is appended last and gets the id after the five existing ones, 6.
    QCOMPARE(lista.OstatnieDziecko().Atrybut(u"ID"_s), u"6"_s);

    Strona().FrazyPomocniczeLB()->setCurrentRow(0);
    WpiszWMonicie(u"Wprowadź wyrażenie:"_s, u", ale"_s, u", zaś"_s);
    Strona().FrazyPomocniczePM()->defaultAction()->trigger();
    // Editing keeps the entry's id 1 while its row moves from the first place to the last, as the
    // list is sorted again.
    QCOMPARE(ZnajdzWezelWgId(lista, u"1"_s).Tekst(), u", zaś"_s);
    QCOMPARE(TekstyListy(Strona().FrazyPomocniczeLB()).constLast(), u", zaś"_s);

    // Deleting every entry marks the kind empty.
    while (Strona().FrazyPomocniczeLB()->count() > 0) {
        // The row is chosen in each round, as the delete command needs a current entry and the
        // previous one has just gone.
        Strona().FrazyPomocniczeLB()->setCurrentRow(0);
        Strona().UsunFrazeMI()->trigger();
    }
    QCOMPARE(lista.LiczbaDzieci(), 0);
    // The item data of a kind is 1 when its list is empty and 0 otherwise; kind 0, left alone,
    // keeps its 0.
    QCOMPARE(Strona().TypFrazyCB()->itemData(1).toInt(), 1);
    QCOMPARE(Strona().TypFrazyCB()->itemData(0).toInt(), 0);
    QVERIFY(okno->Stan().Zmieniony());

    // One toggle button stays down.
    Strona().Mezczyzni2SB()->click();
    // Both buttons start down. The first click releases one, and this click would release the last
    // one still down, so it has no effect.
    Strona().Kobiety2SB()->click();
    QVERIFY(!Strona().Mezczyzni2SB()->isChecked());
    QVERIFY(Strona().Kobiety2SB()->isChecked());
}

void TestStronaDodatki::bezRodzaju()
{
    Strona().TypFrazyCB()->setCurrentIndex(-1);
    // No prompt is queued here: without a chosen kind the page has to refuse before it asks for
    // any text.
    Strona().DodajFrazePB()->click();
    QCOMPARE(komunikaty->WezBledy(), QStringList { u"Należy wybrać rodzaj wyrażenia pomocniczego!"_s });
}

void TestStronaDodatki::okreslenieOcenianego()
{
    Strona().OkreslenieUczniaOnaE()->setFocus();
    QTest::keyClicks(Strona().OkreslenieUczniaOnaE(), u"uczennica"_s);
    // Child 5 of the lists node holds the designations, the male form as its child 0 and the
    // female one as child 1. The node is a handle, so the checks below see later edits.
    const XmlWezel ona = WezelListy(Dokument()).Dziecko(5).Dziecko(1);
    QCOMPARE(ona.Atrybut(u"NM"_s), u"uczennica"_s);
    QVERIFY(okno->Stan().Zmieniony());

    // Seven case forms in the order of AtrybutyOkreslenia(). The first is the one typed on the
    // page, which the dialog shows but does not let the user change.
    const QStringList formy { u"uczennica"_s, u"uczennicy"_s, u"uczennicy"_s, u"uczennicę"_s, u"uczennicą"_s,
        u"uczennicy"_s, u"uczennico"_s };
    GdyPokaze<TOdmianaNazwiskaFORM>([formy](TOdmianaNazwiskaFORM* dialog) {
        QCOMPARE(dialog->windowTitle(), u"Ogólne określenie ocenianego (ona)"_s);
        QCOMPARE(dialog->Formy.at(0)->text(), u"uczennica"_s);
        QVERIFY(dialog->Formy.at(0)->isReadOnly() || !dialog->Formy.at(0)->isEnabled());
        for (int i = 1; i < formy.size(); ++i)
            dialog->Formy.at(i)->setText(formy.at(i));
        dialog->OkBB->click();
    });
    Strona().PrzypadkiOnaB()->click();
    for (int i = 0; i < formy.size(); ++i)
        QCOMPARE(ona.Atrybut(AtrybutyOkreslenia().at(i)), formy.at(i));
    // The male form stays empty.
    QVERIFY(WezelListy(Dokument()).Dziecko(5).Dziecko(0).Atrybut(u"ND"_s).isEmpty());
}

void TestStronaDodatki::okreslenieOdRozwijania()
{
    // Written straight into the document, behind the page's back, as an expander would do it. The
    // page can learn of it only through the callback below, which has to reload the fields and
    // mark the schema changed.
    XmlWezel(WezelListy(Dokument()).Dziecko(5).Dziecko(0)).UstawAtrybut(u"NM"_s, u"uczeń"_s);
    QVERIFY(uzupelnienie);
    uzupelnienie();
    QCOMPARE(Strona().OkreslenieUczniaOnE()->text(), u"uczeń"_s);
    QVERIFY(Strona().OkreslenieUczniaOnaE()->text().isEmpty());
    QVERIFY(okno->Stan().Zmieniony());
}

void TestStronaDodatki::informacje()
{
    Strona().AutorzyM()->setFocus();
    QTest::keyClicks(Strona().AutorzyM(), u"Anna Nowak"_s);
    Strona().KomentarzM()->setFocus();
    QTest::keyClicks(Strona().KomentarzM(), u"Dla klas 1-3"_s);
    QCOMPARE(WezelInfo(Dokument()).Dziecko(u"AUTORZY"_s).Tekst(), u"Anna Nowak"_s);
    QCOMPARE(WezelInfo(Dokument()).Dziecko(u"KOMENTARZ"_s).Tekst(), u"Dla klas 1-3"_s);
    QVERIFY(okno->Stan().Zmieniony());
}

void TestStronaDodatki::zapisIOtwarcie()
{
    ZTrzemaPoziomami();
    dialogi.skale << Skala(u"Dwustopniowa"_s);
    Strona().UtworzSkaleOcenB()->click();
    Strona().OkreslenieUczniaOnE()->setFocus();
    QTest::keyClicks(Strona().OkreslenieUczniaOnE(), u"uczen"_s);
    Strona().AutorzyM()->setFocus();
    QTest::keyClicks(Strona().AutorzyM(), u"Anna Nowak"_s);
    QString sciezka = Program().KatalogOcen + u"dodatki.schemat2"_s;
    QVERIFY(okno->ZapiszPod(sciezka, false));

    glowne->OtworzWNowymOknie(sciezka);
    // The first window is still open, so okno has to be moved to the new one; from here Strona()
    // reads the reopened file.
    okno = dynamic_cast<TBazaFORM*>(glowne->OknaDokumentow().constLast());
    QVERIFY(okno);
    QCOMPARE(okno->Stan().SciezkaPliku, sciezka);
    QCOMPARE(TekstyListy(Strona().PunktyOcenyLB()), QStringList({ u"A"_s, u"B"_s, u"C"_s }));
    QCOMPARE(TekstyListy(Strona().SkaleOcenLB()),
        QStringList({ u"Trójstopniowa skala naturalna"_s, u"Dwustopniowa"_s }));
    QCOMPARE(Strona().OkreslenieUczniaOnE()->text(), u"uczen"_s);
    QCOMPARE(Strona().AutorzyM()->toPlainText(), u"Anna Nowak"_s);
    QVERIFY(!Strona().DataML()->text().isEmpty());
    // Loading the file and filling in the page must leave the schema unmodified.
    QVERIFY(!okno->Stan().Zmieniony());
}

TERVINA_TEST_MAIN_OKIEN(TestStronaDodatki)
#include "tst_stronadodatki.moc"
