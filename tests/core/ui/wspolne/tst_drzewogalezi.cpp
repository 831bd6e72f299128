/*
 * Tests the building of a tree widget from the nested G elements of an XML document, and the
 * helpers that find, mark, remove and copy its nodes. WypelnijDrzewo makes one node for each
 * branch and reports the nodes to an owner object, whose kind decides which nodes it hears about.
 * Nodes and elements are matched by a path of ids, such as "3|12|", which leaves out the root;
 * this is also how the chosen node is found again after a refill. A fresh document and a tree with
 * old content are prepared before each test.
 */
#include "oknatestowe.h"

#include "core/ui/wspolne/drzewogalezi.h"
#include "core/wspolne/czekaj.h"
#include "core/xml/drzewo.h"
#include "core/xml/xml.h"

#include <QPixmap>
#include <QTreeWidget>

namespace {

// Five branches: Edukacja at the root, Liczenie (3) with Dodawanie (12) inside it, Geometria (5)
// and Inne. The id "x" of the last one is not a number and is there to be read as -1.
const char* const schemat = R"(<BAZA>
  <G ID="0" NAZWA="Edukacja">
    <PTY><P ID="1"/></PTY>
    <GL MID="12">
      <G ID="3" NAZWA="Liczenie">
        <PTY><P ID="1"/></PTY>
        <GL MID="0"><G ID="12" NAZWA="Dodawanie"><PTY/><GL MID="0"/></G></GL>
      </G>
      <G ID="5" NAZWA="Geometria"><PTY/><GL MID="0"/></G>
      <G ID="x" NAZWA="Inne"><PTY/><GL MID="0"/></G>
    </GL>
  </G>
</BAZA>)";

// Records what the builder asked; each node gets its position in the record
// as its picture so the test sees the callback reached the node it names.
class RejestrSchematu final : public WlascicielDrzewaSchematu {
public:
    void OznaczGalazSchematu(QTreeWidgetItem* wezel, const XmlWezel& galaz, const QString& idPoziomu) override
    {
        wywolania << galaz.Atrybut(QStringLiteral("NAZWA")) + QLatin1Char('@') + idPoziomu;
        // Three different numbers, so that a mix-up of the normal, the selected and the state
        // picture would show.
        UstawObrazyWezla(wezel, 1, 2, 3);
        // The node must already carry its text when the owner is asked about it.
        QCOMPARE(wezel->text(0), galaz.Atrybut(QStringLiteral("NAZWA")));
        if (wezel->parent())
            QCOMPARE(wezel->childCount(), 0); // asked before its sub-branches are added
    }
    QStringList wywolania;
};

class RejestrGrupy final : public WlascicielDrzewaGrupy {
public:
    void OznaczGalaz(QTreeWidgetItem* wezel, const XmlWezel& galaz) override
    {
        wywolania << galaz.Atrybut(QStringLiteral("NAZWA"));
        // An owner of this kind is asked about branches below the root, never about the root
        // itself.
        QVERIFY(wezel->parent());
        UstawObrazyWezla(wezel, 4, 4, 4);
    }
    QStringList wywolania;
};

// Belongs to neither of the two kinds the builder knows, so it should be asked nothing.
class InnyWlasciciel final : public WlascicielDrzewa { };

// Flattens the tree from top to bottom, with one dash for each ancestor, so that one comparison
// covers the texts, the order and the nesting.
QStringList Teksty(const QTreeWidget& drzewo)
{
    QStringList teksty;
    // The iterator accepts only a non-const tree; nothing is changed through it.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&drzewo)); *it; ++it) {
        QString wciecie;
        for (QTreeWidgetItem* w = (*it)->parent(); w; w = w->parent())
            wciecie += QLatin1Char('-');
        teksty << wciecie + (*it)->text(0);
    }
    return teksty;
}

QIcon Kolor(Qt::GlobalColor kolor)
{
    // One plain colour lets a single pixel tell which icon was returned.
    QPixmap p(16, 16);
    p.fill(kolor);
    return QIcon(p);
}

} // namespace

