// The properties of the data fields selected on the designer's page. The
// page's blocks take the fonts and paragraphs and keep them until the page
// is written back; the type and the size go straight into the template.

#include "core/ui/okno/dialogiprogramu.h"
#include "core/wspolne/liczby.h"
#include "documents/projektant/projektantpolecenia.h"
#include "documents/szablony/szablon.h"
#include "documents/ui/projektant/tustawieniaformularzyform.h"
#include "documents/ui/projektant/twlasciwosciform.h"
#include "documents/ui/projektant/widokprojektanta.h"
#include "group/stangrupy.h"

using namespace Qt::StringLiterals;

namespace {

QString IdBloku(int pole) { return u"itemv"_s + QString::number(pole + 1); }

} // namespace

void TUstawieniaFormularzyFORM::WlasciwosciZaznaczonychPol()
{
    if (pokazanyUklad < 0 || pokazanaStrona < 0 || !OknoGrupy)
        return;
    const XmlWezel strona = WezlyDokumentu().Strony.Dziecko(pokazanaStrona);
    const QList<int> pola = PolaZaznaczone(strona, pokazanyUklad, DostosowanieWB->Zaznaczone());
    const std::optional<StanStronyProjektanta> stan = DostosowanieWB->Stan();
    if (pola.isEmpty() || !stan)
        return;
    QList<PoleStronyProjektanta> bloki;
    for (const int pole : pola)
        bloki << stan->value(IdBloku(pole));
    const int typ = TekstNaLiczbe(PolaDanych(strona).Dziecko(pola.constLast()).Atrybut(u"type"_s), 0);
    const bool jedno = pola.size() == 1;
    const TWlasciwosciFORM::Pokaz pokaz { jedno && TypZPary(typ), TypNaOsobe(typ),
        jedno && PoleUsuwalne(typ) };
    const TWlasciwosciFORM::Edycja edycja
        = dialogi.Dialog<TWlasciwosciFORM>().EdytujWlasciwosciPol(ZbierzWlasciwosci(bloki), pokaz);
    if (edycja.wynik == TWlasciwosciFORM::Wynik::UsunPole)
        UsunPoleStrony(pola.constFirst());
    else if (edycja.wynik == TWlasciwosciFORM::Wynik::Ok)
        ZastosujDoPol(pola, edycja.w, pokaz.wspolna ? std::optional(edycja.naOsobe) : std::nullopt);
}

// The page is written back first, so that what was moved on it stays, and
// then rebuilt without the field.
void TUstawieniaFormularzyFORM::UsunPoleStrony(int pole)
{
    ZapiszZmianyStrony();
    OznaczZmiane(UsunPoleDanych(OknoGrupy->DokumentSwiadectwa, pokazanaStrona, pole));
    pokazanyUklad = -1;
    WypelnijListeFormularzy();
}

// The page's own changes mark the group when they are written back; here
// only what went into the template does.
void TUstawieniaFormularzyFORM::ZastosujDoPol(
    const QList<int>& pola, const WlasciwosciPol& w, std::optional<bool> naOsobe)
{
    const std::optional<StanStronyProjektanta> stan = DostosowanieWB->Stan();
    if (!stan)
        return;
    const XmlWezel dane = PolaDanych(WezlyDokumentu().Strony.Dziecko(pokazanaStrona));
    bool zmiana = false;
    for (const int pole : pola) {
        zmiana = ZapiszTypIRozmiar(dane.Dziecko(pole), pokazanyUklad, w, naOsobe) || zmiana;
        const QString id = IdBloku(pole);
        if (const std::optional<BlokPola> blok = DostosowanieWB->Blok(id, stan->value(id)))
            DostosowanieWB->UstawBlok(id, ZastosujWlasciwosci(*blok, w, miernik));
    }
    OznaczZmiane(zmiana);
}
