/*
 * Tests the operations on a group's pupils: their rows and sorting, the pupil boxes, adding,
 * editing and deleting, and the group's own data. init() merges the fixture's dictionaries, hands
 * the document to stan and marks it saved, so each test works on fresh nodes and Zmieniony()
 * answers for the tested call. Callbacks that get the pupil's element take the place of dialogs,
 * and UslugiTestowe notes the calls it receives. The calls name a pupil by id, but IndeksOsoby and
 * the noted "usun" call use the position, so the two must be kept apart.
 */
#include "../uslugitestowe.h"
#include "fikstury.h"
#include "testsrodowisko.h"

#include "core/slowniki/slowniki.h"
#include "core/xml/prototypy.h"
#include "group/grupa.h"
#include "group/osoby/osobygrupy.h"
#include "group/stangrupy.h"
#include "group/uslugiraportow.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

QStringList Nazwiska(const QList<WierszOsoby>& wiersze)
{
    QStringList nazwiska;
    for (const WierszOsoby& w : wiersze)
        nazwiska << w.nazwisko;
    return nazwiska;
}

QStringList Id(const QList<OsobaNaLiscie>& osoby)
{
    QStringList id;
    for (const OsobaNaLiscie& o : osoby)
        id << o.id;
    return id;
}

} // namespace

class TestOsobyGrupy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();

    void wiersz_data();
    void wiersz();
    void sortowanie_data();
    void sortowanie();
    void listaOsob();
    void opisOsoby_data();
    void opisOsoby();

    void dodanie();
    void dodanieAnulowane();
    void edycja_data();
    void edycja();
    void usuniecieSrodkowej();
    void usuniecieOstatniegoWiersza();
    void usuniecieWybranejWPierwszymWierszu();
    void usuniecieNieznanej();

    void daneGrupy();
    void formaOkreslenia_data();
    void formaOkreslenia();

private:
    QTemporaryDir katalog;
    TStanGrupy stan;
};

// The fixture's pupils refer, once merged, to Piotr (0), Zofia (1) and Jan
// (2) and to Krakowie in małopolskie (0); Wrocławiu in dolnośląskie (1) and
// Gdańsku without a province (2) are added.
void TestOsobyGrupy::init()
{
    QVERIFY(WczytajSlowniki(katalog.path() + u"/"_s));
    UtworzPrototypyWezlow();
    XmlDokument grupa = WczytajFiksture(u"grupa.xml"_s);
    // The merge has to come before PodepnijWezly, which takes the document by move; grupa must not
    // be used after that.
    ScalSlowniki(grupa);
    // Each test starts from the fixture as its file holds it.
    stan.PodepnijWezly(std::move(grupa));
    stan.OznaczZapisany();
    // The returned numbers are checked because the tables below write them as MU: 0 for Krakowie,
    // 1 for Wrocławiu, 2 for Gdańsku.
    QCOMPARE(ZnajdzLubDodajMiejsce(u"Wrocławiu"_s, u"0"_s), 1);
    QCOMPARE(ZnajdzLubDodajMiejsce(u"Gdańsku"_s, u"16"_s), 2);
    QCOMPARE(FormaImienia(2, 0), u"Jan"_s);
}

void TestOsobyGrupy::wiersz_data()
{
    QTest::addColumn<QString>("i1");
    QTest::addColumn<QString>("i2");
    QTest::addColumn<QString>("mu");
    QTest::addColumn<QString>("imiona");
    QTest::addColumn<QString>("urodzony");

    QTest::newRow("jedno imię") << u"0"_s << u"-1"_s << u"0"_s << u"Piotr"_s
                                << u"w Krakowie, woj. małopolskie"_s;
    QTest::newRow("dwa imiona, we") << u"1"_s << u"2"_s << u"1"_s << u"Zofia Jan"_s
                                    << u"we Wrocławiu, woj. dolnośląskie"_s;
    QTest::newRow("bez województwa") << u"2"_s << u"-1"_s << u"2"_s << u"Jan"_s << u"w Gdańsku"_s;
    QTest::newRow("bez miejsca") << u"2"_s << u"-1"_s << u"-1"_s << u"Jan"_s << QString();
    // An entry past the end of the dictionary, a text that is no number and an unknown place give
    // empty columns, not an error.
    QTest::newRow("spoza słownika") << u"9"_s << u"x"_s << u"7"_s << QString() << QString();
}

