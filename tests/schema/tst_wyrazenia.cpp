/*
 * Checks the phrases of a schema and the branches that hold them: the line shown for a phrase, its
 * colour percentage, sorting, adding and pasting under new ids, the clipboard, the joined
 * expectations of a branch and moving a branch. Each test that needs a document makes one with
 * NowySchemat and edits it through the same functions that it checks. The node prototypes, the
 * decimal separator and the phrase clipboard are global, so they are set once before the first
 * test, and the clipboard is emptied after each.
 */
#include "regulyschematu.h"
#include "testsrodowisko.h"

#include "core/program/srodowisko.h"
#include "core/xml/dokument.h"
#include "core/xml/prototypy.h"
#include "schema/rozwijanieogolne.h"
#include "schema/schemat.h"
#include "schema/schowekwyrazen.h"
#include "schema/stanschematu.h"
#include "schema/wyrazenia.h"

using namespace Qt::StringLiterals;

namespace {

// A fixed day for new documents, so that their content does not depend on when the tests run.
const QDate Dzis(2024, 3, 5);

// Marks what it expanded, so a test sees which texts went through it and
// in which form.
class RozwijanieZnaczace final : public RozwijanieOgolne {
public:
    // The mark shows the arguments as they arrived: m or k for the gender, ~ for oznaczony and +
    // for a flag already set. A first call for a man gives <m>, the next one with the same flag
    // gives <m+>.
    QString Rozwin(
        const XmlWezel&, const QString& szablon, bool meski, bool oznaczony, bool& pominiecie) const override
    {
        const QString wynik = (meski ? u"<m"_s : u"<k"_s) + (oznaczony ? u"~"_s : QString())
            + (pominiecie ? u"+"_s : QString()) + u">"_s + szablon;
        // Set only after the mark is built, so the + tells that an earlier call used the same flag
        // variable.
        pominiecie = true;
        return wynik;
    }
    QString RozwinDoOsoby(const XmlWezel&, const QString& szablon, bool meski, bool&) const override
    {
        return (meski ? u"<do m>"_s : u"<do k>"_s) + szablon;
    }
};

// The subbranches sit under the branch's second child, not directly under the branch; i counts
// from 0.
XmlWezel Podgalaz(const XmlWezel& galaz, int i) { return galaz.Dziecko(1).Dziecko(i); }

} // namespace

class TestWyrazenia : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void liniaWyrazenia_data();
    void liniaWyrazenia();
    void procentKoloru_data();
    void procentKoloru();
    void sortowanie_data();
    void sortowanie();
    void skalaZDokumentu();
    void nieznanaSkalaZostawiaIdBiezacej();
    void dodajIZmienWyrazenie();
    void wklejaniePodKolejnymiId();
    void schowekZastepowanyKazdaKopia();
    void oczekiwaniaGalezi();
    void przesunGalaz_data();
    void przesunGalaz();
};

void TestWyrazenia::initTestCase()
{
    // Has to come before the tests, which copy nodes from these prototypes.
    UtworzPrototypyWezlow();
    // The expected lines contain numbers such as 3,0, so the separator is fixed here instead of
    // being left to the environment.
    Program().SeparatorDziesietny = QLatin1Char(',');
}

// Runs after every test. Without it the phrases copied in wklejaniePodKolejnymiId would still be
// there when schowekZastepowanyKazdaKopia expects an empty clipboard.
void TestWyrazenia::cleanup() { OproznijSchowekWyrazen(); }

void TestWyrazenia::liniaWyrazenia_data()
{
    QTest::addColumn<SkalaSchematu>("skala");
    QTest::addColumn<int>("procent");
    QTest::addColumn<QString>("linia");
    const SkalaSchematu trzy = Skala({ 43, 76, 100 }, 0, 6);
    // The percentage is mapped onto the range 0 to 6, so 50 gives 3,0. The degree is chosen by the
    // percentage itself: 50 lies between 43 and 76, which is s2.
    QTest::newRow("połowa na 0..6") << trzy << 50 << u"Tekst.  (3,0 pkt. - s2)"_s;
    // A bound belongs to the degree above it: 43 is already s2, and its 2.58 points are shown as
    // 2,6. The top bound is the exception, as 100 stays in the last degree.
    QTest::newRow("dolna granica stopnia") << trzy << 43 << u"Tekst.  (2,6 pkt. - s2)"_s;
    QTest::newRow("100 w ostatnim") << trzy << 100 << u"Tekst.  (6,0 pkt. - s3)"_s;
    // Outside 0 to 100 the points are not clamped, 6.06 being shown as 6,1, but the degree falls
    // back to the first.
    QTest::newRow("poza skalą: pierwszy stopień") << trzy << 101 << u"Tekst.  (6,1 pkt. - s1)"_s;
    QTest::newRow("brak punktów") << trzy << -1 << u"Tekst.  (-0,1 pkt. - s1)"_s;
    QTest::newRow("skala bez stopni") << Skala({}) << 50 << u"Tekst.  (50,0 pkt. - )"_s;
}

