/*
 * Checks the list that pairs each text with one optional object, and the sort functions that
 * reorder such lists. Lista builds a list whose Ids equal the starting positions, a sort moves the
 * entries, and Kolejnosc reads the Ids back, so a test sees the exact permutation even among equal
 * keys. The expected orders fix both the comparison (Polish letters, case, value before text) and
 * the order in which the swaps leave equal keys. The tests build their own lists and share no
 * state.
 */
#include "testsrodowisko.h"

#include "core/xml/listainfo.h"

#include <QLocale>
#include <QVariant>

namespace {

// Entries numbered by their Id so that equal keys can be told apart.
ListaTekstow Lista(const QStringList& teksty, const QList<int>& wartosci = {})
{
    ListaTekstow lista;
    // QList::value gives 0 past the end of wartosci, so a caller that passes no values gets
    // entries that are all worth 0.
    for (int i = 0; i < teksty.size(); ++i)
        lista.Dodaj(teksty.at(i), TInfo(i, wartosci.value(i)));
    return lista;
}

// Reads the Ids in list order, which after a sort is the permutation: { 2, 1, 0 } means that the
// entry that began at index 2 is now first. Info(i) is dereferenced unchecked, so each entry must
// carry a TInfo.
QList<int> Kolejnosc(const ListaTekstow& lista)
{
    QList<int> ids;
    for (int i = 0; i < lista.Liczba(); ++i)
        ids << lista.Info(i)->Id;
    return ids;
}

} // namespace

class TestListaInfo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void obiektyPrzyWpisach();
    void pozaZakresem();
    void indeksWgIdDajeOstatni();
    void zwalnianie();
    void wDanychElementu();
    void kolacjaPolska();
    void wielkoscLiterMaZnaczenie();
    void sledzonyWpis_data();
    void sledzonyWpis();
    void rowneKluczeWedlugSchematu();
    void wgWartosci();
    void wgWartosciRosnaco();
    void trzyListy();
    void pusteListy();
    void kolejnoscRownychKluczy_data();
    void kolejnoscRownychKluczy();
};

// Info gives null for an entry that holds a TNr, and all three accessors give null for an entry
// added without an object, so callers have to test the pointer.
void TestListaInfo::obiektyPrzyWpisach()
{
    ListaTekstow lista;
    QCOMPARE(lista.Dodaj(QStringLiteral("a"), TInfo(3, 40)), 0);
    QCOMPARE(lista.Dodaj(QStringLiteral("b"), TNr(7)), 1);
    lista.Dodaj(QStringLiteral("c"), TInfoOsoby(QStringLiteral("Kraków"), 12));
    lista.Dodaj(QStringLiteral("d"));
    QCOMPARE(lista.Info(0)->Wartosc, 40);
    QVERIFY(!lista.Info(1));
    QCOMPARE(lista.Nr(1)->Nr, 7);
    QCOMPARE(lista.InfoOsoby(2)->Wpis, 12);
    QVERIFY(!lista.Info(3) && !lista.Nr(3) && !lista.InfoOsoby(3));
    // Info points into the list rather than at a copy, so a write through it must show in the next
    // read.
    lista.Info(0)->Wartosc = 41;
    QCOMPARE(lista.Info(0)->Wartosc, 41);
    // The object travels with its text: after the swap the TInfo with Id 3 is found at index 2,
    // beside "a".
    lista.Zamien(0, 2);
    QCOMPARE(lista.Teksty(), (QStringList { "c", "b", "a", "d" }));
    QCOMPARE(lista.Info(2)->Id, 3);
    // Inserting at 0 gives z, c, b, a, d; removing index 1 then takes out c and leaves a at index
    // 2.
    lista.Wstaw(0, QStringLiteral("z"), TInfo(9));
    lista.Usun(1);
    QCOMPARE(lista.Teksty(), (QStringList { "z", "b", "a", "d" }));
    QCOMPARE(lista.IndeksTekstu(QStringLiteral("a")), 2);
    QCOMPARE(lista.IndeksTekstu(QStringLiteral("A")), -1);
}

