/*
 * Raises SIGTERM while a handler object is alive and checks that its callback waits for the event
 * loop and runs once per signal.
 */
#include "testsrodowisko.h"

#include "core/program/sygnalzakonczenia.h"

#include <csignal>

class TestSygnalZakonczenia : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sygnalWPetli();
};

void TestSygnalZakonczenia::sygnalWPetli()
{
    int wywolania = 0;
    {
        SygnalZakonczenia sygnal([&] { ++wywolania; });
        std::raise(SIGTERM);
        // Not in the handler: only when the event loop comes round.
        QCOMPARE(wywolania, 0);
        QTRY_COMPARE(wywolania, 1);
        std::raise(SIGTERM);
        QTRY_COMPARE(wywolania, 2);
    }
    // The object is destroyed by now, so SIG_DFL must be back.
    struct sigaction biezaca { };
    QCOMPARE(::sigaction(SIGTERM, nullptr, &biezaca), 0);
    QVERIFY(biezaca.sa_handler == SIG_DFL);
}

TERVINA_TEST_MAIN(TestSygnalZakonczenia)
#include "tst_sygnalzakonczenia.moc"
