/*
 * Checks how a report record is opened, edited and stored. Opening unpacks the record's XML into a
 * document held in the group's state, the edits go there, and a save packs it back into the
 * record. Text reports and certificates have separate documents. The tests build a record, open it
 * by its positions and compare the record's bytes or unpacked text afterwards. A save may reach
 * only the record that was opened, and an unreadable, deleted or abandoned one must leave the
 * group's records as they were.
 */
#include "../klasatestowa.h"
#include "testsrodowisko.h"

#include "core/pliki/pakowanie.h"
#include "documents/raporty/otwartyraport.h"
#include "group/raporty.h"

namespace {

// A record of the first assessment whose text is the packed XML.
XmlWezel Rekord(KlasaTestowa& g, const QString& typ, const QString& xml)
{
    // The returned handle refers to the node inside the group's document, so a test can read
    // through it what a later save has stored.
    XmlWezel rap = DodajRekordRaportu(g.stan.DokumentGrupy, g.stan.WezelOCENY.Dziecko(0), typ);
    rap.UstawTekst(SpakujTekst(xml));
    return rap;
}

// Texts are looked up by position, not by ID: position 0 is the entry with ID 1, position 1 the
// one with ID 2.
const QString DwaTeksty = u"<RAPORTY><RA ID=\"1\">pierwszy</RA><RA ID=\"2\">drugi</RA></RAPORTY>"_s;

} // namespace

// Where a call takes two numbers, the first is the position of the assessment and the second that
// of the report within it, both from 0; -1 stands for none.
class TestOtwartyRaport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tekstowy();
    void zapisDoInnegoRekordu();
    void usunietyRekord();
    void opuszczony_data();
    void opuszczony();
    void nieczytelny_data();
    void nieczytelny();
    void dokument();
    void bezRekordu_data();
    void bezRekordu();
    void nowyDokument();
};

void TestOtwartyRaport::tekstowy()
{
    KlasaTestowa g;
    const XmlWezel rap = Rekord(g, u"1OTTNN||"_s, DwaTeksty);
    WczytajRaport(g.stan, 0, 0);
    QCOMPARE(g.stan.IndeksRaportu, 0);
    QVERIFY(OtwartyRaportTekstowy(g.stan));
    QVERIFY(!RaportNieczytelny(g.stan));
    QCOMPARE(TekstOsobyRaportu(g.stan, 1).Tekst(), u"drugi"_s);
    // Two texts mean positions 0 and 1. One past the end and a negative one both give an empty
    // node, which tests as false.
    QVERIFY(!TekstOsobyRaportu(g.stan, 2));
    QVERIFY(!TekstOsobyRaportu(g.stan, -1));

    // Line breaks come back as they went in.
    TekstOsobyRaportu(g.stan, 1).UstawTekst(u"drugi\r\npoprawiony"_s);
    ZapiszBiezacyRaport(g.stan, 0, 0);
    QCOMPARE(g.stan.IndeksRaportu, 0);
    // The CR is stored as a character reference, because an XML parser turns a plain CR LF into a
    // single LF and the text would come back changed.
    QCOMPARE(RozpakujTekst(rap.Tekst()),
        u"<RAPORTY><RA ID=\"1\">pierwszy</RA><RA ID=\"2\">drugi&#13;\npoprawiony</RA></RAPORTY>"_s);
    WczytajRaport(g.stan, 0, 0);
    QCOMPARE(TekstOsobyRaportu(g.stan, 1).Tekst(), u"drugi\r\npoprawiony"_s);
}

// The open report goes only into the record it came from, whatever
// positions the caller passes.
void TestOtwartyRaport::zapisDoInnegoRekordu()
{
    KlasaTestowa g;
    Rekord(g, u"1OTTNN||"_s, DwaTeksty);
    // This record has the same type as the open one, so the type alone cannot be what keeps the
    // save away from it.
    XmlWezel inny = DodajRekordRaportu(g.stan.DokumentGrupy, g.stan.WezelOCENY.Dziecko(1), u"1OTTNN||"_s);
    inny.UstawTekst(SpakujTekst(u"<RAPORTY/>"_s));
    const QByteArray przed = inny.Xml();
    WczytajRaport(g.stan, 0, 0);
    TekstOsobyRaportu(g.stan, 0).UstawTekst(u"zmieniony"_s);
    ZapiszBiezacyRaport(g.stan, 1, 0); // the assessment changed meanwhile
    QCOMPARE(inny.Xml(), przed);
    // The first assessment has one record, so position 1 names none, and neither does assessment
    // -1. Such saves must pass without touching the other record.
    ZapiszBiezacyRaport(g.stan, 0, 1);
    ZapiszBiezacyRaport(g.stan, -1, 0);
    QCOMPARE(inny.Xml(), przed);
}

