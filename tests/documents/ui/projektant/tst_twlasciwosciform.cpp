/*
 * Checks how the field properties dialog shows a set of shared values, what it refuses, and what
 * it hands back. A test passes values to Edytuj, which opens the dialog, runs the test's step
 * while it is shown and returns the outcome once it closes. Assertions inside the step see the
 * live controls, and those after it see the returned Edycja. Most tests start from Mieszane, whose
 * cleared okreslone flags stand for values the fields do not share. Each test gets a fresh dialog,
 * but the decimal separator belongs to the program-wide settings.
 */
#include "oknatestowe.h"

#include "core/program/srodowisko.h"
#include "core/wspolne/liczby.h"
#include "documents/ui/projektant/twlasciwosciform.h"
#include "komunikatytestowe.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Two fields alike but in their fonts and their bold: one is bold and
// italic, the other only italic.
WlasciwosciPol Mieszane()
{
    WlasciwosciPol w;
    w.czcionka = u"Arial"_s;
    // The part before the bar goes to the RozmiarE box and the part after it to ZTE, so this shows
    // as 10 and 2.
    w.rozmiar = u"10|2"_s;
    w.wciecie = u"5"_s;
    w.interlinia = u"6"_s;
    w.kursywa = true;
    // The font name stays filled in although its flag is cleared: the flag, not an empty text, is
    // what leaves the list without a selection.
    w.okreslone.czcionka = false;
    w.okreslone.pogrubienie = false;
    return w;
}

} // namespace

// Qt Test calls init before and cleanup after every test, once per row where a function ending in
// _data supplies rows.
class TestWlasciwosciForm : public QObject {
    Q_OBJECT

    std::unique_ptr<TWlasciwosciFORM> dialog;

    // Both the object name and the type must match, or findChild gives null, which the callers
    // dereference at once.
    template <class T> T* Kontrolka(const QString& nazwa) const { return dialog->findChild<T*>(nazwa); }

    // The step may capture locals by reference, since it runs before this call returns. A step
    // that leaves the dialog open ends in Wynik::Anuluj, as bledyPrzyOk shows. With the default
    // pokaz, WspolnaCB and UsunPoleB stay hidden.
    TWlasciwosciFORM::Edycja Edytuj(
        const WlasciwosciPol& w, std::function<void()> krok, const TWlasciwosciFORM::Pokaz& pokaz = {})
    {
        return ZDialogiem(*dialog, std::move(krok), [&] { return dialog->EdytujWlasciwosciPol(w, pokaz); });
    }

    void Ok() { Kontrolka<QPushButton>(u"OkBB"_s)->click(); }

private slots:
    void init()
    {
        // Literal texts such as "10,5" and "6,00" are right only with a comma, so the tests must
        // not depend on the machine's locale.
        Program().SeparatorDziesietny = u',';
        dialog = std::make_unique<TWlasciwosciFORM>(nullptr);
    }
    void cleanup() { dialog.reset(); }

    // What the fields do not share shows undetermined and comes back so
    // after "Ok", a bold left undetermined reading as not bold.
    void mieszanePolaNieokreslone()
    {
        const TWlasciwosciFORM::Edycja e = Edytuj(Mieszane(), [&] {
            QVERIFY(Kontrolka<QListWidget>(u"CzcionkiLB"_s)->selectedItems().isEmpty());
            QCOMPARE(Kontrolka<QCheckBox>(u"BoldCB"_s)->checkState(), Qt::PartiallyChecked);
            QCOMPARE(Kontrolka<QCheckBox>(u"ItalicCB"_s)->checkState(), Qt::Checked);
            QCOMPARE(Kontrolka<QCheckBox>(u"UnderlineCB"_s)->checkState(), Qt::Unchecked);
            QCOMPARE(Kontrolka<QLineEdit>(u"RozmiarE"_s)->text(), u"10"_s);
            QCOMPARE(Kontrolka<QLineEdit>(u"ZTE"_s)->text(), u"2"_s);
            QCOMPARE(Kontrolka<QLineEdit>(u"LHE"_s)->text(), LiczbaDwaMiejsca(6));
            QVERIFY(Kontrolka<QLabel>(u"PodgladL"_s)->isHidden());
            QVERIFY(Kontrolka<QCheckBox>(u"WspolnaCB"_s)->isHidden());
            QVERIFY(Kontrolka<QPushButton>(u"UsunPoleB"_s)->isHidden());
            Ok();
        });
        QCOMPARE(e.wynik, TWlasciwosciFORM::Wynik::Ok);
        QVERIFY(!e.w.okreslone.czcionka && !e.w.okreslone.pogrubienie);
        QVERIFY(e.w.okreslone.rozmiar && e.w.okreslone.interlinia);
        // An undetermined font still travels through unchanged, so whoever uses the result has to
        // look at the flag before the value.
        QCOMPARE(e.w.czcionka, u"Arial"_s);
        QCOMPARE(e.w.rozmiar, u"10|2"_s);
        // "6" went in and comes back with two decimal places and a dot, even though nobody touched
        // the box.
        QCOMPARE(e.w.interlinia, u"6.00"_s);
        QVERIFY(!e.w.pogrubienie && e.w.kursywa && !e.w.podkreslenie);
    }

