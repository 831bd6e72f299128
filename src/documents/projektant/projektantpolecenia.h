#pragma once
// What the designer's commands do to the open certificate or sheet: the
// layouts of a printing house, the free text field and the page background.
// Each keeps the LAYF and LAYG children parallel to the layout list, and
// gives whether it changed the document, so the caller marks the group.

#include "core/xml/prototypy.h"
#include "core/xml/xml.h"

#include <QList>
#include <QString>

using CzescStrony = XmlWezel (*)(const XmlWezel&);
// The fields or graphics of one part (StalePola, GrafikiNaStronie,
// PolaDanych) over all pages, in document order.
QList<XmlWezel> ElementyCzesci(const XmlDokument& dokument, CzescStrony czesc);

// The printing-house number of a new printing house: one past the largest
// (id div 10) among the printing-house layouts, 1 when there is none, so a
// deleted house's ids are never handed out again while a later one lives.
int NumerNowejDrukarni(const XmlDokument& dokument);

// Whether the layout at that list position belongs to a printing house.
bool UkladDrukarni(const XmlDokument& dokument, int pozycja);

// The list position of the first layout of the printing house at pozycja.
int PoczatekDrukarni(const XmlDokument& dokument, int pozycja);

// Appends one layout per complete layout under the name. The data fields
// start where they stand in the complete layouts; fixed texts and pictures
// start hidden. False, with nothing changed, when there is no complete
// layout.
bool DodajDrukarnie(XmlDokument& dokument, const QString& nazwa);

// Appends to each element ile layout children that place nothing: vis "0",
// every other attribute empty.
void DodajUkryte(XmlDokument& dokument, const QList<XmlWezel>& elementy, PrototypSzablonu prototyp, int ile);

// Appends a printing-house layout: numer followed by the complete layout's
// id, under the name. Its children are the caller's to add.
void DodajUkladDrukarni(
    XmlDokument& dokument, const QString& numer, const XmlWezel& pelny, const QString& nazwa);

// Renames every layout of the printing house at pozycja.
bool ZmienNazweDrukarni(XmlDokument& dokument, int pozycja, const QString& nazwa);

// Removes every layout of the printing house at pozycja with its children.
bool UsunDrukarnie(XmlDokument& dokument, int pozycja);

// Appends the free text field "Dopisek" to the data fields of the page, the
// same in every layout, with an empty value for every person.
bool DodajPoleTekstowe(XmlDokument& dokument, int strona);

// Removes data field pole of the page and every person's value of it.
bool UsunPoleDanych(XmlDokument& dokument, int strona, int pole);

// The background of a page in one layout: the last picture visible in it.
struct TloStrony {
    QString Plik;
    QString Szerokosc = QStringLiteral("210");
    QString Wysokosc = QStringLiteral("297");
};
// A width or height of a background: a whole number of millimetres from 0
// to 1000.
bool WymiarTlaPoprawny(const QString& tekst);
// The position of that picture among the page's graphics; -1 for none.
int PozycjaTla(const XmlDokument& dokument, int uklad, int strona);
// The background shown, or an A4 page without a file when there is none.
TloStrony CzytajTlo(const XmlDokument& dokument, int uklad, int strona);
// Sets the background, making a picture at the page's corner when the page
// has none in that layout.
bool UstawTlo(XmlDokument& dokument, int uklad, int strona, const TloStrony& tlo);
// Takes the background away from this layout. A picture that other layouts
// show stays for them and is only hidden here.
bool UsunTlo(XmlDokument& dokument, int uklad, int strona);
