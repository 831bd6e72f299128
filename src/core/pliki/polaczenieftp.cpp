/*
 * Keeps one FTP session on a curl handle and lists, sizes, downloads and uploads files through it,
 * with helpers for names, error texts, background work and progress. Polacz logs in and learns
 * from the FEAT reply how names are encoded. Each operation follows the same order: Przygotuj
 * resets the handle and sets the common options, the operation adds its own, and Wykonaj attaches
 * the callbacks and runs the transfer. The callbacks share a Przebieg that lives for one call. A
 * failed transfer drops the connection, and a cancel blocks further transfers until Polacz is
 * called again.
 */
#include "core/pliki/polaczenieftp.h"

#include "core/pliki/kodowanie.h"
#include "core/pliki/uchwytcurl.h"

#include <QCoreApplication>
#include <QFile>
#include <QUrl>
#include <algorithm>
#include <thread>

namespace {

// A listing longer than this is no folder of schemas.
constexpr qint64 najwiekszaLista = 4 * 1024 * 1024;
// Nor are the server's replies to a log-in and FEAT longer than this.
constexpr qint64 najwiekszeOdpowiedzi = 64 * 1024;

// The feature lines of a FEAT reply ("211-", then one feature a line,
// then "211 ") name UTF8.
bool ZapowiadaUtf8(const QByteArray& odpowiedzi)
{
    // Set between the opening and closing 211 lines, so the word UTF8 in a greeting or another
    // reply doesn't count. Trimming removes the leading space and the carriage return, so a line
    // of space, UTF8 and CR matches, while "UTF8X" doesn't.
    bool wCechach = false;
    for (const QByteArray& wiersz : odpowiedzi.split('\n')) {
        if (wiersz.startsWith("211-"))
            wCechach = true;
        else if (wiersz.startsWith("211 "))
            wCechach = false;
        else if (wCechach && wiersz.trimmed().compare("UTF8", Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

BladFtp BladCurl(CURLcode kod)
{
    switch (kod) {
    case CURLE_OK:
        return BladFtp::Brak;
    case CURLE_COULDNT_RESOLVE_HOST:
        return BladFtp::NieznanySerwer;
    case CURLE_COULDNT_CONNECT:
        return BladFtp::SerwerNieOdpowiada;
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FTP_ACCEPT_TIMEOUT:
        return BladFtp::CzasMinal;
    case CURLE_LOGIN_DENIED:
        return BladFtp::Logowanie;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
        return BladFtp::Certyfikat;
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
        return BladFtp::Szyfrowanie;
    default:
        return BladFtp::Inny;
    }
}

// Rounds up and gives at least 1: 1500 ms becomes 2 s, and 0 ms becomes 1 s, because curl takes a
// LOW_SPEED_TIME of 0 as no check.
long Sekundy(int ms) { return std::max(1L, long((ms + 999) / 1000)); }

} // namespace

struct ZwolnijListe {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

struct PolaczenieFtp::Uchwyt {
    Curl curl;
    // The command sent before the call's own; it lives as long as the call.
    std::unique_ptr<curl_slist, ZwolnijListe> polecenia;
};

// What one call's callbacks work with.
struct PolaczenieFtp::Przebieg {
    PolaczenieFtp* polaczenie = nullptr;
    QByteArray* bufor = nullptr; // the listing
    QByteArray* odpowiedzi = nullptr; // the server's replies, when asked for
    QFile* plik = nullptr; // the download's target or the upload's source
    qint64 zapisane = 0;
    // Most bytes Odbierz takes in this call; left at 0 it refuses the first piece of data, so a
    // call that receives data has to set it.
    qint64 limit = 0;

    static size_t Odbierz(char* dane, size_t rozmiar, size_t ile, void* wskaznik);
    static size_t Czytaj(char* dane, size_t rozmiar, size_t ile, void* wskaznik);
    static size_t Odpowiedz(char* dane, size_t rozmiar, size_t ile, void* wskaznik);
    static int Postep(void* wskaznik, curl_off_t, curl_off_t pobrane, curl_off_t, curl_off_t wyslane);
};

size_t PolaczenieFtp::Przebieg::Odbierz(char* dane, size_t rozmiar, size_t ile, void* wskaznik)
{
    auto& p = *static_cast<Przebieg*>(wskaznik);
    const qint64 dlugosc = qint64(rozmiar * ile);
    // With 90 bytes taken and a limit of 100, a piece of 10 still fits and one of 11 ends the
    // transfer.
    if (p.zapisane + dlugosc > p.limit)
        return 0; // curl takes a short write as an error
    p.zapisane += dlugosc;
    if (p.bufor) {
        p.bufor->append(dane, qsizetype(dlugosc));
        return size_t(dlugosc);
    }
    return p.plik && p.plik->write(dane, dlugosc) == dlugosc ? size_t(dlugosc) : 0;
}

// Feeds an upload. Returning 0 at the end of the file tells curl there is no more; a read error
// aborts, so it isn't taken for the end.
size_t PolaczenieFtp::Przebieg::Czytaj(char* dane, size_t rozmiar, size_t ile, void* wskaznik)
{
    auto& p = *static_cast<Przebieg*>(wskaznik);
    const qint64 przeczytane = p.plik->read(dane, qint64(rozmiar * ile));
    return przeczytane < 0 ? CURL_READFUNC_ABORT : size_t(przeczytane);
}

size_t PolaczenieFtp::Przebieg::Odpowiedz(char* dane, size_t rozmiar, size_t ile, void* wskaznik)
{
    auto& p = *static_cast<Przebieg*>(wskaznik);
    const qint64 dlugosc = qint64(rozmiar * ile);
    // The bytes must be reported as taken even when nobody wants them, or curl would end the
    // transfer.
    if (!p.odpowiedzi)
        return size_t(dlugosc);
    if (p.odpowiedzi->size() + dlugosc > najwiekszeOdpowiedzi)
        return 0;
    p.odpowiedzi->append(dane, qsizetype(dlugosc));
    return size_t(dlugosc);
}

// curl calls this during the transfer, also while no data moves, which is how a cancel gets
// noticed. A non-zero result aborts. A call moves data one way, so the larger count is the one
// that matters.
int PolaczenieFtp::Przebieg::Postep(
    void* wskaznik, curl_off_t, curl_off_t pobrane, curl_off_t, curl_off_t wyslane)
{
    auto& p = *static_cast<Przebieg*>(wskaznik);
    if (p.polaczenie->przerwane)
        return 1;
    p.polaczenie->Zglos(std::max<qint64>(pobrane, wyslane));
    return 0;
}

PolaczenieFtp::PolaczenieFtp(SerwerFtp serwer, KontoFtp konto)
    : serwer(std::move(serwer))
    , konto(std::move(konto))
{
}

PolaczenieFtp::~PolaczenieFtp() = default;

// Passes on rising values only: 0, 500, 500, 300, 800 reach postep as 0, 500, 800. Wykonaj starts
// from -1 so that 0 is reported once per call.
void PolaczenieFtp::Zglos(qint64 przeslane)
{
    if (przeslane <= zgloszone)
        return;
    zgloszone = przeslane;
    if (postep)
        postep(przeslane);
}

// sciezka must already be percent-encoded; empty means the log-in folder. Options of a single
// operation have to be set after this, since the reset clears them.
bool PolaczenieFtp::Przygotuj(const QByteArray& sciezka, const char* polecenie)
{
    PrzygotujCurl();
    if (!uchwyt) {
        // Made on first use and again after Rozlacz, so a call following a failure opens a new
        // connection by itself.
        uchwyt = std::make_unique<Uchwyt>();
        uchwyt->curl.reset(curl_easy_init());
    }
    CURL* h = uchwyt->curl.get();
    if (!h || serwer.host.isEmpty()) {
        blad = h ? BladFtp::BrakAdresu : BladFtp::Inny;
        return false;
    }
    // The options go back to their defaults; the open connection stays.
    curl_easy_reset(h);
    // A "*" lets the call go on when the server does not know the command.
    if (!polecenie && kodowanie == KodowanieNazw::Utf8)
        polecenie = "*OPTS UTF8 ON";
    // The reset above made the handle forget the previous list, so it can be freed here.
    uchwyt->polecenia.reset(polecenie ? curl_slist_append(nullptr, polecenie) : nullptr);
    if (polecenie && !uchwyt->polecenia)
        return false;
    const QByteArray url = "ftp://" + QUrl::toPercentEncoding(serwer.host, ".-") + ':'
        + QByteArray::number(serwer.port) + '/' + sciezka;
    const QByteArray uzytkownik = konto.uzytkownik.toUtf8();
    const QByteArray haslo = konto.haslo.toUtf8();
    const QByteArray certyfikaty = serwer.certyfikaty.toLocal8Bit();
    // The casts to long matter, as curl_easy_setopt is variadic and reads exactly that type.
    // CURLUSESSL_ALL fails the call if the server won't encrypt both control and data. An empty
    // proxy overrides the environment's. Less than 1 byte a second for the read time-out counts as
    // a stalled transfer, and NOPROGRESS at 0 is what makes curl call Postep. curl copies the
    // texts, so the local arrays may go afterwards.
    bool ok = curl_easy_setopt(h, CURLOPT_URL, url.constData()) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp") == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_USERNAME, uzytkownik.constData()) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_PASSWORD, haslo.constData()) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_USE_SSL, long(serwer.szyfrowanie ? CURLUSESSL_ALL : CURLUSESSL_NONE))
            == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_PROXY, "") == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(serwer.czasPolaczeniaMs)) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, Sekundy(serwer.czasOdczytuMs)) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, Sekundy(serwer.czasOdczytuMs)) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_FTP_SKIP_PASV_IP, 1L) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &Przebieg::Postep) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_QUOTE, uchwyt->polecenia.get()) == CURLE_OK;
    if (ok && !certyfikaty.isEmpty())
        ok = curl_easy_setopt(h, CURLOPT_CAINFO, certyfikaty.constData()) == CURLE_OK;
    return ok;
}

