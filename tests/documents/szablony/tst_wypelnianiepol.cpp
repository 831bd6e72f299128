/*
 * Checks how pupils' personal data and the sentences from their assessments get into a
 * certificate. The Swiadectwo fixture builds a class of three pupils, writes a template to a
 * temporary directory and makes a report from it; the tests then change pupils, assignments or
 * typed values, fill again and read the values back by type. Personal data goes in while the
 * report is made, but descriptive fields wait for an assignment of branches.
 * SporzadzDokumentOdNowa joins both steps and stores the result in the report's record. The
 * dictionary of places is shared by the whole program, so it is emptied before each test.
 */
#include "../klasatestowa.h"
#include "../swiadectwotestowe.h"
#include "miejscownikitestowe.h"
#include "testsrodowisko.h"

#include "core/pliki/pakowanie.h"
#include "documents/raporty/budowaraportu.h"
#include "documents/raporty/dokumentraportu.h"
#include "documents/raporty/otwartyraport.h"
#include "documents/szablony/szablon.h"
#include "documents/szablony/wypelnianiepol.h"

#include <QTemporaryDir>

namespace {

const QString TypSwiadectwa = u"4|szablon|01.02.2025 10:00:00|"_s;
// The tree's nodes: Szkoła, Edukacja polonistyczna, Czytanie, Pisanie,
// Edukacja matematyczna.
const QString CzytaniePisanieMatematyka = u"0|0|1|2|4|"_s;

// A source of nominatives that refuses every request. Making a document again fails with it if and
// only if some place had to be asked for, which is how odNowaAnulowana sees whether the question
// was put.
class MianownikiOdmowa final : public MianownikiMiejsc {
public:
    bool UzupelnijMianowniki(const QStringList&) override { return false; }
};

// The three pupils' certificate made from the fixture template, Jan with a
// register number and a PESEL.
struct Swiadectwo : KlasaTestowa {
    // As a member, the directory with the template lasts as long as the fixture and is removed
    // with it.
    QTemporaryDir katalog;

    // The extra types are added at the end of page 1. Jan's two attributes are set before the
    // report is made, because making it copies the personal data into the values; set later, they
    // would need another filling to appear.
    explicit Swiadectwo(const QList<int>& dodatkowe = {})
    {
        XmlWezel jan = stan.WezelOSOBY.Dziecko(0);
        jan.UstawAtrybut(u"NR"_s, u"12/2024"_s);
        jan.UstawAtrybut(u"PE"_s, u"17050412345"_s);
        const QString sciezka = katalog.filePath(u"s.szablon"_s);
        if (!SwiadectwoTestowe::Zapisz(SwiadectwoTestowe::Tekst(dodatkowe), sciezka)
            || !NowyRaportDokument(stan, 0, TypSwiadectwa, sciezka, nullptr))
            qFatal("fixture");
    }

    const XmlDokument& Dokument() const { return stan.DokumentSwiadectwa; }
    // The values of one page of a person, in field order.
    QStringList Strona(int osoba, int strona) const
    {
        QStringList w;
        for (const XmlWezel& fieldv : Wezly(Dokument()).Osoby.Dziecko(osoba).Dziecko(strona).Dzieci())
            w.append(fieldv.Tekst());
        return w;
    }
    // Reads the first field of the type, so for type 10 the one on page 1. The template has to
    // hold the type, since the first element of an empty list is not valid to take.
    QString Wartosc(int osoba, int typ) const
    {
        return WartoscPola(Wezly(Dokument()).Osoby, osoba, PolaTypu(Dokument(), typ).constFirst()).Tekst();
    }
    // The node refers to the document itself, so removing it or setting its attributes changes the
    // certificate.
    XmlWezel Osoba(int osoba) const { return Wezly(Dokument()).Osoby.Dziecko(osoba); }
    void Wpisz(int osoba, int typ, const QString& tekst) { UstawPolaTypu(Dokument(), osoba, typ, tekst); }
    KontekstRozwijania Kontekst() const { return KontekstRozwijaniaGrupy(stan, nullptr); }
};

// A pupil element of its own document, for the personal data alone.
struct Uczen {
    XmlDokument d;
    XmlWezel oso;
    // The prototypes have to exist before one is copied. The surname is set at once, so a pupil
    // with nothing else still has a name to show.
    Uczen()
    {
        UtworzPrototypyWezlow();
        d.WczytajTekst(u"<OSOBY/>"_s);
        oso = d.Korzen().DodajDziecko(KopiaPrototypu(d, Prototyp::OSO));
        oso.UstawAtrybut(u"NA"_s, u"Kowalski"_s);
    }
};

} // namespace

