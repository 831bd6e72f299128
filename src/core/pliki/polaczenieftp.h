#pragma once
// One FTP connection of the internet schema library, through libcurl: log
// in, list the folder the account logs into, ask a file's size, download
// and upload whole files. The control connection stays open from one call
// to the next and closes with Rozlacz or the object.
//
// Every call blocks until it is done; it is safe to run it on a thread of
// its own (see WykonajWTle) while another thread calls Przerwij. The calls
// themselves are not to run at the same time.
//
// FTPS (explicit TLS on the control and the data connection) is the rule
// and verifies the server's certificate and name; plain FTP only when the
// server says so. The account goes to the server only: it is never part of
// an address or of a text this class gives out. Passive mode; the address
// in the server's passive reply is ignored for the one of the control
// connection, so a server can't point the data connection elsewhere.

#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

struct SerwerFtp {
    QString host; // a name or an IPv4 address
    quint16 port = 21;
    bool szyfrowanie = true; // false: plain FTP
    QString certyfikaty; // PEM file of the trusted authorities; empty: the system's
    int czasPolaczeniaMs = 20000;
    // A connection that moves no byte for so long is given up.
    int czasOdczytuMs = 20000;
};

struct KontoFtp {
    QString uzytkownik;
    QString haslo;
};

// How file names travel: windows-1250, as every copy of the program has
// always sent them, or UTF-8 to a server that says it speaks it.
enum class KodowanieNazw { Cp1250, Utf8 };

// The name's bytes on the wire, and a name the server gave.
QByteArray BajtyNazwy(const QString& nazwa, KodowanieNazw kodowanie);
QString NazwaZBajtow(const QByteArray& bajty, KodowanieNazw kodowanie);

// Why the last call failed, as far as the author can mend it.
enum class BladFtp {
    Brak,
    BrakAdresu, // no server set
    NieznanySerwer, // the name does not resolve
    SerwerNieOdpowiada, // nothing listens (stopped, or a wrong port)
    CzasMinal,
    Logowanie, // the account was refused
    Certyfikat, // the server's certificate did not verify
    Szyfrowanie, // no TLS with the server
    Inny,
};
// The line that tells the user which it was; never the account.
QString OpisBledu(BladFtp blad);

class PolaczenieFtp {
public:
    // The largest file taken in a download; a longer one fails the download.
    static constexpr qint64 NajwiekszyPlik = 64 * 1024 * 1024;

    PolaczenieFtp(SerwerFtp serwer, KontoFtp konto);
    ~PolaczenieFtp();
    PolaczenieFtp(const PolaczenieFtp&) = delete;
    PolaczenieFtp& operator=(const PolaczenieFtp&) = delete;

    // Connects and logs in; false when the server can't be reached, refuses
    // the account or (FTPS) its certificate does not verify. A server whose
    // features (FEAT) list UTF8 is asked to take names in UTF-8 (OPTS UTF8
    // ON, at every call, so a connection made afresh has it too) and gets
    // them so; any other keeps windows-1250.
    bool Polacz();
    KodowanieNazw Kodowanie() const { return kodowanie; }
    // Brak after a call that succeeded.
    BladFtp OstatniBlad() const { return blad; }
    // The bytes of the name listing (NLST) of the folder; none on failure.
    // It comes in text mode, where curl turns every line break, and a CR or
    // LF alone, into LF.
    std::optional<QByteArray> ListaNazw();
    // The size of the file on the server (SIZE); none when unknown.
    std::optional<qint64> Rozmiar(const QString& nazwa);
    // Downloads the file into the local path, replacing what was there; on
    // failure the local file is removed. A file longer than the limit fails
    // as soon as its bytes pass it.
    bool Pobierz(const QString& nazwa, const QString& sciezka, qint64 limit = NajwiekszyPlik);
    // Uploads the local file under the name, replacing a file of that name.
    bool Wyslij(const QString& sciezka, const QString& nazwa);
    // Closes the connection; the next call connects afresh.
    void Rozlacz();
    bool Polaczone() const { return polaczone; }

    // From any thread: the running call, and every one after it until the
    // next Polacz, ends as failed.
    void Przerwij() { przerwane = true; }
    bool Przerwane() const { return przerwane; }

    // Told the bytes moved so far each time they grow during a download or
    // an upload, on the thread that runs the call.
    void UstawPostep(std::function<void(qint64 przeslane)> postep) { this->postep = std::move(postep); }

private:
    struct Uchwyt;
    struct Przebieg;

    bool Wykonaj(Przebieg& przebieg);
    bool Przygotuj(const QByteArray& sciezka, const char* polecenie = nullptr);
    bool PrzygotujPlik(const QString& nazwa);
    bool PrzyjmijNazwe(const QString& nazwa) const;
    void Zglos(qint64 przeslane);

    SerwerFtp serwer;
    KontoFtp konto;
    std::unique_ptr<Uchwyt> uchwyt;
    bool polaczone = false;
    KodowanieNazw kodowanie = KodowanieNazw::Cp1250;
    BladFtp blad = BladFtp::Brak;
    std::atomic<bool> przerwane = false;
    qint64 zgloszone = -1;
    std::function<void(qint64)> postep;
};

// A name a server may give and be asked for again as it stands: not empty,
// without "/", "\\", "..", a control character (CR and LF among them) or an
// invalid character. Names that fail it never go into an address.
bool BezpiecznaNazwaPliku(const QString& nazwa);

// Runs the work on a thread of its own while `czekaj` keeps this thread's
// event loop going; `czekaj` returns once the condition it is given holds
// (TCzekajFORM::CzekajAz, or a plain local loop when it is empty). The
// event loop is woken when the work ends.
void WykonajWTle(const std::function<void()>& praca,
    const std::function<void(const std::function<bool()>& gotowe)>& czekaj = {});

// Bytes so far of the size expected, in whole percent 0..100, in 64-bit
// arithmetic; 0 when no size is expected.
int ProcentPostepu(qint64 przeslane, qint64 oczekiwane);
