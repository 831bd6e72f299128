/*
 * Shows pages in MostkowanyWidok and checks that scripts inside the content do not run, while the
 * program's own script reads the page, reacts to a click and reports to a registered object. Pokaz
 * writes the page to disk, sets up the view and waits for the load; Atrybut then reads what
 * happened from attributes of the body. Further tests check that the page stays where it is, opens
 * no window, makes no connection to a local server, and that typed keys are in the page before a
 * read.
 */
#include "oknatestowe.h"

#include "core/ui/przegladarka/mostkowanywidok.h"

#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// What the page's script tells the program.
class Odbiorca final : public QObject {
    Q_OBJECT
public:
    // Kept across tests, since one Odbiorca serves the whole class and other pages can add their
    // titles; a test that compares the list has to clear it first.
    QStringList zgloszenia;
    Q_INVOKABLE void Zglos(const QString& tekst) { zgloszenia.append(tekst); }
};

// The content tries, every way it can, to change the body's attribute
// "proba"; only the program's script may write "program".
const QString trescObca
    = QStringLiteral("<div id=\"pole\" onclick=\"document.body.setAttribute('proba','onclick')\">pole</div>"
                     "<img src=\"x\" onerror=\"document.body.setAttribute('proba','onerror')\">"
                     "<script>document.body.setAttribute('proba','script'); var tajne = 'widoczne';</script>"
                     "<a id=\"link\" href=\"inna.html\">dalej</a>"
                     "<form id=\"formularz\" action=\"inna.html\"></form>");

// typeof gives "undefined" for a variable it cannot see instead of throwing, and that text also
// proves that the script ran, as an unset attribute would read as empty. The check of pole is
// needed for a page with an empty body.
const QString skryptProgramu
    = QStringLiteral("document.body.setAttribute('program', typeof tajne);"
                     "var pole = document.getElementById('pole');"
                     "if (pole) pole.addEventListener('click', function () {"
                     "  document.body.setAttribute('program', 'klik'); });"
                     "function Polaczono(obiekty) { obiekty.odbiorca.Zglos(document.title); }");

} // namespace

class TestMostkowanyWidok : public QObject {
    Q_OBJECT
private slots:
    void skryptTresciNieDziala();
    void kanalDoProgramu();
    void bezNawigacjiOknaISieci();
    void odczytPoOstatnimKlawiszu();

private:
    // Writes the page into the test's folder and shows it.
    bool Pokaz(MostkowanyWidok& widok, const QString& tresc);
    QString Atrybut(MostkowanyWidok& widok, const QString& nazwa);

    QTemporaryDir katalog;
    Odbiorca odbiorca;
};

bool TestMostkowanyWidok::Pokaz(MostkowanyWidok& widok, const QString& tresc)
{
    QFile plik(katalog.filePath(QStringLiteral("strona.html")));
    if (!plik.open(QIODevice::WriteOnly))
        return false;
    plik.write((QStringLiteral("<html><head>") + NaglowekBezpieczenstwa()
        + QStringLiteral("<title>Strona</title></head><body>") + tresc + QStringLiteral("</body></html>"))
                   .toUtf8());
    plik.close();
    bool zaladowana = false;
    connect(&widok, &QWebEngineView::loadFinished, this, [&](bool) { zaladowana = true; });
    // The object and the script are set before Wczytaj, so that the load finds both.
    widok.Zarejestruj(QStringLiteral("odbiorca"), &odbiorca);
    widok.UstawSkrypt(skryptProgramu);
    widok.Wczytaj(QUrl::fromLocalFile(plik.fileName()));
    // The success flag of loadFinished is ignored: a failed load also counts as finished, and
    // false here means that 30 seconds passed without the signal.
    return QTest::qWaitFor([&] { return zaladowana; }, 30000);
}