void TestWyrazenia::liniaWyrazenia()
{
    QFETCH(SkalaSchematu, skala);
    QFETCH(int, procent);
    QFETCH(QString, linia);
    QCOMPARE(LiniaWyrazenia(u"Tekst. "_s, procent, skala), linia);
}

void TestWyrazenia::procentKoloru_data()
{
    QTest::addColumn<SkalaSchematu>("skala");
    QTest::addColumn<int>("procent");
    QTest::addColumn<int>("kolor");
    const SkalaSchematu trzy = Skala({ 43, 76, 100 });
    QTest::newRow("najniższy") << trzy << 10 << 0;
    // The result is the degree's index times 100 divided by the number of degrees less one: 50
    // falls in degree 1 of three, so 1 * 100 / 2 = 50.
    QTest::newRow("środkowy z trzech") << trzy << 50 << 50;
    QTest::newRow("najwyższy") << trzy << 100 << 100;
    // Here a percentage outside the degrees gives -1, unlike the text line, which falls back to
    // the first degree.
    QTest::newRow("poza stopniami") << trzy << 101 << -1;
    QTest::newRow("-1") << trzy << -1 << -1;
    // 1 * 100 / 8 = 12.5 goes to the even 12, 3 * 100 / 8 = 37.5 to 38.
    const SkalaSchematu dziewiec = Skala({ 10, 20, 30, 40, 50, 60, 70, 80, 100 });
    QTest::newRow("połowa do parzystej w dół") << dziewiec << 15 << 12;
    QTest::newRow("połowa do parzystej w górę") << dziewiec << 35 << 38;
    // With one degree the divisor would be 0, so there is no colour position and the result is -1.
    QTest::newRow("jeden stopień") << Skala({ 100 }) << 50 << -1;
    QTest::newRow("bez stopni") << Skala({}) << 50 << -1;
}

void TestWyrazenia::procentKoloru()
{
    QFETCH(SkalaSchematu, skala);
    QFETCH(int, procent);
    QFETCH(int, kolor);
    QCOMPARE(ProcentKoloruWyrazenia(procent, skala), kolor);
}

void TestWyrazenia::sortowanie_data()
{
    QTest::addColumn<QStringList>("teksty");
    QTest::addColumn<QList<int>>("punkty");
    QTest::addColumn<QStringList>("kolejnosc");
    QTest::newRow("więcej punktów pierwsze")
        << QStringList { u"b"_s, u"a"_s } << QList<int> { 40, 80 } << QStringList { u"a"_s, u"b"_s };
    // Equal points are ordered by text, descending, so the result does not depend on the order of
    // insertion.
    QTest::newRow("równe: większy tekst pierwszy") << QStringList { u"ala"_s, u"ola"_s,
        u"ela"_s } << QList<int> { 50, 50, 50 } << QStringList { u"ola"_s, u"ela"_s, u"ala"_s };
    QTest::newRow("-1 na końcu") << QStringList { u"x"_s, u"y"_s } << QList<int> { -1, 0 }
                                 << QStringList { u"y"_s, u"x"_s };
}

void TestWyrazenia::sortowanie()
{
    QFETCH(QStringList, teksty);
    QFETCH(QList<int>, punkty);
    QFETCH(QStringList, kolejnosc);
    ListaTekstow lista;
    for (int i = 0; i < teksty.size(); ++i)
        lista.Dodaj(teksty.at(i), TInfo(i + 1, punkty.at(i)));
    // The index is passed by reference and must follow its text through the sort: in the first row
    // b starts at 0 and ends at 1. The text is remembered beforehand because the list itself is
    // reordered.
    int sledzony = 0;
    const QString wybrany = lista.Tekst(0);
    SortujWgWartosci(lista, sledzony);
    QCOMPARE(lista.Teksty(), kolejnosc);
    QCOMPARE(lista.Tekst(sledzony), wybrany);
}

