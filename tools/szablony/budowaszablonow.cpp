/*
 * Turns the built-in template descriptions into XML documents and saves each one as a template
 * container. ZapiszSzablony walks the descriptions, and ZbudujSzablon makes one document from
 * each: Naglowek writes the document's settings and returns the empty page list, which Budowa then
 * fills page by page. Every text and data field ends up in Pole and every line or frame in Ramka.
 * Both append to the groups of the current page, so DodajStrone must create these before it calls
 * them.
 */
#include "budowaszablonow.h"

#include "core/pliki/kontenery.h"
#include "core/xml/prototypy.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString Tekst(const char* utf8) { return QString::fromUtf8(utf8); }

// Lengths as the designer writes them: a baseline, indent and line height
// with two decimals, the other lengths without trailing zeros.
QString Mm(double mm) { return QString::number(mm, 'g', 6); }
// For example, 12.5 becomes "12.50" here but "12.5" in Mm.
QString Mm2(double mm) { return QString::number(mm, 'f', 2); }

// A single line's box: the letters' height with a little room.
double WysokoscLinii(double punkty) { return punkty / 2; }

// How far below a heading's baseline a paragraph's first line sits, and
// its line height.
constexpr double OdstepAkapitu = 7;
constexpr double InterliniaAkapitu = 5;

// The line under a one-line field lies below the field's box, whose
// letters reach about a fifth of a millimetre per point under the
// baseline; its caption's baseline follows this far below the line.
double PodLinia(double punkty) { return punkty / 5; }
// With 15-point letters on a baseline at 100, the line lies at 100 + 15 / 5 = 103 and the
// caption's baseline at 106.2.
constexpr double PodPodpisem = 3.2;
constexpr double RozmiarPodpisu = 7;

// A LAYF or LAYG shown at that place; the top as the element stores it.
void UstawPolozenie(XmlWezel uklad, double l, const QString& t, double w, double h)
{
    uklad.UstawAtrybut(QStringLiteral("vis"), QStringLiteral("1"));
    uklad.UstawAtrybut(QStringLiteral("l"), Mm(l));
    uklad.UstawAtrybut(QStringLiteral("t"), t);
    uklad.UstawAtrybut(QStringLiteral("w"), Mm(w));
    uklad.UstawAtrybut(QStringLiteral("h"), Mm(h));
}

// Filled by position in braces, so the order of the members matters; leaving out the fifth value
// makes a single-line field.
struct Miejsce {
    double l, t, w, h;
    double lh = 0; // 0: a single line
};

struct Pismo {
    const char* czcionka;
    double s;
    const char* at;
    const char* al;
};

// Keeps a reference to the document, which must outlive it, and the three groups of the page being
// built, which each DodajStrone call replaces.
class Budowa {
public:
    Budowa(XmlDokument& dokument, const TrescSzablonu& tresc)
        : d(dokument)
        , czcionka(tresc.czcionka)
    {
    }

    void DodajStrone(XmlWezel strony, const StronaTresci& s)
    {
        XmlWezel page = strony.NoweDziecko(QStringLiteral("PAGE"));
        // The new page is already among the children when they are counted, so numbering starts at
        // 1.
        page.UstawAtrybut(QStringLiteral("number"), QString::number(strony.LiczbaDzieci()));
        page.UstawAtrybut(QStringLiteral("pgname"), Tekst(s.nazwa));
        stale = page.NoweDziecko(QStringLiteral("PERMANENT"));
        grafiki = page.NoweDziecko(QStringLiteral("GRAPHICS"));
        dane = page.NoweDziecko(QStringLiteral("VARIABLE"));
        for (const RamkaTresci& r : s.ramki)
            Ramka(r);
        for (const NapisTresci& n : s.napisy)
            Pole(stale, 0, Tekst(n.tekst), { n.l, n.t, n.w, WysokoscLinii(n.s) },
                { czcionka, n.s, n.at, n.al });
        for (const WierszTresci& w : s.wiersze)
            Wiersz(w);
        for (const AkapitTresci& a : s.akapity)
            Akapit(a);
    }

private:
    void Wiersz(const WierszTresci& w)
    {
        // The caption is used twice: here as the label of the data field, and below as fixed text
        // of type 0 printed under the line.
        Pole(dane, w.typ, Tekst(w.podpis), { w.l, w.t, w.w, WysokoscLinii(w.s) },
            { czcionka, w.s, w.at, "center" });
        const double linia = w.t + PodLinia(w.s);
        // The line is just a very low frame, as wide as the field.
        Ramka({ w.l, linia, w.w, WysokoscKreski });
        Pole(stale, 0, Tekst(w.podpis), { w.l, linia + PodPodpisem, w.w, WysokoscLinii(RozmiarPodpisu) },
            { czcionka, RozmiarPodpisu, "I", "center" });
    }

    void Akapit(const AkapitTresci& a)
    {
        Pole(
            stale, 0, Tekst(a.naglowek), { a.l, a.t, a.w, WysokoscLinii(11) }, { czcionka, 11, "B", "left" });
        // A heading at 50 puts the first line's baseline at 57, and the following lines are 5
        // apart.
        const double pierwsza = a.t + OdstepAkapitu;
        Pole(dane, a.typ, Tekst(a.naglowek), { a.l, pierwsza, a.w, a.h, InterliniaAkapitu },
            { czcionka, a.s, "", "justify" });
    }

