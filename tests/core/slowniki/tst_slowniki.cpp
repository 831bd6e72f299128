/*
 * Checks the dictionaries of first names, places, gender forms and locatives from loading to
 * saving, along with small text and date helpers. The dictionaries are shared state behind free
 * functions: WczytajSlowniki reads them from a folder, look-ups and setters work on entries by
 * position, and ZapiszSlowniki writes them and then releases them, so a test must load again
 * before using them. For each test and data row, init puts three small files in a new temporary
 * folder and loads them, and cleanup saves before the folder goes. Many expected positions, such
 * as 3 for a newly added name, rest on those three files.
 */
#include "plikitestowe.h"
#include "testsrodowisko.h"

#include "core/pliki/kontenery.h"
#include "core/slowniki/slowniki.h"
#include "core/xml/listainfo.h"
#include "core/xml/xml.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The order is part of what is tested. ID comes first, then the 14 forms and the gender, so form f
// is attribute f + 1: form 7, the basic diminutive, is ZM at index 8.
const QStringList atrybutyImienia { "ID", "IM", "IP", "IC", "IB", "IN", "IS", "IW", "ZM", "ZD", "ZC", "ZB",
    "ZN", "ZS", "ZW", "PL" };

// Entries 0 and 1 share the nominative Anna and differ in the diminutive, and entry 1 has its
// other forms empty. Jan at 2 has no diminutive. Changing or reordering them shifts the positions
// expected in many tests.
const char* const imionaXml = R"(<IMIONA>
  <IMIE ID="" IM="Anna" IP="Anny" IC="Annie" IB="Annę" IN="Anną" IS="Annie" IW="Anno"
        ZM="Ania" ZD="Ani" ZC="Ani" ZB="Anię" ZN="Anią" ZS="Ani" ZW="Aniu" PL="K"/>
  <IMIE ID="" IM="Anna" IP="" IC="" IB="" IN="" IS="" IW="" ZM="Anka" ZD="" ZC="" ZB="" ZN="" ZS="" ZW="" PL="K"/>
  <IMIE ID="" IM="Jan" IP="Jana" IC="" IB="" IN="" IS="" IW="" ZM="" ZD="" ZC="" ZB="" ZN="" ZS="" ZW="" PL="M"/>
</IMIONA>)";

// The last place has an empty province, which must be matched as a text of its own in look-ups.
const char* const miejscaXml = R"(<MIEJSCOWOSCI>
  <MIEJSCE ID="" MSC="Krakowie" WOJ="5"/>
  <MIEJSCE ID="" MSC="Warszawie" WOJ="6"/>
  <MIEJSCE ID="" MSC="Gdzieś" WOJ=""/>
</MIEJSCOWOSCI>)";

const char* const miejscownikiXml
    = R"(<MIEJSCOWNIKI><M T1="Kraków" T2="Krakowie"/><M T1="Łódź" T2="Łodzi"/></MIEJSCOWNIKI>)";

QStringList WartosciAtrybutow(const XmlWezel& w)
{
    QStringList wartosci;
    for (int i = 0; i < w.LiczbaAtrybutow(); ++i)
        wartosci << w.AtrybutNr(i);
    return wartosci;
}

QStringList NazwyAtrybutow(const XmlWezel& w)
{
    QStringList nazwy;
    for (int i = 0; i < w.LiczbaAtrybutow(); ++i)
        nazwy << w.NazwaAtrybutu(i);
    return nazwy;
}

// Fifteen texts of ZnajdzLubDodajImie from "ATTR=value" pairs.
int ZnajdzLubDodaj(const QStringList& pary)
{
    // Forms not named in the pairs stay empty, and the look-up does not compare those.
    QStringList t(15);
    for (const QString& para : pary) {
        // The ID is not an argument, hence i - 1: IM at index 1 goes to t[0] and PL at 15 to
        // t[14]. The name before the equals sign must be on the list and must not be ID, or the
        // index falls below zero.
        const qsizetype i = atrybutyImienia.indexOf(para.section(QLatin1Char('='), 0, 0));
        t[i - 1] = para.section(QLatin1Char('='), 1);
    }
    return ZnajdzLubDodajImie(
        t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10], t[11], t[12], t[13], t[14]);
}

} // namespace

// QtTest runs init and cleanup around each data row too, so a row may change the dictionaries
// without affecting the next one.
class TestSlowniki : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void pierwszeUruchomienie();
    void znajdzLubDodajImie_data();
    void znajdzLubDodajImie();
    void pustyMianownik();
    void formyImienia_data();
    void formyImienia();
    void zlePozycjeNicNieZmieniaja();
    void kopieZachowujaAtrybuty();
    void miejsca();
    void wyszukiwaniePoZmianach();
    void nazwaWojewodztwa_data();
    void nazwaWojewodztwa();
    void indeksWojewodztwa_data();
    void indeksWojewodztwa();
    void listaWojewodztw();
    void miejscowniki();
    void dolaczMiejscowniki();
    void przyimek_data();
    void przyimek();
    void dopelnijZerami_data();
    void dopelnijZerami();
    void tekstDaty();
    void pierwszyIndeksWgId();
    void pozycjaWpisuSlownika();
    void zapisIOdczyt();
    void nieczytelnyPlikZostaje_data();
    void nieczytelnyPlikZostaje();
    void nieczytelnyZmienionyMaKopie();
    void dwaNieczytelneJedenKomunikat();
    void nieudanyZapis();

private:
    void Przygotuj(const QString& plik, const QByteArray& xml);
    // Saves what is loaded, puts the fixture in place and loads again.
    void Przeladuj(const QString& plik, const QByteArray& xml);
    QString Sciezka(const QString& plik) const { return katalog->path() + QLatin1Char('/') + plik; }
    QString Folder() const { return katalog->path() + QLatin1Char('/'); }
    // Held by pointer so that cleanup can delete the folder and init can make a new one for the
    // next test.
    std::unique_ptr<QTemporaryDir> katalog;
    std::unique_ptr<KomunikatyTestowe> komunikaty;
};

