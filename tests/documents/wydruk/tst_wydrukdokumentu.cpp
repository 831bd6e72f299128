/*
 * Exercises the printing of XML documents as HTML: the order and size of page blocks, A3 sheets,
 * layouts, field text and style, pictures, the dialog's lists and the plain content text. Most
 * tests load a small document into an XmlDokument, either through DokumentWydrukuTestowy or from
 * the string helpers below, build the output and compare it as text. Bloki, Opis and Polozenia cut
 * that text into blocks, labels and coordinates, so they depend on the exact tags, letter case and
 * line breaks of the markup. A change to the generated HTML therefore has to be followed in these
 * patterns as well as in the expected strings.
 */
#include "testsrodowisko.h"

#include "dokumentwydrukutestowy.h"

#include "documents/wydruk/wydrukdokumentu.h"

#include <QDir>
#include <QFile>
#include <QPointF>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The order matters: a choice of people is a list of positions in this list, so { 1 } prints
// Bartek and { 2 } prints Celina.
const QStringList TrzyOsoby { u"Anna"_s, u"Bartek"_s, u"Celina"_s };

// The page's blocks, one per printed page or sheet.
QStringList Bloki(const QString& strona)
{
    // The capital letters tell a page block from the elements inside it, which open with a
    // lowercase "<div". The separator itself is dropped, so a block begins with its style
    // attribute, and the last one still carries the closing tags of the whole page.
    QStringList bloki = strona.split(u"<DIV "_s, Qt::SkipEmptyParts, Qt::CaseSensitive);
    // This needs at least one part: an empty printout splits into none, so the helper is meant for
    // printouts that have a head.
    bloki.removeFirst(); // the head
    return bloki;
}

// "Anna 1": whose page and which one a block shows.
QString Opis(const QString& blok)
{
    // A pattern that does not match captures an empty string, so an empty block would come out as
    // a single space instead of failing here. Without the Unicode option \w covers ASCII letters,
    // so a name such as "Łucja" would not be found.
    static const QRegularExpression strona(u">Strona (\\d+)</div>"_s);
    static const QRegularExpression osoba(u">Wyniki (\\w+) na stronie"_s);
    return osoba.match(blok).captured(1) + u" "_s + strona.match(blok).captured(1);
}

// The page numbers count from 1 and both ends are printed, so od 1 and doStrony 2 give two pages
// for each of the three people. Fields not set here keep their defaults; the tests for A3 and
// corrections set them afterwards.
WyborWydrukuDokumentu Wybor(int od, int doStrony, bool wgDokumentow)
{
    WyborWydrukuDokumentu wybor;
    wybor.Uklad = 0;
    wybor.Osoby = { 0, 1, 2 };
    wybor.Od = od;
    wybor.Do = doStrony;
    wybor.WgDokumentow = wgDokumentow;
    return wybor;
}

// The empty environment means no gallery folder and no list of short words, so neither can
// influence the tests that print through here.
QString Wydruk(const XmlDokument& dokument, const WyborWydrukuDokumentu& wybor)
{
    return StronaWydrukuDokumentow(dokument, wybor, OtoczenieWydruku {});
}

// Where each element of a printout stands, in millimetres, in the page's
// order; the blocks' own offsets are not elements.
QList<QPointF> Polozenia(const QString& html)
{
    // An element writes its offset without a blank after the colon and puts top on a new line. A
    // block writes "left: 0mm; top: 0mm" on one line, which is why it does not match.
    static const QRegularExpression polozenie(u"left:(-?[\\d.]+)mm; \r\ntop:(-?[\\d.]+)mm;"_s);
    QList<QPointF> wynik;
    for (const QRegularExpressionMatch& m : polozenie.globalMatch(html))
        wynik << QPointF(m.captured(1).toDouble(), m.captured(2).toDouble());
    return wynik;
}

// One data field of the type on one page, with its value for one person.
QString DokumentJednegoPola(const QString& layf, int typ, const QString& wartosc)
{
    // The value goes into the XML as it is, so the caller must pass it already escaped. The type
    // is filled in before layf and wartosc are joined on, so a percent sign in either is not taken
    // for a placeholder.
    return u"<XML><DOCUMENT width=\"210\" height=\"297\"><LAYOUTLIST><LAYL id=\"1\">Pełny</LAYL>"
           u"</LAYOUTLIST><PAGES><PAGE number=\"1\"><PERMANENT/><GRAPHICS/><VARIABLE>"
           u"<FIELD id=\"\" type=\"%1\" to=\"0\" content=\"\">"_s.arg(typ)
        + layf
        + u"</FIELD></VARIABLE></PAGE></PAGES></DOCUMENT><CLASSES/><PEOPLE><PERSON id=\"1\"><PG><FIELDV>"_s
        + wartosc + u"</FIELDV></PG></PERSON></PEOPLE></XML>"_s;
}