void TestWyrazenia::skalaZDokumentu()
{
    XmlDokument schemat = NowySchemat(Dzis);
    // A bound of the range that is not a number must not spoil the scale: pgora is read as 100 and
    // the degrees are still loaded.
    WezelSkale(schemat).Dziecko(0).UstawAtrybut(u"PGORA"_s, u"x"_s);
    const SkalaSchematu skala = WczytajSkale(WezelSkale(schemat), u"1"_s);
    QVERIFY(skala.element);
    QCOMPARE(skala.pdol, 0);
    QCOMPARE(skala.pgora, 100);
    QCOMPARE(skala.stopnie.Teksty(),
        (QStringList { u"poniżej oczekiwań"_s, u"zgodnie z oczekiwaniami"_s, u"powyżej oczekiwań"_s }));
    QCOMPARE(*skala.stopnie.Info(1), TInfo(1, 76));
    // An unknown id gives a scale with a null element and no degrees. It can still be used: 30 is
    // shown as 30,0 with no degree name, and the colour is -1.
    const SkalaSchematu brak = WczytajSkale(WezelSkale(schemat), u"7"_s);
    QVERIFY(!brak.element);
    QVERIFY(brak.stopnie.Pusta());
    QCOMPARE(LiniaWyrazenia(u"T "_s, 30, brak), u"T  (30,0 pkt. - )"_s);
    QCOMPARE(ProcentKoloruWyrazenia(30, brak), -1);
}

void TestWyrazenia::nieznanaSkalaZostawiaIdBiezacej()
{
    StanSchematu stan;
    stan.DokumentSchematu = NowySchemat(Dzis);
    QCOMPARE(stan.WybierzSkale(u"1"_s), u"Trójstopniowa skala naturalna"_s);
    QCOMPARE(stan.BiezacaSkala.stopnie.Liczba(), 3);
    // Choosing an unknown scale returns an empty name and empties the current scale, yet the
    // context keeps the id of the last scale found.
    QCOMPARE(stan.WybierzSkale(u"9"_s), QString());
    QVERIFY(!stan.BiezacaSkala.element);
    QVERIFY(stan.BiezacaSkala.stopnie.Pusta());
    QCOMPARE(stan.Kontekst({}).IdSkali, u"1"_s);
}

void TestWyrazenia::dodajIZmienWyrazenie()
{
    XmlDokument schemat = NowySchemat(Dzis);
    XmlWezel p = KopiaPrototypu(schemat, Prototyp::P);
    // MID holds the last id given out within this node, so the next phrase gets 5 and MID moves on
    // to 5.
    p.UstawAtrybut(u"MID"_s, u"4"_s);
    const DaneWyrazenia dane { u"#M czyta"_s, u"ćwicz"_s, u"pomóż"_s, 70 };
    QCOMPARE(DodajWyrazenie(schemat, p, dane), u"5"_s);
    QCOMPARE(p.Atrybut(u"MID"_s), u"5"_s);
    const XmlWezel w = p.Dziecko(0);
    QCOMPARE(w.Atrybut(u"ID"_s), u"5"_s);
    QCOMPARE(DaneZWyrazenia(w), dane);
    // Attribute order is the prototype's.
    QCOMPARE(w.NazwaAtrybutu(0), u"ID"_s);
    QCOMPARE(w.NazwaAtrybutu(1), u"PTS"_s);
    QCOMPARE(w.NazwaAtrybutu(3), u"T2"_s);
}

void TestWyrazenia::wklejaniePodKolejnymiId()
{
    XmlDokument zrodlo = NowySchemat(Dzis);
    XmlWezel pZrodla = KopiaPrototypu(zrodlo, Prototyp::P);
    DodajWyrazenie(zrodlo, pZrodla, { u"pierwsze"_s, {}, {}, 80 });
    DodajWyrazenie(zrodlo, pZrodla, { u"drugie"_s, {}, {}, 20 });
    KopiujDoSchowkaWyrazen(pZrodla.Dzieci());

    XmlDokument cel = NowySchemat(Dzis);
    XmlWezel p = KopiaPrototypu(cel, Prototyp::P);
    p.UstawAtrybut(u"MID"_s, u"7"_s);
    // Pasted phrases take new ids from the target's MID, here 7, whatever ids they had in the
    // source, and keep their order.
    QCOMPARE(WklejWyrazenia(cel, p, WyrazeniaWSchowku()), (QStringList { u"8"_s, u"9"_s }));
    QCOMPARE(p.Atrybut(u"MID"_s), u"9"_s);
    QCOMPARE(p.Dziecko(0).Tekst(), u"pierwsze"_s);
    QCOMPARE(p.Dziecko(1).Atrybut(u"PTS"_s), u"20"_s);
    // The clipboard keeps its phrases for the next paste.
    QCOMPARE(WklejWyrazenia(cel, p, WyrazeniaWSchowku()), (QStringList { u"10"_s, u"11"_s }));
}

