/*
 * The values behind the field properties dialog are checked on their way in and out.
 * ZbierzWlasciwosci() merges the styles of the selected fields into one WlasciwosciPol, whose
 * "okreslone" flags tell which values are common to all of them. ZastosujWlasciwosci() reads the
 * same flags to decide what to change in a block on the page, and ZapiszTypIRozmiar() stores the
 * type and size in the template. The remaining tests cover the smaller rules these steps use:
 * paired types, valid sizes and the choice of visible fields.
 */
#include "szablonprojektanta.h"

#include "documents/projektant/wlasciwoscipol.h"
#include "documents/szablony/szablon.h"

using namespace Qt::StringLiterals;

namespace {

// Members not passed stay empty, which stands for a style the browser does not report, such as no
// bold or no indent.
PoleStronyProjektanta Pole(const QString& rodzina, const QString& rozmiar, const QString& odstep,
    const QString& grubosc = {}, const QString& wciecie = {})
{
    PoleStronyProjektanta p;
    p.rodzina = rodzina;
    p.rozmiar = rozmiar;
    p.odstepLiter = odstep;
    p.grubosc = grubosc;
    p.wciecie = wciecie;
    return p;
}

} // namespace

class TestWlasciwosciPol : public QObject {
    Q_OBJECT
private slots:
    void JednoPole();
    void RozneCzcionkiTenSamRozmiar();
    void RozneAtrybuty();
    void CzcionkaJakoNapisCss();
    void Pary_data();
    void Pary();
    void Rozmiar_data();
    void Rozmiar();
    void RozmiarZDialogu_data();
    void RozmiarZDialogu();
    void Zastosowanie_data();
    void Zastosowanie();
    void Zaznaczone_data();
    void Zaznaczone();
    void TypIRozmiar_data();
    void TypIRozmiar();
};

void TestWlasciwosciPol::JednoPole()
{
    PoleStronyProjektanta p = Pole(u"\"Times New Roman\""_s, u"12pt"_s, u"-2px"_s, u"bold"_s, u"5mm"_s);
    p.interlinia = u"6mm"_s;
    p.kroj = u"italic"_s;
    const WlasciwosciPol w = ZbierzWlasciwosci({ p });
    QCOMPARE(w.czcionka, u"Times New Roman"_s);
    // Size and spacing are joined into the stored form with the sign of the spacing turned: 12pt
    // and -2px give 12|2.
    QCOMPARE(w.rozmiar, u"12|2"_s);
    QCOMPARE(w.wciecie, u"5"_s);
    QCOMPARE(w.interlinia, u"6"_s);
    QVERIFY(w.pogrubienie && w.kursywa && !w.podkreslenie);
    // A single field agrees with itself, so every flag is set. Underline is determined too, with
    // the value false.
    const WlasciwosciPol::Okreslone o = w.okreslone;
    QVERIFY(
        o.czcionka && o.rozmiar && o.pogrubienie && o.kursywa && o.podkreslenie && o.wciecie && o.interlinia);
}

void TestWlasciwosciPol::RozneCzcionkiTenSamRozmiar()
{
    const WlasciwosciPol w
        = ZbierzWlasciwosci({ Pole(u"Arial"_s, u"10pt"_s, {}), Pole(u"Times"_s, u"10pt"_s, {}) });
    QVERIFY(!w.okreslone.czcionka);
    QVERIFY(w.okreslone.rozmiar);
    // Without a reported spacing the size has no bar and no second number.
    QCOMPARE(w.rozmiar, u"10"_s);
}

void TestWlasciwosciPol::RozneAtrybuty()
{
    // The fields differ in three ways: the second has another spacing, only the first is bold, and
    // the third lacks the indent. One field that differs is enough to clear a flag.
    const WlasciwosciPol w = ZbierzWlasciwosci({ Pole(u"Arial"_s, u"10pt"_s, u"0px"_s, u"bold"_s, u"5mm"_s),
        Pole(u"Arial"_s, u"10pt"_s, u"-1px"_s, {}, u"5mm"_s), Pole(u"Arial"_s, u"10pt"_s, u"0px"_s) });
    QVERIFY(w.okreslone.czcionka);
    // The point size is 10 in all three, but spacing is part of the size, so the size counts as
    // different.
    QVERIFY(!w.okreslone.rozmiar);
    QVERIFY(!w.okreslone.pogrubienie);
    QVERIFY(!w.okreslone.wciecie);
    // No field is italic, and agreeing on "no" determines the value just as agreeing on "yes"
    // does.
    QVERIFY(w.okreslone.kursywa);
}