class TestWypelnianiePol : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test and before each row of its data, so places added by one
    // never reach the next.
    void init() { WyczyscMiejscowniki(); }
    void daneOsob_data();
    void daneOsob();
    void wszystkieStrony();
    void miejsceWMianowniku();
    void przyimek_data();
    void przyimek();
    void brakujaceDane_data();
    void brakujaceDane();
    void brakOsoby();
    void galezie_data();
    void galezie();
    void zdaniaNauczyciela_data();
    void zdaniaNauczyciela();
    void brakOcen();
    void szablonyZPrzydzialu();
    void odNowaDlaGrupy();
    void odNowaDlaOsoby();
    void odNowaBezDokumentu();
    void odNowaAnulowana();
};

// Hand-checked: page 1 holds 10 11 16 12 13 14 15 73 17 70 2 20 5 18 19.
void TestWypelnianiePol::daneOsob_data()
{
    QTest::addColumn<int>("osoba");
    QTest::addColumn<QStringList>("strona1");
    QTest::addColumn<QString>("plec");
    const QString e;
    // The values follow the order of types on page 1. Type 14 starts with a blank or with "e "
    // because it continues a "w" standing before it, as in "w Krakowie" and "we Wrocławiu".
    QTest::newRow("Jan") << 0
                         << QStringList { u"Jan Kowalski"_s, u"y"_s, u"-"_s, u"4 maja"_s, u"2017"_s,
                                u" Krakowie"_s, u"małopolskie"_s, u"4 maja 2017 r."_s, u"12/2024"_s,
                                u"17050412345"_s, e, e, e, e, e }
                         << u"M"_s;
    // Ala has no register number and no PESEL; these values are empty but keep their places, so
    // the list still has 15 entries.
    QTest::newRow("Ala") << 1
                         << QStringList { u"Ala Nowak"_s, u"a"_s, u"a"_s, u"12 września"_s, u"2017"_s,
                                u"e Wrocławiu"_s, u"dolnośląskie"_s, u"12 września 2017 r."_s, e, e, e, e, e,
                                e, e }
                         << u"K"_s;
    QTest::newRow("Ola") << 2
                         << QStringList { u"Ola Wiśniewska"_s, u"a"_s, u"a"_s, u"30 stycznia"_s, u"2017"_s,
                                u" Krakowie"_s, u"małopolskie"_s, u"30 stycznia 2017 r."_s, e, e, e, e, e, e,
                                e }
                         << u"K"_s;
}

void TestWypelnianiePol::daneOsob()
{
    QFETCH(int, osoba);
    QFETCH(QStringList, strona1);
    QFETCH(QString, plec);
    Swiadectwo s;
    QCOMPARE(s.Strona(osoba, 0), strona1);
    // The person's description is the full name, the same text as the first field of page 1.
    QCOMPARE(s.Osoba(osoba).Atrybut(u"desc"_s), strona1.constFirst());
    QCOMPARE(s.Osoba(osoba).Atrybut(u"sex"_s), plec);
    // Jan's register number goes to the field of type 17 and not to this attribute, which stays
    // empty for him as well.
    QCOMPARE(s.Osoba(osoba).Atrybut(u"nr"_s), QString());
    // The id is 1 for all three pupils, so it does not number them.
    QCOMPARE(s.Osoba(osoba).Atrybut(u"id"_s), u"1"_s);
    QCOMPARE(s.Osoba(osoba).Atrybut(u"prom"_s), u"tak"_s);
}

// The name stands on both pages; the descriptive and typed fields of page 2
// stay empty until branches are assigned.
void TestWypelnianiePol::wszystkieStrony()
{
    Swiadectwo s;
    // One empty value for each of the 14 fields of page 2, so the comparison also checks that a
    // value was made for every field.
    QStringList strona2(SwiadectwoTestowe::TypyStrony2.size());
    strona2[0] = u"Ala Nowak"_s;
    QCOMPARE(s.Strona(1, 1), strona2);
}