bool PolaczenieFtp::PrzygotujPlik(const QString& nazwa)
{
    if (!PrzyjmijNazwe(nazwa)) {
        blad = BladFtp::Inny;
        return false;
    }
    // Encoded for the server first, then escaped byte by byte: "ą" goes as %B9 in windows-1250 and
    // as %C4%85 in UTF-8.
    return Przygotuj(BajtyNazwy(nazwa, kodowanie).toPercentEncoding());
}

// Names that fail never go to the server: a server's name may be anything,
// and windows-1250 has no bytes for most characters.
bool PolaczenieFtp::PrzyjmijNazwe(const QString& nazwa) const
{
    return BezpiecznaNazwaPliku(nazwa) && (kodowanie == KodowanieNazw::Utf8 || MiesciSieWCp1250(nazwa));
}

bool PolaczenieFtp::Wykonaj(Przebieg& przebieg)
{
    CURL* h = uchwyt->curl.get();
    przebieg.polaczenie = this;
    zgloszone = -1;
    const bool ustawione = !przerwane && curl_easy_setopt(h, CURLOPT_XFERINFODATA, &przebieg) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Przebieg::Odbierz) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_WRITEDATA, &przebieg) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_READFUNCTION, &Przebieg::Czytaj) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_READDATA, &przebieg) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &Przebieg::Odpowiedz) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_HEADERDATA, &przebieg) == CURLE_OK;
    const CURLcode kod = ustawione ? curl_easy_perform(h) : CURLE_FAILED_INIT;
    const bool ok = kod == CURLE_OK && !przerwane;
    // A cancel is the user's own, no fault to tell.
    blad = ok || przerwane ? BladFtp::Brak : BladCurl(kod);
    // After a failure nothing tells what state the server is in: the
    // connection goes, and the next call starts afresh.
    if (!ok)
        Rozlacz();
    return ok;
}

