/*
 * Builds the HTML of the group's printouts as strings: the summary classification, the profiles,
 * the text of a report for chosen pupils and the personal-data reports. The first two draw each
 * bar as a picture, store it and put the name they get back into an img tag, so making the text
 * also writes images. WydrukKlasyfikacji collects scales and counts while it walks the branch
 * tree, and its legend depends on that walk having been made. Printouts for several pupils are
 * parted by PodzialStrony.
 */
#include "group/wydrukigrupy.h"

#include "controls/siatkaprofilu.h"
#include "controls/siatkastatystyk.h"
#include "core/slowniki/slowniki.h"
#include "core/wspolne/teksty.h"
#include "core/wydruk/obrazkiwydruku.h"
#include "core/xml/dokument.h"
#include "group/ocenianie/wyniki.h"
#include "group/stangrupy.h"

#include <QPainter>

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString Tabela = QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\">");
const QString SzerokaTabela
    = QStringLiteral("<table border=\"0\" width=\"1500\" cellspacing=\"0\" cellpadding=\"0\">");
const QString PodzialStrony = QStringLiteral("<P STYLE=\"page-break-after: always\">&nbsp;</P>");

QString Nazwa(const XmlWezel& wezel) { return ZnakiHtml(wezel.Atrybut(QStringLiteral("NAZWA"))); }

QString Obrazek(const QString& nazwa)
{
    return QStringLiteral("<img src=\"") + nazwa + QStringLiteral("\"/>");
}

// The classification summary ---------------------------------------------------

class WydrukKlasyfikacji {
public:
    // Both arguments are kept as references, so the state and the options must outlive this
    // object.
    WydrukKlasyfikacji(const TStanGrupy& stan, const OpcjeKlasyfikacji& opcje)
        : stan(stan)
        , opcje(opcje)
    {
    }

    // Writes the rows of the branch before those of its sub-branches, so a summary stands above
    // its parts. Each level adds one blockquote pair around the name: the root has none, a branch
    // at depth 2 has two. Every branch shown counts its whole subtree afresh, so a deep branch is
    // counted again for each ancestor.
    void Galaz(const XmlWezel& galaz, const QString& otwarcie, const QString& zamkniecie, int glebokosc)
    {
        Wiersze(galaz, otwarcie, zamkniecie, glebokosc);
        const XmlWezel p = ZnajdzWezelWgId(WezelPTY(galaz), stan.BiezacyPoziom);
        // The descent goes on just below a branch marked "N" at the current level; one with
        // another mark, or with no entry for the level, is the last one shown on its path.
        if (p.isNull() || p.Atrybut(QStringLiteral("OST")) != QLatin1String("N"))
            return;
        for (const XmlWezel& podgalaz : WezlyGL(galaz))
            Galaz(podgalaz, otwarcie + QStringLiteral("<blockquote>"),
                QStringLiteral("</blockquote>") + zamkniecie, glebokosc + 1);
    }

    // Lists the scales in the order the walk met them, so it has to run after Galaz; before it the
    // list is empty. Number k + 1 is the same one Pasek draws on the bars. A scale is listed once
    // a branch uses it, even if no score was counted on it.
    QString Legenda() const
    {
        QString html = QStringLiteral("<p>Legenda:</p>") + CrLf;
        for (qsizetype k = 0; k < skale.size(); ++k) {
            WczytanaSkala skala;
            WczytajSkale(skala, stan.WezelSKALE, skale.at(k));
            html += QStringLiteral("<p>Skala ") + QString::number(k + 1) + QStringLiteral(": od ")
                + QString::number(skala.PDolSkali) + QStringLiteral(" do ")
                + QString::number(skala.PGoraSkali) + QStringLiteral(" pkt.") + Tabela;
            const int n = skala.StopnieSkali.Liczba();
            for (int s = 0; s < n; ++s) {
                const QString obrazek
                    = ZapiszObrazekWydruku(QStringLiteral("leg"), BitmapaLegendy(QRect(0, 0, 40, 20), s, n));
                html += QStringLiteral("<tr><td width=\"60\" align=\"center\">") + Obrazek(obrazek)
                    + QStringLiteral("</td><td><p>") + ZnakiHtml(skala.StopnieSkali.Tekst(s))
                    + QStringLiteral(" (do ") + QString::number(skala.StopnieSkali.Info(s)->Wartosc)
                    + QStringLiteral(" pkt.)</p></td></tr>");
            }
            html += QStringLiteral("</table><p><br/></p>");
        }
        return html;
    }

