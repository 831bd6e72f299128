/*
 * Converts between text, numbers and dates, and puts XML children and paired lists in order. The
 * functions keep no state of their own, but some read the decimal separator or the month names
 * from Program(). The number parsers report failure by returning the caller's default, and the
 * date functions build on that by passing 0, which their later checks refuse. A date in words is
 * first split by RozbierzDateSlowna, and its two parts then go to DataSlownaNaTekst.
 */
#include "core/uzytkowe.h"

#include "core/sortowanie.h"
#include "core/srodowisko.h"

#include <QDate>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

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
    // Catches an empty text, one of blanks alone and a lone sign.
    if (i == n)
        return domyslna;
    qint64 wartosc = 0;
    // The digits are gathered without their sign, so the limit is 2147483648 for a negative number
    // and 2147483647 otherwise: "-2147483648" converts and "2147483648" gives the default.
    const qint64 granica
        = ujemna ? -qint64(std::numeric_limits<int>::min()) : qint64(std::numeric_limits<int>::max());
    for (; i < n; ++i) {
        const char16_t c = tekst.at(i).unicode();
        if (c < u'0' || c > u'9')
            return domyslna;
        wartosc = wartosc * 10 + (c - u'0');
        // Checked after each digit, so wartosc stays far below the range of qint64 however long
        // the text is.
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
    liczba.replace(QLatin1Char(','), QLatin1Char('.'));
    // Only digits, one sign, one point and an exponent: the C locale's own
    // parser would also take "inf", "nan" and hexadecimal forms.
    for (const QChar c : liczba)
        if (!c.isDigit() && !QStringLiteral("+-.eE").contains(c))
            return domyslna;
    bool ok = false;
    // The loop above looks at single characters; the shape is judged here. "1,5" gives 1.5, while
    // "1.234,5" has become "1.234.5" and gives the default.
    const double wartosc = QLocale::c().toDouble(liczba, &ok);
    return ok && std::isfinite(wartosc) ? wartosc : domyslna;
}

namespace {


// The ending must be two characters long. Nothing is trimmed, so "12 pt" becomes "12 " with its
// blank.
QString BezKoncowki(const QString& tekst, QLatin1StringView koncowka)
{
    if (tekst.size() >= 2 && tekst.right(2).compare(koncowka, Qt::CaseInsensitive) == 0)
        return tekst.left(tekst.size() - 2);
    return tekst;
}

// Cuts the ending (compared without regard to case) and trims what is left;
// the text unchanged when it does not end so.
QString BezSlowaNaKoncu(const QString& tekst, QLatin1StringView koncowka)
{
    if (!tekst.endsWith(koncowka, Qt::CaseInsensitive))
        return tekst;
    return tekst.left(tekst.size() - koncowka.size()).trimmed();
}

// Stable order of the children by their names' places in the list; a name
// the list lacks comes after all of it. Nothing moves when the order holds.
void UporzadkujDzieci(XmlWezel element, const QStringList& kolejnosc)
{
    const auto ranga = [&kolejnosc](const XmlWezel& w) {
        // A missing name ranks one past the last place in the list, and the stable sort keeps such
        // children in their old order.
        const qsizetype r = kolejnosc.indexOf(w.Nazwa());
        return r < 0 ? kolejnosc.size() : r;
    };
    const QList<XmlWezel> dzieci = element.Dzieci();
    QList<XmlWezel> uporzadkowane = dzieci;
    std::stable_sort(uporzadkowane.begin(), uporzadkowane.end(),
        [&ranga](const XmlWezel& a, const XmlWezel& b) { return ranga(a) < ranga(b); });
    if (uporzadkowane == dzieci)
        return;
    // Every child is appended in the new order. This relies on DodajDziecko moving a node that is
    // already a child to the end.
    for (const XmlWezel& w : uporzadkowane)
        element.DodajDziecko(w);
}

// Last `cyfry` characters of the number prefixed with zeros.
QString Dopelnij(int liczba, int cyfry)
{
    // The right-hand end is kept: 7 in two digits goes through "007" to "07", and a number longer
    // than cyfry loses its leading digits.
    return (QString(cyfry, QLatin1Char('0')) + QString::number(liczba)).right(cyfry);
}

} // namespace

// Counts whole units of the last decimal and splits them with integer division. With one decimal,
// -1.25 is -12.5 units, rounded to the even -12, then 1 and 2, giving "-1.2" with a point as
// separator. The sign comes from the rounded units, so -0.004 with two decimals has no minus.
QString FormatStaly(double x, int miejsca, QChar separator)
{
    const double skala = std::pow(10.0, miejsca);
    const long long jednostki = static_cast<long long>(std::nearbyint(x * skala));
    const long long bez = jednostki < 0 ? -jednostki : jednostki;
    const long long dzielnik = static_cast<long long>(skala);
    QString wynik = QString::number(bez / dzielnik);
    if (miejsca > 0)
        wynik += (separator.isNull() ? Program().SeparatorDziesietny : separator)
            + QStringLiteral("%1").arg(bez % dzielnik, miejsca, 10, QLatin1Char('0'));
    return jednostki < 0 ? QLatin1Char('-') + wynik : wynik;
}

