/*
 * Checks documents against the DTD texts built into the program: schemas and groups section by
 * section, templates and filled documents by kind, personal data by an explicit DTD, and the
 * prototype elements from which new nodes are copied. Many tests start from input that passes,
 * make one change and compare the verdict, so that a refusal can be put down to that change. A
 * KomunikatyTestowe object, created before the call under test, collects the message boxes for
 * later comparison. The group tests also cover the conversion from the former form, and the last
 * test redirects the standard error to show that nothing is written there.
 */
#include "fikstury.h"
#include "testsrodowisko.h"

#include "core/program/srodowisko.h"
#include "core/xml/dtd.h"
#include "core/xml/prototypy.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <functional>
#include <unistd.h>

using Zmiana = std::function<void(XmlDokument&)>;
// Qt Test stores row values by metatype; this declares the function type so that a row can carry
// the change to make.
Q_DECLARE_METATYPE(Zmiana)

namespace {

// The same document written without any whitespace between elements.
XmlDokument Zwarty(const XmlDokument& d)
{
    // Goes through text on purpose: the document is written without indentation and parsed again,
    // which gives the tree that a compact file would give.
    XmlDokument zwarty;
    zwarty.WczytajBajty(d.Xml(false));
    return zwarty;
}

XmlWezel Galaz(const XmlDokument& d, const QString& nazwa)
{
    return d.Korzen().WybierzJeden(QStringLiteral("//G[@NAZWA='%1']").arg(nazwa));
}

// The declarations of a DTD with another element as the root.
QString ZKorzeniem(const QString& dtd, const QString& korzen)
{
    // A DTD validates from the root it names, so a lone element can be checked once its own name
    // stands there: "<!DOCTYPE X [" becomes "<!DOCTYPE P [", and the declarations stay as they
    // are. A text that does not begin in exactly this way comes back unchanged, which
    // tekstyBezTabulatorow() partly guards against.
    QString wynik = dtd;
    wynik.replace(QRegularExpression(QStringLiteral("^<!DOCTYPE \\S+ \\[")),
        QStringLiteral("<!DOCTYPE %1 [").arg(korzen));
    return wynik;
}

// What a current OSO has beyond the former one, in the order in which the conversion adds them.
// konwersjaPoprzedniejGrupy() relies on this order when it compares attribute positions.
const QStringList szescAtrybutow = { "PE", "DW", "UZ", "ZR", "OD", "SP" };

// Turns a current group into one of the former form by taking the six attributes off every OSO.
// The persons are found by position: the first child of section 3, counted from 0.
void DoPoprzedniejPostaci(XmlDokument& d)
{
    for (XmlWezel oso : d.Korzen().Dziecko(3).Dziecko(0).Dzieci())
        for (const QString& a : szescAtrybutow)
            oso.UsunAtrybut(a);
}

} // namespace

// Holds no document, as the tests load their own. Two tests touch state of the whole process, the
// user name and the standard error, and both save the old value first.
class TestDtd : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tekstyBezTabulatorow();
    void fiksturyZwarteIWciete_data();
    void fiksturyZwarteIWciete();
    void sekcjeOdrzucone_data();
    void sekcjeOdrzucone();
    void grupaOdrzucona_data();
    void grupaOdrzucona();
    void konwersjaPoprzedniejGrupy();
    void grupaAniTakAniTak();
    void prototypyZgodneZDeklaracjami_data();
    void prototypyZgodneZDeklaracjami();
    void prototypySzablonuZgodne_data();
    void prototypySzablonuZgodne();
    void rodzajeSzablonow_data();
    void rodzajeSzablonow();
    void daneOsobowe_data();
    void daneOsobowe();
    void kontrolerNieMaZastrzezen();
    void sprawdzenieNaMiejscu_data();
    void sprawdzenieNaMiejscu();
    void nicNaStandardoweWyjscieBledow();
};

void TestDtd::tekstyBezTabulatorow()
{
    // The list is kept by hand, so a DTD added to the enumeration is not covered until it is put
    // here as well.
    for (Dtd d : { Dtd::Info, Dtd::BazaSchematu, Dtd::BazaGrupy, Dtd::Listy, Dtd::Grupa, Dtd::GrupaPoprzednia,
             Dtd::Szablon, Dtd::Dokument, Dtd::Formularz, Dtd::OsobNowy, Dtd::OsobStary, Dtd::OsobNajstarszy,
             Dtd::EksportuDane }) {
        const QString tekst = TekstDtd(d);
        // ZKorzeniem() finds the name of the root by this beginning.
        QVERIFY(tekst.startsWith(QStringLiteral("<!DOCTYPE ")));
        QVERIFY(tekst.trimmed().endsWith(QStringLiteral("]>")));
        QVERIFY(!tekst.contains(QLatin1Char('\t')));
    }
    // The same DTD can be had by function or by enumerator, and both ways must give one text.
    QCOMPARE(DtdOsobNowy(), TekstDtd(Dtd::OsobNowy));
    QVERIFY(DtdEksportuDane().startsWith(QStringLiteral("<!DOCTYPE DANE [")));
}

