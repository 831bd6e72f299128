/*
 * Builds one page for one person as a single HTML string and only reads the document while doing
 * so. HtmlObrazuStrony looks up the person and the page, takes the layout position from the
 * person's `id` and hands it to the builders, which pick each element's layout by it. The parts
 * are joined in a fixed order: head, sheet, bar, pictures and frames, fixed texts, data fields,
 * foot. The blocks are positioned absolutely, so a later one lies over an earlier one and the
 * editable fields end up on top.
 */
#include "documents/strona/obrazstrony.h"

#include "core/wspolne/liczby.h"
#include "core/wspolne/politykastrony.h"
#include "core/wspolne/teksty.h"
#include "documents/szablony/miaryczcionki.h"
#include "documents/szablony/stylpola.h"
#include "documents/szablony/szablon.h"
#include "documents/szablony/typypol.h"

#include <QFileInfo>
#include <QUrl>

namespace {

const QString NazwaPaska = QStringLiteral("pasek.bmp");

// The zero margin of `p` keeps a paragraph's first line at the top of its box, where Miejsce puts
// it; a browser's default margin would push the text down.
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

// Lengths go into the page as numbers only, so no attribute of a template
// can end the style and add markup of its own.
QString Mm(double wartosc) { return LiczbaCss(wartosc) + QStringLiteral("mm"); }

// `gora` comes as a finished length because the callers format it differently; the other three are
// plain millimetres. The style ends with a semicolon and a blank so that callers can append to it.
QString Prostokat(double lewo, const QString& gora, double szerokosc, double wysokosc)
{
    return QStringLiteral("position:absolute; overflow:hidden; left:%1; top:%2; width:%3; height:%4; ")
        .arg(Mm(lewo), gora, Mm(szerokosc), Mm(wysokosc));
}

// The font and the alignment of a text element.
QString Czcionka(const UkladPola& u) { return StylCzcionki(u) + StylWyrownania(u); }

// The box's top lies one ascent above the baseline the field's `t` gives.
QString Miejsce(const UkladPola& u, const MiaryCzcionki& miary)
{
    // With a baseline at 50 mm and an ascent of 4 mm the box starts at 46 mm.
    const QString gora = LiczbaZKropka(u.Linia - miary.WzniesienieMm) + QStringLiteral("mm");
    return Prostokat(u.Lewo, gora, u.Szerokosc, u.Wysokosc);
}

// The address is percent-encoded, so a blank or a quote in the path can't end the `src` attribute.
// Both sizes are 100%, so the picture is stretched to its block whatever its proportions.
QString Obrazek(const QString& plik)
{
    return QStringLiteral("<img src=\"%1\" height=\"100%\" width=\"100%\"/>")
        .arg(QString::fromLatin1(QUrl::fromLocalFile(QFileInfo(plik).absoluteFilePath()).toEncoded()));
}

// The picture's file when its name stays in the folder and the file is there.
QString PlikObrazu(const QString& galeria, const QString& nazwa)
{
    const QString plik = galeria.isEmpty() ? QString() : PlikObrazuGalerii(galeria, nazwa);
    return !plik.isEmpty() && QFileInfo(plik).isFile() ? plik : QString();
}

// A missing file leaves the bar out without a message. The block reaches from 15 mm down to 282
// mm.
QString Pasek(const ParametryObrazu& p)
{
    const QString plik = PlikObrazu(p.galeriaUzytkownika, NazwaPaska);
    if (plik.isEmpty())
        return QString();
    return QStringLiteral("<div class=\"staly\" style=\"position:absolute; left:46mm; top:15mm; width:12mm; "
                          "height:267mm;\">%1</div>\r\n")
        .arg(Obrazek(plik));
}

// An element is either a frame, whose `content` is the line width, or a picture, whose `content`
// is the file name. `border-box` keeps the frame's line inside the given width and height.
QString Grafika(const XmlWezel& graph, const UkladGrafiki& u, const QString& galeria)
{
    const QString miejsce = Prostokat(u.Lewo, Mm(u.Gora), u.Szerokosc, u.Wysokosc);
    if (!GrafikaObrazem(graph)) {
        // The width in pixels reads as a length, as the designer and the
        // printout read it, so a frame of 1.5 pixels shows.
        const double ramka = DlugoscMm(graph.Atrybut(QStringLiteral("content")));
        return QStringLiteral(
            "<div class=\"staly\" style=\"%1border: %2px solid black; box-sizing: border-box;\"></div>\r\n")
            .arg(miejsce, LiczbaCss(ramka));
    }
    const QString plik = PlikObrazu(galeria, graph.Atrybut(QStringLiteral("content")));
    if (plik.isEmpty())
        return QString();
    // Both texts go in by one call of `arg`, which replaces in a single pass, so a "%20" in the
    // encoded address isn't taken for a place marker.
    return QStringLiteral("<div class=\"staly\" style=\"%1\">%2</div>\r\n").arg(miejsce, Obrazek(plik));
}

QString Grafiki(const XmlWezel& page, const ParametryObrazu& p, int uklad)
{
    QString html;
    for (const XmlWezel& graph : GrafikiNaStronie(page).Dzieci()) {
        const UkladGrafiki u = CzytajUkladGrafiki(UkladElementu(graph, uklad));
        if (u.Widoczny)
            html += Grafika(graph, u, p.galeria);
    }
    return html;
}

QString PolaStale(const XmlWezel& page, int uklad)
{
    QString html;
    for (const XmlWezel& pole : StalePola(page).Dzieci()) {
        const UkladPola u = CzytajUkladPola(UkladElementu(pole, uklad));
        if (!u.Widoczny)
            continue;
        // Measured for each text, since the ascent that Miejsce subtracts depends on the element's
        // own font and size.
        const MiaryCzcionki miary = ZmierzCzcionke(u.Czcionka, u.RozmiarTekst);
        html += QStringLiteral("<div class=\"staly\" style=\"%1%2\">%3</div>\r\n")
                    .arg(Miejsce(u, miary), Czcionka(u), pole.Atrybut(QStringLiteral("content")));
    }
    return html;
}

// `numer` is the field's position plus 1; PolePoId takes the 1 off again when the element is read
// back.
QString PoleDanych(const XmlWezel& layf, int numer, int typ, const QString& wartosc, const QString& znacznik)
{
    const UkladPola u = CzytajUkladPola(layf);
    const MiaryCzcionki miary = ZmierzCzcionke(u.Czcionka, u.RozmiarTekst);
    const bool wspolne = TypWspolny(typ);
    // The number goes in first and the seven texts together in one pass, so a "%5" typed into a
    // value stays text.
    return QStringLiteral("<div id=\"itemv%1\" data-pole=\"%2\" common=\"%3\" class=\"%4\" "
                          "contenteditable=\"true\" style=\"%5%6%7\">%8</div>\r\n")
        .arg(numer)
        .arg(ZnakiHtml(znacznik), wspolne ? QStringLiteral("1") : QStringLiteral("0"),
            KlasaPola(wartosc, wspolne), Miejsce(u, miary), Czcionka(u),
            StylAkapitu(u, miary, LinieBezDlugosci::Przegladarki), HtmlWartosci(layf, wartosc));
}

// A person's values are stored by page and then by field position, in step with the template's
// data fields. A skipped field still uses up its number: with the first one hidden, the second is
// still "itemv2" and still reads value 1.
QString PolaDanychStrony(const XmlWezel& page, const ParametryObrazu& p, const XmlWezel& osoba, int uklad)
{
    QString html;
    const QList<XmlWezel> pola = PolaDanych(page).Dzieci();
    for (int i = 0; i < pola.size(); ++i) {
        const XmlWezel layf = UkladElementu(pola[i], uklad);
        // The duplicate mark is filled in printouts only.
        if (TypPola(pola[i]) == TypyPol::Duplikat || !CzytajUkladPola(layf).Widoczny)
            continue;
        const QString wartosc = osoba.Dziecko(p.strona).Dziecko(i).Tekst();
        html += PoleDanych(layf, i + 1, TypPola(pola[i]), wartosc, p.znacznik);
    }
    return html;
}

// The sheet's whole size, so the page scrolls over all of it.
QString Arkusz(const XmlWezel& document)
{
    return QStringLiteral("<div class=\"staly\" style=\"position:absolute; left:0mm; top:0mm; width:%1mm; "
                          "height:%2mm;\"></div>\r\n")
        .arg(TekstNaLiczbe(document.Atrybut(QStringLiteral("width")), 0))
        .arg(TekstNaLiczbe(document.Atrybut(QStringLiteral("height")), 0));
}

} // namespace