// Goes through XmlDokument and ZapiszDokument because the files are containers and not plain XML.
// A failed QVERIFY leaves just this helper; the caller goes on, with the test marked as failed.
void TestSlowniki::Przygotuj(const QString& plik, const QByteArray& xml)
{
    XmlDokument d;
    QVERIFY(d.WczytajBajty(xml));
    QVERIFY(ZapiszDokument(d, Sciezka(plik)));
}

void TestSlowniki::Przeladuj(const QString& plik, const QByteArray& xml)
{
    // Saving has to come first: it releases the loaded dictionaries, and a changed one saved later
    // would overwrite the fixture.
    ZapiszSlowniki(Folder());
    Przygotuj(plik, xml);
    QVERIFY(WczytajSlowniki(Folder()));
}

void TestSlowniki::init()
{
    katalog = std::make_unique<QTemporaryDir>();
    komunikaty = KomunikatyTestowe::Nowe();
    Przygotuj(QStringLiteral("Imiona.slo"), imionaXml);
    Przygotuj(QStringLiteral("Miejscowosci.slo"), miejscaXml);
    Przygotuj(QStringLiteral("Miejscowniki.slo"), miejscownikiXml);
    QVERIFY(WczytajSlowniki(Folder()));
    // FormyRodzajowe.slo is not prepared, so this also shows that a missing file is no reason for
    // a message.
    QCOMPARE(komunikaty->WezInformacje(), QStringList());
}

void TestSlowniki::cleanup()
{
    // The save needs the folder and may report errors, so it runs before both objects are reset.
    // It also releases the dictionaries, which leaves nothing loaded for the next init.
    ZapiszSlowniki(Folder());
    komunikaty.reset();
    katalog.reset();
}

void TestSlowniki::pierwszeUruchomienie()
{
    ZapiszSlowniki(Folder());
    QDir(Folder()).removeRecursively();
    // removeRecursively takes the folder itself away as well, so it is made again, now empty.
    QDir().mkpath(Folder());
    QVERIFY(WczytajSlowniki(Folder()));
    QCOMPARE(LiczbaImion(), 0);
    QCOMPARE(LiczbaMiejsc(), 0);
    QCOMPARE(LiczbaMiejscownikow(), 0);
    QVERIFY(komunikaty->WezInformacje().isEmpty());
    // Nothing was changed, yet the save must create the four files, each with its root element and
    // no entries.
    ZapiszSlowniki(Folder());
    const QStringList pliki { "Imiona.slo", "Miejscowosci.slo", "FormyRodzajowe.slo", "Miejscowniki.slo" };
    const QStringList korzenie { "IMIONA", "MIEJSCOWOSCI", "FORMY", "MIEJSCOWNIKI" };
    for (int i = 0; i < pliki.size(); ++i) {
        XmlDokument d;
        bool poprzednia = true;
        QVERIFY2(WczytajDokument(d, Sciezka(pliki[i]), poprzednia), qPrintable(pliki[i]));
        QCOMPARE(d.Korzen().Nazwa(), korzenie[i]);
        QCOMPARE(d.Korzen().LiczbaDzieci(), 0);
    }
    // Released: nothing to read, nothing added.
    QCOMPARE(LiczbaImion(), 0);
    QCOMPARE(ZnajdzLubDodajMiejsce(QStringLiteral("Krakowie"), QStringLiteral("5")), -1);
    QCOMPARE(ZnajdzLubDodaj({ "IM=Anna" }), -1);
    // 7 is no answer the call could give here, so the -1 shows that the position is written on
    // refusal too.
    int indeks = 7;
    QVERIFY(!UstawMiejscownik(QStringLiteral("Kraków"), QStringLiteral("Krakowie"), indeks));
    QCOMPARE(indeks, -1);
    QVERIFY(WczytajSlowniki(Folder())); // for cleanup
}

void TestSlowniki::znajdzLubDodajImie_data()
{
    // With three names loaded, an index of 0 to 2 means found, 3 means a new entry was added at
    // the end, and -1 means nothing found and nothing added.
    QTest::addColumn<QStringList>("formy");
    QTest::addColumn<int>("indeks");
    QTest::newRow("nominative and gender") << QStringList { "IM=Anna", "PL=K" } << 0;
    // Entry 0 has the same nominative but the diminutive Ania, so the search goes on to entry 1.
    QTest::newRow("matching diminutive") << QStringList { "IM=Anna", "ZM=Anka", "PL=K" } << 1;
    // The gender is not given and so not compared; a form that is given must be equal.
    QTest::newRow("a filled form matches") << QStringList { "IM=Anna", "IW=Anno" } << 0;
    QTest::newRow("nominative alone") << QStringList { "IM=Jan" } << 2;
    QTest::newRow("other diminutive") << QStringList { "IM=Anna", "ZM=Anusia", "PL=K" } << 3;
    // Entry 1 matches in IM and ZM, but its ZD is empty while Anki is asked for. That is a
    // mismatch: the entry is not filled in, a new one is added.
    QTest::newRow("form empty in the entry") << QStringList { "IM=Anna", "ZM=Anka", "ZD=Anki" } << 3;
    QTest::newRow("other gender") << QStringList { "IM=Jan", "PL=K" } << 3;
    QTest::newRow("letter case matters") << QStringList { "IM=anna", "PL=K" } << 3;
    QTest::newRow("no trimming") << QStringList { "IM=Anna ", "PL=K" } << 3;
    QTest::newRow("empty nominative") << QStringList { "ZM=Ania", "PL=K" } << -1;
}

