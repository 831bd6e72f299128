/*
 * Tests the path of a file password: turning it into a key string, checking the password form and
 * the unlock code, and sending the recovery request over HTTP. The functions under test report to
 * the user through message and wait-window hooks, which the class replaces with recorders, so a
 * test compares both the result and what was shown. The recorders and the service address are
 * reset before each test. Requests go to a small local server whose received bodies are then
 * parsed back.
 */
#include "serwerhttp.h"
#include "testsrodowisko.h"

#include "core/pliki/haslo.h"
#include "core/pliki/szyfr.h"
#include "core/program/srodowisko.h"
#include "core/wspolne/czekaj.h"
#include "core/xml/xml.h"

namespace {

const QString wyslano = QStringLiteral("Przesłanie danych powiodło się. Po otrzymaniu e-maila z kodem "
                                       "odblokowującym\r\nnależy wprowadzić go w poniższe pole.");
const QString bladPolaczenia = QStringLiteral("Błąd połączenia z serwerem!");

// The recovery block as a file keeps it: 256 bytes, here all different
// at both ends so that their order shows.
QByteArray Blok()
{
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        b.append(char(i));
    return b;
}

} // namespace

class TestHaslo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup() { komunikaty.reset(); }
    void kluczHasla_data();
    void kluczHasla();
    void kluczHaslaStaly();
    void sprawdzHasloPliku_data();
    void sprawdzHasloPliku();
    void podpisOdwrocony();
    void sprawdzKod_data();
    void sprawdzKod();
    void wyslijBezAdresu();
    void wyslijDoUslugi();
    void wyslijPonownieTaSamaProsba();
    void wyslijBledy_data();
    void wyslijBledy();

private:
    // Made anew in init and dropped in cleanup, so a message left untaken by one test can't show
    // up in the next.
    std::unique_ptr<KomunikatyTestowe> komunikaty;
    QStringList teksty; // of the wait window
};

void TestHaslo::initTestCase()
{
    QVERIFY(InicjujKrypto());
    // A proxy set in the environment could take the requests meant for the local test server, so
    // the variables are removed for this process.
    for (const char* zmienna : { "http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY" })
        qunsetenv(zmienna);
    // The hook captures this object, which is why cleanupTestCase has to take it out again before
    // the object goes away.
    UstawPokazCzekaj([this](const QString& tekst) { teksty << tekst; });
}

void TestHaslo::cleanupTestCase() { UstawPokazCzekaj(nullptr); }

void TestHaslo::init()
{
    komunikaty = KomunikatyTestowe::Nowe();
    teksty.clear();
    // The address is program-wide; without this a test could still point at the server of the
    // previous one.
    Program().AdresOdzyskiwania.clear();
}

void TestHaslo::kluczHasla_data()
{
    QTest::addColumn<QString>("haslo");
    QTest::addColumn<QString>("klucz");
    QTest::newRow("abc") << QStringLiteral("abc") << QStringLiteral("qZk+NkcGgWq6PiVxeFDCbJzQ2J0AAA==\r\n");
    QTest::newRow("polskie litery w windows-1250")
        << QStringLiteral("Zażółć gęślą jaźń") << QStringLiteral("Utm4G02IGbKdL7XRm0o4A+fOXYcAAA==\r\n");
    // The trailing space is part of the password here. Trimming is done by SprawdzHasloPliku on
    // the form fields, not by the key derivation.
    QTest::newRow("odstep na koncu sie liczy")
        << QStringLiteral("hasło ") << QStringLiteral("SmF6EEW8tkHMTBImU/g+pwzn/sQAAA==\r\n");
    QTest::newRow("euro z windows-1250")
        << QStringLiteral("€uro") << QStringLiteral("OqVrLBm46DXyECCRUmpBjuLDb6oAAA==\r\n");
    QTest::newRow("znak spoza strony kodowej to ?")
        << QStringLiteral("日") << QStringLiteral("W6th61MXZEniXCyC8XK4LLE/+50AAA==\r\n");
}