void TestDtd::fiksturyZwarteIWciete_data()
{
    QTest::addColumn<bool>("zwarty");
    QTest::newRow("wciety") << false;
    QTest::newRow("zwarty") << true;
}

// Whitespace between elements must not sway the verdicts, so the same checks run on the indented
// fixtures and on their compact forms.
void TestDtd::fiksturyZwarteIWciete()
{
    QFETCH(bool, zwarty);
    XmlDokument schemat = WczytajFiksture(QStringLiteral("schemat.xml"));
    XmlDokument grupa = WczytajFiksture(QStringLiteral("grupa.xml"));
    if (zwarty) {
        schemat = Zwarty(schemat);
        grupa = Zwarty(grupa);
        // Proves that the second row really works on another form; otherwise both rows could pass
        // on the same indented text.
        QVERIFY(!schemat.Xml().contains("\n  <"));
    }
    // The flag says whether a group (true) or a schema (false) is expected. Both documents must
    // pass as what they are and fail as the other.
    QVERIFY(SprawdzSekcjeDokumentu(schemat, false));
    QVERIFY(!SprawdzSekcjeDokumentu(schemat, true));
    QVERIFY(SprawdzSekcjeDokumentu(grupa, true));
    QVERIFY(!SprawdzSekcjeDokumentu(grupa, false));
    KomunikatyTestowe komunikaty;
    // Starts as true so that the false expected below must have been written by SprawdzGrupe().
    bool przekonwertowany = true;
    QVERIFY(SprawdzGrupe(grupa, przekonwertowany));
    QVERIFY(!przekonwertowany);
    QVERIFY(komunikaty.WezInformacje().isEmpty());
    // Three persons in both forms: line breaks between elements do not count as children, which
    // the lookups by position depend on.
    QCOMPARE(grupa.Korzen().Dziecko(3).Dziecko(0).LiczbaDzieci(), 3);
}

void TestDtd::sekcjeOdrzucone_data()
{
    QTest::addColumn<Zmiana>("zmiana");
    QTest::addColumn<bool>("poprawny");
    // The lambdas capture this by value because they run later, in sekcjeOdrzucone(), when this
    // local no longer exists.
    const QString p = QStringLiteral("//G[@NAZWA='Czytanie']/PTY/P");
    QTest::newRow("bez zmian") << Zmiana([](XmlDokument&) {}) << true;
    QTest::newRow("dodatkowy atrybut P") << Zmiana([p](XmlDokument& d) {
        d.Korzen().WybierzJeden(p).UstawAtrybut(QStringLiteral("X"), QStringLiteral("1"));
    }) << false;
    QTest::newRow("brak atrybutu P") << Zmiana([p](XmlDokument& d) {
        d.Korzen().WybierzJeden(p).UsunAtrybut(QStringLiteral("WAGA"));
    }) << false;
    // Removing ID and setting it again moves it to the end, at index 3. XML gives attribute order
    // no meaning, so the section still passes. A QCOMPARE that fails in here returns from the
    // lambda alone, but the row is still marked as failed.
    QTest::newRow("inna kolejnosc atrybutow") << Zmiana([p](XmlDokument& d) {
        XmlWezel wyr = d.Korzen().WybierzJeden(p + QStringLiteral("/WYR"));
        const QString id = wyr.Atrybut(QStringLiteral("ID"));
        wyr.UsunAtrybut(QStringLiteral("ID"));
        wyr.UstawAtrybut(QStringLiteral("ID"), id);
        QCOMPARE(wyr.NazwaAtrybutu(3), QStringLiteral("ID"));
    }) << true;
    // Puts the second child before the first. Unlike attributes, child elements have to keep the
    // declared order.
    QTest::newRow("zla kolejnosc dzieci") << Zmiana([](XmlDokument& d) {
        XmlWezel g = Galaz(d, QStringLiteral("Pisanie"));
        g.WstawPrzed(g.Dziecko(1), g.Dziecko(0));
    }) << false;
    QTest::newRow("brak GL") << Zmiana([](XmlDokument& d) {
        Galaz(d, QStringLiteral("Pisanie")).Dziecko(1).Usun();
    }) << false;
    // OCY is known to the DTD, but to that of a group's tree, where a G must have it; in a
    // schema's branch it is refused.
    QTest::newRow("niezadeklarowany element") << Zmiana([](XmlDokument& d) {
        XmlWezel g = Galaz(d, QStringLiteral("Pisanie"));
        g.DodajDziecko(d.UtworzElement(QStringLiteral("OCY")));
    }) << false;
    // Section 2 becomes a copy of section 1, which is valid in its own place. The row shows that a
    // section is judged by its position and not just by being valid somewhere.
    QTest::newRow("zly korzen sekcji")
        << Zmiana([](XmlDokument& d) { d.Korzen().Dziecko(2).Zastap(d.Korzen().Dziecko(1).Klonuj()); })
        << false;
    QTest::newRow("brak sekcji") << Zmiana([](XmlDokument& d) { d.Korzen().Dziecko(2).Usun(); }) << false;
    // TYPDOK may be absent, unlike WAGA on P or NAZWA on SO, so this removal is accepted.
    QTest::newRow("INFO bez TYPDOK") << Zmiana([](XmlDokument& d) {
        d.Korzen().Dziecko(0).UsunAtrybut(QStringLiteral("TYPDOK"));
    }) << true;
    QTest::newRow("INFO zla kolejnosc") << Zmiana([](XmlDokument& d) {
        XmlWezel info = d.Korzen().Dziecko(0);
        info.WstawPo(info.Dziecko(0), info.Dziecko(1));
    }) << false;
    // A single character of text inside ON is enough for a refusal.
    QTest::newRow("ON z tekstem") << Zmiana([](XmlDokument& d) {
        d.Korzen().WybierzJeden(QStringLiteral("//OCENIANI/ON")).UstawTekst(QStringLiteral("x"));
    }) << false;
    QTest::newRow("SO bez NAZWA") << Zmiana([](XmlDokument& d) {
        d.Korzen().WybierzJeden(QStringLiteral("//SKALE/SO")).UsunAtrybut(QStringLiteral("NAZWA"));
    }) << false;
    // The added branch is a copy of a valid one, so it is the number of root branches that is
    // wrong.
    QTest::newRow("dwa korzenie BAZA") << Zmiana([](XmlDokument& d) {
        XmlWezel baza = d.Korzen().Dziecko(1);
        baza.DodajDziecko(baza.Dziecko(0).Klonuj());
    }) << false;
}

