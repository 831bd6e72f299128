// The group window's "Grupa" page: the tab it places there, what the tab's
// changes mean for the other pages, the dictionary changes that go to and
// come from the other group windows, and the schema's information.

#include "group/ui/okno/tocenyform.h"

#include "core/slowniki/slowniki.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/tmainform.h"
#include "group/grupa.h"
#include "group/ui/okno/stronaraportow.h"
#include "group/ui/okno/stronystatystyk.h"
#include "group/ui/osoby/zakladkagrupy.h"

void TOcenyFORM::UtworzZakladkeGrupy()
{
    auto* grupa = new ZakladkaGrupy(stan, glowne.Dialogi(), uslugiRaportow.get());
    UmiescZakladkeGrupy(grupa, *grupa);
    connect(grupa, &ZakladkaGrupy::ZmienionoListeOsob, this, &TOcenyFORM::ZmienionoListeOsob);
    connect(grupa, &ZakladkaGrupy::ZmienionoFormeOkreslenia, this, &TOcenyFORM::ZmienionaFormaOkreslenia);
    connect(grupa, &ZakladkaGrupy::NoweWpisySlownikow, this, [this] { glowne.PowiadomONowychWpisach(this); });
    connect(grupa, &ZakladkaGrupy::ZmienionoImie, this,
        [this](int wpis) { glowne.PowiadomOZmianieImienia(this, wpis); });
    connect(grupa, &ZakladkaGrupy::ZmienionoMiejsce, this,
        [this](int wpis) { glowne.PowiadomOZmianieMiejsca(this, wpis); });
}

void TOcenyFORM::ZmienionoListeOsob()
{
    zakladkaOcen->UstawOsoby(zakladkaGrupy->Osoby());
    if (raporty)
        raporty->OdswiezOsoby();
    statystyki->RozeslijOsoby();
    ZmienionoWybor();
}

void TOcenyFORM::ZmienionaFormaOkreslenia()
{
    zakladkaOcen->WybierzOsobe(zakladkaOcen->Widok().Osoba);
    ZmienionoWybor();
}

// A name or place this group brought along is new to the other windows'
// lists as well, which must hold every entry: a pupil there may be given it.
void TOcenyFORM::ScalSlownikiGrupy()
{
    const int imion = LiczbaImion();
    const int miejsc = LiczbaMiejsc();
    ScalSlowniki(stan.DokumentGrupy);
    if (LiczbaImion() > imion || LiczbaMiejsc() > miejsc)
        glowne.PowiadomONowychWpisach(this);
}

// The sender's own tab has followed its change already.

void TOcenyFORM::DopiszNoweWpisySlownikow(OknoGrupy* nadawca)
{
    if (nadawca != this)
        zakladkaGrupy->DopiszNoweWpisySlownikow();
}

void TOcenyFORM::OdswiezImie(OknoGrupy* nadawca, int wpis)
{
    if (nadawca != this)
        zakladkaGrupy->OdswiezImie(wpis);
}

void TOcenyFORM::OdswiezMiejsce(OknoGrupy* nadawca, int wpis)
{
    if (nadawca != this)
        zakladkaGrupy->OdswiezMiejsce(wpis);
}
