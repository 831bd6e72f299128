/*
 * Runs the SOU export and import of pupils against a prepared test state and checks the
 * attributes, messages and files that result. Export tests get their request from Eksport(), which
 * joins the state, the document's values and a stubbed locatives question; Wyeksportowany() turns
 * it into a tree in memory, while other tests write it to disk with EksportujOsobySOU. Import
 * tests compose the bytes with PlikSOU and Uczen and read the new pupils from position 2 on,
 * because init() leaves two pupils in the list. Qt Test calls init() before each test and data
 * row, so the starting pupils are set again each time.
 */
#include "testsrodowisko.h"
#include "wymianatestowa.h"

#include "core/slowniki/slowniki.h"
#include "exchange/osobysou.h"
#include "exchange/sou.h"
#include "miejscownikitestowe.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// A fixed moment handed to every export, so that the date and time written to ZRODLO_DANYCH can be
// compared exactly.
const QDateTime Teraz(QDate(2026, 12, 27), QTime(10, 5, 7));

// Gives "name=value" strings in node order, so one comparison covers names, values and order. An
// attribute that is present but empty shows as "imie2=", which differs from one that is missing.
QStringList Atrybuty(const XmlWezel& wezel)
{
    QStringList atrybuty;
    for (int i = 0; i < wezel.LiczbaAtrybutow(); ++i)
        atrybuty << wezel.NazwaAtrybutu(i) + u'=' + wezel.AtrybutNr(i);
    return atrybuty;
}

// The places are surname, first name, sex, province name and child elements. Birth date,
// birthplace and PESEL are the same for every pupil built from it, so imported places differ in
// province alone.
const QString Uczen
    = u"<UCZEN nazwisko='%1' nazwisko_rodowe='' imie='%2' imie2='' plec='%3' data_ur='2001-05-07' "
      "msc_ur='Warszawa' msc_ur_m='Warszawie' woj_ur='%4' kraj_ur='' pesel='01250700000' id_osw='' "
      "ob_polskie='tak' ob_ue='tak'>%5</UCZEN>"_s;

// The header is constant, so whether a file passes validation depends on the pupils passed in.
QByteArray PlikSOU(const QString& uczniowie)
{
    return (u"<DANE><ZRODLO_DANYCH ktg='x' data='2026-01-01' czas='' wersja_xsd='1.00'/>"_s + uczniowie
        + u"</DANE>"_s)
        .toUtf8();
}

} // namespace

// Each private slot is a test, except init() and the _data ones, which supply rows to the test of
// the same name. The members hold what a test feeds to the export and what the stubbed dialog was
// given.
class TestOsobySOU : public QObject {
    Q_OBJECT

    WymianaTestowa w;
    // A member because WartosciDokumentu takes its address: the document has to outlive the export
    // that reads it.
    XmlDokument dokument;
    QStringList formy; // the names the locatives dialog was asked for
    // This and the next flag are written only when the stub runs and init() does not reset them,
    // so read them only after formy shows that a question was asked.
    bool mianownikiFormy = false;
    bool dalejFormy = false;
    // The stub's answer: true lets the export go on, false stands for a cancelled dialog.
    bool odpowiedzFormy = true;

    // The stub records its arguments and adds nothing to the locatives dictionary, so even after a
    // true answer the asked names stay without a locative. It captures this, so the returned
    // request must not outlive the test object.
    EksportSOU Eksport(const WartosciDokumentu& wartosci = {})
    {
        // The ids are read from OSOBY at this moment, in its order; a pupil added after the call
        // is not in the list.
        EksportSOU eksport { w.Stan(), wartosci, IdDzieci(w.Stan().WezelOSOBY), Teraz, {} };
        eksport.pytania.uzupelnijFormy = [this](const QStringList& nazwy, bool mianowniki, bool dalej) {
            formy = nazwy;
            mianownikiFormy = mianowniki;
            dalejFormy = dalej;
            return odpowiedzFormy;
        };
        return eksport;
    }

    // One pupil's UCZEN of an export with the document values.
    TXMLUCZEN Wyeksportowany(DokumentSOU& plik, const WartosciDokumentu& wartosci = {}, int osoba = 0)
    {
        // The document belongs to the caller, which keeps the tree alive while the test reads the
        // element.
        plik = NowyDANE();
        if (!ZbudujListeSOU(plik.Korzen(), Eksport(wartosci), true))
            return {};
        return plik.Korzen().PobierzUCZEN().Element(osoba);
    }