void TestOsobyGrupy::wiersz()
{
    QFETCH(QString, i1);
    QFETCH(QString, i2);
    QFETCH(QString, mu);
    // XmlWezel is a handle on the node, so the attributes set here change the document in stan.
    // Child 1 is the pupil with id 2.
    XmlWezel osoba = stan.WezelOSOBY.Dziecko(1);
    osoba.UstawAtrybut(u"I1"_s, i1);
    osoba.UstawAtrybut(u"I2"_s, i2);
    osoba.UstawAtrybut(u"MU"_s, mu);
    const WierszOsoby w = WierszDlaOsoby(osoba);
    QCOMPARE(TekstKolumny(w, 0), u"Nowak"_s);
    QTEST(TekstKolumny(w, 1), "imiona");
    QCOMPARE(TekstKolumny(w, 2), u"1998-11-20"_s);
    QTEST(TekstKolumny(w, 3), "urodzony");
    QCOMPARE(TekstKolumny(w, 4), u"2"_s);
    QCOMPARE(w.id, u"2"_s);
    QVERIFY(!w.meski);
    QVERIFY(WierszDlaOsoby(stan.WezelOSOBY.Dziecko(0)).meski);
}

void TestOsobyGrupy::sortowanie_data()
{
    QTest::addColumn<int>("kolumna");
    QTest::addColumn<QStringList>("kolejnosc");

    // Surnames and names without regard to letter case, Ł after L.
    QTest::newRow("nazwisko") << 0 << QStringList { u"Lis"_s, u"lis"_s, u"Łukasik"_s, u"Żak"_s };
    QTest::newRow("imiona") << 1 << QStringList { u"Żak"_s, u"Lis"_s, u"Łukasik"_s, u"lis"_s };
    // February before November before December; equal dates by surname.
    QTest::newRow("data urodzenia") << 2 << QStringList { u"lis"_s, u"Łukasik"_s, u"Żak"_s, u"Lis"_s };
    // An empty place sorts first, and the text is compared with its preposition: "w Krakowie", "w
    // Opolu", "we Wrocławiu".
    QTest::newRow("miejsce") << 3 << QStringList { u"Lis"_s, u"lis"_s, u"Żak"_s, u"Łukasik"_s };
    // Register numbers as text.
    QTest::newRow("numer") << 4 << QStringList { u"Lis"_s, u"Żak"_s, u"lis"_s, u"Łukasik"_s };
}

void TestOsobyGrupy::sortowanie()
{
    QFETCH(int, kolumna);
    const auto wiersz = [](const QString& nazwisko, const QString& imiona, const QString& data,
                            const QString& urodzony, const QString& nr) {
        WierszOsoby w;
        w.nazwisko = nazwisko;
        w.imiona = imiona;
        w.dataUrodzenia = data;
        w.urodzony = urodzony;
        w.nrEwidencyjny = nr;
        return w;
    };
    // The input order matches none of the expected ones. lis stands before Lis here, yet by
    // surname Lis (Anna) has to come before lis (Zenon), so a tie is not simply left in input
    // order. The numbers 10, 9, 2, 1 come out as 1, 10, 2, 9, because they are compared as text.
    QList<WierszOsoby> wiersze { wiersz(u"Żak"_s, u"Adam"_s, u"2005-11-02"_s, u"w Opolu"_s, u"10"_s),
        wiersz(u"Łukasik"_s, u"Ewa"_s, u"2005-02-20"_s, u"we Wrocławiu"_s, u"9"_s),
        wiersz(u"lis"_s, u"Zenon"_s, u"2005-02-20"_s, u"w Krakowie"_s, u"2"_s),
        wiersz(u"Lis"_s, u"Anna"_s, u"2005-12-01"_s, QString(), u"1"_s) };
    SortujWiersze(wiersze, kolumna);
    QTEST(Nazwiska(wiersze), "kolejnosc");
}

// The pupil boxes list the rows' names and surnames in the order of the
// pupils list, each with its pupil's id.
void TestOsobyGrupy::listaOsob()
{
    const QList<OsobaNaLiscie> wgNazwisk = ListaOsob(stan, 0);
    const QList<OsobaNaLiscie> oczekiwane { { u"Piotr Kowalski"_s, u"1"_s }, { u"Zofia Jan Nowak"_s, u"2"_s },
        { u"Jan Wiśniewski"_s, u"3"_s } };
    QCOMPARE(wgNazwisk, oczekiwane);
    // Column 1 sorts by first names: Jan (3), Piotr (1), Zofia Jan (2).
    QCOMPARE(Id(ListaOsob(stan, 1)), (QStringList { u"3"_s, u"1"_s, u"2"_s }));
}

