/*
 * Exercises the rules by which schemas are shared through a library on a server: which names a
 * directory listing yields, when a name is taken or allowed, and how a schema's description
 * travels as XML. The table-driven tests feed one function with rows and compare its answer, while
 * the later ones take a description through a file, into the schema's INFO node and into the text
 * of a declaration. No test hands data to another; each builds its own input.
 */
#include "testsrodowisko.h"

#include "core/pliki/kontenery.h"
#include "core/program/srodowisko.h"
#include "schema/bibliotekaschematow.h"
#include "schema/schemat.h"

using namespace Qt::StringLiterals;

// Qt Test runs a slot once for each row made by the slot of the same name ending in _data. A
// QFETCH must repeat the name and type of its addColumn, and a mismatch shows only at run time, so
// a renamed column has to change in both places.
class TestBibliotekaSchematow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();

    void lista_data();
    void lista();
    void nazwaZajeta_data();
    void nazwaZajeta();
    void filtrNazwy_data();
    void filtrNazwy();
    void rozszerzenie_data();
    void rozszerzenie();
    void opisPrzezPlik();
    void opisNieczytelny_data();
    void opisNieczytelny();
    void publikacjaPiszeInfo();
    void oswiadczenie();
};

// Qt Test calls this before each test function and again before each data row, so the folders are
// prepared anew even for tests that only compare strings.
void TestBibliotekaSchematow::init() { PrzygotujFolderyTestu(); }

// A name counts only when its line ends in a lower-case .opis, and the result is the line without
// that suffix. A doubtful line is dropped whole, not repaired, and the good lines beside it stay.
void TestBibliotekaSchematow::lista_data()
{
    QTest::addColumn<QByteArray>("lista");
    QTest::addColumn<QStringList>("pliki");
    QTest::addColumn<bool>("utf8");
    // The bare a.schemat2 line adds nothing: the one result comes from a.schemat2.opis with its
    // last five characters cut off.
    QTest::newRow("opis i schemat") << QByteArray("a.schemat2\na.schemat2.opis\n")
                                    << QStringList { u"a.schemat2"_s } << false;
    // In windows-1250 the byte A3 is Ł and B9 is ą, so the last line gives Łąka.schemat2. It
    // counts although no line end follows it, and the CR before the LF does not become part of the
    // first name.
    QTest::newRow("CR LF i bez końca wiersza")
        << QByteArray("Klasa 1.schemat2.opis\r\n\xa3\xb9ka.schemat2.opis")
        << QStringList { u"Klasa 1.schemat2"_s, u"Łąka.schemat2"_s } << false;
    QTest::newRow("wielkość liter się liczy")
        << QByteArray("A.SCHEMAT2.OPIS\nb.schemat2.Opis\nc.opisy\n") << QStringList() << false;
    QTest::newRow("sam opis") << QByteArray(".opis\n") << QStringList() << false;
    QTest::newRow("ukośnik") << QByteArray("../x.opis\nkatalog/x.opis\n") << QStringList() << false;
    QTest::newRow("ukośnik wsteczny") << QByteArray("c:\\x.opis\n") << QStringList() << false;
    // Two dots in a row bar a name even where the second one belongs to the suffix, as in a..opis.
    QTest::newRow("dwie kropki") << QByteArray("a..opis\n..opis\n") << QStringList() << false;
    QTest::newRow("CR w nazwie") << QByteArray("x\ry.opis\n") << QStringList() << false;
    QTest::newRow("sterujące") << QByteArray("\x01z.opis\na\tb.opis\n\x1b[2Jc.opis\nd\x7f.opis\n")
                               << QStringList() << false;
    // The literal is split after 8C because a hex escape swallows every hex digit that follows,
    // and the c of "ciana" is one.
    QTest::newRow("windows-1250") << QByteArray("\xb3\xb9ka.opis\n\x8c"
                                                "ciana.opis\n")
                                  << QStringList { u"łąka"_s, u"Ściana"_s } << false;
    // Windows-1250 assigns no character to 98 or 81, so these lines yield nothing rather than a
    // name with a substitute character.
    QTest::newRow("bajty spoza strony kodowej")
        << QByteArray("\x98x.opis\n\x81.opis\n") << QStringList() << false;
    QTest::newRow("złe obok dobrych") << QByteArray("a/b.opis\ndobry.schemat2.opis\n\x02.opis\n")
                                      << QStringList { u"dobry.schemat2"_s } << false;
    // A server that speaks UTF-8 lists its names so; windows-1250 bytes are
    // no UTF-8 there, and such a name is dropped.
    QTest::newRow("UTF-8") << QByteArray("\xc5\x82\xc4\x85ka.opis\n\xc5\x9a"
                                         "ciana.schemat2.opis\n")
                           << QStringList { u"łąka"_s, u"Ściana.schemat2"_s } << true;
    QTest::newRow("windows-1250 na serwerze UTF-8")
        << QByteArray("\xb3\xb9ka.opis\ndobry.opis\n") << QStringList { u"dobry"_s } << true;
}

