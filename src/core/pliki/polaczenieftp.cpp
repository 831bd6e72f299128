#include "core/pliki/polaczenieftp.h"

#include "core/pliki/kodowanie.h"
#include "core/pliki/uchwytcurl.h"

#include <QCoreApplication>
#include <QFile>
#include <QUrl>
#include <algorithm>
#include <thread>

namespace {

// The library's file names are windows-1250 on the wire, as every copy of
// the program has always sent them, so a name with Polish letters is the
// same file for all of them.
QByteArray NazwaNaSerwerze(const QString& nazwa) { return NaCp1250(nazwa).toPercentEncoding(); }

// A listing longer than this is no folder of schemas.
constexpr qint64 najwiekszaLista = 4 * 1024 * 1024;

long Sekundy(int ms) { return std::max(1L, long((ms + 999) / 1000)); }

} // namespace

struct PolaczenieFtp::Uchwyt {
    Curl curl;
};

// What one call's callbacks work with.
struct PolaczenieFtp::Przebieg {
    PolaczenieFtp* polaczenie = nullptr;
    QByteArray* bufor = nullptr; // the listing
    QFile* plik = nullptr; // the download's target or the upload's source
    qint64 zapisane = 0;
    qint64 limit = 0;

    static size_t Odbierz(char* dane, size_t rozmiar, size_t ile, void* wskaznik);
    static size_t Czytaj(char* dane, size_t rozmiar, size_t ile, void* wskaznik);
    static int Postep(void* wskaznik, curl_off_t, curl_off_t pobrane, curl_off_t, curl_off_t wyslane);
};

size_t PolaczenieFtp::Przebieg::Odbierz(char* dane, size_t rozmiar, size_t ile, void* wskaznik)
{
    auto& p = *static_cast<Przebieg*>(wskaznik);
    const qint64 dlugosc = qint64(rozmiar * ile);
    if (p.zapisane + dlugosc > p.limit)
        return 0; // curl takes a short write as an error
    p.zapisane += dlugosc;
    if (p.bufor) {
        p.bufor->append(dane, qsizetype(dlugosc));
        return size_t(dlugosc);
    }
    return p.plik && p.plik->write(dane, dlugosc) == dlugosc ? size_t(dlugosc) : 0;
}

size_t PolaczenieFtp::Przebieg::Czytaj(char* dane, size_t rozmiar, size_t ile, void* wskaznik)
{
    auto& p = *static_cast<Przebieg*>(wskaznik);
    const qint64 przeczytane = p.plik->read(dane, qint64(rozmiar * ile));
    return przeczytane < 0 ? CURL_READFUNC_ABORT : size_t(przeczytane);
}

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

void PolaczenieFtp::Zglos(qint64 przeslane)
{
    if (przeslane <= zgloszone)
        return;
    zgloszone = przeslane;
    if (postep)
        postep(przeslane);
}

bool PolaczenieFtp::Przygotuj(const QByteArray& sciezka)
{
    PrzygotujCurl();
    if (!uchwyt) {
        uchwyt = std::make_unique<Uchwyt>();
        uchwyt->curl.reset(curl_easy_init());
    }
    CURL* h = uchwyt->curl.get();
    if (!h || serwer.host.isEmpty())
        return false;
    // The options go back to their defaults; the open connection stays.
    curl_easy_reset(h);
    const QByteArray url = "ftp://" + QUrl::toPercentEncoding(serwer.host, ".-") + ':'
        + QByteArray::number(serwer.port) + '/' + sciezka;
    const QByteArray uzytkownik = konto.uzytkownik.toUtf8();
    const QByteArray haslo = konto.haslo.toUtf8();
    const QByteArray certyfikaty = serwer.certyfikaty.toLocal8Bit();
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
        && curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &Przebieg::Postep) == CURLE_OK;
    if (ok && !certyfikaty.isEmpty())
        ok = curl_easy_setopt(h, CURLOPT_CAINFO, certyfikaty.constData()) == CURLE_OK;
    return ok;
}

