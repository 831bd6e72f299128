/*
 * Runs a one-thread HTTP or HTTPS server that answers a set number of loopback connections with
 * one canned response and records what the clients asked. The constructor starts the thread and
 * blocks on a promise until the thread has bound its port, so the address can be used as soon as
 * the object exists. The thread then takes the connections one after another: an optional TLS
 * handshake, reading, recording, answering. The request list has no lock; the thread alone writes
 * it, and Prosby() joins the thread before reading it.
 */
#include "serwerhttp.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <functional>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace {

// Bounds a single wait, not a whole request: each new wait starts the time again.
constexpr int czekanieMs = 10000;

// Hands out the descriptors of accepted connections, so the thread can wrap
// each in a plain or a TLS socket of its own.
class GniazdoNasluchu : public QTcpServer {
public:
    QList<qintptr> deskryptory;

protected:
    // The base version would wrap the descriptor in a QTcpSocket and queue that. Here only the
    // number is kept, so nextPendingConnection() has nothing to give and the list must be used
    // instead.
    void incomingConnection(qintptr deskryptor) override { deskryptory << deskryptor; }
};

struct ZwolnijKlucz {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct ZwolnijCertyfikat {
    void operator()(X509* x) const { X509_free(x); }
};
struct ZwolnijBio {
    void operator()(BIO* b) const { BIO_free(b); }
};
struct ZwolnijRozszerzenie {
    void operator()(X509_EXTENSION* e) const { X509_EXTENSION_free(e); }
};

// Runs an OpenSSL writer against a memory BIO and gives what it wrote; empty when there is no BIO
// or the writer does not return 1.
QByteArray Pem(const std::function<int(BIO*)>& zapis)
{
    std::unique_ptr<BIO, ZwolnijBio> bio(BIO_new(BIO_s_mem()));
    if (!bio || zapis(bio.get()) != 1)
        return {};
    char* dane = nullptr;
    const long n = BIO_get_mem_data(bio.get(), &dane);
    // The pointer leads into the BIO's own memory, so the bytes are copied before the BIO is freed
    // on return.
    return QByteArray(dane, int(n));
}

// A certificate for 127.0.0.1 that signs itself: right name, no trust.
bool SamopodpisanyCertyfikat(QSslCertificate& certyfikat, QSslKey& klucz)
{
    std::unique_ptr<EVP_PKEY, ZwolnijKlucz> k(EVP_EC_gen("P-256"));
    std::unique_ptr<X509, ZwolnijCertyfikat> x(X509_new());
    if (!k || !x)
        return false;
    // The field counts from zero: 2 means X.509 version 3, the one that allows extensions.
    X509_set_version(x.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x.get()), 1);
    // Starts a minute in the past, so the certificate is already valid when a client checks it at
    // once.
    X509_gmtime_adj(X509_getm_notBefore(x.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(x.get()), 3600);
    X509_set_pubkey(x.get(), k.get());
    X509_NAME* nazwa = X509_get_subject_name(x.get());
    X509_NAME_add_entry_by_txt(
        nazwa, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(x.get(), nazwa);
    X509V3_CTX kontekst;
    X509V3_set_ctx(&kontekst, x.get(), x.get(), nullptr, nullptr, 0);
    std::unique_ptr<X509_EXTENSION, ZwolnijRozszerzenie> san(
        X509V3_EXT_conf_nid(nullptr, &kontekst, NID_subject_alt_name, "IP:127.0.0.1"));
    // X509_add_ext stores a copy, so `san` still frees its own. Signing comes last because the
    // signature covers all that was set before it.
    if (!san || X509_add_ext(x.get(), san.get(), -1) != 1 || X509_sign(x.get(), k.get(), EVP_sha256()) == 0)
        return false;
    certyfikat = QSslCertificate(Pem([&](BIO* b) { return PEM_write_bio_X509(b, x.get()); }));
    klucz = QSslKey(Pem([&](BIO* b) {
        return PEM_write_bio_PrivateKey(b, k.get(), nullptr, nullptr, 0, nullptr, nullptr);
    }),
        QSsl::Ec);
    return !certyfikat.isNull() && !klucz.isNull();
}

// Reads one request: the head up to the blank line and as many body bytes
// as Content-Length says.
bool CzytajProsbe(QTcpSocket& gniazdo, ProsbaHttp& prosba)
{
    QByteArray dane;
    for (;;) {
        dane += gniazdo.readAll(); // some may have come with the handshake
        const qsizetype koniec = dane.indexOf("\r\n\r\n");
        if (koniec >= 0) {
            // Splitting at the line feed leaves a carriage return on the lines, which trimmed()
            // takes off. value() gives an empty array for a missing part, so a short first line
            // leaves the path empty.
            const QList<QByteArray> linie = dane.left(koniec).split('\n');
            const QList<QByteArray> pierwsza = linie.value(0).trimmed().split(' ');
            prosba.metoda = pierwsza.value(0);
            prosba.sciezka = pierwsza.value(1);
            for (qsizetype i = 1; i < linie.size(); ++i) {
                const qsizetype dwukropek = linie[i].indexOf(':');
                if (dwukropek > 0)
                    prosba.naglowki.insert(
                        linie[i].left(dwukropek).trimmed().toLower(), linie[i].mid(dwukropek + 1).trimmed());
            }
            // A missing or unreadable length gives 0, so such a request ends at the blank line.
            const qsizetype dlugosc = prosba.naglowki.value("content-length").toLongLong();
            // The 4 is the blank line's own bytes: with the head ending at 50 and a length of 10,
            // 64 bytes must have come. Until then the head is parsed again on each pass, and
            // insert() replaces the same keys.
            if (dane.size() >= koniec + 4 + dlugosc) {
                prosba.tresc = dane.mid(koniec + 4, dlugosc);
                return true;
            }
        }
        if (!gniazdo.waitForReadyRead(czekanieMs))
            return false;
    }
}

} // namespace

SerwerHttp::SerwerHttp(QByteArray odpowiedz, int polaczenia, Rodzaj rodzaj)
    : odpowiedz(std::move(odpowiedz))
    , polaczenia(polaczenia)
    , rodzaj(rodzaj)
{
    std::promise<quint16> gotowy;
    std::future<quint16> wynik = gotowy.get_future();
    // `watek` is declared last, so the other members are initialised before the thread starts.
    // Only `port` is set later, and the thread does not read it.
    watek = std::thread(&SerwerHttp::Obsluguj, this, std::move(gotowy));
    // Gives 0 when the certificate could not be made or the listening failed.
    port = wynik.get();
}

SerwerHttp::~SerwerHttp()
{
    // Destroying a joinable std::thread would terminate the program. Prosby() may have joined it
    // already, hence the check.
    if (watek.joinable())
        watek.join();
}

QString SerwerHttp::Adres() const
{
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(rodzaj == Rodzaj::Http ? QStringLiteral("http") : QStringLiteral("https"))
        .arg(port);
}

QList<ProsbaHttp> SerwerHttp::Prosby()
{
    if (watek.joinable())
        watek.join();
    return prosby;
}

QByteArray SerwerHttp::Odpowiedz(int status, const QByteArray& tresc)
{
    // The length counts bytes, not characters: a body of one "ż" in UTF-8 gives 2.
    return "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Error")
        + "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " + QByteArray::number(tresc.size())
        + "\r\nConnection: close\r\n\r\n" + tresc;
}