// The zeros are, in order, the person, the page and the layout, which count from 0, and then the
// corrections to the right and down in millimetres.
QString PoleNaStronie(const QString& layf, int typ, const QString& wartosc, bool duplikaty = false)
{
    XmlDokument d;
    // QVERIFY returns without a value and cannot stand in a function that returns a string. The
    // message is returned instead, so a failed load shows up in the caller's comparison.
    if (!d.WczytajTekst(DokumentJednegoPola(layf, typ, wartosc)))
        return u"nie wczytany"_s;
    return BudujWydrukStrony(d, 0, 0, 0, 0, 0, duplikaty, OtoczenieWydruku {});
}

// The field stands at 20 mm from the left and 40 mm from the top, and later tests rely on both
// numbers. The three values are filled in by a single arg call, so text inside one of them is not
// searched for the next placeholder. Note the order: %1 is the height, %2 the line height and %3
// the size.
QString Layf(const QString& s, const QString& lh = {}, const QString& h = u"6"_s)
{
    return u"<LAYF vis=\"1\" l=\"20\" t=\"40\" w=\"100\" h=\"%1\" i=\"\" lh=\"%2\" al=\"left\" f=\"Arial\" "
           u"s=\"%3\" at=\"\"/>"_s.arg(h, lh, s);
}

// A document whose one page holds data fields of the types, for one
// person with the values (as XML text).
using PolaTresci = QList<std::pair<int, QString>>;
QString DokumentTresci(const PolaTresci& pola)
{
    // Fields and values are tied by position, the first FIELDV to the first FIELD and so on, so
    // both strings must grow in the same pass of the loop.
    QString pole, wartosci;
    for (const auto& [typ, wartosc] : pola) {
        // The descriptive fields are paragraphs.
        const QString lh = typ >= 90 && typ <= 94 ? u"5"_s : QString();
        pole += u"<FIELD id=\"\" type=\"%1\" to=\"0\" content=\"\">"_s.arg(typ) + Layf(u"12"_s, lh)
            + u"</FIELD>"_s;
        wartosci += u"<FIELDV>"_s + wartosc + u"</FIELDV>"_s;
    }
    // The values are joined in unescaped, as in the one-field document: a row has to write
    // "&lt;p&gt;" for the field to hold a real paragraph tag.
    return u"<XML><DOCUMENT width=\"210\" height=\"297\"><LAYOUTLIST><LAYL id=\"1\">P</LAYL></LAYOUTLIST>"
           u"<PAGES><PAGE number=\"1\"><PERMANENT/><GRAPHICS/><VARIABLE>"_s
        + pole + u"</VARIABLE></PAGE></PAGES></DOCUMENT><CLASSES/><PEOPLE><PERSON id=\"1\"><PG>"_s + wartosci
        + u"</PG></PERSON></PEOPLE></XML>"_s;
}

} // namespace

// Qt Test pairs the slots by name: X_data fills the table that X reads with QFETCH, once per row.
// Slot names and column names are matched while the tests run, so a renamed column is not caught
// by the compiler.
class TestWydrukDokumentu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kolejnoscBlokow_data();
    void kolejnoscBlokow();
    void zakresPozaStronami();
    void nicDoDruku_data();
    void nicDoDruku();
    void arkuszeA3_data();
    void arkuszeA3();
    void poprawkiPrzesuwajaKazdyElement_data();
    void poprawkiPrzesuwajaKazdyElement();
    void ukladDrukarniBezGrafik();
    void tekstPolaDanych_data();
    void tekstPolaDanych();
    void slowaWiazace();
    void rozmiarIOdstepLiter_data();
    void rozmiarIOdstepLiter();
    void wysokoscLinii_data();
    void wysokoscLinii();
    void tekstSzablonuNieWychodziZeStylu();
    void wyrownanieJakNaStronie_data();
    void wyrownanieJakNaStronie();
    void obrazyZGalerii();
    void listyDialogu();
    void trescDokumentu_data();
    void trescDokumentu();
    void trescBezOcenOpisowych();
    void trescZnakowWpisanych();
    void trescWszystkichOsob();
};

void TestWydrukDokumentu::kolejnoscBlokow_data()
{
    QTest::addColumn<bool>("wgDokumentow");
    QTest::addColumn<QStringList>("bloki");
    // By documents, one person's pages are finished before the next person starts. By pages, page
    // 1 of all three people comes first and then page 2, so the same six blocks appear in another
    // order.
    QTest::newRow("dokumentów") << true
                                << QStringList { u"Anna 1"_s, u"Anna 2"_s, u"Bartek 1"_s, u"Bartek 2"_s,
                                       u"Celina 1"_s, u"Celina 2"_s };
    QTest::newRow("stron") << false
                           << QStringList { u"Anna 1"_s, u"Bartek 1"_s, u"Celina 1"_s, u"Anna 2"_s,
                                  u"Bartek 2"_s, u"Celina 2"_s };
}

