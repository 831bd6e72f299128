/*
 * Checks excluding pupils from assessment in a branch and taking them back, for the current pupil
 * or for everybody. ZmienWykluczenie does both on the branch chosen beforehand: it sets the NO
 * flags, renews the averages up to the root and returns the branches to redraw. An exclusion
 * spreads down from the branch; an inclusion also opens the branches above and, where there are
 * sub-branches, asks whether to take them too. The tests read flags and scores back as short
 * strings, next to the report flags and the unsaved mark.
 */
#include "komunikatytestowe.h"
#include "ocenytestowe.h"
#include "testsrodowisko.h"

#include "group/ocenianie/ocenianie.h"
#include "group/ocenianie/wykluczenia.h"

using namespace Qt::StringLiterals;

namespace {

// The position of a branch here is the position of its character in Flagi and in the rows' flag
// strings, so a change of order or length must be carried into them.
const QStringList Sciezki { QString(), Polski, Czytanie, Pisanie, Matematyka };

// The pupil's NO in the root, Polski, Czytanie, Pisanie and Matematyka.
QString Flagi(const GrupaTestowa& grupa, int osoba)
{
    QString flagi;
    for (const QString& sciezka : Sciezki)
        flagi += grupa.Atrybut(sciezka, 0, osoba, u"NO"_s);
    return flagi;
}

// The pupil's score in Polski and in the root.
QString Wyniki(const GrupaTestowa& grupa, int osoba)
{
    return grupa.Atrybut(Polski, 0, osoba, u"PTS"_s) + u' ' + grupa.Atrybut(QString(), 0, osoba, u"PTS"_s);
}

// One assessment at level 1 with both pupils assessed: the first pupil
// has Polski 65 ((90 + 40) / 2) and the root 82, the second Polski 60
// (Pisanie has no score) and the root 55. The first pupil is current.
void Przygotuj(GrupaTestowa& grupa)
{
    NowaOcena(grupa.stan, nullptr, 1, u"wrzesień"_s);
    WybierzWyrazenia(grupa, 0, 0, Czytanie, { 1 });
    WybierzWyrazenia(grupa, 0, 0, Pisanie, { 2 });
    // Matematyka gives the first pupil 100, and (65 + 100) / 2 = 82.5 goes to the even 82. The
    // second gets 50 there: (60 + 50) / 2 = 55.
    WybierzWyrazenia(grupa, 0, 0, Matematyka, { 1 });
    WybierzWyrazenia(grupa, 0, 1, Czytanie, { 2 });
    WybierzWyrazenia(grupa, 0, 1, Matematyka, { 2 });
    grupa.stan.IndeksOsoby = 0;
    DodajRaportyTekstowe(grupa);
}

void Wybierz(GrupaTestowa& grupa, const QString& galaz)
{
    WybierzGalaz(grupa.stan, grupa.Galaz(galaz));
    grupa.stan.OznaczZapisany();
}

} // namespace

class TestWykluczenia : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wylaczenie_data();
    void wylaczenie();
    void wlaczenie_data();
    void wlaczenie();
    void ikonyWykluczonych();
    void bezOS();
};

void TestWykluczenia::wylaczenie_data()
{
    QTest::addColumn<QString>("galaz");
    QTest::addColumn<bool>("wszyscy");
    QTest::addColumn<QStringList>("flagi");
    QTest::addColumn<QStringList>("wyniki");
    QTest::addColumn<QString>("raporty");

    // Excluding a leaf leaves its parent assessed: Polski falls back on Pisanie, 40, and the root
    // on (40 + 100) / 2 = 70.
    QTest::newRow("liść, jedna osoba") << Czytanie << false << QStringList { u"NNTNN"_s, u"NNNNN"_s }
                                       << QStringList { u"40 70"_s, u"60 55"_s } << u"NT"_s;
    QTest::newRow("podsumowująca, jedna osoba") << Polski << false << QStringList { u"NTTTN"_s, u"NNNNN"_s }
                                                << QStringList { u"-1 100"_s, u"60 55"_s } << u"NT"_s;
    // The second pupil has no score in Pisanie, so without Czytanie his Polski is -1 and the root
    // rests on Matematyka, 50.
    QTest::newRow("liść, wszyscy") << Czytanie << true << QStringList { u"NNTNN"_s, u"NNTNN"_s }
                                   << QStringList { u"40 70"_s, u"-1 50"_s } << u"NN"_s;
    QTest::newRow("korzeń, wszyscy") << QString() << true << QStringList { u"TTTTT"_s, u"TTTTT"_s }
                                     << QStringList { u"-1 -1"_s, u"-1 -1"_s } << u"NN"_s;
}

// The first pupil is in the scope of every row, so his flags alone show which branches must be in
// the returned list.
void TestWykluczenia::wylaczenie()
{
    QFETCH(QString, galaz);
    QFETCH(bool, wszyscy);
    QFETCH(QStringList, flagi);
    QFETCH(QStringList, wyniki);
    QFETCH(QString, raporty);

    GrupaTestowa grupa;
    Przygotuj(grupa);
    Wybierz(grupa, galaz);
    const QList<XmlWezel> zmienione
        = ZmienWykluczenie(grupa.stan, true, wszyscy ? ZakresWykluczenia::Wszyscy : ZakresWykluczenia::Osoba);
    QCOMPARE(QStringList({ Flagi(grupa, 0), Flagi(grupa, 1) }), flagi);
    QCOMPARE(QStringList({ Wyniki(grupa, 0), Wyniki(grupa, 1) }), wyniki);
    QCOMPARE(AktualnoscRaportow(grupa), QStringList { raporty });
    QVERIFY(grupa.stan.Zmieniony());
    // The branches to draw anew are those whose flags were set.
    for (int i = 0; i < Sciezki.size(); ++i)
        QCOMPARE(zmienione.contains(grupa.Galaz(Sciezki.at(i))), flagi.at(0).at(i) == u'T');
}

