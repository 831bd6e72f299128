// The example schema and group that the program copies on its first run:
// they open through the program's loaders without a word, carry everything
// a teacher is to see in them, read as finished sentences for every pupil
// and both designations, are what their content tables give, and are
// installed with the program.

#include "budowaprzykladow.h"
#include "fikstury.h"
#include "plikitestowe.h"
#include "testsrodowisko.h"

#include "core/pliki/kontenery.h"
#include "core/program/budowa.h"
#include "core/program/ustawienia.h"
#include "core/slowniki/slowniki.h"
#include "core/wspolne/teksty.h"
#include "core/xml/dokument.h"
#include "core/xml/dtd.h"
#include "documents/raporty/otwartyraport.h"
#include "group/grupa.h"
#include "group/osoby/daneosobowe.h"
#include "group/raporty.h"
#include "group/rozwijanie/rozwijanie.h"
#include "schema/schemat.h"
#include "schema/wyrazenia.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <set>

namespace {

QString KatalogPrzykladow() { return QString::fromUtf8(TERVINA_DATA_DIR) + QStringLiteral("/Przykłady/"); }
QString PlikSchematu() { return QString::fromUtf8(TrescPrzykladowegoSchematu().nazwaPliku); }
QString PlikGrupy() { return QString::fromUtf8(TrescPrzykladowejGrupy().nazwaPliku); }
// The nominatives of the group's birthplaces, which its certificates show.
QString PlikMiejscownikow() { return QStringLiteral("Miejscowniki.slo"); }

XmlDokument WczytanySchemat()
{
    XmlDokument dokument;
    WczytajSchemat(KatalogPrzykladow() + PlikSchematu(), dokument);
    return dokument;
}

XmlDokument WczytanaGrupa()
{
    XmlDokument dokument;
    bool przekonwertowany = false;
    WczytajGrupe(KatalogPrzykladow() + PlikGrupy(), dokument, przekonwertowany);
    return dokument;
}

QList<XmlWezel> Galezie(const XmlDokument& dokument) { return Galezie(WezelKorzenia(dokument)); }

// The texts a teacher wrote for a pupil: comments and expectations of his
// own.
void TekstyOsob(const XmlWezel& galaz, QStringList& szablony)
{
    for (const XmlWezel& oc : WezlyOCY(galaz))
        for (const XmlWezel& os : oc.Dzieci())
            if (os.Tekst().startsWith(QLatin1String("T:")))
                szablony << UsunPrefiks(os.Tekst());
}

// Every text a teacher wrote into the schema (expectations, phrases and
// their recommendations) and, in a group, for the pupils.
QStringList Szablony(const XmlDokument& dokument)
{
    QStringList szablony;
    for (const XmlWezel& galaz : Galezie(dokument)) {
        TekstyOsob(galaz, szablony);
        for (const XmlWezel& p : WezlyPTY(galaz)) {
            if (p.Atrybut(QStringLiteral("OST")) != QLatin1String("N"))
                szablony << UsunPrefiks(p.Atrybut(QStringLiteral("OST")));
            for (const XmlWezel& wyrazenie : p.Dzieci()) {
                szablony << wyrazenie.Tekst();
                if (!wyrazenie.Atrybut(QStringLiteral("T1")).isEmpty())
                    szablony << wyrazenie.Atrybut(QStringLiteral("T1"));
            }
        }
    }
    return szablony;
}

// A finished sentence: no syntax error, no placeholder, marker or group
// left over.
QString Usterka(const QString& tekst)
{
    if (tekst.contains(WynikBleduSkladni()))
        return QStringLiteral("błąd składni");
    static const QRegularExpression resztki(QStringLiteral("[#~\\[\\]{}/]|\\$@"));
    if (tekst.contains(resztki))
        return QStringLiteral("pozostałość znaczników");
    if (!tekst.endsWith(QLatin1String(". ")) || tekst.size() < 10)
        return QStringLiteral("niepełne zdanie");
    return {};
}

// The global dictionaries emptied, as a fresh program has them.
void OproznijSlowniki()
{
    QTemporaryDir pusty;
    WczytajSlowniki(pusty.path() + QLatin1Char('/'));
}

} // namespace

