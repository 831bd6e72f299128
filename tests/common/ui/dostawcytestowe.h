#pragma once
// The services that a library declares and a subsystem above it provides
// (core/wspolne/dostawca.h), as a window test starts with them.

// Registers an empty provider of every such service: a window test goes
// without the subsystems above what it tests, on purpose, so the commands
// that need them are left out. A test that needs a service registers its
// provider itself, and the empty one again when it is done.
void ZarejestrujPustychDostawcow();
