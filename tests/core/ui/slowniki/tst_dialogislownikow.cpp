/*
 * Drives the four dictionary dialogs through their own widgets and checks what they return and
 * what they leave in the dictionary of locatives. A test usually hands an action on the dialog to
 * the shared steering object and then calls the method that opens the dialog; the action runs
 * inside that call, so it has to be queued first, and it ends by closing the dialog. The forms
 * live as long as the test object and are reused, so an opening must not depend on what the last
 * one left. The dictionary entries and the recorded messages are set up anew before each test.
 */
#include "kontrolkitestowe.h"
#include "miejscownikitestowe.h"
#include "oknatestowe.h"

#include "core/slowniki/slowniki.h"
#include "core/ui/okno/pomoc.h"
#include "core/ui/slowniki/tformyform.h"
#include "core/ui/slowniki/tmiejscowoscform.h"
#include "core/ui/slowniki/tmswnikiform.h"
#include "core/ui/slowniki/tslownikmiejscowosciform.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Puts the focus into the edit the way the user does, so that the dialog
// sees the edit entered.
void Wejdz(QWidget* pole)
{
    // The window has to be active before the edit takes the focus, because keyboard focus belongs
    // to the active window; without these two calls the check below could fail although the edit
    // is fine.
    pole->window()->activateWindow();
    QApplication::setActiveWindow(pole->window());
    // With the Tab reason a QLineEdit selects its whole text on entry. A dialog that wants the
    // caret at the end has to undo this, which formyPowielanieKonczySieWejsciem checks.
    pole->setFocus(Qt::TabFocusReason);
    // A failure here returns from this helper only: the test is marked as failed, but the caller
    // goes on with its next line.
    QVERIFY(pole->hasFocus());
}

} // namespace

// Qt Test runs the slots in the order they are declared, and since the dialogs are members, a
// later test opens the same form that an earlier one has filled, accepted or cancelled.
class TestDialogiSlownikow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void formyWyglad();
    void formyPowielanieMeskiej();
    void formyPowielanieKonczySieWejsciem();
    void formyUkosnikWOstatniej();
    void formyPuste();
    void formyAnulowane();

    void miejsceUrodzeniaPuste();
    void miejsceUrodzeniaBlanki();
    void miejsceUrodzeniaAnulowane();

    void slownikDodawanie();
    void slownikPowtorzenia();
    void slownikUsuwanie();
    void slownikListyRazem();
    void slownikAnulowany();
    void slownikPomoc();

    void uzupelnijDalej();
    void uzupelnijOk();
    void uzupelnijEnterIdzieWDol();
    void uzupelnijPrzerwanie();
    void uzupelnijPustaLista();

private:
    // Directory given to WczytajSlowniki; it is deleted together with the test object, so it lasts
    // for the whole run.
    QTemporaryDir katalog;
    // Replaced in init(), so a message recorded in one test cannot turn up in the checks of the
    // next.
    std::unique_ptr<KomunikatyTestowe> komunikaty;
    SterowanieDialogami* sterowanie = &Dialogi();

    TFormyFORM formy;
    TMiejscowoscFORM miejscowosc;
    TSlownikMiejscowosciFORM slownik;
    TMswnikiFORM mswniki;
};

// Runs once before the tests, and if it fails Qt Test runs none of them. The slash is added
// because QTemporaryDir::path() comes without one at the end.
void TestDialogiSlownikow::initTestCase() { QVERIFY(WczytajSlowniki(katalog.path() + u"/"_s)); }

void TestDialogiSlownikow::init()
{
    komunikaty = KomunikatyTestowe::Nowe();
    // The pairs are not in alphabetical order, which lets the tests tell an untouched dictionary
    // (Kraków first) from one written back by the dictionary dialog (Gdańsk first).
    WypelnijMiejscowniki({ u"Kraków > Krakowie"_s, u"Łódź > Łodzi"_s, u"Gdańsk > Gdańsku"_s });
}

void TestDialogiSlownikow::cleanup()
{
    // The steering ends while the recorder still exists, because the queued actions use
    // komunikaty.
    sterowanie->Zakoncz();
    komunikaty.reset();
}

