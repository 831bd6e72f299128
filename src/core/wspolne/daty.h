#pragma once
// Dates as the program stores and shows them: the stored form "rrrr-mm-dd",
// dates in words ("7 marca 2005"), and the dates of a document's INFO.

#include <QDate>
#include <QString>

// The stored date form: year, month and day with four, two and two digits
// joined by "-".
QString FormatujDate(int rok, int miesiac, int dzien);

// A stored date "rrrr-mm-dd" in numbers; a part that is no number gives
// 1000, 1 or 1.
void RozbierzDate(const QString& tekst, int& rok, int& miesiac, int& dzien);

// A stored date of a real day of the years 1900..2050.
bool PoprawnaData(const QString& tekst);

// "7 marca 2005": the day, the month's genitive and the four-digit year.
QString DataSlownie(const QDate& data);

// Splits a date in words ("7 marca 2005 r.") into "7 marca" and "2005";
// both are empty when the text does not have that shape.
void RozbierzDateSlowna(const QString& tekst, QString& dzienMiesiac, QString& rok);

// Turns the two parts back into the stored date form: the year text as it
// stands, the month name's number (looked up in Program().NazwyMiesiecy
// without regard to letter case) and the day, each of two digits. Empty for
// a year outside 1900..2100, a day that is no number (or 0) and a month
// name not in the list; the day is not compared with the month's length,
// so "45 marca" and "2005" give "2005-03-45".
QString DataSlownaNaTekst(const QString& dzienMiesiac, const QString& rok);

// The dates of a schema's or group's INFO (created, last saved). They are
// written "rrrr-mm-dd", the same on every system, so files read alike
// everywhere; reading also takes the system's short form. A text that is no
// date, or holds a signed year, gives an invalid date.
QString TekstDatyInfo(const QDate& data);
QDate DataInfo(const QString& tekst);
