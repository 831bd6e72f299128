#pragma once
// The phrase clipboard: copies of the phrases last copied in any schema
// window, kept for the whole run so they can be pasted into another
// window too. Each copy replaces what was there.

#include "core/xml/xml.h"

#include <QList>

void KopiujDoSchowkaWyrazen(const QList<XmlWezel>& wyrazenia);
// True once phrases have been copied.
bool SchowekWyrazenPelny();
// The copied phrases in the order they were copied; they belong to the
// clipboard's own document, so callers import them.
QList<XmlWezel> WyrazeniaWSchowku();
// Empties the clipboard (the end of the program; tests).
void OproznijSchowekWyrazen();