void TestDialogiSlownikow::formyWyglad()
{
    TFormyFORM* d = &formy;
    sterowanie->Dodaj(d, [&] {
        QCOMPARE(d->windowTitle(), u"Formy rodzajowe"_s);
        QCOMPARE(d->focusWidget(), d->MeskaE);
        QCOMPARE(d->MeskaE->toolTip(), u"Rodzaj męski"_s);
        QCOMPARE(d->ZenskaDoE->toolTip(), u"Rodzaj żeński"_s);
        QCOMPARE(d->OkBB->toolTip(), u"Zapisz"_s);
        QCOMPARE(d->AnulujBB->toolTip(), u"Anuluj"_s);
        QStringList grupy;
        // The titles are compared as a list, so the order in which the dialog holds its two group
        // boxes counts as well as their texts.
        for (const QGroupBox* g : d->findChildren<QGroupBox*>())
            grupy << g->title();
        QCOMPARE(grupy, (QStringList { u"O kimś:"_s, u"Do kogoś:"_s }));
        QVERIFY(ZapiszObraz(d->grab(), u"dialogi_formy"_s));
        d->reject();
    });
    // A rejected dialog gives an empty optional, which is how the caller tells cancelling from
    // accepting four empty fields (see formyPuste).
    QVERIFY(!formy.WstawFormyRodzajowe());
}

// Typing the male about-form fills the three others; the same word in all
// four gives the word itself.
void TestDialogiSlownikow::formyPowielanieMeskiej()
{
    TFormyFORM* d = &formy;
    sterowanie->Dodaj(d, [&] {
        Wejdz(d->MeskaE);
        QTest::keyClicks(d->MeskaE, u"ladnie"_s);
        QCOMPARE(d->ZenskaE->text(), u"ladnie"_s);
        QCOMPARE(d->MeskaDoE->text(), u"ladnie"_s);
        QCOMPARE(d->ZenskaDoE->text(), u"ladnie"_s);
        // Return pressed in the edit has to accept the dialog by itself; no button is clicked in
        // this test.
        QTest::keyClick(d->MeskaE, Qt::Key_Return);
    });
    const std::optional<QString> znaczniki = formy.WstawFormyRodzajowe();
    // Stops the test when the optional is empty, so that the next line never dereferences an empty
    // one.
    QVERIFY(znaczniki);
    QCOMPARE(*znaczniki, u"ladnie"_s);
}

// Follows the copying between the edits as they are entered one after another. MeskaE feeds the
// three others until the user enters one of them; ZenskaE in turn feeds ZenskaDoE until that edit
// is entered too. The edits end as zrobil, zrobila, zrobiles and zrobilas.
void TestDialogiSlownikow::formyPowielanieKonczySieWejsciem()
{
    TFormyFORM* d = &formy;
    sterowanie->Dodaj(d, [&] {
        QVERIFY(d->MeskaE->text().isEmpty()); // emptied from the last use
        Wejdz(d->MeskaE);
        QTest::keyClicks(d->MeskaE, u"zrobil"_s);
        // Entering the female about-form ends the copies into it and the
        // male addressed-form's copy into the female one; the caret goes to
        // the end, so typing adds to the copied word.
        Wejdz(d->ZenskaE);
        // The copied word "zrobil" has 6 letters, so position 6 is its end. Were the text still
        // selected, the "a" typed next would replace the word instead of giving "zrobila".
        QCOMPARE(d->ZenskaE->cursorPosition(), 6);
        QVERIFY(!d->ZenskaE->hasSelectedText());
        QTest::keyClicks(d->ZenskaE, u"a"_s);
        QCOMPARE(d->ZenskaDoE->text(), u"zrobila"_s);
        // MeskaE now reaches only MeskaDoE: ZenskaE has been entered, and ZenskaDoE follows
        // ZenskaE instead. The Backspace below takes the "x" out of both male edits again.
        QTest::keyClicks(d->MeskaE, u"x"_s);
        QCOMPARE(d->ZenskaE->text(), u"zrobila"_s);
        QCOMPARE(d->MeskaDoE->text(), u"zrobilx"_s);
        QTest::keyClick(d->MeskaE, Qt::Key_Backspace);
        QCOMPARE(d->ZenskaDoE->text(), u"zrobila"_s);
        Wejdz(d->MeskaDoE);
        QTest::keyClicks(d->MeskaDoE, u"es"_s);
        // Typing into MeskaDoE does not reach ZenskaDoE, which keeps the word it got from ZenskaE.
        QCOMPARE(d->ZenskaDoE->text(), u"zrobila"_s);
        QTest::keyClicks(d->MeskaE, u"y"_s);
        QCOMPARE(d->MeskaDoE->text(), u"zrobiles"_s); // no longer copied
        QTest::keyClick(d->MeskaE, Qt::Key_Backspace);
        Wejdz(d->ZenskaDoE);
        QTest::keyClicks(d->ZenskaDoE, u"s"_s);
        // ZenskaDoE has been entered by now, so the "q" must stay in ZenskaE alone. It is deleted
        // afterwards so that the final forms are real words.
        QTest::keyClicks(d->ZenskaE, u"q"_s);
        QCOMPARE(d->ZenskaDoE->text(), u"zrobilas"_s);
        QTest::keyClick(d->ZenskaE, Qt::Key_Backspace);
        d->OkBB->click();
    });
    const std::optional<QString> znaczniki = formy.WstawFormyRodzajowe();
    QVERIFY(znaczniki);
    // The common stem is followed by the male and female endings in square brackets, "_" standing
    // for no ending, and then by the endings added in the addressed forms in braces. Read back,
    // the male addressed form is zrobil + nothing + es and the female one is zrobil + a + s.
    QCOMPARE(*znaczniki, u"zrobil[_/a]{es/s}"_s);
}

