/*
 * Tests how results are computed in the branch tree: weighted averages, loaded scales, texts
 * assembled from phrases, expectations and comments, and the types and flags of reports. The local
 * Grupa loads one XML group and gives short ways to its branches, level elements and pupils'
 * entries. A typical test writes scores, weights or exclusions into the document, calls the
 * function under test and reads the result back from the same document. Scores move from the
 * leaves towards the root, with -1 for no score, and a branch counts at a level when it has an
 * element for it.
 */
#include "testsrodowisko.h"

#include "../formytestowe.h"
#include "core/xml/dtd.h"
#include "group/grupa.h"
#include "group/ocenianie/wyniki.h"
#include "group/raporty.h"

namespace {

const QString Poziom1 = u"1"_s;
const QString Poziom2 = u"2"_s;

// Branch paths of the fixture.
const QString Polski = u"1|"_s;
const QString Czytanie = u"1|1|"_s;
const QString Pisanie = u"1|2|"_s;
const QString Mowienie = u"1|3|"_s;
const QString Matematyka = u"2|"_s;
const QString Muzyka = u"3|"_s;
const QString Szkola = QString();

// The fixture group with every branch given its assessments: one OC per
// assessment, one new OS per pupil (the fixture's OCY are empty).
struct Grupa {
    XmlDokument dokument;
    SlownikTestowy slownik;
    // Built from slownik, so slownik has to be declared, and thereby constructed, before it.
    PytaniaTestowe pytania { slownik };
    // Gets pointers to slownik and pytania of this object, so a copied Grupa would still use those
    // of the original.
    KontekstRozwijania kontekst;

    Grupa()
    {
        QFile plik(DaneTestowe(u"grupa_trzy_poziomy.xml"_s));
        plik.open(QIODevice::ReadOnly);
        dokument.WczytajBajty(plik.readAll());
        slownik.wpisy = { ImieJan + ZdrobnienieJan, ImieAla + ZdrobnienieAla };
        kontekst.osoby = Osoby();
        kontekst.oceniani = Korzen().Dziecko(2).Dziecko(5);
        kontekst.formaOkreslenia = 0;
        kontekst.imiona = &slownik;
        kontekst.uzupelnianie = &pytania;
        // Added in the order of Oceny, since Os finds an assessment in a branch by position and
        // not by ID.
        for (const XmlWezel& oce : Oceny().Dzieci())
            DodajOceneDoGalezi(dokument, oce.Atrybut(u"ID"_s));
    }

    XmlWezel Korzen() const { return dokument.Korzen(); }
    XmlWezel Osoby() const { return Korzen().Dziecko(3).Dziecko(0); }
    XmlWezel Oceny() const { return Korzen().Dziecko(3).Dziecko(1); }

    // A branch by its path of ids below the root ("1|2|"; the root "").
    XmlWezel Galaz(const QString& sciezka) const
    {
        XmlWezel g = Korzen().Dziecko(1).Dziecko(0);
        // SkipEmptyParts drops the piece after the final "|": "1|2|" is walked as branch 1 and
        // then its sub-branch 2. The empty path takes no step and gives the top branch, which the
        // tests call Szkola.
        for (const QString& id : sciezka.split(u'|', Qt::SkipEmptyParts)) {
            XmlWezel nastepna;
            for (const XmlWezel& podgalaz : g.Dziecko(1).Dzieci()) {
                if (podgalaz.Atrybut(u"ID"_s) == id)
                    nastepna = podgalaz;
            }
            // An id that is not there makes this a null node instead of staying at the branch
            // reached so far.
            g = nastepna;
        }
        return g;
    }
    XmlWezel Os(const QString& sciezka, int ocena, int osoba) const
    {
        // A branch holds its level elements in child 0, its sub-branches in child 1 and its
        // assessments in child 2, with the pupils below these. The numbers are positions, not ids.
        return Galaz(sciezka).Dziecko(2).Dziecko(ocena).Dziecko(osoba);
    }
    // Gives a null node when the branch has no element for the level, which is how a branch is
    // left out of that level.
    XmlWezel P(const QString& sciezka, const QString& poziom = Poziom1) const
    {
        for (const XmlWezel& p : Galaz(sciezka).Dziecko(0).Dzieci()) {
            if (p.Atrybut(u"ID"_s) == poziom)
                return p;
        }
        return XmlWezel();
    }
    QString Wynik(const QString& sciezka, int ocena = 0, int osoba = 0) const
    {
        return Os(sciezka, ocena, osoba).Atrybut(u"PTS"_s);
    }
    void UstawWynik(const QString& sciezka, const QString& wynik, int ocena = 0, int osoba = 0)
    {
        // The node returned is a handle, so writing through this temporary changes the document
        // itself.
        Os(sciezka, ocena, osoba).UstawAtrybut(u"PTS"_s, wynik);
    }
    void Wyklucz(const QString& sciezka, int ocena = 0, int osoba = 0)
    {
        Os(sciezka, ocena, osoba).UstawAtrybut(u"NO"_s, u"T"_s);
    }
    void UstawWage(const QString& sciezka, const QString& waga) { P(sciezka).UstawAtrybut(u"WAGA"_s, waga); }
    QString Aktualnosc(int ocena, int raport) const
    {
        return Oceny().Dziecko(ocena).Dziecko(raport).Atrybut(u"AKT"_s);
    }
};

} // namespace