    // The position is the zero-based place in OSOBY, not the pupil's id: position 0 holds id 1.
    void UstawOsobe(int pozycja, const char* nazwa, const QString& wartosc)
    {
        w.Osoba(pozycja).UstawAtrybut(QString::fromLatin1(nazwa), wartosc);
    }

private Q_SLOTS:
    void init()
    {
        // The first pupil gets full data, the second only a birth date and an empty sex, so a
        // single export shows both the filled and the fallback values.
        w.Przygotuj({ u"Kowalska"_s, u"Nowak"_s });
        formy.clear();
        odpowiedzFormy = true;
        // Kraków is the one place with a known locative; a test that uses another place makes the
        // export ask.
        WypelnijMiejscowniki({ u"Kraków > Krakowie"_s });
        const int ewa = DodajImieTestowe(u"Ewa"_s, u"K"_s);
        // A place is stored by its locative and province number; number 5 is what the export
        // writes as małopolskie.
        const int krakow = ZnajdzLubDodajMiejsce(u"Krakowie"_s, u"5"_s);
        // I1 and MU hold positions in the global dictionaries as decimal text, not the names
        // themselves.
        UstawOsobe(0, "I1", QString::number(ewa));
        UstawOsobe(0, "MU", QString::number(krakow));
        UstawOsobe(0, "DU", u"2001-05-07"_s);
        UstawOsobe(0, "NR", u"17"_s);
        UstawOsobe(0, "PE", u"01250700000"_s);
        UstawOsobe(1, "DU", u"2002-02-03"_s);
        UstawOsobe(1, "PL", QString());
    }

    // Without a certificate or sheet everything comes from the pupil and
    // the dictionaries, in the schema's order of attributes.
    void bezDokumentu()
    {
        DokumentSOU plik;
        const TXMLUCZEN uczen = Wyeksportowany(plik);
        // The dictionary leads from the stored "Krakowie" back to "Kraków", and here the locative
        // is written before the nominative. NR goes out as id_osw.
        QCOMPARE(Atrybuty(uczen.Wezel()),
            (QStringList { u"nazwisko=Kowalska"_s, u"nazwisko_rodowe="_s, u"imie=Ewa"_s, u"imie2="_s,
                u"plec=żeńska"_s, u"data_ur=2001-05-07"_s, u"msc_ur_m=Krakowie"_s, u"msc_ur=Kraków"_s,
                u"woj_ur=małopolskie"_s, u"kraj_ur="_s, u"pesel=01250700000"_s, u"id_osw=17"_s,
                u"ob_polskie=tak"_s, u"ob_ue=tak"_s }));
        // The time is written in the system locale's long format, so the expected text is computed
        // the same way and the test passes under any locale.
        QCOMPARE(Atrybuty(plik.Korzen().PobierzZRODLO_DANYCH().Wezel()),
            (QStringList { u"ktg=Tervina Stelvar"_s, u"data=2026-12-27"_s,
                u"czas="_s + QLocale::system().toString(Teraz.time(), QLocale::LongFormat),
                u"wersja_xsd=1.00"_s }));
        // The second pupil, of no sex, no names and no place.
        const TXMLUCZEN drugi = plik.Korzen().PobierzUCZEN().Element(1);
        QCOMPARE(drugi.PobierzPlec(), u"żeńska"_s);
        QCOMPARE(drugi.PobierzImie(), QString());
        QCOMPARE(drugi.PobierzMsc_ur_m(), QString());
        QCOMPARE(drugi.PobierzWoj_ur(), QString());
        // Nothing had to be asked: Kraków is in the locatives dictionary and the second pupil has
        // no place.
        QVERIFY(formy.isEmpty());
    }

    // An empty sex is exported as female, the same as K; the second pupil in bezDokumentu() relies
    // on this too.
    void plec_data()
    {
        QTest::addColumn<QString>("pl");
        QTest::addColumn<QString>("plec");
        QTest::newRow("M") << u"M"_s << u"męska"_s;
        QTest::newRow("K") << u"K"_s << u"żeńska"_s;
        QTest::newRow("pusta") << QString() << u"żeńska"_s;
    }
    void plec()
    {
        QFETCH(QString, pl);
        QFETCH(QString, plec);
        UstawOsobe(0, "PL", pl);
        DokumentSOU plik;
        QCOMPARE(Wyeksportowany(plik).PobierzPlec(), plec);
    }

