#pragma once
// What the documents menu of the reports tab asks of the personal data
// exchange: "Uzupełnij plik SOU" and "Eksportuj do pliku SOU" of the
// certificate or sheet open in the group window. The exchange subsystem
// provides it; where it registers an empty one, the menu has neither item.

#include "core/wspolne/dostawca.h"

#include <QStringList>

class DialogiProgramu;
class TStanGrupy;

class EksportSOURaportu {
public:
    virtual ~EksportSOURaportu() = default;
    // Both run after the field being edited was committed.
    virtual void UzupelnijPlikSOU() = 0;
    // The pupils go out in the order of the pupils list (their ids).
    virtual void EksportujDoPlikuSOU(const QStringList& kolejnosc) = 0;
};

using DostawcaEksportuSOURaportu = Dostawca<EksportSOURaportu, TStanGrupy&, DialogiProgramu&>;
inline void ZarejestrujEksportSOURaportu(DostawcaEksportuSOURaportu::Fabryka fabryka)
{
    DostawcaEksportuSOURaportu::Zarejestruj(std::move(fabryka));
}
// Null when the provider registered is empty (core/wspolne/dostawca.h).
inline std::unique_ptr<EksportSOURaportu> UtworzEksportSOURaportu(TStanGrupy& stan, DialogiProgramu& dialogi)
{
    return DostawcaEksportuSOURaportu::Utworz(stan, dialogi);
}
