/*
 * Builds the HTML of one page as the designer edits or prints it. A graphic or text visible in the
 * chosen layout becomes an absolutely placed div, whose geometry is written twice from the same
 * Blok: in wx, wy, wi and he, and in the style. The edit page and the print page wrap the same
 * elements in different heads. Font measurements and the text of data fields come from functions
 * held in ZrodloStronyProjektanta, and the template itself is only read.
 */
#include "documents/projektant/projektantstrona.h"

#include "core/wspolne/liczby.h"
#include "core/wspolne/politykastrony.h"
#include "documents/szablony/stylpola.h"
#include "documents/wydruk/wydrukdokumentu.h"

#include <QFileInfo>
#include <QStringList>
#include <QUrl>

using namespace Qt::StringLiterals;

// The top of the box lies above linia by the font's ascent. Here the ascent is rounded first,
// while GoraTekstuStalego subtracts it as measured: linia 50 and ascent 3.456 give 46.54 for a
// data field and 46.544 for a fixed text.
double GoraPolaDanych(double linia, const MiaryCzcionki& miary)
{
    return linia - ZaokraglijDo2(miary.WzniesienieMm);
}

double GoraTekstuStalego(double linia, const MiaryCzcionki& miary) { return linia - miary.WzniesienieMm; }

namespace {

struct Ramka {
    double lewo = 0, gora = 0, szerokosc = 0, wysokosc = 0;
};

// One block: its id twice, the attributes the page script reads, the
// style and the content.
struct Blok {
    QString id;
    Ramka ramka;
    QString gora; // wy as written: two decimals for texts
    bool poleDanych = false;
    QString styl;
    QString tresc;
};

// Escapes the value here, so callers pass it plain; a value escaped beforehand would be escaped
// twice. Both strings go into one arg call, so a place marker inside the value is not replaced.
QString Atrybut(const QString& nazwa, const QString& wartosc)
{
    return u" %1=\"%2\""_s.arg(nazwa, wartosc.toHtmlEscaped());
}

QString StylRamki(const Blok& blok)
{
    const Ramka& r = blok.ramka;
    // The top is taken from blok.gora, the text already formatted, so that the style and wy agree
    // to the last digit.
    return u"position:absolute; left:%1mm; top:%2mm; width:%3mm; height:%4mm; "_s.arg(
        LiczbaCss(r.lewo), blok.gora, LiczbaCss(r.szerokosc), LiczbaCss(r.wysokosc));
}

QString Przyciecie(const Ramka& r)
{
    // rect takes top, right, bottom and left, so the width is the second value and the height the
    // third. A box 50 wide and 20 high gives rect(0mm, 50mm, 20mm, 0mm).
    return u"clip: rect(0mm, %1mm, %2mm, 0mm); "_s.arg(LiczbaCss(r.szerokosc), LiczbaCss(r.wysokosc));
}

QString ZapiszBlok(const Blok& blok)
{
    QString html = u"<div"_s + Atrybut(u"id"_s, blok.id) + Atrybut(u"name"_s, blok.id);
    if (blok.poleDanych)
        html += Atrybut(u"class"_s, u"mydiv"_s);
    html += Atrybut(u"wx"_s, LiczbaCss(blok.ramka.lewo)) + Atrybut(u"wy"_s, blok.gora)
        + Atrybut(u"wi"_s, LiczbaCss(blok.ramka.szerokosc)) + Atrybut(u"he"_s, LiczbaCss(blok.ramka.wysokosc))
        + u"\r\n dragged=\"0\" scaled=\"0\" selected=\"false\""_s;
    // With tabindex -1 a script can focus the field while the Tab key passes it by. Editing starts
    // switched off.
    if (blok.poleDanych)
        html += u" tabindex=\"-1\" contenteditable=\"false\""_s;
    html += Atrybut(u"style"_s, StylRamki(blok) + blok.styl);
    return html + u">"_s + blok.tresc + u"</div>\r\n"_s;
}

// The picture's file, or empty when the page must leave it out: a gallery
// picture is named inside the gallery, a printing house's page background
// by its full path, written on the system it was chosen on.
QString PlikObrazka(const XmlWezel& grafika, const ZrodloStronyProjektanta& zrodlo)
{
    const QString nazwa = grafika.Atrybut(u"content"_s);
    const QString plik = zrodlo.ukladKompletny ? PlikObrazuGalerii(zrodlo.katalogGalerii, nazwa)
                                               : QString(nazwa).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A missing file or a folder gives the empty string, for which BlokGrafiki writes no block at
    // all.
    return !plik.isEmpty() && QFileInfo(plik).isFile() ? plik : QString();
}

QString BlokGrafiki(const XmlWezel& grafika, int n, const ZrodloStronyProjektanta& zrodlo)
{
    const UkladGrafiki uklad = CzytajUkladGrafiki(UkladElementu(grafika, zrodlo.uklad));
    if (!uklad.Widoczny)
        return {};
    Blok blok;
    blok.id = u"itemg%1"_s.arg(n);
    blok.ramka = { uklad.Lewo, uklad.Gora, uklad.Szerokosc, uklad.Wysokosc };
    blok.gora = LiczbaCss(blok.ramka.gora);
    // A frame's border lies inside its box, which the clip keeps whole.
    if (!GrafikaObrazem(grafika)) {
        // For a frame, content holds the thickness of the border and not a file name.
        blok.styl = u"border: %1px solid black; box-sizing: border-box; "_s.arg(
                        LiczbaCss(DlugoscMm(grafika.Atrybut(u"content"_s))))
            + Przyciecie(blok.ramka);
        return ZapiszBlok(blok);
    }
    const QString plik = PlikObrazka(grafika, zrodlo);
    if (plik.isEmpty())
        return {};
    blok.styl = Przyciecie(blok.ramka);
    // Full URL encoding still leaves an ampersand as it is, hence the HTML escaping on top. The
    // percent signs in 100% survive arg because no digit follows them.
    blok.tresc = u"<img src=\"%1\" height=\"100%\" width=\"100%\"/>"_s.arg(
        QUrl::fromLocalFile(plik).toString(QUrl::FullyEncoded).toHtmlEscaped());
    return ZapiszBlok(blok);
}

QString BlokTekstu(
    const XmlWezel& pole, const QString& id, bool poleDanych, const ZrodloStronyProjektanta& zrodlo)
{
    const XmlWezel layf = UkladElementu(pole, zrodlo.uklad);
    const UkladPola uklad = CzytajUkladPola(layf);
    if (!uklad.Widoczny)
        return {};
    const MiaryCzcionki miary = zrodlo.miernik(uklad.Czcionka, uklad.RozmiarTekst);
    Blok blok;
    blok.id = id;
    blok.poleDanych = poleDanych;
    // The two kinds of text round differently, so the choice of function decides where the box
    // stands on the page.
    const double gora
        = poleDanych ? GoraPolaDanych(uklad.Linia, miary) : GoraTekstuStalego(uklad.Linia, miary);
    blok.ramka = { uklad.Lewo, gora, uklad.Szerokosc, uklad.Wysokosc };
    blok.gora = LiczbaZKropka(gora);
    blok.styl = StylCzcionki(uklad)
        + (poleDanych ? StylAkapitu(uklad, miary, LinieBezDlugosci::JakZapisane) : QString())
        + Przyciecie(blok.ramka) + StylWyrownania(uklad);
    const QString tresc = pole.Atrybut(u"content"_s);
    // tekstPolaDanych may be unset; a data field then shows its content attribute, as a fixed text
    // does.
    blok.tresc = poleDanych && zrodlo.tekstPolaDanych ? zrodlo.tekstPolaDanych(layf, tresc) : tresc;
    return ZapiszBlok(blok);
}

QString BlokiCzesci(
    const XmlWezel& czesc, const QString& prefiks, bool poleDanych, const ZrodloStronyProjektanta& zrodlo)
{
    QString html;
    const QList<XmlWezel> pola = czesc.Dzieci();
    // The number counts hidden fields too, so itemv3 is the third data field of the page in
    // whichever layout is shown. BlokGrafiki numbers graphics the same way.
    for (qsizetype i = 0; i < pola.size(); ++i)
        html += BlokTekstu(pola[i], prefiks + QString::number(i + 1), poleDanych, zrodlo);
    return html;
}

// Continues the head that StronaEdycjiProjektanta opens and leaves the body open for the elements.
// The selection div repeats its CSS geometry in millimetres, 2cm as 20 and 10cm as 100, so the two
// have to be changed together.
constexpr auto GlowaStrony = R"(<meta http-equiv="Content-Language" content="pl">
<style>
.selection { position: absolute; left: 2cm; top: 2cm; width: 10cm; height: 5mm; visibility: hidden;
  z-index: 100; background-color: #EEEEFF; opacity: 0.6; border: 1px solid #6666FF; }
.mydiv { background-color: #EEEEEE; opacity: 0.6; }
.mydivsel { background-color: #FFAA77; opacity: 0.6; }
p { margin-top: 0mm; margin-bottom: 0mm; }
body { user-select: none; }
[contenteditable="true"] { user-select: text; }
</style></head>
<body id="mainwindow">
<div id="selection" name="selection" class="selection" wx="20" wy="20" wi="100" he="5" scaled="0"></div>
<div id="update" style="visibility: hidden"></div>
)";

} // namespace

QString ElementyStronyProjektanta(const ZrodloStronyProjektanta& zrodlo)
{
    QString html;
    // Positioned blocks without a z-index are painted in document order, so the graphics come
    // first to lie beneath the texts, and the data fields come last.
    const QList<XmlWezel> grafiki = GrafikiNaStronie(zrodlo.strona).Dzieci();
    for (qsizetype i = 0; i < grafiki.size(); ++i)
        html += BlokGrafiki(grafiki[i], static_cast<int>(i + 1), zrodlo);
    html += BlokiCzesci(StalePola(zrodlo.strona), u"itemp"_s, false, zrodlo);
    return html + BlokiCzesci(PolaDanych(zrodlo.strona), u"itemv"_s, true, zrodlo);
}

QString StronaEdycjiProjektanta(const ZrodloStronyProjektanta& zrodlo)
{
    return u"<html><head>\n"_s + NaglowekBezpieczenstwa() + QString::fromUtf8(GlowaStrony)
        + ElementyStronyProjektanta(zrodlo) + u"</body></html>\r\n"_s;
}

QString StronaWydrukuProjektanta(const ZrodloStronyProjektanta& zrodlo)
{
    // GlowaStrony is not used here, so its grey mydiv background and the selection div stay out of
    // the print, though data fields keep their class.
    return GlowaStronyWydruku() + ElementyStronyProjektanta(zrodlo) + u"</BODY></HTML>"_s;
}