    // The pupils go out in the order of the list shown, not of OSOBY.
    void kolejnoscListy()
    {
        DokumentSOU plik = NowyDANE();
        EksportSOU eksport = Eksport();
        // The list replaces the ids taken from OSOBY. Id 2 is Nowak, so he becomes element 0.
        eksport.kolejnosc = QStringList { u"2"_s, u"1"_s };
        QVERIFY(ZbudujListeSOU(plik.Korzen(), eksport, true));
        QCOMPARE(plik.Korzen().PobierzUCZEN().Element(0).PobierzNazwisko(), u"Nowak"_s);
        QCOMPARE(plik.Korzen().PobierzUCZEN().Element(1).PobierzNazwisko(), u"Kowalska"_s);
    }

    // A date needs a day, the month in the genitive and a year; the ending "r." or "roku" is
    // optional and case is ignored. Whatever cannot be read as such gives an empty string rather
    // than an error.
    void dataSlowna_data()
    {
        QTest::addColumn<QString>("slowna");
        QTest::addColumn<QString>("data");
        QTest::newRow("r.") << u"7 maja 2001 r."_s << u"2001-05-07"_s;
        QTest::newRow("roku") << u"7 maja 2001 roku"_s << u"2001-05-07"_s;
        QTest::newRow("wielkie litery") << u"17 GRUDNIA 2010"_s << u"2010-12-17"_s;
        QTest::newRow("bez dnia") << u"maja 2001"_s << QString();
        QTest::newRow("dzień 0") << u"0 maja 2001"_s << QString();
        QTest::newRow("rok 1899") << u"7 maja 1899"_s << QString();
        // "maj" is the nominative and is not recognised, while "maja" is.
        QTest::newRow("zły miesiąc") << u"7 maj 2001"_s << QString();
        // The day is checked against the real calendar: April has 30 days, and 2001 in the next
        // row is not a leap year.
        QTest::newRow("dzień poza miesiącem") << u"31 kwietnia 2001 r."_s << QString();
        QTest::newRow("29 lutego") << u"29 lutego 2001"_s << QString();
    }
    void dataSlowna()
    {
        QFETCH(QString, slowna);
        QFETCH(QString, data);
        QCOMPARE(DataZeSlownej(slowna), data);
    }

