/*
 * Builds and takes down the program around one window test. The start goes through folders,
 * dictionaries, message sink, registrations and main window in that order, since the window is
 * made from what was registered. The options stay stored, because a replacement window and the end
 * need them too. The end destroys the window before its registrations are withdrawn, and the sink
 * last, so messages shown on the way still reach it.
 */
#include "programtestowy.h"

#include "sterowaniedialogami.h"
#include "testsrodowisko.h"

#include "core/program/srodowisko.h"
#include "core/slowniki/slowniki.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/oknaplikow.h"
#include "core/ui/okno/rejestrokien.h"

bool ProgramTestowy::UruchomProgram(OpcjeProgramu nowe, std::source_location miejsce)
{
    opcje = std::move(nowe);
    PrzygotujFolderyTestu();
    Program().OstatniePliki.clear();
    if (opcje.slowniki && !WczytajSlowniki(Program().KatalogUzytkownika)) {
        qWarning("the dictionaries of the test's user could not be read");
        return false;
    }
    // A sink left by a test that stopped early goes first, so it puts back
    // the test program's own.
    komunikaty.reset();
    // Without the reset above, the new sink would be made before the assignment destroyed the old
    // one.
    komunikaty = KomunikatyTestowe::Nowe(miejsce);
    if (opcje.rejestracja)
        opcje.rejestracja();
    return NoweOknoGlowne();
}

bool ProgramTestowy::NoweOknoGlowne()
{
    // Destroys the old window first, so two main windows never exist side by side here.
    glowne.reset();
    glowne = std::make_unique<TMainFORM>();
    // As the program's start sets it.
    glowne->Dialogi().Pliki().UstawKatalogPoczatkowy(Program().KatalogPoczatkowy);
    glowne->resize(opcje.rozmiar);
    glowne->show();
    if (!opcje.aktywny)
        return true;
    glowne->activateWindow();
    if (QTest::qWaitForWindowActive(glowne.get()))
        return true;
    qWarning("the main window did not become active");
    return false;
}

void ProgramTestowy::ZakonczProgram()
{
    Dialogi().Zakoncz();
    glowne.reset();
    ZarejestrujOkno(RozszerzenieSchematu, {});
    ZarejestrujOkno(RozszerzenieGrupy, {});
    ZarejestrujBiblioteke(nullptr);
    if (opcje.wyrejestrowanie)
        opcje.wyrejestrowanie();
    // Only after the callback has run, as this clears it as well; the next program starts from the
    // defaults.
    opcje = {};
    komunikaty.reset();
}
