/*
 * Checks the code that folds four gender forms of a word, two used about a person and two
 * addressed to one, into a single text with variant marks. RdzenWspolny takes off the shared stem,
 * CzescRodzajowa takes off what the two forms of each sex share, and Koncowki writes out what is
 * left. Their results, joined in that order, give the text expected from ZbudujFormyRodzajowe.
 * UsunZnakiWariantow is separate: it removes from the forms signs that the notation itself uses.
 */
#include "testsrodowisko.h"

#include "core/slowniki/formyrodzajowe.h"

using namespace Qt::StringLiterals;

// Lets a test column carry the enum, as Qt Test hands row values over by their meta type.
Q_DECLARE_METATYPE(PoleFormy)

namespace {

// Fills the struct by position: about a man, about a woman, to a man, to a woman. Lista reads the
// members by name, so changing their order in the struct would mix up the expected values.
FormyRodzajowe Formy(const QString& a, const QString& b, const QString& c, const QString& d)
{
    return { a, b, c, d };
}

QStringList Lista(const FormyRodzajowe& f) { return { f.Meska, f.Zenska, f.MeskaDo, f.ZenskaDo }; }

} // namespace

class TestFormyRodzajowe : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void znaczniki_data();
    void znaczniki();
    void rdzen_data();
    void rdzen();
    void czescRodzajowa_data();
    void czescRodzajowa();
    void koncowki_data();
    void koncowki();
    void znakiWariantow_data();
    void znakiWariantow();
};

void TestFormyRodzajowe::znaczniki_data()
{
    QTest::addColumn<QString>("oMeskim");
    QTest::addColumn<QString>("oZenskim");
    QTest::addColumn<QString>("doMeskiego");
    QTest::addColumn<QString>("doZenskiego");
    QTest::addColumn<QString>("wynik");
    // The stem zrobił leaves nothing, a, eś and aś. The male pair then shares nothing and the
    // female pair shares a, which gives [_/a]; the remaining eś and ś give {eś/ś}. An underscore
    // stands for an empty variant.
    QTest::newRow("zrobił") << u"zrobił"_s << u"zrobiła"_s << u"zrobiłeś"_s << u"zrobiłaś"_s
                            << u"zrobił[_/a]{eś/ś}"_s;
    QTest::newRow("dobry") << u"dobry"_s << u"dobra"_s << u"dobry"_s << u"dobra"_s << u"dobr[y/a]"_s;
    // There is no stem and neither sex has a shared beginning, so all four forms are written out
    // in one bracket.
    QTest::newRow("jego") << u"jego"_s << u"jej"_s << u"twój"_s << u"twoja"_s << u"[jego/jej/twój/twoja]"_s;
    QTest::newRow("ładnie") << u"ładnie"_s << u"ładnie"_s << u"ładnie"_s << u"ładnie"_s << u"ładnie"_s;
    QTest::newRow("puste") << QString() << QString() << QString() << QString() << QString();
    // Only the addressed-forms add something, the same for both sexes.
    QTest::newRow("był{eś}") << u"był"_s << u"był"_s << u"byłeś"_s << u"byłeś"_s << u"był{eś}"_s;
    // The addressed female form adds nothing: "_" holds its place.
    QTest::newRow("tylko do meskiego")
        << u"miał"_s << u"miał"_s << u"miałeś"_s << u"miał"_s << u"miał{eś/_}"_s;
    // The stems differ by sex only in the addressed-forms.
    QTest::newRow("poszedł") << u"poszedł"_s << u"poszła"_s << u"poszedłeś"_s << u"poszłaś"_s
                             << u"posz[edł/ła]{eś/ś}"_s;
    // No stem of two characters: a single shared letter stays in the tails.
    QTest::newRow("jeden wspólny znak") << u"on"_s << u"ona"_s << u"ty"_s << u"ty"_s << u"[on/ona/ty/ty]"_s;
    QTest::newRow("tylko żeńska") << QString() << u"a"_s << QString() << QString() << u"[_/a/_/_]"_s;
    QTest::newRow("tylko do kogoś") << QString() << QString() << u"ty"_s << u"ty"_s << u"{ty}"_s;
    // Without an about-form there is no stem to measure.
    QTest::newRow("do kogoś różne") << QString() << QString() << u"sam"_s << u"sama"_s << u"{sam/sama}"_s;
    // Equal forms are all stem and come out as they are, with no escaping of the signs in them.
    QTest::newRow("podkreślenie i klamry zostają")
        << u"_{x}"_s << u"_{x}"_s << u"_{x}"_s << u"_{x}"_s << u"_{x}"_s;
}

