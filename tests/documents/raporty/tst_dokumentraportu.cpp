/*
 * Checks how a template file becomes a certificate document. WczytajSzablon reads and validates
 * the file, UtworzUkladyOsob appends persons to it, and NowyRaportDokument adds a record to a
 * group, fills in one person per pupil and stores the packed XML in that record. Further tests
 * add, remove and import pupils while such a document is open, and check that the persons follow.
 * Templates go to a temporary directory that lives as long as the test using it. The table of
 * place names is shared between tests, so it is cleared before each of them.
 */
#include "../klasatestowa.h"
#include "../swiadectwotestowe.h"
#include "miejscownikitestowe.h"
#include "testsrodowisko.h"

#include "core/pliki/kompresja.h"
#include "core/pliki/pakowanie.h"
#include "core/xml/dtd.h"
#include "documents/raporty/dokumentraportu.h"
#include "documents/raporty/otwartyraport.h"
#include "documents/szablony/szablon.h"
#include "group/osoby/osobygrupy.h"
#include "group/raporty.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Used as the type of the created records; nowyDokument expects to find it unchanged in the
// record's TYP attribute.
const QString TypSwiadectwa = u"4|szablon|01.02.2025 10:00:00|"_s;

// Answers the nominatives prompt and records what it was asked.
class MianownikiTestowe final : public MianownikiMiejsc {
public:
    bool UzupelnijMianowniki(const QStringList& miejscowniki) override
    {
        // Recorded before the answer is looked at, so a cancelled prompt counts as well;
        // mianownikiAnulowane relies on this.
        pytania.append(miejscowniki);
        if (!odpowiedz)
            return false;
        int indeks = 0;
        // The nominative only has to be present, not correct: "Krakowie" loses its last two
        // letters and becomes "Krakowów".
        for (const QString& miejscownik : miejscowniki)
            UstawMiejscownik(miejscownik.chopped(2) + u"ów"_s, miejscownik, indeks);
        return true;
    }
    // False plays a user who cancels the prompt; nothing is then added to the table.
    bool odpowiedz = true;
    // One entry per prompt, holding all the places asked for at once, so the size gives the number
    // of prompts and not of places.
    QList<QStringList> pytania;
};

// Writes template files for one test. The directory is deleted with the object, so a returned path
// is good only while the object lives.
struct Szablony {
    QTemporaryDir katalog;
    // The name matters only when two templates should exist side by side; with the default name a
    // second call writes to the same path.
    QString Plik(const QString& xml, const QString& nazwa = u"t.szablon"_s)
    {
        const QString sciezka = katalog.filePath(nazwa);
        // A fixture that cannot be written stops the whole run, so that it is not mistaken for a
        // template being refused.
        if (!SwiadectwoTestowe::Zapisz(xml, sciezka))
            qFatal("fixture");
        return sciezka;
    }
    // Puts the bytes in the file as they are, so the caller has to supply the container header
    // when one is wanted.
    QString Surowy(const QByteArray& bajty)
    {
        const QString sciezka = katalog.filePath(u"surowy.szablon"_s);
        QFile plik(sciezka);
        // Opening for writing truncates the file, so a second call replaces the earlier bytes. The
        // file is closed when plik goes out of scope, which flushes it before the caller uses the
        // path.
        if (!plik.open(QIODevice::WriteOnly) || plik.write(bajty) != bajty.size())
            qFatal("fixture");
        return sciezka;
    }
};

// Collects the texts of one page of a person in field order. The page is a position counted from
// 0, not its number attribute, and an empty field still takes its place in the list, so positions
// match those in TypyStrony1 and TypyStrony2.
QStringList Wartosci(const XmlWezel& person, int strona)
{
    QStringList w;
    for (const XmlWezel& fieldv : person.Dziecko(strona).Dzieci())
        w.append(fieldv.Tekst());
    return w;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot with a matching _data function once per row.
// Q_OBJECT in a .cpp file is what makes the .moc include at the end necessary.
class TestDokumentRaportu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test and each data row. Without it, nominatives entered by one test would
    // keep a later one from asking for them.
    void init() { WyczyscMiejscowniki(); }
    void wczytanySzablon();
    void czteryStrony();
    void odrzuconySzablon_data();
    void odrzuconySzablon();
    void nieSzablon_data();
    void nieSzablon();
    void ukladyOsob();
    void wspolneOdPierwszej();
    void nowyDokument();
    void nowyDokumentOdrzucony();
    void mianownikiAnulowane();
    void mianownikiPytane();
    void grupaBezOsob();
    void uszkodzonyZapisany();
    void nowaOsobaWDokumencie();
    void usunietaOsobaZDokumentu();
    void importOsobDoDokumentu();
};

