/*
 * Tests the report routines that work on plain strings and XML nodes. A report is a RAP record
 * whose TYP string holds its kind, flags, scale and date between bars, and whose AKT string holds
 * one T or N for each pupil position. The tests build, describe and re-date TYP strings, add
 * records to an assessment, and read and set the AKT flags. Table-driven tests pair a _data slot
 * with the slot of the same name, which Qt Test runs once for each row.
 */
#include "fikstury.h"
#include "testsrodowisko.h"

#include "core/xml/prototypy.h"
#include "group/grupa.h"
#include "group/raporty.h"
#include "schema/schemat.h"

using namespace Qt::StringLiterals;

namespace {

// A fixed date keeps the expected strings exact; the routines get it as an argument or inside the
// type string.
const QString Data = u"2009-01-20 10:00:00"_s;

// Tests edit the result, so they count on each call giving an unedited document.
XmlDokument Grupa() { return WczytajFiksture(u"grupa_trzy_poziomy.xml"_s); }

// An assessment holding one text report with the flags.
XmlWezel OcenaZRaportem(XmlDokument& grupa, const QString& akt, const QString& typ = u"1OTTNN||"_s)
{
    // Callers address the new report as assessment 2, report 0, so the assessment at index 2 must
    // have no reports in the fixture.
    XmlWezel oceny = WezelOcen(grupa);
    XmlWezel oce = oceny.Dziecko(2);
    DodajRekordRaportu(grupa, oce, typ).UstawAtrybut(u"AKT"_s, akt);
    // The parent of the assessments goes back, because the routines under test find a report from
    // it by assessment index and report index.
    return oceny;
}

} // namespace

class TestRaporty : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt calls this slot once before the other tests, so the node prototypes exist by the time
    // records are added.
    void initTestCase() { UtworzPrototypyWezlow(); }
    void opisTypu_data();
    void opisTypu();
    void typTekstowy_data();
    void typTekstowy();
    void odnowionaData_data();
    void odnowionaData();
    void dataRaportu();
    void nowyRekord();
    void aktualnosc_data();
    void aktualnosc();
    void ustawienieAktualnosci_data();
    void ustawienieAktualnosci();
};

void TestRaporty::opisTypu_data()
{
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QString>("opis");

    // Reading 2DNTTN: kind 2 is "pośredni", D is "do ocenianego" (O is "o ocenianym"), then come
    // flags for expectations (N), phrases (T), comments (T) and resultant grades (N).
    QTest::newRow("pośredni do ocenianego") << u"2DNTTN|"_s + Data + u'|'
                                            << u"Raport pośredni do ocenianego, zawierający: wyrażenia "
                                               "oceniające, komentarze i uwagi ["_s
            + Data + u']';
    // With the fourth flag T a scale id follows the first bar, and two bars stand before the date.
    // Scale -1 adds no text about resultant grades, so only the expectations are listed.
    QTest::newRow("skala -1 nic nie dodaje") << u"1OTNNT|-1||"_s + Data
            + u'|' << u"Raport zbiorczy o ocenianym, zawierający: oczekiwania ["_s + Data + u']';
    // The scale name is looked up by id 1 in the fixture's scales, so this row depends on the name
    // stored there.
    QTest::newRow("skala z nazwą")
        << u"3DTTTT|1||"_s + Data + u'|'
        << u"Raport szczegółowy do ocenianego, zawierający: oczekiwania, wyrażenia "
           "oceniające, komentarze i uwagi, oceny wypadkowe (Trójstopniowa skala "
           "naturalna) ["_s
            + Data + u']';
    // The first three flags are N and scale 9 adds nothing, so the list is empty and two spaces
    // remain between the colon and the bracket.
    QTest::newRow("skala nieznana") << u"3ONNNT|9||"_s + Data + u'|'
                                    << u"Raport szczegółowy o ocenianym, zawierający:  ["_s + Data + u']';
    // The fourth flag is N, so the two bars enclose an empty date, not a scale. The description
    // then ends without the bracketed part.
    QTest::newRow("bez daty") << u"1ONTNN||"_s
                              << u"Raport zbiorczy o ocenianym, zawierający: wyrażenia oceniające"_s;
    // Kinds 5 and 4 carry a text instead of the letters and flags, and it is shown unchanged
    // before the date.
    QTest::newRow("arkusz") << u"5|N|"_s + Data + u'|' << u"Arkusz ocen: N ["_s + Data + u']';
    QTest::newRow("świadectwo") << u"4|Klasa 1|"_s + Data + u'|' << u"Świadectwo: Klasa 1 ["_s + Data + u']';
    QTest::newRow("nieznany rodzaj") << u"7OTTTT|1||"_s + Data + u'|' << QString();
    QTest::newRow("pusty") << QString() << QString();
}

