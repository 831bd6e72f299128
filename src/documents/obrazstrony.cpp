/*
 * Builds the HTML of one page for one person, with boxes placed in millimetres. HtmlObrazuStrony
 * checks the person and the page, turns the person's `id` into a layout position and joins the
 * head, the sheet box, the pictures and frames, the fixed texts and the editable fields. Each
 * builder takes that layout's child of an element and skips it unless it is visible. Position,
 * font and paragraph styles come from small helpers that turn attributes into CSS, and the text
 * helpers rely on font measures from ZmierzCzcionke.
 */
#include "documents/obrazstrony.h"

#include "core/wspolne/liczby.h"
#include "core/wspolne/politykastrony.h"
#include "core/wspolne/teksty.h"
#include "documents/czytnikdokumentu.h"
#include "documents/miaryczcionki.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace {

const QString NazwaPaska = QStringLiteral("pasek.bmp");

// KlasaPola picks its names from the field classes styled here, and `staly` keeps whatever is not
// a data field out of a text selection. A class renamed here must be renamed where it is written
// too.
QString Glowa()
{
    // The policy comes first, before anything of the content.
    return QStringLiteral("<html lang=\"pl\">\r\n<head>\r\n") + NaglowekBezpieczenstwa()
        + QStringLiteral("<style>\r\n"
                         ".field { background: transparent; }\r\n"
                         ".fieldEmpty { background: rgba(255, 170, 170, 0.6); }\r\n"
                         ".fieldcommon { background: rgba(255, 255, 170, 0.6); }\r\n"
                         ".overfilled { background: rgba(255, 136, 255, 0.6); }\r\n"
                         "p { margin-top: 0; margin-bottom: 0; }\r\n"
                         "body { margin: 0; }\r\n"
                         ".staly { user-select: none; }\r\n"
                         "[data-pole] { outline: none; }\r\n"
                         "</style>\r\n</head>\r\n"
                         "<body id=\"mainwindow\" edited=\"\" changed=\"\">\r\n");
}

const QString Stopka = QStringLiteral("</body></html>\r\n");

QString Liczba(double wartosc)
{
    // Three fixed decimals guarantee a point in the text, so cutting zeros stops there at the
    // latest: 12.500 becomes 12.5, and 10.000 becomes 10 and not 1.
    QString tekst = QString::number(wartosc, 'f', 3);
    while (tekst.endsWith(u'0'))
        tekst.chop(1);
    if (tekst.endsWith(u'.'))
        tekst.chop(1);
    return tekst;
}

// Lengths go into the page as numbers only, so no attribute of a template
// can end the style and add markup of its own.
QString MmLiczba(const QString& tekst) { return Liczba(TekstNaRzeczywista(tekst, 0)) + QStringLiteral("mm"); }

// The top arrives finished, with its unit, because callers derive it differently: graphics use
// their `t` directly, while texts first subtract the font's ascent.
QString Prostokat(const XmlWezel& uklad, const QString& gora)
{
    const QString w = MmLiczba(uklad.Atrybut(QStringLiteral("w")));
    const QString h = MmLiczba(uklad.Atrybut(QStringLiteral("h")));
    return QStringLiteral("position:absolute; overflow:hidden; left:%1; top:%2; width:%3; height:%4; ")
        .arg(MmLiczba(uklad.Atrybut(QStringLiteral("l"))), gora, w, h);
}

QString Rodzina(QString rodzina)
{
    // Quotes, semicolons and percent signs are among the characters dropped, so the name stays
    // inside its CSS quotes and cannot form a place marker for the second arg call in Czcionka.
    static const QRegularExpression obce(QStringLiteral("[^\\w \\-]"));
    return QStringLiteral("'") + rodzina.remove(obce) + QStringLiteral("'");
}

QString Wyrownanie(const QString& al)
{
    static const QStringList dozwolone = { QStringLiteral("left"), QStringLiteral("center"),
        QStringLiteral("right"), QStringLiteral("justify") };
    // Case and outer blanks don't matter, so " Center " gives center; a value outside the list, an
    // empty one included, falls back to left.
    const QString male = al.trimmed().toLower();
    return dozwolone.contains(male) ? male : QStringLiteral("left");
}

