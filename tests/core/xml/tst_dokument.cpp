/*
 * Checks the helper functions that read and rearrange the program's XML documents: the order of
 * elements under a pupil, lookup by ID, branches with their levels and weights, percentage scales
 * and colours, and the filling of text lists. Small documents are written inline, while the branch
 * tests load schemat.xml or grupa.xml and pick branches by name through Galaz. Much of the
 * checking concerns absent or unreadable data, where a function has to return a set fallback such
 * as a null node, -1, 0 or 50. One test repeats several of these calls on a document with its
 * attributes reversed.
 */
#include "fikstury.h"
#include "odwroconeatrybuty.h"
#include "testsrodowisko.h"

#include "core/program/srodowisko.h"
#include "core/xml/dokument.h"
#include "core/xml/xml.h"

using namespace Qt::StringLiterals;

namespace {

// Finds a G element at any depth by its NAZWA. The name is placed between single quotes in the
// path, so it must not contain an apostrophe.
XmlWezel Galaz(const XmlDokument& d, const QString& nazwa)
{
    return d.Korzen().WybierzJeden(QStringLiteral("//G[@NAZWA='%1']").arg(nazwa));
}

// Builds a scale from upper limits. The count before adding serves as both text and Id, so 30, 60,
// 100 give the entries (0, 30), (1, 60) and (2, 100).
ListaTekstow Stopnie(std::initializer_list<int> gorne)
{
    ListaTekstow lista;
    for (int g : gorne)
        lista.Dodaj(QString::number(lista.Liczba()), TInfo(lista.Liczba(), g));
    return lista;
}

// The names of an element's children, "," between them.
QString NazwyDzieci(const XmlWezel& w)
{
    QStringList nazwy;
    // The value of attribute n follows the name, so that elements of one name can be told apart
    // and a stable order can be checked.
    for (const XmlWezel& d : w.Dzieci())
        nazwy << d.Nazwa() + (d.MaAtrybut(QStringLiteral("n")) ? d.Atrybut(QStringLiteral("n")) : QString());
    return nazwy.join(QLatin1Char(','));
}

} // namespace

class TestDokument : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();

    void pozycjaWezla();
    void uporzadkujUczniowSOU_data();
    void uporzadkujUczniowSOU();
    void uporzadkowanyUczenNieruszony();
    void stopienSkali_data();
    void stopienSkali();
    void sredniaWaga();
    void kolorProcentu_data();
    void kolorProcentu();
    void wyszukiwanieWgId();
    void galazOceniajaca_data();
    void galazOceniajaca();
    void listyGalezi();
    void listaZWezla();
    void listaOcen();
    void listaOcenBezPunktu();
    void atrybutyWInnejKolejnosci();
    void drzewoOcen();
};

// Qt Test calls this before each test function and each data row. The decimal separator lives in
// the shared Program() object, so it is set afresh and no test depends on what ran earlier.
void TestDokument::init() { Program().SeparatorDziesietny = QLatin1Char(','); }

// The line breaks and indents between the elements are not counted: D is at position 2 although
// text stands before each element. A root has position 0, and a null node gives -1 so that it
// can't be taken for a first child.
void TestDokument::pozycjaWezla()
{
    XmlDokument dok;
    QVERIFY(dok.WczytajTekst(QStringLiteral("<A>\n  <B/>\n  <C/>\n  <D/>\n</A>")));
    const XmlWezel a = dok.Korzen();
    QCOMPARE(PozycjaWezla(a.Dziecko(0)), 0);
    QCOMPARE(PozycjaWezla(a.Dziecko(2)), 2);
    QCOMPARE(PozycjaWezla(a), 0);
    QCOMPARE(PozycjaWezla(XmlWezel()), -1);
}