void TestWydrukDokumentu::kolejnoscBlokow()
{
    QFETCH(bool, wgDokumentow);
    XmlDokument d;
    QVERIFY(DokumentWydrukuTestowy::Wczytaj(d, TrzyOsoby, 2));
    const QString strona = Wydruk(d, Wybor(1, 2, wgDokumentow));
    // Head and tail are checked on the whole text because Bloki throws the head away.
    QVERIFY(strona.startsWith(GlowaStronyWydruku()));
    QVERIFY(strona.endsWith(u"</DIV></BODY></HTML>"_s));
    const QStringList bloki = Bloki(strona);
    QStringList opisy;
    for (const QString& blok : bloki)
        opisy << Opis(blok);
    QTEST(opisy, "bloki");
    // Every block but the last breaks the page; each is 5 mm short of it.
    for (qsizetype i = 0; i < bloki.size(); ++i) {
        // With six blocks the condition i + 1 < 6 holds for 0 to 4, so the sixth must not start
        // with the break. The last block also spells its attribute in lowercase, as the next test
        // shows in full.
        QCOMPARE(bloki[i].startsWith(u"STYLE=\"page-break-after: always; "_s), i + 1 < bloki.size());
        QVERIFY(
            bloki[i].contains(u"position: relative; left: 0mm; top: 0mm; width:210mm; height:292mm\">"_s));
    }
}

void TestWydrukDokumentu::zakresPozaStronami()
{
    // Pages 2 to 4 of a two-page document: page 2, then empty blocks, each
    // on its own sheet all the same.
    XmlDokument d;
    QVERIFY(DokumentWydrukuTestowy::Wczytaj(d, TrzyOsoby, 2));
    // The range 2 to 4 asks for three blocks for one person although the document ends at page 2;
    // the range is not cut to the document's length.
    WyborWydrukuDokumentu wybor = Wybor(2, 4, true);
    wybor.Osoby = { 1 };
    const QStringList bloki = Bloki(Wydruk(d, wybor));
    QCOMPARE(bloki.size(), 3);
    QCOMPARE(Opis(bloki[0]), u"Bartek 2"_s);
    // The comparison covers the entire block, which proves that nothing stands between its opening
    // tag and </DIV>.
    QCOMPARE(bloki[1],
        u"STYLE=\"page-break-after: always; position: relative; left: 0mm; top: 0mm; "
        u"width:210mm; height:292mm\"></DIV>"_s);
    // The last block has no page break and ends with the page's closing tags, since the split
    // leaves them attached to it.
    QCOMPARE(bloki[2],
        u"style=\"position: relative; left: 0mm; top: 0mm; width:210mm; height:292mm\"></DIV></BODY></HTML>"_s);
    // Pages count from 0 in this call, so 2 is the third page of a two-page document. The result
    // is an empty string, and that is what fills the blank blocks above.
    QCOMPARE(BudujWydrukStrony(d, 0, 2, 0, 0, 0, false, {}), QString());
}

void TestWydrukDokumentu::nicDoDruku_data()
{
    QTest::addColumn<int>("uklad");
    QTest::addColumn<QList<int>>("osoby");
    // -1 stands for no layout chosen. The test document is printed with layouts 0 and 1 elsewhere,
    // so 2 in the next row is the first position past the end of its list.
    QTest::newRow("bez formularza") << -1 << QList<int> { 0 };
    QTest::newRow("formularz spoza listy") << 2 << QList<int> { 0 };
    QTest::newRow("bez osób") << 0 << QList<int> {};
}

void TestWydrukDokumentu::nicDoDruku()
{
    QFETCH(int, uklad);
    QFETCH(QList<int>, osoby);
    XmlDokument d;
    QVERIFY(DokumentWydrukuTestowy::Wczytaj(d, TrzyOsoby, 2));
    WyborWydrukuDokumentu wybor = Wybor(1, 2, true);
    wybor.Uklad = uklad;
    wybor.Osoby = osoby;
    // Not even the head is produced: an empty string is the sign that there is nothing to print,
    // whether the layout or the people are missing.
    QCOMPARE(Wydruk(d, wybor), QString());
}

void TestWydrukDokumentu::arkuszeA3_data()
{
    // A sheet holds two pages side by side, placed so that the folded A3 reads in order: 4 and 1
    // outside, 2 and 3 inside. A caption in the left half stands at 20 + 3 = 23 mm. In the right
    // half the first page's width and the gap are added: 23 + 210 + 5 = 238 mm.
    QTest::addColumn<int>("stron");
    QTest::addColumn<QStringList>("arkusz1");
    QTest::addColumn<QStringList>("arkusz2");
    // The page captions stand at 20 mm, the right correction is 3 mm.
    QTest::newRow("cztery strony") << 4 << QStringList { u"23.00 4"_s, u"238.00 1"_s }
                                   << QStringList { u"23.00 2"_s, u"238.00 3"_s };
    // With three pages the place of page 4 stays empty, and page 1 still stands in the right half
    // instead of moving to the left.
    QTest::newRow("trzy strony") << 3 << QStringList { u"238.00 1"_s }
                                 << QStringList { u"23.00 2"_s, u"238.00 3"_s };
}

