/*
 * Tests XmlDokument and the XmlWezel handles it gives out, using nothing but their public calls. A
 * test parses or builds a document, changes it through handles, and then checks the result through
 * the handles, as serialized bytes, or by parsing those bytes into a second document. Tests with
 * many cases are split in two: a slot ending in _data fills a table, and its partner fetches each
 * row by column name, so names and types must agree in both. The position tests share one fixed
 * list of elements and one checker that compares indexed access, sibling links and reported
 * positions. Tests share no documents, so each can run alone.
 */
#include "plikitestowe.h"
#include "testsrodowisko.h"

#include "core/xml/xml.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <functional>

using namespace Qt::StringLiterals;

using ZmianaDokumentu = std::function<void(XmlDokument&)>;
// Lets a std::function be a column of a test table: addColumn and QFETCH both identify the column
// by its metatype.
Q_DECLARE_METATYPE(ZmianaDokumentu)

namespace {

// The ids "od" to "do" (both included).
QStringList Numery(int od, int doNumeru)
{
    // An empty range gives an empty list, as the loop does not run when od is above doNumeru.
    // Numery(11, 19) gives nine ids, "11" to "19".
    QStringList numery;
    for (int i = od; i <= doNumeru; ++i)
        numery << QString::number(i);
    return numery;
}

// A long list of children, R holding C0..C19 and S holding S0..S2.
XmlDokument DlugaLista()
{
    // The ID values are plain "0" to "19" under R and "s0" to "s2" under S, so an element that
    // changes parent still shows where it came from.
    QByteArray xml = "<K><R>";
    for (int i = 0; i < 20; ++i)
        xml += "<C ID=\"" + QByteArray::number(i) + "\"/>";
    xml += "</R><S><C ID=\"s0\"/><C ID=\"s1\"/><C ID=\"s2\"/></S></K>";
    XmlDokument d;
    d.WczytajBajty(xml);
    return d;
}

// Whatever is known of the parent's children agrees with the ids in order.
void SprawdzDzieci(const XmlWezel& rodzic, const QStringList& oczekiwane)
{
    // A failing QCOMPARE returns from this helper only. The test is marked as failed, but the
    // calling slot carries on with its next statement.
    QCOMPARE(rodzic.LiczbaDzieci(), oczekiwane.size());
    // Goes two places past the end on purpose. With 20 ids, indexes 20 and 21 must give null
    // handles, whose empty attribute equals the empty string that value() returns out of range.
    for (int i = 0; i < oczekiwane.size() + 2; ++i)
        QCOMPARE(rodzic.Dziecko(i).Atrybut(QStringLiteral("ID")), oczekiwane.value(i));
    int pozycja = 0;
    // Follows the sibling links this time, so an index that went stale after a change shows up as
    // a disagreement between the two routes.
    for (XmlWezel c = rodzic.PierwszeDziecko(); c; c = c.Nastepny(), ++pozycja) {
        QCOMPARE(c.Pozycja(), pozycja);
        QCOMPARE(c.Rodzic(), rodzic);
    }
    // The walk alone would accept a chain that ends early; this makes its length match too.
    QCOMPARE(pozycja, oczekiwane.size());
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls each _data slot before
// its partner. A new table needs its slot named exactly like the test, with _data added.
class TestXml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pozycjePomijajaBialeZnaki();
    void atrybutyPoNazwieIPozycji();
    void tekstJestSurowy();
    void klonowanieIImport();
    void przenoszenieIUsuwanie();
    void pozycjePoZmianach_data();
    void pozycjePoZmianach();
    void nowyRodzicPoUsunieciu();
    void xpathWzgledemElementu();
    void walidacja_data();
    void walidacja();
    void bezEncjiZewnetrznych();
    void encjeOdrzucone_data();
    void encjeOdrzucone();
    void deklaracjeBezEncji();
    void znakiSpozaXml_data();
    void znakiSpozaXml();
    void wersjaZmieniaSieZDokumentem_data();
    void wersjaZmieniaSieZDokumentem();
    void wersjeDokumentowRozne();
    void zadeklarowaneKodowanie();
    void elementWUtf8();
    void blednyTekst();
    void przestrzenieNazw();
};

void TestXml::pozycjePomijajaBialeZnaki()
{
    // Both texts hold the same three elements, but the second has line breaks and a comment
    // between them. Neither may shift a position: C is number 1 in both.
    XmlDokument zwarty, wciety;
    QVERIFY(zwarty.WczytajBajty("<A><B x=\"1\"/><C> </C><D>t</D></A>"));
    QVERIFY(wciety.WczytajBajty("<A>\n  <B x=\"1\"/>\n  <!-- uwaga -->\n  "
                                "<C>\r\n</C>\n  <D>t</D>\n</A>\n"));
    for (XmlDokument* d : { &zwarty, &wciety }) {
        const XmlWezel a = d->Korzen();
        QCOMPARE(a.LiczbaDzieci(), 3);
        QCOMPARE(a.Dziecko(1).Nazwa(), QStringLiteral("C"));
        // C holds a space in one text and a line break in the other; text made of white space
        // alone reads as empty.
        QCOMPARE(a.Dziecko(1).Tekst(), QString());
        QCOMPARE(a.Dziecko(2).Pozycja(), 2);
        // Positions run from 0 to 2 here, and an index outside them on either side gives a null
        // handle.
        QVERIFY(a.Dziecko(3).isNull());
        QVERIFY(a.Dziecko(-1).isNull());
        QCOMPARE(a.Dziecko(2).Poprzedni().Nazwa(), QStringLiteral("C"));
        QCOMPARE(a.OstatnieDziecko().Nazwa(), QStringLiteral("D"));
        QCOMPARE(a.Dziecko(QStringLiteral("D")).Tekst(), QStringLiteral("t"));
        QVERIFY(a.Rodzic().isNull());
    }
    // The two serialize alike once the comment is taken out, so the white space is gone from the
    // tree itself and not merely skipped when counting. The comment is kept.
    QCOMPARE(zwarty.Korzen().Xml(), wciety.Korzen().Xml().replace("<!-- uwaga -->", ""));
}

void TestXml::atrybutyPoNazwieIPozycji()
{
    XmlDokument d;
    QVERIFY(d.WczytajBajty("<P ID=\"3\" SO=\"1\" WAGA=\"100\"/>"));
    XmlWezel p = d.Korzen();
    QCOMPARE(p.LiczbaAtrybutow(), 3);
    // Attributes are numbered from 0 in the order of the text: ID is 0, SO is 1 and WAGA is 2.
    QCOMPARE(p.NazwaAtrybutu(1), QStringLiteral("SO"));
    QCOMPARE(p.AtrybutNr(2), QStringLiteral("100"));
    p.UstawAtrybutNr(0, QStringLiteral("7"));
    // The setter takes plain characters. Escaping is left to the writer, which the second parse
    // below confirms by reading back the same value.
    p.UstawAtrybut(QStringLiteral("WAGA"), QStringLiteral("5 & <6>\""));
    p.UstawAtrybut(QStringLiteral("OST"), QStringLiteral("N"));
    QCOMPARE(p.Atrybut(QStringLiteral("ID")), QStringLiteral("7"));
    QCOMPARE(p.NazwaAtrybutu(3),
        QStringLiteral("OST")); // a new attribute goes last
    QVERIFY(!p.MaAtrybut(QStringLiteral("MID")));
    QCOMPARE(p.Atrybut(QStringLiteral("MID")), QString());
    // A missing number gives a null string, which is stricter than the comparison above: QCOMPARE
    // treats null and empty strings as equal.
    QVERIFY(p.AtrybutNr(9).isNull());
    XmlDokument znowu;
    QVERIFY(znowu.WczytajBajty(d.Xml()));
    QCOMPARE(znowu.Korzen().Atrybut(QStringLiteral("WAGA")), QStringLiteral("5 & <6>\""));
    p.UsunAtrybut(QStringLiteral("SO"));
    // Three attributes were parsed, OST made them four, and removing SO brings them back to three.
    QCOMPARE(p.LiczbaAtrybutow(), 3);
}

void TestXml::tekstJestSurowy()
{
    XmlDokument d;
    QVERIFY(d.WczytajTekst(QStringLiteral("<KOMENTARZ>stare</KOMENTARZ>")));
    // The argument is text and not markup, so "&amp;" stays five characters and "<b>" makes no
    // element. Both must come back unchanged after writing and parsing.
    d.Korzen().UstawTekst(QStringLiteral("a &amp; <b> zażółć"));
    XmlDokument znowu;
    QVERIFY(znowu.WczytajBajty(d.Xml()));
    QCOMPARE(znowu.Korzen().Tekst(), QStringLiteral("a &amp; <b> zażółć"));
    d.Korzen().UstawTekst(QString());
    // Empty text leaves no content at all, so the element is written in its short form.
    QCOMPARE(d.Korzen().Xml(), QByteArray("<KOMENTARZ/>"));
}

void TestXml::klonowanieIImport()
{
    XmlDokument wzorce, cel;
    QVERIFY(wzorce.WczytajBajty("<W><G ID=\"0\" NAZWA=\"\"><PTY/></G></W>"));
    QVERIFY(cel.WczytajBajty("<BAZA/>"));
    const XmlWezel wzor = wzorce.Korzen().Dziecko(0);
    // Importuj makes a copy that belongs to cel but is not placed yet, which is why it has no
    // parent and its position is -1.
    XmlWezel nowa = cel.Importuj(wzor);
    QVERIFY(nowa.Rodzic().isNull());
    QCOMPARE(nowa.Pozycja(), -1);
    nowa.UstawAtrybut(QStringLiteral("ID"), QStringLiteral("5"));
    // From here nowa is the handle returned by DodajDziecko, the placed element that is cloned
    // further down.
    nowa = cel.Korzen().DodajDziecko(nowa);
    QCOMPARE(cel.Korzen().Dziecko(0).Atrybut(QStringLiteral("ID")), QStringLiteral("5"));
    QCOMPARE(wzor.Atrybut(QStringLiteral("ID")),
        QStringLiteral("0")); // the prototype is untouched
    // An element of another document is copied in, never moved away from it.
    cel.Korzen().DodajDziecko(wzor);
    // One child is the imported copy and the other is the copy DodajDziecko made by itself from
    // the foreign element. The source still has its one child.
    QCOMPARE(cel.Korzen().LiczbaDzieci(), 2);
    QCOMPARE(wzorce.Korzen().LiczbaDzieci(), 1);
    // Clones nobody places are freed with their document.
    for (int i = 0; i < 100; ++i)
        nowa.Klonuj().UstawAtrybut(QStringLiteral("ID"), QString::number(i));
    QCOMPARE(cel.Korzen().LiczbaDzieci(), 2);
    // Kopia is a deep copy: deleting a child from cel afterwards leaves both children in the copy.
    XmlDokument kopia = cel.Kopia();
    cel.Korzen().Dziecko(0).Usun();
    QCOMPARE(kopia.Korzen().LiczbaDzieci(), 2);
}

void TestXml::przenoszenieIUsuwanie()
{
    XmlDokument d;
    QVERIFY(d.WczytajBajty("<R><A/><B/><C/></R>"));
    XmlWezel r = d.Korzen();
    // The first argument is moved and the second is the reference. C goes before A, turning A, B,
    // C into C, A, B.
    r.WstawPrzed(r.Dziecko(2), r.Dziecko(0));
    QCOMPARE(r.Xml(), QByteArray("<R><C/><A/><B/></R>"));
    // Both handles are looked up before anything moves, so they are C at 0 and B at 2. Putting C
    // after B restores the first order.
    r.WstawPo(r.Dziecko(0), r.Dziecko(2));
    QCOMPARE(r.Xml(), QByteArray("<R><A/><B/><C/></R>"));
    // Odlacz takes the element out of its parent but leaves it usable: b gets a child while
    // detached and is then placed again.
    XmlWezel b = r.Dziecko(1).Odlacz();
    QCOMPARE(r.LiczbaDzieci(), 2);
    b.DodajDziecko(d.UtworzElement(QStringLiteral("X")));
    // Child 0 is A by now. The detached B takes its place together with its new child X, and A
    // leaves the tree.
    r.Dziecko(0).Zastap(b);
    QCOMPARE(r.Xml(), QByteArray("<R><B><X/></B><C/></R>"));
    // An element never goes below itself.
    QVERIFY(b.Dziecko(0).DodajDziecko(b).isNull());
    // The refused insertion must leave the tree whole, so X is still found below R.
    QVERIFY(r.Dziecko(0).Dziecko(0).JestPotomkiem(r));
    r.Dziecko(0).Usun();
    QCOMPARE(r.Xml(), QByteArray("<R><C/></R>"));
    r.UsunDzieci();
    QCOMPARE(r.LiczbaDzieci(), 0);
}

void TestXml::pozycjePoZmianach_data()
{
    // The operation name selects a branch in the test below, which fails on a name it does not
    // know. A new row therefore needs a branch there as well.
    QTest::addColumn<QString>("operacja");
    QTest::addColumn<QStringList>("oczekiwane");
    const QStringList wszystkie = Numery(0, 19);
    QTest::newRow("dopisanie nowego") << "dopisanie nowego" << wszystkie + QStringList { "n" };
    // NoweDziecko sets no attributes, so the ID of the added element reads as an empty string.
    QTest::newRow("nowe dziecko") << "nowe dziecko" << wszystkie + QStringList { QString() };
    // Adding an element that is already a child moves it and does not duplicate it: 10 leaves its
    // place and comes last, and the count stays 20.
    QTest::newRow("dopisanie wlasnego")
        << "dopisanie wlasnego" << Numery(0, 9) + Numery(11, 19) + QStringList { "10" };
    QTest::newRow("dopisanie z innego") << "dopisanie z innego" << wszystkie + QStringList { "s1" };
    QTest::newRow("przeniesienie do innego") << "przeniesienie do innego" << Numery(0, 11) + Numery(13, 19);
    QTest::newRow("wstawienie przed")
        << "wstawienie przed" << Numery(0, 9) + QStringList { "n" } + Numery(10, 19);
    QTest::newRow("wstawienie po") << "wstawienie po" << Numery(0, 10) + QStringList { "n" } + Numery(11, 19);
    // Taking 15 from its place to the front shifts 0 to 14 up by one, while 16 to 19 keep their
    // positions.
    QTest::newRow("przestawienie") << "przestawienie"
                                   << QStringList { "15" } + Numery(0, 14) + Numery(16, 19);
    // The new element takes over position 12, so the length stays 20.
    QTest::newRow("zastapienie") << "zastapienie" << Numery(0, 11) + QStringList { "n" } + Numery(13, 19);
    QTest::newRow("usuniecie") << "usuniecie" << Numery(0, 8) + Numery(10, 19);
    QTest::newRow("odlaczenie") << "odlaczenie" << Numery(1, 19);
    QTest::newRow("usuniecie dzieci") << "usuniecie dzieci" << QStringList {};
    // Setting text replaces the whole content, child elements included, so no ids are left.
    QTest::newRow("ustawienie tekstu") << "ustawienie tekstu" << QStringList {};
}

void TestXml::pozycjePoZmianach()
{
    QFETCH(QString, operacja);
    QFETCH(QStringList, oczekiwane);
    XmlDokument d = DlugaLista();
    XmlWezel r = d.Korzen().Dziecko(0);
    XmlWezel s = d.Korzen().Dziecko(1);
    // Positions asked before the change, far enough to be remembered.
    SprawdzDzieci(r, Numery(0, 19));
    // The clone waits outside the tree, and only the rows that insert a new element place it. In
    // the other rows it must not affect any count.
    XmlWezel nowy = r.Dziecko(0).Klonuj();
    nowy.UstawAtrybut(QStringLiteral("ID"), QStringLiteral("n"));
    if (operacja == QLatin1String("dopisanie nowego"))
        r.DodajDziecko(nowy);
    else if (operacja == QLatin1String("nowe dziecko"))
        r.NoweDziecko(QStringLiteral("C"));
    else if (operacja == QLatin1String("dopisanie wlasnego"))
        r.DodajDziecko(r.Dziecko(10));
    else if (operacja == QLatin1String("dopisanie z innego"))
        r.DodajDziecko(s.Dziecko(1));
    else if (operacja == QLatin1String("przeniesienie do innego"))
        s.DodajDziecko(r.Dziecko(12));
    else if (operacja == QLatin1String("wstawienie przed"))
        r.WstawPrzed(nowy, r.Dziecko(10));
    else if (operacja == QLatin1String("wstawienie po"))
        r.WstawPo(nowy, r.Dziecko(10));
    else if (operacja == QLatin1String("przestawienie"))
        r.WstawPrzed(r.Dziecko(15), r.Dziecko(0));
    else if (operacja == QLatin1String("zastapienie"))
        r.Dziecko(12).Zastap(nowy);
    else if (operacja == QLatin1String("usuniecie"))
        r.Dziecko(9).Usun();
    else if (operacja == QLatin1String("odlaczenie"))
        r.Dziecko(0).Odlacz();
    else if (operacja == QLatin1String("usuniecie dzieci"))
        r.UsunDzieci();
    else if (operacja == QLatin1String("ustawienie tekstu"))
        r.UstawTekst(QStringLiteral("t"));
    else
        QFAIL("unknown operation");
    // Asks for every position again. An operation that left the remembered positions as they were
    // would give the old answers here.
    SprawdzDzieci(r, oczekiwane);
    // The other parent keeps its own order whatever moved in or out.
    QStringList inne { "s0", "s1", "s2" };
    // The moved child must be gone from the parent it came from: S keeps s0 and s2.
    if (operacja == QLatin1String("dopisanie z innego"))
        inne.removeAt(1);
    if (operacja == QLatin1String("przeniesienie do innego"))
        inne << QStringLiteral("12");
    SprawdzDzieci(s, inne);
    // An append after the change is counted too.
    XmlWezel ostatni = r.Dziecko(0).Klonuj();
    // In the rows that empty R there is no first child to clone, so this handle is null. The
    // setter then does nothing and the check below skips the append.
    ostatni.UstawAtrybut(QStringLiteral("ID"), QStringLiteral("z"));
    if (ostatni) {
        r.DodajDziecko(ostatni);
        SprawdzDzieci(r, oczekiwane + QStringList { "z" });
    }
}

void TestXml::nowyRodzicPoUsunieciu()
{
    // Freed parents leave nothing behind for the elements made after them,
    // even at the same addresses.
    XmlDokument d;
    QVERIFY(d.WczytajBajty("<K/>"));
    for (int proba = 0; proba < 50; ++proba) {
        XmlWezel r = d.Korzen().NoweDziecko(QStringLiteral("R"));
        // Odd rounds make 3 children and even rounds 12, so consecutive parents differ in length
        // and anything remembered for the previous one would give wrong counts or positions.
        const int liczba = proba % 2 ? 3 : 12;
        for (int i = 0; i < liczba; ++i)
            r.NoweDziecko(QStringLiteral("C")).UstawAtrybut(QStringLiteral("ID"), QString::number(i));
        SprawdzDzieci(r, Numery(0, liczba - 1));
        // Parents are freed in two ways: directly, or in rounds 0, 3, 6 and so on by emptying the
        // root above them.
        if (proba % 3)
            r.Usun();
        else
            d.Korzen().UsunDzieci();
    }
}

void TestXml::xpathWzgledemElementu()
{
    XmlDokument d;
    QVERIFY(d.WczytajBajty("<G ID=\"1\"><GL><G ID=\"2\"><GL><G "
                           "ID=\"3\"/></GL></G><G ID=\"4\"/></GL></G>"));
    // This is the G with ID 2, which has a single G below it, the one with ID 3.
    const XmlWezel g2 = d.Korzen().Dziecko(0).Dziecko(0);
    // The search covers descendants, so the root, a G itself, is not counted. That leaves the
    // elements with ID 2, 3 and 4.
    QCOMPARE(d.Korzen().Wybierz(QStringLiteral(".//G")).size(), 3);
    QCOMPARE(g2.Wybierz(QStringLiteral(".//G")).size(), 1);
    QCOMPARE(d.Korzen().WybierzJeden(QStringLiteral("//G[@ID='4']")).Atrybut(QStringLiteral("ID")),
        QStringLiteral("4"));
    QVERIFY(d.Korzen().WybierzJeden(QStringLiteral("//G[@ID='9']")).isNull());
    // An expression that cannot be parsed gives an empty list, the same answer as one that matches
    // nothing.
    QVERIFY(d.Korzen().Wybierz(QStringLiteral("][")).isEmpty());
    QVERIFY(d.Korzen().Wybierz(QStringLiteral("//@ID")).isEmpty()); // elements only
}

void TestXml::walidacja_data()
{
    // SO may hold any number of N and must have ID, while OPIS may be left out. N holds text and
    // must have GORA.
    const QByteArray dtd = "<!DOCTYPE SO [<!ELEMENT SO (N*)><!ATTLIST SO ID CDATA #REQUIRED OPIS "
                           "CDATA #IMPLIED>"
                           "<!ELEMENT N (#PCDATA)><!ATTLIST N GORA CDATA #REQUIRED>]>";
    QTest::addColumn<QByteArray>("tekst");
    QTest::addColumn<bool>("poprawny");
    QTest::newRow("poprawny") << dtd + "<SO ID=\"1\"><N GORA=\"50\">a</N></SO>" << true;
    QTest::newRow("bez opcjonalnego") << dtd + "<SO ID=\"1\"/>" << true;
    QTest::newRow("brak wymaganego") << dtd + "<SO><N GORA=\"50\"/></SO>" << false;
    QTest::newRow("niezadeklarowany") << dtd + "<SO ID=\"1\" X=\"2\"/>" << false;
    QTest::newRow("zly element") << dtd + "<SO ID=\"1\"><M/></SO>" << false;
    // N is declared and complete here, but the document type names SO as the root element.
    QTest::newRow("zly korzen") << dtd + "<N GORA=\"1\"/>" << false;
    // Well-formed text without a document type has nothing to be validated against, and that
    // counts as a failure.
    QTest::newRow("bez dtd") << QByteArray("<SO ID=\"1\"/>") << false;
    QTest::newRow("niedomkniety") << dtd + "<SO ID=\"1\">" << false;
}

void TestXml::walidacja()
{
    QFETCH(QByteArray, tekst);
    QFETCH(bool, poprawny);
    XmlDokument d;
    QCOMPARE(d.WczytajZWalidacja(tekst), poprawny);
}

void TestXml::bezEncjiZewnetrznych()
{
    QTemporaryDir katalog;
    const QString sekret = katalog.filePath(QStringLiteral("sekret.txt"));
    QFile plik(sekret);
    QVERIFY(plik.open(QIODevice::WriteOnly));
    plik.write("TAJNE");
    // Closing writes out the buffered bytes, so the file really has its content when the parser
    // could reach for it.
    plik.close();
    const QByteArray xml = "<!DOCTYPE A [<!ENTITY e SYSTEM \"file://" + sekret.toUtf8() + "\">]><A>&e;</A>";
    XmlDokument d;
    d.WczytajBajty(xml);
    // The result of the parse is not checked, as refusing the text and leaving the entity out are
    // both acceptable. What counts is that the file's content does not turn up.
    QVERIFY(!d.Korzen().Tekst().contains(QStringLiteral("TAJNE")));
    XmlDokument v;
    v.WczytajZWalidacja(xml);
    QVERIFY(!v.Korzen().Tekst().contains(QStringLiteral("TAJNE")));
}

void TestXml::encjeOdrzucone_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::newRow("w atrybucie") << ZEncjaWAtrybucie("<GRUPA NAZWA=\"@\"/>", "@");
    // The entities multiply: d is 8 times c, c is 10 times b and b is 10 times a. One &d; would
    // grow to 800 copies of "ha", or 1600 characters, and it is used twice.
    QTest::newRow("miliard śmiechów")
        << QByteArray("<!DOCTYPE A [<!ENTITY a \"ha\"><!ENTITY b "
                      "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                      "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d "
                      "\"&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
                      "<A N=\"&d;\">&d;</A>");
    // The declaration alone is enough for a refusal, even though nothing refers to the entity.
    QTest::newRow("nieużyta") << QByteArray("<!DOCTYPE A [<!ENTITY e \"x\">]><A/>");
    QTest::newRow("parametryczna") << QByteArray("<!DOCTYPE A [<!ENTITY % p \"<!ELEMENT A ANY>\"> %p;]><A/>");
    QTest::newRow("zewnętrzna") << QByteArray(
        "<!DOCTYPE A [<!ENTITY e SYSTEM \"file:///etc/hostname\">]><A>&e;</A>");
    // This entity is never referenced with an ampersand; it is only named as the value of an
    // attribute declared with type ENTITY.
    QTest::newRow("nieparsowana") << QByteArray(
        "<!DOCTYPE A [<!NOTATION n SYSTEM \"n\"><!ENTITY e SYSTEM \"x\" NDATA n>"
        "<!ELEMENT A EMPTY><!ATTLIST A o ENTITY #IMPLIED>]><A o=\"e\"/>");
    // Allowed declarations come first, so a check that looked only at the first declaration would
    // miss the entity.
    QTest::newRow("po poprawnych deklaracjach")
        << QByteArray("<!DOCTYPE A [<!ELEMENT A (#PCDATA)><!ATTLIST A N CDATA #IMPLIED>"
                      "<!ENTITY e \"x\">]><A N=\"&e;\"/>");
}

