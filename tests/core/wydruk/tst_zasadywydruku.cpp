/*
 * Checks the rules that decide what a print job contains, without a printer or a window. Text
 * typed by the user becomes a ZakresStron, WybierzStrony turns that into page numbers and a
 * message, and KolejnoscStron arranges such numbers for copies and direction. Separate tests cover
 * the single-interval check, the zoom limits and the placing of content and footer on a sheet. The
 * functions are called with plain values and judged by their results, so the tests share no state
 * and need no order.
 */
#include "testsrodowisko.h"

#include "core/wydruk/wydruk.h"

// Lets a ZakresStron travel in a test data column, which stores its values by meta-type. It has to
// stand at global scope, ahead of the first use.
Q_DECLARE_METATYPE(ZakresStron)

class TestZasadyWydruku : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void przedzialStron_data();
    void przedzialStron();
    void zakresZTekstu_data();
    void zakresZTekstu();
    void wyborStron_data();
    void wyborStron();
    void zoomPrzyciski_data();
    void zoomPrzyciski();
    void zoomZPola_data();
    void zoomZPola();
    void kolejnoscStron_data();
    void kolejnoscStron();
    void ukladStrony_data();
    void ukladStrony();
};

// A reversed interval is reported before one that starts past the end: 9 to 7 of 5 pages gives
// blad1, not blad2. These two texts differ only in the final full stop, so the comparison also
// tells which check fired. An end past the last page is just a warning, and the interval is cut: 2
// to 9 of 5 prints 2 to 5.
void TestZasadyWydruku::przedzialStron_data()
{
    const QString blad1 = QStringLiteral("Błąd: podano niewłaściwy przedział stron");
    const QString blad2 = QStringLiteral("Błąd: podano niewłaściwy przedział stron.");
    const QString uwaga = QStringLiteral("Uwaga: podano niewłaściwy przedział stron.");
    QTest::addColumn<int>("od");
    QTest::addColumn<int>("doStrony");
    QTest::addColumn<int>("liczba");
    QTest::addColumn<int>("pierwsza"); // 0: nothing printed
    QTest::addColumn<int>("ostatnia");
    QTest::addColumn<QString>("komunikat");
    QTest::addColumn<bool>("blad");
    QTest::newRow("wszystkie") << 1 << 5 << 5 << 1 << 5 << QString() << false;
    QTest::newRow("srodek") << 2 << 3 << 5 << 2 << 3 << QString() << false;
    QTest::newRow("jedna") << 4 << 4 << 5 << 4 << 4 << QString() << false;
    QTest::newRow("od wieksze niz do") << 3 << 2 << 5 << 0 << 0 << blad1 << true;
    QTest::newRow("od wieksze niz do poza koncem") << 9 << 7 << 5 << 0 << 0 << blad1 << true;
    QTest::newRow("od poza ostatnia") << 6 << 8 << 5 << 0 << 0 << blad2 << true;
    QTest::newRow("do poza ostatnia") << 2 << 9 << 5 << 2 << 5 << uwaga << false;
    QTest::newRow("od na ostatniej, do dalej") << 5 << 6 << 5 << 5 << 5 << uwaga << false;
}

void TestZasadyWydruku::przedzialStron()
{
    QFETCH(int, od);
    QFETCH(int, doStrony);
    QFETCH(int, liczba);
    QFETCH(int, pierwsza);
    QFETCH(int, ostatnia);
    QFETCH(QString, komunikat);
    QFETCH(bool, blad);
    const PrzedzialStron p = SprawdzPrzedzialStron(od, doStrony, liczba);
    QCOMPARE(p.komunikat, komunikat);
    QCOMPARE(p.blad, blad);
    QCOMPARE(p.Drukuje(), pierwsza > 0);
    // With nothing to print the test makes no demand on the bounds, so they are compared just for
    // rows that print.
    if (pierwsza > 0) {
        QCOMPARE(p.od, pierwsza);
        QCOMPARE(p.doStrony, ostatnia);
    }
}

