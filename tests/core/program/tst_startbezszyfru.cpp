#include "testsrodowisko.h"

#include "core/pliki/szyfr.h"
#include "core/program/srodowisko.h"
#include "core/program/start.h"

#include <QDir>
#include <QTemporaryDir>

// Without the cipher library the set-up says so and goes on: the program
// runs with the password layer off.
class TestStartBezSzyfru : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bezBiblioteki();

private:
    QTemporaryDir katalog;
};

void TestStartBezSzyfru::bezBiblioteki()
{
    // An empty module folder leaves OpenSSL without its legacy provider (DES).
    QVERIFY(QDir(katalog.path()).mkpath(QStringLiteral("moduly")));
    qputenv("OPENSSL_MODULES", QFile::encodeName(katalog.path() + QStringLiteral("/moduly")));
    const QString baza = katalog.path() + QLatin1Char('/');
    WarunkiStartu w;
    w.szerokoscEkranu = 1024;
    w.wysokoscEkranu = 768;
    w.wersjaPrzegladarki = QStringLiteral("108.0.5359.220");
    w.katalogi = { baza + QStringLiteral("dokumenty"), baza + QStringLiteral("dane"),
        baza + QStringLiteral("program"), katalog.path() };
    KomunikatyTestowe komunikaty;
    Srodowisko s;
    QVERIFY(UstawProgram(w, s));
    QCOMPARE(komunikaty.WezBledy(),
        QStringList { QStringLiteral("Nie udało się załadować biblioteki \"libcrypto\" "
                                     "(OpenSSL).\nObsługa szyfrowania zostanie wyłączona.") });
    QVERIFY(!SzyfrowanieDostepne());
    QCOMPARE(s.NazwyMiesiecy.size(), 12);
}

TERVINA_TEST_MAIN(TestStartBezSzyfru)
#include "tst_startbezszyfru.moc"
