/*
 * The HTML built for a template page is checked by fragments, not as a whole. init() gives each
 * test a fresh template, Strona() renders one page of it in one layout, and Blok() cuts out a
 * single element's div for comparison. XmlWezel nodes are handles into that template, so a test
 * that sets an attribute sees the change in its next rendering. The picture that the graphics
 * tests need is made once, in initTestCase(), and stays on disk for the whole run.
 */
#include "szablonprojektanta.h"

#include "core/wspolne/politykastrony.h"
#include "documents/projektant/projektantstrona.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The block of the given id, from its opening tag to its end.
QString Blok(const QString& html, const QString& id)
{
    // The closing quote belongs to the searched text, so itemv1 does not match itemv10. The id has
    // to be the first attribute of the div for the block to be found.
    const qsizetype poczatek = html.indexOf(u"<div id=\"%1\""_s.arg(id));
    if (poczatek < 0)
        return {};
    // The cut ends just before the first closing tag, so endsWith() on the result tests the end of
    // the content. A div nested in the content would end the block early.
    return html.mid(poczatek, html.indexOf(u"</div>"_s, poczatek) - poczatek);
}

} // namespace

class TestProjektantStrona : public QObject {
    Q_OBJECT

    QTemporaryDir katalog;
    XmlDokument szablon;

    // Layout and page are positions counted from zero. The third layout is the printing house's,
    // so calls for it pass false as the last argument.
    QString Strona(int uklad, int strona = 0, bool kompletny = true)
    {
        const XmlWezel s = Wezly(szablon).Strony.Dziecko(strona);
        return ElementyStronyProjektanta(
            { s, uklad, kompletny, katalog.filePath(u"Galeria/"_s), MiaryStale, {} });
    }

private slots:
    void initTestCase()
    {
        // A failed check here makes Qt Test skip the tests of the class, so none of them runs
        // without the gallery.
        QVERIFY(katalog.isValid());
        QVERIFY(QDir(katalog.path()).mkpath(u"Galeria"_s));
        QFile obrazek(katalog.filePath(u"Galeria/godlo.png"_s));
        QVERIFY(obrazek.open(QIODevice::WriteOnly));
        // The format is named because a device, unlike a file name, has no suffix to take it from.
        // The pixels stay unset, as the tests look at the path of the picture and not at its
        // contents.
        QVERIFY(QImage(4, 4, QImage::Format_RGB32).save(&obrazek, "PNG"));
    }

    // Qt Test calls this before every test function and again before every data row, so changes
    // made to the template do not leak into the next case.
    void init() { szablon = SzablonTestowy(); }

    void podpisyUkladow()
    {
        XmlWezel uklady = Wezly(szablon).Uklady;
        // Captions come in layout order. The third joins the printing house's own name with the
        // letter of the complete layout it belongs to, B.
        QCOMPARE(PodpisyUkladow(uklady), QStringList({ u"Kompletne, A"_s, u"Kompletne, B"_s, u"X, B"_s }));
        // A printing house's layout whose complete layout is gone keeps a
        // caption of its own.
        uklady.Dziecko(2).UstawAtrybut(u"id"_s, u"17"_s);
        QCOMPARE(PodpisyUkladow(uklady).last(), u"X"_s);
    }

