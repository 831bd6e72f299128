#pragma once
// "Eksportuj" and "Importuj" of the pupils of one group window: the shared
// file dialogs choose the file and its kind, the plain exchange modules do
// the work, and the birthplace and locatives dialogs answer their
// questions.

#include "exchange/importosob.h"
#include "group/ui/osoby/wymianaosob.h"

class DialogiProgramu;
class TStanGrupy;
class UslugiRaportow;

class WymianaOsobGrupy final : public WymianaOsob {
public:
    WymianaOsobGrupy(TStanGrupy& stan, UslugiRaportow* uslugi, DialogiProgramu& dialogi)
        : stan(stan)
        , uslugi(uslugi)
        , dialogi(dialogi)
    {
    }

    void EksportujUczniow(const QStringList& kolejnosc) override;
    void ImportujUczniow() override;

private:
    TStanGrupy& stan;
    UslugiRaportow* uslugi;
    DialogiProgramu& dialogi;
};

// The birthplace and locatives questions of an exchange, answered by the
// program's dialogs.
PytaniaWymiany PytaniaWymianyDialogami(DialogiProgramu& dialogi);

// Registers the exchange with the group windows; the program calls it once
// at start.
void ZarejestrujWymianeOsob();
