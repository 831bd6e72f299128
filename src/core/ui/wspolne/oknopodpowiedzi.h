#pragma once
// The shared hint window of the dialogs' live previews. The main window
// makes a plain one at its set-up; the phrase editor puts one of its own in
// its place, and that is the one every later user gets. Whichever it is
// goes away whenever the program loses the focus.

#include <QString>

class QWidget;

// Null before the main window's set-up.
QWidget* OknoPodpowiedzi();
// Not owned: the owner deletes it, and then the hint window is none.
void UstawOknoPodpowiedzi(QWidget* okno);

// Hides the hint window, if there is one.
void UkryjOknoPodpowiedzi();

// Shows the text (plain text, "\r\n" breaking lines) in the hint window by
// the editor it explains: left of it, its right edge 4 points left of the
// editor's top left corner and its top 28 points above it, no wider than
// the room there on the screen. So it covers neither the editor nor what
// stands under it (the scale and the phrases the text goes with). Only an
// editor too near the screen's left edge (less than 200 points of room)
// has the hint over its own left part. The hint hides when the mouse comes
// onto it, so it never keeps a click from what lies beneath. Nothing without
// a hint window.
void PokazPodpowiedzPrzy(QWidget* edytor, const QString& tekst);
