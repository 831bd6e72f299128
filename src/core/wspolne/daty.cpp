/*
 * Converts dates between numbers, the stored year-month-day text and Polish words. Two
 * strictnesses live side by side: RozbierzDate fills in defaults for parts it can't read, while
 * the functions that return a text or a QDate give an empty one on failure. PoprawnaData adds the
 * range and calendar checks on top of RozbierzDate.
 */
#include "core/wspolne/daty.h"

#include "core/program/srodowisko.h"
#include "core/program/start.h" // NazwyMiesiecyDopelniacz
#include "core/wspolne/liczby.h"

#include <QLocale>

namespace {

// Last `cyfry` characters of the number prefixed with zeros.
QString Dopelnij(int liczba, int cyfry)
{
    // Keeps the last characters, so 3 in two digits goes through "003" to "03".
    return (QString(cyfry, QLatin1Char('0')) + QString::number(liczba)).right(cyfry);
}

// Cuts the ending (compared without regard to case) and trims what is left;
// the text unchanged when it does not end so.
QString BezSlowaNaKoncu(const QString& tekst, QLatin1StringView koncowka)
{
    if (!tekst.endsWith(koncowka, Qt::CaseInsensitive))
        return tekst;
    return tekst.left(tekst.size() - koncowka.size()).trimmed();
}

int DniMiesiaca(int rok, int miesiac)
{
    switch (miesiac) {
    case 2:
        // The Gregorian leap year rule: 2000 has 29 days in February, 1900 has 28.
        return (rok % 4 == 0 && (rok % 100 != 0 || rok % 400 == 0)) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    // A month outside 1 to 12 also lands here, so the caller checks the month first.
    default:
        return 31;
    }
}

} // namespace

QString FormatujDate(int rok, int miesiac, int dzien)
{
    return Dopelnij(rok, 4) + QLatin1Char('-') + Dopelnij(miesiac, 2) + QLatin1Char('-') + Dopelnij(dzien, 2);
}

void RozbierzDate(const QString& tekst, int& rok, int& miesiac, int& dzien)
{
    // The parts are taken by position and the separators are not looked at: "2005-03-07" gives
    // 2005, 3 and 7. An unreadable year becomes 1000, which PoprawnaData refuses; an unreadable
    // month or day becomes 1.
    rok = TekstNaLiczbe(tekst.left(4), 1000);
    miesiac = TekstNaLiczbe(tekst.mid(5, 2), 1);
    dzien = TekstNaLiczbe(tekst.right(2), 1);
}

bool PoprawnaData(const QString& tekst)
{
    int rok, miesiac, dzien;
    RozbierzDate(tekst, rok, miesiac, dzien);
    return rok >= 1900 && rok <= 2050 && miesiac >= 1 && miesiac <= 12 && dzien >= 1
        && dzien <= DniMiesiaca(rok, miesiac);
}

QString DataSlownie(const QDate& data)
{
    static const QStringList miesiace = NazwyMiesiecyDopelniacz();
    // Must come before the month is used: an invalid date has month 0, which would index the names
    // at -1.
    if (!data.isValid())
        return {};
    return QString::number(data.day()) + QLatin1Char(' ') + miesiace.at(data.month() - 1) + QLatin1Char(' ')
        + QStringLiteral("%1").arg(data.year(), 4, 10, QLatin1Char('0'));
}

void RozbierzDateSlowna(const QString& tekst, QString& dzienMiesiac, QString& rok)
{
    QString data = BezSlowaNaKoncu(tekst.trimmed(), QLatin1StringView("r"));
    data = BezSlowaNaKoncu(data, QLatin1StringView("r."));
    data = BezSlowaNaKoncu(data, QLatin1StringView("roku"));
    dzienMiesiac.clear();
    rok.clear();
    const qsizetype pierwszy = data.indexOf(QLatin1Char(' '));
    const qsizetype drugi = pierwszy < 0 ? -1 : data.indexOf(QLatin1Char(' '), pierwszy + 1);
    // Without a second blank, as in "7 marca", there is no year to split off and both parts stay
    // empty.
    if (drugi < 0)
        return;
    dzienMiesiac = data.left(drugi);
    rok = data.mid(drugi + 1);
}

QString DataSlownaNaTekst(const QString& dzienMiesiac, const QString& rok)
{
    const int numerRoku = TekstNaLiczbe(rok, 0);
    if (numerRoku < 1900 || numerRoku > 2100)
        return {};
    const qsizetype odstep = dzienMiesiac.indexOf(QLatin1Char(' '));
    if (odstep < 0)
        return {};
    const int dzien = TekstNaLiczbe(dzienMiesiac.left(odstep), 0);
    const QString nazwa = dzienMiesiac.mid(odstep + 1);
    const QStringList& miesiace = Program().NazwyMiesiecy;
    int miesiac = 0;
    for (int i = 0; i < miesiace.size() && miesiac == 0; ++i)
        if (miesiace.at(i).compare(nazwa, Qt::CaseInsensitive) == 0)
            miesiac = i + 1;
    // The day is not measured against the month: a caller that needs a
    // real day checks the calendar itself.
    if (miesiac == 0 || dzien == 0)
        return {};
    return rok + QLatin1Char('-') + Dopelnij(miesiac, 2) + QLatin1Char('-') + Dopelnij(dzien, 2);
}

QString TekstDatyInfo(const QDate& data)
{
    return data.isValid() ? FormatujDate(data.year(), data.month(), data.day()) : QString();
}

QDate DataInfo(const QString& tekst)
{
    const QString t = tekst.trimmed();
    // The parsers take a signed year ("-2005-03-07"); no document has one.
    if (t.contains(QLatin1Char('+')))
        return {};
    // The stored form is tried first, so the system's short format decides only for texts that are
    // not in it.
    QDate data = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    if (!data.isValid())
        data = QLocale::system().toDate(t, QLocale::ShortFormat);
    return data.isValid() && data.year() >= 1 ? data : QDate();
}