// The rows give a pupil's children and the names expected after sorting. The second row holds the
// full order of known names. Names outside it go to the end, and elements of equal rank keep the
// order they had.
void TestDokument::uporzadkujUczniowSOU_data()
{
    QTest::addColumn<QString>("uczen");
    QTest::addColumn<QString>("wynik");
    QTest::newRow("dwa") << QStringLiteral("<SZKOLA/><ADRES_U/>") << QStringLiteral("ADRES_U,SZKOLA");
    QTest::newRow("caly schemat od tylu")
        << QStringLiteral("<ORZECZENIE/><OSIAGNIECIE/><EGZAMIN_ZEWN/><SZKOLA_DO/><OBWOD/><SZKOLA/>"
                          "<SRODOWISKO/><ADRES_U/>")
        << QStringLiteral("ADRES_U,SRODOWISKO,SZKOLA,OBWOD,SZKOLA_DO,EGZAMIN_ZEWN,OSIAGNIECIE,ORZECZENIE");
    // The pass of one swap at a time would leave these three out of order.
    QTest::newRow("szkola obwod adres")
        << QStringLiteral("<SZKOLA/><OBWOD/><ADRES_U/>") << QStringLiteral("ADRES_U,SZKOLA,OBWOD");
    QTest::newRow("stabilnie") << QStringLiteral("<OSIAGNIECIE n='1'/><ADRES_U/><OSIAGNIECIE n='2'/>"
                                                 "<SRODOWISKO/><OSIAGNIECIE n='3'/>")
                               << QStringLiteral("ADRES_U,SRODOWISKO,OSIAGNIECIE1,OSIAGNIECIE2,OSIAGNIECIE3");
    QTest::newRow("nieznane na koniec") << QStringLiteral("<INNE n='1'/><ORZECZENIE/><INNE n='2'/><ADRES_U/>")
                                        << QStringLiteral("ADRES_U,ORZECZENIE,INNE1,INNE2");
    // The children of SZKOLA have an order of their own, which the test checks separately; this
    // row shows that the sorting goes one level down.
    QTest::newRow("szkola w srodku") << QStringLiteral("<SZKOLA><ARKUSZ_OCEN/><INNE/><MIEJSCE/><ADRES_S/>"
                                                       "</SZKOLA><ADRES_U/>")
                                     << QStringLiteral("ADRES_U,SZKOLA");
    QTest::newRow("pusty") << QString() << QString();
}

void TestDokument::uporzadkujUczniowSOU()
{
    QFETCH(QString, uczen);
    QFETCH(QString, wynik);
    XmlDokument dok;
    // Two pupils stand between other elements, so the test also shows that sorting goes on past
    // the first pupil and that INFO and KONIEC keep their places.
    QVERIFY(dok.WczytajTekst(QStringLiteral("<DANE><INFO/><UCZEN>") + uczen
        + QStringLiteral("</UCZEN><UCZEN>") + uczen + QStringLiteral("</UCZEN><KONIEC/></DANE>")));
    UporzadkujUczniowSOU(dok.Korzen());
    QCOMPARE(NazwyDzieci(dok.Korzen()), QStringLiteral("INFO,UCZEN,UCZEN,KONIEC"));
    for (const XmlWezel& u : dok.Korzen().Dzieci(QStringLiteral("UCZEN"))) {
        QCOMPARE(NazwyDzieci(u), wynik);
        // Most rows have an empty SZKOLA or none, so the inner order is compared only where there
        // are children to compare.
        if (const XmlWezel szkola = u.Dziecko(QStringLiteral("SZKOLA")); szkola && szkola.LiczbaDzieci())
            QCOMPARE(NazwyDzieci(szkola), QStringLiteral("ADRES_S,MIEJSCE,ARKUSZ_OCEN,INNE"));
    }
}

void TestDokument::uporzadkowanyUczenNieruszony()
{
    XmlDokument dok;
    QVERIFY(dok.WczytajTekst(QStringLiteral("<DANE><UCZEN><ADRES_U/><SZKOLA><ADRES_S/><MIEJSCE/></SZKOLA>"
                                            "<INNE/></UCZEN></DANE>")));
    const XmlWezel uczen = dok.Korzen().Dziecko(0);
    // Both lists are taken before the call, because they have to hold the original nodes for the
    // comparison afterwards.
    const QList<XmlWezel> przed = uczen.Dzieci();
    const QList<XmlWezel> szkolaPrzed = uczen.Dziecko(1).Dzieci();
    UporzadkujUczniowSOU(dok.Korzen());
    // The very same nodes in the very same places: nothing was copied or moved.
    QCOMPARE(uczen.Dzieci(), przed);
    QCOMPARE(uczen.Dziecko(1).Dzieci(), szkolaPrzed);
}

