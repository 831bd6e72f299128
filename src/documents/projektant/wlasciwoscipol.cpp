/*
 * Gathers the shared properties of selected data fields and applies chosen ones to a block's
 * style. Gathering marks which values agree across the blocks, and applying uses those marks to
 * decide what to change, measuring the font before and after so that the baseline stays put. The
 * remaining functions convert between the common and per-person types, build the size attribute,
 * find the selected fields and write type and size directly into the template.
 */
#include "documents/projektant/wlasciwoscipol.h"

#include "core/wspolne/liczby.h"
#include "documents/szablony/szablon.h"

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

WlasciwosciPol Wlasciwosci(const PoleStronyProjektanta& pole)
{
    WlasciwosciPol w;
    w.czcionka = RodzinaZeStylu(pole.rodzina);
    w.rozmiar = RozmiarZeStylu(pole);
    w.wciecie = ObetnijOdMm(pole.wciecie);
    w.interlinia = ObetnijOdMm(pole.interlinia);
    w.pogrubienie = pole.grubosc == "bold"_L1;
    w.kursywa = pole.kroj == "italic"_L1;
    w.podkreslenie = pole.dekoracja == "underline"_L1;
    return w;
}

QString Styl(bool okreslony, bool wartosc, const QString& nazwa)
{
    return okreslony && wartosc ? nazwa : QString();
}

MiaryCzcionki Miary(const PoleStronyProjektanta& styl, const MiernikCzcionki& miernik)
{
    return miernik(RodzinaZeStylu(styl.rodzina), RozmiarZeStylu(styl));
}

// The reverse of RozmiarZeStylu: "12|2" gives "12pt" and "-2px", "12|-3" gives "12pt" and "3px".
// Without a bar the spacing becomes "-0px", which reads back as "|0".
void UstawRozmiar(PoleStronyProjektanta& styl, const QString& rozmiar)
{
    const qsizetype kreska = rozmiar.indexOf(u'|');
    const QString punkty = kreska < 0 ? rozmiar : rozmiar.left(kreska);
    const QString zageszczenie = kreska < 0 ? u"0"_s : rozmiar.mid(kreska + 1);
    styl.rozmiar = punkty + u"pt"_s;
    styl.odstepLiter = (zageszczenie.startsWith(u'-') ? zageszczenie.mid(1) : u'-' + zageszczenie) + u"px"_s;
}

// Equal values are not written, so true means that the attribute really changed.
bool UstawAtrybut(XmlWezel wezel, const QString& nazwa, const QString& wartosc)
{
    if (wezel.Atrybut(nazwa) == wartosc)
        return false;
    wezel.UstawAtrybut(nazwa, wartosc);
    return true;
}

QString Mm(double wartosc) { return LiczbaZKropka(wartosc) + u"mm"_s; }

// Lines of lh mm centred on the font's own height h.
QString MarginesLinii(double lh, double h) { return Mm(-(lh - h) / 2); }

} // namespace

BlokPola ZastosujWlasciwosci(const BlokPola& blok, const WlasciwosciPol& w, const MiernikCzcionki& miernik)
{
    BlokPola b = blok;
    PoleStronyProjektanta& s = b.styl;
    const WlasciwosciPol::Okreslone& o = w.okreslone;
    // The old ascent has to be taken before the family and size below are overwritten; the last
    // step needs it.
    const double a0 = Miary(s, miernik).WzniesienieMm;
    if (o.czcionka)
        s.rodzina = w.czcionka;
    if (o.rozmiar)
        UstawRozmiar(s, w.rozmiar);
    s.grubosc = Styl(o.pogrubienie, w.pogrubienie, u"bold"_s);
    s.kroj = Styl(o.kursywa, w.kursywa, u"italic"_s);
    s.dekoracja = Styl(o.podkreslenie, w.podkreslenie, u"underline"_s);
    const MiaryCzcionki nowe = Miary(s, miernik);
    if (o.wciecie)
        s.wciecie = w.wciecie.isEmpty() ? QString() : w.wciecie + u"mm"_s;
    // The margin spreads the difference between line height and font height evenly: lines of 6 mm
    // with a font 4 mm high give -(6 - 4) / 2 = -1 mm.
    if (o.interlinia) {
        const bool jest = !w.interlinia.isEmpty();
        s.interlinia = jest ? w.interlinia + u"mm"_s : QString();
        b.marginesGorny
            = jest ? MarginesLinii(TekstNaRzeczywista(w.interlinia, 0), nowe.WysokoscMm) : QString();
    }
    // This follows the line height step because it depends on the line height just set. A block
    // with one keeps its height and gets a new margin for the new font; a block without one takes
    // the font's height. The clip is built last, from the final height.
    if (o.rozmiar) {
        if (!s.interlinia.isEmpty())
            b.marginesGorny
                = MarginesLinii(TekstNaRzeczywista(ObetnijOdMm(s.interlinia), 0), nowe.WysokoscMm);
        else
            s.wysokosc = Mm(nowe.WysokoscMm);
        b.przyciecie = u"rect (0mm %1mm %2mm 0mm)"_s.arg(ObetnijOdMm(s.szerokosc), ObetnijOdMm(s.wysokosc));
        b.wysokoscZaznaczenia = LiczbaZKropka(nowe.WysokoscMm);
    }
    // Top plus ascent is the baseline: a top of 40 with the ascent growing from 3 to 4 becomes 39,
    // and the baseline stays at 43.
    s.gora = Mm(TekstNaRzeczywista(ObetnijOdMm(s.gora), 0) + a0 - nowe.WzniesienieMm);
    return b;
}

