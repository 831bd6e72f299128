/*
 * Covers the text helpers: removing paragraph tags, sorting two lists together, matching a combo
 * box entry, converting line breaks and HTML characters, splitting at slashes and comparing paths.
 * Most tests are tables of input and exact output, and many rows hold the odd cases where a helper
 * leaves its input alone, since callers may rely on those as well. tenSamPlik alone works on the
 * disk: it creates a file and a link in the documents folder and leaves them there for its later
 * rows.
 */
#include "testsrodowisko.h"

#include "core/program/srodowisko.h"
#include "core/wspolne/teksty.h"

#include <QFile>

using namespace Qt::StringLiterals;

class TestTeksty : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();

    void usunAkapity_data();
    void usunAkapity();
    void sortujDwieListy_data();
    void sortujDwieListy();
    void sortujDwieListyRowneKlucze();
    void dopasowanieCombo();
    void teksty_data();
    void teksty();
    void podzial_data();
    void podzial();
    void sciezkaWKatalogu_data();
    void sciezkaWKatalogu();
    void tenSamPlik_data();
    void tenSamPlik();
};

void TestTeksty::init() { Program().SeparatorDziesietny = QLatin1Char(','); }

void TestTeksty::usunAkapity_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("wynik");
    QTest::newRow("male") << QStringLiteral("<p>Ala</p>") << QStringLiteral("Ala");
    QTest::newRow("wielkie") << QStringLiteral("<P>Ala</P><P>ma</P>") << QStringLiteral("Alama");
    // Only a bare tag is removed. The opening tag with an attribute stays while its closing tag
    // goes, so the result can hold an unpaired tag.
    QTest::newRow("z atrybutem zostaje")
        << QStringLiteral("<p align=\"left\">Ala</p>") << QStringLiteral("<p align=\"left\">Ala");
    QTest::newRow("z odstepem zostaje") << QStringLiteral("< p>Ala</p >") << QStringLiteral("< p>Ala</p >");
    // Tags are removed one by one without being paired, so <p> closed by </P> loses both.
    QTest::newRow("mieszane litery zostaja") << QStringLiteral("<p>a</P>b<P>c</p>") << QStringLiteral("abc");
    QTest::newRow("inne znaczniki") << QStringLiteral("<b>a</b><br>") << QStringLiteral("<b>a</b><br>");
}

void TestTeksty::usunAkapity()
{
    QFETCH(QString, tekst);
    QFETCH(QString, wynik);
    QCOMPARE(UsunAkapity(tekst), wynik);
}

