// The program's own certificate and sheet templates: they open as
// templates without a word, the template list reads their attributes, the
// certificate lies where the default setting looks, every field that takes
// a pupil's data or an assessment is filled for a pupil with full data, and
// the files are what their content tables give.

#include "../documents/klasatestowa.h"
#include "miejscownikitestowe.h"
#include "szablonyprogramu.h"
#include "testsrodowisko.h"

#include "core/pliki/kontenery.h"
#include "core/program/ustawienia.h"
#include "core/xml/dtd.h"
#include "documents/raporty/budowaraportu.h"
#include "documents/raporty/dokumentraportu.h"
#include "documents/raporty/otwartyraport.h"
#include "documents/szablony/listaszablonow.h"
#include "documents/szablony/szablon.h"
#include "documents/szablony/typypol.h"
#include "documents/szablony/wypelnianiepol.h"

#include <QTemporaryDir>
#include <set>

namespace {

// The types whose value the program writes itself, from the pupil's data
// or the assigned branches, for a document with a birthplace field in the
// nominative.
const std::set<int> TypyWypelniane { TypyPol::ImionaNazwisko, TypyPol::Wojewodztwo, TypyPol::NumerSwiadectwa,
    TypyPol::Pesel, TypyPol::MiejsceUrodzenia, TypyPol::DataUrodzenia, TypyPol::Zachowanie,
    TypyPol::ZajeciaObowiazkowe, TypyPol::ZajeciaDodatkowe };

std::set<int> TypyPolDanych(const XmlDokument& dokument)
{
    std::set<int> typy;
    for (const XmlWezel& field : dokument.Korzen().Wybierz(QStringLiteral("//VARIABLE/FIELD")))
        typy.insert(TypPola(field));
    return typy;
}

// Every field and graphic has its one layout, every page its number.
QString UsterkaUkladow(const XmlDokument& dokument)
{
    const int ukladow = Wezly(dokument).Uklady.LiczbaDzieci();
    for (const XmlWezel& element : dokument.Korzen().Wybierz(QStringLiteral("//FIELD | //GRAPH")))
        if (element.LiczbaDzieci() != ukladow)
            return QString::fromUtf8(element.Xml());
    const QList<XmlWezel> strony = Wezly(dokument).Strony.Dzieci();
    for (const XmlWezel& page : strony)
        if (page.Atrybut(QStringLiteral("number")) != QString::number(page.Pozycja() + 1))
            return QString::fromUtf8(page.Xml());
    return {};
}

// The assignment for the fixture's tree (Szkoła, Edukacja polonistyczna,
// Czytanie, Pisanie, Edukacja matematyczna): each descriptive field gets a
// branch in which the first pupil chose a phrase.
const QString Przydzial = TekstPrzydzialu({ 0, 2, 1, 4, 2 });

} // namespace

class TestSzablony : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void szablony_data();
    void otwieraSieBezKomunikatu_data() { szablony_data(); }
    void otwieraSieBezKomunikatu();
    void atrybutyNaLiscie_data() { szablony_data(); }
    void atrybutyNaLiscie();
    void wypelniaSie_data() { szablony_data(); }
    void wypelniaSie();
    void domyslnySzablonSwiadectwa();
    void plikiZgodneZTresciami_data() { szablony_data(); }
    void plikiZgodneZTresciami();
};

void TestSzablony::szablony_data() { WierszeSzablonowProgramu(); }

void TestSzablony::otwieraSieBezKomunikatu()
{
    QFETCH(int, pozycja);
    KomunikatyTestowe komunikaty;
    XmlDokument szablon;
    QVERIFY(WczytajKontenerSzablonu(szablon, PlikSzablonu(pozycja)));
    QVERIFY(SprawdzDtd(szablon, RodzajSzablonu::Szablon, false));
    QCOMPARE(UsterkaUkladow(szablon), QString());
    const XmlWezel document = Wezly(szablon).Dokument;
    QCOMPARE(document.Atrybut(QStringLiteral("width")), QStringLiteral("210"));
    QCOMPARE(document.Atrybut(QStringLiteral("height")), QStringLiteral("297"));
    QCOMPARE(UkladyPelne(szablon).size(), 1);
    XmlDokument dokument;
    QVERIFY(WczytajSzablon(dokument, PlikSzablonu(pozycja)));
    QCOMPARE(komunikaty.WezBledy(), QStringList());
}