void TestSlowniki::znajdzLubDodajImie()
{
    QFETCH(QStringList, formy);
    QFETCH(int, indeks);
    // The whole XML is kept, so any change to any entry would show, not just a change in their
    // number.
    const QByteArray przed = SlownikImion().Xml();
    QCOMPARE(ZnajdzLubDodaj(formy), indeks);
    if (indeks < 3) {
        QCOMPARE(SlownikImion().Xml(), przed); // found or refused: left as it was
        return;
    }
    QCOMPARE(LiczbaImion(), 4);
    const XmlWezel nowy = SlownikImion().Korzen().Dziecko(3);
    QCOMPARE(nowy.Nazwa(), QStringLiteral("IMIE"));
    QCOMPARE(NazwyAtrybutow(nowy), atrybutyImienia);
    for (int i = 0; i < atrybutyImienia.size(); ++i) {
        // The pattern is anchored to the start and ends with the equals sign, so it picks the pair
        // of this attribute alone. For an attribute that was not given, value(0) is an empty text,
        // which is what the new entry must hold.
        const QString para
            = formy.filter(QRegularExpression(QLatin1Char('^') + atrybutyImienia[i] + '=')).value(0);
        QCOMPARE(nowy.AtrybutNr(i), para.section(QLatin1Char('='), 1));
    }
    // Found again the next time.
    QCOMPARE(ZnajdzLubDodaj(formy), 3);
    QCOMPARE(LiczbaImion(), 4);
}

// An empty nominative is never added, but it can be found when a file already holds one.
void TestSlowniki::pustyMianownik()
{
    Przeladuj(QStringLiteral("Imiona.slo"),
        R"(<IMIONA><IMIE ID="" IM="Ola" PL="K"/><IMIE ID="" IM="" ZM="Ala" PL="K"/></IMIONA>)");
    QCOMPARE(ZnajdzLubDodaj({ "ZM=Ala" }), 1);
    // With no texts at all just the empty nominative is compared. Ola at 0 fails that and entry 1
    // passes, whatever its diminutive.
    QCOMPARE(ZnajdzLubDodaj({}), 1);
    QCOMPARE(ZnajdzLubDodaj({ "ZM=Ela" }), -1);
    QCOMPARE(LiczbaImion(), 2);
    QCOMPARE(IndeksImienia(QString()), 1);
    QCOMPARE(IndeksImienia(QStringLiteral("Ola")), 0);
    QCOMPARE(IndeksImienia(QStringLiteral("ola")), -1);
}

void TestSlowniki::formyImienia_data()
{
    // Forms 0 to 6 belong to the name and 7 to 13 to the diminutive, in the same order of cases.
    // By attribute position, 14 would be the gender and -1 the ID, so both must be refused as
    // forms.
    QTest::addColumn<int>("forma");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("nominative") << 0 << "Anna";
    QTest::newRow("genitive") << 1 << "Anny";
    QTest::newRow("vocative") << 6 << "Anno";
    QTest::newRow("diminutive") << 7 << "Ania";
    QTest::newRow("diminutive dative") << 9 << "Ani";
    QTest::newRow("diminutive accusative") << 10 << "Anię";
    QTest::newRow("diminutive vocative") << 13 << "Aniu";
    QTest::newRow("no form 14") << 14 << "";
    QTest::newRow("no form -1") << -1 << "";
}

void TestSlowniki::formyImienia()
{
    QFETCH(int, forma);
    QFETCH(QString, tekst);
    QCOMPARE(FormaImienia(0, forma), tekst);
    if (tekst.isEmpty())
        return;
    // Jan at 2 has most forms empty, so what is read back can come just from this call. The form
    // is then checked by its attribute position as well: form 9 must land in attribute 10, ZC.
    UstawFormeImienia(2, forma, tekst + QStringLiteral("!"));
    QCOMPARE(FormaImienia(2, forma), tekst + QStringLiteral("!"));
    QCOMPARE(SlownikImion().Korzen().Dziecko(2).AtrybutNr(forma + 1), tekst + QStringLiteral("!"));
    // Setting another form must leave the nominative alone; in the row for form 0 it is the very
    // text just set.
    QCOMPARE(FormaImienia(2, 0), forma == 0 ? QStringLiteral("Anna!") : QStringLiteral("Jan"));
}

void TestSlowniki::zlePozycjeNicNieZmieniaja()
{
    const QByteArray imionaPrzed = SlownikImion().Xml();
    const QByteArray miejscaPrzed = SlownikMiejsc().Xml();
    const QByteArray miejscownikiPrzed = SlownikMiejscownikow().Xml();
    // There are three names and three places, so 3 is the first position past the end of both.
    // Readers give empty texts, copies give null nodes and setters do nothing.
    for (int zly : { -1, 3, 100 }) {
        QCOMPARE(FormaImienia(zly, 0), QString());
        QCOMPARE(PlecImienia(zly), QString());
        UstawPlecImienia(zly, QStringLiteral("M"));
        UstawFormeImienia(zly, 0, QStringLiteral("Ewa"));
        XmlDokument cel;
        QVERIFY(KopiaImienia(zly, cel).isNull());
        QVERIFY(KopiaMiejsca(zly, cel).isNull());
        QCOMPARE(MiejscownikMiejsca(zly), QString());
        QCOMPARE(NumerWojewodztwaMiejsca(zly), QString());
        QCOMPARE(NazwaWojewodztwa(zly), QString());
        UstawMiejsce(zly, QStringLiteral("Opolu"), QStringLiteral("7"));
    }
    // Here the entry exists and the form does not. These must not reach the gender or the ID, the
    // attributes next to the forms.
    UstawFormeImienia(0, 14, QStringLiteral("Ewa"));
    UstawFormeImienia(0, -1, QStringLiteral("Ewa"));
    // The locative dictionary has two entries, so its first bad position is 2. Joining the two
    // texts checks at once that both are empty.
    for (int zly : { -1, 2 })
        QCOMPARE(MiejscownikWpisu(zly) + MianownikWpisu(zly), QString());
    QCOMPARE(SlownikImion().Xml(), imionaPrzed);
    QCOMPARE(SlownikMiejsc().Xml(), miejscaPrzed);
    QCOMPARE(SlownikMiejscownikow().Xml(), miejscownikiPrzed);
    QCOMPARE(PlecImienia(2), QStringLiteral("M"));
    // The same setter works on a good position, so the unchanged XML above comes from the refused
    // positions.
    UstawPlecImienia(2, QStringLiteral("K"));
    QCOMPARE(PlecImienia(2), QStringLiteral("K"));
}

