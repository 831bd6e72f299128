/*
 * Checks a list of texts in which an entry may carry one object: a TInfo, a TNr, a TInfoOsoby or
 * nothing. The tests cover how objects follow their texts through changes, how bad indexes are
 * met, how an entry is found by id, and how the helper functions empty the list. Each test builds
 * its own list, so they can run in any order.
 */
#include "testsrodowisko.h"

#include "core/listainfo.h"

#include <QVariant>

class TestListaInfo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void obiektyPrzyWpisach();
    void pozaZakresem();
    void indeksWgIdDajeOstatni();
    void zwalnianie();
    void wDanychElementu();
};

void TestListaInfo::obiektyPrzyWpisach()
{
    ListaTekstow lista;
    QCOMPARE(lista.Dodaj(QStringLiteral("a"), TInfo(3, 40)), 0);
    QCOMPARE(lista.Dodaj(QStringLiteral("b"), TNr(7)), 1);
    lista.Dodaj(QStringLiteral("c"), TInfoOsoby(QStringLiteral("Kraków"), 12));
    lista.Dodaj(QStringLiteral("d"));
    QCOMPARE(lista.Info(0)->Wartosc, 40);
    // Asking for the wrong type gives null instead of a conversion: entry 1 holds a TNr, so only
    // Nr(1) finds it.
    QVERIFY(!lista.Info(1));
    QCOMPARE(lista.Nr(1)->Nr, 7);
    QCOMPARE(lista.InfoOsoby(2)->Wpis, 12);
    QVERIFY(!lista.Info(3) && !lista.Nr(3) && !lista.InfoOsoby(3));
    lista.Info(0)->Wartosc = 41;
    QCOMPARE(lista.Info(0)->Wartosc, 41);
    lista.Zamien(0, 2);
    QCOMPARE(lista.Teksty(), (QStringList { "c", "b", "a", "d" }));
    QCOMPARE(lista.Info(2)->Id, 3);
    // The list is c, b, a, d here. Inserting at 0 gives z, c, b, a, d, and removing index 1 takes
    // out "c".
    lista.Wstaw(0, QStringLiteral("z"), TInfo(9));
    lista.Usun(1);
    QCOMPARE(lista.Teksty(), (QStringList { "z", "b", "a", "d" }));
    QCOMPARE(lista.IndeksTekstu(QStringLiteral("a")), 2);
    QCOMPARE(lista.IndeksTekstu(QStringLiteral("A")), -1);
}

void TestListaInfo::pozaZakresem()
{
    ListaTekstow lista;
    lista.Dodaj(QStringLiteral("a"), TInfo(1));
    QCOMPARE(lista.Tekst(5), QString());
    QVERIFY(!lista.Info(-1));
    QVERIFY(std::holds_alternative<std::monostate>(lista.Obiekt(1)));
    // Only index 0 exists, so each of these four calls must leave the list as it is.
    lista.UstawTekst(3, QStringLiteral("x"));
    lista.Usun(3);
    lista.Zamien(0, 4);
    lista.Wstaw(7, QStringLiteral("x"));
    QCOMPARE(lista.Teksty(), QStringList { QStringLiteral("a") });
}

void TestListaInfo::indeksWgIdDajeOstatni()
{
    ListaTekstow lista;
    lista.Dodaj(QStringLiteral("a"), TInfo(5));
    lista.Dodaj(QStringLiteral("b"), TNr(5));
    lista.Dodaj(QStringLiteral("c"), TInfo(5, 1));
    lista.Dodaj(QStringLiteral("d"), TInfo(6));
    // Id 5 is held by the TInfo objects at 0 and 2, and the later one wins.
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
    // The whole list goes, together with the TNr entry that is not a TInfo.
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
    QCOMPARE(std::get<TInfo>(v.value<ObiektListy>()), TInfo(4, 2));
}

TERVINA_TEST_MAIN(TestListaInfo)
#include "tst_listainfo.moc"