class TestDrzewoGalezi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    // The callback set in init() refers to this object, so it is taken away after each test.
    void cleanup() { UstawPokazCzekaj(nullptr); }
    void budowaIKolejnoscSchematu();
    void wlascicielGrupy();
    void innyWlasciciel();
    void wezlyINumery();
    void sciezkiZgodneZElementami();
    void wyborPrzetrwaOdswiezenie();
    void usunietaGalazWybieraKorzen();
    void bezWyboruKorzen();
    void korzenBezPodgalezi();
    void drzewoBezWezlaKorzenia();
    void znajdzWezel_data();
    void znajdzWezel();
    void usuwanieWezlow();
    void obrazyDelegata();
    void kopiowanieIkon();

private:
    QTreeWidget* NoweDrzewo();
    // The element at the root of the document is BAZA; the branch the tree starts from is its
    // first child.
    XmlWezel Korzen() const { return d.Korzen().Dziecko(0); }
    XmlWezel Galaz(const QString& id) const
    {
        return d.Korzen().WybierzJeden(QStringLiteral("//G[@ID='%1']").arg(id));
    }
    XmlDokument d;
    std::unique_ptr<QTreeWidget> drzewo;
    QStringList teksty; // wait texts shown
};

void TestDrzewoGalezi::init()
{
    teksty.clear();
    UstawPokazCzekaj([this](const QString& tekst) { teksty << tekst; });
    QVERIFY(d.WczytajBajty(schemat));
    drzewo = std::make_unique<QTreeWidget>();
    // The tree starts with an old root and an old child, so the tests also show that filling
    // replaces what was there.
    drzewo->addTopLevelItem(new QTreeWidgetItem(QStringList { QStringLiteral("stary korzeń") }));
    drzewo->topLevelItem(0)->addChild(new QTreeWidgetItem(QStringList { QStringLiteral("stary") }));
}

void TestDrzewoGalezi::budowaIKolejnoscSchematu()
{
    RejestrSchematu wlasciciel;
    WypelnijDrzewo(drzewo.get(), Korzen(), QStringLiteral("1"), &wlasciciel);
    QCOMPARE(
        Teksty(*drzewo), (QStringList { "Edukacja", "-Liczenie", "--Dodawanie", "-Geometria", "-Inne" }));
    // One text for the whole filling, not one for each branch.
    QCOMPARE(teksty, QStringList { QStringLiteral("Odczyt struktury bazy ...") });
    // Depth first in document order, the root last.
    QCOMPARE(wlasciciel.wywolania,
        (QStringList { "Liczenie@1", "Dodawanie@1", "Geometria@1", "Inne@1", "Edukacja@1" }));
    QTreeWidgetItem* korzen = drzewo->topLevelItem(0);
    QCOMPARE(ObrazWezla(korzen), 1);
    QCOMPARE(ObrazWybranyWezla(korzen->child(0)), 2);
    QCOMPARE(ObrazStanuWezla(korzen->child(0)->child(0)), 3);
    // Nodes with children must come out expanded, at any depth.
    for (QTreeWidgetItemIterator it(drzewo.get()); *it; ++it)
        QVERIFY((*it)->childCount() == 0 || (*it)->isExpanded());
}

void TestDrzewoGalezi::wlascicielGrupy()
{
    RejestrGrupy wlasciciel;
    WypelnijDrzewo(drzewo.get(), Korzen(), QStringLiteral("1"), &wlasciciel);
    QCOMPARE(wlasciciel.wywolania, (QStringList { "Liczenie", "Dodawanie", "Geometria", "Inne" }));
    // The root was not reported, so its picture stays at -1, the value of a node without one.
    QCOMPARE(ObrazWezla(drzewo->topLevelItem(0)), -1);
    QCOMPARE(ObrazWezla(drzewo->topLevelItem(0)->child(1)), 4);
}

void TestDrzewoGalezi::innyWlasciciel()
{
    InnyWlasciciel inny;
    // A null owner must be treated like one of an unknown kind: the whole tree is built and no
    // node gets a picture.
    for (WlascicielDrzewa* wlasciciel :
        { static_cast<WlascicielDrzewa*>(&inny), static_cast<WlascicielDrzewa*>(nullptr) }) {
        WypelnijDrzewo(drzewo.get(), Korzen(), QString(), wlasciciel);
        QCOMPARE(Teksty(*drzewo).size(), 5);
        for (QTreeWidgetItemIterator it(drzewo.get()); *it; ++it)
            QCOMPARE(ObrazWezla(*it), -1);
    }
}

