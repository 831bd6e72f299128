/*
 * Appends a pupil under a fresh id, which is set first because the assessments are then extended
 * by that id alone.
 */
#include "exchange/importosob.h"

#include "core/wspolne/czekaj.h"
#include "group/stangrupy.h"
#include "group/uslugiraportow.h"
#include "schema/schemat.h"

void PostepImportu(int i, int n)
{
    if (n > 1)
        UstawPostep(i * 100 / (n - 1));
}

QString DolaczOsobe(ImportOsob& import, XmlWezel osoba)
{
    const QString id = NoweId(import.stan.WezelOSOBY);
    osoba.UstawAtrybut(QStringLiteral("ID"), id);
    import.stan.WezelOSOBY.DodajDziecko(osoba);
    DodajOsobeDoOcen(import.stan, import.uslugi, id);
    return id;
}

QString OdwolanieGlobalne(const QString& wartosc)
{
    // "$12" gives "12"; a plain "12" is still the file's own id and gives "-1".
    return wartosc.startsWith(u'$') ? wartosc.mid(1) : QStringLiteral("-1");
}