void TestBibliotekaSchematow::lista()
{
    QFETCH(QByteArray, lista);
    QFETCH(QStringList, pliki);
    QFETCH(bool, utf8);
    QCOMPARE(PlikiBiblioteki(lista, utf8 ? KodowanieNazw::Utf8 : KodowanieNazw::Cp1250), pliki);
}

// Whole names are compared, without regard to letter case. A missing extension is not filled in,
// so "Klasa 1" is free beside "Klasa 1.schemat2".
void TestBibliotekaSchematow::nazwaZajeta_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<bool>("zajeta");
    QTest::newRow("ta sama") << u"Klasa 1.schemat2"_s << true;
    QTest::newRow("inne litery") << u"KLASA 1.SCHEMAT2"_s << true;
    QTest::newRow("z opisem") << u"klasa 1.schemat2.opis"_s << false;
    QTest::newRow("bez rozszerzenia") << u"Klasa 1"_s << false;
    QTest::newRow("inna") << u"Klasa 2.schemat2"_s << false;
    QTest::newRow("opis wpisu") << u"Stary"_s << true;
}

void TestBibliotekaSchematow::nazwaZajeta()
{
    QFETCH(QString, nazwa);
    QFETCH(bool, zajeta);
    // "Stary.opis" names the description of a schema called "Stary".
    QCOMPARE(NazwaZajeta({ u"Klasa 1.schemat2"_s, u"Stary.opis"_s }, nazwa), zajeta);
}

// The filter deletes characters that are not allowed and shortens a run of dots to one. The name
// is reported correct only if nothing had to change and it is not empty: "Klasa/1" comes back as
// "Klasa1" with false, and an empty name is false although it is unchanged.
void TestBibliotekaSchematow::filtrNazwy_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("wynik");
    QTest::addColumn<bool>("poprawna");
    QTest::newRow("dozwolone") << u"Klasa (1)-a_b.schemat2"_s << u"Klasa (1)-a_b.schemat2"_s << true;
    QTest::newRow("polskie litery") << u"ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż"_s << u"ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż"_s << true;
    QTest::newRow("ukośnik") << u"Klasa/1"_s << u"Klasa1"_s << false;
    QTest::newRow("inne znaki") << u"a\\b:c*?\"<>|d\te"_s << u"abcde"_s << false;
    // The allowed letters are fewer than the code page holds: é, ü and € have windows-1250 codes
    // and are still removed along with ñ.
    QTest::newRow("spoza windows-1250") << u"ñaé€ü"_s << u"a"_s << false;
    QTest::newRow("dwie kropki") << u"a..schemat2"_s << u"a.schemat2"_s << false;
    QTest::newRow("same kropki") << u"....."_s << u"."_s << false;
    QTest::newRow("pusta") << QString() << QString() << false;
    QTest::newRow("nic nie zostaje") << u"//"_s << QString() << false;
}

void TestBibliotekaSchematow::filtrNazwy()
{
    QFETCH(QString, nazwa);
    QFETCH(QString, wynik);
    QFETCH(bool, poprawna);
    const SprawdzonaNazwa sprawdzona = SprawdzNazwePliku(nazwa);
    QCOMPARE(sprawdzona.nazwa, wynik);
    QCOMPARE(sprawdzona.poprawna, poprawna);
}

// The schema extension is matched in either letter case, unlike the .opis suffix in a listing.
void TestBibliotekaSchematow::rozszerzenie_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<bool>("ma");
    QTest::newRow("małe") << u"a.schemat2"_s << true;
    QTest::newRow("wielkie") << u"A.SCHEMAT2"_s << true;
    QTest::newRow("brak") << u"Klasa 1"_s << false;
    QTest::newRow("inne") << u"a.schemat"_s << false;
}

void TestBibliotekaSchematow::rozszerzenie()
{
    QFETCH(QString, nazwa);
    QFETCH(bool, ma);
    QCOMPARE(MaRozszerzenieSchematu(nazwa), ma);
}