void TestDtd::sekcjeOdrzucone()
{
    QFETCH(Zmiana, zmiana);
    QFETCH(bool, poprawny);
    XmlDokument schemat = WczytajFiksture(QStringLiteral("schemat.xml"));
    // The fixture is loaded afresh for each row, so changes do not add up.
    zmiana(schemat);
    QCOMPARE(SprawdzSekcjeDokumentu(schemat, false), poprawny);
}

// There is no column for the verdict, since all these rows must be refused.
void TestDtd::grupaOdrzucona_data()
{
    QTest::addColumn<Zmiana>("zmiana");
    QTest::newRow("G bez OCY") << Zmiana(
        [](XmlDokument& d) { Galaz(d, QStringLiteral("Pisanie")).Dziecko(2).Usun(); });
    QTest::newRow("OS bez PY") << Zmiana([](XmlDokument& d) {
        d.Korzen().WybierzJeden(QStringLiteral("//OS")).UsunAtrybut(QStringLiteral("PY"));
    });
    QTest::newRow("brak GRUPA") << Zmiana([](XmlDokument& d) { d.Korzen().Dziecko(3).Usun(); });
    QTest::newRow("GRUPA bez NOTATKI")
        << Zmiana([](XmlDokument& d) { d.Korzen().Dziecko(3).Dziecko(3).Usun(); });
    QTest::newRow("RA w OCE") << Zmiana([](XmlDokument& d) {
        XmlWezel ra = d.UtworzElement(QStringLiteral("RA"));
        ra.UstawAtrybut(QStringLiteral("ID"), QStringLiteral("1"));
        d.Korzen().WybierzJeden(QStringLiteral("//OCE")).DodajDziecko(ra);
    });
    // An unknown attribute fits neither the current nor the former OSO, so the group must not be
    // taken for an older one and converted.
    QTest::newRow("OSO z nadmiarem") << Zmiana([](XmlDokument& d) {
        d.Korzen().WybierzJeden(QStringLiteral("//OSO")).UstawAtrybut(QStringLiteral("XX"), QString());
    });
}

void TestDtd::grupaOdrzucona()
{
    QFETCH(Zmiana, zmiana);
    KomunikatyTestowe komunikaty;
    XmlDokument grupa = WczytajFiksture(QStringLiteral("grupa.xml"));
    zmiana(grupa);
    // Success writes this flag, as the fixture test shows; starting from true reveals whether a
    // refusal writes it too.
    bool przekonwertowany = true;
    QVERIFY(!SprawdzGrupe(grupa, przekonwertowany));
    QVERIFY(przekonwertowany); // left as it was
    QVERIFY(komunikaty.WezInformacje().isEmpty());
    // No box of either kind appears: the refusal is told by the result alone.
    QVERIFY(komunikaty.WezBledy().isEmpty());
}

