/*
 * Passes each request for a missing form to the dialog of its kind, fetched by type from the
 * program's dialogs. Only the designation's request hands back a result, which the caller needs to
 * know whether to go on.
 */
#include "group/ui/rozwijanie/uzupelnianieformdialogami.h"

#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/slowniki/tnowaformaimieniaform.h"
#include "core/ui/slowniki/tnowaformanazwiskaform.h"
#include "core/ui/slowniki/tnowaformaosobyform.h"
#include "group/stangrupy.h"

UzupelnianieFormDialogami::UzupelnianieFormDialogami(DialogiProgramu& dialogi)
    : dialogi(dialogi)
{
}

void UzupelnianieFormDialogami::UzupelnijFormeImienia(int wpis, int forma)
{
    dialogi.Dialog<TNowaFormaImieniaFORM>().UzupelnijForme(wpis, forma);
}

void UzupelnianieFormDialogami::UzupelnijFormeNazwiska(XmlWezel osoba, int przypadek)
{
    dialogi.Dialog<TNowaFormaNazwiskaFORM>().UzupelnijForme(osoba, przypadek);
}

bool UzupelnianieFormDialogami::UzupelnijFormeOsoby(XmlWezel okreslenie, int przypadek)
{
    return dialogi.Dialog<TNowaFormaOsobyFORM>().UzupelnijForme(okreslenie, przypadek);
}

// Marks the change in the shared state as one of kind Odmiana.
void UzupelnianieGrupy::OznaczZmiane() { stan.OznaczZmiane(ZmianaGrupy::Odmiana); }
