/*
 * Checks how a value typed into a field of the page is turned into stored text and carried to the
 * other places that depend on it. The text helpers are tested on strings alone, through
 * WartoscZTekstu, the hard-space rule and the editor conversions. Saving is tested on the
 * two-person document: ZapiszPoleStrony writes a value, and the tests compare snapshots of the
 * values from Wartosci, the person's attributes and the messages reported. The document and the
 * message catcher are new for each test function and each data row, so nothing carries over from
 * one save to the next.
 */
#include "testsrodowisko.h"

#include "dokumenttestowy.h"

#include "documents/strona/edycjapola.h"
#include "documents/strona/polastrony.h"

using namespace Qt::StringLiterals;

namespace {

// The messages are compared as whole strings, so a change of wording in the program has to be made
// here too.
const QString NieKoncowka = u"Niepoprawna końcówka rodzajowa."_s;
const QString NiePromocja = u"Niepoprawny wskaźnik promocji."_s;

} // namespace

class TestPolaStrony : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void twardeSpacje_data();
    void twardeSpacje();
    void wartoscZTekstu_data();
    void wartoscZTekstu();
    void przeniesienie_data();
    void przeniesienie();
    void wspolneKazdejOsobie();
    void bezZmianyNicSieNieDzieje();
    void polePoId_data();
    void polePoId();
    void tekstyEdytora_data();
    void tekstyEdytora();
    void podgladIAnulowanie();

private:
    // The person's value as "page/field=value", for every page and field.
    QStringList Wartosci(int osoba) const;

    XmlDokument dokument;
    std::unique_ptr<KomunikatyTestowe> komunikaty;
};

void TestPolaStrony::init()
{
    // Set up before each test and dropped in cleanup, so that errors reported by one row are not
    // counted in the next.
    komunikaty = KomunikatyTestowe::Nowe();
    QVERIFY(dokument.WczytajTekst(dokumenttestowy::Dokument({ u"Jan Kowalski"_s, u"Ala Nowak"_s })));
}

void TestPolaStrony::cleanup() { komunikaty.reset(); }

// Lists 13 entries for a person: ten fields of page 0, then three of page 1, such as
// "0/4=2025/2026". The value is put in by the last arg call, so a percent sign in it is not taken
// for a place marker.
QStringList TestPolaStrony::Wartosci(int osoba) const
{
    QStringList w;
    for (int s = 0; s < 2; ++s)
        for (int p = 0; p < dokumenttestowy::LiczbaPol(dokument, s); ++p)
            w.append(
                u"%1/%2=%3"_s.arg(s).arg(p).arg(dokumenttestowy::Wartosc(dokument, osoba, s, p).Tekst()));
    return w;
}

void TestPolaStrony::twardeSpacje_data()
{
    QTest::addColumn<QStringList>("slowa");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("wynik");
    const QStringList wi { u"w"_s, u"i"_s };
    // Words match whatever their case, and the space after a match is what becomes hard, so that
    // the word does not end a line alone.
    QTest::newRow("wielkość liter") << wi << u"W domu i w szkole"_s << u"W&nbsp;domu i&nbsp;w&nbsp;szkole"_s;
    // In "i w domu" both spaces must be bound, though one follows a match and also comes before
    // the next; the order of the word list must not matter.
    QTest::newRow("kolejne słowa, odwrotny porządek")
        << QStringList { u"i"_s, u"w"_s } << u"i w domu"_s << u"i&nbsp;w&nbsp;domu"_s;
    // Nothing is bound when a comma or the end of the text follows the word rather than a space.
    QTest::newRow("przecinek i koniec") << wi << u"w, domu i"_s << u"w, domu i"_s;
    // The "i" has no space after it, and the "w" right behind the line break keeps its ordinary
    // one.
    QTest::newRow("przy podziale wiersza") << wi << u"dom i<BR/>w szkole"_s << u"dom i<BR/>w szkole"_s;
    // The "i" inside "kwiat" is not a word of its own; the separate "i" is.
    QTest::newRow("część słowa") << wi << u"kwiat i sowa"_s << u"kwiat i&nbsp;sowa"_s;
}

void TestPolaStrony::twardeSpacje()
{
    QFETCH(QStringList, slowa);
    QFETCH(QString, tekst);
    QFETCH(QString, wynik);
    QCOMPARE(WstawTwardeSpacje(tekst, slowa), wynik);
}