void TestDrzewoGalezi::wezlyINumery()
{
    WypelnijDrzewo(drzewo.get(), Korzen(), QString(), nullptr);
    QTreeWidgetItem* korzen = drzewo->topLevelItem(0);
    QCOMPARE(IdWezla(korzen), -1);
    // -1 alone does not tell the root from the branch "x". The root has no id stored at all, while
    // "x" is stored as -1 and gives the path "-1|".
    QVERIFY(!korzen->data(0, RolaIdGalezi).isValid()); // the root carries no id
    QCOMPARE(IdWezla(korzen->child(0)), 3);
    QCOMPARE(IdWezla(korzen->child(0)->child(0)), 12);
    QCOMPARE(IdWezla(korzen->child(2)), -1); // "x"
    QCOMPARE(SciezkaWezla(korzen->child(2)), QStringLiteral("-1|"));
    QCOMPARE(SciezkaWezla(korzen), QString());
    QCOMPARE(SciezkaWezla(nullptr), QString());
}

void TestDrzewoGalezi::sciezkiZgodneZElementami()
{
    WypelnijDrzewo(drzewo.get(), Korzen(), QString(), nullptr);
    QTreeWidgetItem* korzen = drzewo->topLevelItem(0);
    for (const QString& id :
        { QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("12"), QStringLiteral("5") }) {
        // Makes a round trip: the path taken from the element finds the node, and the path of that
        // node finds the element again. For id 12 it is "3|12|", and for the root it is empty.
        const QString sciezka = SciezkaElementu(Galaz(id));
        QTreeWidgetItem* wezel = ZnajdzWezelWgSciezki(korzen, sciezka);
        QVERIFY(wezel);
        QCOMPARE(SciezkaWezla(wezel), sciezka);
        QCOMPARE(ZnajdzGalazWgSciezki(Korzen(), SciezkaWezla(wezel)), Galaz(id));
    }
}

void TestDrzewoGalezi::wyborPrzetrwaOdswiezenie()
{
    RejestrGrupy wlasciciel;
    WypelnijDrzewo(drzewo.get(), Korzen(), QString(), &wlasciciel);
    drzewo->setCurrentItem(drzewo->topLevelItem(0)->child(0)->child(0));
    // The name changes but the id does not, so the choice can only survive if it is kept by id and
    // not by text.
    Galaz(QStringLiteral("12")).UstawAtrybut(QStringLiteral("NAZWA"), QStringLiteral("Dodawanie do 20"));
    QStringList zmiany; // what the window's change handler would see
    // Connected after the first filling, so the list holds only the changes made by the refill.
    connect(drzewo.get(), &QTreeWidget::currentItemChanged, this, [&zmiany](QTreeWidgetItem* biezacy) {
        zmiany << (biezacy ? biezacy->text(0) : QStringLiteral("-"));
    });
    WypelnijDrzewo(drzewo.get(), Korzen(), QString(), &wlasciciel);
    // The current node first becomes null as the old nodes go, so a handler of this signal has to
    // accept null.
    QCOMPARE(zmiany, (QStringList { "-", "Dodawanie do 20" }));
    QTreeWidgetItem* wybrany = drzewo->currentItem();
    QVERIFY(wybrany);
    QVERIFY(wybrany->isSelected());
    QCOMPARE(wybrany->text(0), QStringLiteral("Dodawanie do 20"));
    QCOMPARE(SciezkaWezla(wybrany), QStringLiteral("3|12|"));
    QCOMPARE(drzewo->selectedItems().size(), 1);
}

void TestDrzewoGalezi::usunietaGalazWybieraKorzen()
{
    WypelnijDrzewo(drzewo.get(), Korzen(), QString(), nullptr);
    drzewo->setCurrentItem(drzewo->topLevelItem(0)->child(0)->child(0));
    // Removes the chosen branch from the document, so its path leads nowhere at the next filling.
    Galaz(QStringLiteral("12")).Usun();
    WypelnijDrzewo(drzewo.get(), Korzen(), QString(), nullptr);
    // Not the parent that is still there: the root.
    QCOMPARE(drzewo->currentItem(), drzewo->topLevelItem(0));
    QVERIFY(drzewo->topLevelItem(0)->isSelected());
    QCOMPARE(Teksty(*drzewo), (QStringList { "Edukacja", "-Liczenie", "-Geometria", "-Inne" }));
}