// Strips the fixture to the former form, lets SprawdzGrupe() convert it in place, then compares
// the attributes it filled in. A second call on the same document must find nothing left to
// convert.
void TestDtd::konwersjaPoprzedniejGrupy()
{
    KomunikatyTestowe komunikaty;
    // The conversion writes this global name into every person, so the test sets a known one and
    // keeps the old one to put back.
    const QString uzytkownik = Program().NazwaUzytkownika;
    Program().NazwaUzytkownika = QStringLiteral("Ewa Zielińska");
    XmlDokument grupa = WczytajFiksture(QStringLiteral("grupa.xml"));
    DoPoprzedniejPostaci(grupa);
    // Makes sure of the starting point: if the stripped group still passed as current, no
    // conversion would take place and the rest would prove nothing.
    QVERIFY(!ZgodnyZDtd(grupa.Korzen().Dziecko(3), TekstDtd(Dtd::Grupa)));
    QVERIFY(ZgodnyZDtd(grupa.Korzen().Dziecko(3), TekstDtd(Dtd::GrupaPoprzednia)));
    bool przekonwertowany = false;
    QVERIFY(SprawdzGrupe(grupa, przekonwertowany));
    Program().NazwaUzytkownika = uzytkownik;
    QVERIFY(przekonwertowany);
    // The box is shown once for the group and not once for each of its three persons. Taking the
    // messages also empties the list, so the last check of this test can expect none.
    QCOMPARE(komunikaty.WezInformacje(),
        QStringList { QStringLiteral("Ten plik został zapisany przez starszą wersję Tervina Stelvar\r\n"
                                     "i zostanie skonwertowany do aktualnej wersji.") });
    QVERIFY(komunikaty.WezBledy().isEmpty());
    const QString dzis = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QList<XmlWezel> osoby = grupa.Korzen().Dziecko(3).Dziecko(0).Dzieci();
    QCOMPARE(osoby.size(), 3);
    for (const XmlWezel& oso : osoby) {
        // The former OSO has 14 attributes, ID to NR at 0 to 13; with the six new ones that makes
        // 20.
        QCOMPARE(oso.LiczbaAtrybutow(), 20);
        QCOMPARE(oso.NazwaAtrybutu(13), QStringLiteral("NR"));
        // The new ones follow NR in the order of szescAtrybutow: i = 0 gives PE at 14 and i = 5
        // gives SP at 19.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(oso.NazwaAtrybutu(14 + i), szescAtrybutow.at(i));
        // PE, OD and SP are added empty. DW gets the day of the conversion, UZ the user name set
        // above and ZR the remark about the older program.
        QCOMPARE(oso.AtrybutNr(14), QString());
        QCOMPARE(oso.AtrybutNr(15), dzis);
        QCOMPARE(oso.AtrybutNr(16), QStringLiteral("Ewa Zielińska"));
        QCOMPARE(oso.AtrybutNr(17), QStringLiteral("Starsza wersja programu Tervina Stelvar"));
        QCOMPARE(oso.AtrybutNr(18), QString());
        QCOMPARE(oso.AtrybutNr(19), QString());
    }
    // What is saved now is the current form.
    QVERIFY(ZgodnyZDtd(grupa.Korzen().Dziecko(3), TekstDtd(Dtd::Grupa)));
    // The flag is still true from the first call, so the false expected next comes from this one.
    QVERIFY(SprawdzGrupe(grupa, przekonwertowany));
    QVERIFY(!przekonwertowany);
    QVERIFY(komunikaty.WezInformacje().isEmpty());
}

// One person has PE but lacks the other five attributes. The former form does not know PE and the
// current one requires the rest, so the group is refused with no message and no conversion.
void TestDtd::grupaAniTakAniTak()
{
    KomunikatyTestowe komunikaty;
    XmlDokument grupa = WczytajFiksture(QStringLiteral("grupa.xml"));
    DoPoprzedniejPostaci(grupa);
    grupa.Korzen().WybierzJeden(QStringLiteral("//OSO")).UstawAtrybut(QStringLiteral("PE"), QString());
    bool przekonwertowany = false;
    QVERIFY(!SprawdzGrupe(grupa, przekonwertowany));
    QVERIFY(komunikaty.WezInformacje().isEmpty());
    QVERIFY(!przekonwertowany);
}