// A slash separates the endings in the result, as in "dobr[y/a]", so it cannot be part of a form.
// The first Ok only removes it and keeps the dialog open for the user to look; the second one
// accepts.
void TestDialogiSlownikow::formyUkosnikWOstatniej()
{
    TFormyFORM* d = &formy;
    sterowanie->Dodaj(d, [&] {
        QTest::keyClicks(d->MeskaE, u"dobry"_s);
        Wejdz(d->ZenskaE);
        QTest::keyClicks(d->ZenskaE, u"\b\ba"_s);
        // Sets the word outright, so the checks do not depend on what the keystrokes above have
        // left.
        d->ZenskaE->setText(u"dobra"_s);
        Wejdz(d->ZenskaDoE);
        d->ZenskaDoE->setText(u"dob/ra"_s);
        // Moves the focus away from the faulty edit, so that finding it there after Ok proves the
        // dialog has put it back.
        Wejdz(d->MeskaE);
        d->OkBB->click();
        QVERIFY(d->isVisible());
        QCOMPARE(d->ZenskaDoE->text(), u"dobra"_s);
        QCOMPARE(d->focusWidget(), d->ZenskaDoE);
        QVERIFY(komunikaty->WezBledy().isEmpty()); // no message
        d->OkBB->click();
    });
    const std::optional<QString> znaczniki = formy.WstawFormyRodzajowe();
    QVERIFY(znaczniki);
    // The addressed forms are the same as the about-forms here, so no braces follow.
    QCOMPARE(*znaczniki, u"dobr[y/a]"_s);
}

void TestDialogiSlownikow::formyPuste()
{
    TFormyFORM* d = &formy;
    // Nothing is typed, so the result also depends on the shared form having been emptied since
    // the test before.
    sterowanie->Dodaj(d, [&] { d->OkBB->click(); });
    const std::optional<QString> znaczniki = formy.WstawFormyRodzajowe();
    QVERIFY(znaczniki);
    // Accepting empty fields still gives a value, an empty text, and not the empty optional of a
    // cancelled dialog. QCOMPARE takes a null and an empty QString as equal.
    QCOMPARE(*znaczniki, QString());
}

void TestDialogiSlownikow::formyAnulowane()
{
    TFormyFORM* d = &formy;
    sterowanie->Dodaj(d, [&] {
        QTest::keyClicks(d->MeskaE, u"dobry"_s);
        // Escape must discard the form even with a word already typed and copied to the other
        // edits.
        QTest::keyClick(d->MeskaE, Qt::Key_Escape);
    });
    QVERIFY(!formy.WstawFormyRodzajowe());
}

void TestDialogiSlownikow::miejsceUrodzeniaPuste()
{
    TMiejscowoscFORM* d = &miejscowosc;
    QString miejscownik = u"Krakowie"_s;
    // The voivodship travels as the position in the combo box written as text: "16" is the last of
    // the 17 entries, counted from 0.
    QString wojewodztwo = u"16"_s;
    sterowanie->Dodaj(d, [&] {
        QCOMPARE(d->windowTitle(), u"Dane miejsca urodzenia"_s);
        QCOMPARE(EtykietaPola(d, d->SM_Nazwa), u"Miejscownik nazwy miejscowości (w, we):"_s);
        QCOMPARE(EtykietaPola(d, d->SM_WojCB), u"Województwo:"_s);
        QCOMPARE(d->SM_WojCB->count(), 17);
        QCOMPARE(d->SM_WojCB->itemText(0), u"dolnośląskie"_s);
        QCOMPARE(d->SM_WojCB->maxVisibleItems(), 17);
        QCOMPARE(d->SM_WojCB->currentIndex(), 16);
        QCOMPARE(d->focusWidget(), d->SM_Nazwa);
        QVERIFY(ZapiszObraz(d->grab(), u"dialogi_miejscowosc"_s));
        // Leaves no voivodship chosen. The result is still "16", so the dialog turns position -1
        // into the last entry when it is accepted.
        d->SM_WojCB->setCurrentIndex(-1);
        QTest::keyClick(d->SM_Nazwa, Qt::Key_Return);
    });
    const std::optional<MiejsceUrodzenia> wynik
        = miejscowosc.EdytujMiejsceUrodzenia(miejscownik, wojewodztwo, u"Dane miejsca urodzenia"_s);
    QVERIFY(wynik);
    QCOMPARE(wynik->miejscownik, u"Krakowie"_s);
    QCOMPARE(wynik->wojewodztwo, u"16"_s);
}

