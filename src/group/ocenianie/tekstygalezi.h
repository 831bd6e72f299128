#pragma once
// The texts the Oceny tab lets the user write into a branch: the common
// expectations of an assessing branch (OST of its level element, shared by
// every pupil and every assessment at the level), a pupil's individual
// expectations there, and a pupil's comments in a summary branch (both the
// text of the pupil's OS). Each is stored as "T:" and the template; an OS
// without a text of its own holds "N". Also the hints that show what a
// template being written will read like.

#include "core/xml/xml.h"
#include "group/rozwijanie/rozwijanie.h"

#include <QString>

class TStanGrupy;

enum class TekstGalezi { OczekiwaniaWspolne, OczekiwaniaIndywidualne, Uwagi };

// One edit of one text, from entering its editor to leaving it. The
// element is taken when the edit starts, so what is typed goes where it
// started whatever is chosen meanwhile.
struct EdycjaTekstu {
    TekstGalezi rodzaj = TekstGalezi::Uwagi;
    XmlWezel element; // the P of the common expectations, else the pupil's OS; null: nothing to edit
    QString przed; // the stored text when the edit started
};

// Starts an edit of the current branch's text of that kind; the element
// is null while the pupil's OS (or, for the common expectations, the
// branch's level element) is missing.
EdycjaTekstu RozpocznijEdycje(const TStanGrupy& stan, TekstGalezi rodzaj);
// The template being edited: the stored text without its "T:".
QString SzablonEdycji(const EdycjaTekstu& edycja);
// Stores "T:" and the template (an emptied text is "T:"); the document is
// modified.
void ZapiszEdycje(TStanGrupy& stan, const EdycjaTekstu& edycja, const QString& szablon);
// The edit ends. When the stored text is no longer what it was, the
// document is modified and the text reports that show it are out of date:
// the pupil's in the assessment, or for the common expectations those of
// every pupil who has no expectations of his own there, in every
// assessment at the level. True when the text changed.
bool ZakonczEdycje(TStanGrupy& stan, const EdycjaTekstu& edycja);

// The radio buttons of the assessing page: the common expectations hold
// for the pupil ("N"), or his own, which start as a copy of the common
// ones when he has none yet. The document is modified and the pupil's text
// reports out of date; false (nothing done) while his OS is missing.
bool WybierzOczekiwaniaWspolne(TStanGrupy& stan);
bool WybierzOczekiwaniaIndywidualne(TStanGrupy& stan);

// The hints of the final form ------------------------------------------------

// A template with the general designation, about him and about her.
QString PostacKoncowaOczekiwan(const KontekstRozwijania& kontekst, const QString& szablon);
// A template with the general designation of one sex only.
QString PostacKoncowaOgolna(const KontekstRozwijania& kontekst, const QString& szablon, bool meski);
// A template for the pupil at that position, about and to the pupil.
QString PostacKoncowaOsoby(
    const KontekstRozwijania& kontekst, const QString& szablon, int osoba, int wpisImienia, bool meski);