QString LiczbaZKropka(double wartosc) { return FormatStaly(wartosc, 2, QLatin1Char('.')); }

QString LiczbaDwaMiejsca(double wartosc) { return FormatStaly(wartosc, 2); }

double ZaokraglijDo2(double wartosc) { return std::nearbyint(wartosc * 100.0) / 100.0; }

QString ObetnijOdMm(const QString& tekst)
{
    // The search minds the letter case, and a blank before "mm" stays in the result.
    const qsizetype gdzie = tekst.indexOf(QLatin1String("mm"));
    return gdzie < 0 ? tekst : tekst.left(gdzie);
}

QString UsunPT(const QString& tekst) { return BezKoncowki(tekst, QLatin1StringView("PT")); }

QString UsunPX(const QString& tekst) { return BezKoncowki(tekst, QLatin1StringView("PX")); }

QString UsunAkapity(const QString& tekst)
{
    QString wynik = tekst;
    for (const char* znacznik : { "<p>", "</p>", "<P>", "</P>" })
        wynik.remove(QLatin1String(znacznik));
    return wynik;
}

QString FormatujDate(int rok, int miesiac, int dzien)
{
    return Dopelnij(rok, 4) + QLatin1Char('-') + Dopelnij(miesiac, 2) + QLatin1Char('-') + Dopelnij(dzien, 2);
}

void RozbierzDateSlowna(const QString& tekst, QString& dzienMiesiac, QString& rok)
{
    // Each cut works on what the one before left: "7 marca 2005 r." passes the first, loses "r."
    // in the second and ends as "7 marca 2005". The text is copied before the outputs are cleared,
    // so an output may be the same string as the input.
    QString data = BezSlowaNaKoncu(tekst.trimmed(), QLatin1StringView("r"));
    data = BezSlowaNaKoncu(data, QLatin1StringView("r."));
    data = BezSlowaNaKoncu(data, QLatin1StringView("roku"));
    dzienMiesiac.clear();
    rok.clear();
    const qsizetype pierwszy = data.indexOf(QLatin1Char(' '));
    const qsizetype drugi = pierwszy < 0 ? -1 : data.indexOf(QLatin1Char(' '), pierwszy + 1);
    if (drugi < 0)
        return;
    dzienMiesiac = data.left(drugi);
    rok = data.mid(drugi + 1);
}

QString DataSlownaNaTekst(const QString& dzienMiesiac, const QString& rok)
{
    // A year that is no number becomes 0 and falls to the range check; an unreadable day likewise
    // becomes 0 and falls to QDate::isValid.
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
    // 0 means not found yet, and the first match ends the loop; a name at index 2 gives month 3.
    for (int i = 0; i < miesiace.size() && miesiac == 0; ++i)
        if (miesiace.at(i).compare(nazwa, Qt::CaseInsensitive) == 0)
            miesiac = i + 1;
    // The text becomes a stored date, so it must name a real day.
    if (miesiac == 0 || !QDate::isValid(numerRoku, miesiac, dzien))
        return {};
    return FormatujDate(numerRoku, miesiac, dzien);
}

int PozycjaWezla(const XmlWezel& wezel)
{
    if (wezel.isNull())
        return -1;
    int pozycja = 0;
    for (XmlWezel w = wezel.Poprzedni(); w; w = w.Poprzedni())
        ++pozycja;
    return pozycja;
}

void UporzadkujUczniowSOU(const XmlWezel& dane)
{
    // The place in these lists is the order written to the file, so a new name must go in at its
    // place; left out, it would end up after all the known ones.
    static const QStringList kolejnoscUcznia = { QStringLiteral("ADRES_U"), QStringLiteral("SRODOWISKO"),
        QStringLiteral("SZKOLA"), QStringLiteral("OBWOD"), QStringLiteral("SZKOLA_DO"),
        QStringLiteral("EGZAMIN_ZEWN"), QStringLiteral("OSIAGNIECIE"), QStringLiteral("ORZECZENIE") };
    static const QStringList kolejnoscSzkoly
        = { QStringLiteral("ADRES_S"), QStringLiteral("MIEJSCE"), QStringLiteral("ARKUSZ_OCEN") };
    for (const XmlWezel& uczen : dane.Dzieci(QStringLiteral("UCZEN"))) {
        UporzadkujDzieci(uczen, kolejnoscUcznia);
        if (const XmlWezel szkola = uczen.Dziecko(QStringLiteral("SZKOLA")))
            UporzadkujDzieci(szkola, kolejnoscSzkoly);
    }
}

void SortujDwieListy(QStringList& klucze, QStringList& wartosci)
{
    // The sort knows just indexes. Comparing reads the keys as they stand after earlier swaps, and
    // every swap is made in both lists, which keeps the pairs together. Empty lists give the range
    // 0 to -1.
    SortujSzybko(
        0, int(klucze.size()) - 1, [&](int i, int j) { return PorownajTeksty(klucze.at(i), klucze.at(j)); },
        [&](int i, int j) {
            klucze.swapItemsAt(i, j);
            wartosci.swapItemsAt(i, j);
        });
}
