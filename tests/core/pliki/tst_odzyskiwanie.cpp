#include "serwerhttp.h"
#include "testsrodowisko.h"

#include "core/pliki/odzyskiwanie.h"
#include "core/xml/xml.h"

#include <QSslSocket>

namespace {

const QByteArray bladUslugi
    = SerwerHttp::KopertaSoap("<soap:Fault><faultcode>soap:Server</faultcode>"
                              "<faultstring>Nieprawidłowy podpis</faultstring></soap:Fault>");

QByteArray Podpis()
{
    QByteArray p;
    for (int i = 0; i < 256; ++i)
        p.append(char(255 - i));
    return p;
}

} // namespace

class TestOdzyskiwanie : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void punkt_data();
    void punkt();
    void koperta();
    void kopertaBezZnakowSterujacych();
    void prosbaDoSerwera();
    void odmowaUslugi_data();
    void odmowaUslugi();
    void odmowaPolaczenia();
    void certyfikatBezZaufania();
};

void TestOdzyskiwanie::initTestCase()
{
    // The loopback server is reached directly, whatever proxy the machine names.
    for (const char* zmienna : { "http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY" })
        qunsetenv(zmienna);
}

void TestOdzyskiwanie::punkt_data()
{
    QTest::addColumn<QString>("adres");
    QTest::addColumn<QString>("punkt");
    const QString sciezka = QStringLiteral("/hasla/recoveryservice.asmx");
    QTest::newRow("wbudowany") << QString()
                               << QStringLiteral("https://odzyskiwanie.tervina.invalid") + sciezka;
    QTest::newRow("same odstepy") << QStringLiteral("  ")
                                  << QStringLiteral("https://odzyskiwanie.tervina.invalid") + sciezka;
    QTest::newRow("https z portem") << QStringLiteral("https://serwer.example:8443")
                                    << QStringLiteral("https://serwer.example:8443") + sciezka;
    QTest::newRow("ukosnik na koncu")
        << QStringLiteral(" HTTPS://Serwer.example/ ") << QStringLiteral("https://serwer.example") + sciezka;
    QTest::newRow("http nazwany wprost")
        << QStringLiteral("http://127.0.0.1:8080") << QStringLiteral("http://127.0.0.1:8080") + sciezka;
    QTest::newRow("ftp") << QStringLiteral("ftp://serwer.example") << QString();
    QTest::newRow("plik") << QStringLiteral("file:///etc/passwd") << QString();
    QTest::newRow("bez schematu") << QStringLiteral("serwer.example") << QString();
    QTest::newRow("z uzytkownikiem") << QStringLiteral("https://jan:tajne@serwer.example") << QString();
    QTest::newRow("z inna sciezka") << QStringLiteral("https://serwer.example/inna") << QString();
    QTest::newRow("z zapytaniem") << QStringLiteral("https://serwer.example/?a=1") << QString();
    QTest::newRow("z fragmentem") << QStringLiteral("https://serwer.example#a") << QString();
    QTest::newRow("bez hosta") << QStringLiteral("https://") << QString();
}

void TestOdzyskiwanie::punkt()
{
    QFETCH(QString, adres);
    QFETCH(QString, punkt);
    QCOMPARE(PunktOdzyskiwania(adres), punkt);
    const std::optional<RecoveryServiceSoap> klient = UtworzKlientaOdzyskiwania(adres);
    QCOMPARE(klient.has_value(), !punkt.isEmpty());
    if (klient)
        QCOMPARE(klient->Punkt(), punkt);
}

void TestOdzyskiwanie::koperta()
{
    QCOMPARE(
        AkcjaOdzyskiwania(), PrzestrzenOdzyskiwania() + QStringLiteral("/DecryptAndSendHashOfThePassword"));
    QVERIFY(PrzestrzenOdzyskiwania().endsWith(QStringLiteral("/PasswordRecovery")));
    const QByteArray koperta = KopertaOdzyskiwania(QStringLiteral("/home/ania/Moje oceny/2a & 2b.grupa2"),
        QStringLiteral("ania@szkoła.example"), QByteArray("\x01\xFF\x80", 3));
    QCOMPARE(koperta,
        QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                   "<DecryptAndSendHashOfThePassword xmlns=\"http://tervina.invalid/PasswordRecovery\">"
                   "<FileName>/home/ania/Moje oceny/2a &amp; 2b.grupa2</FileName>"
                   "<UserEmail>ania@szko\xC5\x82"
                   "a.example</UserEmail>"
                   "<Signature>Af+A</Signature>"
                   "</DecryptAndSendHashOfThePassword></soap:Body></soap:Envelope>\n"));
}

void TestOdzyskiwanie::kopertaBezZnakowSterujacych()
{
    const QString nule(2, QChar(0));
    const QString sciezka = QStringLiteral("/a/b.grupa2");
    const QString adres = QStringLiteral("a@b.example");
    const QByteArray czysta = KopertaOdzyskiwania(sciezka, adres, Podpis());
    const QByteArray zNulami
        = KopertaOdzyskiwania(sciezka + nule + QChar(0x1B), adres + nule + nule, Podpis());
    QCOMPARE(zNulami, czysta);
    QVERIFY(!czysta.contains('\0'));
    QVERIFY(!czysta.contains("&#"));
    XmlDokument d;
    QVERIFY(d.WczytajBajty(czysta));
    const XmlWezel operacja = d.Korzen().Dziecko(0).Dziecko(0);
    QCOMPARE(operacja.Dziecko(QStringLiteral("FileName")).Tekst(), sciezka);
    QCOMPARE(
        QByteArray::fromBase64(operacja.Dziecko(QStringLiteral("Signature")).Tekst().toLatin1()), Podpis());
}

