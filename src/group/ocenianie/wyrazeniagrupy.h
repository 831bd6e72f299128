#pragma once
// The phrases of a level element written from the group window: a phrase
// added to the current branch's P, or one of its phrases changed. The
// phrases belong to the group's schema part, so every pupil of every
// assessment at the level sees the change; a pupil whose score rests on
// points that changed gets his choice written back as the phrase list now
// stands (PY, PTS and the scores above), so that no score keeps old points.

#include "core/xml/xml.h"
#include "schema/wyrazenia.h"

#include <QString>

class TStanGrupy;

// Whether the stored choice (ids each followed by "|", a negative id for a
// phrase with its recommendation) holds the phrase id either way.
bool CzyIdWWyborze(int id, const QString& wybor);

// The phrase of the current branch's P with the id of a list entry (a
// recommendation's negative id leads to its phrase); null for none.
XmlWezel WyrazenieWgId(const TStanGrupy& stan, int id);

// A new phrase, last in the current branch's P under its next id; chosen
// by nobody. On a scale of one degree every score is a share of all the
// points of the list, so every pupil with a choice there is written back.
// The document is modified. Empty (nothing done) without a P.
QString DodajWyrazenieDoPoziomu(TStanGrupy& stan, const DaneWyrazenia& dane);

// The phrase takes the new texts and points. Every pupil of every
// assessment at the level whose choice holds it has his text reports of
// that assessment marked out of date and, or on a scale of one degree
// every pupil with a choice when the points changed, his choice written
// back. The document is modified.
void ModyfikujWyrazenie(TStanGrupy& stan, XmlWezel wyrazenie, const DaneWyrazenia& dane);
