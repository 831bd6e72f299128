#pragma once
// Excluding pupils from the assessment of a branch and including them
// again, for the current pupil or for every pupil of the group, in the
// current assessment. The flag is NO of the pupils' OS; the resultant
// scores above are recomputed as the flags change, so an excluded branch
// no longer weighs into them.

#include "core/xml/xml.h"

#include <QList>

class TStanGrupy;

// Whom an exclusion is for.
enum class ZakresWykluczenia { Osoba, Wszyscy };

// Excludes (wylacz) from the current branch and its whole subtree, or
// includes in it and in every branch above it; including in a summary
// branch asks whether its subtree is assessed again as well. The
// recompute follows each leaf that changed, and each pupil on its own.
// The document is modified and the text reports of the assessment are out
// of date for every pupil concerned. Gives the branches whose flags were
// set, whose icons are to be drawn anew; nothing is done (and nothing
// given) while the pupil's OS or the branch's level element is missing.
QList<XmlWezel> ZmienWykluczenie(TStanGrupy& stan, bool wylacz, ZakresWykluczenia zakres);
