/*
 * Reads a template or filled document through positions in its XML tree and turns attribute texts
 * into typed values. Fields and graphics carry their layouts as children, so a layout's position
 * in the list also selects the child that describes an element in it. Personal values are found
 * the same way, from the position of the field and of its page, which is why pages and fields must
 * keep the same order in both parts of the document. No state is held here; writing a value
 * changes the document itself.
 */
#include "documents/szablony/szablon.h"

#include "core/wspolne/liczby.h"

#include <QDir>

WezlySzablonu Wezly(const XmlDokument& dokument)
{
    const XmlWezel korzen = dokument.Korzen();
    const XmlWezel element = korzen.Dziecko(0);
    return { element, element.Dziecko(0), element.Dziecko(1), korzen.Dziecko(2) };
}

int IdentyfikatorUkladu(const XmlWezel& layl) { return TekstNaLiczbe(layl.Atrybut(QStringLiteral("id")), 0); }

QList<XmlWezel> UkladyPelne(const XmlDokument& dokument)
{
    if (dokument.Pusty())
        return {};
    // XPath compares the id as a number, so a missing id or one that is no number fails the test
    // and its layout is left out.
    return dokument.Korzen().Wybierz(QStringLiteral("/XML/DOCUMENT/LAYOUTLIST/LAYL[@id < 10]"));
}

bool UkladyElementowPelne(const XmlDokument& dokument)
{
    // Only the counts are compared, as layouts are matched by position: with 12 layouts in the
    // list, an element with 11 or 13 children fails. A document without any elements passes.
    const WezlySzablonu wezly = Wezly(dokument);
    const int uklady = wezly.Uklady.LiczbaDzieci();
    for (const XmlWezel& strona : wezly.Strony.Dzieci())
        for (const XmlWezel& elementy : { StalePola(strona), GrafikiNaStronie(strona), PolaDanych(strona) })
            for (const XmlWezel& element : elementy.Dzieci())
                if (element.LiczbaDzieci() != uklady)
                    return false;
    return true;
}

double DlugoscMm(const QString& tekst) { return TekstNaRzeczywista(tekst.trimmed(), 0); }

RozmiarPisma ParsujRozmiarPisma(const QString& s)
{
    const qsizetype kreska = s.indexOf(QLatin1Char('|'));
    if (kreska < 0)
        return { DlugoscMm(s), 0 };
    // "12|-2" gives 12 points and -2, while "12|" gives 12 and 0. The part before the bar is cut
    // out first, because the whole text would not convert as a number.
    return { DlugoscMm(s.left(kreska)), TekstNaLiczbe(s.mid(kreska + 1).trimmed(), 0) };
}

UkladPola CzytajUkladPola(const XmlWezel& layf)
{
    UkladPola u;
    u.Widoczny = layf.Atrybut(QStringLiteral("vis")) == QLatin1String("1");
    u.Lewo = DlugoscMm(layf.Atrybut(QStringLiteral("l")));
    u.Linia = DlugoscMm(layf.Atrybut(QStringLiteral("t")));
    u.Szerokosc = DlugoscMm(layf.Atrybut(QStringLiteral("w")));
    u.Wysokosc = DlugoscMm(layf.Atrybut(QStringLiteral("h")));
    const QString wciecie = layf.Atrybut(QStringLiteral("i"));
    u.Wciecie = DlugoscMm(wciecie);
    // Tested untrimmed, unlike the line height below: an indent of blanks counts as written with
    // length 0, but a line height of blanks does not make a paragraph field.
    u.MaWciecie = !wciecie.isEmpty();
    const QString lh = layf.Atrybut(QStringLiteral("lh"));
    u.MaInterlinie = !lh.trimmed().isEmpty();
    u.Interlinia = DlugoscMm(lh);
    u.Wyrownanie = layf.Atrybut(QStringLiteral("al"));
    u.Czcionka = layf.Atrybut(QStringLiteral("f"));
    u.RozmiarTekst = layf.Atrybut(QStringLiteral("s"));
    u.Rozmiar = ParsujRozmiarPisma(u.RozmiarTekst);
    const QString styl = layf.Atrybut(QStringLiteral("at"));
    // The letters may stand in any order, as in "UB", but only capitals count.
    u.Pogrubienie = styl.contains(QLatin1Char('B'));
    u.Kursywa = styl.contains(QLatin1Char('I'));
    u.Podkreslenie = styl.contains(QLatin1Char('U'));
    return u;
}

