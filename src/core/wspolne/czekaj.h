#pragma once
// The wait text of long operations, as the logic shows it. The wait window
// installs itself as the sink; without one the calls do nothing, so the plain
// modules and their tests run without a display. The next idle moment takes
// the window away, so nobody needs to hide it explicitly.

#include <QString>
#include <functional>

// nullptr (or an empty function) removes the sink.
void UstawPokazCzekaj(std::function<void(const QString&)> sink);
// Shows the text (no percentage) and the busy cursor, painted at once.
void PokazCzekajTekst(const QString& tekst);

// The percentage 0..100 below the text, painted at once.
void UstawPostepCzekaj(std::function<void(int)> sink);
void UstawPostep(int procent);

// Takes the wait text away now and restores the cursor.
void UstawUkryjCzekaj(std::function<void()> sink);
void UkryjCzekaj();

// The busy cursor of the whole program. However often it is asked for, one
// call of KursorDomyslny() brings the normal cursor back; a cursor of another
// shape that someone set below it is left alone.
void KursorKlepsydry();
void KursorDomyslny();
