#pragma once
// The options of the notes printout: the group's notes with every pupil's
// or one pupil's, with or without the recommendations for the assessor.
// The choices stay from one printout to the next.

#include "group/statystyki/zalecenia.h"
#include "group/ui/wydruk/ttypwydrukuosobform.h"

class QCheckBox;

class TTypWydruku2FORM : public TTypWydrukuOsobFORM {
    Q_OBJECT
public:
    explicit TTypWydruku2FORM(QWidget* rodzic = nullptr);

    // The pupils as the pupil boxes list them, the one at `wybranaOsoba`
    // preselected (-1 none). Empty on cancel. One pupil asked for with none
    // chosen gives -1, the group and every pupil.
    std::optional<WyborWydrukuNotatek> WybierzWydrukNotatek(const QStringList& osoby, int wybranaOsoba);

    QCheckBox* ZaleceniaCB;
};
