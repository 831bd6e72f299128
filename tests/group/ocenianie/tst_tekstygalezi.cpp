/*
 * Tests how the texts of a branch are edited: expectations common to a level, expectations of one
 * pupil, and comments. An edit starts with RozpocznijEdycje, takes the editor's text through
 * ZapiszEdycje and closes with ZakonczEdycje, which tells whether anything was written. Przygotuj
 * builds the group for these tests and marks it saved, so that Zmieniony answers for the test's
 * own steps. Results are read back as stored text, where "T:" precedes a text and "N" means none,
 * and as report flags, one character per pupil. The last test compares final wordings made from
 * one template.
 */
#include "ocenytestowe.h"
#include "testsrodowisko.h"

#include "group/ocenianie/ocenianie.h"
#include "group/ocenianie/tekstygalezi.h"

using namespace Qt::StringLiterals;

// Lets addColumn and QFETCH carry the type. The macro specialises a Qt template, so it has to
// stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(TekstGalezi)

namespace {

// Two assessments at level 1 and one at level 2, a text report in each;
// the second pupil has expectations of his own in "Czytanie" of the first
// assessment. The first assessment and pupil are current.
void Przygotuj(GrupaTestowa& grupa, const QString& galaz)
{
    for (int poziom : { 1, 1, 2 })
        NowaOcena(grupa.stan, nullptr, poziom, u"okoliczności"_s);
    // Written before the reports are added, so it cannot put them out of date: they start as "TT",
    // one flag per pupil.
    OcenaOsoby(grupa.Galaz(Czytanie), 0, 1).UstawTekst(u"T:Czyta po swojemu."_s);
    DodajRaportyTekstowe(grupa);
    WybierzOcene(grupa.stan, nullptr, 1);
    grupa.stan.IndeksOsoby = 0;
    WybierzGalaz(grupa.stan, grupa.Galaz(galaz));
    grupa.stan.OznaczZapisany();
}

} // namespace

// Qt Test runs a slot once per row of its "_data" namesake. Each run builds a GrupaTestowa of its
// own, so the rows do not affect one another.
class TestTekstyGalezi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void edycja_data();
    void edycja();
    void edycjaBezOS();
    void wyborOczekiwan();
    void postacKoncowa_data();
    void postacKoncowa();
};

void TestTekstyGalezi::edycja_data()
{
    QTest::addColumn<TekstGalezi>("rodzaj");
    QTest::addColumn<QString>("galaz");
    QTest::addColumn<QString>("przed"); // the template the edit starts from
    QTest::addColumn<QStringList>("pisane"); // the editor's text after each change
    QTest::addColumn<QString>("zapisany");
    QTest::addColumn<QStringList>("raporty");

    const QStringList aktualne { u"TT"_s, u"TT"_s, u"TT"_s };
    const QStringList pierwszej { u"NT"_s, u"TT"_s, u"TT"_s };
    // In assessment 0 the second pupil has his own text, so a change of the common one concerns
    // the first pupil alone: "NT". In assessment 1 neither has, hence "NN". Assessment 2 is at
    // level 2 and keeps "TT".
    QTest::newRow("wspólne: każdy bez własnych, w każdej ocenie poziomu")
        << TekstGalezi::OczekiwaniaWspolne << Czytanie << u"Czyta krótkie teksty."_s
        << QStringList { u"Czyta krótkie."_s, u"Czyta."_s } << u"T:Czyta."_s
        << QStringList { u"NT"_s, u"NN"_s, u"TT"_s };
    QTest::newRow("wspólne bez zmiany")
        << TekstGalezi::OczekiwaniaWspolne << Czytanie << u"Czyta krótkie teksty."_s << QStringList {}
        << u"T:Czyta krótkie teksty."_s << aktualne;
    QTest::newRow("indywidualne: sam uczeń")
        << TekstGalezi::OczekiwaniaIndywidualne << Czytanie << QString()
        << QStringList { u"Czyta sylabami."_s } << u"T:Czyta sylabami."_s << pierwszej;
    QTest::newRow("uwagi") << TekstGalezi::Uwagi << Polski << QString() << QStringList { u"Pracowity."_s }
                           << u"T:Pracowity."_s << pierwszej;
    // Emptying the editor stores "T:", an empty text, and not "N"; the report goes out of date
    // just as for a written one. With nothing typed, as in the row below, "N" stays.
    QTest::newRow("uwagi opróżnione") << TekstGalezi::Uwagi << Polski << QString()
                                      << QStringList { u"P"_s, QString() } << u"T:"_s << pierwszej;
    QTest::newRow("uwagi bez zmiany")
        << TekstGalezi::Uwagi << Polski << QString() << QStringList {} << u"N"_s << aktualne;
}

void TestTekstyGalezi::edycja()
{
    QFETCH(TekstGalezi, rodzaj);
    QFETCH(QString, galaz);
    QFETCH(QString, przed);
    QFETCH(QStringList, pisane);
    QFETCH(QString, zapisany);
    QFETCH(QStringList, raporty);

    GrupaTestowa grupa;
    Przygotuj(grupa, galaz);
    const EdycjaTekstu edycja = RozpocznijEdycje(grupa.stan, rodzaj);
    // The template comes without its "T:" mark, and a stored "N" reads as empty.
    QCOMPARE(SzablonEdycji(edycja), przed);
    for (const QString& tekst : std::as_const(pisane))
        ZapiszEdycje(grupa.stan, edycja, tekst);
    // Something chosen meanwhile does not take the text elsewhere.
    grupa.stan.IndeksOsoby = 1;
    OdswiezBiezaceOS(grupa.stan);
    QCOMPARE(ZakonczEdycje(grupa.stan, edycja), !pisane.isEmpty());
    QCOMPARE(grupa.stan.Zmieniony(), !pisane.isEmpty());
    const XmlWezel os = grupa.Os(galaz, 0, 0);
    // Common expectations live in the OST attribute of the branch's level element, the other two
    // kinds in the text of the pupil's OS.
    QCOMPARE(rodzaj == TekstGalezi::OczekiwaniaWspolne
            ? PPoziomu(grupa.Galaz(galaz), u"1"_s).Atrybut(u"OST"_s)
            : os.Tekst(),
        zapisany);
    QCOMPARE(AktualnoscRaportow(grupa), raporty);
}

