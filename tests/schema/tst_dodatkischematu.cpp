/*
 * Checks the operations behind editing a schema's levels, auxiliary phrase lists and scales, along
 * with the rules for the names and texts typed there. Tests that need a schema make a fresh one
 * and rely on what it starts with: one scale with id 1 and four filled phrase lists. Ids tie the
 * checks together: an id stays with its level when the level moves, and a list's MID attribute
 * keeps the last id given out.
 */
#include "testsrodowisko.h"

#include "core/xml/prototypy.h"
#include "schema/dodatkischematu.h"
#include "schema/schemat.h"

using namespace Qt::StringLiterals;

namespace {

// A new schema with the levels named, ids 1, 2, ... in that order.
XmlDokument SchematZPoziomami(const QStringList& nazwy)
{
    XmlDokument schemat = NowySchemat(QDate(2024, 3, 5));
    KontekstSchematu kontekst;
    // A new schema brings one scale, with id 1, so the context names a scale that exists.
    kontekst.IdSkali = u"1"_s;
    for (const QString& nazwa : nazwy)
        DodajPoziom(schemat, nazwa, kontekst);
    return schemat;
}

// The ids come in document order, unsorted, so the result shows the order of the levels.
QStringList IdPoziomow(const XmlDokument& schemat)
{
    QStringList id;
    for (const XmlWezel& poziom : WezelPunkty(schemat).Dzieci())
        id << poziom.Atrybut(u"ID"_s);
    return id;
}

} // namespace

class TestDodatkiSchematu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once, before the first test. The prototypes have to exist before skale() asks
    // KopiaPrototypu for a copy of one.
    void initTestCase() { UtworzPrototypyWezlow(); }

    void nazwaUzyta_data();
    void nazwaUzyta();
    void przesunPoziom_data();
    void przesunPoziom();
    void tekstDozwolony_data();
    void tekstDozwolony();
    void listyPomocnicze_data();
    void listyPomocnicze();
    void wpisyList();
    void skale();
};

// The column "pomijany" is the index of the entry being renamed, left out of the comparison, and
// -1 leaves out none. With 1, "KLASA II" is free because only its own old name matches, while
// "klasa i" still collides with entry 0.
void TestDodatkiSchematu::nazwaUzyta_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<int>("pomijany");
    QTest::addColumn<bool>("uzyta");
    // The list: "Klasa I", "Klasa II", "Ósma".
    QTest::newRow("nowa") << u"Klasa III"_s << -1 << false;
    QTest::newRow("ta sama") << u"Klasa I"_s << -1 << true;
    QTest::newRow("inna wielkość liter") << u"klasa i"_s << -1 << true;
    QTest::newRow("polskie litery") << u"ÓSMA"_s << -1 << true;
    QTest::newRow("własna nazwa") << u"Klasa II"_s << 1 << false;
    QTest::newRow("własna innymi literami") << u"KLASA II"_s << 1 << false;
    QTest::newRow("cudza przy zmianie") << u"klasa i"_s << 1 << true;
    QTest::newRow("spacje się liczą") << u"Klasa I "_s << -1 << false;
}

void TestDodatkiSchematu::nazwaUzyta()
{
    QFETCH(QString, nazwa);
    QFETCH(int, pomijany);
    QFETCH(bool, uzyta);
    QCOMPARE(NazwaUzyta({ u"Klasa I"_s, u"Klasa II"_s, u"Ósma"_s }, nazwa, pomijany), uzyta);
}

