#include "testsrodowisko.h"

#include "core/program/pomoc.h"

class TestTematyPomocy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tematy_data();
    void tematy();
};

void TestTematyPomocy::tematy_data()
{
    QTest::addColumn<int>("okno");
    QTest::addColumn<int>("zakladka");
    QTest::addColumn<QString>("temat");
    const int g = int(OknoPomocy::Grupa);
    const int s = int(OknoPomocy::Schemat);
    QTest::newRow("Grupa") << g << 0 << "::/Tervina/ewidencja_osob.htm";
    QTest::newRow("Oceny") << g << 1 << "::/Tervina/procedura_oceniania.htm";
    QTest::newRow("Raporty") << g << 2 << "::/Tervina/Raporty/redagowanie_raportow.htm";
    QTest::newRow("Profile") << g << 3 << "::/Statystyka/profile_osiagniec.htm";
    QTest::newRow("Klasyfikacja") << g << 4 << "::/Statystyka/rozklady_ocen_w_grupie.htm";
    QTest::newRow("Podsumowanie") << g << 5 << "::/Statystyka/statystyka_uzytych_wyrazen.htm";
    QTest::newRow("Notatki") << g << 6 << "::/Tervina/Raporty/wykorzystanie_notatek.htm";
    QTest::newRow("grupa bez zakladki") << g << 7 << "";
    QTest::newRow("grupa ujemna") << g << -1 << "";
    QTest::newRow("Struktura") << s << 0 << "::/Schematy_oceniania/schematy_oceniania.htm";
    QTest::newRow("Dodatki") << s << 1 << "::/Schematy_oceniania/Budowanie_schematow/dodatkowe_skladniki.htm";
    QTest::newRow("schemat bez zakladki") << s << 2 << "";
    QTest::newRow("bez okna") << int(OknoPomocy::Brak) << 0 << "";
}

void TestTematyPomocy::tematy()
{
    QFETCH(int, okno);
    QFETCH(int, zakladka);
    QFETCH(QString, temat);
    QCOMPARE(TematPomocy(OknoPomocy(okno), zakladka), temat);
}

TERVINA_TEST_MAIN(TestTematyPomocy)
#include "tst_pomoc.moc"
