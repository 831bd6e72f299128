#include "oknatestowe.h"

#include "core/ui/okno/pomoc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

using namespace Qt::StringLiterals;

class TestPomoc : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void strona_data();
    void strona();
    void pustyKatalog();
    void brakPomocy();
    void otwieraTemat();
    void nieudaneOtwarcie();
    void stronaBezPrzegladarki();
    void stronyInternetowe_data();
    void stronyInternetowe();

private:
    void Utworz(const QString& sciezka);
    // The closing slash lets the tests append a relative path directly.
    QString Katalog() const { return katalog->path() + u"/"_s; }

    std::unique_ptr<QTemporaryDir> katalog;
    std::unique_ptr<KomunikatyTestowe> komunikaty;
    QList<QUrl> otwarte;
    // The opener's answer; false plays a computer on which no browser takes the address.
    bool otwiera = true;
};

void TestPomoc::init()
{
    katalog = std::make_unique<QTemporaryDir>();
    komunikaty = KomunikatyTestowe::Nowe();
    otwarte.clear();
    otwiera = true;
    UstawKatalogPomocy(Katalog());
    // The opener reads otwiera when it is called, not now, so a test may still change it after
    // init.
    UstawOtwieraniePomocy([this](const QUrl& adres) {
        otwarte << adres;
        return otwiera;
    });
}

void TestPomoc::cleanup()
{
    // The opener holds a pointer to this object, so it must not stay installed after the test.
    UstawOtwieraniePomocy(nullptr);
    UstawKatalogPomocy(QString());
    komunikaty.reset();
}

void TestPomoc::Utworz(const QString& sciezka)
{
    // Topics lie in subfolders, hence the mkpath first. The file stays empty because only its
    // existence counts. A failed QVERIFY leaves just this helper; the calling test runs on,
    // already marked as failed.
    const QString pelna = Katalog() + sciezka;
    QVERIFY(QDir().mkpath(QFileInfo(pelna).path()));
    QFile plik(pelna);
    QVERIFY(plik.open(QIODevice::WriteOnly));
}

void TestPomoc::strona_data()
{
    QTest::addColumn<QStringList>("pliki");
    QTest::addColumn<QString>("temat");
    QTest::addColumn<QString>("strona");
    const QString temat = u"::/Statystyka/profile_osiagniec.htm"_s;
    QTest::newRow("temat jest") << QStringList { u"index.html"_s, u"Statystyka/profile_osiagniec.htm"_s }
                                << temat << u"Statystyka/profile_osiagniec.htm"_s;
    // A topic without its page falls back to the start page; with no start page either, as in the
    // row "nic", the result is empty.
    QTest::newRow("tematu brak") << QStringList { u"index.html"_s } << temat << u"index.html"_s;
    QTest::newRow("bez tematu") << QStringList { u"index.html"_s } << QString() << u"index.html"_s;
    QTest::newRow("nic") << QStringList {} << temat << QString();
    // Here the start page exists, so the empty result shows that a topic climbing out of the
    // folder is refused outright and gets no fallback.
    QTest::newRow("poza katalogiem") << QStringList { u"index.html"_s } << u"::/../sekret.html"_s
                                     << QString();
    // Creating x.htm also creates the folder Statystyka, so the topic's path exists but is no
    // file, and the start page is expected.
    QTest::newRow("katalog zamiast strony")
        << QStringList { u"index.html"_s, u"Statystyka/x.htm"_s } << u"::/Statystyka"_s << u"index.html"_s;
}

void TestPomoc::strona()
{
    QFETCH(QStringList, pliki);
    QFETCH(QString, temat);
    QFETCH(QString, strona);
    for (const QString& plik : pliki)
        Utworz(plik);
    // An empty expectation is kept apart, since joining it to the folder would give the folder's
    // own path.
    QCOMPARE(
        StronaPomocy(Katalog(), temat), strona.isEmpty() ? QString() : QDir::cleanPath(Katalog() + strona));
}

