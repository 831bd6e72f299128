/*
 * Checks copying a branch of an XML schema into a clipboard and pasting it into the same or
 * another schema, along with the matching of levels and scales that the paste relies on. Before
 * each run init builds a source and a target schema; a paste test copies a branch, calls
 * WklejGalaz with scripted dialogs and prepared answers, then compares the result, the questions
 * asked and the XML left behind. The remaining tests call the matching, comparing, naming and
 * data-loss functions directly, often on small XML texts. The clipboard is reached through free
 * functions and so is shared by the tests, which is why cleanup empties it after each run.
 */
#include "fikstury.h"
#include "regulyschematu.h"
#include "testsrodowisko.h"

#include "core/program/srodowisko.h"
#include "core/xml/dokument.h"
#include "core/xml/prototypy.h"
#include "schema/dodatkischematu.h"
#include "schema/mapowanieschematu.h"
#include "schema/schowekgalezi.h"
#include "schema/skalaocen.h"

using namespace Qt::StringLiterals;

namespace {

// A fixed date keeps the built schemas independent of the day on which the tests run.
const QDate Dzis(2024, 3, 5);

// Child 0 of a branch is its PTY and child 1 its GL, as in the trees written out in
// utrataDanych_data; i counts the branches inside GL from zero.
XmlWezel Podgalaz(const XmlWezel& galaz, int i) { return galaz.Dziecko(1).Dziecko(i); }

// The handle is taken by value, but it refers to the same node, so the name lands in the document
// even where the caller drops the result.
XmlWezel Nazwana(XmlWezel galaz, const QString& nazwa)
{
    galaz.UstawAtrybut(u"NAZWA"_s, nazwa);
    return galaz;
}

// A scale of that name and point range with the degrees' names and bounds.
DaneSkali Dane(const QString& nazwa, int pgora, const QStringList& nazwy, const QStringList& gory)
{
    // The two lists run in parallel: degree i has the name nazwy[i] and the upper bound gory[i].
    // Fields not set here keep the defaults of DaneSkali.
    DaneSkali dane;
    dane.nazwa = nazwa;
    dane.pgora = pgora;
    dane.nazwy = nazwy;
    dane.gory = gory;
    return dane;
}

QString DodajSkaleTestowa(XmlDokument& schemat, const DaneSkali& dane)
{
    // The copy is filled before it is added; DodajSkale then settles its id, which is 2 for the
    // first scale added to a schema that starts with scale 1.
    XmlWezel skala = KopiaPrototypu(schemat, Prototyp::SO);
    ZapiszSkale(skala, dane);
    return DodajSkale(schemat, skala);
}

DaneSkali PunktyDoSzesciu()
{
    return Dane(u"Punkty 0-6"_s, 6, { u"mało"_s, u"dużo"_s }, { u"50"_s, u"100"_s });
}

// Values come in the order of the nodes, so comparing the result with a list checks the order as
// well as the content.
QStringList Atrybuty(const QList<XmlWezel>& wezly, const QString& atrybut)
{
    QStringList wartosci;
    for (const XmlWezel& w : wezly)
        wartosci << w.Atrybut(atrybut);
    return wartosci;
}

// What every paste must leave: the two level rules and unique ids in the
// target, and every P of the pasted subtree naming a level of the target,
// every assessing one a scale of the target.
QString NaruszenieWklejenia(const XmlDokument& schemat, const XmlWezel& wklejona)
{
    // An empty text means that no rule is broken; otherwise the first violation found is returned,
    // ready to be shown by QVERIFY2.
    const QString regula = NaruszenieRegul(schemat);
    if (!regula.isEmpty())
        return regula;
    // PoddrzewoGalezi yields the pasted branch itself as well as its descendants, so the top
    // branch is checked too.
    for (const XmlWezel& g : PoddrzewoGalezi(wklejona))
        for (const XmlWezel& p : WezlyPTY(g)) {
            // An id carried over from the source without mapping shows up here, unless the target
            // happens to have the same id; the tests therefore also compare the exact ids
            // expected.
            if (!ZnajdzWezelWgId(WezelPunkty(schemat), p.Atrybut(u"ID"_s)))
                return g.Atrybut(u"NAZWA"_s) + u": poziom spoza schematu "_s + p.Atrybut(u"ID"_s);
            // OST "N" marks a summary entry, whose scale is not looked at; any other value counts
            // as assessing and needs a scale present in the target.
            if (p.Atrybut(u"OST"_s) != u"N"_s && !ZnajdzWezelWgId(WezelSkale(schemat), p.Atrybut(u"SO"_s)))
                return g.Atrybut(u"NAZWA"_s) + u": skala spoza schematu "_s + p.Atrybut(u"SO"_s);
        }
    return {};
}

// The mapping dialogs of a test: each records the rows it was shown and
// gives them with the decisions prepared for the source ids (a row with
// none keeps its own), or cancels.
struct DialogiSkryptowe {
    // Keyed by source id; the value is a target id, "+" to create the item or "x" to skip it.
    QHash<QString, QString> poziomy;
    QHash<QString, QString> skale;
    bool anulujPoziomy = false;
    bool anulujSkale = false;
    QList<MapowanieSchematu> pokazanePoziomy;
    QList<MapowanieSchematu> pokazaneSkale;

    // The returned dialogs refer to the fields of this object and record into them, so the object
    // must outlive the paste.
    DialogiWklejania Dialogi()
    {
        // The flag comes in by reference because the inner lambda captures it by reference: a bool
        // passed by value would be gone once this lambda returned.
        const auto dialog = [](const QHash<QString, QString>& decyzje, const bool& anuluj,
                                QList<MapowanieSchematu>& pokazane) -> DialogMapowania {
            return [&decyzje, &anuluj, &pokazane](const MapowanieSchematu& mapowanie, const XmlWezel&,
                       const XmlWezel&) -> std::optional<MapowanieSchematu> {
                // Recorded before the cancel check, so a cancelled dialog still counts as shown.
                pokazane << mapowanie;
                if (anuluj)
                    return std::nullopt;
                MapowanieSchematu wynik = mapowanie;
                // The row's own decision is the fallback of value(), so a source id without a
                // prepared answer accepts what the matching offered.
                for (WierszMapowania& wiersz : wynik.wiersze)
                    wiersz.decyzja = decyzje.value(wiersz.idZrodla, wiersz.decyzja);
                return wynik;
            };
        };
        return { dialog(poziomy, anulujPoziomy, pokazanePoziomy), dialog(skale, anulujSkale, pokazaneSkale) };
    }
};

} // namespace

