#include "documents/ui/zakladkaraportowgrupy.h"

#include "documents/drukowaniedokumentu.h"
#include "documents/ui/stronadokumentu.h"

void ZakladkaRaportowGrupy::DrukujOtwartyDokument()
{
    // The document print dialog and the printout of the pages take the last
    // two steps; without them a document prints nothing.
    ::DrukujDokument(DrukowanieDokumentu {
        .budowanieStrony = [this] { return SwiadectwoP->BudowanieStrony(); },
        .pobierzPola = [this] { PobierzPolaDokumentu(true); },
        .wybierzDrukowanie = {},
        .drukujPodglad = {},
    });
}