// Pairs a prototype with the DTD that declares its element. The element need not be that DTD's
// root, because the test swaps the root's name.
void TestDtd::prototypyZgodneZDeklaracjami_data()
{
    QTest::addColumn<Prototyp>("prototyp");
    QTest::addColumn<Dtd>("dtd");
    QTest::newRow("G") << Prototyp::G << Dtd::BazaSchematu;
    QTest::newRow("P") << Prototyp::P << Dtd::BazaSchematu;
    QTest::newRow("WYR") << Prototyp::WYR << Dtd::BazaSchematu;
    QTest::newRow("TI") << Prototyp::TI << Dtd::Listy;
    QTest::newRow("SO") << Prototyp::SO << Dtd::Listy;
    QTest::newRow("N") << Prototyp::N << Dtd::Listy;
    QTest::newRow("OCY") << Prototyp::OCY << Dtd::BazaGrupy;
    QTest::newRow("OC") << Prototyp::OC << Dtd::BazaGrupy;
    QTest::newRow("OS") << Prototyp::OS << Dtd::BazaGrupy;
    QTest::newRow("GRUPA") << Prototyp::GRUPA << Dtd::Grupa;
    QTest::newRow("OSO") << Prototyp::OSO << Dtd::Grupa;
    QTest::newRow("OCE") << Prototyp::OCE << Dtd::Grupa;
    QTest::newRow("RAP") << Prototyp::RAP << Dtd::Grupa;
    QTest::newRow("RA") << Prototyp::RA << Dtd::Grupa;
    QTest::newRow("IMIE") << Prototyp::IMIE << Dtd::Grupa;
    QTest::newRow("MIEJSCE") << Prototyp::MIEJSCE << Dtd::Grupa;
}

void TestDtd::prototypyZgodneZDeklaracjami()
{
    QFETCH(Prototyp, prototyp);
    QFETCH(Dtd, dtd);
    XmlDokument cel;
    XmlWezel kopia = KopiaPrototypu(cel, prototyp);
    // Set by position, so one line serves all prototypes whatever their first attribute is called.
    // The template prototypes further down are checked exactly as copied.
    kopia.UstawAtrybutNr(0, QStringLiteral("1"));
    // The copy stands alone, outside the parents it would normally have, so its own name has to
    // become the root.
    QVERIFY(ZgodnyZDtd(kopia, ZKorzeniem(TekstDtd(dtd), kopia.Nazwa())));
}

void TestDtd::prototypySzablonuZgodne_data()
{
    QTest::addColumn<PrototypSzablonu>("prototyp");
    QTest::addColumn<Dtd>("dtd");
    QTest::newRow("LAYL") << PrototypSzablonu::LAYL << Dtd::Szablon;
    QTest::newRow("LAYF") << PrototypSzablonu::LAYF << Dtd::Szablon;
    QTest::newRow("GRAPH") << PrototypSzablonu::GRAPH << Dtd::Szablon;
    QTest::newRow("LAYG") << PrototypSzablonu::LAYG << Dtd::Szablon;
    QTest::newRow("PERSON") << PrototypSzablonu::PERSON << Dtd::Dokument;
    QTest::newRow("PG") << PrototypSzablonu::PG << Dtd::Dokument;
    QTest::newRow("FIELDV") << PrototypSzablonu::FIELDV << Dtd::Dokument;
    QTest::newRow("LAYE") << PrototypSzablonu::LAYE << Dtd::Formularz;
}

void TestDtd::prototypySzablonuZgodne()
{
    QFETCH(PrototypSzablonu, prototyp);
    QFETCH(Dtd, dtd);
    XmlDokument cel;
    const XmlWezel kopia = KopiaPrototypu(cel, prototyp);
    QVERIFY(ZgodnyZDtd(kopia, ZKorzeniem(TekstDtd(dtd), kopia.Nazwa())));
}

