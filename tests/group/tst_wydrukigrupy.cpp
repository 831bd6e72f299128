/*
 * Builds small groups of pupils, has each printout function turn them into HTML and checks the
 * text against what the tree held. A test makes its own G, writes names, scores and chosen phrases
 * into its XML nodes, and then calls a printout with g.stan or a node of it. The bars of the
 * classification and profile pages are picture files in Program().KatalogTymczasowy, which the
 * pages name in src attributes; the helpers at the top read those names back and load the files.
 * Names with markup characters go through the printouts, so that a missed escape shows in the
 * compared text.
 */
#include "testsrodowisko.h"

#include "controls/siatkaprofilu.h"
#include "core/program/srodowisko.h"
#include "core/slowniki/slowniki.h"
#include "group/statystyki/zalecenia.h"
#include "group/wydrukigrupy.h"
#include "grupastatystyk.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

using G = GrupaStatystyk;

namespace {

// Holds a tag, an ampersand and an unclosed script tag at once. Escaped it reads
// &lt;b&gt;X&lt;/b&gt;&amp;&lt;script&gt;, so a page that contains the raw form has put a name in
// without escaping it.
const QString Podstepna = u"<b>X</b>&<script>"_s;

// The picture files a page names, in order.
QStringList Obrazki(const QString& html)
{
    QStringList nazwy;
    // Group 1 is the text up to the next quotation mark. The plus needs at least one character, so
    // an empty src is not listed.
    static const QRegularExpression src(u"src=\"([^\"]+)\""_s);
    for (auto it = src.globalMatch(html); it.hasNext();)
        nazwy.append(it.next().captured(1));
    return nazwy;
}

// A page with no pictures gives false, because all_of alone would be true for an empty list.
// QFileInfo::size() is 0 for a missing file, so the one comparison covers both a missing and an
// empty picture.
bool WszystkieObrazkiSa(const QString& html)
{
    const QStringList nazwy = Obrazki(html);
    return !nazwy.isEmpty() && std::all_of(nazwy.begin(), nazwy.end(), [](const QString& n) {
        // The directory and the name are joined as they are, with no separator added between them.
        return QFileInfo(Program().KatalogTymczasowy + n).size() > 0;
    });
}

// The mean difference of two pictures of one size, per channel.
double Roznica(const QImage& a, const QImage& b)
{
    // One common format makes the channels comparable whatever format each file was loaded in. The
    // loops take their bounds from the first picture, so both must have the same size.
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double suma = 0;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i) {
            const QColor c = x.pixelColor(i, j), d = y.pixelColor(i, j);
            suma += std::abs(c.red() - d.red()) + std::abs(c.green() - d.green())
                + std::abs(c.blue() - d.blue());
        }
    // Three channels per pixel: in a picture of 2 x 1 pixels, a single channel that differs by 30
    // gives 30 / 6 = 5. For an empty first picture this is 0 / 0, which is not a number, so a
    // "less than" or "greater than" check on it fails.
    return suma / (3.0 * x.width() * x.height());
}

// Gives the dictionary number of a first name, adding the name with the other forms left empty if
// needed. The pupil's I1 and I2 attributes store this number and not the name.
int Imie(const QString& mianownik)
{
    return ZnajdzLubDodajImie(mianownik, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, u"M"_s);
}

// A fixed date keeps the expected report text the same on any day, and the name of the preparer
// carries markup that the report must escape.
const SporzadzenieRaportu Sporzadzenie { QDate(2027, 1, 5), u"Ola <Nowa> & syn"_s };

} // namespace

// QtTest runs the slots in the order declared here, and a slot ending in _data feeds its rows to
// the slot of the same name. G is made anew in the tests, while Program() lives on between them,
// which is why its picture counter is compared as a difference.
class TestWydrukiGrupy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void klasyfikacja();
    void klasyfikacjaNumerowana();
    void profileWszystkich();
    void profilGrupy();
    void zalecenia();
    void notatki_data();
    void notatki();
    void raportGrupy();
    void raportDanychOsobowych_data();
    void raportDanychOsobowych();
    void raportyDanychOsobowychWKolejnosciPliku();
};