// Qt Test calls init and cleanup around every data row, so each row gets newly built schemas. The
// _data slots run before init, which is why their rows hold plain values and ids rather than nodes
// of the two schemas.
class TestSchowekGalezi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void kopiowanieDoSchowka();
    void wklejenieWTenSamSchemat();
    void wklejenie_data();
    void wklejenie();
    void przerwanie_data();
    void przerwanie();
    void nieznanyPoziomPominiety();
    void utrataDanych_data();
    void utrataDanych();

    void dopasowaniePoziomow_data();
    void dopasowaniePoziomow();
    void poziomyDoWyboru();
    void porownanieSkal_data();
    void porownanieSkal();
    void dopasowanieSkal();
    void tekstyWierszy();
    void wolnaNazwa_data();
    void wolnaNazwa();

private:
    // The source: the root with X (Y with Z below it, and W) and Q; the
    // levels "Klasa I" (1, leaves on scale 1), "Klasa II" (2, leaves on the
    // scale "Punkty 0-6", id 2) and "Klasa III" (3, without X); Z has
    // expectations and two phrases at level 1, a phrase at level 2. Scale 3
    // is used by nobody.
    void ZbudujZrodlo();
    // The target: the root with K and L; the levels "Inny" (1) and "Klasa I"
    // (2); the scales "Sześć" (1: 0..6 points, other degrees than the
    // source's "Punkty 0-6"), "Punkty 0-6" (2: 0..10 points) and the
    // default three-degree scale (3). K is out of "Inny" and has
    // expectations and a phrase at "Klasa I".
    void ZbudujCel();
    // Looked up at each call and relying on ZbudujZrodlo adding X first below the root; it cannot
    // be used once a test has replaced zrodlo.
    XmlWezel X() const { return Podgalaz(WezelKorzenia(zrodlo), 0); }
    // Pasting below K does not move K itself, so this finds the same branch before and after.
    XmlWezel K() const { return Podgalaz(WezelKorzenia(cel), 0); }

    // Holds the answers prepared in odpowiedzi and the questions asked, which WezPytania returns;
    // each test starts with a new one.
    std::unique_ptr<KomunikatyTestowe> komunikaty;
    // IdSkali names the scale given to the leaves when a level is added.
    KontekstSchematu kontekst;
    XmlDokument zrodlo;
    XmlDokument cel;
};

void TestSchowekGalezi::initTestCase()
{
    // Must come before the first KopiaPrototypu, which the schema builders reach through
    // DodajSkaleTestowa.
    UtworzPrototypyWezlow();
    // The separator belongs to the shared program settings; setting it here keeps the tests
    // independent of the machine's locale.
    Program().SeparatorDziesietny = QLatin1Char(',');
}

void TestSchowekGalezi::init()
{
    komunikaty = KomunikatyTestowe::Nowe();
    kontekst = KontekstSchematu();
    // Scale 1 is the one a new schema starts with. The id has to be set before the builders run,
    // because they pass this context on.
    kontekst.IdSkali = u"1"_s;
    ZbudujZrodlo();
    ZbudujCel();
}

void TestSchowekGalezi::cleanup()
{
    komunikaty.reset();
    // Without this kopiowanieDoSchowka, which begins by expecting an empty clipboard, would depend
    // on the tests run before it.
    OproznijSchowekGalezi();
}

void TestSchowekGalezi::ZbudujZrodlo()
{
    zrodlo = NowySchemat(Dzis);
    XmlWezel korzen = WezelKorzenia(zrodlo);
    // The branches are made before the levels, so each DodajPoziom below gives its level to the
    // whole tree at once.
    XmlWezel x = Nazwana(DodajPodgalaz(zrodlo, korzen, kontekst), u"X"_s);
    Nazwana(DodajPodgalaz(zrodlo, korzen, kontekst), u"Q"_s);
    XmlWezel y = Nazwana(DodajPodgalaz(zrodlo, x, kontekst), u"Y"_s);
    Nazwana(DodajPodgalaz(zrodlo, x, kontekst), u"W"_s);
    const XmlWezel z = Nazwana(DodajPodgalaz(zrodlo, y, kontekst), u"Z"_s);
    // Gets id 2 and has to exist before "Klasa II" is added, since that level's leaves refer to
    // it.
    DodajSkaleTestowa(zrodlo, PunktyDoSzesciu());
    // Unused on purpose: kopiowanieDoSchowka checks that scale 3 stays out of the clipboard while
    // the MID of 3 is kept.
    DodajSkaleTestowa(zrodlo, Dane(u"Nieużywana"_s, 100, { u"jeden"_s }, { u"100"_s }));
    DodajPoziom(zrodlo, u"Klasa I"_s, kontekst);
    // Working on a copy leaves the shared context at scale 1, which "Klasa III" and the target
    // still need.
    KontekstSchematu drugaSkala = kontekst;
    drugaSkala.IdSkali = u"2"_s;
    DodajPoziom(zrodlo, u"Klasa II"_s, drugaSkala);
    DodajPoziom(zrodlo, u"Klasa III"_s, kontekst);
    // The 2 is a position counted from zero, not an id: it picks "Klasa III", whose id is 3, and
    // takes X with its descendants out of it.
    ZmienPoziomGalezi(zrodlo, x, 2, false, false, kontekst);
    // PPoziomu looks the entry up by level id, so the data can be written only after the levels
    // exist.
    XmlWezel p = PPoziomu(z, u"1"_s);
    p.UstawAtrybut(u"OST"_s, u"T:#M liczy"_s);
    DodajWyrazenie(zrodlo, p, { u"#M liczy do 10"_s, {}, {}, 40 });
    DodajWyrazenie(zrodlo, p, { u"#M liczy do 100"_s, {}, {}, 90 });
    DodajWyrazenie(zrodlo, PPoziomu(z, u"2"_s), { u"#M mnoży"_s, {}, {}, 70 });
    // A failed check returns from this helper only; init still goes on to build the target, and Qt
    // Test then skips the test function.
    QVERIFY2(NaruszenieRegul(zrodlo).isEmpty(), qPrintable(NaruszenieRegul(zrodlo)));
}

