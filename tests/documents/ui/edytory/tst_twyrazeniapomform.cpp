/*
 * Exercises the dialog that adds, changes and deletes the phrases kept in the group's lists. Each
 * test hands its actions to Edytuj, which opens the dialog, chooses the kind, runs them, closes it
 * and returns whether anything was changed. The tests then compare the list box with the XML
 * behind it, above all the ID of an entry and the MID of its list, the highest ID given out so
 * far. Wpisz prepares the answer to a prompt, so it is called before the click that opens one.
 */
#include "../../klasatestowa.h"
#include "oknatestowe.h"

#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/wspolne/ttekstform.h"
#include "core/xml/dokument.h"
#include "documents/ui/edytory/twyrazeniapomform.h"
#include "schema/dodatkischematu.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Used both as the list number for ListaPomocnicza and as the index in TypFrazyCB.
constexpr int Odniesienia = 3;

QStringList Teksty(const QListWidget* lista)
{
    QStringList teksty;
    for (int i = 0; i < lista->count(); ++i)
        teksty << lista->item(i)->text();
    return teksty;
}

// The next one-line prompt answered with the text.
void Wpisz(const QString& tekst)
{
    // The text is captured by value because the step runs when the prompt appears, after Wpisz has
    // returned.
    GdyPokaze<TTekstFORM>([tekst](TTekstFORM* d) {
        QCOMPARE(d->windowTitle(), u"Wprowadź wyrażenie:"_s);
        d->TekstE->setText(tekst);
        d->OkB->click();
    });
}

} // namespace

class TestTWyrazeniaPomFORM : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void pustaListaIDodawanie();
    void idRosnaPoUsunieciu();
    void modyfikacja();
    void pusteWyrazenieOdrzucone_data();
    void pusteWyrazenieOdrzucone();
    void bezZmian();

private:
    // Runs the dialog on the group with the kind chosen, doing `dzialanie`.
    bool Edytuj(int rodzaj, const std::function<void(TWyrazeniaPomFORM&)>& dzialanie);

    std::unique_ptr<KomunikatyTestowe> komunikaty;
    std::unique_ptr<DialogiProgramu> dialogi;
    std::unique_ptr<KlasaTestowa> klasa;
};

void TestTWyrazeniaPomFORM::init()
{
    PrzygotujFolderyTestu();
    komunikaty = KomunikatyTestowe::Nowe();
    dialogi = std::make_unique<DialogiProgramu>(nullptr);
    klasa = std::make_unique<KlasaTestowa>();
    // Only this kind is emptied. The others keep the phrases of a new group, and the tests rely on
    // their counts: six of kind 0 and four of kind 2.
    ListaPomocnicza(klasa->stan.DokumentGrupy, Odniesienia).UsunDzieci();
}

void TestTWyrazeniaPomFORM::cleanup()
{
    Dialogi().Zakoncz();
    klasa.reset();
    dialogi.reset();
    QCOMPARE(komunikaty->WezBledy(), QStringList());
    komunikaty.reset();
}

// The result is that of EdytujWyrazeniaPomocnicze: true after a change, false when nothing was
// altered. The actions must leave the dialog open, as it is closed here after them.
bool TestTWyrazeniaPomFORM::Edytuj(int rodzaj, const std::function<void(TWyrazeniaPomFORM&)>& dzialanie)
{
    TWyrazeniaPomFORM& d = dialogi->Dialog<TWyrazeniaPomFORM>();
    return ZDialogiem(
        d,
        [&] {
            d.TypFrazyCB->setCurrentIndex(rodzaj);
            // Choosing an index in code does not emit activated, so the signal is sent by hand, as
            // if the user had picked the kind.
            d.TypFrazyCB->activated(rodzaj);
            dzialanie(d);
            d.ZakonczB->click();
            // On failure QVERIFY executes a plain return, which fits this void lambda but would
            // not compile directly in Edytuj, which returns bool.
            QVERIFY(!d.isVisible());
        },
        [&] { return d.EdytujWyrazeniaPomocnicze(klasa->stan.DokumentGrupy); });
}

void TestTWyrazeniaPomFORM::pustaListaIDodawanie()
{
    XmlWezel lista = ListaPomocnicza(klasa->stan.DokumentGrupy, Odniesienia);
    lista.UstawAtrybut(u"MID"_s, u"x"_s); // unreadable: counts as 0
    QVERIFY(Edytuj(Odniesienia, [&](TWyrazeniaPomFORM& d) {
        // The item data marks an empty kind: 1 while it has no phrases, 0 once it has some, as
        // checked again after the additions.
        QCOMPARE(d.TypFrazyCB->itemData(Odniesienia).toInt(), 1);
        QCOMPARE(d.TypFrazyCB->itemData(0).toInt(), 0);
        QCOMPARE(d.FrazyPomocniczeLB->count(), 0);
        Wpisz(u"tak jak inni"_s);
        d.DodajFrazePB->click();
        Wpisz(u"bardziej niż inni"_s);
        d.DodajFrazePB->click();
        QCOMPARE(Teksty(d.FrazyPomocniczeLB), (QStringList { u"bardziej niż inni"_s, u"tak jak inni"_s }));
        QCOMPARE(d.TypFrazyCB->itemData(Odniesienia).toInt(), 0);
    }));
    // Counting starts from 0, so the two additions get the IDs 1 and 2, and MID ends at 2.
    QCOMPARE(lista.Atrybut(u"MID"_s), u"2"_s);
    // The XML keeps the order of adding, so the second phrase is child 1 here although the sorted
    // list box shows it first.
    QCOMPARE(lista.Dziecko(1).Atrybut(u"ID"_s), u"2"_s);
    QCOMPARE(lista.Dziecko(1).Tekst(), u"bardziej niż inni"_s);
}