// An upper limit belongs to the next step: with limits 30, 60, 100 the value 29 is in step 0 and
// 30 already in step 1. The last limit is the exception, so 100 stays in step 2. Values outside 0
// to 100 give -1.
void TestDokument::stopienSkali_data()
{
    QTest::addColumn<int>("procent");
    QTest::addColumn<int>("stopien");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("29") << 29 << 0;
    QTest::newRow("30") << 30 << 1;
    QTest::newRow("99") << 99 << 2;
    QTest::newRow("100") << 100 << 2;
    QTest::newRow("101") << 101 << -1;
    QTest::newRow("-1") << -1 << -1;
}

void TestDokument::stopienSkali()
{
    QFETCH(int, procent);
    QFETCH(int, stopien);
    QCOMPARE(StopienSkali(procent, Stopnie({ 30, 60, 100 })), stopien);
    // An empty scale has no step to offer, so the answer is -1 for the same percentages that fit
    // above.
    QCOMPARE(StopienSkali(procent, ListaTekstow()), -1);
}

// The steps build on each other, since the weight of one sub-branch is changed in the loaded
// document and the average of its parent is asked again. The node polski stays in use throughout
// and sees the changes made through other nodes.
void TestDokument::sredniaWaga()
{
    XmlDokument d = WczytajFiksture(QStringLiteral("schemat.xml"));
    const XmlWezel polski = Galaz(d, QStringLiteral("Edukacja polonistyczna"));
    QCOMPARE(SredniaWaga(d.Korzen().Dziecko(1).Dziecko(0), QStringLiteral("1")), QStringLiteral("50"));
    ZnajdzWezelWgId(WezelPTY(Galaz(d, QStringLiteral("Pisanie"))), QStringLiteral("1"))
        .UstawAtrybut(QStringLiteral("WAGA"), QStringLiteral("31"));
    // The weight 31 beside the other sub-branch's 50 makes 40.5, and the half is dropped.
    QCOMPARE(SredniaWaga(polski, QStringLiteral("1")), QStringLiteral("40"));
    ZnajdzWezelWgId(WezelPTY(Galaz(d, QStringLiteral("Pisanie"))), QStringLiteral("1"))
        .UstawAtrybut(QStringLiteral("WAGA"), QStringLiteral("dużo"));
    // A weight that is not a number counts as 0 but still takes part in the average: (50 + 0) / 2
    // = 25. Leaving it out would give 50.
    QCOMPARE(SredniaWaga(polski, QStringLiteral("1")), QStringLiteral("25"));
    // No sub-branch in the level, no sub-branch at all, no branch.
    QCOMPARE(SredniaWaga(polski, QStringLiteral("2")), QStringLiteral("50"));
    QCOMPARE(SredniaWaga(Galaz(d, QStringLiteral("Czytanie")), QStringLiteral("1")), QStringLiteral("50"));
    QCOMPARE(SredniaWaga(XmlWezel(), QStringLiteral("1")), QStringLiteral("50"));
}

// The rows fix the colours at 0, 50, 75, 90 and 100 percent. Values outside the range take the
// colour of the nearer end, so -20 looks like 0 and 150 like 100.
void TestDokument::kolorProcentu_data()
{
    QTest::addColumn<int>("procent");
    QTest::addColumn<QColor>("kolor");
    QTest::newRow("0") << 0 << QColor(255, 205, 204);
    QTest::newRow("50") << 50 << QColor(255, 249, 204);
    QTest::newRow("75") << 75 << QColor(229, 255, 204);
    QTest::newRow("90") << 90 << QColor(204, 255, 206);
    QTest::newRow("100") << 100 << QColor(204, 255, 255);
    QTest::newRow("ponizej zera") << -20 << QColor(255, 205, 204);
    QTest::newRow("ponad 100") << 150 << QColor(204, 255, 255);
}

void TestDokument::kolorProcentu()
{
    QFETCH(int, procent);
    QFETCH(QColor, kolor);
    QCOMPARE(KolorProcentu(procent), kolor);
}

