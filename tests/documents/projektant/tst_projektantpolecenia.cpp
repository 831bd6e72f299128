/*
 * Runs the designer's commands on the test template and checks the resulting XML: adding, renaming
 * and removing printing houses, text fields and page backgrounds. Every field and picture holds
 * one layout per entry of the layout list, matched by position, so after most changes
 * NiezgodnoscUkladow must return an empty string. Commands return whether they changed anything,
 * and a refused one has to leave the document alone. Tests that change a document load a fresh
 * template, so their order does not matter.
 */
#include "szablonprojektanta.h"

#include "core/xml/prototypy.h"
#include "documents/projektant/projektantpolecenia.h"
#include "documents/szablony/szablon.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// Ids in list order. A complete layout has a single digit; a printing house puts its own number in
// front, so 21 and 22 are house 2 standing for the complete layouts 1 and 2.
QStringList Identyfikatory(const XmlDokument& dokument)
{
    QStringList ids;
    for (const XmlWezel& layl : Wezly(dokument).Uklady.Dzieci())
        ids << layl.Atrybut(u"id"_s);
    return ids;
}

// Pages are counted from 0 here, while the number attribute of a person's page starts at 1.
XmlWezel Strona(const XmlDokument& dokument, int strona) { return Wezly(dokument).Strony.Dziecko(strona); }

// Three persons with a value for every data field of both pages.
void DodajOsoby(XmlDokument& dokument)
{
    XmlWezel osoby = dokument.Korzen().DodajDziecko(dokument.UtworzElement(u"PEOPLE"_s));
    for (int o = 0; o < 3; ++o) {
        XmlWezel person = osoby.DodajDziecko(KopiaPrototypu(dokument, PrototypSzablonu::PERSON));
        for (int s = 0; s < 2; ++s) {
            XmlWezel pg = person.DodajDziecko(KopiaPrototypu(dokument, PrototypSzablonu::PG));
            pg.UstawAtrybut(u"number"_s, QString::number(s + 1));
            // The text carries the field's index, w0 to w3 on the first page and w0 on the second,
            // so that after a removal it shows which value went.
            for (int f = 0; f < PolaDanych(Strona(dokument, s)).LiczbaDzieci(); ++f)
                pg.DodajDziecko(KopiaPrototypu(dokument, PrototypSzablonu::FIELDV))
                    .UstawTekst(u"w%1"_s.arg(f));
        }
    }
}

// Counts values page by page within each person. Three persons on two pages give six numbers, at
// the start 4, 1, 4, 1, 4, 1.
QList<int> LiczbyWartosci(const XmlDokument& dokument)
{
    QList<int> liczby;
    for (const XmlWezel& person : Wezly(dokument).Osoby.Dzieci())
        for (const XmlWezel& pg : person.Dzieci())
            liczby << pg.LiczbaDzieci();
    return liczby;
}

} // namespace

class TestProjektantPolecenia : public QObject {
    Q_OBJECT
private slots:
    void NowaDrukarniaStajePoOstatniej();
    void NowaDrukarniaBezDrukarniZaczynaOdJedynki();
    void NowaDrukarniaBezUkladowKompletnych();
    void IdentyfikatoryNiePowtarzajaSie();
    void ZmianaNazwyObejmujeCalaDrukarnie_data();
    void ZmianaNazwyObejmujeCalaDrukarnie();
    void UkladKompletnyNieJestDrukarnia_data();
    void UkladKompletnyNieJestDrukarnia();
    void NowePoleTekstowe();
    void UsunieciePolaZWartosciami();
    void PierwszeTloDrukarni();
    void UsuniecieTlaWidocznegoGdzieIndziej();
    void UsuniecieTlaTylkoTegoUkladu();
    void WymiarTla_data();
    void WymiarTla();
};

// X with id 12 already uses house number 1, so the new house gets number 2, ids 21 and 22, and
// stands after X at positions 3 and 4.
void TestProjektantPolecenia::NowaDrukarniaStajePoOstatniej()
{
    XmlDokument dokument = SzablonTestowy();
    QVERIFY(DodajDrukarnie(dokument, u"Druk"_s));
    QCOMPARE(NiezgodnoscUkladow(dokument), QString());
    QCOMPARE(Identyfikatory(dokument), (QStringList { u"1"_s, u"2"_s, u"12"_s, u"21"_s, u"22"_s }));
    QCOMPARE(PodpisyUkladow(Wezly(dokument).Uklady).mid(3), (QStringList { u"Druk, A"_s, u"Druk, B"_s }));

    const XmlWezel page = Strona(dokument, 0);
    // Fixed texts and pictures start hidden and without a position. Data fields are copied from
    // the complete layouts: position 3 from 0 and position 4 from 1.
    for (int p = 3; p < 5; ++p) {
        QCOMPARE(StalePola(page).Dziecko(0).Dziecko(p).Xml(),
            QByteArray(R"(<LAYF vis="0" l="" t="" w="" h="" i="" lh="" al="" f="" s="" at=""/>)"));
        QCOMPARE(GrafikiNaStronie(page).Dziecko(1).Dziecko(p).Xml(),
            QByteArray(R"(<LAYG vis="0" l="" t="" w="" h=""/>)"));
        // Data fields start where the complete layout the new one stands for puts them.
        const XmlWezel field = PolaDanych(page).Dziecko(0);
        QCOMPARE(field.Dziecko(p).Xml(), field.Dziecko(p - 3).Xml());
    }
    // The copy includes visibility: the third field is hidden in A, so it is hidden in "Druk, A"
    // as well.
    QCOMPARE(PolaDanych(page).Dziecko(2).Dziecko(3).Atrybut(u"vis"_s), u"0"_s);
}

