// The group window's file: a new group from a schema, opening, saving, the
// close query and the password protection.

#include "group/ui/okno/tocenyform.h"

#include "core/pliki/haslo.h"
#include "core/pliki/kontenery.h"
#include "core/pliki/szyfr.h"
#include "core/program/start.h"
#include "core/ui/haslo/thaslo1form.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/oknaplikow.h"
#include "core/ui/okno/rejestrokien.h"
#include "core/ui/okno/tmainform.h"
#include "core/ui/wspolne/oknopodpowiedzi.h"
#include "core/wspolne/czekaj.h"
#include "core/wspolne/komunikaty.h"
#include "core/xml/dtd.h"
#include "group/ui/okno/zakladkiokna.h"

#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>

// New and open ----------------------------------------------------------------------

bool TOcenyFORM::NowaGrupa(const QString& sciezkaSchematu)
{
    PokazCzekajTekst(QStringLiteral("Otwieranie pliku ..."));
    // The current branch belongs to the document about to be replaced, so it is dropped before
    // anything is read. It stays dropped when the schema cannot be read.
    stan.BiezacaGalaz = {};
    XmlDokument dokument;
    // The schema is read into a local document. A failed read therefore returns with the group's
    // own document, path and caption as they were.
    if (!WczytajSchemat(sciezkaSchematu, dokument))
        return false;
    // An empty path marks a group that has no file yet: ZapiszGrupe treats it as a new name and
    // asks for one even on a plain save.
    stan.SciezkaPliku.clear();
    UstawPodpis();
    stan.UstalNazwePliku();
    // The schema is turned into a group while it is still the local document, because the next
    // step moves it into the state and leaves nothing usable here.
    PrzeksztalcWGrupe(dokument);
    stan.PodepnijWezly(std::move(dokument));
    // The dictionaries are merged before the tabs are bound, so the tabs start from lists that
    // already hold this group's names and places.
    ScalSlownikiGrupy();
    PodepnijZakladki();
    // A new group counts as changed from the start, so ZamknijGrupe asks about saving it even if
    // nothing was typed.
    stan.OznaczZmiane(ZmianaGrupy::Calosc);
    ZmienionoPolecenia();
    return true;
}

// Picks the reader by the kind of container and sets stan.Szyfrowany to match. On false a caller
// must not use the document; on true, przekonwertowany tells whether the content was converted
// while being read.
bool TOcenyFORM::WczytajPlikGrupy(const QString& sciezka, XmlDokument& dokument, bool& przekonwertowany)
{
    switch (RodzajPliku(sciezka)) {
    case RodzajKontenera::Nieczytelny:
        PokazBlad(QStringLiteral("Wybrany plik jest uszkodzony lub niewłaściwy!"));
        return false;
    case RodzajKontenera::Poprzedni:
        PokazBlad(QStringLiteral(
            "Wybrany plik został utworzony w poprzedniej wersji\r\nprogramu i nie może zostać odczytany!"));
        return false;
    case RodzajKontenera::Chroniony:
        // Checked before the read, so that a missing cipher library gets its own message and the
        // read is not tried.
        if (!SzyfrowanieDostepne()) {
            PokazBlad(QStringLiteral("Nie udało się załadować bibliotek \"advapi32.dll\" oraz "
                                     "\"crypt32.dll\".\r\nObsługa szyfrowania została wyłączona i otwarcie "
                                     "pliku nie jest możliwe."));
            return false;
        }
        // The result of the read doubles as the protection flag: only a protected file that was
        // really read leaves the state marked as protected. The key and the recovery address go
        // straight into the state, where later saves and ZabezpieczHaslem find them.
        stan.Szyfrowany = WczytajGrupeChroniona(
            sciezka, dokument, stan.KluczPliku, stan.EmailOdzyskiwania, przekonwertowany);
        return stan.Szyfrowany;
    default:
        stan.Szyfrowany = false;
        return WczytajGrupe(sciezka, dokument, przekonwertowany);
    }
}

// Reads the file first and touches the path, the caption and the document only after that has
// succeeded. The tabs are then bound, the saved view is restored and the changed mark is settled
// last.
bool TOcenyFORM::OtworzGrupe(const QString& sciezka)
{
    stan.BiezacaGalaz = {};
    XmlDokument dokument;
    bool przekonwertowany = false;
    if (!WczytajPlikGrupy(sciezka, dokument, przekonwertowany))
        return false;
    // Reached only after a successful read, so a file that cannot be opened is not added to the
    // recent files here.
    glowne.DodajOstatniPlik(sciezka);
    stan.SciezkaPliku = sciezka;
    UstawPodpis();
    stan.PodepnijWezly(std::move(dokument));
    stan.UstalNazwePliku();
    ScalSlownikiGrupy();
    PodepnijZakladki();
    ZmienionoPolecenia();
    // Needs the tabs bound, since it selects positions in their lists. It also comes before the
    // group is marked as saved, so a mark left by these selections does not make a freshly opened
    // group look changed.
    PrzywrocWidok();
    // A group converted from the earlier format is not as its file is.
    stan.OznaczZapisany();
    // Must follow OznaczZapisany, which would otherwise clear the mark. Closing a converted group
    // thus asks about saving even without an edit.
    if (przekonwertowany)
        stan.OznaczZmiane(ZmianaGrupy::Calosc);
    return true;
}

