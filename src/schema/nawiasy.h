#pragma once
// The variant groups of a template ("[...]" and "{...}") are checked apart
// from their expansion: the phrase editor refuses a malformed template
// before anything expands it, and the expander shows such a template as a
// syntax error.

#include <QChar>
#include <QString>

// The first "[" or "{" at or after `od`; -1 when none.
int PierwszyNawias(const QString& tekst, int od);
// The closing bracket of an opening one.
QChar Zamykajacy(QChar otwierajacy);

// True when every variant group of the text is well formed. On a failure
// `pozycjaBledu` is the 0-based index of the offending group's opening
// character (the phrase editor selects it); on success it is not meaningful.
bool SprawdzSkladnieNawiasow(const QString& tekst, int& pozycjaBledu);
// True when one group's content (without its brackets) is well formed for the
// group closed by `zamykajacy` ("]" or "}").
bool SprawdzNawias(const QString& zawartosc, QChar zamykajacy);

// What the phrase editor says of a malformed template.
QString KomunikatBleduSkladni();