void TestSzablony::atrybutyNaLiscie()
{
    QFETCH(int, pozycja);
    Program().KatalogWspolny = KatalogDanych();
    const QList<WierszSzablonu> wiersze = WierszeSzablonow(KatalogSzablonow(pozycja == 0), {});
    QCOMPARE(wiersze.size(), 1);
    QCOMPARE(wiersze.at(0).symbol + QStringLiteral(".szablon"),
        QString::fromUtf8(TabelaSzablonu(pozycja).nazwaPliku));
    for (int i = 0; i < LiczbaAtrybutowSzablonu; ++i) {
        QVERIFY(!wiersze.at(0).atrybuty.at(size_t(i)).isEmpty());
        QCOMPARE(
            wiersze.at(0).atrybuty.at(size_t(i)), QString::fromUtf8(TabelaSzablonu(pozycja).atrybuty[i]));
    }
}

// Made for the fixture's class and filled for its first pupil, given a
// register number and a PESEL, every field the program fills holds text on
// every page; and each of those types has a field.
void TestSzablony::wypelniaSie()
{
    QFETCH(int, pozycja);
    KlasaTestowa g;
    XmlWezel jan = g.stan.WezelOSOBY.Dziecko(0);
    jan.UstawAtrybut(QStringLiteral("NR"), QStringLiteral("12/2024"));
    jan.UstawAtrybut(QStringLiteral("PE"), QStringLiteral("17250412345"));
    WypelnijMiejscowniki({ QStringLiteral("Kraków > Krakowie"), QStringLiteral("Wrocław > Wrocławiu") });
    QVERIFY(NowyRaportDokument(g.stan, 0, TypRaportuDokumentu(pozycja == 0, PlikSzablonu(pozycja), QString()),
        PlikSzablonu(pozycja), nullptr));
    RekordOtwartegoRaportu(g.stan).UstawAtrybut(QStringLiteral("AKT"), Przydzial);
    WypelnijSzablony(g.stan, KontekstRozwijaniaGrupy(g.stan, nullptr));
    const XmlDokument& dokument = g.stan.DokumentSwiadectwa;
    QVERIFY(SprawdzDtd(dokument, RodzajSzablonu::Dokument, true));
    const std::set<int> typy = TypyPolDanych(dokument);
    for (int typ : TypyWypelniane)
        QVERIFY2(typy.count(typ), qPrintable(NazwaPolaDokumentu(typ)));
    const XmlWezel osoby = Wezly(dokument).Osoby;
    for (const XmlWezel& field : dokument.Korzen().Wybierz(QStringLiteral("//VARIABLE/FIELD")))
        if (TypyWypelniane.count(TypPola(field)))
            QVERIFY2(!WartoscPola(osoby, 0, field).Tekst().trimmed().isEmpty(),
                qPrintable(field.Atrybut(QStringLiteral("content"))));
}

// A fresh program's setting names the shipped certificate.
void TestSzablony::domyslnySzablonSwiadectwa()
{
    QTemporaryDir uzytkownik;
    const Ustawienia ustawienia(uzytkownik.path() + QLatin1Char('/'), KatalogDanych());
    QCOMPARE(ustawienia.DomyslnySzablon(), PlikSzablonu(0));
}

void TestSzablony::plikiZgodneZTresciami()
{
    QFETCH(int, pozycja);
    QTemporaryDir katalog;
    QVERIFY(ZapiszSzablony(katalog.path() + QLatin1Char('/')));
    XmlDokument zapisany;
    XmlDokument nowy;
    QVERIFY(WczytajKontenerSzablonu(zapisany, PlikSzablonu(pozycja)));
    QVERIFY(WczytajKontenerSzablonu(
        nowy, katalog.path() + QLatin1Char('/') + SciezkaSzablonu(TabelaSzablonu(pozycja))));
    QVERIFY2(zapisany.Xml() == nowy.Xml(),
        qPrintable(PlikSzablonu(pozycja) + QStringLiteral(" differs from its tables")));
}

TERVINA_TEST_MAIN(TestSzablony)
#include "tst_szablony.moc"
