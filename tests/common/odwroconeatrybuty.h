#pragma once
// A valid file may hold an element's attributes in any order; tests turn
// them round to show that the program reads them by name.

#include "core/xml/xml.h"

#include <QList>
#include <utility>

// The element's attributes in the reverse order; with `wglab` those of every
// element below it too.
inline void OdwrocAtrybuty(XmlWezel wezel, bool wglab = false)
{
    QList<std::pair<QString, QString>> atrybuty;
    for (int i = wezel.LiczbaAtrybutow() - 1; i >= 0; --i)
        atrybuty.append({ wezel.NazwaAtrybutu(i), wezel.AtrybutNr(i) });
    for (const auto& [nazwa, wartosc] : atrybuty)
        wezel.UsunAtrybut(nazwa);
    for (const auto& [nazwa, wartosc] : atrybuty)
        wezel.UstawAtrybut(nazwa, wartosc);
    if (wglab)
        for (const XmlWezel& dziecko : wezel.Dzieci())
            OdwrocAtrybuty(dziecko, true);
}
