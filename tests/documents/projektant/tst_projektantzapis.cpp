/*
 * Writing the state of an edited page back into the template is checked here. StanNieruszony()
 * describes page 1 in layout A as untouched; a test changes some of its fields, passes it to
 * ZapiszStroneProjektanta() and reads the stored attributes through PoleDanych(). That function
 * returns whether the template changed, and Zapisz() also demands that every field still has a
 * record for each layout. The page measures to the top of a box and the template to the baseline,
 * so many expected values differ by the font's ascent.
 */
#include "szablonprojektanta.h"

#include "documents/projektant/projektantzapis.h"

#include <QJsonObject>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Page 1 in layout A as the browser reports it when nobody touched it,
// built by hand from the template and the fixed metrics.
StanStronyProjektanta StanNieruszony()
{
    // There is no itemv3 because that field is hidden in layout A and the page has no block for
    // it.
    StanStronyProjektanta stan;
    // The members are filled by position: left, top, width, height, family, size, letter spacing,
    // weight, slant, decoration, alignment, indent, line height, current HTML, initial HTML. The
    // last two are equal as long as nobody typed.
    stan.insert(u"itemv1"_s,
        { u"30mm"_s, u"26.25mm"_s, u"100mm"_s, u"6mm"_s, u"\"Times New Roman\""_s, u"12pt"_s, u"0px"_s, {},
            {}, {}, u"left"_s, {}, {}, u"Imiona i nazwisko"_s, u"Imiona i nazwisko"_s });
    // The top is the stored baseline 50 less the 2.45 mm ascent of Arial 10|2, which is measured
    // as 8 points.
    stan.insert(u"itemv2"_s,
        { u"20mm"_s, u"47.55mm"_s, u"170mm"_s, u"40mm"_s, u"Arial"_s, u"10pt"_s, u"-2px"_s, u"bold"_s, {},
            u"underline"_s, u"justify"_s, u"5mm"_s, u"6mm"_s, u"Ocena <i>opisowa</i>"_s,
            u"Ocena <i>opisowa</i>"_s });
    // The indent is 0mm and not empty, because the template stores a zero here, while itemv1
    // stores none.
    stan.insert(u"itemv4"_s,
        { u"10mm"_s, u"96.35mm"_s, u"20mm"_s, u"4mm"_s, u"Arial"_s, u"12pt"_s, u"0px"_s, {}, {}, {},
            u"left"_s, u"0mm"_s, {}, u"Dopisek"_s, u"Dopisek"_s });
    return stan;
}

using Zmiana = std::function<void(PoleStronyProjektanta&)>;

// The names are the keys that the rows of zmianaJednegoPola_data() use. They must match exactly:
// value() returns an empty function for an unknown name, and calling it throws.
QMap<QString, Zmiana> Zmiany()
{
    return {
        { u"Ctrl+strzałka w prawo"_s, [](PoleStronyProjektanta& p) { p.lewo = u"30.25mm"_s; } },
        { u"strzałka w dół"_s, [](PoleStronyProjektanta& p) { p.gora = u"27.25mm"_s; } },
        { u"szerszy"_s, [](PoleStronyProjektanta& p) { p.szerokosc = u"101mm"_s; } },
        { u"wyższy"_s, [](PoleStronyProjektanta& p) { p.wysokosc = u"7mm"_s; } },
        { u"do środka"_s, [](PoleStronyProjektanta& p) { p.wyrownanie = u"center"_s; } },
        { u"wpisany tekst"_s, [](PoleStronyProjektanta& p) { p.html = u"Jan <b>Kowalski</b>"_s; } },
        { u"kursywa i podkreślenie"_s,
            [](PoleStronyProjektanta& p) {
                p.dekoracja = u"underline"_s;
                p.kroj = u"italic"_s;
            } },
        { u"inna czcionka"_s, [](PoleStronyProjektanta& p) { p.rodzina = u"Arial"_s; } },
        { u"zwężony"_s, [](PoleStronyProjektanta& p) { p.odstepLiter = u"-3px"_s; } },
        { u"wcięcie"_s, [](PoleStronyProjektanta& p) { p.wciecie = u"2.5mm"_s; } },
        { u"wysokość linii"_s, [](PoleStronyProjektanta& p) { p.interlinia = u"5mm"_s; } },
    };
}

