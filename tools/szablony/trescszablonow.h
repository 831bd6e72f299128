#pragma once
// What the program's own certificate and sheet templates hold and where,
// kept apart from the code that builds them, so that the forms can be read
// and corrected as tables. Lengths are millimetres on the page; a text's
// height `t` is the baseline of its first line, as the template stores it.
// Texts are UTF-8 plain text; the building makes them the HTML that fixed
// texts and labels hold.

#include <vector>

// A fixed text of one line.
struct NapisTresci {
    const char* tekst;
    double l, t, w;
    double s = 10; // points
    const char* at = ""; // "B", "I", "U" in this order
    const char* al = "left";
};

// A one-line data field over a line, with its caption in small letters
// under the line, as Polish school forms are filled in by hand.
struct WierszTresci {
    int typ; // field type code
    const char* podpis; // the caption under the line, also the field's label
    double l, t, w;
    double s = 11;
    const char* at = "";
};

// A data field of several lines (a paragraph field) with its heading above.
struct AkapitTresci {
    int typ;
    const char* naglowek; // also the field's label
    double l, t, w, h; // t: the heading's baseline; the field starts below it
    double s = 10;
};

// A frame with a solid border.
struct RamkaTresci {
    double l, t, w, h;
    int grubosc = 1; // the border's width in pixels
};

// The height of a frame drawn as a line: low enough to look like one, high
// enough that a view clipping a frame to its box still shows its border.
inline constexpr double WysokoscKreski = 0.3;

struct StronaTresci {
    const char* nazwa; // the caption of the page's button
    std::vector<NapisTresci> napisy;
    std::vector<WierszTresci> wiersze;
    std::vector<AkapitTresci> akapity;
    std::vector<RamkaTresci> ramki;
};

struct TrescSzablonu {
    const char* katalog; // the template folder in the common data folder
    const char* nazwaPliku; // with its extension
    const char* symbol; // the form's symbol (DOCUMENT type)
    // System szkół, Typ szkoły, Kat. uczniów, Rodzaj, Zakres klas.
    const char* atrybuty[5];
    const char* uklad; // the name of the one complete layout
    const char* czcionka;
    std::vector<StronaTresci> strony; // A4 pages
};

// The certificate first, then the sheet.
const std::vector<TrescSzablonu>& TresciSzablonow();
