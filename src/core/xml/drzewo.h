#pragma once
// Branch ID paths over the branch elements of a schema. A branch is named by
// the ids of its ancestors below the root branch, from the root side, and
// its own id, each followed by "|" ("3|12|"); the root branch has the empty
// path. Schema and group files store these paths, so the form is fixed.
//
// A branch element G holds, by position, PTY (its reference levels), GL
// (its sub-branches) and, in a group, OCY.

#include "core/xml/xml.h"

#include <QList>
#include <QString>

// The path of a branch element; empty for a null element and for the root
// branch (the one whose parent is BAZA, or that has no parent at all).
QString SciezkaElementu(const XmlWezel& galaz);

// The branch the path leads to from the given branch, stepping through the
// sub-branches of each GL by id; the given branch for an empty path, null as
// soon as a step finds no sub-branch with the id.
XmlWezel ZnajdzGalazWgSciezki(const XmlWezel& galaz, const QString& sciezka);

// Whether the branch belongs to the reference level: its PTY holds a P with
// that id. False for a null branch.
bool GalazNalezyDoPoziomu(const XmlWezel& galaz, const QString& idPoziomu);

// The branch's ID as a number, -1 when it is not one.
int IdGalezi(const XmlWezel& galaz);

// The ids a path names, each converted with -1 for a text that is not a
// number; text after the last "|" is not a step.
QList<int> IdentyfikatorySciezki(const QString& sciezka);
