#include "testsrodowisko.h"

#include "core/wydruk/stronahtml.h"
#include "core/xml/dokument.h"
#include "fikstury.h"
#include "schema/raportschematu.h"
#include "schema/rozwijanieogolne.h"
#include "schema/schemat.h"
#include "schema/stanschematu.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// Marks every text it expands with the form asked for, and with a "<" of
// its own, so the tests see that expanded texts are escaped too.
class RozwijanieZnaczace final : public RozwijanieOgolne {
public:
    QString Rozwin(const XmlWezel&, const QString& szablon, bool meski, bool, bool&) const override
    {
        return (meski ? u"<m>"_s : u"<k>"_s) + szablon;
    }
    // The reports never address the assessed person.
    QString RozwinDoOsoby(const XmlWezel&, const QString&, bool, bool&) const override { return u"<do>"_s; }
};

const RozwijanieZnaczace rozwijanie;

// The report fixture in the state, with the expander and scale "1".
void UstawStanRaportu(StanSchematu& stan)
{
    stan.DokumentSchematu = WczytajFiksture(u"schemat_raport.xml"_s);
    stan.Rozwijanie = &rozwijanie;
    stan.WybierzSkale(u"1"_s);
}

QByteArray Wzorzec(const QString& nazwa)
{
    QFile plik(DaneTestowe(nazwa));
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

// The page the export writes.
QByteArray Strona(const QString& raport)
{
    NaglowekStrony naglowek;
    naglowek.tytul1 = u"Tytuł"_s;
    naglowek.tytul2 = u"Podtytuł"_s;
    naglowek.czcionka = u"Arial"_s;
    naglowek.rozmiar = 10;
    naglowek.regulaLi = false;
    return StronaTekstu(naglowek, raport);
}

XmlWezel Galaz(const XmlDokument& schemat, const QList<int>& sciezka)
{
    XmlWezel galaz = WezelKorzenia(schemat);
    for (const int i : sciezka)
        galaz = WezlyGL(galaz).value(i);
    return galaz;
}

} // namespace

class TestRaportSchematu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stronaRaportu_data();
    void stronaRaportu();
    void postepIBiezacaSkala();
    void nowySchemat();
    void galazBezSkali();
    void braki_data();
    void braki();
};

void TestRaportSchematu::stronaRaportu_data()
{
    QTest::addColumn<QString>("poziom");
    QTest::addColumn<bool>("struktura");
    QTest::addColumn<QString>("wzorzec");
    QTest::newRow("wszystkie poziomy ze struktura") << WszystkiePoziomy << true << u"raport_schematu.html"_s;
    QTest::newRow("jeden poziom") << u"1"_s << false << u"raport_poziomu.html"_s;
}

void TestRaportSchematu::stronaRaportu()
{
    QFETCH(QString, poziom);
    QFETCH(bool, struktura);
    QFETCH(QString, wzorzec);
    StanSchematu stan;
    UstawStanRaportu(stan);
    const QByteArray oczekiwana = Wzorzec(wzorzec);
    QVERIFY(!oczekiwana.isEmpty());
    QCOMPARE(Strona(HtmlSchematu(stan, poziom, struktura)), oczekiwana);
}

void TestRaportSchematu::postepIBiezacaSkala()
{
    StanSchematu stan;
    UstawStanRaportu(stan);
    // The current scale comes back whole after the report went through the
    // schema's scales, also one whose id the schema has no scale for.
    stan.BiezacaSkala = SkalaSchematu();
    stan.BiezacaSkala.id = u"7"_s;
    stan.BiezacaSkala.stopnie.Dodaj(u"własny"_s, TInfo(0, 100));
    QList<int> postep;
    HtmlSchematu(stan, WszystkiePoziomy, false, [&](int procent) { postep << procent; });
    QCOMPARE(postep, (QList<int> { 0, 50 }));
    QCOMPARE(stan.BiezacaSkala.id, u"7"_s);
    QVERIFY(!stan.BiezacaSkala.element);
    QCOMPARE(stan.BiezacaSkala.stopnie.Teksty(), QStringList { u"własny"_s });
}