// With a field of type 71 the place is its nominative there, and the
// fields of type 14 are not touched.
void TestWypelnianiePol::miejsceWMianowniku()
{
    Swiadectwo s({ 71 });
    // The dictionary is empty while the report is made, so the nominative is unknown and the field
    // stays empty.
    QCOMPARE(s.Wartosc(0, 71), QString());
    // An entry gives the nominative, then the locative. The pupil's data holds the locative
    // "Krakowie", from which "Kraków" is found.
    WypelnijMiejscowniki({ u"Kraków > Krakowie"_s });
    for (int osoba = 0; osoba < 3; ++osoba)
        WypelnijDokumentOsoby(s.Dokument(), s.stan.WezelOSOBY, osoba);
    QCOMPARE(s.Wartosc(0, 71), u"Kraków"_s);
    QCOMPARE(s.Wartosc(1, 71), QString()); // Wrocław is not in the dictionary
    QCOMPARE(s.Wartosc(0, 14), QString());
    // The field was empty before, which would also fit a filling that clears it; a typed text
    // shows that it is left alone.
    s.Wpisz(0, 14, u"wpisane"_s);
    WypelnijDokumentOsoby(s.Dokument(), s.stan.WezelOSOBY, 0);
    QCOMPARE(s.Wartosc(0, 14), u"wpisane"_s);
    QCOMPARE(s.Wartosc(0, 71), u"Kraków"_s);
}

void TestWypelnianiePol::przyimek_data()
{
    QTest::addColumn<QString>("miejscownik");
    QTest::addColumn<QString>("wartosc");
    // The first letter alone does not decide: "Warszawie" and "Wejherowie" take a plain blank,
    // while "Wrocławiu", with a consonant after the W, takes "e ".
    QTest::newRow("Krakowie") << u"Krakowie"_s << u" Krakowie"_s;
    QTest::newRow("Warszawie") << u"Warszawie"_s << u" Warszawie"_s;
    QTest::newRow("Wejherowie") << u"Wejherowie"_s << u" Wejherowie"_s;
    QTest::newRow("Wrocławiu") << u"Wrocławiu"_s << u"e Wrocławiu"_s;
    QTest::newRow("Fromborku") << u"Fromborku"_s << u"e Fromborku"_s;
    QTest::newRow("Wyszkowie") << u"Wyszkowie"_s << u"e Wyszkowie"_s;
    // The choice must not depend on the case of the first letter.
    QTest::newRow("małą literą") << u"włocławku"_s << u"e włocławku"_s;
}

void TestWypelnianiePol::przyimek()
{
    QFETCH(QString, miejscownik);
    QFETCH(QString, wartosc);
    Uczen u;
    // The pupil stores the number of the place in the dictionary and not its name, so the place is
    // added first and the returned number written as text.
    u.oso.UstawAtrybut(u"MU"_s, QString::number(ZnajdzLubDodajMiejsce(miejscownik, u"16"_s)));
    QCOMPARE(DaneOsoby(u.oso, false).Miejsce, wartosc);
    QCOMPARE(DaneOsoby(u.oso, false).Wojewodztwo, QString());
}