void TestTekstyGalezi::edycjaBezOS()
{
    GrupaTestowa grupa;
    Przygotuj(grupa, Czytanie);
    // Index -1 with a refresh leaves no current OS. The edit then does nothing, even for the
    // common expectations, which belong to the level and not to a pupil.
    grupa.stan.IndeksOsoby = -1;
    OdswiezBiezaceOS(grupa.stan);
    const EdycjaTekstu edycja = RozpocznijEdycje(grupa.stan, TekstGalezi::OczekiwaniaWspolne);
    ZapiszEdycje(grupa.stan, edycja, u"nic"_s);
    QVERIFY(!ZakonczEdycje(grupa.stan, edycja));
    QVERIFY(!grupa.stan.Zmieniony());
    QVERIFY(!WybierzOczekiwaniaIndywidualne(grupa.stan));
    QCOMPARE(PPoziomu(grupa.Galaz(Czytanie), u"1"_s).Atrybut(u"OST"_s), u"T:Czyta krótkie teksty."_s);
}

void TestTekstyGalezi::wyborOczekiwan()
{
    GrupaTestowa grupa;
    Przygotuj(grupa, Czytanie);
    const auto tekst = [&](int osoba) { return grupa.Os(Czytanie, 0, osoba).Tekst(); };
    // The pupil's own start as a copy of the common ones.
    QVERIFY(WybierzOczekiwaniaIndywidualne(grupa.stan));
    QCOMPARE(tekst(0), u"T:Czyta krótkie teksty."_s);
    QVERIFY(grupa.stan.Zmieniony());
    QCOMPARE(AktualnoscRaportow(grupa).at(0), u"NT"_s);
    // Own ones already written stay as they are.
    grupa.stan.IndeksOsoby = 1;
    OdswiezBiezaceOS(grupa.stan);
    QVERIFY(WybierzOczekiwaniaIndywidualne(grupa.stan));
    QCOMPARE(tekst(1), u"T:Czyta po swojemu."_s);
    // Back to the common ones: his own are gone.
    QVERIFY(WybierzOczekiwaniaWspolne(grupa.stan));
    QCOMPARE(tekst(1), u"N"_s);
    // The first pupil's N remains from his own switch above; dropping the second one's text
    // changes what his report would say, so his flag falls too.
    QCOMPARE(AktualnoscRaportow(grupa).at(0), u"NN"_s);
}

void TestTekstyGalezi::postacKoncowa_data()
{
    QTest::addColumn<int>("rodzaj"); // 0 both sexes, 1 general of one sex, 2 the pupil
    QTest::addColumn<int>("osoba");
    QTest::addColumn<QString>("oczekiwana");

    // Each sentence the expander writes ends with a blank.
    const QString naglowek = u"Ostateczna postać wyrażeń\r\n\r\n"_s;
    QTest::newRow("oczekiwania") << 0 << 0
                                 << naglowek
            + u"O nim:      Przeczytał. \r\nO niej:      Przeczytała. \r\n"_s;
    QTest::newRow("ogólna, chłopiec") << 1 << 0 << naglowek + u"O nim:      Przeczytał. \r\n"_s;
    QTest::newRow("ogólna, dziewczynka") << 1 << 1 << naglowek + u"O niej:      Przeczytała. \r\n"_s;
    QTest::newRow("uczeń") << 2 << 0
                           << naglowek + u"O nim:      Przeczytał. \r\nDo niego: Przeczytałeś. \r\n"_s;
    QTest::newRow("uczennica") << 2 << 1
                               << naglowek
            + u"O niej:      Przeczytała. \r\nDo niej:    Przeczytałaś. \r\n"_s;
}

void TestTekstyGalezi::postacKoncowa()
{
    QFETCH(int, rodzaj);
    QFETCH(int, osoba);
    QFETCH(QString, oczekiwana);

    GrupaTestowa grupa;
    const KontekstRozwijania kontekst = KontekstGrupy(grupa.stan, nullptr);
    // The four forms are: about him, about her, to him, to her. For the girl, kind 2 takes the
    // second and the fourth, "Przeczytała" and "Przeczytałaś".
    const QString szablon = u"[Przeczytał/Przeczytała/Przeczytałeś/Przeczytałaś]."_s;
    const bool meski = osoba == 0;
    const QString tekst = rodzaj == 0 ? PostacKoncowaOczekiwan(kontekst, szablon)
        : rodzaj == 1                 ? PostacKoncowaOgolna(kontekst, szablon, meski)
                                      : PostacKoncowaOsoby(kontekst, szablon, osoba, -1, meski);
    QCOMPARE(tekst, oczekiwana);
}

TERVINA_TEST_MAIN(TestTekstyGalezi)
#include "tst_tekstygalezi.moc"
