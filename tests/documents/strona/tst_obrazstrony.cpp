/*
 * Checks the HTML built by HtmlObrazuStrony for one page of one person. A test alters the loaded
 * document or puts files into the galleries, renders through Obraz and looks for exact pieces of
 * markup and style, often inside a single field cut out by Element. The document is loaded anew
 * before each test function and each data row, but the temporary folder lives as long as the test
 * object, so files made by one test are still there for later ones. Expected positions that depend
 * on the font are worked out with ZmierzCzcionke, since the metrics can differ between machines.
 */
#include "testsrodowisko.h"

#include "dokumenttestowy.h"

#include "core/wspolne/liczby.h"
#include "documents/strona/obrazstrony.h"
#include "documents/szablony/miaryczcionki.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Two bytes are enough, because the tests look at whether a file exists and is linked, not at its
// picture. The file is closed, and so written out, when `plik` goes out of scope.
bool Utworz(const QString& sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::WriteOnly) && plik.write("BM") == 2;
}

// The element of the data field, from its opening tag to the next one.
QString Element(const QString& html, const QString& id)
{
    // The closing quote in the pattern keeps "itemv1" from matching "itemv10". The cut ends before
    // the closing tag, so a test can check a field's value with endsWith; an absent field gives an
    // empty string.
    const qsizetype poczatek = html.indexOf(u"<div id=\""_s + id + u'"');
    return poczatek < 0 ? QString() : html.mid(poczatek, html.indexOf(u"</div>"_s, poczatek) - poczatek);
}

} // namespace

// The page and person given to Obraz count from 0, while the identifiers of the fields count from
// 1: the field at position 5 is "itemv6".
class TestObrazStrony : public QObject {
    Q_OBJECT
private slots:
    void init();
    void polaINumery();
    void wartosciJakoTekstLubHtml();
    void grafikiZGalerii();
    void szerokoscRamki_data();
    void szerokoscRamki();
    void pasek_data();
    void pasek();
    void rozmiarIZageszczenie_data();
    void rozmiarIZageszczenie();
    void atrybutySzablonuNieWychodzaZeStylu();
    void interliniaBezDlugosci_data();
    void interliniaBezDlugosci();
    void bezOsobyBezObrazu();

private:
    QString Obraz(int strona = 0, int osoba = 0);

    XmlDokument dokument;
    QTemporaryDir katalog;
};

void TestObrazStrony::init()
{
    // Loading again before each row undoes the attributes and values that the row before it set.
    QVERIFY(dokument.WczytajTekst(dokumenttestowy::Dokument({ u"Jan Kowalski"_s, u"Ala Nowak"_s })));
}

QString TestObrazStrony::Obraz(int strona, int osoba)
{
    // Both gallery folders are named here but not created; a test that needs one makes it. "Z1"
    // comes back in the data-pole attribute of the fields.
    return HtmlObrazuStrony(dokument,
        ParametryObrazu {
            strona, osoba, katalog.filePath(u"Galeria/"_s), katalog.filePath(u"Moja galeria/"_s), u"Z1"_s });
}

void TestObrazStrony::polaINumery()
{
    const QString html = Obraz();
    // The policy precedes everything of the content.
    QVERIFY(html.indexOf(u"Content-Security-Policy"_s) < html.indexOf(u"Świadectwo"_s));
    QVERIFY(html.contains(u"script-src 'none'"_s));
    QVERIFY(!html.contains(u"<script"_s, Qt::CaseInsensitive));
    // The duplicate mark has no element, and the fields after it keep the
    // numbers their positions give.
    QVERIFY(!Element(html, u"itemv1"_s).isEmpty());
    // Position 1 holds the duplicate mark, so "itemv2" is missing and position 2 is still
    // "itemv3". The page has ten data fields, which leaves nine with data-pole.
    QVERIFY(Element(html, u"itemv2"_s).isEmpty());
    QVERIFY(Element(html, u"itemv3"_s).contains(u">y"_s));
    QCOMPARE(html.count(u"data-pole=\"Z1\""_s), 9);
    QVERIFY(Element(html, u"itemv5"_s).contains(u"common=\"1\" class=\"fieldcommon\""_s));
    // The paragraph field has no value for this person; it gets the class for an empty field but
    // remains editable, so that text can be typed in.
    QVERIFY(Element(html, u"itemv6"_s).contains(u"class=\"fieldEmpty\""_s));
    QVERIFY(Element(html, u"itemv6"_s).contains(u"contenteditable=\"true\""_s));

    // The baseline of the first line falls at `t`; a paragraph field's
    // lines are centred in their line height.
    const MiaryCzcionki miary = ZmierzCzcionke(u"DejaVu Sans"_s, u"10"_s);
    // The style needs the top edge while the template gives the baseline, so the ascent is taken
    // off: with an ascent of 3.5 mm, a `t` of 20 gives a top of 16.5 mm.
    QVERIFY(
        Element(html, u"itemv1"_s).contains(u"top:"_s + LiczbaZKropka(20 - miary.WzniesienieMm) + u"mm"_s));
    // The negative margin takes back the half of the spare line height that lies above the text:
    // with 5 mm lines and a font 4 mm high it is -0.5 mm.
    QVERIFY(Element(html, u"itemv6"_s)
                .contains(u"line-height: 5mm; margin-top: "_s + LiczbaZKropka(-(5 - miary.WysokoscMm) / 2)
                    + u"mm"_s));
    QVERIFY(!Element(html, u"itemv1"_s).contains(u"line-height"_s));

    // The second layout of the person's id.
    dokumenttestowy::Osoba(dokument, 0).UstawAtrybut(u"id"_s, u"2"_s);
    // The person's id picks the layout; the second has its left edge at 11 mm instead of 10.
    QVERIFY(Element(Obraz(), u"itemv1"_s).contains(u"left:11mm"_s));
}