int UkladOsoby(const XmlWezel& osoba) { return TekstNaLiczbe(osoba.Atrybut(QStringLiteral("id")), 0) - 1; }

bool PoleAkapitowe(const XmlWezel& layf) { return CzytajUkladPola(layf).MaInterlinie; }

// Przeniesienie uses this too, so a field refreshed after an edit has the same form as on a newly
// built page.
QString HtmlWartosci(const XmlWezel& layf, const QString& wartosc)
{
    return PoleAkapitowe(layf) ? wartosc : ZnakiHtml(wartosc);
}

// Emptiness is tested first, so an empty common field is marked as empty, not as common.
QString KlasaPola(const QString& wartosc, bool wspolne)
{
    if (wartosc.isEmpty())
        return QStringLiteral("fieldEmpty");
    return wspolne ? QStringLiteral("fieldcommon") : QStringLiteral("field");
}

QString HtmlObrazuStrony(const XmlDokument& dokument, const ParametryObrazu& p)
{
    const WezlySzablonu w = Wezly(dokument);
    const XmlWezel osoba = w.Osoby.Dziecko(p.osoba);
    const XmlWezel page = w.Strony.Dziecko(p.strona);
    if (!osoba || !page)
        return QString();
    const int uklad = UkladOsoby(osoba);
    QString html = Glowa() + Arkusz(w.Dokument);
    // Only the first page in layout position 1 has the bar, which is the image of a person with
    // `id` 2.
    if (uklad == 1 && p.strona == 0)
        html += Pasek(p);
    html += Grafiki(page, p, uklad);
    html += PolaStale(page, uklad);
    html += PolaDanychStrony(page, p, osoba, uklad);
    return html + Stopka;
}

QString HtmlPustejStrony() { return Glowa() + Stopka; }