void TestSlowniki::kopieZachowujaAtrybuty()
{
    XmlDokument grupa;
    QVERIFY(grupa.WczytajBajty("<GRUPA><SLOWNIKI><IMIONA/><MIEJSCOWOSCI/></SLOWNIKI></GRUPA>"));
    const int nowe = ZnajdzLubDodaj({ "IM=Ewa", "ZM=Ewunia", "PL=K" });
    // Entry 0 comes from the file and the other was added just now; both must give copies with the
    // same attributes in the same order.
    for (int i : { 0, nowe }) {
        XmlWezel kopia = KopiaImienia(i, grupa);
        // The copy belongs to the target document but hangs nowhere in it until DodajDziecko is
        // called.
        QVERIFY(kopia.Rodzic().isNull());
        QCOMPARE(NazwyAtrybutow(kopia), atrybutyImienia);
        QCOMPARE(WartosciAtrybutow(kopia), WartosciAtrybutow(SlownikImion().Korzen().Dziecko(i)));
        kopia.UstawAtrybut(QStringLiteral("ID"), QString::number(i));
        grupa.Korzen().WybierzJeden(QStringLiteral("SLOWNIKI/IMIONA")).DodajDziecko(kopia);
        // The ID was set on the copy; the dictionary entry must keep its empty one, or the
        // numbering of one group would leak into the shared dictionary.
        QCOMPARE(SlownikImion().Korzen().Dziecko(i).Atrybut(QStringLiteral("ID")), QString());
    }
    const int miejsce = ZnajdzLubDodajMiejsce(QStringLiteral("Opolu"), QStringLiteral("7"));
    for (int i : { 0, miejsce }) {
        XmlWezel kopia = KopiaMiejsca(i, grupa);
        QCOMPARE(NazwyAtrybutow(kopia), (QStringList { "ID", "MSC", "WOJ" }));
        QCOMPARE(WartosciAtrybutow(kopia), WartosciAtrybutow(SlownikMiejsc().Korzen().Dziecko(i)));
        grupa.Korzen().WybierzJeden(QStringLiteral("SLOWNIKI/MIEJSCOWOSCI")).DodajDziecko(kopia);
    }
    // Two names and two places were attached. Positions in the path count from 1, so MIEJSCE[2] is
    // the second place added, Opolu, and attribute 1 is MSC.
    QCOMPARE(grupa.Korzen().Wybierz(QStringLiteral("SLOWNIKI/*/*")).size(), 4);
    QCOMPARE(grupa.Korzen().WybierzJeden(QStringLiteral("SLOWNIKI/MIEJSCOWOSCI/MIEJSCE[2]")).AtrybutNr(1),
        QStringLiteral("Opolu"));
}

void TestSlowniki::miejsca()
{
    QCOMPARE(LiczbaMiejsc(), 3);
    QCOMPARE(ZnajdzLubDodajMiejsce(QStringLiteral("Krakowie"), QStringLiteral("5")), 0);
    QCOMPARE(ZnajdzLubDodajMiejsce(QStringLiteral("Krakowie"), QStringLiteral("5")), 0);
    QCOMPARE(ZnajdzLubDodajMiejsce(QStringLiteral("Gdzieś"), QString()), 2);
    QCOMPARE(LiczbaMiejsc(), 3);
    // Both texts are compared exactly as written: 05 is not 5, and a small first letter makes
    // another place, so each of these adds an entry.
    QCOMPARE(ZnajdzLubDodajMiejsce(QStringLiteral("Krakowie"), QStringLiteral("05")), 3);
    QCOMPARE(ZnajdzLubDodajMiejsce(QStringLiteral("krakowie"), QStringLiteral("5")), 4);
    QCOMPARE(ZnajdzLubDodajMiejsce(QString(), QString()), 5); // an empty locative like any other
    QCOMPARE(ZnajdzLubDodajMiejsce(QString(), QString()), 5);
    QCOMPARE(NazwyAtrybutow(SlownikMiejsc().Korzen().Dziecko(5)), (QStringList { "ID", "MSC", "WOJ" }));
    // Krakowie now stands at 0 and 3 with different province texts; a search by locative alone
    // gives the first.
    QCOMPARE(IndeksMiejsca(QStringLiteral("Krakowie")), 0);
    QCOMPARE(IndeksMiejsca(QStringLiteral("Poznaniu")), -1);
    QCOMPARE(MiejscownikMiejsca(1), QStringLiteral("Warszawie"));
    QCOMPARE(NumerWojewodztwaMiejsca(3), QStringLiteral("05"));
    UstawMiejsce(1, QStringLiteral("Wrocławiu"), QStringLiteral("0"));
    QCOMPARE(MiejscownikMiejsca(1), QStringLiteral("Wrocławiu"));
    QCOMPARE(NazwaWojewodztwa(1), QStringLiteral("dolnośląskie"));
    // For the name the text is read as a number, so 05 gives province 5, although the look-up
    // above treated 05 and 5 as different.
    QCOMPARE(NazwaWojewodztwa(3), QStringLiteral("małopolskie"));
}