// Missing or malformed personal data gives empty values, never a lone
// blank or a failure.
void TestWypelnianiePol::brakujaceDane_data()
{
    QTest::addColumn<QString>("atrybut");
    QTest::addColumn<QString>("wartosc");
    QTest::addColumn<QString>("imie");
    QTest::addColumn<QString>("dzienMiesiac");
    QTest::addColumn<QString>("rok");
    QTest::addColumn<QString>("miejsce");
    const QString k = u"Kowalski"_s;
    QTest::newRow("pusta data") << u"DU"_s << QString() << k << QString() << QString() << QString();
    QTest::newRow("miesiąc 13") << u"DU"_s << u"2017-13-01"_s << k << QString() << QString() << QString();
    // The year 2016 had a 29 February but no 30th, so the date is refused as a whole and even the
    // year stays empty.
    QTest::newRow("30 lutego") << u"DU"_s << u"2016-02-30"_s << k << QString() << QString() << QString();
    // A date is read only as year, month and day with hyphens.
    QTest::newRow("zapis z kropkami")
        << u"DU"_s << u"4.05.2017"_s << k << QString() << QString() << QString();
    QTest::newRow("puste pola daty") << u"DU"_s << u"    -  -  "_s << k << QString() << QString()
                                     << QString();
    // The day loses its leading zero: "05" becomes "5 maja".
    QTest::newRow("data") << u"DU"_s << u"2001-05-05"_s << k << u"5 maja"_s << u"2001"_s << QString();
    QTest::newRow("bez miejsca") << u"MU"_s << u"-1"_s << k << QString() << QString() << QString();
    QTest::newRow("miejsce spoza słownika")
        << u"MU"_s << u"99999"_s << k << QString() << QString() << QString();
    QTest::newRow("miejsce nie liczbą") << u"MU"_s << u"x"_s << k << QString() << QString() << QString();
    // With neither first name nor surname the full name is empty.
    QTest::newRow("bez nazwiska") << u"NA"_s << QString() << QString() << QString() << QString() << QString();
}

void TestWypelnianiePol::brakujaceDane()
{
    QFETCH(QString, atrybut);
    QFETCH(QString, wartosc);
    QFETCH(QString, imie);
    QFETCH(QString, dzienMiesiac);
    QFETCH(QString, rok);
    QFETCH(QString, miejsce);
    Uczen u;
    // Each row changes one attribute of a fresh pupil, so the other expected values show what an
    // untouched pupil gives.
    u.oso.UstawAtrybut(atrybut, wartosc);
    const DaneOsobyDokumentu dane = DaneOsoby(u.oso, false);
    QCOMPARE(dane.PelneImie, imie);
    QCOMPARE(dane.DzienMiesiac, dzienMiesiac);
    QCOMPARE(dane.Rok, rok);
    QCOMPARE(dane.Miejsce, miejsce);
    QCOMPARE(dane.Wojewodztwo, QString());
    // The flag switches the place to its nominative; a place that cannot be found has to be empty
    // in that form too.
    QCOMPARE(DaneOsoby(u.oso, true).Miejsce, miejsce);
}

// Names join what there is: two first names, or a surname alone.
void TestWypelnianiePol::brakOsoby()
{
    Swiadectwo s;
    XmlWezel jan = s.stan.WezelOSOBY.Dziecko(0);
    // The second first name is borrowed from Ala, which makes "Jan Ala Kowalski".
    jan.UstawAtrybut(u"I2"_s, s.stan.WezelOSOBY.Dziecko(1).Atrybut(u"I1"_s));
    jan.UstawAtrybut(u"DU"_s, u"nie data"_s);
    jan.UstawAtrybut(u"PL"_s, QString());
    WypelnijDokumentOsoby(s.Dokument(), s.stan.WezelOSOBY, 0);
    QCOMPARE(s.Wartosc(0, 10), u"Jan Ala Kowalski"_s);
    QCOMPARE(s.Osoba(0).Atrybut(u"desc"_s), u"Jan Ala Kowalski"_s);
    // Types 11 and 16 depend on the sex, which is now empty, and 12, 13 and 73 on the date, which
    // cannot be read. Values written when the report was made must be cleared.
    for (int typ : { 11, 16, 12, 13, 73 })
        QCOMPARE(s.Wartosc(0, typ), QString());
    // A person, a page or a value that is missing is skipped.
    WypelnijDokumentOsoby(s.Dokument(), s.stan.WezelOSOBY, 7);
    s.Osoba(2).Dziecko(1).Usun();
    // Position 5 is the value of type 14. Values are matched by position, so page 1 is left with
    // 14 values for 15 fields and the last field finds none.
    s.Osoba(1).Dziecko(0).Dziecko(5).Usun();
    for (int osoba : { 1, 2 })
        WypelnijDokumentOsoby(s.Dokument(), s.stan.WezelOSOBY, osoba);
    // Ola has just lost page 2, the one with the fields for branches.
    WypelnijPolaGalezi(s.Dokument(), s.stan, s.Kontekst(), 2, CzytaniePisanieMatematyka);
    // The filling must not create the removed page again.
    QCOMPARE(s.Osoba(2).LiczbaDzieci(), 1);
    // A bare template has no persons at all, and both fillings have to pass over it.
    XmlDokument bezOsob;
    QVERIFY(bezOsob.WczytajTekst(SwiadectwoTestowe::Tekst()));
    WypelnijDokumentOsoby(bezOsob, s.stan.WezelOSOBY, 0);
    WypelnijPolaGalezi(bezOsob, s.stan, s.Kontekst(), 0, CzytaniePisanieMatematyka);
}