void TestPomoc::pustyKatalog()
{
    // An absolute topic must not reach a file when no folder is given.
    Utworz(u"index.html"_s);
    // The file really exists, so an empty result can only come from the missing folder, with or
    // without the "::" prefix.
    const QString plik = QDir::cleanPath(Katalog() + u"index.html"_s);
    QCOMPARE(StronaPomocy(QString(), u"::"_s + plik), QString());
    QCOMPARE(StronaPomocy(QString(), plik), QString());
}

void TestPomoc::brakPomocy()
{
    // The folder is still empty after init, so neither the topic nor a start page can be found.
    PokazPomoc(u"::/Zasady_poslugiwania_sie_programem/slownik_miejscowosci.html"_s);
    QCOMPARE(komunikaty->WezInformacje(), QStringList { u"Pomoc programu nie jest zainstalowana."_s });
    QVERIFY(otwarte.isEmpty());
}

void TestPomoc::otwieraTemat()
{
    Utworz(u"Zasady_poslugiwania_sie_programem/slownik_miejscowosci.html"_s);
    PokazPomoc(u"::/Zasady_poslugiwania_sie_programem/slownik_miejscowosci.html"_s);
    QCOMPARE(otwarte,
        QList<QUrl> { QUrl::fromLocalFile(
            QDir::cleanPath(Katalog() + u"Zasady_poslugiwania_sie_programem/slownik_miejscowosci.html"_s)) });
    QVERIFY(komunikaty->WezInformacje().isEmpty());
    QVERIFY(komunikaty->WezBledy().isEmpty());
}

void TestPomoc::nieudaneOtwarcie()
{
    Utworz(u"Statystyka/profile_osiagniec.htm"_s);
    otwiera = false;
    PokazPomoc(u"::/Statystyka/profile_osiagniec.htm"_s);
    // The opener was asked once: a refusal leads to the message, not to another try.
    QCOMPARE(otwarte.size(), 1);
    // The message names the page, so that it can be opened by hand.
    const QString strona = QDir::cleanPath(Katalog() + u"Statystyka/profile_osiagniec.htm"_s);
    QCOMPARE(komunikaty->WezBledy(),
        QStringList { u"Nie można otworzyć pomocy programu.\r\n"
                      "Żadna przeglądarka internetowa nie otworzyła strony:\r\n"_s
            + strona + u"\r\nStronę można otworzyć w przeglądarce samodzielnie."_s });
}

void TestPomoc::stronaBezPrzegladarki()
{
    otwiera = false;
    QVERIFY(!OtworzStroneInternetowa(u"https://tervina.invalid/porady"_s));
    QCOMPARE(otwarte, QList<QUrl> { QUrl(u"https://tervina.invalid/porady"_s) });
    // Reading the errors also takes them away, which the empty check at the end of this test
    // relies on.
    QCOMPARE(komunikaty->WezBledy(),
        QStringList { u"Nie można otworzyć strony internetowej: brak przeglądarki."_s });
    // An address that is never opened is no missing browser.
    QVERIFY(!OtworzStroneInternetowa(u"file:///etc/passwd"_s));
    QVERIFY(komunikaty->WezBledy().isEmpty());
}

void TestPomoc::stronyInternetowe_data()
{
    // The opener would accept each of these addresses, so an expected false has to come from the
    // check of the scheme.
    QTest::addColumn<QString>("adres");
    QTest::addColumn<bool>("otwarta");
    QTest::newRow("https") << "https://tervina.invalid/porady" << true;
    QTest::newRow("http") << "http://tervina.invalid/aktualizacja" << true;
    QTest::newRow("plik") << "file:///etc/passwd" << false;
    QTest::newRow("inny schemat") << "javascript:alert(1)" << false;
    QTest::newRow("pusty") << "" << false;
    QTest::newRow("bez schematu") << "tervina.invalid" << false;
}

void TestPomoc::stronyInternetowe()
{
    QFETCH(QString, adres);
    QFETCH(bool, otwarta);
    QCOMPARE(OtworzStroneInternetowa(adres), otwarta);
    // A refused address must not even reach the opener.
    QCOMPARE(otwarte.size(), otwarta ? 1 : 0);
    if (otwarta)
        QCOMPARE(otwarte.at(0), QUrl(adres));
}

TERVINA_TEST_MAIN_OKIEN(TestPomoc)
#include "tst_pomoc.moc"
