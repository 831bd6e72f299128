#include "group/ui/uzupelnianieformdialogami.h"

#include "core/ui/tnowaformaimieniaform.h"
#include "core/ui/tnowaformanazwiskaform.h"
#include "core/ui/tnowaformaosobyform.h"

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