class TestWyniki : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dokumentGrupy();
    void srednia_data();
    void srednia();
    void trzyPoziomy();
    void korzenTakze();
    void wczytajSkale();
    void skalaNieznanaCzysci();
    void skalaDomyslne();
    void wybraneWyrazenia();
    void oczekiwania();
    void ocenaGalezi();
    void ocenaGaleziWykluczonej();
    void wagiPodgalezi();
    void noweWagi();
    void typRaportu_data();
    void typRaportu();
    void aktualnoscRaportu();
};

void TestWyniki::dokumentGrupy()
{
    // The fixture, with its assessments added, is a group the program opens.
    Grupa g;
    bool przekonwertowany = false;
    QVERIFY(SprawdzGrupe(g.dokument, przekonwertowany));
    QVERIFY(!przekonwertowany);
    // Three assessments with two pupils each are what the other tests rely on when they index
    // entries by position.
    QCOMPARE(g.Galaz(Czytanie).Dziecko(2).LiczbaDzieci(), 3);
    QCOMPARE(g.Galaz(Czytanie).Dziecko(2).Dziecko(0).LiczbaDzieci(), 2);
}

void TestWyniki::srednia_data()
{
    QTest::addColumn<QString>("czytanie");
    QTest::addColumn<QString>("pisanie");
    QTest::addColumn<QString>("wagaCzytania");
    QTest::addColumn<QString>("wagaPisania");
    QTest::addColumn<bool>("pisanieWykluczone");
    QTest::addColumn<QString>("wynik");

    // The result is the sum of score times weight over the sum of weights: here (40 * 50 + 80 *
    // 50) / 100 = 60, in the next row (40 * 1 + 80 * 3) / 4 = 70.
    QTest::newRow("równe wagi") << u"40"_s << u"80"_s << u"50"_s << u"50"_s << false << u"60"_s;
    QTest::newRow("wagi 1 i 3") << u"40"_s << u"80"_s << u"1"_s << u"3"_s << false << u"70"_s;
    // Exact halves go to the even neighbour, so 41.5 and 42.5 both give 42 and 43.5 gives 44.
    // Rounding halves up would fail the middle one of these three rows.
    QTest::newRow("41.5 do parzystej") << u"41"_s << u"42"_s << u"1"_s << u"1"_s << false << u"42"_s;
    QTest::newRow("42.5 do parzystej") << u"42"_s << u"43"_s << u"1"_s << u"1"_s << false << u"42"_s;
    QTest::newRow("43.5 do parzystej") << u"43"_s << u"44"_s << u"1"_s << u"1"_s << false << u"44"_s;
    QTest::newRow("bez połówki") << u"40"_s << u"41"_s << u"1"_s << u"2"_s << false << u"41"_s;
    // A branch without a score drops out together with its weight, so the result is 80 * 1 / 1.
    // Keeping the weight 3 in the divisor would give 80 / 4 = 20.
    QTest::newRow("brak wyniku nie obniża") << u"80"_s << u"-1"_s << u"1"_s << u"3"_s << false << u"80"_s;
    QTest::newRow("wykluczenie nie obniża") << u"80"_s << u"10"_s << u"1"_s << u"3"_s << true << u"80"_s;
    QTest::newRow("waga 0 się nie liczy") << u"80"_s << u"10"_s << u"1"_s << u"0"_s << false << u"80"_s;
    QTest::newRow("waga nieliczbowa to 0") << u"80"_s << u"10"_s << u"1"_s << u"x"_s << false << u"80"_s;
    // No weight is left to divide by, and the result is "no score", not 0.
    QTest::newRow("suma wag 0") << u"80"_s << u"10"_s << u"0"_s << u"0"_s << false << u"-1"_s;
    QTest::newRow("nic nie ocenione") << u"-1"_s << u"-1"_s << u"1"_s << u"1"_s << false << u"-1"_s;
    // 0 is a real score and is kept apart from -1: Czytanie counts, Pisanie does not.
    QTest::newRow("zero to wynik") << u"0"_s << u"-1"_s << u"1"_s << u"1"_s << false << u"0"_s;
}

