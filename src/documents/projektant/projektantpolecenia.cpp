/*
 * Edits the open template tree in place: printing-house layouts, free text fields and page
 * backgrounds. The layout list holds the complete layouts first, then one block of the same length
 * per printing house, and child p of a field or graphic belongs to layout p, so the list and the
 * children have to change together. PoczatekDrukarni brings a position to the start of its block,
 * while the number of a new house is worked out from the ids. A person's value is paired with its
 * data field by position too, so adding or removing a field touches both.
 */
#include "documents/projektant/projektantpolecenia.h"

#include "core/wspolne/liczby.h"
#include "core/xml/prototypy.h"
#include "documents/szablony/szablon.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A layout child that places nothing: vis "0", every other attribute empty.
void Ukryj(XmlWezel uklad)
{
    // Blanks whatever attributes the node has, vis among them, so vis can only be set after this
    // loop.
    for (int a = 0; a < uklad.LiczbaAtrybutow(); ++a)
        uklad.UstawAtrybutNr(a, QString());
    uklad.UstawAtrybut(u"vis"_s, u"0"_s);
}

XmlWezel NowyUkryty(XmlDokument& dokument, PrototypSzablonu prototyp)
{
    XmlWezel uklad = KopiaPrototypu(dokument, prototyp);
    Ukryj(uklad);
    return uklad;
}

// Removes up to ile element children from position od on.
void UsunDzieciOd(XmlWezel element, int od, int ile)
{
    // The children behind a removed one move up, so position od is read again each time, not od +
    // i. Removing 2 from position 3 of six children takes the old children 3 and 4. The test on
    // Dziecko(od) ends the loop early when fewer are left.
    for (int i = 0; i < ile && element.Dziecko(od); ++i)
        element.Dziecko(od).Usun();
}

int LiczbaPelnych(const XmlDokument& dokument) { return static_cast<int>(UkladyPelne(dokument).size()); }

// A negative strona gives an empty node, which DodajPoleTekstowe and UstawTlo take as the sign to
// change nothing.
XmlWezel Strona(const XmlDokument& dokument, int strona)
{
    return strona < 0 ? XmlWezel() : Wezly(dokument).Strony.Dziecko(strona);
}

// The values of every person for the page: the PG of that number.
QList<XmlWezel> WartosciStrony(const XmlDokument& dokument, int strona)
{
    QList<XmlWezel> wartosci;
    const XmlWezel osoby = Wezly(dokument).Osoby;
    if (!osoby)
        return wartosci;
    // Pages are counted from 0 here and from 1 in the PG numbers, so strona 0 looks for number
    // "1".
    const QString numer = QString::number(strona + 1);
    for (const XmlWezel& person : osoby.Dzieci(u"PERSON"_s)) {
        for (const XmlWezel& pg : person.Dzieci(u"PG"_s)) {
            if (pg.Atrybut(u"number"_s) == numer)
                wartosci << pg;
        }
    }
    return wartosci;
}

XmlWezel NowyDopisek(XmlDokument& dokument, int liczbaUkladow)
{
    XmlWezel field = dokument.UtworzElement(u"FIELD"_s);
    field.UstawAtrybut(u"id"_s, QString());
    field.UstawAtrybut(u"type"_s, u"6"_s);
    field.UstawAtrybut(u"to"_s, u"0"_s);
    field.UstawAtrybut(u"content"_s, u"Dopisek"_s);
    XmlWezel layf = KopiaPrototypu(dokument, PrototypSzablonu::LAYF);
    const std::pair<QString, QString> wartosci[]
        = { { u"vis"_s, u"1"_s }, { u"l"_s, u"10"_s }, { u"t"_s, u"10.00"_s }, { u"w"_s, u"20"_s },
              { u"h"_s, u"4"_s }, { u"i"_s, u"0"_s }, { u"lh"_s, QString() }, { u"al"_s, u"left"_s },
              { u"f"_s, u"Arial"_s }, { u"s"_s, u"10"_s }, { u"at"_s, QString() } };
    for (const auto& [nazwa, wartosc] : wartosci)
        layf.UstawAtrybut(nazwa, wartosc);
    // One child per layout in the list, complete and printing-house alike, so the new field is
    // parallel to it from the start.
    for (int i = 0; i < liczbaUkladow; ++i)
        field.DodajDziecko(layf.Klonuj());
    return field;
}

