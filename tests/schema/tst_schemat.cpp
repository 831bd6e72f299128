/*
 * Builds small schema documents in memory, applies the branch and level operations to them and
 * compares the resulting XML, attributes and asked questions with exact expectations. A schema is
 * a tree of G branches. The first child of a G holds a P per level the branch belongs to, the
 * second its sub-branches. OST in a P tells an assessing branch ("T:" and text) from a summary one
 * ("N"), and most cases here follow what happens to phrases, expectations and scale when a branch
 * changes between the two. Fixed cases queue their answers before the operation that asks, while
 * the last test drives seeded random operations and checks the schema rules after each step.
 */
#include "fikstury.h"
#include "regulyschematu.h"
#include "testsrodowisko.h"

#include "core/pliki/kontenery.h"
#include "core/program/srodowisko.h"
#include "core/xml/drzewo.h"
#include "core/xml/dtd.h"
#include "core/xml/prototypy.h"
#include "schema/schemat.h"

#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// A fixed day keeps the dates written into new documents, and so the expected "2024-03-05", the
// same on every run.
const QDate Dzis(2024, 3, 5);

// Answers every question at random, remembering what was asked.
class KomunikatyLosowe final : public Komunikaty {
public:
    // Registers itself as the message handler for its own lifetime, so the object has to outlive
    // the operations that may ask something.
    explicit KomunikatyLosowe(quint32 ziarno)
        : los(ziarno)
    {
        UstawKomunikaty(this);
    }
    // Unregisters on the way out, since the handler pointer would otherwise dangle once the test's
    // local object is gone.
    ~KomunikatyLosowe() override { UstawKomunikaty(nullptr); }
    void Blad(const QString& tekst) override { bledy << tekst; }
    void Informacja(const QString&) override { }
    // An unknown text is recorded instead of failing on the spot, because this runs inside the
    // operation under test; the list is checked once at the end of the run. The answer is drawn
    // from the same generator as the operations, so a question also shifts which operations follow
    // it.
    Odpowiedz Zapytaj(const QString& tekst, Pytanie) override
    {
        if (tekst != PytaniePrzeniesieniaDanych && tekst != PytanieUtratyDanych)
            bledy << u"nieznane pytanie: "_s + tekst;
        return los.bounded(2) ? Odpowiedz::Tak : Odpowiedz::Nie;
    }
    // Public because the test draws its operations from it too: a single seed then reproduces the
    // operations and the answers together.
    QRandomGenerator los;
    // Holds both reported errors and unknown questions; a run passes with this list empty.
    QStringList bledy;
};

// Child 1 of a G is its GL list; child 0 is PTY with the level entries.
XmlWezel Podgalaz(const XmlWezel& galaz, int i) { return galaz.Dziecko(1).Dziecko(i); }

// A phrase appended to the P under its next id.
XmlWezel DodajWyrazenie(XmlDokument& schemat, XmlWezel p, const QString& tekst, int punkty = 50)
{
    XmlWezel w = KopiaPrototypu(schemat, Prototyp::WYR);
    // NoweId raises the MID of the P as it hands out the number, so the counter stays ahead of the
    // ids in use even after phrases are removed.
    w.UstawAtrybut(u"ID"_s, NoweId(p));
    w.UstawAtrybut(u"PTS"_s, QString::number(punkty));
    w.UstawTekst(tekst);
    return p.DodajDziecko(w);
}

// Text of each phrase with its id, per branch path and level: a phrase that
// stays in its P keeps its id.
QHash<QString, QHash<QString, QString>> IdWyrazenWgTekstu(const XmlDokument& schemat)
{
    // The outer key is the branch path, "@" and the level id, the inner one the phrase text. Two
    // phrases with the same text in one P would overwrite each other here, so callers need unique
    // texts.
    QHash<QString, QHash<QString, QString>> wynik;
    for (const XmlWezel& galaz : Galezie(WezelKorzenia(schemat)))
        for (const XmlWezel& p : galaz.Dziecko(0).Dzieci())
            for (const XmlWezel& w : p.Dzieci())
                wynik[SciezkaElementu(galaz) + u"@"_s + p.Atrybut(u"ID"_s)][w.Tekst()] = w.Atrybut(u"ID"_s);
    return wynik;
}

} // namespace

// Qt Test runs initTestCase() once, then init() and cleanup() around each test function and each
// of its data rows, so a row starts with a fresh context and message handler. A slot ending in
// _data supplies the rows of the slot with the same name.
class TestSchemat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void nowySchemat();
    void nowySchematPrzezKontener();
    void przygotowanieZapisu();
    void daty_data();
    void daty();
    void noweId_data();
    void noweId();
    void stanGalezi_data();
    void stanGalezi();
    void punktyWyrazenia_data();
    void punktyWyrazenia();

    void dodajPoziomDwaLiscie();
    void dodajPoziomWagiPodsumowujacych();
    void nowaGalazPodLisciemZOczekiwaniami();
    void galazDoPoziomuPrzodekZWyrazeniami_data();
    void galazDoPoziomuPrzodekZWyrazeniami();
    void galazDoPoziomuCichoBezPrzeniesienia();
    void galazDoPoziomuPrzezKorzen();
    void galazDoPoziomuObokInnejPodgalezi_data();
    void galazDoPoziomuObokInnejPodgalezi();
    void usunJedynaPodgalazZPrzeniesieniem();
    void usunPrzeniesioneWyrazeniaDostajaNoweId();
    void usunJednaZDwochOdmowa();
    void usunJednaZDwochZgoda();
    void usunPoddrzewoPytaRaz();
    void usunPoddrzewoSkalaPodsumowujacej();
    void zmienPoziomPozaLista();
    void usunGalaz();
    void usunKorzenNicNieRobi();
    void ikonyOdswiezane();

    void regulyPoLosowychOperacjach_data();
    void regulyPoLosowychOperacjach();

private:
    // Queues answers and collects questions and errors; the random test gives it up early and uses
    // its own handler.
    std::unique_ptr<KomunikatyTestowe> komunikaty;
    // Passed to the operations. IdSkali is the scale a newly assessing branch gets when none is
    // handed over to it.
    KontekstSchematu kontekst;
};

void TestSchemat::initTestCase()
{
    // KopiaPrototypu() copies from these prototypes, so they have to exist before the first
    // document or phrase is built.
    UtworzPrototypyWezlow();
    // The expected point texts, such as "3,0 pkt.", use a comma whatever the machine's locale is.
    Program().SeparatorDziesietny = QLatin1Char(',');
}

void TestSchemat::init()
{
    komunikaty = KomunikatyTestowe::Nowe();
    // A new context also drops the OdswiezIkone callback of ikonyOdswiezane(), which captures a
    // local list of that test by reference.
    kontekst = KontekstSchematu();
    kontekst.IdSkali = u"1"_s;
}

