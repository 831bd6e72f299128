/*
 * Drives the grade scale editor on an SO element held in memory, from the clicks in the form to
 * the attributes and N children it writes back. Each test hands Edytuj a step that works the open
 * form, then reads the document once the form has closed. init loads the three-degree scale
 * afresh, so no test sees another's changes. Degrees count from 1 for the lowest; the list shows
 * them highest first, while the two combo boxes keep entry 0 for "(brak)", so entry k is degree k.
 */
#include "../regulyschematu.h"
#include "komunikatytestowe.h"
#include "oknatestowe.h"

#include "controls/ui/tcolorslide.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/wspolne/ttekstform.h"
#include "schema/ui/tskalaocenform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace {

// Each N gives the upper bound of its degree, lowest first, and the lower bound is the one before
// it: 0 to 43, 43 to 76, 76 to 100. DYSKW and MINPOZ hold degree numbers, here 1 and 2.
const QString Naturalna
    = u"<SO ID='1' LICZBA='3' DYSKW='1' MINPOZ='2' PDOL='0' PGORA='100' NAZWA='Naturalna'>"
      "<N GORA='43'>poniżej</N><N GORA='76'>zgodnie</N><N GORA='100'>powyżej</N></SO>"_s;

// Texts from the top row down, so that a test can compare names, order and row count in one check.
QStringList Wiersze(const QListWidget* lista)
{
    QStringList wiersze;
    for (int i = 0; i < lista->count(); ++i)
        wiersze << lista->item(i)->text();
    return wiersze;
}

} // namespace

class TestTSkalaOcenForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void otwarcieZachowujeGranice();
    void dodanieStopnia();
    void stopienPozaSkalaToBrak();
    void usuniecieStopniaPrzesuwaWybor();
    void granicePrzyciskow();
    void anulowanieZostawiaSkale();
    void pustaNazwaSkaliOdrzucona();
    void zmianaNazwyStopnia_data();
    void zmianaNazwyStopnia();

private:
    // The step runs while the form is open; the result is that of EdytujSkale, true after OK and
    // false after Cancel.
    bool Edytuj(std::function<void(TSkalaOcenFORM&)> krok);

    std::unique_ptr<DialogiProgramu> dialogi;
    std::unique_ptr<KomunikatyTestowe> komunikaty;
    // The edited scale; its root is the SO element that the form reads and, on OK, writes.
    XmlDokument dokument;
};

void TestTSkalaOcenForm::init()
{
    dialogi = std::make_unique<DialogiProgramu>(nullptr);
    komunikaty = KomunikatyTestowe::Nowe();
    QVERIFY(dokument.WczytajTekst(Naturalna));
}

void TestTSkalaOcenForm::cleanup()
{
    Dialogi().Zakoncz();
    komunikaty.reset();
    dialogi.reset();
}

// A check that fails inside the step returns from that lambda alone, so the clicks after it, OK
// among them, are skipped and the test body goes on after this call.
bool TestTSkalaOcenForm::Edytuj(std::function<void(TSkalaOcenFORM&)> krok)
{
    TSkalaOcenFORM& okno = dialogi->Dialog<TSkalaOcenFORM>();
    return ZDialogiem(
        okno, [&] { krok(okno); }, [&] { return okno.EdytujSkale(dokument.Korzen()); });
}

void TestTSkalaOcenForm::otwarcieZachowujeGranice()
{
    QVERIFY(Edytuj([](TSkalaOcenFORM& okno) {
        QCOMPARE(okno.NazwaSkaliE->text(), u"Naturalna"_s);
        QCOMPARE(Wiersze(okno.NazwyOcenLB), (QStringList { u"powyżej"_s, u"zgodnie"_s, u"poniżej"_s }));
        // Regions lists the borders, not the degrees: the lower end and then each upper bound, so
        // three degrees give four values.
        QCOMPARE(okno.SkalaCS->Regions(), (QStringList { u"0"_s, u"43"_s, u"76"_s, u"100"_s }));
        QCOMPARE(okno.StDyskwCB->currentText(), u"poniżej"_s);
        QCOMPARE(okno.StMinPozCB->currentText(), u"zgodnie"_s);
        // Entry 0 is "(brak)", which must be stored as DYSKW 0; MINPOZ is left alone and has to
        // come back as 2.
        okno.StDyskwCB->setCurrentIndex(0);
        okno.OkBB->click();
    }));
    const XmlWezel so = dokument.Korzen();
    QCOMPARE(so.Atrybut(u"DYSKW"_s), u"0"_s);
    QCOMPARE(so.Atrybut(u"MINPOZ"_s), u"2"_s);
    QCOMPARE(CzytajSkale(so).gory, (QStringList { u"43"_s, u"76"_s, u"100"_s }));
}

