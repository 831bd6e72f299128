/*
 * Tests the conversion between Unicode text and windows-1250 bytes, first on chosen letters and
 * then over the whole byte range, and checks the message recorder that other tests depend on. The
 * conversion is expected to be reversible for each of the 256 bytes. Characters without a byte
 * become a question mark, or a numeric reference in the HTML variant.
 */
#include "testsrodowisko.h"

#include "core/pliki/kodowanie.h"
#include "core/wspolne/komunikaty.h"

class TestKodowanie : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void polskieLitery_data();
    void polskieLitery();
    void spozaStronyKodowej();
    void kazdyBajtWraca();
    void komunikatyDoSinka();
};

void TestKodowanie::polskieLitery_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QByteArray>("bajty");
    QTest::newRow("ascii") << QStringLiteral("Ala ma kota") << QByteArray("Ala ma kota");
    QTest::newRow("male") << QStringLiteral("ąćęłńóśźż")
                          << QByteArray("\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF");
    QTest::newRow("wielkie") << QStringLiteral("ĄĆĘŁŃÓŚŹŻ")
                             << QByteArray("\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF");
    QTest::newRow("euro i cudzyslow") << QStringLiteral("€„”") << QByteArray("\x80\x84\x94");
}

void TestKodowanie::polskieLitery()
{
    QFETCH(QString, tekst);
    QFETCH(QByteArray, bajty);
    QCOMPARE(NaCp1250(tekst), bajty);
    QCOMPARE(ZCp1250(bajty), tekst);
    QVERIFY(MiesciSieWCp1250(tekst));
}

void TestKodowanie::spozaStronyKodowej()
{
    // The text mixes one Cyrillic letter, a single UTF-16 unit, with an emoji stored as two. Each
    // yields one question mark, so the surrogate pair counts as one character.
    const QString tekst = QStringLiteral("a\u0416b") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("c");
    QCOMPARE(NaCp1250(tekst), QByteArray("a?b?c"));
    // A page shows them through numeric references, one for a surrogate pair.
    QCOMPARE(NaCp1250Html(tekst), QByteArray("a&#1046;b&#128512;c"));
    // An ampersand typed in the text is not escaped, so the HTML variant replaces characters but
    // doesn't quote markup.
    QCOMPARE(NaCp1250Html(QStringLiteral("€ł&#")), QByteArray("\x80\xB3&#"));
    QVERIFY(!MiesciSieWCp1250(tekst));
    // Bytes the code page leaves undefined survive a round trip.
    QCOMPARE(NaCp1250(ZCp1250(QByteArray("\x81\x98"))), QByteArray("\x81\x98"));
}

void TestKodowanie::kazdyBajtWraca()
{
    QByteArray wszystkie(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        wszystkie[b] = static_cast<char>(b);
    const QString tekst = ZCp1250(wszystkie);
    // One character for each byte: no byte is dropped or merged with its neighbour.
    QCOMPARE(tekst.size(), 256);
    QVERIFY(MiesciSieWCp1250(tekst));
    QCOMPARE(NaCp1250(tekst), wszystkie);
    // Exactly those 256 characters have a byte of their own.
    int zBajtem = 0;
    for (int kod = 0; kod < 0x10000; ++kod) {
        const QChar znak(static_cast<char16_t>(kod));
        // Half of a surrogate pair is not a character by itself.
        if (znak.isSurrogate())
            continue;
        const bool ma = MiesciSieWCp1250(QString(znak));
        QCOMPARE(ma, tekst.contains(znak));
        // A question mark in the output means a replacement, except when the input was a question
        // mark.
        QCOMPARE(NaCp1250(QString(znak)) == "?", !ma || znak == QLatin1Char('?'));
        zBajtem += ma;
    }
    QCOMPARE(zBajtem, 256);
}

void TestKodowanie::komunikatyDoSinka()
{
    KomunikatyTestowe k;
    PokazBlad(QStringLiteral("Błąd zapisu pliku!"));
    PokazInformacje(QStringLiteral("ok"));
    // The answer must be queued before the question, since ZadajPytanie returns at once with it.
    k.odpowiedzi << Odpowiedz::Tak;
    QCOMPARE(ZadajPytanie(QStringLiteral("Czy zapisać zmiany?"), Pytanie::TakNieAnuluj), Odpowiedz::Tak);
    QCOMPARE(k.WezBledy(), QStringList { QStringLiteral("Błąd zapisu pliku!") });
    QCOMPARE(k.WezInformacje(), QStringList { QStringLiteral("ok") });
    QCOMPARE(k.WezPytania(), QStringList { QStringLiteral("Czy zapisać zmiany?") });
}

TERVINA_TEST_MAIN(TestKodowanie)
#include "tst_kodowanie.moc"