bool Widoczny(const XmlWezel& uklad) { return uklad.Atrybut(u"vis"_s) == "1"_L1; }

XmlWezel GrafikaTla(const XmlDokument& dokument, int uklad, int strona)
{
    const int f = PozycjaTla(dokument, uklad, strona);
    return f < 0 ? XmlWezel() : GrafikiNaStronie(Strona(dokument, strona)).Dziecko(f);
}

XmlWezel NoweTlo(XmlDokument& dokument, int uklad, int strona)
{
    XmlWezel graph = KopiaPrototypu(dokument, PrototypSzablonu::GRAPH);
    graph.UstawAtrybut(u"type"_s, u"0"_s);
    const int liczbaUkladow = Wezly(dokument).Uklady.LiczbaDzieci();
    for (int p = 0; p < liczbaUkladow; ++p) {
        // Each layout gets a LAYG, hidden except in uklad, so a background made for one layout
        // shows in no other. With 6 layouts and uklad 2, only child 2 gets vis "1" and the corner
        // 0, 0. Width, height and file are left to UstawTlo.
        XmlWezel layg = graph.DodajDziecko(NowyUkryty(dokument, PrototypSzablonu::LAYG));
        if (p != uklad)
            continue;
        layg.UstawAtrybut(u"vis"_s, u"1"_s);
        layg.UstawAtrybut(u"l"_s, u"0"_s);
        layg.UstawAtrybut(u"t"_s, u"0"_s);
    }
    return GrafikiNaStronie(Strona(dokument, strona)).DodajDziecko(graph);
}

} // namespace

QList<XmlWezel> ElementyCzesci(const XmlDokument& dokument, CzescStrony czesc)
{
    QList<XmlWezel> elementy;
    for (const XmlWezel& page : Wezly(dokument).Strony.Dzieci())
        elementy += czesc(page).Dzieci();
    return elementy;
}

void DodajUkryte(XmlDokument& dokument, const QList<XmlWezel>& elementy, PrototypSzablonu prototyp, int ile)
{
    for (XmlWezel element : elementy) {
        for (int i = 0; i < ile; ++i)
            element.DodajDziecko(NowyUkryty(dokument, prototyp));
    }
}

void DodajUkladDrukarni(
    XmlDokument& dokument, const QString& numer, const XmlWezel& pelny, const QString& nazwa)
{
    XmlWezel layl = KopiaPrototypu(dokument, PrototypSzablonu::LAYL);
    // The ids are joined as text, not added: numer "3" and id "2" give "32". NumerNowejDrukarni
    // gets the 3 back by integer division, which works only while the complete layouts have ids of
    // one digit.
    layl.UstawAtrybut(u"id"_s, numer + pelny.Atrybut(u"id"_s));
    layl.UstawTekst(nazwa);
    Wezly(dokument).Uklady.DodajDziecko(layl);
}

// Gaps are not filled: with printing-house ids 11, 12, 31 and 32 the largest number is 3 and the
// result is 4, though 2 is free.
int NumerNowejDrukarni(const XmlDokument& dokument)
{
    int najwiekszy = 0;
    for (const XmlWezel& layl : Wezly(dokument).Uklady.Dzieci(u"LAYL"_s)) {
        const int id = IdentyfikatorUkladu(layl);
        if (!UkladPelny(id))
            najwiekszy = std::max(najwiekszy, id / PierwszyUkladDrukarni);
    }
    return najwiekszy + 1;
}

