#pragma once
// The parts of a template the designer stands on: its layouts, its pages,
// the per-layout child of a field or graphic, and the rule that keeps those
// children parallel to the layout list. Every FIELD holds one LAYF and
// every GRAPH one LAYG per LAYL, the child at position p belonging to the
// layout at position p; the designer's commands must never break that.

#include "core/xml/xml.h"
#include "documents/szablony/miaryczcionki.h"
#include "documents/szablony/szablon.h"

#include <QString>
#include <QStringList>
#include <functional>

// How a text's font is measured: the family and the size attribute of a
// template field. The designer measures with ZmierzCzcionke; tests hand in
// fixed metrics.
using MiernikCzcionki = std::function<MiaryCzcionki(const QString& rodzina, const QString& rozmiar)>;

// One caption per layout, in list order: "Kompletne, " and the name for a
// complete layout; the name, ", " and the name of the complete layout the
// printing-house layout stands for. A printing-house layout whose complete
// layout is gone shows its name alone.
QStringList PodpisyUkladow(const XmlWezel& uklady);

// What breaks the parallel children of the template: empty when every
// FIELD holds exactly one LAYF and every GRAPH one LAYG per LAYL, else a
// line per element that does not.
QString NiezgodnoscUkladow(const XmlDokument& dokument);
