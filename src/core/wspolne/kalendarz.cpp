/*
 * Settles the day to open at by trying the edit's text first. DataKalendarza falls back on
 * KoniecRokuSzkolnego twice: before parsing for a blank text, and after it for numbers that make
 * no real day.
 */
#include "core/wspolne/kalendarz.h"

#include "core/wspolne/daty.h"
#include "core/wspolne/liczby.h"
#include "core/xml/dokument.h"

QDate KoniecRokuSzkolnego(const QString& rokSzkolny)
{
    // A calendar of four-digit years has no use for other ones.
    const int rok = TekstNaLiczbe(rokSzkolny, 0);
    // The bound is 9998 because the result lies in the following year.
    if (rok < 1 || rok > 9998)
        return QDate::currentDate();
    QDate data(rok + 1, 6, 30);
    while (data.dayOfWeek() != Qt::Friday)
        data = data.addDays(-1);
    return data;
}

bool PustaData(const QString& data)
{
    if (data == QLatin1String("0000-00-00"))
        return true;
    for (const QChar znak : data) {
        if (znak != QLatin1Char(' ') && znak != QLatin1Char('-'))
            return false;
    }
    return true;
}

QDate DataKalendarza(const QString& data, const QString& rokSzkolny)
{
    // This test must come before RozbierzDate, which would turn a blank text into the valid date
    // 1000-01-01.
    if (PustaData(data))
        return KoniecRokuSzkolnego(rokSzkolny);
    int rok = 0;
    int miesiac = 0;
    int dzien = 0;
    RozbierzDate(data, rok, miesiac, dzien);
    // A signed year ("-005-03-07") is no date of the calendar.
    const QString czescRoku = data.left(4);
    const bool zeZnakiem = czescRoku.contains(QLatin1Char('-')) || czescRoku.contains(QLatin1Char('+'));
    const QDate wynik = zeZnakiem ? QDate() : QDate(rok, miesiac, dzien);
    return wynik.isValid() ? wynik : KoniecRokuSzkolnego(rokSzkolny);
}