void TestWydrukDokumentu::arkuszeA3()
{
    QFETCH(int, stron);
    XmlDokument d;
    QVERIFY(DokumentWydrukuTestowy::Wczytaj(d, TrzyOsoby, stron));
    // With A3 the range counts sheets and not pages: 1 to 2 is enough to print all four pages of
    // the longer document.
    WyborWydrukuDokumentu wybor = Wybor(1, 2, true);
    wybor.Osoby = { 2 };
    wybor.A3 = true;
    wybor.Prawo = 3;
    // The gap between the two pages widens the sheet to 210 + 5 + 210 = 425 mm, the width that
    // both blocks are checked for.
    wybor.Pomiedzy = 5;
    const QStringList bloki = Bloki(Wydruk(d, wybor));
    QCOMPARE(bloki.size(), 2);
    QVERIFY(bloki[0].startsWith(u"STYLE=\"page-break-after: always; position: relative; left: 0mm; top: 0mm; "
                                u"width:425mm; height:292mm \">"_s));
    QVERIFY(bloki[1].startsWith(
        u"style=\"position: relative; left: 0mm; top: 0mm; width:425mm; height:292mm\">"_s));
    // The part [^>]* cannot leave the opening tag, so the offset and the caption are taken from
    // the same element. Matches come in the order of the markup, which is why the left page is
    // listed before the right one.
    static const QRegularExpression strona(u"left:([\\d.]+)mm; \r\n[^>]*>Strona (\\d+)</div>"_s);
    QList<QStringList> arkusze;
    for (const QString& blok : bloki) {
        QStringList polozenia;
        for (const QRegularExpressionMatch& m : strona.globalMatch(blok))
            polozenia << m.captured(1) + u" "_s + m.captured(2);
        arkusze << polozenia;
    }
    QTEST(arkusze[0], "arkusz1");
    QTEST(arkusze[1], "arkusz2");
    // The captions are fixed text; this line shows that the data fields on the sheet belong to the
    // chosen person too.
    QVERIFY(bloki[0].contains(u">Wyniki Celina na stronie 1"_s));
}

// The corrections move every element of the page by their millimetres:
// the frame, the fixed caption and the data fields alike.
void TestWydrukDokumentu::poprawkiPrzesuwajaKazdyElement_data()
{
    QTest::addColumn<int>("prawo");
    QTest::addColumn<int>("dol");
    QTest::newRow("w dół") << 0 << 7;
    QTest::newRow("w prawo i w dół") << 3 << 5;
}

void TestWydrukDokumentu::poprawkiPrzesuwajaKazdyElement()
{
    QFETCH(int, prawo);
    QFETCH(int, dol);
    XmlDokument d;
    QVERIFY(DokumentWydrukuTestowy::Wczytaj(d, { u"Anna"_s }, 1));
    WyborWydrukuDokumentu wybor = Wybor(1, 1, false);
    wybor.Osoby = { 0 };
    // The uncorrected printout is the reference, so the test does not need to know where the
    // document puts its elements.
    const QList<QPointF> bezPoprawek = Polozenia(Wydruk(d, wybor));
    // Without this count, a pattern that stopped matching would give two empty lists and the final
    // comparison would pass.
    QCOMPARE(bezPoprawek.size(), 4); // the frame, the caption, the name and the results
    QList<QPointF> przesuniete;
    for (const QPointF& p : bezPoprawek)
        przesuniete << p + QPointF(prawo, dol);
    wybor.Prawo = prawo;
    wybor.Dol = dol;
    // QPointF compares with a small tolerance, which suits coordinates that were printed as
    // decimals and read back.
    QCOMPARE(Polozenia(Wydruk(d, wybor)), przesuniete);
}

void TestWydrukDokumentu::ukladDrukarniBezGrafik()
{
    XmlDokument d;
    QVERIFY(DokumentWydrukuTestowy::Wczytaj(d, TrzyOsoby, 2));
    // The two pages differ in the third number alone, the layout: 0 is the full one and 1 the
    // printing house's. The border is searched for in the full page first, so its absence from the
    // other page means something.
    const QString pelny = BudujWydrukStrony(d, 0, 0, 0, 0, 0, false, {});
    const QString drukarnia = BudujWydrukStrony(d, 0, 0, 1, 0, 0, false, {});
    QVERIFY(pelny.contains(
        u"border: 1.00px solid black; \r\nbox-sizing: border-box; \r\nleft:10.00mm; \r\ntop:10.00mm; "_s));
    QVERIFY(!drukarnia.contains(u"border:"_s));
    QVERIFY(drukarnia.contains(u">Strona 1</div>"_s));
    // The name is hidden in the printing-house layout, the results are not.
    QVERIFY(pelny.contains(u">Anna"_s));
    QVERIFY(!drukarnia.contains(u">Anna"_s));
    QVERIFY(drukarnia.contains(u">Wyniki Anna na stronie 1"_s));
}