// Covers unusable input: a locative of blanks only and a voivodship that is not a number. The
// first Ok is refused with a message, the second one is accepted after both fields have been
// filled in.
void TestDialogiSlownikow::miejsceUrodzeniaBlanki()
{
    TMiejscowoscFORM* d = &miejscowosc;
    QString miejscownik = u"   "_s;
    QString wojewodztwo = u"abc"_s;
    const QString tytul = u"Popraw miejscownik: Kraków"_s;
    sterowanie->Dodaj(d, [&] {
        QCOMPARE(d->windowTitle(), tytul);
        // "abc" gives no position, so the combo box opens with nothing chosen.
        QCOMPARE(d->SM_WojCB->currentIndex(), -1);
        d->OkBB->click();
        QVERIFY(d->isVisible());
        QCOMPARE(komunikaty->WezBledy(), QStringList { u"Należy podać miejscownik nazwy miejscowości!"_s });
        // The refused blanks are cleared away, so the user can type at once without deleting them.
        QCOMPARE(d->SM_Nazwa->text(), QString());
        QCOMPARE(d->focusWidget(), d->SM_Nazwa);
        // The voivodship is set to the last entry even though this Ok has been refused.
        QCOMPARE(d->SM_WojCB->currentIndex(), 16);
        // The blank at the end must be gone from the result, which is compared with "Krakowie".
        QTest::keyClicks(d->SM_Nazwa, u"Krakowie "_s);
        d->SM_WojCB->setCurrentIndex(5);
        d->OkBB->click();
    });
    const std::optional<MiejsceUrodzenia> wynik
        = miejscowosc.EdytujMiejsceUrodzenia(miejscownik, wojewodztwo, tytul);
    QVERIFY(wynik);
    QCOMPARE(wynik->miejscownik, u"Krakowie"_s);
    QCOMPARE(wynik->wojewodztwo, u"5"_s);
}

void TestDialogiSlownikow::miejsceUrodzeniaAnulowane()
{
    TMiejscowoscFORM* d = &miejscowosc;
    QString miejscownik = u"Krakowie"_s;
    QString wojewodztwo = u"5"_s;
    sterowanie->Dodaj(d, [&] {
        QCOMPARE(d->SM_WojCB->currentIndex(), 5);
        d->SM_Nazwa->setText(u"Łodzi"_s);
        d->SM_WojCB->setCurrentIndex(4);
        d->AnulujBB->click();
    });
    // Both fields were changed before the cancel, and neither change may come back to the caller.
    QVERIFY(!miejscowosc.EdytujMiejsceUrodzenia(miejscownik, wojewodztwo, u"Dane miejsca urodzenia"_s));
}

// Adds one pair and follows it from the edits into the two lists and, only after Ok, into the
// dictionary. Row n of one list belongs to row n of the other.
void TestDialogiSlownikow::slownikDodawanie()
{
    TSlownikMiejscowosciFORM* d = &slownik;
    sterowanie->Dodaj(d, [&] {
        QCOMPARE(d->windowTitle(), u"Słownik miejscowości"_s);
        QCOMPARE(EtykietaPola(d, d->MianE), u"Mianownik:"_s);
        QCOMPARE(EtykietaPola(d, d->MiejE), u"Miejscownik:"_s);
        // The lists are sorted by the nominative, although the dictionary was filled with Kraków
        // first.
        QCOMPARE(TekstyListy(d->MianLB), (QStringList { u"Gdańsk"_s, u"Kraków"_s, u"Łódź"_s }));
        QCOMPARE(TekstyListy(d->MiejLB), (QStringList { u"Gdańsku"_s, u"Krakowie"_s, u"Łodzi"_s }));
        QCOMPARE(d->focusWidget(), d->MianE);
        // Enter therefore adds the pair instead of closing the dialog, and several pairs can be
        // entered from the keyboard in a row.
        QVERIFY(d->DodajB->isDefault());
        // The blanks before "Bytom" and after "Bytomiu" are there to be trimmed; the lists are
        // compared with the bare words.
        QTest::keyClicks(d->MianE, u" Bytom"_s);
        QTest::keyClicks(d->MiejE, u"Bytomiu "_s);
        QTest::keyClick(d->MiejE, Qt::Key_Return); // Enter adds
        QCOMPARE(TekstyListy(d->MianLB), (QStringList { u"Bytom"_s, u"Gdańsk"_s, u"Kraków"_s, u"Łódź"_s }));
        QCOMPARE(
            TekstyListy(d->MiejLB), (QStringList { u"Bytomiu"_s, u"Gdańsku"_s, u"Krakowie"_s, u"Łodzi"_s }));
        QVERIFY(d->MianE->text().isEmpty());
        QVERIFY(d->MiejE->text().isEmpty());
        // The emptied edits and the focus in the first of them make the dialog ready for the next
        // pair.
        QCOMPARE(d->focusWidget(), d->MianE);
        QVERIFY(d->isVisible());
        QCOMPARE(WpisyMiejscownikow().size(), 3); // nothing stored before OK
        QVERIFY(ZapiszObraz(d->grab(), u"dialogi_slownik"_s));
        d->Ok2BB->click();
    });
    QVERIFY(slownik.EdytujSlownik());
    // Ok writes the dictionary back in the order of the lists, so the old entries come out sorted
    // too.
    QCOMPARE(WpisyMiejscownikow(),
        (QStringList {
            u"Bytom > Bytomiu"_s, u"Gdańsk > Gdańsku"_s, u"Kraków > Krakowie"_s, u"Łódź > Łodzi"_s }));
}