void TOcenyFORM::PrzywrocWidok()
{
    const WidokGrupy widok = OdczytajWidokGrupy(stan.DokumentGrupy);
    // The saved position is weighed against the number of pupils now in the document. Without a
    // usable position the choice is left as the tabs made it; the assessment below is handled in
    // the same way.
    if (const std::optional<int> osoba = PozycjaDoPrzywrocenia(widok.Osoba, stan.WezelOSOBY.LiczbaDzieci()))
        zakladkaOcen->WybierzOsobe(*osoba);
    if (const std::optional<int> ocena = PozycjaDoPrzywrocenia(widok.Ocena, stan.WezelOCENY.LiczbaDzieci()))
        zakladkaOcen->WybierzOcene(*ocena);
    zakladkaOcen->WybierzGalaz(widok.Galaz);
}

// Save ----------------------------------------------------------------------------------

bool TOcenyFORM::WybierzPlikZapisu()
{
    QFileDialog* dialog = glowne.Dialogi().Pliki().ZapiszOSD();
    dialog->selectFile(stan.SciezkaPliku.isEmpty()
            ? ProponowanaNazwaPliku(stan.WezelGRUPA.Atrybut(QStringLiteral("NAZWA")))
            : stan.SciezkaPliku);
    QString sciezka = WybranyPlik(dialog);
    // A cancelled dialog leaves the path and the name in the state untouched.
    if (sciezka.isEmpty())
        return false;
    // The extension is added, not exchanged: a name such as "klasa.txt" becomes
    // "klasa.txt.grupa2".
    if (RozszerzeniePliku(sciezka) != RozszerzenieGrupy)
        sciezka += QStringLiteral(".grupa2");
    stan.SciezkaPliku = sciezka;
    stan.UstalNazwePliku();
    return true;
}

// Returns true only when the file was written. A cancelled file dialog and a failed write both
// give false, which ZamknijGrupe passes on to keep the window open.
bool TOcenyFORM::ZapiszGrupe(bool jako)
{
    // A text report's edits are in its open document as much as a page's.
    ZapiszBiezacyRaport();
    // WybierzPlikZapisu overwrites these three before anything is written. The copies let a failed
    // write put them back, so the next save does not aim at a file that was never made.
    const QString sciezka = stan.SciezkaPliku;
    const QString katalog = stan.KatalogPliku;
    const QString nazwa = stan.NazwaPliku;
    const bool nowaNazwa = sciezka.isEmpty() || jako;
    if (nowaNazwa && !WybierzPlikZapisu())
        return false;
    PokazCzekajTekst(QStringLiteral("Zapis danych ..."));
    // The view of the "Oceny" tab is saved along with the group, for PrzywrocWidok to use at the
    // next opening.
    if (!ZapiszPlikGrupy(stan, stan.SciezkaPliku, zakladkaOcen->Widok())) {
        stan.SciezkaPliku = sciezka;
        stan.KatalogPliku = katalog;
        stan.NazwaPliku = nazwa;
        return false;
    }
    // Only a file that was written goes into the recent files.
    if (nowaNazwa)
        glowne.DodajOstatniPlik(stan.SciezkaPliku);
    UstawPodpis();
    return true;
}

// Close -----------------------------------------------------------------------------------

bool TOcenyFORM::ZamknijGrupe()
{
    // The parent is a subwindow only while the window sits in the MDI area; otherwise the cast
    // gives null and nothing is activated.
    if (auto* podokno = qobject_cast<QMdiSubWindow*>(parentWidget()))
        glowne.Obszar()->setActiveSubWindow(podokno);
    if (QWidget* podpowiedz = OknoPodpowiedzi())
        podpowiedz->hide();
    // Comes before the check for changes, because an edit still held in the open report could
    // otherwise be missed and closed without a question.
    ZapiszBiezacyRaport();
    if (!stan.Zmieniony())
        return true;
    switch (ZadajPytanie(QStringLiteral("Czy zapisać zmiany?"), Pytanie::TakNieAnuluj)) {
    case Odpowiedz::Tak:
        return ZapiszGrupe(false);
    case Odpowiedz::Nie:
        return true;
    default:
        return false;
    }
}

// Password ----------------------------------------------------------------------------------

void TOcenyFORM::ZabezpieczHaslem()
{
    // Only a group not yet protected gets the warning. For a protected one the same command goes
    // straight to the dialog and replaces the password.
    if (!stan.Szyfrowany
        && ZadajPytanie(
               QStringLiteral("Uwaga, zabezpieczenie hasłem jest nieodwracalne! Plik nie będzie mógł "
                              "już więcej zostać\r\nzapisany w postaci jawnej!\r\nCzy kontynuować?"),
               Pytanie::TakNie)
            != Odpowiedz::Tak)
        return;
    std::optional<HasloPliku> haslo = glowne.Dialogi().Dialog<THaslo1Form>().PodajHasloPliku(
        stan.Szyfrowany ? stan.EmailOdzyskiwania : QString());
    if (!haslo)
        return;
    QString klucz;
    const bool wyliczony = KluczHasla(haslo->haslo, klucz);
    // The password text is wiped as soon as the key is worked out, before the result is tested, so
    // it is wiped on failure too.
    WymazTekst(haslo->haslo);
    // Without the cipher routines there is no key to protect the file with.
    if (!wyliczony)
        return;
    PokazInformacje(QStringLiteral("Zabezpieczenie pliku hasłem zostało włączone."));
    stan.Szyfrowany = true;
    stan.OznaczZmiane(ZmianaGrupy::Calosc);
    // The old key is wiped before the new one is moved in, since the assignment alone would not
    // promise to clear its characters.
    WymazTekst(stan.KluczPliku);
    stan.KluczPliku = std::move(klucz);
    stan.EmailOdzyskiwania = haslo->email;
    ZmienionoPolecenia();
    // Without this choice the file on disk stays as it was until the next save; the group is only
    // marked as changed.
    if (haslo->zapisz)
        ZapiszJako();
}