void TestWydrukiGrupy::klasyfikacja()
{
    G g;
    g.stan.WezelGRUPA.UstawAtrybut(u"NAZWA"_s, u"Klasa <1a>"_s);
    g.Galaz(G::Polski).UstawAtrybut(u"NAZWA"_s, Podstepna);
    const QString a = g.DodajOsobe(u"Nowak"_s);
    // The phrase ids and the values are lists whose entries each end with a bar. Polski gets its
    // results through its two leaves, 20 and 70, and Matematyka gets 40 directly.
    g.Wybierz(G::Czytanie, a, u"1|"_s, u"20|"_s);
    g.Wybierz(G::Pisanie, a, u"1|"_s, u"70|"_s);
    g.Wybierz(G::Matematyka, a, u"1|"_s, u"40|"_s);

    // Taken before printing, since earlier tests may have moved the counter already. The page must
    // raise it by exactly the number of pictures it names.
    const int przed = Program().LicznikObrazkow;
    OpcjeKlasyfikacji opcje;
    opcje.nazwaOceny = u"Semestr I, koniec & początek"_s;
    const QString html = HtmlKlasyfikacji(g.stan, opcje);
    QVERIFY(html.contains(u"<B>Grupa:</B> Klasa &lt;1a&gt;"_s));
    QVERIFY(html.contains(u"<B>Ocena:</B> Semestr I, koniec &amp; początek"_s));
    QVERIFY(html.contains(u"<b><blockquote>&lt;b&gt;X&lt;/b&gt;&amp;&lt;script&gt;</blockquote></b>"_s));
    QVERIFY(!html.contains(Podstepna));
    // The root uses two scales: two rows; Polski one; each leaf its own.
    QCOMPARE(html.count(u"<b>Schemat</b>"_s), 2);
    // The name of Polski is the one source of this text, so a count of one means a single row for
    // that branch.
    QCOMPARE(html.count(u"&lt;script&gt;"_s), 1);
    // Each level below the root adds one blockquote: Polski above has one, Czytanie under it has
    // two.
    QCOMPARE(html.count(u"<blockquote><blockquote>Czytanie</blockquote></blockquote>"_s), 1);
    QCOMPARE(html.count(u"Matematyka"_s), 1);
    // The legend of the two scales in the order met, a square per degree.
    QVERIFY(html.contains(u"<p>Skala 1: od 0 do 100 pkt."_s));
    QVERIFY(html.indexOf(u"słabo (do 30 pkt.)"_s) < html.indexOf(u"poniżej oczekiwań (do 43 pkt.)"_s));
    QVERIFY(WszystkieObrazkiSa(html));
    QCOMPARE(Program().LicznikObrazkow - przed, int(Obrazki(html).size()));

    // A scale whose counts are all zero in a subtree gives it no row; and
    // a second printout never reuses a picture's name.
    g.Wybierz(G::Matematyka, a, QString(), QString());
    const QString bezMatematyki = HtmlKlasyfikacji(g.stan, opcje);
    // The root falls from two rows to one, because Matematyka alone brought the second scale into
    // it.
    QCOMPARE(bezMatematyki.count(u"<b>Schemat</b>"_s), 1);
    QVERIFY(!bezMatematyki.contains(u"Matematyka"_s));
    for (const QString& nazwa : Obrazki(bezMatematyki))
        QVERIFY(!Obrazki(html).contains(nazwa));
}

void TestWydrukiGrupy::klasyfikacjaNumerowana()
{
    // With numbered scales the number is drawn on the bar.
    G g;
    const QString a = g.DodajOsobe(u"Nowak"_s);
    g.Wybierz(G::Matematyka, a, u"1|"_s, u"40|"_s);
    OpcjeKlasyfikacji opcje;
    // Both printouts below share these colours, so the number is what can make their bars differ.
    opcje.kolory = { QColor(Qt::white), QColor(Qt::darkGreen) };
    // Takes the first picture on the page, which is a bar of the classification and not a square
    // of the legend, as the size checked below confirms.
    const QString zwykly = Obrazki(HtmlKlasyfikacji(g.stan, opcje)).first();
    opcje.numerujSkale = true;
    const QString numerowany = Obrazki(HtmlKlasyfikacji(g.stan, opcje)).first();
    const QImage bez(Program().KatalogTymczasowy + zwykly), z(Program().KatalogTymczasowy + numerowany);
    QCOMPARE(bez.size(), QSize(330, 20));
    // The number is expected in the left 30 pixels, where the mean difference must exceed 5. From
    // pixel 40 to the right edge (40 + 290 = 330) the bars must stay nearly alike, and the ten
    // columns between are left out of both checks.
    QVERIFY(Roznica(bez.copy(0, 0, 30, 20), z.copy(0, 0, 30, 20)) > 5);
    QVERIFY(Roznica(bez.copy(40, 0, 290, 20), z.copy(40, 0, 290, 20)) < 3);
}

