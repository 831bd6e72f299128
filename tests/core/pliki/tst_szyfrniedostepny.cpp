#include "testsrodowisko.h"

#include "core/pliki/szyfr.h"

#include <QTemporaryDir>

// A system without the cipher library (here: without OpenSSL's legacy
// provider, which holds DES) runs without the password layer, and says
// nothing of its own: the main window tells the user.
class TestSzyfrNiedostepny : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bezBiblioteki();

private:
    QTemporaryDir pustyKatalog;
};

void TestSzyfrNiedostepny::bezBiblioteki()
{
    QVERIFY(pustyKatalog.isValid());
    qputenv("OPENSSL_MODULES", QFile::encodeName(pustyKatalog.path()));
    KomunikatyTestowe k;
    QVERIFY(!InicjujKrypto());
    QVERIFY(!SzyfrowanieDostepne());
    QVERIFY(k.WezBledy().isEmpty());
    QByteArray wynik;
    QVERIFY(!SzyfrujDES(QByteArray("a"), QByteArray("b"), wynik));
    QVERIFY2(
        OstatniBladKrypto().startsWith(QLatin1String("MS_STRONG_PROV (")), qPrintable(OstatniBladKrypto()));
}

TERVINA_TEST_MAIN(TestSzyfrNiedostepny)
#include "tst_szyfrniedostepny.moc"