// Harmless after the random test too, where the pointer is already empty.
void TestSchemat::cleanup() { komunikaty.reset(); }

void TestSchemat::nowySchemat()
{
    const XmlDokument schemat = NowySchemat(Dzis);
    QVERIFY(SprawdzSekcjeDokumentu(schemat, false));
    const XmlWezel info = WezelInfo(schemat);
    QCOMPARE(info.AtrybutNr(0), u"SCHEMAT2"_s);
    // Children 2 and 3 carry the same day in a new schema; przygotowanieZapisu() shows that saving
    // moves the second one and leaves the first.
    QCOMPARE(info.Dziecko(2).Tekst(), u"2024-03-05"_s);
    QCOMPARE(info.Dziecko(3).Tekst(), u"2024-03-05"_s);
    QCOMPARE(info.Dziecko(5).Xml(), QByteArray(R"(<ZAPSCHEM PT="" GZ=""/>)"));
    QCOMPARE(info.Dziecko(6).Xml(), QByteArray(R"(<ZAPGRUPA OC="" OS="" RP="" GZ=""/>)"));
    QCOMPARE(schemat.Korzen().Dziecko(1).Xml(),
        QByteArray(R"(<BAZA><G ID="0" NAZWA="Schemat"><PTY/><GL MID="0"/></G></BAZA>)"));
    // The GORA values are the upper bounds of the degrees and end at PGORA: 43, 76, 100. MID
    // equals the id of the one scale present, so the next scale would get 2.
    QCOMPARE(WezelSkale(schemat).Xml(),
        QByteArray(
            R"(<SKALE MID="1"><SO ID="1" LICZBA="3" DYSKW="1" MINPOZ="2" PDOL="0" PGORA="100" )"
            R"(NAZWA="Trójstopniowa skala naturalna"><N GORA="43">poniżej oczekiwań</N>)"
            R"(<N GORA="76">zgodnie z oczekiwaniami</N><N GORA="100">powyżej oczekiwań</N></SO></SKALE>)"));
    QCOMPARE(WezelPunkty(schemat).Xml(), QByteArray(R"(<PUNKTY MID="0"/>)"));
    const XmlWezel listy = WezelListy(schemat);
    // Puts the list's counter before its "id=text" entries, so one comparison also checks that MID
    // equals the highest id given out, for example "6" before six entries.
    const auto wpisy = [](const XmlWezel& lista) {
        QStringList t { lista.Atrybut(u"MID"_s) };
        for (const XmlWezel& ti : lista.Dzieci())
            t << ti.Atrybut(u"ID"_s) + u"="_s + ti.Tekst();
        return t;
    };
    QCOMPARE(wpisy(listy.Dziecko(2)),
        QStringList({ u"4"_s, u"1=lepiej niż dotąd"_s, u"2=gorzej niż dotąd"_s, u"3=częściej niż dotąd"_s,
            u"4=rzadziej niż dotąd"_s }));
    QCOMPARE(wpisy(listy.Dziecko(3).Dziecko(0)),
        QStringList({ u"6"_s, u"1=i"_s, u"2=oraz"_s, u"3=, a także"_s, u"4=również"_s, u"5=, ponadto"_s,
            u"6=, co więcej"_s }));
    QCOMPARE(wpisy(listy.Dziecko(3).Dziecko(1)),
        QStringList(
            { u"5"_s, u"1=, ale"_s, u"2=, lecz"_s, u"3=, jednak"_s, u"4=, chociaż"_s, u"5=, przy czym"_s }));
    QCOMPARE(wpisy(listy.Dziecko(4)),
        QStringList({ u"4"_s, u"1=lepiej niż inni"_s, u"2=gorzej niż inni"_s, u"3=częściej niż inni"_s,
            u"4=rzadziej niż inni"_s }));
    QCOMPARE(listy.Dziecko(5).Xml(),
        QByteArray(R"(<OCENIANI><ON NM="" ND="" NC="" NB="" NN="" NS="" NW=""/>)"
                   R"(<ONA NM="" ND="" NC="" NB="" NN="" NS="" NW=""/></OCENIANI>)"));
}

void TestSchemat::nowySchematPrzezKontener()
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(u"nowy.schemat2"_s);
    XmlDokument schemat = NowySchemat(Dzis);
    // A branch and a level are added first so that the round trip covers level entries and not
    // just the empty skeleton.
    DodajPodgalaz(schemat, WezelKorzenia(schemat), kontekst);
    DodajPoziom(schemat, u"I semestr"_s, kontekst);
    QVERIFY(ZapiszDokument(schemat, sciezka));
    XmlDokument wczytany;
    QVERIFY(WczytajSchemat(sciezka, wczytany));
    // The whole text is compared, so a changed attribute order or lost empty element would show up
    // as well.
    QCOMPARE(wczytany.Xml(), schemat.Xml());
    QVERIFY(komunikaty->WezBledy().isEmpty());
}

void TestSchemat::przygotowanieZapisu()
{
    XmlDokument schemat = NowySchemat(QDate(2001, 1, 2));
    // The document was created on another day than it is saved, which lets the two dates be told
    // apart. The last two arguments end up in PT and GZ of ZAPSCHEM.
    PrzygotujZapisSchematu(schemat, Dzis, u"3"_s, u"1|2|"_s);
    const XmlWezel info = WezelInfo(schemat);
    QCOMPARE(info.Dziecko(2).Tekst(), u"2001-01-02"_s);
    QCOMPARE(info.Dziecko(3).Tekst(), u"2024-03-05"_s);
    QCOMPARE(info.Dziecko(5).Xml(), QByteArray(R"(<ZAPSCHEM PT="3" GZ="1|2|"/>)"));
    QVERIFY(SprawdzSekcjeDokumentu(schemat, false));
}

void TestSchemat::daty_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QDate>("data");
    QTest::newRow("zapisana") << u"2005-09-01"_s << QDate(2005, 9, 1);
    QTest::newRow("z odstępami") << u" 2005-09-01 "_s << QDate(2005, 9, 1);
    QTest::newRow("pusta") << QString() << QDate();
    QTest::newRow("nie data") << u"wczoraj"_s << QDate();
    // A day the calendar does not have gives an invalid date; it is not carried over into March.
    QTest::newRow("nie ma dnia") << u"2005-02-30"_s << QDate();
}

void TestSchemat::daty()
{
    QFETCH(QString, tekst);
    QFETCH(QDate, data);
    QCOMPARE(DataSchematu(tekst), data);
    // Rows that expect an invalid date skip the round trip, as there is no date to write.
    if (data.isValid())
        QCOMPARE(DataSchematu(TekstDatySchematu(data)), data);
}