void TestOsobyGrupy::opisOsoby_data()
{
    QTest::addColumn<int>("pozycja");
    QTest::addColumn<QString>("mu");
    QTest::addColumn<QString>("opis");

    QTest::newRow("z województwem") << 0 << u"0"_s
                                    << u"Piotr Kowalski, ur. 1998-03-07 w Krakowie, woj. małopolskie"_s;
    QTest::newRow("drugie imię") << 1 << u"1"_s
                                 << u"Zofia Jan Nowak, ur. 1998-11-20 we Wrocławiu, woj. dolnośląskie"_s;
    // The label "woj." is a fixed part of the description and stays when the province or the whole
    // place is empty, unlike the place column checked in wiersz_data, which leaves it out.
    QTest::newRow("bez województwa") << 2 << u"2"_s << u"Jan Wiśniewski, ur. 1999-01-15 w Gdańsku, woj. "_s;
    QTest::newRow("bez miejsca") << 2 << u"-1"_s << u"Jan Wiśniewski, ur. 1999-01-15 , woj. "_s;
    QTest::newRow("za ostatnią") << 3 << u"0"_s << QString();
    QTest::newRow("ujemna") << -1 << u"0"_s << QString();
}

void TestOsobyGrupy::opisOsoby()
{
    QFETCH(int, pozycja);
    QFETCH(QString, mu);
    XmlWezel osoba = stan.WezelOSOBY.Dziecko(pozycja);
    // Positions 3 and -1 have no pupil; the node is then null, tests false and is left alone, and
    // the description must be empty.
    if (osoba)
        osoba.UstawAtrybut(u"MU"_s, mu);
    QTEST(OpisOsoby(stan.WezelOSOBY, pozycja), "opis");
}

// A group whose MID is 9 gives the new pupil the id 10 though it lists
// three; the dialog sees the new element stamped but without an id.
void TestOsobyGrupy::dodanie()
{
    stan.WezelOSOBY.UstawAtrybut(u"MID"_s, u"9"_s);
    UslugiTestowe uslugi;
    QString widziane;
    // The callback plays the dialog's part. Returning true accepts the element, and what the
    // callback wrote into it, here NA, is kept.
    const QString id = DodajOsobe(
        stan, &uslugi,
        [&](XmlWezel osoba) {
            widziane = QStringList { osoba.Atrybut(u"ID"_s), osoba.Atrybut(u"DW"_s), osoba.Atrybut(u"UZ"_s),
                osoba.Atrybut(u"ZR"_s) }
                           .join(u'|');
            osoba.UstawAtrybut(u"NA"_s, u"Zając"_s);
            return true;
        },
        QDate(2024, 9, 2), u"Ewa Test"_s);
    QCOMPARE(widziane, u"|2024-09-02|Ewa Test|Tervina Stelvar"_s);
    QCOMPARE(id, u"10"_s);
    QCOMPARE(stan.WezelOSOBY.Atrybut(u"MID"_s), u"10"_s);
    // The new pupil goes to the end of OSOBY and the id to the end of each OC list; the service is
    // called once, with the id.
    QCOMPARE(IdDzieci(stan.WezelOSOBY), (QStringList { u"1"_s, u"2"_s, u"3"_s, u"10"_s }));
    QCOMPARE(stan.WezelOSOBY.OstatnieDziecko().Atrybut(u"NA"_s), u"Zając"_s);
    for (const QString& oc : IdOsobWGaleziach(stan).split(u'|'))
        QCOMPARE(oc, u"1,2,3,10"_s);
    QCOMPARE(uslugi.wywolania, QStringList { u"dodaj 10"_s });
    QVERIFY(stan.Zmieniony());
}

void TestOsobyGrupy::dodanieAnulowane()
{
    // The whole serialized document is compared, so a cancelled addition may leave neither an
    // element nor a raised MID behind.
    const QByteArray przed = stan.DokumentGrupy.Xml();
    UslugiTestowe uslugi;
    const QString id = DodajOsobe(
        stan, &uslugi, [](XmlWezel) { return false; }, QDate(2024, 9, 2), u"Ewa Test"_s);
    QVERIFY(id.isEmpty());
    QCOMPARE(stan.DokumentGrupy.Xml(), przed);
    QVERIFY(uslugi.wywolania.isEmpty());
    QVERIFY(!stan.Zmieniony());
}