void TestWydrukDokumentu::tekstPolaDanych_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("wartosc");
    QTest::addColumn<bool>("duplikaty");
    QTest::addColumn<QString>("tekst");
    // Type 60 depends on the flag and not on the value: an empty value prints DUPLIKAT when the
    // flag is set, and the "x" of the next row prints nothing when it is not. Expected texts that
    // begin with the end of the style attribute prove that the element holds nothing more.
    QTest::newRow("duplikat zaznaczony") << 60 << QString() << true << u">DUPLIKAT</div>"_s;
    QTest::newRow("duplikat bez zaznaczenia") << 60 << u"x"_s << false << u" \" \r\n></div>"_s;
    QTest::newRow("dopisek bez zmian") << 6 << u"-"_s << false << u" \" \r\n>-</div>"_s;
    // The break is recognised in any mix of letter case and written out in one form, while the
    // text around it keeps its blanks.
    QTest::newRow("znacznik wiersza") << 61 << u"a <bR> b"_s << false << u">a <BR/> b</div>"_s;
    QTest::newRow("imię") << 10 << u"Anna"_s << false << u" \" \r\n>Anna</div>"_s;
    // A one-line value is the pupil's text, never markup.
    QTest::newRow("znaczniki w wierszu")
        << 10 << u"<b>Ala</b> & Co"_s << false << u">&lt;b&gt;Ala&lt;/b&gt; &amp; Co</div>"_s;
}

void TestWydrukDokumentu::tekstPolaDanych()
{
    QFETCH(int, typ);
    QFETCH(QString, wartosc);
    QFETCH(bool, duplikaty);
    QFETCH(QString, tekst);
    XmlDokument d;
    // Escaping here only gets the value through the XML: the parser turns "&lt;b&gt;" back into
    // "<b>". The escaped text expected in the output must therefore come from the printing itself.
    QVERIFY(d.WczytajTekst(DokumentJednegoPola(Layf(u"12"_s), typ, wartosc.toHtmlEscaped())));
    const QString html = BudujWydrukStrony(d, 0, 0, 0, 0, 0, duplikaty, {});
    QVERIFY2(html.endsWith(tekst + u"\r\n"_s), qPrintable(html));
    // The top offset is left open because it depends on the measured height of the font.
    QVERIFY(html.startsWith(u"<div \r\nstyle=\"position:absolute; \r\nleft:20.00mm; \r\ntop:"_s));
}

void TestWydrukDokumentu::slowaWiazace()
{
    // The short words of the list stay with the next word in data fields;
    // fixed texts are the template's and print as they stand.
    XmlDokument d;
    // Both "w" and "i" are on the list passed below and get a hard space after them. "z" is not on
    // it and keeps its ordinary blank, so the list decides and not the length of the word.
    QVERIFY(d.WczytajTekst(DokumentJednegoPola(Layf(u"12"_s), 6, u"idzie w las i z lasu"_s)));
    const QString html
        = BudujWydrukStrony(d, 0, 0, 0, 0, 0, false, OtoczenieWydruku { {}, { u"w"_s, u"i"_s } });
    QVERIFY2(html.endsWith(u">idzie w&nbsp;las i&nbsp;z lasu</div>\r\n"_s), qPrintable(html));
}

void TestWydrukDokumentu::rozmiarIOdstepLiter_data()
{
    // The number after the bar narrows the text: "12|1" still prints at 12 pt, with letters 1 px
    // closer, but the top is worked out as for size 12 - 1 = 11. A negative number widens it, so
    // "12|-1" is measured as 13.
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("styl");
    QTest::addColumn<QString>("mierzony"); // the size whose ascent sets the top
    QTest::newRow("bez kreski") << u"12"_s << u"font-size: 12pt; letter-spacing: 0px; "_s << u"12"_s;
    QTest::newRow("zwężony") << u"12|1"_s << u"font-size: 12pt; letter-spacing: -1px; "_s << u"11"_s;
    QTest::newRow("rozszerzony") << u"12|-1"_s << u"font-size: 12pt; letter-spacing: 1px; "_s << u"13"_s;
}

void TestWydrukDokumentu::rozmiarIOdstepLiter()
{
    QFETCH(QString, s);
    QFETCH(QString, styl);
    QFETCH(QString, mierzony);
    const QString html = PoleNaStronie(Layf(s), 10, u"Anna"_s);
    QVERIFY2(html.contains(styl), qPrintable(html));
    static const QRegularExpression gora(u"top:([-\\d.]+)mm"_s);
    const double top = gora.match(html).captured(1).toDouble();
    // The reference is the same field written plainly in the measured size, so the test holds no
    // font measurements of its own and does not depend on the fonts installed.
    const QString wzorzec = PoleNaStronie(Layf(mierzony), 10, u"Anna"_s);
    QCOMPARE(top, gora.match(wzorzec).captured(1).toDouble());
    // The block starts above the field's 40 mm by the ascent of the letters. The lower bound also
    // catches a pattern that found nothing, since both sides would then read as 0 and compare
    // equal.
    QVERIFY(top < 40 && top > 30);
}

