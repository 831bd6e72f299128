/*
 * Drives the phrase editor and the points dialog as a user would and checks what they hand back.
 * Edytuj() opens the editor on given data and a given scale, runs the test's step while the window
 * shows, and returns the edited data, or nothing when the edit was not accepted. Two expanders
 * defined here show which way the preview takes. init() makes a new dialog owner and message
 * recorder for each test, and cleanup() takes them down again.
 */
#include "../regulyschematu.h"
#include "komunikatytestowe.h"
#include "oknatestowe.h"

#include "controls/ui/tcolorslide.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/slowniki/tformyform.h"
#include "core/ui/wspolne/oknopodpowiedzi.h"
#include "schema/nawiasy.h"
#include "schema/ui/tedycjafrazyform.h"
#include "schema/ui/tustawpunktyform.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Tells the four forms apart by what it puts before the template.
class RozwijanieFormami final : public RozwijanieOgolne {
public:
    // The tilde shows that oznaczony was set: meski and oznaczony both true put "[o nim~] " before
    // the template, both false "[o niej] ".
    QString Rozwin(const XmlWezel&, const QString& szablon, bool meski, bool oznaczony, bool&) const override
    {
        return (meski ? u"[o nim"_s : u"[o niej"_s) + (oznaczony ? u"~] "_s : u"] "_s) + szablon;
    }
    QString RozwinDoOsoby(const XmlWezel&, const QString& szablon, bool meski, bool&) const override
    {
        return (meski ? u"[do niego] "_s : u"[do niej] "_s) + szablon;
    }
};

// The window's expander, which may ask for missing forms: the preview must
// go through its variant that asks for nothing.
class RozwijaniePytajace final : public RozwijanieOgolne {
public:
    QString Rozwin(const XmlWezel&, const QString& szablon, bool, bool, bool&) const override
    {
        // A preview that went this way would show twice: in the counter and as a template without
        // a prefix.
        ++pytajace;
        return szablon;
    }
    QString RozwinDoOsoby(const XmlWezel&, const QString& szablon, bool, bool&) const override
    {
        ++pytajace;
        return szablon;
    }
    const RozwijanieOgolne& BezPytan() const override { return formami; }

    RozwijanieFormami formami;
    mutable int pytajace = 0;
};

} // namespace

class TestTEdycjaFrazyForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void nowaFrazaNaNajnizszymStopniu();
    void wyborStopniaPrzesuwaSuwak();
    void jedenStopienBezWyboru();
    void brakStopniaZatrzymuje();
    void bladNawiasow_data();
    void bladNawiasow();
    void anulowanieNiczegoNieOddaje();
    void wstawianiePrzypadkuDoWskazanegoPola();
    void formaRodzajowa();
    void podgladObuForm();
    void wylaczonyPodglad();
    void punktyZeStopnia();
    void zamknieciePunktowAnuluje();

private:
    // The step runs while EdytujWyrazenie() is still waiting. A failed QVERIFY or QCOMPARE in it
    // returns from the step alone, and the rest of the test goes on.
    std::optional<DaneWyrazenia> Edytuj(
        const DaneWyrazenia& dane, const SkalaSchematu& skala, std::function<void(TEdycjaFrazyFORM&)> krok);

    std::unique_ptr<DialogiProgramu> dialogi;
    std::unique_ptr<KomunikatyTestowe> komunikaty;
    RozwijaniePytajace rozwijanie;
};

void TestTEdycjaFrazyForm::init()
{
    // The expander is a member and outlives each test, so its counter has to go back to zero here.
    rozwijanie.pytajace = 0;
    dialogi = std::make_unique<DialogiProgramu>(nullptr);
    komunikaty = KomunikatyTestowe::Nowe();
}

void TestTEdycjaFrazyForm::cleanup()
{
    // Open dialogs are ended first, while the message recorder and the dialogs' owner still exist;
    // those two then go in the reverse order of init().
    Dialogi().Zakoncz();
    komunikaty.reset();
    dialogi.reset();
}

std::optional<DaneWyrazenia> TestTEdycjaFrazyForm::Edytuj(
    const DaneWyrazenia& dane, const SkalaSchematu& skala, std::function<void(TEdycjaFrazyFORM&)> krok)
{
    TEdycjaFrazyFORM& okno = dialogi->Dialog<TEdycjaFrazyFORM>();
    return ZDialogiem(
        okno, [&] { krok(okno); },
        [&] {
            return okno.EdytujWyrazenie(dane, skala, PodgladWyrazenia { &rozwijanie, {}, false });
        });
}