void TestSchemat::noweId_data()
{
    QTest::addColumn<QString>("mid");
    QTest::addColumn<QString>("id");
    QTest::newRow("liczba") << u"7"_s << u"8"_s;
    QTest::newRow("zero") << u"0"_s << u"1"_s;
    QTest::newRow("pusty") << QString() << u"1"_s;
    QTest::newRow("nie liczba") << u"abc"_s << u"1"_s;
    // The whole text has to be a number: a trailing space makes "4 " count as 0, so the next id is
    // 1 and not 5. Dates are more lenient and accept surrounding spaces.
    QTest::newRow("z odstępem na końcu") << u"4 "_s << u"1"_s;
}

void TestSchemat::noweId()
{
    QFETCH(QString, mid);
    QFETCH(QString, id);
    XmlDokument d;
    QVERIFY(d.WczytajTekst(u"<GL MID=\""_s + mid + u"\"/>"_s));
    XmlWezel lista = d.Korzen();
    QCOMPARE(NoweId(lista), id);
    // The new id is also written back to MID, which is why a second call gives the next number.
    QCOMPARE(lista.Atrybut(u"MID"_s), id);
}

void TestSchemat::stanGalezi_data()
{
    QTest::addColumn<QString>("p");
    // The states: 2 is outside the level, 0 a summary branch, 1 an assessing branch with
    // expectations and phrases, -1 an assessing branch that lacks one of them.
    QTest::addColumn<int>("stan");
    QTest::newRow("poza poziomem") << QString() << 2;
    QTest::newRow("podsumowująca") << uR"(<P ID="1" SO="" WAGA="50" OST="N" MID="1"><WYR ID="1"/></P>)"_s
                                   << 0;
    QTest::newRow("pełna") << uR"(<P ID="1" SO="1" WAGA="50" OST="T:Czyta." MID="1"><WYR ID="1"/></P>)"_s
                           << 1;
    QTest::newRow("bez wyrażeń") << uR"(<P ID="1" SO="1" WAGA="50" OST="T:Czyta." MID="0"/>)"_s << -1;
    QTest::newRow("bez oczekiwań") << uR"(<P ID="1" SO="1" WAGA="50" OST="T:" MID="1"><WYR ID="1"/></P>)"_s
                                   << -1;
    // "T" without the colon is what a branch added under a leaf starts with, and it counts as
    // having no expectations just like "T:".
    QTest::newRow("samo T") << uR"(<P ID="1" SO="1" WAGA="50" OST="T" MID="1"><WYR ID="1"/></P>)"_s << -1;
    // The branch has a P, but for level 2, while the test asks about level 1.
    QTest::newRow("inny poziom") << uR"(<P ID="2" SO="1" WAGA="50" OST="T:a" MID="1"><WYR ID="1"/></P>)"_s
                                 << 2;
}

void TestSchemat::stanGalezi()
{
    QFETCH(QString, p);
    QFETCH(int, stan);
    XmlDokument d;
    QVERIFY(d.WczytajTekst(u"<G ID=\"1\" NAZWA=\"a\"><PTY>"_s + p + u"</PTY><GL MID=\"0\"/></G>"_s));
    QCOMPARE(StanGalezi(d.Korzen(), u"1"_s), stan);
}

void TestSchemat::punktyWyrazenia_data()
{
    QTest::addColumn<int>("procent");
    QTest::addColumn<int>("dol");
    QTest::addColumn<int>("gora");
    QTest::addColumn<QString>("tekst");
    QTest::newRow("połowa z 6") << 50 << 0 << 6 << u"3,0 pkt."_s;
    // 33 % of 6 is 1.98, which is rounded to 2,0; cutting it after one decimal would give 1,9.
    QTest::newRow("33 % z 6 bez obcięcia") << 33 << 0 << 6 << u"2,0 pkt."_s;
    // The percentage applies to the width of the range and the lower bound is added: 1 + 50 % of 5
    // = 3.5.
    QTest::newRow("od 1 do 6") << 50 << 1 << 6 << u"3,5 pkt."_s;
    QTest::newRow("cała skala") << 100 << 0 << 100 << u"100,0 pkt."_s;
    // Zero percent gives the bottom of the scale, here 2, and not zero points.
    QTest::newRow("zero") << 0 << 2 << 10 << u"2,0 pkt."_s;
    QTest::newRow("duży zakres") << 33 << 0 << 300 << u"99,0 pkt."_s;
}

void TestSchemat::punktyWyrazenia()
{
    QFETCH(int, procent);
    QFETCH(int, dol);
    QFETCH(int, gora);
    QFETCH(QString, tekst);
    QCOMPARE(PunktyWyrazenia(procent, dol, gora), tekst);
}

void TestSchemat::dodajPoziomDwaLiscie()
{
    XmlDokument schemat = NowySchemat(Dzis);
    XmlWezel korzen = WezelKorzenia(schemat);
    DodajPodgalaz(schemat, korzen, kontekst);
    DodajPodgalaz(schemat, korzen, kontekst);
    // The scale changes after the branches were made, so the 7 expected in the leaves can come
    // just from the context at the time the level is added.
    kontekst.IdSkali = u"7"_s;
    QCOMPARE(DodajPoziom(schemat, u"I semestr"_s, kontekst), u"1"_s);
    QCOMPARE(WezelPunkty(schemat).Xml(), QByteArray(R"(<PUNKTY MID="1"><TI ID="1">I semestr</TI></PUNKTY>)"));
    // The root has sub-branches, so it enters the level as a summary branch: no scale, "N", and
    // weight 1 instead of 50.
    QCOMPARE(PPoziomu(korzen, u"1"_s).Xml(), QByteArray(R"(<P ID="1" SO="" WAGA="1" OST="N" MID="0"/>)"));
    for (int i = 0; i < 2; ++i)
        QCOMPARE(PPoziomu(Podgalaz(korzen, i), u"1"_s).Xml(),
            QByteArray(R"(<P ID="1" SO="7" WAGA="50" OST="T:" MID="0"/>)"));
    QCOMPARE(DodajPoziom(schemat, u"II semestr"_s, kontekst), u"2"_s);
    // The second level appends another P to the root's list and leaves the first in place.
    QCOMPARE(korzen.Dziecko(0).LiczbaDzieci(), 2);
    QVERIFY(NaruszenieRegul(schemat).isEmpty());
}