// Refused by every parse of the layer, at once, leaving nothing behind.
void TestXml::encjeOdrzucone()
{
    QFETCH(QByteArray, xml);
    XmlDokument d;
    // A good document is loaded first, so finding d empty afterwards proves that a refused parse
    // also drops the earlier content.
    QVERIFY(d.WczytajBajty("<A/>"));
    QVERIFY(!d.OdrzuconeEncje());
    QVERIFY(!d.WczytajBajty(xml));
    QVERIFY(d.Pusty());
    QVERIFY(d.OdrzuconeEncje());
    QVERIFY(!d.WczytajTekst(QString::fromUtf8(xml)));
    QVERIFY(d.Pusty());
    QVERIFY(d.OdrzuconeEncje());
    QVERIFY(!d.WczytajZWalidacja(xml));
    QVERIFY(d.Pusty());
    QVERIFY(d.OdrzuconeEncje());
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("obcy.xml"));
    QFile plik(sciezka);
    QVERIFY(plik.open(QIODevice::WriteOnly));
    plik.write(xml);
    plik.close();
    QVERIFY(!d.WczytajPlik(sciezka));
    QVERIFY(d.OdrzuconeEncje());
    // The next text is judged on its own.
    QVERIFY(d.WczytajBajty("<A/>"));
    // The flag describes the latest parse only, so a successful one clears it.
    QVERIFY(!d.OdrzuconeEncje());
}