void TestObrazStrony::wartosciJakoTekstLubHtml()
{
    dokumenttestowy::Wartosc(dokument, 0, 0, 0).UstawTekst(u"Jan <b>& Syn</b>"_s);
    // A paragraph field already holds HTML and goes into the page as it stands, while the name
    // above is plain text and must have its special characters escaped.
    dokumenttestowy::Wartosc(dokument, 0, 0, 5).UstawTekst(u"<p>Ala<BR/>ma&nbsp;kota</p>"_s);
    const QString html = Obraz();
    QVERIFY(Element(html, u"itemv1"_s).endsWith(u">Jan &lt;b&gt;&amp; Syn&lt;/b&gt;"_s));
    QVERIFY(Element(html, u"itemv6"_s).endsWith(u"><p>Ala<BR/>ma&nbsp;kota</p>"_s));
}

void TestObrazStrony::grafikiZGalerii()
{
    QVERIFY(QDir(katalog.path()).mkdir(u"Galeria"_s));
    QString html = Obraz();
    // A frame, and no picture whose file is missing.
    QCOMPARE(html.count(u"<img"_s), 0);
    QVERIFY(html.contains(u"top:12.5mm; width:20mm; height:20mm; border: 2px solid black;"_s));
    // A name that climbs out of the folder is never shown, its file there or not.
    QVERIFY(Utworz(katalog.filePath(u"Galeria/godlo.png"_s)));
    // From the gallery folder, "../poza.png" leads to this very file. With the file in place, a
    // missing picture shows that the name was refused and not that the file was absent.
    QVERIFY(Utworz(katalog.filePath(u"poza.png"_s)));
    html = Obraz();
    QCOMPARE(html.count(u"<img"_s), 1);
    // The address is compared as a percent-encoded file URL, since the path of the temporary
    // folder may hold characters that a URL cannot carry as they are.
    QVERIFY(html.contains(QString::fromLatin1(
        QUrl::fromLocalFile(QDir(katalog.filePath(u"Galeria"_s)).absoluteFilePath(u"godlo.png"_s))
            .toEncoded())));
    QVERIFY(!html.contains(u"poza.png"_s));
}

void TestObrazStrony::szerokoscRamki_data()
{
    QTest::addColumn<QString>("tresc");
    QTest::addColumn<QString>("ramka");
    QTest::newRow("całe piksele") << u"2"_s << u"border: 2px solid black;"_s;
    QTest::newRow("ułamek") << u"1.5"_s << u"border: 1.5px solid black;"_s;
    QTest::newRow("ułamek z przecinkiem") << u"0,5"_s << u"border: 0.5px solid black;"_s;
    // A width that cannot be read as a number becomes 0px; the frame's rule stays in the page.
    QTest::newRow("nie liczba") << u"gruba"_s << u"border: 0px solid black;"_s;
}

// A frame's width reads as the designer and the printout read it, so a
// frame of 1.5 pixels shows on the page as it prints.
void TestObrazStrony::szerokoscRamki()
{
    QFETCH(QString, tresc);
    QFETCH(QString, ramka);
    // The frame is the first graphic of the page, and its content attribute is the width of the
    // line in pixels.
    GrafikiNaStronie(Wezly(dokument).Strony.Dziecko(0)).Dziecko(0).UstawAtrybut(u"content"_s, tresc);
    const QString html = Obraz();
    QVERIFY2(html.contains(ramka), qPrintable(html.mid(html.indexOf(u"border:"_s), 40)));
}

void TestObrazStrony::pasek_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("strona");
    QTest::addColumn<bool>("pasek");
    QTest::newRow("drugi układ, pierwsza strona") << u"2"_s << 0 << true;
    QTest::newRow("drugi układ, druga strona") << u"2"_s << 1 << false;
    QTest::newRow("pierwszy układ") << u"1"_s << 0 << false;
}

void TestObrazStrony::pasek()
{
    QFETCH(QString, id);
    QFETCH(int, strona);
    QFETCH(bool, pasek);
    // mkpath succeeds when the folder is already there, as it is from the second row on; mkdir
    // would report failure.
    QVERIFY(QDir(katalog.path()).mkpath(u"Moja galeria"_s));
    QVERIFY(Utworz(katalog.filePath(u"Moja galeria/pasek.bmp"_s)));
    dokumenttestowy::Osoba(dokument, 0).UstawAtrybut(u"id"_s, id);
    // The picture file exists in all three rows, so where the strip is missing the layout or the
    // page decides it. These measures are fixed and do not come from the template.
    QCOMPARE(Obraz(strona).contains(u"left:46mm; top:15mm; width:12mm; height:267mm;"_s), pasek);
}