bool PolaczenieFtp::Polacz()
{
    Rozlacz();
    przerwane = false;
    kodowanie = KodowanieNazw::Cp1250;
    QByteArray odpowiedzi;
    Przebieg przebieg;
    przebieg.odpowiedzi = &odpowiedzi;
    // NOBODY limits the call to the log-in and the command, with no listing. The asterisk keeps a
    // server without FEAT from failing the connection; names then stay in windows-1250.
    polaczone = Przygotuj({}, "*FEAT") && curl_easy_setopt(uchwyt->curl.get(), CURLOPT_NOBODY, 1L) == CURLE_OK
        && Wykonaj(przebieg);
    if (polaczone && ZapowiadaUtf8(odpowiedzi))
        kodowanie = KodowanieNazw::Utf8;
    return polaczone;
}

std::optional<QByteArray> PolaczenieFtp::ListaNazw()
{
    QByteArray lista;
    Przebieg przebieg;
    przebieg.bufor = &lista;
    przebieg.limit = najwiekszaLista;
    if (!Przygotuj({}) || curl_easy_setopt(uchwyt->curl.get(), CURLOPT_DIRLISTONLY, 1L) != CURLE_OK
        || !Wykonaj(przebieg))
        return std::nullopt;
    return lista;
}

std::optional<qint64> PolaczenieFtp::Rozmiar(const QString& nazwa)
{
    // curl hands on what it learnt as header lines; they are not needed.
    QByteArray naglowki;
    Przebieg przebieg;
    przebieg.bufor = &naglowki;
    przebieg.limit = najwiekszaLista;
    if (!PrzygotujPlik(nazwa) || curl_easy_setopt(uchwyt->curl.get(), CURLOPT_NOBODY, 1L) != CURLE_OK
        || !Wykonaj(przebieg))
        return std::nullopt;
    curl_off_t rozmiar = -1;
    // curl gives -1 when the size is unknown, which becomes nullopt; 0 is a real size, that of an
    // empty file.
    if (curl_easy_getinfo(uchwyt->curl.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &rozmiar) != CURLE_OK
        || rozmiar < 0)
        return std::nullopt;
    return qint64(rozmiar);
}