void TestProjektantPolecenia::NowaDrukarniaBezDrukarniZaczynaOdJedynki()
{
    XmlDokument dokument = SzablonTestowy();
    QVERIFY(UsunDrukarnie(dokument, 2));
    // With X gone no house number is in use and counting starts at 1; the second house below then
    // gets 2.
    QCOMPARE(NumerNowejDrukarni(dokument), 1);
    QVERIFY(DodajDrukarnie(dokument, u"Druk"_s));
    QVERIFY(DodajDrukarnie(dokument, u"Drugi"_s));
    QCOMPARE(Identyfikatory(dokument), (QStringList { u"1"_s, u"2"_s, u"11"_s, u"12"_s, u"21"_s, u"22"_s }));
    QCOMPARE(NiezgodnoscUkladow(dokument), QString());
}

void TestProjektantPolecenia::NowaDrukarniaBezUkladowKompletnych()
{
    XmlDokument dokument = SzablonTestowy();
    // With ids 11 and 13 next to X's 12, every layout belongs to a printing house. There is no
    // complete layout for a new house to stand for, so adding one is refused.
    Wezly(dokument).Uklady.Dziecko(0).UstawAtrybut(u"id"_s, u"11"_s);
    Wezly(dokument).Uklady.Dziecko(1).UstawAtrybut(u"id"_s, u"13"_s);
    const QByteArray przed = dokument.Xml();
    QVERIFY(!DodajDrukarnie(dokument, u"Druk"_s));
    QCOMPARE(dokument.Xml(), przed);
}

// A deleted printing house's number is not handed out again while a later
// one lives, so no two layouts share an id whatever the order.
void TestProjektantPolecenia::IdentyfikatoryNiePowtarzajaSie()
{
    XmlDokument dokument = SzablonTestowy();
    QVERIFY(UsunDrukarnie(dokument, 2));
    QVERIFY(DodajDrukarnie(dokument, u"P"_s)); // 11 12
    QVERIFY(DodajDrukarnie(dokument, u"Q"_s)); // 21 22
    // Naming the second layout removes both of P's layouts, and Q moves down to positions 2 and 3.
    QVERIFY(UsunDrukarnie(dokument, 3)); // P, from its second layout
    QVERIFY(DodajDrukarnie(dokument, u"R"_s));
    // R takes 3, one above the highest number still present, although 1 is free again after P.
    QCOMPARE(Identyfikatory(dokument), (QStringList { u"1"_s, u"2"_s, u"21"_s, u"22"_s, u"31"_s, u"32"_s }));
    QCOMPARE(PodpisyUkladow(Wezly(dokument).Uklady).mid(2),
        (QStringList { u"Q, A"_s, u"Q, B"_s, u"R, A"_s, u"R, B"_s }));
    QCOMPARE(NiezgodnoscUkladow(dokument), QString());
    const QStringList ids = Identyfikatory(dokument);
    // The set drops duplicates, so equal sizes mean that no id occurs twice.
    QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
}

void TestProjektantPolecenia::ZmianaNazwyObejmujeCalaDrukarnie_data()
{
    QTest::addColumn<int>("pozycja");
    QTest::newRow("pierwszy układ drukarni") << 2;
    QTest::newRow("drugi układ drukarni") << 3;
}

// Either position of the house renames both of its layouts, while the captions of the complete
// ones keep "Kompletne".
void TestProjektantPolecenia::ZmianaNazwyObejmujeCalaDrukarnie()
{
    QFETCH(int, pozycja);
    XmlDokument dokument = SzablonTestowy();
    QVERIFY(UsunDrukarnie(dokument, 2));
    QVERIFY(DodajDrukarnie(dokument, u"Druk"_s));
    QVERIFY(ZmienNazweDrukarni(dokument, pozycja, u"Nowa"_s));
    QCOMPARE(PodpisyUkladow(Wezly(dokument).Uklady),
        (QStringList { u"Kompletne, A"_s, u"Kompletne, B"_s, u"Nowa, A"_s, u"Nowa, B"_s }));
    // The name is already in place, so the command reports no change.
    QVERIFY(!ZmienNazweDrukarni(dokument, pozycja, u"Nowa"_s));
    QCOMPARE(NiezgodnoscUkladow(dokument), QString());
}