void TestHaslo::kluczHasla()
{
    QFETCH(QString, haslo);
    QFETCH(QString, klucz);
    QString wynik;
    QVERIFY(KluczHasla(haslo, wynik));
    QCOMPARE(wynik, klucz);
    QByteArray bajty;
    QVERIFY(Base64NaBajty(wynik, bajty));
    // The key string decodes to 22 bytes of which the last two are zero, so 20 bytes depend on the
    // password.
    QCOMPARE(bajty.size(), 22);
    QVERIFY(bajty.endsWith(QByteArray(2, '\0')));
}

void TestHaslo::kluczHaslaStaly()
{
    QString pierwszy, drugi, inny;
    QVERIFY(KluczHasla(QStringLiteral("Tajne1"), pierwszy));
    QVERIFY(KluczHasla(QStringLiteral("Tajne1"), drugi));
    QVERIFY(KluczHasla(QStringLiteral("tajne1"), inny));
    QCOMPARE(pierwszy, drugi);
    QVERIFY(inny != pierwszy);
    // 22 bytes take 8 groups of 4 Base64 characters, 32 in all, and the CR LF at the end makes 34.
    // The size limit for the recovery block counts on this length.
    QCOMPARE(pierwszy.size(), 34);
    QVERIFY(pierwszy.endsWith(QStringLiteral("AA==\r\n")));
    QVERIFY(komunikaty->WezBledy().isEmpty());
}

// The rows fix the order of the checks: both fields empty points at the first password, any
// difference points at the second, and the address is looked at last. A single empty field
// therefore counts as a difference, not as an empty password.
void TestHaslo::sprawdzHasloPliku_data()
{
    QTest::addColumn<QString>("haslo1");
    QTest::addColumn<QString>("haslo2");
    QTest::addColumn<QString>("email");
    QTest::addColumn<int>("pole");
    QTest::addColumn<QString>("komunikat");
    const QString adres = QStringLiteral("ania@example.org");
    const QString puste = QStringLiteral("Hasło nie może być puste!");
    const QString rozne = QStringLiteral("Hasła w dwóch polach muszą być identyczne!");
    const QString bezAdresu = QStringLiteral(
        "Adres e-mail jest niezbędny do ewentualnego odszyfrowania pliku przy zagubieniu hasła!");
    // The enumerators are carried as int because the data column is declared with that type.
    const int h1 = int(PoleHaslaPliku::Haslo1), h2 = int(PoleHaslaPliku::Haslo2);
    const int em = int(PoleHaslaPliku::EMail), ok = int(PoleHaslaPliku::Zadne);
    QTest::newRow("przyjete") << "Tajne1"
                              << "Tajne1" << adres << ok << QString();
    // Both fields are trimmed before they are compared, so a stray space is no difference.
    QTest::newRow("odstep w drugim polu") << "Tajne1"
                                          << "Tajne1 " << adres << ok << QString();
    QTest::newRow("oba puste") << ""
                               << "" << adres << h1 << puste;
    QTest::newRow("oba z samych odstepow") << "  "
                                           << " \t" << adres << h1 << puste;
    QTest::newRow("puste pierwsze") << ""
                                    << "Tajne1" << adres << h2 << rozne;
    QTest::newRow("puste drugie") << "Tajne1"
                                  << "" << adres << h2 << rozne;
    QTest::newRow("wielkosc liter") << "Tajne1"
                                    << "tajne1" << adres << h2 << rozne;
    QTest::newRow("bez adresu") << "Tajne1"
                                << "Tajne1"
                                << "" << em << bezAdresu;
    QTest::newRow("adres z odstepow") << "Tajne1"
                                      << "Tajne1"
                                      << "   " << em << bezAdresu;
    // With two things wrong at once, just the mismatch is reported.
    QTest::newRow("rozne i bez adresu") << "a"
                                        << "b"
                                        << "" << h2 << rozne;
}