// The exact XML pins the file format: the four children in this order, line feeds kept as they
// are, markup characters escaped. Comparing the fields afterwards shows that reading undoes the
// escaping.
void TestBibliotekaSchematow::opisPrzezPlik()
{
    const OpisBiblioteki opis { u"Anna Nowak\nJan <Kowalski> & syn"_s, u"2024-09-01"_s, u"2025-01-31"_s,
        u"Dla klasy 1.\nWiele wierszy"_s };
    const QString plik = Program().KatalogTymczasowy + u"a.schemat2.opis"_s;
    QVERIFY(ZapiszDokument(DokumentOpisu(opis), plik));
    XmlDokument wczytany;
    bool poprzednia = false;
    QVERIFY(WczytajDokument(wczytany, plik, poprzednia));
    QCOMPARE(wczytany.Korzen().Xml(),
        "<OPIS><AUTORZY>Anna Nowak\nJan &lt;Kowalski&gt; &amp; syn</AUTORZY><DATAU>2024-09-01</DATAU>"
        "<DATAM>2025-01-31</DATAM><KOMENTARZ>Dla klasy 1.\nWiele wierszy</KOMENTARZ></OPIS>");
    const std::optional<OpisBiblioteki> odczytany = CzytajOpis(wczytany);
    QVERIFY(odczytany);
    QCOMPARE(odczytany->autorzy, opis.autorzy);
    QCOMPARE(odczytany->dataU, opis.dataU);
    QCOMPARE(odczytany->dataM, opis.dataM);
    QCOMPARE(odczytany->komentarz, opis.komentarz);
}

// Each row breaks a different condition: four children under the wrong root, the right root with
// only three children, and no root at all.
void TestBibliotekaSchematow::opisNieczytelny_data()
{
    QTest::addColumn<QString>("xml");
    QTest::newRow("inny korzeń") << u"<INFO><A/><B/><C/><D/></INFO>"_s;
    QTest::newRow("za mało dzieci") << u"<OPIS><AUTORZY/><DATAU/><DATAM/></OPIS>"_s;
    QTest::newRow("pusty") << QString();
}

void TestBibliotekaSchematow::opisNieczytelny()
{
    QFETCH(QString, xml);
    XmlDokument dokument;
    dokument.WczytajTekst(xml);
    QVERIFY(!CzytajOpis(dokument));
}

// The description starts from what the schema says of itself, and PrzygotujPublikacje writes the
// edited authors and comment back into the schema's INFO node, which is why the schema is not
// const here. The dates pass through unchanged.
void TestBibliotekaSchematow::publikacjaPiszeInfo()
{
    XmlDokument schemat = NowySchemat(QDate(2024, 9, 1));
    const OpisBiblioteki przed = OpisDoPublikacji(schemat);
    QCOMPARE(przed.dataU, TekstDatySchematu(QDate(2024, 9, 1)));
    OpisBiblioteki opis = przed;
    opis.autorzy = u"Anna Nowak"_s;
    opis.komentarz = u"Klasa 1"_s;
    const XmlDokument dokumentOpisu = PrzygotujPublikacje(schemat, opis);
    const XmlWezel info = WezelInfo(schemat);
    QCOMPARE(info.Dziecko(u"AUTORZY"_s).Tekst(), u"Anna Nowak"_s);
    QCOMPARE(info.Dziecko(u"KOMENTARZ"_s).Tekst(), u"Klasa 1"_s);
    QCOMPARE(info.Dziecko(u"DATAU"_s).Tekst(), przed.dataU);
    QCOMPARE(CzytajOpis(dokumentOpisu)->autorzy, u"Anna Nowak"_s);
    QCOMPARE(CzytajOpis(dokumentOpisu)->dataM, przed.dataM);
}

// The file name, description, authors and address lines are each escaped before they enter the
// HTML text. The description and the authors share one B element, joined by CR LF, and a line
// break inside the authors survives.
void TestBibliotekaSchematow::oswiadczenie()
{
    const QString tekst = TekstOswiadczenia(
        u"<b>a</b>.schemat2"_s, u"Opis & co"_s, u"Jan\r\n<i>Anna</i>"_s, { u"KORVEL"_s, u"ul. <Polna> 1"_s });
    QVERIFY(tekst.startsWith(u"\r\n<center><B>OŚWIADCZENIE</B></center>\r\n"_s));
    QVERIFY(tekst.contains(u"o nazwie:\r\n\r\n<B>&lt;b&gt;a&lt;/b&gt;.schemat2</B>"_s));
    QVERIFY(
        tekst.contains(u"opisanego jako:\r\n\r\n<B>Opis &amp; co\r\nJan\r\n&lt;i&gt;Anna&lt;/i&gt;</B>"_s));
    QVERIFY(tekst.contains(u"\r\n\r\n\r\nImię i nazwisko: \r\n\r\n\r\nAdres (e-mail, telefon):"_s));
    QVERIFY(tekst.contains(u"Podpis\r\n\r\n\r\n\r\n"_s + QString(65, u'.') + u"\r\nWysłać na adres:"_s));
    QVERIFY(tekst.contains(u"KORVEL\r\nul. &lt;Polna&gt; 1"_s));
    QVERIFY(tekst.endsWith(u"z dopiskiem \"Tervina Stelvar\"</p>"_s));
}

TERVINA_TEST_MAIN(TestBibliotekaSchematow)
#include "tst_bibliotekaschematow.moc"
