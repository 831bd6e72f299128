#include "budowaprzykladow.h"

#include "core/pliki/kontenery.h"
#include "core/slowniki/slowniki.h"
#include "core/xml/dtd.h"
#include "group/grupa.h"
#include "group/stangrupy.h"

bool ZapiszPrzyklady(const QString& katalog)
{
    const TrescSchematu& schemat = TrescPrzykladowegoSchematu();
    const QString sciezkaSchematu = katalog + QString::fromUtf8(schemat.nazwaPliku);
    if (!ZapiszDokument(ZbudujSchemat(schemat), sciezkaSchematu))
        return false;
    // The group starts from the schema file, as a new group does.
    XmlDokument dokument;
    if (!WczytajSchemat(sciezkaSchematu, dokument))
        return false;
    PrzeksztalcWGrupe(dokument);
    TStanGrupy stan;
    stan.PodepnijWezly(std::move(dokument));
    const TrescGrupy& grupa = TrescPrzykladowejGrupy();
    if (!ZbudujGrupe(stan, grupa))
        return false;
    const WidokGrupy widok { int(grupa.oceny.size()) - 1, 0, QString() };
    if (!ZapiszPlikGrupy(stan, katalog + QString::fromUtf8(grupa.nazwaPliku), widok))
        return false;
    // The nominatives of the birthplaces, which a certificate shows: the
    // program adds them to the user's locatives on the first run.
    for (const MiejsceTresci& miejsce : grupa.miejsca) {
        int indeks = -1;
        UstawMiejscownik(
            QString::fromUtf8(miejsce.mianownik), QString::fromUtf8(miejsce.miejscownik), indeks);
    }
    return ZapiszMiejscowniki(katalog);
}
