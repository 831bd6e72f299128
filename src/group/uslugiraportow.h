#pragma once
// The report and document services of a group window: the text reports,
// certificates and sheets kept in the assessments of the group (RAP
// children of each OCE). The reports subsystem provides them over the
// group's state (group/stangrupy.h); the group window holds one provider
// and composes its reports tab with it, and the group's own operations that
// change pupils and assessments reach the reports through it. Until the
// reports subsystem registers a provider, a group has no reports to keep.
//
// The plain record operations the group needs itself are not here:
// ParsujTypRaportu, CzyRaportTekstowy and UstawAktualnoscRaportu are in
// group/raporty.h, DodajOceneDoGalezi and the branch halves of adding and
// removing a pupil in group/grupa.h.

#include "core/wspolne/dostawca.h"
#include "core/xml/xml.h"

#include <QPoint>
#include <QString>
#include <QStringList>

class TStanGrupy;

// A browser event of the document page shown on the reports tab.
struct ZdarzenieDokumentu {
    enum class Rodzaj { Klikniecie, MenuKontekstowe };
    Rodzaj rodzaj = Rodzaj::Klikniecie;
    QString idElementu; // the page element the event came from
    QPoint punkt; // where, in screen coordinates
};

class UslugiRaportow {
public:
    virtual ~UslugiRaportow() = default;

    // Stores the open report back into the text of report [raport] of
    // assessment [ocena] of OCENY, as packed text: a text report as the XML
    // of its RAPORTY root, a certificate or sheet as the XML of its document
    // once the edited fields of the shown page are read back. Nothing
    // happens when either position is negative or names no report. The
    // modified flag stays as it is; the caller forgets the open report
    // (IndeksRaportu -1) right after. Called before a save, before the close
    // query, before new weights recompute the scores and before a new
    // assessment is made.
    virtual void ZapiszBiezacyRaport(int ocena, int raport) = 0;
    // Reads the edited fields of the certificate or sheet page shown on the
    // reports tab back into its document; the tab switch passes 1 when the
    // reports tab is left.
    virtual void PobierzPolaDokumentu(int flaga) = 0;
    // The report chosen on the reports tab is shown, the open one stored
    // first; run as well when the reports tab becomes active.
    virtual void RaportyCBChange() = 0;
    // The pupil chosen on the reports tab becomes the current pupil of the
    // Oceny tab too, the fields of a shown page are read back and the
    // current report is shown for that pupil.
    virtual void Raporty_OsobyCBChange() = 0;
    // The report list of the current assessment, in order, by the captions
    // of their types; the editor disabled with "Wybierz istniejący raport
    // lub dodaj nowy!" in it, the out-of-date warning hidden.
    virtual void WypelnijListeRaportow() = 0;
    // The report editor's submenus "Połącz", "Zmiana w czasie" and
    // "Odniesienie do innych" from the word lists of LISTY; run whenever the
    // group takes in a document (TStanGrupy::PoPodpieciuWezlow).
    virtual void BudujMenuSpojnikow(const XmlWezel& listy) = 0;

    // The report half of adding a pupil, whose OSO is already the last of
    // OSOBY: every report of every assessment gets the pupil (a text report
    // an empty text and the flag "N", a certificate or sheet the pupil's
    // pages with the personal fields filled).
    virtual void DodajOsobeDoRaportow(const QString& idOsoby) = 0;
    // The report half of removing the pupil at that position of OSOBY,
    // called while its OSO is still there: the pupil leaves every report of
    // every assessment.
    virtual void UsunOsobeZRaportow(int pozycjaOsoby) = 0;

    // The printout of the reports tab: the open report ("Należy wybrać
    // raport!" when none is chosen), a text report for all persons as the
    // group's report, a certificate or sheet through the document print
    // dialog. The group window's DrukujZakladke hands the reports tab here.
    virtual void DrukujRaport() = 0;
    // The options of the profile printout: the pupils listed as given with
    // one preselected. False on cancel. On OK the choice is -2 for the
    // group's profile (the flag is then left as it was), -1 for every pupil
    // of the group, else the chosen pupil's position; the flag says whether
    // the pupil's profile is drawn beside the group's results.
    virtual bool WybierzWydrukProfilu(
        const QStringList& osoby, int wybranaOsoba, int& wybor, bool& naTleGrupy)
        = 0;
    // The page's clicks and context menu.
    virtual void ObsluzZdarzenieDokumentu(const ZdarzenieDokumentu& zdarzenie) = 0;
};

// The provider of the reports subsystem: it makes the services of one group
// window over that window's state. Empty until the subsystem registers.
using DostawcaUslugRaportow = Dostawca<UslugiRaportow, TStanGrupy&>;
using FabrykaUslugRaportow = DostawcaUslugRaportow::Fabryka;
inline void ZarejestrujUslugiRaportow(FabrykaUslugRaportow fabryka)
{
    DostawcaUslugRaportow::Zarejestruj(std::move(fabryka));
}
// The services for a group's state; null when no provider is registered.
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