bool PolaczenieFtp::Pobierz(const QString& nazwa, const QString& sciezka, qint64 limit)
{
    // Refused before the file is opened, which would empty it.
    if (!PrzyjmijNazwe(nazwa)) {
        blad = BladFtp::Inny;
        return false;
    }
    QFile plik(sciezka);
    Przebieg przebieg;
    przebieg.plik = &plik;
    przebieg.limit = limit;
    // flush is part of the result, since a write error may show up as late as when the buffer goes
    // to disk.
    const bool ok = plik.open(QIODevice::WriteOnly | QIODevice::Truncate) && PrzygotujPlik(nazwa)
        && Wykonaj(przebieg) && plik.flush();
    plik.close();
    // Leaves no partial download; whatever stood at sciezka before was lost when the file was
    // opened.
    if (!ok)
        plik.remove();
    return ok;
}

bool PolaczenieFtp::Wyslij(const QString& sciezka, const QString& nazwa)
{
    QFile plik(sciezka);
    Przebieg przebieg;
    przebieg.plik = &plik;
    if (!plik.open(QIODevice::ReadOnly) || !PrzygotujPlik(nazwa))
        return false;
    CURL* h = uchwyt->curl.get();
    return curl_easy_setopt(h, CURLOPT_UPLOAD, 1L) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(plik.size())) == CURLE_OK
        && Wykonaj(przebieg);
}

void PolaczenieFtp::Rozlacz()
{
    // Freeing the handle closes its connections (QUIT on a live one).
    uchwyt.reset();
    polaczone = false;
}

