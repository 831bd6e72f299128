#include "group/ui/uzupelnianieformdialogami.h"

#include "core/ui/tnowaformaimieniaform.h"
#include "core/ui/tnowaformanazwiskaform.h"
#include "core/ui/tnowaformaosobyform.h"

UzupelnianieFormDialogami::UzupelnianieFormDialogami(
    TNowaFormaImieniaFORM& imienia, TNowaFormaNazwiskaFORM& nazwiska, TNowaFormaOsobyFORM& osoby)
    : imienia(imienia)
    , nazwiska(nazwiska)
    , osoby(osoby)
{
}

void UzupelnianieFormDialogami::UzupelnijFormeImienia(int wpis, int forma) { imienia.UzupelnijForme(wpis, forma); }

void UzupelnianieFormDialogami::UzupelnijFormeNazwiska(XmlWezel osoba, int przypadek)
{
    nazwiska.UzupelnijForme(osoba, przypadek);
}

bool UzupelnianieFormDialogami::UzupelnijFormeOsoby(XmlWezel okreslenie, int przypadek)
{
    return osoby.UzupelnijForme(okreslenie, przypadek);
}