// Parsing judges the form of the text, not its sense: 3-2 and 0-2 come through as written and are
// dealt with later by WybierzStrony. One bad part spoils the whole list, so 1,,3 gives no
// intervals at all, not pages 1 and 3.
void TestZasadyWydruku::zakresZTekstu_data()
{
    using P = ZakresStron::Przedzial;
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QList<P>>("przedzialy");
    QTest::addColumn<bool>("niewlasciwy");
    QTest::newRow("strona") << QStringLiteral("3") << QList<P> { { 3, 3 } } << false;
    QTest::newRow("przedzial") << QStringLiteral("2-5") << QList<P> { { 2, 5 } } << false;
    QTest::newRow("wstecz zostaje") << QStringLiteral("3-2") << QList<P> { { 3, 2 } } << false;
    QTest::newRow("lista z odstepami")
        << QStringLiteral(" 1 - 2 ,7, 9-10 ") << QList<P> { { 1, 2 }, { 7, 7 }, { 9, 10 } } << false;
    QTest::newRow("zero") << QStringLiteral("0-2") << QList<P> { { 0, 2 } } << false;
    QTest::newRow("pusty") << QString() << QList<P>() << true;
    QTest::newRow("pusta czesc") << QStringLiteral("1,,3") << QList<P>() << true;
    QTest::newRow("ujemna") << QStringLiteral("-2") << QList<P>() << true;
    QTest::newRow("otwarty") << QStringLiteral("4-") << QList<P>() << true;
    QTest::newRow("slowa") << QStringLiteral("od trzeciej") << QList<P>() << true;
    // The number has eleven digits and exceeds the 32-bit int maximum of 2147483647, so it must be
    // refused instead of wrapping round to some other page.
    QTest::newRow("za dluga liczba") << QStringLiteral("12345678901") << QList<P>() << true;
    // A decimal digit in Unicode, but not one of 0 to 9, so the text is refused.
    QTest::newRow("arabsko-indyjskie") << QStringLiteral("\u0663") << QList<P>() << true;
}

void TestZasadyWydruku::zakresZTekstu()
{
    QFETCH(QString, tekst);
    QFETCH(QList<ZakresStron::Przedzial>, przedzialy);
    QFETCH(bool, niewlasciwy);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(ZakresZTekstu(tekst), (ZakresStron { przedzialy, niewlasciwy }));
}

// The result is a set of pages in rising order, whatever the order of the intervals, and a page
// covered twice appears once: 2-4 with 3-5 gives 2, 3, 4, 5. A default ZakresStron means the whole
// document.
void TestZasadyWydruku::wyborStron_data()
{
    using P = ZakresStron::Przedzial;
    const QString odwrotny = QStringLiteral("Błąd: podano niewłaściwy przedział stron");
    QTest::addColumn<ZakresStron>("zakres");
    QTest::addColumn<QList<int>>("strony");
    QTest::addColumn<QString>("komunikat");
    QTest::addColumn<bool>("blad");
    // Seven pages.
    QTest::newRow("wszystkie") << ZakresStron() << QList<int> { 1, 2, 3, 4, 5, 6, 7 } << QString() << false;
    QTest::newRow("od do") << ZakresStron { { P { 2, 4 } } } << QList<int> { 2, 3, 4 } << QString() << false;
    QTest::newRow("lista po kolei") << ZakresStron { { P { 6, 6 }, P { 1, 2 } } } << QList<int> { 1, 2, 6 }
                                    << QString() << false;
    QTest::newRow("nakladajace sie") << ZakresStron { { P { 2, 4 }, P { 3, 5 } } }
                                     << QList<int> { 2, 3, 4, 5 } << QString() << false;
    // Page 0 does not exist, so the interval starts at 1, and this is done without a warning,
    // unlike an end past the last page.
    QTest::newRow("od zera") << ZakresStron { { P { 0, 2 } } } << QList<int> { 1, 2 } << QString() << false;
    QTest::newRow("wstecz") << ZakresStron { { P { 3, 2 } } } << QList<int>() << odwrotny << true;
    // One reversed interval refuses the whole selection, even though 1 to 2 beside it could be
    // printed.
    QTest::newRow("wstecz w liscie") << ZakresStron { { P { 1, 2 }, P { 5, 4 } } } << QList<int>() << odwrotny
                                     << true;
    // Text that could not be parsed gets the same message as a reversed interval.
    QTest::newRow("niewlasciwy tekst") << ZakresStron { {}, true } << QList<int>() << odwrotny << true;
    QTest::newRow("poza ostatnia") << ZakresStron { { P { 8, 9 } } } << QList<int>()
                                   << QStringLiteral("Błąd: podano niewłaściwy przedział stron.") << true;
    QTest::newRow("koniec poza ostatnia")
        << ZakresStron { { P { 1, 1 }, P { 6, 12 } } } << QList<int> { 1, 6, 7 }
        << QStringLiteral("Uwaga: podano niewłaściwy przedział stron.") << false;
}

