#include "exchange/ui/krokiraportusou.h"

#include "core/ui/okno/dialogiprogramu.h"
#include "exchange/dopasowanieosob.h"
#include "exchange/ui/tdaneszkolyform.h"
#include "exchange/ui/tdaneszkolywyborform.h"
#include "exchange/ui/tdopasowanieosobform.h"
#include "exchange/ui/twybordanych2form.h"
#include "group/stangrupy.h"

std::optional<QList<int>> KrokiRaportuSOUDialogami::DopasujOsoby(
    const QList<UczenPlikuSOU>& wiersze, const QList<int>& pary, bool nowyEksport)
{
    // A new file's pupils were made from the group's, so each keeps its
    // own; pairing them again by name and birth date would drop the pupil
    // whose certificate gives another birth date than the group's.
    if (nowyEksport)
        return pary;
    QList<OsobaDopasowania> uczniowie;
    for (const UczenPlikuSOU& wiersz : wiersze)
        uczniowie << wiersz.osoba;
    QList<OsobaDopasowania> osoby;
    for (const XmlWezel& osoba : stan.WezelOSOBY.Dzieci())
        osoby << OsobaGrupy(osoba);
    return dialogi.Dialog<TDopasowanieOsobFORM>().DopasujOsoby(uczniowie, false, osoby);
}

bool KrokiRaportuSOUDialogami::PrzyporzadkujZajecia(
    bool nowyEksport, const QList<PoleOpisowe>& pola, QList<ZajeciaSOU>& zajecia)
{
    return dialogi.Dialog<TWyborDanych2FORM>().PrzyporzadkujZajecia(nowyEksport, pola, zajecia);
}

std::optional<DaneSzkoly> KrokiRaportuSOUDialogami::EdytujDaneSzkoly(const DaneSzkoly& dane)
{
    return dialogi.Dialog<TDaneSzkolyFORM>().EdytujDaneSzkoly(dane);
}

std::optional<WyborSzkoly> KrokiRaportuSOUDialogami::WybierzSzkole(
    const TXMLDANE& plik, const WyborSzkoly& szkola)
{
    return dialogi.Dialog<TDaneSzkolyWyborFORM>().WybierzSzkole(SzkolyUczniow(plik), szkola.dane);
}
