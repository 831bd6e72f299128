/*
 * Checks what the profile view computes for a group: branch averages, the scale a branch is shown
 * in, one pupil's packed cell, the scale list, and which tree rows are open and where they stand.
 * The document tests build a GrupaStatystyk, change one thing and read the result back through the
 * profile functions. The row tests need no document and work on depths listed in tree order. For
 * scores and averages "-1" means nothing to show, and for scales it means no single one.
 */
#include "testsrodowisko.h"

#include "../grupastatystyk.h"
#include "controls/siatkaprofilu.h"
#include "group/statystyki/profil.h"

using G = GrupaStatystyk;

Q_DECLARE_METATYPE(QList<int>)
Q_DECLARE_METATYPE(QList<bool>)

class TestProfil : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sredniWynik_data();
    void sredniWynik();
    void skalaGalezi_data();
    void skalaGalezi();
    void komorkaProfilu();
    void skaleProfilu();
    void rozwiniecia_data();
    void rozwiniecia();
    void numeryWierszy_data();
    void numeryWierszy();
};

void TestProfil::sredniWynik_data()
{
    QTest::addColumn<QStringList>("wyniki");
    QTest::addColumn<QList<bool>>("wykluczeni");
    QTest::addColumn<QString>("srednia");
    // Halves go to the even neighbour: (60 + 65) / 2 = 62.5 gives 62, while 63.5 in the next row
    // gives 64.
    QTest::newRow("62,5 daje 62") << QStringList { u"60"_s, u"65"_s } << QList<bool> { false, false }
                                  << u"62"_s;
    QTest::newRow("63,5 daje 64") << QStringList { u"63"_s, u"64"_s } << QList<bool> { false, false }
                                  << u"64"_s;
    // A score of -1 leaves both the sum and the count, so the average is 40 / 1 and not 39 / 2.
    QTest::newRow("bez wyniku pominięty")
        << QStringList { u"-1"_s, u"40"_s } << QList<bool> { false, false } << u"40"_s;
    // The 90 is stored for the pupil, yet exclusion keeps it out of the average.
    QTest::newRow("wykluczony pominięty")
        << QStringList { u"90"_s, u"40"_s } << QList<bool> { true, false } << u"40"_s;
    // An empty score differs from -1: it counts as zero points, so (0 + 40) / 2 = 20.
    QTest::newRow("pusty wynik to 0")
        << QStringList { QString(), u"40"_s } << QList<bool> { false, false } << u"20"_s;
    // With nobody left to count there is no division, and the answer is -1.
    QTest::newRow("nic nie oceniono")
        << QStringList { u"-1"_s, u"-1"_s } << QList<bool> { false, false } << u"-1"_s;
}

void TestProfil::sredniWynik()
{
    QFETCH(QStringList, wyniki);
    QFETCH(QList<bool>, wykluczeni);
    QFETCH(QString, srednia);
    G g;
    for (int i = 0; i < wyniki.size(); ++i) {
        const QString id = g.DodajOsobe(u"Osoba"_s);
        g.UstawWynik(G::Matematyka, id, wyniki.at(i));
        if (wykluczeni.at(i))
            g.Wyklucz(G::Matematyka, id);
    }
    QCOMPARE(SredniWynikGrupy(g.Galaz(G::Matematyka), 0), srednia);
    QCOMPARE(SredniWynikGrupy(g.Galaz(G::Matematyka), 1), u"-1"_s); // no such assessment
}

void TestProfil::skalaGalezi_data()
{
    QTest::addColumn<QString>("zmiana");
    QTest::addColumn<QString>("korzen");
    QTest::addColumn<QString>("polski");
    QTest::addColumn<QString>("czytanie");

    // The root mixes scale 2 of Polski with scale 1 of Matematyka.
    QTest::newRow("jak zbudowana") << QString() << u"-1"_s << u"2"_s << u"2"_s;
    // Once Matematyka moves to scale 2, the whole tree agrees and the root can name that scale.
    QTest::newRow("jedna skala wszędzie") << u"matematyka na 2"_s << u"2"_s << u"2"_s << u"2"_s;
    // Pisanie on 1 beside Czytanie on 2 makes Polski mixed, and the mix carries up to the root.
    QTest::newRow("pisanie na innej skali") << u"pisanie na 1"_s << u"-1"_s << u"-1"_s << u"2"_s;
    // Exclusion in one part counts as disagreement, not as a part to skip: Polski gives -1
    // although Czytanie still has scale 2.
    QTest::newRow("wykluczony w części") << u"wykluczony z pisania"_s << u"-1"_s << u"-1"_s << u"2"_s;
    QTest::newRow("wykluczony w gałęzi") << u"wykluczony z czytania"_s << u"-1"_s << u"-1"_s << u"-1"_s;
    // Czytanie, the first part, outside the level.
    QTest::newRow("pierwsza część poza poziomem")
        << u"czytanie poza poziomem"_s << u"-1"_s << u"-1"_s << QString();
    // Together with the row above this covers a gap at either end of the parts. A branch outside
    // the level answers with an empty string itself, but its parent must report -1 wherever the
    // gap lies.
    QTest::newRow("ostatnia część poza poziomem")
        << u"pisanie poza poziomem"_s << u"-1"_s << u"-1"_s << u"2"_s;
}

