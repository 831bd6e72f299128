/*
 * Runs the FTP client against a server that each test starts with the options it needs: speed,
 * listing, name encoding, TLS or a broken transfer. A test puts files on the server, builds a
 * PolaczenieFtp from the server's address and account, connects, and then compares the files on
 * both sides and the state the connection is left in. Local files go to the program's temporary
 * folder, set up again by init(). The last tests check the file name rule and the percentage of
 * progress, which need no server.
 */
#include "serwerftptestowy.h"
#include "testsrodowisko.h"

#include "core/pliki/polaczenieftp.h"
#include "core/program/srodowisko.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The letters run from a to w and start again every 23 bytes. As 23 doesn't divide a power of two,
// a lost or repeated block shifts the pattern: 1024 bytes move it by 12 letters. The array starts
// uninitialized, so the loop has to write every byte.
QByteArray Bajty(qsizetype ile)
{
    QByteArray b(ile, Qt::Uninitialized);
    for (qsizetype i = 0; i < ile; ++i)
        b[i] = char('a' + i % 23);
    return b;
}

// A file that can't be opened gives the same empty result as an empty one, so tests that expect no
// file ask QFile::exists() instead.
QByteArray Zawartosc(const QString& sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

} // namespace

class TestPolaczenieFtp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();

    void listaPobranieIWysylanie();
    void zleHaslo();
    void brakPliku();
    void serwerZrywaPolaczenie();
    void listaPrzekazanaJakJest();
    void kodowanieNazw_data();
    void kodowanieNazw();
    void przyczynaBledu_data();
    void przyczynaBledu();
    void przerwanieWTrakcie();
    void szyfrowanie_data();
    void szyfrowanie();
    void bezpieczneNazwy_data();
    void bezpieczneNazwy();
    void procent_data();
    void procent();

private:
    // The name is simply put after the folder's path, so the path has to bring its own separator.
    QString Lokalny(const QString& nazwa) const { return Program().KatalogTymczasowy + nazwa; }
};

// Qt Test calls this before each test function and each row of its data.
void TestPolaczenieFtp::init() { PrzygotujFolderyTestu(); }

void TestPolaczenieFtp::listaPobranieIWysylanie()
{
    SerwerFtpTestowy serwer;
    QVERIFY2(serwer.Dziala(), qPrintable(serwer.Blad()));
    const QByteArray schemat = Bajty(300000);
    QVERIFY(serwer.Umiesc(u"Klasa 1.schemat2"_s, schemat));
    QVERIFY(serwer.Umiesc(u"Klasa 1.schemat2.opis"_s, "opis"));

    PolaczenieFtp ftp(serwer.Serwer(), serwer.Konto());
    QVERIFY(ftp.Polacz());
    QVERIFY(ftp.Polaczone());
    const std::optional<QByteArray> lista = ftp.ListaNazw();
    QVERIFY(lista);
    // The listing comes in text mode: each line break is a line feed here.
    QCOMPARE(*lista, "Klasa 1.schemat2\nKlasa 1.schemat2.opis\n");
    QCOMPARE(ftp.Rozmiar(u"Klasa 1.schemat2"_s), std::optional<qint64>(schemat.size()));

    // A file already there is replaced, not appended to.
    QVERIFY(QFile(Lokalny(u"pobrany"_s)).open(QIODevice::WriteOnly));
    QList<qint64> postep;
    // The function stays set for all later transfers on this connection. The values it gets are
    // totals so far, not the size of each piece, which is why they must never fall and must end at
    // the file's size.
    ftp.UstawPostep([&postep](qint64 przeslane) { postep << przeslane; });
    QVERIFY(ftp.Pobierz(u"Klasa 1.schemat2"_s, Lokalny(u"pobrany"_s)));
    QCOMPARE(Zawartosc(Lokalny(u"pobrany"_s)), schemat);
    QVERIFY(!postep.isEmpty());
    QCOMPARE(postep.constLast(), schemat.size());
    QVERIFY(std::is_sorted(postep.cbegin(), postep.cend()));

    // The upload goes under the name given, Polish letters and blanks kept,
    // and a second upload replaces the first.
    const QString nazwa = u"Żółta łąka (2).schemat2"_s;
    QFile wysylany(Lokalny(u"wysylany"_s));
    QVERIFY(wysylany.open(QIODevice::WriteOnly));
    wysylany.write("pierwszy, dłuższy");
    // Closing writes out what QFile still holds in its buffer; otherwise the upload could read a
    // shorter file.
    wysylany.close();
    QVERIFY(ftp.Wyslij(wysylany.fileName(), nazwa));
    QVERIFY(wysylany.open(QIODevice::WriteOnly | QIODevice::Truncate));
    wysylany.write(schemat);
    wysylany.close();
    // The first upload reported its progress too, so the list is emptied to leave only the second
    // one in it.
    postep.clear();
    QVERIFY(ftp.Wyslij(wysylany.fileName(), nazwa));
    // An upload that added to the file would leave the first text in front of these bytes.
    QCOMPARE(Zawartosc(serwer.Katalog() + nazwa), schemat);
    QCOMPARE(postep.constLast(), schemat.size());
    QVERIFY(ftp.Polaczone());

    // One session after the listing, the size and three transfers shows that none of them left
    // another one open.
    QCOMPARE(serwer.OtwarteSesje(), 1);
    ftp.Rozlacz();
    QVERIFY(!ftp.Polaczone());
    // The server notices the closing in its own time, so the count is polled and not read once.
    QTRY_COMPARE(serwer.OtwarteSesje(), 0);

    // A connection whose last call succeeded is closed by the object going.
    {
        PolaczenieFtp drugie(serwer.Serwer(), serwer.Konto());
        QVERIFY(drugie.Polacz());
        QVERIFY(drugie.Pobierz(u"Klasa 1.schemat2.opis"_s, Lokalny(u"opis"_s)));
        // Checked while the object still lives, so that the fall to 0 after the block can only
        // come from its destructor.
        QTRY_COMPARE(serwer.OtwarteSesje(), 1);
    }
    QTRY_COMPARE(serwer.OtwarteSesje(), 0);
}