// A document type of declarations alone, as the program's own grammars are,
// parses and validates; the predefined entities and character references
// are no declarations.
void TestXml::deklaracjeBezEncji()
{
    const QByteArray xml = "<!DOCTYPE A [<!ELEMENT A (#PCDATA)><!ATTLIST A N CDATA #REQUIRED>]>"
                           "<A N=\"&lt;&amp;&#x142;\">&quot;&#65;</A>";
    XmlDokument d;
    QVERIFY(d.WczytajZWalidacja(xml));
    QVERIFY(!d.OdrzuconeEncje());
    // &#x142; is the letter ł, and &#65; in the text below is A. Both arrive as plain characters,
    // as do the predefined entities.
    QCOMPARE(d.Korzen().Atrybut(QStringLiteral("N")), QStringLiteral("<&ł"));
    QCOMPARE(d.Korzen().Tekst(), QStringLiteral("\"A"));
    QVERIFY(d.WczytajBajty(xml));
    QVERIFY(!d.OdrzuconeEncje());
}

void TestXml::znakiSpozaXml_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("zapisany");
    // Builds a string from a single UTF-16 unit, which allows half of a surrogate pair to stand
    // alone in a row.
    const auto z = [](char16_t kod) { return QString(QChar(kod)); };
    // The rule of the table: each unit that XML cannot hold becomes one space, so the length never
    // changes. Two such units in a row give two spaces, as in the U+001F row.
    QTest::newRow("U+0000") << u"a"_s + z(0) + u"b"_s << u"a b"_s;
    QTest::newRow("U+0001") << z(1) + u"ab"_s << u" ab"_s;
    QTest::newRow("U+0008") << u"ab"_s + z(8) << u"ab "_s;
    QTest::newRow("U+000B") << u"Ala"_s + z(0x0B) + u"ma kota"_s << u"Ala ma kota"_s;
    QTest::newRow("U+000C") << u"a"_s + z(0x0C) + u"b"_s << u"a b"_s;
    QTest::newRow("U+001F") << u"a"_s + z(0x1F) + z(0x1F) + u"b"_s << u"a  b"_s;
    QTest::newRow("U+FFFE") << u"a"_s + z(0xFFFE) << u"a "_s;
    QTest::newRow("U+FFFF") << z(0xFFFF) + u"a"_s << u" a"_s;
    QTest::newRow("samotny górny surogat") << u"a"_s + z(0xD83D) + u"b"_s << u"a b"_s;
    QTest::newRow("samotny dolny surogat") << u"a"_s + z(0xDE00) << u"a "_s;
    // A low half followed by a high half is not a pair, so each is replaced on its own.
    QTest::newRow("surogaty odwrotnie") << z(0xDE00) + z(0xD83D) + u"a"_s << u"  a"_s;
    QTest::newRow("górny surogat na końcu") << u"ab"_s + z(0xD83D) << u"ab "_s;
    // What XML holds stays as it stands.
    QTest::newRow("tab, LF, CR") << u"a\tb\nc\rd"_s << u"a\tb\nc\rd"_s;
    // In the right order D83D and DE00 form one character, U+1F600, and must be kept.
    QTest::newRow("para surogatów") << u"uśmiech "_s + z(0xD83D) + z(0xDE00)
                                    << u"uśmiech "_s + z(0xD83D) + z(0xDE00);
    // These lie right at the edges of the replaced ranges: U+D7FF and U+E000 enclose the
    // surrogates, and U+FFFD comes just before U+FFFE.
    QTest::newRow("U+FFFD i U+E000") << z(0xFFFD) + z(0xE000) + z(0xD7FF)
                                     << z(0xFFFD) + z(0xE000) + z(0xD7FF);
    QTest::newRow("polskie litery") << u"Gałąź żółta"_s << u"Gałąź żółta"_s;
}

