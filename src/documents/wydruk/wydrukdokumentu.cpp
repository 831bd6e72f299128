#include "documents/wydruk/wydrukdokumentu.h"

#include "core/wspolne/liczby.h"
#include "core/wspolne/teksty.h"
#include "documents/strona/obrazstrony.h"
#include "documents/strona/polastrony.h"
#include "documents/szablony/miaryczcionki.h"
#include "documents/szablony/stylpola.h"
#include "documents/szablony/szablon.h"
#include "documents/wydruk/tekstpolanahtml.h"

#include <QFileInfo>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

const QString KoniecWiersza = u"\r\n"_s;

QString Mm(double wartosc) { return LiczbaZKropka(wartosc) + u"mm; \r\n"_s; }

QString Polozenie(double lewo, double gora, double szerokosc, double wysokosc)
{
    return u"left:"_s + Mm(lewo) + u"top:"_s + Mm(gora) + u"width:"_s + Mm(szerokosc) + u"height:"_s
        + Mm(wysokosc);
}

// The function's name and its bracket stand together: a blank between them
// makes the declaration void, and a field's filler dashes would then run
// out of its box and through whatever stands below it.
QString Obciecie(double szerokosc, double wysokosc)
{
    return u"clip: rect(0mm "_s + LiczbaZKropka(szerokosc) + u"mm "_s + LiczbaZKropka(wysokosc)
        + u"mm 0mm);"_s;
}

// Graphics ----------------------------------------------------------------------

QString Grafika(
    const XmlWezel& graph, const UkladGrafiki& u, double lewo, double gora, const QString& katalogGalerii)
{
    const QString poczatek = u"<div style=\"position:absolute; \r\n"_s;
    const QString miejsce
        = Polozenie(lewo, gora, u.Szerokosc, u.Wysokosc) + Obciecie(u.Szerokosc, u.Wysokosc);
    const QString tresc = graph.Atrybut(u"content"_s);
    // A frame's border lies inside its box, as on the document's page, so
    // the clip of the box leaves all four of its sides.
    if (!GrafikaObrazem(graph))
        return poczatek + u"border: "_s + LiczbaZKropka(DlugoscMm(tresc)) + u"px solid black; \r\n"_s
            + u"box-sizing: border-box; \r\n"_s + miejsce + u"\"\r\n></div>\r\n"_s;
    const QString plik = PlikObrazuGalerii(katalogGalerii, tresc);
    if (plik.isEmpty() || !QFileInfo::exists(plik))
        return {};
    return poczatek + miejsce + u"\"\r\n><img src=\""_s
        + QUrl::fromLocalFile(plik).toString(QUrl::FullyEncoded)
        + u"\" height=\"100%\" width=\"100%\"/></div>\r\n"_s;
}

QString Grafiki(const XmlWezel& page, int uklad, double prawo, double dol, const QString& katalogGalerii)
{
    QString html;
    for (const XmlWezel& graph : GrafikiNaStronie(page).Dzieci()) {
        const UkladGrafiki u = CzytajUkladGrafiki(UkladElementu(graph, uklad));
        if (u.Widoczny)
            html += Grafika(graph, u, u.Lewo + prawo, u.Gora + dol, katalogGalerii);
    }
    return html;
}

// Texts ---------------------------------------------------------------------------

// The block of a text whose first baseline stands at the LAYF's top.
QString BlokTekstu(const QString& poczatek, const UkladPola& u, const MiaryCzcionki& miary, double prawo,
    double dol, const QString& akapit, const QString& tekst)
{
    return poczatek + Polozenie(u.Lewo + prawo, u.Linia + dol - miary.WzniesienieMm, u.Szerokosc, u.Wysokosc)
        + StylCzcionki(u) + KoniecWiersza + akapit + Obciecie(u.Szerokosc, u.Wysokosc) + KoniecWiersza
        + StylWyrownania(u) + u"\" \r\n>"_s + tekst + u"</div>\r\n"_s;
}

QString StalyTekst(const XmlWezel& field, const UkladPola& u, double prawo, double dol)
{
    return BlokTekstu(u"<div style=\"position:absolute; \r\n"_s, u,
        ZmierzCzcionke(u.Czcionka, u.RozmiarTekst), prawo, dol, {}, field.Atrybut(u"content"_s));
}

bool BezZmian(int typ) { return typ == 5 || typ == 6 || typ == 8 || typ == 9 || typ == 61; }