// Goes through the three reasons for which a pair is refused, in turn: a field left empty, a known
// nominative and a known locative. A refused pair changes neither list, and the row it clashes
// with is selected in both.
void TestDialogiSlownikow::slownikPowtorzenia()
{
    TSlownikMiejscowosciFORM* d = &slownik;
    sterowanie->Dodaj(d, [&] {
        QTest::keyClicks(d->MianE, u"Bytom"_s);
        d->DodajB->click();
        QCOMPARE(komunikaty->WezBledy(),
            QStringList { u"Pola \"Mianownik\" i \"Miejscownik\" muszą by wypełnione!"_s });
        // The focus goes to the field that is missing, not back to the first one.
        QCOMPARE(d->focusWidget(), d->MiejE);

        // Letter case is ignored, so "KRAKÓW" meets the existing Kraków in row 1 although its
        // locative is new.
        d->MianE->setText(u"KRAKÓW"_s);
        d->MiejE->setText(u"Krakowie Nowym"_s);
        d->DodajB->click();
        QCOMPARE(komunikaty->WezBledy(),
            QStringList { u"Wprowadzona nazwa w mianowniku znajduje się już na liście!"_s });
        QCOMPARE(d->MianLB->currentRow(), 1);
        QCOMPARE(d->MiejLB->currentRow(), 1);

        // Polish letters do count: "Lodz" is not Łódź and passes the check of the nominative, so
        // it is "łodzi" that meets Łodzi in row 2.
        d->MianE->setText(u"Lodz"_s);
        d->MiejE->setText(u"łodzi"_s);
        d->DodajB->click();
        QCOMPARE(komunikaty->WezBledy(),
            QStringList { u"Wprowadzona nazwa w miejscowniku znajduje się już na liście!"_s });
        QCOMPARE(d->MianLB->currentRow(), 2);
        QCOMPARE(d->MiejLB->currentRow(), 2);
        QCOMPARE(d->MianLB->count(), 3);
        QVERIFY(d->isVisible());
        d->Ok2BB->click();
    });
    QVERIFY(slownik.EdytujSlownik());
    QCOMPARE(WpisyMiejscownikow(),
        (QStringList { u"Gdańsk > Gdańsku"_s, u"Kraków > Krakowie"_s, u"Łódź > Łodzi"_s }));
}

void TestDialogiSlownikow::slownikUsuwanie()
{
    TSlownikMiejscowosciFORM* d = &slownik;
    sterowanie->Dodaj(d, [&] {
        d->UsunB->click(); // nothing chosen: nothing asked
        QVERIFY(komunikaty->WezPytania().isEmpty());
        // The choice is made in the list of locatives only, yet the pair has to leave both lists.
        d->MiejLB->setCurrentRow(1);
        // The answer is queued before the click, because the question is asked and answered inside
        // it.
        komunikaty->odpowiedzi = { Odpowiedz::Nie };
        d->UsunB->click();
        QCOMPARE(komunikaty->WezPytania(), QStringList { u"Czy na pewno usunąć?"_s });
        QCOMPARE(d->MianLB->count(), 3);
        komunikaty->odpowiedzi = { Odpowiedz::Tak };
        d->UsunB->click();
        // Only one question is found although two were asked in all: WezPytania hands over the
        // recorded ones and empties the record.
        QCOMPARE(komunikaty->WezPytania(), QStringList { u"Czy na pewno usunąć?"_s });
        QCOMPARE(TekstyListy(d->MianLB), (QStringList { u"Gdańsk"_s, u"Łódź"_s }));
        QCOMPARE(TekstyListy(d->MiejLB), (QStringList { u"Gdańsku"_s, u"Łodzi"_s }));
        d->Ok2BB->click();
    });
    QVERIFY(slownik.EdytujSlownik());
    QCOMPARE(WpisyMiejscownikow(), (QStringList { u"Gdańsk > Gdańsku"_s, u"Łódź > Łodzi"_s }));
}

