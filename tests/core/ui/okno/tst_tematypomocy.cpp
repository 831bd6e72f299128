/*
 * Checks two helpers of the help system: TematPomocy, which turns a window kind and a tab number
 * into the path of a help page, and OtworzStroneInternetowa, which opens only some kinds of
 * address. Both tests are table driven: the _data slot fills the rows and the slot of the same
 * name runs once for each. An opener put in place by init records addresses in otwarte instead of
 * showing them, and cleanup takes it out again.
 */
#include "oknatestowe.h"

#include "core/program/pomoc.h"
#include "core/ui/okno/pomoc.h"

#include <QUrl>

class TestTematyPomocy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void tematy_data();
    void tematy();
    void stronyInternetowe_data();
    void stronyInternetowe();

private:
    // Holds the addresses that reached the opener in the current row. One test object serves all
    // rows, so init has to empty it.
    QList<QUrl> otwarte;
};

void TestTematyPomocy::init()
{
    otwarte.clear();
    // Returning true plays a successful opening, so a false result in stronyInternetowe means that
    // the address itself was refused.
    UstawOtwieraniePomocy([this](const QUrl& adres) {
        otwarte << adres;
        return true;
    });
}

void TestTematyPomocy::cleanup() { UstawOtwieraniePomocy(nullptr); }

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
    // Group tabs run from 0 to 6, so 7 and -1 step just past both ends and expect an empty topic.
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

void TestTematyPomocy::stronyInternetowe_data()
{
    QTest::addColumn<QString>("adres");
    QTest::addColumn<bool>("otwarta");
    QTest::newRow("https") << "https://tervina.invalid/porady" << true;
    QTest::newRow("http") << "http://tervina.invalid/aktualizacja" << true;
    QTest::newRow("plik") << "file:///etc/passwd" << false;
    QTest::newRow("inny schemat") << "javascript:alert(1)" << false;
    QTest::newRow("pusty") << "" << false;
    QTest::newRow("bez schematu") << "tervina.invalid" << false;
}

void TestTematyPomocy::stronyInternetowe()
{
    QFETCH(QString, adres);
    QFETCH(bool, otwarta);
    QCOMPARE(OtworzStroneInternetowa(adres), otwarta);
    // A refused address must not reach the opener at all: "tervina.invalid" expects false and no
    // entry.
    QCOMPARE(otwarte.size(), otwarta ? 1 : 0);
    if (otwarta)
        QCOMPARE(otwarte.at(0), QUrl(adres));
}

TERVINA_TEST_MAIN_OKIEN(TestTematyPomocy)
#include "tst_tematypomocy.moc"
