/*
 * Turns the layout of one text field into inline CSS fragments that a caller can join into one
 * style, since each declaration ends with a semicolon and a blank. Lengths and the point size pass
 * through one number formatter, and the font family through a quoting step that escapes whatever
 * is not plainly part of a name. Nothing is kept between calls, so the fragments can be built in
 * any order.
 */
#include "documents/szablony/stylpola.h"

#include "core/wspolne/liczby.h"

#include <QList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

bool ZnakJakJest(char32_t znak)
{
    return QChar::isLetterOrNumber(znak) || znak == U' ' || znak == U'-' || znak == U'_';
}

QString Mm(double wartosc) { return LiczbaCss(wartosc) + u"mm"_s; }

} // namespace

QString LiczbaCss(double wartosc)
{
    if (!std::isfinite(wartosc))
        wartosc = 0;
    QString tekst = FormatStaly(wartosc, 4, QLatin1Char('.'));
    // The loop ends once the point is gone, so "12.5000" gives "12.5" and "100.0000" gives "100",
    // not "1".
    while (tekst.contains(QLatin1Char('.'))
        && (tekst.endsWith(QLatin1Char('0')) || tekst.endsWith(QLatin1Char('.'))))
        tekst.chop(1);
    // A tiny negative value such as -0.00001 rounds to zero but can keep its sign.
    return tekst == u"-0"_s ? u"0"_s : tekst;
}

QString RodzinaCss(const QString& rodzina)
{
    QString css = u"'"_s;
    // Whole code points are walked, not UTF-16 units, so a character outside the basic plane gives
    // one escape, not two halves.
    for (const char32_t znak : rodzina.toUcs4()) {
        if (ZnakJakJest(znak))
            css += QString::fromUcs4(&znak, 1);
        else if (QChar::category(znak) == QChar::Other_Control)
            css += u' ';
        else // the blank after the digits ends the escape and is no part of the name
            css += u"\\%1 "_s.arg(static_cast<uint>(znak), 0, 16);
    }
    return css + u"'"_s;
}

QString StylCzcionki(const UkladPola& uklad)
{
    // The sign turns over: a stored 2 means closer letters, which CSS writes as -2px.
    QString styl
        = u"font-family: %1; font-size: %2pt; letter-spacing: %3px; "_s.arg(RodzinaCss(uklad.Czcionka),
            LiczbaCss(uklad.Rozmiar.Punkty), QString::number(-uklad.Rozmiar.Zageszczenie));
    if (uklad.Kursywa)
        styl += u"font-style: italic; "_s;
    if (uklad.Pogrubienie)
        styl += u"font-weight: bold; "_s;
    if (uklad.Podkreslenie)
        styl += u"text-decoration: underline; "_s;
    return styl;
}

QString StylWyrownania(const UkladPola& uklad)
{
    return u"text-align: %1; "_s.arg(WyrownanieTekstu(uklad.Wyrownanie));
}

QString StylAkapitu(const UkladPola& uklad, const MiaryCzcionki& miary, LinieBezDlugosci bezDlugosci)
{
    QString styl;
    // Half of the height added to the line is taken back above it: a 6 mm line with 4 mm letters
    // gives a margin of -1 mm.
    if (uklad.MaInterlinie && (uklad.Interlinia > 0 || bezDlugosci == LinieBezDlugosci::JakZapisane))
        styl += u"line-height: %1; margin-top: %2mm; "_s.arg(
            Mm(uklad.Interlinia), LiczbaZKropka(-(uklad.Interlinia - miary.WysokoscMm) / 2));
    if (uklad.MaWciecie)
        styl += u"text-indent: %1; "_s.arg(Mm(uklad.Wciecie));
    return styl;
}
