/*
 * Takes a group document through its life: made from a schema, given assessments and pupils,
 * merged with the global dictionaries, saved to a container and read back. The rule behind much of
 * it is that each branch's OCY lists the same ids as OCENY, and each OC in it the same ids as
 * OSOBY, in the same order. NaruszenieOcy reports the first place where that fails. Prototypes,
 * dictionaries and the password source are program-wide, so initTestCase prepares the lasting
 * part, while init and cleanup renew the rest around each test.
 */
#include "fikstury.h"
#include "testsrodowisko.h"
#include "zmianytestowe.h"

#include "core/pliki/kontenery.h"
#include "core/program/srodowisko.h"
#include "core/slowniki/slowniki.h"
#include "core/wspolne/liczby.h"
#include "core/xml/dokument.h"
#include "core/xml/dtd.h"
#include "core/xml/prototypy.h"
#include "group/grupa.h"
#include "group/stangrupy.h"
#include "schema/schemat.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// A fixed day makes two calls of Schemat() give the same bytes, which schematGrupy compares.
const QDate Dzis(2024, 3, 5);

// Answers a request for a key without asking anybody. An empty key is reported as a refusal
// through the false result.
class HasloStale final : public ZrodloHasla {
public:
    QString klucz;
    bool PodajKlucz(QString& k, const QString&, const QByteArray&, const QString&) override
    {
        k = klucz;
        return !klucz.isEmpty();
    }
};

// Where the branch assessments stop following OCENY and OSOBY; empty when
// every branch follows them.
QString NaruszenieOcy(const XmlDokument& grupa)
{
    const QStringList oceny = IdDzieci(WezelOcen(grupa));
    const QStringList osoby = IdDzieci(WezelOsob(grupa));
    for (const XmlWezel& galaz : Galezie(WezelKorzenia(grupa))) {
        const QString nazwa = galaz.Atrybut(u"NAZWA"_s);
        // OCY is the third child of a branch in a group. The name is checked as well, so another
        // node in that place is reported instead of being compared by its ids.
        const XmlWezel ocy = galaz.Dziecko(2);
        // The lists are compared in order, so two assessments that changed places count as a
        // breach too.
        if (ocy.Nazwa() != u"OCY"_s || IdDzieci(ocy) != oceny)
            return nazwa + u": OC "_s + IdDzieci(ocy).join(u',') + u" zamiast "_s + oceny.join(u',');
        // Each OC needs one OS for each pupil, even when nothing has been assessed yet.
        for (const XmlWezel& oc : ocy.Dzieci())
            if (IdDzieci(oc) != osoby)
                return nazwa + u": OS "_s + IdDzieci(oc).join(u',') + u" zamiast "_s + osoby.join(u',');
    }
    return {};
}

// A pupil appended to OSOBY under the next id and carried into the branches.
XmlWezel DodajOsobe(XmlDokument& grupa, const QString& nazwisko)
{
    XmlWezel osoby = WezelOsob(grupa);
    XmlWezel osoba = KopiaPrototypu(grupa, Prototyp::OSO);
    osoba.UstawAtrybut(u"ID"_s, NoweId(osoby));
    osoba.UstawAtrybut(u"NA"_s, nazwisko);
    // The variable is rebound to the node DodajDziecko returns, and that is what the caller gets.
    osoba = osoby.DodajDziecko(osoba);
    DodajOsobeDoGalezi(grupa, osoba.Atrybut(u"ID"_s));
    return osoba;
}

// Takes the pupil's OS out of the branches first, then the pupil out of OSOBY; the id has to be
// read while the node is still in place.
void UsunOsobe(XmlDokument& grupa, int pozycja)
{
    XmlWezel osoba = WezelOsob(grupa).Dziecko(pozycja);
    UsunOsobeZGalezi(grupa, osoba.Atrybut(u"ID"_s));
    osoba.Usun();
}

// The root with A (under it A1, A2) and B; levels 1 and 2.
XmlDokument Schemat()
{
    UtworzPrototypyWezlow();
    KontekstSchematu kontekst;
    kontekst.IdSkali = u"1"_s;
    XmlDokument schemat = NowySchemat(Dzis);
    const XmlWezel korzen = WezelKorzenia(schemat);
    // A is kept in a variable because A1 and A2 are hung under it after B has been added to the
    // root.
    XmlWezel a = DodajPodgalaz(schemat, korzen, kontekst);
    a.UstawAtrybut(u"NAZWA"_s, u"A"_s);
    DodajPodgalaz(schemat, korzen, kontekst).UstawAtrybut(u"NAZWA"_s, u"B"_s);
    DodajPodgalaz(schemat, a, kontekst).UstawAtrybut(u"NAZWA"_s, u"A1"_s);
    DodajPodgalaz(schemat, a, kontekst).UstawAtrybut(u"NAZWA"_s, u"A2"_s);
    DodajPoziom(schemat, u"I semestr"_s, kontekst);
    DodajPoziom(schemat, u"II semestr"_s, kontekst);
    return schemat;
}

// The group of the schema with two assessments and three pupils.
XmlDokument GrupaDwieOcenyTrzyOsoby()
{
    XmlDokument grupa = Schemat();
    PrzeksztalcWGrupe(grupa);
    // The calls are interleaved on purpose. The first assessment starts with no pupils and gains
    // each OS later, while the second is created with two pupils already there, so both ways of
    // filling OCY are used.
    DodajOcene(grupa, 1, u"śródroczna"_s);
    DodajOsobe(grupa, u"Nowak"_s);
    DodajOsobe(grupa, u"Kowalska"_s);
    DodajOcene(grupa, 2, u"roczna"_s);
    DodajOsobe(grupa, u"Wiśniewski"_s);
    return grupa;
}

