// The first run of the program on a fresh account: the examples come over
// from the program's data into "Moje oceny", the first new group is offered
// the example schema, both examples open in their windows as they were
// saved, and the first certificate of the example class asks for nothing.

#include "../../group/ui/okno/stronyokna.h"
#include "budowaprzykladow.h"
#include "fikstury.h"
#include "kontrolkitestowe.h"
#include "oknatestowe.h"
#include "plikitestowe.h"

#include "core/program/budowa.h"
#include "core/program/srodowisko.h"
#include "core/program/start.h"
#include "core/slowniki/slowniki.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/tmainform.h"
#include "core/ui/okno/tnowyplikform.h"
#include "core/ui/slowniki/tlistaslowform.h"
#include "documents/raporty/dokumentraportu.h"
#include "documents/szablony/szablon.h"
#include "documents/szablony/typypol.h"
#include "documents/ui/raporty/tnowyraportform.h"
#include "documents/ui/raporty/zakladkaraportowgrupy.h"
#include "documents/ui/szablony/tprzydzialform.h"
#include "group/ui/okno/tocenyform.h"
#include "schema/schemat.h"
#include "schema/ui/tbazaform.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

class TestPierwszeUruchomienie : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void przykladyINowaGrupa();
    void pierwszeSwiadectwo();

private:
    QTemporaryDir katalog;
};

// The program's state as its start makes it on an account that has never
// run it, finding its data where a run from the build tree finds it.
void TestPierwszeUruchomienie::initTestCase()
{
    KomunikatyTestowe komunikaty;
    const QString baza = katalog.path() + QLatin1Char('/');
    for (const char* k : { "dokumenty", "dane", "tmp" })
        QVERIFY(QDir(baza).mkpath(QString::fromLatin1(k)));
    WarunkiStartu warunki = WarunkiTestowe(baza);
    warunki.katalogi.daneProgramu = KatalogDanychProgramu();
    QCOMPARE(warunki.katalogi.daneProgramu, QString::fromUtf8(TERVINA_DATA_DIR));
    QVERIFY(UstawProgram(warunki, Program()));
    PierwszePokazanie(Program());
    QCOMPARE(komunikaty.WezBledy(), QStringList());
    ZarejestrujOknoSchematu({}, nullptr);
    ZarejestrujOknoGrupy();
    ZarejestrujRaporty();
}

void TestPierwszeUruchomienie::przykladyINowaGrupa()
{
    KomunikatyTestowe komunikaty;
    const Srodowisko& s = Program();
    const QString schemat = QString::fromUtf8(TrescPrzykladowegoSchematu().nazwaPliku);
    const QString grupa = QString::fromUtf8(TrescPrzykladowejGrupy().nazwaPliku);
    for (const QString& plik : { schemat, grupa }) {
        QVERIFY2(QFile::exists(s.KatalogOcen + plik), qPrintable(plik));
        QCOMPARE(CzytajPlik(s.KatalogOcen + plik),
            CzytajPlik(s.KatalogWspolny + QStringLiteral("Przykłady/") + plik));
    }
    QCOMPARE(s.SchematDomyslny, s.KatalogOcen + schemat);

    TMainFORM glowne;
    glowne.show();
    QString pokazany;
    GdyPokaze<TNowyPlikFORM>([&](TNowyPlikFORM* okno) {
        pokazany = okno->NazwaSchematuE->text();
        okno->OkB->click();
    });
    WybierzPolecenie(glowne, "NoweOcenyOddzialuMI");
    QCOMPARE(pokazany, QStringLiteral("Ocena opisowa w klasach I-III SP (Wrocław)"));
    QCOMPARE(glowne.OknaDokumentow().size(), 1);
    auto* nowa = dynamic_cast<TOcenyFORM*>(glowne.OknaDokumentow().constLast());
    QVERIFY(nowa);
    QCOMPARE(WezelKorzenia(nowa->Stan().DokumentGrupy).Atrybut(QStringLiteral("NAZWA")),
        QString::fromUtf8(TrescPrzykladowegoSchematu().nazwaKorzenia));

    glowne.OtworzWNowymOknie(s.KatalogOcen + grupa);
    QCOMPARE(glowne.OknaDokumentow().size(), 2);
    auto* klasa = dynamic_cast<TOcenyFORM*>(glowne.OknaDokumentow().constLast());
    QVERIFY(klasa);
    QVERIFY(!klasa->Stan().Zmieniony());
    QCOMPARE(klasa->Stan().WezelOSOBY.LiczbaDzieci(), int(TrescPrzykladowejGrupy().uczniowie.size()));

    glowne.OtworzWNowymOknie(s.KatalogOcen + schemat);
    QCOMPARE(glowne.OknaDokumentow().size(), 3);
    auto* okno = dynamic_cast<TBazaFORM*>(glowne.OknaDokumentow().constLast());
    QVERIFY(okno);
    QVERIFY(!okno->Stan().Zmieniony());
    QCOMPARE(komunikaty.WezBledy(), QStringList());
    QCOMPARE(komunikaty.WezInformacje(), QStringList());
}