    // Only the user's own changes make a value determined.
    void zmianyUzytkownika()
    {
        // The test relies on row 0 of the dialog's list being the first family Qt reports.
        const QString czcionka = QFontDatabase::families().value(0);
        if (czcionka.isEmpty())
            QSKIP("no font installed");
        WlasciwosciPol w = Mieszane();
        // With the flag cleared the box starts empty despite the "10|2" in rozmiar, so the keys
        // typed below make up its whole text.
        w.okreslone.rozmiar = false;
        const TWlasciwosciFORM::Edycja e = Edytuj(w, [&] {
            QCOMPARE(Kontrolka<QLineEdit>(u"RozmiarE"_s)->text(), QString());
            Kontrolka<QListWidget>(u"CzcionkiLB"_s)->setCurrentRow(0);
            // One click takes the box from partially checked to checked, which also makes bold
            // determined.
            Kontrolka<QCheckBox>(u"BoldCB"_s)->click();
            QTest::keyClicks(Kontrolka<QLineEdit>(u"RozmiarE"_s), u"14,5"_s);
            QTest::keyClicks(Kontrolka<QLineEdit>(u"ZTE"_s), u"-3"_s);
            QVERIFY(!Kontrolka<QLabel>(u"PodgladL"_s)->isHidden());
            Ok();
        });
        QVERIFY(e.w.okreslone.czcionka && e.w.okreslone.pogrubienie && e.w.okreslone.rozmiar);
        QCOMPARE(e.w.czcionka, czcionka);
        // Both boxes are joined again with the bar: "14,5" turns into 14.5, and "-3" is kept, as
        // the second part may be negative while the size may not.
        QCOMPARE(e.w.rozmiar, u"14.5|-3"_s);
        QVERIFY(e.w.pogrubienie);
    }

    // The size the template keeps with "." shows with the system's separator
    // as the other numbers of the dialog do, and goes back with ".".
    void rozmiarZSeparatorem()
    {
        WlasciwosciPol w = Mieszane();
        w.rozmiar = u"10.5|2"_s;
        const TWlasciwosciFORM::Edycja e = Edytuj(w, [&] {
            QCOMPARE(Kontrolka<QLineEdit>(u"RozmiarE"_s)->text(), u"10,5"_s);
            QCOMPARE(Kontrolka<QLineEdit>(u"LHE"_s)->text(), u"6,00"_s);
            Ok();
        });
        QCOMPARE(e.w.rozmiar, u"10.5|2"_s);
    }

    // The first check that fails keeps the dialog open; cancelling then
    // gives nothing back.
    void bledyPrzyOk_data()
    {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("komunikat");
        const QString rozmiar = u"Rozmiar czcionki nie jest liczbą!"_s;
        // Zero and -4 are numbers, yet they get the same message as plain text: a size has to be
        // above zero.
        QTest::newRow("rozmiar 0") << u"RozmiarE"_s << u"0"_s << rozmiar;
        QTest::newRow("rozmiar ujemny") << u"RozmiarE"_s << u"-4"_s << rozmiar;
        QTest::newRow("rozmiar tekstem") << u"RozmiarE"_s << u"duzy"_s << rozmiar;
        // A trailing unit spoils the whole entry; the leading 5 is not picked out of it.
        QTest::newRow("wciecie") << u"IndentE"_s << u"5mm"_s
                                 << u"Wartość wcięcia pierwszej linii musi być liczbą!"_s;
        QTest::newRow("interlinia ujemna") << u"LHE"_s << u"-1"_s << u"Wysokość linii musi być liczbą!"_s;
    }

    void bledyPrzyOk()
    {
        QFETCH(QString, pole);
        QFETCH(QString, tekst);
        QFETCH(QString, komunikat);
        KomunikatyTestowe komunikaty;
        // The font is undetermined here, so its missing selection does not stop "Ok" before the
        // box under test is checked.
        WlasciwosciPol w = Mieszane();
        const TWlasciwosciFORM::Edycja e = Edytuj(w, [&] {
            Kontrolka<QLineEdit>(pole)->setText(tekst);
            Ok();
            QVERIFY(dialog->isVisible());
            // The refused box gets the focus, so the user can correct it straight away.
            QCOMPARE(dialog->focusWidget(), Kontrolka<QLineEdit>(pole));
        });
        QCOMPARE(komunikaty.WezBledy(), QStringList { komunikat });
        QCOMPARE(e.wynik, TWlasciwosciFORM::Wynik::Anuluj);
        // The size is still "10|2", even in the rows that typed another one.
        QCOMPARE(e.w.rozmiar, w.rozmiar);
    }