// Whatever a caller stores, by any setter, is what the next parse reads.
void TestXml::znakiSpozaXml()
{
    QFETCH(QString, tekst);
    QFETCH(QString, zapisany);
    XmlDokument d;
    QVERIFY(d.WczytajBajty("<A P=\"\"><B/><C/></A>"));
    XmlWezel a = d.Korzen();
    a.UstawAtrybut(u"N"_s, tekst);
    // Number 0 is still P, because the N added a line earlier went after it.
    a.UstawAtrybutNr(0, tekst);
    a.Dziecko(0).UstawTekst(tekst);
    XmlWezel c = a.Dziecko(1);
    // N is given a value first so that the next call replaces an existing attribute, whereas on
    // the root the same setter created a new one.
    c.UstawAtrybut(u"N"_s, u"x"_s);
    c.UstawAtrybut(u"N"_s, tekst);
    QCOMPARE(a.Atrybut(u"N"_s), zapisany);
    QCOMPARE(a.Atrybut(u"P"_s), zapisany);
    QCOMPARE(a.Dziecko(0).Tekst(), zapisany);
    XmlDokument znowu;
    // Tab, LF and CR make this the harder half: a parser turns raw ones in attributes into spaces,
    // so they survive only if written as character references.
    QVERIFY(znowu.WczytajBajty(d.Xml()));
    const XmlWezel b = znowu.Korzen();
    QCOMPARE(b.Atrybut(u"N"_s), zapisany);
    QCOMPARE(b.Atrybut(u"P"_s), zapisany);
    QCOMPARE(b.Dziecko(0).Tekst(), zapisany);
    QCOMPARE(b.Dziecko(1).Atrybut(u"N"_s), zapisany);
    XmlDokument element;
    QVERIFY(element.WczytajBajty(a.Xml()));
    QCOMPARE(element.Korzen().Atrybut(u"N"_s), zapisany);
}