void TestDokumentRaportu::wczytanySzablon()
{
    Szablony s;
    XmlDokument d;
    QVERIFY(WczytajSzablon(d, s.Plik(SwiadectwoTestowe::Tekst())));
    // Loading appends PEOPLE and NOTES at positions 2 and 3; a template that already contains them
    // is refused, see the row "wypełniony dokument".
    QCOMPARE(d.Korzen().LiczbaDzieci(), 4);
    QCOMPARE(d.Korzen().Dziecko(2).Nazwa(), u"PEOPLE"_s);
    QCOMPARE(d.Korzen().Dziecko(3).Nazwa(), u"NOTES"_s);
    QCOMPARE(Wezly(d).Osoby.LiczbaDzieci(), 0);
    // An empty filled document is valid as it stands.
    QVERIFY(SprawdzDtd(d, RodzajSzablonu::Dokument, true));
    QCOMPARE(Wezly(d).Dokument.Atrybut(u"type"_s), u"MEN-I/1/2"_s);
}

void TestDokumentRaportu::czteryStrony()
{
    Szablony s;
    XmlDokument d;
    // The second argument adds pages to the usual two: 2 gives four, the largest number accepted
    // here, and 3 gives the five that odrzuconySzablon expects to be refused.
    QVERIFY(WczytajSzablon(d, s.Plik(SwiadectwoTestowe::Tekst({}, 2))));
    QCOMPARE(Wezly(d).Strony.LiczbaDzieci(), 4);
}

// Each refusal shows its message and leaves no document behind.
void TestDokumentRaportu::odrzuconySzablon_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("komunikat");
    const QString dobry = SwiadectwoTestowe::Tekst();
    // A layout with id 11 does not count as usable, so a list holding nothing else is reported
    // just like an empty one.
    QTest::newRow("tylko drukarnie") << SwiadectwoTestowe::Tekst({}, 0, u"<LAYL id=\"11\">Drukarnia</LAYL>"_s)
                                     << u"Szablon jest pusty!"_s;
    QTest::newRow("bez układów") << SwiadectwoTestowe::Tekst({}, 0, QString()) << u"Szablon jest pusty!"_s;
    QTest::newRow("pięć stron") << SwiadectwoTestowe::Tekst({}, 3)
                                << u"Program nie obsługuje szablonów o tej liczbie stron!"_s;
    // The rows made with replace() depend on the exact text of the fixture. If that text changed,
    // nothing would be replaced, the good template would load and the row would fail.
    QTest::newRow("brak atrybutu") << QString(dobry).replace(u" to=\"0\""_s, QString())
                                   << u"Błędna zawartość pliku!"_s;
    QTest::newRow("obcy atrybut") << QString(dobry).replace(
        u"<PAGE number=\"1\""_s, u"<PAGE x=\"1\" number=\"1\""_s)
                                  << u"Błędna zawartość pliku!"_s;
    // A field or graphic missing from a layout, or with one too many.
    const auto bez = [&](const QString& po, const QString& usuniety) {
        // Works on a copy, so dobry stays whole for the other rows. The search starts at the
        // marker because the same layout text can stand in several places, and only the first one
        // after the marker may go.
        QString xml = dobry;
        return xml.remove(xml.indexOf(usuniety, xml.indexOf(po)), usuniety.size());
    };
    // Must be letter for letter what the fixture writes for a hidden field, since it is searched
    // for as plain text.
    const QString ukrytyLayf = SwiadectwoTestowe::Layf(false);
    QTest::newRow("stały tekst bez układu")
        << bez(u"<PERMANENT>"_s, ukrytyLayf) << u"Błędna zawartość pliku!"_s;
    QTest::newRow("pole danych bez układu")
        << bez(u"content=\"Pole 91\""_s, ukrytyLayf) << u"Błędna zawartość pliku!"_s;
    QTest::newRow("grafika bez układu")
        << bez(u"<GRAPH id=\"r\""_s, u"<LAYG vis=\"0\" l=\"\" t=\"\" w=\"\" h=\"\"/>"_s)
        << u"Błędna zawartość pliku!"_s;
    // The marker ends with the closing bracket of the start tag, so the extra layout becomes the
    // first child of that field.
    QTest::newRow("pole danych z nadmiarowym układem") << QString(dobry).replace(u"content=\"Pole 17\">"_s,
        u"content=\"Pole 17\">"_s + ukrytyLayf) << u"Błędna zawartość pliku!"_s;
    // This is the shape of a filled document, which the grammar of a template does not allow.
    QTest::newRow("wypełniony dokument") << QString(dobry).replace(u"</CLASSES>"_s,
        u"</CLASSES><PEOPLE/><NOTES/>"_s) << u"Błędna zawartość pliku!"_s;
    // Entities are never expanded, nor anything outside fetched.
    QTest::newRow("encja") << u"<!DOCTYPE XML [<!ENTITY e \"x\">]>"_s
            + QString(dobry).replace(u"content=\"Pole 10\""_s, u"content=\"&e;\""_s)
                           << u"Błędna zawartość pliku!"_s;
    // The reference stands in element text here, because XML forbids references to external
    // entities in attribute values.
    QTest::newRow("encja zewnętrzna") << u"<!DOCTYPE XML [<!ENTITY e SYSTEM \"file:///etc/hostname\">]>"_s
            + QString(dobry).replace(
                u"<CLASS id=\"1\" type=\"x\">klasa"_s, u"<CLASS id=\"1\" type=\"x\">&e;"_s)
                                      << u"Błędna zawartość pliku!"_s;
}

