/*
 * Compares the blocks reported by the designer's page with the LAYF attributes of one layout and
 * writes them back when any field differs. The report is first keyed by block id, then joined with
 * the visible fields of the page, and the joined list serves both the comparison and the writing.
 * Attributes are read here as raw text, so lengths, sizes and style letters are brought to a
 * common form before they are compared. Vertical positions pass through the font's ascent, since
 * the template stores baselines and the page box tops.
 */
#include "documents/projektantzapis.h"

#include "core/wspolne/liczby.h"

#include <QJsonObject>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Equality needs a difference strictly below this, so 20.10 and 20.104 are equal while 20.10 and
// 20.106 are not.
constexpr double TolerancjaMm = 0.005;

double Liczba(const QString& tekst) { return TekstNaRzeczywista(tekst, 0); }

bool Rowne(double a, double b) { return std::abs(a - b) < TolerancjaMm; }

double Mm(const QString& dlugosc) { return Liczba(ObetnijOdMm(dlugosc)); }

// The browser may write a family name as a CSS string.
QString Rodzina(const QString& styl)
{
    const QString tekst = styl.trimmed();
    // Text without the same quote mark at both ends is returned trimmed but otherwise unchanged; a
    // single character cannot be a quoted string.
    if (tekst.size() < 2 || (tekst.front() != QLatin1Char('"') && tekst.front() != QLatin1Char('\''))
        || tekst.back() != tekst.front())
        return tekst;
    QString wynik;
    const QString srodek = tekst.mid(1, tekst.size() - 2);
    for (qsizetype i = 0; i < srodek.size(); ++i) {
        // Skipping the backslash makes the character after it literal, so an escaped quote or
        // backslash enters the name once.
        if (srodek[i] == QLatin1Char('\\') && i + 1 < srodek.size())
            ++i;
        wynik += srodek[i];
    }
    return wynik;
}

bool Pogrubiony(const QString& grubosc)
{
    // Numeric weights count from 600 up. Text that is no number falls back to 0 and so is not
    // bold.
    return grubosc == u"bold"_s || grubosc == u"bolder"_s || TekstNaLiczbe(grubosc, 0) >= 600;
}

QString LiteryStylu(const PoleStronyProjektanta& pole)
{
    QString litery;
    if (Pogrubiony(pole.grubosc))
        litery += QLatin1Char('B');
    if (pole.kroj == u"italic"_s)
        litery += QLatin1Char('I');
    // Searched for rather than compared, since the decoration may carry further values beside the
    // underline.
    if (pole.dekoracja.contains(u"underline"_s))
        litery += QLatin1Char('U');
    return litery;
}

// Readers look for each letter anywhere, so "UB" is "BU".
QString LiteryAtrybutu(const QString& at)
{
    QString litery;
    // Collecting in the fixed order B, I, U gives the same sequence as LiteryStylu, so a stored
    // "UB" becomes "BU" and compares equal. Other characters are ignored.
    for (const QChar litera : u"BIU"_s) {
        if (at.contains(litera))
            litery += litera;
    }
    return litery;
}

// A size attribute taken apart: the points and the whole number after the bar, 0 when there is
// none.
struct Rozmiar {
    double punkty = 0;
    int zageszczenie = 0;
};

// "12|2" gives 12 points and 2, "12" gives 12 points and 0. That makes "12" and "12|0" the same
// size.
Rozmiar RozlozRozmiar(const QString& s)
{
    const qsizetype kreska = s.indexOf(QLatin1Char('|'));
    if (kreska < 0)
        return { Liczba(s), 0 };
    return { Liczba(s.left(kreska)), TekstNaLiczbe(s.mid(kreska + 1), 0) };
}

bool RowneRozmiary(const QString& a, const QString& b)
{
    const Rozmiar ra = RozlozRozmiar(a);
    const Rozmiar rb = RozlozRozmiar(b);
    return Rowne(ra.punkty, rb.punkty) && ra.zageszczenie == rb.zageszczenie;
}

bool PoleZmienione(const XmlWezel& layf, const PoleStronyProjektanta& d, const MiernikCzcionki& miernik)
{
    // The ascent comes from the stored family and size, the font in which an untouched block was
    // placed. For a stored t of 30 and an ascent of 2.816, a top of 27.18 gives 27.18 + 2.82 =
    // 30.00, hence no change.
    const double wzniesienie = miernik(layf.Atrybut(u"f"_s), layf.Atrybut(u"s"_s)).WzniesienieMm;
    return !Rowne(Liczba(layf.Atrybut(u"l"_s)), Mm(d.lewo))
        || !Rowne(Liczba(layf.Atrybut(u"t"_s)), Mm(d.gora) + ZaokraglijDo2(wzniesienie))
        || !Rowne(Liczba(layf.Atrybut(u"w"_s)), Mm(d.szerokosc))
        || !Rowne(Liczba(layf.Atrybut(u"h"_s)), Mm(d.wysokosc))
        || LiteryAtrybutu(layf.Atrybut(u"at"_s)) != LiteryStylu(d) || layf.Atrybut(u"al"_s) != d.wyrownanie
        || d.html != d.htmlPoczatkowy || layf.Atrybut(u"f"_s) != Rodzina(d.rodzina)
        || !RowneRozmiary(layf.Atrybut(u"s"_s), RozmiarZeStylu(d))
        || !Rowne(Liczba(layf.Atrybut(u"i"_s)), Mm(d.wciecie))
        || !Rowne(Liczba(layf.Atrybut(u"lh"_s)), Mm(d.interlinia));
}