void TestTEdycjaFrazyForm::nowaFrazaNaNajnizszymStopniu()
{
    const auto wynik = Edytuj({}, Skala({ 43, 76, 100 }), [](TEdycjaFrazyFORM& okno) {
        QCOMPARE(okno.OcenaCB->count(), 3);
        QCOMPARE(okno.OcenaCB->currentIndex(), 0);
        QVERIFY(okno.OcenaCB->isEnabled());
        QCOMPARE(okno.PunktyCS->Position(), 0);
        // The regions are the bounds of the degrees with 0 put in front, so three degrees give
        // four numbers. The extra parentheses keep the commas in the braces from splitting the
        // macro's arguments.
        QCOMPARE(okno.PunktyCS->Regions(), (QStringList { u"0"_s, u"43"_s, u"76"_s, u"100"_s }));
        okno.WyrazenieRE->setPlainText(u"  #M czyta płynnie.\n"_s);
        okno.OkBB->click();
    });
    QVERIFY(wynik);
    QCOMPARE(*wynik, (DaneWyrazenia { u"#M czyta płynnie."_s, QString(), QString(), 0 }));
}

void TestTEdycjaFrazyForm::wyborStopniaPrzesuwaSuwak()
{
    const DaneWyrazenia dane { u"a"_s, u"b"_s, u"c"_s, 90 };
    const auto wynik = Edytuj(dane, Skala({ 43, 76, 100 }, 0, 6), [](TEdycjaFrazyFORM& okno) {
        // 90 lies between 76 and 100, which is degree 2.
        QCOMPARE(okno.OcenaCB->currentIndex(), 2);
        QCOMPARE(okno.PunktyCS->Min(), 0);
        QCOMPARE(okno.PunktyCS->Max(), 6);
        okno.OcenaCB->setCurrentIndex(1);
        // Choosing a degree moves the slider to its middle: (43 + 76) / 2 = 59.5, cut to 59. The
        // position stays on the scale of the degrees, not on the 0 to 6 of Min() and Max().
        QCOMPARE(okno.PunktyCS->Position(), 59);
        QCOMPARE(okno.OcenaCB->currentIndex(), 1);
        okno.OkBB->click();
    });
    QVERIFY(wynik);
    QCOMPARE(*wynik, (DaneWyrazenia { u"a"_s, u"b"_s, u"c"_s, 59 }));
}

void TestTEdycjaFrazyForm::jedenStopienBezWyboru()
{
    const auto wynik = Edytuj({ u"x"_s, {}, {}, 40 }, Skala({ 100 }), [](TEdycjaFrazyFORM& okno) {
        QVERIFY(!okno.OcenaCB->isEnabled());
        // With one degree there is nothing to choose, so even an empty choice does not stop OK,
        // and the points stay at 40.
        okno.OcenaCB->setCurrentIndex(-1);
        okno.OkBB->click();
    });
    QVERIFY(wynik);
    QCOMPARE(wynik->punkty, 40);
    QVERIFY(komunikaty->WezBledy().isEmpty());
}

void TestTEdycjaFrazyForm::brakStopniaZatrzymuje()
{
    const auto wynik = Edytuj({ u"x"_s, {}, {}, 40 }, Skala({ 57, 100 }), [](TEdycjaFrazyFORM& okno) {
        // The same empty choice with two degrees does stop OK: the window stays open, an error is
        // reported and the edit gives no value.
        okno.OcenaCB->setCurrentIndex(-1);
        okno.OkBB->click();
        QVERIFY(okno.isVisible());
    });
    QVERIFY(!wynik);
    QCOMPARE(komunikaty->WezBledy(), QStringList { u"Nie została ustalona wartość oceny."_s });
}