void TestSchemat::dodajPoziomWagiPodsumowujacych()
{
    XmlDokument schemat = MalySchemat(kontekst);
    XmlWezel korzen = WezelKorzenia(schemat);
    // B before A, so that A meets a sibling already in the level.
    korzen.Dziecko(1).WstawPrzed(Podgalaz(korzen, 1), Podgalaz(korzen, 0));
    DodajPoziom(schemat, u"I"_s, kontekst);
    const XmlWezel b = Podgalaz(korzen, 0);
    const XmlWezel a = Podgalaz(korzen, 1);
    // B enters first and A after it, yet both siblings end with the same weight of 50.
    QCOMPARE(PPoziomu(b, u"1"_s).Atrybut(u"WAGA"_s), u"50"_s);
    QCOMPARE(PPoziomu(a, u"1"_s).Atrybut(u"OST"_s), u"N"_s);
    QCOMPARE(PPoziomu(a, u"1"_s).Atrybut(u"SO"_s), QString());
    QCOMPARE(PPoziomu(a, u"1"_s).Atrybut(u"WAGA"_s), u"50"_s);
    // A2 has no branches below it and so joins as an assessing one, with expectations still empty.
    QCOMPARE(PPoziomu(Podgalaz(a, 1), u"1"_s).Atrybut(u"OST"_s), u"T:"_s);

    QVERIFY(NaruszenieRegul(schemat).isEmpty());
}

void TestSchemat::nowaGalazPodLisciemZOczekiwaniami()
{
    XmlDokument schemat = NowySchemat(Dzis);
    XmlWezel lisc = DodajPodgalaz(schemat, WezelKorzenia(schemat), kontekst);
    DodajPoziom(schemat, u"I"_s, kontekst);
    DodajPoziom(schemat, u"II"_s, kontekst);
    // These are handles into the live document: read again after the operation below, they show
    // what it changed.
    XmlWezel p1 = PPoziomu(lisc, u"1"_s);
    p1.UstawAtrybut(u"OST"_s, u"T:Czyta."_s);
    XmlWezel p2 = PPoziomu(lisc, u"2"_s);
    DodajWyrazenie(schemat, p2, u"czyta"_s);
    kontekst.IdSkali = u"3"_s;

    const XmlWezel dziecko = DodajPodgalaz(schemat, lisc, kontekst);
    // One P, for level II alone.
    QCOMPARE(dziecko.Dziecko(0).LiczbaDzieci(), 1);
    QCOMPARE(PPoziomu(dziecko, u"2"_s).Xml(), QByteArray(R"(<P ID="2" SO="3" WAGA="50" OST="T" MID="0"/>)"));
    QCOMPARE(p1.Atrybut(u"OST"_s), u"T:Czyta."_s);
    QCOMPARE(p2.Atrybut(u"OST"_s), u"N"_s);
    QCOMPARE(TekstyWyrazen(p2), QStringList { u"czyta"_s }); // kept for later
    // Still assessing in level I, with expectations but no phrases, hence -1. In level II the kept
    // phrase does not count, since a summary branch is 0 whatever it holds.
    QCOMPARE(StanGalezi(lisc, u"1"_s), -1);
    QCOMPARE(StanGalezi(lisc, u"2"_s), 0);
    QVERIFY(NaruszenieRegul(schemat).isEmpty());
}

void TestSchemat::galazDoPoziomuPrzodekZWyrazeniami_data()
{
    QTest::addColumn<bool>("tak");
    QTest::newRow("Tak") << true;
    QTest::newRow("Nie") << false;
}

void TestSchemat::galazDoPoziomuPrzodekZWyrazeniami()
{
    QFETCH(bool, tak);
    // The level holds the root and A, an assessing branch with three phrases;
    // A1 joins it.
    XmlDokument schemat = MalySchemat(kontekst);
    const XmlWezel korzen = WezelKorzenia(schemat);
    const XmlWezel a = Podgalaz(korzen, 0);
    const XmlWezel a1 = Podgalaz(a, 0);
    DodajPoziom(schemat, u"I"_s, kontekst);
    // Taking both sub-branches out turns A back into an assessing branch, which is the state the
    // case starts from.
    for (const XmlWezel& galaz : { Podgalaz(a, 0), Podgalaz(a, 1) })
        UsunGalazZPoziomu(galaz, u"1"_s, false, false, kontekst);
    XmlWezel pa = PPoziomu(a, u"1"_s);
    pa.UstawAtrybut(u"OST"_s, u"T:Czyta."_s);
    // A's scale 5, the window's 2 and the default 1 all differ, so the final SO tells where the
    // scale came from.
    pa.UstawAtrybut(u"SO"_s, u"5"_s);
    for (const QString& t : { u"pierwsze"_s, u"drugie"_s, u"trzecie"_s })
        DodajWyrazenie(schemat, pa, t);
    QVERIFY(NaruszenieRegul(schemat).isEmpty());

    // The answer has to be queued before the operation, which asks while it runs.
    komunikaty->odpowiedzi = { tak ? Odpowiedz::Tak : Odpowiedz::Nie };
    kontekst.IdSkali = u"2"_s;
    // The level is given by its position in the list, 0, and the id of that level, "1", comes
    // back.
    QCOMPARE(ZmienPoziomGalezi(schemat, a1, 0, true, true, kontekst), u"1"_s);
    QCOMPARE(komunikaty->WezPytania(), QStringList { PytaniePrzeniesieniaDanych });
    const XmlWezel p = PPoziomu(a1, u"1"_s);
    if (tak) {
        // Going down to a sub-branch reverses the phrases and numbers them anew from 1: "trzecie"
        // had id 3 in A and has 1 here. Going up, as in usunJedynaPodgalazZPrzeniesieniem(), keeps
        // the order.
        QCOMPARE(TekstyWyrazen(p), QStringList({ u"trzecie"_s, u"drugie"_s, u"pierwsze"_s }));
        QCOMPARE(IdDzieci(p), QStringList({ u"1"_s, u"2"_s, u"3"_s }));
        QCOMPARE(p.Atrybut(u"MID"_s), u"3"_s);
        QCOMPARE(p.Atrybut(u"OST"_s), u"T:Czyta."_s);
        QCOMPARE(p.Atrybut(u"SO"_s), u"5"_s);
    } else {
        // A refusal drops the phrases and expectations but does not stop the change: A1 still
        // joins, with the window's scale.
        QCOMPARE(p.LiczbaDzieci(), 0);
        QCOMPARE(p.Atrybut(u"OST"_s), u"T:"_s);
        QCOMPARE(p.Atrybut(u"SO"_s), u"2"_s);
    }
    // A is emptied and becomes a summary branch after either answer.
    QCOMPARE(pa.Atrybut(u"OST"_s), u"N"_s);
    QCOMPARE(pa.LiczbaDzieci(), 0);
    QCOMPARE(pa.Atrybut(u"MID"_s), u"3"_s); // ids of A's phrases are never given again
    QVERIFY(NaruszenieRegul(schemat).isEmpty());
}