// A record deleted while its report was open is not found again in the
// record that takes its place.
void TestOtwartyRaport::usunietyRekord()
{
    KlasaTestowa g;
    Rekord(g, u"1OTTNN||"_s, DwaTeksty);
    WczytajRaport(g.stan, 0, 0);
    TekstOsobyRaportu(g.stan, 0).UstawTekst(u"zmieniony"_s);
    g.Rap(0, 0).Usun();
    // The new record stands at the same positions, 0 and 0. A search by position would find it and
    // store the old report's text in it.
    const XmlWezel nowy = Rekord(g, u"1OTTNN||"_s, u"<RAPORTY/>"_s);
    const QByteArray przed = nowy.Xml();
    QVERIFY(!RekordOtwartegoRaportu(g.stan));
    QVERIFY(!OtwartyRaportTekstowy(g.stan));
    ZapiszBiezacyRaport(g.stan, 0, 0);
    QCOMPARE(nowy.Xml(), przed);
}

void TestOtwartyRaport::opuszczony_data()
{
    QTest::addColumn<int>("ocena");
    QTest::addColumn<int>("raport");
    QTest::newRow("raport opuszczony") << 0 << -1;
    // These positions name a record that exists, but not the one that was opened.
    QTest::newRow("inna ocena") << 1 << 0;
}

// Once the window left the report, or chose another assessment, the
// documents still held are no open report.
void TestOtwartyRaport::opuszczony()
{
    QFETCH(int, ocena);
    QFETCH(int, raport);
    KlasaTestowa g;
    Rekord(g, u"1OTTNN||"_s, DwaTeksty);
    XmlWezel w = DodajRekordRaportu(g.stan.DokumentGrupy, g.stan.WezelOCENY.Dziecko(1), u"1OTTNN||"_s);
    // Were the checks to look at the record under the new positions, this text would make it count
    // as unreadable.
    w.UstawTekst(u"uszkodzony"_s);
    WczytajRaport(g.stan, 0, 0);
    QCOMPARE(RekordOtwartegoRaportu(g.stan), g.Rap(0, 0));
    // The positions are set directly, without loading, so the documents and ids of the first
    // report are still held when the checks run.
    g.stan.IndeksOceny = ocena;
    g.stan.IndeksRaportu = raport;
    QVERIFY(!RekordOtwartegoRaportu(g.stan));
    QVERIFY(!OtwartyRaportTekstowy(g.stan));
    QVERIFY(!RaportNieczytelny(g.stan));
}

void TestOtwartyRaport::nieczytelny_data()
{
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QString>("tekst"); // the record's text as it stands
    QTest::newRow("nie rozpakowuje się") << u"1OTTNN||"_s << u"to nie jest spakowany tekst"_s;
    QTest::newRow("pusty") << u"3OTTTT|1||"_s << QString();
    // This one unpacks, but its elements are never closed, so the parser refuses it.
    QTest::newRow("nie XML") << u"1OTTNN||"_s << SpakujTekst(u"<RAPORTY><RA>"_s);
    QTest::newRow("obcy korzeń") << u"2OTTNN||"_s << SpakujTekst(u"<XML/>"_s);
    // The type decides which root is expected: the same text is a good report under a text type
    // and unusable under a certificate's.
    QTest::newRow("świadectwo z raportami") << u"4|s|d|"_s << SpakujTekst(DwaTeksty);
}

// An unusable record opens with no document and is never written back.
void TestOtwartyRaport::nieczytelny()
{
    QFETCH(QString, typ);
    QFETCH(QString, tekst);
    KlasaTestowa g;
    XmlWezel rap = DodajRekordRaportu(g.stan.DokumentGrupy, g.stan.WezelOCENY.Dziecko(0), typ);
    rap.UstawTekst(tekst);
    const QByteArray przed = rap.Xml();
    WczytajRaport(g.stan, 0, 0);
    // An unreadable report still counts as the chosen one and keeps its position; -1 is left for
    // when no report is open.
    QCOMPARE(g.stan.IndeksRaportu, 0);
    QVERIFY(RaportNieczytelny(g.stan));
    QVERIFY(!OtwartyRaportTekstowy(g.stan));
    QVERIFY(g.stan.DokumentRaportu.Pusty());
    QVERIFY(g.stan.DokumentSwiadectwa.Pusty());
    // Both documents are empty here, so a save that went ahead would replace the record's text
    // with nothing.
    ZapiszBiezacyRaport(g.stan, 0, 0);
    QCOMPARE(rap.Xml(), przed);
}

