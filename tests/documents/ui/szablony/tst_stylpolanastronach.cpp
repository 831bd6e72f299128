/*
 * Renders one template text on three generated pages, the document's, the designer's and the
 * printout's, and checks that a real browser engine gives it the same style on each. Dokument
 * builds a one-page document whose fixed text and data field share one LAYF. StylWPrzegladarce
 * loads a page's HTML, runs Skrypt in it and returns the computed styles as JSON. The document's
 * page is the reference: jedenStyl checks its font family against the browser's own reading of the
 * name, then compares the other two pages with it. The rows hold no expected styles, only LAYF
 * values.
 */
#include "oknatestowe.h"

#include "core/xml/xml.h"
#include "documents/projektant/projektantstrona.h"
#include "documents/strona/obrazstrony.h"
#include "documents/szablony/miaryczcionki.h"
#include "documents/szablony/szablon.h"
#include "documents/wydruk/wydrukdokumentu.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>

using namespace Qt::StringLiterals;

namespace {

// Both texts serve as page content and as the key by which Skrypt finds its blocks. They must
// differ from each other and hold no quotes or markup, for they go into the XML and the script
// unescaped.
const QString TekstStaly = u"Stały"_s;
const QString TekstPola = u"Pole"_s;

// A page of one fixed text and one data field (a type printed as it
// stands), both laid out by the same LAYF.
XmlDokument Dokument(const QString& layf)
{
    XmlDokument d;
    // "%2" fills both the field's content and the person's FIELDV, so the field reads "Pole"
    // whichever of the two a page prints. The three values are put in by one arg() call, so a "%"
    // inside the LAYF is not taken for a placeholder.
    const bool wczytany = d.WczytajTekst(
        u"<XML><DOCUMENT width=\"210\" height=\"297\"><LAYOUTLIST><LAYL id=\"1\">Pełny</LAYL>"
        u"</LAYOUTLIST><PAGES><PAGE number=\"1\"><PERMANENT><FIELD id=\"\" type=\"0\" "
        u"content=\"%1\">%3</FIELD></PERMANENT><GRAPHICS/><VARIABLE><FIELD id=\"\" "
        u"type=\"6\" to=\"0\" content=\"%2\">%3</FIELD></VARIABLE></PAGE></PAGES>"
        u"</DOCUMENT><CLASSES/><PEOPLE><PERSON id=\"1\"><PG><FIELDV>%2</FIELDV></PG>"
        u"</PERSON></PEOPLE></XML>"_s.arg(TekstStaly, TekstPola, layf));
    // QVERIFY works only in functions that return nothing, so a fixture that does not load stops
    // the program here.
    if (!wczytany)
        qFatal("the document does not load");
    return d;
}

// Run after the page loads: the style the browser gives each text, beside
// that of a block whose family the script itself names as the template
// writes it, and how many elements or handlers of the template's own the
// page grew.
constexpr auto Skrypt = R"((function (rodzina) {
  const cechy = ["fontFamily", "fontSize", "letterSpacing", "fontWeight", "fontStyle", "textDecorationLine",
    "textAlign", "textIndent", "lineHeight", "marginTop"];
  const styl = (el) => { const s = getComputedStyle(el); return Object.fromEntries(cechy.map((c) => [c, s[c]])); };
  const blok = (tekst) => [...document.querySelectorAll("div")].filter((d) => d.textContent.trim() === tekst).pop();
  const wzor = document.createElement("div");
  wzor.style.fontFamily = JSON.stringify(rodzina);
  document.body.appendChild(wzor);
  return JSON.stringify({ staly: styl(blok("%1")), pole: styl(blok("%2")), rodzina: styl(wzor).fontFamily,
    obce: document.querySelectorAll("[onmouseover], b, img, style ~ style").length });
})(%3))";

// Makes two asynchronous steps, loading and running the script, look like one call by waiting in
// the same event loop twice. Skrypt takes the last div whose whole text matches, which is the
// innermost one when divs are nested.
QJsonObject StylWPrzegladarce(const QString& html, const QString& rodzina)
{
    QWebEnginePage strona;
    QEventLoop petla;
    QTimer::singleShot(60000, &petla, &QEventLoop::quit);
    // Connected before setHtml(), so the signal cannot come before anything listens for it.
    QObject::connect(&strona, &QWebEnginePage::loadFinished, &petla, &QEventLoop::quit);
    strona.setHtml(html, QUrl(u"file:///"_s));
    petla.exec();
    // Makes a quoted script literal of the family name. A JSON document must be an array or an
    // object, so the name is wrapped in an array and the brackets are cut off: a"b gives ["a\"b"],
    // and then "a\"b".
    const QByteArray nazwa = QJsonDocument(QJsonArray { rodzina }).toJson(QJsonDocument::Compact);
    QString wynik;
    // One arg() call fills all three places, so a "%1" inside a family name stays as it is. The
    // application world keeps the script's names apart from those of the page's own scripts.
    strona.runJavaScript(QString::fromUtf8(Skrypt).arg(
                             TekstStaly, TekstPola, QString::fromUtf8(nazwa.mid(1, nazwa.size() - 2))),
        QWebEngineScript::ApplicationWorld, [&](const QVariant& v) {
            // The callback writes to locals of this function, which stay alive because the second
            // exec() waits for it.
            wynik = v.toString();
            petla.quit();
        });
    petla.exec();
    // An empty answer parses to an empty object, which the caller can test for.
    return QJsonDocument::fromJson(wynik.toUtf8()).object();
}

