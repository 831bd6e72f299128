// The group window's "Profile", "Klasyfikacja", "Podsumowanie" and "Notatki"
// pages: the tabs it places there, the choice of assessment and pupil that
// goes between them and the "Oceny" tab both ways.

#include "group/ui/okno/tocenyform.h"

#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/tmainform.h"
#include "core/xml/dokument.h"
#include "core/xml/listainfo.h"
#include "group/ocenianie/ocenianie.h"
#include "group/ui/okno/zakladkaraportow.h"
#include "group/ui/okno/zakladkiokna.h"
#include "group/ui/rozwijanie/uzupelnianieformdialogami.h"
#include "group/ui/statystyki/drzewostatystyk.h"
#include "group/ui/statystyki/zakladkaklasyfikacji.h"
#include "group/ui/statystyki/zakladkanotatek.h"
#include "group/ui/statystyki/zakladkapodsumowania.h"
#include "group/ui/statystyki/zakladkaprofilu.h"

#include <QComboBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The page must already have a layout. Adding the tab to it makes the page the parent, which then
// deletes the tab.
void Umiesc(QTabWidget* strony, int strona, QWidget* zakladka)
{
    strony->widget(strona)->layout()->addWidget(zakladka);
}

} // namespace

void TOcenyFORM::UtworzZakladkiStatystyk()
{
    uzupelnianie = std::make_unique<UzupelnianieGrupy>(glowne.Dialogi(), stan);
    // Two of the tabs receive this function rather than a finished context, so each call builds
    // one from the state as it is at that moment.
    const auto kontekst = [this] { return Kontekst(); };
    zakladkaProfilu = new ZakladkaProfilu(stan, glowne.Dialogi());
    zakladkaKlasyfikacji = new ZakladkaKlasyfikacji(stan, glowne.Dialogi());
    zakladkaPodsumowania = new ZakladkaPodsumowania(stan, kontekst);
    zakladkaNotatek = new ZakladkaNotatek(stan, kontekst);
    Umiesc(PrzelacznikStron, ProfilTS, zakladkaProfilu);
    Umiesc(PrzelacznikStron, WynikiStatTS, zakladkaKlasyfikacji);
    Umiesc(PrzelacznikStron, StatystykaTS, zakladkaPodsumowania);
    Umiesc(PrzelacznikStron, NotatkiTS, zakladkaNotatek);
    // A choice made on one of them is the "Oceny" tab's, which tells the
    // window, which spreads it to the others.
    const auto ocena = [this](int pozycja) { zakladkaOcen->WybierzOcene(pozycja); };
    const auto osoba = [this](int pozycja) { zakladkaOcen->WybierzOsobe(pozycja); };
    // Each tab is connected only for the choices it offers: "Klasyfikacja" and "Podsumowanie" pick
    // no pupil, and "Notatki" picks no assessment.
    connect(zakladkaProfilu, &ZakladkaProfilu::WybranoOcene, this, ocena);
    connect(zakladkaKlasyfikacji, &ZakladkaKlasyfikacji::WybranoOcene, this, ocena);
    connect(zakladkaPodsumowania, &ZakladkaPodsumowania::WybranoOcene, this, ocena);
    connect(zakladkaProfilu, &ZakladkaProfilu::WybranoOsobe, this, osoba);
    connect(zakladkaNotatek, &ZakladkaNotatek::WybranoOsobe, this, osoba);
}

KontekstRozwijania TOcenyFORM::Kontekst() const { return KontekstGrupy(stan, uzupelnianie.get()); }

// The rows follow the order of the "Grupa" tab's list, not that of the document, so a position
// means the same pupil on every tab. The nodes are looked up by id for that reason.
QList<WierszOsoby> TOcenyFORM::WierszeListyOsob() const
{
    const WezlyWgId wezly(stan.WezelOSOBY);
    const QList<OsobaNaLiscie> osoby = zakladkaGrupy->Osoby();
    QList<WierszOsoby> wiersze;
    wiersze.reserve(osoby.size());
    for (const OsobaNaLiscie& osoba : osoby)
        wiersze.append(WierszDlaOsoby(wezly.Znajdz(osoba.id)));
    return wiersze;
}

void TOcenyFORM::PodepnijZakladkiStatystyk()
{
    zakladkaKlasyfikacji->NarysujIkonySkal();
    zakladkaProfilu->PrzygotujSkaleProfilu();
    // Built anew for whatever level the document brings.
    poziomZakladek = QStringLiteral("-");
    // The pupils go first, because RozeslijWybor then selects one by position in the lists filled
    // here.
    RozeslijOsoby();
    RozeslijWybor();
}

void TOcenyFORM::RozeslijOsoby()
{
    // zakladkaNotatek is the last of the four tabs to be created, so once it is set the other
    // three exist as well. Creating them in another order would break this test.
    if (!zakladkaNotatek)
        return;
    const QList<WierszOsoby> osoby = WierszeListyOsob();
    zakladkaProfilu->UstawOsoby(osoby);
    zakladkaKlasyfikacji->UstawOsoby(osoby);
    zakladkaNotatek->UstawOsoby(osoby);
}

// Brings the four tabs in line with the state: the assessment lists, the chosen pupil, the trees
// if the level has changed, and finally the page in view.
void TOcenyFORM::RozeslijWybor()
{
    if (!zakladkaNotatek)
        return;
    const ListaTekstow listaOcen = ListaOcenGrupy(stan);
    QStringList oceny;
    for (int i = 0; i < listaOcen.Liczba(); ++i)
        oceny.append(listaOcen.Tekst(i));
    zakladkaProfilu->UstawOceny(oceny);
    zakladkaKlasyfikacji->UstawOceny(oceny);
    zakladkaPodsumowania->UstawOceny(oceny);
    const int osoba = zakladkaOcen->Widok().Osoba;
    zakladkaProfilu->ZaznaczOsobe(osoba);
    zakladkaNotatek->ZaznaczOsobe(osoba);
    // The trees are rebuilt only when the level differs from the one they were built for. After
    // binding, "-" forces one rebuild; a later choice on the same level keeps the trees.
    if (poziomZakladek != stan.BiezacyPoziom) {
        poziomZakladek = stan.BiezacyPoziom;
        zakladkaProfilu->OdswiezDrzewo();
        zakladkaKlasyfikacji->OdswiezDrzewo();
        zakladkaPodsumowania->OdswiezDrzewo();
    }
    // Comes last, so the visible page is filled from lists and trees that are already up to date.
    PokazStroneStatystyk(biezacaStrona);
}

// Only the page shown is filled; the others are when they are shown.
void TOcenyFORM::PokazStroneStatystyk(int strona)
{
    switch (strona) {
    case ProfilTS:
        zakladkaProfilu->Pokaz();
        break;
    case WynikiStatTS:
        zakladkaKlasyfikacji->Pokaz();
        break;
    case StatystykaTS:
        zakladkaPodsumowania->Pokaz();
        break;
    case NotatkiTS:
        zakladkaNotatek->Notatki_OsobyCBChange();
        break;
    // The other pages are not statistics pages. PrzelacznikStronChange passes each page number
    // here without sorting them first.
    default:
        break;
    }
}