void TestSchowekGalezi::ZbudujCel()
{
    cel = NowySchemat(Dzis);
    XmlWezel korzen = WezelKorzenia(cel);
    XmlWezel k = Nazwana(DodajPodgalaz(cel, korzen, kontekst), u"K"_s);
    Nazwana(DodajPodgalaz(cel, korzen, kontekst), u"L"_s);
    // An untouched schema serves as the source of the default scale, because the one in the target
    // is overwritten next.
    const XmlDokument wzor = NowySchemat(Dzis);
    // Rewritten in place, so "Sześć" keeps id 1, the scale that kontekst names.
    ZapiszSkale(WezelSkale(cel).Dziecko(0),
        Dane(u"Sześć"_s, 6, { u"słabo"_s, u"średnio"_s, u"dobrze"_s }, { u"30"_s, u"60"_s, u"100"_s }));
    XmlWezel dziesiec = KopiaPrototypu(cel, Prototyp::SO);
    ZapiszSkale(dziesiec, PunktyDoSzesciu());
    // Same name as the source's scale but another point range: a match by name alone would be
    // wrong, and creating the source's scale here runs into a name already taken.
    dziesiec.UstawAtrybut(u"PGORA"_s, u"10"_s);
    DodajSkale(cel, dziesiec);
    // The imported node still carries id 1; DodajSkale gives it 3, so identical scales have
    // different ids in source and target and the mapping of ids becomes visible.
    DodajSkale(cel, cel.Importuj(WezelSkale(wzor).Dziecko(0)));
    DodajPoziom(cel, u"Inny"_s, kontekst);
    DodajPoziom(cel, u"Klasa I"_s, kontekst);
    // Position 0 is "Inny", id 1. K thus lacks a level that a paste can bring in, as the row
    // "poziom na istniejący" does.
    ZmienPoziomGalezi(cel, k, 0, false, false, kontekst);
    XmlWezel p = PPoziomu(k, u"2"_s);
    p.UstawAtrybut(u"OST"_s, u"T:#M pisze"_s);
    // The phrase and the expectations above are the data that a paste at "Klasa I" would remove,
    // and so the reason for the question in wklejenie.
    DodajWyrazenie(cel, p, { u"#M pisze ładnie"_s, {}, {}, 60 });
    QVERIFY2(NaruszenieRegul(cel).isEmpty(), qPrintable(NaruszenieRegul(cel)));
}

void TestSchowekGalezi::kopiowanieDoSchowka()
{
    QVERIFY(!SchowekGaleziPelny());
    QVERIFY(!SchowekGalezi().galaz);
    KopiujDoSchowkaGalezi(zrodlo, X());
    QVERIFY(SchowekGaleziPelny());
    const ZawartoscSchowkaGalezi schowek = SchowekGalezi();
    QCOMPARE(schowek.galaz.Xml(), X().Xml());
    // Only what the subtree uses, under the ids and MID of the source.
    QCOMPARE(IdDzieci(schowek.poziomy), (QStringList { u"1"_s, u"2"_s }));
    // MID stays 3 although the highest id copied is 2, because "Klasa III" is left out for X.
    QCOMPARE(schowek.poziomy.Atrybut(u"MID"_s), u"3"_s);
    QCOMPARE(IdDzieci(schowek.skale), (QStringList { u"1"_s, u"2"_s }));
    QCOMPARE(schowek.skale.Atrybut(u"MID"_s), u"3"_s);
    // The source still has its three scales, so the trimming was done on the clipboard's copy.
    QCOMPARE(IdDzieci(WezelSkale(zrodlo)).size(), 3);

    // The copy outlives its schema; the next copy replaces it.
    zrodlo = XmlDokument();
    QCOMPARE(SchowekGalezi().galaz.Atrybut(u"NAZWA"_s), u"X"_s);
    KopiujDoSchowkaGalezi(cel, K());
    QCOMPARE(SchowekGalezi().galaz.Atrybut(u"NAZWA"_s), u"K"_s);
    // K is out of "Inny" and its remaining level uses scale 1, so one level and one scale are
    // enough.
    QCOMPARE(IdDzieci(SchowekGalezi().poziomy), QStringList { u"2"_s });
    QCOMPARE(IdDzieci(SchowekGalezi().skale), QStringList { u"1"_s });
}

void TestSchowekGalezi::wklejenieWTenSamSchemat()
{
    KopiujDoSchowkaGalezi(zrodlo, X());
    DialogiSkryptowe dialogi;
    // Any dialog shown would cancel the paste, so the result Wklejono already proves that nothing
    // was asked.
    dialogi.anulujPoziomy = dialogi.anulujSkale = true;
    const XmlWezel q = Podgalaz(WezelKorzenia(zrodlo), 1);
    const QByteArray poziomy = WezelPunkty(zrodlo).Xml();
    const QByteArray skale = WezelSkale(zrodlo).Xml();
    // The second pass pastes into a Q that is already a summary branch with one child; the new
    // branch takes the next id and MID of Q's list follows it: 1, then 2.
    for (const QString& id : { u"1"_s, u"2"_s }) {
        const WynikWklejania wynik = WklejGalaz(zrodlo, q, SchowekGalezi(), dialogi.Dialogi(), kontekst);
        QCOMPARE(int(wynik.koniec), int(KoniecWklejania::Wklejono));
        QCOMPARE(wynik.galaz.Atrybut(u"ID"_s), id);
        QCOMPARE(WezelGL(q).Atrybut(u"MID"_s), id);
        QVERIFY2(NaruszenieWklejenia(zrodlo, wynik.galaz).isEmpty(),
            qPrintable(NaruszenieWklejenia(zrodlo, wynik.galaz)));
        // Every level and scale paired with itself.
        XmlWezel kopia = wynik.galaz.Klonuj();
        kopia.UstawAtrybut(u"ID"_s, X().Atrybut(u"ID"_s));
        QCOMPARE(kopia.Xml(), X().Xml());
    }
    QVERIFY(dialogi.pokazanePoziomy.isEmpty());
    QVERIFY(dialogi.pokazaneSkale.isEmpty());
    QCOMPARE(WezelPunkty(zrodlo).Xml(), poziomy);
    QCOMPARE(WezelSkale(zrodlo).Xml(), skale);
    // Q turned summary where X is, and stays assessing in "Klasa III".
    QCOMPARE(Atrybuty(WezlyPTY(q), u"OST"_s), (QStringList { u"N"_s, u"N"_s, u"T:"_s }));
    // Q held no expectations or phrases, so turning it into a summary branch loses nothing and
    // needs no consent.
    QVERIFY(komunikaty->WezPytania().isEmpty());
}