void TestWypelnianiePol::galezie_data()
{
    QTest::addColumn<QString>("przydzial");
    QTest::addColumn<int>("osoba");
    QTest::addColumn<QString>("zachowanie");
    QTest::addColumn<QString>("obowiazkowe");
    QTest::addColumn<QString>("dodatkowe");
    const QString e;
    // The codes 1, 2 and 4 send Czytanie to type 90, Pisanie to 91 and mathematics to 93, one
    // branch to each field.
    QTest::newRow("Jan") << CzytaniePisanieMatematyka << 0 << u"Jan czyta płynnie. "_s
                         << u"Jan pisał starannie. Powinien ćwiczyć litery. "_s
                         << u"Jan dodaje i odejmuje bez błędów. "_s;
    // Excluded from Pisanie.
    QTest::newRow("Ala") << CzytaniePisanieMatematyka << 1
                         << u"Ala czyta wolno. Niech Ala czyta codziennie. "_s << e
                         << u"Ala dodaje i odejmuje bez błędów. "_s;
    // Excluded from the whole, but not from the branches: nothing chosen.
    QTest::newRow("Ola") << CzytaniePisanieMatematyka << 2 << e << e << e;
    // Summary branches add nothing; one field gathers in tree order, the
    // subject left out once it was named.
    QTest::newRow("jedno pole") << u"1|1|1|0|1|"_s << 0
                                << u"Jan czyta płynnie. Dodaje i odejmuje bez błędów. "_s << e << e;
    // No field belongs to codes 3 and 5, so their branches are dropped instead of landing in
    // another field.
    QTest::newRow("kody bez pól") << u"3|5|3|5|5|"_s << 0 << e << e << e;
    // An empty assignment reads as code 0 for each branch, and the fields are emptied.
    QTest::newRow("pusty") << QString() << 0 << e << e << e;
}

void TestWypelnianiePol::galezie()
{
    QFETCH(QString, przydzial);
    QFETCH(int, osoba);
    QFETCH(QString, zachowanie);
    QFETCH(QString, obowiazkowe);
    QFETCH(QString, dodatkowe);
    Swiadectwo s;
    // Written even when empty: what was there goes.
    for (int typ : { 90, 91, 93 })
        s.Wpisz(osoba, typ, u"stare"_s);
    WypelnijPolaGalezi(s.Dokument(), s.stan, s.Kontekst(), osoba, przydzial);
    QCOMPARE(s.Wartosc(osoba, 90), zachowanie);
    QCOMPARE(s.Wartosc(osoba, 91), obowiazkowe);
    QCOMPARE(s.Wartosc(osoba, 93), dodatkowe);
    // Type 92 has no code, so no assignment can reach it.
    QCOMPARE(s.Wartosc(osoba, 92), QString());
}

void TestWypelnianiePol::zdaniaNauczyciela_data()
{
    QTest::addColumn<int>("osoba");
    QTest::addColumn<QString>("pole");
    QTest::newRow("Jan") << 0 << u"Czy Jan umie czytać? Pisał starannie. Jan dodaje bez błędów! "_s;
    QTest::newRow("Ala") << 1 << u"Ala pisała starannie. Ala dodaje bez błędów! "_s;
}

// A field that gathers every branch from sentences a teacher wrote herself:
// one blank between them, no full stop after a question or an exclamation,
// nothing for a recommendation said only to the pupil.
void TestWypelnianiePol::zdaniaNauczyciela()
{
    QFETCH(int, osoba);
    QFETCH(QString, pole);
    Swiadectwo s;
    // The sentences are replaced after the report is made, which is soon enough: branches are read
    // when the fields are filled.
    s.ZdaniaNauczyciela();
    // Each node has code 1, so whatever the tree yields is gathered in the field of type 90.
    WypelnijPolaGalezi(s.Dokument(), s.stan, s.Kontekst(), osoba, u"1|1|1|1|1|"_s);
    QCOMPARE(s.Wartosc(osoba, 90), pole);
}