// All positions count from zero, so field 0 is itemv1. The result is a handle, so it can read and
// also change the document.
XmlWezel PoleDanych(const XmlDokument& d, int strona, int pole)
{
    return PolaDanych(Wezly(d).Strony.Dziecko(strona)).Dziecko(pole);
}

} // namespace

class TestProjektantZapis : public QObject {
    Q_OBJECT

    XmlDokument szablon;

    XmlWezel Strona1() const { return Wezly(szablon).Strony.Dziecko(0); }

    // The result is true only if something was written and the layouts still agree. The warning
    // prints the mismatch, which the bare bool would hide.
    bool Zapisz(const StanStronyProjektanta& stan, int uklad = 0)
    {
        const bool zmiana = ZapiszStroneProjektanta(Strona1(), uklad, stan, MiaryStale);
        const QString niezgodnosc = NiezgodnoscUkladow(szablon);
        if (!niezgodnosc.isEmpty())
            qWarning("%s", qPrintable(niezgodnosc));
        return zmiana && niezgodnosc.isEmpty();
    }

private slots:
    void init()
    {
        szablon = SzablonTestowy();
        // The template must be consistent before the test starts, so that a mismatch found later
        // comes from the save.
        QCOMPARE(NiezgodnoscUkladow(szablon), QString());
    }

    // Stored 12 equals the page's 12 with no letter spacing, and tops that
    // differ from the stored ones by less than the stored precision are the
    // same tops.
    void nieruszonaStronaNicNieZmienia_data()
    {
        // With the 3.75 mm ascent the three tops give baselines of 30.00, 30.004 and 29.9961, and
        // all of them round to the stored 30.00.
        QTest::addColumn<QString>("gora");
        QTest::newRow("dokładnie") << u"26.25mm"_s;
        QTest::newRow("tuż powyżej") << u"26.254mm"_s;
        QTest::newRow("tuż poniżej") << u"26.2461mm"_s;
    }
    void nieruszonaStronaNicNieZmienia()
    {
        QFETCH(QString, gora);
        const QByteArray przed = szablon.Xml();
        StanStronyProjektanta stan = StanNieruszony();
        stan[u"itemv1"_s].gora = gora;
        // The save is called directly, as Zapisz() would also return false for a mismatch between
        // layouts and so could not prove that nothing was written.
        QVERIFY(!ZapiszStroneProjektanta(Strona1(), 0, stan, MiaryStale));
        QCOMPARE(szablon.Xml(), przed);
    }