// Builds the inputs from shared pieces: the page goes into the document part, and that part goes
// into both the template and the filled document.
void TestDtd::rodzajeSzablonow_data()
{
    const QByteArray strona
        = "<PAGE number=\"1\"><PERMANENT><FIELD id=\"1\" type=\"0\" to=\"\" content=\"x\">"
          "<LAYF vis=\"T\" l=\"1\" t=\"1\" w=\"1\" h=\"1\" i=\"0\" lh=\"0\" al=\"0\" f=\"\" "
          "s=\"\" at=\"\"/></FIELD></PERMANENT><GRAPHICS><GRAPH id=\"1\" type=\"0\" "
          "content=\"\"><LAYG vis=\"T\" l=\"0\" t=\"0\" w=\"1\" h=\"1\"/></GRAPH></GRAPHICS>"
          "<VARIABLE/></PAGE>";
    const QByteArray dokument = "<DOCUMENT type=\"1\" numpages=\"1\" width=\"210\" height=\"297\" p1=\"x\">"
                                "<LAYOUTLIST><LAYL id=\"0\">pełny</LAYL></LAYOUTLIST><PAGES>"
        + strona + "</PAGES></DOCUMENT><CLASSES><CLASS id=\"1\" type=\"2\">a</CLASS></CLASSES>";
    const QByteArray szablon = "<XML>" + dokument + "</XML>";
    // Differs from the template by PEOPLE and NOTES alone. This is what makes each of the two fail
    // when checked as the other.
    const QByteArray wypelniony = "<XML>" + dokument
        + "<PEOPLE><PERSON id=\"1\" desc=\"Jan\" nr=\"1\" sex=\"M\" prom=\"T\"><PG number=\"1\">"
          "<FIELDV>tekst</FIELDV></PG></PERSON></PEOPLE><NOTES><PERN>u</PERN></NOTES></XML>";
    const QByteArray formularz
        = "<XML><DOCUMENT type=\"2\" lname=\"Druk\"><LAYE><PERM><LAYF vis=\"T\" l=\"1\" t=\"1\" "
          "w=\"1\" h=\"1\" i=\"0\" lh=\"0\" al=\"0\" f=\"\" s=\"\" at=\"\"/></PERM><GRAPH/>"
          "<VAR/></LAYE></DOCUMENT></XML>";
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<RodzajSzablonu>("rodzaj");
    QTest::addColumn<bool>("poprawny");
    QTest::newRow("szablon") << szablon << RodzajSzablonu::Szablon << true;
    QTest::newRow("szablon jako dokument") << szablon << RodzajSzablonu::Dokument << false;
    QTest::newRow("dokument") << wypelniony << RodzajSzablonu::Dokument << true;
    QTest::newRow("dokument jako szablon") << wypelniony << RodzajSzablonu::Szablon << false;
    QTest::newRow("formularz") << formularz << RodzajSzablonu::Formularz << true;
    QTest::newRow("formularz jako szablon") << formularz << RodzajSzablonu::Szablon << false;
    // replace() changes the array it is called on, so the row works on a copy and leaves the
    // template whole for the rows after it. The page loses its number and gets a name instead; the
    // next row, with both, passes, so the number is the required one.
    QTest::newRow("strona bez numeru")
        << QByteArray(szablon).replace("<PAGE number=\"1\">", "<PAGE pgname=\"a\">")
        << RodzajSzablonu::Szablon << false;
    QTest::newRow("strona z nazwa") << QByteArray(szablon).replace(
        "<PAGE number=\"1\">", "<PAGE number=\"1\" pgname=\"a\">")
                                    << RodzajSzablonu::Szablon << true;
    // The element name is shared, but the rules are not: GRAPH carries an id in a template and
    // must be bare in a form.
    QTest::newRow("GRAPH z atrybutem w formularzu")
        << QByteArray(formularz).replace("<GRAPH/>", "<GRAPH id=\"1\"/>") << RodzajSzablonu::Formularz
        << false;
    // The text is a valid template, so the refusal is due to the kind made from 3, which must not
    // be treated as one of the others.
    QTest::newRow("nieznany rodzaj") << szablon << RodzajSzablonu(3) << false;
}

void TestDtd::rodzajeSzablonow()
{
    QFETCH(QByteArray, xml);
    QFETCH(RodzajSzablonu, rodzaj);
    QFETCH(bool, poprawny);
    XmlDokument d;
    QVERIFY(d.WczytajBajty(xml));
    KomunikatyTestowe komunikaty;
    // With true the check is quiet and gives just the verdict; with false a refusal also shows one
    // box. The quiet run comes first and must leave the list empty, so that the box found later
    // belongs to the second run.
    QCOMPARE(SprawdzDtd(d, rodzaj, true), poprawny);
    QVERIFY(komunikaty.WezBledy().isEmpty());
    QCOMPARE(SprawdzDtd(d, rodzaj, false), poprawny);
    QCOMPARE(komunikaty.WezBledy(),
        poprawny ? QStringList() : QStringList { QStringLiteral("Błędna zawartość pliku!") });
}

