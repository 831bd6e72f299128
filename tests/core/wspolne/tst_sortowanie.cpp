/*
 * Checks that texts sort by the Polish alphabet whatever default locale the program runs under.
 * Each row sets another locale and walks the same sorted list of town names, comparing neighbours
 * with and without regard to case; cleanup then restores the C locale.
 */
#include "testsrodowisko.h"

#include "core/program/srodowisko.h"
#include "core/wspolne/sortowanie.h"

#include <QLocale>

class TestSortowanie : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void porownanieTekstowPolskie_data();
    void porownanieTekstowPolskie();
};

void TestSortowanie::init() { Program().SeparatorDziesietny = QLatin1Char(','); }

void TestSortowanie::cleanup() { QLocale::setDefault(QLocale::c()); }

void TestSortowanie::porownanieTekstowPolskie_data()
{
    // The locale a program sees on a Linux system that is not set to Polish.
    QTest::addColumn<QString>("jezyk");
    for (const char* jezyk : { "C", "en_US", "de_DE", "pl_PL" })
        QTest::newRow(jezyk) << QString::fromLatin1(jezyk);
}

void TestSortowanie::porownanieTekstowPolskie()
{
    QFETCH(QString, jezyk);
    QLocale::setDefault(QLocale(jezyk));
    // The names catch two wrong orders. By character code, Ćmielów and Łeba would come after
    // Zakopane; with Ł taken as a plain L, Łeba would come before Lublin.
    const QStringList polskie { QStringLiteral("Cedynia"), QStringLiteral("Ćmielów"),
        QStringLiteral("Lublin"), QStringLiteral("Łeba"), QStringLiteral("Łódź"), QStringLiteral("Zakopane"),
        QStringLiteral("Żary") };
    for (qsizetype i = 1; i < polskie.size(); ++i) {
        QVERIFY2(PorownajTeksty(polskie.at(i - 1), polskie.at(i)) < 0, qPrintable(polskie.at(i)));
        // Here the pair is swapped and the earlier name is in lower case, so the sign must turn
        // round and case must not matter.
        QVERIFY2(PorownajTekstyBezWielkosciLiter(polskie.at(i), polskie.at(i - 1).toLower()) > 0,
            qPrintable(polskie.at(i)));
    }
    // Names that differ only in case have an order in the first function, either way round, but
    // are equal in the second.
    QVERIFY(PorownajTeksty(QStringLiteral("łódź"), QStringLiteral("Łódź")) != 0);
    QCOMPARE(PorownajTekstyBezWielkosciLiter(QStringLiteral("łódź"), QStringLiteral("Łódź")), 0);
}

TERVINA_TEST_MAIN(TestSortowanie)
#include "tst_sortowanie.moc"