// The browser writes a family whose name holds quotes or backslashes as an
// escaped CSS string; the dialog shows the name the template keeps, as the
// save writes it back.
void TestWlasciwosciPol::CzcionkaJakoNapisCss()
{
    const WlasciwosciPol w = ZbierzWlasciwosci({ Pole(u"\"Font \\\"X\\\" \\\\ 2\""_s, u"10pt"_s, {}) });
    QCOMPARE(w.czcionka, u"Font \"X\" \\ 2"_s);
}

void TestWlasciwosciPol::Pary_data()
{
    // "wspolny" and "osobny" are the types expected when the shared or the per-person choice is
    // made. Either member of a pair leads to the same two results: 5 and 6 both give 5 when shared
    // and 6 per person.
    QTest::addColumn<int>("typ");
    QTest::addColumn<bool>("zPary");
    QTest::addColumn<bool>("naOsobe");
    QTest::addColumn<int>("wspolny");
    QTest::addColumn<int>("osobny");
    QTest::newRow("2") << 2 << true << false << 2 << 3;
    QTest::newRow("3") << 3 << true << true << 2 << 3;
    QTest::newRow("5") << 5 << true << false << 5 << 6;
    QTest::newRow("6") << 6 << true << true << 5 << 6;
    QTest::newRow("8") << 8 << true << false << 8 << 9;
    QTest::newRow("9") << 9 << true << true << 8 << 9;
    // From 30 on, the pair is a number and its negative, and the negative one is per person.
    QTest::newRow("30") << 30 << true << false << 30 << -30;
    QTest::newRow("-30") << -30 << true << true << 30 << -30;
    QTest::newRow("-31") << -31 << true << true << 31 << -31;
    // A type outside the pairs ignores the choice and returns itself, and it counts as per person.
    QTest::newRow("4") << 4 << false << true << 4 << 4;
    QTest::newRow("10") << 10 << false << true << 10 << 10;
    QTest::newRow("32") << 32 << false << true << 32 << 32;
}

void TestWlasciwosciPol::Pary()
{
    QFETCH(int, typ);
    QFETCH(bool, zPary);
    QFETCH(bool, naOsobe);
    QFETCH(int, wspolny);
    QFETCH(int, osobny);
    QCOMPARE(TypZPary(typ), zPary);
    QCOMPARE(TypNaOsobe(typ), naOsobe);
    QCOMPARE(TypDlaWyboru(typ, false), wspolny);
    QCOMPARE(TypDlaWyboru(typ, true), osobny);
}

void TestWlasciwosciPol::Rozmiar_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("poprawny");
    QTest::newRow("całkowity") << u"12"_s << true;
    // A comma is accepted as the decimal sign; zero and negative sizes are refused.
    QTest::newRow("przecinek") << u"10,5"_s << true;
    QTest::newRow("zero") << u"0"_s << false;
    QTest::newRow("ujemny") << u"-3"_s << false;
    QTest::newRow("tekst") << u"duży"_s << false;
}

void TestWlasciwosciPol::Rozmiar()
{
    QFETCH(QString, tekst);
    QFETCH(bool, poprawny);
    QCOMPARE(RozmiarCzcionkiPoprawny(tekst), poprawny);
}

