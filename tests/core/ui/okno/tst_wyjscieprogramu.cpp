/*
 * Starts the driver program as a separate process for four ways of ending it and checks that it
 * exits with code 0, prints no message box text, leaves no lock or temporary path behind, and has
 * the user's files in place. The test body creates the home's run and temporary folders first,
 * because Uruchom only points the child's environment at them. Both starts of one row share that
 * home, so the second runs over what the first left.
 */
#include "oknatestowe.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <unistd.h>

// The program's end in a process of its own, started as a user starts it
// (the user prompt answered by the driver inside it), in a home of the
// test's own.
class TestWyjscieProgramu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sposobyZakonczenia_data();
    void sposobyZakonczenia();

private:
    // A program that hangs or crashes gives the defaults: the empty komunikaty passes the first
    // check, and it is the -1 in kod that fails the comparison with 0.
    struct Przebieg {
        int kod = -1;
        QString komunikaty; // the message boxes it showed
    };
    Przebieg Uruchom(const QString& sposob);

    // Made anew for each data row; assigning the new one destroys the old one together with its
    // folder.
    std::unique_ptr<QTemporaryDir> dom;
};

TestWyjscieProgramu::Przebieg TestWyjscieProgramu::Uruchom(const QString& sposob)
{
    const QString d = dom->path();
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("HOME"), d);
    srodowisko.insert(QStringLiteral("XDG_DATA_HOME"), d + QStringLiteral("/dane"));
    srodowisko.insert(QStringLiteral("XDG_CONFIG_HOME"), d + QStringLiteral("/konfiguracja"));
    srodowisko.insert(QStringLiteral("XDG_CACHE_HOME"), d + QStringLiteral("/cache"));
    srodowisko.insert(QStringLiteral("XDG_RUNTIME_DIR"), d + QStringLiteral("/run"));
    srodowisko.insert(QStringLiteral("TMPDIR"), d + QStringLiteral("/tymczasowe"));
    srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(srodowisko);
    program.start(QStringLiteral(TERVINA_STEROWNIK), { sposob });
    // A program that does not end is killed by the process's destructor.
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit)
        return {};
    return { program.exitCode(), QString::fromLocal8Bit(program.readAllStandardOutput()) };
}

void TestWyjscieProgramu::sposobyZakonczenia_data()
{
    QTest::addColumn<QString>("sposob");
    QTest::newRow("Pliki > Zakończ") << "menu";
    QTest::newRow("przycisk zamknięcia okna") << "zamkniecie";
    QTest::newRow("koniec aplikacji") << "quit";
    QTest::newRow("SIGTERM") << "sygnal";
}

void TestWyjscieProgramu::sposobyZakonczenia()
{
    QFETCH(QString, sposob);
    dom = std::make_unique<QTemporaryDir>();
    QVERIFY(dom->isValid());
    const QString runtime = dom->path() + QStringLiteral("/run");
    QVERIFY(QDir().mkpath(runtime));
    // Owner-only access, as the XDG rules demand of XDG_RUNTIME_DIR.
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(QDir().mkpath(dom->path() + QStringLiteral("/tymczasowe")));
    // The child runs under the same user, so geteuid() here gives the number that ends the child's
    // path.
    const QString tymczasowy = dom->path() + QStringLiteral("/tymczasowe/Tervina Stelvar-%1").arg(geteuid());
    const QString uzytkownik = dom->path() + QStringLiteral("/dane/KORVEL/Tervina Stelvar/");
    // The second start finds the lock free.
    for (int start = 1; start <= 2; ++start) {
        const Przebieg przebieg = Uruchom(sposob);
        // Compared before the exit code, so that a failure prints the text of the boxes.
        QVERIFY2(przebieg.komunikaty.isEmpty(), qPrintable(przebieg.komunikaty));
        QCOMPARE(przebieg.kod, 0);
        QVERIFY(!QFileInfo::exists(tymczasowy));
        QVERIFY(!QFileInfo::exists(runtime + QStringLiteral("/Tervina Stelvar.lock")));
        for (const char* plik : { "Ustawienia.ini", "Slowa.txt", "Imiona.slo", "Miejscowniki.slo" })
            QVERIFY2(QFile::exists(uzytkownik + QString::fromLatin1(plik)), plik);
    }
}

TERVINA_TEST_MAIN_OKIEN(TestWyjscieProgramu)
#include "tst_wyjscieprogramu.moc"