void TestDokument::wyszukiwanieWgId()
{
    XmlDokument d;
    QVERIFY(
        d.WczytajBajty("<L><A/><TI ID=\"2\">a</TI><TI ID=\"02\">b</TI><TI ID=\"2\">c</TI><X N=\"2\"/></L>"));
    const XmlWezel l = d.Korzen();
    // IDs are compared as text, so 02 is not 2, and of two equal IDs the first wins.
    QCOMPARE(ZnajdzWezelWgId(l, QStringLiteral("2")).Tekst(), QStringLiteral("a"));
    // The index counts every child, including A, which has no ID. That is why the first TI is at
    // 1.
    QCOMPARE(IndeksWezlaWgId(l, QStringLiteral("2")), 1);
    QCOMPARE(IndeksWezlaWgId(l, QStringLiteral("02")), 2);
    QCOMPARE(IndeksWezlaWgId(l, QString()), -1); // a child without attributes is no match
    QVERIFY(ZnajdzWezelWgId(l, QStringLiteral("3")).isNull());
    QVERIFY(ZnajdzWezelWgId(XmlWezel(), QStringLiteral("2")).isNull());
    QCOMPARE(IndeksWezlaWgId(XmlWezel(), QStringLiteral("2")), -1);
    // By another element's ID; an element without one finds nothing.
    QCOMPARE(IndeksWezlaWgIdWezla(l, l.Dziecko(3)), 1);
    // X carries its 2 in attribute N, which is not an ID.
    QCOMPARE(IndeksWezlaWgIdWezla(l, l.Dziecko(4)), -1);
    QCOMPARE(IndeksWezlaWgIdWezla(l, l.Dziecko(0)), -1);
    QCOMPARE(IndeksWezlaWgIdWezla(XmlWezel(), l.Dziecko(1)), -1);
    QCOMPARE(IndeksWezlaWgIdWezla(l, XmlWezel()), -1);
    // The lookup of many finds what the lookup of one does.
    QVERIFY(
        d.WczytajBajty("<L><A/><TI ID=\"2\">a</TI><TI ID=\"\">e</TI><TI ID=\"02\">b</TI><TI ID=\"2\">c</TI>"
                       "<X N=\"2\"/><TI ID=\"&#x142;&amp;\">d</TI></L>"));
    // The document has been loaded anew, so the root is fetched again instead of using l from the
    // earlier content. This content has an element with an empty ID, and one whose ID is written
    // with references that read as ł&.
    const WezlyWgId wezly(d.Korzen());
    for (const QString& id : { u"2"_s, u"02"_s, QString(), u"ł&"_s, u"3"_s, u" 2"_s }) {
        QCOMPARE(wezly.Znajdz(id), ZnajdzWezelWgId(d.Korzen(), id));
        // Of the six IDs just 3 and the one with a leading blank may fail. Without this line the
        // comparison above would also pass if both lookups returned null throughout.
        QCOMPARE(wezly.Znajdz(id).isNull(), id == u"3"_s || id == u" 2"_s);
    }
    QCOMPARE(wezly.Znajdz(u"2"_s).Tekst(), u"a"_s);
    // An empty ID finds the element whose ID is present but empty, not A, which comes first but
    // has no ID attribute.
    QCOMPARE(wezly.Znajdz(QString()).Tekst(), u"e"_s);
    QVERIFY(WezlyWgId(XmlWezel()).Znajdz(u"2"_s).isNull());
}

// The answer depends on the level. Edukacja polonistyczna has sub-branches in level 1 and is not
// an assessing branch there, but in level 2, where it has none, it is. A level or a branch that
// does not exist gives false.
void TestDokument::galazOceniajaca_data()
{
    QTest::addColumn<QString>("galaz");
    QTest::addColumn<QString>("poziom");
    QTest::addColumn<bool>("oceniajaca");
    QTest::newRow("lisc") << "Czytanie"
                          << "1" << true;
    QTest::newRow("poza poziomem") << "Czytanie"
                                   << "2" << false;
    QTest::newRow("podsumowujaca") << "Edukacja polonistyczna"
                                   << "1" << false;
    QTest::newRow("oceniajaca w drugim") << "Edukacja polonistyczna"
                                         << "2" << true;
    QTest::newRow("T bez oczekiwan") << "Edukacja matematyczna"
                                     << "2" << true;
    QTest::newRow("brak poziomu") << "Pisanie"
                                  << "7" << false;
    QTest::newRow("brak galezi") << "Nie ma"
                                 << "1" << false;
}

void TestDokument::galazOceniajaca()
{
    QFETCH(QString, galaz);
    QFETCH(QString, poziom);
    QFETCH(bool, oceniajaca);
    const XmlDokument d = WczytajFiksture(QStringLiteral("schemat.xml"));
    QCOMPARE(GalazOceniajaca(Galaz(d, galaz), poziom), oceniajaca);
}

