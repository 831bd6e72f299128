/*
 * Passes each request of the schema window to the matching form, fetched by type from the shared
 * owner of the program's dialogs. Nothing is kept between calls; arguments and results go through
 * unchanged.
 */
#include "schema/ui/dialogischematu.h"

#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/slowniki/tformyform.h"
#include "schema/ui/tedycjafrazyform.h"
#include "schema/ui/tskalaocenform.h"
#include "schema/ui/tustawpunktyform.h"

std::optional<DaneWyrazenia> DialogiOknaSchematu::EdytujWyrazenie(
    const DaneWyrazenia& dane, const SkalaSchematu& skala, const PodgladWyrazenia& podglad)
{
    return dialogi.Dialog<TEdycjaFrazyFORM>().EdytujWyrazenie(dane, skala, podglad);
}

std::optional<int> DialogiOknaSchematu::WybierzPunkty(int punkty, const SkalaSchematu& skala)
{
    return dialogi.Dialog<TUstawPunktyFORM>().WybierzPunkty(punkty, skala);
}

std::optional<QString> DialogiOknaSchematu::WstawFormyRodzajowe()
{
    return dialogi.Dialog<TFormyFORM>().WstawFormyRodzajowe();
}

// The scale editor is the program's one, whichever window asks.
bool DialogiOknaSchematu::EdytujSkale(XmlWezel skala, QWidget*)
{
    return dialogi.Dialog<TSkalaOcenFORM>().EdytujSkale(skala);
}

std::optional<ZakresWydruku> DialogiOknaSchematu::WybierzZakresWydruku(
    const XmlWezel& punkty, const QString& biezacyPoziom, bool html)
{
    return dialogi.Dialog<TTypWydrukuFORM>().WybierzZakresWydruku(punkty, biezacyPoziom, html);
}