// With the interactive flag off nothing is asked and A's data is dropped, the same outcome as
// answering no.
void TestSchemat::galazDoPoziomuCichoBezPrzeniesienia()
{
    XmlDokument schemat = MalySchemat(kontekst);
    const XmlWezel a = Podgalaz(WezelKorzenia(schemat), 0);
    DodajPoziom(schemat, u"I"_s, kontekst);
    for (const XmlWezel& galaz : { Podgalaz(a, 0), Podgalaz(a, 1) })
        UsunGalazZPoziomu(galaz, u"1"_s, false, false, kontekst);
    XmlWezel pa = PPoziomu(a, u"1"_s);
    pa.UstawAtrybut(u"OST"_s, u"T:Czyta."_s);
    DodajWyrazenie(schemat, pa, u"czyta"_s);
    ZmienPoziomGalezi(schemat, Podgalaz(a, 1), 0, true, false, kontekst);
    QVERIFY(komunikaty->WezPytania().isEmpty());
    QCOMPARE(PPoziomu(Podgalaz(a, 1), u"1"_s).Xml(),
        QByteArray(R"(<P ID="1" SO="1" WAGA="50" OST="T:" MID="0"/>)"));
    QCOMPARE(pa.LiczbaDzieci(), 0);
    QVERIFY(NaruszenieRegul(schemat).isEmpty());
}

void TestSchemat::galazDoPoziomuPrzezKorzen()
{
    XmlDokument schemat = MalySchemat(kontekst);
    const XmlWezel korzen = WezelKorzenia(schemat);
    XmlWezel punkty = WezelPunkty(schemat);
    // The level is put into the list by hand because DodajPoziom() would enter the whole tree. No
    // branch has a P for it yet.
    XmlWezel ti = KopiaPrototypu(schemat, Prototyp::TI);
    ti.UstawAtrybut(u"ID"_s, NoweId(punkty));
    punkty.DodajDziecko(ti);
    const XmlWezel a2 = Podgalaz(Podgalaz(korzen, 0), 1);
    // A2 can't be in a level without its ancestors, so A and the root join with it as summary
    // branches, while B stays out.
    DodajGalazDoPoziomu(schemat, a2, u"1"_s, true, true, kontekst);
    QVERIFY(komunikaty->WezPytania().isEmpty());
    QCOMPARE(PPoziomu(a2, u"1"_s).Atrybut(u"OST"_s), u"T:"_s);
    QCOMPARE(PPoziomu(Podgalaz(korzen, 0), u"1"_s).Atrybut(u"OST"_s), u"N"_s);
    QCOMPARE(PPoziomu(korzen, u"1"_s).Atrybut(u"OST"_s), u"N"_s);
    QVERIFY(!PPoziomu(Podgalaz(korzen, 1), u"1"_s));
    QVERIFY(NaruszenieRegul(schemat).isEmpty());
}

void TestSchemat::galazDoPoziomuObokInnejPodgalezi_data()
{
    QTest::addColumn<bool>("ukryte"); // A keeps a phrase from its time as an assessing branch
    QTest::addColumn<bool>("tak");
    QTest::newRow("ukryte, Tak") << true << true;
    QTest::newRow("ukryte, Nie") << true << false;
    QTest::newRow("bez danych") << false << false;
}

void TestSchemat::galazDoPoziomuObokInnejPodgalezi()
{
    // A is a summary branch because of A1 when A2 joins too: what A kept
    // hidden is asked about and goes to A2 or is dropped, as from an
    // assessing ancestor. Without anything to move A2 takes the window's
    // scale, not the summary branch's.
    QFETCH(bool, ukryte);
    QFETCH(bool, tak);
    XmlDokument schemat = MalySchemat(kontekst);
    const XmlWezel a = Podgalaz(WezelKorzenia(schemat), 0);
    DodajPoziom(schemat, u"I"_s, kontekst);
    UsunGalazZPoziomu(Podgalaz(a, 1), u"1"_s, false, false, kontekst);
    XmlWezel pa = PPoziomu(a, u"1"_s);
    // A summary branch normally has no scale; this one is set so that taking it over by mistake
    // would show.
    pa.UstawAtrybut(u"SO"_s, u"4"_s);
    if (ukryte)
        DodajWyrazenie(schemat, pa, u"ukryte"_s, 70);
    if (ukryte)
        komunikaty->odpowiedzi = { tak ? Odpowiedz::Tak : Odpowiedz::Nie };
    kontekst.IdSkali = u"2"_s;
    ZmienPoziomGalezi(schemat, Podgalaz(a, 1), 0, true, true, kontekst);
    // The question depends on there being something to move: the row without a hidden phrase
    // expects silence.
    QCOMPARE(komunikaty->WezPytania(), ukryte ? QStringList { PytaniePrzeniesieniaDanych } : QStringList());
    const XmlWezel p = PPoziomu(Podgalaz(a, 1), u"1"_s);
    QCOMPARE(p.Atrybut(u"OST"_s), u"T:"_s);
    // The scale travels with the phrases: 4 when they are moved, the window's 2 when they are
    // dropped or there were none.
    QCOMPARE(p.Atrybut(u"SO"_s), tak ? u"4"_s : u"2"_s);
    QCOMPARE(TekstyWyrazen(p), tak ? QStringList { u"ukryte"_s } : QStringList());
    QCOMPARE(pa.Atrybut(u"OST"_s), u"N"_s);
    QCOMPARE(pa.LiczbaDzieci(), 0);
    QVERIFY(NaruszenieRegul(schemat).isEmpty());
}

void TestSchemat::usunJedynaPodgalazZPrzeniesieniem()
{
    XmlDokument schemat = MalySchemat(kontekst);
    const XmlWezel a = Podgalaz(WezelKorzenia(schemat), 0);
    DodajPoziom(schemat, u"I"_s, kontekst);
    // With A2 out, A1 is A's last branch in the level. Removing it makes A assess again, so its
    // data has somewhere to go and the moving question is asked, not the one about losing data.
    UsunGalazZPoziomu(Podgalaz(a, 1), u"1"_s, false, false, kontekst);
    const XmlWezel a1 = Podgalaz(a, 0);
    XmlWezel p1 = PPoziomu(a1, u"1"_s);
    p1.UstawAtrybut(u"OST"_s, u"T:Pisze."_s);
    p1.UstawAtrybut(u"SO"_s, u"6"_s);
    DodajWyrazenie(schemat, p1, u"pierwsze"_s, 90);
    DodajWyrazenie(schemat, p1, u"drugie"_s, 20);

    komunikaty->odpowiedzi = { Odpowiedz::Tak };
    ZmienPoziomGalezi(schemat, a1, 0, false, true, kontekst);
    QCOMPARE(komunikaty->WezPytania(), QStringList { PytaniePrzeniesieniaDanych });
    QVERIFY(!PPoziomu(a1, u"1"_s));
    const XmlWezel pa = PPoziomu(a, u"1"_s);
    // The order is kept on the way up, and the points 90 checked below show that a phrase moves
    // with its attributes.
    QCOMPARE(TekstyWyrazen(pa), QStringList({ u"pierwsze"_s, u"drugie"_s }));
    QCOMPARE(pa.Dziecko(0).Atrybut(u"PTS"_s), u"90"_s);
    QCOMPARE(pa.Atrybut(u"OST"_s), u"T:Pisze."_s);
    QCOMPARE(pa.Atrybut(u"SO"_s), u"6"_s);
    // Expectations and phrases both arrived, so A is complete at once.
    QCOMPARE(StanGalezi(a, u"1"_s), 1);
    QVERIFY(NaruszenieRegul(schemat).isEmpty());
}

