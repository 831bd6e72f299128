/*
 * Checks reading a template's XML and the rules for its field types. Most tests parse the text
 * built by SwiadectwoTestowe::Tekst, take nodes from Wezly or PolaTypu, and follow them to a
 * layout, a page caption or a person's value. The others feed tables of plain values to the
 * parsers of sizes, lengths, picture names and assignment codes, or to the functions that classify
 * a type. Many rows hold broken or missing input, where the expected answer is a null node, zero
 * or an empty text instead of a failure.
 */
#include "../swiadectwotestowe.h"
#include "testsrodowisko.h"

#include "documents/szablony/szablon.h"
#include "documents/szablony/typypol.h"

class TestSzablon : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wezly();
    void uklady_data();
    void uklady();
    void ukladPola();
    void ukladUkryty();
    void rozmiarPisma_data();
    void rozmiarPisma();
    void dlugosc_data();
    void dlugosc();
    void podpisyStron();
    void obrazGalerii_data();
    void obrazGalerii();
    void polaTypu();
    void wartoscPola();
    void nazwyTypow_data();
    void nazwyTypow();
    void wspolne_data();
    void wspolne();
    void pary_data();
    void pary();
    void kodyPrzydzialu_data();
    void kodyPrzydzialu();
    void tekstPrzydzialu();
};

namespace {

XmlDokument Dokument(const QString& xml = SwiadectwoTestowe::Tekst())
{
    XmlDokument d;
    // The QtTest check macros return from the calling function without a value, so they cannot be
    // used in one that returns a document; a fixture that does not parse ends the program instead.
    if (!d.WczytajTekst(xml))
        qFatal("fixture");
    return d;
}

} // namespace

void TestSzablon::wezly()
{
    const XmlDokument d = Dokument();
    const WezlySzablonu w = Wezly(d);
    QCOMPARE(w.Dokument.Nazwa(), u"DOCUMENT"_s);
    QCOMPARE(w.Uklady.Nazwa(), u"LAYOUTLIST"_s);
    QCOMPARE(w.Strony.Nazwa(), u"PAGES"_s);
    QCOMPARE(w.Strony.LiczbaDzieci(), 2);
    // A template has no persons.
    QVERIFY(!w.Osoby);
    // An empty document gives null nodes, so a caller can test the node itself before going on.
    QVERIFY(!Wezly(XmlDokument()).Dokument);
}

// Ids are compared as numbers: 1..9 complete, 10 and up printing houses
// standing for id % 10.
void TestSzablon::uklady_data()
{
    QTest::addColumn<QString>("uklady");
    QTest::addColumn<QStringList>("pelne");
    QTest::addColumn<QList<int>>("dla");
    // Each layout's text carries its own id, which lets the expected names show exactly which
    // layouts were picked. Both places marked %1 are filled by the one argument.
    const auto l = [](const QString& id) { return u"<LAYL id=\"%1\">u%1</LAYL>"_s.arg(id); };
    QTest::newRow("jeden i drukarnia")
        << l(u"1"_s) + l(u"11"_s) << QStringList { u"u1"_s } << QList<int> { 1, 1 };
    // The last digit decides: 11 and 21 stand for layout 1, 12 and 22 for layout 2, and the
    // complete ones stand for themselves.
    QTest::newRow("dwa i dwie drukarnie")
        << l(u"1"_s) + l(u"2"_s) + l(u"11"_s) + l(u"12"_s) + l(u"21"_s) + l(u"22"_s)
        << QStringList { u"u1"_s, u"u2"_s } << QList<int> { 1, 2, 1, 2, 1, 2 };
    // A printing house still yields a number when the complete layout it stands for is not in the
    // list.
    QTest::newRow("tylko drukarnie") << l(u"11"_s) + l(u"12"_s) << QStringList() << QList<int> { 1, 2 };
    // This is the boundary: 9 is the last complete id, while 10 is already a printing house and 10
    // % 10 gives 0, which is no layout.
    QTest::newRow("9 pełnym, 10 nie")
        << l(u"9"_s) + l(u"10"_s) << QStringList { u"u9"_s } << QList<int> { 9, 0 };
}

