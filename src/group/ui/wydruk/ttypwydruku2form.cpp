/*
 * Adds the recommendations box to the shared pupil-choice dialog and pairs its state with the
 * pupil chosen. Filling the list, running the dialog and reading the choice are left to the base
 * class.
 */
#include "group/ui/wydruk/ttypwydruku2form.h"

#include <QCheckBox>

TTypWydruku2FORM::TTypWydruku2FORM(QWidget* rodzic)
    : TTypWydrukuOsobFORM(QStringLiteral("Drukuj notatki:"),
        QStringLiteral("dotyczące &grupy i wszystkich osób"), QStringLiteral("dotyczące wybranej &osoby:"),
        rodzic)
{
    ZaleceniaCB = new QCheckBox(QStringLiteral("wraz z &zaleceniami dla oceniającego"), this);
    DodajPonizej(ZaleceniaCB);
}

std::optional<WyborWydrukuNotatek> TTypWydruku2FORM::WybierzWydrukNotatek(
    const QStringList& osoby, int wybranaOsoba)
{
    const std::optional<int> osoba = WybierzOsobe(osoby, wybranaOsoba);
    // Tests for a cancel, not for the number: -1 is a valid answer here.
    if (!osoba)
        return std::nullopt;
    return WyborWydrukuNotatek { *osoba, ZaleceniaCB->isChecked() };
}
