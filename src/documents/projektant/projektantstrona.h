#pragma once
// The designer's page of one template page in one layout: an absolutely
// placed block per graphic, fixed text and data field visible in the
// layout, measured in millimetres, with the element ids and attributes the
// page script and the write-back rely on. A data field's block is
// "itemv" + its position in VARIABLE from 1, fixed texts "itemp" + n and
// graphics "itemg" + n, whether or not the earlier ones are shown.
//
// Every text of the template that lands in an attribute or a style is
// escaped or taken as a number, so a template never adds markup or style
// of its own there; the texts of fields are the template's own HTML and go
// in as they stand, under a policy that lets no script of the page run.

#include "core/xml/xml.h"
#include "documents/projektant/projektantuklady.h"

#include <QString>
#include <functional>

struct ZrodloStronyProjektanta {
    XmlWezel strona; // the PAGE
    int uklad = -1; // the layout's position in LAYOUTLIST
    bool ukladKompletny = true; // pictures come from the gallery, not from full paths
    QString katalogGalerii; // the common data folder's "Galeria/"
    MiernikCzcionki miernik;
    // What a data field's block holds, from its LAYF and its content; the
    // content itself when empty. The print page fills the fields' room.
    std::function<QString(const XmlWezel& layf, const QString& tresc)> tekstPolaDanych;
};

// The blocks of the page, graphics first, then fixed texts, then data
// fields, each in document order.
QString ElementyStronyProjektanta(const ZrodloStronyProjektanta& zrodlo);

// The whole editable page: the head with its styles, the rubber band and
// the hidden block "update", the blocks, the end.
QString StronaEdycjiProjektanta(const ZrodloStronyProjektanta& zrodlo);

// The print page of the same blocks, under the head of the program's print
// pages; the print window runs no script at all.
QString StronaWydrukuProjektanta(const ZrodloStronyProjektanta& zrodlo);

// The top of a text's box from its stored baseline: a data field takes the
// font's ascent to two decimals, so the write-back returns to the same
// baseline; a fixed text, which is never written back, the ascent as it is.
double GoraPolaDanych(double linia, const MiaryCzcionki& miary);
double GoraTekstuStalego(double linia, const MiaryCzcionki& miary);
