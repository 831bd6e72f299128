/*
 * Works out the dashes that follow a field's text as lines times dashes per line. LiczbaLinii
 * takes the line count from the LAYF's h and lh and also rewrites the text it is handed, so it has
 * to run before the one-line check looks at that text.
 */
#include "documents/wydruk/tekstpolanahtml.h"

#include "core/wspolne/liczby.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Infinity and NaN have no int value, so they count as 0.
int Zaokraglij(double wartosc) { return std::isfinite(wartosc) ? ZaokraglijDoParzystej(wartosc) : 0; }

// How many lines of dashes the field takes; the text is made ready for
// them.
int LiczbaLinii(const XmlWezel& layf, QString& tekst)
{
    if (Zaokraglij(TekstNaRzeczywista(layf.Atrybut(u"h"_s), 0)) < 1)
        return 0;
    const QString lh = layf.Atrybut(u"lh"_s);
    if (lh.isEmpty()) {
        if (tekst.trimmed() == u"-"_s)
            tekst.clear();
        return 1;
    }
    if (tekst.toUpper() == u"<P>-</P>"_s)
        tekst.clear();
    if (tekst.toUpper().endsWith(u"</P>"_s))
        tekst = tekst.chopped(4) + u"<BR>"_s;
    const double interlinia = TekstNaRzeczywista(lh, 0);
    // A line height that is not a length holds one line, not endless ones.
    if (interlinia <= 0)
        return 1;
    return Zaokraglij(Zaokraglij(TekstNaRzeczywista(layf.Atrybut(u"h"_s), 0)) / interlinia);
}

} // namespace

QString TekstPolaNaHtml(const XmlWezel& layf, const QString& tekst, const MiernikSzerokosci& miernik)
{
    QString wynik = tekst;
    const int linie = LiczbaLinii(layf, wynik);
    if (linie == 1 && !wynik.isEmpty() && wynik != u"-"_s)
        return wynik;
    const double kreska = miernik(layf.Atrybut(u"f"_s), layf.Atrybut(u"s"_s), QString(20, u'-')) / 20;
    const double szerokosc = TekstNaRzeczywista(layf.Atrybut(u"w"_s), 0);
    // With w 100, a dash 2 mm wide and 3 lines this gives 3 * 55 = 165 dashes; a measured width of
    // 0 gives none instead of a division by zero.
    const int kreski = kreska > 0 ? linie * Zaokraglij(szerokosc * 1.1 / kreska) : 0;
    wynik += QString(std::max(0, kreski), u'-');
    return layf.Atrybut(u"lh"_s).isEmpty() ? wynik : wynik + u"</p>"_s;
}