void TestSzablon::uklady()
{
    QFETCH(QString, uklady);
    QFETCH(QStringList, pelne);
    QFETCH(QList<int>, dla);
    // Only the layout list changes here; the fields keep their two layout children, which this
    // test does not read.
    const XmlDokument d = Dokument(SwiadectwoTestowe::Tekst({}, 0, uklady));
    QStringList nazwy;
    for (const XmlWezel& layl : UkladyPelne(d))
        nazwy.append(layl.Tekst());
    QCOMPARE(nazwy, pelne);
    QList<int> stojaDla;
    for (const XmlWezel& layl : Wezly(d).Uklady.Dzieci())
        stojaDla.append(UkladPelnyDla(IdentyfikatorUkladu(layl)));
    QCOMPARE(stojaDla, dla);
}

void TestSzablon::ukladPola()
{
    const XmlDokument d = Dokument();
    // Type 90 is taken because it is the one type the fixture gives a line height. It stands once,
    // on page 2.
    const XmlWezel pole = PolaTypu(d, 90).constFirst();
    const UkladPola u = CzytajUkladPola(UkladElementu(pole, 0));
    QVERIFY(u.Widoczny);
    QCOMPARE(u.Lewo, 20.0);
    QCOMPARE(u.Linia, 40.5);
    QCOMPARE(u.Szerokosc, 120.0);
    QCOMPARE(u.Wysokosc, 6.0);
    QCOMPARE(u.Wciecie, 0.0);
    QVERIFY(u.MaInterlinie);
    QCOMPARE(u.Interlinia, 4.5);
    // The fixture names no alignment for visible layouts, so this checks a default and not a value
    // set in Layf.
    QCOMPARE(u.Wyrownanie, u"left"_s);
    QCOMPARE(u.Czcionka, u"Arial"_s);
    // The size is kept twice: as the text written in the template and split at the bar into 11
    // points and a condensing of 1.
    QCOMPARE(u.RozmiarTekst, u"11|1"_s);
    QCOMPARE(u.Rozmiar.Punkty, 11.0);
    QCOMPARE(u.Rozmiar.Zageszczenie, 1);
    // The fixture's style text holds just the letter B, so the other two flags must stay off.
    QVERIFY(u.Pogrubienie);
    QVERIFY(!u.Kursywa);
    QVERIFY(!u.Podkreslenie);
    // The separate flag tells a field without a line height from one whose height is zero, which
    // the number alone could not do.
    QVERIFY(!CzytajUkladPola(UkladElementu(PolaTypu(d, 10).constFirst(), 0)).MaInterlinie);
}

// A hidden child may have empty geometry, and a missing one reads as
// hidden, never as a crash.
void TestSzablon::ukladUkryty()
{
    const XmlDokument d = Dokument();
    const XmlWezel pole = PolaTypu(d, 10).constFirst();
    // Layout children are taken by position: 0 is the complete layout, 1 the hidden one of the
    // printing house.
    const UkladPola ukryty = CzytajUkladPola(UkladElementu(pole, 1));
    QVERIFY(!ukryty.Widoczny);
    QCOMPARE(ukryty.Lewo, 0.0);
    QVERIFY(!ukryty.MaInterlinie);
    // The fixture has two layout children, so position 2 is past the end; it gives a null node,
    // which the reader must accept.
    QVERIFY(!UkladElementu(pole, 2));
    QVERIFY(!CzytajUkladPola(UkladElementu(pole, 2)).Widoczny);
    // The picture is the first graphic on the page and the frame the second.
    const XmlWezel obraz = GrafikiNaStronie(Wezly(d).Strony.Dziecko(0)).Dziecko(0);
    const UkladGrafiki g = CzytajUkladGrafiki(UkladElementu(obraz, 0));
    QVERIFY(g.Widoczny);
    QCOMPARE(g.Lewo, 95.0);
    QCOMPARE(g.Gora, 10.0);
    QCOMPARE(g.Szerokosc, 20.0);
    QCOMPARE(g.Wysokosc, 24.0);
    QVERIFY(!CzytajUkladGrafiki(UkladElementu(obraz, 1)).Widoczny);
}

void TestSzablon::rozmiarPisma_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<double>("punkty");
    QTest::addColumn<int>("zageszczenie");
    QTest::newRow("sam rozmiar") << u"12"_s << 12.0 << 0;
    QTest::newRow("ułamek") << u"10.5"_s << 10.5 << 0;
    QTest::newRow("zero po kresce") << u"12|0"_s << 12.0 << 0;
    QTest::newRow("bliżej") << u"12|2"_s << 12.0 << 2;
    // The sign survives parsing: a positive number sets letters closer, a negative one further
    // apart.
    QTest::newRow("dalej") << u"12|-2"_s << 12.0 << -2;
    QTest::newRow("puste") << QString() << 0.0 << 0;
    // A bad part after the bar costs only the condensing; the size before it is still used.
    QTest::newRow("nie liczba po kresce") << u"9|x"_s << 9.0 << 0;
}

