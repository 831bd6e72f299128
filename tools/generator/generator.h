#pragma once
// The frame of a generator of the files kept in data/: it takes the one
// argument, the folder to write into, and runs the writing with the
// program's state in a temporary folder of this run, so no user file is
// read or touched. The global dictionaries start empty, so that the same
// tables always give the same files.

#include <QString>
#include <functional>

// The exit code of the generator: 0 when the writing succeeded, 1 when it
// failed or the folders could not be made, 2 for a wrong call (`uzycie`
// then goes to standard error).
int UruchomGenerator(
    int argc, char* argv[], const char* uzycie, const std::function<bool(const QString& katalog)>& zapisz);
