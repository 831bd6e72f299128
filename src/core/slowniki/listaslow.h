#pragma once
// The words that the program never leaves at the end of a line ("Slowa.txt",
// core/program/ustawienia.h), as the word-list dialog edits them.

#include <QString>
#include <QStringList>

enum class DodanieSlowa {
    Puste, // nothing to add
    Powtorzone, // the list holds it already, letter case not counting
    Dodane, // appended to the end
};

// Trims the word and appends it unless it is empty or already there.
DodanieSlowa DodajSlowo(QStringList& slowa, const QString& slowo);