void TestWydrukiGrupy::profileWszystkich()
{
    // Thirty pupils made in one order and listed in the reverse one, each
    // with a score of its own in Matematyka; every page is the listed
    // pupil's, with the pupil's own bar.
    G g;
    g.Galaz(G::Matematyka).UstawAtrybut(u"NAZWA"_s, Podstepna);
    QList<WierszOsoby> osoby;
    // Pupil i scores 3 * i, from 0 to 87, so no two bars stand for the same score. As prepend()
    // reverses the order, osoby.at(s) is pupil 29 - s: the first page belongs to Nazwisko29 with
    // 87.
    for (int i = 0; i < 30; ++i) {
        const QString nazwisko = u"Nazwisko%1"_s.arg(i);
        const QString id = g.DodajOsobe(nazwisko);
        g.UstawWynik(G::Matematyka, id, QString::number(3 * i));
        osoby.prepend(G::Wiersz(id, u"Imię%1"_s.arg(i), nazwisko));
    }
    // The options below keep a pointer to this object, so it has to outlive the printing, and its
    // scales are loaded before any bar is drawn.
    RysownikProfilu rysownik;
    DodajSkaleProfilu(rysownik.Scales, g.stan.WezelSKALE);
    OpcjeWydrukuProfilu opcje;
    opcje.profil = { G::Poziom, 0, QString() };
    // The number beside a branch is its depth, which sets the indent of its row.
    opcje.wiersze = { { g.Galaz(QString()), 0 }, { g.Galaz(G::Matematyka), 1 } };
    opcje.rysownik = &rysownik;
    QList<int> postep;
    const QString html = ProfileWszystkichHtml(
        g.stan, opcje, osoby, false, [&postep](int procent) { postep.append(procent); });

    QCOMPARE(postep.size(), 30);
    // 29 * 100 / 30 is 96 in whole numbers: the last call counts the 29 pupils before the last
    // one, so the caller is not told 100.
    QCOMPARE(postep.last(), 96);
    // Thirty parts for thirty pupils mean that the break stands between pages only. One after the
    // last page would make a thirty-first part.
    const QStringList strony = html.split(u"<P STYLE=\"page-break-after: always\">&nbsp;</P>"_s);
    QCOMPARE(strony.size(), 30);
    QVERIFY(WszystkieObrazkiSa(html));
    for (int s = 0; s < strony.size(); ++s) {
        const WierszOsoby& o = osoby.at(s);
        QVERIFY(strony.at(s).contains(o.imiona + u' ' + o.nazwisko + u" - <b>profil osiągnięć</b>"_s));
        QVERIFY(strony.at(s).contains(u"<b>&lt;b&gt;X&lt;/b&gt;&amp;&lt;script&gt;</b>"_s));
        QVERIFY(strony.at(s).contains(u"wynik osobisty"_s));
        QVERIFY(!strony.at(s).contains(u"wynik grupy"_s));
        // The second picture of a page belongs to the second row, Matematyka.
        const QImage wiersz(Program().KatalogTymczasowy + Obrazki(strony.at(s)).at(1));
        // section() from 1 drops the first field of the cell and keeps the rest, and "-1|" is put
        // in its place below. A cell "a|b|c" is thus drawn as "-1|b|c".
        const QString wlasny = KomorkaProfiluOsoby(g.Galaz(G::Matematyka), opcje.profil, o.id);
        // The pupil 15 places further round the list is a different one for every s, and the score
        // is exactly 45 points away: page 0 has 87 and is set against 42, page 20 has 27 against
        // 72.
        const QString cudzy
            = KomorkaProfiluOsoby(g.Galaz(G::Matematyka), opcje.profil, osoby.at((s + 15) % 30).id);
        const QImage oczekiwany
            = rysownik.BitmapaWiersza(1, QRect(0, 0, 300, 20), u"-1|"_s + wlasny.section(u'|', 1), QFont());
        const QImage inny
            = rysownik.BitmapaWiersza(1, QRect(0, 0, 300, 20), u"-1|"_s + cudzy.section(u'|', 1), QFont());
        // The page's picture has to be nearer to the pupil's own bar than to the other one, not
        // equal to it, so slight differences in drawing do not matter.
        QVERIFY2(Roznica(wiersz, oczekiwany) < Roznica(wiersz, inny), qPrintable(o.nazwisko));
    }
}