    QString wiersze;

private:
    // Gives one row for each scale that has counts in the subtree, so a branch whose parts use two
    // scales appears twice under the same name, and one without counted scores not at all.
    void Wiersze(const XmlWezel& galaz, const QString& otwarcie, const QString& zamkniecie, int glebokosc)
    {
        // Only the counts start anew; the scales stay, so their numbers hold for the whole
        // printout. If the root met scales A and B, a later branch that uses B alone still gets a
        // bar numbered 2.
        for (QString& licznik : liczniki)
            licznik = QStringLiteral("x"); // not met in this subtree
        // Has to finish before the loop below, since it may add scales and with them entries in
        // the counts.
        Poddrzewo(galaz);
        // Depths 0 and 1, the root and its direct sub-branches, are set in bold.
        const QString pogrubienie = glebokosc <= 1 ? QStringLiteral("<b>") : QString();
        const QString koniecPogrubienia = glebokosc <= 1 ? QStringLiteral("</b>") : QString();
        for (qsizetype k = 0; k < skale.size(); ++k) {
            const QString& licznik = liczniki.at(k);
            if (licznik == QLatin1String("x") || SameZera(licznik))
                continue;
            wiersze += QStringLiteral("<tr><td width=\"340\" align=\"right\"><p> ")
                + Obrazek(ZapiszObrazekWydruku(QStringLiteral("linia_"), Pasek(licznik, int(k))))
                + QStringLiteral("</p></td><td><p>") + pogrubienie + otwarcie + Nazwa(galaz) + zamkniecie
                + koniecPogrubienia + QStringLiteral("</p></td></tr>");
        }
    }

    QImage Pasek(const QString& licznik, int k) const
    {
        QImage obraz = BitmapaPaska(QRect(0, 0, 300, 20), licznik, true, opcje.okno);
        if (opcje.numerujSkale) {
            // The width is taken from the number of scales in SKALE, not from those met so far, so
            // the number icons are equally wide on every bar.
            const int szerokosc = SzerokoscIkonSkal(stan.WezelSKALE.LiczbaDzieci(), opcje.font);
            // The painter lives in this block alone: it has to be finished with the image before
            // the image is returned.
            QPainter p(&obraz);
            p.drawImage(5, 3, IkonaNumeruSkali(k + 1, szerokosc, opcje.font, opcje.kolory));
        }
        return obraz;
    }

    // Adds up the counts of the branch and of what lies below it, and turns back wherever Policz
    // says there is nothing further to count.
    void Poddrzewo(const XmlWezel& galaz)
    {
        if (!Policz(galaz))
            return;
        for (const XmlWezel& podgalaz : WezlyGL(galaz))
            Poddrzewo(podgalaz);
    }

