/*
 * Turns the page's report of its data field blocks into LAYF attributes and field content. The
 * JSON becomes a hash by block id, the visible fields of one layout are paired with their blocks,
 * and each pair is compared with what the template stores. One difference anywhere causes every
 * paired field to be written; without one nothing is touched. The box top and the stored baseline
 * are converted into each other with the font's rounded ascent, both when comparing and when
 * writing.
 */
#include "documents/projektant/projektantzapis.h"

#include "core/wspolne/liczby.h"

#include <QJsonObject>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The comparison is strict: 12.34 equals 12.344 but differs from 12.346.
constexpr double TolerancjaMm = 0.005;

bool Rowne(double a, double b) { return std::abs(a - b) < TolerancjaMm; }

double Mm(const QString& dlugosc) { return DlugoscMm(ObetnijOdMm(dlugosc)); }

// A weight may come as a word or a number: "700" is bold, "500" is not, and a word such as
// "normal" reads as 0.
bool Pogrubiony(const QString& grubosc)
{
    return grubosc == u"bold"_s || grubosc == u"bolder"_s || TekstNaLiczbe(grubosc, 0) >= 600;
}

// The style letters in their stored order B, I, U; readers look for each
// letter anywhere, so "UB" and "BU" are one style.
QString LiteryStylu(bool pogrubienie, bool kursywa, bool podkreslenie)
{
    QString litery;
    if (pogrubienie)
        litery += QLatin1Char('B');
    if (kursywa)
        litery += QLatin1Char('I');
    if (podkreslenie)
        litery += QLatin1Char('U');
    return litery;
}

QString LiteryStylu(const PoleStronyProjektanta& pole)
{
    return LiteryStylu(
        Pogrubiony(pole.grubosc), pole.kroj == u"italic"_s, pole.dekoracja.contains(u"underline"_s));
}

bool RowneRozmiary(const RozmiarPisma& a, const RozmiarPisma& b)
{
    return Rowne(a.Punkty, b.Punkty) && a.Zageszczenie == b.Zageszczenie;
}

bool PoleZmienione(const XmlWezel& layf, const PoleStronyProjektanta& d, const MiernikCzcionki& miernik)
{
    const UkladPola u = CzytajUkladPola(layf);
    // The stored t is a baseline while the block reports its top, so the ascent of the stored font
    // is added before comparing. With an ascent of 3.527 a top of 46.47 gives 46.47 + 3.53 =
    // 50.00.
    const double wzniesienie = miernik(u.Czcionka, u.RozmiarTekst).WzniesienieMm;
    return !Rowne(u.Lewo, Mm(d.lewo)) || !Rowne(u.Linia, Mm(d.gora) + ZaokraglijDo2(wzniesienie))
        || !Rowne(u.Szerokosc, Mm(d.szerokosc)) || !Rowne(u.Wysokosc, Mm(d.wysokosc))
        || LiteryStylu(u.Pogrubienie, u.Kursywa, u.Podkreslenie) != LiteryStylu(d)
        || WyrownanieTekstu(u.Wyrownanie) != d.wyrownanie || d.html != d.htmlPoczatkowy
        || u.Czcionka != RodzinaZeStylu(d.rodzina)
        || !RowneRozmiary(u.Rozmiar, ParsujRozmiarPisma(RozmiarZeStylu(d)))
        || !Rowne(u.Wciecie, Mm(d.wciecie)) || !Rowne(u.Interlinia, Mm(d.interlinia));
}

void ZapiszPole(XmlWezel layf, XmlWezel pole, const PoleStronyProjektanta& d, const MiernikCzcionki& miernik)
{
    const QString rozmiar = RozmiarZeStylu(d);
    // Measured with the block's font, not the stored one, because the reported top belongs to a
    // box already set in that font.
    const MiaryCzcionki miary = miernik(RodzinaZeStylu(d.rodzina), rozmiar);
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
    layf.UstawAtrybut(u"f"_s, RodzinaZeStylu(d.rodzina));
    layf.UstawAtrybut(u"s"_s, rozmiar);
    layf.UstawAtrybut(u"i"_s, LiczbaZKropka(Mm(d.wciecie)));
    // An absent line height stays an empty attribute instead of turning into a number.
    const QString interlinia = ObetnijOdMm(d.interlinia);
    layf.UstawAtrybut(u"lh"_s, interlinia.isEmpty() ? QString() : LiczbaZKropka(DlugoscMm(interlinia)));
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
    const QList<XmlWezel> pola = PolaDanych(strona).Dzieci();
    for (qsizetype j = 0; j < pola.size(); ++j) {
        // The child position is the layout's position, which holds only while the LAYF children
        // run parallel to the layout list.
        const XmlWezel layf = pola[j].Dziecko(uklad);
        // Hidden fields are counted too, so the second field is "itemv2" even when the first is
        // not shown.
        const auto blok = stan.constFind(u"itemv%1"_s.arg(j + 1));
        if (layf.Atrybut(u"vis"_s) == u"1"_s && blok != stan.cend())
            lista.append({ pola[j], layf, *blok });
    }
    return lista;
}

} // namespace

QString RodzinaZeStylu(const QString& styl)
{
    const QString tekst = styl.trimmed();
    // Quotes are removed only as a matching pair; the length test keeps a lone quote mark from
    // counting as both ends.
    if (tekst.size() < 2 || (tekst.front() != QLatin1Char('"') && tekst.front() != QLatin1Char('\''))
        || tekst.back() != tekst.front())
        return tekst;
    QString wynik;
    const QString srodek = tekst.mid(1, tekst.size() - 2);
    for (qsizetype i = 0; i < srodek.size(); ++i) {
        // The backslash is dropped and the next character taken literally, so an escaped quote
        // stays in the name. A backslash at the very end is kept.
        if (srodek[i] == QLatin1Char('\\') && i + 1 < srodek.size())
            ++i;
        wynik += srodek[i];
    }
    return wynik;
}

StanStronyProjektanta StanStronyZJson(const QJsonArray& pola)
{
    StanStronyProjektanta stan;
    for (const QJsonValue& wartosc : pola) {
        const QJsonObject o = wartosc.toObject();
        const auto t = [&o](const char* klucz) { return o.value(QLatin1String(klucz)).toString(); };
        // The values fill PoleStronyProjektanta by position, so their order must follow its member
        // declarations. A missing key gives an empty string, and a repeated id keeps the last
        // block.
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
    // The sign turns round: "12pt" with a spacing of "-2px" becomes "12|2", and "1px" of widening
    // becomes "|-1".
    return rozmiar + u"|"_s + QString::number(-TekstNaLiczbe(UsunPX(pole.odstepLiter), 0));
}

bool ZapiszStroneProjektanta(
    const XmlWezel& strona, int uklad, const StanStronyProjektanta& stan, const MiernikCzcionki& miernik)
{
    const QList<PoleDoZapisu> pola = PolaDoZapisu(strona, uklad, stan);
    // All fields are compared before the first is written, so a page without a difference keeps
    // its stored number spellings. An empty list counts as no change.
    const bool zmiana = std::any_of(pola.cbegin(), pola.cend(),
        [&miernik](const PoleDoZapisu& p) { return PoleZmienione(p.layf, p.blok, miernik); });
    if (!zmiana)
        return false;
    for (const PoleDoZapisu& p : pola)
        ZapiszPole(p.layf, p.pole, p.blok, miernik);
    return true;
}