void TestProfil::skalaGalezi()
{
    QFETCH(QString, zmiana);
    QFETCH(QString, korzen);
    QFETCH(QString, polski);
    QFETCH(QString, czytanie);
    G g;
    const QString id = g.DodajOsobe(u"Nowak"_s);
    // At most one of these conditions holds for a row; the empty change of the first row matches
    // none and leaves the fixture as built.
    if (zmiana == u"matematyka na 2"_s)
        PPoziomu(g.Galaz(G::Matematyka), G::Poziom).UstawAtrybut(u"SO"_s, u"2"_s);
    if (zmiana == u"pisanie na 1"_s)
        PPoziomu(g.Galaz(G::Pisanie), G::Poziom).UstawAtrybut(u"SO"_s, u"1"_s);
    if (zmiana == u"wykluczony z pisania"_s)
        g.Wyklucz(G::Pisanie, id);
    if (zmiana == u"wykluczony z czytania"_s)
        g.Wyklucz(G::Czytanie, id);
    // The P alone goes: the level's rules are not the point here.
    if (zmiana == u"czytanie poza poziomem"_s)
        PPoziomu(g.Galaz(G::Czytanie), G::Poziom).Usun();
    if (zmiana == u"pisanie poza poziomem"_s)
        PPoziomu(g.Galaz(G::Pisanie), G::Poziom).Usun();

    // An empty path is the root. Reading three depths for the same pupil shows where a mix begins
    // and how far up it reaches.
    QCOMPARE(SkalaGalezi(g.Galaz(QString()), G::Poziom, 0, id), korzen);
    QCOMPARE(SkalaGalezi(g.Galaz(G::Polski), G::Poziom, 0, id), polski);
    QCOMPARE(SkalaGalezi(g.Galaz(G::Czytanie), G::Poziom, 0, id), czytanie);
    // A pupil of no OS has no scale anywhere.
    QCOMPARE(SkalaGalezi(g.Galaz(G::Czytanie), G::Poziom, 0, u"99"_s), u"-1"_s);
}

void TestProfil::komorkaProfilu()
{
    G g;
    const QString a = g.DodajOsobe(u"Nowak"_s);
    const QString b = g.DodajOsobe(u"Lis"_s);
    g.UstawWynik(QString(), a, u"60"_s);
    g.UstawWynik(QString(), b, u"65"_s);
    g.Wyklucz(G::Matematyka, b);
    g.UstawWynik(G::Matematyka, a, u"40"_s);

    // With the last option empty, a branch of mixed scales keeps "-1" in its cell; a scale id is
    // put there further down.
    OpcjeProfilu opcje { G::Poziom, 0, QString() };
    // The cell holds the average, the pupil's score, a field that is empty in these cases, and the
    // scale id. At the root 60 and 65 average 62.5, shown as 62, and the scales are mixed.
    QCOMPARE(KomorkaProfiluOsoby(g.Galaz(QString()), opcje, b), u"62|65||-1|"_s);
    // The excluded pupil has neither score nor scale here, but the branch average still comes from
    // the other pupil's 40.
    QCOMPARE(KomorkaProfiluOsoby(g.Galaz(G::Matematyka), opcje, b), u"40|-1||-1|"_s);
    QCOMPARE(KomorkaProfiluOsoby(g.Galaz(G::Matematyka), opcje, a), u"40|40||1|"_s);
    // Nothing assessed: score and average -1.
    QCOMPARE(KomorkaProfiluOsoby(g.Galaz(G::Czytanie), opcje, a), u"-1|-1||2|"_s);
    // The scale chosen for mixed branches replaces "-1" only.
    opcje.skalaNiejednorodnych = IdSkaliNaPozycji(g.stan.WezelSKALE, 1);
    // Positions count from 0 while the fixture's ids start at 1, so position 1 holds id "2".
    QCOMPARE(opcje.skalaNiejednorodnych, u"2"_s);
    QCOMPARE(KomorkaProfiluOsoby(g.Galaz(QString()), opcje, a), u"62|60||2|"_s);
    QCOMPARE(KomorkaProfiluOsoby(g.Galaz(G::Matematyka), opcje, a), u"40|40||1|"_s);
    // A position below or past the list gives an empty id.
    QCOMPARE(IdSkaliNaPozycji(g.stan.WezelSKALE, -1), QString());
    QCOMPARE(IdSkaliNaPozycji(g.stan.WezelSKALE, 5), QString());
}