class TestPrzyklady : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void otwieraSieBezKomunikatu();
    void schematPelny();
    void znacznikiSchematu_data();
    void znacznikiSchematu();
    void grupaPelna();
    void raportGrupy();
    void rozwijanieOgolne_data();
    void rozwijanieOgolne();
    void rozwijanieDlaUczniow_data();
    void rozwijanieDlaUczniow();
    void plikiZgodneZTresciami();
    void instalacja();
};

void TestPrzyklady::otwieraSieBezKomunikatu()
{
    KomunikatyTestowe komunikaty;
    XmlDokument schemat;
    QVERIFY(WczytajSchemat(KatalogPrzykladow() + PlikSchematu(), schemat));
    QVERIFY(SprawdzSekcjeDokumentu(schemat, false));
    QCOMPARE(TKontrolerDokumentu().SprawdzDokument(schemat), QString());
    XmlDokument grupa;
    bool przekonwertowany = true;
    QVERIFY(WczytajGrupe(KatalogPrzykladow() + PlikGrupy(), grupa, przekonwertowany));
    QVERIFY(!przekonwertowany);
    QVERIFY(SprawdzSekcjeDokumentu(grupa, true));
    QVERIFY(SprawdzGrupe(grupa, przekonwertowany));
    QCOMPARE(komunikaty.WezBledy(), QStringList());
    QCOMPARE(komunikaty.WezInformacje(), QStringList());
}

void TestPrzyklady::schematPelny()
{
    const XmlDokument schemat = WczytanySchemat();
    const XmlWezel info = WezelInfo(schemat);
    QVERIFY(!info.Dziecko(QStringLiteral("AUTORZY")).Tekst().isEmpty());
    QVERIFY(info.Dziecko(QStringLiteral("KOMENTARZ")).Tekst().size() > 100);
    QCOMPARE(WezelPunkty(schemat).LiczbaDzieci(), 3);
    QCOMPARE(WezelSkale(schemat).LiczbaDzieci(), 2);
    QCOMPARE(WezelSkale(schemat).Dziecko(0).Atrybut(QStringLiteral("NAZWA")),
        QStringLiteral("Trójstopniowa skala naturalna"));
    for (const XmlWezel& okreslenie : WezelListy(schemat).Dziecko(QStringLiteral("OCENIANI")).Dzieci())
        for (int i = 0; i < okreslenie.LiczbaAtrybutow(); ++i)
            QVERIFY(!okreslenie.AtrybutNr(i).isEmpty());
    const QList<XmlWezel> obszary = WezlyGL(WezelKorzenia(schemat));
    QCOMPARE(obszary.size(), 9);
    for (const XmlWezel& obszar : obszary)
        QVERIFY2(WezlyGL(obszar).size() >= 2, qPrintable(obszar.Atrybut(QStringLiteral("NAZWA"))));
    // Each assessing branch expects what suits each level, and offers
    // phrases of at least three degrees there, with a recommendation for a
    // pupil who needs one.
    for (const XmlWezel& galaz : Galezie(schemat)) {
        const QByteArray nazwa = galaz.Atrybut(QStringLiteral("NAZWA")).toUtf8();
        QSet<QString> oczekiwania;
        for (const XmlWezel& p : WezlyPTY(galaz)) {
            if (p.Atrybut(QStringLiteral("OST")) == QLatin1String("N"))
                continue;
            oczekiwania.insert(p.Atrybut(QStringLiteral("OST")));
            QVERIFY2(p.Atrybut(QStringLiteral("OST")).size() > 20, nazwa.constData());
            const SkalaSchematu skala = WczytajSkale(WezelSkale(schemat), p.Atrybut(QStringLiteral("SO")));
            QVERIFY(skala.element);
            std::set<int> stopnie;
            bool zalecenie = false;
            for (const XmlWezel& wyrazenie : p.Dzieci()) {
                stopnie.insert(StopienSkali(PunktyWyrazeniaWezla(wyrazenie), skala.stopnie));
                zalecenie = zalecenie || !wyrazenie.Atrybut(QStringLiteral("T1")).isEmpty();
            }
            QVERIFY2(stopnie.size() >= 3, nazwa.constData());
            QVERIFY2(zalecenie, nazwa.constData());
        }
        QVERIFY2(oczekiwania.isEmpty() || oczekiwania.size() == WezlyPTY(galaz).size(), nazwa.constData());
    }
}