void TestHaslo::sprawdzHasloPliku()
{
    QFETCH(QString, haslo1);
    QFETCH(QString, haslo2);
    QFETCH(QString, email);
    QFETCH(int, pole);
    QFETCH(QString, komunikat);
    // The address gets extra spaces in each row, so that trimming is exercised even where the row
    // itself has none.
    PolaHaslaPliku pola { haslo1, haslo2, QStringLiteral("  ") + email + QStringLiteral(" ") };
    QCOMPARE(int(SprawdzHasloPliku(pola)), pole);
    // The call rewrites the fields in place, also when it refuses them; the caller goes on with
    // the trimmed texts.
    QCOMPARE(pola.haslo1, haslo1.trimmed());
    QCOMPARE(pola.haslo2, haslo2.trimmed());
    QCOMPARE(pola.email, email.trimmed());
    QCOMPARE(komunikaty->WezInformacje(), komunikat.isEmpty() ? QStringList() : QStringList { komunikat });
}

void TestHaslo::podpisOdwrocony()
{
    // The block is turned end to end: byte 0 moves to the last place and byte 255 to the first.
    // Doing it twice gives the block back, and an empty block stays empty.
    const QByteArray podpis = PodpisOdzyskiwania(Blok());
    QCOMPARE(podpis.size(), 256);
    QCOMPARE(quint8(podpis.front()), quint8(255));
    QCOMPARE(quint8(podpis.back()), quint8(0));
    QCOMPARE(PodpisOdzyskiwania(podpis), Blok());
    QCOMPARE(PodpisOdzyskiwania(QByteArray()), QByteArray());
}

void TestHaslo::sprawdzKod_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<bool>("przyjety");
    QTest::addColumn<QString>("poPrzycieciu");
    const QString klucz = QStringLiteral("qZk+NkcGgWq6PiVxeFDCbJzQ2J0AAA==");
    // A pasted code may have lost its line break or gained spaces; each variant comes down to the
    // same trimmed text.
    QTest::newRow("z koncem linii") << klucz + QStringLiteral("\r\n") << true << klucz;
    QTest::newRow("bez konca linii") << klucz << true << klucz;
    QTest::newRow("z odstepami") << QStringLiteral("  ") + klucz + QStringLiteral(" ") << true << klucz;
    QTest::newRow("pusty") << QString() << false << QString();
    QTest::newRow("same odstepy") << QStringLiteral(" \r\n ") << false << QString();
}

void TestHaslo::sprawdzKod()
{
    QFETCH(QString, kod);
    QFETCH(bool, przyjety);
    QFETCH(QString, poPrzycieciu);
    // The code is passed by reference and trimmed by the call, so kod must be compared after it.
    QCOMPARE(SprawdzKodOdblokowujacy(kod), przyjety);
    QCOMPARE(kod, poPrzycieciu);
    QCOMPARE(komunikaty->WezInformacje(),
        przyjety ? QStringList()
                 : QStringList { QStringLiteral("Pole kodu odblokowującego nie może być puste!") });
}

void TestHaslo::wyslijBezAdresu()
{
    QString email = QStringLiteral("  ");
    // The address is trimmed first and found empty, so the request is refused before the wait
    // window appears.
    QVERIFY(!WyslijProsbeOKod(email, QStringLiteral("/a.grupa2"), Blok()));
    QCOMPARE(email, QString());
    QCOMPARE(komunikaty->WezInformacje(),
        QStringList {
            QStringLiteral("Należy podać e-mail, na który przesłany zostanie kod odblokowujący!") });
    QVERIFY(teksty.isEmpty()); // nothing was sent
}