// Builds one valid document for each generation of the personal data, then checks it against its
// own DTD and, in some rows, against a neighbouring one.
void TestDtd::daneOsobowe_data()
{
    const QByteArray oso14
        = "ID=\"1\" I1=\"0\" I2=\"-1\" NA=\"a\" ND=\"\" NC=\"\" NB=\"\" NN=\"\" NS=\"\" NW=\"\" "
          "PL=\"M\" DU=\"\" MU=\"-1\" NR=\"\"";
    // The 14 attributes of the former person and the six added later, the same difference that the
    // group conversion bridges.
    const QByteArray oso20 = oso14 + " PE=\"\" DW=\"\" UZ=\"\" ZR=\"\" OD=\"\" SP=\"\"";
    // Used by both the new and the old document, so these two differ in their OSO alone.
    const QByteArray slowniki
        = "<IMIONA><IMIE ID=\"0\" IM=\"\" IP=\"\" IC=\"\" IB=\"\" IN=\"\" IS=\"\" IW=\"\" "
          "ZM=\"\" ZD=\"\" ZC=\"\" ZB=\"\" ZN=\"\" ZS=\"\" ZW=\"\" PL=\"M\"/></IMIONA>"
          "<MIEJSCOWOSCI><MIEJSCE ID=\"0\" MSC=\"Krakowie\" WOJ=\"5\"/></MIEJSCOWOSCI>";
    const QByteArray nowy = "<DOKUMENT><OSOBY><OSO " + oso20 + "/></OSOBY>" + slowniki + "</DOKUMENT>";
    const QByteArray stary
        = "<DOKUMENT><OSOBY><OSO " + oso14 + ">uwagi</OSO></OSOBY>" + slowniki + "</DOKUMENT>";
    // Here most of a person's data stands in child elements, not in attributes, and a place is an
    // M instead of a MIEJSCE.
    const QByteArray najstarszy = "<DOKUMENT><OSOBY><OSOBA ID=\"1\"><I1>0</I1><I2/><NA NM=\"a\" ND=\"\" "
                                  "NC=\"\" NB=\"\" NN=\"\" NS=\"\">a</NA>"
                                  "<PL>M</PL><DU/><MU/><NT/><ST/><NR/></OSOBA></OSOBY><IMIONA><IMIE ID=\"0\" "
                                  "W=\"0\" IM=\"\" IP=\"\" IC=\"\" "
                                  "IB=\"\" IN=\"\" IS=\"\" ZM=\"\" ZD=\"\" ZC=\"\" ZB=\"\" ZN=\"\" ZS=\"\" "
                                  "PL=\"M\"/></IMIONA><MIEJSCOWOSCI>"
                                  "<M ID=\"0\" W=\"0\" MSC=\"\" WOJ=\"\"/></MIEJSCOWOSCI></DOKUMENT>";
    // Has the root DANE, keeps its dictionaries together in SLOWNIKI and starts with an INFO
    // block.
    const QByteArray pardex
        = "<DANE><INFO><KOMENTARZ/><PROGRAM_ID/><WERSJA/><UZYTKOWNIK/><DATA/><GODZINA/><PROGRAM/>"
          "<EXPORT/><ID/></INFO><OSOBY><OSOBA><I1>1</I1><I2/><NA>Nowak</NA><PL/><DU/><MU/><KSU/>"
          "</OSOBA></OSOBY><SLOWNIKI><IMIONA><IMIE ID=\"1\" IM=\"Zofia\" PL=\"K\"/></IMIONA>"
          "<MIEJSCOWOSCI><M ID=\"1\" MSC=\"\" WOJ=\"\"/></MIEJSCOWOSCI></SLOWNIKI></DANE>";
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("dtd");
    QTest::addColumn<bool>("poprawny");
    QTest::newRow("nowy") << nowy << DtdOsobNowy() << true;
    QTest::newRow("nowy jako stary") << nowy << DtdOsobStary() << false;
    QTest::newRow("stary") << stary << DtdOsobStary() << true;
    QTest::newRow("stary jako nowy") << stary << DtdOsobNowy() << false;
    QTest::newRow("najstarszy") << najstarszy << DtdOsobNajstarszy() << true;
    // NT may be empty, as in the row above, but it may not be left out.
    QTest::newRow("najstarszy bez NT")
        << QByteArray(najstarszy).replace("<NT/>", "") << DtdOsobNajstarszy() << false;
    QTest::newRow("pardex") << pardex << DtdEksportuDane() << true;
    QTest::newRow("pardex jako osoby") << pardex << DtdOsobNowy() << false;
}

void TestDtd::daneOsobowe()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, dtd);
    QFETCH(bool, poprawny);
    XmlDokument d;
    QVERIFY(d.WczytajBajty(xml));
    QCOMPARE(ZgodnyZDtd(d.Korzen(), dtd), poprawny);
}

void TestDtd::sprawdzenieNaMiejscu_data()
{
    QTest::addColumn<QByteArray>("dokument");
    QTest::addColumn<bool>("poprawny");
    // The checked element is the root's first child; its document's own
    // subset, where it has one, must not count.
    QTest::newRow("valid") << QByteArray("<K><A x=\"1\"><B/>t<B/></A></K>") << true;
    QTest::newRow("attribute missing") << QByteArray("<K><A><B/></A></K>") << false;
    QTest::newRow("attribute undeclared") << QByteArray("<K><A x=\"1\" y=\"2\"/></K>") << false;
    QTest::newRow("element undeclared") << QByteArray("<K><A x=\"1\"><C/></A></K>") << false;
    // B is declared and empty as required, but the DTD names A as its root.
    QTest::newRow("other root") << QByteArray("<K><B/></K>") << false;
    // A DTD knows nothing of namespaces: it compares the whole name p:A, which is not A.
    QTest::newRow("prefixed root") << QByteArray("<K xmlns:p=\"u\"><p:A x=\"1\"/></K>") << false;
    // To a DTD xmlns is an attribute like any other, and A does not declare it.
    QTest::newRow("namespace declared") << QByteArray("<K><A x=\"1\" xmlns=\"u\"/></K>") << false;
    QTest::newRow("comment") << QByteArray("<K><A x=\"1\"><!-- c --><B/></A></K>") << true;
    // The document's own subset allows y and does not ask for x. The DTD passed in requires x and
    // does not know y, so a pass would mean that the wrong declarations were used.
    QTest::newRow("own subset ignored")
        << QByteArray("<!DOCTYPE K [<!ELEMENT A ANY><!ATTLIST A y CDATA #IMPLIED>]><K><A y=\"1\"/></K>")
        << false;
}