void TestDialogiSlownikow::slownikListyRazem()
{
    QStringList pary;
    // The numbers have two digits, from Miasto00 to Miasto59, so sorting by text keeps them in
    // numeric order and row i holds pair i. Sixty rows are also more than the list shows at once,
    // which the scrolling check below needs.
    for (int i = 0; i < 60; ++i)
        pary << u"Miasto%1 > Mieście%1"_s.arg(i, 2, 10, QLatin1Char('0'));
    WypelnijMiejscowniki(pary);
    TSlownikMiejscowosciFORM* d = &slownik;
    sterowanie->Dodaj(d, [&] {
        // A mouse click on an item view has to go to its viewport, in the viewport's coordinates,
        // which is what visualItemRect gives.
        QTest::mouseClick(d->MiejLB->viewport(), Qt::LeftButton, {},
            d->MiejLB->visualItemRect(d->MiejLB->item(3)).center());
        QCOMPARE(d->MiejLB->currentRow(), 3);
        QCOMPARE(d->MianLB->currentRow(), 3);
        d->MianLB->setCurrentRow(45);
        d->MianLB->scrollToItem(d->MianLB->item(45));
        QCOMPARE(d->MiejLB->currentRow(), 45);
        // Makes sure the list has really scrolled; otherwise the next line could pass by comparing
        // 0 with 0.
        QVERIFY(d->MianLB->verticalScrollBar()->value() > 0);
        QCOMPARE(d->MiejLB->verticalScrollBar()->value(), d->MianLB->verticalScrollBar()->value());
        d->reject();
    });
    QVERIFY(!slownik.EdytujSlownik());
}

void TestDialogiSlownikow::slownikAnulowany()
{
    TSlownikMiejscowosciFORM* d = &slownik;
    sterowanie->Dodaj(d, [&] {
        // Row 0 is Gdańsk, since the lists are sorted. It is removed and Bytom added, so the
        // cancel has both kinds of change to throw away.
        d->MianLB->setCurrentRow(0);
        komunikaty->odpowiedzi = { Odpowiedz::Tak };
        d->UsunB->click();
        QCOMPARE(komunikaty->WezPytania(), QStringList { u"Czy na pewno usunąć?"_s });
        d->MianE->setText(u"Bytom"_s);
        d->MiejE->setText(u"Bytomiu"_s);
        d->DodajB->click();
        QTest::keyClick(d->MianE, Qt::Key_Escape);
    });
    QVERIFY(!slownik.EdytujSlownik());
    // Even the order is the one from init(): a cancelled dialog does not write the dictionary back
    // at all.
    QCOMPARE(WpisyMiejscownikow(),
        (QStringList { u"Kraków > Krakowie"_s, u"Łódź > Łodzi"_s, u"Gdańsk > Gdańsku"_s }));

    // The next opening starts from the dictionary, not from the cancelled lists.
    sterowanie->Dodaj(d, [&] {
        QCOMPARE(TekstyListy(d->MianLB), (QStringList { u"Gdańsk"_s, u"Kraków"_s, u"Łódź"_s }));
        QVERIFY(d->MianE->text().isEmpty());
        d->reject();
    });
    QVERIFY(!slownik.EdytujSlownik());
}

void TestDialogiSlownikow::slownikPomoc()
{
    QTemporaryDir pomoc;
    QList<QUrl> otwarte;
    // Points the help at an empty directory and replaces the opening of a page with a recorder, so
    // that nothing is started outside the test.
    UstawKatalogPomocy(pomoc.path() + u"/"_s);
    UstawOtwieraniePomocy([&](const QUrl& adres) {
        otwarte << adres;
        return true;
    });
    TSlownikMiejscowosciFORM* d = &slownik;
    sterowanie->Dodaj(d, [&] {
        QCOMPARE(d->PodpowiedzBB->toolTip(), u"Podpowiedz"_s);
        d->PodpowiedzBB->click();
        QCOMPARE(komunikaty->WezInformacje(), QStringList { u"Pomoc programu nie jest zainstalowana."_s });
        QVERIFY(QDir(pomoc.path()).mkpath(u"Zasady_poslugiwania_sie_programem"_s));
        QFile strona(pomoc.path() + u"/Zasady_poslugiwania_sie_programem/slownik_miejscowosci.html"_s);
        // Opening for writing creates the file. An empty page will do, because the button only
        // needs it to exist.
        QVERIFY(strona.open(QIODevice::WriteOnly));
        strona.close();
        d->PodpowiedzBB->click();
        // One address for two clicks shows that the first click, with the page missing, opened
        // nothing.
        QCOMPARE(otwarte, QList<QUrl> { QUrl::fromLocalFile(strona.fileName()) });
        d->reject();
    });
    QVERIFY(!slownik.EdytujSlownik());
    // The recorder refers to the local list otwarte, so it has to be withdrawn before that list is
    // gone.
    UstawOtwieraniePomocy(nullptr);
    UstawKatalogPomocy(QString());
}

