#include "core/ui/blokglowny.h"

int main(int argc, char* argv[])
{
    return BlokGlowny(argc, argv);
}
