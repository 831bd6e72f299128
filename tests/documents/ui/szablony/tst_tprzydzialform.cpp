/*
 * Runs the dialog that assigns each branch of a class's tree to a descriptive field of a document,
 * using mouse clicks on the table and its context menu. The answer is one number and a bar for
 * each row, top to bottom: 0 for none, 1 after P90MI, 2 after P91MI and 4 after P93MI.
 * PrzydzielGalezie blocks while the dialog is open, so each test first leaves its actions with
 * GdyPokaze. A cancelled dialog, or a document with no descriptive fields, gives no answer.
 */
#include "../../klasatestowa.h"
#include "../../swiadectwotestowe.h"
#include "oknatestowe.h"

#include "documents/ui/szablony/tprzydzialform.h"

#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The rows of the fixture's tree: Szkoła, Edukacja polonistyczna, Czytanie,
// Pisanie, Edukacja matematyczna.
XmlDokument Dokument(const QList<int>& usun = {})
{
    // Fields of the listed types are turned into type 7, so the document keeps its number of
    // fields but offers fewer descriptive ones.
    QString xml = SwiadectwoTestowe::Tekst();
    for (int typ : usun)
        xml.replace(u"type=\"%1\""_s.arg(typ), u"type=\"7\""_s);
    XmlDokument d;
    d.WczytajTekst(xml);
    return d;
}

// The point is in the viewport's coordinates, so the mouse events must go to the viewport and not
// to the table.
QPoint Srodek(QTableWidget* t, int wiersz, int kolumna)
{
    return t->visualRect(t->model()->index(wiersz, kolumna)).center();
}

void PrawyKlik(QTableWidget* t, int wiersz, int kolumna)
{
    QTest::mousePress(t->viewport(), Qt::RightButton, {}, Srodek(t, wiersz, kolumna));
    QTest::mouseRelease(t->viewport(), Qt::RightButton, {}, Srodek(t, wiersz, kolumna));
}

QList<int> Zaznaczone(QTableWidget* t)
{
    QList<int> wiersze;
    // selectedRows() gives only rows selected in every column and promises no order, hence the
    // sort.
    for (const QModelIndex& i : t->selectionModel()->selectedRows())
        wiersze.append(i.row());
    std::sort(wiersze.begin(), wiersze.end());
    return wiersze;
}

} // namespace

class TestTPrzydzialFORM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { Dialogi().Zakoncz(); }
    void wiersze();
    void galazZPodgaleziami();
    void zakresZostaje();
    void menuPolDokumentu();
    void bezPolOpisowych();
    void anulowanie();
};

void TestTPrzydzialFORM::wiersze()
{
    KlasaTestowa g;
    // The "=" is dropped from the shown name and the spaces around it stay, which is why two
    // spaces are expected in row 1.
    g.polonistyczna.UstawAtrybut(u"NAZWA"_s, u"Edukacja = polonistyczna"_s);
    TPrzydzialFORM d;
    GdyPokaze<TPrzydzialFORM>([](TPrzydzialFORM* p) {
        QCOMPARE(p->Edytor->rowCount(), 5);
        QCOMPARE(p->Edytor->item(0, 0)->text(), u"Szkoła"_s);
        QCOMPARE(p->Edytor->item(1, 0)->text(), u"        Edukacja  polonistyczna"_s);
        // Each level of the tree is indented by 8 spaces, so a branch two levels below the root
        // has 16.
        QCOMPARE(p->Edytor->item(3, 0)->text(), QString(16, u' ') + u"Pisanie"_s);
        QCOMPARE(p->Edytor->item(4, 0)->text(), u"        Edukacja matematyczna"_s);
        QCOMPARE(p->Edytor->item(4, 1)->text(), QString());
        p->OkBB->click();
    });
    QCOMPARE(d.PrzydzielGalezie(Dokument(), g.stan.WezelKorzenia), u"0|0|0|0|0|"_s);
}

