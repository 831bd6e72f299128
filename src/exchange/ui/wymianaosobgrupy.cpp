/*
 * Joins the group's pupil exchange to its dialogs: a file dialog gives the path, and the position
 * of the filter chosen in it decides which export or import function runs. Questions that arise
 * during the run are passed as callbacks that open the right dialog on demand.
 * ZarejestrujWymianeOsob supplies a factory, so an exchange object is made for the group state it
 * is handed.
 */
#include "exchange/ui/wymianaosobgrupy.h"

#include "core/program/srodowisko.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/oknaplikow.h"
#include "core/ui/slowniki/tmiejscowoscform.h"
#include "core/ui/slowniki/tmswnikiform.h"
#include "core/wspolne/czekaj.h"
#include "exchange/osobysou.h"
#include "exchange/plikiosob.h"

#include <QDateTime>
#include <QFileDialog>

namespace {

// The file the user confirmed in the dialog and the position of the filter
// chosen with it.
struct PlikZFiltrem {
    QString sciezka;
    qsizetype filtr = -1;
};

std::optional<PlikZFiltrem> Wybierz(QFileDialog* dialog)
{
    const QString sciezka = WybranyPlik(dialog);
    if (sciezka.isEmpty())
        return std::nullopt;
    // Later code compares this position with fixed numbers, so the order of the filters in the
    // file dialogs matters; a filter not in the list gives -1.
    return PlikZFiltrem { sciezka, dialog->nameFilters().indexOf(dialog->selectedNameFilter()) };
}

} // namespace

PytaniaWymiany PytaniaWymianyDialogami(DialogiProgramu& dialogi)
{
    PytaniaWymiany pytania;
    // dialogi is captured by reference and must outlive the returned callbacks.
    pytania.poprawMiejsce = [&dialogi](const QString& tytul, const QString& nazwa,
                                const QString& wojewodztwo) -> std::optional<PoprawioneMiejsce> {
        const std::optional<MiejsceUrodzenia> miejsce
            = dialogi.Dialog<TMiejscowoscFORM>().EdytujMiejsceUrodzenia(nazwa, wojewodztwo, tytul);
        if (!miejsce)
            return std::nullopt;
        return PoprawioneMiejsce { miejsce->miejscownik, miejsce->wojewodztwo };
    };
    pytania.uzupelnijFormy = [&dialogi](const QStringList& nazwy, bool mianowniki, bool dalej) {
        return dialogi.Dialog<TMswnikiFORM>().UzupelnijFormy(nazwy, mianowniki, dalej) == 1;
    };
    return pytania;
}

void WymianaOsobGrupy::EksportujUczniow(const QStringList& kolejnosc)
{
    const std::optional<PlikZFiltrem> plik = Wybierz(dialogi.Pliki().ZapiszOsobySD());
    if (!plik)
        return;
    PokazCzekajTekst(CzekajZapisOsob);
    // Filter 0 goes to EksportujOsoby; any other position, -1 included, writes SOU.
    if (plik->filtr == 0) {
        EksportujOsoby(stan, plik->sciezka);
        return;
    }
    const EksportSOU eksport { stan, WartosciDokumentuGrupy(stan), kolejnosc, QDateTime::currentDateTime(),
        PytaniaWymianyDialogami(dialogi) };
    EksportujOsobySOU(eksport, plik->sciezka);
}

void WymianaOsobGrupy::ImportujUczniow()
{
    const std::optional<PlikZFiltrem> plik = Wybierz(dialogi.Pliki().OtworzOsobyOD());
    if (!plik)
        return;
    PokazCzekajTekst(CzekajOdczytOsob);
    ImportOsob import { stan, uslugi, QDate::currentDate(), Program().NazwaUzytkownika,
        PytaniaWymianyDialogami(dialogi) };
    // The order differs from the export: 0 is SOU, 2 passes true to ImportujPlikOsob, and 1 or -1
    // passes false.
    if (plik->filtr == 0)
        ImportujOsobySOU(import, plik->sciezka);
    else
        ImportujPlikOsob(import, plik->sciezka, plik->filtr == 2);
}

void ZarejestrujWymianeOsob()
{
    ZarejestrujWymianeOsob([](TStanGrupy& stan, UslugiRaportow* uslugi,
                               DialogiProgramu& dialogi) -> std::unique_ptr<WymianaOsob> {
        return std::make_unique<WymianaOsobGrupy>(stan, uslugi, dialogi);
    });
}
