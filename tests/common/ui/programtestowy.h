#pragma once
// The program a window test runs in: the test's own folders, a message
// sink, the document windows the test registers and a main window to open
// them in; and its end, which fails the test on a dialog step, a message or
// an answer left unused. A test class derives from it beside QObject and
// runs one program per test:
//
//   class TestOkna : public QObject, public ProgramTestowy { ... };
//   void TestOkna::init() { QVERIFY(UruchomProgram({ .rejestracja = ZarejestrujOknoGrupy })); }
//   void TestOkna::cleanup() { ZakonczProgram(); }
//
// The test reaches the main window as `glowne` and the sink as `komunikaty`.

#include "komunikatytestowe.h"
#include "oknatestowe.h"

#include "core/ui/okno/tmainform.h"

#include <QSize>
#include <functional>
#include <memory>
#include <source_location>

struct OpcjeProgramu {
    QSize rozmiar { 1100, 800 };
    // The user's dictionaries read, as the program's start reads them.
    bool slowniki = false;
    // The main window the active one, for tests of focus and of keys.
    bool aktywny = false;
    // Registers what the main window finds of the subsystems above the
    // core (the document windows, the schema library, the group's reports)
    // before the main window is made.
    std::function<void()> rejestracja {};
    // Takes away at the end what `rejestracja` registered besides the
    // document windows and the schema library, which the end always takes
    // away.
    std::function<void()> wyrejestrowanie {};
};

class ProgramTestowy {
public:
    // False, the test told why, when the dictionaries could not be read or
    // the main window did not become active. The sink names the place of
    // the call.
    [[nodiscard]] bool UruchomProgram(
        OpcjeProgramu opcje = {}, std::source_location miejsce = std::source_location::current());
    // A new main window of the program's size in place of the one there is.
    [[nodiscard]] bool NoweOknoGlowne();
    void ZakonczProgram();

    std::unique_ptr<KomunikatyTestowe> komunikaty;
    std::unique_ptr<TMainFORM> glowne;

private:
    OpcjeProgramu opcje;
};
