#include "ocenytestowe.h"
#include "testsrodowisko.h"

#include "group/ocenianie/ocenianie.h"
#include "group/ocenianie/wyrazeniagrupy.h"

using namespace Qt::StringLiterals;

namespace {

// Three pupils, two assessments at level 1 and one at level 2, each with a
// text report. In "Czytanie" of the first assessment the first pupil chose
// phrase 2, the second 1 and 2, the third nothing; in the second the first
// chose 1, the other two 2. The first assessment and pupil are current.
// `wyrazenia` replace the fixture's phrases there, on a scale of one degree.
void Przygotuj(GrupaTestowa& grupa, const QString& wyrazenia)
{
    if (!wyrazenia.isEmpty())
        UstawWyrazenia(grupa, Czytanie, wyrazenia, true);
    DodajOsobeTestowa(grupa.stan, u"Wiśniewski"_s);
    for (int poziom : { 1, 1, 2 })
        NowaOcena(grupa.stan, nullptr, poziom, u"okoliczności"_s);
    const QList<QList<int>> wybory[] = { { { 2 }, { 1, 2 }, {} }, { { 1 }, { 2 }, { 2 } } };
    for (int ocena : { 0, 1 })
        for (int osoba = 0; osoba < 3; ++osoba)
            WybierzWyrazenia(grupa, ocena, osoba, Czytanie, wybory[ocena].at(osoba));
    DodajRaportyTekstowe(grupa);
    UstawWybor(grupa, 0, 0, Czytanie);
    grupa.stan.OznaczZapisany();
}

// Every pupil's points and score in "Czytanie" and his score in Polski, of
// the assessment, "|" between pupils.
QString Wyniki(const GrupaTestowa& grupa, int ocena)
{
    QStringList wyniki;
    for (int osoba = 0; osoba < 3; ++osoba)
        wyniki << grupa.Atrybut(Czytanie, ocena, osoba, u"WYR"_s) + u' '
                + grupa.Atrybut(Czytanie, ocena, osoba, u"PY"_s) + u' '
                + grupa.Atrybut(Czytanie, ocena, osoba, u"PTS"_s) + u' '
                + grupa.Atrybut(Polski, ocena, osoba, u"PTS"_s);
    return wyniki.join(u" | "_s);
}

} // namespace

class TestWyrazeniaGrupy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void czyIdWWyborze_data();
    void czyIdWWyborze();
    void modyfikacja_data();
    void modyfikacja();
    void dodanie_data();
    void dodanie();
    void dodanieBezP();
};

void TestWyrazeniaGrupy::czyIdWWyborze_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("wybor");
    QTest::addColumn<bool>("jest");

    QTest::newRow("pierwszy") << 3 << u"3|"_s << true;
    QTest::newRow("pierwszy z zaleceniem") << 3 << u"-3|1|"_s << true;
    QTest::newRow("dalszy") << 3 << u"1|3|"_s << true;
    QTest::newRow("dalszy z zaleceniem") << 3 << u"1|-3|"_s << true;
    QTest::newRow("inna liczba na początku") << 3 << u"13|"_s << false;
    QTest::newRow("inna liczba dalej") << 3 << u"1|-13|31|"_s << false;
    QTest::newRow("bez kreski") << 3 << u"3"_s << false;
    QTest::newRow("pusty") << 3 << QString() << false;
}

void TestWyrazeniaGrupy::czyIdWWyborze()
{
    QFETCH(int, id);
    QFETCH(QString, wybor);
    QFETCH(bool, jest);
    QCOMPARE(CzyIdWWyborze(id, wybor), jest);
}

void TestWyrazeniaGrupy::modyfikacja_data()
{
    QTest::addColumn<QString>("wyrazenia"); // the phrases of "Czytanie"; empty: the fixture's
    QTest::addColumn<int>("punkty"); // phrase 2's new points
    QTest::addColumn<QString>("pierwsza");
    QTest::addColumn<QString>("druga");
    QTest::addColumn<QStringList>("raporty");

    QTest::newRow("trzy stopnie: mniej punktów")
        << QString() << 30 << u"2| 30| 30 30 | 1|2| 90|30| 60 60 |   -1 -1"_s
        << u"1| 90| 90 90 | 2| 30| 30 30 | 2| 30| 30 30"_s << QStringList { u"NNT"_s, u"TNN"_s, u"TTT"_s };
    // Phrase 2 now stands first in the list, and so in the choice.
    QTest::newRow("trzy stopnie: nowa kolejność")
        << QString() << 95 << u"2| 95| 95 95 | 2|1| 95|90| 92 92 |   -1 -1"_s
        << u"1| 90| 90 90 | 2| 95| 95 95 | 2| 95| 95 95"_s << QStringList { u"NNT"_s, u"TNN"_s, u"TTT"_s };
    QTest::newRow("trzy stopnie: tylko tekst")
        << QString() << 60 << u"2| 60| 60 60 | 1|2| 90|60| 75 75 |   -1 -1"_s
        << u"1| 90| 90 90 | 2| 60| 60 60 | 2| 60| 60 60"_s << QStringList { u"NNT"_s, u"TNN"_s, u"TTT"_s };
    // One degree: every score is a share of 40 + 10 points now; a pupil
    // who chose nothing keeps his 0.
    QTest::newRow("jeden stopień") << u"1:40,2:60"_s << 10 << u"2| 10| 20 20 | 1|2| 40|10| 100 100 |   0 0"_s
                                   << u"1| 40| 80 80 | 2| 10| 20 20 | 2| 10| 20 20"_s
                                   << QStringList { u"NNT"_s, u"NNN"_s, u"TTT"_s };
}