// Builds a dictionary entry from attribute values by position, so the list must follow the order
// of the prototype: for MIEJSCE that is ID, MSC, WOJ.
XmlWezel Wpis(XmlDokument& d, Prototyp prototyp, const QStringList& atrybuty)
{
    XmlWezel w = KopiaPrototypu(d, prototyp);
    for (int i = 0; i < atrybuty.size(); ++i)
        w.UstawAtrybutNr(i, atrybuty.at(i));
    return w;
}

// Sixteen attributes of a first-name entry with the id and the nominative;
// the other forms derived from it.
QStringList Imie(const QString& id, const QString& im, const QString& pl = u"K"_s)
{
    // The id is at 0, the fourteen forms at 1 to 14 and the gender at 15. Form n of the dictionary
    // is therefore item n + 1.
    QStringList a { id };
    for (int i = 0; i < 14; ++i)
        a << im + QString::number(i);
    // The loop has put a numbered text here; the nominative must be the bare name.
    a[1] = im;
    a << pl;
    return a;
}

// Adds a name to the global dictionary, or finds it there, and returns its position. The id slot
// is left out of the call, because global entries are known by position.
int DodajImieGlobalne(const QString& im, const QString& pl = u"K"_s)
{
    const QStringList a = Imie(QString(), im, pl);
    return ZnajdzLubDodajImie(
        a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13], a[14], a[15]);
}

} // namespace

class TestGrupa : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void nowaGrupaZeSchematu();
    void nowaGrupaZFixtury();
    void przeksztalcenieRaz();
    void schematGrupy();
    void ocyPoDodaniuIUsunieciuOceny();
    void ocyWSekwencjach_data();
    void ocyWSekwencjach();
    void ocyFixtury();
    void nowaOcenaBierzeIdZMid();
    void usuniecieOcenyPozaZakresem();
    void usuniecieOsobyBezOS();
    void widokGrupy_data();
    void widokGrupy();

    void scalanieNachodzacychId();
    void scalanieMiejscowosci();
    void scalanieBezWpisow();
    void uzupelnianieKopiujeRaz();
    void uzupelnianieSwiezychForm();
    void uzupelnianiePozaSlownikiem();

    void podpiecieWezlow();
    void nazwaPliku_data();
    void nazwaPliku();
    void proponowanaNazwa_data();
    void proponowanaNazwa();
    void pozycjaDoPrzywrocenia_data();
    void pozycjaDoPrzywrocenia();
    void zapisIOdczytPrzezKontener();
    void zapisChroniony();
    void zapisNieudanyOproznia();

private:
    std::unique_ptr<QTemporaryDir> katalog;
    std::unique_ptr<KomunikatyTestowe> komunikaty;
    void PusteSlowniki();
    QString WKontenerze(const QString& fixtura, const QString& nazwa);
};

void TestGrupa::initTestCase()
{
    UtworzPrototypyWezlow();
    Program().SeparatorDziesietny = QLatin1Char(',');
}

void TestGrupa::init()
{
    // The folder must exist before PusteSlowniki, which makes its own folder inside it. Replacing
    // the pointer also removes the previous test's files.
    katalog = std::make_unique<QTemporaryDir>();
    komunikaty = KomunikatyTestowe::Nowe();
    PusteSlowniki();
}

void TestGrupa::cleanup()
{
    // The source may be an object local to the test that has just ended, so the pointer must not
    // carry over into the next one.
    UstawZrodloHasla(nullptr);
    komunikaty.reset();
}

void TestGrupa::PusteSlowniki()
{
    // The counter gives each call a folder of its own. A second call within one test, as in the
    // save and reload test, then starts from nothing and not from the files of the first.
    static int numer = 0;
    const QString folder = katalog->filePath(u"slowniki%1/"_s.arg(++numer));
    QDir().mkpath(folder);
    WczytajSlowniki(folder);
}

// The fixture's XML in a plain container, as the program stores it.
QString TestGrupa::WKontenerze(const QString& fixtura, const QString& nazwa)
{
    XmlDokument dokument;
    // QVERIFY leaves its function with a plain return, which does not compile where a QString is
    // returned, so a lambda takes it. A failure is recorded, but the code after the lambda still
    // runs.
    [&] { QVERIFY(dokument.WczytajPlik(DaneTestowe(fixtura))); }();
    const QString sciezka = katalog->filePath(nazwa);
    [&] { QVERIFY(ZapiszDokument(dokument, sciezka)); }();
    return sciezka;
}

void TestGrupa::nowaGrupaZeSchematu()
{
    XmlDokument grupa = Schemat();
    PrzeksztalcWGrupe(grupa);
    // With no assessments yet, each branch gets an empty OCY as its third child.
    for (const XmlWezel& galaz : Galezie(WezelKorzenia(grupa))) {
        QCOMPARE(galaz.LiczbaDzieci(), 3);
        QCOMPARE(galaz.Dziecko(2).Xml(), QByteArray("<OCY/>"));
    }
    // The exact text pins the order of the children as well as the defaults; SLOWNIKI, for one, is
    // reached by position elsewhere in these tests.
    QCOMPARE(WezelGrupy(grupa).Xml(),
        QByteArray(R"(<GRUPA NAZWA="" OCENIAJACY="" DOMOKRO="0"><OSOBY MID="0"/>)"
                   R"(<OCENY MID="0"/><SLOWNIKI><IMIONA/><MIEJSCOWOSCI/></SLOWNIKI>)"
                   R"(<NOTATKI/></GRUPA>)"));
    // Starts as true, so the check below proves that SprawdzGrupe writes false for a document in
    // the current form.
    bool przekonwertowany = true;
    QVERIFY(SprawdzGrupe(grupa, przekonwertowany));
    QVERIFY(!przekonwertowany);
}

