#pragma once
// Prototypes of new elements. Every element the program adds to a document
// is a deep copy of one of these, so the default values and the order of
// attributes (which the readers rely on, as they read by position) live in
// one place: the two element templates among the resources, parsed once.
//
// A prototype is never handed out itself: callers get a copy that belongs
// to their own document, unplaced, and fill in its attributes.

#include "core/xml/xml.h"

// Schema, group and dictionary elements, in the order of their template.
enum class Prototyp { G, P, WYR, TI, SO, N, OCY, OC, OS, GRUPA, OSO, OCE, RAP, RA, IMIE, MIEJSCE, M };

// Elements of templates, filled documents and printing-house forms files.
enum class PrototypSzablonu { LAYL, LAYF, GRAPH, LAYG, PERSON, PG, FIELDV, LAYE };

// Parse the two templates; called once when the main window is first shown.
// A later call changes nothing, and a copy asked for earlier parses them then.
void UtworzPrototypyWezlow();
void ZbudujPrototypyDokumentu();

// Releases the branch prototype once no window can add a branch any more;
// from then on a copy of it is a null handle.
void ZwolnijPrototypGalezi();

// A deep copy of the prototype, belonging to the target document and not
// yet placed in it.
XmlWezel KopiaPrototypu(XmlDokument& cel, Prototyp prototyp);
XmlWezel KopiaPrototypu(XmlDokument& cel, PrototypSzablonu prototyp);