void TestXml::wersjaZmieniaSieZDokumentem_data()
{
    using Zmiana = ZmianaDokumentu;
    QTest::addColumn<Zmiana>("zmiana");
    // Finds the first child anew in whichever document it is given. The rows capture it by copy
    // because they run after this function has returned.
    const auto b = [](XmlDokument& d) { return d.Korzen().Dziecko(0); };
    QTest::newRow("atrybut") << Zmiana([b](XmlDokument& d) { b(d).UstawAtrybut(u"N"_s, u"2"_s); });
    // Writing the value the attribute already has counts as a change too.
    QTest::newRow("ten sam atrybut") << Zmiana([b](XmlDokument& d) { b(d).UstawAtrybut(u"N"_s, u"1"_s); });
    QTest::newRow("atrybut usunięty") << Zmiana([b](XmlDokument& d) { b(d).UsunAtrybut(u"N"_s); });
    QTest::newRow("atrybut nr") << Zmiana([b](XmlDokument& d) { b(d).UstawAtrybutNr(0, u"3"_s); });
    QTest::newRow("tekst") << Zmiana([b](XmlDokument& d) { b(d).UstawTekst(u"nowy"_s); });
    QTest::newRow("tekst pusty") << Zmiana([b](XmlDokument& d) { b(d).UstawTekst(QString()); });
    QTest::newRow("dzieci usunięte") << Zmiana([](XmlDokument& d) { d.Korzen().UsunDzieci(); });
    QTest::newRow("nowe dziecko") << Zmiana([](XmlDokument& d) { d.Korzen().NoweDziecko(u"D"_s); });
    QTest::newRow("dodane") << Zmiana(
        [](XmlDokument& d) { d.Korzen().DodajDziecko(d.UtworzElement(u"D"_s)); });
    QTest::newRow("przed") << Zmiana(
        [b](XmlDokument& d) { d.Korzen().WstawPrzed(d.UtworzElement(u"D"_s), b(d)); });
    QTest::newRow("po") << Zmiana([b](XmlDokument& d) { d.Korzen().WstawPo(d.UtworzElement(u"D"_s), b(d)); });
    QTest::newRow("zastąpione") << Zmiana([b](XmlDokument& d) { b(d).Zastap(d.UtworzElement(u"D"_s)); });
    QTest::newRow("usunięte") << Zmiana([b](XmlDokument& d) { b(d).Usun(); });
    QTest::newRow("odłączone") << Zmiana([b](XmlDokument& d) { b(d).Odlacz(); });
    QTest::newRow("korzeń") << Zmiana([](XmlDokument& d) { d.UstawKorzen(d.UtworzElement(u"K"_s)); });
    // The text equals the one the test starts with, yet loading it again must still give a new
    // number.
    QTest::newRow("wczytany znowu") << Zmiana(
        [](XmlDokument& d) { d.WczytajBajty("<A><B N=\"1\">t</B><C/></A>"); });
}