void TestTSkalaOcenForm::stopienPozaSkalaToBrak()
{
    // Both numbers lie outside the degrees 1 to 3, one above and one below. The form must show
    // "(brak)" for each, and OK then stores 0 in place of the 7 and the -1.
    XmlWezel(dokument.Korzen()).UstawAtrybut(u"DYSKW"_s, u"7"_s);
    XmlWezel(dokument.Korzen()).UstawAtrybut(u"MINPOZ"_s, u"-1"_s);
    QVERIFY(Edytuj([](TSkalaOcenFORM& okno) {
        QCOMPARE(okno.StDyskwCB->currentText(), u"(brak)"_s);
        QCOMPARE(okno.StMinPozCB->currentText(), u"(brak)"_s);
        okno.OkBB->click();
    }));
    QCOMPARE(dokument.Korzen().Atrybut(u"DYSKW"_s), u"0"_s);
    QCOMPARE(dokument.Korzen().Atrybut(u"MINPOZ"_s), u"0"_s);
}

void TestTSkalaOcenForm::dodanieStopnia()
{
    QVERIFY(Edytuj([](TSkalaOcenFORM& okno) {
        okno.DodajOceneSB->click();
        // The new degree goes on top and ends at 100, and the older ones shrink to make room: 43
        // becomes 37, 76 becomes 64 and 100 becomes 85.
        QCOMPARE(okno.SkalaCS->Regions(), (QStringList { u"0"_s, u"37"_s, u"64"_s, u"85"_s, u"100"_s }));
        QCOMPARE(okno.NazwyOcenLB->item(0)->text(), u"4"_s);
        // The chosen degrees keep their numbers, as a degree added at the top renumbers none below
        // it.
        QCOMPARE(okno.StDyskwCB->currentIndex(), 1);
        QCOMPARE(okno.StMinPozCB->currentIndex(), 2);
        // Four degrees and "(brak)".
        QCOMPARE(okno.StDyskwCB->count(), 5);
        okno.OkBB->click();
    }));
    const DaneSkali dane = CzytajSkale(dokument.Korzen());
    // The document keeps the lowest degree first, the reverse of the list, so the new "4" comes
    // last here though it was row 0 in the form.
    QCOMPARE(dane.nazwy, (QStringList { u"poniżej"_s, u"zgodnie"_s, u"powyżej"_s, u"4"_s }));
    QCOMPARE(dane.gory, (QStringList { u"37"_s, u"64"_s, u"85"_s, u"100"_s }));
    QCOMPARE(dokument.Korzen().Atrybut(u"LICZBA"_s), u"4"_s);
}

void TestTSkalaOcenForm::usuniecieStopniaPrzesuwaWybor()
{
    QVERIFY(Edytuj([](TSkalaOcenFORM& okno) {
        okno.DodajOceneSB->click();
        // Entry 4 is the degree just added, the one the next click removes. The choice then has to
        // fall to the new highest degree, 3, and not to "(brak)".
        okno.StDyskwCB->setCurrentIndex(4);
        okno.OdejmijOceneSB->click();
        QCOMPARE(okno.StDyskwCB->currentIndex(), 3);
        QCOMPARE(okno.StDyskwCB->count(), 4);
        // Removing the added degree also brings back the borders it had squeezed.
        QCOMPARE(okno.SkalaCS->Regions(), (QStringList { u"0"_s, u"43"_s, u"76"_s, u"100"_s }));
        QCOMPARE(okno.NazwyOcenLB->item(0)->text(), u"powyżej"_s);
        okno.OkBB->click();
    }));
    QCOMPARE(dokument.Korzen().Atrybut(u"DYSKW"_s), u"3"_s);
    QCOMPARE(dokument.Korzen().LiczbaDzieci(), 3);
}

void TestTSkalaOcenForm::granicePrzyciskow()
{
    // The result is not checked, because the step presses neither OK nor Cancel.
    Edytuj([](TSkalaOcenFORM& okno) {
        // Seven clicks take the scale from 3 degrees to the limit of 10; the button is then
        // disabled, and click() on a disabled button does nothing, so the last two have no effect.
        for (int i = 0; i < 9; ++i)
            okno.DodajOceneSB->click();
        QCOMPARE(okno.NazwyOcenLB->count(), 10);
        QVERIFY(!okno.DodajOceneSB->isEnabled());
        QVERIFY(okno.OdejmijOceneSB->isEnabled());
        // Nine clicks go from 10 degrees down to 1, and the other three meet a disabled button. A
        // single degree covers 0 to 100 and leaves nothing to choose in the combo boxes.
        for (int i = 0; i < 12; ++i)
            okno.OdejmijOceneSB->click();
        QCOMPARE(okno.NazwyOcenLB->count(), 1);
        QVERIFY(!okno.OdejmijOceneSB->isEnabled());
        QVERIFY(!okno.StDyskwCB->isEnabled());
        QVERIFY(!okno.StMinPozCB->isEnabled());
        QVERIFY(okno.DodajOceneSB->isEnabled());
        QCOMPARE(okno.SkalaCS->Regions(), (QStringList { u"0"_s, u"100"_s }));
    });
}

