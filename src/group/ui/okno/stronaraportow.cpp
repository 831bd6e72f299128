/*
 * Creates the reports tab, puts it in its page and passes events between it, the group state and
 * the tabs it copies from. The factory gives null when there is nothing to show, so an object that
 * exists has a tab to call. The order of pupils comes from grupa and the current choice from
 * oceny, whose signals refill or move the tab's lists.
 */
#include "group/ui/okno/stronaraportow.h"

#include "group/stangrupy.h"
#include "group/ui/ocenianie/zakladkaocen.h"
#include "group/ui/okno/zakladkiokna.h"

#include <QLayout>
#include <QWidget>

std::unique_ptr<StronaRaportow> StronaRaportow::Utworz(TStanGrupy& stan, UslugiRaportow* uslugi,
    DialogiProgramu& dialogi, const OknoZakladkiRaportow& okno, QWidget* strona, ZakladkaOcen& oceny,
    const ZakladkaGrupyOkna& grupa)
{
    if (!uslugi)
        return nullptr;
    std::unique_ptr<ZakladkaRaportow> zakladka = UtworzZakladkeRaportow(stan, *uslugi, dialogi, okno);
    if (!zakladka)
        return nullptr;
    strona->layout()->addWidget(zakladka->Widzet());
    // The page owns the tab through its widget.
    return std::unique_ptr<StronaRaportow>(new StronaRaportow(stan, *zakladka.release(), oceny, grupa));
}

StronaRaportow::StronaRaportow(
    TStanGrupy& stan, ZakladkaRaportow& zakladka, ZakladkaOcen& oceny, const ZakladkaGrupyOkna& grupa)
    : stan(stan)
    , zakladka(zakladka)
    , oceny(oceny)
    , grupa(grupa)
{
    // The state keeps this callback and outlives the page, so the destructor has to clear it or it
    // would run on a dead object.
    stan.PoPodpieciuWezlow = [this] { this->zakladka.BudujMenuSpojnikow(this->stan.WezelLISTY); };
    PolaczZOcenami();
}

StronaRaportow::~StronaRaportow() { stan.PoPodpieciuWezlow = nullptr; }

void StronaRaportow::PolaczZOcenami()
{
    const auto listaOcen = [this] { zakladka.WypelnijListeOcen(); };
    connect(&oceny, &ZakladkaOcen::WybranoOcene, this, listaOcen);
    connect(&oceny, &ZakladkaOcen::ZmienionoListeOcen, this, listaOcen);
    connect(
        &oceny, &ZakladkaOcen::WybranoOsobe, this, [this](int pozycja) { zakladka.WybierzOsobe(pozycja); });
}

void StronaRaportow::PodepnijDokument()
{
    OdswiezOsoby();
    zakladka.WypelnijListeOcen();
}

void StronaRaportow::OdswiezOsoby()
{
    // The list goes in first, because the position chosen next is a row of it.
    zakladka.UstawOsoby(grupa.Osoby());
    zakladka.WybierzOsobe(oceny.Widok().Osoba);
}

void StronaRaportow::Pokaz() { zakladka.RaportyCBChange(); }

void StronaRaportow::Opuszczana() { zakladka.PobierzPolaDokumentu(true); }

void StronaRaportow::Drukuj() { zakladka.DrukujRaport(); }