// The style of one text as one line, so a difference shows whole; without
// the lines, the line height and its margin are left out.
QString Cechy(const QJsonObject& strona, const QString& tekst, bool bezLinii = false)
{
    // A missing text gives an empty object, not an error, so callers first check that the page
    // gave any style.
    QJsonObject styl = strona[tekst].toObject();
    if (bezLinii) {
        styl.remove(u"lineHeight"_s);
        styl.remove(u"marginTop"_s);
    }
    // QJsonObject keeps its keys sorted, so equal styles always give equal lines.
    return QString::fromUtf8(QJsonDocument(styl).toJson(QJsonDocument::Compact));
}

QString StronaDokumentu(const XmlDokument& d) { return HtmlObrazuStrony(d, ParametryObrazu {}); }

QString StronaProjektanta(const XmlDokument& d)
{
    return StronaEdycjiProjektanta({ Wezly(d).Strony.Dziecko(0), 0, true, {}, ZmierzCzcionke, {} });
}

QString Wydruk(const XmlDokument& d)
{
    // The head already opens the body and the builder adds one page, so only the closing tags are
    // missing for a whole document.
    return GlowaStronyWydruku() + BudujWydrukStrony(d, 0, 0, 0, 0, 0, false, OtoczenieWydruku {})
        + u"</BODY></HTML>"_s;
}

} // namespace

class TestStylPolaNaStronach : public QObject {
    Q_OBJECT
private slots:
    void jedenStyl_data();
    void jedenStyl();
};

// The columns carry the names of the LAYF attributes they fill. A row needs no expected value,
// since the pages are compared with each other.
void TestStylPolaNaStronach::jedenStyl_data()
{
    QTest::addColumn<QString>("f");
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("al");
    QTest::addColumn<QString>("lh");
    QTest::addColumn<QString>("i");
    QTest::newRow("zwykłe") << u"DejaVu Sans"_s << u"12"_s << QString() << u"left"_s << QString()
                            << QString();
    QTest::newRow("polskie litery") << u"Łódź Sans"_s << u"12"_s << QString() << u"left"_s << QString()
                                    << QString();
    // A word that starts with a digit is no CSS identifier, so this name works only in quotes.
    QTest::newRow("słowo od cyfry") << u"Frutiger 55 Roman"_s << u"12"_s << QString() << u"left"_s
                                    << QString() << QString();
    // Unquoted, this would be the generic family; it has to stay the name of a font.
    QTest::newRow("słowo CSS") << u"serif"_s << u"12"_s << QString() << u"left"_s << QString() << QString();
    QTest::newRow("kropka") << u"St. Ryde"_s << u"12"_s << QString() << u"left"_s << QString() << QString();
    // Written as it stands, the quote would end an attribute, and the handler and the <b> would
    // become part of the page. Skrypt counts both.
    QTest::newRow("cudzysłów i znacznik") << u"Arial\" onmouseover=\"x()\"><b>"_s << u"12"_s << QString()
                                          << u"left"_s << QString() << QString();
    // The apostrophe would end a CSS string and "</style>" the element; the second style element
    // is caught by "style ~ style".
    QTest::newRow("apostrof i koniec stylu")
        << u"x'; } </style><style>b"_s << u"12"_s << QString() << u"left"_s << QString() << QString();
    // The size has a decimal comma and a second number after the bar; the next row gives that
    // number the opposite sign.
    QTest::newRow("litery stylu, zagęszczenie")
        << u"DejaVu Sans"_s << u"10,5|2"_s << u"BIU"_s << u"right"_s << QString() << QString();
    QTest::newRow("rozrzedzenie, wyrównanie wielką literą")
        << u"DejaVu Sans"_s << u"12|-2"_s << u"UB"_s << u" Center "_s << QString() << QString();
    QTest::newRow("wyrównanie spoza czterech")
        << u"DejaVu Sans"_s << u"12"_s << u"I"_s << u"end"_s << QString() << QString();
    // After the semicolon a new declaration would begin if the value were copied into a style
    // unchanged.
    QTest::newRow("wyrównanie ze stylem")
        << u"DejaVu Sans"_s << u"12"_s << QString() << u"left; background:red"_s << QString() << QString();
    QTest::newRow("akapit z wcięciem")
        << u"DejaVu Sans"_s << u"12"_s << QString() << u"justify"_s << u"6"_s << u"5"_s;
    QTest::newRow("wcięcie zero") << u"DejaVu Sans"_s << u"12"_s << QString() << u"left"_s << u"5"_s
                                  << u"0"_s;
    // A decimal comma in one value and a point in the other, so both notations are read in one
    // row.
    QTest::newRow("wcięcie ujemne, ułamek")
        << u"DejaVu Sans"_s << u"12"_s << QString() << u"left"_s << u"4,5"_s << u"-3.25"_s;
    QTest::newRow("wcięcie nie liczba")
        << u"DejaVu Sans"_s << u"12"_s << QString() << u"left"_s << u"5"_s << u"x"_s;
    // From here on the line height is no positive length, the case for which jedenStyl compares
    // the designer's field without its line height and top margin.
    QTest::newRow("interlinia zero") << u"DejaVu Sans"_s << u"12"_s << QString() << u"left"_s << u"0"_s
                                     << QString();
    QTest::newRow("interlinia ujemna")
        << u"DejaVu Sans"_s << u"12"_s << QString() << u"left"_s << u"-5"_s << QString();
    QTest::newRow("interlinia nie liczba")
        << u"DejaVu Sans"_s << u"12"_s << QString() << u"left"_s << u"duża"_s << u"2"_s;
}