// The template has three layouts, at positions 0 to 2, so 3 is the first position past the end and
// -1 stands for no selection.
void TestProjektantPolecenia::UkladKompletnyNieJestDrukarnia_data()
{
    QTest::addColumn<int>("pozycja");
    QTest::newRow("brak wyboru") << -1;
    QTest::newRow("kompletny A") << 0;
    QTest::newRow("kompletny B") << 1;
    QTest::newRow("za listą") << 3;
}

void TestProjektantPolecenia::UkladKompletnyNieJestDrukarnia()
{
    QFETCH(int, pozycja);
    XmlDokument dokument = SzablonTestowy();
    const QByteArray przed = dokument.Xml();
    // The lookup and both commands must refuse the same positions, otherwise a complete layout
    // could be renamed or deleted as if it were a house.
    QVERIFY(!UkladDrukarni(dokument, pozycja));
    QVERIFY(!ZmienNazweDrukarni(dokument, pozycja, u"Nowa"_s));
    QVERIFY(!UsunDrukarnie(dokument, pozycja));
    QCOMPARE(dokument.Xml(), przed);
}

void TestProjektantPolecenia::NowePoleTekstowe()
{
    XmlDokument dokument = SzablonTestowy();
    DodajOsoby(dokument);
    // The second page holds one field, so the new one is appended at index 1.
    QVERIFY(DodajPoleTekstowe(dokument, 1));
    QCOMPARE(NiezgodnoscUkladow(dokument), QString());
    const XmlWezel field = PolaDanych(Strona(dokument, 1)).Dziecko(1);
    // Only the opening tag is compared, cut after the first '>'; the layouts inside it are checked
    // one by one below.
    QCOMPARE(field.Xml().left(field.Xml().indexOf('>') + 1),
        QByteArray(R"(<FIELD id="" type="6" to="0" content="Dopisek">)"));
    // A new text field is visible at the same place in every layout, the printing house's
    // included.
    for (const XmlWezel& layf : field.Dzieci())
        QCOMPARE(layf.Xml(),
            QByteArray(
                R"(<LAYF vis="1" l="10" t="10.00" w="20" h="4" i="0" lh="" al="left" f="Arial" s="10" at=""/>)"));
    // Each person's second page grows from one value to two, keeping values and fields paired by
    // index; the first page keeps its four.
    QCOMPARE(LiczbyWartosci(dokument), (QList<int> { 4, 2, 4, 2, 4, 2 }));
    // The added value is empty and goes at the end, where the new field stands.
    QCOMPARE(Wezly(dokument).Osoby.Dziecko(0).Dziecko(1).Dziecko(1).Xml(), QByteArray("<FIELDV/>"));
    // Only pages 0 and 1 exist.
    QVERIFY(!DodajPoleTekstowe(dokument, 2));
}

void TestProjektantPolecenia::UsunieciePolaZWartosciami()
{
    XmlDokument dokument = SzablonTestowy();
    DodajOsoby(dokument);
    // Removes the second field of the first page. The field "Rok" moves up to index 1, and each
    // person must lose the value at that same index.
    QVERIFY(UsunPoleDanych(dokument, 0, 1));
    QCOMPARE(NiezgodnoscUkladow(dokument), QString());
    QCOMPARE(PolaDanych(Strona(dokument, 0)).LiczbaDzieci(), 3);
    QCOMPARE(PolaDanych(Strona(dokument, 0)).Dziecko(1).Atrybut(u"content"_s), u"Rok"_s);
    QCOMPARE(LiczbyWartosci(dokument), (QList<int> { 3, 1, 3, 1, 3, 1 }));
    // The values that stay are those of the fields that stay.
    QCOMPARE(Wezly(dokument).Osoby.Dziecko(2).Dziecko(0).Dziecko(1).Tekst(), u"w2"_s);
    // Index 3 was the last field before the removal; with three fields left it is out of range.
    QVERIFY(!UsunPoleDanych(dokument, 0, 3));
}

