/*
 * Tests the paths that name a branch in the tree of G elements: the ids met below the root branch,
 * with a bar after each one. Paths are written from branches, followed back to them and split into
 * numbers, and a last group asks whether a branch lists a given level. All tests read the one
 * document d, which init() parses anew before every data row. A slot ending in _data supplies the
 * rows that its namesake fetches.
 */
#include "testsrodowisko.h"

#include "core/xml/drzewo.h"
#include "core/xml/xml.h"

namespace {

// Root branch 0 with 3 (holding 12) and 5, and a branch whose id is no number.
const char* const schemat = R"(<BAZA>
  <G ID="0" NAZWA="Edukacja">
    <PTY><P ID="1"/><P ID="2"/></PTY>
    <GL MID="12">
      <G ID="3" NAZWA="Liczenie">
        <PTY><P ID="1"/></PTY>
        <GL MID="0"><G ID="12" NAZWA="Dodawanie"><PTY><P ID="2"/></PTY><GL MID="0"/></G></GL>
      </G>
      <G ID="5" NAZWA="Geometria"><PTY/><GL MID="0"/></G>
      <G ID="x" NAZWA="Inne"><PTY/><GL MID="0"/></G>
    </GL>
  </G>
</BAZA>)";

// The id goes into the XPath between apostrophes, so it must not contain one. Rows may pass an id
// that no branch has, such as "none".
XmlWezel Galaz(const XmlDokument& d, const QString& id)
{
    return d.Korzen().WybierzJeden(QStringLiteral("//G[@ID='%1']").arg(id));
}

} // namespace

class TestDrzewo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A failure here makes Qt Test skip the row's test function, so the tests need not check the
    // parse.
    void init() { QVERIFY(d.WczytajBajty(schemat)); }
    void sciezkaElementu_data();
    void sciezkaElementu();
    void sciezkaBezBazy();
    void znajdzGalaz_data();
    void znajdzGalaz();
    void sciezkaTamIZPowrotem();
    void identyfikatorySciezki_data();
    void identyfikatorySciezki();
    void nalezyDoPoziomu_data();
    void nalezyDoPoziomu();

private:
    XmlDokument d;
};

void TestDrzewo::sciezkaElementu_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("sciezka");
    QTest::newRow("root branch") << "0"
                                 << "";
    // The root branch adds no id of its own: the path is 3| and not 0|3|.
    QTest::newRow("below the root") << "3"
                                    << "3|";
    QTest::newRow("two levels") << "12"
                                << "3|12|";
    QTest::newRow("id as written") << "x"
                                   << "x|";
}

void TestDrzewo::sciezkaElementu()
{
    QFETCH(QString, id);
    QFETCH(QString, sciezka);
    QCOMPARE(SciezkaElementu(Galaz(d, id)), sciezka);
}

void TestDrzewo::sciezkaBezBazy()
{
    // No node gives the same empty path as the root branch, so the path alone cannot tell them
    // apart.
    QCOMPARE(SciezkaElementu(XmlWezel()), QString());
    // A branch held on its own (a copied branch, say) is its own root.
    XmlWezel sam = Galaz(d, QStringLiteral("3")).Klonuj();
    QCOMPARE(SciezkaElementu(sam), QString());
    QCOMPARE(SciezkaElementu(sam.WybierzJeden(QStringLiteral("GL/G"))), QStringLiteral("12|"));
}