    // The document's fields come first; an empty one leaves the pupil's
    // value. Types are matched also as their negatives.
    void polaDokumentu_data()
    {
        // The first two columns run in parallel: wartosci[i] is the text of the field whose type
        // is typy[i].
        QTest::addColumn<QList<int>>("typy");
        QTest::addColumn<QStringList>("wartosci");
        QTest::addColumn<QString>("atrybut");
        QTest::addColumn<QString>("oczekiwana");
        // The leading "e " is cut off, leaving the bare locative.
        QTest::newRow("14 z e") << QList<int> { 14 } << QStringList { u"e Wrocławiu"_s } << u"msc_ur_m"_s
                                << u"Wrocławiu"_s;
        QTest::newRow("14 bez e") << QList<int> { 14 } << QStringList { u" Krakowie "_s } << u"msc_ur_m"_s
                                  << u"Krakowie"_s;
        // The expected value is the place init() gave the pupil.
        QTest::newRow("14 puste") << QList<int> { 14 } << QStringList { QString() } << u"msc_ur_m"_s
                                  << u"Krakowie"_s;
        QTest::newRow("73") << QList<int> { -73 } << QStringList { u"7 maja 2001 roku"_s } << u"data_ur"_s
                            << u"2001-05-07"_s;
        // The field names 2002 and the result says 2001, which shows that an unreadable date is
        // dropped as a whole and not mixed with the pupil's.
        QTest::newRow("73 bez dnia") << QList<int> { 73 } << QStringList { u"maja 2002"_s } << u"data_ur"_s
                                     << u"2001-05-07"_s;
        // Day with month and year come from two fields and are joined before parsing: "3 marca"
        // and "2003" give 2003-03-03.
        QTest::newRow("12 i 13") << QList<int> { 12, 13 } << QStringList { u"3 marca"_s, u"2003"_s }
                                 << u"data_ur"_s << u"2003-03-03"_s;
        // A day the calendar lacks leaves the pupil's birth date.
        QTest::newRow("12 i 13 poza miesiącem")
            << QList<int> { 12, 13 } << QStringList { u"31 kwietnia"_s, u"2003"_s } << u"data_ur"_s
            << u"2001-05-07"_s;
        QTest::newRow("73 poza miesiącem")
            << QList<int> { 73 } << QStringList { u"45 marca 2003 r."_s } << u"data_ur"_s << u"2001-05-07"_s;
        QTest::newRow("15") << QList<int> { 15 } << QStringList { u"śląskie"_s } << u"woj_ur"_s
                            << u"śląskie"_s;
        QTest::newRow("70") << QList<int> { 70 } << QStringList { u" 02222200000 "_s } << u"pesel"_s
                            << u"02222200000"_s;
        // When two fields share a type, the earlier one wins.
        QTest::newRow("pierwsze z dwóch")
            << QList<int> { 70, 70 } << QStringList { u"1"_s, u"2"_s } << u"pesel"_s << u"1"_s;
    }
    void polaDokumentu()
    {
        QFETCH(QList<int>, typy);
        QFETCH(QStringList, wartosci);
        QFETCH(QString, atrybut);
        QFETCH(QString, oczekiwana);
        // The first list of values is for the first pupil; the second pupil gets as many empty
        // strings, so both rows have the same width.
        dokument = DokumentPol(typy, { wartosci, QStringList(wartosci.size()) });
        // The place flag is false because no row uses a field of type 71; the date flag follows
        // type 73 in either sign.
        WartosciDokumentu zDokumentu { &dokument, false, typy.contains(73) || typy.contains(-73) };
        DokumentSOU plik;
        const TXMLUCZEN uczen = Wyeksportowany(plik, zDokumentu);
        QCOMPARE(uczen.Wezel().Atrybut(atrybut), oczekiwana);
    }

    // With the nominative on the certificate, the locative comes from the
    // locatives dictionary, which is asked for the names it lacks, once.
    void mianownikZDokumentu()
    {
        // The two pupils' values differ in case alone and lead to one question, in the first
        // spelling met.
        w.Stan().DokumentSwiadectwa = DokumentPol({ 71 }, { { u"Gdańsk"_s }, { u"GDAŃSK"_s } });
        const WartosciDokumentu wartosci = WartosciDokumentuGrupy(w.Stan());
        QVERIFY(wartosci.maPoleMiejsca);
        QVERIFY(!wartosci.maPoleDaty);
        odpowiedzFormy = true;
        DokumentSOU plik;
        const TXMLUCZEN uczen = Wyeksportowany(plik, wartosci);
        QCOMPARE(formy, QStringList { u"Gdańsk"_s });
        QVERIFY(mianownikiFormy);
        QVERIFY(!dalejFormy);
        // Positions 6 and 7 follow the birth date. The nominative now stands first, the reverse of
        // bezDokumentu(), and the locative is empty because the stub answered yes without adding
        // one.
        QCOMPARE(Atrybuty(uczen.Wezel()).mid(6, 2), (QStringList { u"msc_ur=Gdańsk"_s, u"msc_ur_m="_s }));
    }

    // One empty place field among the pupils stops the whole export. The check comes before the
    // question about locatives and before the file is created.
    void bezMiejscaUrodzenia()
    {
        dokument = DokumentPol({ 71 }, { { u"Gdańsk"_s }, { QString() } });
        KomunikatyTestowe komunikaty;
        const QString sciezka = w.Plik(u"osoby.sou"_s);
        QVERIFY(!EksportujOsobySOU(Eksport({ &dokument, true, false }), sciezka));
        QCOMPARE(komunikaty.WezBledy(),
            QStringList {
                u"Nie wszystkie osoby mają wypełnione miejsce urodzenia. Eksport nie jest możliwy."_s });
        QVERIFY(formy.isEmpty());
        QVERIFY(!QFile::exists(sciezka));
    }