// Every change of the document gives it a number of its own; reading it,
// and making elements that wait unplaced, change nothing.
void TestXml::wersjaZmieniaSieZDokumentem()
{
    using Zmiana = ZmianaDokumentu;
    QFETCH(Zmiana, zmiana);
    XmlDokument d;
    QVERIFY(d.WczytajBajty("<A><B N=\"1\">t</B><C/></A>"));
    const quint64 wczytany = d.Wersja();
    QVERIFY(wczytany != 0);
    const XmlWezel a = d.Korzen();
    (void)a.Dziecko(0).Atrybut(u"N"_s);
    (void)a.Tekst();
    (void)a.Xml();
    (void)a.Wybierz(u"B"_s);
    (void)a.DzieckoZAtrybutem(u"N"_s, u"1"_s);
    (void)d.UtworzElement(u"X"_s);
    (void)a.Klonuj();
    // None of the calls above may move the number, including the last two, which create elements
    // in the document without placing them.
    QCOMPARE(d.Wersja(), wczytany);
    zmiana(d);
    const quint64 zmieniony = d.Wersja();
    QVERIFY(zmieniony != wczytany);
    // Moved, it is the same document.
    XmlDokument przeniesiony = std::move(d);
    QCOMPARE(przeniesiony.Wersja(), zmieniony);
}

