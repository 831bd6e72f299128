#pragma once
// The wizard's steps of the SOU report export answered by the exchange
// dialogs: the pairing, the fields bound to classes and the school.

#include "exchange/raportsou.h"

class DialogiProgramu;
class TStanGrupy;

class KrokiRaportuSOUDialogami final : public KrokiRaportuSOU {
public:
    // The state and the dialogs outlive it.
    KrokiRaportuSOUDialogami(const TStanGrupy& stan, DialogiProgramu& dialogi)
        : stan(stan)
        , dialogi(dialogi)
    {
    }

    std::optional<QList<int>> DopasujOsoby(
        const QList<UczenPlikuSOU>& wiersze, const QList<int>& pary, bool nowyEksport) override;
    bool PrzyporzadkujZajecia(
        bool nowyEksport, const QList<PoleOpisowe>& pola, QList<ZajeciaSOU>& zajecia) override;
    std::optional<DaneSzkoly> EdytujDaneSzkoly(const DaneSzkoly& dane) override;
    std::optional<WyborSzkoly> WybierzSzkole(const TXMLDANE& plik, const WyborSzkoly& szkola) override;

private:
    const TStanGrupy& stan;
    DialogiProgramu& dialogi;
};
