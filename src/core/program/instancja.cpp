#include "core/program/instancja.h"

#include <QDir>
#include <QStandardPaths>

BlokadaInstancji::BlokadaInstancji(const QString& katalog)
{
    const QString folder
        = katalog.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : katalog;
    QDir().mkpath(folder);
    blokada = std::make_unique<QLockFile>(folder + QStringLiteral("/Tervina Stelvar.lock"));
    // A lock is stale only when its process is gone, never by its age.
    blokada->setStaleLockTime(0);
}

bool BlokadaInstancji::Zajmij() { return blokada->isLocked() || blokada->tryLock(0); }
