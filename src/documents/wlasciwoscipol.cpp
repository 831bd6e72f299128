/*
 * Boils several page fields down to one set of font and paragraph properties, with flags for those
 * the fields have in common. Each field's style texts are first reduced to plain values, and the
 * first field's values then stand for the whole selection. The other functions switch between
 * paired field types and handle font size text from a dialog.
 */
#include "documents/wlasciwoscipol.h"

#include "core/wspolne/liczby.h"

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

QString BezJednostki(QString tekst, QLatin1StringView jednostka)
{
    if (tekst.endsWith(jednostka))
        tekst.chop(jednostka.size());
    return tekst;
}

// The page may quote a family with blanks in its name.
QString Rodzina(const QString& tekst)
{
    const QString r = tekst.trimmed();
    // The length test keeps a lone quote mark from being taken for both the opening and the
    // closing one.
    if (r.size() >= 2 && (r.front() == u'"' || r.front() == u'\'') && r.back() == r.front())
        return r.mid(1, r.size() - 2);
    return r;
}

WlasciwosciPol Wlasciwosci(const PoleStronyProjektanta& pole)
{
    WlasciwosciPol w;
    w.czcionka = Rodzina(pole.rodzina);
    w.rozmiar = RozmiarZeStylu(pole);
    w.wciecie = BezJednostki(pole.wciecie, "mm"_L1);
    w.interlinia = BezJednostki(pole.interlinia, "mm"_L1);
    w.pogrubienie = pole.grubosc == "bold"_L1;
    w.kursywa = pole.kroj == "italic"_L1;
    w.podkreslenie = pole.dekoracja == "underline"_L1;
    return w;
}

} // namespace

WlasciwosciPol ZbierzWlasciwosci(const QList<PoleStronyProjektanta>& pola)
{
    if (pola.isEmpty())
        return {};
    WlasciwosciPol w = Wlasciwosci(pola.constFirst());
    WlasciwosciPol::Okreslone& o = w.okreslone;
    // A flag can only go down: once one field differs from the first, later matches cannot raise
    // it again.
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
    return (typ >= 2 && typ <= 9 && typ != 4 && typ != 7) || (a >= 29 && a <= 31);
}

bool TypNaOsobe(int typ) { return !TypZPary(typ) || typ == 3 || typ == 6 || typ == 9 || typ < 0; }

// Below 10 the common type stands just before the per-person one: 6 becomes 5 when naOsobe is
// false, and 5 becomes 6 when it is true. For 29 to 31 the sign carries the choice, so 30 and -30
// form a pair.
int TypDlaWyboru(int typ, bool naOsobe)
{
    if (!TypZPary(typ))
        return typ;
    if (typ > 0 && typ < 10) {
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
    // "10,5" with "-2" gives "10.5|-2"; a zero, or a number of 20 or more either way, adds
    // nothing.
    if (z != 0 && std::abs(z) < 20)
        s += u'|' + QString::number(z);
    return s;
}
