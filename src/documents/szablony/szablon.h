#pragma once
// Templates (*.szablon) and the filled documents of certificates and sheets:
// one vocabulary, read here by position as every reader of it does.
//
//   XML
//     DOCUMENT (type, numpages, width, height, p1..p5?)
//       LAYOUTLIST  LAYL* (id; text the layout's name)
//       PAGES       PAGE* (number, pgname?)
//                     PERMANENT FIELD* (fixed texts)
//                     GRAPHICS  GRAPH* (pictures and frames)
//                     VARIABLE  FIELD* (data fields)
//     CLASSES   CLASS*
//     PEOPLE    PERSON* (id, desc, nr, sex, prom)   filled document only
//                 PG* (number)  FIELDV* (text the person's value)
//     NOTES                                         filled document only
//
// A FIELD has one LAYF and a GRAPH one LAYG per layout, the child at
// position p belonging to the layout at position p of LAYOUTLIST. Complete
// layouts (ids 1..9) come first, in id order, so a complete layout's
// position is its id minus 1; printing-house layouts (10·k + c) follow in
// groups, and stand for complete layout id % 10.
//
// Lengths are millimetres with a decimal point; a text that does not
// convert reads as 0.

#include "core/xml/xml.h"

#include <QList>
#include <QString>

// The main elements of a template or filled document, by position; null
// where the document lacks one (a template has no PEOPLE).
struct WezlySzablonu {
    XmlWezel Dokument; // DOCUMENT, child 0 of the root
    XmlWezel Uklady; // LAYOUTLIST, child 0 of DOCUMENT
    XmlWezel Strony; // PAGES, child 1 of DOCUMENT
    XmlWezel Osoby; // PEOPLE, child 2 of the root
};
WezlySzablonu Wezly(const XmlDokument& dokument);

// Layouts ---------------------------------------------------------------------

constexpr int PierwszyUkladDrukarni = 10;

inline bool UkladPelny(int id) { return id < PierwszyUkladDrukarni; }
// The complete layout a layout stands for: its id itself for a complete
// layout, the last digit for a printing-house one.
inline int UkladPelnyDla(int id) { return id % PierwszyUkladDrukarni; }
int IdentyfikatorUkladu(const XmlWezel& layl);

// The complete layouts (LAYL with an id below 10), in document order.
QList<XmlWezel> UkladyPelne(const XmlDokument& dokument);

// Every FIELD and GRAPH of the pages has one layout child per layout of
// LAYOUTLIST, neither fewer nor more.
bool UkladyElementowPelne(const XmlDokument& dokument);

// The LAYF of a FIELD or the LAYG of a GRAPH in the layout at that position
// of LAYOUTLIST; null when the element has no child there.
inline XmlWezel UkladElementu(const XmlWezel& element, int pozycjaUkladu)
{
    return element.Dziecko(pozycjaUkladu);
}

// Lengths ---------------------------------------------------------------------

// A stored length in millimetres; anything that does not convert is 0.
double DlugoscMm(const QString& tekst);

// A font size attribute: the points and how many pixels the letters are
// set closer together ("12|2"; negative further apart; 0 without "|").
struct RozmiarPisma {
    double Punkty = 0;
    int Zageszczenie = 0;
};
RozmiarPisma ParsujRozmiarPisma(const QString& s);

// One LAYF read: the field in one layout.
struct UkladPola {
    bool Widoczny = false; // vis "1"
    double Lewo = 0; // l
    double Linia = 0; // t: baseline of the first line
    double Szerokosc = 0; // w
    double Wysokosc = 0; // h
    double Wciecie = 0; // i
    bool MaWciecie = false; // i written, even as no length
    bool MaInterlinie = false; // lh not empty: a paragraph field
    double Interlinia = 0; // lh
    QString Wyrownanie; // al: left, center, right, justify
    QString Czcionka; // f
    QString RozmiarTekst; // s as stored, for ZmierzCzcionke
    RozmiarPisma Rozmiar; // s read
    bool Pogrubienie = false; // "B" anywhere in at
    bool Kursywa = false; // "I"
    bool Podkreslenie = false; // "U"
};
UkladPola CzytajUkladPola(const XmlWezel& layf);

// The alignment every page gives a text of the stored al: one of "left",
// "center", "right" and "justify", however the template spells it, blanks
// and letter case aside; anything else aligns to the left.
QString WyrownanieTekstu(const QString& al);

// One LAYG read.
struct UkladGrafiki {
    bool Widoczny = false;
    double Lewo = 0;
    double Gora = 0;
    double Szerokosc = 0;
    double Wysokosc = 0;
};
UkladGrafiki CzytajUkladGrafiki(const XmlWezel& layg);

// Pages -----------------------------------------------------------------------

// The caption of a page's button: its pgname when not empty, else its
// 1-based position.
QString PodpisStrony(const XmlWezel& page, int pozycja);
// The fixed texts and the data fields of a page.
inline XmlWezel StalePola(const XmlWezel& page) { return page.Dziecko(0); } // PERMANENT
inline XmlWezel GrafikiNaStronie(const XmlWezel& page) { return page.Dziecko(1); } // GRAPHICS
inline XmlWezel PolaDanych(const XmlWezel& page) { return page.Dziecko(2); } // VARIABLE

// Graphics --------------------------------------------------------------------

// A GRAPH of type "0" is a picture, any other a frame whose content is the
// border width in pixels.
bool GrafikaObrazem(const XmlWezel& graph);
// The file of a picture named in a template: the name inside the gallery
// folder (ending with "/"). A name is the template author's text, so one
// that would reach outside the folder (an absolute path, a ".." part, a
// drive or a backslash path) gives the empty text and is not shown; the
// stored content stays. Page backgrounds hold a full path by design and are
// read by the designer alone, not through this.
QString PlikObrazuGalerii(const QString& katalogGalerii, const QString& nazwa);

// Data fields and their values ---------------------------------------------

// The field's type code (0 when it is no number).
int TypPola(const XmlWezel& field);
// The data fields of that type, in document order.
QList<XmlWezel> PolaTypu(const XmlDokument& dokument, int typ);
bool MaPoleTypu(const XmlDokument& dokument, int typ);
// The FIELDV of a data field for the person at that position of PEOPLE:
// FIELDV j of PG k, j the field's position in its VARIABLE, k its page's
// position in PAGES. Null when the person or the value is missing.
XmlWezel WartoscPola(const XmlWezel& osoby, int osoba, const XmlWezel& field);
// Every data field of the type gets the text for that person; a missing
// value is skipped.
void UstawPolaTypu(const XmlDokument& dokument, int osoba, int typ, const QString& tekst);