// Two documents never show one number, not a copy, not one parsed from
// the same text, not one made after another was dropped.
void TestXml::wersjeDokumentowRozne()
{
    XmlDokument a;
    QVERIFY(a.WczytajBajty("<A/>"));
    XmlDokument b;
    QVERIFY(b.WczytajBajty("<A/>"));
    const XmlDokument kopia = a.Kopia();
    // Four numbers to start with: two documents parsed from the same text, a copy, and an empty
    // document that is gone after this line.
    QSet<quint64> wersje { a.Wersja(), b.Wersja(), kopia.Wersja(), XmlDokument().Wersja() };
    for (int i = 0; i < 3; ++i) {
        // Each of these is destroyed before the next is made, possibly at the same address, so a
        // number derived from the address could repeat.
        XmlDokument chwilowy;
        wersje.insert(chwilowy.Wersja());
    }
    // Four and three make seven. The set drops duplicates, so any repeated number would make it
    // smaller.
    QCOMPARE(wersje.size(), 7);
}

void TestXml::zadeklarowaneKodowanie()
{
    XmlDokument d;
    // In windows-1250 the bytes B3, F3 and 9F are ł, ó and ź. Decoding must follow the
    // declaration, as these bytes are not valid UTF-8.
    QVERIFY(d.WczytajBajty("<?xml version=\"1.0\" encoding=\"windows-1250\"?><A "
                           "N=\"\xB3\xF3\x9F\"/>"));
    QCOMPARE(d.Korzen().Atrybut(QStringLiteral("N")), QStringLiteral("łóź"));
    QVERIFY(d.Xml().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    // The same three letters as UTF-8, two bytes each, matching the declaration now written at the
    // top.
    QVERIFY(d.Xml().contains("\xC5\x82\xC3\xB3\xC5\xBA"));
}

void TestXml::elementWUtf8()
{
    // An element is written as UTF-8 whatever its document declared, and a
    // new document's elements are no different.
    XmlDokument nowy;
    XmlWezel a = nowy.UtworzElement(QStringLiteral("A"));
    a.UstawAtrybut(QStringLiteral("N"), QStringLiteral("gałąź & <\"x\">"));
    a.UstawTekst(QStringLiteral("żółw"));
    // An element is written without an XML declaration, unlike a whole document, and quotes are
    // escaped in its attribute values.
    QCOMPARE(a.Xml(),
        QByteArray("<A N=\"ga\xC5\x82\xC4\x85\xC5\xBA &amp; &lt;&quot;x&quot;&gt;\">"
                   "\xC5\xBC\xC3\xB3\xC5\x82w</A>"));
    XmlDokument d;
    QVERIFY(d.WczytajBajty("<?xml version=\"1.0\" encoding=\"windows-1250\"?><A "
                           "N=\"\xB3\"><B>\xB3</B></A>"));
    QCOMPARE(d.Korzen().Xml(), QByteArray("<A N=\"\xC5\x82\"><B>\xC5\x82</B></A>"));
    // With true, children go on their own lines, two spaces deeper, and an element holding only
    // text stays on one line. No line break follows the last tag.
    QCOMPARE(d.Korzen().Xml(true), QByteArray("<A N=\"\xC5\x82\">\n  <B>\xC5\x82</B>\n</A>"));
    XmlDokument znowu;
    QVERIFY(znowu.WczytajBajty(d.Xml()));
    QCOMPARE(znowu.Korzen().Atrybut(QStringLiteral("N")), QStringLiteral("ł"));
    QVERIFY(d.Xml().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
}

void TestXml::blednyTekst()
{
    XmlDokument d;
    QVERIFY(d.WczytajBajty("<A/>"));
    // The closing tag does not match the open element. The failed parse must also discard the
    // document loaded just before.
    QVERIFY(!d.WczytajBajty("<A><B></A>"));
    QVERIFY(d.Pusty());
    QVERIFY(d.Korzen().isNull());
    QVERIFY(!d.WczytajBajty(QByteArray()));
    QVERIFY(!d.WczytajPlik(QStringLiteral("/nie/ma/takiego.xml")));
    // Handles of nothing answer harmlessly.
    XmlWezel pusty;
    // A null handle counts no children, reports position -1, ignores changes and returns another
    // null handle when asked to add a child.
    QCOMPARE(pusty.LiczbaDzieci(), 0);
    QCOMPARE(pusty.Pozycja(), -1);
    pusty.UstawAtrybut(QStringLiteral("A"), QStringLiteral("1"));
    pusty.Usun();
    QVERIFY(pusty.DodajDziecko(d.UtworzElement(QStringLiteral("X"))).isNull());
}

void TestXml::przestrzenieNazw()
{
    const QString s = QStringLiteral("urn:zewnetrzna");
    const QString w = QStringLiteral("urn:wewnetrzna");
    XmlDokument d;
    XmlWezel koperta = d.UtworzElement(QStringLiteral("Koperta"), s, QStringLiteral("z"));
    d.UstawKorzen(koperta);
    koperta = d.Korzen();
    // Created without a namespace of its own, Tresc takes over its parent's namespace and prefix,
    // as the expected output shows.
    XmlWezel tresc = koperta.NoweDziecko(QStringLiteral("Tresc"));
    // A namespace given without a prefix becomes the default one, declared on List itself and
    // inherited by Pole.
    XmlWezel list = tresc.DodajDziecko(d.UtworzElement(QStringLiteral("List"), w));
    list.NoweDziecko(QStringLiteral("Pole")).UstawTekst(QStringLiteral("a<b"));
    // These two are never placed in the tree, so the output below must show no trace of them.
    d.UtworzElement(QStringLiteral("Bez")).NoweDziecko(QStringLiteral("Tez"));
    QCOMPARE(koperta.Xml(),
        QByteArray("<z:Koperta xmlns:z=\"urn:zewnetrzna\"><z:Tresc>"
                   "<List xmlns=\"urn:wewnetrzna\"><Pole>a&lt;b</Pole></List>"
                   "</z:Tresc></z:Koperta>"));

    XmlDokument znowu;
    QVERIFY(znowu.WczytajBajty(d.Xml()));
    const XmlWezel k = znowu.Korzen();
    QCOMPARE(k.Nazwa(), QStringLiteral("Koperta"));
    QCOMPARE(k.Przestrzen(), s);
    QCOMPARE(k.Dziecko(0).Przestrzen(), s);
    // Elements are looked up by local name, whether or not they were written with a prefix.
    const XmlWezel pole = k.Dziecko(0).Dziecko(0).Dziecko(QStringLiteral("Pole"));
    QCOMPARE(pole.Przestrzen(), w);
    QCOMPARE(pole.Tekst(), QStringLiteral("a<b"));

    // An imported copy keeps its namespaces without the document it came from.
    XmlDokument kopia;
    // The z prefix is declared on Koperta, outside the copied part, so the import has to bring
    // that declaration along for Tresc to keep its namespace.
    kopia.UstawKorzen(kopia.Importuj(k.Dziecko(0)));
    QCOMPARE(kopia.Korzen().Przestrzen(), s);
    QCOMPARE(kopia.Korzen().Dziecko(0).Przestrzen(), w);
    QCOMPARE(XmlWezel().Przestrzen(), QString());
    QVERIFY(XmlWezel().NoweDziecko(QStringLiteral("X")).isNull());
}

// The class is declared in a source file, so the code moc generates for it must be included below,
// after the class, for its slots to be found and run.
TERVINA_TEST_MAIN(TestXml)
#include "tst_xml.moc"
