/*
 * Checks the rules for a school's data on export: reading the class level, the school year's
 * label, the checks of single fields and of the whole form, and the list of schools collected from
 * a file's pupils. The field checks correct the text they are given and report problems as
 * messages, so the tests look at the return value, the changed text and the messages together. The
 * messages are gathered by a KomunikatyTestowe object that is renewed for each test row. The list
 * tests start from optional schools, one entry per pupil, because positions in that list are part
 * of the result.
 */
#include "testsrodowisko.h"

#include "core/xml/xml.h"
#include "exchange/daneszkoly.h"
#include "exchange/sou.h"

using namespace Qt::StringLiterals;

// The enum is used as a column of test data, and QTest needs its metatype for that. The macro has
// to stand outside any namespace.
Q_DECLARE_METATYPE(PoleSzkoly)

namespace {

// A form that passes the whole check, so a test can spoil one field and know that the answer comes
// from it. The values are matched to the members by position and must follow the order in which
// DaneSzkoly declares them.
DaneSzkoly Poprawne()
{
    return { u"Szkoła Podstawowa nr 3"_s, u"SP3"_s, u"3"_s, u"podstawowa"_s, u"publiczna"_s,
        u"dzieci/młodzież"_s, u"2"_s, u"b"_s, u"2024"_s, u"2025-06-20"_s };
}

// Fields not set here keep their defaults, address included, so two schools made with the same
// arguments count as the same school in the list test.
SzkolaPliku Szkola(const QString& skrot, const QString& nazwa)
{
    SzkolaPliku szkola;
    szkola.skrot = skrot;
    szkola.nazwa = nazwa;
    szkola.typ = u"podstawowa"_s;
    return szkola;
}

} // namespace