void TestWydrukiGrupy::profilGrupy()
{
    G g;
    const QString a = g.DodajOsobe(u"Nowak"_s);
    g.UstawWynik(G::Matematyka, a, u"40"_s);
    RysownikProfilu rysownik;
    DodajSkaleProfilu(rysownik.Scales, g.stan.WezelSKALE);
    OpcjeWydrukuProfilu opcje;
    opcje.profil = { G::Poziom, 0, QString() };
    // Depths 0, 1 and 2 follow the tree from the root to Czytanie, whose name is therefore wrapped
    // in two blockquotes below.
    opcje.wiersze = { { g.Galaz(QString()), 0 }, { g.Galaz(G::Polski), 1 }, { g.Galaz(G::Czytanie), 2 } };
    opcje.rysownik = &rysownik;
    // A current pupil is set on purpose here. The null pupil passed to ProfilOsobyHtml decides,
    // and the page is still the group's.
    opcje.idBiezacejOsoby = a;
    const QString html = ProfilOsobyHtml(g.stan, opcje, nullptr, false);
    QVERIFY(html.startsWith(u"<p><b>Profil grupy</b></p>"_s));
    QVERIFY(html.contains(u"wynik grupy"_s));
    QVERIFY(!html.contains(u"wynik osobisty"_s));
    QVERIFY(html.contains(u"<blockquote><blockquote>Czytanie</blockquote></blockquote>"_s));
    // Both scales in the legend, each band named by its degree.
    QVERIFY(html.contains(u"<tr><td><p>Skala 2:</p></td><td><p>Skala szkolna</p></td></tr>"_s));
    // The six rows are the bands of both scales together.
    QCOMPARE(html.count(u"<tr><td width=\"50\">"_s), 6);
    QVERIFY(WszystkieObrazkiSa(html));
}

