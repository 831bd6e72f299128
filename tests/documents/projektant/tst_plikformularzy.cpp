/*
 * Sends a printing house's layouts out of one template into a forms file and back into another,
 * and compares the field positions on both sides. The helpers build the source template, write it
 * to a temporary directory and serialize field layouts so that two documents can be compared as
 * bytes. An import that is refused has to leave its target exactly as it was, so those tests keep
 * the target's XML from before the call. The rest covers the file name derived from a document and
 * the template made out of one.
 */
#include "../swiadectwotestowe.h"
#include "szablonprojektanta.h"

#include "core/pliki/kontenery.h"
#include "documents/projektant/plikformularzy.h"
#include "documents/projektant/projektantpolecenia.h"
#include "documents/szablony/szablon.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The test template with its odd one-layout house X replaced by a proper
// printing house "Druk" at positions 2 and 3, moved off the complete
// layouts' places so that a copy of the wrong layout shows.
XmlDokument SzablonZDrukarnia()
{
    XmlDokument dokument = SzablonTestowy();
    // Removing X at position 2 leaves only A and B, so the new house lands at positions 2 and 3.
    UsunDrukarnie(dokument, 2);
    DodajDrukarnie(dokument, u"Druk"_s);
    int przesuniecie = 0;
    for (CzescStrony czesc : { StalePola, PolaDanych }) {
        for (XmlWezel field : ElementyCzesci(dokument, czesc)) {
            for (int p = 2; p < 4; ++p) {
                XmlWezel layf = field.Dziecko(p);
                layf.UstawAtrybut(u"vis"_s, u"1"_s);
                // The counter runs on through fixed texts and data fields alike: the first field
                // gets 1 and 2, the next 3 and 4. No left edge repeats, so swapped layouts or
                // swapped fields cannot compare equal.
                layf.UstawAtrybut(u"l"_s, QString::number(++przesuniecie));
            }
        }
    }
    return dokument;
}

// Collects the layouts from position od onward, fixed texts first and then data fields, in
// document order. With od = 2 only the printing house is compared, with 0 the complete layouts
// too. Pictures are not included and need their own check.
QList<QByteArray> UkladyPol(const XmlDokument& dokument, int od)
{
    QList<QByteArray> uklady;
    for (CzescStrony czesc : { StalePola, PolaDanych }) {
        for (const XmlWezel& field : ElementyCzesci(dokument, czesc))
            for (int p = od; p < field.LiczbaDzieci(); ++p)
                uklady << field.Dziecko(p).Xml();
    }
    return uklady;
}

QString Zapisz(const QTemporaryDir& katalog, const XmlDokument& dokument, const QString& nazwa)
{
    const QString sciezka = katalog.filePath(nazwa);
    // QVERIFY returns without a value and so cannot stand in a function that returns a path; a
    // failed write ends the program instead.
    if (!ZapiszKontenerSzablonu(dokument, sciezka))
        qFatal("the forms file was not written");
    return sciezka;
}

} // namespace

// Qt Test runs each private slot as a test and calls a slot's _data partner first for its rows.
// Q_OBJECT in a .cpp needs the .moc include at the end of the file.
class TestPlikFormularzy : public QObject {
    Q_OBJECT
private slots:
    void EksportIImportOddajaPolozenia();
    void ImportDoTegoSamegoSzablonu();
    void ImportNiepasujacy_data();
    void ImportNiepasujacy();
    void ImportPlikuBezNaglowka();
    void ImportZEncjami();
    void NazwaPliku_data();
    void NazwaPliku();
    void SzablonBezObrazowDrukarni();
};

// Position 3 is the house's second layout, yet the file carries both: the whole house is exported
// whichever of its layouts is chosen. The target has lost X, so the two imported layouts take
// positions 2 and 3 as in the source.
void TestPlikFormularzy::EksportIImportOddajaPolozenia()
{
    QTemporaryDir katalog;
    const XmlDokument zrodlo = SzablonZDrukarnia();
    const QString plik = Zapisz(katalog, ZbudujFormularz(zrodlo, 3), u"druk.formularz"_s);

    XmlDokument cel = SzablonTestowy();
    UsunDrukarnie(cel, 2);
    QVERIFY(ImportujPlikFormularzy(cel, plik));
    QCOMPARE(NiezgodnoscUkladow(cel), QString());
    QCOMPARE(PodpisyUkladow(Wezly(cel).Uklady).mid(2), (QStringList { u"Druk, A"_s, u"Druk, B"_s }));
    QCOMPARE(UkladyPol(cel, 2), UkladyPol(zrodlo, 2));
    // The source sets only fields visible in the house, so every picture must arrive hidden in
    // both imported layouts.
    for (const XmlWezel& graph : ElementyCzesci(cel, GrafikiNaStronie))
        for (int p = 2; p < 4; ++p)
            QCOMPARE(graph.Dziecko(p).Atrybut(u"vis"_s), u"0"_s);
}