class TestDaneSzkoly : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest calls this before each data row, so a message left by one row cannot be counted in the
    // next.
    void init() { komunikaty = KomunikatyTestowe::Nowe(); }
    // Letting go here, and not by the next assignment in init, keeps the old and the new object
    // from existing at the same time.
    void cleanup() { komunikaty.reset(); }

    void poziom_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("poziom");
        // The level is held between 1 and 8: "0" is raised to 1 and "12" lowered to 8. Text that
        // is not a number, Roman numerals included, reads as 1.
        QTest::newRow("w zakresie") << u"3"_s << 3;
        QTest::newRow("zero") << u"0"_s << 1;
        QTest::newRow("dwanaście") << u"12"_s << 8;
        QTest::newRow("nie liczba") << u"III"_s << 1;
        QTest::newRow("pusty") << QString() << 1;
    }
    void poziom()
    {
        QFETCH(QString, tekst);
        QFETCH(int, poziom);
        QCOMPARE(PoziomKlasy(tekst), poziom);
    }

    void etykietaRoku_data()
    {
        QTest::addColumn<QString>("rok");
        QTest::addColumn<QString>("etykieta");
        QTest::newRow("zwykły") << u"2024"_s << u"/ 2025"_s;
        // The years 1900 and 2100 are outside the label's range, so 1901 is the first to get a
        // following year. The field check further down is wider and accepts both of them.
        QTest::newRow("1901") << u"1901"_s << u"/ 1902"_s;
        QTest::newRow("1900") << u"1900"_s << u"/"_s;
        QTest::newRow("2100") << u"2100"_s << u"/"_s;
        QTest::newRow("niepełny") << u"202"_s << u"/"_s;
        QTest::newRow("blanki") << u"    "_s << u"/"_s;
    }
    void etykietaRoku()
    {
        QFETCH(QString, rok);
        QFETCH(QString, etykieta);
        QCOMPARE(EtykietaRokuSzkolnego(rok), etykieta);
    }

    // Each check on its own, as leaving the control runs it.
    void pole_data()
    {
        // The column "potem" is the text after the check, which may rewrite it: a listed value is
        // put into the list's spelling, and an unknown one is cleared.
        QTest::addColumn<PoleSzkoly>("pole");
        QTest::addColumn<QString>("wartosc");
        QTest::addColumn<QString>("potem");
        QTest::addColumn<QString>("komunikat");
        QTest::newRow("typ wielkimi literami")
            << PoleSzkoly::Typ << u"PODSTAWOWA"_s << u"podstawowa"_s << QString();
        QTest::newRow("typ nieznany")
            << PoleSzkoly::Typ << u"liceum"_s << QString() << u"Nieprawidłowo określono typ szkoły!"_s;
        QTest::newRow("typ pusty") << PoleSzkoly::Typ << QString() << QString()
                                   << u"Nieprawidłowo określono typ szkoły!"_s;
        QTest::newRow("uprawnienia") << PoleSzkoly::Uprawnienia << u"Niepubliczna Z Upr. Publicznej"_s
                                     << u"niepubliczna z upr. publicznej"_s << QString();
        QTest::newRow("uprawnienia złe") << PoleSzkoly::Uprawnienia << u"prywatna"_s << QString()
                                         << u"Nieprawidłowo określono uprawnienia szkoły!"_s;
        QTest::newRow("kategoria złe") << PoleSzkoly::KtgUczniow << u"dzieci"_s << QString()
                                       << u"Nieprawidłowo określono kategorię uczniów!"_s;
        // Both ends of the range pass and stay as typed, while 2101 is reported and cleared.
        QTest::newRow("rok 1900") << PoleSzkoly::RokSzkO << u"1900"_s << u"1900"_s << QString();
        QTest::newRow("rok 2100") << PoleSzkoly::RokSzkO << u"2100"_s << u"2100"_s << QString();
        QTest::newRow("rok 2101") << PoleSzkoly::RokSzkO << u"2101"_s << QString()
                                  << u"Nieprawidłowo określono rok szkolny oddziału!"_s;
        QTest::newRow("rok pusty") << PoleSzkoly::RokSzkO << QString() << QString()
                                   << u"Nieprawidłowo określono rok szkolny oddziału!"_s;
        // 30 February has the right form but does not exist. Unlike a bad year or type, a bad date
        // is reported and left in place.
        QTest::newRow("data zła zostaje")
            << PoleSzkoly::DataRady << u"2025-02-30"_s << u"2025-02-30"_s << u"Nieprawidłowa data!"_s;
        // Blanks between the dashes mean that no date was entered, and this counts as a wrong date
        // and not as an optional field left out.
        QTest::newRow("data pusta") << PoleSzkoly::DataRady << u"    -  -  "_s << u"    -  -  "_s
                                    << u"Nieprawidłowa data!"_s;
        QTest::newRow("nazwa z blanków")
            << PoleSzkoly::Nazwa << u"  "_s << u"  "_s << u"Należy podać nazwę szkoły!"_s;
    }
    void pole()
    {
        QFETCH(PoleSzkoly, pole);
        QFETCH(QString, wartosc);
        QFETCH(QString, potem);
        QFETCH(QString, komunikat);
        // The check has to run before the next comparison because it changes wartosc in place. It
        // returns true exactly when the row expects no message.
        QCOMPARE(SprawdzPoleSzkoly(pole, wartosc), komunikat.isEmpty());
        QCOMPARE(wartosc, potem);
        // Comparing the whole list also shows that a failed field is reported once and a good one
        // not at all.
        QCOMPARE(
            komunikaty->WezInformacje(), komunikat.isEmpty() ? QStringList() : QStringList { komunikat });
    }

    // OK's checks stop at the first that fails, in the dialog's order; a
    // chosen school is not checked, and number and symbol may stay empty.
    void calosc_data()
    {
        // The column "wpisana" says whether the school was typed in. When it is false the name and
        // the short name may be empty, but the year is still checked.
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QString>("skrot");
        QTest::addColumn<QString>("rok");
        QTest::addColumn<bool>("wpisana");
        QTest::addColumn<PoleSzkoly>("pierwsze");
        QTest::newRow("wszystko dobrze") << u"SP"_s << u"S"_s << u"2024"_s << true << PoleSzkoly::Zadne;
        QTest::newRow("bez nazwy i skrótu")
            << QString() << QString() << u"2024"_s << true << PoleSzkoly::Nazwa;
        // The year 1800 is wrong as well, yet the answer is the short name, which proves that the
        // school's fields come before the year.
        QTest::newRow("bez skrótu") << u"SP"_s << QString() << u"1800"_s << true << PoleSzkoly::Skrot;
        QTest::newRow("rok po szkole") << u"SP"_s << u"S"_s << u"1800"_s << true << PoleSzkoly::RokSzkO;
        QTest::newRow("szkoła wybrana") << QString() << QString() << u"2024"_s << false << PoleSzkoly::Zadne;
        QTest::newRow("wybrana, zły rok") << QString() << QString() << u"0"_s << false << PoleSzkoly::RokSzkO;
    }
    void calosc()
    {
        QFETCH(QString, nazwa);
        QFETCH(QString, skrot);
        QFETCH(QString, rok);
        QFETCH(bool, wpisana);
        QFETCH(PoleSzkoly, pierwsze);
        DaneSzkoly dane = Poprawne();
        dane.nazwa = nazwa;
        dane.skrot = skrot;
        dane.rokSzkO = rok;
        // Number and symbol are emptied in each row, the fully correct one included, so the test
        // would fail if either became required.
        dane.numer.clear();
        dane.symbol.clear();
        QCOMPARE(SprawdzDaneSzkoly(dane, wpisana), pierwsze);
        // One message is expected even where two fields are wrong, as in the row without name and
        // short name, because the check stops at the first.
        QCOMPARE(komunikaty->WezInformacje().size(), pierwsze == PoleSzkoly::Zadne ? 0 : 1);
    }

    void pisowniaPozycji()
    {
        DaneSzkoly dane = Poprawne();
        dane.typ = u"Gimnazjum"_s;
        dane.ktgUczniow = u"DOROŚLI"_s;
        // The check of the whole form also rewrites listed values in the structure it is given, so
        // a caller that needs the list's spelling must read the fields after the call.
        QCOMPARE(SprawdzDaneSzkoly(dane, true), PoleSzkoly::Zadne);
        QCOMPARE(dane.typ, u"gimnazjum"_s);
        QCOMPARE(dane.ktgUczniow, u"dorośli"_s);
    }

    // A school with an address and the same without are two entries with
    // the same text; each keeps the position of its first pupil.
    void listaSzkol()
    {
        SzkolaPliku zAdresem = Szkola(u"SP3"_s, u"Trójka"_s);
        // The address has fourteen parts, the number that the file format holds, and its presence
        // is what sets this school apart from the one without it.
        zAdresem.adres = QStringList(14, u"x"_s);
        SzkolaPliku inneWielkieLitery = Szkola(u"SP3"_s, u"trójka"_s);
        // Positions count from 0 and include the pupil without a school. Position 4 repeats 1 and
        // position 6 repeats 3, so seven pupils leave four entries: 2, 5, 1 and 3.
        const QList<std::optional<SzkolaPliku>> szkoly { std::nullopt, Szkola(u"SP3"_s, u"Trójka"_s),
            Szkola(u"SP1"_s, u"Jedynka"_s), zAdresem, Szkola(u"SP3"_s, u"Trójka"_s), inneWielkieLitery,
            zAdresem };
        const QList<SzkolaDoWyboru> lista = ListaSzkol(szkoly);
        QStringList teksty;
        QList<int> pozycje;
        for (const SzkolaDoWyboru& wpis : lista) {
            teksty << wpis.tekst;
            pozycje << wpis.pozycja;
        }
        // Names that differ in case alone are separate entries, and the lowercase one is expected
        // first.
        QCOMPARE(teksty,
            (QStringList { u"SP1: Jedynka"_s, u"SP3: trójka"_s, u"SP3: Trójka"_s, u"SP3: Trójka"_s }));
        QCOMPARE(pozycje.first(), 2);
        // The last two entries have the same text and may come in either order, so their positions
        // are compared as a set. Finding 1 and 3 there, and not 4 or 6, shows that the first
        // pupil's position is kept.
        QCOMPARE(QSet<int>(pozycje.begin() + 2, pozycje.end()), (QSet<int> { 1, 3 }));
        QVERIFY(ListaSzkol({ std::nullopt, std::nullopt }).isEmpty());
    }

    // The schools of the file's pupils in document order, read without
    // changing the file: the nine attributes, the address's fourteen in the
    // format's order.
    void szkolyPliku()
    {
        XmlDokument dokument;
        // The three pupils cover a missing school, a school without an address, and an address
        // with just three of its attributes, written out of the format's order.
        QVERIFY(dokument.WczytajTekst(
            u"<DANE><UCZEN/>"
            u"<UCZEN><SZKOLA skrot=\"SP3\" nazwa=\"Trójka\" uprawnienia=\"publiczna\"/></UCZEN>"
            u"<UCZEN><SZKOLA regon=\"1\"><ADRES_S ktg=\"k\" e_mail=\"e\" kod=\"00-001\"/>"
            u"</SZKOLA></UCZEN></DANE>"_s));
        // The text is kept to be compared after the reading, since a lookup that created missing
        // elements would alter the file's document.
        const QByteArray przed = dokument.Xml();
        const QList<std::optional<SzkolaPliku>> szkoly = SzkolyUczniow(TXMLDANE(dokument.Korzen()));
        QCOMPARE(dokument.Xml(), przed);
        QCOMPARE(szkoly.size(), 3);
        // A pupil without a school still takes a place in the result, so positions in it match the
        // pupils.
        QVERIFY(!szkoly.at(0));
        QCOMPARE(szkoly.at(1)->skrot, u"SP3"_s);
        QCOMPARE(szkoly.at(1)->nazwa, u"Trójka"_s);
        QCOMPARE(szkoly.at(1)->uprawnienia, u"publiczna"_s);
        QVERIFY(!szkoly.at(1)->adres);
        QCOMPARE(szkoly.at(2)->regon, u"1"_s);
        // Attributes that the address lacks read as empty strings. The three present ones land at
        // fixed places, so e_mail is last although it is written second.
        QStringList adres(14);
        adres[0] = u"k"_s;
        adres[6] = u"00-001"_s;
        adres[13] = u"e"_s;
        QCOMPARE(*szkoly.at(2)->adres, adres);
    }

private:
    // Holds an object only between init and cleanup, while a test row is running.
    std::unique_ptr<KomunikatyTestowe> komunikaty;
};

TERVINA_TEST_MAIN(TestDaneSzkoly)
#include "tst_daneszkoly.moc"