QString TekstDanych(const XmlWezel& field, const XmlWezel& layf, const QString& wartosc, bool duplikaty,
    const OtoczenieWydruku& otoczenie)
{
    const int typ = TypPola(field);
    QString tekst;
    if (typ == 60)
        tekst = duplikaty ? u"DUPLIKAT"_s : QString();
    else
        tekst = BezZmian(typ) ? wartosc : TekstPolaNaHtml(layf, wartosc, SzerokoscTekstuMm);
    tekst.replace(u"&lt;br&gt;"_s, u"<BR/>"_s, Qt::CaseInsensitive);
    return WstawTwardeSpacje(tekst, otoczenie.SlowaWiazace);
}

QString PoleDanych(const XmlWezel& layf, const QString& tekst, double prawo, double dol)
{
    const UkladPola u = CzytajUkladPola(layf);
    const MiaryCzcionki miary = ZmierzCzcionke(u.Czcionka, u.RozmiarTekst);
    return BlokTekstu(u"<div \r\nstyle=\"position:absolute; \r\n"_s, u, miary, prawo, dol,
        StylAkapitu(u, miary, LinieBezDlugosci::Przegladarki), tekst);
}

// Blocks ---------------------------------------------------------------------------

struct Bloki {
    const XmlDokument& dokument;
    const WyborWydrukuDokumentu& wybor;
    const OtoczenieWydruku& otoczenie;
    int szerokosc = 0; // W
    int wysokosc = 0; // H
    int ostatni = 0; // the number of blocks
    int dodane = 0;
    QString html;

    // The block is 5 mm shorter than the page, so that no printer's margin
    // pushes it onto a second sheet.
    QString Otwarcie(int szerokoscBloku)
    {
        const QString wymiary = u"left: 0mm; top: 0mm; width:"_s + QString::number(szerokoscBloku)
            + u"mm; height:"_s + QString::number(wysokosc - 5) + u"mm"_s;
        if (++dodane == ostatni)
            return u"<DIV style=\"position: relative; "_s + wymiary + u"\">"_s;
        return u"<DIV STYLE=\"page-break-after: always; position: relative; "_s + wymiary
            + (wybor.A3 ? u" \">"_s : u"\">"_s);
    }

    QString Strona(int osoba, int strona, double lewo)
    {
        return BudujWydrukStrony(
            dokument, osoba, strona, wybor.Uklad, lewo, wybor.Dol, wybor.Duplikaty, otoczenie);
    }

    void StronaA4(int osoba, int numer)
    {
        html += Otwarcie(szerokosc) + Strona(osoba, numer - 1, wybor.Prawo) + u"</DIV>"_s;
    }

    // Sheet 1 holds pages 4 and 1, sheet 2 pages 2 and 3, as they are
    // folded into one another.
    void ArkuszA3(int osoba, int arkusz)
    {
        const int lewa = arkusz == 1 ? 3 : arkusz == 2 ? 1 : -1;
        const int prawa = arkusz == 1 ? 0 : arkusz == 2 ? 2 : -1;
        html += Otwarcie(wybor.Pomiedzy + 2 * szerokosc) + Strona(osoba, lewa, wybor.Prawo)
            + Strona(osoba, prawa, wybor.Prawo + szerokosc + wybor.Pomiedzy) + u"</DIV>"_s;
    }

    void Dodaj(int osoba, int numer) { wybor.A3 ? ArkuszA3(osoba, numer) : StronaA4(osoba, numer); }
};

} // namespace

QString GlowaStronyWydruku()
{
    // The page is built from templates and documents that other people
    // made: no script of theirs runs (the body's own handlers included),
    // nothing is fetched from outside the machine or sent anywhere.
    //
    // Every page prints at the template's millimetres from the sheet's
    // corner, at full size. The body has no margin of the browser's own,
    // which would put the first page 8 pixels lower and all of them 8
    // pixels further right. What reaches past the sheet's right edge (a
    // correction to the right, the gap between the pages of an A3 sheet, a
    // field moved past the edge) is cut there, for the engine would
    // otherwise shrink every page until all of it fits. The body cuts it and
    // holds the designer's fields, which are placed from it; the rule of the
    // html keeps the body's rule to the body instead of the window, where it
    // would cut nothing.
    static const QStringList linie { u"<html>"_s, u"<head>"_s,
        u"<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; base-uri 'none'; "
        u"form-action 'none'; img-src file:; style-src 'unsafe-inline'\">"_s,
        u"<meta http-equiv=\"Content-Language\" content=\"pl\">"_s,
        u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"_s, u"</head>"_s,
        u"<STYLE type=\"text/css\">"_s, u"<!--"_s, u"p            { margin-top: 0;"_s,
        u"               margin-bottom: 0;"_s, u"             }"_s, u"html         { overflow-x: clip; }"_s,
        u"body         { margin: 0;"_s, u"               position: relative;"_s,
        u"               overflow-x: clip;"_s, u"             }"_s, u"-->"_s, u"</Style>"_s,
        u"<body id=\"mainwindow\" ondragstart=\"return false\""_s,
        u"      oncontextmenu=\"return false\" edited=\"\" changed=\"\">"_s, QString() };
    return linie.join(KoniecWiersza) + KoniecWiersza;
}

