/*
 * Checks the help folder twice over: as text, and as loaded by Qt WebEngine. The helpers list the
 * files, read them, pick out their links and resolve each link to a path in the folder or to
 * nothing; the text tests are built on them. The loading test opens a page in a profile whose
 * interceptor notes the requests, while the page object gathers console messages. Rows come from
 * the folder and from the program's topic list at run time, so a new page or topic is covered
 * without a change here.
 */
#include "oknatestowe.h"

#include "core/program/pomoc.h"
#include "core/ui/okno/pomoc.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>

using namespace Qt::StringLiterals;

// The help pages as the program finds them beside itself: a page for every
// topic it opens, all reached from the start page, every link and picture
// inside the folder, nothing fetched from elsewhere and no script.

namespace {

// cleanPath drops a closing slash, so one is added back. The prefix checks need it: without it a
// neighbour such as "pomoc2" would pass for a part of "pomoc".
QString Katalog() { return QDir::cleanPath(QStringLiteral(TERVINA_POMOC)) + u'/'; }

// An unreadable file gives the same empty text as an empty one; strony then fails on the missing
// charset line.
QString Tresc(const QString& sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? QString::fromUtf8(plik.readAll()) : QString();
}

// The pages and style sheets, relative to the folder.
QStringList Pliki(const QStringList& wzorce)
{
    QStringList pliki;
    QDirIterator it(Katalog(), wzorce, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        pliki << it.next().mid(Katalog().size());
    // The iterator promises no order; sorting keeps the test rows in the same order on every
    // system.
    pliki.sort();
    return pliki;
}

QStringList Strony() { return Pliki({ u"*.htm"_s, u"*.html"_s }); }

QStringList Odnosniki(const QString& tresc)
{
    // Finds only lower-case attribute names with values in double quotes, so the pages have to be
    // written that way to be covered. For src="a.png" the captured group is a.png.
    static const QRegularExpression odnosnik(u"\\b(?:href|src)\\s*=\\s*\"([^\"]*)\""_s);
    QStringList odnosniki;
    for (auto it = odnosnik.globalMatch(tresc); it.hasNext();)
        odnosniki << it.next().captured(1);
    return odnosniki;
}

// The file a link of the page leads to, empty when it names a scheme or
// leaves the folder.
QString Cel(const QString& strona, const QString& odnosnik)
{
    const QUrl url(odnosnik);
    if (!url.isRelative())
        return QString();
    // Links are relative to the page, not to the folder: from "Statystyka/a.htm",
    // "../index.html#x" leads to index.html in the help folder. A bare "#x" leads back to the page
    // itself.
    const QString sciezka
        = QUrl::fromLocalFile(Katalog() + strona).resolved(url.adjusted(QUrl::RemoveFragment)).toLocalFile();
    const QString czysta = QDir::cleanPath(sciezka);
    return czysta.startsWith(Katalog()) ? czysta : QString();
}

// Notes the requests without blocking them; the test judges the list after the load.
class Zapisywacz : public QWebEngineUrlRequestInterceptor {
public:
    void interceptRequest(QWebEngineUrlRequestInfo& info) override { adresy << info.requestUrl(); }
    QList<QUrl> adresy;
};

class StronaTestowa : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;
    QStringList komunikaty;

protected:
    void javaScriptConsoleMessage(
        JavaScriptConsoleMessageLevel, const QString& tekst, int wiersz, const QString&) override
    {
        // The text is put in last, so a percent sign followed by a digit inside it is not taken
        // for a place to fill.
        komunikaty << u"%1: %2"_s.arg(wiersz).arg(tekst);
    }
};

} // namespace

class TestStronyPomocy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tematy_data();
    void tematy();
    void strony_data();
    void strony();
    void spisTresci();
    void arkusze();
    void ladowanie_data();
    void ladowanie();
};

void TestStronyPomocy::tematy_data()
{
    QTest::addColumn<QString>("temat");
    for (const QString& temat : TematyPomocy())
        QTest::newRow(qPrintable(temat)) << temat;
}

void TestStronyPomocy::tematy()
{
    // The topic's own page, not the start page it falls back to.
    QFETCH(QString, temat);
    // mid(2) cuts the "::" and leaves "/Statystyka/...", and cleanPath removes the doubled slash
    // this makes.
    QCOMPARE(StronaPomocy(Katalog(), temat), QDir::cleanPath(Katalog() + temat.mid(2)));
}

void TestStronyPomocy::strony_data()
{
    QTest::addColumn<QString>("strona");
    const QStringList strony = Strony();
    // A wrong or empty folder fails here instead of passing with no pages to check.
    QVERIFY(strony.contains(u"index.html"_s));
    for (const QString& strona : strony)
        QTest::newRow(qPrintable(strona)) << strona;
}

