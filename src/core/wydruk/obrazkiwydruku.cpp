/*
 * The numbered writer hands its new name to the fixed-name one and drops the result, so a name
 * comes back even when saving fails.
 */
#include "core/wydruk/obrazkiwydruku.h"

#include "core/program/srodowisko.h"

QString ZapiszObrazekWydruku(const QString& przedrostek, const QImage& obraz)
{
    const QString nazwa = przedrostek + QString::number(++Program().LicznikObrazkow) + QStringLiteral(".jpg");
    ZapiszStalyObrazekWydruku(nazwa, obraz);
    return nazwa;
}

bool ZapiszStalyObrazekWydruku(const QString& nazwa, const QImage& obraz)
{
    return ZapewnijKatalogTymczasowy() && obraz.save(Program().KatalogTymczasowy + nazwa, "JPG", 95);
}