    // A font that is not installed leaves no choice, and "Ok" asks for one.
    void czcionkaNiezainstalowana()
    {
        KomunikatyTestowe komunikaty;
        WlasciwosciPol w = Mieszane();
        w.czcionka = u"Czcionka której nie ma"_s;
        // A determined font must have a selection; left undetermined, as in Mieszane, an empty
        // list would pass.
        w.okreslone.czcionka = true;
        Edytuj(w, [&] {
            QVERIFY(Kontrolka<QListWidget>(u"CzcionkiLB"_s)->selectedItems().isEmpty());
            // The button is hidden with the default pokaz, but click() works on a hidden button as
            // long as it is enabled.
            Kontrolka<QPushButton>(u"UsunPoleB"_s)->click();
            QVERIFY(dialog->isVisible());
        });
        QCOMPARE(komunikaty.WezBledy(), QStringList { u"Nie wybrano żadnej czcionki!"_s });
    }

    // The right arrow adds, the left takes away; the size goes no lower
    // from 3 or less.
    void strzalki_data()
    {
        QTest::addColumn<QString>("strzalki");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("przycisk");
        QTest::addColumn<QString>("przed");
        QTest::addColumn<QString>("po");
        // Shown with the system's separator, whichever the box held.
        QTest::newRow("rozmiar w gore")
            << u"UpDown3"_s << u"RozmiarE"_s << u"Wiecej"_s << u"10"_s << u"10,5"_s;
        // The limit looks at the value before the step: 3.25 is above 3, so 0.5 is taken off and
        // the result may land below 3.
        QTest::newRow("rozmiar 3.25")
            << u"UpDown3"_s << u"RozmiarE"_s << u"Mniej"_s << u"3.25"_s << u"2,75"_s;
        QTest::newRow("rozmiar 3,25")
            << u"UpDown3"_s << u"RozmiarE"_s << u"Mniej"_s << u"3,25"_s << u"2,75"_s;
        // At 3 the press changes nothing, and the text is not even reformatted.
        QTest::newRow("rozmiar 3") << u"UpDown3"_s << u"RozmiarE"_s << u"Mniej"_s << u"3"_s << u"3"_s;
        // The indent moves by 0.25 and has no lower limit at zero.
        QTest::newRow("wciecie pod zero")
            << u"UpDown1"_s << u"IndentE"_s << u"Mniej"_s << u"0"_s << LiczbaDwaMiejsca(-0.25);
        QTest::newRow("interlinia") << u"UpDown2"_s << u"LHE"_s << u"Wiecej"_s << u"6"_s
                                    << LiczbaDwaMiejsca(6.05);
        // This box moves in whole steps and shows no decimals, unlike the indent and the line
        // height.
        QTest::newRow("zageszczenie") << u"UpDown4"_s << u"ZTE"_s << u"Mniej"_s << u"1"_s << u"0"_s;
    }

    void strzalki()
    {
        QFETCH(QString, strzalki);
        QFETCH(QString, pole);
        QFETCH(QString, przycisk);
        QFETCH(QString, przed);
        QFETCH(QString, po);
        Edytuj(Mieszane(), [&] {
            Kontrolka<QLineEdit>(pole)->setText(przed);
            // The arrow buttons share their names between the four pairs, so the search has to
            // start from the right pair and not from the dialog.
            Kontrolka<QWidget>(strzalki)->findChild<QToolButton*>(przycisk)->click();
            QCOMPARE(Kontrolka<QLineEdit>(pole)->text(), po);
        });
    }

    // A per-person field is offered the common value and a free text its
    // deletion, which passes the same checks.
    void wspolnaIUsuniecie()
    {
        // Setting all the Pokaz flags brings out both controls that Edytuj's default hides. The
        // deletion gets past the font check because Mieszane leaves the font undetermined.
        const TWlasciwosciFORM::Edycja e = Edytuj(Mieszane(),
            [&] {
                auto* wspolna = Kontrolka<QCheckBox>(u"WspolnaCB"_s);
                QVERIFY(!wspolna->isHidden() && !wspolna->isChecked());
                QVERIFY(!Kontrolka<QPushButton>(u"UsunPoleB"_s)->isHidden());
                Kontrolka<QPushButton>(u"UsunPoleB"_s)->click();
            },
            { true, true, true });
        QCOMPARE(e.wynik, TWlasciwosciFORM::Wynik::UsunPole);
    }
};

TERVINA_TEST_MAIN_OKIEN(TestWlasciwosciForm)
#include "tst_twlasciwosciform.moc"
