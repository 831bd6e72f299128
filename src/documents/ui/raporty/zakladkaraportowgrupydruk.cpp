/*
 * Prints the open document of the reports tab along two paths. The first hands callbacks to
 * DrukujDokument, which lead through the choice of what to print to DrukujDokumenty, where one
 * HTML text for the printout is built and opened as a preview. The second prints only the
 * document's content, for one person or for all of them. Both work from stan.DokumentSwiadectwa,
 * so the text typed in the page has to be read back into it first.
 */
#include "documents/ui/raporty/zakladkaraportowgrupy.h"

#include "core/program/srodowisko.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/slowniki/tlistaslowform.h"
#include "core/ui/wydruk/twydrukform.h"
#include "core/wspolne/czekaj.h"
#include "documents/raporty/otwartyraport.h"
#include "documents/ui/strona/stronadokumentu.h"
#include "documents/ui/wydruk/tdrukowanieform.h"
#include "documents/ui/wydruk/ttypwydruku3form.h"
#include "documents/wydruk/drukowaniedokumentu.h"
#include "documents/wydruk/wydrukdokumentu.h"
#include "group/stangrupy.h"

#include <optional>

void ZakladkaRaportowGrupy::DrukujOtwartyDokument()
{
    // Filled by wybierzDrukowanie and dereferenced by drukujPodglad, so the preview may run only
    // after the choice has returned true.
    std::optional<WyborWydrukuDokumentu> wybor;
    ::DrukujDokument(DrukowanieDokumentu {
        .budowanieStrony = [this] { return SwiadectwoP->BudowanieStrony(); },
        .pobierzPola = [this] { PobierzPolaDokumentu(true); },
        .wybierzDrukowanie =
            [&] {
                wybor = dialogi.Dialog<TDrukowanieFORM>().PokazDrukowanie(stan.DokumentSwiadectwa);
                return wybor.has_value();
            },
        .drukujPodglad = [&] { DrukujDokumenty(*wybor); },
    });
}

void ZakladkaRaportowGrupy::DrukujDokumenty(const WyborWydrukuDokumentu& wybor)
{
    PokazCzekajTekst(QStringLiteral("Przygotowywanie wydruku ..."));
    const OtoczenieWydruku otoczenie { Program().KatalogWspolny + QStringLiteral("Galeria/"),
        dialogi.Dialog<TListaSlowFORM>().Slowa() };
    const QString strona = StronaWydrukuDokumentow(stan.DokumentSwiadectwa, wybor, otoczenie);
    if (strona.isEmpty()) {
        // Nothing to print: the waiting message put up above is taken down here, since no print
        // window follows.
        UkryjCzekaj();
        return;
    }
    dialogi.Dialog<TWydrukFORM>().DrukujGotowyHtml(strona, RodzajWydruku::Podglad);
}

void ZakladkaRaportowGrupy::DrukujTrescMIClick()
{
    if (!RaportWybrany() || !OtwartyDokument(stan))
        return;
    PobierzPolaDokumentu(true);
    const std::optional<TTypWydruku3FORM::Zakres> zakres
        = dialogi.Dialog<TTypWydruku3FORM>().WybierzWydrukRaportu(true);
    // Closing the dialog without a choice gives an empty zakres and prints nothing.
    if (!zakres)
        return;
    const QString data = DataZTypuRaportu(RekordOtwartegoRaportu(stan).Atrybut(QStringLiteral("TYP")));
    const QString oceniajacy = stan.WezelGRUPA.Atrybut(QStringLiteral("OCENIAJACY"));
    // WybranaOsoba prints the person at stan.IndeksOsoby; the other choice takes the whole
    // document, with the same date and the same OCENIAJACY.
    dialogi.Dialog<TWydrukFORM>().DrukujTekstHtml(*zakres == TTypWydruku3FORM::Zakres::WybranaOsoba
            ? TrescDokumentu(stan.DokumentSwiadectwa, stan.IndeksOsoby, data, oceniajacy)
            : TrescDokumentow(stan.DokumentSwiadectwa, data, oceniajacy));
}