void TestTeksty::sortujDwieListy_data()
{
    QTest::addColumn<QStringList>("klucze");
    QTest::addColumn<QStringList>("posortowane");
    QTest::newRow("pusta") << QStringList() << QStringList();
    QTest::newRow("jeden") << QStringList { QStringLiteral("a") } << QStringList { QStringLiteral("a") };
    // In the Polish order ć follows c and ł follows l: cyrk comes before ćma, and łza after lis.
    QTest::newRow("polskie") << QStringList { QStringLiteral("łza"), QStringLiteral("dom"),
        QStringLiteral("ćma"), QStringLiteral("lis"), QStringLiteral("cyrk") }
                             << QStringList { QStringLiteral("cyrk"), QStringLiteral("ćma"),
                                    QStringLiteral("dom"), QStringLiteral("lis"), QStringLiteral("łza") };
    QTest::newRow("odwrotnie") << QStringList { QStringLiteral("e"), QStringLiteral("d"), QStringLiteral("c"),
        QStringLiteral("b"), QStringLiteral("a") }
                               << QStringList { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                      QStringLiteral("d"), QStringLiteral("e") };
    QTest::newRow("powtorzenia") << QStringList {
        QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a")
    } << QStringList { QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b") };
}

void TestTeksty::sortujDwieListy()
{
    QFETCH(QStringList, klucze);
    QFETCH(QStringList, posortowane);
    // Each value names its key's first place, so it shows that values travel
    // with their keys.
    QStringList wartosci;
    // For the keys b, a, b, a the values are b#0, a#1, b#2, a#3.
    for (qsizetype i = 0; i < klucze.size(); ++i)
        wartosci << klucze.at(i) + QLatin1Char('#') + QString::number(i);
    SortujDwieListy(klucze, wartosci);
    QCOMPARE(klucze, posortowane);
    // Only the key part is compared, so this test accepts any order among equal keys;
    // sortujDwieListyRowneKlucze fixes that order. The # keeps a key from matching a longer one
    // that begins with it.
    for (qsizetype i = 0; i < klucze.size(); ++i)
        QVERIFY(wartosci.at(i).startsWith(klucze.at(i) + QLatin1Char('#')));
}

void TestTeksty::sortujDwieListyRowneKlucze()
{
    // The order of equal keys is the one the binding quicksort scheme gives.
    QStringList klucze { QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a"),
        QStringLiteral("b"), QStringLiteral("a") };
    // A value is the first index of its key, so the sorted values show directly where each key
    // came from.
    QStringList wartosci { QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
        QStringLiteral("4"), QStringLiteral("5") };
    SortujDwieListy(klucze, wartosci);
    // A stable sort would give 1 3 5 0 2 4. The expected order is that of a quicksort which takes
    // the middle key as pivot and swaps equal keys too. Its first pass has the b at index 2 as
    // pivot and swaps places 0 and 5, then 2 and 4, which leaves the values 5 1 4 3 2 0. Sorting
    // the first four gives 3 1 5 4, and the last two swap to 0 2.
    QCOMPARE(wartosci,
        (QStringList { QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("4"),
            QStringLiteral("0"), QStringLiteral("2") }));
}

void TestTeksty::dopasowanieCombo()
{
    QString tekst = QStringLiteral("kraków");
    // Two entries match when case is ignored and the first one wins. The text is passed by
    // reference and takes over that entry's spelling.
    QCOMPARE(DopasujTekstCombo(
                 tekst, { QStringLiteral("Gdańsk"), QStringLiteral("Kraków"), QStringLiteral("KRAKÓW") }),
        1);
    QCOMPARE(tekst, QStringLiteral("Kraków"));
    tekst = QStringLiteral("Łódź");
    // The match is the first entry here and the second one above, yet both give 1, so the result
    // is a flag and not a position.
    QCOMPARE(DopasujTekstCombo(tekst, { QStringLiteral("ŁÓDŹ") }), 1);
    QCOMPARE(tekst, QStringLiteral("ŁÓDŹ"));
    tekst = QStringLiteral("Krakow");
    // Only case is ignored, not accents: o doesn't match ó, and without a match the text stays as
    // typed.
    QCOMPARE(DopasujTekstCombo(tekst, { QStringLiteral("Kraków") }), 0);
    QCOMPARE(tekst, QStringLiteral("Krakow"));
    QCOMPARE(DopasujTekstCombo(tekst, {}), 0);
}

void TestTeksty::teksty_data()
{
    QTest::addColumn<QString>("funkcja");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("wynik");
    // A CR LF pair becomes one <BR/> in capitals, a lone CR or LF a small <br/>. The pair has to
    // be recognised before its parts, or it would give two breaks, as LF CR does here.
    QTest::newRow("br crlf") << "ZamienNaBr"
                             << "a\r\nb\rc\nd\n\re"
                             << "a<BR/>b<br/>c<br/>d<br/><br/>e";
    QTest::newRow("br pusty") << "ZamienNaBr"
                              << ""
                              << "";
    // The ampersand is escaped even in text that already holds an entity, so a second pass changes
    // the text again. Both kinds of quotes stay, which leaves the result unfit for use inside an
    // attribute value.
    QTest::newRow("html") << "ZnakiHtml"
                          << "<b>X</b>&amp;\"'"
                          << "&lt;b&gt;X&lt;/b&gt;&amp;amp;\"'";
    // Four spellings of the tag become CR LF, and &nbsp; becomes a blank.
    QTest::newRow("crlf z br") << "ZamienBrNaCrLf"
                               << "a<br/>b<br>c<BR>d<BR/>e&nbsp;f"
                               << "a\r\nb\r\nc\r\nd\r\ne f";
    // Mixed case or a blank inside the tag isn't recognised and stays in the text.
    QTest::newRow("crlf inne formy") << "ZamienBrNaCrLf"
                                     << "a<Br>b<br />c<BR >"
                                     << "a<Br>b<br />c<BR >";
    // A CR is put before each LF without a look at what stands there, so an existing CR LF turns
    // into CR CR LF. The input should have plain LF line ends.
    QTest::newRow("lf") << "ZamienLfNaCrLf"
                        << "a\nb\r\nc"
                        << "a\r\nb\r\r\nc";
    QTest::newRow("lf bez") << "ZamienLfNaCrLf"
                            << "a\rb"
                            << "a\rb";
    QTest::newRow("prefiks") << "UsunPrefiks"
                             << "T:Czyta."
                             << "Czyta.";
    QTest::newRow("prefiks sam") << "UsunPrefiks"
                                 << "T:"
                                 << "";
    // A text shorter than the two-character prefix gives an empty text.
    QTest::newRow("prefiks krotki") << "UsunPrefiks"
                                    << "T"
                                    << "";
    QTest::newRow("prefiks trzy") << "UsunPrefiks"
                                  << "T:a"
                                  << "a";
}

void TestTeksty::teksty()
{
    QFETCH(QString, funkcja);
    QFETCH(QString, tekst);
    QFETCH(QString, wynik);
    // The first column picks the function. A name that isn't listed ends up at UsunPrefiks, so a
    // new function needs its own branch as well as its rows.
    if (funkcja == QLatin1String("ZamienNaBr"))
        QCOMPARE(ZamienNaBr(tekst), wynik);
    else if (funkcja == QLatin1String("ZamienBrNaCrLf"))
        QCOMPARE(ZamienBrNaCrLf(tekst), wynik);
    else if (funkcja == QLatin1String("ZnakiHtml"))
        QCOMPARE(ZnakiHtml(tekst), wynik);
    else if (funkcja == QLatin1String("ZamienLfNaCrLf"))
        QCOMPARE(ZamienLfNaCrLf(tekst), wynik);
    else
        QCOMPARE(UsunPrefiks(tekst), wynik);
}

void TestTeksty::podzial_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QStringList>("czesci");
    // Empty parts are kept, so there is one part more than there are slashes; even an empty text
    // gives one empty part.
    QTest::newRow("pusty na koncu") << "a/b/" << QStringList { "a", "b", "" };
    QTest::newRow("bez ukosnika") << "abc" << QStringList { "abc" };
    QTest::newRow("pusty") << "" << QStringList { "" };
    QTest::newRow("na poczatku") << "/a//b" << QStringList { "", "a", "", "b" };
}

