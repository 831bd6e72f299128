// Writes the program's own templates below the folder given as the one
// argument (the build's "szablony" target gives data/).

#include "budowaszablonow.h"
#include "generator.h"

int main(int argc, char* argv[])
{
    return UruchomGenerator(argc, argv, "Użycie: tworzszablony KATALOG", ZapiszSzablony);
}
