#pragma once
// The program's two title lines: they head the start-up splash, the about box,
// every text printout and the schema's HTML export.

#include <QString>

// Title line 0 or 1; empty for any other index.
QString SplashStr(int indeks);
// Both title lines joined by a line break.
QString SplashStr();
