/*
 * Exercises the context menu and the find-and-replace dialog of a plain text report editor: right
 * clicks at text offsets, triggered menu actions, and dialogs answered by steps set up before the
 * call that opens them. init fills the group's phrase lists and builds the menus from them. The
 * tests then compare menu contents, the resulting text and two counters raised by the menu's
 * callbacks. cleanup closes everything down and fails a test that left an error message unread.
 */
#include "../../klasatestowa.h"
#include "oknatestowe.h"

#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/wspolne/ttekstform.h"
#include "documents/ui/edytory/menuraportu.h"
#include "documents/ui/edytory/twyrazeniapomform.h"
#include "documents/ui/edytory/tznajdzform.h"
#include "schema/dodatkischematu.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>

namespace {

// The values number the phrase lists for ListaPomocnicza and also serve as combo box indexes in
// dostosuj, so their order must match both.
enum { Zgodne, Przeciwstawne, ZmianyWCzasie, Odniesienia };

// Flattens a menu so that one comparison covers order, separators and enabled state: a separator
// becomes "-" and a disabled item gets " (x)" appended.
QStringList Pozycje(const QMenu* menu)
{
    QStringList pozycje;
    for (const QAction* a : menu->actions())
        pozycje << (a->isSeparator() ? u"-"_s : a->text() + (a->isEnabled() ? QString() : u" (x)"_s));
    return pozycje;
}

// Matches the whole text, a leading comma included, as in ", ale". Without a match the result is
// null, and the tests trigger it directly, so the text must be in the menu.
QAction* Pozycja(const QMenu* menu, const QString& tekst)
{
    for (QAction* a : menu->actions())
        if (a->text() == tekst)
            return a;
    return nullptr;
}

} // namespace

class TestMenuRaportu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void menuZList();
    void laczenieZdan();
    void wyrazenieNaKoncuTekstu();
    void zaznaczenie();
    void dostosuj();
    void znajdzIZastap();

private:
    void Lista(int rodzaj, const QStringList& frazy);
    // A right click on the editor's text at the offset.
    void KliknijPrawym(int pozycja);

    std::unique_ptr<KomunikatyTestowe> komunikaty;
    std::unique_ptr<DialogiProgramu> dialogi;
    std::unique_ptr<KlasaTestowa> klasa;
    std::unique_ptr<QTextEdit> edytor;
    MenuRaportu* menu = nullptr;
    int zmiany = 0; // the word lists changed
    int zastapienia = 0;
};

void TestMenuRaportu::init()
{
    PrzygotujFolderyTestu();
    komunikaty = KomunikatyTestowe::Nowe();
    dialogi = std::make_unique<DialogiProgramu>(nullptr);
    klasa = std::make_unique<KlasaTestowa>();
    Lista(Zgodne, { u"oraz"_s, u"i"_s, u"I"_s });
    Lista(Przeciwstawne, { u", lecz"_s, u", ale"_s });
    Lista(ZmianyWCzasie, { u"lepiej"_s, u"gorzej"_s, u"bardzo"_s });
    Lista(Odniesienia, {});
    edytor = std::make_unique<QTextEdit>();
    edytor->setAcceptRichText(false);
    edytor->resize(600, 300);
    edytor->show();
    zmiany = 0;
    zastapienia = 0;
    // The menu works on the editor, the group document and the dialogs, so those are made first.
    // Its second callback counts changes to the phrase lists, the third counts replacements.
    menu = new MenuRaportu(edytor.get(), klasa->stan.DokumentGrupy, *dialogi,
        { {}, [this] { ++zmiany; }, [this] { ++zastapienia; } });
    menu->BudujMenuSpojnikow(klasa->stan.WezelLISTY);
}

void TestMenuRaportu::cleanup()
{
    Dialogi().Zakoncz();
    edytor.reset();
    klasa.reset();
    dialogi.reset();
    // A failing QCOMPARE returns at once, so the editor, the group and the dialogs are released
    // before it.
    QCOMPARE(komunikaty->WezBledy(), QStringList());
    komunikaty.reset();
}

void TestMenuRaportu::Lista(int rodzaj, const QStringList& frazy)
{
    XmlWezel lista = ListaPomocnicza(klasa->stan.DokumentGrupy, rodzaj);
    lista.UsunDzieci();
    for (const QString& fraza : frazy)
        DodajWpis(klasa->stan.DokumentGrupy, lista, fraza);
}

