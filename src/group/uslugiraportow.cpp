/*
 * Carries the adding or removing of a pupil into the branches first and then into the reports, if
 * the group has report services. Branches are addressed by the pupil's id, but removal from
 * reports goes by the position in the pupil list.
 */
#include "group/uslugiraportow.h"

#include "group/grupa.h"
#include "group/stangrupy.h"

namespace {

int PozycjaOsoby(const TStanGrupy& stan, const QString& idOsoby)
{
    const QList<XmlWezel> osoby = WezelOsob(stan.DokumentGrupy).Dzieci();
    for (int i = 0; i < osoby.size(); ++i)
        if (osoby.at(i).Atrybut(QStringLiteral("ID")) == idOsoby)
            return i;
    return -1;
}

} // namespace

void DodajOsobeDoOcen(TStanGrupy& stan, UslugiRaportow* uslugi, const QString& idOsoby)
{
    DodajOsobeDoGalezi(stan.DokumentGrupy, idOsoby);
    if (uslugi)
        uslugi->DodajOsobeDoRaportow(idOsoby);
}

void UsunOsobeZOcen(TStanGrupy& stan, UslugiRaportow* uslugi, const QString& idOsoby)
{
    const int pozycja = PozycjaOsoby(stan, idOsoby);
    UsunOsobeZGalezi(stan.DokumentGrupy, idOsoby);
    if (uslugi && pozycja >= 0)
        uslugi->UsunOsobeZRaportow(pozycja);
}