void TestFormyRodzajowe::znaczniki()
{
    QFETCH(QString, oMeskim);
    QFETCH(QString, oZenskim);
    QFETCH(QString, doMeskiego);
    QFETCH(QString, doZenskiego);
    QFETCH(QString, wynik);
    QCOMPARE(ZbudujFormyRodzajowe(Formy(oMeskim, oZenskim, doMeskiego, doZenskiego)), wynik);
}

void TestFormyRodzajowe::rdzen_data()
{
    QTest::addColumn<QStringList>("formy");
    QTest::addColumn<QString>("rdzen");
    QTest::addColumn<QStringList>("reszta");
    QTest::newRow("zrobił") << QStringList { u"zrobił"_s, u"zrobiła"_s, u"zrobiłeś"_s, u"zrobiłaś"_s }
                            << u"zrobił"_s << QStringList { QString(), u"a"_s, u"eś"_s, u"aś"_s };
    QTest::newRow("jeden znak to nie rdzeń") << QStringList { u"ab"_s, u"ac"_s, u"ad"_s,
        u"ae"_s } << QString() << QStringList { u"ab"_s, u"ac"_s, u"ad"_s, u"ae"_s };
    // The shortest form limits the stem: dobr is used up whole and its tail is empty.
    QTest::newRow("krótsza forma") << QStringList { u"dobry"_s, u"dobr"_s, u"dobry"_s, u"dobrzy"_s }
                                   << u"dobr"_s << QStringList { u"y"_s, QString(), u"y"_s, u"zy"_s };
    // One empty form rules out a stem, even though the other three agree on aa.
    QTest::newRow("pusta męska") << QStringList { QString(), u"aa"_s, u"aa"_s, u"aa"_s } << QString()
                                 << QStringList { QString(), u"aa"_s, u"aa"_s, u"aa"_s };
}

// RdzenWspolny returns the stem and also cuts it from the four forms in place, so the tails are
// compared after the call.
void TestFormyRodzajowe::rdzen()
{
    QFETCH(QStringList, formy);
    QFETCH(QString, rdzen);
    QFETCH(QStringList, reszta);
    FormyRodzajowe f = Formy(formy[0], formy[1], formy[2], formy[3]);
    QCOMPARE(RdzenWspolny(f), rdzen);
    QCOMPARE(Lista(f), reszta);
}

void TestFormyRodzajowe::czescRodzajowa_data()
{
    QTest::addColumn<QStringList>("formy");
    QTest::addColumn<QString>("czesc");
    QTest::addColumn<QStringList>("reszta");
    QTest::newRow("tylko żeński") << QStringList { QString(), u"a"_s, u"eś"_s, u"aś"_s } << u"[_/a]"_s
                                  << QStringList { QString(), QString(), u"eś"_s, u"ś"_s };
    QTest::newRow("oba") << QStringList { u"y"_s, u"a"_s, u"y"_s, u"a"_s } << u"[y/a]"_s
                         << QStringList { QString(), QString(), QString(), QString() };
    QTest::newRow("żaden") << QStringList { u"jego"_s, u"jej"_s, u"twój"_s, u"twoja"_s } << QString()
                           << QStringList { u"jego"_s, u"jej"_s, u"twój"_s, u"twoja"_s };
    // The male forms abc and abd share ab, the female forms x and y share nothing. One side is
    // enough for a bracket, with an underscore for the other. A single shared letter counts here,
    // unlike in the stem.
    QTest::newRow("najdłuższy") << QStringList { u"abc"_s, u"x"_s, u"abd"_s, u"y"_s } << u"[ab/_]"_s
                                << QStringList { u"c"_s, u"x"_s, u"d"_s, u"y"_s };
}