void TestMenuRaportu::KliknijPrawym(int pozycja)
{
    // textCursor() returns a copy, so moving it leaves the editor's own caret alone. It just
    // yields the point to click, and RaportREMouseDown has to place the caret itself.
    QTextCursor kursor = edytor->textCursor();
    kursor.setPosition(pozycja);
    const QPoint punkt = edytor->cursorRect(kursor).center();
    menu->RaportREMouseDown(punkt);
    QVERIFY(menu->RaportPM->isVisible());
    menu->RaportPM->hide();
}

void TestMenuRaportu::menuZList()
{
    // The joining phrases come out sorted within their group, and of "i" and "I", which differ in
    // case alone, one entry remains. The phrases for change over time keep the order of their
    // list, and an empty list shows a disabled "brak".
    const QStringList polacz { u"Zgodnie (x)"_s, u"i"_s, u"oraz"_s, u"-"_s, u"Przeciwstawnie (x)"_s,
        u", ale"_s, u", lecz"_s };
    QCOMPARE(Pozycje(menu->PolaczMI), polacz);
    QCOMPARE(Pozycje(menu->ZmianaWCzasieMI), (QStringList { u"lepiej"_s, u"gorzej"_s, u"bardzo"_s }));
    QCOMPARE(Pozycje(menu->OdniesienieMI), QStringList { u"brak (x)"_s });
    // Rebuilt from changed lists, the old items go.
    Lista(Zgodne, {});
    Lista(Odniesienia, { u"jak inni"_s });
    menu->BudujMenuSpojnikow(klasa->stan.WezelLISTY);
    // The heading and the separator stay even when no phrase is left under "Zgodnie".
    QCOMPARE(Pozycje(menu->PolaczMI),
        (QStringList { u"Zgodnie (x)"_s, u"-"_s, u"Przeciwstawnie (x)"_s, u", ale"_s, u", lecz"_s }));
    QCOMPARE(Pozycje(menu->OdniesienieMI), QStringList { u"jak inni"_s });
}

void TestMenuRaportu::laczenieZdan()
{
    edytor->setPlainText(u"Ala ma kota. Kot ma psa."_s);
    KliknijPrawym(9);
    QVERIFY(menu->PolaczMI->menuAction()->isEnabled());
    QVERIFY(!menu->WytnijMI->isEnabled());
    QVERIFY(menu->WklejMI->isEnabled());
    // Offset 9 is inside "kota". The caret moves on to 11, the full stop of the clicked sentence,
    // which is where the joining happens.
    QCOMPARE(edytor->textCursor().position(), 11);
    Pozycja(menu->PolaczMI, u"i"_s)->trigger();
    QCOMPARE(edytor->toPlainText(), u"Ala ma kota i kot ma psa."_s);

    edytor->setPlainText(u"Jan czyta. Ola pisze ładnie."_s);
    KliknijPrawym(6);
    Pozycja(menu->PolaczMI, u", ale"_s)->trigger();
    // This phrase brings its own comma, so it follows "czyta" without a space, unlike "i" above.
    // "Ola" keeps its capital, where "Kot" was lowered.
    QCOMPARE(edytor->toPlainText(), u"Jan czyta, ale Ola pisze ładnie."_s);
    // Undone in one step.
    edytor->undo();
    QCOMPARE(edytor->toPlainText(), u"Jan czyta. Ola pisze ładnie."_s);
}

void TestMenuRaportu::wyrazenieNaKoncuTekstu()
{
    edytor->setPlainText(u"Ala czyta\nOla pisze"_s);
    KliknijPrawym(19);
    QVERIFY(!menu->PolaczMI->menuAction()->isEnabled());
    QVERIFY(menu->ZmianaWCzasieMI->menuAction()->isEnabled());
    QVERIFY(menu->OdniesienieMI->menuAction()->isEnabled());
    Pozycja(menu->ZmianaWCzasieMI, u"lepiej"_s)->trigger();
    // The list holds the bare word; the comma and space before it are added on insertion.
    QCOMPARE(edytor->toPlainText(), u"Ala czyta\nOla pisze, lepiej"_s);
    // Before the line end of the line clicked.
    KliknijPrawym(5);
    Pozycja(menu->ZmianaWCzasieMI, u"gorzej"_s)->trigger();
    QCOMPARE(edytor->toPlainText(), u"Ala czyta, gorzej\nOla pisze, lepiej"_s);
}