void TestDrzewoGalezi::bezWyboruKorzen()
{
    drzewo->setCurrentItem(nullptr);
    WypelnijDrzewo(drzewo.get(), Korzen(), QString(), nullptr);
    QCOMPARE(drzewo->currentItem(), drzewo->topLevelItem(0));
}

void TestDrzewoGalezi::korzenBezPodgalezi()
{
    QVERIFY(d.WczytajBajty(R"(<BAZA><G ID="0" NAZWA="Pusty"><PTY/><GL MID="0"/></G></BAZA>)"));
    RejestrSchematu wlasciciel;
    WypelnijDrzewo(drzewo.get(), Korzen(), QStringLiteral("2"), &wlasciciel);
    QCOMPARE(Teksty(*drzewo), QStringList { "Pusty" });
    // The level id is passed on to the owner as it was given, here "2".
    QCOMPARE(wlasciciel.wywolania, QStringList { "Pusty@2" });
    QCOMPARE(drzewo->currentItem(), drzewo->topLevelItem(0));
}

void TestDrzewoGalezi::drzewoBezWezlaKorzenia()
{
    // With no node to start from, the builder has to create the root itself.
    drzewo->clear();
    WypelnijDrzewo(drzewo.get(), Korzen(), QString(), nullptr);
    QCOMPARE(drzewo->topLevelItemCount(), 1);
    QCOMPARE(Teksty(*drzewo).first(), QStringLiteral("Edukacja"));
}

void TestDrzewoGalezi::znajdzWezel_data()
{
    QTest::addColumn<QString>("sciezka");
    QTest::addColumn<QString>("tekst"); // empty: none found
    QTest::newRow("empty path") << ""
                                << "Edukacja";
    QTest::newRow("one step") << "3|"
                              << "Liczenie";
    QTest::newRow("two steps") << "3|12|"
                               << "Dodawanie";
    // The first step matches Liczenie, but a path followed only in part counts as not found; the
    // last node reached is not returned.
    QTest::newRow("second id missing") << "3|13|"
                                       << "";
    QTest::newRow("not a number") << "x|"
                                  << "Inne"; // both sides -1
    QTest::newRow("unknown first") << "7|"
                                   << "";
}

void TestDrzewoGalezi::znajdzWezel()
{
    QFETCH(QString, sciezka);
    QFETCH(QString, tekst);
    WypelnijDrzewo(drzewo.get(), Korzen(), QString(), nullptr);
    QTreeWidgetItem* wezel = ZnajdzWezelWgSciezki(drzewo->topLevelItem(0), sciezka);
    // A node that was not found is turned into an empty text, which is how the table above marks
    // it.
    QCOMPARE(wezel ? wezel->text(0) : QString(), tekst);
}

void TestDrzewoGalezi::usuwanieWezlow()
{
    WypelnijDrzewo(drzewo.get(), Korzen(), QString(), nullptr);
    QTreeWidgetItem* korzen = drzewo->topLevelItem(0);
    QTreeWidgetItem* liczenie = korzen->child(0);
    // Takes the ids from the node and from those below it, but leaves the nodes in the tree.
    ZwolnijDaneWezlow(liczenie);
    QVERIFY(!liczenie->data(0, RolaIdGalezi).isValid());
    QVERIFY(!liczenie->child(0)->data(0, RolaIdGalezi).isValid());
    QCOMPARE(ZnajdzDzieckoWgId(korzen, -1), korzen->child(2)); // a node without an id is no match
    QVERIFY(!ZnajdzDzieckoWgId(korzen, 3));
    UsunWezelDrzewa(korzen->child(1));
    QCOMPARE(Teksty(*drzewo), (QStringList { "Edukacja", "-Liczenie", "--Dodawanie", "-Inne" }));
    // Dodawanie goes together with its parent, and the null below must be passed over without
    // effect.
    UsunWezelDrzewa(liczenie);
    UsunWezelDrzewa(nullptr);
    QCOMPARE(Teksty(*drzewo), (QStringList { "Edukacja", "-Inne" }));
}