// The document's page, the designer and the printout give a template's
// text one style, whatever the template holds, and none of them lets the
// template add an element or a handler.
void TestStylPolaNaStronach::jedenStyl()
{
    QFETCH(QString, f);
    QFETCH(QString, s);
    QFETCH(QString, at);
    QFETCH(QString, al);
    QFETCH(QString, lh);
    QFETCH(QString, i);
    // Only the font and the alignment hold quotes or angle brackets in the rows, so only they are
    // escaped; the XML reader then gives the template's value back exactly.
    const QString layf
        = u"<LAYF vis=\"1\" l=\"20\" t=\"40\" w=\"120\" h=\"20\" f=\"%1\" s=\"%2\" at=\"%3\" "
          u"al=\"%4\" lh=\"%5\" i=\"%6\"/>"_s.arg(f.toHtmlEscaped(), s, at, al.toHtmlEscaped(), lh, i);
    const XmlDokument d = Dokument(layf);
    const QJsonObject strona = StylWPrzegladarce(StronaDokumentu(d), f);
    // Must come first: two missing styles would compare as equal, and the checks below would pass
    // on a page that never loaded.
    QVERIFY2(!strona.isEmpty(), "the page gave no style");
    // Compared with the browser's own form of the name, not with `f`, because a computed family
    // comes back in the browser's notation and quoting.
    QCOMPARE(strona[u"pole"_s][u"fontFamily"_s], strona[u"rodzina"_s]);
    QCOMPARE(strona[u"staly"_s][u"fontFamily"_s], strona[u"rodzina"_s]);
    QCOMPARE(strona[u"obce"_s].toInt(), 0);
    // The designer shows a paragraph field's line height that is no length
    // as the template writes it, for the field is read back from its page.
    const bool linieJakZapisane = !lh.isEmpty() && !(DlugoscMm(lh) > 0);
    const QJsonObject projektant = StylWPrzegladarce(StronaProjektanta(d), f);
    QCOMPARE(Cechy(projektant, u"staly"_s), Cechy(strona, u"staly"_s));
    // Only the field is excused, and only for a line height such as "0" or "-5". The test is
    // written as not greater than zero, so a value that is no number would count too.
    QCOMPARE(Cechy(projektant, u"pole"_s, linieJakZapisane), Cechy(strona, u"pole"_s, linieJakZapisane));
    QCOMPARE(projektant[u"obce"_s].toInt(), 0);
    const QJsonObject wydruk = StylWPrzegladarce(Wydruk(d), f);
    QCOMPARE(Cechy(wydruk, u"staly"_s), Cechy(strona, u"staly"_s));
    // The printout gets no such exception: its field must match in line height and margin for
    // every row.
    QCOMPARE(Cechy(wydruk, u"pole"_s), Cechy(strona, u"pole"_s));
    QCOMPARE(wydruk[u"obce"_s].toInt(), 0);
}

TERVINA_TEST_MAIN_OKIEN(TestStylPolaNaStronach)
#include "tst_stylpolanastronach.moc"
