#pragma once
// The editing aids of a report text: where a connective or an auxiliary
// phrase goes near the caret, the changes that put it there with the
// capital letters mended around it, and the case-blind search of find and
// replace. The report editor and the field editor of certificates share
// them; both hand over their plain text and apply the changes themselves,
// so the editor keeps its undo history and its scroll position.
//
// Offsets are those of QString (from 0). A line end is a line feed, or a
// carriage return followed by one, as a text read from a file may still
// hold.

#include "core/xml/xml.h"

#include <QList>
#include <QString>
#include <functional>

// The sentence boundary nearest the caret.
struct GranicaWstawiania {
    bool kropka = false; // the boundary is a full stop
    bool poKursorze = false; // it lies at or after the caret
    int punkt = 0; // the offset where an insertion applies
};

// Searches outwards from the caret, one character left and right at a
// time, for a full stop, a pair of blanks or a line end; the start of the
// text is a boundary before the caret and its end one after it (the end
// itself, so a phrase there goes after the last letter).
GranicaWstawiania UstawMenuRaportu(const QString& tekst, int kursor);

// One replacement: `dlugosc` characters from `poczatek` become `tekst`.
// A list of them applies in order, each on the text the previous left.
struct ZmianaTekstu {
    int poczatek = 0;
    int dlugosc = 0;
    QString tekst;
};
void ZastosujZmiany(QString& tekst, const QList<ZmianaTekstu>& zmiany);

// Whether a word keeps its capital letter after a sentence is joined to
// the one before: a word of a name (the first names' dictionary or the
// pupils' data, as XML text, hold it), apart from the two sentence openers
// "W" and "Ma", which also begin names.
using CzyImie = std::function<bool(const QString& slowo)>;
bool CzyImieOsoby(const QString& slowo, const QString& xmlImion, const QString& xmlOsob);

// The connective in place of the full stop of a full-stop boundary (nothing
// when the text no longer has one there); a connective that begins with "," follows the
// last word directly, any other after a blank. The next sentence, read
// across blanks and line ends, follows it after one blank on the same line,
// its first word without its capital unless it is a name.
QList<ZmianaTekstu> WstawienieSpojnika(
    const QString& tekst, const GranicaWstawiania& granica, const QString& fraza, const CzyImie& czyImie);
// A phrase of change over time or of reference to others: after ", " at a
// boundary after the caret, so it ends the sentence; otherwise it opens the
// next sentence with a capital and that sentence's first word loses its own.
QList<ZmianaTekstu> WstawienieWyrazenia(
    const QString& tekst, const GranicaWstawiania& granica, const QString& fraza, const CzyImie& czyImie);

// The phrases of a word list (TI children) for a menu: sorted without regard
// to case, a text that differs from another by case alone kept once.
struct FrazaListy {
    QString tekst;
    QString id;
};
QList<FrazaListy> FrazyListy(const XmlWezel& lista);

// The next occurrence of the text, letter case aside, starting one character
// after `poczatekZaznaczenia`, so a match at the caret is passed over and
// repeated finds walk from match to match; -1 when there is none (the
// search does not wrap around) or the text sought is empty.
int ZnajdzDalej(const QString& tekst, int poczatekZaznaczenia, const QString& szukany);
