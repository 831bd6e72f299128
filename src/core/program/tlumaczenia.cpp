#include "core/program/tlumaczenia.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace {

// Each entry is one translation, taken from the first of its files that
// loads: "qt_pl" gathers qtbase_pl with the other modules' files, and
// qtbase_pl alone holds all the texts of the widgets and dialogs.
const QList<QStringList> pliki = {
    { QStringLiteral("qt_pl"), QStringLiteral("qtbase_pl") },
    { QStringLiteral("qtwebengine_pl") },
};

bool Zainstaluj(QCoreApplication& aplikacja, const QStringList& nazwy, const QString& katalog)
{
    for (const QString& nazwa : nazwy) {
        auto* tlumaczenie = new QTranslator(&aplikacja);
        if (tlumaczenie->load(nazwa, katalog) && QCoreApplication::installTranslator(tlumaczenie))
            return true;
        delete tlumaczenie;
    }
    return false;
}

} // namespace

bool ZaladujTlumaczeniaQt(QCoreApplication& aplikacja)
{
    const QString katalog = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool zaladowane = false;
    for (const QStringList& nazwy : pliki)
        zaladowane = Zainstaluj(aplikacja, nazwy, katalog) || zaladowane;
    return zaladowane;
}
