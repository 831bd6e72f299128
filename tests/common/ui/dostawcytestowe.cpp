#include "dostawcytestowe.h"

#include "documents/ui/raporty/eksportsouraportu.h"
#include "exchange/ui/eksportsougrupy.h"
#include "group/ui/okno/zakladkaraportow.h"
#include "group/ui/osoby/wymianaosob.h"
#include "group/uslugiraportow.h"

// The registrations are inline in those headers, so the kit needs none of
// the libraries that make the services.
void ZarejestrujPustychDostawcow()
{
    ZarejestrujUslugiRaportow({});
    ZarejestrujZakladkeRaportow({});
    ZarejestrujWymianeOsob({});
    ZarejestrujEksportSOURaportu({});
    DostawcaKrokowRaportuSOU::Zarejestruj({});
}
