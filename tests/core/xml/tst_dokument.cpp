#include "fikstury.h"
#include "odwroconeatrybuty.h"
#include "testsrodowisko.h"

#include "core/program/srodowisko.h"
#include "core/wspolne/daty.h"
#include "core/wspolne/liczby.h"
#include "core/wspolne/teksty.h"
#include "core/xml/dokument.h"

#include <QFile>
#include <limits>

namespace {

XmlWezel Galaz(const XmlDokument& d, const QString& nazwa)
{
    return d.Korzen().WybierzJeden(QStringLiteral("//G[@NAZWA='%1']").arg(nazwa));
}

ListaTekstow Stopnie(std::initializer_list<int> gorne)
{
    ListaTekstow lista;
    for (int g : gorne)
        lista.Dodaj(QString::number(lista.Liczba()), TInfo(lista.Liczba(), g));
    return lista;
}

} // namespace

class TestDokument : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void stopienSkali_data();
    void stopienSkali();
    void wartoscPunktowa_data();
    void wartoscPunktowa();
    void wartoscPunktowaSkrajna_data();
    void wartoscPunktowaSkrajna();
    void jednoMiejsce();
    void sredniaWaga();
    void kolorProcentu_data();
    void kolorProcentu();
    void wyszukiwanieWgId();
    void galazOceniajaca_data();
    void galazOceniajaca();
    void listyGalezi();
    void listaZWezla();
    void listaOcen();
    void listaOcenBezPunktu();
    void atrybutyWInnejKolejnosci();
    void drzewoOcen();
    void dopasowanieCombo();
    void teksty_data();
    void teksty();
    void podzial_data();
    void podzial();
    void daty();
    void poprawnaData_data();
    void poprawnaData();
};

void TestDokument::init() { Program().SeparatorDziesietny = QLatin1Char(','); }

void TestDokument::stopienSkali_data()
{
    QTest::addColumn<int>("procent");
    QTest::addColumn<int>("stopien");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("29") << 29 << 0;
    QTest::newRow("30") << 30 << 1;
    QTest::newRow("99") << 99 << 2;
    QTest::newRow("100") << 100 << 2;
    QTest::newRow("101") << 101 << -1;
    QTest::newRow("-1") << -1 << -1;
}

void TestDokument::stopienSkali()
{
    QFETCH(int, procent);
    QFETCH(int, stopien);
    QCOMPARE(StopienSkali(procent, Stopnie({ 30, 60, 100 })), stopien);
    QCOMPARE(StopienSkali(procent, ListaTekstow()), -1);
}

void TestDokument::wartoscPunktowa_data()
{
    QTest::addColumn<QString>("procent");
    QTest::addColumn<int>("dol");
    QTest::addColumn<int>("gora");
    QTest::addColumn<QString>("wynik");
    QTest::newRow("skala 6") << "50" << 0 << 6 << "3,0";
    QTest::newRow("skala 300") << "50" << 0 << 300 << "150";
    QTest::newRow("obcinanie") << "33" << 0 << 301 << "99";
    QTest::newRow("33 na 6") << "33" << 0 << 6 << "2,0";
    QTest::newRow("od 10") << "25" << 10 << 20 << "12,5";
    QTest::newRow("zakres 100") << "50" << 0 << 100 << "50,0";
    QTest::newRow("zakres 101") << "50" << 0 << 101 << "50";
    QTest::newRow("nie liczba") << "x" << 2 << 6 << "2,0";
    QTest::newRow("blank na koncu") << "50 " << 0 << 6 << "0,0";
}

void TestDokument::wartoscPunktowa()
{
    QFETCH(QString, procent);
    QFETCH(int, dol);
    QFETCH(int, gora);
    QFETCH(QString, wynik);
    QCOMPARE(WartoscPunktowa(procent, dol, gora), wynik);
}

