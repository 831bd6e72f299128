#pragma once
// Small conversions every part of the program shares: numbers that never
// fail, the millimetre formats of templates, unit suffixes and paragraph
// tags, dates written in words, and the sort of two parallel lists.
// The error box itself is PokazBlad in core/komunikaty.h.

#include "core/xml.h"

#include <QString>
#include <QStringList>

// The text as a signed 32-bit decimal integer; leading blanks are skipped,
// anything after the digits (a trailing blank too) makes it fail. An empty
// or failed text gives the default.
int TekstNaLiczbe(const QString& tekst, int domyslna);

// The text as a real number. Both "," and "." are taken as the decimal
// separator whatever the system uses; a text that does not convert gives the
// default.
double TekstNaRzeczywista(const QString& tekst, double domyslna);

// x with the given number of decimals, an exact half of the last digit going
// to the even neighbour; the separator is the system's unless one is given.
// printf's "%2.1f" and "%4.2f", trimmed.
QString FormatStaly(double x, int miejsca, QChar separator = QChar());

// Two decimals with "." whatever the system's separator: the form in which
// templates store millimetres (3 gives "3.00").
QString LiczbaZKropka(double wartosc);
// Two decimals with the system's decimal separator, for showing.
QString LiczbaDwaMiejsca(double wartosc);
// Rounded to two decimals; an exact half goes to the even neighbour.
double ZaokraglijDo2(double wartosc);

// The text before the first "mm"; the whole text when it holds none.
QString ObetnijOdMm(const QString& tekst);
// The text without a final "pt" / "px" in any letter case.
QString UsunPT(const QString& tekst);
QString UsunPX(const QString& tekst);
// The text without its "<p>", "</p>", "<P>" and "</P>" tags; tags with
// attributes or blanks inside stay.
QString UsunAkapity(const QString& tekst);

// The number of element siblings before the node under its parent (0 for a
// first child); -1 for a null node.
int PozycjaWezla(const XmlWezel& wezel);

// The stored date form: year, month and day with four, two and two digits
// joined by "-".
QString FormatujDate(int rok, int miesiac, int dzien);
// Splits a date in words ("7 marca 2005 r.") into "7 marca" and "2005";
// both are empty when the text does not have that shape.
void RozbierzDateSlowna(const QString& tekst, QString& dzienMiesiac, QString& rok);
// Turns the two parts back into the stored date form, the month name looked
// up in Program().NazwyMiesiecy without regard to letter case; empty unless
// they name a real day of a year from 1900 to 2100.
QString DataSlownaNaTekst(const QString& dzienMiesiac, const QString& rok);

// Sorts both lists ascending by the keys (the locale's case-sensitive
// comparison), moving the values with their keys. The lists have the same
// length; equal keys may change their relative order.
void SortujDwieListy(QStringList& klucze, QStringList& wartosci);

// Puts the children of every pupil (each UCZEN child of the root DANE of a
// pupil-description file), and of the pupil's SZKOLA, into the order the
// file's XML schema gives. Children of one name keep their relative order,
// unknown children follow all known ones, and an element already in order
// is left untouched.
void UporzadkujUczniowSOU(const XmlWezel& dane);