void TestPolaczenieFtp::zleHaslo()
{
    SerwerFtpTestowy serwer;
    QVERIFY2(serwer.Dziala(), qPrintable(serwer.Blad()));
    KontoFtp konto = serwer.Konto();
    konto.haslo += u'x';
    PolaczenieFtp ftp(serwer.Serwer(), konto);
    QVERIFY(!ftp.Polacz());
    QVERIFY(!ftp.Polaczone());
    QVERIFY(!ftp.ListaNazw());

    // A name refused before anything goes to the server says so, instead of
    // leaving the account's refusal as the reason.
    QCOMPARE(ftp.OstatniBlad(), BladFtp::Logowanie);
    QVERIFY(!ftp.Pobierz(u"../a.schemat2"_s, Lokalny(u"pobrany"_s)));
    QCOMPARE(ftp.OstatniBlad(), BladFtp::Inny);

    // Nor does a closed port answer.
    SerwerFtp nikt = serwer.Serwer();
    nikt.port = 1;
    // Host and account are the right ones here, so the failure can come only from the port.
    QVERIFY(!PolaczenieFtp(nikt, serwer.Konto()).Polacz());
}

// Three failures in a row: a download, a size and an upload whose local file is missing. Neither
// side may be left with an empty or partial file under the name asked for.
void TestPolaczenieFtp::brakPliku()
{
    SerwerFtpTestowy serwer;
    QVERIFY2(serwer.Dziala(), qPrintable(serwer.Blad()));
    PolaczenieFtp ftp(serwer.Serwer(), serwer.Konto());
    QVERIFY(ftp.Polacz());
    QVERIFY(!ftp.Pobierz(u"brak.schemat2"_s, Lokalny(u"pobrany"_s)));
    QVERIFY(!QFile::exists(Lokalny(u"pobrany"_s)));
    QVERIFY(!ftp.Rozmiar(u"brak.schemat2"_s));
    QVERIFY(!ftp.Wyslij(Lokalny(u"nie ma takiego"_s), u"a.schemat2"_s));
    QVERIFY(!QFile::exists(serwer.Katalog() + u"a.schemat2"_s));
    // A failure leaves no half-open connection behind; the next call
    // connects afresh.
    QVERIFY(!ftp.Polaczone());
    // No Polacz() comes before this: after an ordinary failure a call opens the connection by
    // itself.
    QVERIFY(ftp.ListaNazw());
}