void TestGrupa::nowaGrupaZFixtury()
{
    XmlDokument grupa;
    QVERIFY(WczytajSchemat(WKontenerze(u"schemat.xml"_s, u"schemat.schemat2"_s), grupa));
    // Counted before the conversion, which may add nodes inside branches but must not add or drop
    // a branch.
    const int galezi = Galezie(WezelKorzenia(grupa)).size();
    PrzeksztalcWGrupe(grupa);
    bool przekonwertowany = false;
    QVERIFY(SprawdzGrupe(grupa, przekonwertowany));
    QCOMPARE(Galezie(WezelKorzenia(grupa)).size(), galezi);
    QVERIFY(NaruszenieOcy(grupa).isEmpty());
}

void TestGrupa::przeksztalcenieRaz()
{
    XmlDokument grupa = GrupaDwieOcenyTrzyOsoby();
    const QByteArray przed = grupa.Xml();
    // Repeating the conversion, or adding OCY to branches that have it, must change nothing, or
    // the assessments already entered would be lost or doubled.
    PrzeksztalcWGrupe(grupa);
    DodajOcyDoGalezi(grupa, WezelKorzenia(grupa));
    QCOMPARE(grupa.Xml(), przed);
}

void TestGrupa::schematGrupy()
{
    const XmlDokument grupa = GrupaDwieOcenyTrzyOsoby();
    const XmlDokument schemat = SchematGrupy(grupa);
    // GRUPA, the fourth child, is gone, and below each branch has lost its OCY.
    QCOMPARE(schemat.Korzen().LiczbaDzieci(), 3);
    for (const XmlWezel& galaz : Galezie(WezelKorzenia(schemat)))
        QCOMPARE(galaz.LiczbaDzieci(), 2);
    QVERIFY(SprawdzSekcjeDokumentu(schemat, false));
    // Stripping the group must give back the starting schema byte for byte, with nothing left of
    // assessments or pupils.
    QCOMPARE(schemat.Xml(), Schemat().Xml());
    // An empty document gives an empty document.
    QVERIFY(SchematGrupy(XmlDokument()).Pusty());
}

void TestGrupa::ocyPoDodaniuIUsunieciuOceny()
{
    XmlDokument grupa = GrupaDwieOcenyTrzyOsoby();
    QVERIFY(NaruszenieOcy(grupa).isEmpty());
    // A branch keeps its sub-branches in its second child, so this is B, the second of them.
    const XmlWezel b = WezelKorzenia(grupa).Dziecko(1).Dziecko(1);
    // Marks on the second assessment follow it when the first goes.
    XmlWezel os = OcenaOsoby(b, 1, 2);
    os.UstawAtrybut(u"PTS"_s, u"77"_s);
    QCOMPARE(os.Atrybut(u"ID"_s), u"3"_s);

    const XmlWezel nowa = DodajOcene(grupa, 1, u"dodatkowa"_s);
    QCOMPARE(nowa.Xml(), QByteArray(R"(<OCE ID="3" PT="1" OPIS="dodatkowa" DATA="" MID="0"/>)"));
    QVERIFY2(NaruszenieOcy(grupa).isEmpty(), qPrintable(NaruszenieOcy(grupa)));
    // The new assessment is at position 2, and the pupils who were there before it get the default
    // entry: no points and no choices.
    QCOMPARE(OcenaOsoby(b, 2, 0).Xml(), QByteArray(R"(<OS ID="1" NO="N" PTS="-1" WYR="" PY="">N</OS>)"));

    QVERIFY(UsunOcene(grupa, 0));
    QVERIFY2(NaruszenieOcy(grupa).isEmpty(), qPrintable(NaruszenieOcy(grupa)));
    QCOMPARE(IdDzieci(WezelOcen(grupa)), QStringList({ u"2"_s, u"3"_s }));
    // Removing position 0 moves the second assessment there, and the 77 entered for the third
    // pupil must have moved with it.
    QCOMPARE(OcenaOsoby(b, 0, 2).Atrybut(u"PTS"_s), u"77"_s);
    // The counter does not go back after a removal, so the next assessment gets 4 and the id of a
    // removed one is not used again.
    QCOMPARE(WezelOcen(grupa).Atrybut(u"MID"_s), u"3"_s);
    bool przekonwertowany = false;
    QVERIFY(SprawdzGrupe(grupa, przekonwertowany));
}

void TestGrupa::ocyWSekwencjach_data()
{
    // Steps: "o" new assessment, "oN" removal of assessment N, "p" new
    // pupil, "pN" removal of pupil N.
    QTest::addColumn<QStringList>("kroki");
    // The group starts with two assessments and three pupils, and N is a position at the time of
    // the step, so removals shift what later steps mean.
    QTest::newRow("dodawanie") << QStringList { u"o"_s, u"p"_s, u"o"_s, u"p"_s };
    QTest::newRow("usuwanie od końca") << QStringList { u"o1"_s, u"p2"_s, u"o0"_s, u"p1"_s, u"p0"_s };
    // Position 0 is removed twice for pupils, and each time another pupil stands there.
    QTest::newRow("usuwanie od początku") << QStringList { u"p0"_s, u"o0"_s, u"p0"_s, u"o"_s, u"p"_s };
    QTest::newRow("przemiennie") << QStringList { u"o"_s, u"p1"_s, u"o1"_s, u"p"_s, u"o0"_s, u"p"_s, u"o"_s };
    // Empties both lists, then adds a pupil while there are no assessments, and then assessments
    // for that one pupil.
    QTest::newRow("wszystko i od nowa")
        << QStringList { u"o0"_s, u"o0"_s, u"p0"_s, u"p0"_s, u"p0"_s, u"p"_s, u"o"_s, u"o"_s };
}

