/*
 * Exercises the group statistics: counting points into degrees, summing up one branch, classifying
 * pupils by the scales they were assessed on, and drawing numbered scale icons. Choices, points
 * and counts travel as strings in which a bar closes each item. The document tests write choices
 * and scores into a GrupaStatystyk and then call Podsumuj or Klasyfikuj. Podsumuj also loads the
 * branch's scale into the group state, and Klasyfikuj records the scales it meets in a
 * NumeracjaSkal, so later calls with the same object keep the same numbers.
 */
#include "testsrodowisko.h"

#include "../grupastatystyk.h"
#include "group/ocenianie/wyniki.h"
#include "group/statystyki/profil.h"
#include "group/statystyki/statystyki.h"

using G = GrupaStatystyk;

namespace {

// Makes a degree list from upper bounds, which are to be given in ascending order since the first
// bound above the points decides. The texts are plain indices, as the counting tests compare no
// names.
ListaTekstow Stopnie(const QList<int>& gorne)
{
    ListaTekstow lista;
    for (int i = 0; i < gorne.size(); ++i)
        lista.Dodaj(QString::number(i), TInfo(i, gorne.at(i)));
    return lista;
}

QStringList Kolumna(const QList<QStringList>& wiersze, int kolumna)
{
    QStringList komorki;
    // value() gives an empty string for a row that is too short, so the result keeps one cell for
    // each row and stays aligned with the table.
    for (const QStringList& w : wiersze)
        komorki.append(w.value(kolumna));
    return komorki;
}

} // namespace

class TestStatystyki : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void zliczStopnie_data();
    void zliczStopnie();
    void pozycjaStopnia_data();
    void pozycjaStopnia();
    void podsumowanie_data();
    void podsumowanie();
    void podsumowanieTekstowISkali();
    void podsumowanieJednegoStopnia();
    void klasyfikacja();
    void klasyfikacjaBezGalezi();
    void klasyfikacjaWgId();
    void numeracjaSkal_data();
    void numeracjaSkal();
    void ikonyNumerowane();
};

void TestStatystyki::zliczStopnie_data()
{
    QTest::addColumn<QString>("licznik");
    QTest::addColumn<QString>("punkty");
    QTest::addColumn<QString>("wynik");
    // Bounds 30, 60, 100: the first bound greater than the points wins.
    QTest::newRow("30 na granicy to stopień 1") << u"0|0|0|"_s << u"30|"_s << u"0|1|0|"_s;
    // Both 29 and 0 lie below the first bound, 30, so degree 0 gets two.
    QTest::newRow("29 i 0") << u"0|0|0|"_s << u"29|0|"_s << u"2|0|0|"_s;
    // No bound is greater than 100, yet full points belong to the last degree. 60 has reached the
    // second bound and goes there too, and the 1 already in the counter is kept.
    QTest::newRow("100 w ostatnim") << u"1|0|0|"_s << u"100|60|"_s << u"1|0|2|"_s;
    // A lone bar closes one empty item, which counts as 0 points; an empty string, as in the last
    // row, holds no item.
    QTest::newRow("pusta pozycja to 0") << u"0|0|0|"_s << u"|"_s << u"1|0|0|"_s;
    // 101 and -5 are dropped and not moved to the nearest end; 45 alone is counted.
    QTest::newRow("poza 0..100 pominięte") << u"0|0|0|"_s << u"101|-5|45|"_s << u"0|1|0|"_s;
    // An item counts once its closing bar is read, so the trailing 70 is lost.
    QTest::newRow("bez kreski na końcu") << u"0|0|0|"_s << u"50|70"_s << u"0|1|0|"_s;
    // Without items the counter comes back as it was given.
    QTest::newRow("nic nie wybrano") << u"4|5|6|"_s << QString() << u"4|5|6|"_s;
}

void TestStatystyki::zliczStopnie()
{
    QFETCH(QString, licznik);
    QFETCH(QString, punkty);
    QFETCH(QString, wynik);
    QCOMPARE(ZliczStopnie(licznik, punkty, Stopnie({ 30, 60, 100 })), wynik);
}

void TestStatystyki::pozycjaStopnia_data()
{
    QTest::addColumn<int>("indeks");
    QTest::addColumn<int>("liczba");
    QTest::addColumn<int>("pozycja");
    // The expected values follow index * 100 / (count - 1), here 1 * 100 / 2 = 50.
    QTest::newRow("środek trzech") << 1 << 3 << 50;
    // 100 / 3 is cut to 33, not rounded.
    QTest::newRow("obcięta") << 1 << 4 << 33;
    QTest::newRow("ostatni") << 3 << 4 << 100;
    // One degree would divide by zero, so it has no position and gives -1, as does a missing
    // degree in the next row.
    QTest::newRow("jeden stopień") << 0 << 1 << -1;
    QTest::newRow("bez stopnia") << -1 << 3 << -1;
}