void TestSzablon::rozmiarPisma()
{
    QFETCH(QString, s);
    QFETCH(double, punkty);
    QFETCH(int, zageszczenie);
    // The two numbers stay apart here, so "12|2" gives 12 and 2, whereas RozmiarDoPomiaru joins
    // them into 10.
    const RozmiarPisma r = ParsujRozmiarPisma(s);
    QCOMPARE(r.Punkty, punkty);
    QCOMPARE(r.Zageszczenie, zageszczenie);
}

void TestSzablon::dlugosc_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<double>("mm");
    QTest::newRow("całe") << u"210"_s << 210.0;
    QTest::newRow("kropka") << u"12.5"_s << 12.5;
    QTest::newRow("dwa miejsca") << u"40.25"_s << 40.25;
    QTest::newRow("puste") << QString() << 0.0;
    QTest::newRow("nie liczba") << u"dziesięć"_s << 0.0;
    // The whole text has to be a number. A unit makes the length 0 and not 10.
    QTest::newRow("z jednostką") << u"10mm"_s << 0.0;
}

void TestSzablon::dlugosc()
{
    QFETCH(QString, tekst);
    QFETCH(double, mm);
    QCOMPARE(DlugoscMm(tekst), mm);
}

void TestSzablon::podpisyStron()
{
    const XmlDokument d = Dokument();
    QCOMPARE(PodpisStrony(Wezly(d).Strony.Dziecko(0), 0), u"Strona tytułowa"_s);
    // A page without a name is captioned with its position plus one, so position 1 gives "2".
    QCOMPARE(PodpisStrony(Wezly(d).Strony.Dziecko(1), 1), u"2"_s);
    // Here the attribute is present but empty, and the caption must fall back to the number in the
    // same way as for a page without it.
    const XmlDokument pusta
        = Dokument(SwiadectwoTestowe::Tekst().replace(u"pgname=\"Strona tytułowa\""_s, u"pgname=\"\""_s));
    QCOMPARE(PodpisStrony(Wezly(pusta).Strony.Dziecko(0), 0), u"1"_s);
}

// A picture name is the template author's text: it stays inside the
// gallery or it is not shown.
void TestSzablon::obrazGalerii_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("plik");
    const QString g = u"/dane/Galeria/"_s;
    QTest::newRow("nazwa") << u"godlo.png"_s << g + u"godlo.png"_s;
    QTest::newRow("podkatalog") << u"herby/orzel.png"_s << g + u"herby/orzel.png"_s;
    // Two dots within a longer name are no step upwards, so the path has to be judged part by part
    // and not searched for "..".
    QTest::newRow("kropka w nazwie") << u"a..b.png"_s << g + u"a..b.png"_s;
    QTest::newRow("w górę") << u"../Szablony/x.png"_s << QString();
    // The first ".." only leaves "herby"; the second one leaves the gallery.
    QTest::newRow("w górę w środku") << u"herby/../../x.png"_s << QString();
    QTest::newRow("bezwzględna") << u"/etc/passwd"_s << QString();
    // Drive letters and backslashes have a meaning only on Windows, but such names are refused on
    // every system, so a template behaves the same everywhere.
    QTest::newRow("napęd") << u"C:/obraz.png"_s << QString();
    QTest::newRow("ukośnik wsteczny") << u"..\\x.png"_s << QString();
    // An empty name must not turn into the path of the gallery folder itself.
    QTest::newRow("pusta") << QString() << QString();
}

void TestSzablon::obrazGalerii()
{
    QFETCH(QString, nazwa);
    QFETCH(QString, plik);
    QCOMPARE(PlikObrazuGalerii(u"/dane/Galeria/"_s, nazwa), plik);
}

void TestSzablon::polaTypu()
{
    const XmlDokument d = Dokument();
    // Type 10 stands on both pages, in document order.
    const QList<XmlWezel> imiona = PolaTypu(d, 10);
    QCOMPARE(imiona.size(), 2);
    // The page is two levels above a field, with the list of fields between them.
    QCOMPARE(imiona.at(0).Rodzic().Rodzic().Atrybut(u"number"_s), u"1"_s);
    QCOMPARE(imiona.at(1).Rodzic().Rodzic().Atrybut(u"number"_s), u"2"_s);
    // A negative type is a type of its own: -31 must not be found as 31 or the other way round.
    QCOMPARE(PolaTypu(d, -31).size(), 1);
    QCOMPARE(TypPola(PolaTypu(d, -31).constFirst()), -31);
    // Fixed texts are no data fields, whatever their type.
    QVERIFY(PolaTypu(d, 0).isEmpty());
    // Type 71 is absent from the fixture unless a test asks for it, while 73 stands on page 1.
    QVERIFY(!MaPoleTypu(d, 71));
    QVERIFY(MaPoleTypu(d, 73));
    QVERIFY(PolaTypu(XmlDokument(), 10).isEmpty());
}