void TestTeksty::podzial()
{
    QFETCH(QString, tekst);
    QFETCH(QStringList, czesci);
    QCOMPARE(PodzielWgUkosnika(tekst), czesci);
}

void TestTeksty::sciezkaWKatalogu_data()
{
    QTest::addColumn<QString>("sciezka");
    QTest::addColumn<QString>("katalog");
    QTest::addColumn<bool>("wewnatrz");
    QTest::newRow("plik w katalogu") << u"/a/b/c.txt"_s << u"/a/b"_s << true;
    QTest::newRow("katalog z ukośnikiem") << u"/a/b/c.txt"_s << u"/a/b/"_s << true;
    QTest::newRow("głębiej") << u"/a/b/c/d.txt"_s << u"/a/b"_s << true;
    // The folder doesn't count as lying inside itself, with or without a slash at its end.
    QTest::newRow("sam katalog") << u"/a/b/"_s << u"/a/b"_s << false;
    // The .. has to be resolved before comparing: the path means /a/c.txt, though its text begins
    // with /a/b/.
    QTest::newRow("wyjście w górę") << u"/a/b/../c.txt"_s << u"/a/b"_s << false;
    // A plain comparison of beginnings would accept /a/bc for /a/b, so the match must end at a
    // slash.
    QTest::newRow("sąsiad o wspólnym początku") << u"/a/bc/d.txt"_s << u"/a/b"_s << false;
    // The root already ends in a slash; adding another one would give //, which no clean path
    // begins with.
    QTest::newRow("w korzeniu") << u"/c.txt"_s << u"/"_s << true;
    QTest::newRow("pod korzeniem") << u"/a/b/c.txt"_s << u"/"_s << true;
    QTest::newRow("sam korzeń") << u"/"_s << u"/"_s << false;
}