void TestRaporty::opisTypu()
{
    QFETCH(QString, typ);
    QFETCH(QString, opis);
    const XmlDokument grupa = Grupa();
    QCOMPARE(OpisTypuRaportu(WezelSkale(grupa), typ), opis);
}

void TestRaporty::typTekstowy_data()
{
    QTest::addColumn<int>("rodzaj");
    QTest::addColumn<bool>("oOcenianym");
    QTest::addColumn<QString>("flagi"); // expectations, phrases, comments, resultant
    QTest::addColumn<QString>("skala");
    QTest::addColumn<QString>("typ");

    // Scale 1 is given but left out of the string, because the fourth flag is N.
    QTest::newRow("zbiorczy bez ocen") << 1 << true << u"TTNN"_s << u"1"_s << u"1OTTNN|"_s + Data + u'|';
    QTest::newRow("szczegółowy ze skalą")
        << 3 << false << u"TTTT"_s << u"2"_s << u"3DTTTT|2||"_s + Data + u'|';
    // With the fourth flag T even -1 is written out, so the scale field stays in its place.
    QTest::newRow("bez skali") << 2 << true << u"NNNT"_s << u"-1"_s << u"2ONNNT|-1||"_s + Data + u'|';
}

// The type string of a new report reads back as what it was made of.
void TestRaporty::typTekstowy()
{
    QFETCH(int, rodzaj);
    QFETCH(bool, oOcenianym);
    QFETCH(QString, flagi);
    QFETCH(QString, skala);
    QFETCH(QString, typ);
    TTypRaportu t;
    t.Rodzaj = rodzaj;
    t.OOcenianym = oOcenianym;
    t.Oczekiwania = flagi[0] == u'T';
    t.Wyrazenia = flagi[1] == u'T';
    t.Komentarze = flagi[2] == u'T';
    t.OcenyWypadkowe = flagi[3] == u'T';
    t.IdSkali = skala;
    QCOMPARE(TypRaportuTekstowego(t, Data), typ);
    const TTypRaportu z = ParsujTypRaportu(typ);
    QCOMPARE(z.Rodzaj, rodzaj);
    QCOMPARE(z.OOcenianym, oOcenianym);
    QCOMPARE(z.OcenyWypadkowe, t.OcenyWypadkowe);
    // The scale survives only together with the fourth flag. In the first row scale 1 was not
    // written, so parsing gives an empty id.
    QCOMPARE(z.IdSkali, t.OcenyWypadkowe ? skala : QString());
}

void TestRaporty::odnowionaData_data()
{
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QString>("odnowiony");

    QTest::newRow("bez ocen") << u"1OTTNN|2001-01-01 08:00:00|"_s << u"1OTTNN|"_s + Data + u'|';
    QTest::newRow("ze skalą") << u"3DTTTT|2||2001-01-01 08:00:00|"_s << u"3DTTTT|2||"_s + Data + u'|';
    // A record written with one bar before the date gets the full form.
    QTest::newRow("stara postać") << u"3OTTTT|1|2001-01-01 08:00:00|"_s << u"3OTTTT|1||"_s + Data + u'|';
}

// Only the date is replaced; kind, flags and scale carry over. The place of the date depends on
// the fourth flag: after the first bar for 1OTTNN, after the scale for 3DTTTT.
void TestRaporty::odnowionaData()
{
    QFETCH(QString, typ);
    QFETCH(QString, odnowiony);
    QCOMPARE(TypZOdnowionaData(typ, Data), odnowiony);
}

// What the type string carries stays between its bars.
void TestRaporty::dataRaportu()
{
    // Minute 5 and second 7 show that the time is padded to two digits. The form of the day is
    // left open, except that a bar in it would end the date field early.
    const QString tekst = TekstDatyRaportu(QDateTime(QDate(2009, 1, 20), QTime(10, 5, 7)));
    QVERIFY(!tekst.contains(u'|'));
    QVERIFY2(tekst.endsWith(u" 10:05:07"_s), qPrintable(tekst));
    const QString typ = u"1OTTNN|"_s + tekst + u'|';
    // A null scales node is enough here, since the fourth flag is N and no scale name is needed.
    QVERIFY(OpisTypuRaportu(XmlWezel(), typ).endsWith(u" ["_s + tekst + u']'));
}