bool UkladDrukarni(const XmlDokument& dokument, int pozycja)
{
    // Positions 0 to n - 1 are the complete layouts, which renaming and deleting must leave alone;
    // both commands begin with this test.
    const int n = LiczbaPelnych(dokument);
    return n > 0 && pozycja >= n && pozycja < Wezly(dokument).Uklady.LiczbaDzieci();
}

int PoczatekDrukarni(const XmlDokument& dokument, int pozycja)
{
    // Integer division rounds down to a multiple of the block length: with 3 complete layouts,
    // positions 6, 7 and 8 all give 6. The lower bound of 1 prevents a division by zero when there
    // are no complete layouts; the position then comes back unchanged.
    const int n = std::max(1, LiczbaPelnych(dokument));
    return pozycja / n * n;
}

bool DodajDrukarnie(XmlDokument& dokument, const QString& nazwa)
{
    const QList<XmlWezel> pelne = UkladyPelne(dokument);
    if (pelne.isEmpty())
        return false;
    const QString numer = QString::number(NumerNowejDrukarni(dokument));
    const int n = static_cast<int>(pelne.size());
    for (const XmlWezel& pelny : pelne)
        DodajUkladDrukarni(dokument, numer, pelny, nazwa);
    DodajUkryte(dokument, ElementyCzesci(dokument, StalePola), PrototypSzablonu::LAYF, n);
    DodajUkryte(dokument, ElementyCzesci(dokument, GrafikiNaStronie), PrototypSzablonu::LAYG, n);
    for (XmlWezel field : ElementyCzesci(dokument, PolaDanych)) {
        // The clones are appended in the same order as the LAYL above, so clone k belongs to new
        // layout k of the house.
        for (const XmlWezel& pelny : pelne)
            field.DodajDziecko(UkladElementu(field, pelny.Pozycja()).Klonuj());
    }
    return true;
}

bool ZmienNazweDrukarni(XmlDokument& dokument, int pozycja, const QString& nazwa)
{
    if (!UkladDrukarni(dokument, pozycja))
        return false;
    const XmlWezel uklady = Wezly(dokument).Uklady;
    const int g = PoczatekDrukarni(dokument, pozycja);
    bool zmiana = false;
    for (int p = g; p < g + LiczbaPelnych(dokument) && uklady.Dziecko(p); ++p) {
        XmlWezel layl = uklady.Dziecko(p);
        // Compared before the text is overwritten. The result is true if at least one layout had
        // another name; the new name is written to the whole block either way.
        zmiana = zmiana || layl.Tekst() != nazwa;
        layl.UstawTekst(nazwa);
    }
    return zmiana;
}

bool UsunDrukarnie(XmlDokument& dokument, int pozycja)
{
    if (!UkladDrukarni(dokument, pozycja))
        return false;
    // The same block, g to g + n - 1, leaves the layout list and the fixed texts, graphics and
    // data fields, which keeps later houses aligned. With n 2 and pozycja 5, positions 4 and 5 go
    // and the old 6 becomes 4 throughout.
    const int g = PoczatekDrukarni(dokument, pozycja);
    const int n = LiczbaPelnych(dokument);
    UsunDzieciOd(Wezly(dokument).Uklady, g, n);
    for (CzescStrony czesc : { StalePola, GrafikiNaStronie, PolaDanych }) {
        for (const XmlWezel& element : ElementyCzesci(dokument, czesc))
            UsunDzieciOd(element, g, n);
    }
    return true;
}

bool DodajPoleTekstowe(XmlDokument& dokument, int strona)
{
    const XmlWezel page = Strona(dokument, strona);
    if (!page)
        return false;
    // The field goes to the end of the page's data fields and its value to the end of each
    // matching PG, so that both end up at the same position.
    PolaDanych(page).DodajDziecko(NowyDopisek(dokument, Wezly(dokument).Uklady.LiczbaDzieci()));
    for (XmlWezel pg : WartosciStrony(dokument, strona))
        pg.DodajDziecko(KopiaPrototypu(dokument, PrototypSzablonu::FIELDV));
    return true;
}

