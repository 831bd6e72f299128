#include "../klasatestowa.h"
#include "testsrodowisko.h"

#include "core/pliki/pakowanie.h"
#include "documents/raporty/budowaraportu.h"
#include "documents/raporty/otwartyraport.h"
#include "documents/raporty/uslugiraportowgrupy.h"
#include "group/osoby/osobygrupy.h"
#include "group/raporty.h"
#include "group/uslugiraportow.h"

namespace {

const QString Data = u"2009-01-20 10:00:00|"_s;

// The person entries of a test certificate: a PERSON with the pupil's
// position; what the document walk asks is recorded.
class OsobyTestowe final : public OsobyDokumentowRaportu {
public:
    QStringList wywolania;

    void DodajOsobe(XmlDokument& dokument, const TStanGrupy&, int osoba) override
    {
        wywolania << u"dodaj "_s + QString::number(osoba);
        dokument.Korzen().NoweDziecko(u"PERSON"_s).UstawAtrybut(u"nr"_s, QString::number(osoba));
    }
    void UsunOsobe(XmlDokument& dokument, int osoba) override
    {
        wywolania << u"usuń "_s + QString::number(osoba);
        if (XmlWezel person = dokument.Korzen().Dziecko(osoba))
            person.Usun();
    }
};

// Both assessments with text reports (three in the first, one in the
// second) and a certificate in the second, the first report open. The
// flags of the first report say the second pupil's text is out of date.
struct KlasaZRaportami : KlasaTestowa {
    explicit KlasaZRaportami(int liczbaOsob = 3)
        : KlasaTestowa(liczbaOsob)
    {
        const KontekstRozwijania kontekst = KontekstRozwijaniaGrupy(stan, nullptr);
        for (const QString& typ : { u"1OTTTT|1||"_s, u"2DTTTN|"_s, u"3OTTTT|-1||"_s })
            NowyRaportTekstowy(stan, kontekst, typ + Data);
        Rap(0, 0).UstawAtrybut(u"AKT"_s, QString(u"TNT"_s).left(liczbaOsob));
        stan.IndeksOceny = 1;
        NowyRaportTekstowy(stan, kontekst, u"1ONTNN|"_s + Data);
        XmlWezel swiadectwo
            = DodajRekordRaportu(stan.DokumentGrupy, stan.WezelOCENY.Dziecko(1), u"4|Klasa 1|"_s + Data);
        swiadectwo.UstawAtrybut(u"AKT"_s, u"1|2|"_s);
        swiadectwo.UstawTekst(
            SpakujTekst(u"<XML><PERSON nr=\"0\"/><PERSON nr=\"1\"/><PERSON nr=\"2\"/></XML>"_s));
        stan.IndeksOceny = 0;
        WczytajRaport(stan, 0, 0);
    }

    // Every text report: its AKT, "/" and its RA ids, "," between them.
    QStringList Raporty() const
    {
        QStringList wynik;
        for (const XmlWezel& oce : stan.WezelOCENY.Dzieci())
            for (const XmlWezel& rap : oce.Dzieci()) {
                XmlDokument d;
                if (!CzyRaportTekstowy(rap.Atrybut(u"TYP"_s)) || !CzytajDokumentRekordu(rap, d))
                    continue;
                QStringList id;
                for (const XmlWezel& ra : d.Korzen().Dzieci())
                    id << ra.Atrybut(u"ID"_s) + (ra.Tekst().isEmpty() ? u"-"_s : QString());
                wynik << rap.Atrybut(u"AKT"_s) + u'/' + id.join(u',');
            }
        return wynik;
    }
    QString Swiadectwo() const { return RozpakujTekst(Rap(1, 1).Tekst()); }
};

QString NowaOsoba(TStanGrupy& stan, UslugiRaportow& uslugi)
{
    return DodajOsobe(
        stan, &uslugi, [](XmlWezel oso) { return bool(oso); }, QDate(2024, 9, 2), u"Anna Nowak"_s);
}

} // namespace

class TestUslugiRaportowGrupy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Program().SeparatorDziesietny = u','; }
    void nowaOsoba();
    void nowaOsobaWDokumentach();
    void usunietaOsoba_data();
    void usunietaOsoba();
    void usunietaOsobaWDokumentach();
    void importOsob();
    void otwartyRaportPrzetrwa();
    void uszkodzonyRekordPrzetrwa();
    void nowaOcena();
    void zapisBiezacego();
    void odczytStronyPrzedZapisem();
    void dokumentGrupyZaOsobami();
};