// A house of the same name is neither merged nor overwritten. Druk already holds ids 11 and 12 at
// positions 2 and 3, so the imported copy gets the next number, ids 21 and 22, at positions 4 and
// 5.
void TestPlikFormularzy::ImportDoTegoSamegoSzablonu()
{
    QTemporaryDir katalog;
    XmlDokument dokument = SzablonZDrukarnia();
    const QString plik = Zapisz(katalog, ZbudujFormularz(dokument, 2), u"druk.formularz"_s);
    QVERIFY(ImportujPlikFormularzy(dokument, plik));
    QCOMPARE(NiezgodnoscUkladow(dokument), QString());
    QCOMPARE(Wezly(dokument).Uklady.Dziecko(4).Atrybut(u"id"_s), u"21"_s);
    QCOMPARE(Wezly(dokument).Uklady.Dziecko(5).Atrybut(u"id"_s), u"22"_s);
    QCOMPARE(Wezly(dokument).Uklady.Dziecko(5).Tekst(), u"Druk"_s);
}

void TestPlikFormularzy::ImportNiepasujacy_data()
{
    QTest::addColumn<QString>("zmiana");
    QTest::newRow("inny typ") << u"typ"_s;
    QTest::newRow("stały tekst więcej") << u"stały"_s;
    QTest::newRow("pole danych mniej") << u"pole"_s;
    QTest::newRow("bez układów") << u"układy"_s;
    QTest::newRow("jeden układ za mało") << u"układ"_s;
    QTest::newRow("drugi układ krótszy") << u"krótszy"_s;
}

// Each row spoils one thing, either in the forms file or in the target, and the import must then
// refuse as a whole.
void TestPlikFormularzy::ImportNiepasujacy()
{
    QFETCH(QString, zmiana);
    QTemporaryDir katalog;
    XmlDokument formularz = ZbudujFormularz(SzablonZDrukarnia(), 2);
    XmlWezel plik = formularz.Korzen().Dziecko(0);
    XmlDokument cel = SzablonTestowy();
    if (zmiana == u"typ"_s)
        plik.UstawAtrybut(u"type"_s, u"MEN-I/2"_s);
    // The extra fixed text goes on the second page, so a comparison of the first page alone would
    // miss it.
    if (zmiana == u"stały"_s)
        StalePola(Wezly(cel).Strony.Dziecko(1))
            .DodajDziecko(StalePola(Wezly(cel).Strony.Dziecko(0)).Dziecko(0).Klonuj());
    if (zmiana == u"pole"_s)
        PolaDanych(Wezly(cel).Strony.Dziecko(1)).Dziecko(0).Usun();
    if (zmiana == u"układy"_s)
        plik.UsunDzieci();
    if (zmiana == u"układ"_s)
        plik.Dziecko(1).Usun();
    // The first layout stays complete; only the second is one entry short, so both have to be
    // checked before anything is written.
    if (zmiana == u"krótszy"_s)
        plik.Dziecko(1).Dziecko(u"VAR"_s).Dziecko(0).Usun();
    // Taken after the row's change, since two of the rows alter the target itself.
    const QByteArray przed = cel.Xml();

    KomunikatyTestowe komunikaty;
    QVERIFY(!ImportujPlikFormularzy(cel, Zapisz(katalog, formularz, u"druk.formularz"_s)));
    QCOMPARE(komunikaty.WezBledy(), QStringList { u"Import z wybranego źródła nie był możliwy!"_s });
    QCOMPARE(cel.Xml(), przed);
}

void TestPlikFormularzy::ImportPlikuBezNaglowka()
{
    QTemporaryDir katalog;
    QFile plik(katalog.filePath(u"grupa.formularz"_s));
    QVERIFY(plik.open(QIODevice::WriteOnly));
    // The same document imports when written as a container; here its bare XML is written, so the
    // missing wrapper is the only reason to refuse.
    plik.write(ZbudujFormularz(SzablonZDrukarnia(), 2).Xml());
    // Closing flushes the buffered bytes before the import opens the file by name.
    plik.close();
    XmlDokument cel = SzablonTestowy();
    const QByteArray przed = cel.Xml();
    QVERIFY(!ImportujPlikFormularzy(cel, plik.fileName()));
    QCOMPARE(cel.Xml(), przed);
}