void TestSchowekGalezi::wklejenie_data()
{
    QTest::addColumn<QString>("poziom"); // the decision for "Klasa II"
    QTest::addColumn<QString>("skala"); // for "Punkty 0-6"; empty keeps the offer
    QTest::addColumn<QStringList>("poziomy"); // the target's levels after
    QTest::addColumn<QStringList>("poziomyX"); // the level ids of X
    QTest::addColumn<QString>("skalaZ"); // Z's scale at "Klasa II"'s level
    QTest::addColumn<QStringList>("skale"); // the target's scales after
    QTest::addColumn<bool>("pytanoOSkale");

    const QStringList poziomyCelu { u"Inny"_s, u"Klasa I"_s };
    const QStringList skaleCelu { u"Sześć"_s, u"Punkty 0-6"_s, u"Trójstopniowa skala naturalna"_s };
    // "Klasa II" is created as level 3 and the offered scale is accepted. That is "Sześć", id 1,
    // which shares the range 0..6, so no scale is added.
    QTest::newRow("nowy poziom, skala podobna")
        << u"+"_s << QString() << poziomyCelu + QStringList { u"Klasa II"_s }
        << QStringList { u"2"_s, u"3"_s } << u"1"_s << skaleCelu << true;
    // The name "Punkty 0-6" is taken in the target, so the created scale gets id 4 and the suffix
    // (2).
    QTest::newRow("nowy poziom, nowa skala pod wolną nazwą")
        << u"+"_s << u"+"_s << poziomyCelu + QStringList { u"Klasa II"_s } << QStringList { u"2"_s, u"3"_s }
        << u"4"_s << skaleCelu + QStringList { u"Punkty 0-6 (2)"_s } << true;
    // The user may pick a scale other than the one offered, even one with a different range: here
    // id 2, with 0..10 points.
    QTest::newRow("nowy poziom, skala o innym zakresie")
        << u"+"_s << u"2"_s << poziomyCelu + QStringList { u"Klasa II"_s } << QStringList { u"2"_s, u"3"_s }
        << u"2"_s << skaleCelu << true;
    // Its scale is then used by nothing pasted, so nothing is asked of it.
    QTest::newRow("poziom pominięty")
        << u"x"_s << QString() << poziomyCelu << QStringList { u"2"_s } << QString() << skaleCelu << false;
    // "Klasa II" goes to "Inny", id 1. The expected ids are 2 then 1, since the entries keep the
    // source's order rather than the target's.
    QTest::newRow("poziom na istniejący") << u"1"_s << QString() << poziomyCelu
                                          << QStringList { u"2"_s, u"1"_s } << u"1"_s << skaleCelu << true;
}

