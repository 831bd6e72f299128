/*
 * Checks the functions behind entering places and their locatives: reading a province number,
 * checking a birthplace, adding a pair to two parallel lists, and moving such lists into and out
 * of the locative dictionary. The dictionaries are shared state reached through free functions;
 * initTestCase loads them once from an empty folder, and tests that depend on their contents first
 * fill them with WypelnijMiejscowniki. Messages are caught by komunikaty, renewed for each test
 * and data row, and read with WezBledy, so the wording shown to the user is part of what is
 * compared.
 */
#include "miejscownikitestowe.h"
#include "testsrodowisko.h"

#include "core/slowniki/miejscowosci.h"
#include "core/slowniki/slowniki.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

// Lets the enum be held in a QVariant, which is how addColumn and QFETCH carry it through the
// table of dodaj.
Q_DECLARE_METATYPE(DodanieMiejscowosci)

class TestMiejscowosci : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(WczytajSlowniki(katalog.path() + u"/"_s)); }
    void init() { komunikaty = KomunikatyTestowe::Nowe(); }
    void cleanup() { komunikaty.reset(); }
    void pozycjaWojewodztwa_data();
    void pozycjaWojewodztwa();
    void miejsceUrodzenia_data();
    void miejsceUrodzenia();
    void listySlownika();
    void dodaj_data();
    void dodaj();
    void zapisListPrzebudowujeSlownik();
    void sprawdzOdpowiedzi();
    void uzupelnioneFormy_data();
    void uzupelnioneFormy();

private:
    QTemporaryDir katalog;
    std::unique_ptr<KomunikatyTestowe> komunikaty;
};

void TestMiejscowosci::pozycjaWojewodztwa_data()
{
    QTest::addColumn<QString>("numer");
    QTest::addColumn<int>("pozycja");
    QTest::newRow("0") << u"0"_s << 0;
    // 16 is the entry without a name and still a valid position; 17 is the first number past the
    // end.
    QTest::newRow("16, puste") << u"16"_s << 16;
    QTest::newRow("17") << u"17"_s << -1;
    QTest::newRow("-1") << u"-1"_s << -1;
    QTest::newRow("puste") << QString() << -1;
    QTest::newRow("nie liczba") << u"mazowieckie"_s << -1;
}

void TestMiejscowosci::pozycjaWojewodztwa()
{
    QFETCH(QString, numer);
    QFETCH(int, pozycja);
    QCOMPARE(PozycjaWojewodztwa(numer), pozycja);
}

void TestMiejscowosci::miejsceUrodzenia_data()
{
    QTest::addColumn<QString>("miejscownik");
    QTest::addColumn<int>("wojewodztwo");
    QTest::addColumn<bool>("dobre");
    QTest::addColumn<QString>("poSprawdzeniu");
    QTest::addColumn<int>("wojewodztwoPo");
    QTest::newRow("wybrane") << u" Krakowie "_s << 5 << true << u"Krakowie"_s << 5;
    // No choice (-1) is turned into 16, the empty province, and does not make the check fail.
    QTest::newRow("bez województwa") << u"Krakowie"_s << -1 << true << u"Krakowie"_s << 16;
    // A refused name is still trimmed in place, here to an empty text, while the province stays at
    // 6.
    QTest::newRow("same blanki") << u"   "_s << 6 << false << QString() << 6;
}

void TestMiejscowosci::miejsceUrodzenia()
{
    QFETCH(QString, miejscownik);
    QFETCH(int, wojewodztwo);
    QFETCH(bool, dobre);
    QFETCH(QString, poSprawdzeniu);
    QFETCH(int, wojewodztwoPo);
    QCOMPARE(SprawdzMiejsceUrodzenia(miejscownik, wojewodztwo), dobre);
    QCOMPARE(miejscownik, poSprawdzeniu);
    QCOMPARE(wojewodztwo, wojewodztwoPo);
    QCOMPARE(komunikaty->WezBledy(),
        dobre ? QStringList() : QStringList { u"Należy podać miejscownik nazwy miejscowości!"_s });
}

void TestMiejscowosci::listySlownika()
{
    WypelnijMiejscowniki({ u"Łódź > Łodzi"_s, u"Kraków > Krakowie"_s, u"Gdańsk > Gdańsku"_s });
    // The old content must vanish: the lists are replaced, not appended to.
    QStringList mian { u"stare"_s };
    QStringList miej;
    WczytajListyMiejscownikow(mian, miej);
    // The pairs come out sorted by nominative, and both lists keep the same order, so one row
    // number serves both.
    QCOMPARE(mian, (QStringList { u"Gdańsk"_s, u"Kraków"_s, u"Łódź"_s }));
    QCOMPARE(miej, (QStringList { u"Gdańsku"_s, u"Krakowie"_s, u"Łodzi"_s }));
}

