/*
 * Covers hints that carry their own place on the screen, written as one string in the form
 * $%x!y!text. The tests take such a string apart, build one and read it back, work out the
 * window's corner and width for a point, and decide whether a text too long for its space gets a
 * hint. The last step returns the same string form that the parser reads, so a change to the
 * format has to be made on both sides.
 */
#include "testsrodowisko.h"

#include "core/wspolne/podpowiedzi.h"

class TestPodpowiedzi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parsowanie_data();
    void parsowanie();
    void budowanieIParsowanie();
    void ulozenie();
    void dlugiTekst_data();
    void dlugiTekst();
};

void TestPodpowiedzi::parsowanie_data()
{
    QTest::addColumn<QString>("podpowiedz");
    QTest::addColumn<bool>("pozycyjna");
    QTest::addColumn<QPoint>("punkt");
    QTest::addColumn<QString>("tekst");
    // Without the leading $% the whole string is the text and the parser returns false.
    QTest::newRow("zwykla") << "Zapisz aktualny plik" << false << QPoint() << "Zapisz aktualny plik";
    QTest::newRow("pozycyjna") << "$%120!45!Długi tekst" << true << QPoint(120, 45) << "Długi tekst";
    QTest::newRow("ujemne") << "$%-5!-7!a" << true << QPoint(-5, -7) << "a";
    // Only the first two exclamation marks separate; later ones belong to the text.
    QTest::newRow("wykrzyknik w tekscie") << "$%1!2!Uwaga! Ważne!" << true << QPoint(1, 2) << "Uwaga! Ważne!";
    QTest::newRow("nieliczby") << "$%x!!tekst" << true << QPoint(0, 0) << "tekst";
    // A number with a blank behind it can't be read and becomes 0, while a blank in front is
    // skipped, so this gives the point (0, 7).
    QTest::newRow("spacja na koncu liczby") << "$%12 ! 7!t" << true << QPoint(0, 7) << "t";
    // Missing parts don't make the hint a plain one: the prefix alone decides, a missing
    // coordinate is 0 and a missing text is empty.
    QTest::newRow("bez drugiego") << "$%12!7" << true << QPoint(12, 7) << "";
    QTest::newRow("bez wykrzyknikow") << "$%12" << true << QPoint(12, 0) << "";
    QTest::newRow("wiele linii") << "$%3!4!a\nb" << true << QPoint(3, 4) << "a\nb";
}

void TestPodpowiedzi::parsowanie()
{
    QFETCH(QString, podpowiedz);
    QFETCH(bool, pozycyjna);
    QFETCH(QPoint, punkt);
    QFETCH(QString, tekst);
    QPoint p;
    QString t;
    QCOMPARE(ParsujPodpowiedzPozycyjna(podpowiedz, p, t), pozycyjna);
    QCOMPARE(t, tekst);
    // For a plain hint the point has no meaning, so it isn't compared.
    if (pozycyjna)
        QCOMPARE(p, punkt);
}

void TestPodpowiedzi::budowanieIParsowanie()
{
    QCOMPARE(PodpowiedzPozycyjna(QPoint(10, 20), QStringLiteral("ab")), QStringLiteral("$%10!20!ab"));
    QPoint p;
    QString t;
    // The text has an exclamation mark of its own, so the round trip shows that building needs no
    // escaping.
    QVERIFY(ParsujPodpowiedzPozycyjna(PodpowiedzPozycyjna(QPoint(-3, 999), QStringLiteral("x!y")), p, t));
    QCOMPARE(p, QPoint(-3, 999));
    QCOMPARE(t, QStringLiteral("x!y"));
}

void TestPodpowiedzi::ulozenie()
{
    const UlozeniePodpowiedzi u = UlozPodpowiedz(QPoint(100, 50), 0, 1024);
    // The corner lies 1 to the left of the point and 3 above it.
    QCOMPARE(u.rogOkna, QPoint(99, 47));
    // The width reaches from the corner to the right edge of the screen: 0 + 1024 - 99 = 925. For
    // the screen further down that starts at 1024 and is 800 wide, the corner is at 1099 and 1024
    // + 800 - 1099 = 725.
    QCOMPARE(u.maksymalnaSzerokosc, 925);
    QCOMPARE(u.czasMs, 10000);
    // A second screen to the right starts at its own left edge.
    QCOMPARE(UlozPodpowiedz(QPoint(1100, 0), 1024, 800).maksymalnaSzerokosc, 725);
}

void TestPodpowiedzi::dlugiTekst_data()
{
    QTest::addColumn<bool>("wlaczone");
    QTest::addColumn<bool>("jestWpis");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("przesuniecie");
    QTest::addColumn<bool>("aktywny");
    QTest::addColumn<int>("szerokosc");
    QTest::addColumn<int>("miejsce");
    QTest::addColumn<QString>("hint");
    // The coordinates are those of w.punkt in dlugiTekst, so the two places must be changed
    // together.
    const QString pokazany = QStringLiteral("$%108!240!Bardzo długie wyrażenie");
    // This row meets all the conditions. Each row that expects an empty hint breaks just one of
    // them, so a failure points to the condition at fault.
    QTest::newRow("za szeroki") << true << true << 30 << 8 << true << 301 << 300 << pokazany;
    // The text must be wider than the space; an equal width still fits and needs no hint.
    QTest::newRow("rowno z miejscem") << true << true << 30 << 8 << true << 300 << 300 << "";
    QTest::newRow("miesci sie") << true << true << 30 << 8 << true << 120 << 300 << "";
    QTest::newRow("wylaczone") << false << true << 30 << 8 << true << 500 << 300 << "";
    QTest::newRow("brak wpisu") << true << false << 30 << 8 << true << 500 << 300 << "";
    QTest::newRow("lewo od tekstu") << true << true << 7 << 8 << true << 500 << 300 << "";
    // The first pixel of the text counts as on it: x 8 with an offset of 8 shows the hint, x 7 in
    // the row above doesn't.
    QTest::newRow("na poczatku tekstu") << true << true << 8 << 8 << true << 500 << 300 << pokazany;
    QTest::newRow("nieaktywna grupa") << true << true << 30 << 8 << false << 500 << 300 << "";
    QTest::newRow("bez przesuniecia") << true << true << 0 << 0 << true << 500 << 300 << pokazany;
}

void TestPodpowiedzi::dlugiTekst()
{
    QFETCH(bool, wlaczone);
    QFETCH(bool, jestWpis);
    QFETCH(int, x);
    QFETCH(int, przesuniecie);
    QFETCH(bool, aktywny);
    QFETCH(int, szerokosc);
    QFETCH(int, miejsce);
    QFETCH(QString, hint);
    WpisDlugiegoTekstu w;
    w.hintyWlaczone = wlaczone;
    w.jestWpis = jestWpis;
    w.x = x;
    w.przesuniecie = przesuniecie;
    w.wlascicielAktywny = aktywny;
    w.tekst = QStringLiteral("Bardzo długie wyrażenie");
    w.szerokoscTekstu = szerokosc;
    w.miejsce = miejsce;
    w.punkt = QPoint(108, 240);
    QCOMPARE(PodpowiedzDlugiegoTekstu(w), hint);
}

TERVINA_TEST_MAIN(TestPodpowiedzi)
#include "tst_podpowiedzi.moc"