void TestMenuRaportu::zaznaczenie()
{
    edytor->setPlainText(u"Ala ma kota. Kot ma psa."_s);
    QTextCursor kursor = edytor->textCursor();
    kursor.setPosition(4);
    kursor.setPosition(6, QTextCursor::KeepAnchor);
    edytor->setTextCursor(kursor);
    // The click lands at offset 6, the end of the selection, and must not clear it. With text
    // selected the editing actions are enabled and the phrase menus are not.
    menu->RaportREMouseDown(edytor->cursorRect(kursor).center());
    menu->RaportPM->hide();
    for (QAction* a : { menu->WytnijMI, menu->KopiujMI, menu->UsunMI, menu->WklejMI })
        QVERIFY(a->isEnabled());
    for (QMenu* m : { menu->PolaczMI, menu->ZmianaWCzasieMI, menu->OdniesienieMI })
        QVERIFY(!m->menuAction()->isEnabled());
    QCOMPARE(edytor->textCursor().selectedText(), u"ma"_s);
    menu->UsunMI->trigger();
    QCOMPARE(edytor->toPlainText(), u"Ala  kota. Kot ma psa."_s);
}

void TestMenuRaportu::dostosuj()
{
    GdyPokaze<TWyrazeniaPomFORM>([](TWyrazeniaPomFORM* d) {
        d->TypFrazyCB->setCurrentIndex(Odniesienia);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal is emitted by hand.
        d->TypFrazyCB->activated(Odniesienia);
        // The answer to the prompt has to be waiting before DodajFrazePB is clicked, since that
        // click opens the prompt.
        GdyPokaze<TTekstFORM>([](TTekstFORM* t) {
            t->TekstE->setText(u"tak jak inni"_s);
            t->OkB->click();
        });
        d->DodajFrazePB->click();
        d->ZakonczB->click();
    });
    menu->Dostosuj1Click();
    // The test does not call BudujMenuSpojnikow here: Dostosuj1Click itself must bring the new
    // phrase into the menu.
    QCOMPARE(Pozycje(menu->OdniesienieMI), QStringList { u"tak jak inni"_s });
    QCOMPARE(zmiany, 1);

    // Closed without a change: the menus stay, the group is not modified.
    GdyPokaze<TWyrazeniaPomFORM>([](TWyrazeniaPomFORM* d) { d->ZakonczB->click(); });
    menu->Dostosuj1Click();
    QCOMPARE(zmiany, 1);
}

void TestMenuRaportu::znajdzIZastap()
{
    edytor->setPlainText(u"Kot ma kota, kot ma psa."_s);
    GdyPokaze<TZnajdzFORM>([this](TZnajdzFORM* d) {
        QCOMPARE(d->focusWidget(), d->ZnajdzE);
        d->ZnajdzE->setText(u"KOT"_s);
        // The match at the caret is passed over.
        d->ZnajdzB->click();
        // The search ignores case. The caret starts at 0, on a match, so the first hit is at 7,
        // the start of "kota".
        QCOMPARE(edytor->textCursor().selectionStart(), 7);
        QCOMPARE(edytor->textCursor().selectedText(), u"kot"_s);
        d->ZastapE->setText(u"myszy"_s);
        d->ZastapB->click();
        // The three selected letters are replaced, not the whole word, so the final "a" of "kota"
        // remains.
        QCOMPARE(edytor->toPlainText(), u"Kot ma myszya, kot ma psa."_s);
        QVERIFY(!edytor->textCursor().hasSelection());
        QCOMPARE(zastapienia, 1);
        d->ZnajdzB->click();
        // "myszy" is two letters longer than "kot", which moves the last match from 13 to 15.
        QCOMPARE(edytor->textCursor().selectionStart(), 15);
        d->ZnajdzB->click();
        QCOMPARE(komunikaty->WezInformacje(), QStringList { u"Nie znaleziono tekstu!"_s });
        // The search does not wrap round to the "Kot" at 0: it reports the failure and puts the
        // caret back at the start.
        QCOMPARE(edytor->textCursor().position(), 0);
        // Nothing selected, nothing replaced.
        d->ZastapB->click();
        QCOMPARE(zastapienia, 1);
        d->ZakonczB->click();
        QVERIFY(!d->isVisible());
    });
    menu->ZnajdzIZastapBClick();
}

TERVINA_TEST_MAIN_OKIEN(TestMenuRaportu)
#include "tst_menuraportu.moc"
