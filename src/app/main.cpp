#include "core/ui/okno/blokglowny.h"
#include "group/rozwijanieschematu.h"
#include "schema/ui/tbazaform.h"

int main(int argc, char* argv[])
{
    // The schema window shows its texts through the group subsystem's
    // expander, which sits above it; only the program joins the two.
    static const RozwijanieSchematu rozwijanie;
    ZarejestrujOknoSchematu(&rozwijanie, nullptr);
    return BlokGlowny(argc, argv);
}