void TestWyrazenia::schowekZastepowanyKazdaKopia()
{
    QVERIFY(!SchowekWyrazenPelny());
    XmlDokument schemat = NowySchemat(Dzis);
    XmlWezel p = KopiaPrototypu(schemat, Prototyp::P);
    DodajWyrazenie(schemat, p, { u"a"_s, {}, {}, 1 });
    DodajWyrazenie(schemat, p, { u"b"_s, {}, {}, 2 });
    KopiujDoSchowkaWyrazen(p.Dzieci());
    // The second copy replaces the first instead of adding to it, so one phrase is left and not
    // three.
    KopiujDoSchowkaWyrazen({ p.Dziecko(1) });
    QVERIFY(SchowekWyrazenPelny());
    QCOMPARE(WyrazeniaWSchowku().size(), 1);
    QCOMPARE(WyrazeniaWSchowku().constFirst().Tekst(), u"b"_s);
    // The copies do not depend on the document they came from.
    p.UsunDzieci();
    QCOMPARE(WyrazeniaWSchowku().constFirst().Tekst(), u"b"_s);
}

void TestWyrazenia::oczekiwaniaGalezi()
{
    KontekstSchematu kontekst;
    kontekst.IdSkali = u"1"_s;
    XmlDokument schemat = NowySchemat(Dzis);
    XmlWezel korzen = WezelKorzenia(schemat);
    XmlWezel a = DodajPodgalaz(schemat, korzen, kontekst);
    DodajPodgalaz(schemat, korzen, kontekst);
    DodajPodgalaz(schemat, a, kontekst);
    DodajPodgalaz(schemat, a, kontekst);
    const QString poziom = DodajPoziom(schemat, u"I"_s, kontekst);
    PPoziomu(Podgalaz(a, 0), poziom).UstawAtrybut(u"OST"_s, u"T:pierwsze. "_s);
    // No text follows the T, yet the branch still goes through the expander with an empty
    // template, which leaves the bare <m+> in the expected result.
    PPoziomu(Podgalaz(a, 1), poziom).UstawAtrybut(u"OST"_s, u"T"_s);
    PPoziomu(Podgalaz(korzen, 1), poziom).UstawAtrybut(u"OST"_s, u"T:trzecie"_s);
    const RozwijanieZnaczace rozwijanie;
    const XmlWezel oceniani;
    // One flag through the walk: only the first text starts without it.
    QCOMPARE(OczekiwaniaGalezi(korzen, poziom, oceniani, &rozwijanie), u"<m>pierwsze. <m+><m+>trzecie"_s);
    // A new call starts with a fresh flag, so the text that carried a + in the walk from the root
    // has none here.
    QCOMPARE(OczekiwaniaGalezi(Podgalaz(korzen, 1), poziom, oceniani, &rozwijanie), u"<m>trzecie"_s);
    QCOMPARE(OczekiwaniaGalezi(korzen, u"9"_s, oceniani, &rozwijanie), QString());
    // Without an expander the texts are joined as they are stored.
    QCOMPARE(OczekiwaniaGalezi(a, poziom, oceniani, nullptr), u"pierwsze. "_s);
}

void TestWyrazenia::przesunGalaz_data()
{
    QTest::addColumn<int>("ktora");
    QTest::addColumn<bool>("wGore");
    QTest::addColumn<bool>("przesunieta");
    QTest::addColumn<QString>("kolejnosc");
    QTest::newRow("druga w górę") << 1 << true << true << u"BAC"_s;
    QTest::newRow("pierwsza w górę") << 0 << true << false << u"ABC"_s;
    QTest::newRow("druga w dół") << 1 << false << true << u"ACB"_s;
    QTest::newRow("ostatnia w dół") << 2 << false << false << u"ABC"_s;
    // The value -1 stands for the root itself, which has no siblings to change places with.
    QTest::newRow("korzeń") << -1 << true << false << u"ABC"_s;
}

void TestWyrazenia::przesunGalaz()
{
    QFETCH(int, ktora);
    QFETCH(bool, wGore);
    QFETCH(bool, przesunieta);
    QFETCH(QString, kolejnosc);
    XmlDokument schemat = NowySchemat(Dzis);
    XmlWezel korzen = WezelKorzenia(schemat);
    for (const QString& nazwa : { u"A"_s, u"B"_s, u"C"_s })
        DodajPodgalaz(schemat, korzen, {}).UstawAtrybut(u"NAZWA"_s, nazwa);
    const XmlWezel galaz = ktora < 0 ? korzen : Podgalaz(korzen, ktora);
    QCOMPARE(PrzesunGalaz(galaz, wGore), przesunieta);
    QString wynik;
    // The order is read back from the tree, so a refused move must also leave the branches
    // untouched.
    for (const XmlWezel& g : WezlyGL(korzen))
        wynik += g.Atrybut(u"NAZWA"_s);
    QCOMPARE(wynik, kolejnosc);
}

TERVINA_TEST_MAIN(TestWyrazenia)
#include "tst_wyrazenia.moc"
