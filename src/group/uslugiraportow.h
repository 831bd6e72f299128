#pragma once
// The record upkeep of the reports of a group: the text reports,
// certificates and sheets kept in the assessments of the group (RAP
// children of each OCE). The reports subsystem provides it over the group's
// state (group/stangrupy.h); the group window holds one provider, and the
// group's own operations that change pupils and assessments reach the
// reports through it. Where the provider registered is empty (the tests of
// the group without the reports subsystem), a group has no reports to keep.
// What the reports tab does in the window is on the window side
// (group/ui/okno/zakladkaraportow.h).
//
// The plain record operations the group needs itself are not here:
// ParsujTypRaportu, CzyRaportTekstowy and UstawAktualnoscRaportu are in
// group/raporty.h, DodajOceneDoGalezi and the branch halves of adding and
// removing a pupil in group/grupa.h.

#include "core/wspolne/dostawca.h"

#include <QString>
#include <functional>

class TStanGrupy;

class UslugiRaportow {
public:
    virtual ~UslugiRaportow() = default;

    // Stores the open report back into the text of report [raport] of
    // assessment [ocena] of OCENY, as packed text: a text report as the XML
    // of its RAPORTY root, a certificate or sheet as the XML of its document
    // once what was typed on its shown page has been read back into it
    // (UstawOdczytStrony). Nothing happens when either position is negative
    // or names no report. The modified flag stays as it is, but for the
    // read-back's own change; the caller forgets the open report
    // (IndeksRaportu -1) right after. Called before a save, before the
    // close query, before new weights recompute the scores, before a new
    // assessment is made and whenever the reports tab leaves a report.
    virtual void ZapiszBiezacyRaport(int ocena, int raport) = 0;
    // What reads the fields typed on the shown page of the open certificate
    // or sheet back into its document: the reports tab gives it while it
    // lives, and every store of the open report, the walks over the reports
    // too, runs it first, so no caller can leave the typing behind.
    virtual void UstawOdczytStrony(std::function<void()> odczyt) { (void)odczyt; }

    // The report half of adding a pupil, whose OSO is already the last of
    // OSOBY: every report of every assessment gets the pupil (a text report
    // an empty text and the flag "N", a certificate or sheet the pupil's
    // pages with the personal fields filled).
    virtual void DodajOsobeDoRaportow(const QString& idOsoby) = 0;
    // The report half of removing the pupil at that position of OSOBY,
    // called while its OSO is still there: the pupil leaves every report of
    // every assessment.
    virtual void UsunOsobeZRaportow(int pozycjaOsoby) = 0;
};

// The provider of the reports subsystem: it makes the services of one group
// window over that window's state.
using DostawcaUslugRaportow = Dostawca<UslugiRaportow, TStanGrupy&>;
using FabrykaUslugRaportow = DostawcaUslugRaportow::Fabryka;
inline void ZarejestrujUslugiRaportow(FabrykaUslugRaportow fabryka)
{
    DostawcaUslugRaportow::Zarejestruj(std::move(fabryka));
}
// The services for a group's state; null when the provider registered is
// empty (core/wspolne/dostawca.h).
inline std::unique_ptr<UslugiRaportow> UtworzUslugiRaportow(TStanGrupy& stan)
{
    return DostawcaUslugRaportow::Utworz(stan);
}

// A new pupil carried into the assessments (TOcenyFORM.DodajOsobeDoOcen):
// every OC of every branch gets the pupil's OS, then, when there are
// services, every report gets the pupil. The pupil's OSO must already be
// the last child of OSOBY.
void DodajOsobeDoOcen(TStanGrupy& stan, UslugiRaportow* uslugi, const QString& idOsoby);
// A pupil taken out of the assessments (TOcenyFORM.UsunOsobeZOcen): every OC
// loses the pupil's OS, then every report loses the pupil at the position
// of its OSO. To be called while the OSO is still in OSOBY; an id that no
// pupil has leaves the reports alone.
void UsunOsobeZOcen(TStanGrupy& stan, UslugiRaportow* uslugi, const QString& idOsoby);
