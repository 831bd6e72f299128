#pragma once
// The FTP server of the internet library's tests: tests/common/serwerftp.py
// under the system's Python with pyftpdlib, listening on 127.0.0.1 on a port
// the system picks and serving a folder of its own temporary folder to one
// account. It is started by the constructor (Dziala tells whether it came
// up) and killed by the destructor.

#include "core/pliki/polaczenieftp.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

struct OpcjeSerweraFtp {
    bool tls = false; // FTPS required, with a self-signed certificate for 127.0.0.1
    QByteArray lista {}; // when not empty: the bytes of every NLST reply
    int bajtowNaSekunde = 0; // the data connections' limit; 0 for none
    QString zerwij {}; // the connection drops during a download of a name starting so
    QString zwlekaj {}; // an upload of a name starting so is answered after 3 s
    bool tylkoOdczyt = false; // uploads are refused
    // How the server takes and lists names: windows-1250, FEAT without
    // UTF8; UTF-8 always, FEAT with UTF8; or, FEAT with UTF8, windows-1250
    // until the session asks for UTF-8 (OPTS UTF8 ON).
    enum class Nazwy { Cp1250, Utf8, Utf8PoOpts } nazwy = Nazwy::Cp1250;
};

class SerwerFtpTestowy {
public:
    explicit SerwerFtpTestowy(OpcjeSerweraFtp opcje = {});
    ~SerwerFtpTestowy();
    SerwerFtpTestowy(const SerwerFtpTestowy&) = delete;
    SerwerFtpTestowy& operator=(const SerwerFtpTestowy&) = delete;

    bool Dziala() const { return port != 0; }
    // Why it did not come up.
    QString Blad() const { return blad; }

    // The served folder, ending in "/".
    QString Katalog() const;
    // The server as the client is to see it: FTPS trusting the server's
    // certificate for the TLS kind, plain FTP otherwise; short time-outs.
    SerwerFtp Serwer() const;
    KontoFtp Konto() const;
    // The certificate alone (PEM), for a client that trusts it.
    QString Certyfikat() const;

    // Sessions the server has open now, as its log tells: a client that
    // let go of its connection has none.
    int OtwarteSesje() const;

    // A file of the folder with the bytes.
    bool Umiesc(const QString& nazwa, const QByteArray& bajty) const;

private:
    bool UtworzCertyfikat();

    QTemporaryDir dir;
    QProcess proces;
    quint16 port = 0;
    bool tls = false;
    QString blad;
};