QByteArray BajtyNazwy(const QString& nazwa, KodowanieNazw kodowanie)
{
    return kodowanie == KodowanieNazw::Utf8 ? nazwa.toUtf8() : NaCp1250(nazwa);
}

QString NazwaZBajtow(const QByteArray& bajty, KodowanieNazw kodowanie)
{
    // Bytes that are no UTF-8 come out as the replacement character, which
    // no safe name holds.
    return kodowanie == KodowanieNazw::Utf8 ? QString::fromUtf8(bajty) : ZCp1250(bajty);
}

QString OpisBledu(BladFtp blad)
{
    switch (blad) {
    case BladFtp::Brak:
        return {};
    case BladFtp::BrakAdresu:
        return QStringLiteral("W ustawieniach programu nie podano adresu serwera.");
    case BladFtp::NieznanySerwer:
        return QStringLiteral("Nie znaleziono serwera o podanej nazwie.");
    case BladFtp::SerwerNieOdpowiada:
        return QStringLiteral("Serwer nie przyjmuje połączeń: nie działa albo podano zły adres lub port.");
    case BladFtp::CzasMinal:
        return QStringLiteral("Serwer nie odpowiedział w wyznaczonym czasie.");
    case BladFtp::Logowanie:
        return QStringLiteral("Serwer odrzucił nazwę użytkownika lub hasło.");
    case BladFtp::Certyfikat:
        return QStringLiteral("Certyfikat serwera nie został uznany za zaufany.");
    case BladFtp::Szyfrowanie:
        return QStringLiteral("Nie udało się nawiązać z serwerem połączenia szyfrowanego.");
    case BladFtp::Inny:
        break;
    }
    return QStringLiteral("Serwer odpowiedział w nieoczekiwany sposób.");
}

bool BezpiecznaNazwaPliku(const QString& nazwa)
{
    // Two dots in a row are refused anywhere, so "a..b" fails as well as a parent folder.
    if (nazwa.isEmpty() || nazwa.contains(QLatin1String("..")))
        return false;
    return std::none_of(nazwa.cbegin(), nazwa.cend(), [](QChar z) {
        // The category is that of one UTF-16 unit, so characters beyond U+FFFF, stored as
        // surrogate pairs, are refused.
        const QChar::Category rodzaj = z.category();
        return z == u'/' || z == u'\\' || z == QChar::ReplacementCharacter || rodzaj == QChar::Other_Control
            || rodzaj == QChar::Other_Format || rodzaj == QChar::Other_Surrogate
            || rodzaj == QChar::Other_NotAssigned || rodzaj == QChar::Separator_Line
            || rodzaj == QChar::Separator_Paragraph;
    });
}

// Runs praca in a second thread while the calling thread goes on handling events. Call it from the
// application object's thread, as the wake-up is posted there.
void WykonajWTle(
    const std::function<void()>& praca, const std::function<void(const std::function<bool()>&)>& czekaj)
{
    std::atomic<bool> koniec = false;
    std::thread watek([&] {
        praca();
        // Set before the wake-up is posted: the other way round, the loop could use up the event,
        // still see false and sleep on.
        koniec = true;
        // Wakes the waiting loop, which then sees the end.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
    });
    const auto gotowe = [&koniec] { return koniec.load(); };
    if (czekaj)
        czekaj(gotowe);
    // Covers a missing czekaj and one that returns early.
    while (!gotowe())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // praca and koniec are captured by reference, so the thread has to end before this function
    // returns.
    watek.join();
}

int ProcentPostepu(qint64 przeslane, qint64 oczekiwane)
{
    if (oczekiwane <= 0)
        return 0;
    // Clamping keeps the result within 0 to 100, and the division rounds down: 999 of 1000 gives
    // 99, so 100 means everything was transferred.
    const qint64 czesc = std::clamp<qint64>(przeslane, 0, oczekiwane);
    // The product is wider than 64 bits for the largest sizes.
    return int(static_cast<__int128>(czesc) * 100 / oczekiwane);
}