// Size, letter spacing and the style letters of a text element.
QString Czcionka(const XmlWezel& layf)
{
    const QString s = layf.Atrybut(QStringLiteral("s"));
    // The part before the bar is the size in points, the part after it the tightening in pixels,
    // written out with its sign turned: "12|1" gives 12pt and a letter spacing of -1px. Without a
    // bar the spacing is 0.
    const int kreska = s.indexOf(u'|');
    const double rozmiar = TekstNaRzeczywista(kreska < 0 ? s : s.left(kreska), 0);
    const int zageszczenie = kreska < 0 ? 0 : TekstNaLiczbe(s.mid(kreska + 1), 0);
    const QString at = layf.Atrybut(QStringLiteral("at"));
    QString styl = QStringLiteral("font-family:%1; font-size:%2pt; letter-spacing: %3px; ")
                       .arg(Rodzina(layf.Atrybut(QStringLiteral("f"))), Liczba(rozmiar))
                       .arg(-zageszczenie);
    if (at.contains(u'I'))
        styl += QStringLiteral("font-style: italic; ");
    if (at.contains(u'B'))
        styl += QStringLiteral("font-weight: bold; ");
    if (at.contains(u'U'))
        styl += QStringLiteral("text-decoration: underline; ");
    return styl + QStringLiteral("text-align: %1; ").arg(Wyrownanie(layf.Atrybut(QStringLiteral("al"))));
}

// The box's top lies one ascent above the baseline its `t` gives.
QString Gora(const XmlWezel& layf, const MiaryCzcionki& miary)
{
    // With `t` at 50 and an ascent of 4 the box starts at 46 mm, which puts the first baseline at
    // 50.
    return LiczbaZKropka(TekstNaRzeczywista(layf.Atrybut(QStringLiteral("t")), 0) - miary.WzniesienieMm)
        + QStringLiteral("mm");
}

QString Akapit(const XmlWezel& layf, const MiaryCzcionki& miary)
{
    QString styl;
    const QString lh = layf.Atrybut(QStringLiteral("lh"));
    if (!lh.isEmpty()) {
        const double wysokosc = TekstNaRzeczywista(lh, 0);
        // CSS spreads the difference between line height and font height evenly above and below
        // each line. The margin takes back the upper half, so the first baseline stays where Gora
        // put it: a line height of 6 over a font height of 4 gives a margin of -1 mm.
        styl += QStringLiteral("line-height: %1; margin-top: %2mm; ")
                    .arg(MmLiczba(lh), LiczbaZKropka(-(wysokosc - miary.WysokoscMm) / 2));
    }
    const QString wciecie = layf.Atrybut(QStringLiteral("i"));
    if (!wciecie.isEmpty())
        styl += QStringLiteral("text-indent: %1; ").arg(MmLiczba(wciecie));
    return styl;
}

bool Widoczny(const XmlWezel& uklad) { return uklad.Atrybut(QStringLiteral("vis")) == QLatin1String("1"); }

QString Obrazek(const QString& plik)
{
    // The encoded URL is plain ASCII, so the Latin-1 conversion loses nothing, and a blank or a
    // double quote in the path is percent-encoded and cannot end the attribute.
    return QStringLiteral("<img src=\"%1\" height=\"100%\" width=\"100%\"/>")
        .arg(QString::fromLatin1(QUrl::fromLocalFile(plik).toEncoded()));
}

QString Pasek(const ParametryObrazu& p)
{
    // The strip comes from the user's own gallery, unlike the page's graphics, which use
    // `galeria`. Without the file the page simply has no strip.
    const QString plik = PlikWGalerii(p.galeriaUzytkownika, NazwaPaska);
    if (plik.isEmpty())
        return QString();
    return QStringLiteral("<div class=\"staly\" style=\"position:absolute; left:46mm; top:15mm; width:12mm; "
                          "height:267mm;\">%1</div>\r\n")
        .arg(Obrazek(plik));
}

