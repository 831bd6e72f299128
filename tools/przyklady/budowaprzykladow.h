#pragma once
// The example schema and the example group built from their content tables
// by the program's own routines, as a teacher would make them in the
// windows, so the files never drift from what the program writes and
// reads.
//
// The group's pupils take their first names and places of birth from the
// program's global dictionaries, and a saved group refers to their
// positions there: the caller starts with empty dictionaries
// (WczytajSlowniki of an empty folder), so that the same table always
// gives the same files. Program() is to have its temporary files set.

#include "core/xml/xml.h"
#include "trescprzykladow.h"

#include <QString>

class TStanGrupy;

XmlDokument ZbudujSchemat(const TrescSchematu& tresc);

// The group on the schema as loaded from its file; false, with the reason
// on standard error, when a pupil's personal data do not pass the checks.
bool ZbudujGrupe(TStanGrupy& stan, const TrescGrupy& tresc);

// Both examples saved into the folder (ending with "/") under their names:
// the schema first, then the group made on it as the program loads it,
// then the locatives dictionary of the group's birthplaces. False when a
// save failed or the group could not be built.
bool ZapiszPrzyklady(const QString& katalog);