void TestProjektantPolecenia::PierwszeTloDrukarni()
{
    XmlDokument dokument = SzablonTestowy();
    // No picture serves as background in X yet, which gives -1. Reading it still works and returns
    // an empty file name with the A4 size, 210 by 297 mm.
    QCOMPARE(PozycjaTla(dokument, 2, 0), -1);
    const TloStrony domyslne = CzytajTlo(dokument, 2, 0);
    QCOMPARE(domyslne.Plik, QString());
    QCOMPARE(domyslne.Szerokosc, u"210"_s);
    QCOMPARE(domyslne.Wysokosc, u"297"_s);

    QVERIFY(UstawTlo(dokument, 2, 0, { u"/obrazy/druk.jpg"_s, u"210"_s, u"297"_s }));
    QCOMPARE(NiezgodnoscUkladow(dokument), QString());
    // The page already has three pictures, so the new background is appended at index 3. It is
    // shown from the page corner in X and stays hidden in A.
    const XmlWezel graph = GrafikiNaStronie(Strona(dokument, 0)).Dziecko(3);
    QCOMPARE(graph.Atrybut(u"type"_s), u"0"_s);
    QCOMPARE(graph.Atrybut(u"content"_s), u"/obrazy/druk.jpg"_s);
    QCOMPARE(graph.Dziecko(2).Xml(), QByteArray(R"(<LAYG vis="1" l="0" t="0" w="210" h="297"/>)"));
    QCOMPARE(graph.Dziecko(0).Xml(), QByteArray(R"(<LAYG vis="0" l="" t="" w="" h=""/>)"));
    QCOMPARE(PozycjaTla(dokument, 2, 0), 3);

    // Writing back what was just read changes nothing, so the command returns false.
    QVERIFY(!UstawTlo(dokument, 2, 0, CzytajTlo(dokument, 2, 0)));
    QVERIFY(UstawTlo(dokument, 2, 0, { u"/obrazy/inny.jpg"_s, u"200"_s, u"280"_s }));
    QCOMPARE(GrafikiNaStronie(Strona(dokument, 0)).LiczbaDzieci(), 4);
    // The node obtained before the second call shows the new size: an existing background is
    // altered in place, and the picture count stays at 4.
    QCOMPARE(graph.Dziecko(2).Xml(), QByteArray(R"(<LAYG vis="1" l="0" t="0" w="200" h="280"/>)"));
}

// brak.png and godlo.png show in A and B; the frame before them is no
// background, so once both are gone from A nothing is found there.
void TestProjektantPolecenia::UsuniecieTlaWidocznegoGdzieIndziej()
{
    XmlDokument dokument = SzablonTestowy();
    QCOMPARE(CzytajTlo(dokument, 0, 0).Plik, u"brak.png"_s);
    // B still shows brak.png, so removal only hides it in A. That uncovers godlo.png, the next
    // picture A shows, as A's background.
    QVERIFY(UsunTlo(dokument, 0, 0));
    QCOMPARE(CzytajTlo(dokument, 0, 0).Plik, u"godlo.png"_s);
    QVERIFY(UsunTlo(dokument, 0, 0));
    QCOMPARE(PozycjaTla(dokument, 0, 0), -1);
    QVERIFY(!UsunTlo(dokument, 0, 0));
    // All three pictures are still on the page although A shows neither of the two files, and B
    // finds brak.png as before.
    QCOMPARE(GrafikiNaStronie(Strona(dokument, 0)).LiczbaDzieci(), 3);
    QCOMPARE(CzytajTlo(dokument, 1, 0).Plik, u"brak.png"_s);
    QCOMPARE(NiezgodnoscUkladow(dokument), QString());
}

// The opposite case: no layout but X shows this picture, so removing it takes the whole element
// away and the document returns to its earlier bytes.
void TestProjektantPolecenia::UsuniecieTlaTylkoTegoUkladu()
{
    XmlDokument dokument = SzablonTestowy();
    const QByteArray przed = dokument.Xml();
    QVERIFY(UstawTlo(dokument, 2, 0, { u"druk.jpg"_s, u"210"_s, u"297"_s }));
    QVERIFY(UsunTlo(dokument, 2, 0));
    QCOMPARE(dokument.Xml(), przed);
}

// A size is a whole number from 0 to 1000, both ends included. A sign, a decimal point, a letter
// or empty text makes it invalid.
void TestProjektantPolecenia::WymiarTla_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("poprawny");
    QTest::newRow("zero") << u"0"_s << true;
    QTest::newRow("tysiąc") << u"1000"_s << true;
    QTest::newRow("za duży") << u"1001"_s << false;
    QTest::newRow("ujemny") << u"-1"_s << false;
    QTest::newRow("ułamek") << u"210.5"_s << false;
    QTest::newRow("pusty") << QString() << false;
    QTest::newRow("tekst") << u"A4"_s << false;
}

void TestProjektantPolecenia::WymiarTla()
{
    QFETCH(QString, tekst);
    QFETCH(bool, poprawny);
    QCOMPARE(WymiarTlaPoprawny(tekst), poprawny);
}

TERVINA_TEST_MAIN(TestProjektantPolecenia)
#include "tst_projektantpolecenia.moc"