void TestSchowekGalezi::wklejenie()
{
    QFETCH(QString, poziom);
    QFETCH(QString, skala);
    QFETCH(QStringList, poziomy);
    QFETCH(QStringList, poziomyX);
    QFETCH(QString, skalaZ);
    QFETCH(QStringList, skale);
    QFETCH(bool, pytanoOSkale);

    KopiujDoSchowkaGalezi(zrodlo, X());
    // Taken after copying, so the last check shows that pasting elsewhere leaves the source as it
    // was.
    const QByteArray przedWklejeniem = zrodlo.Xml();
    DialogiSkryptowe dialogi;
    dialogi.poziomy[u"2"_s] = poziom;
    if (!skala.isEmpty())
        dialogi.skale[u"2"_s] = skala;
    // K has data at "Klasa I", which X brings along, so exactly one question about the loss is
    // expected and agreed to.
    komunikaty->odpowiedzi << Odpowiedz::Tak;
    const WynikWklejania wynik = WklejGalaz(cel, K(), SchowekGalezi(), dialogi.Dialogi(), kontekst);

    QCOMPARE(int(wynik.koniec), int(KoniecWklejania::Wklejono));
    QCOMPARE(komunikaty->WezPytania(), QStringList { PytanieUtratyPrzyWklejaniu });
    // "Klasa I" paired by name; "Klasa II" asked.
    QCOMPARE(dialogi.pokazanePoziomy.size(), 1);
    // The offer is recorded before the prepared decision replaces it, so it is "+" in each data
    // row.
    QCOMPARE(
        dialogi.pokazanePoziomy.constFirst().wiersze, (QList<WierszMapowania> { { u"2"_s, DecyzjaUtworz } }));
    QCOMPARE(dialogi.pokazanePoziomy.constFirst().pary,
        (QList<std::pair<QString, QString>> { { u"1"_s, u"2"_s } }));
    QCOMPARE(dialogi.pokazaneSkale.size(), pytanoOSkale ? 1 : 0);
    // Source scale 2 is offered target scale 1 because the ranges match; the scale of the same
    // name has another range and is passed over.
    if (pytanoOSkale)
        QCOMPARE(dialogi.pokazaneSkale.constFirst().wiersze, (QList<WierszMapowania> { { u"2"_s, u"1"_s } }));

    QCOMPARE(NazwyPoziomow(cel), poziomy);
    QCOMPARE(NazwySkal(cel), skale);
    QCOMPARE(wynik.galaz.Rodzic(), WezelGL(K()));
    QCOMPARE(wynik.galaz.Atrybut(u"ID"_s), u"1"_s);
    QCOMPARE(
        Atrybuty(PoddrzewoGalezi(wynik.galaz), u"NAZWA"_s), (QStringList { u"X"_s, u"Y"_s, u"Z"_s, u"W"_s }));
    // Mapping changes level and scale ids, while the branch ids below K stay those of X.
    QCOMPARE(Atrybuty(PoddrzewoGalezi(wynik.galaz), u"ID"_s), Atrybuty(PoddrzewoGalezi(X()), u"ID"_s));
    QCOMPARE(Atrybuty(WezlyPTY(wynik.galaz), u"ID"_s), poziomyX);
    const XmlWezel z = Podgalaz(Podgalaz(wynik.galaz, 0), 0);
    // "Klasa I" with the identical three-degree scale, now id 3.
    QCOMPARE(PPoziomu(z, u"2"_s).Atrybut(u"SO"_s), u"3"_s);
    QCOMPARE(TekstyWyrazen(PPoziomu(z, u"2"_s)), (QStringList { u"#M liczy do 10"_s, u"#M liczy do 100"_s }));
    QCOMPARE(PPoziomu(z, u"2"_s).Atrybut(u"OST"_s), u"T:#M liczy"_s);
    // With "Klasa II" skipped X has one level left and there is no second entry to check.
    if (poziomyX.size() > 1) {
        const XmlWezel p = PPoziomu(z, poziomyX.at(1));
        QCOMPARE(p.Atrybut(u"SO"_s), skalaZ);
        QCOMPARE(TekstyWyrazen(p), QStringList { u"#M mnoży"_s });
        // Child 1 is W, a leaf without data: its scale must be mapped just like that of Z.
        QCOMPARE(PPoziomu(Podgalaz(wynik.galaz, 1), poziomyX.at(1)).Atrybut(u"SO"_s), skalaZ);
    }
    // Name and id are the two differences allowed between the created scale and the one in the
    // clipboard, so both are evened out before the XML is compared.
    if (skala == DecyzjaUtworz)
        QCOMPARE(ZnajdzWezelWgId(WezelSkale(cel), u"4"_s).Xml().replace("Punkty 0-6 (2)", "Punkty 0-6"),
            ZnajdzWezelWgId(SchowekGalezi().skale, u"2"_s).Xml().replace("ID=\"2\"", "ID=\"4\""));

    // K is a summary branch, without its data, at every level of X.
    for (const QString& id : poziomyX) {
        QCOMPARE(PPoziomu(K(), id).Atrybut(u"OST"_s), u"N"_s);
        QCOMPARE(PPoziomu(K(), id).LiczbaDzieci(), 0);
    }
    // K was out of "Inny" and joins it only if X brings that level. With three levels and X in 2
    // and 3, K has 3 - 1 = 2 entries; when X is put on level 1, K has both of the two.
    QCOMPARE(WezlyPTY(K()).size(), NazwyPoziomow(cel).size() - (poziomyX.contains(u"1"_s) ? 0 : 1));
    QVERIFY2(
        NaruszenieWklejenia(cel, wynik.galaz).isEmpty(), qPrintable(NaruszenieWklejenia(cel, wynik.galaz)));
    QCOMPARE(zrodlo.Xml(), przedWklejeniem);
}

void TestSchowekGalezi::przerwanie_data()
{
    QTest::addColumn<bool>("anulujPoziomy");
    QTest::addColumn<bool>("anulujSkale");
    QTest::addColumn<bool>("zgoda");
    QTest::addColumn<int>("koniec");
    QTest::addColumn<int>("nowePoziomy");
    QTest::addColumn<int>("noweSkale");

    QTest::newRow("anulowane poziomy") << true << false << false << int(KoniecWklejania::Anulowano) << 0 << 0;
    // Levels are settled before the scale dialog opens, so "Klasa II" has already been created
    // when the scales are cancelled.
    QTest::newRow("anulowane skale") << false << true << false << int(KoniecWklejania::Anulowano) << 1 << 0;
    // Consent is asked for after both mappings, so a refusal leaves one new level and one new
    // scale.
    QTest::newRow("odmowa utraty danych")
        << false << false << false << int(KoniecWklejania::Odmowiono) << 1 << 1;
}

void TestSchowekGalezi::przerwanie()
{
    QFETCH(bool, anulujPoziomy);
    QFETCH(bool, anulujSkale);
    QFETCH(bool, zgoda);
    QFETCH(int, koniec);
    QFETCH(int, nowePoziomy);
    QFETCH(int, noweSkale);

    KopiujDoSchowkaGalezi(zrodlo, X());
    const QByteArray galezie = WezelKorzenia(cel).Xml();
    const int poziomy = NazwyPoziomow(cel).size();
    const int skale = NazwySkal(cel).size();
    DialogiSkryptowe dialogi;
    dialogi.anulujPoziomy = anulujPoziomy;
    dialogi.anulujSkale = anulujSkale;
    // Accepting the offer would pair the scale with "Sześć" and create nothing; creating it makes
    // the refusal row show that a new scale stays as well.
    dialogi.skale[u"2"_s] = DecyzjaUtworz;
    // An answer is prepared only where the question is reached; a cancelled dialog ends the paste
    // before it.
    if (!anulujPoziomy && !anulujSkale)
        komunikaty->odpowiedzi << (zgoda ? Odpowiedz::Tak : Odpowiedz::Nie);
    const WynikWklejania wynik = WklejGalaz(cel, K(), SchowekGalezi(), dialogi.Dialogi(), kontekst);

    QCOMPARE(int(wynik.koniec), koniec);
    QCOMPARE(komunikaty->WezPytania(),
        anulujPoziomy || anulujSkale ? QStringList() : QStringList { PytanieUtratyPrzyWklejaniu });
    QVERIFY(!wynik.galaz);
    QCOMPARE(wynik.nowePoziomy.size(), nowePoziomy);
    QCOMPARE(wynik.noweSkale.size(), noweSkale);
    // Reports a change even though nothing was pasted, so a caller must not take a cancelled or
    // refused paste for an untouched schema.
    QCOMPARE(wynik.Zmieniono(), nowePoziomy + noweSkale > 0);
    // What the mapping created stays; the tree changed only by the new
    // level's P in every branch.
    QCOMPARE(NazwyPoziomow(cel).size(), poziomy + nowePoziomy);
    QCOMPARE(NazwySkal(cel).size(), skale + noweSkale);
    QCOMPARE(WezlyGL(K()).size(), 0);
    // K still has its phrase, so its data is not removed before consent is given.
    QCOMPARE(TekstyWyrazen(PPoziomu(K(), u"2"_s)), QStringList { u"#M pisze ładnie"_s });
    if (nowePoziomy == 0)
        QCOMPARE(WezelKorzenia(cel).Xml(), galezie);
    QVERIFY2(NaruszenieRegul(cel).isEmpty(), qPrintable(NaruszenieRegul(cel)));
}