void TestPolaczenieFtp::serwerZrywaPolaczenie()
{
    // At 200000 bytes a second the whole file would take 20 seconds. The limit of 4 seconds below
    // therefore shows that the client gives up when the server breaks off and doesn't sit waiting
    // for more data.
    SerwerFtpTestowy serwer({ .bajtowNaSekunde = 200000, .zerwij = u"zerwany"_s });
    QVERIFY2(serwer.Dziala(), qPrintable(serwer.Blad()));
    QVERIFY(serwer.Umiesc(u"zerwany.schemat2"_s, Bajty(4000000)));
    PolaczenieFtp ftp(serwer.Serwer(), serwer.Konto());
    QVERIFY(ftp.Polacz());
    QElapsedTimer czas;
    czas.start();
    QVERIFY(!ftp.Pobierz(u"zerwany.schemat2"_s, Lokalny(u"pobrany"_s)));
    QVERIFY(czas.elapsed() < 4000);
    QVERIFY(!QFile::exists(Lokalny(u"pobrany"_s)));
    QVERIFY(!ftp.Polaczone());
}

// ListaNazw() doesn't filter: names with "..", a backslash or a control character come through to
// the caller. The name is checked when a file is asked for, so code that shows or uses the list
// has to apply the rule itself.
void TestPolaczenieFtp::listaPrzekazanaJakJest()
{
    // Traced through: "a.schemat2.opis\r\n" loses its carriage return, while "x\ry.opis\r\n" comes
    // out as two lines, "x" and "y.opis".
    const QByteArray lista("a.schemat2.opis\r\n../b.opis\r\nc\\d.opis\r\nx\ry.opis\r\n\x01z.opis\r\n");
    SerwerFtpTestowy serwer({ .lista = lista });
    QVERIFY2(serwer.Dziala(), qPrintable(serwer.Blad()));
    PolaczenieFtp ftp(serwer.Serwer(), serwer.Konto());
    QVERIFY(ftp.Polacz());
    // Line by line as sent; in text mode a carriage return inside a name
    // breaks the line as well.
    QCOMPARE(ftp.ListaNazw().value_or(QByteArray()),
        QByteArray("a.schemat2.opis\n../b.opis\nc\\d.opis\nx\ny.opis\n\x01z.opis\n"));
    // Names of that kind are never asked for.
    QVERIFY(!ftp.Pobierz(u"../b.opis"_s, Lokalny(u"pobrany"_s)));
}

void TestPolaczenieFtp::kodowanieNazw_data()
{
    using Nazwy = OpcjeSerweraFtp::Nazwy;
    QTest::addColumn<Nazwy>("nazwy");
    QTest::newRow("zawsze UTF-8") << Nazwy::Utf8;
    // A name that reaches this one whole was asked for in UTF-8 first.
    QTest::newRow("UTF-8 po OPTS UTF8 ON") << Nazwy::Utf8PoOpts;
    QTest::newRow("windows-1250, FEAT bez UTF8") << Nazwy::Cp1250;
}

