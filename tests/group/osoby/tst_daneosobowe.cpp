/*
 * Tests a person's data on its way through the program: the PESEL predicates, the check that
 * reports errors and asks questions, the passage between an XML node and DaneOsobowe, and the
 * remembered entries with their text files. The table-driven tests take their rows from a slot
 * with the same name and the ending _data. The check is tested by changing one field of a correct
 * record and scripting the user's answers, then comparing the messages and the field returned.
 * Tests that touch the disk each work in a temporary directory of their own, removed when the test
 * ends.
 */
#include "plikitestowe.h"
#include "testsrodowisko.h"

#include "core/slowniki/slowniki.h"
#include "core/xml/prototypy.h"
#include "group/osoby/daneosobowe.h"
#include "group/osoby/listyslownikow.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

// The column "wynik" of sprawdzenie_data holds a PoleDanych, and QTest columns take only types
// known to Qt's metatype system. The macro has to stand at global scope, hence before the
// anonymous namespace.
Q_DECLARE_METATYPE(PoleDanych)

namespace {

// Born 14 May 1944, a man: 44051401359.
const QString PeselMeski = u"44051401359"_s;

// The record agrees with itself: the number begins 440514 like the date, and its tenth digit, 5,
// is odd as for a man (plec 0). A row that changes one field therefore sets off only the checks of
// that field. Changing the date, sex or number here would upset the rows built on it.
DaneOsobowe Poprawne()
{
    DaneOsobowe dane;
    dane.imie1 = u"Jan"_s;
    dane.nazwisko = u"Kowalski"_s;
    dane.plec = 0;
    dane.dataUrodzenia = u"1944-05-14"_s;
    dane.pesel = PeselMeski;
    return dane;
}

} // namespace

// QTest runs the private slots as tests, and calls a slot ending in _data before its namesake to
// fill the table. A new test with rows needs both names to match.
class TestDaneOsobowe : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void poprawnyPESEL_data();
    void poprawnyPESEL();
    void zgodnyZData_data();
    void zgodnyZData();
    void zgodnyZPlcia_data();
    void zgodnyZPlcia();

    void sprawdzenie_data();
    void sprawdzenie();
    void sprawdzeniePrzycina();

    void odczytIZapis();

    void zapamietaj_data();
    void zapamietaj();
    void listyWPlikach();
    void nieudanyZapisZostawiaListy();
};

// The control digit comes from the first ten digits weighted 1, 3, 7, 9, 1, 3, 7, 9, 1, 3. For
// 44051401359 the sum is 4 + 12 + 0 + 45 + 1 + 12 + 0 + 9 + 3 + 15 = 101, so the last digit must
// be 10 - 1 = 9.
void TestDaneOsobowe::poprawnyPESEL_data()
{
    QTest::addColumn<QString>("pesel");
    QTest::addColumn<bool>("poprawny");

    QTest::newRow("poprawny") << PeselMeski << true;
    QTest::newRow("urodzona w 2002") << u"02070803628"_s << true;
    // With a sum ending in 0 the subtraction gives 10, which has to wrap to the digit 0.
    QTest::newRow("suma podzielna przez 10") << u"00000000000"_s << true;
    QTest::newRow("zła cyfra kontrolna") << u"44051401358"_s << false;
    QTest::newRow("dziesięć cyfr") << u"4405140135"_s << false;
    QTest::newRow("dwanaście cyfr") << u"440514013590"_s << false;
    QTest::newRow("pusty") << QString() << false;
    // A letter would count 0 and keep the sum.
    QTest::newRow("litera zamiast zera") << u"A0000000000"_s << false;
    // Eleven characters, so a test of the length alone would let it through.
    QTest::newRow("odstęp na końcu") << u"4405140135 "_s << false;
    // The digits of the valid number in another script. QChar::isDigit accepts such characters, so
    // a check built on it would not be enough to refuse them.
    QTest::newRow("cyfry arabskie") << u"٤٤٠٥١٤٠١٣٥٩"_s << false;
}

void TestDaneOsobowe::poprawnyPESEL()
{
    QFETCH(QString, pesel);
    QTEST(PoprawnyPESEL(pesel), "poprawny");
}