QString TestMostkowanyWidok::Atrybut(MostkowanyWidok& widok, const QString& nazwa)
{
    // getAttribute gives null for an attribute never set; the || '' turns that into an empty
    // string, which compares equal to QString().
    return widok.WykonajIZaczekaj(QStringLiteral("document.body.getAttribute('%1') || ''").arg(nazwa))
        .toString();
}

void TestMostkowanyWidok::skryptTresciNieDziala()
{
    MostkowanyWidok widok;
    widok.resize(400, 300);
    widok.show();
    QVERIFY(Pokaz(widok, trescObca));
    // The program's world sees the page's elements but not the content's
    // globals, which no script of the content could make anyway.
    QCOMPARE(Atrybut(widok, QStringLiteral("program")), QStringLiteral("undefined"));
    widok.Wykonaj(QStringLiteral("document.getElementById('pole').click()"));
    // The content's handler of the click would have run in the same click,
    // before the program's.
    QTRY_COMPARE(Atrybut(widok, QStringLiteral("program")), QStringLiteral("klik"));
    QCOMPARE(Atrybut(widok, QStringLiteral("proba")), QString());
}

void TestMostkowanyWidok::kanalDoProgramu()
{
    odbiorca.zgloszenia.clear();
    MostkowanyWidok widok;
    QVERIFY(Pokaz(widok, QString()));
    QTRY_COMPARE(odbiorca.zgloszenia, QStringList { QStringLiteral("Strona") });
    QCOMPARE(widok.WykonajIZaczekaj(QStringLiteral("6 * 7")).toInt(), 42);
}

void TestMostkowanyWidok::bezNawigacjiOknaISieci()
{
    QTcpServer serwer;
    QVERIFY(serwer.listen(QHostAddress::LocalHost));
    const QString zdalny = QStringLiteral("http://127.0.0.1:%1/").arg(serwer.serverPort());
    MostkowanyWidok widok;
    QVERIFY(Pokaz(widok, trescObca + QStringLiteral("<img src=\"%1a.png\">").arg(zdalny)));
    const QUrl adres = widok.url();
    QCOMPARE(widok.WykonajIZaczekaj(QStringLiteral("window.open('inna.html') === null")).toBool(), true);
    widok.Wykonaj(QStringLiteral("document.getElementById('link').click();"
                                 "document.getElementById('formularz').submit();"
                                 "fetch('%1b').catch(function () {});")
                      .arg(zdalny));
    // No signal tells that a navigation did not happen, so an unwanted one gets 300 ms to show
    // itself.
    QTest::qWait(300);
    QCOMPARE(widok.url(), adres);
    QCOMPARE(Atrybut(widok, QStringLiteral("program")), QStringLiteral("undefined"));
    QVERIFY(!serwer.hasPendingConnections());
}

// A read right after typing, with no wait between, sees every key.
void TestMostkowanyWidok::odczytPoOstatnimKlawiszu()
{
    MostkowanyWidok widok;
    widok.resize(400, 300);
    widok.show();
    QVERIFY(Pokaz(widok, u"<div id=\"pole\" contenteditable=\"true\"></div>"_s));
    widok.setFocus();
    // Waiting for the result makes sure the element has the focus before the first key; the
    // trailing true is the value returned.
    QVERIFY(widok.WykonajIZaczekaj(u"document.getElementById('pole').focus(); true"_s).toBool());
    for (const QString& tekst : { u"abc"_s, u"defgh"_s }) {
        // The keys go to the focus proxy, the inner widget that takes the page's input. The text
        // is not cleared between rounds: the second one reads "abcdefgh", hence endsWith.
        QTest::keyClicks(widok.focusProxy(), tekst);
        QVERIFY(widok.WykonajIZaczekaj(u"document.getElementById('pole').innerText"_s)
                    .toString()
                    .endsWith(tekst));
    }
}

TERVINA_TEST_MAIN_OKIEN(TestMostkowanyWidok)
#include "tst_mostkowanywidok.moc"