QString BudujWydrukStrony(const XmlDokument& dokument, int osoba, int strona, int uklad, double prawo,
    double dol, bool duplikaty, const OtoczenieWydruku& otoczenie)
{
    const WezlySzablonu w = Wezly(dokument);
    if (strona < 0 || strona >= w.Strony.LiczbaDzieci())
        return {};
    const XmlWezel page = w.Strony.Dziecko(strona);
    QString html;
    if (UkladPelny(IdentyfikatorUkladu(w.Uklady.Dziecko(uklad))))
        html += Grafiki(page, uklad, prawo, dol, otoczenie.KatalogGalerii);
    for (const XmlWezel& field : StalePola(page).Dzieci()) {
        const UkladPola u = CzytajUkladPola(UkladElementu(field, uklad));
        if (u.Widoczny)
            html += StalyTekst(field, u, prawo, dol);
    }
    for (const XmlWezel& field : PolaDanych(page).Dzieci()) {
        const XmlWezel layf = UkladElementu(field, uklad);
        if (!CzytajUkladPola(layf).Widoczny)
            continue;
        const QString wartosc = HtmlWartosci(layf, WartoscPola(w.Osoby, osoba, field).Tekst());
        html += PoleDanych(layf, TekstDanych(field, layf, wartosc, duplikaty, otoczenie), prawo, dol);
    }
    return html;
}

QString StronaWydrukuDokumentow(
    const XmlDokument& dokument, const WyborWydrukuDokumentu& wybor, const OtoczenieWydruku& otoczenie)
{
    const WezlySzablonu w = Wezly(dokument);
    const int numery = wybor.Do - wybor.Od + 1;
    if (wybor.Uklad < 0 || wybor.Uklad >= w.Uklady.LiczbaDzieci() || wybor.Osoby.isEmpty() || numery < 1)
        return {};
    Bloki bloki { .dokument = dokument,
        .wybor = wybor,
        .otoczenie = otoczenie,
        .szerokosc = TekstNaLiczbe(w.Dokument.Atrybut(u"width"_s), 0),
        .wysokosc = TekstNaLiczbe(w.Dokument.Atrybut(u"height"_s), 0),
        .ostatni = static_cast<int>(wybor.Osoby.size()) * numery,
        .dodane = 0,
        .html = {} };
    if (wybor.WgDokumentow) {
        for (int osoba : wybor.Osoby)
            for (int numer = wybor.Od; numer <= wybor.Do; ++numer)
                bloki.Dodaj(osoba, numer);
    } else {
        for (int numer = wybor.Od; numer <= wybor.Do; ++numer)
            for (int osoba : wybor.Osoby)
                bloki.Dodaj(osoba, numer);
    }
    return GlowaStronyWydruku() + bloki.html + u"</BODY></HTML>"_s;
}

// The print dialog's lists -------------------------------------------------------------

QStringList OpisyUkladowDoDruku(const XmlDokument& dokument)
{
    const QList<XmlWezel> uklady = Wezly(dokument).Uklady.Dzieci();
    QStringList opisy;
    for (const XmlWezel& layl : uklady) {
        const int id = IdentyfikatorUkladu(layl);
        if (UkladPelny(id)) {
            opisy << u"Kompletne, "_s + layl.Tekst();
            continue;
        }
        QString pelny;
        for (const XmlWezel& inny : uklady)
            if (inny.Atrybut(u"id"_s) == QString::number(UkladPelnyDla(id))) {
                pelny = inny.Tekst();
                break;
            }
        opisy << layl.Tekst() + u", "_s + pelny;
    }
    return opisy;
}

QList<OsobaDoDruku> OsobyDoDruku(const XmlDokument& dokument, int uklad)
{
    const WezlySzablonu w = Wezly(dokument);
    const XmlWezel layl = w.Uklady.Dziecko(uklad);
    QList<OsobaDoDruku> osoby;
    if (!layl)
        return osoby;
    const QString id = QString::number(UkladPelnyDla(IdentyfikatorUkladu(layl)));
    for (const XmlWezel& person : w.Osoby.Dzieci())
        if (person.Atrybut(u"id"_s) == id)
            osoby.append({ person.Pozycja(), person.Atrybut(u"desc"_s) });
    return osoby;
}