void TestDokumentRaportu::odrzuconySzablon()
{
    QFETCH(QString, xml);
    QFETCH(QString, komunikat);
    Szablony s;
    const QString sciezka = s.Plik(xml);
    // Created before the call so that it is in place when the message is shown.
    KomunikatyTestowe komunikaty;
    XmlDokument d;
    QVERIFY(!WczytajSzablon(d, sciezka));
    // Comparing the whole list also catches a second message, not just a missing or wrong one.
    QCOMPARE(komunikaty.WezBledy(), QStringList { komunikat });
    QVERIFY(d.Pusty());
}

// A file that is no template, or whose XML does not parse, is refused
// without a message of its own.
void TestDokumentRaportu::nieSzablon_data()
{
    // Raw bytes instead of XML, because these rows break the container itself and Plik would write
    // a proper one.
    QTest::addColumn<QByteArray>("bajty");
    QTest::newRow("pusty") << QByteArray();
    QTest::newRow("zwykły kontener") << NaglowekZwykly + QByteArray("xyz");
    QTest::newRow("sam nagłówek") << NaglowekSzablonu;
    QTest::newRow("uszkodzony strumień") << NaglowekSzablonu + QByteArray("\x78\x9c\x01\x02\x03", 5);
}

void TestDokumentRaportu::nieSzablon()
{
    QFETCH(QByteArray, bajty);
    Szablony s;
    XmlDokument d;
    QVERIFY(!WczytajSzablon(d, s.Surowy(bajty)));
    QVERIFY(d.Pusty());
    // A path with no file behind it is refused in the same way.
    QVERIFY(!WczytajSzablon(d, s.katalog.filePath(u"nie ma.szablon"_s)));
    // Not well-formed XML in a good container.
    QByteArray strumien;
    // DOCUMENT and XML are never closed. Header and compression are good, so only the XML parser
    // can refuse this file.
    QVERIFY(Kompresuj("<XML><DOCUMENT>", strumien));
    QVERIFY(!WczytajSzablon(d, s.Surowy(NaglowekSzablonu + strumien)));
}

