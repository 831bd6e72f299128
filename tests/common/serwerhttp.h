#pragma once
// A small HTTP server on the loopback interface for tests of network
// clients. It runs in a thread of its own, so a client that blocks the test's
// thread still gets its answer: each of the next connections receives the
// same canned response, and the requests are kept for the test to inspect.
// Every wait is bounded, so a client that never comes does not hang the test.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <future>
#include <thread>

struct ProsbaHttp {
    QByteArray metoda;
    QByteArray sciezka;
    QMap<QByteArray, QByteArray> naglowki; // names in lower case
    QByteArray tresc;
};

class SerwerHttp {
public:
    enum class Rodzaj { Http, TlsSamopodpisany };

    // Serves up to `polaczenia` connections with the response.
    explicit SerwerHttp(QByteArray odpowiedz, int polaczenia = 1, Rodzaj rodzaj = Rodzaj::Http);
    ~SerwerHttp();
    SerwerHttp(const SerwerHttp&) = delete;
    SerwerHttp& operator=(const SerwerHttp&) = delete;

    quint16 Port() const { return port; }
    // "http://127.0.0.1:port" (or https for the TLS kind).
    QString Adres() const;
    // Waits until every expected connection was served (or the waits ran
    // out) and gives the requests read in full.
    QList<ProsbaHttp> Prosby();

    // A complete HTTP/1.1 response with the body.
    static QByteArray Odpowiedz(int status, const QByteArray& tresc);
    // A SOAP 1.1 envelope around the body's XML.
    static QByteArray KopertaSoap(const QByteArray& cialo);
    // The recovery service's reply that it took the request.
    static QByteArray OdpowiedzOdzyskiwania();
    // A port on loopback where nothing listens.
    static quint16 WolnyPort();

private:
    void Obsluguj(std::promise<quint16> gotowy);

    QByteArray odpowiedz;
    int polaczenia;
    Rodzaj rodzaj;
    quint16 port = 0;
    QList<ProsbaHttp> prosby;
    std::thread watek;
};
