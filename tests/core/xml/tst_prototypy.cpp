/*
 * Checks the stored node templates that new XML elements are copied from, by comparing the
 * serialised copy with the exact text expected. The templates are shared by the whole run:
 * initTestCase builds them once, and the tests then ask KopiaPrototypu for copies made in
 * documents of their own. A copy belongs to its target document, starts without a parent and can
 * be changed without touching the template or other copies. Qt Test runs the slots in the order of
 * their declaration, which matters because the last one releases a template that earlier ones use.
 */
#include "testsrodowisko.h"

#include "core/xml/prototypy.h"

class TestPrototypy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void wezly_data();
    void wezly();
    void szablonu_data();
    void szablonu();
    void kopiaNalezyDoCelu();
    void kopieNiezalezne();
    void atrybutyPoPozycji();
    void zwolnienieGalezi(); // last: it releases the branch prototype for the rest of the run
};

// Qt Test calls this once, before the first test. The other slots build nothing themselves and
// rely on both builders having run.
void TestPrototypy::initTestCase()
{
    UtworzPrototypyWezlow();
    ZbudujPrototypyDokumentu();
    UtworzPrototypyWezlow(); // parsed once; a second call changes nothing
}

// The comparison is byte for byte, so attribute order and defaults such as WAGA 50 are part of
// what a row fixes. A change to P or OSO also affects the position checks in atrybutyPoPozycji.
void TestPrototypy::wezly_data()
{
    QTest::addColumn<Prototyp>("prototyp");
    QTest::addColumn<QByteArray>("xml");
    QTest::newRow("G") << Prototyp::G
                       << QByteArray("<G ID=\"\" NAZWA=\"Nowa gałąź\"><PTY/><GL MID=\"0\"/></G>");
    QTest::newRow("P") << Prototyp::P << QByteArray("<P ID=\"\" SO=\"\" WAGA=\"50\" OST=\"\" MID=\"0\"/>");
    QTest::newRow("WYR") << Prototyp::WYR << QByteArray("<WYR ID=\"\" PTS=\"\" T1=\"\" T2=\"\"/>");
    QTest::newRow("TI") << Prototyp::TI << QByteArray("<TI ID=\"\"/>");
    // The copy has to bring its subtree along: the N child with GORA 100 and the text 1.
    QTest::newRow("SO") << Prototyp::SO
                        << QByteArray(
                               "<SO ID=\"\" LICZBA=\"1\" DYSKW=\"0\" MINPOZ=\"0\" PDOL=\"0\" PGORA=\"100\" "
                               "NAZWA=\"\"><N GORA=\"100\">1</N></SO>");
    // N on its own starts empty, unlike the N inside SO, which already carries values.
    QTest::newRow("N") << Prototyp::N << QByteArray("<N GORA=\"\"/>");
    QTest::newRow("OCY") << Prototyp::OCY << QByteArray("<OCY/>");
    QTest::newRow("OC") << Prototyp::OC << QByteArray("<OC ID=\"0\"/>");
    QTest::newRow("OS") << Prototyp::OS << QByteArray("<OS ID=\"\" NO=\"\" PTS=\"\" WYR=\"\" PY=\"\">N</OS>");
    // IMIONA and MIEJSCOWOSCI sit two levels below GRUPA, so copying the element with just its
    // direct children would not be enough.
    QTest::newRow("GRUPA") << Prototyp::GRUPA
                           << QByteArray("<GRUPA NAZWA=\"\" OCENIAJACY=\"\" DOMOKRO=\"0\"><OSOBY MID=\"0\"/>"
                                         "<OCENY MID=\"0\"/><SLOWNIKI><IMIONA/><MIEJSCOWOSCI/></SLOWNIKI>"
                                         "<NOTATKI/></GRUPA>");
    // Some defaults are not empty: I1, I2 and MU begin as -1, and NR as a single space that
    // parsing must not trim.
    QTest::newRow("OSO") << Prototyp::OSO
                         << QByteArray(
                                "<OSO ID=\"\" I1=\"-1\" I2=\"-1\" NA=\"\" ND=\"\" NC=\"\" NB=\"\" NN=\"\" "
                                "NS=\"\" NW=\"\" PL=\"\" DU=\"\" MU=\"-1\" NR=\" \" PE=\"\" DW=\"\" UZ=\"\" "
                                "ZR=\"\" OD=\"\" SP=\"\"/>");
    QTest::newRow("OCE") << Prototyp::OCE
                         << QByteArray("<OCE ID=\"\" PT=\"\" OPIS=\"\" DATA=\"\" MID=\"0\"/>");
    QTest::newRow("RAP") << Prototyp::RAP << QByteArray("<RAP ID=\"\" TYP=\"\" AKT=\"\"/>");
    QTest::newRow("RA") << Prototyp::RA << QByteArray("<RA ID=\"\"/>");
    QTest::newRow("IMIE") << Prototyp::IMIE
                          << QByteArray(
                                 "<IMIE ID=\"\" IM=\"\" IP=\"\" IC=\"\" IB=\"\" IN=\"\" IS=\"\" IW=\"\" "
                                 "ZM=\"\" ZD=\"\" ZC=\"\" ZB=\"\" ZN=\"\" ZS=\"\" ZW=\"\" PL=\"\"/>");
    QTest::newRow("MIEJSCE") << Prototyp::MIEJSCE << QByteArray("<MIEJSCE ID=\"\" MSC=\"\" WOJ=\"\"/>");
    QTest::newRow("M") << Prototyp::M << QByteArray("<M T1=\"\" T2=\"\"/>");
}