void TestStatystyki::pozycjaStopnia()
{
    QFETCH(int, indeks);
    QFETCH(int, liczba);
    QFETCH(int, pozycja);
    QCOMPARE(PozycjaStopnia(indeks, liczba), pozycja);
}

void TestStatystyki::podsumowanie_data()
{
    // The choices in Czytanie (phrases 1..3 at 20, 50, 90 points; degrees
    // up to 30, 60, 100) of three pupils, the third excluded; the "%"
    // column of the phrase rows and of the degree rows.
    QTest::addColumn<QStringList>("wyr");
    QTest::addColumn<QStringList>("py");
    QTest::addColumn<QStringList>("wyrazenia");
    QTest::addColumn<QStringList>("stopnie");

    // With no choices there is no total to divide by, and the percent cells stay empty instead of
    // showing "0".
    QTest::newRow("nic nie wybrano") << QStringList { {}, {}, {} } << QStringList { {}, {}, {} }
                                     << QStringList { {}, {}, {} } << QStringList { {}, {}, {} };
    // The pupils made seven choices: phrase 1 three times, phrases 2 and 3 twice each. 3 / 7 is
    // 42.8 and 2 / 7 is 28.5, both cut, so a column need not add up to 100.
    QTest::newRow("3 z 7 to 42") << QStringList { u"1|1|2|"_s, u"1|2|3|"_s, u"3|"_s }
                                 << QStringList { u"20|20|50|"_s, u"20|50|90|"_s, u"90|"_s }
                                 << QStringList { u"42"_s, u"28"_s, u"28"_s }
                                 << QStringList { u"42"_s, u"28"_s, u"28"_s };
    // The sign is ignored in counting: -2 and 2 are both phrase 2, which makes two of two.
    QTest::newRow("ujemne id to wyrażenie z zaleceniem")
        << QStringList { u"-2|"_s, u"2|"_s, {} } << QStringList { u"50|"_s, u"50|"_s, {} }
        << QStringList { u"0"_s, u"100"_s, u"0"_s } << QStringList { u"0"_s, u"100"_s, u"0"_s };
    // Phrase 9 has no row but stays in the total, so phrase 1 gets 1 / 2 = 50. Its 95 points still
    // count in the last degree.
    QTest::newRow("usunięte wyrażenie liczy się w stopniach")
        << QStringList { u"9|1|"_s, {}, {} } << QStringList { u"95|20|"_s, {}, {} }
        << QStringList { u"50"_s, u"0"_s, u"0"_s } << QStringList { u"50"_s, u"0"_s, u"50"_s };
    // 150 points fit no degree, but the choice counts for phrase 2 and in the total. The degree
    // column therefore adds up to 50.
    QTest::newRow("punkty poza 0..100 bez stopnia, w sumie")
        << QStringList { u"1|2|"_s, {}, {} } << QStringList { u"20|150|"_s, {}, {} }
        << QStringList { u"50"_s, u"50"_s, u"0"_s } << QStringList { u"50"_s, u"0"_s, u"0"_s };
    // Ids and points are read in pairs and reading ends with the shorter list, so one choice of
    // three remains and makes 100 percent.
    QTest::newRow("PY krótsze niż WYR")
        << QStringList { u"1|2|3|"_s, {}, {} } << QStringList { u"20|"_s, {}, {} }
        << QStringList { u"100"_s, u"0"_s, u"0"_s } << QStringList { u"100"_s, u"0"_s, u"0"_s };
    QTest::newRow("wykluczony też się liczy")
        << QStringList { {}, {}, u"3|"_s } << QStringList { {}, {}, u"90|"_s }
        << QStringList { u"0"_s, u"0"_s, u"100"_s } << QStringList { u"0"_s, u"0"_s, u"100"_s };
}

