/*
 * Prepares a test process in two phases and adds a few helpers for fixtures, pictures and deferred
 * events. The platform variable has to be set before the application object, because Qt loads its
 * platform plugin while constructing it; the folders and the message sink follow once it exists.
 * The folder set-up writes into the shared state that Program() returns, so it affects all code
 * that reads its paths from there.
 */
#include "testsrodowisko.h"

#include "core/program/srodowisko.h"
#include "core/program/start.h"

#include <QDir>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

void PrzygotujSrodowiskoTestu()
{
    // A platform already chosen from outside is kept, so the tests can also run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
}

void PrzygotujFolderyTestu()
{
    // Static, so there is one folder for the whole process: a repeated call gets the same paths,
    // with the files left there earlier.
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

void PrzygotujProgramTestu()
{
    PrzygotujFolderyTestu();
    ZglaszajNieoczekiwaneKomunikaty();
}

QString DaneTestowe(const QString& nazwa) { return QStringLiteral(TERVINA_TEST_DATA "/") + nazwa; }

bool ZapiszObraz(const QImage& obraz, const QString& nazwa)
{
    const QString katalog = qEnvironmentVariable("TERVINA_TEST_OBRAZY");
    if (katalog.isEmpty())
        return true;
    // The name is the test's own; only the folder comes from outside.
    return QDir().mkpath(katalog)
        && obraz.save(QDir(katalog).filePath(nazwa + QStringLiteral(".png")), "PNG");
}

bool ZapiszObraz(const QPixmap& obraz, const QString& nazwa) { return ZapiszObraz(obraz.toImage(), nazwa); }

void ObiegPetliZdarzen()
{
    // A timer of its own, not a posted call: zero timers started earlier
    // are due first, and the loop takes the events posted before it.
    QEventLoop petla;
    QTimer koniec;
    koniec.setSingleShot(true);
    QObject::connect(&koniec, &QTimer::timeout, &petla, &QEventLoop::quit);
    koniec.start(0);
    petla.exec();
    // Delivers what was posted during the pass itself, after the loop last took its events.
    QCoreApplication::sendPostedEvents();
}