// A new pupil stands in every text report with an empty text, out of date
// until the report is made again for the pupil.
void TestUslugiRaportowGrupy::nowaOsoba()
{
    KlasaZRaportami g;
    UslugiRaportowGrupy uslugi(g.stan);
    const QString swiadectwo = g.Swiadectwo();
    QCOMPARE(NowaOsoba(g.stan, uslugi), u"4"_s);
    QCOMPARE(g.Raporty(),
        QStringList({ u"TNTN/1,2,3,4-"_s, u"TTTN/1,2,3,4-"_s, u"TTTN/1,2,3,4-"_s, u"TTTN/1,2,3,4-"_s }));
    QCOMPARE(g.Swiadectwo(), swiadectwo); // no document upkeep given
    QCOMPARE(g.Rap(1, 1).Atrybut(u"AKT"_s), u"1|2|"_s);
    QVERIFY(!RaportAktualny(g.stan.WezelOCENY, 0, 1, 3));

    const KontekstRozwijania kontekst = KontekstRozwijaniaGrupy(g.stan, nullptr);
    WczytajRaport(g.stan, 0, 1);
    QVERIFY(SporzadzRaportOsobyOdNowa(g.stan, kontekst, 3, QDateTime::currentDateTime()));
    QVERIFY(RaportAktualny(g.stan.WezelOCENY, 0, 1, 3));
    QCOMPARE(TekstOsobyRaportu(g.stan, 3).Tekst(),
        TworzTrescRaportu(g.stan, kontekst, g.Rap(0, 1).Atrybut(u"TYP"_s), 3));
}

void TestUslugiRaportowGrupy::nowaOsobaWDokumentach()
{
    KlasaZRaportami g;
    OsobyTestowe osoby;
    UslugiRaportowGrupy uslugi(g.stan, &osoby);
    NowaOsoba(g.stan, uslugi);
    QCOMPARE(osoby.wywolania, QStringList { u"dodaj 3"_s });
    QCOMPARE(g.Swiadectwo(),
        u"<XML><PERSON nr=\"0\"/><PERSON nr=\"1\"/><PERSON nr=\"2\"/><PERSON nr=\"3\"/></XML>"_s);
    QCOMPARE(g.Rap(1, 1).Atrybut(u"AKT"_s), u"1|2|"_s);
}

void TestUslugiRaportowGrupy::usunietaOsoba_data()
{
    QTest::addColumn<int>("osoba");
    QTest::addColumn<QStringList>("raporty");
    QTest::newRow("pierwsza") << 0 << QStringList({ u"NT/2,3"_s, u"TT/2,3"_s, u"TT/2,3"_s, u"TT/2,3"_s });
    QTest::newRow("druga") << 1 << QStringList({ u"TT/1,3"_s, u"TT/1,3"_s, u"TT/1,3"_s, u"TT/1,3"_s });
    QTest::newRow("ostatnia") << 2 << QStringList({ u"TN/1,2"_s, u"TT/1,2"_s, u"TT/1,2"_s, u"TT/1,2"_s });
}

// The removed pupil's text and flag leave every text report; the others
// keep theirs, at the positions that are now theirs.
void TestUslugiRaportowGrupy::usunietaOsoba()
{
    QFETCH(int, osoba);
    QFETCH(QStringList, raporty);
    KlasaZRaportami g;
    UslugiRaportowGrupy uslugi(g.stan);
    const QString swiadectwo = g.Swiadectwo();
    QVERIFY(UsunOsobe(g.stan, &uslugi, QString::number(osoba + 1)));
    QCOMPARE(g.Raporty(), raporty);
    QCOMPARE(g.Swiadectwo(), swiadectwo);
    QCOMPARE(g.Rap(1, 1).Atrybut(u"AKT"_s), u"1|2|"_s);
}