void TestWydrukiGrupy::zalecenia()
{
    G g;
    const QString a = g.DodajOsobe(u"Nowak"_s);
    const QString b = g.DodajOsobe(u"Lis"_s);
    DodajOcene(g.stan.DokumentGrupy, 1, u"po <feriach>"_s);
    XmlWezel p = PPoziomu(g.Galaz(G::Czytanie), G::Poziom);
    // Each new phrase is a copy of the first and carries its ID until that is overwritten. They
    // are appended after the three phrases already there, so phrase n is child n - 1 and phrase 13
    // is child 12.
    for (int i = 4; i <= 13; ++i) { // phrases up to id 13
        XmlWezel w = p.DodajDziecko(p.Dziecko(0).Klonuj());
        w.UstawAtrybut(u"ID"_s, QString::number(i));
    }
    p.Dziecko(2).UstawAtrybut(u"T2"_s, u"Ćwiczyć <głośno>"_s); // phrase 3
    p.Dziecko(12).UstawAtrybut(u"T2"_s, u"Trzynaste"_s); // phrase 13
    PPoziomu(g.Galaz(G::Pisanie), G::Poziom).Dziecko(0).UstawAtrybut(u"T2"_s, u"Pisać więcej"_s);
    // First assessment: phrase 3 chosen, 13 not; the second: Pisanie's
    // phrase with its recommendation for the pupil (a negative id).
    g.Wybierz(G::Czytanie, a, u"3|"_s, u"90|"_s);
    // Choices go to the assessment this index points at, so the lines below fill the one added by
    // DodajOcene, while the line above filled the first.
    g.stan.IndeksOceny = 1;
    g.Wybierz(G::Pisanie, a, u"-1|"_s, u"70|"_s);
    g.Wybierz(G::Czytanie, b, u"13|"_s, u"90|"_s);

    const QList<ZaleceniaOceny> z = ZbierzZalecenia(g.stan, KontekstRozwijania(), a);
    // The later assessment comes first. Its heading is still plain text here; DrukujZalecenia does
    // the escaping when it makes the page.
    QCOMPARE(z.size(), 2);
    QCOMPARE(z.at(0).naglowek, u"Semestr I, po <feriach>"_s);
    // An entry starts with a line end, then gives the path of the branch with the phrase in
    // brackets, then the recommendation, to which a full stop and a space are added.
    QCOMPARE(z.at(0).tekst, u"\r\nPolski / Pisanie: (Wyrażenie 70. )\r\nPisać więcej. \r\n"_s);
    QCOMPARE(z.at(1).naglowek, u"Semestr I, koniec semestru"_s);
    QVERIFY(z.at(1).tekst.contains(u"Polski / Czytanie: (Wyrażenie 90. )"_s));
    // Phrase 13 has a recommendation too and its id ends in the digit 3, yet choosing phrase 3
    // must not bring it in.
    QVERIFY(!z.at(1).tekst.contains(u"Trzynaste"_s));
    // The other pupil has only the second assessment's.
    QCOMPARE(ZbierzZalecenia(g.stan, KontekstRozwijania(), b).size(), 1);
    // An id that no pupil has gives an empty list and no error.
    QVERIFY(ZbierzZalecenia(g.stan, KontekstRozwijania(), u"77"_s).isEmpty());

    const QString html = DrukujZalecenia(g.stan, KontekstRozwijania(), a);
    QVERIFY(html.startsWith(
        u"<p><i>Zalecenia dla oceniającego: </i></p><p><b>Semestr I, po &lt;feriach&gt;</b></p>"_s));
    QVERIFY(html.contains(u"Ćwiczyć &lt;głośno&gt;"_s));
    // Without a pupil the introductory line remains, with no assessment under it.
    QCOMPARE(DrukujZalecenia(g.stan, KontekstRozwijania(), QString()),
        u"<p><i>Zalecenia dla oceniającego: </i></p>"_s);
}

void TestWydrukiGrupy::notatki_data()
{
    QTest::addColumn<int>("osoba");
    QTest::addColumn<bool>("zZaleceniami");
    QTest::addColumn<QString>("html");
    const QString nowak = u"<p><i>Notatki dotyczące osoby:</i> <b>Jan Nowak</b><br/>     "
                          u"Pierwsza\r\ndruga &lt;b&gt;</p><p><br/></p>"_s;
    // Adamczyk has no note, yet the heading with the name is printed and its body stays empty.
    const QString adamczyk
        = u"<p><i>Notatki dotyczące osoby:</i> <b>Anna &lt;i&gt;Adamczyk</b><br/>     </p><p><br/></p>"_s;
    const QString zalecenia = u"\r\n\r\n<p><i>Zalecenia dla oceniającego: </i></p><p><b>Semestr I, "
                              u"koniec semestru</b></p><p>\r\nPolski / Czytanie: (Wyrażenie 20. )\r\n"
                              u"Czytać &amp; liczyć. \r\n</p><p><br/></p>"_s;
    // Position 1 of the list is Nowak, made first; the notes' line feeds
    // become line ends, their markup text.
    QTest::newRow("osoba") << 1 << false << nowak;
    // insert() changes the string in place, so it works on a copy of nowak. The first closing tag
    // ends the paragraph with the note, which puts the recommendations right behind the note's
    // text.
    QTest::newRow("osoba z zaleceniami")
        << 1 << true << QString(nowak).insert(nowak.indexOf(u"</p>"_s), zalecenia);
    // Position -1 stands for the whole group: its own note comes first, then the listed pupils in
    // the order of the list with a line between them.
    QTest::newRow("grupa i wszyscy") << -1 << false
                                     << u"<i>Zalecenia dla całej grupy:</i><br/>Klasa &amp; basen\r\n\r\n"_s
            + adamczyk + u"<hr/>"_s + nowak;
}