    // Counts the branch's own scores into its scale and tells whether to look below it. No entry
    // for the current level gives false, a branch marked "N" gives true without counting, and any
    // other gives true once at least one score was counted.
    bool Policz(const XmlWezel& galaz)
    {
        const XmlWezel p = ZnajdzWezelWgId(WezelPTY(galaz), stan.BiezacyPoziom);
        if (p.isNull())
            return false;
        if (p.Atrybut(QStringLiteral("OST")) == QLatin1String("N"))
            return true;
        const QString idSkali = p.Atrybut(QStringLiteral("SO"));
        qsizetype k = skale.indexOf(idSkali);
        // skale, stopnie and liczniki are parallel lists: index k means the same scale in each, so
        // a new scale must be added to all three together.
        if (k < 0) {
            skale.append(idSkali);
            stopnie.append(StopnieSkaliWgId(stan.WezelSKALE, idSkali));
            liczniki.append(QStringLiteral("x"));
            k = skale.size() - 1;
        }
        // Taken after the appends above, which may move the list's items and would leave an
        // earlier reference dangling.
        QString& licznik = liczniki[k];
        // The first branch met on this scale turns the "x" mark into a row of zeros, one for each
        // degree, on which ZliczStopnie can count.
        if (licznik == QLatin1String("x"))
            licznik = ZeraStopni(stopnie.at(k).Liczba());
        bool liczy = false;
        // The assessment is found by its position among the branch's OCY nodes. QList::value gives
        // a default node for a position outside the list, where at() must not be called.
        for (const XmlWezel& os : WezlyOCY(galaz).value(stan.IndeksOceny).Dzieci()) {
            if (!OsLiczySie(os))
                continue;
            licznik = ZliczStopnie(licznik, os.Atrybut(QStringLiteral("PY")), stopnie.at(k));
            liczy = true;
        }
        return liczy;
    }

    const TStanGrupy& stan;
    const OpcjeKlasyfikacji& opcje;
    // The scales met, in order, with their degrees and this subtree's counts.
    QStringList skale;
    QList<ListaTekstow> stopnie;
    QStringList liczniki;
};

// The profiles ---------------------------------------------------------------------

QString WierszProfiluHtml(const QString& obrazek, const WierszDrzewaProfilu& w)
{
    const QString pogrubienie = w.glebokosc <= 1 ? QStringLiteral("<b>") : QString();
    const QString koniecPogrubienia = w.glebokosc <= 1 ? QStringLiteral("</b>") : QString();
    // A depth of 3 opens and closes three blockquotes; a depth of 0 repeats nothing and leaves the
    // name flush left.
    return QStringLiteral("<tr><td width=\"310\" >") + Obrazek(obrazek) + QStringLiteral("</td><td><p>")
        + QStringLiteral("<blockquote>").repeated(w.glebokosc) + pogrubienie + Nazwa(w.galaz)
        + koniecPogrubienia + QStringLiteral("</blockquote>").repeated(w.glebokosc)
        + QStringLiteral("</p></td></tr>");
}

// Returns bare table rows, for the caller to put inside a table that it opens and closes itself.
QString LegendaProfilu(const TStanGrupy& stan, const RysownikProfilu& rysownik)
{
    QString html;
    // Starts at 1: position 0 of Scales is left out of the legend, and k serves directly as the
    // printed number.
    for (int k = 1; k < rysownik.Scales.Liczba(); ++k) {
        const TScale& skala = rysownik.Scales.Skala(k);
        html += QStringLiteral("<tr><td><p>Skala ") + QString::number(k) + QStringLiteral(":</p></td><td><p>")
            + ZnakiHtml(skala.Nazwa) + QStringLiteral("</p></td></tr>");
        // Scale k of the drawing is child k - 1 of SKALE, so Scales must follow the order of SKALE
        // or the bands get another scale's names.
        const XmlWezel so = stan.WezelSKALE.Dziecko(k - 1);
        // There is one band fewer than entries in Progi: with 4 entries j runs over 0, 1 and 2,
        // drawn as bands 1, 2 and 3 and named by children 0, 1 and 2 of the scale.
        for (int j = 0; j + 1 < skala.Progi.size(); ++j) {
            const QString obrazek = ZapiszObrazekWydruku(
                QStringLiteral("leg"), rysownik.BitmapaPasmaSkali(j + 1, k, QRect(0, 0, 40, 20)));
            html += QStringLiteral("<tr><td width=\"50\">") + Obrazek(obrazek)
                + QStringLiteral("</td><td><p>") + ZnakiHtml(so.Dziecko(j).Tekst())
                + QStringLiteral("</p></td></tr>");
        }
        html += QStringLiteral("<tr><td><p><br/><p></td></tr>");
    }
    return html;
}

} // namespace