void TestSchemat::usunPrzeniesioneWyrazeniaDostajaNoweId()
{
    // A kept two phrases (ids 1, 2) while it was a summary branch; A1's
    // phrases 1 and 2 come after them as 3 and 4.
    XmlDokument schemat = MalySchemat(kontekst);
    const XmlWezel a = Podgalaz(WezelKorzenia(schemat), 0);
    DodajPoziom(schemat, u"I"_s, kontekst);
    UsunGalazZPoziomu(Podgalaz(a, 1), u"1"_s, false, false, kontekst);
    XmlWezel pa = PPoziomu(a, u"1"_s);
    pa.UstawAtrybut(u"OST"_s, u"N"_s);
    DodajWyrazenie(schemat, pa, u"a-1"_s);
    DodajWyrazenie(schemat, pa, u"a-2"_s);
    XmlWezel p1 = PPoziomu(Podgalaz(a, 0), u"1"_s);
    p1.UstawAtrybut(u"OST"_s, u"T:x"_s);
    DodajWyrazenie(schemat, p1, u"a1-1"_s);
    DodajWyrazenie(schemat, p1, u"a1-2"_s);
    // With asking off, the second flag decides by itself that the data is moved.
    bool pytaj = false, przenies = true;
    QVERIFY(UsunGalazZPoziomu(Podgalaz(a, 0), u"1"_s, pytaj, przenies, kontekst));
    QCOMPARE(TekstyWyrazen(pa), QStringList({ u"a-1"_s, u"a-2"_s, u"a1-1"_s, u"a1-2"_s }));
    // A's own phrases keep 1 and 2; A1's had the same ids and are renumbered to 3 and 4, which
    // keeps ids unique within the P.
    QCOMPARE(IdDzieci(pa), QStringList({ u"1"_s, u"2"_s, u"3"_s, u"4"_s }));
    QCOMPARE(pa.Atrybut(u"MID"_s), u"4"_s);
    QCOMPARE(pa.Atrybut(u"OST"_s), u"T:x"_s);
    QVERIFY(NaruszenieRegul(schemat).isEmpty());
}

void TestSchemat::usunJednaZDwochOdmowa()
{
    XmlDokument schemat = MalySchemat(kontekst);
    DodajPoziom(schemat, u"I"_s, kontekst);
    const QByteArray przed = schemat.Xml();
    // A2 stays in the level, so A remains a summary branch and cannot take anything over from A1.
    // That is why the question is about losing data.
    komunikaty->odpowiedzi = { Odpowiedz::Nie };
    const XmlWezel a1 = Podgalaz(Podgalaz(WezelKorzenia(schemat), 0), 0);
    ZmienPoziomGalezi(schemat, a1, 0, false, true, kontekst);
    QCOMPARE(komunikaty->WezPytania(), QStringList { PytanieUtratyDanych });
    // The refusal comes before any change, so the document is identical to the last byte.
    QCOMPARE(schemat.Xml(), przed);
}

void TestSchemat::usunJednaZDwochZgoda()
{
    XmlDokument schemat = MalySchemat(kontekst);
    DodajPoziom(schemat, u"I"_s, kontekst);
    const XmlWezel a = Podgalaz(WezelKorzenia(schemat), 0);
    XmlWezel p1 = PPoziomu(Podgalaz(a, 0), u"1"_s);
    p1.UstawAtrybut(u"OST"_s, u"T:x"_s);
    DodajWyrazenie(schemat, p1, u"ginie"_s);
    komunikaty->odpowiedzi = { Odpowiedz::Tak };
    ZmienPoziomGalezi(schemat, Podgalaz(a, 0), 0, false, true, kontekst);
    QCOMPARE(
        komunikaty->WezPytania(), QStringList { PytanieUtratyDanych }); // the moving question is not asked
    QVERIFY(!PPoziomu(Podgalaz(a, 0), u"1"_s));
    // A2 is still in the level, so A stays a summary branch and the phrase "ginie" is gone with
    // A1's entry.
    QCOMPARE(PPoziomu(a, u"1"_s).Atrybut(u"OST"_s), u"N"_s);
    QCOMPARE(PPoziomu(a, u"1"_s).LiczbaDzieci(), 0);
    QVERIFY(NaruszenieRegul(schemat).isEmpty());
}

void TestSchemat::usunPoddrzewoPytaRaz()
{
    // B leaves the level with its subtree; both B1 and B2 hold phrases, the
    // question comes once and its answer holds for both.
    XmlDokument schemat = MalySchemat(kontekst);
    const XmlWezel korzen = WezelKorzenia(schemat);
    const XmlWezel a = Podgalaz(korzen, 0);
    DodajPoziom(schemat, u"I"_s, kontekst);
    XmlWezel p1 = PPoziomu(Podgalaz(a, 0), u"1"_s);
    XmlWezel p2 = PPoziomu(Podgalaz(a, 1), u"1"_s);
    p1.UstawAtrybut(u"OST"_s, u"T:Czyta"_s);
    p2.UstawAtrybut(u"OST"_s, u"T:Pisze"_s);
    DodajWyrazenie(schemat, p1, u"czyta"_s);
    DodajWyrazenie(schemat, p2, u"pisze"_s);
    // The root: A and B are in the level. A is made the only one by taking B out.
    UsunGalazZPoziomu(Podgalaz(korzen, 1), u"1"_s, false, false, kontekst);
    XmlWezel pk = PPoziomu(korzen, u"1"_s);

    komunikaty->odpowiedzi = { Odpowiedz::Tak };
    ZmienPoziomGalezi(schemat, a, 0, false, true, kontekst);
    // One answer is queued for two branches with phrases, and the single recorded question shows
    // that it was reused for the second.
    QCOMPARE(komunikaty->WezPytania().size(), 1);
    QCOMPARE(TekstyWyrazen(pk), QStringList({ u"czyta"_s, u"pisze"_s }));
    // Expectations from several branches are joined: "Czyta" gets a full stop and a space before
    // "Pisze".
    QCOMPARE(pk.Atrybut(u"OST"_s), u"T:Czyta. Pisze"_s);
    QCOMPARE(pk.Atrybut(u"SO"_s), u"1"_s);
    QVERIFY(NaruszenieRegul(schemat).isEmpty());
}

