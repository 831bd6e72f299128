/*
 * Fills the four statistics pages and keeps them on the same assessment and pupil as the "Oceny"
 * tab. A choice made here is not applied directly: it goes to oceny, and the window then calls
 * RozeslijWybor, which sends lists and positions to the tabs. Trees are rebuilt when the level
 * differs from the one remembered in poziomDrzew. The page being shown is refilled last, from
 * lists and trees already up to date.
 */
#include "group/ui/okno/stronystatystyk.h"

#include "core/xml/listainfo.h"
#include "group/ocenianie/ocenianie.h"
#include "group/statystyki/zalecenia.h"
#include "group/ui/okno/tocenyform.h"
#include "group/ui/okno/zakladkaraportow.h"
#include "group/ui/okno/zakladkiokna.h"
#include "group/ui/rozwijanie/uzupelnianieformdialogami.h"
#include "group/ui/statystyki/drzewostatystyk.h"
#include "group/ui/statystyki/zakladkaklasyfikacji.h"
#include "group/ui/statystyki/zakladkanotatek.h"
#include "group/ui/statystyki/zakladkapodsumowania.h"
#include "group/ui/statystyki/zakladkaprofilu.h"

#include <QLayout>
#include <QTabWidget>

namespace {

// The page must already have a layout, as the result of layout() is used unchecked. Adding the tab
// to it makes the page its parent, so the pointer returned is for use and not for deletion.
template <typename Zakladka> Zakladka* Umiesc(QTabWidget* strony, int strona, Zakladka* zakladka)
{
    strony->widget(strona)->layout()->addWidget(zakladka);
    return zakladka;
}

} // namespace

StronyStatystyk::StronyStatystyk(TStanGrupy& stan, DialogiProgramu& dialogi, QTabWidget* strony,
    ZakladkaOcenOkna& oceny, const ZakladkaGrupyOkna& grupa)
    : stan(stan)
    , oceny(oceny)
    , grupa(grupa)
    , uzupelnianie(std::make_unique<UzupelnianieGrupy>(dialogi, stan))
{
    // Passed as a function, so that a tab gets a context made from the state at the time it asks.
    const auto kontekst = [this] { return Kontekst(); };
    profil = Umiesc(strony, TOcenyFORM::ProfilTS, new ZakladkaProfilu(stan, dialogi));
    klasyfikacja = Umiesc(strony, TOcenyFORM::WynikiStatTS, new ZakladkaKlasyfikacji(stan, dialogi));
    podsumowanie = Umiesc(strony, TOcenyFORM::StatystykaTS, new ZakladkaPodsumowania(stan, kontekst));
    notatki = Umiesc(strony, TOcenyFORM::NotatkiTS, new ZakladkaNotatek(stan, kontekst));
    PolaczWybory();
}

// Defined here and not in the header, where UzupelnianieGrupy is only declared and the unique_ptr
// could not delete it.
StronyStatystyk::~StronyStatystyk() = default;

void StronyStatystyk::PolaczWybory()
{
    const auto ocena = [this](int pozycja) { oceny.WybierzOcene(pozycja); };
    const auto osoba = [this](int pozycja) { oceny.WybierzOsobe(pozycja); };
    for (ZakladkaZDrzewem* zakladka : ZakladkiZDrzewem())
        connect(zakladka, &ZakladkaZDrzewem::WybranoOcene, this, ocena);
    connect(profil, &ZakladkaProfilu::WybranoOsobe, this, osoba);
    connect(notatki, &ZakladkaNotatek::WybranoOsobe, this, osoba);
}

QList<ZakladkaZDrzewem*> StronyStatystyk::ZakladkiZDrzewem() const
{
    return { profil, klasyfikacja, podsumowanie };
}

KontekstRozwijania StronyStatystyk::Kontekst() const { return KontekstGrupy(stan, uzupelnianie.get()); }

void StronyStatystyk::PodepnijDokument(int strona)
{
    klasyfikacja->NarysujIkonySkal();
    profil->PrzygotujSkaleProfilu();
    // Built anew for whatever level the document brings.
    poziomDrzew = QStringLiteral("-");
    // Pupils go before the choice, since RozeslijWybor marks a row in the lists filled here.
    RozeslijOsoby();
    RozeslijWybor(strona);
}

void StronyStatystyk::RozeslijOsoby()
{
    const QList<WierszOsoby> osoby = grupa.Wiersze();
    profil->UstawOsoby(osoby);
    klasyfikacja->UstawOsoby(osoby);
    notatki->UstawOsoby(osoby);
}

void StronyStatystyk::RozeslijWybor(int strona)
{
    const ListaTekstow listaOcen = ListaOcenGrupy(stan);
    QStringList teksty;
    for (int i = 0; i < listaOcen.Liczba(); ++i)
        teksty.append(listaOcen.Tekst(i));
    for (ZakladkaZDrzewem* zakladka : ZakladkiZDrzewem())
        zakladka->UstawOceny(teksty);
    const int osoba = oceny.Widok().Osoba;
    profil->ZaznaczOsobe(osoba);
    notatki->ZaznaczOsobe(osoba);
    // PodepnijDokument sets poziomDrzew to "-" so that this test succeeds for a new document.
    // Without that, two documents at the same level would compare equal and the trees of the first
    // would stay. Changing just the pupil or assessment leaves the level equal and skips the
    // rebuild.
    if (poziomDrzew != stan.BiezacyPoziom) {
        poziomDrzew = stan.BiezacyPoziom;
        profil->OdswiezDrzewo();
        klasyfikacja->OdswiezDrzewo();
        podsumowanie->OdswiezDrzewo();
    }
    Pokaz(strona);
}

void StronyStatystyk::Pokaz(int strona)
{
    switch (strona) {
    case TOcenyFORM::ProfilTS:
        profil->Pokaz();
        break;
    case TOcenyFORM::WynikiStatTS:
        klasyfikacja->Pokaz();
        break;
    case TOcenyFORM::StatystykaTS:
        podsumowanie->Pokaz();
        break;
    case TOcenyFORM::NotatkiTS:
        // The notes are refilled through the handler of the pupil list, as if a pupil had just
        // been chosen there.
        notatki->Notatki_OsobyCBChange();
        break;
    default:
        break;
    }
}

void StronyStatystyk::DrukujProfile(const WyborWydrukuProfilu& wybor) { profil->DrukujProfile(wybor); }

void StronyStatystyk::DrukujKlasyfikacje() { klasyfikacja->DrukujKlasyfikacje(); }

QString StronyStatystyk::HtmlNotatek(const WyborWydrukuNotatek& wybor) const
{
    // The :: is needed: inside the class the plain name finds this method, which hides the free
    // function.
    return ::HtmlNotatek(stan, Kontekst(), grupa.Wiersze(), wybor);
}

int StronyStatystyk::PozycjaOsoby() const { return notatki->PozycjaOsoby(); }