// The widest bounds an int allows, both ways round.
void TestDokument::wartoscPunktowaSkrajna_data()
{
    QTest::addColumn<QString>("procent");
    QTest::addColumn<int>("dol");
    QTest::addColumn<int>("gora");
    QTest::addColumn<QString>("wynik");
    constexpr int min = std::numeric_limits<int>::min();
    constexpr int max = std::numeric_limits<int>::max();
    QTest::newRow("polowa") << "50" << min << max << "-1";
    QTest::newRow("calosc") << "100" << min << max << "2147483647";
    QTest::newRow("zero") << "0" << min << max << "-2147483648";
    QTest::newRow("najmniejszy procent") << "-2147483648" << min << max << "-92233722494556569";
    QTest::newRow("najwiekszy procent") << "2147483647" << min << max << "92233718156639600";
    QTest::newRow("odwrocone") << "50" << max << min << "-0,5";
}

void TestDokument::wartoscPunktowaSkrajna()
{
    QFETCH(QString, procent);
    QFETCH(int, dol);
    QFETCH(int, gora);
    QFETCH(QString, wynik);
    QCOMPARE(WartoscPunktowa(procent, dol, gora), wynik);
}

void TestDokument::jednoMiejsce()
{
    QCOMPARE(FormatJednegoMiejsca(3.14159), QStringLiteral("3,1"));
    QCOMPARE(FormatJednegoMiejsca(-0.5), QStringLiteral("-0,5"));
    QCOMPARE(FormatJednegoMiejsca(12), QStringLiteral("12,0"));
    Program().SeparatorDziesietny = QLatin1Char('.');
    QCOMPARE(FormatJednegoMiejsca(1.96), QStringLiteral("2.0"));
    QCOMPARE(WartoscPunktowa(QStringLiteral("50"), 0, 6), QStringLiteral("3.0"));
}

void TestDokument::sredniaWaga()
{
    XmlDokument d = WczytajFiksture(QStringLiteral("schemat.xml"));
    const XmlWezel polski = Galaz(d, QStringLiteral("Edukacja polonistyczna"));
    QCOMPARE(SredniaWaga(d.Korzen().Dziecko(1).Dziecko(0), QStringLiteral("1")), QStringLiteral("50"));
    ZnajdzWezelWgId(WezelPTY(Galaz(d, QStringLiteral("Pisanie"))), QStringLiteral("1"))
        .UstawAtrybut(QStringLiteral("WAGA"), QStringLiteral("31"));
    QCOMPARE(SredniaWaga(polski, QStringLiteral("1")), QStringLiteral("40"));
    ZnajdzWezelWgId(WezelPTY(Galaz(d, QStringLiteral("Pisanie"))), QStringLiteral("1"))
        .UstawAtrybut(QStringLiteral("WAGA"), QStringLiteral("dużo"));
    QCOMPARE(SredniaWaga(polski, QStringLiteral("1")), QStringLiteral("25"));
    // No sub-branch in the level, no sub-branch at all, no branch.
    QCOMPARE(SredniaWaga(polski, QStringLiteral("2")), QStringLiteral("50"));
    QCOMPARE(SredniaWaga(Galaz(d, QStringLiteral("Czytanie")), QStringLiteral("1")), QStringLiteral("50"));
    QCOMPARE(SredniaWaga(XmlWezel(), QStringLiteral("1")), QStringLiteral("50"));
}

void TestDokument::kolorProcentu_data()
{
    QTest::addColumn<int>("procent");
    QTest::addColumn<QColor>("kolor");
    QTest::newRow("0") << 0 << QColor(255, 205, 204);
    QTest::newRow("50") << 50 << QColor(255, 249, 204);
    QTest::newRow("75") << 75 << QColor(229, 255, 204);
    QTest::newRow("90") << 90 << QColor(204, 255, 206);
    QTest::newRow("100") << 100 << QColor(204, 255, 255);
    QTest::newRow("ponizej zera") << -20 << QColor(255, 205, 204);
    QTest::newRow("ponad 100") << 150 << QColor(204, 255, 255);
}

void TestDokument::kolorProcentu()
{
    QFETCH(int, procent);
    QFETCH(QColor, kolor);
    QCOMPARE(KolorProcentu(procent), kolor);
}

