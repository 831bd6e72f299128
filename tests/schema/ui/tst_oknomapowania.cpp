/*
 * Drives the two mapping dialogs, one for levels and one for grading scales, with the mouse and
 * checks the mapping they give back. Before each test init loads a small source and target
 * document. A test then sets the starting rows and hands ZDialogiem two functions: one that acts
 * on the open dialog and one that runs it on the matching nodes of both documents. OK returns the
 * rows as they were changed, Cancel returns an empty optional.
 */
#include "kontrolkitestowe.h"
#include "oknatestowe.h"

#include "core/xml/xml.h"
#include "schema/ui/tkopiujpunktyform.h"
#include "schema/ui/tkopiujskaleform.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// A separator is listed as "-", so a comparison also covers its place between the commands.
QStringList Podpisy(const QMenu* menu)
{
    QStringList podpisy;
    for (const QAction* polecenie : menu->actions())
        podpisy << (polecenie->isSeparator() ? u"-"_s : polecenie->text());
    return podpisy;
}

// Gives the first action with exactly this text, or null when the popup doesn't offer it.
QAction* Polecenie(const QMenu* menu, const QString& podpis)
{
    for (QAction* polecenie : menu->actions())
        if (polecenie->text() == podpis)
            return polecenie;
    return nullptr;
}

} // namespace

class TestOknoMapowania : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void poziomy();
    void poziomAnulowany();
    void skale();
    void prawyPrzyciskPozaWierszami();

private:
    // Opens the popup of the row with the right button, as the user does.
    static void Menu(OknoMapowania* okno, int wiersz);
    // The popup's item chosen for the row.
    static void Wybierz(OknoMapowania* okno, int wiersz, const QString& podpis);

    XmlDokument zrodlo;
    XmlDokument cel;
};

void TestOknoMapowania::init()
{
    // Levels 1 and 3 here and 5 and 9 in the target share no ID or name, so a matching ID can't
    // hide a wrong choice. The scale "Sześć" runs from 0 to 6 on both sides, but only the target's
    // has an N child, which makes the two differ.
    QVERIFY(zrodlo.WczytajTekst(
        u"<LISTY><PUNKTY MID='3'><TI ID='1'>Klasa I</TI><TI ID='3'>Klasa III</TI></PUNKTY>"
        "<SKALE MID='4'><SO ID='2' PDOL='0' PGORA='6' NAZWA='Sześć'/>"
        "<SO ID='4' PDOL='0' PGORA='50' NAZWA='Pięćdziesiąt'/></SKALE></LISTY>"_s));
    QVERIFY(
        cel.WczytajTekst(u"<LISTY><PUNKTY MID='9'><TI ID='5'>Inny</TI><TI ID='9'>Drugi</TI></PUNKTY>"
                         "<SKALE MID='2'><SO ID='1' PDOL='0' PGORA='6' NAZWA='Sześć'><N GORA='100'>a</N></SO>"
                         "<SO ID='2' PDOL='0' PGORA='100' NAZWA='Sto'/></SKALE></LISTY>"_s));
}

void TestOknoMapowania::cleanup() { Dialogi().Zakoncz(); }

// The press has to do two things: open the popup and make the row current. The popup is left open,
// so the caller hides it when done. The row must exist, as its item is used unchecked.
void TestOknoMapowania::Menu(OknoMapowania* okno, int wiersz)
{
    QListWidget* lista = okno->Lista;
    QTest::mousePress(
        lista->viewport(), Qt::RightButton, {}, lista->visualItemRect(lista->item(wiersz)).center());
    QVERIFY(okno->CoZrobicPM->isVisible());
    QCOMPARE(lista->currentRow(), wiersz);
}

void TestOknoMapowania::Wybierz(OknoMapowania* okno, int wiersz, const QString& podpis)
{
    Menu(okno, wiersz);
    QAction* polecenie = Polecenie(okno->CoZrobicPM, podpis);
    // Names the missing caption in the failure message, as the same helper serves many choices.
    QVERIFY2(polecenie, qPrintable(podpis));
    polecenie->trigger();
    // Triggering an action from code doesn't close its popup, so it is hidden by hand before the
    // next step.
    okno->CoZrobicPM->hide();
}

