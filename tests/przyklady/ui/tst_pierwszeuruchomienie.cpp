// The first run of the program on a fresh account: the examples come over
// from the program's data into "Moje oceny", and the first new group is
// offered the example schema.

#include "budowaprzykladow.h"
#include "fikstury.h"
#include "oknatestowe.h"
#include "plikitestowe.h"

#include "core/program/budowa.h"
#include "core/program/srodowisko.h"
#include "core/program/start.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/tnowyplikform.h"
#include "core/xml/dtd.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

class TestPierwszeUruchomienie : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void przykladyINowaGrupa();
};

void TestPierwszeUruchomienie::przykladyINowaGrupa()
{
    KomunikatyTestowe komunikaty;
    QTemporaryDir katalog;
    const QString baza = katalog.path() + QLatin1Char('/');
    for (const char* k : { "dokumenty", "dane", "tmp" })
        QVERIFY(QDir(baza).mkpath(QString::fromLatin1(k)));
    WarunkiStartu warunki = WarunkiTestowe(baza);
    // Run from the build tree, the program finds its data in the sources.
    warunki.katalogi.daneProgramu = KatalogDanychProgramu();
    QCOMPARE(warunki.katalogi.daneProgramu, QString::fromUtf8(TERVINA_DATA_DIR));
    Srodowisko& s = Program();
    QVERIFY(UstawProgram(warunki, s));
    QCOMPARE(komunikaty.bledy, QStringList());

    const QString przyklady = s.KatalogWspolny + QStringLiteral("Przykłady/");
    for (const char* nazwa :
        { TrescPrzykladowegoSchematu().nazwaPliku, TrescPrzykladowejGrupy().nazwaPliku }) {
        const QString plik = QString::fromUtf8(nazwa);
        QVERIFY2(QFile::exists(s.KatalogOcen + plik), nazwa);
        QCOMPARE(CzytajPlik(s.KatalogOcen + plik), CzytajPlik(przyklady + plik));
    }

    // The new-group command asks with the default schema, which is the
    // example just copied.
    DialogiProgramu dialogi(nullptr);
    QString pokazany;
    GdyPokaze<TNowyPlikFORM>([&](TNowyPlikFORM* okno) {
        pokazany = okno->NazwaSchematuE->text();
        okno->OkB->click();
    });
    const std::optional<QString> wybrany
        = dialogi.Dialog<TNowyPlikFORM>().WybierzSchematGrupy(s.SchematDomyslny);
    QCOMPARE(pokazany, QStringLiteral("Ocena opisowa w klasach I-III SP (Wrocław)"));
    QVERIFY(wybrany);
    QCOMPARE(*wybrany, s.KatalogOcen + QString::fromUtf8(TrescPrzykladowegoSchematu().nazwaPliku));
    XmlDokument schemat;
    QVERIFY(WczytajSchemat(*wybrany, schemat));
    QCOMPARE(komunikaty.bledy, QStringList());
}

TERVINA_TEST_MAIN_OKIEN(TestPierwszeUruchomienie)
#include "tst_pierwszeuruchomienie.moc"
