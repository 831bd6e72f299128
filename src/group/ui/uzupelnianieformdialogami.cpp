/*
 * Forwards each request for a missing grammatical form to the dialog that handles that kind of
 * word: first name, surname, or term for a person. It keeps no state besides the three dialogs
 * given at construction, and just the last request passes a bool back to the caller.
 */
#include "group/ui/uzupelnianieformdialogami.h"

#include "core/ui/slowniki/tnowaformaimieniaform.h"
#include "core/ui/slowniki/tnowaformanazwiskaform.h"
#include "core/ui/slowniki/tnowaformaosobyform.h"

UzupelnianieFormDialogami::UzupelnianieFormDialogami(
    TNowaFormaImieniaFORM& imienia, TNowaFormaNazwiskaFORM& nazwiska, TNowaFormaOsobyFORM& osoby)
    : dialogImienia(imienia)
    , dialogNazwiska(nazwiska)
    , dialogOsoby(osoby)
{
}

void UzupelnianieFormDialogami::UzupelnijFormeImienia(int wpis, int forma)
{
    dialogImienia.UzupelnijForme(wpis, forma);
}

void UzupelnianieFormDialogami::UzupelnijFormeNazwiska(XmlWezel osoba, int przypadek)
{
    dialogNazwiska.UzupelnijForme(osoba, przypadek);
}

bool UzupelnianieFormDialogami::UzupelnijFormeOsoby(XmlWezel okreslenie, int przypadek)
{
    return dialogOsoby.UzupelnijForme(okreslenie, przypadek);
}
