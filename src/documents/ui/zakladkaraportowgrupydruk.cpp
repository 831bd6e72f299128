#include "documents/ui/zakladkaraportowgrupy.h"

#include "documents/drukowaniedokumentu.h"

void ZakladkaRaportowGrupy::DrukujOtwartyDokument()
{
    // The document print dialog and the printout of the pages take the last
    // two steps; without them a document prints nothing.
    ::DrukujDokument(DrukowanieDokumentu {
        .budowanieStrony = [this] { return BudowanieStrony; },
        .pobierzPola = [this] { PobierzPolaDokumentu(true); },
        .wybierzDrukowanie = {},
        .drukujPodglad = {},
    });
}