void TestStatystyki::podsumowanie()
{
    QFETCH(QStringList, wyr);
    QFETCH(QStringList, py);
    QFETCH(QStringList, wyrazenia);
    QFETCH(QStringList, stopnie);

    G g;
    const QStringList osoby { g.DodajOsobe(u"Nowak"_s), g.DodajOsobe(u"Lis"_s), g.DodajOsobe(u"Wilk"_s) };
    for (int i = 0; i < osoby.size(); ++i)
        g.Wybierz(G::Czytanie, osoby.at(i), wyr.at(i), py.at(i));
    g.Wyklucz(G::Czytanie, osoby.at(2));

    // An empty expansion context will do here, since the percent and bar columns do not depend on
    // the phrase texts.
    const PodsumowanieGalezi p = Podsumuj(g.stan, KontekstRozwijania(), G::Czytanie);
    QCOMPARE(Kolumna(p.wyrazenia, 1), wyrazenia);
    QCOMPARE(Kolumna(p.stopnie, 1), stopnie);
    // The bar column repeats the percent with a closing bar; an empty percent must give an empty
    // cell, not a lone bar.
    QStringList paski;
    for (const QString& procent : Kolumna(p.stopnie, 1))
        paski.append(procent.isEmpty() ? QString() : procent + u'|');
    QCOMPARE(Kolumna(p.stopnie, 0), paski);
}

void TestStatystyki::podsumowanieTekstowISkali()
{
    G g;
    g.DodajOsobe(u"Nowak"_s);
    // Texts read with the male general designation, marked.
    KontekstRozwijania kontekst;
    kontekst.oceniani = g.stan.WezelLISTY.Dziecko(u"OCENIANI"_s);
    kontekst.oceniani.Dziecko(0).UstawAtrybut(u"NM"_s, u"uczeń"_s);
    kontekst.oceniani.Dziecko(1).UstawAtrybut(u"NM"_s, u"uczennica"_s);
    PPoziomu(g.Galaz(G::Czytanie), G::Poziom).Dziecko(0).UstawTekst(u"#M czyta [sam/sama]"_s);
    const PodsumowanieGalezi p = Podsumuj(g.stan, kontekst, G::Czytanie);
    // Phrases at 20, 50, 90 points lie in degrees 0, 1, 2 of three.
    QCOMPARE(Kolumna(p.wyrazenia, 3), (QStringList { u"0"_s, u"50"_s, u"100"_s }));
    // #M takes the NM of the first OCENIANI entry, capitalised and marked with tildes, [sam/sama]
    // gives its first variant, and the sentence is closed with a full stop and a space.
    QCOMPARE(Kolumna(p.wyrazenia, 2).first(), u"~Uczeń~ czyta sam. "_s);
    QCOMPARE(Kolumna(p.stopnie, 2), (QStringList { u"słabo"_s, u"dobrze"_s, u"bardzo dobrze"_s }));
    QCOMPARE(Kolumna(p.stopnie, 3), (QStringList { u"0"_s, u"50"_s, u"100"_s }));
    QCOMPARE(p.oczekiwania, u"Oczekiwania: Czytanie. "_s);
    // The branch's scale stays loaded.
    QCOMPARE(g.stan.Skala.IdSkali, 2);

    // A summary branch and a path that leads nowhere give nothing.
    QVERIFY(Podsumuj(g.stan, KontekstRozwijania(), G::Polski).stopnie.isEmpty());
    QVERIFY(Podsumuj(g.stan, KontekstRozwijania(), u"7|"_s).wyrazenia.isEmpty());
}

void TestStatystyki::podsumowanieJednegoStopnia()
{
    // Every phrase and degree row of a one-degree scale has no face.
    G g;
    G::DodajSkale(g.stan.DokumentGrupy, u"Zaliczenie"_s, { { 100, u"zaliczone"_s } });
    // The fixture's scales have ids 1 and 2, so the one just added is 3.
    PPoziomu(g.Galaz(G::Czytanie), G::Poziom).UstawAtrybut(u"SO"_s, u"3"_s);
    const PodsumowanieGalezi p = Podsumuj(g.stan, KontekstRozwijania(), G::Czytanie);
    // With a single degree there is no range to place a face in, which is what -1 says.
    QCOMPARE(Kolumna(p.wyrazenia, 3), (QStringList { u"-1"_s, u"-1"_s, u"-1"_s }));
    QCOMPARE(Kolumna(p.stopnie, 3), (QStringList { u"-1"_s }));
}

