/*
 * Sets the captions of the shared pupil-choice dialog for the personal-data report and replaces a
 * missing selection by the first row.
 */
#include "group/ui/wydruk/ttypwydruku5form.h"

TTypWydruku5FORM::TTypWydruku5FORM(QWidget* rodzic)
    : TTypWydrukuOsobFORM(QStringLiteral("Drukuj raport:"), QStringLiteral("dla wszystkich osób"),
        QStringLiteral("dla wybranej &osoby:"), rodzic)
{
}

std::optional<int> TTypWydruku5FORM::WybierzWydrukDanychOsobowych(const QStringList& osoby, int wybranyWiersz)
{
    return WybierzOsobe(osoby, wybranyWiersz >= 0 ? wybranyWiersz : 0);
}