void TestSlowniki::wyszukiwaniePoZmianach()
{
    // Each look-up first, so that a change after it must be seen by the next.
    QCOMPARE(IndeksImienia(QStringLiteral("Jan")), 2);
    UstawFormeImienia(2, 0, QStringLiteral("Janek"));
    // The old nominative must no longer lead to entry 2, while its genitive Jana is still there
    // and matches under the new name.
    QCOMPARE(IndeksImienia(QStringLiteral("Jan")), -1);
    QCOMPARE(ZnajdzLubDodaj({ "IM=Janek", "IP=Jana" }), 2);
    QCOMPARE(ZnajdzLubDodaj({ "IM=Ola" }), 3);
    QCOMPARE(IndeksImienia(QStringLiteral("Ola")), 3);
    QCOMPARE(ZnajdzLubDodaj({ "IM=Ola" }), 3);

    QCOMPARE(ZnajdzLubDodajMiejsce(QStringLiteral("Krakowie"), QStringLiteral("5")), 0);
    UstawMiejsce(0, QStringLiteral("Poznaniu"), QStringLiteral("14"));
    QCOMPARE(IndeksMiejsca(QStringLiteral("Krakowie")), -1);
    QCOMPARE(ZnajdzLubDodajMiejsce(QStringLiteral("Poznaniu"), QStringLiteral("14")), 0);
    // Entry 0 now holds Poznaniu, so Krakowie is unknown again and is added after the three
    // places.
    QCOMPARE(ZnajdzLubDodajMiejsce(QStringLiteral("Krakowie"), QStringLiteral("5")), 3);
    QCOMPARE(IndeksMiejsca(QStringLiteral("Krakowie")), 3);

    QCOMPARE(MiejscownikNazwy(QStringLiteral("Łódź")), QStringLiteral("Łodzi"));
    WyczyscMiejscowniki();
    // Emptying the dictionary must also be seen by look-ups that have already succeeded once.
    QCOMPARE(MiejscownikNazwy(QStringLiteral("Łódź")), QString());
    int indeks = -1;
    QVERIFY(UstawMiejscownik(QStringLiteral("Łódź"), QStringLiteral("Łodzi"), indeks));
    QCOMPARE(indeks, 0);
    QCOMPARE(MiejscownikNazwy(QStringLiteral("Łódź")), QStringLiteral("Łodzi"));

    // A reload replaces the dictionary as a whole: Jan moves from 2 to 0, and Ola, added above, is
    // gone.
    Przeladuj(QStringLiteral("Imiona.slo"), R"(<IMIONA><IMIE ID="" IM="Jan" PL="M"/></IMIONA>)");
    QCOMPARE(IndeksImienia(QStringLiteral("Jan")), 0);
    QCOMPARE(IndeksImienia(QStringLiteral("Ola")), -1);
}

void TestSlowniki::nazwaWojewodztwa_data()
{
    QTest::addColumn<QString>("numer");
    QTest::addColumn<QString>("nazwa");
    QTest::newRow("0") << "0"
                       << "dolnośląskie";
    QTest::newRow("6") << "6"
                       << "mazowieckie";
    QTest::newRow("15") << "15"
                        << "zachodniopomorskie";
    QTest::newRow("16, no province") << "16"
                                     << "";
    QTest::newRow("17") << "17"
                        << "";
    QTest::newRow("-1") << "-1"
                        << "";
    // Text that is no number counts as 0 and so names the first province. PozycjaWojewodztwa
    // differs: it gives -1 for an empty text and for a word.
    QTest::newRow("empty reads as 0") << ""
                                      << "dolnośląskie";
    QTest::newRow("text reads as 0") << "x"
                                     << "dolnośląskie";
    // A blank before the digits is skipped, but one after them spoils the whole number, so the
    // same digit gives province 6 or 0.
    QTest::newRow("leading blank") << " 6"
                                   << "mazowieckie";
    QTest::newRow("trailing blank reads as 0") << "6 "
                                               << "dolnośląskie";
}

void TestSlowniki::nazwaWojewodztwa()
{
    QFETCH(QString, numer);
    QFETCH(QString, nazwa);
    UstawMiejsce(2, QStringLiteral("Gdzieś"), numer);
    // The number is stored exactly as given, even when it names no province.
    QCOMPARE(NumerWojewodztwaMiejsca(2), numer);
    QCOMPARE(NazwaWojewodztwa(2), nazwa);
}

void TestSlowniki::indeksWojewodztwa_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<int>("indeks");
    QTest::newRow("as listed") << "lubuskie" << 3;
    QTest::newRow("capital") << "Mazowieckie" << 6;
    // Letter case is ignored for Polish letters as well, but the text is not trimmed, as the last
    // row shows.
    QTest::newRow("Polish capitals") << "ŁÓDZKIE" << 4;
    QTest::newRow("Śląskie") << "Śląskie" << 11;
    // The empty name is a real entry, the last one at 16, and not a failed search.
    QTest::newRow("empty") << "" << 16;
    QTest::newRow("not a province") << "mazowiecki" << -1;
    QTest::newRow("blank") << " opolskie" << -1;
}

void TestSlowniki::indeksWojewodztwa()
{
    QFETCH(QString, nazwa);
    QFETCH(int, indeks);
    QCOMPARE(IndeksWojewodztwa(nazwa), indeks);
}

void TestSlowniki::listaWojewodztw()
{
    const QStringList& lista = ListaWojewodztw();
    // Sixteen provinces and an empty entry at the end. The position in this list is the number
    // kept in WOJ, so the order must not change.
    QCOMPARE(lista.size(), 17);
    QCOMPARE(lista.first(), QStringLiteral("dolnośląskie"));
    QCOMPARE(lista[12], QStringLiteral("świętokrzyskie"));
    QCOMPARE(lista[15], QStringLiteral("zachodniopomorskie"));
    QCOMPARE(lista[16], QString());
}