bool UsunPoleDanych(XmlDokument& dokument, int strona, int pole)
{
    XmlWezel field = PolaDanych(Strona(dokument, strona)).Dziecko(pole);
    if (!field)
        return false;
    // Child pole of a PG is the value of field pole. A PG with fewer values loses nothing, as
    // UsunDzieciOd stops at a missing child.
    for (const XmlWezel& pg : WartosciStrony(dokument, strona))
        UsunDzieciOd(pg, pole, 1);
    field.Usun();
    return true;
}

bool WymiarTlaPoprawny(const QString& tekst)
{
    // The fallback -1 lies outside the accepted range, so text that yields it is refused just like
    // a negative number. Both 0 and 1000 are accepted.
    const int wymiar = TekstNaLiczbe(tekst, -1);
    return wymiar >= 0 && wymiar <= 1000;
}

int PozycjaTla(const XmlDokument& dokument, int uklad, int strona)
{
    const QList<XmlWezel> grafiki = GrafikiNaStronie(Strona(dokument, strona)).Dzieci();
    // Runs from the last graphic to the first: if pictures 0 and 2 are both visible in the layout,
    // the answer is 2.
    for (qsizetype f = grafiki.size() - 1; f >= 0; --f) {
        if (GrafikaObrazem(grafiki[f]) && Widoczny(UkladElementu(grafiki[f], uklad)))
            return static_cast<int>(f);
    }
    return -1;
}

TloStrony CzytajTlo(const XmlDokument& dokument, int uklad, int strona)
{
    const XmlWezel graph = GrafikaTla(dokument, uklad, strona);
    // The empty braces take the defaults of TloStrony, which is where 210 by 297 comes from.
    if (!graph)
        return {};
    const XmlWezel layg = UkladElementu(graph, uklad);
    return { graph.Atrybut(u"content"_s), layg.Atrybut(u"w"_s), layg.Atrybut(u"h"_s) };
}

bool UstawTlo(XmlDokument& dokument, int uklad, int strona, const TloStrony& tlo)
{
    if (!Strona(dokument, strona) || !Wezly(dokument).Uklady.Dziecko(uklad))
        return false;
    XmlWezel graph = GrafikaTla(dokument, uklad, strona);
    const bool nowe = !graph;
    if (nowe)
        graph = NoweTlo(dokument, uklad, strona);
    XmlWezel layg = UkladElementu(graph, uklad);
    // Has to be worked out before the attributes are written, or old and new would compare equal.
    // A picture just made counts as a change whatever tlo holds.
    const bool zmiana = nowe || graph.Atrybut(u"content"_s) != tlo.Plik
        || layg.Atrybut(u"w"_s) != tlo.Szerokosc || layg.Atrybut(u"h"_s) != tlo.Wysokosc;
    // The file belongs to the picture, so a new one also appears in other layouts that show this
    // picture. Width and height belong to the LAYG of this layout alone.
    graph.UstawAtrybut(u"content"_s, tlo.Plik);
    layg.UstawAtrybut(u"w"_s, tlo.Szerokosc);
    layg.UstawAtrybut(u"h"_s, tlo.Wysokosc);
    return zmiana;
}

bool UsunTlo(XmlDokument& dokument, int uklad, int strona)
{
    XmlWezel graph = GrafikaTla(dokument, uklad, strona);
    if (!graph)
        return false;
    const QList<XmlWezel> uklady = graph.Dzieci();
    // A LAYG's position among its siblings is the position of its layout. If another layout shows
    // the picture, the child is blanked but kept, since removing it would shift the later ones.
    // After either branch, an earlier picture visible in this layout becomes its background.
    const bool gdzieIndziej = std::any_of(uklady.begin(), uklady.end(),
        [&](const XmlWezel& layg) { return layg.Pozycja() != uklad && Widoczny(layg); });
    if (gdzieIndziej)
        Ukryj(UkladElementu(graph, uklad));
    else
        graph.Usun();
    return true;
}
