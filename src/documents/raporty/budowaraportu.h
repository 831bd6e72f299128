#pragma once
// Text reports built from what the teacher recorded: for every pupil one
// text for the current assessment, assembled from the expectations of the
// assessing branches, the chosen phrases, the comments of summary branches
// and the resultant grades, each template expanded for the pupil.
//
// A text has three heading lines (the assessment, the pupil, the group),
// then its sections, then the assessor. A collective report (kind 1) has one
// section for the whole tree, an intermediate one (2) one per first-level
// branch and, with comments, the root's comments last, a detailed one (3)
// one per branch that produced text, depth first with sub-branches before
// the summary branch above them. Line breaks are CR LF.
//
// Every build reads the grading scales it needs for itself, starting from
// none, so a text never depends on the scale a window had loaded last.

#include "core/xml/xml.h"
#include "group/rozwijanie/rozwijanie.h"

#include <QDateTime>
#include <QString>

class TStanGrupy;

// The expander's context for the state's group; `uzupelnianie` (not
// owned, may be null) asks for the forms the dictionaries lack.
KontekstRozwijania KontekstRozwijaniaGrupy(const TStanGrupy& stan, UzupelnianieForm* uzupelnianie);

// The text of the pupil at that position of OSOBY for the current
// assessment, by the type string.
QString TworzTrescRaportu(
    const TStanGrupy& stan, const KontekstRozwijania& kontekst, const QString& typ, int osoba);

// A new text report of the type in the current assessment, with every
// pupil's text and flag "T"; the report open before is stored first and the
// new one is open and stored. The state is modified. False, nothing done,
// without a current assessment.
bool NowyRaportTekstowy(TStanGrupy& stan, const KontekstRozwijania& kontekst, const QString& typ);

// The open text report made again for every pupil, its date renewed to
// `teraz`: every text and flag replaced, the record kept. The report is
// stored and the state modified. False, nothing done, unless a usable text
// report is open.
bool SporzadzRaportOdNowa(TStanGrupy& stan, const KontekstRozwijania& kontekst, const QDateTime& teraz);
// The same for the pupil at that position alone; the date is renewed only
// when the group has that one pupil. False, nothing done, without such a
// pupil or a usable open text report.
bool SporzadzRaportOsobyOdNowa(
    TStanGrupy& stan, const KontekstRozwijania& kontekst, int osoba, const QDateTime& teraz);

// The date and time of report `raport` of assessment `ocena` renewed to
// `teraz` (a text report only).
void OdnowDateRaportu(TStanGrupy& stan, int ocena, int raport, const QDateTime& teraz);