// The Wezel functions return the container element and the Wezly functions the elements inside it.
// For a null branch the latter give an empty list, so a caller can loop over the result without a
// check.
void TestDokument::listyGalezi()
{
    const XmlDokument d = WczytajFiksture(QStringLiteral("grupa.xml"));
    const XmlWezel polski = Galaz(d, QStringLiteral("Edukacja polonistyczna"));
    QCOMPARE(WezelPTY(polski).Nazwa(), QStringLiteral("PTY"));
    QCOMPARE(WezelGL(polski).Nazwa(), QStringLiteral("GL"));
    QCOMPARE(WezelOCY(polski).Nazwa(), QStringLiteral("OCY"));
    QCOMPARE(WezlyPTY(polski).size(), 2);
    QCOMPARE(WezlyGL(polski).size(), 2);
    QCOMPARE(WezlyGL(polski).at(1).Atrybut(QStringLiteral("NAZWA")), QStringLiteral("Pisanie"));
    QCOMPARE(WezlyOCY(polski).size(), 2);
    QCOMPARE(WezlyOCY(polski).at(0).LiczbaDzieci(), 3);
    // The document is a temporary, but it lives to the end of the full expression, so the node is
    // still valid when it is tested.
    QVERIFY(
        WezelOCY(Galaz(WczytajFiksture(QStringLiteral("schemat.xml")), QStringLiteral("Pisanie"))).isNull());
    QVERIFY(WezlyGL(XmlWezel()).isEmpty());
}

void TestDokument::listaZWezla()
{
    const XmlDokument d = WczytajFiksture(QStringLiteral("schemat.xml"));
    ListaTekstow lista;
    // This old entry must disappear, which shows that the function clears the list before filling
    // it.
    lista.Dodaj(QStringLiteral("stare"), TInfo(9, 9));
    WypelnijListeZWezla(d.Korzen().WybierzJeden(QStringLiteral("//PUNKTY")), lista);
    QCOMPARE(lista.Teksty(), (QStringList { "Semestr I", "Semestr II" }));
    QCOMPARE(*lista.Info(0), TInfo(1, 0));
    QCOMPARE(*lista.Info(1), TInfo(2, 0));
    XmlDokument inny;
    QVERIFY(inny.WczytajBajty("<L><TI ID=\"x\">a</TI><TI>b</TI></L>"));
    WypelnijListeZWezla(inny.Korzen(), lista);
    // An ID that is not a number and a missing one both become 0. WypelnijListeOcen uses -1 in
    // such a case, so the two can't be swapped freely.
    QCOMPARE(*lista.Info(0), TInfo(0, 0));
    QCOMPARE(*lista.Info(1), TInfo(0, 0));
    // A null node still clears the list, so no entries of the previous node remain.
    WypelnijListeZWezla(XmlWezel(), lista);
    QVERIFY(lista.Pusta());
}

// A grade's line is the text of its control point, a comma and the grade's own description. The
// point is found through the grade's PT, while the Id stored in the list is that of the grade.
void TestDokument::listaOcen()
{
    const XmlDokument d = WczytajFiksture(QStringLiteral("grupa.xml"));
    ListaTekstow lista;
    lista.Dodaj(QStringLiteral("stare"));
    WypelnijListeOcen(d.Korzen().WybierzJeden(QStringLiteral("//OCENY")),
        d.Korzen().WybierzJeden(QStringLiteral("//PUNKTY")), lista);
    QCOMPARE(lista.Teksty(), (QStringList { "Semestr I, ocena śródroczna", "Semestr II, ocena roczna" }));
    QCOMPARE(*lista.Info(0), TInfo(1, 0));
    QCOMPARE(*lista.Info(1), TInfo(2, 0));
}

void TestDokument::listaOcenBezPunktu()
{
    XmlDokument d;
    // PT is compared as a number, not as text: the value with a leading blank still finds point 2,
    // whereas ZnajdzWezelWgId would refuse it.
    QVERIFY(d.WczytajBajty("<G><OCENY><OCE ID=\"4\" PT=\"9\" OPIS=\"a\"/><OCE ID=\"x\" PT=\"\" OPIS=\"b\"/>"
                           "<OCE ID=\"5\" PT=\" 2\" OPIS=\"c\"/></OCENY>"
                           "<PUNKTY><TI ID=\"2\">II</TI><TI ID=\"-1\">brak</TI></PUNKTY></G>"));
    ListaTekstow lista;
    WypelnijListeOcen(d.Korzen().Dziecko(0), d.Korzen().Dziecko(1), lista);
    // A PT that names no control point leaves the point's text out; an
    // unreadable PT counts as -1, which a point may carry.
    QCOMPARE(lista.Teksty(), (QStringList { ", a", "brak, b", "II, c" }));
    // The grade keeps its own ID of 4 although its point was not found. The next one, with the
    // unreadable ID x, gets -1.
    QCOMPARE(*lista.Info(0), TInfo(4, 0));
    QCOMPARE(*lista.Info(1), TInfo(-1, 0));
}