void TestSchowekGalezi::nieznanyPoziomPominiety()
{
    // A P left behind by a level its file no longer has: id 2, which the
    // target gives to a level of its own.
    XmlDokument schemat = NowySchemat(Dzis);
    XmlWezel x = Nazwana(DodajPodgalaz(schemat, WezelKorzenia(schemat), kontekst), u"X"_s);
    DodajPoziom(schemat, u"A"_s, kontekst);
    // The clone gives X an entry for level 2 while its schema has just "A", id 1.
    XmlWezel obcy = WezelPTY(x).DodajDziecko(PPoziomu(x, u"1"_s).Klonuj());
    obcy.UstawAtrybut(u"ID"_s, u"2"_s);
    KopiujDoSchowkaGalezi(schemat, x);
    XmlDokument docelowy = NowySchemat(Dzis);
    DodajPoziom(docelowy, u"A"_s, kontekst);
    DodajPoziom(docelowy, u"B"_s, kontekst);
    const XmlWezel korzen = WezelKorzenia(docelowy);

    DialogiSkryptowe dialogi;
    // A row made for the unknown level would open the dialog and end the paste as cancelled.
    dialogi.anulujPoziomy = dialogi.anulujSkale = true;
    const WynikWklejania wynik = WklejGalaz(docelowy, korzen, SchowekGalezi(), dialogi.Dialogi(), kontekst);
    QCOMPARE(int(wynik.koniec), int(KoniecWklejania::Wklejono));
    QVERIFY(dialogi.pokazanePoziomy.isEmpty());
    // Id 2 exists in the target as "B", so copying the entry with its id would have put X into an
    // unrelated level.
    QCOMPARE(Atrybuty(WezlyPTY(wynik.galaz), u"ID"_s), QStringList { u"1"_s });
    // The root turns summary at "A", where X was pasted, and stays assessing at "B", which X did
    // not enter.
    QCOMPARE(Atrybuty(WezlyPTY(korzen), u"OST"_s), (QStringList { u"N"_s, u"T:"_s }));
    QVERIFY2(NaruszenieWklejenia(docelowy, wynik.galaz).isEmpty(),
        qPrintable(NaruszenieWklejenia(docelowy, wynik.galaz)));
}

void TestSchowekGalezi::utrataDanych_data()
{
    QTest::addColumn<QString>("galezie"); // the target's tree; the target is C
    QTest::addColumn<bool>("traci");

    // Builds a root with a single child C from the entries of each; an empty pCelu means that C
    // belongs to no level.
    const auto drzewo = [](const QString& pKorzenia, const QString& pCelu) {
        return u"<G ID='0'><PTY>"_s + pKorzenia + u"</PTY><GL MID='1'><G ID='1' NAZWA='C'><PTY>"_s + pCelu
            + u"</PTY><GL MID='0'/></G></GL></G>"_s;
    };
    const QString podsumowujacy = u"<P ID='1' OST='N'/>"_s;
    // Text after "T:" is an expectation and counts as data, whereas the plain "T" of the row "bez
    // danych" does not.
    QTest::newRow("z oczekiwaniami") << drzewo(podsumowujacy, u"<P ID='1' OST='T:liczy'/>"_s) << true;
    QTest::newRow("z wyrażeniem") << drzewo(
        podsumowujacy, u"<P ID='1' OST='T:'><WYR ID='1'>liczy</WYR></P>"_s)
                                  << true;
    QTest::newRow("bez danych") << drzewo(podsumowujacy, u"<P ID='1' OST='T'/>"_s) << false;
    // The pasted branch has level 1 alone, so what C holds at level 2 is not touched.
    QTest::newRow("dane w innym poziomie") << drzewo(podsumowujacy, u"<P ID='2' OST='T:liczy'/>"_s) << false;
    // A summary entry may still hold phrases, and these count as data too.
    QTest::newRow("podsumowująca z ukrytymi wyrażeniami")
        << drzewo(podsumowujacy, u"<P ID='1' OST='N'><WYR ID='1'>liczy</WYR></P>"_s) << true;
    // The target out of the level: its parent turns summary.
    QTest::newRow("oceniający przodek z danymi") << drzewo(u"<P ID='1' OST='T:liczy'/>"_s, QString()) << true;
    QTest::newRow("podsumowujący przodek") << drzewo(podsumowujacy, QString()) << false;
    // Neither C nor its parent is in level 1, so there is nothing to lose there.
    QTest::newRow("poza poziomem z przodkami") << drzewo(QString(), QString()) << false;
}

void TestSchowekGalezi::utrataDanych()
{
    QFETCH(QString, galezie);
    QFETCH(bool, traci);
    XmlDokument drzewo;
    QVERIFY(drzewo.WczytajTekst(galezie));
    XmlDokument wklejana;
    // The pasted branch is in level 1 and holds no data; the outcome therefore depends on the
    // target's tree.
    QVERIFY(wklejana.WczytajTekst(u"<G ID='5'><PTY><P ID='1' OST='T:'/></PTY><GL MID='0'/></G>"_s));
    QCOMPARE(WklejenieTraciDane(wklejana.Korzen(), Podgalaz(drzewo.Korzen(), 0)), traci);
}

