/*
 * Checks which print range the form returns for a choice of one level or of all of them. Wybierz
 * opens the form on the levels in punkty with a current level, runs the test's clicks and hands
 * back the chosen range, or no value when the form was not accepted. One form serves all the calls
 * within a test, which lets a test see what it remembers from one report to the next.
 */
#include "../regulyschematu.h"
#include "komunikatytestowe.h"
#include "kontrolkitestowe.h"
#include "oknatestowe.h"

#include "schema/ui/ttypwydrukuform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

class TestTTypWydrukuForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void wybranyPoziomIWszystkie();
    void wyboryZostajaMiedzyRaportami();
    void podpisyZapisuHtml();
    void bezPoziomuOdmowa();

private:
    std::optional<ZakresWydruku> Wybierz(const QString& biezacy, bool html, std::function<void()> krok);

    std::unique_ptr<KomunikatyTestowe> komunikaty;
    std::unique_ptr<TTypWydrukuFORM> okno;
    // The levels on offer: the ID of a TI is what the result carries, its text is what the combo
    // box shows.
    XmlDokument punkty;
};

void TestTTypWydrukuForm::init()
{
    komunikaty = KomunikatyTestowe::Nowe();
    okno = std::make_unique<TTypWydrukuFORM>();
    QVERIFY(punkty.WczytajTekst(u"<PUNKTY><TI ID='4'>klasa 1</TI><TI ID='9'>klasa 2</TI></PUNKTY>"_s));
}

void TestTTypWydrukuForm::cleanup()
{
    Dialogi().Zakoncz();
    okno.reset();
    komunikaty.reset();
}

// The level in biezacy is the one preselected in the combo box: "9" shows "klasa 2". With html
// set, the form takes the captions for saving to a file.
std::optional<ZakresWydruku> TestTTypWydrukuForm::Wybierz(
    const QString& biezacy, bool html, std::function<void()> krok)
{
    return ZDialogiem(
        *okno, std::move(krok), [&] { return okno->WybierzZakresWydruku(punkty.Korzen(), biezacy, html); });
}

void TestTTypWydrukuForm::wybranyPoziomIWszystkie()
{
    auto wynik = Wybierz(u"9"_s, false, [this] {
        QCOMPARE(okno->windowTitle(), u"Typ wydruku"_s);
        QCOMPARE(okno->PoziomyCB->currentText(), u"klasa 2"_s);
        // The form starts on all levels, so the combo box already shows the current one but stays
        // disabled until a single level is asked for.
        QVERIFY(!okno->PoziomyCB->isEnabled());
        okno->WybranyRG->click();
        QVERIFY(okno->PoziomyCB->isEnabled());
        okno->OkBB->click();
    });
    QCOMPARE(wynik, (ZakresWydruku { u"9"_s, true }));
    wynik = Wybierz(u"9"_s, false, [this] {
        okno->WszystkieRG->click();
        QVERIFY(!okno->PoziomyCB->isEnabled());
        okno->OkBB->click();
    });
    // All levels are returned as "-1" in place of an ID, whatever the combo box shows.
    QCOMPARE(wynik, (ZakresWydruku { u"-1"_s, true }));
}

void TestTTypWydrukuForm::wyboryZostajaMiedzyRaportami()
{
    Wybierz(u"4"_s, false, [this] {
        okno->WybranyRG->click();
        okno->StrukturaRG->setChecked(false);
        okno->OkBB->click();
    });
    // The radio button and the cleared structure box are kept from the first call, but the level
    // is not: it follows biezacy, so the result holds "9" and not the "4" accepted before.
    const auto wynik = Wybierz(u"9"_s, false, [this] {
        QVERIFY(okno->WybranyRG->isChecked());
        QVERIFY(okno->PoziomyCB->isEnabled());
        QVERIFY(!okno->StrukturaRG->isChecked());
        okno->OkBB->click();
    });
    QCOMPARE(wynik, (ZakresWydruku { u"9"_s, false }));
    QVERIFY(!Wybierz(u"9"_s, false, [this] { okno->AnulujBB->click(); }));
}

void TestTTypWydrukuForm::podpisyZapisuHtml()
{
    // Only the captions matter here; the step presses no button and the result is dropped.
    Wybierz(u"4"_s, true, [this] {
        QCOMPARE(okno->windowTitle(), u"Zapis schematu w pliku HTML"_s);
        QCOMPARE(okno->NaglowekGB->title(), u"Zapisz:"_s);
        QCOMPARE(okno->StrukturaRG->text(), u"Zapisz dodatkowo strukturę"_s);
        QVERIFY(TytulSieMiesci(okno.get()));
    });
}

void TestTTypWydrukuForm::bezPoziomuOdmowa()
{
    // Replaces the levels loaded by init, so that the combo box has nothing to select.
    QVERIFY(punkty.WczytajTekst(u"<PUNKTY/>"_s));
    const auto wynik = Wybierz(QString(), false, [this] {
        okno->WybranyRG->click();
        okno->OkBB->click();
        // The refusal keeps the form open and moves the focus to the empty combo box, so no range
        // comes back.
        QVERIFY(okno->isVisible());
        QCOMPARE(okno->focusWidget(), okno->PoziomyCB);
    });
    QVERIFY(!wynik);
    QCOMPARE(komunikaty->WezBledy(), QStringList { u"Nie wybrano poziomu odniesienia!"_s });
}

TERVINA_TEST_MAIN_OKIEN(TestTTypWydrukuForm)
#include "tst_ttypwydrukuform.moc"