// The first six digits hold the year, month and day, with 20 added to the month for births from
// 2000 to 2099: 2005-03-07 gives 05, 03 + 20 = 23, 07. The numbers ending in 12345 have a wrong
// control digit, which shows that this comparison leaves the sum to PoprawnyPESEL.
void TestDaneOsobowe::zgodnyZData_data()
{
    QTest::addColumn<QString>("pesel");
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("zgodny");

    QTest::newRow("2005: miesiąc + 20") << u"05230712345"_s << u"2005-03-07"_s << true;
    QTest::newRow("2005 bez dodatku") << u"05030712345"_s << u"2005-03-07"_s << false;
    QTest::newRow("1999") << u"99123112345"_s << u"1999-12-31"_s << true;
    QTest::newRow("1999 z dodatkiem") << u"99323112345"_s << u"1999-12-31"_s << false;
    QTest::newRow("2000") << u"00210112345"_s << u"2000-01-01"_s << true;
    QTest::newRow("inny dzień") << u"99123012345"_s << u"1999-12-31"_s << false;
    // A date not filled in contradicts no number. The next row gives the blank input mask and a
    // number of one digit, so the empty date must be recognised before the length of the number
    // matters.
    QTest::newRow("pusta data") << u"99123012345"_s << u"--"_s << true;
    QTest::newRow("pusta maska") << u"1"_s << u"    -  -  "_s << true;
    QTest::newRow("krótki numer") << u"9912"_s << u"1999-12-31"_s << false;
}

void TestDaneOsobowe::zgodnyZData()
{
    QFETCH(QString, pesel);
    QFETCH(QString, data);
    QTEST(PESELZgodnyZDataUrodzenia(pesel, data), "zgodny");
}

// The tenth digit tells the sex, odd for a man (0) and even for a woman (1): 5 in 44051401359, 2
// in 02070803628.
void TestDaneOsobowe::zgodnyZPlcia_data()
{
    QTest::addColumn<QString>("pesel");
    QTest::addColumn<int>("plec");
    QTest::addColumn<bool>("zgodny");

    QTest::newRow("nieparzysta, M") << u"44051401359"_s << 0 << true;
    QTest::newRow("nieparzysta, K") << u"44051401359"_s << 1 << false;
    QTest::newRow("parzysta, K") << u"02070803628"_s << 1 << true;
    QTest::newRow("parzysta, M") << u"02070803628"_s << 0 << false;
    // The letter stands in the tenth place and counts as an even 0. The function does not refuse
    // malformed numbers; that is the task of PoprawnyPESEL.
    QTest::newRow("litera liczy się 0, K") << u"020708036x8"_s << 1 << true;
}

void TestDaneOsobowe::zgodnyZPlcia()
{
    QFETCH(QString, pesel);
    QFETCH(int, plec);
    QTEST(PESELZgodnyZPlcia(pesel, plec), "zgodny");
}

