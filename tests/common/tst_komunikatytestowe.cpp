#include "testsrodowisko.h"

using namespace Qt::StringLiterals;

namespace {

enum class Pozostawione { Blad, Informacja, Pytanie, Odpowiedz };

} // namespace

// The rules of the tests' message sink, each seen failing a test on
// purpose: what a test does not take fails it when the sink ends, and a
// message that no sink receives fails it at once.
class TestKomunikatyTestowe : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wzieteNieZawodza();
    void pozostawioneZawodza_data();
    void pozostawioneZawodza();
    void bezOdbiorcyZawodzi_data();
    void bezOdbiorcyZawodzi();
};

void TestKomunikatyTestowe::wzieteNieZawodza()
{
    KomunikatyTestowe komunikaty;
    PokazBlad(u"błąd"_s);
    PokazInformacje(u"informacja"_s);
    PokazInformacje(u"druga"_s);
    komunikaty.odpowiedzi = { Odpowiedz::Nie };
    QCOMPARE(ZadajPytanie(u"pytanie"_s), Odpowiedz::Nie);
    QCOMPARE(komunikaty.WezBledy(), QStringList { u"błąd"_s });
    QCOMPARE(komunikaty.WezInformacje(), (QStringList { u"informacja"_s, u"druga"_s }));
    QCOMPARE(komunikaty.WezPytania(), QStringList { u"pytanie"_s });
    // Taken once, gone.
    QCOMPARE(komunikaty.WezBledy(), QStringList());
}

void TestKomunikatyTestowe::pozostawioneZawodza_data()
{
    QTest::addColumn<Pozostawione>("co");
    QTest::newRow("błąd") << Pozostawione::Blad;
    QTest::newRow("informacja") << Pozostawione::Informacja;
    QTest::newRow("pytanie") << Pozostawione::Pytanie;
    QTest::newRow("nieużyta odpowiedź") << Pozostawione::Odpowiedz;
}

void TestKomunikatyTestowe::pozostawioneZawodza()
{
    QFETCH(Pozostawione, co);
    QEXPECT_FAIL("", "left on purpose: the sink's end fails the test", Continue);
    KomunikatyTestowe komunikaty;
    switch (co) {
    case Pozostawione::Blad:
        PokazBlad(u"błąd"_s);
        break;
    case Pozostawione::Informacja:
        PokazInformacje(u"informacja"_s);
        break;
    case Pozostawione::Pytanie:
        komunikaty.odpowiedzi = { Odpowiedz::Tak };
        ZadajPytanie(u"pytanie"_s);
        break;
    case Pozostawione::Odpowiedz:
        komunikaty.odpowiedzi = { Odpowiedz::Tak };
        break;
    }
}

void TestKomunikatyTestowe::bezOdbiorcyZawodzi_data()
{
    QTest::addColumn<Pozostawione>("co");
    QTest::newRow("błąd") << Pozostawione::Blad;
    QTest::newRow("informacja") << Pozostawione::Informacja;
    QTest::newRow("pytanie") << Pozostawione::Pytanie;
}

void TestKomunikatyTestowe::bezOdbiorcyZawodzi()
{
    QFETCH(Pozostawione, co);
    {
        // A sink that has ended puts back the one that fails on every message.
        KomunikatyTestowe komunikaty;
    }
    QEXPECT_FAIL("", "a message with no test sink fails the test", Continue);
    if (co == Pozostawione::Blad)
        PokazBlad(u"błąd"_s);
    else if (co == Pozostawione::Informacja)
        PokazInformacje(u"informacja"_s);
    else
        ZadajPytanie(u"pytanie"_s);
}

TERVINA_TEST_MAIN(TestKomunikatyTestowe)
#include "tst_komunikatytestowe.moc"