void TestTeksty::sciezkaWKatalogu()
{
    QFETCH(QString, sciezka);
    QFETCH(QString, katalog);
    QFETCH(bool, wewnatrz);
    QCOMPARE(SciezkaWKatalogu(sciezka, katalog), wewnatrz);
}

// The paths are relative to the documents folder, which holds the file
// "klasa.grupa2" and "dowiazanie.grupa2", a link to it.
void TestTeksty::tenSamPlik_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("ten");
    QTest::newRow("ta sama ścieżka") << u"klasa.grupa2"_s << u"klasa.grupa2"_s << true;
    QTest::newRow("z kropką i podwójnym ukośnikiem") << u"klasa.grupa2"_s << u".//klasa.grupa2"_s << true;
    // This path only leads back if the last folder of KatalogOcen is named "Moje oceny".
    QTest::newRow("przez katalog nadrzędny") << u"klasa.grupa2"_s << u"../Moje oceny/klasa.grupa2"_s << true;
    QTest::newRow("przez dowiązanie") << u"dowiazanie.grupa2"_s << u"klasa.grupa2"_s << true;
    QTest::newRow("inna wielkość liter") << u"klasa.grupa2"_s << u"Klasa.grupa2"_s << false;
    QTest::newRow("inny plik") << u"klasa.grupa2"_s << u"klasa2.grupa2"_s << false;
    // Qt gives an empty canonical path for a file that doesn't exist, so this row needs a
    // comparison of the cleaned paths themselves.
    QTest::newRow("plik, którego nie ma, tą samą ścieżką")
        << u"nie ma.grupa2"_s << u"./nie ma.grupa2"_s << true;
    // Two empty paths name no file and so aren't the same one, although the strings are equal.
    QTest::newRow("pusta") << QString() << QString() << false;
}

void TestTeksty::tenSamPlik()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, ten);
    // The names are appended directly, so KatalogOcen must end with a slash.
    const QString k = Program().KatalogOcen;
    QFile plik(k + u"klasa.grupa2"_s);
    // The file stays from one row to the next and is opened only when it is missing. It must exist
    // before the link is looked for, since QFile::exists follows a link and reports false when the
    // target is gone.
    QVERIFY(plik.exists() || plik.open(QIODevice::WriteOnly));
    plik.close();
    // link() fails if the name is already taken, so from the second row on the first check has to
    // succeed.
    QVERIFY(QFile::exists(k + u"dowiazanie.grupa2"_s) || plik.link(k + u"dowiazanie.grupa2"_s));
    // An empty path stays empty; with the folder put before it, the last row would compare the
    // folder with itself.
    const auto wKatalogu = [&](const QString& s) { return s.isEmpty() ? s : k + s; };
    QCOMPARE(TenSamPlik(wKatalogu(a), wKatalogu(b)), ten);
    // The answer must not depend on which of the two paths comes first.
    QCOMPARE(TenSamPlik(wKatalogu(b), wKatalogu(a)), ten);
}

TERVINA_TEST_MAIN(TestTeksty)
#include "tst_teksty.moc"
