#pragma once
// The printout of a certificate or sheet: one HTML page in which each page
// of each chosen pupil is a block exactly as wide as the template, every
// picture, frame and text in it placed absolutely in millimetres, with a
// page break between the blocks. It goes to the print window's complete
// page printout, which lays it on the whole sheet.
//
// A complete layout (id below 10) prints on blank paper with its graphics;
// a printing-house layout prints its texts only, the printing house's form
// having the graphics on it already.

#include "core/xml/xml.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the document print dialog leaves to print.
struct WyborWydrukuDokumentu {
    int Uklad = -1; // the layout's position in LAYOUTLIST
    QList<int> Osoby; // the chosen pupils' positions in PEOPLE, in the list's order
    bool A3 = false; // two pages side by side on one sheet
    bool WgDokumentow = false; // each pupil's pages together, else page by page
    int Od = 1; // first page (A4) or sheet (A3), from 1
    int Do = 1;
    int Prawo = 0; // corrections in mm
    int Dol = 0;
    int Pomiedzy = 0; // the gap between the pages of an A3 sheet
    bool Duplikaty = false; // the duplicate marker fields print "DUPLIKAT"
};

// What the page takes from outside the document.
struct OtoczenieWydruku {
    QString KatalogGalerii; // the pictures' folder, ending with "/"
    // The short words that must not end a line: bound to the next word.
    QStringList SlowaWiazace;
};

// The head every print page of a template or document starts with, up to
// the body: no script runs and nothing leaves the machine, and the page's
// millimetres are the sheet's, from its corner, at full size.
QString GlowaStronyWydruku();

// The printed elements of page `strona` (from 0) of the pupil at position
// `osoba` of PEOPLE in the layout at position `uklad`, shifted by the
// corrections; empty when the document has no such page.
QString BudujWydrukStrony(const XmlDokument& dokument, int osoba, int strona, int uklad, double prawo,
    double dol, bool duplikaty, const OtoczenieWydruku& otoczenie);

// The whole print page; empty when no layout or no pupil is chosen, and
// then nothing is to be printed. A range past the document's pages gives
// empty blocks, each still on a page of its own.
QString StronaWydrukuDokumentow(
    const XmlDokument& dokument, const WyborWydrukuDokumentu& wybor, const OtoczenieWydruku& otoczenie);

// The print dialog's lists ------------------------------------------------------

// One row per layout: "Kompletne, " and the name of a complete layout; a
// printing-house layout's name, ", " and the name of the complete layout it
// stands for.
QStringList OpisyUkladowDoDruku(const XmlDokument& dokument);

struct OsobaDoDruku {
    int Pozycja = 0; // in PEOPLE
    QString Opis; // PERSON desc
};
// The pupils shown in the layout at that position: those whose PERSON id
// is the complete layout it stands for, in document order.
QList<OsobaDoDruku> OsobyDoDruku(const XmlDokument& dokument, int uklad);

// A3 sheets need pages to put side by side: more than two.
bool A3Dozwolone(const XmlDokument& dokument);
// The last page (A4) or sheet (A3) the range may reach.
int NajwiekszaStronaZakresu(const XmlDokument& dokument, bool a3);

// The content printout ------------------------------------------------------------

// The date and time a certificate's or sheet's type string carries.
QString DataZTypuRaportu(const QString& typ);

// The plain summary of one pupil's filled fields: the date the report was
// made, the pupil with the birth date and place, the descriptive fields
// the document has, and the assessor.
QString TrescDokumentu(
    const XmlDokument& dokument, int osoba, const QString& dataRaportu, const QString& oceniajacy);
// The summaries of every pupil of the document, each on a page of its own.
QString TrescDokumentow(const XmlDokument& dokument, const QString& dataRaportu, const QString& oceniajacy);