void TestMiejscowosci::dodaj_data()
{
    QTest::addColumn<QString>("mianownik");
    QTest::addColumn<QString>("miejscownik");
    QTest::addColumn<DodanieMiejscowosci>("wynik");
    QTest::addColumn<int>("wiersz");
    QTest::addColumn<QString>("komunikat");
    // Both texts are trimmed before they go in. Bytom sorts before Gdańsk, so the new row is 0 in
    // both lists.
    QTest::newRow("dodana") << u" Bytom "_s << u"Bytomiu "_s << DodanieMiejscowosci::Dodana << 0 << QString();
    QTest::newRow("bez miejscownika") << u"Bytom"_s << u"  "_s << DodanieMiejscowosci::NiepelnePola << -1
                                      << u"Pola \"Mianownik\" i \"Miejscownik\" muszą by wypełnione!"_s;
    QTest::newRow("bez mianownika") << QString() << u"Bytomiu"_s << DodanieMiejscowosci::NiepelnePola << -1
                                    << u"Pola \"Mianownik\" i \"Miejscownik\" muszą by wypełnione!"_s;
    // Duplicates are found regardless of letter case, and the row returned is that of the entry
    // already there: Kraków stands at 1.
    QTest::newRow("mianownik inną wielkością liter")
        << u"kraków"_s << u"Krakowie2"_s << DodanieMiejscowosci::PowtorzonyMianownik << 1
        << u"Wprowadzona nazwa w mianowniku znajduje się już na liście!"_s;
    // The nominative is new here, so the locative decides: ŁODZI equals Łodzi in row 2.
    QTest::newRow("miejscownik powtórzony")
        << u"Kraków Nowy"_s << u"ŁODZI"_s << DodanieMiejscowosci::PowtorzonyMiejscownik << 2
        << u"Wprowadzona nazwa w miejscowniku znajduje się już na liście!"_s;
}

void TestMiejscowosci::dodaj()
{
    QFETCH(QString, mianownik);
    QFETCH(QString, miejscownik);
    QFETCH(DodanieMiejscowosci, wynik);
    QFETCH(int, wiersz);
    QFETCH(QString, komunikat);
    QStringList mian { u"Gdańsk"_s, u"Kraków"_s, u"Łódź"_s };
    QStringList miej { u"Gdańsku"_s, u"Krakowie"_s, u"Łodzi"_s };
    // 99 is no possible row, so the comparison shows that w is set on refusal as well as on
    // success.
    int w = 99;
    QCOMPARE(DodajMiejscowosc(mianownik, miejscownik, mian, miej, w), wynik);
    QCOMPARE(w, wiersz);
    QCOMPARE(komunikaty->WezBledy(), komunikat.isEmpty() ? QStringList() : QStringList { komunikat });
    if (wynik == DodanieMiejscowosci::Dodana) {
        QCOMPARE(mian, (QStringList { u"Bytom"_s, u"Gdańsk"_s, u"Kraków"_s, u"Łódź"_s }));
        QCOMPARE(miej, (QStringList { u"Bytomiu"_s, u"Gdańsku"_s, u"Krakowie"_s, u"Łodzi"_s }));
    } else {
        QCOMPARE(mian.size(), 3);
        QCOMPARE(miej.size(), 3);
    }
}

void TestMiejscowosci::zapisListPrzebudowujeSlownik()
{
    WypelnijMiejscowniki({ u"Łódź > Łodzi"_s, u"Kraków > Krakowie"_s });
    // The lists become the whole dictionary: Łódź, missing from them, is dropped, and the entries
    // keep the order of the lists. Two empty lists therefore empty it.
    ZapiszListyMiejscownikow({ u"Bytom"_s, u"Kraków"_s }, { u"Bytomiu"_s, u"Krakowie"_s });
    QCOMPARE(WpisyMiejscownikow(), (QStringList { u"Bytom > Bytomiu"_s, u"Kraków > Krakowie"_s }));
    ZapiszListyMiejscownikow({}, {});
    QCOMPARE(LiczbaMiejscownikow(), 0);
}

void TestMiejscowosci::sprawdzOdpowiedzi()
{
    QCOMPARE(SprawdzOdpowiedzi({ u"a"_s, u"b"_s }), -1);
    QVERIFY(komunikaty->WezBledy().isEmpty());
    // The result is the position of the first blank answer. Positions 2 and 3 are both blank, one
    // with spaces and one null, and 2 is returned.
    QCOMPARE(SprawdzOdpowiedzi({ u"a"_s, u"b"_s, u"  "_s, QString() }), 2);
    QCOMPARE(komunikaty->WezBledy(), QStringList { u"Nie wypełniono wszystkich pól!"_s });
}

void TestMiejscowosci::uzupelnioneFormy_data()
{
    QTest::addColumn<bool>("mianowniki");
    QTest::addColumn<QStringList>("nazwy");
    QTest::addColumn<QStringList>("odpowiedzi");
    QTest::addColumn<QStringList>("slownik");
    // Kraków keeps its place and gets the new locative, Bytom is added after it with the answer
    // trimmed, and Opole is left out because its answer is blank.
    QTest::newRow("mianowniki na liście")
        << true << QStringList { u"Bytom"_s, u"Kraków"_s, u"Opole"_s }
        << QStringList { u" Bytomiu "_s, u"Krakowie Nowym"_s, u"  "_s }
        << QStringList { u"Kraków > Krakowie Nowym"_s, u"Bytom > Bytomiu"_s };
    // With false the names are locatives and the answers nominatives, so each pair is turned round
    // before it is stored: Bytomiu answered with Bytom gives Bytom > Bytomiu.
    QTest::newRow("miejscowniki na liście")
        << false << QStringList { u"Bytomiu"_s, u"Opolu"_s } << QStringList { u"Bytom"_s, QString() }
        << QStringList { u"Kraków > Krakowie"_s, u"Bytom > Bytomiu"_s };
}

void TestMiejscowosci::uzupelnioneFormy()
{
    QFETCH(bool, mianowniki);
    QFETCH(QStringList, nazwy);
    QFETCH(QStringList, odpowiedzi);
    QFETCH(QStringList, slownik);
    WypelnijMiejscowniki({ u"Kraków > Krakowie"_s });
    ZapiszUzupelnioneFormy(nazwy, odpowiedzi, mianowniki);
    QCOMPARE(WpisyMiejscownikow(), slownik);
}

TERVINA_TEST_MAIN(TestMiejscowosci)
#include "tst_miejscowosci.moc"