void TestDokumentRaportu::ukladyOsob()
{
    Szablony s;
    XmlDokument d;
    QVERIFY(WczytajSzablon(d, s.Plik(SwiadectwoTestowe::Tekst())));
    // Each call appends one person, so two calls give positions 0 and 1.
    QVERIFY(UtworzUkladyOsob(d));
    QVERIFY(UtworzUkladyOsob(d));
    const XmlWezel druga = Wezly(d).Osoby.Dziecko(1);
    QCOMPARE(druga.Atrybut(u"id"_s), u"1"_s);
    // The description counts from 1, so the person at position 1 is "Osoba 2". The id checked
    // above is that of the layout, not of the person.
    QCOMPARE(druga.Atrybut(u"desc"_s), u"Osoba 2"_s);
    QCOMPARE(druga.Atrybut(u"prom"_s), u"tak"_s);
    QCOMPARE(druga.Atrybut(u"nr"_s), QString());
    QCOMPARE(druga.Atrybut(u"sex"_s), QString());
    QCOMPARE(druga.LiczbaDzieci(), 2);
    QCOMPARE(druga.Dziecko(0).Atrybut(u"number"_s), u"1"_s);
    QCOMPARE(druga.Dziecko(1).Atrybut(u"number"_s), u"2"_s);
    // A page gets one field for each type listed for it, which lets the type lists serve as an
    // index into the fields.
    QCOMPARE(druga.Dziecko(0).LiczbaDzieci(), SwiadectwoTestowe::TypyStrony1.size());
    QCOMPARE(druga.Dziecko(1).LiczbaDzieci(), SwiadectwoTestowe::TypyStrony2.size());
    QVERIFY(SprawdzDtd(d, RodzajSzablonu::Dokument, true));

    // The first complete layout of the list, whatever its id.
    XmlDokument drugiUklad;
    // Id 12 comes first in the list but is passed over, and the person gets id 2. The separate
    // file name keeps this template apart from the one written above.
    QVERIFY(WczytajSzablon(drugiUklad,
        s.Plik(SwiadectwoTestowe::Tekst({}, 0, u"<LAYL id=\"12\">D</LAYL><LAYL id=\"2\">P</LAYL>"_s),
            u"2.szablon"_s)));
    QVERIFY(UtworzUkladyOsob(drugiUklad));
    QCOMPARE(Wezly(drugiUklad).Osoby.Dziecko(0).Atrybut(u"id"_s), u"2"_s);

    XmlDokument bezOsob;
    // Parsing the text directly skips WczytajSzablon, so there is no PEOPLE element to append to
    // and the call has to fail.
    QVERIFY(bezOsob.WczytajTekst(SwiadectwoTestowe::Tekst()));
    QVERIFY(!UtworzUkladyOsob(bezOsob));
}

// The types 2 and 20 to 31 take the first person's value; the free text
// of type 5 and the per-person types start empty.
void TestDokumentRaportu::wspolneOdPierwszej()
{
    Szablony s;
    XmlDokument d;
    QVERIFY(WczytajSzablon(d, s.Plik(SwiadectwoTestowe::Tekst())));
    QVERIFY(UtworzUkladyOsob(d));
    // Only the first person exists at this point. Each type gets a value that names it, such as
    // "w20", so a value copied to the wrong field shows up in the comparison.
    for (int typ : { 2, 20, 5, 31, -31, 3, 8, 10 })
        UstawPolaTypu(d, 0, typ, u"w%1"_s.arg(typ));
    QVERIFY(UtworzUkladyOsob(d));
    const XmlWezel druga = Wezly(d).Osoby.Dziecko(1);
    // Starts with as many empty strings as the page has fields, then sets only those that should
    // be copied. Comparing the full page proves that types 3, 5, 8, 10 and -31 did not come
    // across.
    QStringList oczekiwane1(SwiadectwoTestowe::TypyStrony1.size());
    oczekiwane1[SwiadectwoTestowe::TypyStrony1.indexOf(2)] = u"w2"_s;
    oczekiwane1[SwiadectwoTestowe::TypyStrony1.indexOf(20)] = u"w20"_s;
    QCOMPARE(Wartosci(druga, 0), oczekiwane1);
    // Type 31 is copied but its negative counterpart is not: "w-31" must not appear anywhere on
    // this page.
    QStringList oczekiwane2(SwiadectwoTestowe::TypyStrony2.size());
    oczekiwane2[SwiadectwoTestowe::TypyStrony2.indexOf(31)] = u"w31"_s;
    QCOMPARE(Wartosci(druga, 1), oczekiwane2);
}

