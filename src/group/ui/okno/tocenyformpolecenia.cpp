// The group window's commands across its tabs: switching pages with their
// guards, the schema export, the schema information and the weights of a
// branch's sub-branches.

#include "group/ui/okno/tocenyform.h"

#include "core/pliki/kontenery.h"
#include "core/program/srodowisko.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/tmainform.h"
#include "core/wspolne/czekaj.h"
#include "core/wspolne/komunikaty.h"
#include "group/ui/ocenianie/twagigaleziform.h"
#include "group/ui/okno/stronaraportow.h"
#include "group/ui/okno/stronystatystyk.h"
#include "group/ui/okno/tinformacjeform.h"
#include "group/ui/okno/zakladkiokna.h"
#include "group/uslugiraportow.h"

#include <QFile>
#include <QTabWidget>

// Tab switching ------------------------------------------------------------------------

void TOcenyFORM::PrzelaczStrone(int strona)
{
    // Setting the page from code makes the tab widget report a change again. The flag stops that
    // second call from running the guards and the page change once more.
    if (przelaczanie)
        return;
    // The tab widget already shows the new page here, while biezacaStrona still holds the one
    // being left. A refusal can therefore put the old page back.
    if (!PrzelacznikStronChanging()) {
        przelaczanie = true;
        PrzelacznikStron->setCurrentIndex(biezacaStrona);
        przelaczanie = false;
        return;
    }
    PrzelacznikStronChange(strona);
}

bool TOcenyFORM::PrzelacznikStronChanging()
{
    // The reports tab is left: its page's field being edited goes into the document.
    if (biezacaStrona == RaportyTS && raporty)
        raporty->Opuszczana();
    if (stan.WezelOSOBY.LiczbaDzieci() == 0) {
        PokazBlad(QStringLiteral("Nie opisano żadnej osoby!"));
        return false;
    }
    // A negative position means that no pupil is chosen. The first one is taken, at position 0,
    // which exists because the empty list was turned away above.
    if (zakladkaOcen->Widok().Osoba < 0)
        zakladkaOcen->WybierzOsobe(0);
    return true;
}

void TOcenyFORM::PrzelacznikStronChange(int strona)
{
    // The test relies on the order of the page constants: whatever lies from RaportyTS to
    // StatystykaTS needs a chosen assessment. Reordering the pages changes which of them are
    // guarded.
    if (strona >= RaportyTS && strona <= StatystykaTS) {
        const bool brakOcen = stan.WezelOCENY.LiczbaDzieci() == 0;
        // With three assessments and Ocena at -1 the second message is shown; with none defined it
        // is the first, whatever Ocena holds.
        if (brakOcen || zakladkaOcen->Widok().Ocena < 0) {
            PokazBlad(brakOcen ? QStringLiteral("Brak zdefiniowanych ocen!")
                               : QStringLiteral("Nie wybrano żadnej oceny!"));
            przelaczanie = true;
            PrzelacznikStron->setCurrentIndex(WynikiTS);
            przelaczanie = false;
            // The change is not abandoned but redirected: the rest of the method runs for the
            // "Oceny" page, so biezacaStrona and the commands match what is shown.
            strona = WynikiTS;
            zakladkaOcen->DoListyOcen();
        }
    }
    biezacaStrona = strona;
    if (strona == WynikiTS)
        zakladkaOcen->PokazGalaz();
    else if (strona == RaportyTS && raporty)
        raporty->Pokaz();
    statystyki->Pokaz(strona);
    ZmienionoPolecenia();
}

// Schema export --------------------------------------------------------------------------

void TOcenyFORM::EksportujSchematBClick()
{
    PokazCzekajTekst(QStringLiteral("Eksportowanie schematu ..."));
    const XmlDokument schemat = SchematGrupy(stan.DokumentGrupy);
    if (schemat.Pusty())
        return;
    const QString plik = Program().PlikTymczasowy2;
    // The schema travels to the main window through a temporary file. It is deleted as soon as
    // NowySchematZPliku returns, so that call must have finished reading it by then.
    if (!ZapiszDokument(schemat, plik))
        return;
    glowne.NowySchematZPliku(plik);
    QFile::remove(plik);
}

// Schema information ----------------------------------------------------------------------

void TOcenyFORM::Button4Click()
{
    glowne.Dialogi().Dialog<TInformacjeFORM>().PokazInformacjeOSchemacie(stan.WezelINFO);
}

// Weights ----------------------------------------------------------------------------------

void TOcenyFORM::UstalWagiMIClick()
{
    // The order of the tests matters: with no current branch the dialog is not opened at all.
    // Cancelling it leaves the results and the open report alone.
    if (!stan.BiezacaGalaz
        || !glowne.Dialogi().Dialog<TWagiGaleziFORM>().UstalWagi(stan.BiezacaGalaz, stan.BiezacyPoziom))
        return;
    KursorKlepsydry();
    // The open report is stored while its index still points at it. The index then goes to -1, no
    // report, before the results are recalculated with the new weights.
    ZapiszBiezacyRaport();
    stan.IndeksRaportu = -1;
    stan.OznaczZmiane(ZmianaGrupy::Ocenianie);
    PrzeliczPoNowychWagach(
        stan.BiezacaGalaz, stan.BiezacyPoziom, stan.WezelOCENY, stan.WezelOSOBY.LiczbaDzieci());
}
