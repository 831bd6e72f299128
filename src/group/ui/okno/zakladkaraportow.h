#pragma once
// What the group window asks of its reports tab: the events of the tab's
// controls and of the document page it shows, its printout and the
// connective menus of its report editor. The reports subsystem provides the
// tab over the group's state and the record upkeep of the same group
// (group/uslugiraportow.h); the group window composes it. Where the
// provider registered is empty, a group window has no reports tab.

#include "core/wspolne/dostawca.h"
#include "group/osoby/osobygrupy.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class DialogiProgramu;
class QWidget;
class TStanGrupy;
class UslugiRaportow;
class XmlWezel;

// What the reports tab tells its window. The tab's assessment and pupil
// lists are copies of the "Oceny" tab's, so a choice made on the reports tab
// is made there by the window, which then tells every tab. A change of the
// document the tab marks in the state.
struct OknoZakladkiRaportow {
    std::function<void(int pozycja)> wybranoOcene; // the position in ListaOcenCB
    std::function<void(int pozycja)> wybranoOsobe; // the position in Osoby_2CB
    std::function<void()> odswiezOsoby; // the window's pupil lists refilled, the pupil chosen kept
};

// A browser event of the document page shown on the reports tab.
struct ZdarzenieDokumentu {
    enum class Rodzaj { Klikniecie, MenuKontekstowe };
    Rodzaj rodzaj = Rodzaj::Klikniecie;
    QString idElementu; // the page element the event came from
    QPoint punkt; // where, in screen coordinates
};

// The options of the profile printout chosen on OK.
struct WyborWydrukuProfilu {
    static constexpr int ProfilGrupy = -2;
    static constexpr int WszystkieOsoby = -1;
    int wybor = ProfilGrupy; // ProfilGrupy, WszystkieOsoby or a pupil's position
    bool naTleGrupy = false; // the pupil's profile drawn beside the group's results
};

class ZakladkaRaportow {
public:
    virtual ~ZakladkaRaportow() = default;

    // The tab's page, which the window places and then owns.
    virtual QWidget* Widzet() = 0;
    // The assessment list anew from the document, the current assessment
    // chosen, and the reports list refilled (WypelnijListeRaportow): run
    // after every choice or change of assessments on the "Oceny" tab.
    virtual void WypelnijListeOcen() = 0;
    // The pupils in the order of the "Grupa" tab's list, and the one at a
    // position chosen (-1 none) as the window's current pupil changed
    // elsewhere; nothing else runs.
    virtual void UstawOsoby(const QList<OsobaNaLiscie>& osoby) = 0;
    virtual void WybierzOsobe(int pozycja) = 0;

    // Reads a field of the certificate or sheet page shown on the reports
    // tab back into its document: the one being edited, or with false the
    // one that lost the focus last. Everything that reads, stores, prints or
    // replaces the open document passes true first, the tab switch too when
    // the reports tab is left.
    virtual void PobierzPolaDokumentu(bool edytowane) = 0;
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
    // "Odniesienie do innych" from the word lists of LISTY. The group window
    // runs it whenever its state takes in a document
    // (TStanGrupy::PoPodpieciuWezlow) and after the lists are edited.
    virtual void BudujMenuSpojnikow(const XmlWezel& listy) = 0;

    // The printout of the reports tab: the open report ("Należy wybrać
    // raport!" when none is chosen), a text report for all persons as the
    // group's report, a certificate or sheet through the document print
    // dialog. The group window's DrukujZakladke hands the reports tab here.
    virtual void DrukujRaport() = 0;
    // The page's clicks and context menu.
    virtual void ObsluzZdarzenieDokumentu(const ZdarzenieDokumentu& zdarzenie) = 0;
};

// The provider of the reports subsystem: it makes the reports tab of one
// group window over that window's state, record upkeep and dialogs.
using DostawcaZakladkiRaportow
    = Dostawca<ZakladkaRaportow, TStanGrupy&, UslugiRaportow&, DialogiProgramu&, const OknoZakladkiRaportow&>;
using FabrykaZakladkiRaportow = DostawcaZakladkiRaportow::Fabryka;
inline void ZarejestrujZakladkeRaportow(FabrykaZakladkiRaportow fabryka)
{
    DostawcaZakladkiRaportow::Zarejestruj(std::move(fabryka));
}
// The tab for a group's state; null when the provider registered is empty
// (core/wspolne/dostawca.h).
inline std::unique_ptr<ZakladkaRaportow> UtworzZakladkeRaportow(
    TStanGrupy& stan, UslugiRaportow& uslugi, DialogiProgramu& dialogi, const OknoZakladkiRaportow& okno)
{
    return DostawcaZakladkiRaportow::Utworz(stan, uslugi, dialogi, okno);
}