// Runs each row through two routes, a validating parse of the element's text and a check of the
// element where it stands, and expects one verdict from both.
void TestDtd::sprawdzenieNaMiejscu()
{
    QFETCH(QByteArray, dokument);
    QFETCH(bool, poprawny);
    // Requires x on A, lets text and B mix in any order and number, and keeps B empty.
    const QString dtd
        = QStringLiteral("<!DOCTYPE A [<!ELEMENT A (#PCDATA | B)*><!ATTLIST A x CDATA #REQUIRED>"
                         "<!ELEMENT B EMPTY>]>");
    XmlDokument d;
    QVERIFY(d.WczytajBajty(dokument));
    const XmlWezel element = d.Korzen().PierwszeDziecko();
    // In place as a validating parse of the element written out.
    XmlDokument wypisany;
    QCOMPARE(wypisany.WczytajZWalidacja(dtd.toUtf8() + element.Xml()), poprawny);
    QCOMPARE(ZgodnyZDtd(element, dtd), poprawny);
    QCOMPARE(ZgodnyZDtd(element, dtd), poprawny); // the type parsed once serves again
    // The check must leave no trace in the document it reads, so the whole is compared with the
    // same bytes parsed anew.
    QCOMPARE(d.Xml(), [&] {
        XmlDokument znow;
        znow.WczytajBajty(dokument);
        return znow.Xml();
    }());
}

void TestDtd::kontrolerNieMaZastrzezen()
{
    TKontrolerDokumentu kontroler;
    QCOMPARE(kontroler.SprawdzDokument(WczytajFiksture(QStringLiteral("schemat.xml"))), QString());
    // A document with nothing loaded gets the same empty answer as the full schema, so the
    // controller must not count on sections being there.
    QCOMPARE(kontroler.SprawdzDokument(XmlDokument()), QString());
}

// Redirects the file descriptor itself, so text that a C library prints is caught as well as text
// written through Qt. The calls inside are meant to fail, since a failing parse or check is when
// such text would appear.
void TestDtd::nicNaStandardoweWyjscieBledow()
{
    QTemporaryFile zapis;
    QVERIFY(zapis.open());
    // Sends out what was buffered earlier, so that it does not land in the file and count against
    // the checks.
    fflush(stderr);
    // Keeps the real standard error reachable under a second descriptor, from which it is put back
    // later.
    const int dawny = dup(STDERR_FILENO);
    dup2(zapis.handle(), STDERR_FILENO);
    QStringList bledy; // compared once the standard error is back
    {
        KomunikatyTestowe komunikaty;
        XmlDokument schemat = WczytajFiksture(QStringLiteral("schemat.xml"));
        schemat.Korzen().WybierzJeden(QStringLiteral("//P")).UstawAtrybut(QStringLiteral("X"), QString());
        SprawdzSekcjeDokumentu(schemat, false);
        bool przekonwertowany = false;
        // A schema is not a group, so this call is refused as well.
        SprawdzGrupe(schemat, przekonwertowany);
        SprawdzDtd(schemat, RodzajSzablonu::Szablon, false);
        XmlDokument zly;
        // Well formed but not valid, as A is declared empty. The next input is not even well
        // formed, so both kinds of parser error are provoked.
        zly.WczytajZWalidacja("<!DOCTYPE A [<!ELEMENT A EMPTY>]><A><B/></A>");
        zly.WczytajBajty("<A><B></A>");
        bledy = komunikaty.WezBledy();
    }
    // Must come before the descriptor is put back: text still in the buffer would otherwise go to
    // the real standard error and escape the size check.
    fflush(stderr);
    dup2(dawny, STDERR_FILENO);
    // Closes the spare descriptor; the standard error itself stays open.
    close(dawny);
    QCOMPARE(QFile(zapis.fileName()).size(), 0);
    // What the checks say goes to the message box: the template check, not
    // told to be quiet, refuses the schema.
    QCOMPARE(bledy, QStringList { QStringLiteral("Błędna zawartość pliku!") });
}

TERVINA_TEST_MAIN(TestDtd)
#include "tst_dtd.moc"
