#include "testsrodowisko.h"

#include "core/pliki/zapis.h"

#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

class TestZapis : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nieudanyZapisZostawiaPoprzedniPlik();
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

TERVINA_TEST_MAIN(TestZapis)
#include "tst_zapis.moc"
