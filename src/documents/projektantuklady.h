#pragma once
// The parts of a template the designer stands on: its layouts, its pages,
// the per-layout child of a field or graphic, and the rule that keeps those
// children parallel to the layout list. Every FIELD holds one LAYF and
// every GRAPH one LAYG per LAYL, the child at position p belonging to the
// layout at position p; the designer's commands must never break that.

#include "core/xml/xml.h"
#include "documents/miaryczcionki.h"

#include <QString>
#include <QStringList>
#include <functional>

// How a text's font is measured: the family and the size attribute of a
// template field. The designer measures with ZmierzCzcionke; tests hand in
// fixed metrics.
using MiernikCzcionki = std::function<MiaryCzcionki(const QString& rodzina, const QString& rozmiar)>;

// LAYOUTLIST and PAGES of a template or a filled document (its XML root);
// null when missing.
XmlWezel WezelUkladowSzablonu(const XmlWezel& korzen);
XmlWezel WezelStronSzablonu(const XmlWezel& korzen);

// The id of a LAYL as a number (0 when it is not one); below 10 the layout
// is complete, from 10 on it is a printing house's.
int IdUkladu(const XmlWezel& layl);
bool UkladKompletny(const XmlWezel& layl);

// One caption per layout, in list order: "Kompletne, " and the name for a
// complete layout; the name, ", " and the name of the complete layout the
// printing-house layout stands for. A printing-house layout whose complete
// layout is gone shows its name alone.
QStringList PodpisyUkladow(const XmlWezel& uklady);

// The three parts of a PAGE by position; null when the page lacks one.
XmlWezel StalePolaStrony(const XmlWezel& strona); // PERMANENT
XmlWezel GrafikiStrony(const XmlWezel& strona); // GRAPHICS
XmlWezel PolaDanychStrony(const XmlWezel& strona); // VARIABLE

// What breaks the parallel children of the template under the root: empty
// when every FIELD holds exactly one LAYF and every GRAPH one LAYG per
// LAYL, else a line per element that does not.
QString NiezgodnoscUkladow(const XmlWezel& korzen);
