/*
 * Runs the supplied steps in turn; an empty callback is passed over, except the dialog's, which
 * ends the run.
 */
#include "documents/wydruk/drukowaniedokumentu.h"

void DrukujDokument(const DrukowanieDokumentu& kroki)
{
    if (kroki.budowanieStrony && kroki.budowanieStrony())
        return;
    if (kroki.pobierzPola)
        kroki.pobierzPola();
    if (!kroki.wybierzDrukowanie || !kroki.wybierzDrukowanie())
        return;
    if (kroki.drukujPodglad)
        kroki.drukujPodglad();
}