void TestDaneOsobowe::sprawdzenie_data()
{
    QTest::addColumn<QString>("pole"); // what is changed in the correct data
    QTest::addColumn<QString>("wartosc");
    QTest::addColumn<QString>("zapisany"); // the stored PESEL
    QTest::addColumn<QList<Odpowiedz>>("odpowiedzi");
    QTest::addColumn<QStringList>("informacje");
    QTest::addColumn<QStringList>("pytania");
    QTest::addColumn<PoleDanych>("wynik");

    const QString niepoprawny = u"Niepoprawny numer PESEL. Czy kontynuować?"_s;
    const QString zData = u"Numer PESEL nie jest zgodny z datą urodzenia. Czy kontynuować?"_s;
    const QString zPlcia = u"Numer PESEL nie jest zgodny z podaną płcią. Czy kontynuować?"_s;
    const QList<Odpowiedz> nie { Odpowiedz::Nie };
    const QList<Odpowiedz> tak { Odpowiedz::Tak };

    // No PESEL is stored, so the number goes through the checks of sum, date and sex, and passes
    // them without a question.
    QTest::newRow("poprawne") << QString() << QString() << QString() << QList<Odpowiedz>() << QStringList()
                              << QStringList() << PoleDanych::Zadne;
    // The first missing field stops the checks: the bad date goes unsaid.
    QTest::newRow("bez imienia") << u"imie1"_s << u"  "_s << QString() << QList<Odpowiedz>()
                                 << QStringList { u"Podaj imię!"_s } << QStringList() << PoleDanych::Imie1;
    QTest::newRow("bez nazwiska") << u"nazwisko"_s << QString() << QString() << QList<Odpowiedz>()
                                  << QStringList { u"Podaj nazwisko!"_s } << QStringList()
                                  << PoleDanych::Nazwisko;
    QTest::newRow("bez płci") << u"plec"_s << QString() << QString() << QList<Odpowiedz>()
                              << QStringList { u"Wybierz płeć!"_s } << QStringList() << PoleDanych::Plec;
    // An empty date is an error here, although PESELZgodnyZDataUrodzenia accepts it. The number
    // equals the stored one, so no question follows the message.
    QTest::newRow("pusta data, numer zapisany")
        << u"data"_s << u"--"_s << PeselMeski << QList<Odpowiedz>()
        << QStringList { u"Nieprawidłowa data!"_s } << QStringList() << PoleDanych::DataUrodzenia;
    // The PESEL is still asked for after a bad date.
    QTest::newRow("zła data, numer zły: tak")
        << u"data"_s << u"2051-01-01"_s << QString() << tak << QStringList { u"Nieprawidłowa data!"_s }
        << QStringList { zData } << PoleDanych::DataUrodzenia;
    // Two fields are at fault, and the refusal decides: the result is Pesel, while the answer Tak
    // in the row above leaves DataUrodzenia.
    QTest::newRow("zła data, numer zły: nie")
        << u"data"_s << u"1944-02-30"_s << QString() << nie << QStringList { u"Nieprawidłowa data!"_s }
        << QStringList { zData } << PoleDanych::Pesel;
    QTest::newRow("suma: nie") << u"pesel"_s << u"44051401358"_s << QString() << nie << QStringList()
                               << QStringList { niepoprawny } << PoleDanych::Pesel;
    QTest::newRow("suma: tak") << u"pesel"_s << u"44051401358"_s << QString() << tak << QStringList()
                               << QStringList { niepoprawny } << PoleDanych::Zadne;
    // Removing a stored number is a change like any other: the empty text differs from the stored
    // one and fails PoprawnyPESEL, so the user is asked.
    QTest::newRow("opróżniony") << u"pesel"_s << QString() << PeselMeski << nie << QStringList()
                                << QStringList { niepoprawny } << PoleDanych::Pesel;
    // The sum is wrong, but the number has not changed since it was stored, so the user is not
    // asked about it again.
    QTest::newRow("zapisany zły bez pytania")
        << u"pesel"_s << u"44051401358"_s << u"44051401358"_s << QList<Odpowiedz>() << QStringList()
        << QStringList() << PoleDanych::Zadne;
    // The number says day 14 and the date day 15. A refusal points to the PESEL even though the
    // date is what was changed.
    QTest::newRow("data: nie") << u"data"_s << u"1944-05-15"_s << QString() << nie << QStringList()
                               << QStringList { zData } << PoleDanych::Pesel;
    QTest::newRow("płeć: nie") << u"kobieta"_s << QString() << QString() << nie << QStringList()
                               << QStringList { zPlcia } << PoleDanych::Pesel;
    QTest::newRow("płeć: tak") << u"kobieta"_s << QString() << QString() << tak << QStringList()
                               << QStringList { zPlcia } << PoleDanych::Zadne;
}

void TestDaneOsobowe::sprawdzenie()
{
    QFETCH(QString, pole);
    QFETCH(QString, wartosc);
    QFETCH(QString, zapisany);
    QFETCH(QList<Odpowiedz>, odpowiedzi);
    DaneOsobowe dane = Poprawne();
    if (pole == u"imie1")
        dane.imie1 = wartosc;
    else if (pole == u"nazwisko")
        dane.nazwisko = wartosc;
    else if (pole == u"plec")
        dane.plec = -1;
    else if (pole == u"kobieta")
        dane.plec = 1;
    else if (pole == u"data")
        dane.dataUrodzenia = wartosc;
    else if (pole == u"pesel")
        dane.pesel = wartosc;
    KomunikatyTestowe komunikaty;
    // The answers are set before the check, as it asks its questions during the call.
    komunikaty.odpowiedzi = odpowiedzi;
    QTEST(SprawdzDaneOsobowe(dane, zapisany), "wynik");
    QTEST(komunikaty.WezInformacje(), "informacje");
    QTEST(komunikaty.WezPytania(), "pytania");
    // An answer left over would mean that an expected question was never asked.
    QVERIFY(komunikaty.odpowiedzi.isEmpty());
}