void TestObrazStrony::rozmiarIZageszczenie_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("styl");
    QTest::newRow("rozmiar") << u"12"_s << u"font-size: 12pt; letter-spacing: 0px;"_s;
    // The part after the bar is how much to tighten the text, so its sign turns over: 2 gives a
    // letter spacing of -2px, and -2 gives 2px.
    QTest::newRow("zagęszczony") << u"12|2"_s << u"font-size: 12pt; letter-spacing: -2px;"_s;
    QTest::newRow("rozrzedzony") << u"12|-2"_s << u"font-size: 12pt; letter-spacing: 2px;"_s;
    QTest::newRow("ułamek z przecinkiem") << u"10,5"_s << u"font-size: 10.5pt; letter-spacing: 0px;"_s;
}

void TestObrazStrony::rozmiarIZageszczenie()
{
    QFETCH(QString, s);
    QFETCH(QString, styl);
    XmlWezel layf = dokumenttestowy::UkladPolaDanych(dokument, 0, 0);
    layf.UstawAtrybut(u"s"_s, s);
    layf.UstawAtrybut(u"at"_s, u"IBU"_s);
    const QString pole = Element(Obraz(), u"itemv1"_s);
    QVERIFY2(pole.contains(styl), qPrintable(pole));
    QVERIFY(pole.contains(u"font-style: italic; font-weight: bold; text-decoration: underline;"_s));
    // The whole attribute, bar and all, goes to the measuring function, so it must read the size
    // out of "12|2" just as the page does for the baseline to stay at 20 mm.
    const MiaryCzcionki miary = ZmierzCzcionke(u"DejaVu Sans"_s, s);
    QVERIFY(pole.contains(u"top:"_s + LiczbaZKropka(20 - miary.WzniesienieMm) + u"mm"_s));
}

void TestObrazStrony::atrybutySzablonuNieWychodzaZeStylu()
{
    XmlWezel layf = dokumenttestowy::UkladPolaDanych(dokument, 0, 0);
    layf.UstawAtrybut(u"f"_s, u"Arial\" onmouseover=\"x()"_s);
    layf.UstawAtrybut(u"al"_s, u"left; background:url(http://a/b)"_s);
    layf.UstawAtrybut(u"l"_s, u"1mm; background:red"_s);
    const QString pole = Element(Obraz(), u"itemv1"_s);
    QVERIFY(!pole.contains(u"onmouseover="_s));
    QVERIFY(!pole.contains(u"background"_s));
    QVERIFY(pole.contains(u"left:0mm; "_s));
    // A CSS escape such as \22 ends with one space that belongs to it. The second space before
    // "onmouseover" is the font name's own, and escaping the equals sign is what breaks up the
    // attribute.
    QVERIFY(pole.contains(u"font-family: 'Arial\\22  onmouseover\\3d \\22 x\\28 \\29 '; "_s));
    QVERIFY(pole.contains(u"text-align: left; "_s));
}

// Zero, a negative number and a word are all treated alike: both the line height and the margin
// that goes with it are left out.
void TestObrazStrony::interliniaBezDlugosci_data()
{
    QTest::addColumn<QString>("lh");
    QTest::addColumn<bool>("linie");
    QTest::newRow("5 mm") << u"5"_s << true;
    QTest::newRow("zero") << u"0"_s << false;
    QTest::newRow("ujemna") << u"-5"_s << false;
    QTest::newRow("nie liczba") << u"duża"_s << false;
}

// A paragraph field whose line height is no length keeps the browser's own
// lines, as it prints, instead of lines drawn over one another; it stays a
// paragraph of HTML.
void TestObrazStrony::interliniaBezDlugosci()
{
    QFETCH(QString, lh);
    QFETCH(bool, linie);
    dokumenttestowy::UkladPolaDanych(dokument, 0, 5).UstawAtrybut(u"lh"_s, lh);
    dokumenttestowy::Wartosc(dokument, 0, 0, 5).UstawTekst(u"<p>Ala<BR/>ma kota</p>"_s);
    const QString pole = Element(Obraz(), u"itemv6"_s);
    QCOMPARE(pole.contains(u"line-height"_s), linie);
    QCOMPARE(pole.contains(u"margin-top"_s), linie);
    // The value must still come out unescaped; leaving out the line height must not turn the field
    // into a plain text one.
    QVERIFY(pole.endsWith(u"><p>Ala<BR/>ma kota</p>"_s));
}

void TestObrazStrony::bezOsobyBezObrazu()
{
    // There are two people and two pages, so person 2 and page 4 do not exist and give an empty
    // string. The last call takes the last valid pair.
    QCOMPARE(Obraz(0, 2), QString());
    QCOMPARE(Obraz(4, 0), QString());
    QVERIFY(!Obraz(1, 1).isEmpty());
}

TERVINA_TEST_MAIN_GUI(TestObrazStrony)
#include "tst_obrazstrony.moc"