void TestPrzyklady::znacznikiSchematu_data()
{
    QTest::addColumn<QString>("wzorzec");
    QTest::newRow("dopełniacz") << QStringLiteral("#D");
    QTest::newRow("celownik") << QStringLiteral("#C");
    QTest::newRow("biernik") << QStringLiteral("#B");
    QTest::newRow("dwa warianty") << QStringLiteral("\\[[^/\\]]+/[^/\\]]+\\]");
    QTest::newRow("cztery warianty") << QStringLiteral("\\[[^/\\]]+(/[^/\\]]+){3}\\]");
    QTest::newRow("tylko do osoby") << QStringLiteral("\\{[^}]+\\}");
    QTest::newRow("część pusta") << QStringLiteral("[\\[/]_[/\\]]");
}

// Every feature of the expander shows in some real text of the schema.
void TestPrzyklady::znacznikiSchematu()
{
    QFETCH(QString, wzorzec);
    const QRegularExpression znacznik(wzorzec);
    QVERIFY(!Szablony(WczytanySchemat()).filter(znacznik).isEmpty());
}

void TestPrzyklady::grupaPelna()
{
    const XmlDokument grupa = WczytanaGrupa();
    const QList<XmlWezel> osoby = WezelOsob(grupa).Dzieci();
    QVERIFY(osoby.size() >= 18);
    QSet<QString> pesele;
    for (const XmlWezel& osoba : osoby) {
        const QString pesel = osoba.Atrybut(QStringLiteral("PE"));
        const QString data = osoba.Atrybut(QStringLiteral("DU"));
        const QByteArray nazwisko = osoba.Atrybut(QStringLiteral("NA")).toUtf8();
        QVERIFY2(SprawdzDateUrodzenia(data), nazwisko.constData());
        QVERIFY2(PoprawnyPESEL(pesel), nazwisko.constData());
        QVERIFY2(PESELZgodnyZDataUrodzenia(pesel, data), nazwisko.constData());
        QVERIFY2(PESELZgodnyZPlcia(pesel, osoba.Atrybut(QStringLiteral("PL")) == QLatin1String("M") ? 0 : 1),
            nazwisko.constData());
        pesele.insert(pesel);
        for (const char* przypadek : { "NA", "ND", "NC", "NB", "NN", "NS", "NW" })
            QVERIFY2(!osoba.Atrybut(QLatin1String(przypadek)).isEmpty(), nazwisko.constData());
        QVERIFY(ZnajdzWezelWgId(WezelImionPliku(grupa), osoba.Atrybut(QStringLiteral("I1"))));
        QVERIFY(ZnajdzWezelWgId(WezelMiejscowosciPliku(grupa), osoba.Atrybut(QStringLiteral("MU"))));
    }
    QCOMPARE(pesele.size(), osoby.size());
    QVERIFY(Szablony(grupa).size() > Szablony(WczytanySchemat()).size());
    QVERIFY(!WezelGrupy(grupa).Dziecko(QStringLiteral("NOTATKI")).Tekst().isEmpty());
    // Every pupil has a choice in every assessing branch of every assessment.
    const QList<XmlWezel> oceny = WezelOcen(grupa).Dzieci();
    QVERIFY(!oceny.isEmpty() && oceny.size() <= 2);
    for (int a = 0; a < oceny.size(); ++a) {
        const QString poziom = oceny.at(a).Atrybut(QStringLiteral("PT"));
        for (const XmlWezel& galaz : Galezie(grupa)) {
            if (!GalazOceniajaca(galaz, poziom))
                continue;
            for (int p = 0; p < osoby.size(); ++p)
                QVERIFY(!OcenaOsoby(galaz, a, p).Atrybut(QStringLiteral("WYR")).isEmpty());
        }
    }
}