void TestDrzewo::znajdzGalaz_data()
{
    QTest::addColumn<QString>("sciezka");
    QTest::addColumn<QString>("nazwa"); // empty: none found
    QTest::newRow("empty path") << ""
                                << "Edukacja";
    QTest::newRow("one step") << "5|"
                              << "Geometria";
    QTest::newRow("two steps") << "3|12|"
                               << "Dodawanie";
    QTest::newRow("second id missing") << "3|99|"
                                       << "";
    QTest::newRow("first id missing") << "99|12|"
                                      << "";
    // Both ids exist, but 12 lies under 3: a step looks among the children of the branch reached
    // so far.
    QTest::newRow("child of another branch") << "5|12|"
                                             << "";
    // Steps are compared as numbers: 03 finds 3 and +12 finds 12.
    QTest::newRow("number written back") << "03|+12|"
                                         << "Dodawanie";
    // A step counts once a bar closes it, so 12 is dropped and the search ends at 3.
    QTest::newRow("text after the last bar") << "3|12"
                                             << "Liczenie";
    // SciezkaElementu writes this path for the branch x, yet it cannot be followed back.
    QTest::newRow("not a number") << "x|"
                                  << "";
}

void TestDrzewo::znajdzGalaz()
{
    QFETCH(QString, sciezka);
    QFETCH(QString, nazwa);
    const XmlWezel g = ZnajdzGalazWgSciezki(Galaz(d, QStringLiteral("0")), sciezka);
    QCOMPARE(g.Atrybut(QStringLiteral("NAZWA")), nazwa);
    // Tells a missing branch from one that was found but has no NAZWA.
    QCOMPARE(g.isNull(), nazwa.isEmpty());
}

void TestDrzewo::sciezkaTamIZPowrotem()
{
    const XmlWezel korzen = Galaz(d, QStringLiteral("0"));
    // Branch x is left out because its path is no number; the root branch takes part with its
    // empty path.
    for (const XmlWezel& g : d.Korzen().Wybierz(QStringLiteral("//G[@ID!='x']")))
        QCOMPARE(ZnajdzGalazWgSciezki(korzen, SciezkaElementu(g)), g);
    QVERIFY(ZnajdzGalazWgSciezki(XmlWezel(), QStringLiteral("3|")).isNull());
    // A path is relative to the starting branch: from 3, the first G, 12| is enough.
    QCOMPARE(ZnajdzGalazWgSciezki(korzen.WybierzJeden(QStringLiteral("GL/G")), QStringLiteral("12|")),
        Galaz(d, QStringLiteral("12")));
}

void TestDrzewo::identyfikatorySciezki_data()
{
    QTest::addColumn<QString>("sciezka");
    QTest::addColumn<QList<int>>("ids");
    QTest::newRow("empty") << "" << QList<int> {};
    QTest::newRow("two") << "3|12|" << QList<int> { 3, 12 };
    // The pieces are "a", "", " 7" and "7 ": a space before the digits is accepted, one after them
    // is not.
    QTest::newRow("not numbers") << "a|| 7|7 |" << QList<int> { -1, -1, 7, -1 };
    // Gives the same -1 as an unreadable step.
    QTest::newRow("negative") << "-1|" << QList<int> { -1 };
    QTest::newRow("no final bar") << "4|5" << QList<int> { 4 };
}

void TestDrzewo::identyfikatorySciezki()
{
    QFETCH(QString, sciezka);
    QFETCH(QList<int>, ids);
    QCOMPARE(IdentyfikatorySciezki(sciezka), ids);
}

void TestDrzewo::nalezyDoPoziomu_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("poziom");
    QTest::addColumn<bool>("nalezy");
    QTest::newRow("level present") << "3"
                                   << "1" << true;
    QTest::newRow("other level") << "3"
                                 << "2" << false;
    QTest::newRow("second level") << "12"
                                  << "2" << true;
    QTest::newRow("empty PTY") << "5"
                               << "1" << false;
    // Unlike path steps, where 03 finds 3, levels must match character by character.
    QTest::newRow("compared as text") << "3"
                                      << "01" << false;
    QTest::newRow("no branch") << "none"
                               << "1" << false;
}

void TestDrzewo::nalezyDoPoziomu()
{
    QFETCH(QString, id);
    QFETCH(QString, poziom);
    QFETCH(bool, nalezy);
    QCOMPARE(GalazNalezyDoPoziomu(Galaz(d, id), poziom), nalezy);
}

TERVINA_TEST_MAIN(TestDrzewo)
#include "tst_drzewo.moc"