void TestPolaczenieFtp::kodowanieNazw()
{
    // A name that reaches the server whole was sent the way it speaks.
    QFETCH(OpcjeSerweraFtp::Nazwy, nazwy);
    // Two of the three rows end in UTF-8; they differ in whether the server takes it at once or
    // only after the client has asked for it.
    const bool utf8 = nazwy != OpcjeSerweraFtp::Nazwy::Cp1250;
    SerwerFtpTestowy serwer({ .nazwy = nazwy });
    QVERIFY2(serwer.Dziala(), qPrintable(serwer.Blad()));
    QFile wysylany(Lokalny(u"wysylany"_s));
    QVERIFY(wysylany.open(QIODevice::WriteOnly));
    wysylany.write("tresc");
    wysylany.close();
    PolaczenieFtp ftp(serwer.Serwer(), serwer.Konto());
    QVERIFY(ftp.Polacz());
    // The encoding is settled by the time Polacz() returns, before any name is sent.
    QCOMPARE(ftp.Kodowanie(), utf8 ? KodowanieNazw::Utf8 : KodowanieNazw::Cp1250);
    const QString nazwa = u"Schemat próbny Żółć.schemat2"_s;
    QVERIFY(ftp.Wyslij(wysylany.fileName(), nazwa));
    QVERIFY(QFile::exists(serwer.Katalog() + nazwa));
    // The uploaded file is the only one listed, so the answer is its name and one line feed, which
    // chopped(1) takes off before decoding.
    QCOMPARE(NazwaZBajtow(ftp.ListaNazw().value_or(QByteArray()).chopped(1), ftp.Kodowanie()), nazwa);
    QCOMPARE(ftp.Rozmiar(nazwa), std::optional<qint64>(5));

    // A failed call drops the connection; the next one, made afresh, still
    // sends its names the server's way.
    QVERIFY(!ftp.Pobierz(u"brak.schemat2"_s, Lokalny(u"pobrany"_s)));
    QVERIFY(!ftp.Polaczone());
    QVERIFY(ftp.Pobierz(nazwa, Lokalny(u"pobrany"_s)));
    QCOMPARE(Zawartosc(Lokalny(u"pobrany"_s)), "tresc");
    // Only UTF-8 carries a name windows-1250 has no letters for.
    const QString obca = u"Ωmega.schemat2"_s;
    // The flag doubles as the expected result: in UTF-8 the upload works, in windows-1250 it must
    // be refused, with no file left under that name.
    QCOMPARE(ftp.Wyslij(wysylany.fileName(), obca), utf8);
    QCOMPARE(QFile::exists(serwer.Katalog() + obca), utf8);
}

void TestPolaczenieFtp::przyczynaBledu_data()
{
    QTest::addColumn<QString>("rodzaj");
    QTest::addColumn<int>("blad");
    QTest::newRow("złe hasło") << u"haslo"_s << int(BladFtp::Logowanie);
    QTest::newRow("serwer zatrzymany") << u"zatrzymany"_s << int(BladFtp::SerwerNieOdpowiada);
    QTest::newRow("certyfikat odrzucony") << u"certyfikat"_s << int(BladFtp::Certyfikat);
    QTest::newRow("serwer bez TLS") << u"bez TLS"_s << int(BladFtp::Szyfrowanie);
    QTest::newRow("bez adresu") << u"adres"_s << int(BladFtp::BrakAdresu);
    QTest::newRow("nazwa nie istnieje") << u"nazwa"_s << int(BladFtp::NieznanySerwer);
    // An empty rodzaj changes nothing in the setup. It is the one row that connects, and it checks
    // that success leaves the code Brak.
    QTest::newRow("połączono") << QString() << int(BladFtp::Brak);
}

void TestPolaczenieFtp::przyczynaBledu()
{
    QFETCH(QString, rodzaj);
    QFETCH(int, blad);
    // Held by a pointer so that the "zatrzymany" row can destroy the server before the client
    // connects. The address and the account are copied out first, because the connection is built
    // from them afterwards.
    auto serwer = std::make_unique<SerwerFtpTestowy>(OpcjeSerweraFtp { .tls = rodzaj == u"certyfikat"_s });
    QVERIFY2(serwer->Dziala(), qPrintable(serwer->Blad()));
    SerwerFtp s = serwer->Serwer();
    KontoFtp konto = serwer->Konto();
    // Each branch spoils one thing and leaves the rest right, so that the code reported can have
    // only one cause. The name under .invalid uses a domain reserved never to exist, so the lookup
    // fails on every network.
    if (rodzaj == u"haslo"_s)
        konto.haslo += u'x';
    else if (rodzaj == u"certyfikat"_s)
        s.certyfikaty.clear();
    else if (rodzaj == u"bez TLS"_s)
        s.szyfrowanie = true;
    else if (rodzaj == u"adres"_s)
        s.host.clear();
    else if (rodzaj == u"nazwa"_s)
        s.host = u"nie-ma-takiego-serwera.invalid"_s;
    else if (rodzaj == u"zatrzymany"_s)
        serwer.reset();
    PolaczenieFtp ftp(s, konto);
    QCOMPARE(ftp.Polacz(), rodzaj.isEmpty());
    QCOMPARE(int(ftp.OstatniBlad()), blad);
    // Only success may have an empty description; the codes of all the failing rows must give the
    // user some text.
    QCOMPARE(OpisBledu(ftp.OstatniBlad()).isEmpty(), rodzaj.isEmpty());
}