void TestUslugiRaportowGrupy::usunietaOsobaWDokumentach()
{
    KlasaZRaportami g;
    OsobyTestowe osoby;
    UslugiRaportowGrupy uslugi(g.stan, &osoby);
    UsunOsobe(g.stan, &uslugi, u"2"_s);
    QCOMPARE(osoby.wywolania, QStringList { u"usuń 1"_s });
    QCOMPARE(g.Swiadectwo(), u"<XML><PERSON nr=\"0\"/><PERSON nr=\"2\"/></XML>"_s);
    // The branch assignment in a certificate's AKT is no flag string.
    QCOMPARE(g.Rap(1, 1).Atrybut(u"AKT"_s), u"1|2|"_s);
    // Past the last text, or with flags too short, nothing more goes.
    UsunOsobeZRaportow(g.stan, &osoby, 5);
    QCOMPARE(g.Raporty(), QStringList({ u"TT/1,3"_s, u"TT/1,3"_s, u"TT/1,3"_s, u"TT/1,3"_s }));
}

// Pupils imported at the end: each gets its text and flag, in order.
void TestUslugiRaportowGrupy::importOsob()
{
    KlasaZRaportami g(2);
    OsobyTestowe osoby;
    for (const QString& id : { u"8"_s, u"9"_s }) {
        XmlWezel oso = KopiaPrototypu(g.stan.DokumentGrupy, Prototyp::OSO);
        oso.UstawAtrybut(u"ID"_s, id);
        g.stan.WezelOSOBY.DodajDziecko(oso);
        DodajOsobeDoGalezi(g.stan.DokumentGrupy, id);
    }
    DodajOsobyDoRaportow(g.stan, &osoby, 2);
    QCOMPARE(g.Raporty(),
        QStringList({ u"TNNN/1,2,8-,9-"_s, u"TTNN/1,2,8-,9-"_s, u"TTNN/1,2,8-,9-"_s, u"TTNN/1,2,8-,9-"_s }));
    QCOMPARE(osoby.wywolania, QStringList({ u"dodaj 2"_s, u"dodaj 3"_s }));
    // A position past the pupils adds nothing.
    DodajOsobyDoRaportow(g.stan, &osoby, 4);
    QCOMPARE(osoby.wywolania.size(), 2);
}

// What was typed into the open report is stored before the walk, and the
// report is open again after it, with the change.
void TestUslugiRaportowGrupy::otwartyRaportPrzetrwa()
{
    KlasaZRaportami g;
    UslugiRaportowGrupy uslugi(g.stan);
    WczytajRaport(g.stan, 0, 2);
    TekstOsobyRaportu(g.stan, 2).UstawTekst(u"poprawione ręcznie"_s);
    NowaOsoba(g.stan, uslugi);
    QCOMPARE(g.stan.IndeksRaportu, 2);
    QCOMPARE(RekordOtwartegoRaportu(g.stan), g.Rap(0, 2));
    QCOMPARE(g.stan.KorzenRaportu.LiczbaDzieci(), 4);
    QCOMPARE(TekstOsobyRaportu(g.stan, 2).Tekst(), u"poprawione ręcznie"_s);

    // With nothing open nothing is opened.
    WczytajRaport(g.stan, 0, -1);
    UsunOsobe(g.stan, &uslugi, u"4"_s);
    QCOMPARE(g.stan.IndeksRaportu, -1);
    QVERIFY(!g.stan.KorzenRaportu);
}

// A record that cannot be read is passed over by every walk and keeps
// every byte, its flags included.
void TestUslugiRaportowGrupy::uszkodzonyRekordPrzetrwa()
{
    KlasaZRaportami g;
    OsobyTestowe osoby;
    UslugiRaportowGrupy uslugi(g.stan, &osoby);
    XmlWezel uszkodzony = g.Rap(0, 1);
    uszkodzony.UstawTekst(uszkodzony.Tekst().left(40));
    XmlWezel obcy = g.Rap(1, 1);
    obcy.UstawTekst(SpakujTekst(u"<RAPORTY/>"_s)); // a certificate holding no document of its kind
    const QByteArray przed = uszkodzony.Xml();
    const QByteArray przedObcego = obcy.Xml();
    WczytajRaport(g.stan, 0, 1);
    NowaOsoba(g.stan, uslugi);
    UsunOsobe(g.stan, &uslugi, u"1"_s);
    QCOMPARE(uszkodzony.Xml(), przed);
    QCOMPARE(obcy.Xml(), przedObcego);
    QVERIFY(osoby.wywolania.isEmpty());
    QVERIFY(RaportNieczytelny(g.stan));
    QCOMPARE(g.Raporty(), QStringList({ u"NTN/2,3,4-"_s, u"TTN/2,3,4-"_s, u"TTN/2,3,4-"_s }));
}