void TestOsobyGrupy::edycja_data()
{
    QTest::addColumn<QString>("atrybut"); // what the dialog writes; empty nothing
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("zmieniona");

    QTest::newRow("ok bez zmian") << QString() << true << false;
    QTest::newRow("ok ze zmianą") << u"NR"_s << true << true;
    // The case forms written through "Przypadki" stay though the dialog
    // was cancelled, and must reach the file.
    QTest::newRow("anulowana po przypadkach") << u"ND"_s << false << true;
    QTest::newRow("anulowana") << QString() << false << false;
}

void TestOsobyGrupy::edycja()
{
    QFETCH(QString, atrybut);
    QFETCH(bool, ok);
    QFETCH(bool, zmieniona);
    // The result tells whether the element was changed, not whether the dialog was accepted: ok
    // without a change gives false, while a cancelled dialog that wrote ND gives true.
    const bool wynik = EdytujOsobe(
        stan, u"2"_s,
        [&](XmlWezel osoba) {
            if (!atrybut.isEmpty())
                osoba.UstawAtrybut(atrybut, u"nowe"_s);
            return ok;
        },
        u"Ewa Test"_s);
    QCOMPARE(wynik, zmieniona);
    QCOMPARE(stan.Zmieniony(), zmieniona);
    // UZ takes the editor's name only with a real change; otherwise the fixture's value has to
    // stay.
    QCOMPARE(stan.WezelOSOBY.Dziecko(1).Atrybut(u"UZ"_s), zmieniona ? u"Ewa Test"_s : u"Anna Nowak"_s);
    QVERIFY(!EdytujOsobe(
        stan, u"7"_s, [](XmlWezel) { return true; }, u"Ewa Test"_s));
}

// The pupils after the deleted one move up in OSOBY and in every OC; the
// current pupil stays the same pupil.
void TestOsobyGrupy::usuniecieSrodkowej()
{
    // The branch and IndeksOceny are set before the pupil is chosen, because BiezaceOS is looked
    // up by them together with the pupil's position.
    stan.BiezacaGalaz = stan.WezelKorzenia;
    stan.IndeksOceny = 1;
    WybierzOsobe(stan, u"3"_s);
    QCOMPARE(stan.IndeksOsoby, 2);
    const XmlWezel os = stan.BiezaceOS;
    QCOMPARE(os.Atrybut(u"ID"_s), u"3"_s);

    UslugiTestowe uslugi;
    QVERIFY(UsunOsobe(stan, &uslugi, u"2"_s));
    QCOMPARE(IdDzieci(stan.WezelOSOBY), (QStringList { u"1"_s, u"3"_s }));
    // MID is the last id given out, not a count, and so stays 3 with two pupils left.
    QCOMPARE(stan.WezelOSOBY.Atrybut(u"MID"_s), u"3"_s);
    for (const QString& oc : IdOsobWGaleziach(stan).split(u'|'))
        QCOMPARE(oc, u"1,3"_s);
    // The service gets the position the pupil had, 1 for id 2, whereas an addition passes the id.
    QCOMPARE(uslugi.wywolania, QStringList { u"usun 1"_s });
    QCOMPARE(stan.IndeksOsoby, 1);
    // The handle taken before the deletion must still be the current element: only its position
    // moved, from 2 to 1.
    QCOMPARE(stan.BiezaceOS, os);
    QVERIFY(stan.Zmieniony());
}

// The pupil in the last row was the current one: afterwards nobody is, and
// refilling the pupil boxes leaves no row chosen.
void TestOsobyGrupy::usuniecieOstatniegoWiersza()
{
    stan.BiezacaGalaz = stan.WezelKorzenia;
    stan.IndeksOceny = 0;
    const int wiersz = 2;
    WybierzOsobe(stan, ListaOsob(stan, 0).at(wiersz).id);
    QVERIFY(stan.BiezaceOS);

    // The service pointer may be null; the deletion then goes ahead without a call.
    QVERIFY(UsunOsobe(stan, nullptr, u"3"_s));
    QCOMPARE(stan.IndeksOsoby, -1);
    QVERIFY(!stan.BiezaceOS);
    // Row 2 no longer exists in a list of two, so no row is chosen and the state stays without a
    // current pupil.
    QCOMPARE(WyborPoOdswiezeniu(stan, ListaOsob(stan, 0), wiersz), -1);
    QCOMPARE(stan.IndeksOsoby, -1);
    QVERIFY(!stan.BiezaceOS);
}