void TestPolaStrony::wartoscZTekstu_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("akapitowe");
    QTest::addColumn<QString>("wartosc");
    QTest::newRow("akapit z pustymi wierszami na końcu")
        << u"  Ala ma\nkota w domu\n\n\n"_s << true << u"<p>Ala ma<BR/>kota w&nbsp;domu</p>"_s;
    // A text of blanks alone becomes an empty value, not an empty paragraph, so the field still
    // counts as empty.
    QTest::newRow("akapit z samych odstępów") << u" \n \n"_s << true << QString();
    QTest::newRow("akapit ze znakami HTML") << u"a <b> & c"_s << true << u"<p>a &lt;b&gt; &amp; c</p>"_s;
    QTest::newRow("akapit z twardą spacją strony") << u"w\u00a0domu"_s << true << u"<p>w&nbsp;domu</p>"_s;
    // A single-line field cannot hold breaks, so the one inside becomes a space and the one at the
    // end is trimmed off.
    QTest::newRow("jednowierszowe z podziałami") << u" Jan\nKowalski\r\n"_s << false << u"Jan Kowalski"_s;
    // Single-line values are stored as plain text and escaped when the page is drawn; escaping
    // here as well would show the entities to the reader.
    QTest::newRow("jednowierszowe ze znakami HTML") << u"<b>"_s << false << u"<b>"_s;
}

void TestPolaStrony::wartoscZTekstu()
{
    QFETCH(QString, tekst);
    QFETCH(bool, akapitowe);
    QFETCH(QString, wartosc);
    QCOMPARE(WartoscZTekstu(tekst, akapitowe, { u"w"_s }), wartosc);
}

void TestPolaStrony::przeniesienie_data()
{
    QTest::addColumn<int>("pole");
    QTest::addColumn<QString>("wartosc");
    QTest::addColumn<QStringList>("bledy");
    QTest::addColumn<QStringList>("zmienione"); // Jan's values that change
    QTest::addColumn<QString>("atrybut");
    QTest::addColumn<QString>("wartoscAtrybutu");
    // One ending decides the others: "a" typed into the -/a field also sets the y/a field, the
    // ending on page 1 and the sex attribute, here K.
    QTest::newRow("końcówka -/a żeńska")
        << 3 << u"a"_s << QStringList {} << QStringList { u"0/3=a"_s, u"0/2=a"_s, u"1/1=a"_s } << u"sex"_s
        << u"K"_s;
    // In a -/a field nothing typed means the "-" form, so it is stored as "-" with sex M. The
    // stored values end up as they began, yet the save counts as a change.
    QTest::newRow("końcówka -/a pusta")
        << 3 << QString() << QStringList {} << QStringList { u"0/3=-"_s } << u"sex"_s << u"M"_s;
    // The y/a field has no such empty form, so an empty entry reports an error and clears the
    // linked endings and the attribute instead of leaving them at odds.
    QTest::newRow("końcówka y/a pusta")
        << 2 << QString() << QStringList { NieKoncowka } << QStringList { u"0/2="_s, u"0/3="_s, u"1/1="_s }
        << u"sex"_s << QString();
    QTest::newRow("promocja -/nie pusta")
        << 6 << QString() << QStringList {} << QStringList { u"0/6=-"_s } << u"prom"_s << u"tak"_s;
    // Compare the row above: empty is a valid answer in the -/nie field, where it means promoted,
    // but an error in the ę/i one.
    QTest::newRow("promocja ę/i pusta") << 7 << QString() << QStringList { NiePromocja }
                                        << QStringList { u"0/6="_s, u"0/7="_s } << u"prom"_s << QString();
    QTest::newRow("promocja -/nie odmowna")
        << 6 << u"nie"_s << QStringList {} << QStringList { u"0/6=nie"_s, u"0/7=i"_s } << u"prom"_s
        << u"nie"_s;
    // Without a name the person still needs a description, so desc falls back to a numbered one,
    // counted from 1.
    QTest::newRow("nazwisko puste") << 0 << QString() << QStringList {}
                                    << QStringList { u"0/0="_s, u"1/0="_s } << u"desc"_s << u"Osoba 1"_s;
    QTest::newRow("nazwisko") << 0 << u"Jan Nowak"_s << QStringList {}
                              << QStringList { u"0/0=Jan Nowak"_s, u"1/0=Jan Nowak"_s } << u"desc"_s
                              << u"Jan Nowak"_s;
    // The year is repeated on page 1 and follows there; sex is checked to show that an unrelated
    // attribute stays as it was.
    QTest::newRow("rok na obu stronach")
        << 9 << u"2018"_s << QStringList {} << QStringList { u"0/9=2018"_s, u"1/2=2018"_s } << u"sex"_s
        << u"M"_s;
}

