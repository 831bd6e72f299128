// The group window's reports page: the tab the reports subsystem provides,
// kept in step with the "Oceny" tab, whose lists it copies.

#include "group/ui/okno/tocenyform.h"

#include "core/ui/okno/tmainform.h"
#include "group/ui/ocenianie/zakladkaocen.h"
#include "group/ui/okno/zakladkaraportow.h"
#include "group/uslugiraportow.h"

#include <QLayout>
#include <QTabWidget>

void TOcenyFORM::UtworzStroneRaportow()
{
    // A window without the record services gets no reports tab. The pointer then stays null, and
    // the methods below return without doing anything.
    if (!uslugiRaportow)
        return;
    OknoZakladkiRaportow okno;
    okno.wybranoOcene = [this](int pozycja) { zakladkaOcen->WybierzOcene(pozycja); };
    okno.wybranoOsobe = [this](int pozycja) { zakladkaOcen->WybierzOsobe(pozycja); };
    okno.odswiezOsoby = [this] { ZmienionoListeOsob(); };
    std::unique_ptr<ZakladkaRaportow> zakladka
        = ::UtworzZakladkeRaportow(stan, *uslugiRaportow, glowne.Dialogi(), okno);
    if (!zakladka)
        return;
    PrzelacznikStron->widget(RaportyTS)->layout()->addWidget(zakladka->Widzet());
    // The page owns the tab through its widget.
    zakladkaRaportow = zakladka.release();
    // The hook is kept in the state and looks at the pointer when it runs. It rebuilds the menus
    // each time a document is taken in, from that document's LISTY.
    stan.PoPodpieciuWezlow = [this] {
        if (zakladkaRaportow)
            zakladkaRaportow->BudujMenuSpojnikow(stan.WezelLISTY);
    };
    // The signals belong to the concrete tab class, not to the type this window holds. If the cast
    // fails, the reports tab is still placed but does not follow the choices made on "Oceny".
    auto* oceny = dynamic_cast<ZakladkaOcen*>(zakladkaOcen);
    if (!oceny)
        return;
    const auto listaOcen = [this] {
        if (zakladkaRaportow)
            zakladkaRaportow->WypelnijListeOcen();
    };
    connect(oceny, &ZakladkaOcen::WybranoOcene, this, listaOcen);
    // A new choice and a changed list share one handler, because filling the list also chooses the
    // current assessment.
    connect(oceny, &ZakladkaOcen::ZmienionoListeOcen, this, listaOcen);
    connect(oceny, &ZakladkaOcen::WybranoOsobe, this, [this](int pozycja) {
        if (zakladkaRaportow)
            zakladkaRaportow->WybierzOsobe(pozycja);
    });
}

void TOcenyFORM::PodepnijZakladkeRaportow()
{
    if (!zakladkaRaportow)
        return;
    OdswiezOsobyRaportow();
    zakladkaRaportow->WypelnijListeOcen();
}

void TOcenyFORM::OdswiezOsobyRaportow()
{
    if (!zakladkaRaportow)
        return;
    // The list is filled before the pupil is chosen, since the position refers to the new list.
    zakladkaRaportow->UstawOsoby(zakladkaGrupy->Osoby());
    zakladkaRaportow->WybierzOsobe(zakladkaOcen->Widok().Osoba);
}

void TOcenyFORM::PokazStroneRaportow()
{
    if (zakladkaRaportow)
        zakladkaRaportow->RaportyCBChange();
}