void TestDokument::wyszukiwanieWgId()
{
    XmlDokument d;
    QVERIFY(
        d.WczytajBajty("<L><A/><TI ID=\"2\">a</TI><TI ID=\"02\">b</TI><TI ID=\"2\">c</TI><X N=\"2\"/></L>"));
    const XmlWezel l = d.Korzen();
    QCOMPARE(ZnajdzWezelWgId(l, QStringLiteral("2")).Tekst(), QStringLiteral("a"));
    QCOMPARE(IndeksWezlaWgId(l, QStringLiteral("2")), 1);
    QCOMPARE(IndeksWezlaWgId(l, QStringLiteral("02")), 2);
    QCOMPARE(IndeksWezlaWgId(l, QString()), -1); // a child without attributes is no match
    QVERIFY(ZnajdzWezelWgId(l, QStringLiteral("3")).isNull());
    QVERIFY(ZnajdzWezelWgId(XmlWezel(), QStringLiteral("2")).isNull());
    QCOMPARE(IndeksWezlaWgId(XmlWezel(), QStringLiteral("2")), -1);
    // By another element's ID; an element without one finds nothing.
    QCOMPARE(IndeksWezlaWgIdWezla(l, l.Dziecko(3)), 1);
    QCOMPARE(IndeksWezlaWgIdWezla(l, l.Dziecko(4)), -1);
    QCOMPARE(IndeksWezlaWgIdWezla(l, l.Dziecko(0)), -1);
    QCOMPARE(IndeksWezlaWgIdWezla(XmlWezel(), l.Dziecko(1)), -1);
    QCOMPARE(IndeksWezlaWgIdWezla(l, XmlWezel()), -1);
}

void TestDokument::galazOceniajaca_data()
{
    QTest::addColumn<QString>("galaz");
    QTest::addColumn<QString>("poziom");
    QTest::addColumn<bool>("oceniajaca");
    QTest::newRow("lisc") << "Czytanie"
                          << "1" << true;
    QTest::newRow("poza poziomem") << "Czytanie"
                                   << "2" << false;
    QTest::newRow("podsumowujaca") << "Edukacja polonistyczna"
                                   << "1" << false;
    QTest::newRow("oceniajaca w drugim") << "Edukacja polonistyczna"
                                         << "2" << true;
    QTest::newRow("T bez oczekiwan") << "Edukacja matematyczna"
                                     << "2" << true;
    QTest::newRow("brak poziomu") << "Pisanie"
                                  << "7" << false;
    QTest::newRow("brak galezi") << "Nie ma"
                                 << "1" << false;
}

void TestDokument::galazOceniajaca()
{
    QFETCH(QString, galaz);
    QFETCH(QString, poziom);
    QFETCH(bool, oceniajaca);
    const XmlDokument d = WczytajFiksture(QStringLiteral("schemat.xml"));
    QCOMPARE(GalazOceniajaca(Galaz(d, galaz), poziom), oceniajaca);
}

void TestDokument::listyGalezi()
{
    const XmlDokument d = WczytajFiksture(QStringLiteral("grupa.xml"));
    const XmlWezel polski = Galaz(d, QStringLiteral("Edukacja polonistyczna"));
    QCOMPARE(WezelPTY(polski).Nazwa(), QStringLiteral("PTY"));
    QCOMPARE(WezelGL(polski).Nazwa(), QStringLiteral("GL"));
    QCOMPARE(WezelOCY(polski).Nazwa(), QStringLiteral("OCY"));
    QCOMPARE(WezlyPTY(polski).size(), 2);
    QCOMPARE(WezlyGL(polski).size(), 2);
    QCOMPARE(WezlyGL(polski).at(1).Atrybut(QStringLiteral("NAZWA")), QStringLiteral("Pisanie"));
    QCOMPARE(WezlyOCY(polski).size(), 2);
    QCOMPARE(WezlyOCY(polski).at(0).LiczbaDzieci(), 3);
    QVERIFY(
        WezelOCY(Galaz(WczytajFiksture(QStringLiteral("schemat.xml")), QStringLiteral("Pisanie"))).isNull());
    QVERIFY(WezlyGL(XmlWezel()).isEmpty());
}

