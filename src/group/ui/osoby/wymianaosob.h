#pragma once
// What the "Grupa" tab asks of the personal data exchange: its "Eksportuj"
// and "Importuj" below the pupils list. The exchange subsystem provides it
// over the group's state, the record upkeep and the program's dialogs;
// where it registers an empty one, the tab has neither button.

#include "core/wspolne/dostawca.h"

#include <QStringList>

class DialogiProgramu;
class TStanGrupy;
class UslugiRaportow;

class WymianaOsob {
public:
    virtual ~WymianaOsob() = default;
    // The pupils go out to a file the user chooses, in the order of the
    // pupils list (their ids).
    virtual void EksportujUczniow(const QStringList& kolejnosc) = 0;
    // Pupils come in from a file the user chooses; an import that went
    // through marks the group changed in its state. The dictionaries may
    // have grown either way.
    virtual void ImportujUczniow() = 0;
};

using DostawcaWymianyOsob = Dostawca<WymianaOsob, TStanGrupy&, UslugiRaportow*, DialogiProgramu&>;
inline void ZarejestrujWymianeOsob(DostawcaWymianyOsob::Fabryka fabryka)
{
    DostawcaWymianyOsob::Zarejestruj(std::move(fabryka));
}
// Null when the provider registered is empty (core/wspolne/dostawca.h).
inline std::unique_ptr<WymianaOsob> UtworzWymianeOsob(
    TStanGrupy& stan, UslugiRaportow* uslugi, DialogiProgramu& dialogi)
{
    return DostawcaWymianyOsob::Utworz(stan, uslugi, dialogi);
}