void TestPolaStrony::przeniesienie()
{
    QFETCH(int, pole);
    QFETCH(QString, wartosc);
    QFETCH(QStringList, bledy);
    QFETCH(QStringList, zmienione);
    QFETCH(QString, atrybut);
    QFETCH(QString, wartoscAtrybutu);
    QStringList oczekiwane = Wartosci(0);
    const auto ustaw = [&](const QString& w) {
        // The key runs up to and including the first equals sign, so "0/3=a" replaces the entry
        // "0/3=-" and nothing else. Fields not named in the row keep their old value and are
        // compared as well.
        const QString klucz = w.section(u'=', 0, 0) + u'=';
        for (QString& o : oczekiwane)
            if (o.startsWith(klucz))
                o = w;
    };
    const QStringList alaPrzed = Wartosci(1);
    const WynikZapisuPola wynik = ZapiszPoleStrony(dokument, MiejsceObrazu { 0, 0, 0 }, pole, wartosc);
    QVERIFY(wynik.zmieniony);
    for (const QString& w : zmienione)
        ustaw(w);
    QCOMPARE(komunikaty->WezBledy(), bledy);
    QCOMPARE(Wartosci(0), oczekiwane);
    // A value of Jan's own must leave Ala's untouched; the common field, tested below, is the
    // exception.
    QCOMPARE(Wartosci(1), alaPrzed);
    QCOMPARE(dokumenttestowy::Osoba(dokument, 0).Atrybut(atrybut), wartoscAtrybutu);
    // The shown page's fields that took a value show it.
    for (const PoleDoPokazania& p : wynik.naStronie)
        QVERIFY(oczekiwane.contains(u"0/%1=%2"_s.arg(p.pole).arg(p.html)));
}

void TestPolaStrony::wspolneKazdejOsobie()
{
    // The edit is made on the second person's page, and the first must take the value too.
    QVERIFY(ZapiszPoleStrony(dokument, MiejsceObrazu { 0, 1, 0 }, 4, u"2026/2027"_s).zmieniony);
    QVERIFY(Wartosci(0).contains(u"0/4=2026/2027"_s));
    QVERIFY(Wartosci(1).contains(u"0/4=2026/2027"_s));
}

void TestPolaStrony::bezZmianyNicSieNieDzieje()
{
    const QByteArray przed = dokument.Xml();
    const WynikZapisuPola wynik = ZapiszPoleStrony(dokument, MiejsceObrazu { 0, 0, 0 }, 0, u"Jan Kowalski"_s);
    QVERIFY(!wynik.zmieniony);
    QVERIFY(wynik.naStronie.isEmpty());
    // The page has ten data fields, so position 42 does not exist; the save must report no change
    // and leave the document alone.
    QVERIFY(!ZapiszPoleStrony(dokument, MiejsceObrazu { 0, 0, 0 }, 42, u"x"_s).zmieniony);
    QCOMPARE(dokument.Xml(), przed);
}

void TestPolaStrony::polePoId_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("pole");
    QTest::newRow("pierwsze") << u"itemv1"_s << 0;
    QTest::newRow("dziesiąte") << u"itemv10"_s << 9;
    QTest::newRow("inne") << u"mainwindow"_s << -1;
    QTest::newRow("bez numeru") << u"itemv"_s << -1;
    // Identifiers count from 1, so 0 belongs to no field and gives the same -1 as a foreign name.
    QTest::newRow("zerowe") << u"itemv0"_s << -1;
}

void TestPolaStrony::polePoId()
{
    QFETCH(QString, id);
    QFETCH(int, pole);
    QCOMPARE(PolePoId(id), pole);
}

void TestPolaStrony::tekstyEdytora_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("linie");
    QTest::addColumn<QString>("wynik");
    QTest::newRow("dwa wiersze") << u"<p>Ala&nbsp;ma<BR/>kota</p>"_s << u"Ala ma\nkota"_s
                                 << u"<p>Ala ma<BR/>kota</p>"_s;
    QTest::newRow("znaki HTML") << u"a &lt;b&gt; &amp; c"_s << u"a <b> & c"_s
                                << u"<p>a &lt;b&gt; &amp; c</p>"_s;
    // A hard space typed by hand comes out as an ordinary one. The empty `html` skips the first
    // comparison, because these lines are not what an editor would be filled with.
    QTest::newRow("twarda spacja wpisana") << QString() << u" w\u00a0domu "_s << u"<p>w domu</p>"_s;
}

void TestPolaStrony::tekstyEdytora()
{
    QFETCH(QString, html);
    QFETCH(QString, linie);
    QFETCH(QString, wynik);
    if (!html.isEmpty())
        QCOMPARE(TekstDoEdytoraPola(html), linie);
    // The way back adds no hard spaces: "Ala&nbsp;ma" is shown with an ordinary space and returns
    // with one.
    QCOMPARE(HtmlWynikuPola(linie), wynik);
}

// The page shows the lines as typed, untrimmed; cancel puts back the
// field's HTML with its breaks.
void TestPolaStrony::podgladIAnulowanie()
{
    // The trailing line break survives as <BR/>, whereas WartoscZTekstu drops it when the value is
    // stored; hard spaces and escaping are already applied.
    QCOMPARE(HtmlPodgladuPola(u"w domu <i>\n"_s, { u"w"_s }), u"<p>w&nbsp;domu &lt;i&gt;<BR/></p>"_s);
    // The text is taken as HTML, so "&nbsp;" is not escaped again, and CR LF makes one break
    // rather than two.
    QCOMPARE(HtmlAkapitu(u"a\r\nb&nbsp;c"_s), u"<p>a<BR/>b&nbsp;c</p>"_s);
}

TERVINA_TEST_MAIN_GUI(TestPolaStrony)
#include "tst_polastrony.moc"