void TestTEdycjaFrazyForm::bladNawiasow_data()
{
    // Index into the edytory array of the test: 0 is the phrase, 1 and 2 are the recommendations.
    QTest::addColumn<int>("pole");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("zaznaczone");
    QTest::addColumn<bool>("komunikat");
    // An unclosed bracket as the first character selects the text after it; further on, the
    // bracket itself is selected.
    QTest::newRow("phrase, unclosed at the start") << 0 << u"[ma/ma kota"_s << u"ma/ma kota"_s << true;
    QTest::newRow("phrase, unclosed later") << 0 << u"Ala [ma kota"_s << u"["_s << true;
    // Three alternatives in braces are an error too, though the bracket is closed. The
    // recommendation fields show the mistake by selection and focus alone, with no message.
    QTest::newRow("for the assessed") << 1 << u"Ćwicz {a/b/c}"_s << u"{"_s << false;
    QTest::newRow("for the assessor") << 2 << u"Pomóż [mu/jej"_s << u"["_s << false;
}

void TestTEdycjaFrazyForm::bladNawiasow()
{
    QFETCH(int, pole);
    QFETCH(QString, tekst);
    QFETCH(QString, zaznaczone);
    QFETCH(bool, komunikat);
    const auto wynik = Edytuj({ u"Dobrze."_s, {}, {}, 50 }, Skala({ 57, 100 }), [&](TEdycjaFrazyFORM& okno) {
        QPlainTextEdit* edytory[] = { okno.WyrazenieRE, okno.ZalecenieURE, okno.ZalecenieNRE };
        edytory[pole]->setPlainText(tekst);
        okno.OkBB->click();
        QVERIFY(okno.isVisible());
        QCOMPARE(edytory[pole]->textCursor().selectedText(), zaznaczone);
        QCOMPARE(okno.focusWidget(), edytory[pole]);
    });
    QVERIFY(!wynik);
    QCOMPARE(komunikaty->WezBledy(), komunikat ? QStringList { KomunikatBleduSkladni() } : QStringList {});
}

void TestTEdycjaFrazyForm::anulowanieNiczegoNieOddaje()
{
    const auto wynik = Edytuj({ u"a"_s, {}, {}, 10 }, Skala({ 57, 100 }), [](TEdycjaFrazyFORM& okno) {
        okno.WyrazenieRE->setPlainText(u"zmienione"_s);
        okno.AnulujBB->click();
    });
    QVERIFY(!wynik);
}

void TestTEdycjaFrazyForm::wstawianiePrzypadkuDoWskazanegoPola()
{
    const auto wynik = Edytuj({}, Skala({ 57, 100 }), [](TEdycjaFrazyFORM& okno) {
        // Focus is put in the phrase on purpose: the button, not the focus, decides where the text
        // goes. Button 1 serves the field that comes back as zalecenieOcenianego.
        okno.WyrazenieRE->setFocus();
        okno.WstawSB[1]->click();
        QVERIFY(okno.WstawPM->isVisible());
        okno.PrzypadekMI[2]->trigger();
        // trigger() called from code does not close the popup, and the same menu serves the other
        // button, so it is hidden by hand first.
        okno.WstawPM->hide();
        okno.WstawSB[0]->click();
        okno.PrzypadekMI[6]->trigger();
        okno.WstawPM->hide();
        okno.OkBB->click();
    });
    QVERIFY(wynik);
    // The trailing blank goes with the trimming on OK.
    QCOMPARE(wynik->zalecenieOcenianego, u"#C"_s);
    QCOMPARE(wynik->szablon, u"#W"_s);
}

void TestTEdycjaFrazyForm::formaRodzajowa()
{
    const auto wynik = Edytuj({ u"#M jest"_s, {}, {}, 0 }, Skala({ 57, 100 }), [](TEdycjaFrazyFORM& okno) {
        // Set up before the action is triggered, because the form dialog opens inside trigger()
        // and holds it until closed.
        GdyPokaze<TFormyFORM>([](TFormyFORM* formy) {
            formy->MeskaE->setText(u"zdolny"_s);
            formy->ZenskaE->setText(u"zdolna"_s);
            formy->OkBB->click();
        });
        okno.WyrazenieRE->moveCursor(QTextCursor::End);
        okno.WyrazenieRE->insertPlainText(u" "_s);
        okno.WstawSB[0]->click();
        okno.WstawPM->hide();
        okno.FormaMI->trigger();
        okno.OkBB->click();
    });
    QVERIFY(wynik);
    // The common beginning of both forms is kept once and only the endings go into brackets:
    // zdolny and zdolna share "zdoln", which leaves [y/a]. It lands at the cursor, after the blank
    // typed above.
    QCOMPARE(wynik->szablon, u"#M jest zdoln[y/a]"_s);
}

