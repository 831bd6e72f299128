/*
 * Keeps a list of handlers and runs them whenever the main thread's event dispatcher is about to
 * block.
 */
#include "core/wspolne/bezczynnosc.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>
#include <vector>

namespace {

std::vector<std::function<void()>>& Obslugi()
{
    static std::vector<std::function<void()>> lista;
    return lista;
}

bool wTrakcie = false;

void Podlacz()
{
    static bool podlaczony = false;
    if (podlaczony)
        return;
    auto* dyspozytor = QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread());
    if (!dyspozytor)
        return;
    QObject::connect(
        dyspozytor, &QAbstractEventDispatcher::aboutToBlock, dyspozytor, &UruchomObslugeBezczynnosci);
    // Set only once the connection is made, so when there was no dispatcher yet, the next added
    // handler tries again; once set, it keeps the handlers from being connected twice.
    podlaczony = true;
}

} // namespace

void DodajObslugeBezczynnosci(std::function<void()> obsluga)
{
    Obslugi().push_back(std::move(obsluga));
    Podlacz();
}

void UruchomObslugeBezczynnosci()
{
    // A handler that itself spins an event loop must not run the handlers again.
    if (wTrakcie)
        return;
    wTrakcie = true;
    for (const auto& obsluga : Obslugi())
        obsluga();
    wTrakcie = false;
}
