/*
 * Builds the SOAP request for the recovery service, posts it with curl and judges the answer.
 * UtworzKlientaOdzyskiwania checks the configured address first and, when it is acceptable,
 * returns a client holding the finished endpoint. Each call then uses a fresh curl handle,
 * collects the answer in memory up to a limit, and succeeds when the transfer, the HTTP status and
 * the SOAP body are all in order. The client keeps nothing between calls but the endpoint.
 */
#include "core/pliki/odzyskiwanie.h"

#include "core/pliki/uchwytcurl.h"
#include "core/xml/xml.h"

#include <QUrl>
#include <memory>

namespace {

const QString przestrzenSoap = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

// Far more than any answer of the service; a longer one is not its answer.
constexpr qsizetype maksOdpowiedzi = 1 << 20;

struct ZwolnijNaglowki {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using Naglowki = std::unique_ptr<curl_slist, ZwolnijNaglowki>;

// Judges single UTF-16 units. Surrogate halves pass, so characters beyond U+FFFF stay whole as
// pairs.
bool DozwolonyWXml(QChar z)
{
    const char16_t k = z.unicode();
    if (k < 0x20)
        return k == u'\t' || k == u'\n' || k == u'\r';
    return k != 0xFFFE && k != 0xFFFF;
}

QString DoXml(const QString& tekst)
{
    QString wynik;
    wynik.reserve(tekst.size());
    for (QChar z : tekst)
        if (DozwolonyWXml(z))
            wynik.append(z);
    return wynik;
}

size_t Odbierz(char* dane, size_t rozmiar, size_t ile, void* cel)
{
    auto* bufor = static_cast<QByteArray*>(cel);
    const size_t n = rozmiar * ile;
    // The limit itself still fits: 1,048,576 bytes are taken, but 1,048,000 held plus a piece of
    // 1,000 would make 1,049,000 and is refused. Checked before appending, so the buffer never
    // grows past it.
    if (bufor->size() + qsizetype(n) > maksOdpowiedzi)
        return 0; // ends the transfer with an error
    bufor->append(dane, qsizetype(n));
    return n;
}

Naglowki NaglowkiProsby()
{
    const QByteArray akcja = "SOAPAction: \"" + AkcjaOdzyskiwania().toUtf8() + '"';
    Naglowki lista;
    // "Expect:" keeps curl from waiting for a "100 Continue" first.
    for (const char* naglowek : { "Content-Type: text/xml; charset=utf-8", akcja.constData(), "Expect:" }) {
        // On failure curl leaves the old list as it was and lista still owns it, so the early
        // return frees it. The caller gets an empty pointer and sends nothing.
        curl_slist* dluzsza = curl_slist_append(lista.get(), naglowek);
        if (!dluzsza)
            return {};
        (void)lista.release(); // the same list, now one longer
        lista.reset(dluzsza);
    }
    return lista;
}

// A SOAP envelope whose body holds no fault.
bool OdpowiedzBezBledu(const QByteArray& odpowiedz)
{
    XmlDokument d;
    if (!d.WczytajBajty(odpowiedz))
        return false;
    const XmlWezel koperta = d.Korzen();
    // The namespace is compared as well as the name, so an envelope of another SOAP version is not
    // accepted.
    if (koperta.Nazwa() != QLatin1String("Envelope") || koperta.Przestrzen() != przestrzenSoap)
        return false;
    for (const XmlWezel& dziecko : koperta.Dzieci())
        if (dziecko.Przestrzen() == przestrzenSoap && dziecko.Nazwa() == QLatin1String("Body")) {
            for (const XmlWezel& w : dziecko.Dzieci())
                if (w.Przestrzen() == przestrzenSoap && w.Nazwa() == QLatin1String("Fault"))
                    return false;
            // The first Body decides. One with no children counts as success; an envelope without
            // a Body does not.
            return true;
        }
    return false;
}

} // namespace

QString PrzestrzenOdzyskiwania() { return QStringLiteral("http://tervina.invalid/PasswordRecovery"); }

QString AkcjaOdzyskiwania()
{
    return PrzestrzenOdzyskiwania() + QStringLiteral("/DecryptAndSendHashOfThePassword");
}

QString DomyslnyAdresOdzyskiwania() { return QStringLiteral("https://odzyskiwanie.tervina.invalid"); }

QString SciezkaOdzyskiwania() { return QStringLiteral("/hasla/recoveryservice.asmx"); }

QString PunktOdzyskiwania(const QString& adres)
{
    const QString tekst = adres.trimmed().isEmpty() ? DomyslnyAdresOdzyskiwania() : adres.trimmed();
    const QUrl url(tekst, QUrl::StrictMode);
    const QString schemat = url.scheme().toLower();
    // A port and a lone slash after the host are let through; credentials, a query, a fragment or
    // any longer path give the empty result.
    if (!url.isValid() || (schemat != QLatin1String("https") && schemat != QLatin1String("http"))
        || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment()
        || (!url.path().isEmpty() && url.path() != QLatin1String("/")))
        return {};
    // Built anew from the checked parts instead of by joining texts. With no port given,
    // url.port() is -1 and setPort(-1) leaves it out.
    QUrl punkt;
    punkt.setScheme(schemat);
    punkt.setHost(url.host());
    punkt.setPort(url.port());
    punkt.setPath(SciezkaOdzyskiwania());
    return punkt.toString(QUrl::FullyEncoded);
}

QByteArray KopertaOdzyskiwania(const QString& FileName, const QString& UserEmail, const QByteArray& Signature)
{
    XmlDokument d;
    d.UstawKorzen(d.UtworzElement(QStringLiteral("Envelope"), przestrzenSoap, QStringLiteral("soap")));
    XmlWezel tresc = d.Korzen().NoweDziecko(QStringLiteral("Body"));
    XmlWezel operacja = tresc.DodajDziecko(
        d.UtworzElement(QStringLiteral("DecryptAndSendHashOfThePassword"), PrzestrzenOdzyskiwania()));
    operacja.NoweDziecko(QStringLiteral("FileName")).UstawTekst(DoXml(FileName));
    operacja.NoweDziecko(QStringLiteral("UserEmail")).UstawTekst(DoXml(UserEmail));
    operacja.NoweDziecko(QStringLiteral("Signature")).UstawTekst(QString::fromLatin1(Signature.toBase64()));
    return d.Xml();
}

RecoveryServiceSoap::RecoveryServiceSoap(QString punkt)
    : punkt(std::move(punkt))
{
}

bool RecoveryServiceSoap::DecryptAndSendHashOfThePassword(
    const QString& FileName, const QString& UserEmail, const QByteArray& Signature) const
{
    PrzygotujCurl();
    Curl c(curl_easy_init());
    Naglowki naglowki = NaglowkiProsby();
    if (!c || !naglowki || punkt.isEmpty())
        return false;
    const QByteArray url = punkt.toUtf8();
    // curl keeps the pointer given as CURLOPT_POSTFIELDS and does not copy the data, so koperta
    // must live until the transfer is over.
    const QByteArray koperta = KopertaOdzyskiwania(FileName, UserEmail, Signature);
    QByteArray odpowiedz;
    CURL* h = c.get();
    // One refused option cancels the request, so nothing is sent with certificate checks or time
    // limits missing. Redirects aren't followed: a 3xx answer ends in the status test below and
    // gives false.
    const bool ustawione = curl_easy_setopt(h, CURLOPT_URL, url.constData()) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, CzasPolaczeniaS) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_TIMEOUT, CzasCalkowityS) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_USERAGENT, "Tervina Stelvar") == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_HTTPHEADER, naglowki.get()) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_POST, 1L) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_POSTFIELDS, koperta.constData()) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(koperta.size())) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, Odbierz) == CURLE_OK
        && curl_easy_setopt(h, CURLOPT_WRITEDATA, &odpowiedz) == CURLE_OK;
    if (!ustawione || curl_easy_perform(h) != CURLE_OK)
        return false;
    long status = 0;
    // curl reports CURLE_OK for error pages as well, so the status is tested separately.
    if (curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK || status != 200)
        return false;
    return OdpowiedzBezBledu(odpowiedz);
}

std::optional<RecoveryServiceSoap> UtworzKlientaOdzyskiwania(const QString& adres)
{
    const QString punkt = PunktOdzyskiwania(adres);
    if (punkt.isEmpty())
        return std::nullopt;
    return RecoveryServiceSoap(punkt);
}
