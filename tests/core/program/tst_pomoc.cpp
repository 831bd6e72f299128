/*
 * Checks which help topic belongs to a tab of a window and to a dialog, and that the full topic
 * list agrees with those answers. TematPomocy has two forms, one taking a window and a tab number,
 * the other a dialog. The last test calls both for the known tabs and dialogs and compares the
 * result with TematyPomocy.
 */
#include "testsrodowisko.h"

#include "core/program/pomoc.h"

#include <QSet>

class TestTematyPomocy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tematy_data();
    void tematy();
    void dialogi_data();
    void dialogi();
    void wszystkie();
};

void TestTematyPomocy::tematy_data()
{
    QTest::addColumn<int>("okno");
    QTest::addColumn<int>("zakladka");
    QTest::addColumn<QString>("temat");
    // The enum values travel through the table as int, a type Qt Test already knows, and are cast
    // back in the test.
    const int g = int(OknoPomocy::Grupa);
    const int s = int(OknoPomocy::Schemat);
    QTest::newRow("Grupa") << g << 0 << "::/Tervina/ewidencja_osob.htm";
    QTest::newRow("Oceny") << g << 1 << "::/Tervina/procedura_oceniania.htm";
    QTest::newRow("Raporty") << g << 2 << "::/Tervina/Raporty/redagowanie_raportow.htm";
    QTest::newRow("Profile") << g << 3 << "::/Statystyka/profile_osiagniec.htm";
    QTest::newRow("Klasyfikacja") << g << 4 << "::/Statystyka/rozklady_ocen_w_grupie.htm";
    QTest::newRow("Podsumowanie") << g << 5 << "::/Statystyka/statystyka_uzytych_wyrazen.htm";
    QTest::newRow("Notatki") << g << 6 << "::/Tervina/Raporty/wykorzystanie_notatek.htm";
    // The group window has tabs 0 to 6. The first number past them and a negative one give an
    // empty topic, not the nearest valid one.
    QTest::newRow("grupa bez zakladki") << g << 7 << "";
    QTest::newRow("grupa ujemna") << g << -1 << "";
    QTest::newRow("Struktura") << s << 0 << "::/Schematy_oceniania/schematy_oceniania.htm";
    QTest::newRow("Dodatki") << s << 1 << "::/Schematy_oceniania/Budowanie_schematow/dodatkowe_skladniki.htm";
    QTest::newRow("schemat bez zakladki") << s << 2 << "";
    // Tab 0 is valid in both windows, so the empty result here comes from the window value.
    QTest::newRow("bez okna") << int(OknoPomocy::Brak) << 0 << "";
}

void TestTematyPomocy::tematy()
{
    QFETCH(int, okno);
    QFETCH(int, zakladka);
    QFETCH(QString, temat);
    QCOMPARE(TematPomocy(OknoPomocy(okno), zakladka), temat);
}

void TestTematyPomocy::dialogi_data()
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("temat");
    QTest::newRow("slownik") << int(DialogPomocy::SlownikMiejscowosci)
                             << "::/Zasady_poslugiwania_sie_programem/slownik_miejscowosci.html";
    QTest::newRow("drukowanie") << int(DialogPomocy::DrukowanieRaportow)
                                << "::/Tervina/Raporty/drukowanie_raportow.htm";
    QTest::newRow("szablon") << int(DialogPomocy::WlasciwosciSzablonu)
                             << "::/Tervina/Raporty/wlasciwosci_szablonu.htm";
}

void TestTematyPomocy::dialogi()
{
    QFETCH(int, dialog);
    QFETCH(QString, temat);
    QCOMPARE(TematPomocy(DialogPomocy(dialog)), temat);
}

void TestTematyPomocy::wszystkie()
{
    // The help pages are checked against this list, so it has to hold
    // every topic a tab or a dialog opens, each once.
    QStringList oczekiwane;
    // The bounds 7 and 2 repeat the tab counts of the two windows. A new tab needs its bound
    // raised here, and a new dialog needs a place in the braces below.
    for (int z = 0; z < 7; ++z)
        oczekiwane << TematPomocy(OknoPomocy::Grupa, z);
    for (int z = 0; z < 2; ++z)
        oczekiwane << TematPomocy(OknoPomocy::Schemat, z);
    for (DialogPomocy d : { DialogPomocy::SlownikMiejscowosci, DialogPomocy::DrukowanieRaportow,
             DialogPomocy::WlasciwosciSzablonu })
        oczekiwane << TematPomocy(d);
    // QCOMPARE on lists also checks order: group tabs, then scheme tabs, then dialogs.
    QCOMPARE(TematyPomocy(), oczekiwane);
    // A set drops repeats, so a topic listed twice would make it smaller than the list.
    QCOMPARE(QSet<QString>(oczekiwane.begin(), oczekiwane.end()).size(), oczekiwane.size());
}

TERVINA_TEST_MAIN(TestTematyPomocy)
#include "tst_pomoc.moc"