void TestDokument::listaZWezla()
{
    const XmlDokument d = WczytajFiksture(QStringLiteral("schemat.xml"));
    ListaTekstow lista;
    lista.Dodaj(QStringLiteral("stare"), TInfo(9, 9));
    WypelnijListeZWezla(d.Korzen().WybierzJeden(QStringLiteral("//PUNKTY")), lista);
    QCOMPARE(lista.Teksty(), (QStringList { "Semestr I", "Semestr II" }));
    QCOMPARE(*lista.Info(0), TInfo(1, 0));
    QCOMPARE(*lista.Info(1), TInfo(2, 0));
    XmlDokument inny;
    QVERIFY(inny.WczytajBajty("<L><TI ID=\"x\">a</TI><TI>b</TI></L>"));
    WypelnijListeZWezla(inny.Korzen(), lista);
    QCOMPARE(*lista.Info(0), TInfo(0, 0));
    QCOMPARE(*lista.Info(1), TInfo(0, 0));
    WypelnijListeZWezla(XmlWezel(), lista);
    QVERIFY(lista.Pusta());
}

void TestDokument::listaOcen()
{
    const XmlDokument d = WczytajFiksture(QStringLiteral("grupa.xml"));
    ListaTekstow lista;
    lista.Dodaj(QStringLiteral("stare"));
    WypelnijListeOcen(d.Korzen().WybierzJeden(QStringLiteral("//OCENY")),
        d.Korzen().WybierzJeden(QStringLiteral("//PUNKTY")), lista);
    QCOMPARE(lista.Teksty(), (QStringList { "Semestr I, ocena śródroczna", "Semestr II, ocena roczna" }));
    QCOMPARE(*lista.Info(0), TInfo(1, 0));
    QCOMPARE(*lista.Info(1), TInfo(2, 0));
}

void TestDokument::listaOcenBezPunktu()
{
    XmlDokument d;
    QVERIFY(d.WczytajBajty("<G><OCENY><OCE ID=\"4\" PT=\"9\" OPIS=\"a\"/><OCE ID=\"x\" PT=\"\" OPIS=\"b\"/>"
                           "<OCE ID=\"5\" PT=\" 2\" OPIS=\"c\"/></OCENY>"
                           "<PUNKTY><TI ID=\"2\">II</TI><TI ID=\"-1\">brak</TI></PUNKTY></G>"));
    ListaTekstow lista;
    WypelnijListeOcen(d.Korzen().Dziecko(0), d.Korzen().Dziecko(1), lista);
    // A PT that names no control point leaves the point's text out; an
    // unreadable PT counts as -1, which a point may carry.
    QCOMPARE(lista.Teksty(), (QStringList { ", a", "brak, b", "II, c" }));
    QCOMPARE(*lista.Info(0), TInfo(4, 0));
    QCOMPARE(*lista.Info(1), TInfo(-1, 0));
}