QString HtmlKlasyfikacji(const TStanGrupy& stan, const OpcjeKlasyfikacji& opcje)
{
    QString html = QStringLiteral("<center>Klasyfikacja zbiorcza</center>") + CrLf + CrLf
        + QStringLiteral("<p><B>Grupa:</B> ") + ZnakiHtml(stan.WezelGRUPA.Atrybut(QStringLiteral("NAZWA")))
        + CrLf + QStringLiteral("<B>Ocena:</B> ") + ZnakiHtml(opcje.nazwaOceny) + QStringLiteral("</p>")
        + CrLf + QStringLiteral("<p><B>Klasyfikacja sumaryczna:</B></P>") + SzerokaTabela;
    WydrukKlasyfikacji wydruk(stan, opcje);
    // The walk fills both the rows and the list of scales, so it comes before either is read
    // below.
    wydruk.Galaz(stan.WezelKorzenia, QString(), QString(), 0);
    return html + wydruk.wiersze + QStringLiteral("</table><p><br/></p>") + CrLf + wydruk.Legenda();
}

// A null `osoba` asks for the group's own profile, which shows the group's results whatever
// `naTleGrupy` says. The pictures are stored along the way, so each call writes one for each row
// besides those of the legend.
QString ProfilOsobyHtml(
    const TStanGrupy& stan, const OpcjeWydrukuProfilu& opcje, const WierszOsoby* osoba, bool naTleGrupy)
{
    const bool grupa = osoba == nullptr;
    QString html = grupa
        ? QStringLiteral("<p><b>Profil grupy</b></p>")
        : QStringLiteral("<p>") + ZnakiHtml(osoba->imiona + QLatin1Char(' ') + osoba->nazwisko)
            + QStringLiteral(" - <b>profil osiągnięć</b></p>");
    html += QStringLiteral("<p><br/><br/><br/></p>") + SzerokaTabela;
    // The group's profile has no pupil of its own, so its rows take their scales as they are for
    // the current pupil.
    const QString idSkal = grupa ? opcje.idBiezacejOsoby : osoba->id;
    for (qsizetype i = 0; i < opcje.wiersze.size(); ++i) {
        const XmlWezel galaz = opcje.wiersze.at(i).galaz;
        const int ocena = opcje.profil.ocena;
        // The cell is made of the group's result, the pupil's result and the scale, in that order.
        // A result this profile does not show is passed as "-1": the first for a pupil without the
        // group behind, the second for the group's profile.
        const QString komorka
            = KomorkaProfilu(naTleGrupy || grupa ? SredniWynikGrupy(galaz, ocena) : QStringLiteral("-1"),
                grupa ? QStringLiteral("-1") : WynikOsoby(galaz, ocena, osoba->id),
                SkalaWierszaProfilu(galaz, opcje.profil, idSkal));
        // The position in `wiersze` is also the row number given to the drawing, so both must hold
        // the same rows in the same order.
        const QImage obraz
            = opcje.rysownik->BitmapaWiersza(int(i), QRect(0, 0, 300, 20), komorka, opcje.font);
        html += WierszProfiluHtml(ZapiszObrazekWydruku(QStringLiteral("linia"), obraz), opcje.wiersze.at(i));
    }
    html += QStringLiteral("</table><p><br/><br/></p><p><b>Legenda:</b></p>") + Tabela
        + LegendaProfilu(stan, *opcje.rysownik);
    // The legend explains just the bars this profile has: the personal one for a pupil, the
    // group's one for the group or for a pupil shown against it.
    if (!grupa)
        html += QStringLiteral("<tr><td><img src=\"legnieb.jpg\"/></td><td><p>wynik osobisty</p></td></tr>");
    if (grupa || naTleGrupy)
        html += QStringLiteral("<tr><td><img src=\"legszar.jpg\"/><td><p>wynik grupy</p></td></tr>");
    html += QStringLiteral("</table>");
    const QRect legenda(0, 0, 40, 20);
    // These two pictures have fixed names, used by the img tags above, and are written again at
    // every call. The cell's first field is the group's and the second the pupil's, so "0|88|"
    // draws the personal bar and "88|0|" the group's.
    ZapiszStalyObrazekWydruku(QStringLiteral("legnieb.jpg"),
        opcje.rysownik->BitmapaWiersza(0, legenda, QStringLiteral("0|88|"), opcje.font));
    ZapiszStalyObrazekWydruku(QStringLiteral("legszar.jpg"),
        opcje.rysownik->BitmapaWiersza(0, legenda, QStringLiteral("88|0|"), opcje.font));
    return html;
}

