#pragma once
// The application's idle moment: called each time the event loop is about
// to wait for events, in every loop, modal ones included. Long operations
// leave their wait window up and return to the loop; the next idle moment
// takes it away.

#include <functional>

// Adds a handler; handlers run in the order they were added. Needs the
// application object to exist.
void DodajObslugeBezczynnosci(std::function<void()> obsluga);
// Runs the handlers now (tests, and code that must not wait for the loop).
void UruchomObslugeBezczynnosci();