// The nodes are passed by value but refer to elements of the document, so setting attributes on
// them changes the template itself.
void ZapiszPole(XmlWezel layf, XmlWezel pole, const PoleStronyProjektanta& d, const MiernikCzcionki& miernik)
{
    const QString rozmiar = RozmiarZeStylu(d);
    // The new family and size decide the ascent here, as the box top was reported for the block in
    // its present font.
    const MiaryCzcionki miary = miernik(Rodzina(d.rodzina), rozmiar);
    layf.UstawAtrybut(u"l"_s, ObetnijOdMm(d.lewo));
    // The box top was the baseline less the ascent to two decimals; adding
    // the same gives the stored baseline back to the digit.
    layf.UstawAtrybut(u"t"_s, LiczbaZKropka(Mm(d.gora) + ZaokraglijDo2(miary.WzniesienieMm)));
    layf.UstawAtrybut(u"w"_s, ObetnijOdMm(d.szerokosc));
    layf.UstawAtrybut(u"h"_s, ObetnijOdMm(d.wysokosc));
    layf.UstawAtrybut(u"at"_s, LiteryStylu(d));
    layf.UstawAtrybut(u"al"_s, d.wyrownanie);
    // The browser writes markup its own way; a text nobody edited keeps the
    // template's own spelling.
    if (d.html != d.htmlPoczatkowy)
        pole.UstawAtrybut(u"content"_s, d.html);
    layf.UstawAtrybut(u"f"_s, Rodzina(d.rodzina));
    layf.UstawAtrybut(u"s"_s, rozmiar);
    layf.UstawAtrybut(u"i"_s, LiczbaZKropka(Mm(d.wciecie)));
    const QString interlinia = ObetnijOdMm(d.interlinia);
    // Empty is kept apart from zero: a block without a line height stores an empty lh.
    layf.UstawAtrybut(u"lh"_s, interlinia.isEmpty() ? QString() : LiczbaZKropka(Liczba(interlinia)));
}

// The visible data fields of the page with their blocks; a block the page
// lacks leaves its field alone.
struct PoleDoZapisu {
    XmlWezel pole, layf;
    PoleStronyProjektanta blok;
};

QList<PoleDoZapisu> PolaDoZapisu(const XmlWezel& strona, int uklad, const StanStronyProjektanta& stan)
{
    QList<PoleDoZapisu> lista;
    const QList<XmlWezel> pola = PolaDanychStrony(strona).Dzieci();
    for (qsizetype j = 0; j < pola.size(); ++j) {
        // The layout's position picks the LAYF directly, without looking at names or ids, so it
        // relies on one LAYF per layout in list order.
        const XmlWezel layf = pola[j].Dziecko(uklad);
        // The id is built from the position among all fields, shown or not: the field at index 2
        // is always "itemv3".
        const auto blok = stan.constFind(u"itemv%1"_s.arg(j + 1));
        // A field hidden in this layout is left out even if the report has a block under its id.
        if (layf.Atrybut(u"vis"_s) == u"1"_s && blok != stan.cend())
            lista.append({ pola[j], layf, *blok });
    }
    return lista;
}

} // namespace

StanStronyProjektanta StanStronyZJson(const QJsonArray& pola)
{
    StanStronyProjektanta stan;
    for (const QJsonValue& wartosc : pola) {
        const QJsonObject o = wartosc.toObject();
        const auto t = [&o](const char* klucz) { return o.value(QLatin1String(klucz)).toString(); };
        // The initialiser is positional, so a reordered or added member of PoleStronyProjektanta
        // needs the same change here. Absent keys become empty strings, and of two blocks with one
        // id the later stays.
        stan.insert(t("id"),
            { t("left"), t("top"), t("width"), t("height"), t("fontFamily"), t("fontSize"),
                t("letterSpacing"), t("fontWeight"), t("fontStyle"), t("textDecoration"), t("textAlign"),
                t("textIndent"), t("lineHeight"), t("html"), t("htmlPoczatkowy") });
    }
    return stan;
}

QString RozmiarZeStylu(const PoleStronyProjektanta& pole)
{
    const QString rozmiar = UsunPT(pole.rozmiar);
    if (pole.odstepLiter.isEmpty())
        return rozmiar;
    // CSS spacing is negative when letters move closer, the attribute positive: "-1px" on "10pt"
    // gives "10|1", and "0px" gives "10|0".
    return rozmiar + u"|"_s + QString::number(-TekstNaLiczbe(UsunPX(pole.odstepLiter), 0));
}

bool ZapiszStroneProjektanta(
    const XmlWezel& strona, int uklad, const StanStronyProjektanta& stan, const MiernikCzcionki& miernik)
{
    const QList<PoleDoZapisu> pola = PolaDoZapisu(strona, uklad, stan);
    // The search stops at the first changed field. Nothing has been written by then, so returning
    // false leaves every attribute as it was.
    const bool zmiana = std::any_of(pola.cbegin(), pola.cend(),
        [&miernik](const PoleDoZapisu& p) { return PoleZmienione(p.layf, p.blok, miernik); });
    if (!zmiana)
        return false;
    // Unchanged fields are written as well, which may respell their numbers; their content stays
    // because ZapiszPole tests it separately.
    for (const PoleDoZapisu& p : pola)
        ZapiszPole(p.layf, p.pole, p.blok, miernik);
    return true;
}