void TestWyrazeniaGrupy::modyfikacja()
{
    QFETCH(QString, wyrazenia);
    QFETCH(int, punkty);
    QFETCH(QString, pierwsza);
    QFETCH(QString, druga);
    QFETCH(QStringList, raporty);

    GrupaTestowa grupa;
    Przygotuj(grupa, wyrazenia);
    XmlWezel wyrazenie = WyrazenieWgId(grupa.stan, -2);
    QVERIFY(wyrazenie);
    DaneWyrazenia dane = DaneZWyrazenia(wyrazenie);
    dane.szablon = u"czyta inaczej"_s;
    dane.punkty = punkty;
    ModyfikujWyrazenie(grupa.stan, wyrazenie, dane);
    QCOMPARE(DaneZWyrazenia(wyrazenie), dane);
    QCOMPARE(Wyniki(grupa, 0), pierwsza);
    QCOMPARE(Wyniki(grupa, 1), druga);
    QCOMPARE(AktualnoscRaportow(grupa), raporty);
    QVERIFY(grupa.stan.Zmieniony());
}

void TestWyrazeniaGrupy::dodanie_data()
{
    QTest::addColumn<QString>("wyrazenia");
    QTest::addColumn<QString>("pierwsza");
    QTest::addColumn<QStringList>("raporty");

    QTest::newRow("trzy stopnie: nikt się nie zmienia")
        << QString() << u"2| 60| 60 60 | 1|2| 90|60| 75 75 |   -1 -1"_s
        << QStringList { u"TTT"_s, u"TTT"_s, u"TTT"_s };
    // One degree: 60 of 40 + 60 + 50 points, and 50 once more for the new
    // phrase's recommendation.
    QTest::newRow("jeden stopień") << u"1:40,2:60"_s << u"2| 60| 30 30 | 2|1| 60|40| 50 50 |   0 0"_s
                                   << QStringList { u"NNT"_s, u"NNN"_s, u"TTT"_s };
}

void TestWyrazeniaGrupy::dodanie()
{
    QFETCH(QString, wyrazenia);
    QFETCH(QString, pierwsza);
    QFETCH(QStringList, raporty);

    GrupaTestowa grupa;
    Przygotuj(grupa, wyrazenia);
    PPoziomu(grupa.Galaz(Czytanie), u"1"_s).UstawAtrybut(u"MID"_s, u"12"_s);
    const DaneWyrazenia dane { u"czyta chętnie"_s, u"czytać więcej"_s, u"chwalić"_s, 50 };
    QCOMPARE(DodajWyrazenieDoPoziomu(grupa.stan, dane), u"13"_s);
    const XmlWezel p = PPoziomu(grupa.Galaz(Czytanie), u"1"_s);
    QCOMPARE(p.Atrybut(u"MID"_s), u"13"_s);
    QCOMPARE(p.Dzieci().constLast().Atrybut(u"ID"_s), u"13"_s);
    QCOMPARE(DaneZWyrazenia(p.Dzieci().constLast()), dane);
    QCOMPARE(Wyniki(grupa, 0), pierwsza);
    QCOMPARE(AktualnoscRaportow(grupa), raporty);
    QVERIFY(grupa.stan.Zmieniony());
}

void TestWyrazeniaGrupy::dodanieBezP()
{
    GrupaTestowa grupa;
    Przygotuj(grupa, QString());
    WybierzGalaz(grupa.stan, grupa.Galaz(Czytanie));
    grupa.stan.BiezacyPoziom = u"2"_s;
    QVERIFY(DodajWyrazenieDoPoziomu(grupa.stan, { u"coś"_s, {}, {}, 10 }).isEmpty());
    QVERIFY(!grupa.stan.Zmieniony());
}

TERVINA_TEST_MAIN(TestWyrazeniaGrupy)
#include "tst_wyrazeniagrupy.moc"