void TestDrzewoGalezi::obrazyDelegata()
{
    ObrazyDrzewaDelegate delegat({ Kolor(Qt::red), Kolor(Qt::green) }, { Kolor(Qt::blue) });
    ObrazyDrzewaDelegate bezStanow({ Kolor(Qt::red), Kolor(Qt::green) });
    drzewo->setItemDelegate(&delegat);
    WypelnijDrzewo(drzewo.get(), Korzen(), QString(), nullptr);
    QTreeWidgetItem* wezel = drzewo->topLevelItem(0)->child(0);
    // Picture numbers are positions in the delegate's lists: 0 is red when not selected, 1 is
    // green when selected, and state 0 is blue.
    UstawObrazyWezla(wezel, 0, 1, 0);
    const QModelIndex indeks = drzewo->indexFromItem(wezel);
    QCOMPARE(delegat.Obraz(indeks, false).pixmap(16).toImage().pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(delegat.Obraz(indeks, true).pixmap(16).toImage().pixelColor(0, 0), QColor(Qt::green));
    QVERIFY(!delegat.ObrazStanu(indeks).isNull());
    QVERIFY(bezStanow.ObrazStanu(indeks).isNull());
    QStyleOptionViewItem opcje;
    opcje.decorationSize = QSize(16, 16);
    // A state picture takes room of its own, so the row is wider by the 16 pixels of
    // decorationSize than with a delegate that has no state pictures.
    QCOMPARE(delegat.sizeHint(opcje, indeks).width(), bezStanow.sizeHint(opcje, indeks).width() + 16);
    UstawObrazyWezla(wezel, 5, -1, -1); // out of the lists: nothing shown
    QVERIFY(delegat.Obraz(indeks, false).isNull());
    QVERIFY(delegat.Obraz(indeks, true).isNull());
    QVERIFY(delegat.ObrazStanu(indeks).isNull());
    QVERIFY(delegat.Obraz(drzewo->indexFromItem(drzewo->topLevelItem(0)->child(1)), false).isNull());
    // The view does not own its delegate, and the tree outlives this local one.
    drzewo->setItemDelegate(nullptr);
}

// Copies pictures between two trees node by node in walking order, passing each number through a
// function that turns 1 into 7 and leaves the others alone.
void TestDrzewoGalezi::kopiowanieIkon()
{
    WypelnijDrzewo(drzewo.get(), Korzen(), QString(), nullptr);
    QTreeWidget cel;
    WypelnijDrzewo(&cel, Korzen(), QString(), nullptr);
    // The target is one node short: the walk ends with the shorter tree.
    UsunWezelDrzewa(cel.topLevelItem(0)->child(2));
    QList<QTreeWidgetItem*> zrodla;
    for (QTreeWidgetItemIterator it(drzewo.get()); *it; ++it)
        zrodla << *it;
    for (int i = 0; i < zrodla.size(); ++i)
        UstawObrazyWezla(zrodla.at(i), i % 3, i % 3, i % 3);
    KopiujIkonyDrzewa(drzewo.get(), &cel, [](int ikona) { return ikona == 1 ? 7 : ikona; });
    QList<int> ikony;
    for (QTreeWidgetItemIterator it(&cel); *it; ++it)
        ikony << ObrazWezla(*it) << ObrazStanuWezla(*it);
    // Two numbers were noted for each of the 4 nodes left in the target, so 8 are expected for the
    // 5 nodes of the source.
    QCOMPARE(ikony.size(), 2 * (zrodla.size() - 1));
    for (int i = 0; i < zrodla.size() - 1; ++i) {
        // The source numbers run 0, 1, 2, 0, 1; the target must hold 0, 7, 2, 0, for the normal
        // and the state picture alike.
        const int oczekiwana = i % 3 == 1 ? 7 : i % 3;
        QCOMPARE(ikony.at(2 * i), oczekiwana);
        QCOMPARE(ikony.at(2 * i + 1), oczekiwana);
    }
}

TERVINA_TEST_MAIN_OKIEN(TestDrzewoGalezi)
#include "tst_drzewogalezi.moc"