QString WyrownanieTekstu(const QString& al)
{
    static const QStringList dozwolone = { QStringLiteral("left"), QStringLiteral("center"),
        QStringLiteral("right"), QStringLiteral("justify") };
    // The result is taken from the lowered copy, so " Center " gives "center" and the stored
    // spelling never reaches the caller.
    const QString male = al.trimmed().toLower();
    return dozwolone.contains(male) ? male : QStringLiteral("left");
}

UkladGrafiki CzytajUkladGrafiki(const XmlWezel& layg)
{
    return { layg.Atrybut(QStringLiteral("vis")) == QLatin1String("1"),
        DlugoscMm(layg.Atrybut(QStringLiteral("l"))), DlugoscMm(layg.Atrybut(QStringLiteral("t"))),
        DlugoscMm(layg.Atrybut(QStringLiteral("w"))), DlugoscMm(layg.Atrybut(QStringLiteral("h"))) };
}

QString PodpisStrony(const XmlWezel& page, int pozycja)
{
    const QString nazwa = page.Atrybut(QStringLiteral("pgname"));
    return nazwa.isEmpty() ? QString::number(pozycja + 1) : nazwa;
}

bool GrafikaObrazem(const XmlWezel& graph)
{
    return graph.Atrybut(QStringLiteral("type")) == QLatin1String("0");
}

QString PlikObrazuGalerii(const QString& katalogGalerii, const QString& nazwa)
{
    if (nazwa.isEmpty() || nazwa.contains(QLatin1Char('\\')) || nazwa.contains(QLatin1Char(':'))
        || QDir::isAbsolutePath(nazwa) || nazwa.contains(QChar(0)))
        return {};
    // Whole parts are compared, so "a/../b.png" is refused while "a..b.png" is accepted.
    for (const QString& czesc : nazwa.split(QLatin1Char('/')))
        if (czesc == QLatin1String(".."))
            return {};
    return katalogGalerii + nazwa;
}

int TypPola(const XmlWezel& field) { return TekstNaLiczbe(field.Atrybut(QStringLiteral("type")), 0); }

QList<XmlWezel> PolaTypu(const XmlDokument& dokument, int typ)
{
    if (dokument.Pusty())
        return {};
    // The query names the whole path down to VARIABLE, so fixed texts in PERMANENT are not found
    // even if they carry the same type.
    return dokument.Korzen().Wybierz(
        QStringLiteral("/XML/DOCUMENT/PAGES/PAGE/VARIABLE/FIELD[@type=%1]").arg(typ));
}

bool MaPoleTypu(const XmlDokument& dokument, int typ) { return !PolaTypu(dokument, typ).isEmpty(); }

XmlWezel WartoscPola(const XmlWezel& osoby, int osoba, const XmlWezel& field)
{
    // The first parent is the VARIABLE element, the second the page. The third data field of the
    // second page thus reads child 2 of the person's child 1.
    const XmlWezel page = field.Rodzic().Rodzic();
    return osoby.Dziecko(osoba).Dziecko(page.Pozycja()).Dziecko(field.Pozycja());
}

void UstawPolaTypu(const XmlDokument& dokument, int osoba, int typ, const QString& tekst)
{
    const XmlWezel osoby = Wezly(dokument).Osoby;
    // The condition also tests for null, so a person with too few values gets those that exist and
    // no new elements are made.
    for (const XmlWezel& field : PolaTypu(dokument, typ))
        if (XmlWezel wartosc = WartoscPola(osoby, osoba, field))
            wartosc.UstawTekst(tekst);
}