void TestStronyPomocy::strony()
{
    QFETCH(QString, strona);
    const QString tresc = Tresc(Katalog() + strona);
    QVERIFY(tresc.contains(u"<meta charset=\"utf-8\">"_s));
    QVERIFY(!tresc.contains(u"<script"_s, Qt::CaseInsensitive));
    QVERIFY(!tresc.contains(u"javascript:"_s, Qt::CaseInsensitive));
    for (const QString& odnosnik : Odnosniki(tresc)) {
        const QString cel = Cel(strona, odnosnik);
        // Cel answers an empty path for a link with a scheme or one leading outside, and that is
        // no file, so such links fail here too.
        QVERIFY2(QFileInfo(cel).isFile(), qPrintable(odnosnik));
        // A link to a place within a page also needs an element with that id in the target page.
        const QString kotwica = QUrl(odnosnik).fragment();
        if (!kotwica.isEmpty())
            QVERIFY2(Tresc(cel).contains(u"id=\"%1\""_s.arg(kotwica)), qPrintable(odnosnik));
    }
}

void TestStronyPomocy::spisTresci()
{
    // Walks the links from the start page. The set holds full paths of pages already found, the
    // list those still to be read; as a page is listed only when first found, links in a circle do
    // not keep the walk going.
    QSet<QString> osiagniete { Katalog() + u"index.html"_s };
    QStringList doOdwiedzenia(osiagniete.begin(), osiagniete.end());
    while (!doOdwiedzenia.isEmpty()) {
        const QString strona = doOdwiedzenia.takeLast();
        for (const QString& odnosnik : Odnosniki(Tresc(strona))) {
            const QString cel = Cel(strona.mid(Katalog().size()), odnosnik);
            if (cel.endsWith(u".htm"_s) || cel.endsWith(u".html"_s)) {
                // The check has to come before the insertion below, or no page would ever be
                // listed for reading.
                if (!osiagniete.contains(cel))
                    doOdwiedzenia << cel;
                osiagniete << cel;
            }
        }
    }
    for (const QString& strona : Strony())
        QVERIFY2(osiagniete.contains(Katalog() + strona), qPrintable(strona));
}

void TestStronyPomocy::arkusze()
{
    // A style sheet could fetch a picture or a font from anywhere.
    const QStringList arkusze = Pliki({ u"*.css"_s });
    // Without this, a folder with no style sheets would pass, as the loop would have nothing to
    // check.
    QVERIFY(!arkusze.isEmpty());
    for (const QString& arkusz : arkusze) {
        const QString tresc = Tresc(Katalog() + arkusz);
        // Even a url() pointing into the folder is refused, so no target has to be resolved.
        QVERIFY2(!tresc.contains(u"url("_s) && !tresc.contains(u"@import"_s), qPrintable(arkusz));
    }
}

void TestStronyPomocy::ladowanie_data() { strony_data(); }

void TestStronyPomocy::ladowanie()
{
    QFETCH(QString, strona);
    // The order of declaration matters: locals are destroyed in reverse, so the page goes before
    // its profile, and the profile before the interceptor it uses.
    Zapisywacz zapisywacz;
    QWebEngineProfile profil;
    profil.setUrlRequestInterceptor(&zapisywacz);
    StronaTestowa widok(&profil);
    // The spy is connected before the load starts, so the signal cannot be missed.
    QSignalSpy zaladowana(&widok, &QWebEnginePage::loadFinished);
    widok.load(QUrl::fromLocalFile(Katalog() + strona));
    QVERIFY(zaladowana.wait(30000));
    QCOMPARE(zaladowana.at(0).at(0).toBool(), true);
    QVERIFY(!widok.title().isEmpty());

    // Every picture states its size, so the page does not jump as it loads;
    // one taken again at another size would be squeezed into the old one.
    QString zepsute = u"?"_s;
    // The script's answer arrives later, through the callback; until then "?" stands for no
    // answer. It lists the sources of faulty pictures, so an empty text means none. A picture
    // without a width or height attribute is listed too, since null differs from any number.
    widok.runJavaScript(u"Array.from(document.images).filter(i => !i.complete || i.naturalWidth == 0"
                        " || i.naturalWidth != i.getAttribute('width')"
                        " || i.naturalHeight != i.getAttribute('height'))"
                        ".map(i => i.getAttribute('src')).join(' ')"_s,
        [&](const QVariant& wynik) { zepsute = wynik.toString(); });
    QTRY_VERIFY_WITH_TIMEOUT(zepsute != u"?"_s, 10000);
    QCOMPARE(zepsute, QString());
    QCOMPARE(widok.komunikaty, QStringList());
    for (const QUrl& adres : zapisywacz.adresy) {
        QVERIFY2(
            adres.isLocalFile() && adres.toLocalFile().startsWith(Katalog()), qPrintable(adres.toString()));
        // A page can finish loading successfully although a picture or style sheet is missing, so
        // each requested file is looked up as well.
        QVERIFY2(QFileInfo(adres.toLocalFile()).isFile(), qPrintable(adres.toString()));
    }
}

TERVINA_TEST_MAIN_OKIEN(TestStronyPomocy)
#include "tst_stronypomocy.moc"