void TestPolaczenieFtp::przerwanieWTrakcie()
{
    // At 100000 bytes a second the 3000000 bytes would take 30 seconds, so ending within the 5
    // seconds checked below proves that the cancel cut the transfer short.
    SerwerFtpTestowy serwer({ .bajtowNaSekunde = 100000 });
    QVERIFY2(serwer.Dziala(), qPrintable(serwer.Blad()));
    QVERIFY(serwer.Umiesc(u"duzy.schemat2"_s, Bajty(3000000)));
    QVERIFY(serwer.Umiesc(u"maly.schemat2"_s, "maly"));
    PolaczenieFtp ftp(serwer.Serwer(), serwer.Konto());
    QVERIFY(ftp.Polacz());

    // The progress arrives on the thread of the transfer; the cancel comes
    // from this one, as the transfer window's button gives it.
    bool przerwij = false;
    // Belongs to the test's thread, so a call invoked on it from the transfer's thread is queued
    // and run here. It is declared after ftp and przerwij and so destroyed before them, and calls
    // still waiting in the queue go with it instead of reaching dead variables.
    QObject kontekst;
    ftp.UstawPostep([&](qint64 przeslane) {
        // A report of zero bytes is passed over, so that the cancel falls in the middle of the
        // data and not before it.
        if (przeslane > 0)
            QMetaObject::invokeMethod(&kontekst, [&] {
                przerwij = true;
                // Runs while Pobierz() is still busy on the other thread, so Przerwij() has to
                // bear being called from outside the transfer's thread.
                ftp.Przerwij();
            });
    });
    // Starts as true, so that the check for failure below can't pass unless the download really
    // ran and returned false.
    bool pobrane = true;
    QElapsedTimer czas;
    czas.start();
    // The queued cancel can run only if this thread handles its events while it waits here for the
    // work to end.
    WykonajWTle([&] { pobrane = ftp.Pobierz(u"duzy.schemat2"_s, Lokalny(u"pobrany"_s)); });
    QVERIFY(przerwij);
    QVERIFY(!pobrane);
    QVERIFY(czas.elapsed() < 5000);
    QVERIFY(!QFile::exists(Lokalny(u"pobrany"_s)));
    QVERIFY(!ftp.Polaczone());
    // Nothing runs on a cancelled connection until it connects again.
    QVERIFY(!ftp.Pobierz(u"maly.schemat2"_s, Lokalny(u"pobrany"_s)));
    // With the function still set, the small download would cancel itself at its first bytes.
    ftp.UstawPostep({});
    // Unlike after an ordinary failure, where the next call reconnects, a cancel holds until
    // Polacz() is called.
    QVERIFY(ftp.Polacz());
    QVERIFY(ftp.Pobierz(u"maly.schemat2"_s, Lokalny(u"pobrany"_s)));
    QCOMPARE(Zawartosc(Lokalny(u"pobrany"_s)), "maly");
}

void TestPolaczenieFtp::szyfrowanie_data()
{
    QTest::addColumn<bool>("tlsSerwera");
    QTest::addColumn<bool>("tlsKlienta");
    QTest::addColumn<bool>("ufa");
    QTest::addColumn<bool>("polaczy");
    QTest::newRow("FTPS, certyfikat zaufany") << true << true << true << true;
    // Differs from the row above only in the trust, so the encrypted connection must fail because
    // of the certificate alone.
    QTest::newRow("FTPS, certyfikat samopodpisany") << true << true << false << false;
    QTest::newRow("zwykłe FTP, serwer wymaga TLS") << true << false << false << false;
    // The certificate is trusted here, so the refusal comes from the server's lack of TLS. The
    // client must not fall back to an open connection.
    QTest::newRow("FTPS, serwer bez TLS") << false << true << false << false;
}