void TestWydrukDokumentu::wysokoscLinii_data()
{
    QTest::addColumn<QString>("lh");
    QTest::addColumn<bool>("linie");
    QTest::addColumn<QString>("tekst"); // the end of the block
    // With a line height of 5 mm in a field 20 mm high, a run of dashes follows the text and the
    // paragraph is closed after it. The other two rows expect neither the dashes nor the closing
    // tag. The texts are regular expressions, because the number of dashes is left open.
    QTest::newRow("5 mm") << u"5"_s << true << u"><p>Anna<BR>-+</p></div>\r\n$"_s;
    QTest::newRow("zero") << u"0"_s << false << u"><p>Anna<BR></div>\r\n$"_s;
    QTest::newRow("nie liczba") << u"duża"_s << false << u"><p>Anna<BR></div>\r\n$"_s;
}

void TestWydrukDokumentu::wysokoscLinii()
{
    // A line height of 0 or no length prints the field as one line, not as
    // a division by zero, and leaves the browser's own line height.
    QFETCH(QString, lh);
    QFETCH(bool, linie);
    QFETCH(QString, tekst);
    const QString html = PoleNaStronie(Layf(u"12"_s, lh, u"20"_s), 91, u"&lt;p&gt;Anna&lt;/p&gt;"_s);
    QCOMPARE(html.contains(u"line-height: 5mm; margin-top: "_s), linie);
    // The line above looks for the exact style and this one for any line height. For the rows with
    // false, the second check is what proves that the browser's own height stays in force.
    QCOMPARE(html.contains(u"line-height"_s), linie);
    QVERIFY2(QRegularExpression(tekst).match(html).hasMatch(), qPrintable(html));
}

void TestWydrukDokumentu::tekstSzablonuNieWychodziZeStylu()
{
    // Once the XML is read, these attributes hold real quotes and angle brackets: the width is
    // 1"><b, and the alignment and the font name try to close the style attribute in the same way.
    const QString layf = u"<LAYF vis=\"1\" l=\"20\" t=\"40\" w=\"1&quot;&gt;&lt;b\" h=\"6\" i=\"\" lh=\"\" "
                         u"al=\"left;&quot;&gt;&lt;img src=x&gt;\" f=\"Arial&quot; onload=&quot;x\" s=\"12\" "
                         u"at=\"\"/>"_s;
    const QString html = PoleNaStronie(layf, 10, u"Anna"_s);
    // A quote becomes the CSS escape \22 and an equals sign \3d, each closed by a blank that
    // belongs to the escape. That is why two blanks stand before "onload": one ends the escape and
    // one is the name's own.
    QVERIFY(html.contains(u"font-family: 'Arial\\22  onload\\3d \\22 x'; "_s));
    QVERIFY(html.contains(u"text-align: left; \" \r\n>"_s));
    // A width that is not a number prints as zero, so none of its text reaches the style.
    QVERIFY(html.contains(u"width:0.00mm; "_s));
    // The two brackets left are those of the opening and the closing div.
    QCOMPARE(html.count(u'<'), 2);
}

void TestWydrukDokumentu::wyrownanieJakNaStronie_data()
{
    QTest::addColumn<QString>("al");
    QTest::addColumn<QString>("wyrownanie");
    // Case and surrounding blanks do not matter, but the word has to be one of left, right, center
    // and justify. "end" is valid CSS and still falls back to left, as does an empty attribute.
    QTest::newRow("tak jak zapisane") << u"right"_s << u"right"_s;
    QTest::newRow("wielka litera") << u"Center"_s << u"center"_s;
    QTest::newRow("odstępy") << u" justify "_s << u"justify"_s;
    QTest::newRow("słowo CSS spoza czterech") << u"end"_s << u"left"_s;
    QTest::newRow("puste") << QString() << u"left"_s;
}

// A text prints aligned as the document's page and the designer show it.
void TestWydrukDokumentu::wyrownanieJakNaStronie()
{
    QFETCH(QString, al);
    QFETCH(QString, wyrownanie);
    // The replacement relies on Layf writing al="left" in exactly this form; with another spelling
    // it would find nothing and each row would print the default.
    const QString layf = Layf(u"12"_s).replace(u"al=\"left\""_s, u"al=\"%1\""_s.arg(al));
    const QString html = PoleNaStronie(layf, 10, u"Anna"_s);
    static const QRegularExpression styl(u"text-align:\\s*([^;\" ]*)"_s);
    QCOMPARE(styl.match(html).captured(1), wyrownanie);
}