bool A3Dozwolone(const XmlDokument& dokument) { return Wezly(dokument).Strony.LiczbaDzieci() > 2; }

int NajwiekszaStronaZakresu(const XmlDokument& dokument, bool a3)
{
    return a3 ? 2 : Wezly(dokument).Strony.LiczbaDzieci();
}

// The content printout ----------------------------------------------------------------

namespace {

// The value as the printout's text; a field the document has but the
// pupil left empty shows as dashes, one the document lacks as nothing.
QString WartoscPolaDoTresci(const XmlDokument& dokument, int osoba, int typ)
{
    const QList<XmlWezel> pola = PolaTypu(dokument, typ);
    if (pola.isEmpty())
        return {};
    const XmlWezel field = pola.first();
    const QString html
        = HtmlWartosci(UkladElementu(field, 0), WartoscPola(Wezly(dokument).Osoby, osoba, field).Tekst());
    const QString tekst = ZamienBrNaCrLf(UsunAkapity(html)).trimmed();
    return tekst.isEmpty() ? QString(14, u'-') : tekst;
}

// The birth phrase: with the nominative field the place as it is, else
// what follows "w": "e Wrocławiu" after "w" reads "we Wrocławiu", any other
// place gets its blank.
QString MiejsceUrodzenia(const XmlDokument& dokument, int osoba)
{
    if (MaPoleTypu(dokument, 71))
        return u", "_s + WartoscPolaDoTresci(dokument, osoba, 71);
    const QString miejsce = WartoscPolaDoTresci(dokument, osoba, 14);
    return u" w"_s + (miejsce.startsWith(u"e "_s) ? miejsce : u" "_s + miejsce);
}

QString DataUrodzenia(const XmlDokument& dokument, int osoba)
{
    if (MaPoleTypu(dokument, 73))
        return u", ur. "_s + WartoscPolaDoTresci(dokument, osoba, 73).chopped(3);
    return u", ur. "_s + WartoscPolaDoTresci(dokument, osoba, 12) + u" "_s
        + WartoscPolaDoTresci(dokument, osoba, 13);
}

struct Opis {
    int typ;
    const char16_t* naglowek;
};
constexpr Opis OpisyTresci[] {
    { 101, u"RELIGIA/ETYKA: " },
    { 90, u"OCENA OPISOWA ZACHOWANIA: <BR/>" },
    { 91, u"OCENA OPISOWA Z ZAJĘĆ OBOWIĄZKOWYCH: <BR/>" },
    { 93, u"OCENA OPISOWA Z ZAJĘĆ DODATKOWYCH: <BR/>" },
    { 94, u"INDYWIDUALNY PROGRAM LUB TOK NAUKI: <BR/>" },
    { 92, u"SZCZEGÓLNE OSIĄGNIĘCIA: <BR/>" },
};

} // namespace

QString DataZTypuRaportu(const QString& typ) { return typ.section(u'|', 2, 2); }

QString TrescDokumentu(
    const XmlDokument& dokument, int osoba, const QString& dataRaportu, const QString& oceniajacy)
{
    QString tresc = u"<P>DATA SPORZĄDZENIA OCENY: "_s + ZnakiHtml(dataRaportu) + u"<BR/><BR/>"_s
        + u"OCENIANA OSOBA: "_s + WartoscPolaDoTresci(dokument, osoba, 10) + DataUrodzenia(dokument, osoba)
        + MiejsceUrodzenia(dokument, osoba) + u", woj. "_s + WartoscPolaDoTresci(dokument, osoba, 15)
        + u"<BR/><BR/>"_s;
    for (const Opis& opis : OpisyTresci)
        if (MaPoleTypu(dokument, opis.typ))
            tresc += QString::fromUtf16(opis.naglowek) + WartoscPolaDoTresci(dokument, osoba, opis.typ)
                + u"<BR/><BR/>"_s;
    return tresc + u"OCENIAJĄCY: "_s + ZnakiHtml(oceniajacy) + u"<BR/></P>"_s;
}

QString TrescDokumentow(const XmlDokument& dokument, const QString& dataRaportu, const QString& oceniajacy)
{
    QStringList tresci;
    for (int osoba = 0; osoba < Wezly(dokument).Osoby.LiczbaDzieci(); ++osoba)
        tresci << TrescDokumentu(dokument, osoba, dataRaportu, oceniajacy);
    return tresci.join(u"</P><P STYLE=\"page-break-after: always\"></P><P>"_s);
}