void TestSchowekGalezi::dopasowaniePoziomow_data()
{
    QTest::addColumn<QString>("zrodlowe");
    QTest::addColumn<QString>("docelowe");
    QTest::addColumn<QStringList>("pary"); // "source>target"
    QTest::addColumn<QStringList>("wiersze"); // source ids, each "+"

    QTest::newRow("te same nazwy i id") << u"<PUNKTY><TI ID='1'>A</TI><TI ID='2'>B</TI></PUNKTY>"_s
                                        << u"<PUNKTY><TI ID='1'>A</TI><TI ID='2'>B</TI></PUNKTY>"_s
                                        << QStringList { u"1>1"_s, u"2>2"_s } << QStringList();
    // Names decide and ids do not: A pairs 1 with 7 and B pairs 2 with 4, listed in the source's
    // order.
    QTest::newRow("te same nazwy, inne id") << u"<PUNKTY><TI ID='1'>A</TI><TI ID='2'>B</TI></PUNKTY>"_s
                                            << u"<PUNKTY><TI ID='4'>B</TI><TI ID='7'>A</TI></PUNKTY>"_s
                                            << QStringList { u"1>7"_s, u"2>4"_s } << QStringList();
    // Level 2 is not paired although the ids agree, because "b" and "B" are different names;
    // WolnaNazwa, in contrast, ignores case.
    QTest::newRow("wielkość liter się liczy") << u"<PUNKTY><TI ID='1'>A</TI><TI ID='2'>b</TI></PUNKTY>"_s
                                              << u"<PUNKTY><TI ID='1'>A</TI><TI ID='2'>B</TI></PUNKTY>"_s
                                              << QStringList { u"1>1"_s } << QStringList { u"2"_s };
    QTest::newRow("cel bez poziomów") << u"<PUNKTY><TI ID='3'>A</TI></PUNKTY>"_s << u"<PUNKTY/>"_s
                                      << QStringList() << QStringList { u"3"_s };
}

void TestSchowekGalezi::dopasowaniePoziomow()
{
    QFETCH(QString, zrodlowe);
    QFETCH(QString, docelowe);
    QFETCH(QStringList, pary);
    QFETCH(QStringList, wiersze);
    XmlDokument z;
    XmlDokument d;
    QVERIFY(z.WczytajTekst(zrodlowe) && d.WczytajTekst(docelowe));
    const MapowanieSchematu mapowanie = DopasujPoziomy(z.Korzen(), d.Korzen());
    QStringList znalezione;
    for (const auto& [zr, ce] : mapowanie.pary)
        znalezione << zr + u">"_s + ce;
    QCOMPARE(znalezione, pary);
    QList<WierszMapowania> oczekiwane;
    for (const QString& id : wiersze)
        oczekiwane.append({ id, DecyzjaUtworz });
    QCOMPARE(mapowanie.wiersze, oczekiwane);
    // The user is asked exactly when some source level found no partner.
    QCOMPARE(mapowanie.Pytac(), !wiersze.isEmpty());
}

void TestSchowekGalezi::poziomyDoWyboru()
{
    XmlDokument d;
    QVERIFY(d.WczytajTekst(
        u"<PUNKTY><TI ID='1'>A</TI><TI ID='2'>B</TI><TI ID='3'>C</TI><TI ID='4'>D</TI></PUNKTY>"_s));
    MapowanieSchematu mapowanie;
    // Source level 9 is already paired with target level 2, which takes "B" off the list.
    mapowanie.pary = { { u"9"_s, u"2"_s } };
    mapowanie.wiersze = { { u"5"_s, DecyzjaUtworz }, { u"6"_s, DecyzjaPomin } };
    // The result holds positions counted from zero, not ids: A, C and D stand at 0, 2 and 3.
    QCOMPARE(PoziomyDoWyboru(mapowanie, d.Korzen()), (QList<int> { 0, 2, 3 }));
    // A level chosen for one row is offered to no other.
    mapowanie.wiersze[0].decyzja = u"3"_s;
    // Id 3 is "C" at position 2, so that position drops out.
    QCOMPARE(PoziomyDoWyboru(mapowanie, d.Korzen()), (QList<int> { 0, 3 }));
}

void TestSchowekGalezi::porownanieSkal_data()
{
    QTest::addColumn<int>("stopien"); // -1 the scale; a degree's position, past the last a new one
    QTest::addColumn<QString>("atrybut"); // empty for a degree's name
    QTest::addColumn<QString>("wartosc");
    // 1 stands for identical scales, 0 for a difference within the same point range, and -1 for
    // different ranges.
    QTest::addColumn<int>("wynik");

    QTest::newRow("równe") << -1 << QString() << QString() << 1;
    QTest::newRow("inna nazwa") << -1 << u"NAZWA"_s << u"Inna"_s << 0;
    QTest::newRow("inna liczba") << -1 << u"LICZBA"_s << u"3"_s << 0;
    QTest::newRow("inny dyskwalifikujący") << -1 << u"DYSKW"_s << u"5"_s << 0;
    QTest::newRow("inny najniższy pozytywny") << -1 << u"MINPOZ"_s << u"5"_s << 0;
    QTest::newRow("inne punkty od") << -1 << u"PDOL"_s << u"1"_s << -1;
    QTest::newRow("inne punkty do") << -1 << u"PGORA"_s << u"10"_s << -1;
    // The range is compared as text, so "06" and "6" differ although the numbers are equal.
    QTest::newRow("ta sama liczba innym tekstem") << -1 << u"PGORA"_s << u"06"_s << -1;
    QTest::newRow("inna granica stopnia") << 0 << u"GORA"_s << u"40"_s << 0;
    QTest::newRow("inna nazwa stopnia") << 1 << QString() << u"bardzo dużo"_s << 0;
    // The scale has degrees 0 and 1, so position 2 adds a third one.
    QTest::newRow("stopień więcej") << 2 << QString() << u"ponad"_s << 0;
}

void TestSchowekGalezi::porownanieSkal()
{
    QFETCH(int, stopien);
    QFETCH(QString, atrybut);
    QFETCH(QString, wartosc);
    QFETCH(int, wynik);
    XmlWezel a = KopiaPrototypu(zrodlo, Prototyp::SO);
    ZapiszSkale(a, PunktyDoSzesciu());
    XmlWezel b = a.Klonuj();
    // A second handle to the same node, so a change made through it changes b.
    XmlWezel zmieniany = b;
    // The added degree is a clone of the first one; its text is replaced below.
    if (stopien >= 0)
        zmieniany = stopien < b.LiczbaDzieci() ? b.Dziecko(stopien) : b.DodajDziecko(b.Dziecko(0).Klonuj());
    // With position -1 and no attribute neither branch applies and the scales stay identical,
    // which is the row "równe".
    if (!atrybut.isEmpty())
        zmieniany.UstawAtrybut(atrybut, wartosc);
    else if (stopien >= 0)
        zmieniany.UstawTekst(wartosc);
    QCOMPARE(PorownajSkale(a, b), wynik);
    // The order of the arguments must not matter, not even for -1.
    QCOMPARE(PorownajSkale(b, a), wynik);
}

