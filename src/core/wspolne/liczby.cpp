/*
 * Converts between text and numbers. The parsers give the caller's default for a text they refuse,
 * and the decimal formats go through FormatStaly, which rounds once to a whole count of the last
 * digit's units and builds the text from that. WartoscPunktowa joins both sides: it parses a
 * percentage and formats the points it gives.
 */
#include "core/wspolne/liczby.h"

#include "core/program/srodowisko.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace {

// koncowka must be two characters long, as it is compared with the last two. A blank before the
// suffix stays.
QString BezKoncowki(const QString& tekst, QLatin1StringView koncowka)
{
    if (tekst.size() >= 2 && tekst.right(2).compare(koncowka, Qt::CaseInsensitive) == 0)
        return tekst.left(tekst.size() - 2);
    return tekst;
}

} // namespace

int TekstNaLiczbe(const QString& tekst, int domyslna)
{
    int i = 0;
    const int n = tekst.size();
    while (i < n && tekst.at(i) == QLatin1Char(' '))
        ++i;
    bool ujemna = false;
    if (i < n && (tekst.at(i) == QLatin1Char('+') || tekst.at(i) == QLatin1Char('-'))) {
        ujemna = tekst.at(i) == QLatin1Char('-');
        ++i;
    }
    if (i == n)
        return domyslna;
    qint64 wartosc = 0;
    // The digits are gathered without their sign, so the limit is one higher for a negative
    // number: "-2147483648" converts, "2147483648" gives the default.
    const qint64 granica
        = ujemna ? -qint64(std::numeric_limits<int>::min()) : qint64(std::numeric_limits<int>::max());
    for (; i < n; ++i) {
        const char16_t c = tekst.at(i).unicode();
        if (c < u'0' || c > u'9')
            return domyslna;
        wartosc = wartosc * 10 + (c - u'0');
        // Testing after each digit keeps wartosc far inside 64 bits, however long the text is.
        if (wartosc > granica)
            return domyslna;
    }
    return static_cast<int>(ujemna ? -wartosc : wartosc);
}

double TekstNaRzeczywista(const QString& tekst, double domyslna)
{
    if (tekst.isEmpty())
        return domyslna;
    QString liczba = tekst.trimmed();
    // "1,5" gives 1.5, while "1.234,5" ends up with two points and gives the default.
    liczba.replace(QLatin1Char(','), QLatin1Char('.'));
    // Only digits, one sign, one point and an exponent: the C locale's own
    // parser would also take "inf", "nan" and hexadecimal forms.
    for (const QChar c : liczba)
        if (!c.isDigit() && !QStringLiteral("+-.eE").contains(c))
            return domyslna;
    bool ok = false;
    const double wartosc = QLocale::c().toDouble(liczba, &ok);
    return ok && std::isfinite(wartosc) ? wartosc : domyslna;
}

QString FormatStaly(double x, int miejsca, QChar separator)
{
    const QChar kropka = separator.isNull() ? Program().SeparatorDziesietny : separator;
    const double skala = std::pow(10.0, miejsca);
    // Rounding before the split lets a carry reach the whole part: 9.96 with one decimal becomes
    // 100 units, "10.0".
    const double zaokraglone = ZaokraglijDoParzystej<double>(x * skala);
    // Beyond the range of 64-bit integers (and for infinities and NaN) a
    // double of one or two decimals holds no fraction: its own digits serve.
    constexpr double granica = 9223372036854775808.0; // 2 to the 63rd
    // The comparison is negated so that NaN, which fails every comparison, also leaves here,
    // before the cast that could not hold it.
    if (!(std::fabs(zaokraglone) < granica))
        return QString::number(x, 'f', miejsca).replace(QLatin1Char('.'), kropka);
    const long long jednostki = static_cast<long long>(zaokraglone);
    // The sign is set aside and put back last, since -0.5 has the whole part 0 and would lose it.
    // A value that rounds to zero gets no minus.
    const long long bez = jednostki < 0 ? -jednostki : jednostki;
    const long long dzielnik = static_cast<long long>(skala);
    QString wynik = QString::number(bez / dzielnik);
    if (miejsca > 0)
        wynik += kropka + QStringLiteral("%1").arg(bez % dzielnik, miejsca, 10, QLatin1Char('0'));
    return jednostki < 0 ? QLatin1Char('-') + wynik : wynik;
}

QString LiczbaZKropka(double wartosc) { return FormatStaly(wartosc, 2, QLatin1Char('.')); }

QString LiczbaDwaMiejsca(double wartosc) { return FormatStaly(wartosc, 2); }

double ZaokraglijDo2(double wartosc) { return ZaokraglijDoParzystej<double>(wartosc * 100.0) / 100.0; }

QString FormatJednegoMiejsca(double wartosc) { return FormatStaly(wartosc, 1); }

QString WartoscPunktowa(const QString& procent, int dol, int gora)
{
    // The extreme bounds span more than an int holds.
    const qint64 zakres = qint64(gora) - dol;
    const int p = TekstNaLiczbe(procent, 0);
    // A range of 0..50 at "33" gives 16.5 with one decimal; 0..250 at "33" gives 82, cut from
    // 82.5.
    if (zakres <= 100)
        return FormatStaly(dol + double(zakres) * p / 100.0, 1);
    return QString::number(dol + zakres * p / 100);
}

QString ObetnijOdMm(const QString& tekst)
{
    const qsizetype gdzie = tekst.indexOf(QLatin1String("mm"));
    return gdzie < 0 ? tekst : tekst.left(gdzie);
}

QString UsunPT(const QString& tekst) { return BezKoncowki(tekst, QLatin1StringView("PT")); }

QString UsunPX(const QString& tekst) { return BezKoncowki(tekst, QLatin1StringView("PX")); }