    // Two pupils of one place the dictionary lacks bring one row; a cancel
    // writes nothing.
    void anulowaneMiejscowniki()
    {
        const int gdansk = ZnajdzLubDodajMiejsce(u"Gdańsku"_s, u"10"_s);
        UstawOsobe(0, "MU", QString::number(gdansk));
        UstawOsobe(1, "MU", QString::number(gdansk));
        odpowiedzFormy = false;
        const QString sciezka = w.Plik(u"osoby.sou"_s);
        QVERIFY(!EksportujOsobySOU(Eksport(), sciezka));
        QCOMPARE(formy, QStringList { u"Gdańsku"_s });
        // False because these names come from the pupils' MU entries, which are locatives already.
        QVERIFY(!mianownikiFormy);
        QVERIFY(!QFile::exists(sciezka));
    }

    // What the export writes is a valid file; one that is not (a pupil
    // without a date of birth) is written and named as such.
    void eksportWalidowany()
    {
        const QString sciezka = w.Plik(u"osoby.sou"_s);
        QVERIFY(EksportujOsobySOU(Eksport(), sciezka));
        // An empty reason means that the file conforms to the schema.
        QCOMPARE(PrzyczynaNiezgodnosciSOU(sciezka), QString());

        // Without the date the file is still written and the export still returns true; the only
        // sign is one information message ending with the validator's reason, which is read again
        // from the written file.
        UstawOsobe(1, "DU", QString());
        KomunikatyTestowe komunikaty;
        QVERIFY(EksportujOsobySOU(Eksport(), sciezka));
        const QStringList informacje = komunikaty.WezInformacje();
        QCOMPARE(informacje.size(), 1);
        QVERIFY(informacje.constFirst().endsWith(PrzyczynaNiezgodnosciSOU(sciezka)));
    }

    // The three pupils cover a full record, a school without MIEJSCE and an unknown province, and
    // a pupil with no first name, province or school.
    void import()
    {
        const QString szkola
            = u"<SZKOLA skrot='' typ='podstawowa' nazwa='' numer='' patron='' regon='' id_osw='' "
              "ktg_uczniow='dorośli' uprawnienia='publiczna'>%1</SZKOLA>"_s;
        const QString miejsce
            = u"<MIEJSCE poziom='1' symbol='a' rok_szk_o='2026' nr_dz='0' profil='' nr_ku='44' status='uczeń'/>"_s;
        const QByteArray tekst
            = PlikSOU(Uczen.arg(u"Mazur"_s, u"Jan"_s, u"męska"_s, u"Mazowieckie"_s, szkola.arg(miejsce))
                + Uczen.arg(u"Obcy"_s, u"Ewa"_s, u"żeńska"_s, u"Bawaria"_s, szkola.arg(QString()))
                + Uczen.arg(u"Pusty"_s, QString(), u"żeńska"_s, QString(), QString()));
        const QString sciezka = w.Plik(u"import.sou"_s, tekst);
        ImportOsob import = w.Import();
        QVERIFY(ImportujOsobySOU(import, sciezka));
        // Progress runs from the first pupil to the last: three pupils give 0, 50 and 100.
        QCOMPARE(w.postep, (QList<int> { 0, 50, 100 }));
        QCOMPARE(w.Atrybut(2, "ID"), u"3"_s);
        QCOMPARE(w.Atrybut(2, "NA"), u"Mazur"_s);
        QCOMPARE(w.Atrybut(2, "PL"), u"M"_s);
        // NR is taken from nr_ku of MIEJSCE, so the two pupils without that element get an empty
        // one.
        QCOMPARE(w.Atrybut(2, "NR"), u"44"_s);
        QCOMPARE(w.Atrybut(3, "NR"), QString());
        QCOMPARE(w.Atrybut(4, "NR"), QString());
        // -1 marks a reference to no entry, here for an empty first or second name.
        QCOMPARE(w.Atrybut(2, "I2"), u"-1"_s);
        QCOMPARE(w.Atrybut(4, "I1"), u"-1"_s);
        QCOMPARE(w.Atrybut(2, "ZR"), u"Import danych z SOU"_s);
        QCOMPARE(w.Atrybut(2, "DW"), u"2026-12-01"_s);
        QCOMPARE(w.Atrybut(2, "UZ"), UzytkownikImportu);
        QCOMPARE(w.Atrybut(2, "PE"), u"01250700000"_s);
        QCOMPARE(w.Atrybut(2, "DU"), u"2001-05-07"_s);
        // The province is matched in spite of its capital letter. An unknown name gives -1 and an
        // empty one 16, so the same Warszawa becomes three separate entries.
        QCOMPARE(NumerWojewodztwaMiejsca(w.Atrybut(2, "MU").toInt()), u"6"_s);
        QCOMPARE(NumerWojewodztwaMiejsca(w.Atrybut(3, "MU").toInt()), u"-1"_s);
        QCOMPARE(NumerWojewodztwaMiejsca(w.Atrybut(4, "MU").toInt()), u"16"_s);
        QCOMPARE(FormaImienia(w.Atrybut(2, "I1").toInt(), 0), u"Jan"_s);
        QCOMPARE(PlecImienia(w.Atrybut(3, "I1").toInt()), u"K"_s);
        // The pair of msc_ur and msc_ur_m also teaches the locatives dictionary a new place.
        QCOMPARE(MiejscownikNazwy(u"Warszawa"_s), u"Warszawie"_s);
        QVERIFY(w.Stan().Zmieniony());

        // A second time: the pupils again, the entries not.
        const int imion = LiczbaImion();
        const int miejsc = LiczbaMiejsc();
        ImportOsob drugi = w.Import();
        QVERIFY(ImportujOsobySOU(drugi, sciezka));
        // Two pupils at the start plus three from each run: pupils are not matched against those
        // already present.
        QCOMPARE(w.Stan().WezelOSOBY.LiczbaDzieci(), 8);
        QCOMPARE(LiczbaImion(), imion);
        QCOMPARE(LiczbaMiejsc(), miejsc);
    }

