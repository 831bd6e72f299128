#pragma once
// The wait text of long operations, as the logic shows it. The wait window
// installs itself as the sink; without one the text goes nowhere. The next
// idle moment takes the window away, so nobody hides it explicitly.

#include <QString>
#include <functional>

// nullptr (or an empty function) removes the sink.
void UstawPokazCzekaj(std::function<void(const QString&)> sink);
void PokazCzekajTekst(const QString& tekst);