// A move swaps a level with its neighbour: position 1 moved up turns 1, 2, 3 into 2, 1, 3. At
// either end, or for a position past the list, the answer is false and the order stays.
void TestDodatkiSchematu::przesunPoziom_data()
{
    QTest::addColumn<int>("pozycja");
    QTest::addColumn<bool>("wGore");
    QTest::addColumn<bool>("przesuniety");
    QTest::addColumn<QStringList>("kolejnosc");
    const QStringList bez { u"1"_s, u"2"_s, u"3"_s };
    QTest::newRow("drugi w górę") << 1 << true << true << QStringList { u"2"_s, u"1"_s, u"3"_s };
    QTest::newRow("drugi w dół") << 1 << false << true << QStringList { u"1"_s, u"3"_s, u"2"_s };
    QTest::newRow("pierwszy w dół") << 0 << false << true << QStringList { u"2"_s, u"1"_s, u"3"_s };
    QTest::newRow("ostatni w górę") << 2 << true << true << QStringList { u"1"_s, u"3"_s, u"2"_s };
    QTest::newRow("pierwszy w górę") << 0 << true << false << bez;
    QTest::newRow("ostatni w dół") << 2 << false << false << bez;
    QTest::newRow("poza listą") << 3 << true << false << bez;
}

void TestDodatkiSchematu::przesunPoziom()
{
    QFETCH(int, pozycja);
    QFETCH(bool, wGore);
    QFETCH(bool, przesuniety);
    QFETCH(QStringList, kolejnosc);
    // The const does not protect the tree: PrzesunPoziom reorders the levels of this very
    // document, as the next checks show.
    const XmlDokument schemat = SchematZPoziomami({ u"A"_s, u"B"_s, u"C"_s });
    // Kept as text, because a node would follow later changes and the comparison after the move
    // would then hold the tree against itself.
    const QString galaz = WezelKorzenia(schemat).Xml();
    QCOMPARE(PrzesunPoziom(schemat, pozycja, wGore), przesuniety);
    QCOMPARE(IdPoziomow(schemat), kolejnosc);
    // The names go with their ids; the branches keep their P elements.
    for (const XmlWezel& poziom : WezelPunkty(schemat).Dzieci())
        QCOMPARE(poziom.Tekst(), QString(QChar(u'A' + poziom.Atrybut(u"ID"_s).toInt() - 1)));
    QCOMPARE(WezelKorzenia(schemat).Xml(), galaz);
    // A move gives out no id, so MID stays at the 3 reached when the levels were added.
    QCOMPARE(WezelPunkty(schemat).Atrybut(u"MID"_s), u"3"_s);
}

// Only a text of nothing but white space is refused; a leading comma is fine, since entries such
// as ", ale" begin with one.
void TestDodatkiSchematu::tekstDozwolony_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("dozwolony");
    QTest::newRow("pusty") << QString() << false;
    QTest::newRow("spacje") << u"   "_s << false;
    QTest::newRow("tabulator i spacja") << u"\t "_s << false;
    QTest::newRow("słowo") << u"oraz"_s << true;
    QTest::newRow("przecinek ze spacją") << u", a"_s << true;
}

void TestDodatkiSchematu::tekstDozwolony()
{
    QFETCH(QString, tekst);
    QFETCH(bool, dozwolony);
    QCOMPARE(TekstDozwolony(tekst), dozwolony);
}

// The kinds 0 to 3 each select one list. Any other number must give a node whose name reads as
// empty, and so does the text of its missing first child.
void TestDodatkiSchematu::listyPomocnicze_data()
{
    QTest::addColumn<int>("rodzaj");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("pierwszy");
    QTest::newRow("zgodne") << 0 << u"ROWNOWAZNE"_s << u"i"_s;
    QTest::newRow("przeciwstawne") << 1 << u"NIEROWNOWAZNE"_s << u", ale"_s;
    QTest::newRow("zmiany w czasie") << 2 << u"POSTEP"_s << u"lepiej niż dotąd"_s;
    QTest::newRow("inni członkowie") << 3 << u"ODNIESIENIE"_s << u"lepiej niż inni"_s;
    QTest::newRow("poza zakresem") << 4 << QString() << QString();
    QTest::newRow("ujemny") << -1 << QString() << QString();
}