// Joins the pupils' profiles in list order, each on a page of its own. An empty list gives just
// the opening blank paragraph, with no call of `postep`.
QString ProfileWszystkichHtml(const TStanGrupy& stan, const OpcjeWydrukuProfilu& opcje,
    const QList<WierszOsoby>& osoby, bool naTleGrupy, const std::function<void(int)>& postep)
{
    QString html = QStringLiteral("<p>&nbsp;</p>");
    for (qsizetype i = 0; i < osoby.size(); ++i) {
        // The callback may be empty. It hears the share done before each pupil, so with 4 pupils
        // it gets 0, 25, 50 and 75, and 100 is not reported.
        if (postep)
            postep(int(i * 100 / osoby.size()));
        // The break stands before every profile but the first, so no blank page follows the last
        // one.
        if (i > 0)
            html += PodzialStrony;
        html += ProfilOsobyHtml(stan, opcje, &osoby.at(i), naTleGrupy);
    }
    return html;
}

// The result is a fragment for the inside of an open paragraph: it starts by closing that one and
// leaves its own last one open for the caller to close. Line ends are first brought to LF and then
// to CR LF, so an entry with either kind ends up the same, without doubled CRs.
QString HtmlRaportuGrupy(const XmlWezel& korzenRaportu, const QList<int>& pozycjeOsob)
{
    QString html = QStringLiteral("</P><HR/><P>");
    for (qsizetype i = 0; i < pozycjeOsob.size(); ++i) {
        // The entry of a pupil is the one at the pupil's place: its ID is
        // never what finds it.
        const XmlWezel wpis = pozycjeOsob.at(i) < 0 ? XmlWezel() : korzenRaportu.Dziecko(pozycjeOsob.at(i));
        // A negative position, or one with no entry in the report, adds neither text nor page
        // break.
        if (wpis.isNull())
            continue;
        // Entries come with CR LF from the builder and with LF alone through the parser.
        html += ZamienLfNaCrLf(ZnakiHtml(wpis.Tekst()).replace(CrLf, QStringLiteral("\n")));
        if (i + 1 < pozycjeOsob.size())
            html += QStringLiteral("</P>") + PodzialStrony + QStringLiteral("<P>");
    }
    return html;
}

// The personal-data reports -----------------------------------------------------------