// A forms file that declares an entity is damaged: it is refused as it is
// read, before anything of it is used.
void TestPlikFormularzy::ImportZEncjami()
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(u"encje.formularz"_s);
    QVERIFY(SwiadectwoTestowe::Zapisz(u"<?xml version=\"1.0\"?>\n"
                                      "<!DOCTYPE XML [<!ENTITY nazwa \"Druk\">]>\n"
                                      "<XML><DOCUMENT type=\"MEN-I/1\" lname=\"&nazwa;\"/></XML>"_s,
        plik));
    XmlDokument cel = SzablonTestowy();
    const QByteArray przed = cel.Xml();
    KomunikatyTestowe komunikaty;
    QVERIFY(!ImportujPlikFormularzy(cel, plik));
    // This is not the message for a form that does not match, which shows that the refusal comes
    // from reading the file and not from comparing layouts.
    QCOMPARE(komunikaty.WezBledy(), QStringList { u"Błędna zawartość pliku!"_s });
    QCOMPARE(cel.Xml(), przed);
}

// In the type a slash, colon or backslash becomes a hyphen, in the house name a slash becomes an
// underscore: "../../etc/x" gives ".._.._etc_x". Dots at the very start of the file name turn into
// underscores, while those after "MEN - " stay.
void TestPlikFormularzy::NazwaPliku_data()
{
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QString>("drukarnia");
    QTest::addColumn<QString>("nazwa");
    QTest::newRow("zwykła") << u"MEN-I/1"_s << u"Druk"_s << u"MEN-I-1 - Druk"_s;
    QTest::newRow("dwukropek i ukośnik wsteczny") << u"A:B\\C"_s << u"Druk"_s << u"A-B-C - Druk"_s;
    QTest::newRow("ścieżka w nazwie drukarni") << u"MEN"_s << u"../../etc/x"_s << u"MEN - .._.._etc_x"_s;
    QTest::newRow("kropki na początku") << u"..."_s << u"D"_s << u"___ - D"_s;
}

void TestPlikFormularzy::NazwaPliku()
{
    QFETCH(QString, typ);
    QFETCH(QString, drukarnia);
    QFETCH(QString, nazwa);
    XmlDokument dokument = SzablonZDrukarnia();
    Wezly(dokument).Dokument.UstawAtrybut(u"type"_s, typ);
    // The result is not checked, because renaming to the present name returns false and some rows
    // keep "Druk".
    ZmienNazweDrukarni(dokument, 3, drukarnia);
    QCOMPARE(NazwaPlikuFormularza(dokument, 3), nazwa);
}

// A picture that only the printing house shows is the background of its
// pre-printed form, which a new template has no use for; its layouts stay.
void TestPlikFormularzy::SzablonBezObrazowDrukarni()
{
    XmlDokument dokument = SzablonZDrukarnia();
    // Page 1 has three pictures, so this background becomes the fourth, shown by layout 3 alone.
    QVERIFY(UstawTlo(dokument, 3, 0, { u"/obrazy/druk.jpg"_s, u"210"_s, u"297"_s }));
    dokument.Korzen().DodajDziecko(dokument.UtworzElement(u"PEOPLE"_s));
    dokument.Korzen().DodajDziecko(dokument.UtworzElement(u"NOTES"_s));

    const XmlDokument szablon = SzablonZDokumentu(dokument);
    // PEOPLE and NOTES were appended to the root and must be gone again; the second of the two
    // children left is CLASSES.
    QCOMPARE(szablon.Korzen().LiczbaDzieci(), 2);
    QCOMPARE(szablon.Korzen().Dziecko(1).Nazwa(), u"CLASSES"_s);
    QCOMPARE(GrafikiNaStronie(Wezly(szablon).Strony.Dziecko(0)).LiczbaDzieci(), 3);
    // A, B and both layouts of Druk remain: dropping the house's picture must not drop the house
    // or move a field.
    QCOMPARE(Wezly(szablon).Uklady.LiczbaDzieci(), 4);
    QCOMPARE(NiezgodnoscUkladow(szablon), QString());
    QCOMPARE(UkladyPol(szablon, 0), UkladyPol(dokument, 0));
}

TERVINA_TEST_MAIN(TestPlikFormularzy)
#include "tst_plikformularzy.moc"
