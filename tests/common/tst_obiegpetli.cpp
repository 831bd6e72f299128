/*
 * Checks both sides of ObiegPetliZdarzen(): a step deferred in one of four ways has run when it
 * returns, while a timer with time still to go has not. Each data row carries a number that picks
 * the way in the switch, and all the ways report through the same flag.
 */
#include "testsrodowisko.h"

#include <QTimer>

// What one pass of the event loop has run when it returns, so that a test
// which shows that a deferred step was not taken can rely on it.
class TestObiegPetli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void odlozoneWykonane_data();
    void odlozoneWykonane();
    void niePrzeczekujeCzasu();
};

void TestObiegPetli::odlozoneWykonane_data()
{
    QTest::addColumn<int>("sposob");
    QTest::newRow("wywołanie w kolejce") << 0;
    QTest::newRow("zerowy zegar") << 1;
    QTest::newRow("zegar bez obiektu") << 2;
    QTest::newRow("usunięcie później") << 3;
}

void TestObiegPetli::odlozoneWykonane()
{
    QFETCH(int, sposob);
    bool wykonane = false;
    QObject cel;
    QTimer zegar;
    auto* usuwany = new QObject;
    // Connected for every row, but in rows 0 to 2 the object outlives the checks, so there the
    // flag can come only from the row's own way.
    connect(usuwany, &QObject::destroyed, &cel, [&] { wykonane = true; });
    switch (sposob) {
    case 0:
        QMetaObject::invokeMethod(
            &cel, [&] { wykonane = true; }, Qt::QueuedConnection);
        break;
    case 1:
        zegar.setSingleShot(true);
        connect(&zegar, &QTimer::timeout, &cel, [&] { wykonane = true; });
        zegar.start(0);
        break;
    case 2:
        QTimer::singleShot(0, &cel, [&] { wykonane = true; });
        break;
    default:
        usuwany->deleteLater();
        break;
    }
    // Proves that the step was really deferred; a flag set already would make the check after the
    // pass worthless.
    QVERIFY(!wykonane);
    ObiegPetliZdarzen();
    QVERIFY(wykonane);
    // In row 3 the deferred deletion has freed the object already, and a second delete would be an
    // error.
    if (sposob != 3)
        delete usuwany;
}

void TestObiegPetli::niePrzeczekujeCzasu()
{
    bool wykonane = false;
    QObject cel;
    QTimer::singleShot(1000, &cel, [&] { wykonane = true; });
    ObiegPetliZdarzen();
    QVERIFY(!wykonane);
}

TERVINA_TEST_MAIN(TestObiegPetli)
#include "tst_obiegpetli.moc"