void TestGrupa::ocyWSekwencjach()
{
    QFETCH(QStringList, kroki);
    XmlDokument grupa = GrupaDwieOcenyTrzyOsoby();
    for (const QString& krok : kroki) {
        const int pozycja = krok.mid(1).toInt();
        // The bare letters are tested before startsWith, which would match them too. For them
        // mid(1) is empty and the position comes out as 0, which the adding branches do not use.
        if (krok == u"o"_s)
            DodajOcene(grupa, 2, krok);
        else if (krok == u"p"_s)
            DodajOsobe(grupa, krok);
        else if (krok.startsWith(u'o'))
            QVERIFY(UsunOcene(grupa, pozycja));
        else
            UsunOsobe(grupa, pozycja);
        // Checked after each step, not once at the end, so the message names the step that broke
        // the order.
        QVERIFY2(NaruszenieOcy(grupa).isEmpty(), qPrintable(krok + u": "_s + NaruszenieOcy(grupa)));
        bool przekonwertowany = false;
        QVERIFY(SprawdzGrupe(grupa, przekonwertowany));
    }
}

void TestGrupa::ocyFixtury()
{
    XmlDokument grupa;
    bool przekonwertowany = false;
    QVERIFY(WczytajGrupe(WKontenerze(u"grupa.xml"_s, u"grupa.grupa2"_s), grupa, przekonwertowany));
    QCOMPARE(WezelOcen(grupa).LiczbaDzieci(), 2);
    QCOMPARE(WezelOsob(grupa).LiczbaDzieci(), 3);
    QVERIFY(NaruszenieOcy(grupa).isEmpty());
    DodajOcene(grupa, 1, u"trzecia"_s);
    QVERIFY2(NaruszenieOcy(grupa).isEmpty(), qPrintable(NaruszenieOcy(grupa)));
    // The added assessment is at position 2, so this and the next removal take the fixture's own
    // two, and the added one is left.
    QVERIFY(UsunOcene(grupa, 1));
    QVERIFY2(NaruszenieOcy(grupa).isEmpty(), qPrintable(NaruszenieOcy(grupa)));
    QVERIFY(UsunOcene(grupa, 0));
    QVERIFY2(NaruszenieOcy(grupa).isEmpty(), qPrintable(NaruszenieOcy(grupa)));
    QVERIFY(SprawdzGrupe(grupa, przekonwertowany));
}

void TestGrupa::nowaOcenaBierzeIdZMid()
{
    XmlDokument grupa = GrupaDwieOcenyTrzyOsoby();
    // The highest id in use is 2. A result of 8 shows that the id comes from the counter and not
    // from the existing entries.
    WezelOcen(grupa).UstawAtrybut(u"MID"_s, u"7"_s);
    QCOMPARE(DodajOcene(grupa, 1, QString()).Atrybut(u"ID"_s), u"8"_s);
    // The branches must use the same id as OCENY.
    QCOMPARE(IdDzieci(WezelOCY(WezelKorzenia(grupa))).last(), u"8"_s);
    QVERIFY(NaruszenieOcy(grupa).isEmpty());
}

void TestGrupa::usuniecieOcenyPozaZakresem()
{
    XmlDokument grupa = GrupaDwieOcenyTrzyOsoby();
    const QByteArray przed = grupa.Xml();
    // With two assessments, 2 is the first position past the end.
    QVERIFY(!UsunOcene(grupa, 2));
    QVERIFY(!UsunOcene(grupa, -1));
    // These two return nothing, so the unchanged document is the proof that an unknown position or
    // id is ignored.
    UsunOceneZGalezi(grupa, 5);
    UsunOsobeZGalezi(grupa, u"9"_s);
    QCOMPARE(grupa.Xml(), przed);
}

void TestGrupa::usuniecieOsobyBezOS()
{
    // An OC that lacks the pupil's OS is passed over.
    XmlDokument grupa = GrupaDwieOcenyTrzyOsoby();
    // The second pupil's OS goes missing in the root's first assessment alone; the others still
    // have it and must lose it in the normal way.
    OcenaOsoby(WezelKorzenia(grupa), 0, 1).Usun();
    UsunOsobe(grupa, 1);
    QCOMPARE(IdDzieci(WezelOCY(WezelKorzenia(grupa)).Dziecko(0)), QStringList({ u"1"_s, u"3"_s }));
    QVERIFY(NaruszenieOcy(grupa).isEmpty());
}

void TestGrupa::widokGrupy_data()
{
    QTest::addColumn<QString>("oc");
    QTest::addColumn<QString>("os");
    QTest::addColumn<int>("ocena");
    QTest::addColumn<int>("osoba");
    QTest::newRow("zapisany") << u"1"_s << u"2"_s << 1 << 2;
    QTest::newRow("brak wyboru") << u"-1"_s << u"-1"_s << -1 << -1;
    // Text that is no number, empty or with a trailing space, reads as 0, the first position, and
    // not as -1, which means no choice.
    QTest::newRow("puste") << QString() << QString() << 0 << 0;
    QTest::newRow("nie liczby") << u"x"_s << u"2 "_s << 0 << 0;
}

void TestGrupa::widokGrupy()
{
    QFETCH(QString, oc);
    QFETCH(QString, os);
    QFETCH(int, ocena);
    QFETCH(int, osoba);
    XmlDokument grupa = GrupaDwieOcenyTrzyOsoby();
    // The saved view is the seventh child of INFO. The node is kept, so the test can both prepare
    // it and read what is written back.
    XmlWezel zapis = WezelInfo(grupa).Dziecko(6);
    zapis.UstawAtrybut(u"OC"_s, oc);
    zapis.UstawAtrybut(u"OS"_s, os);
    zapis.UstawAtrybut(u"GZ"_s, u"1|2|"_s);
    const WidokGrupy widok = OdczytajWidokGrupy(grupa);
    QCOMPARE(widok.Ocena, ocena);
    QCOMPARE(widok.Osoba, osoba);
    QCOMPARE(widok.Galaz, u"1|2|"_s);

    // Writing replaces the old values in the same node: the branch path goes from "1|2|" to empty
    // and does not survive from the last save.
    ZapiszWidokGrupy(grupa, { 3, -1, QString() });
    QCOMPARE(zapis.Xml(), QByteArray(R"(<ZAPGRUPA OC="3" OS="-1" RP="" GZ=""/>)"));
}