void TestSzablon::wartoscPola()
{
    // One person is put in by hand: page 1 has no values at all and page 2 has two, fewer than its
    // fields, so both the found and the missing case can be tried.
    XmlDokument d = Dokument(SwiadectwoTestowe::Tekst().replace(u"</CLASSES>"_s,
        u"</CLASSES><PEOPLE><PERSON id=\"1\" desc=\"\" nr=\"\" sex=\"\" prom=\"\"><PG number=\"1\"/>"
        u"<PG number=\"2\"><FIELDV>a</FIELDV><FIELDV>b</FIELDV></PG></PERSON></PEOPLE><NOTES/>"_s));
    const XmlWezel osoby = Wezly(d).Osoby;
    // Values have no type of their own and are matched by page and position. Type 90 is the second
    // field of page 2, so it gets the second value, "b".
    QCOMPARE(WartoscPola(osoby, 0, PolaTypu(d, 90).constFirst()).Tekst(), u"b"_s);
    // A person, page or value that is missing gives nothing.
    QVERIFY(!WartoscPola(osoby, 0, PolaTypu(d, 11).constFirst()));
    QVERIFY(!WartoscPola(osoby, 1, PolaTypu(d, 90).constFirst()));
    QVERIFY(!WartoscPola(osoby, 0, XmlWezel()));
    // The text goes to each field of type 10 that has a value node. Page 2 has one and takes
    // "Jan"; page 1 has none, and none is created. The node taken earlier sees the change, since
    // it refers to the same document.
    UstawPolaTypu(d, 0, 10, u"Jan"_s);
    QCOMPARE(WartoscPola(osoby, 0, PolaTypu(d, 10).at(1)).Tekst(), u"Jan"_s);
    QVERIFY(!WartoscPola(osoby, 0, PolaTypu(d, 10).at(0)));
    // Writing for a person who is not there must not add one.
    UstawPolaTypu(d, 3, 10, u"nikt"_s);
    QCOMPARE(osoby.LiczbaDzieci(), 1);
}

void TestSzablon::nazwyTypow_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("nazwa");
    QTest::newRow("10") << 10 << u"Imiona i nazwisko"_s;
    QTest::newRow("14") << 14 << u"Urodzon[a/y] w[e]"_s;
    QTest::newRow("19") << 19 << u"Promocja (ę/i)"_s;
    QTest::newRow("61") << 61 << u"Adn. o upośl."_s;
    QTest::newRow("73") << 73 << u"Data urodzenia (d miesiąca rrrr r.)"_s;
    QTest::newRow("93") << 93 << u"Ocena opisowa z zajęć dodatkowych"_s;
    // The names of school subjects run from 100 to 124; the rows pin both ends and the first
    // number after them.
    QTest::newRow("pierwszy przedmiot") << 100 << u"zachowanie"_s;
    QTest::newRow("101") << 101 << u"religia/etyka"_s;
    QTest::newRow("ostatni przedmiot") << 124 << u"przysposobienie do życia w rodzinie"_s;
    QTest::newRow("za ostatnim") << 125 << QString();
    QTest::newRow("wspólny") << 2 << QString();
    QTest::newRow("ujemny") << -10 << QString();
    // An empty name is a valid answer, given also for types that do occur as fields, such as 60
    // and 2.
    QTest::newRow("duplikat") << 60 << QString();
}

void TestSzablon::nazwyTypow()
{
    QFETCH(int, typ);
    QFETCH(QString, nazwa);
    QCOMPARE(NazwaPolaDokumentu(typ), nazwa);
}