    void zmianaJednegoPola_data()
    {
        // Each row applies one edit to itemv1 and reads one attribute. Some edits appear in
        // several rows, because a save also rewrites attributes that the edit did not touch.
        QTest::addColumn<QString>("zmiana");
        QTest::addColumn<QString>("atrybut");
        QTest::addColumn<QString>("wartosc");
        QTest::newRow("ćwierć milimetra") << u"Ctrl+strzałka w prawo"_s << u"l"_s << u"30.25"_s;
        // The field had no indent. Once the field is rewritten the missing value is stored as a
        // zero, while a missing line height, in the next row, stays missing.
        QTest::newRow("puste wcięcie jako zero") << u"Ctrl+strzałka w prawo"_s << u"i"_s << u"0.00"_s;
        QTest::newRow("bez wysokości linii") << u"Ctrl+strzałka w prawo"_s << u"lh"_s << QString();
        // The baseline is the new top plus the ascent: 27.25 + 3.75 = 31.00. Baselines are stored
        // with two decimals, width and height as they come.
        QTest::newRow("milimetr w dół") << u"strzałka w dół"_s << u"t"_s << u"31.00"_s;
        QTest::newRow("szerokość") << u"szerszy"_s << u"w"_s << u"101"_s;
        QTest::newRow("wysokość") << u"wyższy"_s << u"h"_s << u"7"_s;
        QTest::newRow("wyrównanie") << u"do środka"_s << u"al"_s << u"center"_s;
        QTest::newRow("tekst") << u"wpisany tekst"_s << u"content"_s << u"Jan <b>Kowalski</b>"_s;
        // The edit sets the underline before the italic, yet the letters are stored in their fixed
        // order.
        QTest::newRow("style w stałej kolejności") << u"kursywa i podkreślenie"_s << u"at"_s << u"IU"_s;
        QTest::newRow("rodzina") << u"inna czcionka"_s << u"f"_s << u"Arial"_s;
        // The baseline follows the new font's ascent: 26.25 + 3.65.
        QTest::newRow("linia nowej czcionki") << u"inna czcionka"_s << u"t"_s << u"29.90"_s;
        QTest::newRow("zagęszczenie") << u"zwężony"_s << u"s"_s << u"12|3"_s;
        // Narrowing also moves the baseline. Size 12|3 is measured as 9 points, for which Times
        // New Roman rises 2.85 mm: 26.25 + 2.85 = 29.10.
        QTest::newRow("linia zagęszczonej") << u"zwężony"_s << u"t"_s << u"29.10"_s;
        QTest::newRow("wcięcie") << u"wcięcie"_s << u"i"_s << u"2.50"_s;
        QTest::newRow("wysokość linii") << u"wysokość linii"_s << u"lh"_s << u"5.00"_s;
    }
    void zmianaJednegoPola()
    {
        QFETCH(QString, zmiana);
        QFETCH(QString, atrybut);
        QFETCH(QString, wartosc);
        StanStronyProjektanta stan = StanNieruszony();
        Zmiany().value(zmiana)(stan[u"itemv1"_s]);
        QVERIFY(Zapisz(stan));
        const XmlWezel pole = PoleDanych(szablon, 0, 0);
        // The content is stored on the field itself and shared by its layouts; all the other
        // attributes belong to the record of layout 0.
        const XmlWezel cel = atrybut == u"content"_s ? pole : pole.Dziecko(0);
        QCOMPARE(cel.Atrybut(atrybut), wartosc);
    }

    // One changed field rewrites every visible data field of the page and
    // layout in the stored forms, and nothing else.
    void zmianaPrzepisujeWidocznePolaStrony()
    {
        // A full copy is needed, since handles into the template would show the saved values on
        // both sides of the comparison.
        const XmlDokument przed = szablon.Kopia();
        StanStronyProjektanta stan = StanNieruszony();
        stan[u"itemv1"_s].lewo = u"31mm"_s;
        QVERIFY(Zapisz(stan));

        const XmlWezel akapit = PoleDanych(szablon, 0, 1).Dziecko(0);
        // The field nobody touched is written again from the page: 47.55 + 2.45 gives back 50.00.
        QCOMPARE(akapit.Atrybut(u"t"_s), u"50.00"_s);
        QCOMPARE(akapit.Atrybut(u"s"_s), u"10|2"_s);
        QCOMPARE(akapit.Atrybut(u"at"_s), u"BU"_s);
        QCOMPARE(akapit.Atrybut(u"i"_s), u"5.00"_s);
        QCOMPARE(akapit.Atrybut(u"lh"_s), u"6.00"_s);
        QCOMPARE(PoleDanych(szablon, 0, 1).Atrybut(u"content"_s), u"Ocena <i>opisowa</i>"_s);
        const XmlWezel dopisek = PoleDanych(szablon, 0, 3).Dziecko(0);
        // The template had a plain 12 here. The page reports a spacing of 0px, so the rewritten
        // form carries an explicit zero.
        QCOMPARE(dopisek.Atrybut(u"s"_s), u"12|0"_s);
        QCOMPARE(dopisek.Atrybut(u"i"_s), u"0.00"_s);
        QCOMPARE(dopisek.Atrybut(u"lh"_s), QString());
        QCOMPARE(dopisek.Atrybut(u"t"_s), u"100.00"_s);

        // The hidden field, the other layouts, the fixed texts and page 2
        // are as they were.
        for (int pole = 0; pole < 4; ++pole) {
            for (int uklad = 0; uklad < 3; ++uklad) {
                // The records of the visible fields in layout 0 are the ones rewritten. Field 2 is
                // hidden there, so it is compared in all three layouts.
                if (uklad == 0 && pole != 2)
                    continue;
                QCOMPARE(PoleDanych(szablon, 0, pole).Dziecko(uklad).Xml(),
                    PoleDanych(przed, 0, pole).Dziecko(uklad).Xml());
            }
        }
        const auto czesc = [](const XmlDokument& d, int strona, int nr) {
            return Wezly(d).Strony.Dziecko(strona).Dziecko(nr).Xml();
        };
        QCOMPARE(czesc(szablon, 0, 0), czesc(przed, 0, 0));
        QCOMPARE(czesc(szablon, 0, 1), czesc(przed, 0, 1));
        QCOMPARE(czesc(szablon, 1, 2), czesc(przed, 1, 2));
    }

