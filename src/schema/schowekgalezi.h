#pragma once
// The branch clipboard and the paste of a branch from it. The clipboard
// holds a copy of the branch last copied in any schema window, with its
// whole subtree and with the reference levels and grading scales of its
// schema that the subtree uses; it is kept for the whole run, so the branch
// can be pasted again, into any schema window. Each copy replaces what was
// there.
//
// The paste maps the copy's levels and scales onto those of the target
// schema (schema/mapowanieschematu.h), appends the copy to the target branch
// under the next id of its GL, and makes the target branch a summary branch
// at every level of the pasted branch. The levels and scales the mapping
// creates stay in the target even when the paste goes no further.

#include "core/xml/xml.h"
#include "schema/mapowanieschematu.h"
#include "schema/schemat.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

struct ZawartoscSchowkaGalezi {
    XmlWezel galaz; // G
    XmlWezel poziomy; // the source's PUNKTY, only the levels the subtree is in
    XmlWezel skale; // the source's SKALE, only the scales its P elements name
};

// Replaces the clipboard with a copy of the branch of the schema.
void KopiujDoSchowkaGalezi(const XmlDokument& schemat, const XmlWezel& galaz);
bool SchowekGaleziPelny();
// Null handles while the clipboard is empty. The elements belong to the
// clipboard's own document, so callers import what they keep.
ZawartoscSchowkaGalezi SchowekGalezi();
// Empties the clipboard (the end of the program; tests).
void OproznijSchowekGalezi();

// A mapping dialog as the paste reaches it: the rows as matched, with the
// source and the target list (PUNKTY or SKALE); the rows as the user
// decided them, nothing when cancelled.
using DialogMapowania = std::function<std::optional<MapowanieSchematu>(
    const MapowanieSchematu& mapowanie, const XmlWezel& zrodlowe, const XmlWezel& docelowe)>;

struct DialogiWklejania {
    DialogMapowania poziomy;
    DialogMapowania skale;
};

// The question asked before the paste takes data of the target branch.
extern const QString PytanieUtratyPrzyWklejaniu;

enum class KoniecWklejania { Wklejono, Anulowano, Odmowiono };

struct WynikWklejania {
    KoniecWklejania koniec = KoniecWklejania::Anulowano;
    XmlWezel galaz; // the pasted branch; null unless pasted
    QStringList nowePoziomy; // the ids of the levels the mapping created
    QStringList noweSkale; // and of the scales
    // Whether the target document changed, so its window is modified.
    bool Zmieniono() const
    {
        return koniec == KoniecWklejania::Wklejono || !nowePoziomy.isEmpty() || !noweSkale.isEmpty();
    }
};

// Whether pasting the branch under the target would lose data of the
// target: at a level of the pasted branch, the target (or, when it is not
// in the level, its nearest ancestor that is) is an assessing branch with
// expectations or phrases, which it loses as it turns summary.
bool WklejenieTraciDane(const XmlWezel& galaz, const XmlWezel& cel);

// Places the branch (an element of the target's document) at the end of
// the target's GL under the GL's next id; its sub-branches keep their ids,
// unique within their own GL.
XmlWezel DolaczGalazZeSchowka(XmlWezel galaz, XmlWezel cel);

// Pastes the clipboard's branch under the target branch of the schema: the
// level mapping (dialog only when something is to be decided), the scale
// mapping likewise, the loss question when WklejenieTraciDane, then the
// branch appended and the target made a summary branch at each of its
// levels, without phrases there.
WynikWklejania WklejGalaz(XmlDokument& schemat, XmlWezel cel, const ZawartoscSchowkaGalezi& schowek,
    const DialogiWklejania& dialogi, const KontekstSchematu& kontekst);
