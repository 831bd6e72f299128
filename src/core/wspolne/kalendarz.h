#pragma once
// The dates the pop-up calendar opens at.

#include <QDate>
#include <QString>

// The last Friday on or before 30 June of the year after the school year
// (a school year is named by its first year: "2008" gives 26 June 2009).
// A text that is empty, not a number or a year outside 1-9998 gives
// today's date.
QDate KoniecRokuSzkolnego(const QString& rokSzkolny);

// Whether a date edit's text holds no date: nothing but blanks and "-" (the
// empty edit mask "    -  -  " among them) or "0000-00-00".
bool PustaData(const QString& data);

// Where the calendar opens for a date edit's text: the date it holds, or,
// when it is empty, no real day or a year with a sign, the end of the
// school year.
QDate DataKalendarza(const QString& data, const QString& rokSzkolny);