void TestSchowekGalezi::dopasowanieSkal()
{
    XmlDokument z;
    QVERIFY(z.WczytajTekst(u"<SKALE MID='5'/>"_s));
    XmlWezel zrodlowe = z.Korzen();
    // Copies a scale of the source under a chosen id. It is imported first, since it belongs to
    // another document, and the returned handle lets the caller change the copy in place.
    const auto dodaj = [&](const QString& idWZrodle, const QString& id) {
        XmlWezel kopia = zrodlowe.DodajDziecko(z.Importuj(ZnajdzWezelWgId(WezelSkale(zrodlo), idWZrodle)));
        kopia.UstawAtrybut(u"ID"_s, id);
        return kopia;
    };
    dodaj(u"1"_s, u"3"_s);
    dodaj(u"2"_s, u"4"_s);
    // The default scale again, now with another name and an upper limit of 50, a range that no
    // target scale has.
    XmlWezel sto = dodaj(u"1"_s, u"5"_s);
    sto.UstawAtrybut(u"NAZWA"_s, u"Sto"_s);
    sto.UstawAtrybut(u"PGORA"_s, u"50"_s);
    const MapowanieSchematu mapowanie = DopasujSkale(zrodlowe, WezelSkale(cel));
    // The identical scale pairs with the target's (id 3); one of a point
    // range the target has is offered as the first target scale of that
    // range; one of another range is to be created.
    QCOMPARE(mapowanie.pary, (QList<std::pair<QString, QString>> { { u"3"_s, u"3"_s } }));
    QCOMPARE(mapowanie.wiersze, (QList<WierszMapowania> { { u"4"_s, u"1"_s }, { u"5"_s, DecyzjaUtworz } }));
    // Creation is offered only under a name the target does not have.
    QVERIFY(!MoznaUtworzycSkale(zrodlowe, WezelSkale(cel), mapowanie.wiersze.at(0)));
    // The target has no scale called "Sto", while "Punkty 0-6" of the first row is the name of its
    // scale 2.
    QVERIFY(MoznaUtworzycSkale(zrodlowe, WezelSkale(cel), mapowanie.wiersze.at(1)));
}

void TestSchowekGalezi::tekstyWierszy()
{
    const XmlWezel poziomyZ = WezelPunkty(zrodlo);
    const XmlWezel poziomyC = WezelPunkty(cel);
    QCOMPARE(TekstWierszaPoziomu(poziomyZ, poziomyC, { u"2"_s, DecyzjaUtworz }),
        u"Klasa II => zostanie utworzony"_s);
    QCOMPARE(TekstWierszaPoziomu(poziomyZ, poziomyC, { u"2"_s, DecyzjaPomin }),
        u"Klasa II => zostanie pominięty"_s);
    // A target id is shown as the name of that level: id 1 reads "Inny".
    QCOMPARE(TekstWierszaPoziomu(poziomyZ, poziomyC, { u"2"_s, u"1"_s }), u"Klasa II => Inny"_s);
    const XmlWezel skaleZ = WezelSkale(zrodlo);
    const XmlWezel skaleC = WezelSkale(cel);
    QCOMPARE(
        TekstWierszaSkali(skaleZ, skaleC, { u"2"_s, DecyzjaUtworz }), u"Punkty 0-6 => zostanie utworzona"_s);
    // Both scales run from 0 to 6 but have different degrees, which is enough for the warning.
    QCOMPARE(TekstWierszaSkali(skaleZ, skaleC, { u"2"_s, u"1"_s }),
        u"Punkty 0-6 => Sześć (uwaga, skale są różne)"_s);
    // Source id 1 and target id 3 are the identical default scale, so no warning is added;
    // different ids do not matter.
    QCOMPARE(TekstWierszaSkali(skaleZ, skaleC, { u"1"_s, u"3"_s }),
        u"Trójstopniowa skala naturalna => Trójstopniowa skala naturalna"_s);
    // Another point range is at least as different.
    QCOMPARE(TekstWierszaSkali(skaleZ, skaleC, { u"2"_s, u"2"_s }),
        u"Punkty 0-6 => Punkty 0-6 (uwaga, skale są różne)"_s);
}

void TestSchowekGalezi::wolnaNazwa_data()
{
    QTest::addColumn<QStringList>("nazwy");
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("wolna");

    QTest::newRow("wolna") << QStringList { u"A"_s } << u"B"_s << u"B"_s;
    QTest::newRow("zajęta") << QStringList { u"A"_s, u"B"_s } << u"B"_s << u"B (2)"_s;
    // Case is ignored in the search for a clash, but the result keeps the spelling that was asked
    // for.
    QTest::newRow("zajęta bez względu na litery")
        << QStringList { u"skala"_s } << u"Skala"_s << u"Skala (2)"_s;
    QTest::newRow("zajęta z kolejnymi")
        << QStringList { u"B"_s, u"B (2)"_s, u"B (3)"_s } << u"B"_s << u"B (4)"_s;
    // Numbering starts at 2 and takes the first gap, so a taken (3) does not push the result to
    // (4).
    QTest::newRow("druga wolna") << QStringList { u"B"_s, u"B (3)"_s } << u"B"_s << u"B (2)"_s;
}

void TestSchowekGalezi::wolnaNazwa()
{
    QFETCH(QStringList, nazwy);
    QFETCH(QString, nazwa);
    QFETCH(QString, wolna);
    QCOMPARE(WolnaNazwa(nazwy, nazwa), wolna);
}

// The .moc file has to be included after this because the Q_OBJECT class is declared in a source
// file rather than a header.
TERVINA_TEST_MAIN(TestSchowekGalezi)
#include "tst_schowekgalezi.moc"
