// The designer's commands on layouts, fields, the page background and
// forms files. Each changes the group's document through the plain
// commands and then shows what changed; whatever changes the document marks
// the group, so closing it asks to save.

#include "core/pliki/kontenery.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/oknaplikow.h"
#include "core/ui/wspolne/listy.h"
#include "core/wspolne/komunikaty.h"
#include "documents/projektant/plikformularzy.h"
#include "documents/projektant/projektantpolecenia.h"
#include "documents/ui/projektant/tobrazform.h"
#include "documents/ui/projektant/ttekst2form.h"
#include "documents/ui/projektant/tustawieniaformularzyform.h"
#include "group/stangrupy.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QListWidget>
#include <QMenu>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

void TUstawieniaFormularzyFORM::OznaczZmiane(bool zmiana)
{
    if (zmiana)
        OknoGrupy->OznaczZmiane(ZmianaGrupy::Raporty);
}

// The list's entries anew, none of them cut: the left column grows with
// the list, and the page beside it gives way.
void TUstawieniaFormularzyFORM::WypiszUklady()
{
    DrukiLB->clear();
    DrukiLB->addItems(PodpisyUkladow(WezlyDokumentu().Uklady));
    SzerokoscDoTresci(DrukiLB);
    DopasujLewaKolumne();
}

void TUstawieniaFormularzyFORM::OdswiezPodpisy()
{
    const QSignalBlocker bezZmian(DrukiLB);
    const int wybrany = DrukiLB->currentRow();
    WypiszUklady();
    DrukiLB->setCurrentRow(wybrany);
}

// Refills the list and shows the page of the layout at pozycja at the page
// button that is pressed.
void TUstawieniaFormularzyFORM::PokazUklad(int pozycja)
{
    OdswiezPodpisy();
    {
        const QSignalBlocker bezZmian(DrukiLB);
        DrukiLB->setCurrentRow(pozycja);
    }
    ZbudujStroneEdycji();
}

std::optional<QString> TUstawieniaFormularzyFORM::NazwaDrukarni(const QString& tekst)
{
    return dialogi.Dialog<TTekst2FORM>().WprowadzTekst(u"Nazwa drukarni"_s, tekst);
}

void TUstawieniaFormularzyFORM::SpeedButton37Click()
{
    ZapiszZmianyStrony();
    XmlDokument& dokument = OknoGrupy->DokumentSwiadectwa;
    if (UkladyPelne(dokument).isEmpty())
        return;
    const std::optional<QString> nazwa = NazwaDrukarni(QString());
    if (!nazwa || !DodajDrukarnie(dokument, *nazwa))
        return;
    OznaczZmiane(true);
    PokazUklad(WezlyDokumentu().Uklady.LiczbaDzieci() - 1);
}

void TUstawieniaFormularzyFORM::DrukZmienNazweMIClick()
{
    const int x = DrukiLB->currentRow();
    XmlDokument& dokument = OknoGrupy->DokumentSwiadectwa;
    if (!UkladDrukarni(dokument, x))
        return;
    const std::optional<QString> nazwa = NazwaDrukarni(WezlyDokumentu().Uklady.Dziecko(x).Tekst());
    if (!nazwa)
        return;
    OznaczZmiane(ZmienNazweDrukarni(dokument, x, *nazwa));
    OdswiezPodpisy();
}

void TUstawieniaFormularzyFORM::DrukUsunMIClick()
{
    const int x = DrukiLB->currentRow();
    XmlDokument& dokument = OknoGrupy->DokumentSwiadectwa;
    if (!UkladDrukarni(dokument, x))
        return;
    const QString nazwa = WezlyDokumentu().Uklady.Dziecko(x).Tekst();
    if (ZadajPytanie(u"Czy na pewno usunąć wszystkie formularze z drukarni "_s + nazwa + u"?"_s)
        != Odpowiedz::Tak)
        return;
    // What was moved on the page shown stays, whichever house it was of.
    ZapiszZmianyStrony();
    OznaczZmiane(UsunDrukarnie(dokument, x));
    pokazanyUklad = -1;
    pokazanaStrona = -1;
    PokazUklad(0);
}

void TUstawieniaFormularzyFORM::SpeedButton38Click()
{
    if (DrukiLB->currentRow() < 0)
        return;
    ZapiszZmianyStrony();
    pokazanyUklad = -1;
    OznaczZmiane(DodajPoleTekstowe(OknoGrupy->DokumentSwiadectwa, std::max(0, Strony->checkedId())));
    WypelnijListeFormularzy();
}