void TestGrupa::scalanieNachodzacychId()
{
    // The file's entry 3 is the global entry 5, its entry 5 a new one (8).
    for (int i = 0; i < 8; ++i)
        QCOMPARE(DodajImieGlobalne(i == 5 ? u"Ewa"_s : u"Imię%1"_s.arg(i)), i);
    XmlDokument grupa = GrupaDwieOcenyTrzyOsoby();
    XmlWezel imiona = WezelImionPliku(grupa);
    imiona.DodajDziecko(Wpis(grupa, Prototyp::IMIE, Imie(u"3"_s, u"Ewa"_s)));
    imiona.DodajDziecko(Wpis(grupa, Prototyp::IMIE, Imie(u"5"_s, u"Zofia"_s)));
    const QList<XmlWezel> osoby = WezelOsob(grupa).Dzieci();
    const QList<QStringList> odwolania { { u"3"_s, u"5"_s }, { u"5"_s, u"-1"_s }, { u"7"_s, u"3"_s } };
    for (int i = 0; i < 3; ++i) {
        XmlWezel o = osoby.at(i);
        o.UstawAtrybut(u"I1"_s, odwolania.at(i).at(0));
        o.UstawAtrybut(u"I2"_s, odwolania.at(i).at(1));
    }

    // The file's ids map 3 to 5 and 5 to 8, so the ranges overlap. Each reference must be
    // translated once: the first pupil's 3 and 5 become 5 and 8, while replacing 5 after 3 had
    // been replaced would give 8 twice. The third pupil's 7 has no entry in the file and stays.
    ScalSlowniki(grupa);
    const auto wartosci = [&](const char* atrybut) {
        QStringList w;
        for (const XmlWezel& o : osoby)
            w << o.Atrybut(QLatin1String(atrybut));
        return w;
    };
    QCOMPARE(wartosci("I1"), QStringList({ u"5"_s, u"8"_s, u"7"_s }));
    QCOMPARE(wartosci("I2"), QStringList({ u"8"_s, u"-1"_s, u"5"_s }));
    QCOMPARE(wartosci("MU"), QStringList({ u"-1"_s, u"-1"_s, u"-1"_s }));
    // Eight names were there and Zofia alone was added; Ewa was recognised as the entry at 5.
    QCOMPARE(LiczbaImion(), 9);
    QCOMPARE(FormaImienia(8, 0), u"Zofia"_s);
    // Form 13 is the last one, so the whole set of forms was carried over, not just the
    // nominative.
    QCOMPARE(FormaImienia(8, 13), u"Zofia13"_s);
    QCOMPARE(PlecImienia(8), u"K"_s);
    // After the merge the references mean global positions, so entries under the old ids must not
    // stay behind.
    QCOMPARE(imiona.LiczbaDzieci(), 0);
    bool przekonwertowany = false;
    QVERIFY(SprawdzGrupe(grupa, przekonwertowany));
}

void TestGrupa::scalanieMiejscowosci()
{
    QCOMPARE(ZnajdzLubDodajMiejsce(u"Poznaniu"_s, u"14"_s), 0);
    QCOMPARE(ZnajdzLubDodajMiejsce(u"Warszawie"_s, u"6"_s), 1);
    XmlDokument grupa = GrupaDwieOcenyTrzyOsoby();
    XmlWezel miejsca = WezelMiejscowosciPliku(grupa);
    miejsca.DodajDziecko(Wpis(grupa, Prototyp::MIEJSCE, { u"0"_s, u"Warszawie"_s, u"6"_s }));
    miejsca.DodajDziecko(Wpis(grupa, Prototyp::MIEJSCE, { u"1"_s, u"Gdańsku"_s, u"10"_s }));
    QList<XmlWezel> osoby = WezelOsob(grupa).Dzieci();
    // Another chain: the file's 0 becomes 1 and its 1 becomes 2, so the first pupil must not be
    // moved twice. A reference of -1 means no place and is left alone.
    osoby[0].UstawAtrybut(u"MU"_s, u"0"_s);
    osoby[1].UstawAtrybut(u"MU"_s, u"1"_s);
    ScalSlowniki(grupa);
    QCOMPARE(osoby[0].Atrybut(u"MU"_s), u"1"_s);
    QCOMPARE(osoby[1].Atrybut(u"MU"_s), u"2"_s);
    QCOMPARE(osoby[2].Atrybut(u"MU"_s), u"-1"_s);
    QCOMPARE(MiejscownikMiejsca(2), u"Gdańsku"_s);
    QCOMPARE(NumerWojewodztwaMiejsca(2), u"10"_s);
    QCOMPARE(miejsca.LiczbaDzieci(), 0);
}

void TestGrupa::scalanieBezWpisow()
{
    // No entry in the file: references keep their text, "$" or not.
    XmlDokument grupa = GrupaDwieOcenyTrzyOsoby();
    XmlWezel o = WezelOsob(grupa).Dziecko(0);
    // Neither the file nor the empty global dictionary has an entry 4; the reference is kept as it
    // is and not reset to -1.
    o.UstawAtrybut(u"I1"_s, u"4"_s);
    const QByteArray przed = grupa.Xml();
    ScalSlowniki(grupa);
    QCOMPARE(grupa.Xml(), przed);
    QCOMPARE(LiczbaImion(), 0);
}