void TestStatystyki::klasyfikacja()
{
    G g;
    const QString a = g.DodajOsobe(u"Nowak"_s);
    const QString b = g.DodajOsobe(u"Lis"_s);
    // Choices go into the leaves, while the scores of the root are set separately below;
    // Klasyfikuj takes the counts from the former and the result column from the latter.
    g.Wybierz(G::Czytanie, a, u"1|3|"_s, u"20|90|"_s, u"55"_s);
    g.Wybierz(G::Pisanie, a, u"1|"_s, u"70|"_s, u"70"_s);
    g.Wybierz(G::Matematyka, a, u"1|"_s, u"40|"_s, u"40"_s);
    g.Wybierz(G::Czytanie, b, u"2|"_s, u"50|"_s, u"50"_s);
    g.Wybierz(G::Pisanie, b, u"1|"_s, u"70|"_s, u"70"_s);
    g.Wyklucz(G::Matematyka, b);
    g.UstawWynik(QString(), a, u"60"_s);
    g.UstawWynik(QString(), b, u"65"_s);

    NumeracjaSkal numeracja = NowaNumeracjaSkal(g.stan.WezelKorzenia, g.stan.WezelSKALE);
    QVERIFY(numeracja.NumerujSkale);
    const Klasyfikacja k = Klasyfikuj(g.stan, g.Galaz(QString()), { b, a }, numeracja);
    QCOMPARE(k.wyniki, (QStringList { u"65"_s, u"60"_s }));
    QCOMPARE(k.srednia, u"62"_s); // 62.5 to the even neighbour
    // Both branches of Polski share the column of scale 2; Matematyka's
    // scale comes after it, the excluded pupil adding nothing there.
    QCOMPARE(k.kolumny.size(), 2);
    QCOMPARE(k.kolumny.at(0).naglowek, u"(1) Skala szkolna"_s);
    QCOMPARE(k.kolumny.at(0).nazwyStopni, (QStringList { u"słabo"_s, u"dobrze"_s, u"bardzo dobrze"_s }));
    // On bounds 30, 60, 100 the second row is a: 20 falls in degree 0, 90 and the 70 from Pisanie
    // in degree 2, giving 1|0|2. For b, 50 and 70 give 0|1|1.
    QCOMPARE(k.kolumny.at(0).osoby, (QStringList { u"0|1|1|"_s, u"1|0|2|"_s }));
    // The totals are the two rows added degree by degree.
    QCOMPARE(k.kolumny.at(0).lacznie, u"1|1|3|"_s);
    QCOMPARE(k.kolumny.at(1).naglowek, u"(2) Trójstopniowa skala naturalna"_s);
    QCOMPARE(k.kolumny.at(1).osoby, (QStringList { u"0|0|0|"_s, u"1|0|0|"_s }));
    // Scales are listed in the order the walk meets them, so scale 2 of Polski comes before scale
    // 1 of Matematyka.
    QCOMPARE(numeracja.KolejnoscSkal, (QStringList { u"2"_s, u"1"_s }));

    // The excluded pupil's score in the branch itself is -1.
    const Klasyfikacja m = Klasyfikuj(g.stan, g.Galaz(G::Matematyka), { b, a }, numeracja);
    QCOMPARE(m.wyniki, (QStringList { u"-1"_s, u"40"_s }));
    // The same numbering object is passed again, so Matematyka's scale stays (2) although it is
    // the first one met in this call.
    QCOMPARE(m.kolumny.at(0).naglowek, u"(2) Trójstopniowa skala naturalna"_s);
}

void TestStatystyki::klasyfikacjaBezGalezi()
{
    // No branch: every pupil -1, the total -1, no scale columns. A branch
    // in which no pupil has a score ends the walk there.
    G g;
    const QString a = g.DodajOsobe(u"Nowak"_s);
    NumeracjaSkal numeracja;
    const Klasyfikacja k = Klasyfikuj(g.stan, XmlWezel(), { a }, numeracja);
    QCOMPARE(k.wyniki, QStringList { u"-1"_s });
    QCOMPARE(k.srednia, u"-1"_s);
    QVERIFY(k.kolumny.isEmpty());

    g.Wybierz(G::Czytanie, a, u"1|"_s, u"20|"_s);
    // A choice exists in Czytanie, but the root's missing score stops the walk before that leaf is
    // reached. The scale is not entered in the numbering either.
    g.UstawWynik(QString(), a, u"-1"_s);
    const Klasyfikacja nic = Klasyfikuj(g.stan, g.Galaz(QString()), { a }, numeracja);
    QVERIFY(nic.kolumny.isEmpty());
    QVERIFY(numeracja.KolejnoscSkal.isEmpty());
}