// Names, surname, place and number are trimmed, and a PESEL that is the
// stored one once trimmed asks nothing.
void TestDaneOsobowe::sprawdzeniePrzycina()
{
    DaneOsobowe dane = Poprawne();
    dane.imie1 = u" Jan "_s;
    dane.imie2 = u"  "_s;
    dane.nazwisko = u"\tKowalski "_s;
    dane.miejsce = u" Krakowie"_s;
    dane.nrEwidencyjny = u" 12 "_s;
    // The last digit is 8 where 9 is due, so this number passes without a question only because it
    // equals the stored one after trimming.
    dane.pesel = u" 44051401358 "_s;
    dane.zrodlo = u" rodzice "_s;
    QCOMPARE(SprawdzDaneOsobowe(dane, u"44051401358"_s), PoleDanych::Zadne);
    QCOMPARE(dane.imie1, u"Jan"_s);
    QCOMPARE(dane.imie2, QString());
    QCOMPARE(dane.nazwisko, u"Kowalski"_s);
    QCOMPARE(dane.miejsce, u"Krakowie"_s);
    QCOMPARE(dane.nrEwidencyjny, u"12"_s);
    QCOMPARE(dane.pesel, u"44051401358"_s);
    // The source of the data keeps its spaces, unlike the fields above.
    QCOMPARE(dane.zrodlo, u" rodzice "_s);
}

// Names and places read as the texts of their list items; written back as
// the entries resolved, each attribute at its place.
void TestDaneOsobowe::odczytIZapis()
{
    QTemporaryDir katalog;
    QVERIFY(WczytajSlowniki(katalog.path() + u"/"_s));
    // Of the fourteen fields of a name entry, field 0 is the name itself and field 7 the form
    // shown in brackets, hence "Jan (Jaś)" below.
    QStringList jan(14);
    jan[0] = u"Jan"_s;
    jan[7] = u"Jaś"_s;
    ListySlownikow listy;
    QCOMPARE(listy.DodajImie(jan, u"M"_s), 0);
    QCOMPARE(listy.DodajMiejsce(u"Krakowie"_s, u"5"_s), 0);

    UtworzPrototypyWezlow();
    XmlDokument dokument;
    XmlWezel osoba = KopiaPrototypu(dokument, Prototyp::OSO);
    // I1 and MU hold positions in the lists, not texts. Both are 0, the positions DodajImie and
    // DodajMiejsce returned above.
    osoba.UstawAtrybut(u"I1"_s, u"0"_s);
    osoba.UstawAtrybut(u"MU"_s, u"0"_s);
    osoba.UstawAtrybut(u"PL"_s, u"M"_s);
    osoba.UstawAtrybut(u"DW"_s, u"2024-09-02"_s);
    DaneOsobowe dane = OdczytajDaneOsobowe(osoba, listy);
    QCOMPARE(dane.imie1, u"Jan (Jaś)"_s);
    QCOMPARE(dane.imie2, QString());
    QCOMPARE(dane.miejsce, u"Krakowie, woj. małopolskie"_s);
    QCOMPARE(dane.plec, 0);
    QCOMPARE(dane.nrEwidencyjny, u" "_s);
    QCOMPARE(dane.dataWprowadzenia, u"2024-09-02"_s);
    // A sex other than the known letters reads as -1, the value that SprawdzDaneOsobowe answers
    // with "Wybierz płeć!".
    osoba.UstawAtrybut(u"PL"_s, u"x"_s);
    QCOMPARE(OdczytajDaneOsobowe(osoba, listy).plec, -1);

    dane.nazwisko = u"Kos"_s;
    dane.plec = 1;
    dane.dataUrodzenia = u"2005-03-07"_s;
    dane.nrEwidencyjny = u"7"_s;
    dane.pesel = u"05230712345"_s;
    dane.zrodlo = u"a"_s;
    dane.odbiorcy = u"b"_s;
    dane.sprzeciw = u"c"_s;
    dane.uzytkownik = u"nie zapisywany"_s;
    // The names and the place are written from these positions, not from the texts in dane:
    // miejsce still reads "Krakowie, woj. małopolskie", yet the place is stored as -1. The caller
    // must resolve the texts to entries first.
    ZapiszDaneOsobowe(osoba, dane, WpisyOsoby { 0, -1, -1 });
    QStringList wartosci;
    for (int i = 0; i < osoba.LiczbaAtrybutow(); ++i)
        wartosci << osoba.AtrybutNr(i);
    // The order of the attributes is part of the expectation, so a prototype with an attribute
    // added or moved breaks this line. The value of uzytkownik must not appear, and the PESEL is
    // stored unchecked, though its control digit is wrong.
    QCOMPARE(wartosci.join(u'|'), u"|0|-1|Kos|||||||K|2005-03-07|-1|7|05230712345|2024-09-02||a|b|c"_s);
}