void TestPrototypy::wezly()
{
    QFETCH(Prototyp, prototyp);
    QFETCH(QByteArray, xml);
    // The document owns the copy, so it has to live at least as long as the node is used.
    XmlDokument cel;
    QCOMPARE(KopiaPrototypu(cel, prototyp).Xml(), xml);
}

void TestPrototypy::szablonu_data()
{
    QTest::addColumn<PrototypSzablonu>("prototyp");
    QTest::addColumn<QByteArray>("xml");
    QTest::newRow("LAYL") << PrototypSzablonu::LAYL << QByteArray("<LAYL id=\"\"/>");
    QTest::newRow("LAYF") << PrototypSzablonu::LAYF
                          << QByteArray(
                                 "<LAYF vis=\"\" l=\"\" t=\"\" w=\"\" h=\"\" i=\"\" lh=\"\" al=\"\" f=\"\" "
                                 "s=\"\" at=\"\"/>");
    QTest::newRow("GRAPH") << PrototypSzablonu::GRAPH
                           << QByteArray("<GRAPH id=\"\" type=\"\" content=\"\"/>");
    QTest::newRow("LAYG") << PrototypSzablonu::LAYG
                          << QByteArray("<LAYG vis=\"\" l=\"\" t=\"\" w=\"\" h=\"\"/>");
    QTest::newRow("PERSON") << PrototypSzablonu::PERSON
                            << QByteArray("<PERSON id=\"\" desc=\"\" nr=\"\" sex=\"\" prom=\"\"/>");
    QTest::newRow("PG") << PrototypSzablonu::PG << QByteArray("<PG number=\"\"/>");
    QTest::newRow("FIELDV") << PrototypSzablonu::FIELDV << QByteArray("<FIELDV/>");
    // The GRAPH inside LAYE has no attributes, while a GRAPH copied on its own starts with three.
    QTest::newRow("LAYE") << PrototypSzablonu::LAYE << QByteArray("<LAYE><PERM/><GRAPH/><VAR/></LAYE>");
}

void TestPrototypy::szablonu()
{
    QFETCH(PrototypSzablonu, prototyp);
    QFETCH(QByteArray, xml);
    XmlDokument cel;
    QCOMPARE(KopiaPrototypu(cel, prototyp).Xml(), xml);
}

