/*
 * Tests the two sorted lists built over the first-name and place dictionaries, where an item's
 * position in the list differs from its entry's number in the dictionary. init() fills the
 * dictionaries and the lists anew before each test; a test then adds or alters entries, through
 * the lists or behind them, and compares "text>entry" strings. The dictionaries are reached
 * through free functions, so they are state the tests share, and powiadomienia counts the calls of
 * PoNowymWpisie.
 */
#include "testsrodowisko.h"

#include "core/slowniki/slowniki.h"
#include "group/osoby/listyslownikow.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Forms 0 to 6 are the cases of the first name and 7 to 13 those of the diminutive, so the two
// nominatives land at 0 and 7 and the rest stay null.
QStringList Formy(const QString& imie, const QString& zdrobnienie)
{
    QStringList formy(14);
    formy[0] = imie;
    formy[7] = zdrobnienie;
    return formy;
}

// "text>entry" for every item, in order.
QStringList Pozycje(const ListaTekstow& lista)
{
    QStringList pozycje;
    for (int i = 0; i < lista.Liczba(); ++i)
        pozycje << lista.Tekst(i) + u'>' + QString::number(WpisPozycji(lista, i));
    return pozycje;
}

} // namespace

class TestListySlownikow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();

    void wypelnienie();
    void noweImie();
    void znaneImie();
    void noweMiejsce();
    void wpisyInnegoOkna();
    void zmienionyWpis();
    void tekstBezWielkosciLiter();

private:
    QTemporaryDir katalog;
    ListySlownikow listy;
    int powiadomienia = 0;
};

void TestListySlownikow::init()
{
    // The tests count on empty dictionaries after this load: Zofia must become entry 0 and Adam
    // entry 1. They go in against the alphabet, so that entry and position differ.
    QVERIFY(WczytajSlowniki(katalog.path() + u"/"_s));
    ZnajdzLubDodajImie(u"Zofia"_s, {}, {}, {}, {}, {}, {}, u"Zosia"_s, {}, {}, {}, {}, {}, {}, u"K"_s);
    ZnajdzLubDodajImie(u"Adam"_s, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, u"M"_s);
    ZnajdzLubDodajMiejsce(u"Wrocławiu"_s, u"0"_s);
    ZnajdzLubDodajMiejsce(u"Gdańsku"_s, u"16"_s);
    listy = ListySlownikow();
    powiadomienia = 0;
    listy.PoNowymWpisie = [this] { ++powiadomienia; };
    listy.Wypelnij();
}

void TestListySlownikow::wypelnienie()
{
    QCOMPARE(Pozycje(listy.Imiona), (QStringList { u"Adam>1"_s, u"Zofia (Zosia)>0"_s }));
    QCOMPARE(Pozycje(listy.Miejsca), (QStringList { u"Gdańsku>1"_s, u"Wrocławiu, woj. dolnośląskie>0"_s }));
    QCOMPARE(TekstImieniaListy(5), QString());
    QCOMPARE(TekstMiejscaListy(-1), QString());
}

// A new entry is appended to the dictionary, its item sorted into the list,
// and the other windows are told once.
void TestListySlownikow::noweImie()
{
    QCOMPARE(listy.DodajImie(Formy(u"Bartosz"_s, u"Bartek"_s), u"M"_s), 2);
    QCOMPARE(LiczbaImion(), 3);
    QCOMPARE(PlecImienia(2), u"M"_s);
    QCOMPARE(FormaImienia(2, 7), u"Bartek"_s);
    QCOMPARE(
        Pozycje(listy.Imiona), (QStringList { u"Adam>1"_s, u"Bartosz (Bartek)>2"_s, u"Zofia (Zosia)>0"_s }));
    QCOMPARE(powiadomienia, 1);
}

void TestListySlownikow::znaneImie()
{
    QCOMPARE(listy.DodajImie(Formy(u"Zofia"_s, u"Zosia"_s), u"K"_s), 0);
    QCOMPARE(LiczbaImion(), 2);
    QCOMPARE(listy.Imiona.Liczba(), 2);
    QCOMPARE(powiadomienia, 0);
    QCOMPARE(listy.DodajImie(Formy(QString(), QString()), u"K"_s), -1);
    QCOMPARE(powiadomienia, 0);
}

void TestListySlownikow::noweMiejsce()
{
    QCOMPARE(listy.DodajMiejsce(u"Gdańsku"_s, u"16"_s), 1);
    QCOMPARE(powiadomienia, 0);
    // The province is part of what identifies a place: the same name with another code is a new
    // entry, not the known entry 1.
    QCOMPARE(listy.DodajMiejsce(u"Gdańsku"_s, u"10"_s), 2);
    QCOMPARE(Pozycje(listy.Miejsca),
        (QStringList {
            u"Gdańsku>1"_s, u"Gdańsku, woj. pomorskie>2"_s, u"Wrocławiu, woj. dolnośląskie>0"_s }));
    QCOMPARE(powiadomienia, 1);
}

// Entries another group window made get their items, sorted, and nobody is
// told again.
void TestListySlownikow::wpisyInnegoOkna()
{
    QVERIFY(!listy.DopiszNoweWpisy());
    ZnajdzLubDodajImie(u"Celina"_s, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, u"K"_s);
    ZnajdzLubDodajMiejsce(u"Bytomiu"_s, u"11"_s);
    QVERIFY(listy.DopiszNoweWpisy());
    QCOMPARE(Pozycje(listy.Imiona), (QStringList { u"Adam>1"_s, u"Celina>2"_s, u"Zofia (Zosia)>0"_s }));
    QCOMPARE(Pozycje(listy.Miejsca).first(), u"Bytomiu, woj. śląskie>2"_s);
    QCOMPARE(powiadomienia, 0);
}

void TestListySlownikow::zmienionyWpis()
{
    UstawFormeImienia(1, 0, u"Zenon"_s);
    listy.OdswiezImie(1);
    QCOMPARE(Pozycje(listy.Imiona), (QStringList { u"Zenon>1"_s, u"Zofia (Zosia)>0"_s }));
    UstawMiejsce(1, u"Gdańsku"_s, u"10"_s);
    listy.OdswiezMiejsce(1);
    QCOMPARE(Pozycje(listy.Miejsca).first(), u"Gdańsku, woj. pomorskie>1"_s);
    // Entry 9 does not exist; refreshing it must leave the two items as they are.
    listy.OdswiezImie(9);
    QCOMPARE(listy.Imiona.Liczba(), 2);
}

void TestListySlownikow::tekstBezWielkosciLiter()
{
    // The whole text has to match, letter case aside. The result is the position in the list, 1
    // for Zofia, whose entry is 0.
    QCOMPARE(PozycjaTekstuBezWielkosciLiter(listy.Imiona, u"ZOFIA (zosia)"_s), 1);
    QCOMPARE(PozycjaTekstuBezWielkosciLiter(listy.Imiona, u"Zofia"_s), -1);
    QCOMPARE(WpisPozycji(listy.Imiona, 2), -1);
}

TERVINA_TEST_MAIN(TestListySlownikow)
#include "tst_listyslownikow.moc"
