/*
 * Runs a real FTP server as a child process and hands tests what a client needs to reach it. The
 * constructor prepares the folder, the optional certificate and the arguments, starts the process
 * and waits for the line that gives its port. The port stays 0 unless that line arrives, and this
 * is how a failed start is told from a good one. The server's log, kept in the temporary folder,
 * later serves both to explain a failed start and to count open sessions.
 */
#include "serwerftptestowy.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>

namespace {

const QString uzytkownik = QStringLiteral("nauczyciel");
const QString haslo = QStringLiteral("tajne-haslo-testu");

// The system's Python, which the system's pyftpdlib belongs to, before any
// other on the path.
QString Python()
{
    const QString systemowy
        = QStandardPaths::findExecutable(QStringLiteral("python3"), { QStringLiteral("/usr/bin") });
    return systemowy.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("python3")) : systemowy;
}

// Succeeds only if the program starts, ends by itself within 30 seconds and returns 0; a crash
// counts as failure whatever its exit code.
bool Uruchom(const QString& program, const QStringList& argumenty)
{
    QProcess p;
    p.start(program, argumenty);
    return p.waitForStarted() && p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit
        && p.exitCode() == 0;
}

} // namespace

SerwerFtpTestowy::SerwerFtpTestowy(OpcjeSerweraFtp opcje)
    : tls(opcje.tls)
{
    // The served folder is a subfolder, so the key, the certificate and the log beside it do not
    // show up in the listings a client gets.
    if (!dir.isValid() || !QDir(dir.path()).mkdir(QStringLiteral("serwer"))) {
        blad = QStringLiteral("no temporary folder");
        return;
    }
    QStringList argumenty { QStringLiteral(TERVINA_SERWER_FTP), QStringLiteral("--katalog"), Katalog(),
        QStringLiteral("--uzytkownik"), uzytkownik, QStringLiteral("--haslo"), haslo };
    if (tls) {
        if (!UtworzCertyfikat()) {
            blad = QStringLiteral("openssl could not make the certificate");
            return;
        }
        argumenty << QStringLiteral("--certyfikat") << dir.filePath(QStringLiteral("klucz_i_certyfikat.pem"));
    }
    if (!opcje.lista.isEmpty()) {
        QFile lista(dir.filePath(QStringLiteral("lista.bin")));
        if (!lista.open(QIODevice::WriteOnly) || lista.write(opcje.lista) != opcje.lista.size())
            return;
        argumenty << QStringLiteral("--lista") << lista.fileName();
    }
    if (opcje.bajtowNaSekunde > 0)
        argumenty << QStringLiteral("--wolno") << QString::number(opcje.bajtowNaSekunde);
    if (!opcje.zerwij.isEmpty())
        argumenty << QStringLiteral("--zerwij") << opcje.zerwij;
    if (!opcje.zwlekaj.isEmpty())
        argumenty << QStringLiteral("--zwlekaj") << opcje.zwlekaj;
    if (opcje.tylkoOdczyt)
        argumenty << QStringLiteral("--tylko-odczyt");
    if (opcje.nazwy != OpcjeSerweraFtp::Nazwy::Cp1250)
        argumenty << QStringLiteral("--utf8")
                  << (opcje.nazwy == OpcjeSerweraFtp::Nazwy::Utf8 ? QStringLiteral("zawsze")
                                                                  : QStringLiteral("po-opts"));
    // Its log goes to a file, so a full pipe never stops the server.
    const QString dziennik = dir.filePath(QStringLiteral("serwer.log"));
    proces.setStandardErrorFile(dziennik);
    proces.start(Python(), argumenty);
    QElapsedTimer czas;
    czas.start();
    QByteArray wyjscie;
    // The line may arrive in pieces, so output is gathered until a newline comes. The wait also
    // ends after 15 seconds, or as soon as the process is gone, so a server that fails at once
    // does not hold up the test.
    while (!wyjscie.contains('\n') && czas.elapsed() < 15000 && proces.state() != QProcess::NotRunning) {
        proces.waitForReadyRead(200);
        wyjscie += proces.readAllStandardOutput();
    }
    // "PORT 40321" and a newline give 40321: five characters are skipped and the line end trimmed.
    // Text that is not a number gives 0, the same as no server.
    if (wyjscie.startsWith("PORT "))
        port = quint16(wyjscie.mid(5).trimmed().toUInt());
    if (!port) {
        QFile log(dziennik);
        blad = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QStringLiteral("no server");
    }
}

SerwerFtpTestowy::~SerwerFtpTestowy()
{
    // Waiting after the kill lets the process end before the temporary folder, destroyed after
    // this body, is removed with the files it holds open.
    if (proces.state() != QProcess::NotRunning) {
        proces.kill();
        proces.waitForFinished(5000);
    }
}

QString SerwerFtpTestowy::Katalog() const { return dir.filePath(QStringLiteral("serwer")) + u'/'; }

QString SerwerFtpTestowy::Certyfikat() const { return dir.filePath(QStringLiteral("certyfikat.pem")); }

SerwerFtp SerwerFtpTestowy::Serwer() const
{
    SerwerFtp s;
    s.host = QStringLiteral("127.0.0.1");
    s.port = port;
    s.szyfrowanie = tls;
    if (tls)
        s.certyfikaty = Certyfikat();
    s.czasPolaczeniaMs = 5000;
    s.czasOdczytuMs = 5000;
    return s;
}

// Counts over the whole log: three sessions opened and two closed give 1. An unreadable log gives
// -1, so it is not mistaken for no sessions.
int SerwerFtpTestowy::OtwarteSesje() const
{
    QFile log(dir.filePath(QStringLiteral("serwer.log")));
    if (!log.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray tekst = log.readAll();
    return int(tekst.count("FTP session opened") - tekst.count("FTP session closed"));
}

KontoFtp SerwerFtpTestowy::Konto() const { return { uzytkownik, haslo }; }

// An existing file of that name is replaced, since opening for writing alone truncates it. A short
// write counts as failure.
bool SerwerFtpTestowy::Umiesc(const QString& nazwa, const QByteArray& bajty) const
{
    QFile plik(Katalog() + nazwa);
    return plik.open(QIODevice::WriteOnly) && plik.write(bajty) == bajty.size();
}

bool SerwerFtpTestowy::UtworzCertyfikat()
{
    const QString klucz = dir.filePath(QStringLiteral("klucz.pem"));
    if (!Uruchom(QStringLiteral("openssl"),
            { QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                QStringLiteral("-nodes"), QStringLiteral("-keyout"), klucz, QStringLiteral("-out"),
                Certyfikat(), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                QStringLiteral("subjectAltName=IP:127.0.0.1") }))
        return false;
    QFile k(klucz);
    QFile c(Certyfikat());
    QFile razem(dir.filePath(QStringLiteral("klucz_i_certyfikat.pem")));
    // The server is given key and certificate as one file, the key first; the certificate also
    // stays in its own file for the client.
    return k.open(QIODevice::ReadOnly) && c.open(QIODevice::ReadOnly) && razem.open(QIODevice::WriteOnly)
        && razem.write(k.readAll() + c.readAll()) > 0;
}
