#include "core/ui/okno/blokglowny.h"

int main(int argc, char* argv[]) { return BlokGlowny(argc, argv); }