    // With one pupil there is a single step, 0, and no closing 100.
    void importJednego()
    {
        ImportOsob import = w.Import();
        QVERIFY(ImportujOsobySOU(import,
            w.Plik(
                u"jeden.sou"_s, PlikSOU(Uczen.arg(u"Sam"_s, u"Jan"_s, u"męska"_s, QString(), QString())))));
        QCOMPARE(w.postep, QList<int> { 0 });
    }

    // The sex "M" is not a value the schema accepts; importJednego() passes with "męska" in the
    // same place.
    void importNiepoprawnego()
    {
        const QByteArray przed = w.Stan().WezelOSOBY.Xml();
        const int imion = LiczbaImion();
        // Clears the modified flag left by the setup, as otherwise the last check could not tell
        // whether the import set it.
        w.Stan().OznaczZapisany();
        KomunikatyTestowe komunikaty;
        ImportOsob import = w.Import();
        QVERIFY(!ImportujOsobySOU(import,
            w.Plik(u"zly.sou"_s, PlikSOU(Uczen.arg(u"Zly"_s, u"Jan"_s, u"M"_s, QString(), QString())))));
        const QStringList bledy = komunikaty.WezBledy();
        QCOMPARE(bledy.size(), 1);
        QVERIFY(bledy.constFirst().startsWith(u"Błąd walidacji \r\n"_s));
        QCOMPARE(w.Stan().WezelOSOBY.Xml(), przed);
        QCOMPARE(LiczbaImion(), imion);
        QVERIFY(!w.Stan().Zmieniony());
    }

    // What one export writes the import reads back as the same pupils.
    void eksportIImport()
    {
        const QString sciezka = w.Plik(u"osoby.sou"_s);
        QVERIFY(EksportujOsobySOU(Eksport(), sciezka));
        ImportOsob import = w.Import();
        QVERIFY(ImportujOsobySOU(import, sciezka));
        QCOMPARE(w.Atrybut(2, "NA"), u"Kowalska"_s);
        // Equal positions mean that the import found the existing name and place instead of adding
        // copies.
        QCOMPARE(w.Atrybut(2, "I1"), w.Atrybut(0, "I1"));
        QCOMPARE(w.Atrybut(2, "MU"), w.Atrybut(0, "MU"));
        QCOMPARE(w.Atrybut(2, "PE"), w.Atrybut(0, "PE"));
        // The second pupil's sex was empty; it went out as female and so comes back as K, which
        // makes this the one value here that the round trip changes.
        QCOMPARE(w.Atrybut(3, "PL"), u"K"_s);
    }
};

TERVINA_TEST_MAIN(TestOsobySOU)
#include "tst_osobysou.moc"