void TestDodatkiSchematu::listyPomocnicze()
{
    QFETCH(int, rodzaj);
    QFETCH(QString, element);
    QFETCH(QString, pierwszy);
    const XmlDokument schemat = NowySchemat(QDate(2024, 3, 5));
    const XmlWezel lista = ListaPomocnicza(schemat, rodzaj);
    QCOMPARE(lista.Nazwa(), element);
    QCOMPARE(lista.Dziecko(0).Tekst(), pierwszy);
}

// The list starts with five entries, so the first one added gets id 6. After it is removed, the
// next id is 7, one past the MID, although no entry 6 is left.
void TestDodatkiSchematu::wpisyList()
{
    XmlDokument schemat = NowySchemat(QDate(2024, 3, 5));
    const XmlWezel lista = ListaPomocnicza(schemat, 1);
    QCOMPARE(DodajWpis(schemat, lista, u", natomiast"_s), u"6"_s);
    QCOMPARE(lista.Atrybut(u"MID"_s), u"6"_s);
    QCOMPARE(lista.OstatnieDziecko().Atrybut(u"ID"_s), u"6"_s);
    QCOMPARE(lista.OstatnieDziecko().Tekst(), u", natomiast"_s);
    QVERIFY(ZmienWpis(lista, u"2"_s, u", lecz jednak"_s));
    QCOMPARE(lista.Dziecko(1).Tekst(), u", lecz jednak"_s);
    // The second removal and the change after it look for an id that is gone; both report false
    // and leave the five entries alone.
    QVERIFY(UsunWpis(lista, u"6"_s));
    QVERIFY(!UsunWpis(lista, u"6"_s));
    QVERIFY(!ZmienWpis(lista, u"6"_s, u"x"_s));
    QCOMPARE(lista.LiczbaDzieci(), 5);
    // Ids are never reused.
    QCOMPARE(DodajWpis(schemat, lista, u", zaś"_s), u"7"_s);
}

void TestDodatkiSchematu::skale()
{
    XmlDokument schemat = NowySchemat(QDate(2024, 3, 5));
    // The copy belongs to no list until DodajSkale appends it and gives it the next id, 2.
    XmlWezel nowa = KopiaPrototypu(schemat, Prototyp::SO);
    nowa.UstawAtrybut(u"NAZWA"_s, u"Dwustopniowa"_s);
    QCOMPARE(DodajSkale(schemat, nowa), u"2"_s);
    QCOMPARE(WezelSkale(schemat).Atrybut(u"MID"_s), u"2"_s);
    QCOMPARE(NazwySkal(schemat), QStringList({ u"Trójstopniowa skala naturalna"_s, u"Dwustopniowa"_s }));

    // A changed copy takes the place and the id of the first scale.
    XmlWezel kopia = WezelSkale(schemat).Dziecko(0).Klonuj();
    kopia.UstawAtrybut(u"NAZWA"_s, u"Naturalna"_s);
    // A deliberately foreign id: ZastapSkale must overwrite it with that of the scale being
    // replaced, so 99 ends up as 1.
    kopia.UstawAtrybut(u"ID"_s, u"99"_s);
    QVERIFY(ZastapSkale(schemat, 0, kopia));
    QCOMPARE(NazwySkal(schemat), QStringList({ u"Naturalna"_s, u"Dwustopniowa"_s }));
    QCOMPARE(WezelSkale(schemat).Dziecko(0).Atrybut(u"ID"_s), u"1"_s);
    QCOMPARE(WezelSkale(schemat).Dziecko(0).LiczbaDzieci(), 3);
    // With two scales the last valid index is 1, so index 2 is refused and nothing is appended.
    QVERIFY(!ZastapSkale(schemat, 2, WezelSkale(schemat).Dziecko(0).Klonuj()));
    QCOMPARE(WezelSkale(schemat).LiczbaDzieci(), 2);
}

TERVINA_TEST_MAIN(TestDodatkiSchematu)
#include "tst_dodatkischematu.moc"