void TestProfil::skaleProfilu()
{
    G g;
    SkaleProfilu skale;
    DodajSkaleProfilu(skale, g.stan.WezelSKALE);
    // The two scales of the fixture's SKALE node follow the built-in one.
    QCOMPARE(skale.Liczba(), 3); // the built-in one first
    // Looked up by id, because the built-in scale in front shifts the positions.
    const TScale& druga = skale.Skala(skale.Indeks(u"2"_s));
    QCOMPARE(druga.Nazwa, u"Skala szkolna"_s);
    // Three degrees give four thresholds: the lower end 0, then the upper bound of each degree.
    QCOMPARE(druga.Progi, (QStringList { u"0"_s, u"30"_s, u"60"_s, u"100"_s }));
    QCOMPARE(druga.Minimum, 0);
    QCOMPARE(druga.Maksimum, 100);
}

void TestProfil::rozwiniecia_data()
{
    QTest::addColumn<QList<int>>("glebokosci");
    QTest::addColumn<QList<bool>>("rozwiniete");
    // The fixture's tree: root, Polski with two leaves, Matematyka.
    QTest::newRow("drzewo grupy") << QList<int> { 0, 1, 2, 2, 1 }
                                  << QList<bool> { true, false, false, false, false };
    // A row starts open when something lies two levels below it. The row at depth 1 has a
    // descendant at depth 3 and opens; the one at depth 2 has a mere leaf under it and stays
    // closed.
    QTest::newRow("trzy poziomy") << QList<int> { 0, 1, 2, 3, 1 }
                                  << QList<bool> { true, true, false, false, false };
    // A root whose children are leaves has nothing two levels down, so even it stays closed.
    QTest::newRow("same liście") << QList<int> { 0, 1, 1 } << QList<bool> { false, false, false };
    QTest::newRow("sam korzeń") << QList<int> { 0 } << QList<bool> { false };
}

void TestProfil::rozwiniecia()
{
    QFETCH(QList<int>, glebokosci);
    QFETCH(QList<bool>, rozwiniete);
    QCOMPARE(RozwinieciaGalezi(glebokosci), rozwiniete);
}

void TestProfil::numeryWierszy_data()
{
    QTest::addColumn<QList<int>>("glebokosci");
    QTest::addColumn<QList<bool>>("rozwiniete");
    QTest::addColumn<QList<int>>("numery");
    QTest::addColumn<int>("liczba");
    const QList<int> drzewo { 0, 1, 2, 2, 1 };
    // Visible rows are numbered from the top. The two leaves of the closed Polski get 0,
    // Matematyka moves up to 2, and three rows are visible. Since the root's own number is 0 as
    // well, a 0 further down means hidden.
    QTest::newRow("zwinięte Polski") << drzewo << QList<bool> { true, false, false, false, false }
                                     << QList<int> { 0, 1, 0, 0, 2 } << 3;
    // Expanding Polski puts its children's rows right below it.
    QTest::newRow("rozwinięte Polski")
        << drzewo << QList<bool> { true, true, false, false, false } << QList<int> { 0, 1, 2, 3, 4 } << 5;
    // A closed ancestor wins over an open child: Polski is flagged open, yet the root is the one
    // visible row.
    QTest::newRow("zwinięty korzeń") << drzewo << QList<bool> { false, true, false, false, false }
                                     << QList<int> { 0, 0, 0, 0, 0 } << 1;
    // Hiding the row at depth 3 leaves no gap: its parent has number 2 and the next visible row
    // takes 3.
    QTest::newRow("zwinięte w rozwiniętym")
        << QList<int> { 0, 1, 2, 3, 2, 1 } << QList<bool> { true, true, false, false, false, false }
        << QList<int> { 0, 1, 2, 0, 3, 4 } << 5;
}

void TestProfil::numeryWierszy()
{
    QFETCH(QList<int>, glebokosci);
    QFETCH(QList<bool>, rozwiniete);
    QFETCH(QList<int>, numery);
    QFETCH(int, liczba);
    // Starts at a value no row expects, so a count that is never written shows up as a failure.
    int policzone = -1;
    QCOMPARE(NumeryWierszy(glebokosci, rozwiniete, policzone), numery);
    QCOMPARE(policzone, liczba);
}

TERVINA_TEST_MAIN(TestProfil)
#include "tst_profil.moc"