void TestWyniki::srednia()
{
    QFETCH(QString, czytanie);
    QFETCH(QString, pisanie);
    QFETCH(QString, wagaCzytania);
    QFETCH(QString, wagaPisania);
    QFETCH(bool, pisanieWykluczone);
    QFETCH(QString, wynik);
    Grupa g;
    g.UstawWynik(Czytanie, czytanie);
    g.UstawWynik(Pisanie, pisanie);
    g.UstawWage(Czytanie, wagaCzytania);
    g.UstawWage(Pisanie, wagaPisania);
    if (pisanieWykluczone)
        g.Wyklucz(Pisanie);
    g.UstawWynik(Mowienie, u"100"_s); // weighs 0 in the fixture
    PrzeliczOcenyWypadkowe(g.Galaz(Polski), 0, 0, Poziom1);
    QCOMPARE(g.Wynik(Polski), wynik);
}

void TestWyniki::trzyPoziomy()
{
    Grupa g;
    g.UstawWynik(Czytanie, u"40"_s);
    g.UstawWynik(Pisanie, u"80"_s);
    g.UstawWynik(Matematyka, u"50"_s);
    g.UstawWynik(Muzyka, u"0"_s); // not in level 1
    // A choice in a leaf: the caller starts from the leaf's parent.
    PrzeliczOcenyWypadkowe(g.Galaz(Polski), 0, 0, Poziom1);
    // Starting from Polski, the walk goes on up to the root: (40 * 1 + 80 * 3) / 4 = 70, then (70
    // + 50) / 2 = 60 with Matematyka. The 0 in Muzyka would lower the root if it counted.
    QCOMPARE(g.Wynik(Polski), u"70"_s);
    QCOMPARE(g.Wynik(Szkola), u"60"_s);
    QCOMPARE(g.Wynik(Czytanie), u"40"_s);
    // Only that pupil and that assessment.
    QCOMPARE(g.Wynik(Polski, 0, 1), u"-1"_s);
    QCOMPARE(g.Wynik(Szkola, 0, 1), u"-1"_s);
    QCOMPARE(g.Wynik(Polski, 2, 0), u"-1"_s);
    QCOMPARE(g.Wynik(Szkola, 1, 0), u"-1"_s);

    // Excluding the pupil from a branch leaves the root to the other one.
    g.Wyklucz(Matematyka);
    PrzeliczOcenyWypadkowe(g.Galaz(Szkola), 0, 0, Poziom1);
    QCOMPARE(g.Wynik(Szkola), u"70"_s);

    // An exact half at the root: (71 + 50) / 2.
    g.Os(Matematyka, 0, 0).UstawAtrybut(u"NO"_s, u"N"_s);
    g.UstawWynik(Pisanie, u"81"_s); // (40 + 243) / 4 = 70.75
    PrzeliczOcenyWypadkowe(g.Galaz(Polski), 0, 0, Poziom1);
    QCOMPARE(g.Wynik(Polski), u"71"_s);
    QCOMPARE(g.Wynik(Szkola), u"60"_s); // 60.5 to the even 60
}