void TestOknoMapowania::poziomy()
{
    TKopiujPunktyFORM okno;
    MapowanieSchematu mapowanie;
    // A row holds the source ID and then either a decision or the ID of the target it goes to.
    mapowanie.wiersze = { { u"1"_s, DecyzjaUtworz }, { u"3"_s, DecyzjaUtworz } };
    const auto wynik = ZDialogiem(
        okno,
        [&] {
            QCOMPARE(okno.windowTitle(), u"Kopiowanie"_s);
            QCOMPARE(okno.Etykieta->text(), u"Przekształcenie poziomów odniesienia:"_s);
            QCOMPARE(okno.OkBB->toolTip(), u"Dalej"_s);
            QCOMPARE(okno.AdvGlowButton1->toolTip(), u"Anuluj"_s);
            QCOMPARE(TekstyListy(okno.PoziomyLB),
                (QStringList { u"Klasa I => zostanie utworzony"_s, u"Klasa III => zostanie utworzony"_s }));
            Menu(&okno, 0);
            // The two fixed commands come first, then the target's levels in the order of its
            // document.
            QCOMPARE(Podpisy(okno.CoZrobicPM),
                (QStringList { u"pomiń poziom"_s, u"utwórz poziom"_s, u"-"_s, u"Inny"_s, u"Drugi"_s }));
            okno.CoZrobicPM->hide();
            Wybierz(&okno, 0, u"Drugi"_s);
            QCOMPARE(okno.PoziomyLB->item(0)->text(), u"Klasa I => Drugi"_s);
            // A level taken by one row is offered to no other, and the
            // popup is built afresh each time.
            Menu(&okno, 1);
            QCOMPARE(Podpisy(okno.CoZrobicPM),
                (QStringList { u"pomiń poziom"_s, u"utwórz poziom"_s, u"-"_s, u"Inny"_s }));
            okno.CoZrobicPM->hide();
            Wybierz(&okno, 1, u"pomiń poziom"_s);
            QCOMPARE(okno.PoziomyLB->item(1)->text(), u"Klasa III => zostanie pominięty"_s);
            okno.OkBB->click();
        },
        [&] { return okno.MapujPoziomy(mapowanie, zrodlo.Korzen().Dziecko(0), cel.Korzen().Dziecko(0)); });
    QVERIFY(wynik);
    // "Drugi" has the ID 9 in the target, so the first row ends as 1 to 9; the second keeps its
    // source ID 3 with the decision to skip.
    QCOMPARE(wynik->wiersze, (QList<WierszMapowania> { { u"1"_s, u"9"_s }, { u"3"_s, DecyzjaPomin } }));
}

void TestOknoMapowania::poziomAnulowany()
{
    TKopiujPunktyFORM okno;
    MapowanieSchematu mapowanie;
    mapowanie.wiersze = { { u"1"_s, DecyzjaUtworz } };
    const auto wynik = ZDialogiem(
        okno,
        [&] {
            Wybierz(&okno, 0, u"Inny"_s);
            okno.AdvGlowButton1->click();
        },
        [&] { return okno.MapujPoziomy(mapowanie, zrodlo.Korzen().Dziecko(0), cel.Korzen().Dziecko(0)); });
    // The choice of "Inny" made before Cancel is dropped along with the rest.
    QVERIFY(!wynik);
    // The next run starts from the rows it is given, not from the last one.
    const auto drugi = ZDialogiem(
        okno,
        [&] {
            QCOMPARE(TekstyListy(okno.PoziomyLB), QStringList { u"Klasa I => zostanie utworzony"_s });
            okno.OkBB->click();
        },
        [&] { return okno.MapujPoziomy(mapowanie, zrodlo.Korzen().Dziecko(0), cel.Korzen().Dziecko(0)); });
    // Equal to the mapping passed in, which shows that the cancelled run didn't write its choice
    // into the caller's rows either.
    QCOMPARE(drugi, std::optional<MapowanieSchematu>(mapowanie));
}