QString Grafika(const XmlWezel& graph, const XmlWezel& layg, const QString& galeria)
{
    const QString miejsce = Prostokat(layg, MmLiczba(layg.Atrybut(QStringLiteral("t"))));
    // A type other than "0" is a frame, and its `content` is then the border width in pixels; for
    // type "0" it is the picture's file name. The border-box sizing keeps the border inside the
    // given width and height.
    if (graph.Atrybut(QStringLiteral("type")) != QLatin1String("0")) {
        const int ramka = TekstNaLiczbe(graph.Atrybut(QStringLiteral("content")), 0);
        return QStringLiteral(
            "<div class=\"staly\" style=\"%1border: %2px solid black; box-sizing: border-box;\"></div>\r\n")
            .arg(miejsce)
            .arg(ramka);
    }
    const QString plik = PlikWGalerii(galeria, graph.Atrybut(QStringLiteral("content")));
    if (plik.isEmpty())
        return QString();
    // Both values go in with one arg call. An encoded path may hold "%20", which a further arg
    // call could take for a place marker.
    return QStringLiteral("<div class=\"staly\" style=\"%1\">%2</div>\r\n").arg(miejsce, Obrazek(plik));
}

QString Grafiki(const CzytnikDokumentu& dokument, const ParametryObrazu& p, int uklad)
{
    QString html;
    for (const XmlWezel& graph : dokument.Grafiki(p.strona).Dzieci()) {
        const XmlWezel layg = CzytnikDokumentu::Uklad(graph, uklad);
        if (Widoczny(layg))
            html += Grafika(graph, layg, p.galeria);
    }
    return html;
}

QString PolaStale(const CzytnikDokumentu& dokument, int strona, int uklad)
{
    QString html;
    for (const XmlWezel& pole : dokument.PolaStale(strona).Dzieci()) {
        const XmlWezel layf = CzytnikDokumentu::Uklad(pole, uklad);
        if (!Widoczny(layf))
            continue;
        // Measured for each text, since font and size belong to the layout's element and Gora
        // needs the ascent of exactly that font.
        const MiaryCzcionki miary
            = ZmierzCzcionke(layf.Atrybut(QStringLiteral("f")), layf.Atrybut(QStringLiteral("s")));
        html += QStringLiteral("<div class=\"staly\" style=\"%1%2\">%3</div>\r\n")
                    .arg(Prostokat(layf, Gora(layf, miary)), Czcionka(layf),
                        pole.Atrybut(QStringLiteral("content")));
    }
    return html;
}

QString PoleDanych(const XmlWezel& layf, int numer, int typ, const QString& wartosc, const QString& znacznik)
{
    const MiaryCzcionki miary
        = ZmierzCzcionke(layf.Atrybut(QStringLiteral("f")), layf.Atrybut(QStringLiteral("s")));
    const bool wspolne = TypWspolny(typ);
    // The number is filled in first and the rest in a single call, so a "%1" typed into a value is
    // kept as text and not replaced by a later argument.
    return QStringLiteral("<div id=\"itemv%1\" data-pole=\"%2\" common=\"%3\" class=\"%4\" "
                          "contenteditable=\"true\" style=\"%5%6%7\">%8</div>\r\n")
        .arg(numer)
        .arg(ZnakiHtml(znacznik), wspolne ? QStringLiteral("1") : QStringLiteral("0"),
            KlasaPola(wartosc, wspolne), Prostokat(layf, Gora(layf, miary)), Czcionka(layf),
            Akapit(layf, miary), HtmlWartosci(layf, wartosc));
}