void TestWykluczenia::wlaczenie_data()
{
    QTest::addColumn<QString>("galaz");
    QTest::addColumn<bool>("wszyscy");
    QTest::addColumn<QList<Odpowiedz>>("odpowiedzi");
    QTest::addColumn<QStringList>("flagi");
    QTest::addColumn<QStringList>("wyniki");

    // Everybody starts excluded from everything.
    QTest::newRow("liść: w górę, bez pytania")
        << Czytanie << false << QList<Odpowiedz> {} << QStringList { u"NNNTT"_s, u"TTTTT"_s }
        << QStringList { u"90 90"_s, u"-1 -1"_s };
    // Taking back Polski opens the root too, but with the sub-branches still excluded neither has
    // anything to average: -1.
    QTest::newRow("podsumowująca bez podrzędnych")
        << Polski << false << QList<Odpowiedz> { Odpowiedz::Nie } << QStringList { u"NNTTT"_s, u"TTTTT"_s }
        << QStringList { u"-1 -1"_s, u"-1 -1"_s };
    QTest::newRow("podsumowująca z podrzędnymi")
        << Polski << false << QList<Odpowiedz> { Odpowiedz::Tak } << QStringList { u"NNNNT"_s, u"TTTTT"_s }
        << QStringList { u"65 65"_s, u"-1 -1"_s };
    QTest::newRow("podsumowująca, wszyscy")
        << Polski << true << QList<Odpowiedz> { Odpowiedz::Tak } << QStringList { u"NNNNT"_s, u"NNNNT"_s }
        << QStringList { u"65 65"_s, u"60 60"_s };
    // With everything assessed again the scores return to those of Przygotuj, since an exclusion
    // leaves the leaves' own results in place.
    QTest::newRow("korzeń, wszyscy") << QString() << true << QList<Odpowiedz> { Odpowiedz::Tak }
                                     << QStringList { u"NNNNN"_s, u"NNNNN"_s }
                                     << QStringList { u"65 82"_s, u"60 55"_s };
}

void TestWykluczenia::wlaczenie()
{
    QFETCH(QString, galaz);
    QFETCH(bool, wszyscy);
    QFETCH(QList<Odpowiedz>, odpowiedzi);
    QFETCH(QStringList, flagi);
    QFETCH(QStringList, wyniki);

    GrupaTestowa grupa;
    Przygotuj(grupa);
    Wybierz(grupa, QString());
    // Excluding at the root reaches all five branches for both pupils. Wybierz afterwards clears
    // the unsaved mark, so Zmieniony at the end speaks for the inclusion.
    ZmienWykluczenie(grupa.stan, true, ZakresWykluczenia::Wszyscy);
    Wybierz(grupa, galaz);
    KomunikatyTestowe komunikaty;
    komunikaty.odpowiedzi = odpowiedzi;
    ZmienWykluczenie(grupa.stan, false, wszyscy ? ZakresWykluczenia::Wszyscy : ZakresWykluczenia::Osoba);
    // As many questions as prepared answers: none for a leaf, which has nothing below it, and one
    // for a branch with sub-branches.
    QCOMPARE(
        komunikaty.WezPytania(), QStringList(odpowiedzi.size(), u"Czy oceniać także kategorie podrzędne?"_s));
    QCOMPARE(QStringList({ Flagi(grupa, 0), Flagi(grupa, 1) }), flagi);
    QCOMPARE(QStringList({ Wyniki(grupa, 0), Wyniki(grupa, 1) }), wyniki);
    QVERIFY(grupa.stan.Zmieniony());
}

void TestWykluczenia::ikonyWykluczonych()
{
    GrupaTestowa grupa;
    Przygotuj(grupa);
    Wybierz(grupa, Polski);
    // Excluding in Polski also excludes in Pisanie below it, whose icon is checked. It is 3 while
    // one of the two pupils is excluded, 4 once both are, and 0 in Matematyka, which was left
    // alone.
    ZmienWykluczenie(grupa.stan, true, ZakresWykluczenia::Osoba);
    // The other pupil is still assessed there.
    QCOMPARE(IkonaGalezi(grupa.stan, grupa.Galaz(Pisanie)), 3);
    grupa.stan.IndeksOsoby = 1;
    WybierzGalaz(grupa.stan, grupa.Galaz(Polski));
    ZmienWykluczenie(grupa.stan, true, ZakresWykluczenia::Osoba);
    QCOMPARE(IkonaGalezi(grupa.stan, grupa.Galaz(Pisanie)), 4);
    QCOMPARE(IkonaGalezi(grupa.stan, grupa.Galaz(Matematyka)), 0);
}

void TestWykluczenia::bezOS()
{
    GrupaTestowa grupa;
    Przygotuj(grupa);
    grupa.stan.IndeksOsoby = -1;
    Wybierz(grupa, Czytanie);
    // Without a current pupil nothing happens, not even for the scope of everybody, which names no
    // particular pupil.
    QVERIFY(ZmienWykluczenie(grupa.stan, true, ZakresWykluczenia::Wszyscy).isEmpty());
    QVERIFY(!grupa.stan.Zmieniony());
    QCOMPARE(Flagi(grupa, 0), u"NNNNN"_s);
}

TERVINA_TEST_MAIN(TestWykluczenia)
#include "tst_wykluczenia.moc"
