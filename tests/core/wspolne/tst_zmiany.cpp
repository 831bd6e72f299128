/*
 * Checks how a state object tells its observers about changes and about its flag for unsaved ones.
 * Each test makes its own Stan, attaches observers to it, marks changes or a save, and compares
 * what was heard. An observer stays attached as long as its Subskrypcja does, so the lifetimes and
 * the declaration order of the local variables are part of what is tested.
 */
#include "testsrodowisko.h"
#include "zmianytestowe.h"

#include "core/wspolne/zmiany.h"

#include <optional>

namespace {

enum class Zmiana { Pierwsza, Druga };

struct Stan : ZnacznikZmian<Zmiana> { };

} // namespace

class TestZmiany : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void zmianaDochodziRazDoKazdego();
    void znacznikOdwracaSieRaz();
    void zapisanyBezZmianMilczy();
    void odlaczonyNieSlyszy();
    void przeniesionaSubskrypcjaSlucha();
    void odejscieWTrakciePowiadamiania();
    void nowyWTrakciePowiadamiania();
    void subskrypcjaPrzezywaStan();
};

void TestZmiany::zmianaDochodziRazDoKazdego()
{
    Stan stan;
    ZmianyTestowe<Zmiana> a(stan);
    ZmianyTestowe<Zmiana> b(stan);
    QVERIFY(!stan.Zmieniony());
    stan.OznaczZmiane(Zmiana::Druga);
    QVERIFY(stan.Zmieniony());
    QCOMPARE(a.co, QList { Zmiana::Druga });
    QCOMPARE(b.co, QList { Zmiana::Druga });
    stan.OznaczZmiane(Zmiana::Pierwsza);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(a.co, (QList { Zmiana::Druga, Zmiana::Pierwsza }));
    QCOMPARE(b.co, a.co);
}

// The flag's observers hear its turns, not each change; a change hears the
// flag set already.
void TestZmiany::znacznikOdwracaSieRaz()
{
    Stan stan;
    ZmianyTestowe<Zmiana> zmiany(stan);
    bool ustawionyPrzyZmianie = false;
    const Subskrypcja sledzenie
        = stan.ObserwujZmiany([&](Zmiana) { ustawionyPrzyZmianie = stan.Zmieniony(); });
    stan.OznaczZmiane(Zmiana::Pierwsza);
    stan.OznaczZmiane(Zmiana::Pierwsza);
    QVERIFY(ustawionyPrzyZmianie);
    QCOMPARE(zmiany.znacznik, QList { true });
    stan.OznaczZapisany();
    QVERIFY(!stan.Zmieniony());
    QCOMPARE(zmiany.znacznik, (QList { true, false }));
    stan.OznaczZmiane(Zmiana::Druga);
    QCOMPARE(zmiany.znacznik, (QList { true, false, true }));
    // Every change is heard, even the repeated Pierwsza that left the flag as it was.
    QCOMPARE(zmiany.co, (QList { Zmiana::Pierwsza, Zmiana::Pierwsza, Zmiana::Druga }));
}

void TestZmiany::zapisanyBezZmianMilczy()
{
    Stan stan;
    ZmianyTestowe<Zmiana> zmiany(stan);
    stan.OznaczZapisany();
    QVERIFY(zmiany.znacznik.isEmpty());
    QVERIFY(zmiany.co.isEmpty());
}

void TestZmiany::odlaczonyNieSlyszy()
{
    Stan stan;
    int zmiany = 0;
    Subskrypcja sledzenie = stan.ObserwujZmiany([&](Zmiana) { ++zmiany; });
    // The optional lets the test destroy this observer before the state, so both ways of leaving
    // are covered: an explicit Odlacz and a destructor.
    std::optional<ZmianyTestowe<Zmiana>> odchodzacy(stan);
    stan.OznaczZmiane(Zmiana::Pierwsza);
    sledzenie.Odlacz();
    odchodzacy.reset();
    stan.OznaczZmiane(Zmiana::Pierwsza);
    QCOMPARE(zmiany, 1);
}

void TestZmiany::przeniesionaSubskrypcjaSlucha()
{
    Stan stan;
    int zmiany = 0;
    Subskrypcja przeniesiona;
    {
        // The block destroys the handle that was moved from, which must not end the observation
        // now held by przeniesiona.
        Subskrypcja sledzenie = stan.ObserwujZmiany([&](Zmiana) { ++zmiany; });
        przeniesiona = std::move(sledzenie);
    }
    stan.OznaczZmiane(Zmiana::Pierwsza);
    QCOMPARE(zmiany, 1);
    // Another one in its place lets the first go.
    przeniesiona = stan.ObserwujZmiany([](Zmiana) {});
    stan.OznaczZmiane(Zmiana::Pierwsza);
    QCOMPARE(zmiany, 1);
}

// An observer that lets another go before that one's turn: that one hears
// nothing more, this time either.
void TestZmiany::odejscieWTrakciePowiadamiania()
{
    Stan stan;
    // Declared first because the lambda of pierwszy captures it, but attached second, so its turn
    // comes after it has been let go.
    Subskrypcja drugi;
    int pierwszego = 0;
    int drugiego = 0;
    const Subskrypcja pierwszy = stan.ObserwujZmiany([&](Zmiana) {
        ++pierwszego;
        drugi.Odlacz();
    });
    drugi = stan.ObserwujZmiany([&](Zmiana) { ++drugiego; });
    stan.OznaczZmiane(Zmiana::Pierwsza);
    stan.OznaczZmiane(Zmiana::Pierwsza);
    QCOMPARE(pierwszego, 2);
    QCOMPARE(drugiego, 0);
}

// One that comes while a change is told hears the next one.
void TestZmiany::nowyWTrakciePowiadamiania()
{
    Stan stan;
    Subskrypcja nowy;
    bool dodany = false;
    int nowego = 0;
    const Subskrypcja pierwszy = stan.ObserwujZmiany([&](Zmiana) {
        // The exchange returns the old value, so only the first change attaches an observer.
        // Otherwise the second change would replace nowy before its turn and the count would stay
        // 0.
        if (!std::exchange(dodany, true))
            nowy = stan.ObserwujZmiany([&](Zmiana) { ++nowego; });
    });
    stan.OznaczZmiane(Zmiana::Pierwsza);
    QCOMPARE(nowego, 0);
    stan.OznaczZmiane(Zmiana::Pierwsza);
    QCOMPARE(nowego, 1);
}

void TestZmiany::subskrypcjaPrzezywaStan()
{
    // Declared outside the block so that it outlives the state; both Odlacz and the later
    // destructor then run with the state already gone.
    Subskrypcja sledzenie;
    {
        Stan stan;
        sledzenie = stan.ObserwujZnacznik([](bool) {});
    }
    // Nothing is left to take it out of.
    sledzenie.Odlacz();
}

TERVINA_TEST_MAIN(TestZmiany)
#include "tst_zmiany.moc"