void TestOknoMapowania::skale()
{
    TKopiujSkaleFORM okno;
    MapowanieSchematu mapowanie;
    // The first row starts already paired, source "Sześć" with target "Sześć", so the dialog must
    // show the warning before anything is chosen.
    mapowanie.wiersze = { { u"2"_s, u"1"_s }, { u"4"_s, DecyzjaUtworz } };
    const auto wynik = ZDialogiem(
        okno,
        [&] {
            QCOMPARE(okno.Etykieta->text(), u"Przekształcenie skal ocen:"_s);
            QCOMPARE(TekstyListy(okno.SkaleLB),
                (QStringList {
                    u"Sześć => Sześć (uwaga, skale są różne)"_s, u"Pięćdziesiąt => zostanie utworzona"_s }));
            // Every target scale is offered; creation only under a new name.
            Menu(&okno, 0);
            QCOMPARE(
                Podpisy(okno.CoZrobicPM), (QStringList { u"utwórz skalę"_s, u"-"_s, u"Sześć"_s, u"Sto"_s }));
            // The target already has a scale called "Sześć", so this row can't create another;
            // "Pięćdziesiąt" has no namesake there, and its command is enabled below.
            QVERIFY(!okno.UtworzSkaleMI->isEnabled());
            okno.CoZrobicPM->hide();
            // Row 0 still points to this scale. Unlike a level, one target scale may take several
            // source scales.
            Wybierz(&okno, 1, u"Sześć"_s);
            QCOMPARE(okno.SkaleLB->item(1)->text(), u"Pięćdziesiąt => Sześć (uwaga, skale są różne)"_s);
            Menu(&okno, 1);
            QVERIFY(okno.UtworzSkaleMI->isEnabled());
            okno.CoZrobicPM->hide();
            Wybierz(&okno, 1, u"utwórz skalę"_s);
            QCOMPARE(okno.SkaleLB->item(1)->text(), u"Pięćdziesiąt => zostanie utworzona"_s);
            Wybierz(&okno, 0, u"Sto"_s);
            okno.OkBB->click();
        },
        [&] { return okno.MapujSkale(mapowanie, zrodlo.Korzen().Dziecko(1), cel.Korzen().Dziecko(1)); });
    QVERIFY(wynik);
    // The equal numbers are not the same scale: 2 is "Sześć" in the source and "Sto" in the
    // target. The second row is back at creation after its detour through "Sześć".
    QCOMPARE(wynik->wiersze, (QList<WierszMapowania> { { u"2"_s, u"2"_s }, { u"4"_s, DecyzjaUtworz } }));
}

void TestOknoMapowania::prawyPrzyciskPozaWierszami()
{
    TKopiujSkaleFORM okno;
    MapowanieSchematu mapowanie;
    mapowanie.wiersze = { { u"2"_s, u"1"_s } };
    const auto wynik = ZDialogiem(
        okno,
        [&] {
            QListWidget* lista = okno.SkaleLB;
            lista->setCurrentRow(0);
            // With a single row in the list, a point 20 pixels below its bottom edge lies in the
            // empty part of the viewport. The row is made current first, so the popup would have a
            // row to act on if the position were ignored.
            const QPoint podSpodem = lista->visualItemRect(lista->item(0)).bottomLeft() + QPoint(5, 20);
            QTest::mousePress(lista->viewport(), Qt::RightButton, {}, podSpodem);
            QVERIFY(!okno.CoZrobicPM->isVisible());
            okno.OkBB->click();
        },
        [&] { return okno.MapujSkale(mapowanie, zrodlo.Korzen().Dziecko(1), cel.Korzen().Dziecko(1)); });
    QCOMPARE(wynik, std::optional<MapowanieSchematu>(mapowanie));
}

TERVINA_TEST_MAIN_OKIEN(TestOknoMapowania)
#include "tst_oknomapowania.moc"