// A branch whose assessment lacks the pupil's entry, or that has no
// assessments at all, adds nothing for the pupil and fails nothing.
void TestWypelnianiePol::brakOcen()
{
    Swiadectwo s;
    XmlWezel os = s.Os(s.czytanie, 2);
    // Ola has nothing chosen, so an empty field would prove little. A choice is made first and the
    // entry removed after it, leaving an entry that would have had something to say.
    os.UstawAtrybut(u"WYR"_s, u"1|"_s);
    os.Usun();
    // This takes the assessments away from the whole branch, so for Jan the field of type 93 has
    // to come out empty while his other two keep their text.
    s.matematyczna.Dziecko(2).UsunDzieci();
    for (int osoba : { 0, 2 })
        WypelnijPolaGalezi(s.Dokument(), s.stan, s.Kontekst(), osoba, CzytaniePisanieMatematyka);
    QCOMPARE(s.Wartosc(2, 90), QString());
    QCOMPARE(s.Wartosc(0, 90), u"Jan czyta płynnie. "_s);
    QCOMPARE(s.Wartosc(0, 91), u"Jan pisał starannie. Powinien ćwiczyć litery. "_s);
    QCOMPARE(s.Wartosc(0, 93), QString());
}

void TestWypelnianiePol::szablonyZPrzydzialu()
{
    Swiadectwo s;
    // The assignment is read from this attribute of the report's record, not passed as an
    // argument.
    RekordOtwartegoRaportu(s.stan).UstawAtrybut(u"AKT"_s, CzytaniePisanieMatematyka);
    // Marking the state as saved first means that the change seen below can only come from the
    // filling.
    s.stan.OznaczZapisany();
    WypelnijSzablony(s.stan, s.Kontekst());
    QVERIFY(s.stan.Zmieniony());
    QCOMPARE(s.Wartosc(0, 90), u"Jan czyta płynnie. "_s);
    QCOMPARE(s.Wartosc(1, 93), u"Ala dodaje i odejmuje bez błędów. "_s);
    // Once the window has left the report, its document is left as it is.
    s.Wpisz(0, 90, u"wpisane"_s);
    // With no report chosen the document is still in the state, so the index and not the document
    // decides whether to fill.
    s.stan.IndeksRaportu = -1;
    WypelnijSzablony(s.stan, s.Kontekst());
    QCOMPARE(s.Wartosc(0, 90), u"wpisane"_s);
}

// Making again writes the filled types only: what the user typed elsewhere,
// the person's layout and promotion stay.
void TestWypelnianiePol::odNowaDlaGrupy()
{
    Swiadectwo s;
    RekordOtwartegoRaportu(s.stan).UstawAtrybut(u"AKT"_s, CzytaniePisanieMatematyka);
    for (int osoba = 0; osoba < 3; ++osoba) {
        // Types 10 and 90 are among those filled again; 92, 20 and 18 are not and must keep the
        // typed text.
        for (int typ : { 10, 90, 92, 20, 18 })
            s.Wpisz(osoba, typ, u"wpisane"_s);
        s.Osoba(osoba).UstawAtrybut(u"prom"_s, u"nie"_s);
        s.Osoba(osoba).UstawAtrybut(u"desc"_s, u"ktoś"_s);
    }
    s.stan.OznaczZapisany();
    // The position -1 stands for the whole class; a number from 0 picks one pupil.
    QVERIFY(SporzadzDokumentOdNowa(s.stan, s.Kontekst(), nullptr, -1));
    QVERIFY(s.stan.Zmieniony());
    for (int osoba = 0; osoba < 3; ++osoba) {
        QCOMPARE(s.Osoba(osoba).Atrybut(u"prom"_s), u"nie"_s);
        QCOMPARE(s.Wartosc(osoba, 92), u"wpisane"_s);
        QCOMPARE(s.Wartosc(osoba, 20), u"wpisane"_s);
        QCOMPARE(s.Wartosc(osoba, 18), u"wpisane"_s);
    }
    QCOMPARE(s.Wartosc(1, 10), u"Ala Nowak"_s);
    QCOMPARE(s.Osoba(1).Atrybut(u"desc"_s), u"Ala Nowak"_s);
    QCOMPARE(s.Wartosc(0, 90), u"Jan czyta płynnie. "_s);
    // Ola's field had a typed text too. Having no sentences, she gets an empty value and not the
    // old one.
    QCOMPARE(s.Wartosc(2, 90), QString());
    // Stored into the record.
    QCOMPARE(RozpakujTekst(RekordOtwartegoRaportu(s.stan).Tekst()),
        QString::fromUtf8(s.Dokument().Korzen().Xml()));
}

