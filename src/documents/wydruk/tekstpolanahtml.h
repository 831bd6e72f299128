#pragma once
// A data field's text on a printed page: the room the text leaves in its
// box is filled with dashes, so nothing can be written into it by hand
// afterwards. The dashes overfill each line by a tenth; the box's clip cuts
// what overflows.

#include "core/xml/xml.h"

#include <QString>
#include <functional>

// The width of a text in a template font (family, size attribute), in mm.
using MiernikSzerokosci
    = std::function<double(const QString& rodzina, const QString& rozmiar, const QString& tekst)>;

// The text of the field whose LAYF is given, as the printed page holds it:
// a one-line field with a value keeps it as it is; an empty one, or a
// paragraph field (LAYF lh set), is followed by as many dashes as its lines
// take, a paragraph's closing "</p>" moving behind them.
QString TekstPolaNaHtml(const XmlWezel& layf, const QString& tekst, const MiernikSzerokosci& miernik);