void TestSlowniki::miejscowniki()
{
    QCOMPARE(LiczbaMiejscownikow(), 2);
    QCOMPARE(MiejscownikNazwy(QStringLiteral("Łódź")), QStringLiteral("Łodzi"));
    QCOMPARE(MiejscownikNazwy(QStringLiteral("łódź")), QString());
    QCOMPARE(NazwaMiejscownika(QStringLiteral("Krakowie")), QStringLiteral("Kraków"));
    QCOMPARE(NazwaMiejscownika(QStringLiteral("Krakowie ")), QString());
    int indeks = -5;
    // The result is true just when an entry was added. Here the locative of Kraków is replaced,
    // which gives false with position 0; a released dictionary gives false with -1, so the
    // position tells the two apart.
    QVERIFY(!UstawMiejscownik(QStringLiteral("Kraków"), QStringLiteral("Krakowie!"), indeks));
    QCOMPARE(indeks, 0);
    QCOMPARE(MiejscownikWpisu(0), QStringLiteral("Krakowie!"));
    QCOMPARE(LiczbaMiejscownikow(), 2);
    QVERIFY(UstawMiejscownik(QStringLiteral("Opole"), QStringLiteral("Opolu"), indeks));
    QCOMPARE(indeks, 2);
    QCOMPARE(MianownikWpisu(2), QStringLiteral("Opole"));
    QCOMPARE(NazwyAtrybutow(SlownikMiejscownikow().Korzen().Dziecko(2)), (QStringList { "T1", "T2" }));
    WyczyscMiejscowniki();
    QCOMPARE(LiczbaMiejscownikow(), 0);
    QCOMPARE(MiejscownikNazwy(QStringLiteral("Opole")), QString());
    // After clearing, positions start from 0 again.
    QVERIFY(UstawMiejscownik(QStringLiteral("Opole"), QStringLiteral("Opolu"), indeks));
    QCOMPARE(indeks, 0);
}

// Another folder's locatives join those the dictionary lacks; what it has
// of its own stays as it is, and a folder without a readable file adds
// nothing and says nothing.
void TestSlowniki::dolaczMiejscowniki()
{
    QTemporaryDir inny;
    const QString folder = inny.path() + QLatin1Char('/');
    QVERIFY(!DolaczMiejscowniki(folder));
    XmlDokument d;
    // Kraków and Łódź are known with other locatives, Opole is new, and the last entry has no
    // nominative and is skipped. Two entries therefore become three.
    QVERIFY(d.WczytajBajty(R"(<MIEJSCOWNIKI><M T1="Kraków" T2="Krakowiu"/><M T1="Łódź" T2="Łódzi"/>)"
                           R"(<M T1="Opole" T2="Opolu"/><M T1="" T2="Nigdzie"/></MIEJSCOWNIKI>)"));
    QVERIFY(ZapiszDokument(d, folder + QStringLiteral("Miejscowniki.slo")));
    QVERIFY(DolaczMiejscowniki(folder));
    QCOMPARE(LiczbaMiejscownikow(), 3);
    QCOMPARE(MiejscownikNazwy(QStringLiteral("Kraków")), QStringLiteral("Krakowie"));
    QCOMPARE(MiejscownikNazwy(QStringLiteral("Łódź")), QStringLiteral("Łodzi"));
    QCOMPARE(NazwaMiejscownika(QStringLiteral("Opolu")), QStringLiteral("Opole"));
    QCOMPARE(NazwaMiejscownika(QStringLiteral("Nigdzie")), QString());
    // Once more: nothing new.
    QVERIFY(DolaczMiejscowniki(folder));
    QCOMPARE(LiczbaMiejscownikow(), 3);
    // Written under its own name in another folder, the dictionary is what
    // a folder of examples carries.
    QTemporaryDir zapis;
    // Unlike ZapiszSlowniki, this leaves the dictionary loaded: the written file is compared with
    // it below.
    QVERIFY(ZapiszMiejscowniki(zapis.path() + QLatin1Char('/')));
    XmlDokument zapisany;
    bool poprzednia = true;
    QVERIFY(WczytajDokument(zapisany, zapis.filePath(QStringLiteral("Miejscowniki.slo")), poprzednia));
    QCOMPARE(zapisany.Xml(), SlownikMiejscownikow().Xml());
    QCOMPARE(komunikaty->WezBledy(), QStringList());
    QCOMPARE(komunikaty->WezInformacje(), QStringList());
}

void TestSlowniki::przyimek_data()
{
    // The result ends with a blank, ready to be put before the name. The rows give we for W or F
    // followed by something other than a vowel: Fromborku gets we, Wieliczce gets w because of its
    // i.
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("przyimek");
    QTest::newRow("Warszawie") << "Warszawie"
                               << "w ";
    QTest::newRow("Wrocławiu") << "Wrocławiu"
                               << "we ";
    QTest::newRow("Fromborku") << "Fromborku"
                               << "we ";
    QTest::newRow("Wieliczce") << "Wieliczce"
                               << "w ";
    QTest::newRow("Włocławku") << "Włocławku"
                               << "we ";
    QTest::newRow("small letters") << "wrocławiu"
                                   << "we ";
    QTest::newRow("small vowel") << "wieliczce"
                                 << "w ";
    QTest::newRow("Krakowie") << "Krakowie"
                              << "w ";
    QTest::newRow("Opolu") << "Opolu"
                           << "w ";
    QTest::newRow("empty") << ""
                           << "w ";
    // With no second letter, or a blank in its place, there is no vowel to prevent we.
    QTest::newRow("W alone") << "W"
                             << "we ";
    QTest::newRow("W and a blank") << "W "
                                   << "we ";
}

void TestSlowniki::przyimek()
{
    QFETCH(QString, nazwa);
    QFETCH(QString, przyimek);
    QCOMPARE(PrzyimekW(nazwa), przyimek);
}

void TestSlowniki::dopelnijZerami_data()
{
    QTest::addColumn<int>("liczba");
    QTest::addColumn<int>("szerokosc");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("7 to 2") << 7 << 2 << "07";
    // A number too long loses its leading digits: 2024 at width 2 leaves 24, as for a two-digit
    // year. Width 0 leaves nothing.
    QTest::newRow("2024 to 2") << 2024 << 2 << "24";
    QTest::newRow("5 to 4") << 5 << 4 << "0005";
    QTest::newRow("exact") << 12 << 2 << "12";
    QTest::newRow("0 to 1") << 0 << 1 << "0";
    QTest::newRow("width 0") << 12 << 0 << "";
}