// The routines that take attributes by name give the same answers whatever
// the order of the attributes in the file.
void TestDokument::atrybutyWInnejKolejnosci()
{
    const XmlDokument d = WczytajFiksture(QStringLiteral("grupa.xml"));
    XmlDokument r = WczytajFiksture(QStringLiteral("grupa.xml"));
    OdwrocAtrybuty(r.Korzen(), true);
    const XmlWezel p = r.Korzen().WybierzJeden(QStringLiteral("//G/PTY/P"));
    QCOMPARE(p.NazwaAtrybutu(0), QStringLiteral("MID"));

    const QList<XmlWezel> galezie = d.Korzen().Wybierz(QStringLiteral("//G"));
    const QList<XmlWezel> odwrocone = r.Korzen().Wybierz(QStringLiteral("//G"));
    QCOMPARE(odwrocone.size(), galezie.size());
    int oceniajacych = 0;
    for (qsizetype i = 0; i < galezie.size(); ++i) {
        for (const QString& poziom : { QStringLiteral("1"), QStringLiteral("2") }) {
            const QString gdzie = galezie.at(i).Atrybut(QStringLiteral("NAZWA")) + QLatin1Char('/') + poziom;
            QVERIFY2(GalazOceniajaca(odwrocone.at(i), poziom) == GalazOceniajaca(galezie.at(i), poziom),
                qPrintable(gdzie));
            QCOMPARE(SredniaWaga(odwrocone.at(i), poziom), SredniaWaga(galezie.at(i), poziom));
            oceniajacych += GalazOceniajaca(galezie.at(i), poziom) ? 1 : 0;
        }
        const XmlWezel pierwszy = WezlyPTY(odwrocone.at(i)).value(0);
        QCOMPARE(IndeksWezlaWgIdWezla(WezelPTY(odwrocone.at(i)), pierwszy), pierwszy ? 0 : -1);
    }
    QVERIFY(oceniajacych > 0);
    QCOMPARE(SredniaWaga(Galaz(r, QStringLiteral("Edukacja polonistyczna")), QStringLiteral("1")),
        SredniaWaga(Galaz(d, QStringLiteral("Edukacja polonistyczna")), QStringLiteral("1")));

    const auto oceny = [](const XmlDokument& dokument) {
        ListaTekstow lista;
        WypelnijListeOcen(dokument.Korzen().WybierzJeden(QStringLiteral("//OCENY")),
            dokument.Korzen().WybierzJeden(QStringLiteral("//PUNKTY")), lista);
        QList<int> id;
        for (int i = 0; i < lista.Liczba(); ++i)
            id << lista.Info(i)->Id;
        return std::pair { lista.Teksty(), id };
    };
    QCOMPARE(oceny(r), oceny(d));
}

void TestDokument::drzewoOcen()
{
    QVERIFY(OdswiezacDrzewoOcen(0, 0));
    QVERIFY(!OdswiezacDrzewoOcen(-1, 2));
    QVERIFY(!OdswiezacDrzewoOcen(1, -1));
}

void TestDokument::dopasowanieCombo()
{
    QString tekst = QStringLiteral("kraków");
    QCOMPARE(DopasujTekstCombo(
                 tekst, { QStringLiteral("Gdańsk"), QStringLiteral("Kraków"), QStringLiteral("KRAKÓW") }),
        1);
    QCOMPARE(tekst, QStringLiteral("Kraków"));
    tekst = QStringLiteral("Łódź");
    QCOMPARE(DopasujTekstCombo(tekst, { QStringLiteral("ŁÓDŹ") }), 1);
    QCOMPARE(tekst, QStringLiteral("ŁÓDŹ"));
    tekst = QStringLiteral("Krakow");
    QCOMPARE(DopasujTekstCombo(tekst, { QStringLiteral("Kraków") }), 0);
    QCOMPARE(tekst, QStringLiteral("Krakow"));
    QCOMPARE(DopasujTekstCombo(tekst, {}), 0);
}

void TestDokument::teksty_data()
{
    QTest::addColumn<QString>("funkcja");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("wynik");
    QTest::newRow("br crlf") << "ZamienNaBr"
                             << "a\r\nb\rc\nd\n\re"
                             << "a<BR/>b<br/>c<br/>d<br/><br/>e";
    QTest::newRow("br pusty") << "ZamienNaBr"
                              << ""
                              << "";
    QTest::newRow("crlf z br") << "ZamienBrNaCrLf"
                               << "a<br/>b<br>c<BR>d<BR/>e&nbsp;f"
                               << "a\r\nb\r\nc\r\nd\r\ne f";
    QTest::newRow("crlf inne formy") << "ZamienBrNaCrLf"
                                     << "a<Br>b<br />c<BR >"
                                     << "a<Br>b<br />c<BR >";
    QTest::newRow("lf") << "ZamienLfNaCrLf"
                        << "a\nb\r\nc"
                        << "a\r\nb\r\r\nc";
    QTest::newRow("lf bez") << "ZamienLfNaCrLf"
                            << "a\rb"
                            << "a\rb";
    QTest::newRow("prefiks") << "UsunPrefiks"
                             << "T:Czyta."
                             << "Czyta.";
    QTest::newRow("prefiks sam") << "UsunPrefiks"
                                 << "T:"
                                 << "";
    QTest::newRow("prefiks krotki") << "UsunPrefiks"
                                    << "T"
                                    << "";
    QTest::newRow("prefiks trzy") << "UsunPrefiks"
                                  << "T:a"
                                  << "a";
}