void TestTWyrazeniaPomFORM::idRosnaPoUsunieciu()
{
    const XmlWezel lista = ListaPomocnicza(klasa->stan.DokumentGrupy, 2);
    QCOMPARE(lista.Atrybut(u"MID"_s), u"4"_s);
    QVERIFY(Edytuj(2, [&](TWyrazeniaPomFORM& d) {
        // "rzadziej niż dotąd", the highest id, sorts last.
        d.FrazyPomocniczeLB->setCurrentRow(d.FrazyPomocniczeLB->count() - 1);
        QCOMPARE(d.FrazyPomocniczeLB->currentItem()->text(), u"rzadziej niż dotąd"_s);
        d.Usu5Click();
        QCOMPARE(d.FrazyPomocniczeLB->count(), 3);
        Wpisz(u"z czasem"_s);
        d.DodajFrazePB->click();
    }));
    QCOMPARE(lista.LiczbaDzieci(), 4);
    // The entry with ID 4 was deleted, yet the new one gets 5: the next ID comes from MID, not
    // from the highest ID still present, so a deleted ID is not given out again.
    QCOMPARE(lista.OstatnieDziecko().Atrybut(u"ID"_s), u"5"_s);
    QCOMPARE(lista.Atrybut(u"MID"_s), u"5"_s);
}

void TestTWyrazeniaPomFORM::modyfikacja()
{
    const XmlWezel lista = ListaPomocnicza(klasa->stan.DokumentGrupy, 2);
    QVERIFY(Edytuj(2, [&](TWyrazeniaPomFORM& d) {
        d.FrazyPomocniczeLB->setCurrentRow(0);
        const QString pierwsza = d.FrazyPomocniczeLB->currentItem()->text();
        QCOMPARE(pierwsza, u"częściej niż dotąd"_s);
        Wpisz(u"znacznie lepiej"_s);
        d.FrazyPomocniczeLBDblClick();
        // The renamed phrase is sorted again and moves from first to last. The selection stays on
        // row 0, which now holds a different phrase.
        QCOMPARE(Teksty(d.FrazyPomocniczeLB),
            (QStringList { u"gorzej niż dotąd"_s, u"lepiej niż dotąd"_s, u"rzadziej niż dotąd"_s,
                u"znacznie lepiej"_s }));
        // The same position stays chosen.
        QCOMPARE(d.FrazyPomocniczeLB->currentRow(), 0);
    }));
    // The entry is changed in place and keeps its ID of 3, so whatever finds it by ID gets the new
    // text.
    QCOMPARE(ZnajdzWezelWgId(lista, u"3"_s).Tekst(), u"znacznie lepiej"_s);
}

void TestTWyrazeniaPomFORM::pusteWyrazenieOdrzucone_data()
{
    // Adding and modifying both ask for the text, so the same blank answer is tried on each path.
    QTest::addColumn<bool>("nowe");
    QTest::newRow("dodawanie") << true;
    QTest::newRow("modyfikacja") << false;
}

void TestTWyrazeniaPomFORM::pusteWyrazenieOdrzucone()
{
    QFETCH(bool, nowe);
    // A copy of all the lists as XML, so the comparison at the end would also show a changed MID
    // or a stray entry.
    const QByteArray przed = klasa->stan.WezelLISTY.Xml();
    QVERIFY(!Edytuj(2, [&](TWyrazeniaPomFORM& d) {
        d.FrazyPomocniczeLB->setCurrentRow(0);
        Wpisz(u"  \t "_s);
        if (nowe)
            d.DodajFrazePB->click();
        else
            d.FrazyPomocniczeLBDblClick();
        // Spaces and a tab count as empty. The expected error is taken here, so that cleanup finds
        // no messages left.
        QCOMPARE(komunikaty->WezBledy(), QStringList { u"Wyrażenie nie może być puste!"_s });
        QCOMPARE(d.FrazyPomocniczeLB->count(), 4);
    }));
    QCOMPARE(klasa->stan.WezelLISTY.Xml(), przed);
}

void TestTWyrazeniaPomFORM::bezZmian()
{
    QVERIFY(!Edytuj(0, [](TWyrazeniaPomFORM& d) {
        QCOMPARE(d.FrazyPomocniczeLB->count(), 6);
        // A cancelled prompt changes nothing.
        GdyPokaze<TTekstFORM>([](TTekstFORM* t) { t->AnulujB->click(); });
        d.DodajFrazePB->click();
    }));
}

TERVINA_TEST_MAIN_OKIEN(TestTWyrazeniaPomFORM)
#include "tst_twyrazeniapomform.moc"
