// The group window's print command: what the active page shows, each page
// asking its options first. A cancelled option dialog prints nothing.

#include "group/ui/okno/tocenyform.h"

#include "core/program/srodowisko.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/tmainform.h"
#include "core/ui/wydruk/twydrukform.h"
#include "core/wspolne/czekaj.h"
#include "group/statystyki/zalecenia.h"
#include "group/ui/okno/stronaraportow.h"
#include "group/ui/okno/stronystatystyk.h"
#include "group/ui/okno/zakladkiokna.h"
#include "group/ui/wydruk/ttypwydruku2form.h"
#include "group/ui/wydruk/ttypwydruku4form.h"
#include "group/ui/wydruk/ttypwydruku5form.h"
#include "group/wydrukigrupy.h"

#include <QDate>
#include <QTabWidget>

namespace {

// The items of the option dialogs' pupil lists.
QStringList TekstyOsob(const QList<OsobaNaLiscie>& osoby)
{
    // No pupil is skipped, even one with an empty text, so a position chosen in a dialog is also
    // the position in the source list.
    QStringList teksty;
    for (const OsobaNaLiscie& osoba : osoby)
        teksty.append(osoba.tekst.trimmed());
    return teksty;
}

} // namespace

void TOcenyFORM::DrukujZakladke()
{
    // Goes by the page the tab widget shows, not by biezacaStrona.
    switch (PrzelacznikStron->currentIndex()) {
    case DaneUczniowTS:
        DrukujDaneOsobowe();
        break;
    case RaportyTS:
        if (raporty)
            raporty->Drukuj();
        break;
    case ProfilTS:
        DrukujProfile();
        break;
    case WynikiStatTS:
        // The classification is printed for the current assessment, so without one the command
        // does nothing.
        if (zakladkaOcen->Widok().Ocena >= 0)
            statystyki->DrukujKlasyfikacje();
        break;
    case NotatkiTS:
        DrukujNotatki();
        break;
    default:
        // "Oceny" and "Podsumowanie" have nothing to print.
        break;
    }
}

void TOcenyFORM::DrukujDaneOsobowe()
{
    // One copy of the list serves both the dialog and the lookup afterwards, so the chosen
    // position cannot shift between the two.
    const QList<OsobaNaLiscie> osoby = zakladkaGrupy->Osoby();
    if (osoby.isEmpty())
        return;
    const std::optional<int> wybor = glowne.Dialogi().Dialog<TTypWydruku5FORM>().WybierzWydrukDanychOsobowych(
        TekstyOsob(osoby), zakladkaGrupy->WybranyWiersz());
    // With three pupils, -1 prints the data of all of them, 2 prints the third pupil, and 3 is out
    // of range and prints nothing. An empty result means the dialog was cancelled.
    if (!wybor || *wybor >= osoby.size())
        return;
    const SporzadzenieRaportu sporzadzenie { QDate::currentDate(), Program().NazwaUzytkownika };
    // The report finds its pupil by id, because a position in the "Grupa" list need not be the
    // position of the node under OSOBY.
    glowne.Dialogi().Dialog<TWydrukFORM>().DrukujTekstHtml(*wybor < 0
            ? RaportyDanychOsobowych(stan.WezelOSOBY, sporzadzenie)
            : RaportDanychOsobowych(stan.WezelOSOBY, osoby.at(*wybor).id, sporzadzenie));
}

void TOcenyFORM::DrukujProfile()
{
    // The dialog gets the pupil currently chosen on the statistics tabs as well as the list. Its
    // answer is either a pupil's position or one of the negative values of WyborWydrukuProfilu.
    const std::optional<WyborWydrukuProfilu> wybor
        = glowne.Dialogi().Dialog<TTypWydruku4FORM>().WybierzWydrukProfilu(
            TekstyOsob(zakladkaGrupy->Osoby()), statystyki->PozycjaOsoby());
    if (wybor)
        statystyki->DrukujProfile(*wybor);
}

void TOcenyFORM::DrukujNotatki()
{
    const std::optional<WyborWydrukuNotatek> wybor
        = glowne.Dialogi().Dialog<TTypWydruku2FORM>().WybierzWydrukNotatek(
            TekstyOsob(zakladkaGrupy->Osoby()), statystyki->PozycjaOsoby());
    if (!wybor)
        return;
    // The hourglass is set only after the dialog has been accepted, just before the notes are put
    // together as HTML.
    KursorKlepsydry();
    glowne.Dialogi().Dialog<TWydrukFORM>().DrukujTekstHtml(statystyki->HtmlNotatek(*wybor));
}