// The routines that take attributes by name give the same answers whatever
// the order of the attributes in the file.
void TestDokument::atrybutyWInnejKolejnosci()
{
    const XmlDokument d = WczytajFiksture(QStringLiteral("grupa.xml"));
    XmlDokument r = WczytajFiksture(QStringLiteral("grupa.xml"));
    OdwrocAtrybuty(r.Korzen(), true);
    const XmlWezel p = r.Korzen().WybierzJeden(QStringLiteral("//G/PTY/P"));
    // Proves that the reversal took effect. Without it the test could compare two equal documents
    // and pass for no reason.
    QCOMPARE(p.NazwaAtrybutu(0), QStringLiteral("MID"));

    const QList<XmlWezel> galezie = d.Korzen().Wybierz(QStringLiteral("//G"));
    const QList<XmlWezel> odwrocone = r.Korzen().Wybierz(QStringLiteral("//G"));
    QCOMPARE(odwrocone.size(), galezie.size());
    int oceniajacych = 0;
    for (qsizetype i = 0; i < galezie.size(); ++i) {
        for (const QString& poziom : { QStringLiteral("1"), QStringLiteral("2") }) {
            const QString gdzie = galezie.at(i).Atrybut(QStringLiteral("NAZWA")) + QLatin1Char('/') + poziom;
            // QVERIFY2 is used for its message, which names the branch and the level; a plain
            // comparison of two bools would not tell which of them failed.
            QVERIFY2(GalazOceniajaca(odwrocone.at(i), poziom) == GalazOceniajaca(galezie.at(i), poziom),
                qPrintable(gdzie));
            QCOMPARE(SredniaWaga(odwrocone.at(i), poziom), SredniaWaga(galezie.at(i), poziom));
            oceniajacych += GalazOceniajaca(galezie.at(i), poziom) ? 1 : 0;
        }
        // For a branch with no levels value(0) gives a null node, where at(0) would be out of
        // range. The expected index is then -1 instead of 0.
        const XmlWezel pierwszy = WezlyPTY(odwrocone.at(i)).value(0);
        QCOMPARE(IndeksWezlaWgIdWezla(WezelPTY(odwrocone.at(i)), pierwszy), pierwszy ? 0 : -1);
    }
    // If no branch were assessing, the comparisons of GalazOceniajaca above would only match false
    // with false.
    QVERIFY(oceniajacych > 0);
    QCOMPARE(SredniaWaga(Galaz(r, QStringLiteral("Edukacja polonistyczna")), QStringLiteral("1")),
        SredniaWaga(Galaz(d, QStringLiteral("Edukacja polonistyczna")), QStringLiteral("1")));

    // Returns the texts together with the Ids, since a mistake in reading ID would not show in the
    // texts.
    const auto oceny = [](const XmlDokument& dokument) {
        ListaTekstow lista;
        WypelnijListeOcen(dokument.Korzen().WybierzJeden(QStringLiteral("//OCENY")),
            dokument.Korzen().WybierzJeden(QStringLiteral("//PUNKTY")), lista);
        QList<int> id;
        for (int i = 0; i < lista.Liczba(); ++i)
            id << lista.Info(i)->Id;
        return std::pair { lista.Teksty(), id };
    };
    QCOMPARE(oceny(r), oceny(d));
}

// Index 0 is a valid choice, so 0 and 0 call for a refresh. A -1 in either place is enough to
// prevent it.
void TestDokument::drzewoOcen()
{
    QVERIFY(OdswiezacDrzewoOcen(0, 0));
    QVERIFY(!OdswiezacDrzewoOcen(-1, 2));
    QVERIFY(!OdswiezacDrzewoOcen(1, -1));
}

TERVINA_TEST_MAIN(TestDokument)
#include "tst_dokument.moc"
