/*
 * Copies a protected group from the test data into the program's own folder and asks the main
 * window to open it while encryption is unavailable. The one test checks its preconditions first,
 * then the error text, then that no document window is left behind.
 */
#include "oknatestowe.h"
#include "plikitestowe.h"
#include "programtestowy.h"

#include "core/pliki/kontenery.h"
#include "core/pliki/szyfr.h"
#include "core/program/srodowisko.h"
#include "core/slowniki/slowniki.h"
#include "core/ui/okno/rejestrokien.h"
#include "core/ui/okno/tmainform.h"
#include "group/ui/okno/tocenyform.h"

#include <QAction>

using namespace Qt::StringLiterals;

// A program whose cipher routines never came up (this test program never
// starts them) cannot open a protected group: the teacher is told why and
// no window stays.
class TestTOcenyFormBezSzyfru : public QObject, public ProgramTestowy {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { ZakonczProgram(); }
    void chronionyNieOtwiera();
};

void TestTOcenyFormBezSzyfru::chronionyNieOtwiera()
{
    QVERIFY(UruchomProgram({ .slowniki = true, .rejestracja = ZarejestrujOknoGrupy }));
    QVERIFY(!SzyfrowanieDostepne());
    const QString sciezka = Program().KatalogOcen + u"chroniony.grupa2"_s;
    QVERIFY(ZapiszPlik(sciezka, CzytajPlik(TERVINA_TEST_DATA u"/kontenery/chroniony.grupa2"_s)));
    // The kind is recognised without any cipher, so the refusal below comes from the missing
    // encryption and not from a file the program cannot identify.
    QCOMPARE(RodzajPliku(sciezka), RodzajKontenera::Chroniony);
    glowne->OtworzWNowymOknie(sciezka);
    QCOMPARE(komunikaty->WezBledy(),
        QStringList { u"Nie udało się załadować bibliotek \"advapi32.dll\" oraz \"crypt32.dll\".\r\n"
                      u"Obsługa szyfrowania została wyłączona i otwarcie pliku nie jest możliwe."_s });
    QVERIFY(glowne->OknaDokumentow().isEmpty());
    // With no document open, saving has nothing to act on.
    QVERIFY(!Kontrolka<QAction>(glowne.get(), "ZapiszMI")->isEnabled());
}

TERVINA_TEST_MAIN_OKIEN(TestTOcenyFormBezSzyfru)
#include "tst_tocenyformbezszyfru.moc"