void TestWyniki::korzenTakze()
{
    // At level 2 only "Muzyka" is in the level; the other branches have a
    // score there but no level element.
    Grupa g;
    g.UstawWynik(Muzyka, u"90"_s, 1, 1);
    g.UstawWynik(Polski, u"10"_s, 1, 1);
    // Polski's 10 is passed over because it has no element at level 2; otherwise it would pull the
    // root below 90.
    PrzeliczOcenyWypadkowe(g.Galaz(Szkola), 1, 1, Poziom2);
    QCOMPARE(g.Wynik(Szkola, 1, 1), u"90"_s);
    QCOMPARE(g.Wynik(Muzyka, 1, 1), u"90"_s);
    // A branch is always recomputed from its sub-branches: a leaf has none
    // and gets "-1", so callers start from the parent of a changed branch.
    PrzeliczOcenyWypadkowe(g.Galaz(Muzyka), 1, 1, Poziom2);
    // The leaf's 90 is overwritten, and as Muzyka was the root's sole source at this level, the
    // root loses its score as well.
    QCOMPARE(g.Wynik(Muzyka, 1, 1), u"-1"_s);
    QCOMPARE(g.Wynik(Szkola, 1, 1), u"-1"_s);
}

void TestWyniki::wczytajSkale()
{
    Grupa g;
    WczytanaSkala skala;
    // The scales are the children of this node. WczytajSkale picks the one with the given id,
    // returns its name and fills the structure.
    const XmlWezel skale = g.Korzen().Dziecko(2).Dziecko(0);
    QCOMPARE(WczytajSkale(skala, skale, u"1"_s), u"Trójstopniowa skala naturalna"_s);
    QCOMPARE(skala.BiezacaSkala, skale.Dziecko(0));
    QCOMPARE(skala.IdSkali, 1);
    QCOMPARE(skala.LiczbaStopni, 3);
    QCOMPARE(skala.DyskwSkali, 1);
    QCOMPARE(skala.MinPozSkali, 2);
    QCOMPARE(skala.PDolSkali, 0);
    QCOMPARE(skala.PGoraSkali, 100);
    QCOMPARE(skala.StopnieSkali.Teksty(),
        (QStringList { u"poniżej oczekiwań"_s, u"zgodnie z oczekiwaniami"_s, u"powyżej oczekiwań"_s }));
    QCOMPARE(*skala.StopnieSkali.Info(0), TInfo(0, 43));
    QCOMPARE(*skala.StopnieSkali.Info(1), TInfo(1, 76));
    QCOMPARE(*skala.StopnieSkali.Info(2), TInfo(2, 100));
}

void TestWyniki::skalaNieznanaCzysci()
{
    // An unknown id leaves no scale loaded rather than the previous one.
    Grupa g;
    WczytanaSkala skala;
    const XmlWezel skale = g.Korzen().Dziecko(2).Dziecko(0);
    // A real scale is loaded first, so the checks below show its values being cleared and not
    // merely left as they were constructed.
    WczytajSkale(skala, skale, u"1"_s);
    QCOMPARE(WczytajSkale(skala, skale, u"7"_s), QString());
    QVERIFY(skala.BiezacaSkala.isNull());
    QCOMPARE(skala.IdSkali, -1);
    QCOMPARE(skala.LiczbaStopni, 0);
    QCOMPARE(skala.DyskwSkali, 0);
    QCOMPARE(skala.MinPozSkali, 0);
    QCOMPARE(skala.PDolSkali, 0);
    QCOMPARE(skala.PGoraSkali, 100);
    QVERIFY(skala.StopnieSkali.Pusta());
    // The id "-1", which a report type can carry in place of a scale, and an empty id are treated
    // like an unknown one.
    QCOMPARE(WczytajSkale(skala, skale, u"-1"_s), QString());
    QCOMPARE(WczytajSkale(skala, skale, QString()), QString());
    QVERIFY(skala.BiezacaSkala.isNull());
}