bool PolaczenieFtp::Wykonaj(Przebieg& przebieg)
{
    CURL* h = uchwyt->curl.get();
    przebieg.polaczenie = this;
    zgloszone = -1;
    const bool ok = !przerwane && curl_easy_setopt(h, CURLOPT_XFERINFODATA, &przebieg) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Przebieg::Odbierz) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_WRITEDATA, &przebieg) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_READFUNCTION, &Przebieg::Czytaj) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_READDATA, &przebieg) == CURLE_OK && curl_easy_perform(h) == CURLE_OK
        && !przerwane;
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
    Przebieg przebieg;
    polaczone = Przygotuj({}) && curl_easy_setopt(uchwyt->curl.get(), CURLOPT_NOBODY, 1L) == CURLE_OK
        && Wykonaj(przebieg);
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
    if (!BezpiecznaNazwaPliku(nazwa) || !MiesciSieWCp1250(nazwa))
        return std::nullopt;
    // curl hands on what it learnt as header lines; they are not needed.
    QByteArray naglowki;
    Przebieg przebieg;
    przebieg.bufor = &naglowki;
    przebieg.limit = najwiekszaLista;
    if (!Przygotuj(NazwaNaSerwerze(nazwa))
        || curl_easy_setopt(uchwyt->curl.get(), CURLOPT_NOBODY, 1L) != CURLE_OK || !Wykonaj(przebieg))
        return std::nullopt;
    curl_off_t rozmiar = -1;
    if (curl_easy_getinfo(uchwyt->curl.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &rozmiar) != CURLE_OK
        || rozmiar < 0)
        return std::nullopt;
    return qint64(rozmiar);
}

bool PolaczenieFtp::Pobierz(const QString& nazwa, const QString& sciezka)
{
    if (!BezpiecznaNazwaPliku(nazwa) || !MiesciSieWCp1250(nazwa))
        return false;
    QFile plik(sciezka);
    Przebieg przebieg;
    przebieg.plik = &plik;
    przebieg.limit = NajwiekszyPlik;
    const bool ok = plik.open(QIODevice::WriteOnly | QIODevice::Truncate) && Przygotuj(NazwaNaSerwerze(nazwa))
        && Wykonaj(przebieg) && plik.flush();
    plik.close();
    if (!ok)
        plik.remove();
    return ok;
}

bool PolaczenieFtp::Wyslij(const QString& sciezka, const QString& nazwa)
{
    if (!BezpiecznaNazwaPliku(nazwa) || !MiesciSieWCp1250(nazwa))
        return false;
    QFile plik(sciezka);
    Przebieg przebieg;
    przebieg.plik = &plik;
    if (!plik.open(QIODevice::ReadOnly) || !Przygotuj(NazwaNaSerwerze(nazwa)))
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

bool BezpiecznaNazwaPliku(const QString& nazwa)
{
    if (nazwa.isEmpty() || nazwa.contains(QLatin1String("..")))
        return false;
    return std::none_of(nazwa.cbegin(), nazwa.cend(), [](QChar z) {
        const QChar::Category rodzaj = z.category();
        return z == u'/' || z == u'\\' || z == QChar::ReplacementCharacter || rodzaj == QChar::Other_Control
            || rodzaj == QChar::Other_Format || rodzaj == QChar::Other_Surrogate
            || rodzaj == QChar::Other_NotAssigned || rodzaj == QChar::Separator_Line
            || rodzaj == QChar::Separator_Paragraph;
    });
}

void WykonajWTle(
    const std::function<void()>& praca, const std::function<void(const std::function<bool()>&)>& czekaj)
{
    std::atomic<bool> koniec = false;
    std::thread watek([&] {
        praca();
        koniec = true;
        // Wakes the waiting loop, which then sees the end.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
    });
    const auto gotowe = [&koniec] { return koniec.load(); };
    if (czekaj)
        czekaj(gotowe);
    while (!gotowe())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    watek.join();
}

int ProcentPostepu(qint64 przeslane, qint64 oczekiwane)
{
    if (oczekiwane <= 0)
        return 0;
    const qint64 czesc = std::clamp<qint64>(przeslane, 0, oczekiwane);
    // The product is wider than 64 bits for the largest sizes.
    return int(static_cast<__int128>(czesc) * 100 / oczekiwane);
}