void TestPrototypy::kopiaNalezyDoCelu()
{
    XmlDokument cel;
    QVERIFY(cel.WczytajBajty("<BAZA/>"));
    XmlWezel g = KopiaPrototypu(cel, Prototyp::G);
    // A fresh copy hangs from nothing; the caller decides where it goes, and until then it does
    // not show in the document's tree.
    QVERIFY(g.Rodzic().isNull());
    // Placing it moves it rather than copying it in: it is already the target's own.
    QCOMPARE(cel.Korzen().DodajDziecko(g), g);
    QCOMPARE(g.Rodzic(), cel.Korzen());
    // Reads the copy back through the root: child 0 is the placed G, its child 1 is GL, and the
    // MID of that is 0.
    QCOMPARE(cel.Korzen().Dziecko(0).Dziecko(1).Atrybut(QStringLiteral("MID")), QStringLiteral("0"));
    // Copies nobody places are freed with their document.
    for (int i = 0; i < 50; ++i)
        KopiaPrototypu(cel, Prototyp::OSO);
    // The 50 copies belong to cel but were not placed, so G is still the root's only child.
    QCOMPARE(cel.Korzen().LiczbaDzieci(), 1);
}

// Changing an attribute and a child's text would expose a copy that shares any of its subtree. b,
// made before the change, shows that copies are separate; c, made afterwards in another document,
// shows that the template kept its values.
void TestPrototypy::kopieNiezalezne()
{
    XmlDokument cel;
    XmlWezel a = KopiaPrototypu(cel, Prototyp::SO);
    XmlWezel b = KopiaPrototypu(cel, Prototyp::SO);
    a.UstawAtrybut(QStringLiteral("NAZWA"), QStringLiteral("Skala"));
    a.Dziecko(0).UstawTekst(QStringLiteral("jeden"));
    // A null QString compares equal to an empty one, so this matches NAZWA="" in the template.
    QCOMPARE(b.Atrybut(QStringLiteral("NAZWA")), QString());
    QCOMPARE(b.Dziecko(0).Tekst(), QStringLiteral("1"));
    XmlDokument inny;
    const XmlWezel c = KopiaPrototypu(inny, Prototyp::SO);
    QCOMPARE(c.Atrybut(QStringLiteral("NAZWA")), QString());
    QCOMPARE(c.Dziecko(0).Tekst(), QStringLiteral("1"));
}

// Positions count from 0 in template order: P has ID, SO, WAGA, OST, MID, so WAGA is 2 and OST is
// 3. An attribute inserted ahead of these would shift them for code that reads attributes by
// number.
void TestPrototypy::atrybutyPoPozycji()
{
    XmlDokument cel;
    const XmlWezel p = KopiaPrototypu(cel, Prototyp::P);
    QCOMPARE(p.NazwaAtrybutu(2), QStringLiteral("WAGA"));
    QCOMPARE(p.NazwaAtrybutu(3), QStringLiteral("OST"));
    const XmlWezel oso = KopiaPrototypu(cel, Prototyp::OSO);
    QCOMPARE(oso.LiczbaAtrybutow(), 20);
    QCOMPARE(oso.NazwaAtrybutu(13), QStringLiteral("NR"));
    QCOMPARE(oso.AtrybutNr(13), QStringLiteral(" "));
    QCOMPARE(oso.NazwaAtrybutu(19), QStringLiteral("SP"));
}

// After the release a request for G yields a null node, while other templates such as P still
// work. A second release is allowed and changes nothing.
void TestPrototypy::zwolnienieGalezi()
{
    ZwolnijPrototypGalezi();
    XmlDokument cel;
    QVERIFY(KopiaPrototypu(cel, Prototyp::G).isNull());
    QCOMPARE(KopiaPrototypu(cel, Prototyp::P).Nazwa(), QStringLiteral("P"));
    ZwolnijPrototypGalezi();
    QVERIFY(KopiaPrototypu(cel, Prototyp::G).isNull());
}

TERVINA_TEST_MAIN(TestPrototypy)
#include "tst_prototypy.moc"
