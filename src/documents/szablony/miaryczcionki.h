#pragma once
// How high a template's text stands, measured the same way wherever a page
// is built or read back: the document page, the designer page and the print
// pages all place a text element by the baseline of its first line, so they
// must agree to the hundredth of a millimetre or a field would creep each
// time a page is opened and closed.

#include <QString>

struct MiaryCzcionki {
    double WzniesienieMm = 0; // ascent
    double WysokoscMm = 0; // line height of the font
};

// The point size used for measuring a template size attribute: "12" or
// "12.5" as such (rounded, halves to even), "12|2" narrows every letter by 2
// pixels and measures with a 10-point font, "12|-2" widens and measures with
// 14 points.
int RozmiarDoPomiaru(const QString& rozmiar);

// The font's ascent and height at 300 pixels per inch, in millimetres.
// Needs a running QGuiApplication.
MiaryCzcionki ZmierzCzcionke(const QString& rodzina, const QString& rozmiar);

// The width of the text in the font at 300 pixels per inch, in millimetres.
// Needs a running QGuiApplication.
double SzerokoscTekstuMm(const QString& rodzina, const QString& rozmiar, const QString& tekst);