// A certificate opens into its own document and is stored from it.
void TestOtwartyRaport::dokument()
{
    KlasaTestowa g;
    // The part that must come back unchanged, shared by the stored and the expected text so that
    // they differ only in PEOPLE.
    const QString poczatek = u"<XML><DOCUMENT type=\"\" numpages=\"\" width=\"\" height=\"\"><LAYOUTLIST/>"
                             u"<PAGES/></DOCUMENT><CLASSES/>"_s;
    const XmlWezel rap = Rekord(g, u"5|arkusz|d|"_s, poczatek + u"<PEOPLE/><NOTES/></XML>"_s);
    WczytajRaport(g.stan, 0, 0);
    QVERIFY(!OtwartyRaportTekstowy(g.stan));
    QVERIFY(!RaportNieczytelny(g.stan));
    // Child 2 of the root is PEOPLE, after DOCUMENT at 0 and CLASSES at 1.
    g.stan.DokumentSwiadectwa.Korzen().Dziecko(2).NoweDziecko(u"PERSON"_s);
    ZapiszBiezacyRaport(g.stan, 0, 0);
    QCOMPARE(RozpakujTekst(rap.Tekst()), poczatek + u"<PEOPLE><PERSON/></PEOPLE><NOTES/></XML>"_s);
}

void TestOtwartyRaport::bezRekordu_data()
{
    QTest::addColumn<int>("ocena");
    QTest::addColumn<int>("raport");
    QTest::newRow("bez oceny") << -1 << 0;
    QTest::newRow("bez raportu") << 0 << -1;
    // The first assessment holds a single record, at 0, so 1 is just past the end. In the next row
    // the second assessment has no records.
    QTest::newRow("za daleko") << 0 << 1;
    QTest::newRow("ocena bez raportów") << 1 << 0;
}

// Positions that name no record close what was open, storing nothing.
void TestOtwartyRaport::bezRekordu()
{
    QFETCH(int, ocena);
    QFETCH(int, raport);
    KlasaTestowa g;
    const XmlWezel rap = Rekord(g, u"1OTTNN||"_s, DwaTeksty);
    WczytajRaport(g.stan, 0, 0);
    TekstOsobyRaportu(g.stan, 0).UstawTekst(u"niezapisany"_s);
    // Loading drops the unsaved edit without storing it. A caller who wants to keep the edit has
    // to call ZapiszBiezacyRaport before this.
    WczytajRaport(g.stan, ocena, raport);
    QCOMPARE(g.stan.IndeksRaportu, -1);
    QVERIFY(!OtwartyRaportTekstowy(g.stan));
    QVERIFY(!RaportNieczytelny(g.stan));
    QCOMPARE(RozpakujTekst(rap.Tekst()), DwaTeksty);
}

void TestOtwartyRaport::nowyDokument()
{
    KlasaTestowa g;
    XmlDokument raporty = NowyDokumentRaportow();
    DodajTekstOsoby(raporty, u"7"_s);
    QCOMPARE(raporty.Korzen().Xml(), QByteArray("<RAPORTY><RA ID=\"7\"/></RAPORTY>"));
    XmlWezel rap = DodajRekordRaportu(g.stan.DokumentGrupy, g.stan.WezelOCENY.Dziecko(0), u"1OTTNN||"_s);
    // Writes straight into the given record; no report has to be open for it, and the reading back
    // below goes into a separate document.
    ZapiszDokumentRekordu(rap, raporty.Korzen());
    XmlDokument odczytany;
    QVERIFY(CzytajDokumentRekordu(rap, odczytany));
    QCOMPARE(odczytany.Korzen().Xml(), raporty.Korzen().Xml());
    // A group that takes a new document forgets the record.
    WczytajRaport(g.stan, 0, 0);
    QVERIFY(RekordOtwartegoRaportu(g.stan));
    // Even a copy of the same document must clear the remembered ids, though the old ones might
    // still be found in it.
    g.stan.PodepnijWezly(g.stan.DokumentGrupy.Kopia());
    QVERIFY(g.stan.IdOcenyRaportu.isEmpty());
    QVERIFY(g.stan.IdRaportu.isEmpty());
}

TERVINA_TEST_MAIN(TestOtwartyRaport)
#include "tst_otwartyraport.moc"