// The chosen first row deleted, the pupil who moves into it is the current
// one after the refill.
void TestOsobyGrupy::usuniecieWybranejWPierwszymWierszu()
{
    stan.BiezacaGalaz = stan.WezelKorzenia;
    stan.IndeksOceny = 0;
    WybierzOsobe(stan, u"1"_s);
    QVERIFY(UsunOsobe(stan, nullptr, u"1"_s));
    QCOMPARE(stan.IndeksOsoby, -1);
    // Row 0 now holds the pupil with id 2. WyborPoOdswiezeniu does more than return the row: it
    // makes that pupil current, as the checks after it show.
    QCOMPARE(WyborPoOdswiezeniu(stan, ListaOsob(stan, 0), 0), 0);
    QCOMPARE(stan.IndeksOsoby, 0);
    QCOMPARE(stan.BiezaceOS.Atrybut(u"ID"_s), u"2"_s);
    QCOMPARE(stan.BiezaceOS, OcenaOsoby(stan.WezelKorzenia, 0, 0));
}

void TestOsobyGrupy::usuniecieNieznanej()
{
    const QByteArray przed = stan.DokumentGrupy.Xml();
    UslugiTestowe uslugi;
    // An unknown id is refused with the document, the service and the change mark all left as they
    // were.
    QVERIFY(!UsunOsobe(stan, &uslugi, u"4"_s));
    QCOMPARE(stan.DokumentGrupy.Xml(), przed);
    QVERIFY(uslugi.wywolania.isEmpty());
    QVERIFY(!stan.Zmieniony());
}

void TestOsobyGrupy::daneGrupy()
{
    DaneGrupy dane = OdczytajDaneGrupy(stan);
    QCOMPARE(dane.nazwa, u"Klasa 1a"_s);
    QCOMPARE(dane.oceniajacy, u"Anna Nowak"_s);
    QCOMPARE(dane.formaOkreslenia, 0);
    QCOMPARE(dane.on, u"uczeń"_s);
    QCOMPARE(dane.ona, u"uczennica"_s);

    UstawNazweGrupy(stan, u"Klasa 2b"_s);
    // The change mark is read before the other setters run, so it answers for UstawNazweGrupy
    // alone.
    QVERIFY(stan.Zmieniony());
    UstawOceniajacego(stan, u"Ewa Test"_s);
    UstawOkreslenie(stan, true, u"przedszkolak"_s);
    UstawOkreslenie(stan, false, u"przedszkolaczka"_s);
    dane = OdczytajDaneGrupy(stan);
    QCOMPARE(stan.WezelGRUPA.Atrybut(u"NAZWA"_s), u"Klasa 2b"_s);
    QCOMPARE(stan.WezelGRUPA.Atrybut(u"OCENIAJACY"_s), u"Ewa Test"_s);
    // true picks the ON element and false the feminine one. Only NM is written, so ND below still
    // holds the genitive of the old word.
    QCOMPARE(OkreslenieOcenianego(stan, true).Nazwa(), u"ON"_s);
    QCOMPARE(OkreslenieOcenianego(stan, true).Atrybut(u"NM"_s), u"przedszkolak"_s);
    QCOMPARE(OkreslenieOcenianego(stan, false).Atrybut(u"NM"_s), u"przedszkolaczka"_s);
    QCOMPARE(OkreslenieOcenianego(stan, false).Atrybut(u"ND"_s), u"uczennicy"_s);
}

void TestOsobyGrupy::formaOkreslenia_data()
{
    QTest::addColumn<int>("pozycja");
    QTest::addColumn<QString>("domokro");

    QTest::newRow("ogólne określenie") << 6 << u"6"_s;
    QTest::newRow("imię") << 0 << u"0"_s;
    // Valid positions are 0 to 6. Both -1, a text typed in by hand, and 7, past the last form, are
    // stored as "-1".
    QTest::newRow("tekst wpisany") << -1 << u"-1"_s;
    QTest::newRow("za ostatnią") << 7 << u"-1"_s;
}

void TestOsobyGrupy::formaOkreslenia()
{
    QFETCH(int, pozycja);
    QCOMPARE(FormyOkreslenia().size(), 7);
    QCOMPARE(FormyOkreslenia().at(6), u"Ogólne określenie ocenianego"_s);
    UstawFormeOkreslenia(stan, pozycja);
    QTEST(stan.WezelGRUPA.Atrybut(u"DOMOKRO"_s), "domokro");
    QVERIFY(stan.Zmieniony());
    QCOMPARE(OdczytajDaneGrupy(stan).formaOkreslenia, pozycja >= 0 && pozycja < 7 ? pozycja : -1);
}

TERVINA_TEST_MAIN(TestOsobyGrupy)
#include "tst_osobygrupy.moc"