void TestWyniki::skalaDomyslne()
{
    Grupa g;
    WczytanaSkala skala;
    QCOMPARE(WczytajSkale(skala, g.Korzen().Dziecko(2).Dziecko(0), u"2"_s), u"Dwustopniowa"_s);
    QCOMPARE(skala.IdSkali, 2);
    QCOMPARE(skala.LiczbaStopni, 2);
    QCOMPARE(skala.DyskwSkali, 0);
    QCOMPARE(skala.MinPozSkali, 0);
    QCOMPARE(skala.PDolSkali, 1);
    QCOMPARE(skala.PGoraSkali, 100);
    QCOMPARE(*skala.StopnieSkali.Info(1), TInfo(1, 0));
}

void TestWyniki::wybraneWyrazenia()
{
    Grupa g;
    // Passed from call to call: once a phrase has named the pupil it becomes true, and later
    // phrases leave the name out. Resetting it to false lets the next text name the pupil again.
    bool pominiecie = false;
    // Phrase 5, then phrase 7 with its recommendation, whose "#M" follows a
    // phrase that named the pupil; a phrase the element does not have and a
    // last item without its "|" count for nothing.
    QCOMPARE(TekstWybranychWyrazen(g.kontekst, g.P(Pisanie), u"5|9|-7|5"_s, pominiecie, 0, 0, false),
        u"Jan pisze starannie. Myli litery. Powinien ćwiczyć litery. "_s);
    QVERIFY(pominiecie);
    pominiecie = false;
    // A minus asks for the recommendation of the phrase as well: phrase 7 is "Ala myli litery.",
    // and its recommendation follows as a sentence of its own.
    QCOMPARE(TekstWybranychWyrazen(g.kontekst, g.P(Pisanie), u"-7|"_s, pominiecie, 1, 1, false),
        u"Ala myli litery. Powinna ćwiczyć litery. "_s);
    pominiecie = false;
    // Sentences follow the order of the list, here 2 before 1. Phrase 2 adds no recommendation
    // despite the minus.
    QCOMPARE(TekstWybranychWyrazen(g.kontekst, g.P(Czytanie), u"-2|1|"_s, pominiecie, 1, 1, true),
        u"Rozumie przeczytaną tekst. Czyta wolno. "_s);
    QCOMPARE(TekstWybranychWyrazen(g.kontekst, g.P(Czytanie), QString(), pominiecie, 1, 1, false), QString());
    QCOMPARE(TekstWybranychWyrazen(g.kontekst, g.P(Czytanie), u"x|0|"_s, pominiecie, 1, 1, false), QString());
}

void TestWyniki::oczekiwania()
{
    Grupa g;
    // Common expectations, with the general designation of the pupil's sex.
    QCOMPARE(TekstOczekiwanGalezi(g.kontekst, g.Galaz(Czytanie), Poziom1, 0, 1),
        u"Uczennica czyta sama krótkie teksty. "_s);
    // Individual ones replace them.
    g.Os(Czytanie, 0, 0).UstawTekst(u"T:#M czyta sylabami"_s);
    QCOMPARE(TekstOczekiwanGalezi(g.kontekst, g.Galaz(Czytanie), Poziom1, 0, 0), u"Uczeń czyta sylabami. "_s);
    // A summary branch joins those of its sub-branches with one flag; a
    // branch without expectations adds nothing.
    QCOMPARE(TekstOczekiwanGalezi(g.kontekst, g.Galaz(Polski), Poziom1, 0, 0),
        u"Uczeń czyta sylabami. Pisze starannie. "_s);
    QCOMPARE(TekstOczekiwanGalezi(g.kontekst, g.Galaz(Szkola), Poziom1, 0, 1),
        u"Uczennica czyta sama krótkie teksty. Pisze starannie. Liczy w zakresie 20. "_s);
    // Excluded: nothing. Not in the level: nothing.
    g.Wyklucz(Pisanie, 0, 1);
    QCOMPARE(TekstOczekiwanGalezi(g.kontekst, g.Galaz(Polski), Poziom1, 0, 1),
        u"Uczennica czyta sama krótkie teksty. "_s);
    QCOMPARE(TekstOczekiwanGalezi(g.kontekst, g.Galaz(Muzyka), Poziom1, 0, 1), QString());
    QCOMPARE(TekstOczekiwanGalezi(g.kontekst, g.Galaz(Szkola), Poziom2, 1, 0), u"Uczeń śpiewa piosenki. "_s);
    QCOMPARE(g.pytania.pytania, QStringList());
}