void TestSchemat::usunPoddrzewoSkalaPodsumowujacej()
{
    // A summary branch with no scale of its own and no data leaves the
    // receiver's scale; an assessing one below it hands its own over.
    XmlDokument schemat = MalySchemat(kontekst);
    const XmlWezel korzen = WezelKorzenia(schemat);
    const XmlWezel a = Podgalaz(korzen, 0);
    DodajPoziom(schemat, u"I"_s, kontekst);
    UsunGalazZPoziomu(Podgalaz(korzen, 1), u"1"_s, false, false, kontekst);
    kontekst.IdSkali = u"9"_s;
    komunikaty->odpowiedzi = { Odpowiedz::Nie };
    XmlWezel p1 = PPoziomu(Podgalaz(a, 0), u"1"_s);
    DodajWyrazenie(schemat, p1, u"czyta"_s);
    ZmienPoziomGalezi(schemat, a, 0, false, true, kontekst);
    QCOMPARE(komunikaty->WezPytania(), QStringList { PytaniePrzeniesieniaDanych });
    const XmlWezel pk = PPoziomu(korzen, u"1"_s);
    // After a refusal the root takes the window's scale 9, not the 1 that A1 had.
    QCOMPARE(pk.Atrybut(u"SO"_s), u"9"_s);
    QCOMPARE(pk.LiczbaDzieci(), 0);

    XmlDokument drugi = MalySchemat(kontekst);
    const XmlWezel korzen2 = WezelKorzenia(drugi);
    DodajPoziom(drugi, u"I"_s, kontekst);
    UsunGalazZPoziomu(Podgalaz(korzen2, 1), u"1"_s, false, false, kontekst);
    // The leaves entered this level with scale 9. Now A1 has 9, A2 has 4, A has none, and the
    // window is set to 2 below, so the root's final 4 can come from A2 alone.
    PPoziomu(Podgalaz(Podgalaz(korzen2, 0), 1), u"1"_s).UstawAtrybut(u"SO"_s, u"4"_s);
    kontekst.IdSkali = u"2"_s;
    bool pytaj = false, przenies = true;
    QVERIFY(UsunGalazZPoziomu(Podgalaz(korzen2, 0), u"1"_s, pytaj, przenies, kontekst));
    QCOMPARE(PPoziomu(korzen2, u"1"_s).Atrybut(u"SO"_s), u"4"_s);
}

void TestSchemat::zmienPoziomPozaLista()
{
    XmlDokument schemat = MalySchemat(kontekst);
    DodajPoziom(schemat, u"I"_s, kontekst);
    const QByteArray przed = schemat.Xml();
    const XmlWezel a1 = Podgalaz(Podgalaz(WezelKorzenia(schemat), 0), 0);
    // There is one level, so position 1 lies just past the list and -1 before it. Both give an
    // empty id and leave the document as it was.
    QCOMPARE(ZmienPoziomGalezi(schemat, a1, 1, false, true, kontekst), QString());
    QCOMPARE(ZmienPoziomGalezi(schemat, a1, -1, true, true, kontekst), QString());
    QCOMPARE(schemat.Xml(), przed);
}

void TestSchemat::usunGalaz()
{
    XmlDokument schemat = MalySchemat(kontekst);
    const XmlWezel a = Podgalaz(WezelKorzenia(schemat), 0);
    DodajPoziom(schemat, u"I"_s, kontekst);
    DodajPoziom(schemat, u"II"_s, kontekst);
    // A1 is now one of two branches of A in level 1 but the sole one in level 2, so deleting it
    // has a different effect in each.
    UsunGalazZPoziomu(Podgalaz(a, 1), u"2"_s, false, false, kontekst);
    kontekst.IdSkali = u"3"_s;
    QVERIFY(UsunGalaz(schemat, Podgalaz(a, 0), kontekst));
    QVERIFY(komunikaty->WezPytania().isEmpty());
    QCOMPARE(a.Dziecko(1).LiczbaDzieci(), 1);
    // The counter keeps the highest id given out, so the branch added at the end gets 3 although a
    // single one is left.
    QCOMPARE(a.Dziecko(1).Atrybut(u"MID"_s), u"2"_s);
    QCOMPARE(PPoziomu(a, u"1"_s).Atrybut(u"OST"_s), u"N"_s); // A2 is still there
    QCOMPARE(PPoziomu(a, u"2"_s).Atrybut(u"OST"_s), u"T:"_s); // A1 was its only one
    // A becomes an assessing branch in level 2 and takes the window's scale, as A1 had no phrases
    // to bring one along.
    QCOMPARE(PPoziomu(a, u"2"_s).Atrybut(u"SO"_s), u"3"_s);
    QVERIFY(NaruszenieRegul(schemat).isEmpty());
    // A new branch does not take the deleted one's id.
    QCOMPARE(DodajPodgalaz(schemat, a, kontekst).Atrybut(u"ID"_s), u"3"_s);
}

// The root can be neither deleted nor taken out of a level: both calls return false and change
// nothing.
void TestSchemat::usunKorzenNicNieRobi()
{
    XmlDokument schemat = MalySchemat(kontekst);
    DodajPoziom(schemat, u"I"_s, kontekst);
    const QByteArray przed = schemat.Xml();
    QVERIFY(!UsunGalaz(schemat, WezelKorzenia(schemat), kontekst));
    QVERIFY(!UsunGalazZPoziomu(WezelKorzenia(schemat), u"1"_s, true, true, kontekst));
    QCOMPARE(schemat.Xml(), przed);
}

void TestSchemat::ikonyOdswiezane()
{
    XmlDokument schemat = MalySchemat(kontekst);
    QStringList odswiezone;
    // The callback gets the branch whose state changed; it writes to a local list, so the context
    // must not be used with it after this test.
    kontekst.OdswiezIkone = [&](const XmlWezel& galaz) { odswiezone << galaz.Atrybut(u"NAZWA"_s); };
    DodajPoziom(schemat, u"I"_s, kontekst);
    // Sorted because the order of refreshing a whole level does not matter here. The later
    // comparisons are unsorted and do fix the order.
    odswiezone.sort();
    QCOMPARE(odswiezone, QStringList({ u"A"_s, u"A1"_s, u"A2"_s, u"B"_s, u"Schemat"_s }));
    odswiezone.clear();
    const XmlWezel a = Podgalaz(WezelKorzenia(schemat), 0);
    UsunGalazZPoziomu(Podgalaz(a, 0), u"1"_s, false, false, kontekst);
    // A still has A2 in the level and stays a summary branch, so its icon is left alone.
    QCOMPARE(odswiezone, QStringList { u"A1"_s });
    odswiezone.clear();
    UsunGalazZPoziomu(Podgalaz(a, 1), u"1"_s, false, false, kontekst);
    // The last branch leaving also turns A into an assessing one, so A is refreshed as well,
    // before A2.
    QCOMPARE(odswiezone, QStringList({ u"A"_s, u"A2"_s }));
}