void TestZasadyWydruku::wyborStron()
{
    QFETCH(ZakresStron, zakres);
    QFETCH(QList<int>, strony);
    QFETCH(QString, komunikat);
    QFETCH(bool, blad);
    // The page count 7 belongs to the rows above: the full list ends at 7 and the interval 8 to 9
    // lies wholly outside.
    const WyborStron wybor = WybierzStrony(zakres, 7);
    QCOMPARE(wybor.strony, strony);
    QCOMPARE(wybor.przedzial.komunikat, komunikat);
    QCOMPARE(wybor.przedzial.blad, blad);
}

// The buttons move by 10 and stop at 1 and 10000. They do not round to tens, so from 1 the next
// value up is 11, and 8 goes down to 1 since 8 - 10 would be below the limit.
void TestZasadyWydruku::zoomPrzyciski_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("powiekszony");
    QTest::addColumn<int>("pomniejszony");
    QTest::newRow("100") << 100 << 110 << 90;
    QTest::newRow("dol") << 1 << 11 << 1;
    QTest::newRow("przy dole") << 8 << 18 << 1;
    QTest::newRow("11") << 11 << 21 << 1;
    QTest::newRow("gora") << 10000 << 10000 << 9990;
    QTest::newRow("przy gorze") << 9995 << 10000 << 9985;
}

void TestZasadyWydruku::zoomPrzyciski()
{
    QFETCH(int, zoom);
    QFETCH(int, powiekszony);
    QFETCH(int, pomniejszony);
    QCOMPARE(ZoomPowieksz(zoom), powiekszony);
    QCOMPARE(ZoomPomniejsz(zoom), pomniejszony);
}

// The field takes whole numbers from 1 to 10000, with leading zeros or blanks around them. A sign,
// a fraction or a percent mark makes the entry invalid; nothing is rounded or cut to the nearest
// limit. As 0 is itself refused, the zoom column can use it for no result.
void TestZasadyWydruku::zoomZPola_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("zoom"); // 0: ignored
    QTest::newRow("100") << QStringLiteral("100") << 100;
    QTest::newRow("1") << QStringLiteral("1") << 1;
    QTest::newRow("10000") << QStringLiteral("10000") << 10000;
    QTest::newRow("zera z przodu") << QStringLiteral("0050") << 50;
    QTest::newRow("spacje wokol") << QStringLiteral(" 75 ") << 75;
    QTest::newRow("0") << QStringLiteral("0") << 0;
    QTest::newRow("10001") << QStringLiteral("10001") << 0;
    QTest::newRow("ujemna") << QStringLiteral("-5") << 0;
    QTest::newRow("plus") << QStringLiteral("+5") << 0;
    QTest::newRow("ulamek") << QStringLiteral("12,5") << 0;
    QTest::newRow("kropka") << QStringLiteral("12.5") << 0;
    QTest::newRow("litery") << QStringLiteral("abc") << 0;
    QTest::newRow("liczba i litery") << QStringLiteral("50%") << 0;
    QTest::newRow("pusty") << QString() << 0;
    QTest::newRow("arabsko-indyjskie") << QStringLiteral("\u0665\u0660") << 0;
}

void TestZasadyWydruku::zoomZPola()
{
    QFETCH(QString, tekst);
    QFETCH(int, zoom);
    const auto wynik = ZoomZPola(tekst);
    // QCOMPARE leaves the function when it fails, so the value below is read only after it is
    // known to exist.
    QCOMPARE(wynik.has_value(), zoom > 0);
    if (zoom > 0)
        QCOMPARE(*wynik, zoom);
}

