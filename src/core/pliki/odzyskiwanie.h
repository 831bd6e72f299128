#pragma once
// Client of the password-recovery web service. The service is not part of
// the program: it holds the private key that opens the recovery block of a
// protected file and mails the unlock code to the address the request
// names. The program only sends it that request: one SOAP 1.1 message
// (document/literal) posted over HTTP.

#include <QByteArray>
#include <QString>
#include <optional>

// The namespace of the service's messages.
QString PrzestrzenOdzyskiwania();
// The SOAP action of the one operation: the namespace followed by the
// operation's name.
QString AkcjaOdzyskiwania();
// The service's address (scheme and host) when the settings name none.
QString DomyslnyAdresOdzyskiwania();
// The path of the service under every address.
QString SciezkaOdzyskiwania();

// The full endpoint for an address from the settings: an empty address
// means the built-in one. Only "https://host" or "http://host", with an
// optional port and nothing after the host, are taken; anything else gives
// an empty text, so no request goes anywhere the settings did not name
// plainly.
QString PunktOdzyskiwania(const QString& adres);

// The request's XML. Characters that XML cannot carry (NUL and the other
// control characters but tab, line feed and carriage return) are left out
// of the two texts; the signature goes as base64Binary.
QByteArray KopertaOdzyskiwania(
    const QString& FileName, const QString& UserEmail, const QByteArray& Signature);

class RecoveryServiceSoap {
public:
    // The endpoint must be one that PunktOdzyskiwania gave.
    explicit RecoveryServiceSoap(QString punkt);

    // True when the service answered with a SOAP response that carries no
    // fault. A failed connection, a time-out, an HTTP status other than 200
    // or an answer that is not a SOAP envelope all give false.
    bool DecryptAndSendHashOfThePassword(
        const QString& FileName, const QString& UserEmail, const QByteArray& Signature) const;

    QString Punkt() const { return punkt; }

    // Time limits of one call; the dialog waits for the call, so both are
    // kept short.
    static constexpr long CzasPolaczeniaS = 10;
    static constexpr long CzasCalkowityS = 30;

private:
    QString punkt;
};

// The client for the address from the settings (empty: the built-in one);
// none when the address is not acceptable (see PunktOdzyskiwania).
std::optional<RecoveryServiceSoap> UtworzKlientaOdzyskiwania(const QString& adres);