void TestPolaczenieFtp::szyfrowanie()
{
    QFETCH(bool, tlsSerwera);
    QFETCH(bool, tlsKlienta);
    QFETCH(bool, ufa);
    QFETCH(bool, polaczy);
    SerwerFtpTestowy serwer({ .tls = tlsSerwera });
    QVERIFY2(serwer.Dziala(), qPrintable(serwer.Blad()));
    QVERIFY(serwer.Umiesc(u"a.schemat2"_s, "zawartosc"));
    SerwerFtp s = serwer.Serwer();
    s.szyfrowanie = tlsKlienta;
    if (!ufa)
        s.certyfikaty.clear();
    PolaczenieFtp ftp(s, serwer.Konto());
    QCOMPARE(ftp.Polacz(), polaczy);
    // Tried even when Polacz() has failed: a download that connects by itself must keep to the
    // same rules and fail as well.
    QCOMPARE(ftp.Pobierz(u"a.schemat2"_s, Lokalny(u"pobrany"_s)), polaczy);
    if (polaczy)
        QCOMPARE(Zawartosc(Lokalny(u"pobrany"_s)), "zawartosc");
}

void TestPolaczenieFtp::bezpieczneNazwy_data()
{
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<bool>("bezpieczna");
    QTest::newRow("zwykła") << u"Klasa 1.schemat2.opis"_s << true;
    QTest::newRow("polskie litery") << u"Łąka (ż).schemat2"_s << true;
    QTest::newRow("pusta") << QString() << false;
    QTest::newRow("ukośnik") << u"a/b.opis"_s << false;
    QTest::newRow("ukośnik wsteczny") << u"a\\b.opis"_s << false;
    // Two dots are refused even when other letters follow and the name has no slash.
    QTest::newRow("dwie kropki") << u"..opis"_s << false;
    QTest::newRow("CR") << u"a\rb.opis"_s << false;
    QTest::newRow("LF") << u"a\nb.opis"_s << false;
    QTest::newRow("tabulator") << u"a\tb.opis"_s << false;
    QTest::newRow("DEL") << u"a\x7f.opis"_s << false;
    QTest::newRow("C1") << u"a\u0085.opis"_s << false;
    // Decoders put U+FFFD in place of bytes they can't read, so such a name no longer leads back
    // to the file on the server.
    QTest::newRow("znak zastępczy") << u"a\uFFFD.opis"_s << false;
    // U+202E makes the text after it run from right to left: this name would be shown as
    // "aexe.opis" although it ends in ".exe".
    QTest::newRow("odwrócenie kierunku") << u"a\u202Esipo.exe"_s << false;
}

void TestPolaczenieFtp::bezpieczneNazwy()
{
    QFETCH(QString, nazwa);
    QFETCH(bool, bezpieczna);
    QCOMPARE(BezpiecznaNazwaPliku(nazwa), bezpieczna);
}

void TestPolaczenieFtp::procent_data()
{
    QTest::addColumn<qint64>("przeslane");
    QTest::addColumn<qint64>("oczekiwane");
    QTest::addColumn<int>("procent");
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    // An unknown size comes as 0 and gives 0 percent, with no division by it.
    QTest::newRow("bez rozmiaru") << qint64(10) << qint64(0) << 0;
    QTest::newRow("połowa") << qint64(512) << qint64(1024) << 50;
    // The share is cut, not rounded: 2 of 3 is 66.7 and gives 66, so 100 is not shown before the
    // end.
    QTest::newRow("w dół") << qint64(2) << qint64(3) << 66;
    QTest::newRow("całość") << qint64(1024) << qint64(1024) << 100;
    QTest::newRow("więcej niż oczekiwano") << qint64(2048) << qint64(1024) << 100;
    // 4 GiB is 2 to the power 32, which would become 0 in a 32-bit number.
    QTest::newRow("ponad 32 bity") << qint64(3) * 1024 * 1024 * 1024 << qint64(4) * 1024 * 1024 * 1024 << 75;
    // Multiplying this amount by 100 would overflow 64 bits. The largest value is odd, so its half
    // is cut down and lies just under 50 percent, hence 49.
    QTest::newRow("największe") << max / 2 << max << 49;
    QTest::newRow("ujemne") << qint64(-5) << qint64(100) << 0;
}

void TestPolaczenieFtp::procent()
{
    QFETCH(qint64, przeslane);
    QFETCH(qint64, oczekiwane);
    QFETCH(int, procent);
    QCOMPARE(ProcentPostepu(przeslane, oczekiwane), procent);
}

TERVINA_TEST_MAIN(TestPolaczenieFtp)
#include "tst_polaczenieftp.moc"
