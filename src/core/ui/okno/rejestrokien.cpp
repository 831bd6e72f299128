/*
 * Keeps three process-wide registers for the main window to read: window factories by upper-cased
 * file extension, one schema library pointer and the saves to run at exit; the two containers are
 * built at first use, so registering works even during static initialisation.
 */
#include "core/ui/okno/rejestrokien.h"

#include <QHash>
#include <QList>

namespace {

QHash<QString, FabrykaOkna>& Fabryki()
{
    static QHash<QString, FabrykaOkna> fabryki;
    return fabryki;
}

BibliotekaSchematow* biblioteka = nullptr;

QList<std::function<void()>>& ZapisyPrzyWyjsciu()
{
    static QList<std::function<void()>> zapisy;
    return zapisy;
}

} // namespace

void ZarejestrujOkno(const QString& rozszerzenie, FabrykaOkna fabryka)
{
    if (fabryka)
        Fabryki().insert(rozszerzenie.toUpper(), std::move(fabryka));
    else
        Fabryki().remove(rozszerzenie.toUpper());
}

FabrykaOkna FabrykaOknaDla(const QString& rozszerzenie) { return Fabryki().value(rozszerzenie.toUpper()); }

void ZarejestrujBiblioteke(BibliotekaSchematow* nowa) { biblioteka = nowa; }

BibliotekaSchematow* Biblioteka() { return biblioteka; }

void DodajZapisPrzyWyjsciu(std::function<void()> zapis)
{
    if (zapis)
        ZapisyPrzyWyjsciu().append(std::move(zapis));
}

void ZapiszListyPrzyWyjsciu()
{
    // The saves run in the order they were added.
    for (const auto& zapis : ZapisyPrzyWyjsciu())
        zapis();
}
