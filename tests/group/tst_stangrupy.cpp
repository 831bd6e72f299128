/*
 * Checks that an edit of the group reports its change exactly once and with the right kind. A
 * table lists the edits with the ZmianaGrupy value expected from each, and the single test runs
 * one of them per row on a newly prepared group while a listener records the notifications.
 */
#include "ocenianie/ocenytestowe.h"
#include "testsrodowisko.h"
#include "zmianytestowe.h"

#include "group/ocenianie/ocenianie.h"
#include "group/ocenianie/tekstygalezi.h"
#include "group/ocenianie/wykluczenia.h"
#include "group/osoby/osobygrupy.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// An edit of the group's plain routines and what it tells it changed.
struct Edycja {
    const char* nazwa;
    ZmianaGrupy co;
    std::function<void(TStanGrupy&)> wykonaj;
};

// Built on the first call and kept, so an index taken in the data slot means the same edit in the
// test.
const QList<Edycja>& Edycje()
{
    static const QList<Edycja> edycje {
        { "nowa ocena", ZmianaGrupy::Oceny, [](TStanGrupy& stan) { NowaOcena(stan, nullptr, 1, u"maj"_s); } },
        { "opis oceny", ZmianaGrupy::Oceny, [](TStanGrupy& stan) { ZmienOpisOceny(stan, u"maj"_s); } },
        { "usunięcie oceny", ZmianaGrupy::Oceny, [](TStanGrupy& stan) { UsunBiezacaOcene(stan); } },
        { "nowa osoba", ZmianaGrupy::Osoby, [](TStanGrupy& stan) { DodajOsobeTestowa(stan, u"Zając"_s); } },
        { "usunięcie osoby", ZmianaGrupy::Osoby,
            [](TStanGrupy& stan) { UsunOsobe(stan, nullptr, stan.WezelOSOBY.Dziecko(1).Atrybut(u"ID"_s)); } },
        { "nazwa grupy", ZmianaGrupy::DaneGrupy, [](TStanGrupy& stan) { UstawNazweGrupy(stan, u"2b"_s); } },
        { "wybór wyrażeń", ZmianaGrupy::Ocenianie,
            [](TStanGrupy& stan) {
                // The choice is saved against the positions that WypelnijWyrazenia has just
                // listed; { 0 } picks the first one.
                ZapiszWybor(stan, WypelnijWyrazenia(stan, KontekstGrupy(stan, nullptr)).pozycje, { 0 });
            } },
        { "oczekiwania indywidualne", ZmianaGrupy::Ocenianie,
            [](TStanGrupy& stan) { WybierzOczekiwaniaIndywidualne(stan); } },
        { "wykluczenie", ZmianaGrupy::Ocenianie,
            [](TStanGrupy& stan) { ZmienWykluczenie(stan, true, ZakresWykluczenia::Osoba); } },
    };
    return edycje;
}

} // namespace

class TestStanGrupy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void edycjaMowiRazCoZmienila_data();
    void edycjaMowiRazCoZmienila();
};

void TestStanGrupy::edycjaMowiRazCoZmienila_data()
{
    QTest::addColumn<int>("edycja");
    // A row carries just the index, and the test looks up the routine and the expected kind
    // itself.
    for (int i = 0; i < Edycje().size(); ++i)
        QTest::newRow(Edycje().at(i).nazwa) << i;
}

void TestStanGrupy::edycjaMowiRazCoZmienila()
{
    QFETCH(int, edycja);
    GrupaTestowa grupa;
    Przygotuj(grupa, { 1 }, 0, Czytanie);
    // Clears the changed mark after the setup, so Zmieniony below can be true only through the
    // edit.
    grupa.stan.OznaczZapisany();
    // Attached after the setup, so notifications sent while preparing the group are not counted.
    ZmianyTestowe<ZmianaGrupy> zmiany(grupa.stan);
    Edycje().at(edycja).wykonaj(grupa.stan);
    QVERIFY(grupa.stan.Zmieniony());
    // Whole lists are compared, so a second notification fails the test even if it has the right
    // kind.
    QCOMPARE(zmiany.co, QList { Edycje().at(edycja).co });
    QCOMPARE(zmiany.znacznik, QList { true });
}

TERVINA_TEST_MAIN(TestStanGrupy)
#include "tst_stangrupy.moc"
