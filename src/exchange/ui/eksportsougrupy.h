#pragma once
// "Uzupełnij plik SOU" and "Eksportuj do pliku SOU" of a certificate or
// sheet open in a group window: the shared file dialogs choose the file,
// the plain report export does the work, and the wizard's steps are asked
// of the dialogs that KrokiRaportuSOU is made over.

#include "core/wspolne/dostawca.h"
#include "documents/ui/raporty/eksportsouraportu.h"
#include "exchange/raportsou.h"

class DialogiProgramu;
class TStanGrupy;

// The wizard's dialogs over the program's dialogs; where an empty provider
// is registered, the documents menu offers neither command.
using DostawcaKrokowRaportuSOU = Dostawca<KrokiRaportuSOU, TStanGrupy&, DialogiProgramu&>;

class EksportSOUGrupy final : public EksportSOURaportu {
public:
    // The state and the dialogs outlive it.
    EksportSOUGrupy(TStanGrupy& stan, DialogiProgramu& dialogi, std::unique_ptr<KrokiRaportuSOU> kroki)
        : stan(stan)
        , dialogi(dialogi)
        , kroki(std::move(kroki))
    {
    }

    void UzupelnijPlikSOU() override;
    void EksportujDoPlikuSOU(const QStringList& kolejnosc) override;

private:
    QString TypRaportu() const;
    RaportDoSOU Raport() const;

    TStanGrupy& stan;
    DialogiProgramu& dialogi;
    std::unique_ptr<KrokiRaportuSOU> kroki;
};

// Registers the two commands with the reports tab; the program calls it
// once at start.
void ZarejestrujEksportSOU();