// With both flags true the dialog shows "Dalej", which demands an answer in each row. Nothing
// reaches the dictionary until all are filled; then known names are changed in place and new ones
// are added at the end.
void TestDialogiSlownikow::uzupelnijDalej()
{
    TMswnikiFORM* d = &mswniki;
    const QStringList nazwy { u"Bytom"_s, u"Kraków"_s, u"Opole"_s, u"Radom"_s };
    sterowanie->Dodaj(d, [&] {
        QCOMPARE(d->windowTitle(), u"Uzupełnij odpowiednie formy"_s);
        QVERIFY(d->OkBB->isVisible());
        QVERIFY(!d->Ok2BB->isVisible());
        QCOMPARE(d->OkBB->text(), u"Dalej"_s);
        QCOMPARE(d->NazwySG->horizontalHeaderItem(0)->text(), u"Mianownik"_s);
        QCOMPARE(d->NazwySG->horizontalHeaderItem(1)->text(), u"Miejscownik"_s);
        QCOMPARE(d->NazwySG->columnWidth(0), 202);
        QCOMPARE(d->NazwySG->columnWidth(1), 202);
        QCOMPARE(d->NazwySG->rowCount(), 4);
        QCOMPARE(d->NazwySG->item(2, 0)->text(), u"Opole"_s);
        // Only the second column is for the user; the names asked about cannot be edited.
        QVERIFY(!(d->NazwySG->item(2, 0)->flags() & Qt::ItemIsEditable));
        QCOMPARE(d->NazwySG->currentRow(), 0);
        QCOMPARE(d->NazwySG->currentColumn(), 1);
        QCOMPARE(d->focusWidget(), d->NazwySG);
        d->NazwySG->item(0, 1)->setText(u"Bytomiu"_s);
        d->NazwySG->item(1, 1)->setText(u"Krakowie Nowym"_s);
        // Blanks count as no answer, so this row alone makes the first "Dalej" fail.
        d->NazwySG->item(2, 1)->setText(u"   "_s);
        d->NazwySG->item(3, 1)->setText(u"Radomiu"_s);
        // Starts from row 0, so that row 2 being current afterwards shows that the dialog went to
        // the unanswered row.
        d->NazwySG->setCurrentCell(0, 1);
        QVERIFY(ZapiszObraz(d->grab(), u"dialogi_mswniki"_s));
        d->OkBB->click();
        QVERIFY(d->isVisible());
        QCOMPARE(komunikaty->WezBledy(), QStringList { u"Nie wypełniono wszystkich pól!"_s });
        QCOMPARE(d->NazwySG->currentRow(), 2);
        QCOMPARE(WpisyMiejscownikow().size(), 3);
        d->NazwySG->item(2, 1)->setText(u"Opolu"_s);
        d->OkBB->click();
    });
    QCOMPARE(mswniki.UzupelnijFormy(nazwy, true, true), 1);
    // Kraków keeps its first place and gets the new locative, while Bytom, Opole and Radom follow
    // in the order they were asked.
    QCOMPARE(WpisyMiejscownikow(),
        (QStringList { u"Kraków > Krakowie Nowym"_s, u"Łódź > Łodzi"_s, u"Gdańsk > Gdańsku"_s,
            u"Bytom > Bytomiu"_s, u"Opole > Opolu"_s, u"Radom > Radomiu"_s }));
}