void TestGrupa::uzupelnianieKopiujeRaz()
{
    DodajImieGlobalne(u"Anna"_s);
    DodajImieGlobalne(u"Jan"_s, u"M"_s);
    ZnajdzLubDodajMiejsce(u"Krakowie"_s, u"5"_s);
    XmlDokument grupa = GrupaDwieOcenyTrzyOsoby();
    QList<XmlWezel> osoby = WezelOsob(grupa).Dzieci();
    // References here are global positions. Jan, at 1, is used by two pupils and must be copied
    // once.
    osoby[0].UstawAtrybut(u"I1"_s, u"1"_s);
    osoby[1].UstawAtrybut(u"I1"_s, u"1"_s);
    osoby[1].UstawAtrybut(u"I2"_s, u"0"_s);
    osoby[1].UstawAtrybut(u"MU"_s, u"0"_s);

    UzupelnijSlownikiPliku(grupa);
    const QByteArray raz = WezelGrupy(grupa).Dziecko(2).Xml();
    // Entries follow the order in which the pupils first refer to them, and their ids are the
    // global positions.
    QCOMPARE(IdDzieci(WezelImionPliku(grupa)), QStringList({ u"1"_s, u"0"_s }));
    QCOMPARE(WezelImionPliku(grupa).Dziecko(0).Atrybut(u"IM"_s), u"Jan"_s);
    QCOMPARE(WezelImionPliku(grupa).Dziecko(0).Atrybut(u"PL"_s), u"M"_s);
    QCOMPARE(WezelMiejscowosciPliku(grupa).Dziecko(0).Xml(),
        QByteArray(R"(<MIEJSCE ID="0" MSC="Krakowie" WOJ="5"/>)"));
    // A second fill must give the same node again; appending would double the entries with each
    // save.
    UzupelnijSlownikiPliku(grupa);
    QCOMPARE(WezelGrupy(grupa).Dziecko(2).Xml(), raz);
    // The pupils' references stay global positions.
    QCOMPARE(osoby[1].Atrybut(u"I2"_s), u"0"_s);
    bool przekonwertowany = false;
    QVERIFY(SprawdzGrupe(grupa, przekonwertowany));
}

void TestGrupa::uzupelnianieSwiezychForm()
{
    DodajImieGlobalne(u"Anna"_s);
    XmlDokument grupa = GrupaDwieOcenyTrzyOsoby();
    WezelOsob(grupa).Dziecko(0).UstawAtrybut(u"I1"_s, u"0"_s);
    UzupelnijSlownikiPliku(grupa);
    // Changes a form in the global dictionary after the file has its copy. Form 6 is stored in IW,
    // and the next fill must replace the old text instead of keeping the entry because its id is
    // already there.
    UstawFormeImienia(0, 6, u"Aniu"_s);
    UzupelnijSlownikiPliku(grupa);
    QCOMPARE(WezelImionPliku(grupa).LiczbaDzieci(), 1);
    QCOMPARE(WezelImionPliku(grupa).Dziecko(0).Atrybut(u"IW"_s), u"Aniu"_s);
    // A pupil removed since takes its entry with it.
    WezelOsob(grupa).Dziecko(0).UstawAtrybut(u"I1"_s, u"-1"_s);
    UzupelnijSlownikiPliku(grupa);
    QCOMPARE(WezelImionPliku(grupa).LiczbaDzieci(), 0);
}

void TestGrupa::uzupelnianiePozaSlownikiem()
{
    // The one valid name position is 0 and there are no places, so each reference below misses. A
    // miss is skipped and leaves no blank entry in the file.
    DodajImieGlobalne(u"Anna"_s);
    XmlDokument grupa = GrupaDwieOcenyTrzyOsoby();
    QList<XmlWezel> osoby = WezelOsob(grupa).Dzieci();
    osoby[0].UstawAtrybut(u"I1"_s, u"1"_s); // past the end
    osoby[1].UstawAtrybut(u"I1"_s, u"-7"_s); // below
    osoby[2].UstawAtrybut(u"I1"_s, u"x"_s); // no number
    osoby[2].UstawAtrybut(u"MU"_s, u"0"_s); // no place at all
    UzupelnijSlownikiPliku(grupa);
    QCOMPARE(WezelImionPliku(grupa).LiczbaDzieci(), 0);
    QCOMPARE(WezelMiejscowosciPliku(grupa).LiczbaDzieci(), 0);
}

void TestGrupa::podpiecieWezlow()
{
    TStanGrupy stan;
    XmlWezel listyMenu;
    // Copies the node at the moment of the call, which shows later that the callback runs once the
    // new nodes are in place and not before.
    stan.PoPodpieciuWezlow = [&] { listyMenu = stan.WezelLISTY; };
    // Values that differ from the reset ones, so the checks below can tell a reset from a field
    // that was never touched.
    stan.IndeksOceny = 1;
    stan.IndeksOsoby = 2;
    stan.IndeksRaportu = 0;
    stan.StronaDokumentu = 3;
    stan.BiezacyPoziom = u"1"_s;
    stan.PodepnijWezly(GrupaDwieOcenyTrzyOsoby());
    const XmlDokument& d = stan.DokumentGrupy;
    // The nodes are compared with the root's children by position: INFO, the holder of the root
    // branch, LISTY and GRUPA.
    QCOMPARE(stan.WezelINFO, d.Korzen().Dziecko(0));
    QCOMPARE(stan.WezelKorzenia, d.Korzen().Dziecko(1).Dziecko(0));
    QCOMPARE(stan.WezelLISTY, d.Korzen().Dziecko(2));
    QCOMPARE(stan.WezelSKALE.Nazwa(), u"SKALE"_s);
    QCOMPARE(stan.WezelPUNKTY.Nazwa(), u"PUNKTY"_s);
    QCOMPARE(stan.WezelGRUPA, d.Korzen().Dziecko(3));
    QCOMPARE(stan.WezelOSOBY.Nazwa(), u"OSOBY"_s);
    QCOMPARE(stan.WezelOCENY.Nazwa(), u"OCENY"_s);
    QCOMPARE(stan.WezelIMIONA.Nazwa(), u"IMIONA"_s);
    QCOMPARE(stan.WezelMIEJSCOWOSCI.Nazwa(), u"MIEJSCOWOSCI"_s);
    QCOMPARE(listyMenu, stan.WezelLISTY);
    QCOMPARE(stan.BiezacyPoziom, QString());
    // The old positions belonged to another document, so the choices go back to none and the page
    // to the first.
    QCOMPARE(stan.IndeksOceny, -1);
    QCOMPARE(stan.IndeksOsoby, -1);
    QCOMPARE(stan.IndeksRaportu, -1);
    QCOMPARE(stan.StronaDokumentu, 0);
    QVERIFY(stan.DokumentRaportu.Pusty());
    QVERIFY(stan.DokumentSwiadectwa.Pusty());
    QVERIFY(stan.KorzenRaportu.isNull());
    QVERIFY(stan.Skala.BiezacaSkala.isNull());
}