void TestRaportSchematu::nowySchemat()
{
    StanSchematu stan;
    stan.DokumentSchematu = NowySchemat(QDate(2024, 3, 5));
    const QString raport = HtmlSchematu(stan, WszystkiePoziomy, true);
    QVERIFY(raport.contains(u"<p><b>Struktura schematu:</b></p><p> Schemat</p><p><br/><br/></p>"
                            "<p><br/></p><p><b> Schemat</b></p><blockquote></blockquote>\r\n"_s));
    QCOMPARE(raport.count(u"     "_s), 3);
}

void TestRaportSchematu::galazBezSkali()
{
    // "Czytanie" names a scale the schema has not; the branches after it on
    // the schema's own scale still print their points and degrees.
    StanSchematu stan;
    UstawStanRaportu(stan);
    XmlWezel czytanie = PPoziomu(Galaz(stan.DokumentSchematu, { 0, 0 }), u"1"_s);
    czytanie.UstawAtrybut(u"SO"_s, u"9"_s);
    const QString raport = HtmlSchematu(stan, WszystkiePoziomy, false);
    // The scale's name, points and degrees belong to no scale here.
    QVERIFY(raport.contains(u"<b>1.1. Czytanie €ł</b></p><blockquote><p><b>Klasa &lt;1&gt;</b> - <i>gałąź "
                            "oceniająca</i></p><blockquote><i>Oczekiwania: </i>"_s));
    QVERIFY(raport.contains(u"<p>&lt;m&gt;czyta Ж<blockquote>"_s));
    // The next ones are on the scale again, its points on its range 0 to 6.
    QVERIFY(
        raport.contains(u"<b>1.2. Pisanie</b></p><blockquote><p><b>Klasa &lt;1&gt;</b> - <i>gałąź "
                        "oceniająca</i></p><blockquote><i>Skala ocen: </i>Skala &lt;s&gt;</blockquote>"_s));
    QVERIFY(raport.contains(u"<p>&lt;m&gt;liczy (3,0 pkt. - dobrze)</p>"_s));
}

void TestRaportSchematu::braki_data()
{
    const auto czerwony = [](const QString& tekst) {
        return u"<P><B><font color=\"#ff0000\">"_s + tekst + u"</font></B></P>"_s;
    };
    const QString klasa = u"<P><BR/></P><P><B>Klasa &lt;1&gt;</B>"_s;
    QTest::addColumn<QList<int>>("sciezka");
    QTest::addColumn<QString>("raport");
    QTest::newRow("bez oczekiwan i wyrazen")
        << QList<int> { 0, 1 }
        << u"<P><B>Pisanie</B></P>"_s + klasa + u"</P>"_s + czerwony(u"Nie określono oczekiwań!"_s)
            + czerwony(u"Brak wyrażeń oceniających!"_s) + u"<P><BR/></P>"_s + czerwony(u"Liczba braków: 2"_s);
    QTest::newRow("oceniajaca bez brakow") << QList<int> { 0, 0 }
                                           << u"<P><B>Czytanie €ł</B></P>"_s + klasa
            + u"</P><P>&lt;m&gt;Czyta &amp; rozumie</P><P><BR/></P><P>Liczba braków: 0</P>"_s;
    QTest::newRow("podsumowujaca") << QList<int> { 0 }
                                   << u"<P><B>&lt;b&gt;X&lt;/b&gt;&amp;&lt;script&gt;</B></P>"_s + klasa
            + u" (gałąź podsumowująca)</P><P>&lt;m&gt;Czyta &amp; rozumie&lt;m&gt;</P>"_s
              u"<P><BR/></P><P>Liczba braków: 0</P>"_s;
}

void TestRaportSchematu::braki()
{
    QFETCH(QList<int>, sciezka);
    QFETCH(QString, raport);
    StanSchematu stan;
    UstawStanRaportu(stan);
    QCOMPARE(HtmlBrakow(stan, Galaz(stan.DokumentSchematu, sciezka)), raport);
}

TERVINA_TEST_MAIN(TestRaportSchematu)
#include "tst_raportschematu.moc"
