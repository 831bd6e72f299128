#pragma once
// The parts of an open certificate or sheet (the XML root of its document)
// that its page reads and writes: pages, their fixed texts, graphics and
// data fields, the persons and their values, each element's child for one
// layout. Out of range gives a null handle.

#include "core/xml/xml.h"

class CzytnikDokumentu {
public:
    explicit CzytnikDokumentu(const XmlWezel& xml)
        : xml(xml)
    {
    }

    int LiczbaStron() const;
    XmlWezel Strona(int strona) const; // PAGE
    XmlWezel PolaStale(int strona) const; // PERMANENT
    XmlWezel Grafiki(int strona) const; // GRAPHICS
    XmlWezel PolaDanych(int strona) const; // VARIABLE
    XmlWezel PoleDanych(int strona, int pole) const; // FIELD of VARIABLE

    QList<XmlWezel> Osoby() const;
    XmlWezel Osoba(int osoba) const; // PERSON
    XmlWezel Wartosc(const XmlWezel& osoba, int strona, int pole) const; // FIELDV

    // The element's LAYF or LAYG for the layout at that position.
    static XmlWezel Uklad(const XmlWezel& element, int uklad) { return element.Dziecko(uklad); }
    // The field's type code; `domyslny` when it is not a number.
    static int Typ(const XmlWezel& pole, int domyslny);

private:
    XmlWezel Ludzie() const;
    XmlWezel xml;
};

// One value shared by every person of the document.
bool TypWspolny(int typ);

// The caption of a long descriptive field's type (90 to 94), for the field
// editor; empty for every other type.
QString NazwaDlugiegoPola(int typ);
// The long descriptive fields, which the field editor edits.
inline bool PoleDlugie(int typ) { return typ >= 90 && typ <= 94; }