void TestGrupa::nazwaPliku_data()
{
    QTest::addColumn<QString>("sciezka");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("nazwa");
    // The folder keeps its closing slash, so folder and name can be joined directly. The program's
    // own extension is cut off, in capitals too, as the next row shows.
    QTest::newRow("grupa") << u"/dom/oceny/3a.grupa2"_s << u"/dom/oceny/"_s << u"3a"_s;
    QTest::newRow("wielkie litery") << u"/dom/3a.GRUPA2"_s << u"/dom/"_s << u"3a"_s;
    // An unknown extension is part of the name and stays.
    QTest::newRow("inne rozszerzenie") << u"/dom/klasa.txt"_s << u"/dom/"_s << u"klasa.txt"_s;
    QTest::newRow("bez folderu") << u"klasa.grupa2"_s << QString() << u"klasa"_s;
    QTest::newRow("nowa") << QString() << QString() << QString();
}

void TestGrupa::nazwaPliku()
{
    QFETCH(QString, sciezka);
    QFETCH(QString, folder);
    QFETCH(QString, nazwa);
    TStanGrupy stan;
    stan.SciezkaPliku = sciezka;
    stan.UstalNazwePliku();
    QCOMPARE(stan.KatalogPliku, folder);
    QCOMPARE(stan.NazwaPliku, nazwa);
}

void TestGrupa::proponowanaNazwa_data()
{
    QTest::addColumn<QString>("grupa");
    QTest::addColumn<QString>("plik");
    QTest::newRow("zwykla") << u"3a"_s << u"3a.grupa2"_s;
    QTest::newRow("pusta") << QString() << QString();
    // Blanks alone count as no name; the result is empty rather than a bare extension.
    QTest::newRow("same spacje") << u"  "_s << QString();
    // Both kinds of slash and each of the leading dots become an underscore, one for one: "../"
    // turns into "___", so the name cannot lead to another folder.
    QTest::newRow("ukosniki") << u"../klasa/3\\b"_s << u"___klasa_3_b.grupa2"_s;
    // A dot is replaced at the start and kept inside the name, as in "kl. 3a" below.
    QTest::newRow("kropka na poczatku") << u".3a"_s << u"_3a.grupa2"_s;
    QTest::newRow("kropka w srodku zostaje") << u"kl. 3a"_s << u"kl. 3a.grupa2"_s;
    // Three control characters give three underscores; they are not joined into one.
    QTest::newRow("znaki sterujace") << u"3a\n\t\x01x"_s << u"3a___x.grupa2"_s;
    QTest::newRow("polskie litery zostaja") << u"Żaczki 1ą"_s << u"Żaczki 1ą.grupa2"_s;
}

void TestGrupa::proponowanaNazwa()
{
    QFETCH(QString, grupa);
    QFETCH(QString, plik);
    QCOMPARE(ProponowanaNazwaPliku(grupa), plik);
}

void TestGrupa::pozycjaDoPrzywrocenia_data()
{
    QTest::addColumn<int>("zapisana");
    QTest::addColumn<int>("liczba");
    QTest::addColumn<int>("pozycja"); // -2: the list is left as it is
    QTest::newRow("w zakresie") << 2 << 3 << 2;
    QTest::newRow("zadna") << -1 << 3 << -1;
    QTest::newRow("ponizej -1 to zadna") << -7 << 3 << -1;
    // With three entries the last position is 2, so 3 restores nothing.
    QTest::newRow("poza koncem") << 3 << 3 << -2;
    QTest::newRow("pusta lista") << 0 << 0 << -2;
    // No choice is valid even in an empty list, whereas 0 in the row above is not.
    QTest::newRow("zadna w pustej liscie") << -1 << 0 << -1;
}

void TestGrupa::pozycjaDoPrzywrocenia()
{
    QFETCH(int, zapisana);
    QFETCH(int, liczba);
    QFETCH(int, pozycja);
    // The function returns no value when the list should be left alone. -2 can stand for that,
    // because the lowest position it gives is -1.
    QCOMPARE(PozycjaDoPrzywrocenia(zapisana, liczba).value_or(-2), pozycja);
}

