/*
 * Checks the small dialog that asks whether to print for the chosen person or for everyone. The
 * flag given to WybierzWydrukRaportu picks the captions, for a report or for document content, and
 * the result is an optional range that is empty after a cancel. Each test builds its own dialog,
 * so a remembered choice can only come from an earlier opening in the same test.
 */
#include "oknatestowe.h"

#include "documents/ui/wydruk/ttypwydruku3form.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

class TestTTypWydruku3Form : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { Dialogi().Zakoncz(); }
    void podpisyWedlugRodzaju_data();
    void podpisyWedlugRodzaju();
    void wyborZostajeMiedzyRodzajami();
};

void TestTTypWydruku3Form::podpisyWedlugRodzaju_data()
{
    QTest::addColumn<bool>("dokumenty");
    QTest::addColumn<QString>("osoby");
    QTest::addColumn<QString>("wszyscy");
    // The ampersand marks the shortcut letter. The two buttons of a row need different ones: r and
    // a here, t and r in the next row.
    QTest::newRow("raport") << false << u"&raport dla wybranej osoby"_s << u"r&aport dla wszystkich osób"_s;
    QTest::newRow("treść dokumentu") << true << u"&treść dokumentu wybranej osoby"_s
                                     << u"t&reść dokumentów wszystkich osób"_s;
}

void TestTTypWydruku3Form::podpisyWedlugRodzaju()
{
    QFETCH(bool, dokumenty);
    TTypWydruku3FORM okno;
    const auto wynik = ZDialogiem(
        okno,
        [&] {
            QCOMPARE(okno.windowTitle(), u"Typ wydruku"_s);
            // Asks for a group box without a name, so it relies on the dialog having one and on
            // its being the only one.
            QCOMPARE(okno.findChild<QGroupBox*>()->title(), u"Drukuj:"_s);
            QTEST(okno.RaportRB->text(), "osoby");
            QTEST(okno.RaportDlaWszystkichRB->text(), "wszyscy");
            // A dialog just built starts with the chosen person, so plain OK gives that range.
            QVERIFY(okno.RaportRB->isChecked());
            QVERIFY(okno.OkBB->isDefault());
            okno.OkBB->click();
        },
        [&] { return okno.WybierzWydrukRaportu(dokumenty); });
    QCOMPARE(wynik, std::optional(TTypWydruku3FORM::Zakres::WybranaOsoba));
}

void TestTTypWydruku3Form::wyborZostajeMiedzyRodzajami()
{
    // One dialog serves reports and document content; the choice stays.
    TTypWydruku3FORM okno;
    auto wynik = ZDialogiem(
        okno,
        [&] {
            okno.RaportDlaWszystkichRB->click();
            okno.OkBB->click();
        },
        [&] { return okno.WybierzWydrukRaportu(false); });
    QCOMPARE(wynik, std::optional(TTypWydruku3FORM::Zakres::WszystkieOsoby));
    wynik = ZDialogiem(
        okno,
        [&] {
            // The first opening was for reports, this one is for document content, yet the button
            // pressed then is still checked.
            QVERIFY(okno.RaportDlaWszystkichRB->isChecked());
            okno.OkBB->click();
        },
        [&] { return okno.WybierzWydrukRaportu(true); });
    QCOMPARE(wynik, std::optional(TTypWydruku3FORM::Zakres::WszystkieOsoby));
    wynik = ZDialogiem(
        okno, [&] { okno.AnulujBB->click(); }, [&] { return okno.WybierzWydrukRaportu(true); });
    // Cancel gives an empty result even though a button is still checked.
    QVERIFY(!wynik);
}

TERVINA_TEST_MAIN_OKIEN(TestTTypWydruku3Form)
#include "tst_ttypwydruku3form.moc"