// The last assessment holds a text report made for the whole group, up to
// date for every pupil, with a finished text about each of them.
void TestPrzyklady::raportGrupy()
{
    const XmlDokument grupa = WczytanaGrupa();
    const XmlWezel rap = WezelOcen(grupa).OstatnieDziecko().Dziecko(QStringLiteral("RAP"));
    QVERIFY(rap);
    QVERIFY(CzyRaportTekstowy(rap.Atrybut(QStringLiteral("TYP"))));
    const int liczbaOsob = WezelOsob(grupa).LiczbaDzieci();
    QCOMPARE(rap.Atrybut(QStringLiteral("AKT")), QString(liczbaOsob, QLatin1Char('T')));
    XmlDokument raport;
    QVERIFY(CzytajDokumentRekordu(rap, raport));
    const QList<XmlWezel> teksty = raport.Korzen().Dzieci();
    QCOMPARE(teksty.size(), liczbaOsob);
    for (int i = 0; i < liczbaOsob; ++i) {
        const XmlWezel osoba = WezelOsob(grupa).Dziecko(i);
        QCOMPARE(teksty.at(i).Atrybut(QStringLiteral("ID")), osoba.Atrybut(QStringLiteral("ID")));
        const QString tekst = teksty.at(i).Tekst();
        QVERIFY(tekst.contains(osoba.Atrybut(QStringLiteral("NA"))));
        QVERIFY(!tekst.contains(WynikBleduSkladni()));
        QVERIFY(!tekst.contains(QLatin1Char('#')));
        QVERIFY(tekst.size() > 300);
    }
}

void TestPrzyklady::rozwijanieOgolne_data()
{
    QTest::addColumn<bool>("schematu"); // the schema window's rules, else the group window's
    QTest::addColumn<bool>("meski");
    QTest::addColumn<bool>("doOsoby");
    for (const bool schematu : { false, true }) {
        const char* okno = schematu ? "schematu" : "grupy";
        QTest::addRow("%s, o uczniu", okno) << schematu << true << false;
        QTest::addRow("%s, o uczennicy", okno) << schematu << false << false;
        QTest::addRow("%s, do ucznia", okno) << schematu << true << true;
        QTest::addRow("%s, do uczennicy", okno) << schematu << false << true;
    }
}

// Every text of the schema reads as a sentence with the general
// designation, in every window that shows it that way.
void TestPrzyklady::rozwijanieOgolne()
{
    QFETCH(bool, schematu);
    QFETCH(bool, meski);
    QFETCH(bool, doOsoby);
    KomunikatyTestowe komunikaty;
    const XmlDokument schemat = WczytanySchemat();
    KontekstRozwijania kontekst;
    kontekst.oceniani = WezelListy(schemat).Dziecko(QStringLiteral("OCENIANI"));
    for (const QString& szablon : Szablony(schemat)) {
        bool pominiecie = false;
        const QString tekst
            = RozwinWyrazenieOgolne(kontekst, schematu ? OknoRozwijania::Schematu : OknoRozwijania::Grupy,
                szablon, meski, doOsoby, true, pominiecie);
        const QString usterka = Usterka(tekst);
        QVERIFY2(usterka.isEmpty(), qPrintable(usterka + QStringLiteral(": ") + tekst));
    }
}

void TestPrzyklady::rozwijanieDlaUczniow_data()
{
    QTest::addColumn<bool>("doOsoby");
    QTest::newRow("o uczniach") << false;
    QTest::newRow("do uczniów") << true;
}

