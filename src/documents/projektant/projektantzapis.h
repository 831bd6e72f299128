#pragma once
// Taking the designer's page back into the template. The page reports the
// data fields it shows as their blocks' inline styles and HTML; the values
// that differ from the field's LAYF in the layout shown are written into
// it, together with the field's content. Only the data fields of the one
// page and layout are written; fixed texts, graphics, other layouts and
// vis are never touched.
//
// Lengths compare within half a hundredth of a millimetre, the precision
// they are stored in, and a size alone equals the same size with "|0", so
// a field nobody touched never counts as changed.

#include "core/xml/xml.h"
#include "documents/projektant/projektantuklady.h"

#include <QHash>
#include <QJsonArray>
#include <QString>

// A data field's block as the page holds it: the inline style's values as
// the browser writes them ("12.5mm", "12pt", "-2px", "bold"...), its HTML,
// and its HTML as it was when the page had loaded.
struct PoleStronyProjektanta {
    QString lewo, gora, szerokosc, wysokosc;
    QString rodzina, rozmiar, odstepLiter;
    QString grubosc, kroj, dekoracja;
    QString wyrownanie, wciecie, interlinia;
    QString html, htmlPoczatkowy;
};

// The page's data fields by block id ("itemv" + position from 1).
using StanStronyProjektanta = QHash<QString, PoleStronyProjektanta>;

// The page script's report, one object per data field block.
StanStronyProjektanta StanStronyZJson(const QJsonArray& pola);

// The family a block's style names, as the template keeps it: the browser
// may write it as a CSS string, quoted and with backslash escapes.
QString RodzinaZeStylu(const QString& styl);

// The size attribute a block stands for: the font size without "pt", "|"
// and the pixels its letters are set closer; the size alone without a
// letter spacing.
QString RozmiarZeStylu(const PoleStronyProjektanta& pole);

// Writes the page shown (the PAGE element, the layout's position) back.
// True when something differed: every visible data field of the page has
// then been written, and the caller marks the document modified. False
// leaves the document as it was.
bool ZapiszStroneProjektanta(
    const XmlWezel& strona, int uklad, const StanStronyProjektanta& stan, const MiernikCzcionki& miernik);
