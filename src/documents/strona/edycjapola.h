#pragma once
// The texts of the field editor: the long descriptive field's HTML as the
// editor's lines, the lines as the page shows them while they are typed,
// and as the field's paragraph on OK. The field's HTML holds escaped text,
// "<BR/>" line breaks and "&nbsp;" bound words; the lines are plain text.

#include <QString>
#include <QStringList>

// The lines of a field's HTML (its paragraph tags dropped, breaks as line
// feeds, bound blanks as blanks, escaped characters as themselves), trimmed.
QString TekstDoEdytoraPola(const QString& html);
// The lines as the page field shows them while they are typed: untrimmed,
// escaped, bound after the listed words.
QString HtmlPodgladuPola(const QString& tekst, const QStringList& slowa);
// The lines as the field's paragraph: trimmed, escaped, "<BR/>" between
// the lines, every non-breaking space a blank.
QString HtmlWynikuPola(const QString& tekst);
// A field's HTML back in the page as one paragraph (cancel).
QString HtmlAkapitu(const QString& html);
// A field of the page overfills when its text stands more than one pixel
// taller than the field.
inline bool Przepelnione(int wysokoscTekstu, int wysokoscPola) { return wysokoscTekstu > wysokoscPola + 1; }
