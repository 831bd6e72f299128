#pragma once
// Text reports written out as text files: one pupil's text to a file the
// user chose, or the open report of the whole group into a folder of its
// own under "Moje oceny/Eksportowane raporty". Every line ends in CR LF, as
// the files are read on other systems too; the bytes are UTF-8, as every
// local text file of the program.
//
// Names of files and folders come from the user's texts (pupils' names, the
// assessment's caption), so they are made into one plain name each: they
// never reach another folder, and a second pupil of the same name does not
// overwrite the first one's file.

#include "group/rozwijanie/rozwijanie.h"

#include <QString>
#include <QStringList>
#include <optional>

class TStanGrupy;

// The assessment's caption as a folder name: every character but a blank,
// "(", ")", "-", ".", "_", a digit, a letter A-Z or a-z and a Polish letter
// becomes "_"; "." and ".." become "_" too.
QString BezpiecznaNazwaOceny(const QString& tekst);
// A file name from a pupil's name: path separators and control characters
// become "_". Empty for a name that is empty, "." or ".." then.
QString NazwaPlikuZNazwy(const QString& nazwa);

// The text as lines, each followed by CR LF (a line ends at CR LF, CR or
// LF), written to the path in place of what was there; false, the old file
// whole, when the write failed.
bool ZapiszTekstRaportu(const QString& sciezka, const QString& tekst);

// The number of a report record's folder: its ID as a number, or, when the
// ID is none, its position among the assessment's records counted from 1.
// The ID comes from the file, so nothing else of it reaches a path.
QString NumerRaportu(const XmlWezel& rap);

// The folder of the whole group's export of the open report:
// katalogOcen + "Eksportowane raporty/" + the group file's name + "/" +
// the safe caption of the assessment + "/Raport " + the report's number +
// "/". Empty when that path, made absolute, would not lie under
// katalogOcen + "Eksportowane raporty/" (a group file named "..").
QString KatalogEksportuRaportu(const TStanGrupy& stan, const QString& katalogOcen, const QString& nazwaOceny);

// What the group's export wrote.
struct WynikEksportu {
    QStringList pliki; // the names written, in order
    bool przerwany = false; // a file could not be written ("Błąd zapisu pliku!" has been shown)
};

// Writes the text of every pupil of `idOsob` (the pupils list's order) from
// the open text report into the folder, which must exist: the surname and
// the first name in the nominative + ".txt", " (2)", " (3)" ... before
// ".txt" for a name met before. A pupil without a text, or whose name gives
// no file name inside the folder, gets "Błąd eksportu raportu dla osoby: "
// + its caption in `podpisy` (the same order) and the export goes on.
WynikEksportu EksportujRaportGrupy(const TStanGrupy& stan, const KontekstRozwijania& kontekst,
    const QStringList& idOsob, const QStringList& podpisy, const QString& katalog);