void TestWydrukDokumentu::obrazyZGalerii()
{
    QTemporaryDir katalog;
    QVERIFY(katalog.isValid());
    // The closing slash is needed because file names are appended to the folder directly.
    const QString galeria = katalog.path() + u"/Galeria/"_s;
    QVERIFY(QDir().mkpath(galeria));
    // An empty file is enough, as the picture only has to exist. The letter ł in its name makes
    // the test cover the encoding of the address in src.
    QFile obraz(galeria + u"godło.png"_s);
    QVERIFY(obraz.open(QIODevice::WriteOnly));
    obraz.close();
    // This file really exists, so "../obok.png" is left out because of where it lies and not
    // because it is missing.
    QFile obok(katalog.path() + u"/obok.png"_s);
    QVERIFY(obok.open(QIODevice::WriteOnly));
    obok.close();
    QString grafiki;
    for (const QString& nazwa : { u"godło.png"_s, u"brak.png"_s, u"../obok.png"_s })
        grafiki += u"<GRAPH id=\"\" type=\"0\" content=\"%1\"><LAYG vis=\"1\" l=\"95\" t=\"10\" w=\"20\" "
                   u"h=\"24\"/></GRAPH>"_s.arg(nazwa);
    XmlDokument d;
    // The document has no people at all; the graphics must print without a person's data.
    QVERIFY(d.WczytajTekst(u"<XML><DOCUMENT width=\"210\" height=\"297\"><LAYOUTLIST><LAYL id=\"1\">P</LAYL>"
                           u"</LAYOUTLIST><PAGES><PAGE><PERMANENT/><GRAPHICS>"_s
        + grafiki + u"</GRAPHICS><VARIABLE/></PAGE></PAGES></DOCUMENT><CLASSES/><PEOPLE/></XML>"_s));
    // The corrections 2 and 1 move the picture from 95 to 97 mm and from 10 to 11 mm. The clip
    // rectangle expected below repeats the picture's size and is not moved.
    const QString html = BudujWydrukStrony(d, 0, 0, 0, 2, 1, false, OtoczenieWydruku { galeria, {} });
    // The missing picture and the one outside the gallery are left out.
    QCOMPARE(html,
        u"<div style=\"position:absolute; \r\nleft:97.00mm; \r\ntop:11.00mm; \r\nwidth:20.00mm; \r\n"
        u"height:24.00mm; \r\nclip: rect(0mm 20.00mm 24.00mm 0mm);\"\r\n><img src=\""_s
            + QUrl::fromLocalFile(galeria + u"godło.png"_s).toString(QUrl::FullyEncoded)
            + u"\" height=\"100%\" width=\"100%\"/></div>\r\n"_s);
}

void TestWydrukDokumentu::listyDialogu()
{
    XmlDokument d;
    QVERIFY(d.WczytajTekst(
        u"<XML><DOCUMENT><LAYOUTLIST><LAYL id=\"1\">Pierwszy</LAYL><LAYL id=\"2\">Drugi</LAYL>"
        u"<LAYL "
        u"id=\"12\">Drukarnia</LAYL></LAYOUTLIST><PAGES><PAGE/><PAGE/></PAGES></DOCUMENT><CLASSES/><PEOPLE>"
        u"<PERSON id=\"1\" desc=\"Anna\"/><PERSON id=\"2\" desc=\"Bartek\"/><PERSON id=\"2\" "
        u"desc=\"Celina\"/>"
        u"</PEOPLE></XML>"_s));
    // The first two layouts are listed as complete, each with its own name. The one with id 12 is
    // listed with the name of the layout with id 2.
    QCOMPARE(OpisyUkladowDoDruku(d),
        (QStringList { u"Kompletne, Pierwszy"_s, u"Kompletne, Drugi"_s, u"Drukarnia, Drugi"_s }));
    // The second argument is the person's id, which is not unique here: Bartek and Celina share 2.
    // Pozycja is the place among all the people, so Bartek has 1 and not 0. An id that nobody has
    // gives an empty list.
    const QList<OsobaDoDruku> osoby = OsobyDoDruku(d, 2);
    QCOMPARE(osoby.size(), 2);
    QCOMPARE(osoby[0].Pozycja, 1);
    QCOMPARE(osoby[1].Opis, u"Celina"_s);
    QCOMPARE(OsobyDoDruku(d, 3).size(), 0);
    QVERIFY(!A3Dozwolone(d));
    QCOMPARE(NajwiekszaStronaZakresu(d, false), 2);
    QCOMPARE(NajwiekszaStronaZakresu(d, true), 2);
}

void TestWydrukDokumentu::trescDokumentu_data()
{
    QTest::addColumn<PolaTresci>("pola");
    QTest::addColumn<QString>("osoba");
    using Pola = PolaTresci;
    // The entities are undone when the XML is read, so the name holds real angle brackets, and the
    // content has to escape them again.
    const Pola dane { { 10, u"Anna &lt;Nowak&gt;"_s }, { 12, u"5 maja"_s }, { 13, u"2015"_s },
        { 15, u"dolnośląskie"_s } };
    // The value of type 14 is glued to the letter "w" of the sentence: "e Wrocławiu" gives "we
    // Wrocławiu", and " Krakowie" with its leading blank gives "w Krakowie".
    QTest::newRow("we Wrocławiu") << dane + Pola { { 14, u"e Wrocławiu"_s } }
                                  << u"Anna &lt;Nowak&gt;, ur. 5 maja 2015 we Wrocławiu, woj. dolnośląskie"_s;
    QTest::newRow("w Krakowie") << dane + Pola { { 14, u" Krakowie"_s } }
                                << u"Anna &lt;Nowak&gt;, ur. 5 maja 2015 w Krakowie, woj. dolnośląskie"_s;
    // Here the date comes whole in type 73 and loses its closing " r.", the place in type 71
    // follows a comma without "w", and an empty voivodeship prints as dashes.
    QTest::newRow("mianownik i pełna data") << Pola { { 10, u"Anna Nowak"_s }, { 73, u"5 maja 2015 r."_s },
        { 71, u"Wrocław"_s }, { 15, QString() } }
                                            << u"Anna Nowak, ur. 5 maja 2015, Wrocław, woj. --------------"_s;
}