void TestDokumentRaportu::nowyDokument()
{
    Szablony s;
    KlasaTestowa g;
    XmlWezel oce = g.stan.WezelOCENY.Dziecko(0);
    // Read before the call, as creating a report raises this counter and gives the new value to
    // the record: from 7, the record would get ID 8 and MID would become 8.
    const int mid = oce.Atrybut(u"MID"_s).toInt();
    QVERIFY(NowyRaportDokument(g.stan, 0, TypSwiadectwa, s.Plik(SwiadectwoTestowe::Tekst()), nullptr));
    const XmlWezel rap = oce.OstatnieDziecko();
    QCOMPARE(rap.Atrybut(u"ID"_s), QString::number(mid + 1));
    QCOMPARE(rap.Atrybut(u"TYP"_s), TypSwiadectwa);
    QCOMPARE(rap.Atrybut(u"AKT"_s), QString());
    // The index is the record's position within its group, not its ID.
    QCOMPARE(g.stan.IndeksRaportu, rap.Pozycja());
    QCOMPARE(RekordOtwartegoRaportu(g.stan), rap);
    QVERIFY(!OtwartyRaportTekstowy(g.stan));
    QVERIFY(g.stan.Zmieniony());
    // KlasaTestowa has three pupils by default, and each gets a person at once.
    QCOMPARE(Wezly(g.stan.DokumentSwiadectwa).Osoby.LiczbaDzieci(), 3);

    // Stored at once, and opened again as it was stored.
    const QString zapisany = RozpakujTekst(rap.Tekst());
    // The record already holds the packed XML of the open document, before anything is closed or
    // saved explicitly.
    QCOMPARE(zapisany, QString::fromUtf8(g.stan.DokumentSwiadectwa.Korzen().Xml()));
    // Closing first makes sure that what is checked next was read back from the record and not
    // left over in memory.
    ZamknijRaport(g.stan);
    WczytajRaport(g.stan, 0, rap.Pozycja());
    QVERIFY(!RaportNieczytelny(g.stan));
    QVERIFY(SprawdzDtd(g.stan.DokumentSwiadectwa, RodzajSzablonu::Dokument, true));
    QCOMPARE(Wezly(g.stan.DokumentSwiadectwa).Osoby.LiczbaDzieci(), 3);
    QCOMPARE(Wezly(g.stan.DokumentSwiadectwa).Osoby.Dziecko(1).Atrybut(u"desc"_s), u"Ala Nowak"_s);
}

void TestDokumentRaportu::nowyDokumentOdrzucony()
{
    Szablony s;
    KlasaTestowa g;
    XmlWezel oce = g.stan.WezelOCENY.Dziecko(0);
    // The certificate open before is stored and closed.
    QVERIFY(NowyRaportDokument(g.stan, 0, TypSwiadectwa, s.Plik(SwiadectwoTestowe::Tekst()), nullptr));
    const XmlWezel otwarty = RekordOtwartegoRaportu(g.stan);
    // Changes the document in memory only. The text can reach the record only if the next call
    // stores the open document before it turns to the new template.
    UstawPolaTypu(g.stan.DokumentSwiadectwa, 0, 92, u"wpisane"_s);
    // Taken after the first certificate was made, so the comparisons below show what the refused
    // call alone did.
    const int raportow = oce.LiczbaDzieci();
    const QString mid = oce.Atrybut(u"MID"_s);
    KomunikatyTestowe komunikaty;
    QVERIFY(!NowyRaportDokument(g.stan, 0, TypSwiadectwa,
        s.Plik(SwiadectwoTestowe::Tekst({}, 0, u"<LAYL id=\"11\">D</LAYL>"_s)), nullptr));
    QCOMPARE(komunikaty.WezBledy(), QStringList { u"Szablon jest pusty!"_s });
    QCOMPARE(oce.LiczbaDzieci(), raportow);
    // The template is refused before a record is made, so no id is used up, unlike when the prompt
    // is cancelled.
    QCOMPARE(oce.Atrybut(u"MID"_s), mid);
    // No report is open any more, although DokumentSwiadectwa still holds the group's earlier
    // certificate; the two have to be checked separately.
    QCOMPARE(g.stan.IndeksRaportu, -1);
    QVERIFY(!OtwartyDokument(g.stan));
    // The group's certificate is still the one made before, as it was stored.
    QCOMPARE(WartoscPola(
                 Wezly(g.stan.DokumentSwiadectwa).Osoby, 0, PolaTypu(g.stan.DokumentSwiadectwa, 92).value(0))
                 .Tekst(),
        u"wpisane"_s);
    QVERIFY(RozpakujTekst(otwarty.Tekst()).contains(u"wpisane"_s));
    // The same good template was accepted for group 0, so the refusal comes from the group index
    // 5.
    QVERIFY(!NowyRaportDokument(g.stan, 5, TypSwiadectwa, s.Plik(SwiadectwoTestowe::Tekst()), nullptr));
}