// Reads outside the list yield empty results and edits outside it change nothing. With one entry,
// index 1 is already outside, and Wstaw at 7 does not fall back to appending.
void TestListaInfo::pozaZakresem()
{
    ListaTekstow lista;
    lista.Dodaj(QStringLiteral("a"), TInfo(1));
    QCOMPARE(lista.Tekst(5), QString());
    QVERIFY(!lista.Info(-1));
    QVERIFY(std::holds_alternative<std::monostate>(lista.Obiekt(1)));
    lista.UstawTekst(3, QStringLiteral("x"));
    lista.Usun(3);
    lista.Zamien(0, 4);
    lista.Wstaw(7, QStringLiteral("x"));
    QCOMPARE(lista.Teksty(), QStringList { QStringLiteral("a") });
}

// The last match wins: TInfo objects with Id 5 stand at 0 and 2, with a TNr of 5 between them, and
// the answer is 2. -1 means no match, also for an empty list.
void TestListaInfo::indeksWgIdDajeOstatni()
{
    ListaTekstow lista;
    lista.Dodaj(QStringLiteral("a"), TInfo(5));
    lista.Dodaj(QStringLiteral("b"), TNr(5));
    lista.Dodaj(QStringLiteral("c"), TInfo(5, 1));
    lista.Dodaj(QStringLiteral("d"), TInfo(6));
    QCOMPARE(IndeksWgId(lista, 5), 2);
    QCOMPARE(IndeksWgId(lista, 6), 3);
    QCOMPARE(IndeksWgId(lista, 7), -1);
    QCOMPARE(IndeksWgId(ListaTekstow(), 0), -1);
}

void TestListaInfo::zwalnianie()
{
    ListaTekstow lista;
    lista.Dodaj(QStringLiteral("a"), TInfo(5));
    lista.Dodaj(QStringLiteral("b"), TNr(2));
    // The list holds a TNr as well, yet ZwolnijInfo must leave it empty and ready to be filled
    // again.
    ZwolnijInfo(lista);
    QVERIFY(lista.Pusta());
    lista.Dodaj(QStringLiteral("b"), TNr(2));
    ZwolnijNr(lista);
    QCOMPARE(lista.Liczba(), 0);
}

void TestListaInfo::wDanychElementu()
{
    // The windows keep the objects in their items' data.
    const QVariant v = QVariant::fromValue(ObiektListy(TInfo(4, 2)));
    // std::get throws if the variant comes back holding another kind, so this checks the type as
    // well as the content.
    QCOMPARE(std::get<TInfo>(v.value<ObiektListy>()), TInfo(4, 2));
}

void TestListaInfo::kolacjaPolska()
{
    ListaTekstow lista
        = Lista({ "łza", "dom", "ćma", "lis", "cyrk", "Łódź", "żaba", "źle", "zero", "ósemka", "osa" });
    // Polish letters count as letters of their own: ćma follows cyrk although m comes before y,
    // and żaba follows źle although a comes before l. Łódź precedes łza because ó comes before z,
    // in spite of the capital.
    SortujListe(lista);
    QCOMPARE(lista.Teksty(),
        (QStringList { "cyrk", "ćma", "dom", "lis", "Łódź", "łza", "osa", "ósemka", "zero", "źle", "żaba" }));
}

void TestListaInfo::wielkoscLiterMaZnaczenie()
{
    ListaTekstow lista = Lista({ "b", "A", "a", "B" });
    // Case decides only between texts that are otherwise equal, lower case first; plain character
    // codes would give A, B, a, b.
    SortujListe(lista);
    QCOMPARE(lista.Teksty(), (QStringList { "a", "A", "b", "B" }));
}

// The columns hold the tracked index before and after the sort. -1 stands for no tracked entry and
// must come back as -1.
void TestListaInfo::sledzonyWpis_data()
{
    QTest::addColumn<int>("przed");
    QTest::addColumn<int>("po");
    QTest::newRow("na b") << 1 << 1;
    QTest::newRow("na c") << 0 << 2;
    QTest::newRow("na a") << 2 << 0;
    QTest::newRow("brak") << -1 << -1;
}

void TestListaInfo::sledzonyWpis()
{
    QFETCH(int, przed);
    QFETCH(int, po);
    ListaTekstow lista = Lista({ "c", "b", "a" });
    int sledzony = przed;
    SortujTeksty(lista, sledzony);
    QCOMPARE(lista.Teksty(), (QStringList { "a", "b", "c" }));
    QCOMPARE(sledzony, po);
}

