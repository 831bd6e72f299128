#pragma once
// The designer's test template (tests/data/szablon_projektanta.xml): the
// complete layouts A (id 1) and B (id 2) and the printing-house layout X
// (id 12). Page 1 holds a frame, the picture godlo.png, the missing picture
// brak.png and a bold fixed text; its data fields are
//   itemv1 "Imiona i nazwisko", Times New Roman 12|0, baseline 30.00 in A;
//   itemv2 a paragraph field, Arial 10|2, indent 5.00, line height 6.00, "UB";
//   itemv3 hidden in A, Arial 11|-1 italic in B and X;
//   itemv4 the designer's free text, Arial 12 (a size alone), indent "0".
// Page 2 holds one data field.

#include "testsrodowisko.h"

#include "core/xml/xml.h"
#include "documents/projektant/projektantuklady.h"
#include "documents/szablony/miaryczcionki.h"

#include <QFile>

inline XmlDokument SzablonTestowy()
{
    XmlDokument dokument;
    QFile plik(DaneTestowe(QStringLiteral("szablon_projektanta.xml")));
    if (!plik.open(QIODevice::ReadOnly) || !dokument.WczytajBajty(plik.readAll()))
        qFatal("the designer's test template does not load");
    return dokument;
}

// Metrics that do not depend on the fonts installed, with more digits than
// a template stores: the ascent is 0.3 mm a point plus a hundredth for each
// letter of the family plus 0.0037, the height 0.45 mm a point. Times New
// Roman 12 rises 3.7537 mm, Arial 12 3.6537 mm, Arial 10|2 2.4537 mm.
inline MiaryCzcionki MiaryStale(const QString& rodzina, const QString& rozmiar)
{
    const double punkty = RozmiarDoPomiaru(rozmiar);
    return { punkty * 0.3 + rodzina.size() / 100.0 + 0.0037, punkty * 0.45 };
}
