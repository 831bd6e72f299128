/*
 * Captions the layouts of a template and reports elements whose per-layout children do not match
 * the layout list. A printing-house layout finds its complete layout by id within the same LAYL
 * list. The check goes through the pages part by part and joins one text line per mismatching
 * element, so an empty result means that every count agrees.
 */
#include "documents/projektant/projektantuklady.h"

#include "core/wspolne/liczby.h"

using namespace Qt::StringLiterals;

namespace {

// The first LAYL with the id wins. No match gives an empty string, which PodpisyUkladow takes as
// the sign to leave the suffix out.
QString NazwaUkladuKompletnego(const QList<XmlWezel>& uklady, int id)
{
    for (const XmlWezel& layl : uklady) {
        if (TekstNaLiczbe(layl.Atrybut(u"id"_s), -1) == id)
            return layl.Tekst();
    }
    return {};
}

// The element children of one name that a FIELD or GRAPH must hold one per
// layout, and how many it holds.
QString NiezgodnoscElementu(
    const XmlWezel& element, const QString& dziecko, int liczbaUkladow, const QString& miejsce)
{
    const int liczba = element.LiczbaDzieci();
    // Both counts matter: with two layouts, one LAYF beside a stray element also makes two
    // children, but position 1 might then hold no LAYF.
    if (liczba == liczbaUkladow && element.Dzieci(dziecko).size() == liczba)
        return {};
    return u"%1: %2 %3 for %4 LAYL\n"_s.arg(miejsce).arg(liczba).arg(dziecko).arg(liczbaUkladow);
}

QString NiezgodnoscCzesci(const XmlWezel& czesc, const QString& element, const QString& dziecko,
    int liczbaUkladow, const QString& miejsce)
{
    QString opis;
    const QList<XmlWezel> elementy = czesc.Dzieci(element);
    // The number in the report is the element's position from 0 among its namesakes.
    for (qsizetype i = 0; i < elementy.size(); ++i)
        opis += NiezgodnoscElementu(
            elementy[i], dziecko, liczbaUkladow, u"%1 %2 %3"_s.arg(miejsce).arg(element).arg(i));
    return opis;
}

} // namespace

QStringList PodpisyUkladow(const XmlWezel& uklady)
{
    const QList<XmlWezel> lista = uklady.Dzieci(u"LAYL"_s);
    QStringList podpisy;
    for (const XmlWezel& layl : lista) {
        if (UkladPelny(IdentyfikatorUkladu(layl))) {
            podpisy << u"Kompletne, "_s + layl.Tekst();
            continue;
        }
        const QString kompletny = NazwaUkladuKompletnego(lista, UkladPelnyDla(IdentyfikatorUkladu(layl)));
        podpisy << (kompletny.isEmpty() ? layl.Tekst() : layl.Tekst() + u", "_s + kompletny);
    }
    return podpisy;
}

QString NiezgodnoscUkladow(const XmlDokument& dokument)
{
    const WezlySzablonu wezly = Wezly(dokument);
    const int liczbaUkladow = wezly.Uklady.Dzieci(u"LAYL"_s).size();
    const QList<XmlWezel> strony = wezly.Strony.Dzieci();
    QString opis;
    for (qsizetype s = 0; s < strony.size(); ++s) {
        const QString miejsce = u"PAGE %1"_s.arg(s);
        opis += NiezgodnoscCzesci(
            StalePola(strony[s]), u"FIELD"_s, u"LAYF"_s, liczbaUkladow, miejsce + u" PERMANENT"_s);
        opis += NiezgodnoscCzesci(GrafikiNaStronie(strony[s]), u"GRAPH"_s, u"LAYG"_s, liczbaUkladow, miejsce);
        opis += NiezgodnoscCzesci(
            PolaDanych(strony[s]), u"FIELD"_s, u"LAYF"_s, liczbaUkladow, miejsce + u" VARIABLE"_s);
    }
    return opis;
}
