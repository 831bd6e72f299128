/*
 * Forwards the main window's library requests to the program's dialogs, each fetched from the
 * DialogiProgramu passed in.
 */
#include "schema/ui/bibliotekainternetowa.h"

#include "core/ui/okno/dialogiprogramu.h"
#include "schema/ui/tinternetform.h"
#include "schema/ui/tzgodaform.h"

std::optional<QString> BibliotekaInternetowa::PobierzSchemat(DialogiProgramu& dialogi)
{
    return dialogi.Dialog<TInternetFORM>().PobierzLubOpublikuj(TrybBiblioteki::Pobieranie);
}

bool BibliotekaInternetowa::ZgodaNaPublikacje(DialogiProgramu& dialogi)
{
    return dialogi.Dialog<TZgodaFORM>().PokazWarunki(TrybZgody::Publikacja);
}

void ZarejestrujBibliotekeInternetowa()
{
    // Static because its address is handed over for registration and must outlive this call.
    static BibliotekaInternetowa biblioteka;
    ZarejestrujBiblioteke(&biblioteka);
}