void TestTSkalaOcenForm::anulowanieZostawiaSkale()
{
    // The whole element is compared as text, so a change to any attribute, name or bound made
    // before Cancel would show.
    const QByteArray przed = dokument.Korzen().Xml();
    QVERIFY(!Edytuj([](TSkalaOcenFORM& okno) {
        okno.DodajOceneSB->click();
        okno.NazwaSkaliE->setText(u"Inna"_s);
        okno.AnulujBB->click();
    }));
    QCOMPARE(dokument.Korzen().Xml(), przed);
}

void TestTSkalaOcenForm::pustaNazwaSkaliOdrzucona()
{
    QVERIFY(!Edytuj([](TSkalaOcenFORM& okno) {
        // Spaces and a tab count as an empty name. OK must then leave the form open with the focus
        // in the name field, and Edytuj gives false as the edit was never accepted.
        okno.NazwaSkaliE->setText(u"  \t "_s);
        okno.OkBB->click();
        QVERIFY(okno.isVisible());
        QCOMPARE(okno.focusWidget(), okno.NazwaSkaliE);
    }));
    QCOMPARE(komunikaty->WezBledy(), QStringList { u"Należy wprowadzić nazwę skali!"_s });
    QCOMPARE(dokument.Korzen().Atrybut(u"NAZWA"_s), u"Naturalna"_s);
}

void TestTSkalaOcenForm::zmianaNazwyStopnia_data()
{
    // The list shows the highest degree first: row r of n rows is degree
    // n - r.
    QTest::addColumn<int>("wiersz");
    QTest::addColumn<QString>("przed");
    QTest::addColumn<QString>("wpisana");
    QTest::addColumn<QString>("nazwa");
    QTest::newRow("typed") << 1 << u"zgodnie"_s << u"dobrze"_s << u"dobrze"_s;
    QTest::newRow("empty, named by its number") << 1 << u"zgodnie"_s << QString() << u"2"_s;
    QTest::newRow("top row, the highest degree") << 0 << u"powyżej"_s << u"celująco"_s << u"celująco"_s;
    QTest::newRow("bottom row, the lowest degree") << 2 << u"poniżej"_s << QString() << u"1"_s;
}

void TestTSkalaOcenForm::zmianaNazwyStopnia()
{
    QFETCH(int, wiersz);
    QFETCH(QString, przed);
    QFETCH(QString, wpisana);
    QFETCH(QString, nazwa);
    // With three degrees, row 0 is degree 3 and row 2 is degree 1.
    const int stopien = 3 - wiersz; // from 1
    QStringList nazwy { u"poniżej"_s, u"zgodnie"_s, u"powyżej"_s };
    // The expected names stand in document order, so degree 2 is at index 1.
    nazwy[stopien - 1] = nazwa;
    QVERIFY(Edytuj([&](TSkalaOcenFORM& okno) {
        // Moved off the stored 2 so that the later check can tell a kept choice from one read
        // again from the document: renaming an entry must not move the selection.
        okno.StMinPozCB->setCurrentIndex(3);
        // Set up before the menu action is triggered, so that the step is already waiting when the
        // text dialog appears.
        GdyPokaze<TTekstFORM>([&](TTekstFORM* tekst) {
            QCOMPARE(tekst->TekstE->text(), przed);
            tekst->TekstE->setText(wpisana);
            tekst->accept();
        });
        okno.NazwyOcenLB->setCurrentRow(wiersz);
        okno.ModyfikujMI->trigger();
        QCOMPARE(okno.NazwyOcenLB->item(wiersz)->text(), nazwa);
        QCOMPARE(Wiersze(okno.NazwyOcenLB), (QStringList { nazwy.at(2), nazwy.at(1), nazwy.at(0) }));
        // No shift is needed here, since "(brak)" at entry 0 puts degree k at entry k.
        QCOMPARE(okno.StDyskwCB->itemText(stopien), nazwa);
        QCOMPARE(okno.StMinPozCB->itemText(stopien), nazwa);
        QCOMPARE(okno.StMinPozCB->currentIndex(), 3);
        okno.OkBB->click();
    }));
    QCOMPARE(CzytajSkale(dokument.Korzen()).nazwy, nazwy);
}

TERVINA_TEST_MAIN_OKIEN(TestTSkalaOcenForm)
#include "tst_tskalaocenform.moc"