    void bloki_data()
    {
        // Every text in "zawiera" must occur in the block and no text in "brak" may. The id counts
        // elements of one kind from 1, so itemv1 is the data field at position 0.
        QTest::addColumn<int>("uklad");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("zawiera");
        QTest::addColumn<QStringList>("brak");
        const QStringList zaden;
        QTest::newRow("ramka") << 0 << u"itemg1"_s
                               << QStringList { u"border: 2px solid black;"_s, u"top:12.5mm;"_s,
                                      u"wy=\"12.5\""_s, u"clip: rect(0mm, 190mm, 270mm, 0mm);"_s }
                               << QStringList { u"class="_s };
        QTest::newRow("obrazek z galerii")
            << 0 << u"itemg2"_s << QStringList { u"top:12.5mm;"_s, u"godlo.png\" height=\"100%\""_s }
            << zaden;
        QTest::newRow("tekst stały od pełnego wzniesienia")
            << 0 << u"itemp1"_s
            << QStringList { u"top:10.15mm;"_s, u"font-weight: bold;"_s, u"text-align: center;"_s,
                   u">ŚWIADECTWO <b>szkolne</b>"_s }
            << QStringList { u"contenteditable"_s, u"mydiv"_s };
        // The top is the stored baseline less the font's ascent rounded to hundredths: 30 - 3.75 =
        // 26.25 mm. The same number stands without a unit in wy. Properties the template leaves
        // unset must give no style at all, hence the list of absent ones.
        QTest::newRow("pole danych od zaokrąglonego wzniesienia")
            << 0 << u"itemv1"_s
            << QStringList { u"class=\"mydiv\""_s, u"wx=\"30\" wy=\"26.25\" wi=\"100\" he=\"6\""_s,
                   u"top:26.25mm;"_s, u"font-family: 'Times New Roman';"_s,
                   u"font-size: 12pt; letter-spacing: 0px;"_s, u"selected=\"false\""_s,
                   u"contenteditable=\"false\""_s, u">Imiona i nazwisko"_s }
            << QStringList { u"line-height"_s, u"text-indent"_s, u"font-style"_s, u"onclick"_s };
        // Size 10|2 gives 10pt with -2px spacing but is measured as 8 points, so the top is 50 -
        // 2.45 = 47.55 mm. The 3.6 mm high text is centred in a 6 mm line by a margin of (3.6 - 6)
        // / 2 = -1.20 mm.
        QTest::newRow("akapit zwężony, pogrubiony i podkreślony")
            << 0 << u"itemv2"_s
            << QStringList { u"top:47.55mm;"_s, u"font-size: 10pt; letter-spacing: -2px;"_s,
                   u"font-weight: bold; text-decoration: underline;"_s,
                   u"line-height: 6mm; margin-top: -1.20mm;"_s, u"text-indent: 5mm;"_s,
                   u"text-align: justify;"_s, u">Ocena <i>opisowa</i>"_s }
            << QStringList { u"italic"_s };
        // Layout 1 is used because this field is hidden in layout 0 and would have no block there.
        QTest::newRow("rozstrzelony kursywą w innym układzie")
            << 1 << u"itemv3"_s
            << QStringList { u"top:26.35mm;"_s,
                   u"font-size: 11pt; letter-spacing: 1px; font-style: italic;"_s, u"text-align: right;"_s }
            << zaden;
        // An indent stored as zero is written out as 0mm, unlike the missing indent of itemv1,
        // which writes nothing. The top is 100 - 3.65 = 96.35 mm.
        QTest::newRow("sam rozmiar i wcięcie zero")
            << 0 << u"itemv4"_s
            << QStringList { u"top:96.35mm;"_s, u"font-size: 12pt; letter-spacing: 0px;"_s,
                   u"text-indent: 0mm;"_s }
            << QStringList { u"line-height"_s };
    }
    void bloki()
    {
        QFETCH(int, uklad);
        QFETCH(QString, id);
        QFETCH(QStringList, zawiera);
        QFETCH(QStringList, brak);
        const QString blok = Blok(Strona(uklad), id);
        // An absent block is reported by its id first; otherwise each expected text would fail
        // against an empty string and hide the cause.
        QVERIFY2(!blok.isEmpty(), qPrintable(id));
        for (const QString& tekst : zawiera)
            QVERIFY2(blok.contains(tekst), qPrintable(tekst + u" in "_s + blok));
        for (const QString& tekst : brak)
            QVERIFY2(!blok.contains(tekst), qPrintable(tekst + u" in "_s + blok));
    }

    // Hidden elements and missing pictures leave no block, and the numbers
    // of the others stay their positions in the template; graphics come
    // first, then fixed texts, then data fields.
    void kolejnoscINumeracja()
    {
        const QString a = Strona(0);
        QVERIFY(!a.contains(u"itemg3"_s));
        QVERIFY(!a.contains(u"itemv3"_s));
        QVERIFY(a.indexOf(u"id=\"itemg2\""_s) < a.indexOf(u"id=\"itemp1\""_s));
        QVERIFY(a.indexOf(u"id=\"itemp1\""_s) < a.indexOf(u"id=\"itemv1\""_s));
        // The hidden itemv3 lies between these two, so the numbering keeps its gap.
        QVERIFY(a.indexOf(u"id=\"itemv2\""_s) < a.indexOf(u"id=\"itemv4\""_s));
        // In the printing house's layout every fixed element is hidden.
        const QString x = Strona(2, 0, false);
        // The bare prefix is searched for, so a graphic with any number would fail the check.
        QVERIFY(!x.contains(u"itemg"_s));
        QVERIFY(!x.contains(u"itemp"_s));
        QVERIFY(x.contains(u"id=\"itemv4\""_s));
        // Numbering starts again from 1 on the second page.
        QVERIFY(Strona(0, 1).contains(u"id=\"itemv1\""_s));
    }