void TestTEdycjaFrazyForm::podgladObuForm()
{
    Edytuj({}, Skala({ 57, 100 }), [](TEdycjaFrazyFORM& okno) {
        QCOMPARE(OknoPodpowiedzi(), static_cast<QWidget*>(okno.findChild<QWidget*>(u"OknoPodpowiedzi"_s)));
        okno.WyrazenieRE->setPlainText(u"#M liczy."_s);
        // A phrase is previewed in four lines, about and to a man and a woman, the recommendation
        // below only in the two "about" lines. The tilde shows that the preview asks with
        // oznaczony set.
        QCOMPARE(okno.OstatniPodglad(),
            u"Ostateczna postać wyrażeń\r\n\r\nO nim:      [o nim~] #M liczy.\r\nO niej:      [o niej~] #M "
            "liczy.\r\nDo niego: [do niego] #M liczy.\r\nDo niej:    [do niej] #M liczy.\r\n"_s);
        QVERIFY(OknoPodpowiedzi()->isVisible());
        okno.ZalecenieNRE->setPlainText(u"Chwal."_s);
        QCOMPARE(okno.OstatniPodglad(),
            u"Ostateczna postać wyrażeń\r\n\r\nO nim:      [o nim~] Chwal.\r\nO niej:      [o niej~] Chwal.\r\n"_s);
    });
    // Zero proves that both previews went through BezPytan().
    QCOMPARE(rozwijanie.pytajace, 0);
}

void TestTEdycjaFrazyForm::wylaczonyPodglad()
{
    Edytuj({}, Skala({ 57, 100 }), [](TEdycjaFrazyFORM& okno) {
        okno.WyrazenieRE->setPlainText(u"pierwsze"_s);
        okno.HintBB->click();
        QVERIFY(!okno.HintBB->isChecked());
        QCOMPARE(okno.HintBB->toolTip(), u"Podpowiadaj"_s);
        QVERIFY(!OknoPodpowiedzi()->isVisible());
        okno.WyrazenieRE->setPlainText(u"drugie"_s);
        QVERIFY(!okno.OstatniPodglad().contains(u"drugie"_s));
        QVERIFY(!OknoPodpowiedzi()->isVisible());
        okno.HintBB->click();
        QVERIFY(okno.HintBB->isChecked());
        QVERIFY(okno.OstatniPodglad().contains(u"drugie"_s));
        QVERIFY(OknoPodpowiedzi()->isVisible());
        // Off again, to see the switch kept for the next run.
        okno.HintBB->click();
    });
    Edytuj({}, Skala({ 57, 100 }), [](TEdycjaFrazyFORM& okno) {
        QVERIFY(!okno.HintBB->isChecked());
        okno.WyrazenieRE->setPlainText(u"trzecie"_s);
        QVERIFY(!okno.OstatniPodglad().contains(u"trzecie"_s));
    });
}

void TestTEdycjaFrazyForm::punktyZeStopnia()
{
    TUstawPunktyFORM& okno = dialogi->Dialog<TUstawPunktyFORM>();
    const std::optional<int> punkty = ZDialogiem(
        okno,
        [&] {
            // 20 lies below 57, in degree 0. Degree 1 runs from 57 to 100, and its middle, 78.5,
            // is cut to 78.
            QCOMPARE(okno.StopnieCB->currentIndex(), 0);
            QCOMPARE(okno.PunktyCS->Position(), 20);
            okno.StopnieCB->setCurrentIndex(1);
            okno.OkBB->click();
        },
        [&] {
            return okno.WybierzPunkty(20, Skala({ 57, 100 }));
        });
    QCOMPARE(punkty, std::optional<int>(78));
}

void TestTEdycjaFrazyForm::zamknieciePunktowAnuluje()
{
    TUstawPunktyFORM& okno = dialogi->Dialog<TUstawPunktyFORM>();
    const std::optional<int> punkty = ZDialogiem(
        okno,
        [&] {
            // A degree is chosen first, so the empty result shows that closing drops a change
            // already made.
            okno.StopnieCB->setCurrentIndex(1);
            okno.close();
        },
        [&] {
            return okno.WybierzPunkty(20, Skala({ 57, 100 }));
        });
    QVERIFY(!punkty);
}

TERVINA_TEST_MAIN_OKIEN(TestTEdycjaFrazyForm)
#include "tst_tedycjafrazyform.moc"