void TestSchemat::regulyPoLosowychOperacjach_data()
{
    QTest::addColumn<quint32>("ziarno");
    // The row is named after its seed, so a failing sequence can be run again by itself.
    for (quint32 ziarno : { 1u, 2u, 3u, 17u, 42u, 99u, 2024u, 31337u })
        QTest::newRow(qPrintable(QString::number(ziarno))) << ziarno;
}

void TestSchemat::regulyPoLosowychOperacjach()
{
    QFETCH(quint32, ziarno);
    // The handler from init() is released before the random one registers, so its end cannot come
    // after that registration.
    komunikaty.reset();
    KomunikatyLosowe odpowiedzi(ziarno);
    // A reference, not a copy: a copied generator would repeat the numbers that also decide the
    // answers.
    QRandomGenerator& los = odpowiedzi.los;
    XmlDokument schemat = NowySchemat(Dzis);
    int licznikWyrazen = 0;
    int midPoziomow = 0;

    // The root heads the list from Galezie(), so dropping the first entry leaves the branches that
    // may be moved or deleted. With nothing but the root the result is an empty node, which the
    // operations below are then given too.
    const auto losowaGalaz = [&](bool bezKorzenia) -> XmlWezel {
        QList<XmlWezel> galezie = Galezie(WezelKorzenia(schemat));
        if (bezKorzenia)
            galezie.removeFirst();
        return galezie.isEmpty() ? XmlWezel() : galezie.at(los.bounded(int(galezie.size())));
    };
    // Without levels the upper limit is 1, so the position is 0 and points outside the empty list,
    // a case ZmienPoziomGalezi() has to ignore.
    const auto losowyPoziom = [&]() { return los.bounded(qMax(1, WezelPunkty(schemat).LiczbaDzieci())); };

    for (int krok = 0; krok < 300; ++krok) {
        // Taken before the step and compared with the state after it, phrase by phrase.
        const auto przed = IdWyrazenWgTekstu(schemat);
        // Joining and leaving a level have two of the nine numbers each. A 6 deletes a branch one
        // time in three and otherwise adds a phrase, which keeps the tree from shrinking too fast.
        // A 0 or 1 whose size limit is reached falls through to changing expectations.
        const int rodzaj = los.bounded(9);
        QString opis;
        kontekst.IdSkali = QString::number(1 + los.bounded(3));
        if (rodzaj == 0 && WezelPunkty(schemat).LiczbaDzieci() < 3) {
            opis = u"nowy poziom"_s;
            DodajPoziom(schemat, u"Poziom "_s + QString::number(krok), kontekst);
        } else if (rodzaj == 1 && Galezie(WezelKorzenia(schemat)).size() < 9) {
            opis = u"nowa gałąź"_s;
            DodajPodgalaz(schemat, losowaGalaz(false), kontekst);
        } else if (rodzaj == 2 || rodzaj == 3) {
            const XmlWezel galaz = losowaGalaz(true);
            const int poziom = losowyPoziom();
            const bool interaktywnie = los.bounded(2);
            opis = u"do poziomu %1 %2"_s.arg(poziom).arg(interaktywnie);
            ZmienPoziomGalezi(schemat, galaz, poziom, true, interaktywnie, kontekst);
        } else if (rodzaj == 4 || rodzaj == 5) {
            const XmlWezel galaz = losowaGalaz(true);
            const int poziom = losowyPoziom();
            const bool interaktywnie = los.bounded(2);
            opis = u"z poziomu %1 %2"_s.arg(poziom).arg(interaktywnie);
            ZmienPoziomGalezi(schemat, galaz, poziom, false, interaktywnie, kontekst);
        } else if (rodzaj == 6 && los.bounded(3) == 0) {
            opis = u"usunięcie gałęzi"_s;
            UsunGalaz(schemat, losowaGalaz(true), kontekst);
        } else if (rodzaj == 7 || rodzaj == 6) {
            // Summary branches are drawn as well, which gives them hidden phrases and so provokes
            // the moving question in later steps.
            const XmlWezel galaz = losowaGalaz(false);
            const QList<XmlWezel> pe = galaz.Dziecko(0).Dzieci();
            if (!pe.isEmpty()) {
                opis = u"wyrażenie"_s;
                // The counter makes each text unique within the run, as IdWyrazenWgTekstu()
                // identifies phrases by text.
                DodajWyrazenie(
                    schemat, pe.at(los.bounded(int(pe.size()))), u"w"_s + QString::number(++licznikWyrazen));
            }
        } else {
            const XmlWezel galaz = losowaGalaz(false);
            const QList<XmlWezel> pe = galaz.Dziecko(0).Dzieci();
            if (!pe.isEmpty()) {
                XmlWezel p = pe.at(los.bounded(int(pe.size())));
                // "N" marks a summary branch; writing "T:" over it would itself break the
                // structure that is being checked.
                if (p.Atrybut(u"OST"_s) != u"N"_s) {
                    opis = u"oczekiwania"_s;
                    p.UstawAtrybut(u"OST"_s, los.bounded(2) ? u"T:o"_s + QString::number(krok) : u"T:"_s);
                }
            }
        }
        // Checked after each step, so the message names the first step that broke a rule together
        // with its operation.
        const QString blad = NaruszenieRegul(schemat);
        if (!blad.isEmpty())
            QFAIL(qPrintable(u"krok %1 (%2): %3"_s.arg(krok).arg(opis, blad)));
        QVERIFY2(SprawdzSekcjeDokumentu(schemat, false), qPrintable(opis));
        const auto po = IdWyrazenWgTekstu(schemat);
        // A phrase found under the same branch and level before and after must have kept its id.
        // One that moved appears under another key and may have a new number.
        for (auto p = po.cbegin(); p != po.cend(); ++p)
            for (auto w = p->cbegin(); w != p->cend(); ++w)
                if (przed.value(p.key()).contains(w.key()))
                    QCOMPARE(w.value(), przed.value(p.key()).value(w.key()));
        const int mid = WezelPunkty(schemat).Atrybut(u"MID"_s).toInt();
        // The level counter may stand still or grow but not fall back, which could give an id out
        // twice.
        QVERIFY(mid >= midPoziomow);
        midPoziomow = mid;
    }
    QVERIFY2(odpowiedzi.bledy.isEmpty(), qPrintable(odpowiedzi.bledy.join(u'\n')));
    // Without a single phrase the id comparisons above would have passed without comparing
    // anything.
    QVERIFY(licznikWyrazen > 0);
}

// The test class is declared in this source file, so its moc output is included below, after the
// full declaration.
TERVINA_TEST_MAIN(TestSchemat)
#include "tst_schemat.moc"