WlasciwosciPol ZbierzWlasciwosci(const QList<PoleStronyProjektanta>& pola)
{
    if (pola.isEmpty())
        return {};
    WlasciwosciPol w = Wlasciwosci(pola.constFirst());
    WlasciwosciPol::Okreslone& o = w.okreslone;
    // Comparing with the first block is enough, and a cleared flag stays cleared. A single block
    // leaves all flags set.
    for (qsizetype i = 1; i < pola.size(); ++i) {
        const WlasciwosciPol inne = Wlasciwosci(pola[i]);
        o.czcionka = o.czcionka && inne.czcionka == w.czcionka;
        o.rozmiar = o.rozmiar && inne.rozmiar == w.rozmiar;
        o.wciecie = o.wciecie && inne.wciecie == w.wciecie;
        o.interlinia = o.interlinia && inne.interlinia == w.interlinia;
        o.pogrubienie = o.pogrubienie && inne.pogrubienie == w.pogrubienie;
        o.kursywa = o.kursywa && inne.kursywa == w.kursywa;
        o.podkreslenie = o.podkreslenie && inne.podkreslenie == w.podkreslenie;
    }
    return w;
}

bool TypZPary(int typ)
{
    const int a = std::abs(typ);
    // The low pairs are matched with their sign, so -5 is no pair, while 29 to 31 are matched
    // either way.
    return (typ >= 2 && typ <= 9 && typ != 4 && typ != 7) || (a >= 29 && a <= 31);
}

bool TypNaOsobe(int typ) { return !TypZPary(typ) || typ == 3 || typ == 6 || typ == 9 || typ < 0; }

int TypDlaWyboru(int typ, bool naOsobe)
{
    if (!TypZPary(typ))
        return typ;
    if (typ > 0 && typ < 10) {
        // Among the low pairs the multiple of 3 is the per-person type: 6 leads to the common 5,
        // and adding 1 returns to 6.
        const int wspolny = typ % 3 == 0 ? typ - 1 : typ;
        return naOsobe ? wspolny + 1 : wspolny;
    }
    return naOsobe ? -std::abs(typ) : std::abs(typ);
}

bool RozmiarCzcionkiPoprawny(const QString& tekst) { return TekstNaRzeczywista(tekst, 0) > 0; }

QString RozmiarZDialogu(const QString& rozmiar, const QString& zageszczenie)
{
    QString s = QString(rozmiar).replace(u',', u'.');
    const int z = TekstNaLiczbe(zageszczenie, 0);
    // "12,5" with "3" gives "12.5|3"; with "0", "20" or an empty condensing it gives "12.5" alone.
    if (z != 0 && std::abs(z) < 20)
        s += u'|' + QString::number(z);
    return s;
}

QList<int> PolaZaznaczone(const XmlWezel& strona, int uklad, const QStringList& zaznaczone)
{
    QList<int> pozycje;
    const QList<XmlWezel> pola = PolaDanych(strona).Dzieci();
    for (int i = 0; i < pola.size(); ++i) {
        const bool widoczne = UkladElementu(pola[i], uklad).Atrybut(u"vis"_s) == "1"_L1;
        // Ids count from 1 and the returned positions from 0, so "itemv3" yields 2. The result
        // follows the order of the fields, not of the selection.
        if (widoczne && zaznaczone.contains(u"itemv"_s + QString::number(i + 1)))
            pozycje << i;
    }
    return pozycje;
}

bool ZapiszTypIRozmiar(XmlWezel pole, int uklad, const WlasciwosciPol& w, std::optional<bool> naOsobe)
{
    bool zmiana = false;
    if (naOsobe) {
        const int typ = TypDlaWyboru(TekstNaLiczbe(pole.Atrybut(u"type"_s), 0), *naOsobe);
        zmiana = UstawAtrybut(pole, u"type"_s, QString::number(typ));
    }
    // The call stands before the "or" on purpose: after a changed type, the other order would skip
    // writing the size.
    if (w.okreslone.rozmiar)
        zmiana = UstawAtrybut(UkladElementu(pole, uklad), u"s"_s, w.rozmiar) || zmiana;
    return zmiana;
}