void TestSzablon::wspolne_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<bool>("wspolny");
    QTest::addColumn<bool>("przejmowany");
    QTest::newRow("2") << 2 << true << true;
    QTest::newRow("3") << 3 << false << false;
    // Being shared does not mean being taken over: type 5 is the row where the two answers differ.
    // No row has a type that is taken over without being shared.
    QTest::newRow("5 wspólny, lecz pusty u nowej") << 5 << true << false;
    QTest::newRow("19") << 19 << false << false;
    QTest::newRow("20") << 20 << true << true;
    QTest::newRow("31") << 31 << true << true;
    QTest::newRow("32") << 32 << false << false;
    QTest::newRow("-31") << -31 << false << false;
    QTest::newRow("8") << 8 << false << false;
}

void TestSzablon::wspolne()
{
    QFETCH(int, typ);
    QFETCH(bool, wspolny);
    QFETCH(bool, przejmowany);
    QCOMPARE(TypWspolny(typ), wspolny);
    QCOMPARE(TypPrzejmowanyOdPierwszej(typ), przejmowany);
}

void TestSzablon::pary_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<int>("para");
    QTest::addColumn<bool>("dopisek");
    QTest::addColumn<bool>("wprost");
    // Pairs work in both directions: 2 with 3, 5 with 6, 8 with 9, and in the rows with 29 and 31
    // a number with its own negative.
    QTest::newRow("2") << 2 << 3 << false << false;
    QTest::newRow("3") << 3 << 2 << false << false;
    QTest::newRow("5") << 5 << 6 << true << true;
    QTest::newRow("6") << 6 << 5 << true << true;
    QTest::newRow("8") << 8 << 9 << false << true;
    QTest::newRow("9") << 9 << 8 << false << true;
    QTest::newRow("29") << 29 << -29 << false << false;
    QTest::newRow("-31") << -31 << 31 << false << false;
    // Zero means no pair. It cannot be mistaken for a field, as type 0 belongs to fixed texts.
    QTest::newRow("28") << 28 << 0 << false << false;
    QTest::newRow("61") << 61 << 0 << false << true;
}

void TestSzablon::pary()
{
    QFETCH(int, typ);
    QFETCH(int, para);
    QFETCH(bool, dopisek);
    QFETCH(bool, wprost);
    QCOMPARE(TypPary(typ), para);
    QCOMPARE(TypDopisku(typ), dopisek);
    QCOMPARE(TypDrukowanyWprost(typ), wprost);
}

void TestSzablon::kodyPrzydzialu_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("wezlow");
    QTest::addColumn<QList<int>>("kody");
    QTest::newRow("cztery") << u"0|1|0|4|"_s << 4 << QList<int> { 0, 1, 0, 4 };
    // Codes missing at the end are filled with 0, so the result has as many entries as there are
    // nodes.
    QTest::newRow("krótki") << u"2|"_s << 3 << QList<int> { 2, 0, 0 };
    QTest::newRow("pusty") << QString() << 2 << QList<int> { 0, 0 };
    // A code counts only when a bar closes it, so the 2 is dropped and its node gets 0.
    QTest::newRow("bez ostatniej kreski") << u"1|2"_s << 3 << QList<int> { 1, 0, 0 };
    // A part that is no number becomes 0 but keeps its place; otherwise the 4 would move to the
    // wrong node.
    QTest::newRow("nie liczba") << u"x|4|"_s << 2 << QList<int> { 0, 4 };
    // Codes beyond the number of nodes are cut off.
    QTest::newRow("dłuższy") << u"1|1|1|"_s << 2 << QList<int> { 1, 1 };
}

void TestSzablon::kodyPrzydzialu()
{
    QFETCH(QString, tekst);
    QFETCH(int, wezlow);
    QFETCH(QList<int>, kody);
    QCOMPARE(KodyPrzydzialu(tekst, wezlow), kody);
}

void TestSzablon::tekstPrzydzialu()
{
    // The bar after the last code is required, since KodyPrzydzialu ignores a code that no bar
    // closes.
    QCOMPARE(TekstPrzydzialu({ 0, 1, 0, 4 }), u"0|1|0|4|"_s);
    QCOMPARE(TekstPrzydzialu({}), QString());
    // For the three types that have a code, going to the code and back must return the same type.
    for (int typ : { 90, 91, 93 })
        QCOMPARE(TypPolaKodu(KodPrzydzialu(typ)), typ);
    QCOMPARE(KodPrzydzialu(92), 0);
    // Code 3 falls in the gap left by type 92, which has no code, and 5 is past the last one. Both
    // give 0, no field.
    QCOMPARE(TypPolaKodu(3), 0);
    QCOMPARE(TypPolaKodu(5), 0);
}

TERVINA_TEST_MAIN(TestSzablon)
#include "tst_szablon.moc"