QString PolaDanych(
    const CzytnikDokumentu& dokument, const ParametryObrazu& p, const XmlWezel& osoba, int uklad)
{
    QString html;
    const QList<XmlWezel> pola = dokument.PolaDanych(p.strona).Dzieci();
    // The index counts hidden and skipped fields too, because it also addresses the person's
    // value. With the second field hidden, the third still reads value 2 and gets the id itemv3.
    for (int i = 0; i < pola.size(); ++i) {
        const int typ = CzytnikDokumentu::Typ(pola[i], 0);
        const XmlWezel layf = CzytnikDokumentu::Uklad(pola[i], uklad);
        // The duplicate mark is filled in printouts only.
        if (typ == 60 || !Widoczny(layf))
            continue;
        html += PoleDanych(layf, i + 1, typ, dokument.Wartosc(osoba, p.strona, i).Tekst(), p.znacznik);
    }
    return html;
}

// The sheet's whole size, so the page scrolls over all of it.
QString Arkusz(const CzytnikDokumentu& dokument)
{
    // Climbs from the first page through its list to the element that holds the sheet's size.
    // HtmlObrazuStrony has already found a page by then, so the first one exists.
    const XmlWezel document = dokument.Strona(0).Rodzic().Rodzic();
    return QStringLiteral("<div class=\"staly\" style=\"position:absolute; left:0mm; top:0mm; width:%1mm; "
                          "height:%2mm;\"></div>\r\n")
        .arg(TekstNaLiczbe(document.Atrybut(QStringLiteral("width")), 0))
        .arg(TekstNaLiczbe(document.Atrybut(QStringLiteral("height")), 0));
}

} // namespace

// Persons' ids count from 1 and layouts from 0, so id 2 uses the layout at position 1. An id that
// is not a number gives -1, which matches no layout.
int UkladOsoby(const XmlWezel& osoba) { return TekstNaLiczbe(osoba.Atrybut(QStringLiteral("id")), 0) - 1; }

bool PoleAkapitowe(const XmlWezel& layf) { return !layf.Atrybut(QStringLiteral("lh")).isEmpty(); }

QString HtmlWartosci(const XmlWezel& layf, const QString& wartosc)
{
    // A field with a line height holds its value as HTML, which goes in unchanged; other values
    // are plain text and pass through ZnakiHtml first.
    return PoleAkapitowe(layf) ? wartosc : ZnakiHtml(wartosc);
}

QString KlasaPola(const QString& wartosc, bool wspolne)
{
    // Emptiness is tested first, so a shared field without a value is marked as empty and not as
    // common.
    if (wartosc.isEmpty())
        return QStringLiteral("fieldEmpty");
    return wspolne ? QStringLiteral("fieldcommon") : QStringLiteral("field");
}

QString PlikWGalerii(const QString& galeria, const QString& nazwa)
{
    // Only a bare file name is accepted: with a separator or a dot name the path could lead out of
    // the gallery folder. A folder or a missing file also gives an empty string, which callers
    // take as nothing to draw.
    if (galeria.isEmpty() || nazwa.isEmpty() || nazwa.contains(u'/') || nazwa.contains(u'\\')
        || nazwa == QLatin1String(".") || nazwa == QLatin1String(".."))
        return QString();
    const QFileInfo plik(QDir(galeria).filePath(nazwa));
    return plik.isFile() ? plik.absoluteFilePath() : QString();
}

QString HtmlObrazuStrony(const CzytnikDokumentu& dokument, const ParametryObrazu& p)
{
    const XmlWezel osoba = dokument.Osoba(p.osoba);
    // An unknown person or page gives an empty string, not the blank page of HtmlPustejStrony, so
    // the caller can tell the two apart.
    if (!osoba || !dokument.Strona(p.strona))
        return QString();
    const int uklad = UkladOsoby(osoba);
    QString html = Glowa() + Arkusz(dokument);
    // Only the first page of the layout at position 1, that of a person with id 2, carries the
    // strip.
    if (uklad == 1 && p.strona == 0)
        html += Pasek(p);
    // The boxes have no z-index, so later ones lie over earlier ones. The data fields come last to
    // stay above the pictures and fixed texts and receive the clicks.
    html += Grafiki(dokument, p, uklad);
    html += PolaStale(dokument, p.strona, uklad);
    html += PolaDanych(dokument, p, osoba, uklad);
    return html + Stopka;
}

QString HtmlPustejStrony() { return Glowa() + Stopka; }