void TUstawieniaFormularzyFORM::ModyfikujObrazSBClick()
{
    if (pokazanyUklad < 0 || pokazanaStrona < 0)
        return;
    ZapiszZmianyStrony();
    XmlDokument& dokument = OknoGrupy->DokumentSwiadectwa;
    const TObrazFORM::Edycja edycja
        = dialogi.Dialog<TObrazFORM>().EdytujTlo(CzytajTlo(dokument, pokazanyUklad, pokazanaStrona));
    if (edycja.wynik == TObrazFORM::Wynik::Ok)
        OznaczZmiane(UstawTlo(dokument, pokazanyUklad, pokazanaStrona, edycja.tlo));
    else if (edycja.wynik == TObrazFORM::Wynik::UsunTlo)
        OznaczZmiane(UsunTlo(dokument, pokazanyUklad, pokazanaStrona));
    ZbudujStroneEdycji();
}

void TUstawieniaFormularzyFORM::Button1Click()
{
    const int x = DrukiLB->currentRow();
    if (x < 0)
        return;
    // The file holds what the page shows, moved fields included.
    ZapiszZmianyStrony();
    if (UkladDrukarni(OknoGrupy->DokumentSwiadectwa, x))
        EksportujFormularze(x);
    else
        EksportujSzablon();
}

void TUstawieniaFormularzyFORM::EksportujFormularze(int pozycja)
{
    const XmlDokument& dokument = OknoGrupy->DokumentSwiadectwa;
    QFileDialog* dialog = dialogi.Pliki().EksportD();
    dialog->selectFile(NazwaPlikuFormularza(dokument, pozycja));
    const QString sciezka = WybranyPlik(dialog);
    if (!sciezka.isEmpty())
        ZapiszKontenerSzablonu(ZbudujFormularz(dokument, pozycja), sciezka);
}

void TUstawieniaFormularzyFORM::EksportujSzablon()
{
    if (ZadajPytanie(u"Uwaga! Eksport kompletnych formularzy jest eksportem do nowego szablonu. "
                     u"Czy kontynuować?"_s)
        != Odpowiedz::Tak)
        return;
    QFileDialog* dialog = dialogi.Pliki().EksportSzablonuD();
    dialog->selectFile(QString());
    const QString sciezka = WybranyPlik(dialog);
    if (!sciezka.isEmpty())
        ZapiszKontenerSzablonu(SzablonZDokumentu(OknoGrupy->DokumentSwiadectwa), sciezka);
}

void TUstawieniaFormularzyFORM::ImportujBClick()
{
    ZapiszZmianyStrony();
    const QString sciezka = WybranyPlik(dialogi.Pliki().ImportD());
    if (sciezka.isEmpty() || !ImportujPlikFormularzy(OknoGrupy->DokumentSwiadectwa, sciezka))
        return;
    OznaczZmiane(true);
    PokazUklad(WezlyDokumentu().Uklady.LiczbaDzieci() - 1);
}

// A right press chooses the entry under the pointer, or none below the
// last one, for the menu that follows; it builds no page, so the page shown
// may then be another entry's. The list's own handling of the press would
// choose the entry as a click does, and build its page: it never sees it.
// Chosen as the view chooses, none chosen stays none when the list gets
// its focus back from the menu.
bool TUstawieniaFormularzyFORM::DrukiLBMouseDown(const QPoint& miejsce)
{
    const QSignalBlocker bezZmian(DrukiLB);
    DrukiLB->setCurrentIndex(DrukiLB->indexAt(miejsce));
    return true;
}

// Renaming and deleting are for printing houses alone.
void TUstawieniaFormularzyFORM::FormularzePMPopup(const QPoint& miejsce)
{
    const bool drukarnia = UkladDrukarni(OknoGrupy->DokumentSwiadectwa, DrukiLB->currentRow());
    QMenu menu(this);
    menu.setObjectName(u"FormularzePM"_s);
    QAction* zmien
        = menu.addAction(u"Zmień nazwę"_s, this, &TUstawieniaFormularzyFORM::DrukZmienNazweMIClick);
    QAction* usun = menu.addAction(u"Usuń"_s, this, &TUstawieniaFormularzyFORM::DrukUsunMIClick);
    zmien->setEnabled(drukarnia);
    usun->setEnabled(drukarnia);
    menu.exec(DrukiLB->viewport()->mapToGlobal(miejsce));
}