// A right click on a branch takes its sub-branches; a menu choice assigns
// them all; "Usuń przyporządkowanie" clears.
void TestTPrzydzialFORM::galazZPodgaleziami()
{
    KlasaTestowa g;
    TPrzydzialFORM d;
    GdyPokaze<TPrzydzialFORM>([](TPrzydzialFORM* p) {
        // Row 1 is Edukacja polonistyczna; rows 2 and 3 are its sub-branches, so they join the
        // selection.
        PrawyKlik(p->Edytor, 1, 0);
        QCOMPARE(Zaznaczone(p->Edytor), QList<int>({ 1, 2, 3 }));
        // The menu opened by the click is closed and its action triggered directly; the action
        // works on the rows still selected.
        p->PolaPM->hide();
        p->P91MI->trigger();
        QCOMPARE(p->Edytor->item(2, 1)->text(), u"Ocena opisowa z zajęć obowiązkowych"_s);
        PrawyKlik(p->Edytor, 3, 0);
        QCOMPARE(Zaznaczone(p->Edytor), QList<int>({ 3 }));
        p->PolaPM->hide();
        // Row 3 has no sub-branches, so only its own 2 is cleared: 0|2|2|2|0| becomes 0|2|2|0|0|,
        // and the next choice sets row 4 to 4.
        p->UsunPMI->trigger();
        PrawyKlik(p->Edytor, 4, 0);
        p->PolaPM->hide();
        p->P93MI->trigger();
        QCOMPARE(p->Przydzial(), u"0|2|2|0|4|"_s);
        p->OkBB->click();
    });
    QCOMPARE(d.PrzydzielGalezie(Dokument(), g.stan.WezelKorzenia), u"0|2|2|0|4|"_s);
}

// A right click in the field column inside a selected range keeps it.
void TestTPrzydzialFORM::zakresZostaje()
{
    KlasaTestowa g;
    TPrzydzialFORM d;
    GdyPokaze<TPrzydzialFORM>([](TPrzydzialFORM* p) {
        // Both columns are included, as a row counts as selected only when all of it is.
        p->Edytor->setRangeSelected(QTableWidgetSelectionRange(3, 0, 4, 1), true);
        PrawyKlik(p->Edytor, 4, 1);
        QCOMPARE(Zaznaczone(p->Edytor), QList<int>({ 3, 4 }));
        p->PolaPM->hide();
        p->P90MI->trigger();
        // In the branch column it starts a new selection.
        PrawyKlik(p->Edytor, 4, 0);
        // Only the selection changes: no action follows, so row 4 keeps the 1 it was given
        // together with row 3.
        QCOMPARE(Zaznaczone(p->Edytor), QList<int>({ 4 }));
        p->PolaPM->hide();
        p->OkBB->click();
    });
    QCOMPARE(d.PrzydzielGalezie(Dokument(), g.stan.WezelKorzenia), u"0|0|0|1|1|"_s);
}

void TestTPrzydzialFORM::menuPolDokumentu()
{
    KlasaTestowa g;
    TPrzydzialFORM d;
    GdyPokaze<TPrzydzialFORM>([](TPrzydzialFORM* p) {
        // A menu item is shown only when the document has a field of its type; here types 90 and
        // 93 are taken out and 91 stays.
        QVERIFY(!p->P90MI->isVisible());
        QVERIFY(p->P91MI->isVisible());
        QVERIFY(!p->P93MI->isVisible());
        p->OkBB->click();
    });
    QVERIFY(d.PrzydzielGalezie(Dokument({ 90, 93 }), g.stan.WezelKorzenia));
}

void TestTPrzydzialFORM::bezPolOpisowych()
{
    KlasaTestowa g;
    TPrzydzialFORM d;
    // No GdyPokaze is set, because with nothing to assign to the call has to return at once
    // without showing the dialog.
    QVERIFY(!d.PrzydzielGalezie(Dokument({ 90, 91, 93 }), g.stan.WezelKorzenia));
    QVERIFY(!d.isVisible());
}

void TestTPrzydzialFORM::anulowanie()
{
    KlasaTestowa g;
    TPrzydzialFORM d;
    GdyPokaze<TPrzydzialFORM>([](TPrzydzialFORM* p) {
        p->Edytor->selectRow(2);
        p->P90MI->trigger();
        p->AnulujBB->click();
    });
    // The same dialog object is used again below, so the assignment made before cancelling must
    // not show up in the second call.
    QVERIFY(!d.PrzydzielGalezie(Dokument(), g.stan.WezelKorzenia));
    // A new call starts from nothing.
    GdyPokaze<TPrzydzialFORM>([](TPrzydzialFORM* p) {
        QCOMPARE(p->Edytor->item(2, 1)->text(), QString());
        p->OkBB->click();
    });
    QCOMPARE(d.PrzydzielGalezie(Dokument(), g.stan.WezelKorzenia), u"0|0|0|0|0|"_s);
}

TERVINA_TEST_MAIN_OKIEN(TestTPrzydzialFORM)
#include "tst_tprzydzialform.moc"