// Cancelling the nominatives takes the record out again; its id is used up.
void TestDokumentRaportu::mianownikiAnulowane()
{
    Szablony s;
    KlasaTestowa g;
    XmlWezel oce = g.stan.WezelOCENY.Dziecko(0);
    const int mid = oce.Atrybut(u"MID"_s).toInt();
    MianownikiTestowe pytanie;
    pytanie.odpowiedz = false;
    QVERIFY(
        !NowyRaportDokument(g.stan, 0, TypSwiadectwa, s.Plik(SwiadectwoTestowe::Tekst({ 71 })), &pytanie));
    // One prompt serves the whole group; it is not repeated for each pupil.
    QCOMPARE(pytanie.pytania.size(), 1);
    QCOMPARE(oce.LiczbaDzieci(), 0);
    QCOMPARE(oce.Atrybut(u"MID"_s), QString::number(mid + 1));
    QCOMPARE(g.stan.IndeksRaportu, -1);
    QVERIFY(g.stan.DokumentSwiadectwa.Pusty());
    // With one made before, that one stays the group's.
    QVERIFY(NowyRaportDokument(g.stan, 0, TypSwiadectwa, s.Plik(SwiadectwoTestowe::Tekst()), &pytanie));
    // The answer is still false, yet the certificate just before was created, because its template
    // has no field of type 71 and so nothing was asked.
    QVERIFY(
        !NowyRaportDokument(g.stan, 0, TypSwiadectwa, s.Plik(SwiadectwoTestowe::Tekst({ 71 })), &pytanie));
    QVERIFY(!OtwartyDokument(g.stan));
    // The template just cancelled has a field of type 71 and the earlier one does not, so its
    // absence shows which document was kept.
    QVERIFY(PolaTypu(g.stan.DokumentSwiadectwa, 71).isEmpty());
    QCOMPARE(Wezly(g.stan.DokumentSwiadectwa).Osoby.LiczbaDzieci(), 3);
}

// Every place that lacks its nominative is asked for once, even when two
// pupils were born there; a pupil without a birthplace asks nothing.
void TestDokumentRaportu::mianownikiPytane()
{
    Szablony s;
    KlasaTestowa g;
    // Each entry reads "nominative > locative", so Wrocław is already known and must not be asked
    // for.
    WypelnijMiejscowniki({ u"Wrocław > Wrocławiu"_s });
    // A value of -1 in MU means the pupil has no birthplace.
    g.stan.WezelOSOBY.Dziecko(1).UstawAtrybut(u"MU"_s, u"-1"_s);
    MianownikiTestowe pytanie;
    QVERIFY(NowyRaportDokument(g.stan, 0, TypSwiadectwa, s.Plik(SwiadectwoTestowe::Tekst({ 71 })), &pytanie));
    // One prompt with one place: Wrocław is known, the second pupil has no birthplace, and Kraków
    // is listed once.
    QCOMPARE(pytanie.pytania, QList<QStringList> { QStringList({ u"Krakowie"_s }) });
    // Without a field of type 71 nothing is asked.
    pytanie.pytania.clear();
    // With the table empty again every birthplace lacks its nominative, so a silent run can only
    // be due to the missing field type.
    WyczyscMiejscowniki();
    QVERIFY(NowyRaportDokument(g.stan, 0, TypSwiadectwa, s.Plik(SwiadectwoTestowe::Tekst()), &pytanie));
    QVERIFY(pytanie.pytania.isEmpty());
}