void TestListaInfo::rowneKluczeWedlugSchematu()
{
    // Traced by hand through the scheme: three equal entries come out
    // reversed, and equal texts of a longer list in this order.
    ListaTekstow rowne = Lista({ "a", "a", "a" }, { 5, 5, 5 });
    int sledzony = 0;
    SortujWgWartosci(rowne, sledzony);
    QCOMPARE(Kolejnosc(rowne), (QList<int> { 2, 1, 0 }));
    QCOMPARE(sledzony, 2);
    // Indexed by starting position: the order 3, 1, 0, 2 puts entry 0 at index 2, entry 1 at 1,
    // entry 2 at 3 and entry 3 at 0.
    const QList<int> cele = { 2, 1, 3, 0 };
    for (int start = 0; start < 4; ++start) {
        ListaTekstow lista = Lista({ "b", "a", "b", "a" });
        int s = start;
        SortujTeksty(lista, s);
        QCOMPARE(Kolejnosc(lista), (QList<int> { 3, 1, 0, 2 }));
        QCOMPARE(s, cele.at(start));
    }
}

// Larger values come first, and among equal values the texts run backwards: the three entries
// worth 5 come out as ćma, b, a. The tracked entry is the a worth 1, which its text cannot tell
// from the a worth 5, so its value is checked too.
void TestListaInfo::wgWartosci()
{
    ListaTekstow lista = Lista({ "b", "a", "c", "a", "ćma" }, { 5, 5, 9, 1, 5 });
    lista.Dodaj(QStringLiteral("bez info")); // counts as 0
    int sledzony = 3;
    SortujWgWartosci(lista, sledzony);
    QCOMPARE(lista.Teksty(), (QStringList { "c", "ćma", "b", "a", "a", "bez info" }));
    QCOMPARE(lista.Tekst(sledzony), QStringLiteral("a"));
    QCOMPARE(lista.Info(sledzony)->Wartosc, 1);
}

// Both keys rise here, so at the value 5 a comes before b, the reverse of wgWartosci.
void TestListaInfo::wgWartosciRosnaco()
{
    ListaTekstow lista = Lista({ "b", "a", "c", "a", "ćma" }, { 5, 5, 9, 1, -5 });
    SortujWgWartosciRosnaco(lista);
    QCOMPARE(lista.Teksty(), (QStringList { "ćma", "a", "a", "b", "c" }));
    QCOMPARE(lista.Info(1)->Wartosc, 1);
}

// The second list is the main key and the first breaks ties, so the two Nowak rows come out as
// Adam, then Zofia. The third list follows the same moves.
void TestListaInfo::trzyListy()
{
    ListaTekstow imiona = Lista({ "Zofia", "Jan", "Adam", "Ewa" });
    ListaTekstow nazwiska = Lista({ "Nowak", "Łuczak", "Nowak", "Kowalska" });
    ListaTekstow numery = Lista({ "1", "2", "3", "4" });
    SortujTrzyListy(imiona, nazwiska, numery);
    QCOMPARE(nazwiska.Teksty(), (QStringList { "Kowalska", "Łuczak", "Nowak", "Nowak" }));
    QCOMPARE(imiona.Teksty(), (QStringList { "Ewa", "Jan", "Adam", "Zofia" }));
    QCOMPARE(numery.Teksty(), (QStringList { "4", "2", "3", "1" }));
    QCOMPARE(Kolejnosc(imiona), Kolejnosc(numery));
    // The third list's length is the range; a shorter partner is no range.
    ListaTekstow krotka = Lista({ "b" });
    ListaTekstow dwie = Lista({ "b", "a" });
    ListaTekstow trzecia = Lista({ "x", "y" });
    // The range is two but krotka has one entry, so nothing may move at all.
    SortujTrzyListy(krotka, dwie, trzecia);
    QCOMPARE(dwie.Teksty(), (QStringList { "b", "a" }));
    ListaTekstow jedna = Lista({ "b", "a", "c" });
    ListaTekstow druga = Lista({ "b", "a", "c" });
    ListaTekstow pierwsze = Lista({ "1", "2" });
    // The range is two although the other lists hold three, so only indexes 0 and 1 are sorted.
    SortujTrzyListy(jedna, druga, pierwsze);
    QCOMPARE(druga.Teksty(), (QStringList { "a", "b", "c" }));
    QCOMPARE(pierwsze.Teksty(), (QStringList { "2", "1" }));
}