void TestWypelnianiePol::odNowaDlaOsoby()
{
    Swiadectwo s;
    RekordOtwartegoRaportu(s.stan).UstawAtrybut(u"AKT"_s, CzytaniePisanieMatematyka);
    for (int osoba : { 0, 1 })
        s.Wpisz(osoba, 10, u"wpisane"_s);
    // Position 1 is Ala. Jan keeps his typed name, and his descriptive field stays empty although
    // the assignment covers him.
    QVERIFY(SporzadzDokumentOdNowa(s.stan, s.Kontekst(), nullptr, 1));
    QCOMPARE(s.Wartosc(0, 10), u"wpisane"_s);
    QCOMPARE(s.Wartosc(0, 90), QString());
    QCOMPARE(s.Wartosc(1, 10), u"Ala Nowak"_s);
    QCOMPARE(s.Wartosc(1, 90), u"Ala czyta wolno. Niech Ala czyta codziennie. "_s);
    // There are three pupils, so 3 is the first position past the end, and -2 has no meaning
    // although -1 does.
    QVERIFY(!SporzadzDokumentOdNowa(s.stan, s.Kontekst(), nullptr, 3));
    QVERIFY(!SporzadzDokumentOdNowa(s.stan, s.Kontekst(), nullptr, -2));
}

void TestWypelnianiePol::odNowaBezDokumentu()
{
    Swiadectwo s;
    // After the report is closed there is nothing to make again, and the call has to report
    // failure.
    ZamknijRaport(s.stan);
    QVERIFY(!SporzadzDokumentOdNowa(s.stan, s.Kontekst(), nullptr, -1));
    // A text report open is no document either.
    KlasaTestowa g;
    // Cutting the first two characters removes "4|", so the name and the date follow the code of a
    // text report.
    QVERIFY(NowyRaportTekstowy(
        g.stan, KontekstRozwijaniaGrupy(g.stan, nullptr), u"1OTTNN|"_s + TypSwiadectwa.mid(2)));
    QVERIFY(!SporzadzDokumentOdNowa(g.stan, KontekstRozwijaniaGrupy(g.stan, nullptr), nullptr, -1));
}

void TestWypelnianiePol::odNowaAnulowana()
{
    // The nominative is needed only where the template has a field of type 71, so it is added
    // here.
    Swiadectwo s({ 71 });
    // Kraków is known, which serves Jan; Wrocław, where Ala was born, is left out on purpose.
    WypelnijMiejscowniki({ u"Kraków > Krakowie"_s });
    s.Wpisz(0, 10, u"wpisane"_s);
    MianownikiOdmowa odmowa;
    // Only pupils of the given position are checked: Jan's place is known.
    QVERIFY(SporzadzDokumentOdNowa(s.stan, s.Kontekst(), &odmowa, 0));
    QCOMPARE(s.Wartosc(0, 10), u"Jan Kowalski"_s);
    s.Wpisz(0, 10, u"wpisane"_s);
    // For the whole class Ala's place has to be asked for, and the refusal stops the work.
    QVERIFY(!SporzadzDokumentOdNowa(s.stan, s.Kontekst(), &odmowa, -1));
    // Jan comes before Ala, yet his typed text is still there, so the question is put before
    // anything is written and a refusal leaves no half-made document.
    QCOMPARE(s.Wartosc(0, 10), u"wpisane"_s);
}

TERVINA_TEST_MAIN(TestWypelnianiePol)
#include "tst_wypelnianiepol.moc"
