// Writes the example schema and group into the folder given as the one
// argument (the build's "przyklady" target gives data/Przykłady).

#include "budowaprzykladow.h"
#include "generator.h"

int main(int argc, char* argv[])
{
    return UruchomGenerator(argc, argv, "Użycie: tworzprzyklady KATALOG", ZapiszPrzyklady);
}