void TestGrupa::zapisIOdczytPrzezKontener()
{
    DodajImieGlobalne(u"Anna"_s);
    DodajImieGlobalne(u"Ewa"_s);
    ZnajdzLubDodajMiejsce(u"Krakowie"_s, u"5"_s);
    TStanGrupy stan;
    stan.PodepnijWezly(GrupaDwieOcenyTrzyOsoby());
    // Makes the group changed before saving, so the cleared mark below is the work of the save.
    stan.OznaczZmiane(ZmianaGrupy::Osoby);
    XmlWezel o = stan.WezelOSOBY.Dziecko(0);
    o.UstawAtrybut(u"I1"_s, u"1"_s);
    o.UstawAtrybut(u"MU"_s, u"0"_s);
    const QString sciezka = katalog->filePath(u"klasa.grupa2"_s);
    // Attached after the change was marked, so it records just what the save itself announces: one
    // switch to unchanged.
    ZmianyTestowe<ZmianaGrupy> zmiany(stan);
    QVERIFY(ZapiszPlikGrupy(stan, sciezka, { 1, 2, u"1|"_s }));
    QVERIFY(!stan.Zmieniony());
    QCOMPARE(zmiany.znacznik, QList { false });
    QCOMPARE(stan.WezelIMIONA.LiczbaDzieci(), 1); // the copies stay until the next save

    // Another run: the dictionaries start empty, so the entries come back
    // from the file at new positions.
    PusteSlowniki();
    // Takes position 0 in the new dictionary. Anna was not referred to by a pupil and so is not in
    // the file; Ewa is then added at 1.
    DodajImieGlobalne(u"Zofia"_s);
    XmlDokument wczytany;
    bool przekonwertowany = true;
    QVERIFY(WczytajGrupe(sciezka, wczytany, przekonwertowany));
    QVERIFY(!przekonwertowany);
    TStanGrupy drugi;
    // The document moves into the state, so from here on it is reached through drugi and not
    // through wczytany.
    drugi.PodepnijWezly(std::move(wczytany));
    // Until this call the pupils' references are the ids of the file; afterwards they are
    // positions in the current dictionary and can be passed to FormaImienia.
    ScalSlowniki(drugi.DokumentGrupy);
    const XmlWezel osoba = drugi.WezelOSOBY.Dziecko(0);
    QCOMPARE(osoba.Atrybut(u"I1"_s), u"1"_s);
    QCOMPARE(FormaImienia(1, 0), u"Ewa"_s);
    QCOMPARE(MiejscownikMiejsca(TekstNaLiczbe(osoba.Atrybut(u"MU"_s), -1)), u"Krakowie"_s);
    QCOMPARE(drugi.WezelIMIONA.LiczbaDzieci(), 0);
    const WidokGrupy widok = OdczytajWidokGrupy(drugi.DokumentGrupy);
    QCOMPARE(widok.Ocena, 1);
    QCOMPARE(widok.Osoba, 2);
    QCOMPARE(widok.Galaz, u"1|"_s);
    QVERIFY(NaruszenieOcy(drugi.DokumentGrupy).isEmpty());
    QVERIFY(komunikaty->WezBledy().isEmpty());
}

void TestGrupa::zapisChroniony()
{
    QFile plikKlucza(DaneTestowe(u"kontenery/chroniony.klucz"_s));
    QVERIFY(plikKlucza.open(QIODevice::ReadOnly));
    TStanGrupy stan;
    stan.PodepnijWezly(GrupaDwieOcenyTrzyOsoby());
    stan.Szyfrowany = true;
    stan.KluczPliku = QString::fromLatin1(plikKlucza.readAll());
    stan.EmailOdzyskiwania = u"nauczyciel@szkoła.pl"_s;
    const QString sciezka = katalog->filePath(u"tajna.grupa2"_s);
    QVERIFY(ZapiszPlikGrupy(stan, sciezka, {}));
    QCOMPARE(RodzajPliku(sciezka), RodzajKontenera::Chroniony);

    HasloStale haslo;
    // The reader needs the same key the file was written with; here it comes from the password
    // source and not from a dialog.
    haslo.klucz = stan.KluczPliku;
    UstawZrodloHasla(&haslo);
    XmlDokument wczytany;
    QString klucz, email;
    bool przekonwertowany = false;
    // The key and the recovery address come back to the caller, who needs them to save the group
    // again in protected form.
    QVERIFY(WczytajGrupeChroniona(sciezka, wczytany, klucz, email, przekonwertowany));
    QCOMPARE(email, stan.EmailOdzyskiwania);
    QCOMPARE(klucz, stan.KluczPliku);
    // Compared before any merge of dictionaries, which would empty the file's entries and change
    // the references.
    QCOMPARE(wczytany.Xml(), stan.DokumentGrupy.Xml());
}

void TestGrupa::zapisNieudanyOproznia()
{
    DodajImieGlobalne(u"Anna"_s);
    const QString sciezka = katalog->filePath(u"stara.grupa2"_s);
    QFile stary(sciezka);
    QVERIFY(stary.open(QIODevice::WriteOnly));
    // Known contents in the target show afterwards whether a failed save touched the existing
    // file.
    stary.write("poprzedni plik");
    stary.close();

    TStanGrupy stan;
    stan.PodepnijWezly(GrupaDwieOcenyTrzyOsoby());
    stan.OznaczZmiane(ZmianaGrupy::Osoby);
    stan.WezelOSOBY.Dziecko(0).UstawAtrybut(u"I1"_s, u"0"_s);
    // A protected group whose key string is no key: the write fails.
    stan.Szyfrowany = true;
    stan.KluczPliku = u"nie klucz"_s;
    ZmianyTestowe<ZmianaGrupy> zmiany(stan);
    QVERIFY(!ZapiszPlikGrupy(stan, sciezka, {}));
    QCOMPARE(komunikaty->WezBledy(), QStringList { u"Błąd zapisu pliku!"_s });
    // After a failure the group still counts as changed and no switch of the mark is announced, so
    // the unsaved work is not taken for saved.
    QVERIFY(stan.Zmieniony());
    QVERIFY(zmiany.znacznik.isEmpty());
    // Saving copies the used names into the document first. On failure the copies are taken out
    // again, whereas after a successful save they stay.
    QCOMPARE(stan.WezelIMIONA.LiczbaDzieci(), 0);
    QVERIFY(stary.open(QIODevice::ReadOnly));
    QCOMPARE(stary.readAll(), QByteArray("poprzedni plik"));

    QVERIFY(!ZapiszPlikGrupy(stan, katalog->filePath(u"brak/folderu.grupa2"_s), {}));
    // WezBledy hands over the collected errors and clears them, so the second failure, caused by a
    // missing folder, is seen as one message and not two.
    QCOMPARE(komunikaty->WezBledy(), QStringList { u"Błąd zapisu pliku!"_s });
    QCOMPARE(stan.WezelIMIONA.LiczbaDzieci(), 0);
}

TERVINA_TEST_MAIN(TestGrupa)
#include "tst_grupa.moc"