void TestWydrukDokumentu::trescDokumentu()
{
    QFETCH(PolaTresci, pola);
    QFETCH(QString, osoba);
    XmlDokument d;
    QVERIFY(d.WczytajTekst(DokumentTresci(pola)));
    QCOMPARE(TrescDokumentu(d, 0, u"1.02.2026 10:00:00"_s, u"Jan & Maria"_s),
        u"<P>DATA SPORZĄDZENIA OCENY: 1.02.2026 10:00:00<BR/><BR/>OCENIANA OSOBA: "_s + osoba
            + u"<BR/><BR/>OCENIAJĄCY: Jan &amp; Maria<BR/></P>"_s);
}

void TestWydrukDokumentu::trescBezOcenOpisowych()
{
    // The descriptive fields follow in their fixed order, an empty one as
    // dashes; a value's paragraphs and breaks become plain lines.
    XmlDokument d;
    // The fields are given as 92, 90, 101, 91 and expected as 101, 90, 91, 92, so the order of the
    // document has no influence.
    QVERIFY(d.WczytajTekst(DokumentTresci({ { 92, u"&lt;p&gt;konkurs&lt;/p&gt;"_s }, { 90, QString() },
        { 101, u"religia"_s }, { 91, u"&lt;p&gt;czyta&lt;br&gt;pisze&lt;/p&gt;"_s } })));
    const QString tresc = TrescDokumentu(d, 0, {}, {});
    // A field that the document lacks leaves a gap, as in the sentence about the person, whereas a
    // field that is present but empty prints as dashes.
    QVERIFY2(tresc.contains(u"OCENIANA OSOBA: , ur.   w , woj. <BR/><BR/>RELIGIA/ETYKA: religia<BR/><BR/>"
                            u"OCENA OPISOWA ZACHOWANIA: <BR/>--------------<BR/><BR/>"
                            u"OCENA OPISOWA Z ZAJĘĆ OBOWIĄZKOWYCH: <BR/>czyta\r\npisze<BR/><BR/>"
                            u"SZCZEGÓLNE OSIĄGNIĘCIA: <BR/>konkurs<BR/><BR/>OCENIAJĄCY: "_s),
        qPrintable(tresc));
}

// What was typed shows in the printout as typed: a paragraph keeps the
// escaping it was stored with, a single line is escaped once.
void TestWydrukDokumentu::trescZnakowWpisanych()
{
    XmlDokument d;
    // The paragraph is escaped twice in the XML: "&amp;amp;" is read as "&amp;" and printed
    // unchanged. The name is escaped once: "&amp;" is read as "&" and escaped again for the
    // printout. Both end as "&amp;".
    QVERIFY(d.WczytajTekst(DokumentTresci(
        { { 10, u"Ala &amp; Ola"_s }, { 91, u"&lt;p&gt;czyta &amp;amp; pisze &amp;lt;3&lt;/p&gt;"_s } })));
    const QString tresc = TrescDokumentu(d, 0, {}, {});
    QVERIFY2(tresc.contains(u"OCENIANA OSOBA: Ala &amp; Ola, ur."_s), qPrintable(tresc));
    QVERIFY2(tresc.contains(u"<BR/>czyta &amp; pisze &lt;3<BR/>"_s), qPrintable(tresc));
}

void TestWydrukDokumentu::trescWszystkichOsob()
{
    XmlDokument d;
    QVERIFY(DokumentWydrukuTestowy::Wczytaj(d, TrzyOsoby, 1));
    const QString tresc = TrescDokumentow(d, {}, {});
    // The page break stands between people and not after the last one, so three people give two
    // breaks.
    QCOMPARE(tresc.count(u"</P><P STYLE=\"page-break-after: always\"></P><P>"_s), 2);
    QVERIFY(tresc.indexOf(u"OSOBA: Anna,"_s) < tresc.indexOf(u"OSOBA: Bartek,"_s));
    QVERIFY(tresc.indexOf(u"OSOBA: Bartek,"_s) < tresc.indexOf(u"OSOBA: Celina,"_s));
    // The date is the third of the parts separated by bars, and the closing bar is not part of it.
    QCOMPARE(DataZTypuRaportu(u"4|MEN-I.szablon|1.02.2026 10:00:00|"_s), u"1.02.2026 10:00:00"_s);
}

TERVINA_TEST_MAIN_GUI(TestWydrukDokumentu)
#include "tst_wydrukdokumentu.moc"
