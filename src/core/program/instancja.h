#pragma once
// One running program per user: a lock file "Tervina Stelvar" in the user's
// runtime folder, held until the process ends. A lock whose process is gone
// counts as free, so a crash never locks the user out.

#include <QLockFile>
#include <QString>
#include <memory>

class BlokadaInstancji {
public:
    // The lock lives in the given folder; by default the user's runtime folder.
    explicit BlokadaInstancji(const QString& katalog = {});
    // False when another instance holds the lock or it can't be made.
    bool Zajmij();

private:
    std::unique_ptr<QLockFile> blokada;
};
