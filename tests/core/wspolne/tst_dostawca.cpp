#include "testsrodowisko.h"

#include "core/wspolne/dostawca.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

class Usluga {
public:
    virtual ~Usluga() = default;
    virtual int Wartosc() const = 0;
};

class UslugaLiczby final : public Usluga {
public:
    explicit UslugaLiczby(int liczba)
        : liczba(liczba)
    {
    }
    int Wartosc() const override { return liczba; }

private:
    int liczba;
};

using DostawcaUslugi = Dostawca<Usluga, int>;

// A service nobody registers a provider for, in any test.
class UslugaBezDostawcy {
public:
    virtual ~UslugaBezDostawcy() = default;
};

// Set for the copy of this program that asks for UslugaBezDostawcy.
const char* const ProgramPytajacy = "TERVINA_TEST_DOSTAWCA_NIEZAREJESTROWANY";

} // namespace

class TestDostawca : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void zarejestrowanyRobiUsluge();
    void pustyOznaczaBrakUslugi();
    void niezarejestrowanyZatrzymujeProgram();
};

void TestDostawca::zarejestrowanyRobiUsluge()
{
    DostawcaUslugi::Zarejestruj([](int liczba) { return std::make_unique<UslugaLiczby>(liczba * 2); });
    const std::unique_ptr<Usluga> usluga = DostawcaUslugi::Utworz(21);
    QVERIFY(usluga);
    QCOMPARE(usluga->Wartosc(), 42);
}

// A program without the subsystem above goes without the service.
void TestDostawca::pustyOznaczaBrakUslugi()
{
    DostawcaUslugi::Zarejestruj([](int liczba) { return std::make_unique<UslugaLiczby>(liczba); });
    DostawcaUslugi::Zarejestruj({});
    QVERIFY(!DostawcaUslugi::Utworz(1));
}

// A provider forgotten at start stops the program at the first question,
// with the service's name, instead of a command that silently is not there.
void TestDostawca::niezarejestrowanyZatrzymujeProgram()
{
    if (qEnvironmentVariableIsSet(ProgramPytajacy)) {
        (void)Dostawca<UslugaBezDostawcy>::Utworz();
        QFAIL("the program went on without the provider");
    }
    // The copy ends without its clean-up, so its own temporary folder lies
    // inside this one, which this program removes.
    QTemporaryDir tymczasowy;
    QVERIFY(tymczasowy.isValid());
    QProcess program;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QString::fromLatin1(ProgramPytajacy), QStringLiteral("1"));
    srodowisko.insert(QStringLiteral("TMPDIR"), tymczasowy.path());
    srodowisko.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1"));
    srodowisko.insert(QStringLiteral("QTEST_DISABLE_CORE_DUMP"), QStringLiteral("1"));
    program.setProcessEnvironment(srodowisko);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(
        QCoreApplication::applicationFilePath(), { QStringLiteral("niezarejestrowanyZatrzymujeProgram") });
    QVERIFY(program.waitForFinished(60000));
    const QByteArray wyjscie = program.readAll();
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    QVERIFY2(wyjscie.contains("No provider of") && wyjscie.contains("UslugaBezDostawcy was registered"),
        wyjscie.constData());
}

TERVINA_TEST_MAIN(TestDostawca)
#include "tst_dostawca.moc"