// Every phrase reads as a sentence about and to every pupil of the group,
// with the pupil's own first name and surname forms.
void TestPrzyklady::rozwijanieDlaUczniow()
{
    QFETCH(bool, doOsoby);
    KomunikatyTestowe komunikaty;
    OproznijSlowniki();
    XmlDokument grupa = WczytanaGrupa();
    ScalSlowniki(grupa);
    KontekstRozwijania kontekst;
    kontekst.osoby = WezelOsob(grupa);
    kontekst.oceniani = WezelListy(grupa).Dziecko(QStringLiteral("OCENIANI"));
    kontekst.formaOkreslenia = WezelGrupy(grupa).Atrybut(QStringLiteral("DOMOKRO")).toInt();
    const QStringList szablony = Szablony(grupa);
    const QList<XmlWezel> osoby = kontekst.osoby.Dzieci();
    for (int i = 0; i < osoby.size(); ++i) {
        const int wpis = osoby.at(i).Atrybut(QStringLiteral("I1")).toInt();
        const QString imie = FormaImienia(wpis, 0);
        QVERIFY(!imie.isEmpty());
        for (const QString& szablon : szablony) {
            bool pominiecie = false;
            const QString tekst = RozwinWyrazenie(kontekst, szablon, pominiecie, i, wpis, doOsoby);
            const QString usterka = Usterka(tekst);
            QVERIFY2(usterka.isEmpty(), qPrintable(usterka + QStringLiteral(": ") + tekst));
            if (szablon.startsWith(QLatin1String("#M ")))
                QCOMPARE(tekst.startsWith(imie + QLatin1Char(' ')), !doOsoby);
        }
    }
}

// The committed files are what the content tables give today; when this
// fails, run the build's "przyklady" target and commit the files it wrote.
// The report's date is in the system's short form: CTest runs this test in
// Polish, as the target makes the files.
void TestPrzyklady::plikiZgodneZTresciami()
{
    KomunikatyTestowe komunikaty;
    QTemporaryDir katalog;
    const QString baza = katalog.path() + QLatin1Char('/');
    OproznijSlowniki(); // as in the generator
    QVERIFY(ZapiszPrzyklady(baza));
    for (const QString& plik : { PlikSchematu(), PlikGrupy(), PlikMiejscownikow() }) {
        XmlDokument zapisany;
        XmlDokument nowy;
        bool poprzedni = false;
        QVERIFY(WczytajDokument(zapisany, KatalogPrzykladow() + plik, poprzedni));
        QVERIFY(WczytajDokument(nowy, baza + plik, poprzedni));
        QVERIFY2(zapisany.Xml() == nowy.Xml(),
            qPrintable(plik + QStringLiteral(" differs from its tables (LC_ALL ")
                + qEnvironmentVariable("LC_ALL") + QStringLiteral(")")));
    }
}

// The examples go with the program's data, where an installed program looks
// for them, and so does the list of the short words that never end a line.
// The install script of that rule runs alone, so nothing but the data is
// installed and no manifest lands in the build.
void TestPrzyklady::instalacja()
{
    QTemporaryDir katalog;
    QProcess cmake;
    cmake.start(QStringLiteral(TERVINA_CMAKE),
        { QStringLiteral("-DCMAKE_INSTALL_PREFIX=") + katalog.path(),
            QStringLiteral("-DCMAKE_INSTALL_COMPONENT=dane"), QStringLiteral("-P"),
            QStringLiteral(TERVINA_SKRYPT_INSTALACJI) });
    QVERIFY(cmake.waitForFinished(60000));
    QCOMPARE(cmake.exitCode(), 0);
    const QString dane = katalog.path() + QStringLiteral("/share/tervina-stelvar/");
    const QString zainstalowane = dane + QStringLiteral("Przykłady/");
    for (const QString& plik : { PlikSchematu(), PlikGrupy(), PlikMiejscownikow() }) {
        QVERIFY2(QFile::exists(zainstalowane + plik), qPrintable(plik));
        QCOMPARE(CzytajPlik(zainstalowane + plik), CzytajPlik(KatalogPrzykladow() + plik));
    }
    QCOMPARE(WczytajSlowa(katalog.path() + QStringLiteral("/brak/"), dane),
        QStringLiteral("a i o u w z A I O U W Z").split(QLatin1Char(' ')));
}

TERVINA_TEST_MAIN(TestPrzyklady)
#include "tst_przyklady.moc"