void TestWydrukiGrupy::notatki()
{
    QFETCH(int, osoba);
    QFETCH(bool, zZaleceniami);
    QFETCH(QString, html);
    G g;
    const QString n = g.DodajOsobe(u"Nowak"_s);
    const QString a = g.DodajOsobe(u"<i>Adamczyk"_s);
    g.stan.WezelGRUPA.Dziecko(u"NOTATKI"_s).UstawTekst(u"Klasa & basen"_s);
    ZnajdzWezelWgId(g.stan.WezelOSOBY, n).UstawTekst(u"Pierwsza\ndruga <b>"_s);
    // This recommendation is in the data for every row, so the rows without recommendations also
    // check that it is left out.
    PPoziomu(g.Galaz(G::Czytanie), G::Poziom).Dziecko(0).UstawAtrybut(u"T2"_s, u"Czytać & liczyć"_s);
    g.Wybierz(G::Czytanie, n, u"1|"_s, u"20|"_s);
    // The list runs opposite to the file. Index 1 is Nowak here but Adamczyk in the file, so the
    // test tells the two orders apart.
    const QList<WierszOsoby> osoby
        = { G::Wiersz(a, u"Anna"_s, u"<i>Adamczyk"_s), G::Wiersz(n, u"Jan"_s, u"Nowak"_s) };
    QCOMPARE(HtmlNotatek(g.stan, KontekstRozwijania(), osoby, { osoba, zZaleceniami }), html);
}

void TestWydrukiGrupy::raportGrupy()
{
    XmlDokument raport;
    raport.WczytajTekst(
        u"<RAPORTY><RA ID=\"3\">Pierwszy\r\nwiersz</RA><RA ID=\"1\">Drugi &lt;i&gt;</RA></RAPORTY>"_s);
    // Listed as the pupils at 1, -1, 2 and 0: each takes the entry at its
    // place whatever its ID, and a pupil without an entry is passed over.
    const QString html = HtmlRaportuGrupy(raport.Korzen(), { 1, -1, 2, 0 });
    // Entries 0 and 1 exist, so 1 gives "Drugi", -1 and 2 give nothing, and 0 gives "Pierwszy";
    // the page break stands between the two that are printed. The fragment closes a paragraph
    // opened before it and leaves its last one open, so it has to be placed inside the caller's
    // paragraph.
    QCOMPARE(html,
        u"</P><HR/><P>Drugi &lt;i&gt;</P><P STYLE=\"page-break-after: always\">&nbsp;</P><P>"
        u"Pierwszy\r\nwiersz"_s);
}

void TestWydrukiGrupy::raportDanychOsobowych_data()
{
    QTest::addColumn<QStringList>("atrybuty"); // name, value, name, value ...
    QTest::addColumn<QStringList>("tresc"); // in the order printed
    // The value given for I2 is a mere mark that a second name is wanted. The test replaces it
    // with the dictionary number of Paweł, hence "Jan Paweł" below.
    QTest::newRow("pełne, z markupem")
        << QStringList { u"I2"_s, u"drugie"_s, u"NA"_s, u"Nowak <b>"_s, u"PE"_s, u"17250512345"_s, u"DW"_s,
               u"2026-09-01"_s, u"UZ"_s, u"Anna & Ewa"_s, u"ZR"_s, u"<script>x</script>"_s, u"OD"_s,
               u"szkoła"_s, u"SP"_s, u"nie"_s }
        << QStringList { u"Sporządzono dla:</P>"_s, u"Imię: <I>Jan Paweł</I>"_s,
               u"Nazwisko: <I>Nowak &lt;b&gt;</I>"_s, u"PESEL: <I>17250512345</I>"_s,
               u"wprowadzenia danych do systemu: <I>2026-09-01</I>"_s,
               u"dane osobowe do systemu: <I>Anna &amp; Ewa</I>"_s,
               u"źródło danych: <I>&lt;script&gt;x&lt;/script&gt;</I>"_s,
               u"art. 7 pkt 6 ustawy: <I>szkoła</I>"_s, u"ochronie danych osobowych: <I>nie</I>"_s,
               u"data sporządzenia raportu: <I>2027-01-05</I>"_s,
               u"sporządzający raport: <I>Ola &lt;Nowa&gt; &amp; syn</I>"_s,
               u"sporządzony: <I>Tervina Stelvar</I></LI></UL></P>"_s };
    // An empty PESEL stays empty in the report, while the other empty fields listed here are
    // printed as "brak danych". An empty I2 leaves the first name alone, without a trailing space.
    QTest::newRow("bez danych") << QStringList { u"I2"_s, QString(), u"PE"_s, QString(), u"UZ"_s, QString(),
        u"ZR"_s, QString(), u"OD"_s, QString(), u"SP"_s, QString() }
                                << QStringList { u"Imię: <I>Jan</I>"_s, u"PESEL: <I></I>"_s,
                                       u"dane osobowe do systemu: <I>brak danych</I>"_s,
                                       u"źródło danych: <I>brak danych</I>"_s,
                                       u"art. 7 pkt 6 ustawy: <I>brak danych</I>"_s,
                                       u"ochronie danych osobowych: <I>brak danych</I>"_s };
}