void TestWyniki::ocenaGalezi()
{
    Grupa g;
    g.Os(Czytanie, 0, 0).UstawAtrybut(u"WYR"_s, u"1|2|"_s);
    g.Os(Pisanie, 0, 0).UstawAtrybut(u"WYR"_s, u"-5|"_s);
    g.Os(Mowienie, 0, 0).UstawAtrybut(u"WYR"_s, u"1|"_s);
    g.Os(Polski, 0, 0).UstawTekst(u"T:#M robi postępy"_s);
    g.Os(Matematyka, 0, 0).UstawAtrybut(u"WYR"_s, u"1|"_s);
    g.Os(Muzyka, 0, 0).UstawAtrybut(u"WYR"_s, u"1|"_s); // not in level 1
    // One flag for the whole walk: the subject is named once.
    QCOMPARE(TekstOcenyGalezi(g.kontekst, g.Galaz(Polski), Poziom1, 0, 0, 0),
        u"Jan czyta wolno. Rozumie przeczytany tekst. Pisze starannie. Mówi wyraźnie. Robi postępy. "_s);
    // A branch's own comment comes after the texts of its sub-branches, so "Robi postępy." closes
    // Polski before Matematyka begins.
    QCOMPARE(TekstOcenyGalezi(g.kontekst, g.Galaz(Szkola), Poziom1, 0, 0, 0),
        u"Jan czyta wolno. Rozumie przeczytany tekst. Pisze starannie. Mówi wyraźnie. Robi postępy. "
        u"Dodaje i odejmuje. "_s);
    QCOMPARE(TekstOcenyGalezi(g.kontekst, g.Galaz(Czytanie), Poziom1, 0, 0, 0),
        u"Jan czyta wolno. Rozumie przeczytany tekst. "_s);
    // Another assessment has its own choices.
    QCOMPARE(TekstOcenyGalezi(g.kontekst, g.Galaz(Szkola), Poziom1, 2, 0, 0), QString());
    QCOMPARE(TekstOcenyGalezi(g.kontekst, g.Galaz(Muzyka), Poziom1, 0, 0, 0), QString());
}

void TestWyniki::ocenaGaleziWykluczonej()
{
    Grupa g;
    g.Os(Czytanie, 0, 1).UstawAtrybut(u"WYR"_s, u"2|"_s);
    g.Os(Pisanie, 0, 1).UstawAtrybut(u"WYR"_s, u"5|"_s);
    g.Os(Polski, 0, 1).UstawTekst(u"T:#M robi postępy"_s);
    for (const QString& galaz : { Polski, Czytanie, Pisanie, Mowienie })
        g.Wyklucz(galaz, 0, 1);
    // Excluded from a summary branch: "Nie oceniono.", and nothing is asked.
    g.slownik.wpisy[1][0].clear();
    QCOMPARE(TekstOcenyGalezi(g.kontekst, g.Galaz(Polski), Poziom1, 0, 1, 1), u"Nie oceniono."_s);
    QCOMPARE(g.pytania.pytania, QStringList());
    g.slownik.wpisy[1][0] = u"Ala"_s;
    // Below the branch asked for, the excluded assessing branches give
    // nothing, while the summary branch's comment is still there.
    QCOMPARE(TekstOcenyGalezi(g.kontekst, g.Galaz(Szkola), Poziom1, 0, 1, 1), u"Ala robi postępy. "_s);
    // Czytanie stays excluded, so the last check shows a summary branch leaving out one sub-branch
    // and taking the others.
    for (const QString& galaz : { Polski, Pisanie, Mowienie })
        g.Os(galaz, 0, 1).UstawAtrybut(u"NO"_s, u"N"_s);
    // Excluded from an assessing branch: empty.
    QCOMPARE(TekstOcenyGalezi(g.kontekst, g.Galaz(Czytanie), Poziom1, 0, 1, 1), QString());
    QCOMPARE(TekstOcenyGalezi(g.kontekst, g.Galaz(Polski), Poziom1, 0, 1, 1),
        u"Ala pisze starannie. Robi postępy. "_s);
}

