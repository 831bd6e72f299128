#include "testsrodowisko.h"

#include "core/program/srodowisko.h"
#include "core/program/start.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <unistd.h>

KomunikatyTestowe::KomunikatyTestowe() { UstawKomunikaty(this); }

KomunikatyTestowe::~KomunikatyTestowe()
{
    if (BiezaceKomunikaty() == this)
        UstawKomunikaty(nullptr);
}

Odpowiedz KomunikatyTestowe::Zapytaj(const QString& tekst, Pytanie)
{
    pytania << tekst;
    if (odpowiedzi.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected question: ") + tekst), __FILE__, __LINE__);
        return Odpowiedz::Anuluj;
    }
    return odpowiedzi.takeFirst();
}

void KomunikatyTestowe::Wyczysc()
{
    bledy.clear();
    informacje.clear();
    pytania.clear();
    odpowiedzi.clear();
}

void PrzygotujSrodowiskoTestu()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The web engine refuses to start its sandbox as root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-first-run --disable-background-networking");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QStandardPaths::setTestModeEnabled(true);
}

void PrzygotujFolderyTestu()
{
    static QTemporaryDir katalog;
    const QString baza = katalog.path() + QLatin1Char('/');
    Srodowisko& s = Program();
    s.KatalogObrazow = baza + QStringLiteral("Moje obrazy/");
    s.KatalogOcen = baza + QStringLiteral("Moje oceny/");
    s.KatalogUzytkownika = baza + QStringLiteral("uzytkownik/");
    s.KatalogWspolny = baza + QStringLiteral("wspolny/");
    s.KatalogTymczasowy = baza + QStringLiteral("tmp/");
    for (const QString& k :
        { s.KatalogObrazow, s.KatalogOcen, s.KatalogUzytkownika, s.KatalogWspolny, s.KatalogTymczasowy })
        QDir().mkpath(k);
    NazwijPlikiTymczasowe(s);
    s.KatalogPoczatkowy = s.KatalogOcen;
    s.NazwaUzytkownika = QStringLiteral("Anna Nowak");
    s.NazwyMiesiecy = NazwyMiesiecyDopelniacz();
}

QString DaneTestowe(const QString& nazwa) { return QStringLiteral(TERVINA_TEST_DATA "/") + nazwa; }