namespace {

// An attribute of the pupil's, escaped; an empty one reads "brak danych"
// when the report says so of a missing value.
QString Dana(const XmlWezel& osoba, const char* atrybut, bool brakDanych = false)
{
    const QString wartosc = osoba.Atrybut(QLatin1String(atrybut));
    // The test is on the raw value, before escaping. Without the flag a missing value comes out as
    // an empty string.
    if (brakDanych && wartosc.isEmpty())
        return QStringLiteral("brak danych");
    return ZnakiHtml(wartosc);
}

QString Pozycja(const QString& tytul, const QString& wartosc)
{
    // Both texts go in unescaped: the title may carry markup, such as the <BR/> in one of them, so
    // a caller must escape any value that comes from data.
    return QStringLiteral("<LI>") + tytul + QStringLiteral(": <I>") + wartosc + QStringLiteral("</I></LI>");
}

// The legal ground of the report and whom it is on.
QString OsobaRaportu(const XmlWezel& osoba)
{
    // Surname and PESEL are asked for without the flag, so when missing they stay blank here
    // instead of reading "brak danych".
    return QStringLiteral(
               "<P><B>Raport sporządzony na podstawie § 7.3 Rozporządzenia Ministra Spraw Wewnętrznych "
               "i&nbsp;Administracji z&nbsp;dnia 29 kwietnia 2004&nbsp;r. w&nbsp;sprawie dokumentacji "
               "przetwarzania danych osobowych oraz warunków technicznych i&nbsp;organizacyjnych, jakim "
               "powinny odpowiadać urządzenia i&nbsp;systemy informatyczne służące do przetwarzania danych "
               "osobowych.</B></P><P/><BR/><BR/><P/><P>Sporządzono dla:</P><P/><BR/><P/><P>Imię: <I>")
        + ZnakiHtml(WierszDlaOsoby(osoba).imiona.trimmed()) + QStringLiteral("</I></P><P>Nazwisko: <I>")
        + Dana(osoba, "NA") + QStringLiteral("</I></P><P>PESEL: <I>") + Dana(osoba, "PE")
        + QStringLiteral("</I></P><P/><BR/><BR/><P/>");
}

// What the rules ask to be told of the data, and of the report itself.
QString InformacjeRaportu(const XmlWezel& osoba, const SporzadzenieRaportu& sporzadzenie)
{
    // The entry date alone among the pupil's values is left blank when missing; the four after it
    // read "brak danych". The last three items come from `sporzadzenie` and a fixed text, not from
    // the pupil's record.
    return QStringLiteral("<P>Informacje, o których mowa w § 7. 1. rozporządzenia: <UL>")
        + Pozycja(QStringLiteral("data pierwszego wprowadzenia danych do systemu"), Dana(osoba, "DW"))
        + Pozycja(QStringLiteral("użytkownik wprowadzający dane osobowe do systemu"), Dana(osoba, "UZ", true))
        + Pozycja(QStringLiteral("źródło danych"), Dana(osoba, "ZR", true))
        + Pozycja(QStringLiteral("informacje o odbiorcach, w rozumieniu art. 7 pkt 6 ustawy"),
            Dana(osoba, "OD", true))
        + Pozycja(QStringLiteral("informacje o wyrażonym sprzeciwie, o którym mowa w art. 32 ust. 1 pkt 8 "
                                 "Ustawy z dnia<BR/>29 sierpnia 1997 r. o ochronie danych osobowych"),
            Dana(osoba, "SP", true))
        + Pozycja(QStringLiteral("data sporządzenia raportu"), TekstDaty(sporzadzenie.dzien))
        + Pozycja(QStringLiteral("użytkownik sporządzający raport"), ZnakiHtml(sporzadzenie.uzytkownik))
        + Pozycja(QStringLiteral("system informatyczny, za pomocą którego raport został sporządzony"),
            QStringLiteral("Tervina Stelvar"))
        + QStringLiteral("</UL></P>");
}

// Both public functions below go through here, so a pupil's report reads the same printed alone or
// with the others.
QString RaportOsoby(const XmlWezel& osoba, const SporzadzenieRaportu& sporzadzenie)
{
    return OsobaRaportu(osoba) + InformacjeRaportu(osoba, sporzadzenie);
}

} // namespace

QString RaportDanychOsobowych(
    const XmlWezel& osoby, const QString& idOsoby, const SporzadzenieRaportu& sporzadzenie)
{
    // An id that no pupil has gives an empty string, not a report with blank fields.
    const XmlWezel osoba = ZnajdzWezelWgId(osoby, idOsoby);
    return osoba.isNull() ? QString() : RaportOsoby(osoba, sporzadzenie);
}

QString RaportyDanychOsobowych(const XmlWezel& osoby, const SporzadzenieRaportu& sporzadzenie)
{
    QStringList raporty;
    for (const XmlWezel& osoba : osoby.Dzieci())
        raporty.append(RaportOsoby(osoba, sporzadzenie));
    // Joining puts a break between reports and none after the last; with no pupils the result is
    // empty.
    return raporty.join(PodzialStrony);
}