void TestWlasciwosciPol::RozmiarZDialogu_data()
{
    QTest::addColumn<QString>("rozmiar");
    QTest::addColumn<QString>("zageszczenie");
    QTest::addColumn<QString>("wynik");
    QTest::newRow("z zagęszczeniem") << u"12"_s << u"2"_s << u"12|2"_s;
    // The comma becomes a point in the stored form, and a negative number keeps its sign after the
    // bar.
    QTest::newRow("rozstrzelony") << u"10,5"_s << u"-1"_s << u"10.5|-1"_s;
    // A zero adds no bar. A number too large, a text that is no number and an empty box are
    // treated in the same way, so the size alone remains.
    QTest::newRow("zero") << u"12"_s << u"0"_s << u"12"_s;
    QTest::newRow("za duże") << u"12"_s << u"25"_s << u"12"_s;
    QTest::newRow("nie liczba") << u"12"_s << u"x"_s << u"12"_s;
    QTest::newRow("puste") << u"12"_s << QString() << u"12"_s;
}

void TestWlasciwosciPol::RozmiarZDialogu()
{
    QFETCH(QString, rozmiar);
    QFETCH(QString, zageszczenie);
    QFETCH(QString, wynik);
    // The test slot has the same name as the function under test and hides it, so the call needs
    // the global scope.
    QCOMPARE(::RozmiarZDialogu(rozmiar, zageszczenie), wynik);
}

// With the fixed metrics Arial 12 rises 3.6537 mm; 10|2 is measured as 8
// points: 2.4537 mm up, 3.6 mm high; Times New Roman rises 0.1 mm more.
// Lines of 9 mm about Arial 12, 5.4 mm high, start 1.8 mm higher.
void TestWlasciwosciPol::Zastosowanie_data()
{
    QTest::addColumn<QString>("zmiana");
    QTest::addColumn<QString>("gora");
    QTest::addColumn<QString>("wysokosc");
    QTest::addColumn<QString>("margines");
    QTest::addColumn<QString>("przyciecie");
    // The baseline must stay where it was. It lies at 20 + 3.65 = 23.65 mm, and the smaller ascent
    // puts the top at 23.65 - 2.45 = 21.20 mm. The height changes as well, so a new clip of 100 by
    // 3.60 mm is expected.
    QTest::newRow("rozmiar") << u"rozmiar"_s << u"21.20mm"_s << u"3.60mm"_s << QString()
                             << u"rect (0mm 100mm 3.60mm 0mm)"_s;
    // Only the ascent grows, by 0.1 mm, so the box moves up to 19.90 mm and keeps its height and
    // clip.
    QTest::newRow("czcionka") << u"czcionka"_s << u"19.90mm"_s << u"6mm"_s << QString() << QString();
    // The top stays at 20.00 mm and the margin alone shifts the text: (5.4 - 9) / 2 = -1.80 mm.
    QTest::newRow("interlinia") << u"interlinia"_s << u"20.00mm"_s << u"6mm"_s << u"-1.80mm"_s << QString();
}

void TestWlasciwosciPol::Zastosowanie()
{
    QFETCH(QString, zmiana);
    QFETCH(QString, gora);
    QFETCH(QString, wysokosc);
    QFETCH(QString, margines);
    QFETCH(QString, przyciecie);
    BlokPola blok;
    blok.styl = Pole(u"Arial"_s, u"12pt"_s, u"0px"_s, u"bold"_s);
    blok.styl.gora = u"20mm"_s;
    blok.styl.szerokosc = u"100mm"_s;
    blok.styl.wysokosc = u"6mm"_s;
    WlasciwosciPol w;
    // The flags are set by position: font first, size second, line height last. The four between
    // them are false in every row.
    w.okreslone = { zmiana == u"czcionka"_s, zmiana == u"rozmiar"_s, false, false, false, false,
        zmiana == u"interlinia"_s };
    // All three values are filled in for every row, so that only the flags can decide which of
    // them is applied.
    w.czcionka = u"Times New Roman"_s;
    w.rozmiar = u"10|2"_s;
    w.interlinia = u"9"_s;

    const BlokPola b = ZastosujWlasciwosci(blok, w, MiaryStale);
    QCOMPARE(b.styl.gora, gora);
    QCOMPARE(b.styl.wysokosc, wysokosc);
    QCOMPARE(b.marginesGorny, margines);
    QCOMPARE(b.przyciecie, przyciecie);
    // An undetermined bold box clears the bold of every field.
    QCOMPARE(b.styl.grubosc, QString());
    if (zmiana == u"rozmiar"_s) {
        // The stored form 10|2 is split again into a point size and a negative spacing in pixels.
        QCOMPARE(b.styl.rozmiar, u"10pt"_s);
        QCOMPARE(b.styl.odstepLiter, u"-2px"_s);
        QCOMPARE(b.wysokoscZaznaczenia, u"3.60"_s);
    }
}