void TestDokumentRaportu::grupaBezOsob()
{
    Szablony s;
    // A class without pupils still gets its document, with PEOPLE present but empty, and the
    // grammar allows that.
    KlasaTestowa g(0);
    QVERIFY(NowyRaportDokument(g.stan, 0, TypSwiadectwa, s.Plik(SwiadectwoTestowe::Tekst()), nullptr));
    QCOMPARE(Wezly(g.stan.DokumentSwiadectwa).Osoby.LiczbaDzieci(), 0);
    QVERIFY(SprawdzDtd(g.stan.DokumentSwiadectwa, RodzajSzablonu::Dokument, true));
}

// A stored document that breaks its grammar is unusable and stays as it is.
void TestDokumentRaportu::uszkodzonyZapisany()
{
    KlasaTestowa g;
    // The record is made by hand, because NowyRaportDokument would store a valid document.
    XmlWezel rap = DodajRekordRaportu(g.stan.DokumentGrupy, g.stan.WezelOCENY.Dziecko(0), TypSwiadectwa);
    // The text unpacks and parses well, but it is a bare template without PEOPLE and NOTES, so it
    // fails only against the grammar of a filled document.
    const QString tekst = SpakujTekst(SwiadectwoTestowe::Tekst());
    rap.UstawTekst(tekst);
    WczytajRaport(g.stan, 0, 0);
    QVERIFY(RaportNieczytelny(g.stan));
    QVERIFY(g.stan.DokumentSwiadectwa.Pusty());
    // Saving must leave the record alone when its document could not be read; otherwise the empty
    // document in memory would replace the stored text.
    ZapiszBiezacyRaport(g.stan, 0, 0);
    QCOMPARE(rap.Tekst(), tekst);
}

// A pupil who joins later gets a person with the personal data filled and
// the common values of the first person.
void TestDokumentRaportu::nowaOsobaWDokumencie()
{
    Szablony s;
    KlasaTestowa g;
    QVERIFY(NowyRaportDokument(g.stan, 0, TypSwiadectwa, s.Plik(SwiadectwoTestowe::Tekst()), nullptr));
    // Type 20 is common to all persons and type 90 belongs to one person, so only the first of
    // these two values may reach the new pupil.
    UstawPolaTypu(g.stan.DokumentSwiadectwa, 0, 20, u"Szkoła Podstawowa nr 1"_s);
    UstawPolaTypu(g.stan.DokumentSwiadectwa, 0, 90, u"opis"_s);
    // Declared before the services that keep using it through a pointer, so it is destroyed after
    // them.
    OsobyDokumentow dokumenty;
    UslugiRaportowGrupy uslugi(g.stan, &dokumenty);
    // Takes the place of the user editing the new pupil; returning true accepts the entry.
    const auto edycja = [](XmlWezel oso) {
        oso.UstawAtrybut(u"NA"_s, u"Zieliński"_s);
        oso.UstawAtrybut(u"DU"_s, u"2016-12-01"_s);
        return true;
    };
    QVERIFY(!DodajOsobe(g.stan, &uslugi, edycja, QDate(2024, 9, 2), u"Anna Nowak"_s).isEmpty());
    const XmlWezel osoby = Wezly(g.stan.DokumentSwiadectwa).Osoby;
    QCOMPARE(osoby.LiczbaDzieci(), 4);
    const XmlWezel nowa = osoby.Dziecko(3);
    // Only the surname was entered, so the description has no first name in front of it.
    QCOMPARE(nowa.Atrybut(u"desc"_s), u"Zieliński"_s);
    QCOMPARE(WartoscPola(osoby, 3, PolaTypu(g.stan.DokumentSwiadectwa, 20).constFirst()).Tekst(),
        u"Szkoła Podstawowa nr 1"_s);
    // Type 73 is filled from DU, written out with the month as a word and the day without a
    // leading zero.
    QCOMPARE(WartoscPola(osoby, 3, PolaTypu(g.stan.DokumentSwiadectwa, 73).constFirst()).Tekst(),
        u"1 grudnia 2016 r."_s);
    QCOMPARE(WartoscPola(osoby, 3, PolaTypu(g.stan.DokumentSwiadectwa, 90).constFirst()).Tekst(), QString());
}