// Sorted copies repeat the whole sequence (1, 2, 1, 2), unsorted ones repeat page by page (1, 1,
// 2, 2). Printing from the last page reverses the order inside a copy, so pages 1 and 5 twice give
// 5, 1, 5, 1. A count of 0 still prints one copy.
void TestZasadyWydruku::kolejnoscStron_data()
{
    QTest::addColumn<QList<int>>("wybrane");
    QTest::addColumn<int>("kopie");
    QTest::addColumn<bool>("sortuj");
    QTest::addColumn<bool>("odOstatniej");
    QTest::addColumn<QList<int>>("strony");
    QTest::newRow("jedna kopia") << QList<int> { 2, 3, 4 } << 1 << false << false << QList<int> { 2, 3, 4 };
    QTest::newRow("od ostatniej") << QList<int> { 1, 2, 3 } << 1 << false << true << QList<int> { 3, 2, 1 };
    QTest::newRow("dwie sortowane") << QList<int> { 1, 2 } << 2 << true << false << QList<int> { 1, 2, 1, 2 };
    QTest::newRow("dwie niesortowane")
        << QList<int> { 1, 2 } << 2 << false << false << QList<int> { 1, 1, 2, 2 };
    QTest::newRow("dwie od ostatniej")
        << QList<int> { 1, 5 } << 2 << true << true << QList<int> { 5, 1, 5, 1 };
    QTest::newRow("zero kopii to jedna") << QList<int> { 1 } << 0 << true << false << QList<int> { 1 };
}

void TestZasadyWydruku::kolejnoscStron()
{
    QFETCH(QList<int>, wybrane);
    QFETCH(int, kopie);
    QFETCH(bool, sortuj);
    QFETCH(bool, odOstatniej);
    QFETCH(QList<int>, strony);
    QCOMPARE(KolejnoscStron(wybrane, kopie, sortuj, odOstatniej), strony);
}

void TestZasadyWydruku::ukladStrony_data()
{
    QTest::addColumn<int>("szablon");
    QTest::addColumn<QRectF>("tresc");
    QTest::addColumn<qreal>("lewa");
    QTest::addColumn<qreal>("szerokosc");
    QTest::addColumn<qreal>("dol");
    // A4 in points, margins 54 pt (0.75 in) with 36 at the top, 18 pt unprintable at the bottom.
    QTest::newRow("tekst") << int(SzablonWydruku::Tekst) << QRectF(54, 36, 595 - 108, 842 - 90) << qreal(54)
                           << qreal(595 - 108) << qreal(842 - 18 - 21.6);
    // Here the content takes the whole sheet. The footer still starts at the left margin of 54 but
    // is 541 wide, so it runs to the right edge at 595, and it ends right at the unprintable
    // strip, at 824.
    QTest::newRow("dokument") << int(SzablonWydruku::Dokument) << QRectF(0, 0, 595, 842) << qreal(54)
                              << qreal(595 - 54) << qreal(842 - 18);
}

void TestZasadyWydruku::ukladStrony()
{
    QFETCH(int, szablon);
    QFETCH(QRectF, tresc);
    QFETCH(qreal, lewa);
    QFETCH(qreal, szerokosc);
    QFETCH(qreal, dol);
    // QMarginsF takes left, top, right, bottom, so 36 is the top margin and 18 the bottom
    // unprintable strip. The template travels through the data column as an int and is turned back
    // into the enum here.
    const UkladStrony u = UlozStrone(
        SzablonWydruku(szablon), QSizeF(595, 842), QMarginsF(54, 36, 54, 54), QMarginsF(10, 10, 10, 18));
    QCOMPARE(u.tresc, tresc);
    QCOMPARE(u.lewaStopki, lewa);
    QCOMPARE(u.szerokoscStopki, szerokosc);
    QCOMPARE(u.dolStopki, dol);
}

TERVINA_TEST_MAIN(TestZasadyWydruku)
#include "tst_zasadywydruku.moc"
