/*
 * Creates the program's shared state on first use and renews its temporary folder.
 */
#include "core/program/srodowisko.h"

#include "core/program/start.h"

Srodowisko& Program()
{
    static Srodowisko stan;
    return stan;
}

bool ZapewnijKatalogTymczasowy()
{
    const QString& katalog = Program().KatalogTymczasowy;
    return !katalog.isEmpty() && PrzygotujKatalogPrywatny(katalog);
}