void TestDokument::teksty()
{
    QFETCH(QString, funkcja);
    QFETCH(QString, tekst);
    QFETCH(QString, wynik);
    if (funkcja == QLatin1String("ZamienNaBr"))
        QCOMPARE(ZamienNaBr(tekst), wynik);
    else if (funkcja == QLatin1String("ZamienBrNaCrLf"))
        QCOMPARE(ZamienBrNaCrLf(tekst), wynik);
    else if (funkcja == QLatin1String("ZamienLfNaCrLf"))
        QCOMPARE(ZamienLfNaCrLf(tekst), wynik);
    else
        QCOMPARE(UsunPrefiks(tekst), wynik);
}

void TestDokument::podzial_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QStringList>("czesci");
    QTest::newRow("pusty na koncu") << "a/b/" << QStringList { "a", "b", "" };
    QTest::newRow("bez ukosnika") << "abc" << QStringList { "abc" };
    QTest::newRow("pusty") << "" << QStringList { "" };
    QTest::newRow("na poczatku") << "/a//b" << QStringList { "", "a", "", "b" };
}

void TestDokument::podzial()
{
    QFETCH(QString, tekst);
    QFETCH(QStringList, czesci);
    QCOMPARE(PodzielWgUkosnika(tekst), czesci);
}

void TestDokument::daty()
{
    QCOMPARE(DataSlownie(QDate(2005, 3, 7)), QStringLiteral("7 marca 2005"));
    QCOMPARE(DataSlownie(QDate(1999, 9, 30)), QStringLiteral("30 września 1999"));
    QCOMPARE(DataSlownie(QDate(2010, 10, 1)), QStringLiteral("1 października 2010"));
    QCOMPARE(DataSlownie(QDate()), QString());
    int r = 0, m = 0, d = 0;
    RozbierzDate(QStringLiteral("2005-03-07"), r, m, d);
    QCOMPARE(QList<int>({ r, m, d }), QList<int>({ 2005, 3, 7 }));
    RozbierzDate(QStringLiteral("rok-mm-dd"), r, m, d);
    QCOMPARE(QList<int>({ r, m, d }), QList<int>({ 1000, 1, 1 }));
    RozbierzDate(QString(), r, m, d);
    QCOMPARE(QList<int>({ r, m, d }), QList<int>({ 1000, 1, 1 }));
    QCOMPARE(FormatujDate(2005, 3, 7), QStringLiteral("2005-03-07"));
}

void TestDokument::poprawnaData_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("poprawna");
    QTest::newRow("przestepny") << "2004-02-29" << true;
    QTest::newRow("po 2050") << "2100-02-29" << false;
    QTest::newRow("1900 nieprzestepny") << "1900-02-29" << false;
    QTest::newRow("2000 przestepny") << "2000-02-29" << true;
    QTest::newRow("31 kwietnia") << "2005-04-31" << false;
    QTest::newRow("31 grudnia") << "2050-12-31" << true;
    QTest::newRow("1899") << "1899-12-31" << false;
    QTest::newRow("miesiac 13") << "2005-13-01" << false;
    QTest::newRow("dzien 0") << "2005-01-00" << false;
    QTest::newRow("28 lutego") << "2005-02-28" << true;
    QTest::newRow("29 lutego") << "2005-02-29" << false;
    QTest::newRow("pusty") << "" << false;
}

void TestDokument::poprawnaData()
{
    QFETCH(QString, tekst);
    QFETCH(bool, poprawna);
    QCOMPARE(PoprawnaData(tekst), poprawna);
}

TERVINA_TEST_MAIN(TestDokument)
#include "tst_dokument.moc"