void TestSlowniki::dopelnijZerami()
{
    QFETCH(int, liczba);
    QFETCH(int, szerokosc);
    QFETCH(QString, tekst);
    QCOMPARE(DopelnijZerami(liczba, szerokosc), tekst);
}

void TestSlowniki::tekstDaty()
{
    QCOMPARE(TekstDaty(QDate(2009, 3, 5)), QStringLiteral("2009-03-05"));
    // The year is filled up to four digits as well.
    QCOMPARE(TekstDaty(QDate(987, 12, 31)), QStringLiteral("0987-12-31"));
}

void TestSlowniki::pierwszyIndeksWgId()
{
    ListaTekstow lista;
    lista.Dodaj(QStringLiteral("a"), TInfo(5, 1));
    // The number in a TNr must not be taken for an id: searching for 7 has to pass this entry and
    // stop at position 2.
    lista.Dodaj(QStringLiteral("b"), TNr(7));
    lista.Dodaj(QStringLiteral("c"), TInfo(7, 0));
    lista.Dodaj(QStringLiteral("d"), TInfo(5, 2));
    lista.Dodaj(QStringLiteral("e"));
    QCOMPARE(PierwszyIndeksWgId(lista, 5), 0);
    QCOMPARE(IndeksWgId(lista, 5), 3); // the last one, for contrast
    QCOMPARE(PierwszyIndeksWgId(lista, 7), 2); // a TNr is not an id
    // Entry e carries no object and must not count as id 0; nor does the second number of TInfo,
    // which is 0 for c.
    QCOMPARE(PierwszyIndeksWgId(lista, 0), -1);
    QCOMPARE(PierwszyIndeksWgId(ListaTekstow(), 5), -1);
}

void TestSlowniki::pozycjaWpisuSlownika()
{
    ListaTekstow lista;
    lista.Dodaj(QStringLiteral("Jan"), TInfo(1, 0));
    lista.Dodaj(QStringLiteral("Anna (Ania)"), TInfoOsoby(QStringLiteral("Anna"), 3));
    lista.Dodaj(QStringLiteral("Ewa"), TInfoOsoby(QStringLiteral("Ewa"), 1));
    lista.Dodaj(QStringLiteral("Anna"), TInfoOsoby(QStringLiteral("Anna"), 3));
    // Two entries point at dictionary position 3, and the first of them is returned.
    QCOMPARE(PozycjaWpisuSlownika(lista, 3), 1);
    QCOMPARE(PozycjaWpisuSlownika(lista, 1), 2); // by the object, not a TInfo id
    // The 0 in the TInfo of Jan is not a dictionary position either, so nothing is found.
    QCOMPARE(PozycjaWpisuSlownika(lista, 0), -1);
}

void TestSlowniki::zapisIOdczyt()
{
    const int imie = ZnajdzLubDodaj({ "IM=Ewa", "PL=K" });
    const int miejsce = ZnajdzLubDodajMiejsce(QStringLiteral("Opolu"), QStringLiteral("7"));
    int m = 0;
    UstawMiejscownik(QStringLiteral("Opole"), QStringLiteral("Opolu"), m);
    // The report editors look words up in the whole text.
    QCOMPARE(ZnajdzLubDodaj({ "IM=Łucja", "PL=K" }), imie + 1);
    // The letter must stand in the XML as plain UTF-8 and not as a character reference, or a
    // search of the text would miss it.
    QVERIFY(SlownikImion().Xml().contains(QStringLiteral("IM=\"Łucja\"").toUtf8()));
    // Taken after the last change and before the save, because the save releases the dictionary.
    const QByteArray imionaPrzed = SlownikImion().Xml();
    ZapiszSlowniki(Folder());
    QVERIFY(komunikaty->WezBledy().isEmpty());
    QVERIFY(WczytajSlowniki(Folder()));
    QCOMPARE(SlownikImion().Xml(), imionaPrzed);
    QCOMPARE(FormaImienia(imie, 0), QStringLiteral("Ewa"));
    QCOMPARE(MiejscownikMiejsca(miejsce), QStringLiteral("Opolu"));
    QCOMPARE(MiejscownikNazwy(QStringLiteral("Opole")), QStringLiteral("Opolu"));
    QCOMPARE(SlownikFormRodzajowych().Korzen().Nazwa(), QStringLiteral("FORMY"));
    // Replacing a file that could be read leaves no copy beside it.
    QVERIFY(!QFile::exists(Sciezka(QStringLiteral("Imiona.slo.bak"))));
}

void TestSlowniki::nieczytelnyPlikZostaje_data()
{
    QTest::addColumn<QByteArray>("bajty");
    QTemporaryDir obok;
    XmlDokument obcy;
    QVERIFY(obcy.WczytajBajty("<MIEJSCOWOSCI/>"));
    QVERIFY(ZapiszDokument(obcy, obok.filePath(QStringLiteral("obcy"))));
    QTest::newRow("not a container") << QByteArray("to nie jest słownik");
    QTest::newRow("short") << QByteArray("TQ2k");
    QTest::newRow("previous version") << QByteArray("PZDZ\x9AxDY|\x86 reszta", 16);
    QTest::newRow("damaged stream") << QByteArray("TQ2k+2DY|\x86 zepsute", 17);
    // The file is a good container, but its root is not IMIONA, so it must be refused as a names
    // dictionary. Its bytes are read here, while the temporary folder still exists.
    QTest::newRow("another dictionary") << CzytajPlik(obok.filePath(QStringLiteral("obcy")));
}