void TestWyniki::wagiPodgalezi()
{
    Grupa g;
    const QList<WagaPodgalezi> polski = WagiPodgalezi(g.Galaz(Polski), Poziom1);
    QCOMPARE(polski.size(), 3);
    QCOMPARE(polski.at(0).nazwa, u"Czytanie"_s);
    QCOMPARE(polski.at(1).waga, u"3"_s);
    QCOMPARE(polski.at(2).waga, u"0"_s);
    // "Muzyka" is not in level 1, the others not in level 2.
    const QList<WagaPodgalezi> szkola = WagiPodgalezi(g.Galaz(Szkola), Poziom1);
    QCOMPARE(szkola.size(), 2);
    QCOMPARE(szkola.at(1).nazwa, u"Edukacja matematyczna"_s);
    QCOMPARE(WagiPodgalezi(g.Galaz(Szkola), Poziom2).at(0).nazwa, u"Muzyka"_s);
    QVERIFY(WagiPodgalezi(g.Galaz(Czytanie), Poziom1).isEmpty());

    // Weights are matched by position to the list WagiPodgalezi gives: 20 goes to Polski and 80 to
    // Matematyka. Muzyka is not at level 1, and its weight for level 2 stays 50.
    ZapiszWagiPodgalezi(g.Galaz(Szkola), Poziom1, { u"20"_s, u"80"_s });
    QCOMPARE(g.P(Polski).Atrybut(u"WAGA"_s), u"20"_s);
    QCOMPARE(g.P(Matematyka).Atrybut(u"WAGA"_s), u"80"_s);
    QCOMPARE(g.P(Muzyka, Poziom2).Atrybut(u"WAGA"_s), u"50"_s);
    // A list shorter than the sub-branches changes the first ones and leaves the rest: Pisanie
    // keeps its 3.
    ZapiszWagiPodgalezi(g.Galaz(Polski), Poziom1, { u"7"_s });
    QCOMPARE(g.P(Czytanie).Atrybut(u"WAGA"_s), u"7"_s);
    QCOMPARE(g.P(Pisanie).Atrybut(u"WAGA"_s), u"3"_s);
}

void TestWyniki::noweWagi()
{
    Grupa g;
    for (int ocena : { 0, 1, 2 }) {
        for (int osoba : { 0, 1 }) {
            g.UstawWynik(Czytanie, u"40"_s, ocena, osoba);
            g.UstawWynik(Pisanie, u"80"_s, ocena, osoba);
        }
    }
    g.UstawWage(Czytanie, u"3"_s);
    g.UstawWage(Pisanie, u"1"_s);
    // The weights are changed first, as the averages are computed from the stored ones: (40 * 3 +
    // 80 * 1) / 4 = 50. Matematyka has no score, so the root takes over the 50 of Polski.
    PrzeliczPoNowychWagach(g.Galaz(Polski), Poziom1, g.Oceny(), 2);
    // Assessments 0 and 2 are at level 1, assessment 1 is not.
    for (int ocena : { 0, 2 }) {
        for (int osoba : { 0, 1 }) {
            QCOMPARE(g.Wynik(Polski, ocena, osoba), u"50"_s);
            QCOMPARE(g.Wynik(Szkola, ocena, osoba), u"50"_s);
        }
    }
    QCOMPARE(g.Wynik(Polski, 1, 0), u"-1"_s);
    QCOMPARE(g.Wynik(Szkola, 1, 1), u"-1"_s);
    // Text reports with resultant grades go out of date in every assessment;
    // the others and the certificate stay; a short flag string grows.
    QCOMPARE(g.Aktualnosc(0, 0), u"NN"_s);
    QCOMPARE(g.Aktualnosc(0, 1), u"TT"_s);
    QCOMPARE(g.Aktualnosc(0, 2), u"TT"_s);
    // Assessment 1 is at level 2 and its scores were not recomputed, yet its report is marked too.
    QCOMPARE(g.Aktualnosc(1, 0), u"NN"_s);
}

