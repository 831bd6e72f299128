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

// Where a hint stands by the editor it explains: its right edge 4 points
// left of the editor's top left corner and its top 28 points above it, or
// under the editor, aligned with its left edge.
enum class MiejscePodpowiedzi { ZLewej, Pod };
// Shows the text (plain text, "\r\n" breaking lines) in the hint window by
// the editor, no wider than the room left of the editor on the screen
// (300 points at least, so an editor near the edge still leaves room to
// read). Nothing without a hint window.
void PokazPodpowiedzPrzy(QWidget* edytor, const QString& tekst, MiejscePodpowiedzi miejsce);