void TestSlowniki::nieczytelnyPlikZostaje()
{
    QFETCH(QByteArray, bajty);
    // Saving first releases what is loaded; the bad bytes then replace the file just before the
    // load.
    ZapiszSlowniki(Folder());
    QVERIFY(ZapiszPlik(Sciezka(QStringLiteral("Imiona.slo")), bajty));
    QVERIFY(WczytajSlowniki(Folder()));
    const QStringList informacje = komunikaty->WezInformacje();
    QCOMPARE(informacje.size(), 1);
    QVERIFY(informacje[0].contains(Sciezka(QStringLiteral("Imiona.slo"))));
    QVERIFY(!informacje[0].contains(QStringLiteral("Miejscowosci.slo")));
    QCOMPARE(LiczbaImion(), 0);
    // In place of the unreadable file there is an empty but usable dictionary with the right root.
    QCOMPARE(SlownikImion().Korzen().Nazwa(), QStringLiteral("IMIONA"));
    QCOMPARE(LiczbaMiejsc(), 3); // the others load as always
    // Reading and refused positions do not count as changes.
    QCOMPARE(FormaImienia(0, 0), QString());
    UstawFormeImienia(0, 0, QStringLiteral("Ewa"));
    QCOMPARE(ZnajdzLubDodaj({ "PL=K" }), -1);
    ZapiszSlowniki(Folder());
    // With nothing changed, the save must leave the unreadable file byte for byte as it was. A
    // missing file, in contrast, is created even when empty.
    QCOMPARE(CzytajPlik(Sciezka(QStringLiteral("Imiona.slo"))), bajty);
    QVERIFY(!QFile::exists(Sciezka(QStringLiteral("Imiona.slo.bak"))));
    QVERIFY(komunikaty->WezBledy().isEmpty());
    // The next run says it again: the file is still there and still unreadable.
    QVERIFY(WczytajSlowniki(Folder()));
    QCOMPARE(komunikaty->WezInformacje(), informacje);
}

void TestSlowniki::nieczytelnyZmienionyMaKopie()
{
    ZapiszSlowniki(Folder());
    const QByteArray uszkodzony("TQ2k+2DY|\x86 zepsute", 17);
    QVERIFY(ZapiszPlik(Sciezka(QStringLiteral("Imiona.slo")), uszkodzony));
    // An older copy is already there and must give way to the file being replaced now.
    QVERIFY(ZapiszPlik(Sciezka(QStringLiteral("Imiona.slo.bak")), "stara kopia"));
    QVERIFY(WczytajSlowniki(Folder()));
    // The dictionary started empty because its file could not be read, so the new name gets
    // position 0. This is the change that makes the save replace the file.
    QCOMPARE(ZnajdzLubDodaj({ "IM=Ewa", "PL=K" }), 0);
    ZapiszSlowniki(Folder());
    QCOMPARE(CzytajPlik(Sciezka(QStringLiteral("Imiona.slo.bak"))), uszkodzony);
    QCOMPARE(komunikaty->WezInformacje().size(), 1); // the unreadable file the first run found
    QVERIFY(WczytajSlowniki(Folder()));
    QVERIFY(komunikaty->WezInformacje().isEmpty());
    QCOMPARE(LiczbaImion(), 1);
    QCOMPARE(FormaImienia(0, 0), QStringLiteral("Ewa"));
}

void TestSlowniki::dwaNieczytelneJedenKomunikat()
{
    ZapiszSlowniki(Folder());
    QVERIFY(ZapiszPlik(Sciezka(QStringLiteral("Miejscowosci.slo")), "x"));
    QVERIFY(ZapiszPlik(Sciezka(QStringLiteral("FormyRodzajowe.slo")), "y"));
    QVERIFY(WczytajSlowniki(Folder()));
    const QStringList informacje = komunikaty->WezInformacje();
    QCOMPARE(informacje.size(), 1);
    QVERIFY(informacje[0].contains(Sciezka(QStringLiteral("Miejscowosci.slo"))));
    QVERIFY(informacje[0].contains(Sciezka(QStringLiteral("FormyRodzajowe.slo"))));
    QCOMPARE(LiczbaImion(), 3);
    QCOMPARE(LiczbaMiejsc(), 0);
    // Of the two unreadable dictionaries just this one is changed, so its file is written anew
    // with the old bytes kept in a copy, while the gender forms stay untouched.
    QCOMPARE(ZnajdzLubDodajMiejsce(QStringLiteral("Opolu"), QStringLiteral("7")), 0);
    ZapiszSlowniki(Folder());
    QCOMPARE(CzytajPlik(Sciezka(QStringLiteral("Miejscowosci.slo.bak"))), QByteArray("x"));
    QCOMPARE(CzytajPlik(Sciezka(QStringLiteral("FormyRodzajowe.slo"))), QByteArray("y"));
    QVERIFY(WczytajSlowniki(Folder()));
    // The saved one reads again; the other is still said.
    const QStringList znowu = komunikaty->WezInformacje();
    QCOMPARE(znowu.size(), 1);
    QVERIFY(znowu[0].contains(Sciezka(QStringLiteral("FormyRodzajowe.slo"))));
    QVERIFY(!znowu[0].contains(QStringLiteral("Miejscowosci.slo")));
}

void TestSlowniki::nieudanyZapis()
{
    const QString zniknal = Folder() + QStringLiteral("nie-ma/");
    // The folder does not exist, so none of the writes can succeed.
    ZapiszSlowniki(zniknal);
    // Each dictionary tried, each failure said.
    QCOMPARE(komunikaty->WezBledy(), QStringList(4, QStringLiteral("Błąd zapisu pliku!")));
    // The dictionaries are released even when saving fails; init loaded three names, and none is
    // left to read.
    QCOMPARE(LiczbaImion(), 0);
    QVERIFY(WczytajSlowniki(Folder()));
    QCOMPARE(LiczbaImion(), 3); // the files in the real folder untouched
}

TERVINA_TEST_MAIN(TestSlowniki)
#include "tst_slowniki.moc"
