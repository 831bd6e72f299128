#pragma once
// The program's entry: single instance, splash, main window, user prompt,
// command-line files, event loop.

int BlokGlowny(int argc, char* argv[]);