void TestListaInfo::pusteListy()
{
    ListaTekstow pusta;
    int sledzony = -1;
    SortujTeksty(pusta, sledzony);
    SortujWgWartosci(pusta, sledzony);
    SortujWgWartosciRosnaco(pusta);
    SortujListe(pusta);
    SortujTrzyListy(pusta, pusta, pusta);
    QVERIFY(pusta.Pusta());
    QCOMPARE(sledzony, -1);
}

// The data table carries these as int, so the rows and the branches in kolejnoscRownychKluczy must
// cast the same enumerators.
enum class Sortowanie { Teksty, WgWartosci, WgWartosciRosnaco };

void TestListaInfo::kolejnoscRownychKluczy_data()
{
    // The orders are traced by hand through the quicksort the lists use
    // (middle pivot, followed when swapped); equal keys come out in the
    // order the swaps leave them, which the lists of the program rely on.
    QTest::addColumn<int>("rodzaj");
    QTest::addColumn<QStringList>("teksty");
    QTest::addColumn<QList<int>>("wartosci");
    QTest::addColumn<int>("start"); // the tracked entry's Id, -1 for none
    QTest::addColumn<QList<int>>("kolejnosc"); // Ids after sorting
    const int teksty = int(Sortowanie::Teksty);
    const int wgWartosci = int(Sortowanie::WgWartosci);
    const int rosnaco = int(Sortowanie::WgWartosciRosnaco);
    QTest::newRow("three equal texts")
        << teksty << QStringList { "a", "a", "a" } << QList<int> {} << 0 << QList<int> { 2, 1, 0 };
    // The first pass swaps 0 with 3 and 1 with 2, giving 3, 2, 1, 0; each half of two equal
    // entries is then swapped, giving 2, 3, 0, 1.
    QTest::newRow("four equal texts")
        << teksty << QStringList { "a", "a", "a", "a" } << QList<int> {} << 1 << QList<int> { 2, 3, 0, 1 };
    QTest::newRow("pivot equal, first swapped")
        << teksty << QStringList { "b", "a", "a" } << QList<int> {} << 0 << QList<int> { 2, 1, 0 };
    QTest::newRow("pivot equal, tracked stays")
        << teksty << QStringList { "b", "a", "a" } << QList<int> {} << 1 << QList<int> { 2, 1, 0 };
    // b is the pivot and changes places with the first a, giving 1, 0, 2; the two equal a entries
    // then swap, giving 1, 2, 0.
    QTest::newRow("equal values, texts descending") << wgWartosci << QStringList { "a", "b", "a" }
                                                    << QList<int> { 1, 1, 1 } << 0 << QList<int> { 1, 2, 0 };
    // The ascending sort takes no tracked index, so its rows have to start at -1.
    QTest::newRow("ascending, three equal after the least")
        << rosnaco << QStringList { "a", "a", "b", "a" } << QList<int> { 1, 1, 0, 1 } << -1
        << QList<int> { 2, 3, 0, 1 };
}

void TestListaInfo::kolejnoscRownychKluczy()
{
    QFETCH(int, rodzaj);
    QFETCH(QStringList, teksty);
    QFETCH(QList<int>, wartosci);
    QFETCH(int, start);
    QFETCH(QList<int>, kolejnosc);
    ListaTekstow lista = Lista(teksty, wartosci);
    // Lista numbers Ids by position, so the starting Id is also the starting index.
    int sledzony = start;
    if (rodzaj == int(Sortowanie::Teksty))
        SortujTeksty(lista, sledzony);
    else if (rodzaj == int(Sortowanie::WgWartosci))
        SortujWgWartosci(lista, sledzony);
    else
        SortujWgWartosciRosnaco(lista);
    QCOMPARE(Kolejnosc(lista), kolejnosc);
    if (start >= 0)
        QCOMPARE(lista.Info(sledzony)->Id, start);
}

TERVINA_TEST_MAIN(TestListaInfo)
#include "tst_listainfo.moc"