void TestFormyRodzajowe::czescRodzajowa()
{
    QFETCH(QStringList, formy);
    QFETCH(QString, czesc);
    QFETCH(QStringList, reszta);
    FormyRodzajowe f = Formy(formy[0], formy[1], formy[2], formy[3]);
    QCOMPARE(CzescRodzajowa(f), czesc);
    QCOMPARE(Lista(f), reszta);
}

// With both about-forms empty, the addressed pair goes into braces, written once if equal. If an
// about-form is left over, all four go into square brackets. Four empty forms give no text at all.
void TestFormyRodzajowe::koncowki_data()
{
    QTest::addColumn<QStringList>("formy");
    QTest::addColumn<QString>("koncowki");
    QTest::newRow("do kogoś różne") << QStringList { QString(), QString(), u"eś"_s, u"ś"_s } << u"{eś/ś}"_s;
    QTest::newRow("do kogoś jedna pusta")
        << QStringList { QString(), QString(), QString(), u"ś"_s } << u"{_/ś}"_s;
    QTest::newRow("do kogoś równe") << QStringList { QString(), QString(), u"ś"_s, u"ś"_s } << u"{ś}"_s;
    QTest::newRow("nic") << QStringList { QString(), QString(), QString(), QString() } << QString();
    QTest::newRow("cztery") << QStringList { u"a"_s, QString(), u"c"_s, QString() } << u"[a/_/c/_]"_s;
}

void TestFormyRodzajowe::koncowki()
{
    QFETCH(QStringList, formy);
    QFETCH(QString, koncowki);
    FormyRodzajowe f = Formy(formy[0], formy[1], formy[2], formy[3]);
    QCOMPARE(Koncowki(f), koncowki);
}

// Square brackets and the slash are removed, while the underscore and braces stay. The result
// names the form that was cleaned; Zadne means there was none, even when blanks were trimmed.
void TestFormyRodzajowe::znakiWariantow_data()
{
    QTest::addColumn<QStringList>("formy");
    QTest::addColumn<PoleFormy>("pole");
    QTest::addColumn<QStringList>("wynik");
    QTest::newRow("czyste") << QStringList { u"a"_s, u"b"_s, u"c"_s, u"d"_s } << PoleFormy::Zadne
                            << QStringList { u"a"_s, u"b"_s, u"c"_s, u"d"_s };
    QTest::newRow("ukośnik w ostatniej") << QStringList { u"a"_s, u"b"_s, u"c"_s,
        u"d/e"_s } << PoleFormy::ZenskaDo << QStringList { u"a"_s, u"b"_s, u"c"_s, u"de"_s };
    // Only the first offending form is cleaned; the next OK finds the next.
    QTest::newRow("dwie, pierwsza czyszczona") << QStringList { u"a"_s, u"[b]"_s, u"c/"_s,
        u"d"_s } << PoleFormy::Zenska << QStringList { u"a"_s, u"b"_s, u"c/"_s, u"d"_s };
    QTest::newRow("blanki przycięte") << QStringList { u" a "_s, u"b "_s, u" c"_s, u"d"_s }
                                      << PoleFormy::Zadne << QStringList { u"a"_s, u"b"_s, u"c"_s, u"d"_s };
    QTest::newRow("inne znaki zostają") << QStringList { u"_"_s, u"{x}"_s, u"c"_s,
        u"d"_s } << PoleFormy::Zadne << QStringList { u"_"_s, u"{x}"_s, u"c"_s, u"d"_s };
}

void TestFormyRodzajowe::znakiWariantow()
{
    QFETCH(QStringList, formy);
    QFETCH(PoleFormy, pole);
    QFETCH(QStringList, wynik);
    FormyRodzajowe f = Formy(formy[0], formy[1], formy[2], formy[3]);
    QCOMPARE(UsunZnakiWariantow(f), pole);
    QCOMPARE(Lista(f), wynik);
}

TERVINA_TEST_MAIN(TestFormyRodzajowe)
#include "tst_formyrodzajowe.moc"
