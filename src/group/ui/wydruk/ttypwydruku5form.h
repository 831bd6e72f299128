#pragma once
// The options of the personal-data report: every pupil's or one pupil's.
// The choice stays from one printout to the next.

#include "group/ui/wydruk/ttypwydrukuosobform.h"

class TTypWydruku5FORM : public TTypWydrukuOsobFORM {
    Q_OBJECT
public:
    explicit TTypWydruku5FORM(QWidget* rodzic = nullptr);

    // The rows of the pupils list, the selected one (the first with none)
    // preselected. Empty on cancel; -1 for every pupil, else the row.
    std::optional<int> WybierzWydrukDanychOsobowych(const QStringList& osoby, int wybranyWiersz);
};
