#pragma once
// The topics of the program's help (core/ui/okno/pomoc.h) that the main window's
// "Tematy pomocy" opens for the active document window's tab.

#include <QString>

// Which kind of document window asks for help.
enum class OknoPomocy { Brak, Grupa, Schemat };

// The topic of a tab: the group window's tabs 0-6 ("Grupa" to "Notatki")
// and the schema window's tabs 0-1 ("Struktura", "Dodatki"). Empty (the
// start page) without a window and for a tab without a topic.
QString TematPomocy(OknoPomocy okno, int zakladka);