void TestDokumentRaportu::usunietaOsobaZDokumentu()
{
    Szablony s;
    KlasaTestowa g;
    QVERIFY(NowyRaportDokument(g.stan, 0, TypSwiadectwa, s.Plik(SwiadectwoTestowe::Tekst()), nullptr));
    // Set by hand to a value that mentions several positions, to show that removing a person does
    // not rewrite it.
    RekordOtwartegoRaportu(g.stan).UstawAtrybut(u"AKT"_s, u"1|0|2|"_s);
    OsobyDokumentow dokumenty;
    UslugiRaportowGrupy uslugi(g.stan, &dokumenty);
    // The argument is the pupil's position. Of three persons, number 1 goes and the one at
    // position 2 moves up to position 1.
    uslugi.UsunOsobeZRaportow(1);
    const XmlWezel osoby = Wezly(g.stan.DokumentSwiadectwa).Osoby;
    QCOMPARE(osoby.LiczbaDzieci(), 2);
    QCOMPARE(osoby.Dziecko(1).Atrybut(u"desc"_s), u"Ola Wiśniewska"_s);
    QCOMPARE(RekordOtwartegoRaportu(g.stan).Atrybut(u"AKT"_s), u"1|0|2|"_s);
    // Position 7 does not exist, so the call must change nothing.
    uslugi.UsunOsobeZRaportow(7);
    QCOMPARE(Wezly(g.stan.DokumentSwiadectwa).Osoby.LiczbaDzieci(), 2);
}

// Imported pupils get their person entries in the order of OSOBY.
void TestDokumentRaportu::importOsobDoDokumentu()
{
    Szablony s;
    KlasaTestowa g;
    QVERIFY(NowyRaportDokument(g.stan, 0, TypSwiadectwa, s.Plik(SwiadectwoTestowe::Tekst()), nullptr));
    // Each new pupil is a copy of the first and keeps his first name and DU, which is why the
    // expected descriptions begin with "Jan".
    for (const QString& nazwisko : { u"Zieliński"_s, u"Mazur"_s }) {
        XmlWezel oso = g.stan.WezelOSOBY.DodajDziecko(g.stan.WezelOSOBY.Dziecko(0).Klonuj());
        // The copy is already counted, so the new IDs are 4 and 5 and do not repeat the one copied
        // from the first pupil.
        oso.UstawAtrybut(u"ID"_s, QString::number(g.stan.WezelOSOBY.LiczbaDzieci()));
        oso.UstawAtrybut(u"NA"_s, nazwisko);
    }
    OsobyDokumentow dokumenty;
    // The pupils are already in OSOBY; 3 is the position of the first imported one, and persons
    // are added from there to the end.
    DodajOsobyDoRaportow(g.stan, &dokumenty, 3);
    const XmlWezel osoby = Wezly(g.stan.DokumentSwiadectwa).Osoby;
    QCOMPARE(osoby.LiczbaDzieci(), 5);
    QCOMPARE(osoby.Dziecko(3).Atrybut(u"desc"_s), u"Jan Zieliński"_s);
    QCOMPARE(osoby.Dziecko(4).Atrybut(u"desc"_s), u"Jan Mazur"_s);
    QCOMPARE(WartoscPola(osoby, 4, PolaTypu(g.stan.DokumentSwiadectwa, 73).constFirst()).Tekst(),
        u"4 maja 2017 r."_s);
    QVERIFY(SprawdzDtd(g.stan.DokumentSwiadectwa, RodzajSzablonu::Dokument, true));
}

TERVINA_TEST_MAIN(TestDokumentRaportu)
#include "tst_dokumentraportu.moc"
