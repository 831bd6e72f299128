#pragma once
// The small routines every window stands on when it reads its schema and
// group documents and fills its lists: lookups of children by id, the three
// child lists of a branch, the numbers of grading scales, weights and
// colours, texts with line breaks for HTML, and dates. None keeps state.
//
// Elements are addressed by position throughout, as the documents' readers
// always have: a branch G holds PTY (0), GL (1) and, in a group, OCY (2);
// an element's id is its first attribute.

#include "core/listainfo.h"
#include "core/uzytkowe.h" // TekstNaLiczbe, FormatujDate, FormatStaly
#include "core/xml.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// Numbers ------------------------------------------------------------------

// The degree a percentage falls in: the first whose TInfo.Wartosc (its upper
// bound) is greater than the percentage, the last when none is; -1 outside
// 0..100 and for an empty list.
int StopienSkali(int procent, const ListaTekstow& stopnie);

// A percentage (text) of the points range [dol, gora] as shown: with one
// decimal and the system's separator while the range spans at most 100
// points, as a truncated integer beyond.
QString WartoscPunktowa(const QString& procent, int dol, int gora);

// One decimal, the system's decimal separator.
QString FormatJednegoMiejsca(double wartosc);

// The mean WAGA, in integer arithmetic, of the sub-branches of a branch at
// a reference level; "50" when no sub-branch is in the level.
QString SredniaWaga(const XmlWezel& galaz, const QString& idPoziomu);

// Background of a cell showing a position on a scale, from a light red at 0
// through yellow and green to a light cyan at 100; the percentage is held
// to 0..100.
QColor KolorProcentu(int procent);

// Lookups (a missing parent finds nothing) ---------------------------------

// The first child whose first attribute is exactly the id.
XmlWezel ZnajdzWezelWgId(const XmlWezel& rodzic, const QString& id);
int IndeksWezlaWgId(const XmlWezel& rodzic, const QString& id);
// The same with the id taken from the given element's first attribute.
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

// Lists --------------------------------------------------------------------

// One entry per child: its text, with TInfo(its first attribute as a
// number, 0).
void WypelnijListeZWezla(const XmlWezel& element, ListaTekstow& lista);

// One entry per assessment OCE: its control point's text (empty when its PT
// names none), ", " and its OPIS, with TInfo(its ID, 0).
void WypelnijListeOcen(const XmlWezel& oceny, const XmlWezel& punkty, ListaTekstow& lista);

// Whether the assessment tree of a group window is refilled: only while an
// assessment and a pupil are both chosen.
bool OdswiezacDrzewoOcen(int wybranaOcena, int wybranaOsoba);

// The logic of matching a combo box's text: the first item equal to the
// text when both are upper-cased gives its own spelling to the text, and 1;
// 0 when none matches.
int DopasujTekstCombo(QString& tekst, const QStringList& pozycje);

// Texts --------------------------------------------------------------------

// CR LF becomes "<BR/>", then a lone CR or LF "<br/>".
QString ZamienNaBr(const QString& tekst);
// "&nbsp;" becomes a blank, then "<br/>", "<br>", "<BR>" and "<BR/>" CR LF.
QString ZamienBrNaCrLf(const QString& tekst);
// A CR before every LF, also one that already has a CR before it.
QString ZamienLfNaCrLf(const QString& tekst);
// Without its first two characters (the "T:" of an expectation or comment).
QString UsunPrefiks(const QString& tekst);
// The pieces between the "/" signs, the last one also when it is empty.
QStringList PodzielWgUkosnika(const QString& tekst);

// Dates --------------------------------------------------------------------

// "7 marca 2005": the day, the month's genitive and the four-digit year.
QString DataSlownie(const QDate& data);
// A stored date "rrrr-mm-dd" in numbers; a part that is no number gives
// 1000, 1 or 1.
void RozbierzDate(const QString& tekst, int& rok, int& miesiac, int& dzien);
// A stored date of a real day of the years 1900..2050.
bool PoprawnaData(const QString& tekst);
// The dates of a schema's or group's INFO (created, last saved). They are
// written "rrrr-mm-dd", the same on every system, so files read alike
// everywhere; reading also takes the system's short form. A text that is no
// date gives an invalid date.
QString TekstDatyInfo(const QDate& data);
QDate DataInfo(const QString& tekst);