void TestStatystyki::klasyfikacjaWgId()
{
    // Rows follow the ids given, whatever order the pupils were made in.
    G g;
    QStringList osoby;
    for (const QString& n : { u"Zając"_s, u"Adamczyk"_s, u"Mazur"_s })
        osoby.append(g.DodajOsobe(n));
    // Pupil i gets i + 1 choices and a score of 10 * (i + 1), so each row of the result tells
    // whose it is.
    for (int i = 0; i < osoby.size(); ++i)
        g.Wybierz(G::Czytanie, osoby.at(i), u"1|"_s.repeated(i + 1), u"20|"_s.repeated(i + 1),
            QString::number(10 * (i + 1)));
    NumeracjaSkal numeracja;
    const Klasyfikacja k
        = Klasyfikuj(g.stan, g.Galaz(G::Czytanie), { osoby.at(2), osoby.at(0), osoby.at(1) }, numeracja);
    QCOMPARE(k.wyniki, (QStringList { u"30"_s, u"10"_s, u"20"_s }));
    QCOMPARE(k.kolumny.at(0).osoby, (QStringList { u"3|0|0|"_s, u"1|0|0|"_s, u"2|0|0|"_s }));
    // A NumeracjaSkal built by default does not number, hence no "(1)" before the name.
    QCOMPARE(k.kolumny.at(0).naglowek, u"Skala szkolna"_s);
}

void TestStatystyki::numeracjaSkal_data()
{
    QTest::addColumn<QString>("skalaMatematyki");
    QTest::addColumn<bool>("usunSkale");
    QTest::addColumn<bool>("numerowane");
    // Numbers are shown when at least two scales are defined and at least two are in use; each of
    // the other rows breaks one of these conditions.
    QTest::newRow("dwie skale w użyciu") << u"1"_s << false << true;
    QTest::newRow("jedna skala w użyciu, dwie zdefiniowane") << u"2"_s << false << false;
    QTest::newRow("mniej niż dwie w SKALE") << u"1"_s << true << false;
}

void TestStatystyki::numeracjaSkal()
{
    QFETCH(QString, skalaMatematyki);
    QFETCH(bool, usunSkale);
    QFETCH(bool, numerowane);
    G g;
    PPoziomu(g.Galaz(G::Matematyka), G::Poziom).UstawAtrybut(u"SO"_s, skalaMatematyki);
    // Removes the scale with id 2. The branches still name two ids, so it is the short SKALE list
    // that turns the numbers off.
    if (usunSkale)
        g.stan.WezelSKALE.Dziecko(1).Usun();
    NumeracjaSkal n = NowaNumeracjaSkal(g.stan.WezelKorzenia, g.stan.WezelSKALE);
    QCOMPARE(n.NumerujSkale, numerowane);
    // The first id asked for gets number 1 when numbering is on; otherwise the name passes through
    // unchanged.
    QCOMPARE(n.Naglowek(u"2"_s, u"Skala"_s), numerowane ? u"(1) Skala"_s : u"Skala"_s);
}

void TestStatystyki::ikonyNumerowane()
{
    QFont font;
    font.setPixelSize(11);
    const int w = SzerokoscIkonSkal(12, font);
    // The width is taken for the highest number, 12, and may grow with the font, but never falls
    // below the 16 pixels of the icon's height.
    QVERIFY(w >= 16);
    const KoloryIkonSkal kolory { QColor(Qt::white), QColor(192, 192, 192) };
    const QImage ikona = IkonaNumeruSkali(12, w, font, kolory);
    QCOMPARE(ikona.size(), QSize(w, 16));
    // The number shows in the face colour with both shades of its emboss.
    bool twarz = false, jasny = false, ciemny = false;
    // One exact match is enough for each flag. Blended pixels at the edges of the digits match
    // none of the three colours.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < w; ++x) {
            const QColor c = ikona.pixelColor(x, y);
            twarz |= c == kolory.przycisk;
            jasny |= c == QColor(223, 223, 223);
            ciemny |= c == QColor(128, 128, 128);
        }
    QVERIFY(twarz && jasny && ciemny);
    QVERIFY(ZapiszObraz(ikona, u"ikona_skali_12"_s));
    // Widening an unnumbered icon changes its width alone, so it lines up with the numbered ones.
    QCOMPARE(IkonaNaSzerokosc(QImage(16, 16, QImage::Format_RGB32), w, Qt::white).size(), QSize(w, 16));
}

// Fonts and text drawn into a QImage need a QGuiApplication, so this test uses the GUI variant of
// the main macro.
TERVINA_TEST_MAIN_GUI(TestStatystyki)
#include "tst_statystyki.moc"