void TestDaneOsobowe::zapamietaj_data()
{
    QTest::addColumn<QStringList>("lista");
    QTest::addColumn<QString>("wartosc");
    QTest::addColumn<QStringList>("wynik");

    QTest::newRow("nowa na początek")
        << QStringList { u"szkoła"_s } << u"rodzice"_s << QStringList { u"rodzice"_s, u"szkoła"_s };
    // The comparison ignores case. The entry found keeps both its spelling and its place; it is
    // not moved to the front.
    QTest::newRow("jest inaczej pisana") << QStringList { u"szkoła"_s, u"Rodzice"_s } << u"rodzice"_s
                                         << QStringList { u"szkoła"_s, u"Rodzice"_s };
    QTest::newRow("pusta") << QStringList { u"szkoła"_s } << QString() << QStringList { u"szkoła"_s };
    QTest::newRow("same odstępy") << QStringList() << u"  "_s << QStringList();
    // Spaces alone are not remembered, but spaces around a text are kept as typed.
    QTest::newRow("z odstępami") << QStringList() << u" rodzice "_s << QStringList { u" rodzice "_s };
    // The files hold one entry a line, so a line break inside an entry would split it in two at
    // the next reading. It becomes a space.
    QTest::newRow("dwa wiersze") << QStringList() << u"a\nb"_s << QStringList { u"a b"_s };
}

void TestDaneOsobowe::zapamietaj()
{
    QFETCH(QStringList, lista);
    QFETCH(QString, wartosc);
    Zapamietaj(lista, wartosc);
    QTEST(lista, "wynik");
}

void TestDaneOsobowe::listyWPlikach()
{
    QTemporaryDir katalog;
    const QString folder = katalog.path() + u"/"_s;
    // The directory is still empty: a missing file gives an empty list, not a failure.
    ListyDanychOsobowych listy = WczytajListyDanychOsobowych(folder);
    for (const QStringList& lista : listy)
        QVERIFY(lista.isEmpty());

    listy[0] = QStringList { u"rodzice"_s, u"Źródło z ogonkami"_s };
    // List 1 stays empty, so the round trip also covers a list without entries.
    listy[2] = QStringList { u"brak"_s };
    ZapiszListyDanychOsobowych(listy, folder);
    QCOMPARE(WczytajListyDanychOsobowych(folder), listy);
    QFile plik(folder + u"Zrodla_danych.txt"_s);
    QVERIFY(plik.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(plik.readAll()), u"rodzice\nŹródło z ogonkami\n"_s);
    plik.close();

    // Written by another system: CR LF and an empty line.
    QFile obcy(folder + u"Odbiorcy_danych.txt"_s);
    QVERIFY(obcy.open(QIODevice::WriteOnly));
    obcy.write("gmina\r\n\r\nkuratorium\r\n");
    // Closing flushes the buffered text, without which the reading below could miss it.
    obcy.close();
    QCOMPARE(WczytajListyDanychOsobowych(folder)[1], (QStringList { u"gmina"_s, u"kuratorium"_s }));
}

// The disk takes no more: each list file stays as it was, and the user is
// told of each.
void TestDaneOsobowe::nieudanyZapisZostawiaListy()
{
    QTemporaryDir katalog;
    const QString folder = katalog.path() + u"/"_s;
    const ListyDanychOsobowych stare { QStringList { u"rodzice"_s }, QStringList { u"gmina"_s },
        QStringList { u"brak"_s } };
    // The old lists must be on the disk before PelnyDysk exists, or there would be nothing to
    // preserve.
    ZapiszListyDanychOsobowych(stare, folder);
    ListyDanychOsobowych nowe;
    for (QStringList& lista : nowe)
        lista = QStringList(50, u"wpis dłuższy niż cały dysk"_s);
    KomunikatyTestowe komunikaty;
    {
        // The block ends the object's life before the files are read back.
        const PelnyDysk dysk(64);
        ZapiszListyDanychOsobowych(nowe, folder);
    }
    // Three messages, one for each list: a failed write does not keep the remaining lists from
    // being tried.
    QCOMPARE(komunikaty.WezBledy(), QStringList(3, u"Błąd zapisu pliku!"_s));
    QCOMPARE(WczytajListyDanychOsobowych(folder), stare);
    // The raw bytes are compared too, so that the result does not rest on the reading function
    // alone.
    QCOMPARE(CzytajPlik(folder + u"Sprzeciwy.txt"_s), QByteArray("brak\n"));
}

TERVINA_TEST_MAIN(TestDaneOsobowe)
#include "tst_daneosobowe.moc"