// A new assessment gets an entry for every pupil in every branch and no
// report; the reports of the others stay as they were.
void TestUslugiRaportowGrupy::nowaOcena()
{
    KlasaZRaportami g;
    const QStringList przed = g.Raporty();
    const XmlWezel oce = DodajOcene(g.stan.DokumentGrupy, g.poziom.toInt(), u"poprawa"_s);
    QCOMPARE(oce.LiczbaDzieci(), 0);
    for (const XmlWezel& galaz : { g.szkola, g.polonistyczna, g.czytanie, g.pisanie, g.matematyczna }) {
        QCOMPARE(g.Os(galaz, 2, 2).Atrybut(u"ID"_s), u"3"_s);
        QCOMPARE(g.Os(galaz, 0, 2).Atrybut(u"PTS"_s), u"-1"_s);
    }
    QCOMPARE(g.Raporty(), przed);

    // Its reports are made and carried like the others'.
    g.stan.IndeksOceny = 2;
    UslugiRaportowGrupy uslugi(g.stan);
    QVERIFY(NowyRaportTekstowy(g.stan, KontekstRozwijaniaGrupy(g.stan, nullptr), u"3ONNNN|"_s + Data));
    NowaOsoba(g.stan, uslugi);
    QCOMPARE(g.Raporty().constLast(), u"TTTN/1,2,3,4-"_s);
    QCOMPARE(g.stan.IndeksRaportu, 0);
}

void TestUslugiRaportowGrupy::zapisBiezacego()
{
    KlasaZRaportami g;
    const std::unique_ptr<UslugiRaportow> uslugi = std::make_unique<UslugiRaportowGrupy>(g.stan);
    TekstOsobyRaportu(g.stan, 0).UstawTekst(u"poprawione ręcznie"_s);
    uslugi->ZapiszBiezacyRaport(0, 0);
    XmlDokument d;
    QVERIFY(CzytajDokumentRekordu(g.Rap(0, 0), d));
    QCOMPARE(d.Korzen().Dziecko(0).Tekst(), u"poprawione ręcznie"_s);
}

// Every store of the open report, the walks' too, reads the shown page
// back first, whoever asks for it.
void TestUslugiRaportowGrupy::odczytStronyPrzedZapisem()
{
    KlasaZRaportami g;
    OsobyTestowe osoby;
    UslugiRaportowGrupy uslugi(g.stan, &osoby);
    QStringList zdarzenia;
    uslugi.UstawOdczytStrony([&] { zdarzenia << u"odczyt"_s; });
    uslugi.ZapiszBiezacyRaport(0, 0);
    QCOMPARE(zdarzenia, QStringList { u"odczyt"_s });
    NowaOsoba(g.stan, uslugi);
    QCOMPARE(zdarzenia.size(), 2);
    UsunOsobe(g.stan, &uslugi, u"1"_s);
    QCOMPARE(zdarzenia.size(), 3);
    uslugi.UstawOdczytStrony({});
    uslugi.ZapiszBiezacyRaport(0, 0);
    QCOMPARE(zdarzenia.size(), 3);
}

// The certificate the group holds beside a text report, or with no report
// open, follows the pupils as its record does.
void TestUslugiRaportowGrupy::dokumentGrupyZaOsobami()
{
    KlasaZRaportami g;
    OsobyTestowe osoby;
    UslugiRaportowGrupy uslugi(g.stan, &osoby);
    QVERIFY(g.stan.DokumentSwiadectwa.WczytajTekst(g.Swiadectwo()));
    NowaOsoba(g.stan, uslugi);
    QCOMPARE(g.stan.IndeksRaportu, 0);
    QCOMPARE(QString::fromUtf8(g.stan.DokumentSwiadectwa.Korzen().Xml()), g.Swiadectwo());
    ZamknijRaport(g.stan);
    UsunOsobe(g.stan, &uslugi, u"1"_s);
    QCOMPARE(g.Swiadectwo(), u"<XML><PERSON nr=\"1\"/><PERSON nr=\"2\"/><PERSON nr=\"3\"/></XML>"_s);
    QCOMPARE(QString::fromUtf8(g.stan.DokumentSwiadectwa.Korzen().Xml()), g.Swiadectwo());
}

TERVINA_TEST_MAIN(TestUslugiRaportowGrupy)
#include "tst_uslugiraportowgrupy.moc"
