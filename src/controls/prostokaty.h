#pragma once
// Rectangles the way the grids' drawing rules give them: by their first
// point and the first point outside them (right and bottom edges
// exclusive), which QRect keeps as left/top and width/height.

#include <QRect>

inline int Prawa(const QRect& r) { return r.left() + r.width(); }
inline int Dol(const QRect& r) { return r.top() + r.height(); }
inline QRect Od(int lewa, int gora, int prawa, int dol)
{
    return QRect(lewa, gora, prawa - lewa, dol - gora);
}