void TestOdzyskiwanie::prosbaDoSerwera()
{
    SerwerHttp serwer(SerwerHttp::Odpowiedz(200, SerwerHttp::OdpowiedzOdzyskiwania()));
    const std::optional<RecoveryServiceSoap> klient = UtworzKlientaOdzyskiwania(serwer.Adres());
    QVERIFY(klient);
    const QString sciezka = QStringLiteral("/home/ania/Moje oceny/2a.grupa2");
    const QString adres = QStringLiteral("ania@example.org");
    QVERIFY(klient->DecryptAndSendHashOfThePassword(sciezka, adres, Podpis()));

    const QList<ProsbaHttp> prosby = serwer.Prosby();
    QCOMPARE(prosby.size(), 1);
    const ProsbaHttp& p = prosby.first();
    QCOMPARE(p.metoda, QByteArray("POST"));
    QCOMPARE(p.sciezka, QByteArray("/hasla/recoveryservice.asmx"));
    QCOMPARE(p.naglowki.value("content-type"), QByteArray("text/xml; charset=utf-8"));
    QCOMPARE(p.naglowki.value("soapaction"),
        QByteArray("\"http://tervina.invalid/PasswordRecovery/DecryptAndSendHashOfThePassword\""));
    QVERIFY(!p.naglowki.contains("expect"));
    QCOMPARE(p.tresc, KopertaOdzyskiwania(sciezka, adres, Podpis()));
}

void TestOdzyskiwanie::odmowaUslugi_data()
{
    QTest::addColumn<QByteArray>("odpowiedz");
    QTest::newRow("blad HTTP z bledem SOAP") << SerwerHttp::Odpowiedz(500, bladUslugi);
    QTest::newRow("blad SOAP przy statusie 200") << SerwerHttp::Odpowiedz(200, bladUslugi);
    QTest::newRow("brak strony") << SerwerHttp::Odpowiedz(404, QByteArray());
    QTest::newRow("przekierowanie") << QByteArray("HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/\r\n"
                                                  "Content-Length: 0\r\nConnection: close\r\n\r\n");
    QTest::newRow("nie XML") << SerwerHttp::Odpowiedz(200, "<html><body>OK</body></html");
    QTest::newRow("nie koperta SOAP") << SerwerHttp::Odpowiedz(200, "<Envelope><Body/></Envelope>");
    QTest::newRow("pusta odpowiedz") << SerwerHttp::Odpowiedz(200, QByteArray());
    QTest::newRow("urwane polaczenie") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\n<soap:");
}

void TestOdzyskiwanie::odmowaUslugi()
{
    QFETCH(QByteArray, odpowiedz);
    SerwerHttp serwer(odpowiedz);
    const std::optional<RecoveryServiceSoap> klient = UtworzKlientaOdzyskiwania(serwer.Adres());
    QVERIFY(klient);
    QVERIFY(!klient->DecryptAndSendHashOfThePassword(
        QStringLiteral("/a.grupa2"), QStringLiteral("a@b.example"), Podpis()));
    QCOMPARE(serwer.Prosby().size(), 1);
}

void TestOdzyskiwanie::odmowaPolaczenia()
{
    const quint16 port = SerwerHttp::WolnyPort();
    const std::optional<RecoveryServiceSoap> klient
        = UtworzKlientaOdzyskiwania(QStringLiteral("http://127.0.0.1:%1").arg(port));
    QVERIFY(klient);
    QVERIFY(!klient->DecryptAndSendHashOfThePassword(
        QStringLiteral("/a.grupa2"), QStringLiteral("a@b.example"), Podpis()));
}

void TestOdzyskiwanie::certyfikatBezZaufania()
{
    // The right host name, but a certificate nobody vouches for: the request
    // must not be sent at all. A client that skips the check first shows
    // that the server itself answers.
    SerwerHttp serwer(SerwerHttp::Odpowiedz(200, SerwerHttp::OdpowiedzOdzyskiwania()), 2,
        SerwerHttp::Rodzaj::TlsSamopodpisany);
    QVERIFY(serwer.Port() != 0);
    QSslSocket bezKontroli;
    bezKontroli.setPeerVerifyMode(QSslSocket::VerifyNone);
    bezKontroli.connectToHostEncrypted(QStringLiteral("127.0.0.1"), serwer.Port());
    QVERIFY(bezKontroli.waitForEncrypted(10000));
    bezKontroli.write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    QByteArray odpowiedz;
    while (bezKontroli.waitForReadyRead(10000))
        odpowiedz += bezKontroli.readAll();
    QVERIFY(odpowiedz.startsWith("HTTP/1.1 200 OK"));

    const std::optional<RecoveryServiceSoap> klient = UtworzKlientaOdzyskiwania(serwer.Adres());
    QVERIFY(klient);
    QVERIFY(klient->Punkt().startsWith(QStringLiteral("https://127.0.0.1:")));
    QVERIFY(!klient->DecryptAndSendHashOfThePassword(
        QStringLiteral("/a.grupa2"), QStringLiteral("a@b.example"), Podpis()));
    QCOMPARE(serwer.Prosby().size(), 1);
}

TERVINA_TEST_MAIN(TestOdzyskiwanie)
#include "tst_odzyskiwanie.moc"
