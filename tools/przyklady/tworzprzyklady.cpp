// Writes the example schema and group into the folder given as the one
// argument (the build's "przyklady" target gives data/Przykłady). The
// program's state lives in a temporary folder of this run, so no user file
// is read or touched.

#include "budowaprzykladow.h"

#include "core/program/srodowisko.h"
#include "core/program/start.h"
#include "core/slowniki/slowniki.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char* argv[])
{
    // The report's date is written in the system's short form: Polish in
    // every build, so the files do not depend on who made them.
    qputenv("LC_ALL", "pl_PL.UTF-8");
    QCoreApplication aplikacja(argc, argv);
    const QStringList argumenty = aplikacja.arguments();
    if (argumenty.size() != 2) {
        std::fprintf(stderr, "Użycie: tworzprzyklady KATALOG\n");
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
    return ZapiszPrzyklady(katalog) ? 0 : 1;
}
