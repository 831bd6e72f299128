#pragma once
// The style of a template's texts, one for every page that shows them: the
// document's page, the designer's page and the printout. A template is
// other people's input (templates and group files come from other users),
// so none of its texts goes into a style as it stands.

#include <QString>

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