void TestRaporty::nowyRekord()
{
    XmlDokument grupa = Grupa();
    XmlWezel oce = WezelOcen(grupa).Dziecko(0); // MID 3, three reports
    const XmlWezel rap = DodajRekordRaportu(grupa, oce, u"2OTTTN|"_s + Data + u'|');
    // The three existing reports hold positions 0 to 2, so the new one is appended at 3. Its id is
    // MID plus one, 3 + 1 = 4, and MID is raised to match.
    QCOMPARE(rap.Pozycja(), 3);
    QCOMPARE(oce.Atrybut(u"MID"_s), u"4"_s);
    QCOMPARE(rap.Xml(), QByteArray("<RAP ID=\"4\" TYP=\"2OTTTN|2009-01-20 10:00:00|\" AKT=\"\"/>"));
    // Ids are never reused, also when reports were deleted since.
    oce.Dziecko(3).Usun();
    // MID stayed at 4 when the report was deleted, so the next id is 5 and not the freed 4.
    QCOMPARE(DodajRekordRaportu(grupa, oce, u"1OTTNN||"_s).Atrybut(u"ID"_s), u"5"_s);
    XmlWezel bezMid = WezelOcen(grupa).Dziecko(2);
    bezMid.UstawAtrybut(u"MID"_s, u"x"_s);
    // A MID that is not a number counts as zero, so numbering starts at 1.
    QCOMPARE(DodajRekordRaportu(grupa, bezMid, u"1OTTNN||"_s).Atrybut(u"ID"_s), u"1"_s);
}

void TestRaporty::aktualnosc_data()
{
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QString>("akt");
    QTest::addColumn<QString>("aktualne"); // "T"/"N" for pupils 0..3

    // Pupil 3 lies past the end of TNT and counts as N.
    QTest::newRow("TNT") << u"1OTTNN||"_s << u"TNT"_s << u"TNTN"_s;
    QTest::newRow("za krótki") << u"1OTTNN||"_s << u"T"_s << u"TNNN"_s;
    // For kind 4 the answer is N for the four pupils, even with AKT set to TTTT.
    QTest::newRow("świadectwo") << u"4|s|d|"_s << u"TTTT"_s << u"NNNN"_s;
}

void TestRaporty::aktualnosc()
{
    QFETCH(QString, typ);
    QFETCH(QString, akt);
    QFETCH(QString, aktualne);
    XmlDokument grupa = Grupa();
    const XmlWezel oceny = OcenaZRaportem(grupa, akt, typ);
    for (int osoba = 0; osoba < aktualne.size(); ++osoba)
        QCOMPARE(RaportAktualny(oceny, 2, 0, osoba), aktualne[osoba] == u'T');
    // A negative pupil and a report index past the only report both give false.
    QVERIFY(!RaportAktualny(oceny, 2, 0, -1));
    QVERIFY(!RaportAktualny(oceny, 2, 1, 0));
}

void TestRaporty::ustawienieAktualnosci_data()
{
    QTest::addColumn<QString>("akt");
    QTest::addColumn<QString>("flaga");
    QTest::addColumn<int>("osoba");
    QTest::addColumn<QString>("wynik");

    QTest::newRow("zmiana w środku") << u"TNT"_s << u"T"_s << 1 << u"TTT"_s;
    QTest::newRow("pierwsza osoba") << u"TNT"_s << u"N"_s << 0 << u"NNT"_s;
    QTest::newRow("tuż za końcem") << u"TT"_s << u"N"_s << 2 << u"TTN"_s;
    // Positions between the old end and the pupil are filled with N: T with pupil 3 becomes T, N,
    // N, T.
    QTest::newRow("daleko za końcem") << u"T"_s << u"T"_s << 3 << u"TNNT"_s;
    QTest::newRow("pusty") << QString() << u"T"_s << 2 << u"NNT"_s;
    QTest::newRow("pierwszy znak flagi") << u"NN"_s << u"Tak"_s << 0 << u"TN"_s;
    // An empty flag or a negative pupil leaves AKT as it was.
    QTest::newRow("bez flagi") << u"NN"_s << QString() << 0 << u"NN"_s;
    QTest::newRow("bez osoby") << u"NN"_s << u"T"_s << -1 << u"NN"_s;
}

void TestRaporty::ustawienieAktualnosci()
{
    QFETCH(QString, akt);
    QFETCH(QString, flaga);
    QFETCH(int, osoba);
    QFETCH(QString, wynik);
    XmlDokument grupa = Grupa();
    const XmlWezel oceny = OcenaZRaportem(grupa, akt);
    UstawAktualnoscRaportu(oceny, 2, 0, flaga, osoba);
    // The result is read back through the same const node: XmlWezel is a handle, so const does not
    // protect the record behind it.
    QCOMPARE(oceny.Dziecko(2).Dziecko(0).Atrybut(u"AKT"_s), wynik);
}

TERVINA_TEST_MAIN(TestRaporty)
#include "tst_raporty.moc"