QByteArray SerwerHttp::KopertaSoap(const QByteArray& cialo)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
           "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<soap:Body>"
        + cialo + "</soap:Body></soap:Envelope>";
}

QByteArray SerwerHttp::OdpowiedzOdzyskiwania()
{
    return KopertaSoap(
        "<DecryptAndSendHashOfThePasswordResponse xmlns=\"http://tervina.invalid/PasswordRecovery\"/>");
}

quint16 SerwerHttp::WolnyPort()
{
    QTcpServer serwer;
    // Port 0 lets the system choose a free one, which serverPort() can tell only while `serwer`
    // listens.
    serwer.listen(QHostAddress::LocalHost, 0);
    return serwer.serverPort(); // closed again when the server goes
}

void SerwerHttp::Obsluguj(std::promise<quint16> gotowy)
{
    // Made here rather than in the constructor, because Qt's sockets belong to the thread that
    // creates them. This thread runs no event loop; the blocking waits drive the sockets.
    GniazdoNasluchu nasluch;
    QSslCertificate certyfikat;
    QSslKey klucz;
    const bool tls = rodzaj == Rodzaj::TlsSamopodpisany;
    if ((tls && !SamopodpisanyCertyfikat(certyfikat, klucz)) || !nasluch.listen(QHostAddress::LocalHost, 0)) {
        // The constructor is blocked on the promise, so a failure has to be reported as well.
        gotowy.set_value(0);
        return;
    }
    gotowy.set_value(nasluch.serverPort());
    for (int i = 0; i < polaczenia; ++i) {
        // One wait may accept several connections, so descriptors left from it are served before
        // waiting again.
        if (nasluch.deskryptory.isEmpty() && !nasluch.waitForNewConnection(czekanieMs))
            return;
        if (nasluch.deskryptory.isEmpty())
            return;
        const qintptr deskryptor = nasluch.deskryptory.takeFirst();
        std::unique_ptr<QTcpSocket> gniazdo;
        if (tls) {
            auto ssl = std::make_unique<QSslSocket>();
            ssl->setLocalCertificate(certyfikat);
            ssl->setPrivateKey(klucz);
            // A connection that fails here, in the handshake or while being read still uses up one
            // of `polaczenia`, and leaves no request in the list.
            if (!ssl->setSocketDescriptor(deskryptor))
                continue;
            ssl->startServerEncryption();
            if (!ssl->waitForEncrypted(czekanieMs))
                continue;
            gniazdo = std::move(ssl);
        } else {
            gniazdo = std::make_unique<QTcpSocket>();
            if (!gniazdo->setSocketDescriptor(deskryptor))
                continue;
        }
        ProsbaHttp prosba;
        if (!CzytajProsbe(*gniazdo, prosba))
            continue;
        // Recorded before the answer goes out, so the request is kept even if the client leaves
        // without reading the response.
        prosby << prosba;
        gniazdo->write(odpowiedz);
        gniazdo->flush();
        gniazdo->waitForBytesWritten(czekanieMs);
        gniazdo->disconnectFromHost();
        // The socket may have closed at once, and waitForDisconnected() is not meant for one that
        // is already unconnected.
        if (gniazdo->state() != QAbstractSocket::UnconnectedState)
            gniazdo->waitForDisconnected(czekanieMs);
    }
}