// itemv3 is hidden in layout A (position 0) only; ids that name no field
// of the page are passed over.
void TestWlasciwosciPol::Zaznaczone_data()
{
    QTest::addColumn<int>("uklad");
    QTest::addColumn<QStringList>("zaznaczone");
    QTest::addColumn<QList<int>>("pola");
    // The ids are out of order on purpose; the result is in the order of the page and counts
    // fields from zero, so itemv4 is 3.
    const QStringList trzy { u"itemv4"_s, u"itemv3"_s, u"itemv1"_s };
    QTest::newRow("ukryte pominiete") << 0 << trzy << QList<int> { 0, 3 };
    QTest::newRow("widoczne w B") << 1 << trzy << QList<int> { 0, 2, 3 };
    // One number lies beyond the fields of the page, one id belongs to a fixed text and one has no
    // number.
    QTest::newRow("obce identyfikatory")
        << 1 << QStringList { u"itemv9"_s, u"itemp1"_s, u"itemv"_s } << QList<int>();
}

void TestWlasciwosciPol::Zaznaczone()
{
    QFETCH(int, uklad);
    QFETCH(QStringList, zaznaczone);
    QFETCH(QList<int>, pola);
    const XmlDokument dokument = SzablonTestowy();
    QCOMPARE(PolaZaznaczone(Wezly(dokument).Strony.Dziecko(0), uklad, zaznaczone), pola);
}

// The free text (itemv4, type 6, size "12") in layout B.
void TestWlasciwosciPol::TypIRozmiar_data()
{
    // -1 for no choice to make, else whether per person.
    QTest::addColumn<int>("naOsobe");
    QTest::addColumn<bool>("rozmiarOkreslony");
    QTest::addColumn<QString>("rozmiar");
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QString>("s");
    QTest::addColumn<bool>("zmiana");
    // Type 6 becomes its shared partner 5. The size is not determined, so the 14 is ignored and 12
    // stays.
    QTest::newRow("wspolny") << 0 << false << u"14"_s << u"5"_s << u"12"_s << true;
    QTest::newRow("bez wyboru typu") << -1 << true << u"12|2"_s << u"6"_s << u"12|2"_s << true;
    // The choice and the size equal what is stored, so the call reports no change.
    QTest::newRow("nic nowego") << 1 << true << u"12"_s << u"6"_s << u"12"_s << false;
}

void TestWlasciwosciPol::TypIRozmiar()
{
    QFETCH(int, naOsobe);
    QFETCH(bool, rozmiarOkreslony);
    QFETCH(QString, rozmiar);
    QFETCH(QString, typ);
    QFETCH(QString, s);
    QFETCH(bool, zmiana);
    const XmlDokument dokument = SzablonTestowy();
    // The document is const but its nodes are handles, so the field can still be written through
    // them.
    const XmlWezel pole = PolaDanych(Wezly(dokument).Strony.Dziecko(0)).Dziecko(3);
    WlasciwosciPol w;
    w.rozmiar = rozmiar;
    w.okreslone.rozmiar = rozmiarOkreslony;
    // A negative number in the row stands for a dialog that offered no choice of type; the type
    // then stays as it is.
    QCOMPARE(ZapiszTypIRozmiar(pole, 1, w, naOsobe < 0 ? std::nullopt : std::optional(naOsobe == 1)), zmiana);
    QCOMPARE(pole.Atrybut(u"type"_s), typ);
    QCOMPARE(UkladElementu(pole, 1).Atrybut(u"s"_s), s);
    // The other layouts keep their size.
    QCOMPARE(UkladElementu(pole, 0).Atrybut(u"s"_s), u"12"_s);
}

TERVINA_TEST_MAIN(TestWlasciwosciPol)
#include "tst_wlasciwoscipol.moc"