    void Pole(XmlWezel rodzic, int typ, const QString& tresc, const Miejsce& m, const Pismo& p)
    {
        XmlWezel field = rodzic.NoweDziecko(QStringLiteral("FIELD"));
        field.UstawAtrybut(QStringLiteral("id"), QString());
        field.UstawAtrybut(QStringLiteral("type"), QString::number(typ));
        field.UstawAtrybut(QStringLiteral("to"), QStringLiteral("0"));
        // Fixed texts and labels are HTML; the tables hold plain text.
        field.UstawAtrybut(QStringLiteral("content"), tresc.toHtmlEscaped());
        XmlWezel layf = field.DodajDziecko(KopiaPrototypu(d, PrototypSzablonu::LAYF));
        UstawPolozenie(layf, m.l, Mm2(m.t), m.w, m.h);
        layf.UstawAtrybut(QStringLiteral("i"), QStringLiteral("0"));
        // An empty value marks a single line; a paragraph gets "5.00".
        layf.UstawAtrybut(QStringLiteral("lh"), m.lh > 0 ? Mm2(m.lh) : QString());
        layf.UstawAtrybut(QStringLiteral("al"), Tekst(p.al));
        layf.UstawAtrybut(QStringLiteral("f"), Tekst(p.czcionka));
        layf.UstawAtrybut(QStringLiteral("s"), Mm(p.s));
        layf.UstawAtrybut(QStringLiteral("at"), Tekst(p.at));
    }

    void Ramka(const RamkaTresci& r)
    {
        XmlWezel graph = grafiki.DodajDziecko(KopiaPrototypu(d, PrototypSzablonu::GRAPH));
        graph.UstawAtrybut(QStringLiteral("type"), QStringLiteral("1"));
        // For a frame the content attribute carries the thickness of its line, not a text.
        graph.UstawAtrybut(QStringLiteral("content"), QString::number(r.grubosc));
        XmlWezel layg = graph.DodajDziecko(KopiaPrototypu(d, PrototypSzablonu::LAYG));
        UstawPolozenie(layg, r.l, Mm(r.t), r.w, r.h);
    }

    XmlDokument& d;
    const char* czcionka;
    XmlWezel stale, grafiki, dane;
};

XmlWezel Naglowek(XmlDokument& d, const TrescSzablonu& tresc)
{
    XmlWezel document = d.Korzen().NoweDziecko(QStringLiteral("DOCUMENT"));
    document.UstawAtrybut(QStringLiteral("type"), Tekst(tresc.symbol));
    // Taken from the same list that ZbudujSzablon loops over, so the count agrees with the pages
    // added later.
    document.UstawAtrybut(QStringLiteral("numpages"), QString::number(tresc.strony.size()));
    document.UstawAtrybut(QStringLiteral("width"), QStringLiteral("210"));
    document.UstawAtrybut(QStringLiteral("height"), QStringLiteral("297"));
    // Entries 0 to 4 become p1 to p5, so the description must supply five.
    for (int i = 0; i < 5; ++i)
        document.UstawAtrybut(QStringLiteral("p%1").arg(i + 1), Tekst(tresc.atrybuty[i]));
    XmlWezel layl = document.NoweDziecko(QStringLiteral("LAYOUTLIST"))
                        .DodajDziecko(KopiaPrototypu(d, PrototypSzablonu::LAYL));
    layl.UstawAtrybut(QStringLiteral("id"), QStringLiteral("1"));
    layl.UstawTekst(Tekst(tresc.uklad));
    return document.NoweDziecko(QStringLiteral("PAGES"));
}

} // namespace

XmlDokument ZbudujSzablon(const TrescSzablonu& tresc)
{
    XmlDokument d;
    d.UstawKorzen(d.UtworzElement(QStringLiteral("XML")));
    // The root must be set before this call, which adds DOCUMENT to it; CLASSES then follows as
    // the next child.
    const XmlWezel strony = Naglowek(d, tresc);
    d.Korzen().NoweDziecko(QStringLiteral("CLASSES"));
    Budowa budowa(d, tresc);
    for (const StronaTresci& s : tresc.strony)
        budowa.DodajStrone(strony, s);
    return d;
}

QString SciezkaSzablonu(const TrescSzablonu& tresc)
{
    return Tekst(tresc.katalog) + QLatin1Char('/') + Tekst(tresc.nazwaPliku);
}

bool ZapiszSzablony(const QString& katalog)
{
    for (const TrescSzablonu& tresc : TresciSzablonow()) {
        // The folder is joined without a separator, so the caller must pass it with a trailing
        // slash.
        const QString sciezka = katalog + SciezkaSzablonu(tresc);
        // An existing folder counts as success for mkpath. The first failure ends the run, and
        // templates saved before it stay on disk.
        if (!QDir().mkpath(QFileInfo(sciezka).path())
            || !ZapiszKontenerSzablonu(ZbudujSzablon(tresc), sciezka))
            return false;
    }
    return true;
}