    // The page holds the letter spacing as the negated stored count.
    void rozmiarZeStylu_data()
    {
        QTest::addColumn<QString>("rozmiar");
        QTest::addColumn<QString>("odstep");
        QTest::addColumn<QString>("s");
        QTest::newRow("zwężony") << u"12pt"_s << u"-2px"_s << u"12|2"_s;
        QTest::newRow("rozstrzelony") << u"12pt"_s << u"1px"_s << u"12|-1"_s;
        // A spacing of 0px gives "|0", while an empty spacing in the next row gives no bar at all.
        QTest::newRow("zero") << u"10.5pt"_s << u"0px"_s << u"10.5|0"_s;
        QTest::newRow("bez odstępu") << u"12pt"_s << QString() << u"12"_s;
    }
    void rozmiarZeStylu()
    {
        QFETCH(QString, rozmiar);
        QFETCH(QString, odstep);
        QFETCH(QString, s);
        PoleStronyProjektanta pole;
        pole.rozmiar = rozmiar;
        pole.odstepLiter = odstep;
        QCOMPARE(RozmiarZeStylu(pole), s);
    }

    // A field the page lacks, and a page with no fields at all, write
    // nothing into that field.
    void brakujacyBlokZostawiaPole()
    {
        StanStronyProjektanta stan = StanNieruszony();
        stan.remove(u"itemv4"_s);
        // Another field has to change, because without a change the save writes nothing and the
        // test would prove nothing about the missing block.
        stan[u"itemv1"_s].lewo = u"31mm"_s;
        // The XML is kept as bytes, since a handle would follow later changes of the field.
        const QByteArray dopisek = PoleDanych(szablon, 0, 3).Xml();
        QVERIFY(Zapisz(stan));
        QCOMPARE(PoleDanych(szablon, 0, 3).Xml(), dopisek);
        QVERIFY(!ZapiszStroneProjektanta(Strona1(), 0, {}, MiaryStale));
    }

    void stanZJson()
    {
        QJsonObject pole;
        pole.insert(u"id"_s, u"itemv2"_s);
        // The keys are the names of the style properties in the browser, and the id becomes the
        // key of the map.
        pole.insert(u"left"_s, u"1mm"_s);
        pole.insert(u"letterSpacing"_s, u"-2px"_s);
        pole.insert(u"html"_s, u"a"_s);
        pole.insert(u"htmlPoczatkowy"_s, u"b"_s);
        const QJsonArray json { pole };
        const StanStronyProjektanta stan = StanStronyZJson(json);
        QCOMPARE(stan.size(), 1);
        QCOMPARE(stan[u"itemv2"_s].lewo, u"1mm"_s);
        QCOMPARE(stan[u"itemv2"_s].odstepLiter, u"-2px"_s);
        QCOMPARE(stan[u"itemv2"_s].html, u"a"_s);
        QCOMPARE(stan[u"itemv2"_s].htmlPoczatkowy, u"b"_s);
    }

    void niezgodnoscUkladow()
    {
        // The first field of the second page loses its record for the third layout, which leaves
        // two records for three layouts.
        PoleDanych(szablon, 1, 0).Dziecko(2).Usun();
        const QString opis = NiezgodnoscUkladow(szablon);
        // Page and field are counted from zero in the message, so the second page is PAGE 1.
        QVERIFY(opis.contains(u"PAGE 1 VARIABLE FIELD 0: 2 LAYF for 3 LAYL"_s));
        // A single line break means that the one mismatch was reported once and no other field was
        // named.
        QCOMPARE(opis.count(u'\n'), 1);
    }
};

TERVINA_TEST_MAIN_GUI(TestProjektantZapis)
#include "tst_projektantzapis.moc"
