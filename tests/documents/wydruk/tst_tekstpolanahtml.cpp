/*
 * Checks how a field's text is completed with dashes for the printout. Each row gives the field's
 * height, line height and text, and the test puts them into a layout element 20 mm wide and
 * compares the resulting HTML.
 */
#include "testsrodowisko.h"

#include "documents/wydruk/tekstpolanahtml.h"

using namespace Qt::StringLiterals;

class TestTekstPolaNaHtml : public QObject {
    Q_OBJECT
private slots:
    // With a dash 2 mm wide, a line 20 mm wide takes 20 × 1.1 / 2 = 11.
    void tekstPola_data()
    {
        QTest::addColumn<QString>("h");
        QTest::addColumn<QString>("lh");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("wynik");
        const QString linia(11, u'-');
        QTest::newRow("wiersz z wartością") << u"6"_s << QString() << u"Jan"_s << u"Jan"_s;
        QTest::newRow("pusty wiersz") << u"6"_s << QString() << QString() << linia;
        // A lone dash with spaces around it counts as no value, so the result equals that of the
        // empty line.
        QTest::newRow("sama kreska") << u"6"_s << QString() << u" - "_s << linia;
        // Height 12 over line height 6 gives two lines, so two runs of 11 dashes follow the text.
        QTest::newRow("akapit dwóch linii")
            << u"12"_s << u"6"_s << u"<p>Jan</p>"_s << u"<p>Jan<BR>"_s + linia + linia + u"</p>"_s;
        QTest::newRow("akapit z kreską") << u"12"_s << u"6"_s << u"<P>-</P>"_s << linia + linia + u"</p>"_s;
        QTest::newRow("akapit jednej linii") << u"6"_s << u"6.00"_s << u"<p>Jan</p>"_s << u"<p>Jan<BR>"_s;
        // Under a millimetre of height there is no room for a line, so no dashes appear.
        QTest::newRow("pole niższe niż milimetr") << u"0.4"_s << QString() << QString() << QString();
        QTest::newRow("wysokość linii zero") << u"6"_s << u"0"_s << QString() << linia + u"</p>"_s;
    }
    void tekstPola()
    {
        QFETCH(QString, h);
        QFETCH(QString, lh);
        QFETCH(QString, tekst);
        QFETCH(QString, wynik);
        XmlDokument d;
        QVERIFY(
            d.WczytajTekst(u"<LAYF vis=\"1\" l=\"0\" t=\"0\" w=\"20\" h=\"%1\" i=\"\" lh=\"%2\" al=\"left\" "
                           "f=\"Arial\" s=\"12\" at=\"\"/>"_s.arg(h, lh)));
        // Stands in for real font measuring. Any other font or size measures 0, so the dash counts
        // come out right only if both are read from the element.
        const auto miernik = [](const QString& rodzina, const QString& rozmiar, const QString& kreski) {
            return rodzina == u"Arial"_s && rozmiar == u"12"_s ? kreski.size() * 2.0 : 0.0;
        };
        QCOMPARE(TekstPolaNaHtml(d.Korzen(), tekst, miernik), wynik);
    }
};

TERVINA_TEST_MAIN(TestTekstPolaNaHtml)
#include "tst_tekstpolanahtml.moc"