// "Ok" checks nothing and leaves the unanswered rows out; the list holds
// locatives here and the answers are nominatives.
void TestDialogiSlownikow::uzupelnijOk()
{
    TMswnikiFORM* d = &mswniki;
    const QStringList nazwy { u"Bytomiu"_s, u"Krakowie"_s, u"Opolu"_s };
    sterowanie->Dodaj(d, [&] {
        QVERIFY(!d->OkBB->isVisible());
        QVERIFY(d->Ok2BB->isVisible());
        QVERIFY(d->Ok2BB->isDefault());
        QCOMPARE(d->NazwySG->horizontalHeaderItem(0)->text(), u"Miejscownik"_s);
        QCOMPARE(d->NazwySG->horizontalHeaderItem(1)->text(), u"Mianownik"_s);
        QVERIFY(d->NazwySG->item(0, 1)->text().isEmpty()); // nothing left from the last use
        d->NazwySG->item(0, 1)->setText(u" Bytom"_s);
        // Row 1 is left untouched and row 2 holds blanks only; both count as unanswered, so
        // Krakowie keeps the entry it has and Opolu gets none.
        d->NazwySG->item(2, 1)->setText(u"  "_s);
        d->Ok2BB->click();
    });
    QCOMPARE(mswniki.UzupelnijFormy(nazwy, false, false), 1);
    QVERIFY(komunikaty->WezBledy().isEmpty());
    // The dictionary holds the nominative first, so the answer "Bytom" to the question "Bytomiu"
    // is turned round when stored.
    QCOMPARE(WpisyMiejscownikow(),
        (QStringList {
            u"Kraków > Krakowie"_s, u"Łódź > Łodzi"_s, u"Gdańsk > Gdańsku"_s, u"Bytom > Bytomiu"_s }));
}

void TestDialogiSlownikow::uzupelnijEnterIdzieWDol()
{
    TMswnikiFORM* d = &mswniki;
    const QStringList nazwy { u"Bytom"_s, u"Opole"_s };
    sterowanie->Dodaj(d, [&] {
        QTableWidget* siatka = d->NazwySG;
        Wejdz(siatka);
        // Typing opens the cell's editor; Enter stores the text and goes down.
        QTest::keyClick(siatka, 'B');
        // The first letter goes to the grid, which opens an editor holding it; the rest must be
        // typed into that editor, so "B" and "ytomiu" make one word.
        QWidget* edytor = QApplication::focusWidget();
        QVERIFY(edytor && edytor != siatka);
        QTest::keyClicks(edytor, u"ytomiu"_s);
        QTest::keyClick(edytor, Qt::Key_Return);
        QVERIFY(d->isVisible());
        QCOMPARE(siatka->item(0, 1)->text(), u"Bytomiu"_s);
        QCOMPARE(siatka->currentRow(), 1);
        QCOMPARE(siatka->currentColumn(), 1);
        // Left stays in the answers.
        QTest::keyClick(siatka, Qt::Key_Left);
        QCOMPARE(siatka->currentColumn(), 1);
        QTest::keyClick(siatka, 'O');
        // The next cell has an editor of its own, so the pointer is fetched again.
        edytor = QApplication::focusWidget();
        QVERIFY(edytor && edytor != siatka);
        QTest::keyClicks(edytor, u"polu"_s);
        // Enter on the last row is the dialog's Enter.
        QTest::keyClick(edytor, Qt::Key_Return);
    });
    QCOMPARE(mswniki.UzupelnijFormy(nazwy, true, true), 1);
    // No message means the last cell was stored before the dialog checked its rows.
    QVERIFY(komunikaty->WezBledy().isEmpty());
    QCOMPARE(WpisyMiejscownikow().mid(3), (QStringList { u"Bytom > Bytomiu"_s, u"Opole > Opolu"_s }));
}

// Cancel, Escape and closing the window must each ask before the answers are lost. The first two
// are answered No and keep the dialog open; the third is answered Yes and ends it with 0.
void TestDialogiSlownikow::uzupelnijPrzerwanie()
{
    TMswnikiFORM* d = &mswniki;
    const QStringList nazwy { u"Bytom"_s };
    sterowanie->Dodaj(d, [&] {
        d->NazwySG->item(0, 1)->setText(u"Bytomiu"_s);
        komunikaty->odpowiedzi = { Odpowiedz::Nie, Odpowiedz::Nie, Odpowiedz::Tak };
        d->AnulujBB->click();
        QVERIFY(d->isVisible());
        QTest::keyClick(d->NazwySG, Qt::Key_Escape);
        QVERIFY(d->isVisible());
        d->close();
        const QStringList pytania = komunikaty->WezPytania();
        QCOMPARE(pytania.size(), 3);
        QCOMPARE(pytania.first(), u"Czy na pewno przerwać operację?"_s);
    });
    QCOMPARE(mswniki.UzupelnijFormy(nazwy, true, false), 0);
    QCOMPARE(WpisyMiejscownikow().size(), 3);
}

// No action is queued here, so the call has to return 1 without waiting for anybody to close a
// dialog.
void TestDialogiSlownikow::uzupelnijPustaLista() { QCOMPARE(mswniki.UzupelnijFormy({}, true, true), 1); }

// The include below brings in the output of moc, which is needed because the Q_OBJECT class is
// declared in this source and not in a header.
TERVINA_TEST_MAIN_OKIEN(TestDialogiSlownikow)
#include "tst_dialogislownikow.moc"
