#include "generator.h"

#include "core/program/srodowisko.h"
#include "core/program/start.h"
#include "core/slowniki/slowniki.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

int UruchomGenerator(
    int argc, char* argv[], const char* uzycie, const std::function<bool(const QString& katalog)>& zapisz)
{
    // Dates are written in the system's short form: Polish in every build,
    // so the files do not depend on who made them.
    qputenv("LC_ALL", "pl_PL.UTF-8");
    QCoreApplication aplikacja(argc, argv);
    const QStringList argumenty = aplikacja.arguments();
    if (argumenty.size() != 2) {
        std::fprintf(stderr, "%s\n", uzycie);
        return 2;
    }
    QTemporaryDir roboczy;
    Srodowisko& s = Program();
    s.KatalogTymczasowy = roboczy.path() + QStringLiteral("/tmp/");
    s.KatalogUzytkownika = roboczy.path() + QLatin1Char('/');
    NazwijPlikiTymczasowe(s);
    const QString katalog = QDir(argumenty.at(1)).absolutePath() + QLatin1Char('/');
    if (!roboczy.isValid() || !PrzygotujKatalogPrywatny(s.KatalogTymczasowy) || !QDir().mkpath(katalog))
        return 1;
    WczytajSlowniki(s.KatalogUzytkownika);
    return zapisz(katalog) ? 0 : 1;
}