void TestWyniki::typRaportu_data()
{
    QTest::addColumn<QString>("typ");
    QTest::addColumn<int>("rodzaj");
    QTest::addColumn<QString>("flagi"); // about, expectations, phrases, comments, resultant
    QTest::addColumn<QString>("skala");
    QTest::addColumn<bool>("tekstowy");

    // The first character is the kind, then come O or D and four T/N flags; "|" separates what
    // follows. The last flag is N here, and the next field, a date, is not taken for a scale id.
    QTest::newRow("zbiorczy") << u"1OTTNN|2009-01-20 10:00:00|"_s << 1 << u"OTTNN"_s << QString() << true;
    // D gives a false OOcenianym. With the last flag T the next field is the scale id, here 2.
    QTest::newRow("szczegółowy") << u"3DTTTT|2|2009-01-20 10:00:00|"_s << 3 << u"NTTTT"_s << u"2"_s << true;
    QTest::newRow("bez skali") << u"2OTTTT|-1||"_s << 2 << u"OTTTT"_s << u"-1"_s << true;
    // Kinds 4 and 5 are not text reports. Their strings carry no flags, so all five are read as
    // false.
    QTest::newRow("świadectwo") << u"4|swiadectwo|2009-01-20|"_s << 4 << u"NNNNN"_s << QString() << false;
    QTest::newRow("arkusz") << u"5|arkusz|2009-01-20|"_s << 5 << u"NNNNN"_s << QString() << false;
    QTest::newRow("pusty") << QString() << 0 << u"NNNNN"_s << QString() << true;
    QTest::newRow("nic nie zawiera") << u"3ONNNN|2009-01-20 10:00:00|"_s << 3 << u"ONNNN"_s << QString()
                                     << true;
    QTest::newRow("krótki") << u"1O"_s << 1 << u"ONNNN"_s << QString() << true;
    // A first character that is not a digit gives kind 0, while the flags and the scale are still
    // read from their places.
    QTest::newRow("bez cyfry") << u"xOTTTT|7|"_s << 0 << u"OTTTT"_s << u"7"_s << true;
}

void TestWyniki::typRaportu()
{
    QFETCH(QString, typ);
    QFETCH(int, rodzaj);
    QFETCH(QString, flagi);
    QFETCH(QString, skala);
    QFETCH(bool, tekstowy);
    const TTypRaportu t = ParsujTypRaportu(typ);
    QCOMPARE(t.Rodzaj, rodzaj);
    const auto znak = [](bool b) { return b ? u'T' : u'N'; };
    const QString otrzymane = QString(t.OOcenianym ? u'O' : u'N') + znak(t.Oczekiwania) + znak(t.Wyrazenia)
        + znak(t.Komentarze) + znak(t.OcenyWypadkowe);
    QCOMPARE(otrzymane, flagi);
    QCOMPARE(t.IdSkali, skala);
    QCOMPARE(CzyRaportTekstowy(typ), tekstowy);
}

void TestWyniki::aktualnoscRaportu()
{
    Grupa g;
    UstawAktualnoscRaportu(g.Oceny(), 0, 1, u"N"_s, 1);
    QCOMPARE(g.Aktualnosc(0, 1), u"TN"_s);
    UstawAktualnoscRaportu(g.Oceny(), 0, 1, u"T"_s, 1);
    QCOMPARE(g.Aktualnosc(0, 1), u"TT"_s);
    UstawAktualnoscRaportu(g.Oceny(), 0, 2, u"N"_s, 0); // a certificate
    QCOMPARE(g.Aktualnosc(0, 2), u"TT"_s);
    // Too short: filled with "N" up to the pupil, so the flag is that pupil's.
    UstawAktualnoscRaportu(g.Oceny(), 1, 0, u"T"_s, 3);
    QCOMPARE(g.Aktualnosc(1, 0), u"TNNT"_s);
    // A report or a pupil that does not exist is passed over: after index -1 the flags of report 0
    // are still "TT".
    UstawAktualnoscRaportu(g.Oceny(), 1, 3, u"N"_s, 0); // no such report
    UstawAktualnoscRaportu(g.Oceny(), 0, 0, u"N"_s, -1);
    QCOMPARE(g.Aktualnosc(0, 0), u"TT"_s);
}

TERVINA_TEST_MAIN(TestWyniki)
#include "tst_wyniki.moc"