void TestHaslo::wyslijDoUslugi()
{
    SerwerHttp serwer(SerwerHttp::Odpowiedz(200, SerwerHttp::OdpowiedzOdzyskiwania()));
    Program().AdresOdzyskiwania = serwer.Adres();
    QString email = QStringLiteral(" ania@example.org ");
    const QString sciezka = QStringLiteral("/home/ania/Moje oceny/2a.grupa2");
    QVERIFY(WyslijProsbeOKod(email, sciezka, Blok()));
    QCOMPARE(email, QStringLiteral("ania@example.org"));
    QCOMPARE(teksty, QStringList { QStringLiteral("Łączenie z serwerem ...") });
    QCOMPARE(komunikaty->WezInformacje(), QStringList { wyslano });

    const QList<ProsbaHttp> prosby = serwer.Prosby();
    QCOMPARE(prosby.size(), 1);
    XmlDokument d;
    QVERIFY(d.WczytajBajty(prosby.first().tresc));
    // The operation element sits two levels below the root, hence two steps through the first
    // child.
    const XmlWezel operacja = d.Korzen().Dziecko(0).Dziecko(0);
    QCOMPARE(operacja.Nazwa(), QStringLiteral("DecryptAndSendHashOfThePassword"));
    QCOMPARE(operacja.Dziecko(QStringLiteral("FileName")).Tekst(), sciezka);
    QCOMPARE(operacja.Dziecko(QStringLiteral("UserEmail")).Tekst(), email);
    // The signature travels as Base64 of the reversed block, not of the block as the file keeps
    // it.
    QCOMPARE(QByteArray::fromBase64(operacja.Dziecko(QStringLiteral("Signature")).Tekst().toLatin1()),
        PodpisOdzyskiwania(Blok()));
}

void TestHaslo::wyslijPonownieTaSamaProsba()
{
    SerwerHttp serwer(SerwerHttp::Odpowiedz(200, SerwerHttp::OdpowiedzOdzyskiwania()), 2);
    Program().AdresOdzyskiwania = serwer.Adres();
    QString email = QStringLiteral("ania@example.org");
    QVERIFY(WyslijProsbeOKod(email, QStringLiteral("/a.grupa2"), Blok()));
    QVERIFY(WyslijProsbeOKod(email, QStringLiteral("/a.grupa2"), Blok()));
    QCOMPARE(komunikaty->WezInformacje(), (QStringList { wyslano, wyslano }));
    const QList<ProsbaHttp> prosby = serwer.Prosby();
    QCOMPARE(prosby.size(), 2);
    // Equal input has to give byte-for-byte equal bodies, so the request may hold nothing that
    // changes from call to call.
    QCOMPARE(prosby[1].tresc, prosby[0].tresc);
    // The block contains control bytes, zero among them. Put into the XML directly they would
    // appear raw or as numeric references; Base64 keeps both out.
    QVERIFY(!prosby[0].tresc.contains('\0'));
    QVERIFY(!prosby[0].tresc.contains("&#"));
}

void TestHaslo::wyslijBledy_data()
{
    QTest::addColumn<QString>("adres");
    QTest::addColumn<QByteArray>("odpowiedz"); // empty: no server at all
    QTest::newRow("blad HTTP") << QString() << SerwerHttp::Odpowiedz(500, QByteArray());
    // Nothing listens on the free port, so the connection is refused. The row's empty reply tells
    // wyslijBledy not to start a server.
    QTest::newRow("odmowa polaczenia")
        << QStringLiteral("http://127.0.0.1:%1").arg(SerwerHttp::WolnyPort()) << QByteArray();
    QTest::newRow("adres spoza http i https") << QStringLiteral("ftp://127.0.0.1") << QByteArray();
}

void TestHaslo::wyslijBledy()
{
    QFETCH(QString, adres);
    QFETCH(QByteArray, odpowiedz);
    std::unique_ptr<SerwerHttp> serwer;
    // A row with a reply gets a server and takes its address from it; the other rows use the
    // address they bring.
    if (!odpowiedz.isEmpty()) {
        serwer = std::make_unique<SerwerHttp>(odpowiedz);
        adres = serwer->Adres();
    }
    Program().AdresOdzyskiwania = adres;
    QString email = QStringLiteral("ania@example.org");
    QVERIFY(!WyslijProsbeOKod(email, QStringLiteral("/a.grupa2"), Blok()));
    // An HTTP 500, a refused connection and an unsupported scheme look the same to the user: one
    // general connection error.
    QCOMPARE(komunikaty->WezInformacje(), QStringList { bladPolaczenia });
    // The failed request was sent once and not repeated.
    if (serwer)
        QCOMPARE(serwer->Prosby().size(), 1);
}

TERVINA_TEST_MAIN(TestHaslo)
#include "tst_haslo.moc"
