#include "plikitestowe.h"
#include "testsrodowisko.h"

#include "core/pliki/zapis.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

class TestZapis : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nieudanyZapisZostawiaPoprzedniPlik();
    void pelnyDyskZostawiaPoprzedniPlik_data();
    void pelnyDyskZostawiaPoprzedniPlik();
};

void TestZapis::nieudanyZapisZostawiaPoprzedniPlik()
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("eksport.html"));
    QVERIFY(ZapiszAtomowo(sciezka, "stare"));
    QVERIFY(ZapiszAtomowo(sciezka, "nowe"));
    QFile plik(sciezka);
    QVERIFY(plik.open(QIODevice::ReadOnly));
    QCOMPARE(plik.readAll(), QByteArray("nowe"));
    plik.close();
    // A folder that cannot be written to: the save fails, the file stays whole.
    QVERIFY(QFile::setPermissions(katalog.path(), QFile::ReadOwner | QFile::ExeOwner));
    const bool zapisano = ZapiszAtomowo(sciezka, "zepsute");
    QFile::setPermissions(katalog.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (geteuid() != 0)
        QVERIFY(!zapisano);
    QVERIFY(!ZapiszAtomowo(katalog.filePath(QStringLiteral("brak/eksport.html")), "x"));
    QVERIFY(plik.open(QIODevice::ReadOnly));
    if (!zapisano)
        QCOMPARE(plik.readAll(), QByteArray("nowe"));
}

void TestZapis::pelnyDyskZostawiaPoprzedniPlik_data()
{
    QTest::addColumn<qsizetype>("rozmiar");
    // Bytes that wait in the file's buffer until the end, and more than it
    // holds, written at once.
    QTest::newRow("w buforze") << qsizetype(2000);
    QTest::newRow("poza buforem") << qsizetype(100000);
}

// The disk fills up part way through the new bytes: the save fails and the
// previous file stays whole, never cut short.
void TestZapis::pelnyDyskZostawiaPoprzedniPlik()
{
    QFETCH(qsizetype, rozmiar);
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("grupa.grupa2"));
    QVERIFY(ZapiszAtomowo(sciezka, "poprzedni plik"));
    bool zapisano = true;
    {
        const PelnyDysk dysk(64);
        zapisano = ZapiszAtomowo(sciezka, QByteArray(rozmiar, 'x'));
    }
    QVERIFY(!zapisano);
    QCOMPARE(CzytajPlik(sciezka), QByteArray("poprzedni plik"));
    QCOMPARE(QDir(katalog.path()).entryList(QDir::Files), QStringList { QStringLiteral("grupa.grupa2") });
}

TERVINA_TEST_MAIN(TestZapis)
#include "tst_zapis.moc"
