#pragma once
// The shared hint window of the dialogs' live previews. The main window
// makes a plain one at its set-up; the phrase editor puts one of its own in
// its place, and that is the one every later user gets. Whichever it is
// goes away whenever the program loses the focus.

class QWidget;

// Null before the main window's set-up.
QWidget* OknoPodpowiedzi();
// Not owned: the owner deletes it, and then the hint window is none.
void UstawOknoPodpowiedzi(QWidget* okno);
