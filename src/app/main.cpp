#include "core/ui/okno/blokglowny.h"
#include "core/ui/okno/tmainform.h"
#include "documents/ui/raporty/zakladkaraportowgrupy.h"
#include "exchange/ui/eksportsougrupy.h"
#include "exchange/ui/wymianaosobgrupy.h"
#include "group/ui/okno/tocenyform.h"
#include "group/ui/rozwijanie/rozwijanieoknaschematu.h"
#include "schema/ui/bibliotekainternetowa.h"
#include "schema/ui/tbazaform.h"

int main(int argc, char* argv[])
{
    // The schema window shows its texts through the group subsystem's
    // expander, which sits above it; only the program joins the two.
    ZarejestrujOknoSchematu(
        [](TMainFORM& glowne, std::function<void()> poUzupelnieniu) -> std::unique_ptr<RozwijanieOgolne> {
            return std::make_unique<RozwijanieOknaSchematu>(glowne.Dialogi(), std::move(poUzupelnieniu));
        },
        nullptr);
    ZarejestrujOknoGrupy();
    // Likewise the reports keep their records over the group window's
    // state and bring their tab to its window.
    ZarejestrujRaporty();
    // And the pupils' data exchange brings its commands to the "Grupa" tab.
    ZarejestrujWymianeOsob();
    ZarejestrujEksportSOU();
    ZarejestrujBibliotekeInternetowa();
    return BlokGlowny(argc, argv);
}