    // A printing house's background is named by its full path, with the
    // separators of the system it was chosen on; a gallery picture only by
    // a name inside the gallery.
    void sciezkiObrazkow()
    {
        XmlWezel grafika = GrafikiNaStronie(Wezly(szablon).Strony.Dziecko(0)).Dziecko(1);
        // The graphic is hidden in the printing house's layout, so it is shown first; without this
        // the missing block would say nothing about the path.
        grafika.Dziecko(2).UstawAtrybut(u"vis"_s, u"1"_s);
        grafika.UstawAtrybut(u"content"_s, katalog.filePath(u"Galeria/godlo.png"_s).replace(u'/', u'\\'));
        QVERIFY(Strona(2, 0, false).contains(u"id=\"itemg2\""_s));
        QVERIFY(!Strona(0).contains(u"id=\"itemg2\""_s));
        // From the gallery this name leads back to the existing picture, so the missing block
        // proves that the name was refused, not that the file was not found.
        grafika.UstawAtrybut(u"content"_s, u"../Galeria/godlo.png"_s);
        QVERIFY(!Strona(0).contains(u"id=\"itemg2\""_s));
    }

    // Values of the template that land in attributes and styles cannot end
    // them; the content stays the template's own HTML.
    void wartosciSzablonuNieWychodzaZAtrybutow()
    {
        XmlWezel layf = PolaDanych(Wezly(szablon).Strony.Dziecko(0)).Dziecko(0).Dziecko(0);
        // The quote would end the style attribute and the semicolon the font-family declaration,
        // if either were written as it stands.
        layf.UstawAtrybut(u"f"_s, u"Arial\"; color: red\" onmouseover=\"x()"_s);
        layf.UstawAtrybut(u"al"_s, u"left; background: url(http://example.org/)"_s);
        layf.UstawAtrybut(u"l"_s, u"30\" onclick=\"x()"_s);
        const QString blok = Blok(Strona(0), u"itemv1"_s);
        const QString znacznik = blok.left(blok.indexOf(u">"_s));
        // An odd number of quotes would mean that some value opened or closed an attribute of its
        // own.
        QCOMPARE(znacznik.count(u"\""_s) % 2, 0);
        // The word itself may survive inside the quoted font name; what must not appear is the
        // form with an equals sign and a quote, which would be a real attribute.
        QVERIFY(!znacznik.contains(u"onmouseover=\""_s));
        QVERIFY(!znacznik.contains(u"onclick=\""_s));
        QVERIFY(!znacznik.contains(u"example.org"_s));
        // Each special character becomes a CSS escape: a backslash, its hexadecimal code and a
        // blank that ends the code. The quote is 22, the semicolon 3b, the equals sign 3d.
        QVERIFY(znacznik.contains(
            u"font-family: 'Arial\\22 \\3b  color\\3a  red\\22  onmouseover\\3d \\22 x\\28 \\29 ';"_s));
        // A left edge that does not read as a number becomes 0 instead of being copied.
        QVERIFY(znacznik.contains(u"left:0mm;"_s));
    }

    void stronaMaPolitykeBezSkryptow()
    {
        const XmlWezel s = Wezly(szablon).Strony.Dziecko(0);
        const QString html
            = StronaEdycjiProjektanta({ s, 0, true, katalog.filePath(u"Galeria/"_s), MiaryStale, {} });
        QVERIFY(html.contains(NaglowekBezpieczenstwa()));
        // HTML tag names ignore case, so the search does too.
        QVERIFY(!html.contains(u"<script"_s, Qt::CaseInsensitive));
        QVERIFY(html.contains(u"<div id=\"selection\""_s));
        QVERIFY(html.contains(u"<div id=\"update\""_s));
        QVERIFY(html.endsWith(u"</body></html>\r\n"_s));
    }

    // The print page holds the same blocks under the print head, the data
    // fields with the text the caller makes of them.
    void stronaWydruku()
    {
        ZrodloStronyProjektanta zrodlo { Wezly(szablon).Strony.Dziecko(0), 0, true,
            katalog.filePath(u"Galeria/"_s), MiaryStale, {} };
        // The callback gets the field's layout record and its stored content. Appending the width,
        // 100 for itemv1, shows that the right record was passed.
        zrodlo.tekstPolaDanych = [](const XmlWezel& layf, const QString& tresc) {
            return tresc + u"|"_s + layf.Atrybut(u"w"_s);
        };
        const QString html = StronaWydrukuProjektanta(zrodlo);
        QVERIFY(html.startsWith(u"<html>\r\n<head>\r\n"_s));
        QVERIFY(html.contains(u"charset=windows-1250"_s));
        QVERIFY(html.endsWith(u"</BODY></HTML>"_s));
        QVERIFY(Blok(html, u"itemv1"_s).endsWith(u">Imiona i nazwisko|100"_s));
        // A fixed text does not go through the callback, so nothing is appended to it.
        QVERIFY(Blok(html, u"itemp1"_s).endsWith(u">ŚWIADECTWO <b>szkolne</b>"_s));
        QVERIFY(Blok(html, u"itemg2"_s).contains(u"godlo.png"_s));
    }
};

TERVINA_TEST_MAIN_GUI(TestProjektantStrona)
#include "tst_projektantstrona.moc"