// From "Nowy raport, świadectwo lub arkusz" on the template offered first:
// every birthplace field shows its nominative without a question, as the
// examples brought them, and the short words the printout binds to the next
// word are the list the program ships.
void TestPierwszeUruchomienie::pierwszeSwiadectwo()
{
    KomunikatyTestowe komunikaty;
    const Srodowisko& s = Program();
    TMainFORM glowne;
    glowne.show();
    glowne.OtworzWNowymOknie(s.KatalogOcen + QString::fromUtf8(TrescPrzykladowejGrupy().nazwaPliku));
    auto* klasa = dynamic_cast<TOcenyFORM*>(glowne.OknaDokumentow().value(0));
    QVERIFY(klasa);
    PokazStrone(klasa, TOcenyFORM::RaportyTS);
    auto* zakladka = klasa->findChild<ZakladkaRaportowGrupy*>();
    QVERIFY(zakladka);
    GdyPokaze<TNowyRaportFORM>([](TNowyRaportFORM* d) {
        d->Typ4->click();
        d->OkBB->click();
    });
    GdyPokaze<TPrzydzialFORM>([](TPrzydzialFORM* d) { d->OkBB->click(); });
    zakladka->SpeedButton4->click();
    QVERIFY(Dialogi().Wykonane());
    const XmlDokument& swiadectwo = klasa->Stan().DokumentSwiadectwa;
    const QList<XmlWezel> pola = PolaTypu(swiadectwo, TypyPol::MiejsceUrodzenia);
    QVERIFY(!pola.isEmpty());
    QHash<QString, QString> mianowniki;
    for (const MiejsceTresci& miejsce : TrescPrzykladowejGrupy().miejsca)
        mianowniki.insert(QString::fromUtf8(miejsce.miejscownik), QString::fromUtf8(miejsce.mianownik));
    const QList<XmlWezel> osoby = klasa->Stan().WezelOSOBY.Dzieci();
    QVERIFY(!osoby.isEmpty());
    for (int i = 0; i < osoby.size(); ++i) {
        const QString miejscownik = MiejscownikMiejsca(osoby.at(i).Atrybut(QStringLiteral("MU")).toInt());
        QCOMPARE(WartoscPola(Wezly(swiadectwo).Osoby, i, pola.constFirst()).Tekst(),
            mianowniki.value(miejscownik));
    }
    QCOMPARE(glowne.Dialogi().Dialog<TListaSlowFORM>().Slowa(),
        QStringLiteral("a i o u w z A I O U W Z").split(QLatin1Char(' ')));
    QCOMPARE(komunikaty.WezBledy(), QStringList());
    QCOMPARE(komunikaty.WezInformacje(), QStringList());
    klasa->Stan().OznaczZapisany();
}

TERVINA_TEST_MAIN_OKIEN(TestPierwszeUruchomienie)
#include "tst_pierwszeuruchomienie.moc"
