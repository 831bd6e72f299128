#pragma once
// The style of a template's texts, one for every page that shows them: the
// document's page, the designer's page and the printout. Each page places
// the text's box itself; its font, alignment and lines come from here. A
// template is other people's input (templates and group files come from
// other users), so none of its texts goes into a style as it stands: the
// family goes in as an escaped CSS string, the alignment as one of four
// words, everything else as a number.

#include "documents/szablony/miaryczcionki.h"
#include "documents/szablony/szablon.h"

#include <QString>

// A length or size as CSS takes it: a decimal point, at most four decimals,
// no trailing zeros, 0 for what is no finite number.
QString LiczbaCss(double wartosc);

// A font family as a CSS string in single quotes that names exactly the
// family the template names, so that a name with a word that starts with a
// digit, one that CSS reads as a word of its own ("serif", "inherit"), one
// with a letter outside ASCII or a dot still names that family, and the
// designer reads back the name it was given. Every character but letters,
// digits, blanks, "-" and "_" stands as a CSS escape, so nothing of the name
// ends the string, the declaration, the style or the attribute holding it,
// whether that attribute is quoted with " or ' or escaped for HTML; a control
// character, which no family name holds, is a blank.
QString RodzinaCss(const QString& rodzina);

// The family, the size in points, the letters set closer ("12|2") or
// further apart ("12|-2") by whole pixels, and the style letters B, I, U.
QString StylCzcionki(const UkladPola& uklad);

// The alignment, as WyrownanieTekstu reads it.
QString StylWyrownania(const UkladPola& uklad);

// What a paragraph field's line height that is no length (0, negative, no
// number) gives.
enum class LinieBezDlugosci {
    // The browser's own lines, as the field prints.
    Przegladarki,
    // The height as the template writes it, with its margin: the designer's
    // page is what the designer reads the field back from, and the field
    // dialog shows and checks that height and the write-back keeps it, so
    // the field stays a paragraph field of the height it had.
    JakZapisane,
};

// A data field's lines and indent: a paragraph field's line height, with a
// negative margin that keeps the first line where it would stand without
// it, and the indent wherever the template writes one.
QString StylAkapitu(const UkladPola& uklad, const MiaryCzcionki& miary, LinieBezDlugosci bezDlugosci);
