#pragma once
// The lists of a schema beside its branches: the grading scales, the
// reference levels and the four auxiliary word lists. Every operation
// writes straight into the document; the caller marks its window modified.

#include "core/xml/xml.h"

#include <QString>
#include <QStringList>

// Whether a name of the list other than the one at `pomijany` (the entry
// being renamed; -1 for none) equals the name, letter case aside.
bool NazwaUzyta(const QStringList& nazwy, const QString& nazwa, int pomijany = -1);

// The NAZWA of every scale and the name of every level, in list order.
QStringList NazwySkal(const XmlDokument& schemat);
QStringList NazwyPoziomow(const XmlDokument& schemat);

// Scales ----------------------------------------------------------------------

// Appends the scale (an unplaced element of the document) to SKALE under
// the next id of SKALE; gives that id.
QString DodajSkale(const XmlDokument& schemat, XmlWezel skala);
// Puts the scale in place of the one at the position, keeping that one's
// ID; false, nothing done, for a position SKALE does not have.
bool ZastapSkale(const XmlDokument& schemat, int pozycja, XmlWezel skala);

// Reference levels ----------------------------------------------------------

bool ZmienNazwePoziomu(const XmlDokument& schemat, int pozycja, const QString& nazwa);
// Exchanges the level at the position with the one above (below); false,
// nothing moved, when it has no such neighbour. Ids stay as they were.
bool PrzesunPoziom(const XmlDokument& schemat, int pozycja, bool wGore);

// Word lists ------------------------------------------------------------------

// The kinds in the order of the kind box: the connectives of agreeing and
// of contrasting sentences, the phrases of change in time, the phrases
// comparing with other members of the group.
inline constexpr int LiczbaRodzajowWyrazen = 4;
// The list element of the kind; null for a kind out of range. A group
// document holds the same LISTY as its schema.
XmlWezel ListaPomocnicza(const XmlDokument& schemat, int rodzaj);
XmlWezel ListaPomocnicza(const XmlWezel& listy, int rodzaj);

// A new entry of the list, under the list's next id; gives the id.
QString DodajWpis(XmlDokument& schemat, XmlWezel lista, const QString& tekst);
// The entry with the id takes the text (is removed); false when the list
// has no entry with the id.
bool ZmienWpis(const XmlWezel& lista, const QString& id, const QString& tekst);
bool UsunWpis(const XmlWezel& lista, const QString& id);

// A level name or a word-list entry must hold more than blanks.
bool TekstDozwolony(const QString& tekst);
