#pragma once
// The node routines every window stands on when it reads its schema and
// group documents and fills its lists: positions and lookups of children by
// id, the three child lists of a branch, a scale's degrees, weights and
// colours, and the order of a pupil-description file. None keeps state.
//
// A branch G holds PTY (0), GL (1) and, in a group, OCY (2); an element's
// id is its attribute ID.

#include "core/xml/listainfo.h"
#include "core/xml/xml.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>

// Positions and lookups (a missing parent finds nothing) -------------------

// The number of element siblings before the node under its parent (0 for a
// first child); -1 for a null node and one not placed in a tree.
int PozycjaWezla(const XmlWezel& wezel);

// The first child whose ID is exactly the id; a child without one matches
// nothing.
XmlWezel ZnajdzWezelWgId(const XmlWezel& rodzic, const QString& id);

// The children of one parent by id, for looking up many of them: what
// ZnajdzWezelWgId finds, each id read once. It holds handles, so it serves
// while the parent's children stay as they were.
class WezlyWgId {
public:
    explicit WezlyWgId(const XmlWezel& rodzic);
    XmlWezel Znajdz(const QString& id) const;

private:
    QHash<QString, XmlWezel> wezly;
};
int IndeksWezlaWgId(const XmlWezel& rodzic, const QString& id);

// The same with the id taken from the given element's ID.
int IndeksWezlaWgIdWezla(const XmlWezel& rodzic, const XmlWezel& wezel);

// True when the branch is assessed at the level and is no summary branch:
// its P for the level has an OST other than "N". False without a branch or
// without a P for the level.
bool GalazOceniajaca(const XmlWezel& galaz, const QString& idPoziomu);

XmlWezel WezelPTY(const XmlWezel& galaz);
XmlWezel WezelGL(const XmlWezel& galaz);
XmlWezel WezelOCY(const XmlWezel& galaz);
QList<XmlWezel> WezlyPTY(const XmlWezel& galaz); // the P of each level
QList<XmlWezel> WezlyGL(const XmlWezel& galaz); // the sub-branches
QList<XmlWezel> WezlyOCY(const XmlWezel& galaz); // the OC of each assessment

// Scales and weights -------------------------------------------------------

// The degree a percentage falls in: the first whose TInfo.Wartosc (its upper
// bound) is greater than the percentage, the last when none is; -1 outside
// 0..100 and for an empty list.
int StopienSkali(int procent, const ListaTekstow& stopnie);

// Where degree d of n lies on the colour ramp (KolorProcentu): 0 for the
// lowest, 100 for the highest, d * 100 / (n - 1) rounded (halves to the even
// neighbour) between; -1 for a degree outside 0..n-1.
int ProcentStopnia(int stopien, int liczbaStopni);

// The mean WAGA, in integer arithmetic, of the sub-branches of a branch at
// a reference level; "50" when no sub-branch is in the level.
QString SredniaWaga(const XmlWezel& galaz, const QString& idPoziomu);

// Background of a cell showing a position on a scale, from a light red at 0
// through yellow and green to a light cyan at 100; the percentage is held
// to 0..100.
QColor KolorProcentu(int procent);

// Lists --------------------------------------------------------------------

// One entry per child: its text, with TInfo(its ID as a
// number, 0).
void WypelnijListeZWezla(const XmlWezel& element, ListaTekstow& lista);

// One entry per assessment OCE: its control point's text (empty when its PT
// names none), ", " and its OPIS, with TInfo(its ID, 0).
void WypelnijListeOcen(const XmlWezel& oceny, const XmlWezel& punkty, ListaTekstow& lista);

// Whether the assessment tree of a group window is refilled: only while an
// assessment and a pupil are both chosen.
bool OdswiezacDrzewoOcen(int wybranaOcena, int wybranaOsoba);

// Pupil-description files --------------------------------------------------

// Puts the children of every pupil (each UCZEN child of the root DANE of a
// pupil-description file), and of the pupil's SZKOLA, into the order the
// file's XML schema gives. Children of one name keep their relative order,
// unknown children follow all known ones, and an element already in order
// is left untouched.
void UporzadkujUczniowSOU(const XmlWezel& dane);