void TestWydrukiGrupy::raportDanychOsobowych()
{
    QFETCH(QStringList, atrybuty);
    QFETCH(QStringList, tresc);
    QTemporaryDir katalog;
    // The dictionaries are read from an empty directory of the test's own, before Imie() looks
    // names up in them.
    QVERIFY(WczytajSlowniki(katalog.path() + u"/"_s));
    G g;
    const QString id = g.DodajOsobe(u"Nowak"_s);
    XmlWezel osoba = ZnajdzWezelWgId(g.stan.WezelOSOBY, id);
    osoba.UstawAtrybut(u"I1"_s, QString::number(Imie(u"Jan"_s)));
    // A second first name is the dictionary's, whatever the row says.
    for (qsizetype i = 0; i + 1 < atrybuty.size(); i += 2)
        osoba.UstawAtrybut(atrybuty.at(i),
            atrybuty.at(i) == u"I2"_s && !atrybuty.at(i + 1).isEmpty() ? QString::number(Imie(u"Paweł"_s))
                                                                       : atrybuty.at(i + 1));
    const QString html = RaportDanychOsobowych(g.stan.WezelOSOBY, id, Sporzadzenie);
    QVERIFY(html.startsWith(u"<P><B>Raport sporządzony na podstawie § 7.3 Rozporządzenia"_s));
    // Each text is searched for from where the previous one was found, so the fields must be
    // present and also stand in the order of the row.
    qsizetype od = 0;
    for (const QString& t : tresc) {
        od = html.indexOf(t, od);
        QVERIFY2(od >= 0, qPrintable(t));
    }
    QVERIFY(!html.contains(u"<script>"_s));
    // The search is case-sensitive and the report's own bold tags are upper case, so a lower-case
    // one could come from the data alone.
    QVERIFY(!html.contains(u"<b>"_s));
}

void TestWydrukiGrupy::raportyDanychOsobowychWKolejnosciPliku()
{
    // The pupils list sorts Adamczyk first; the reports follow the file.
    G g;
    g.DodajOsobe(u"Zając"_s);
    const QString a = g.DodajOsobe(u"Adamczyk"_s);
    g.DodajOsobe(u"Mazur"_s);
    const QString html = RaportyDanychOsobowych(g.stan.WezelOSOBY, Sporzadzenie);
    const QStringList raporty = html.split(u"<P STYLE=\"page-break-after: always\">&nbsp;</P>"_s);
    QCOMPARE(raporty.size(), 3);
    const QStringList nazwiska { u"Zając"_s, u"Adamczyk"_s, u"Mazur"_s };
    for (qsizetype i = 0; i < raporty.size(); ++i) {
        QVERIFY(raporty.at(i).contains(u"Nazwisko: <I>"_s + nazwiska.at(i) + u"</I>"_s));
        // One surname label per part shows that two pupils were not run together on one page.
        QCOMPARE(raporty.at(i).count(u"Nazwisko:"_s), 1);
    }
    // A single report is the same text as the pupil's part of the joint printout, so the joint one
    // adds nothing but the page breaks.
    QCOMPARE(RaportDanychOsobowych(g.stan.WezelOSOBY, a, Sporzadzenie), raporty.at(1));
    QVERIFY(RaportDanychOsobowych(g.stan.WezelOSOBY, u"999"_s, Sporzadzenie).isEmpty());
}

// The moc file is included after the class because the Q_OBJECT class is defined in this source
// file and not in a header.
TERVINA_TEST_MAIN_GUI(TestWydrukiGrupy)
#include "tst_wydrukigrupy.moc"
