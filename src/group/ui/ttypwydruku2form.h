#pragma once
// The options of the notes printout: the group's notes with every pupil's
// or one pupil's, with or without the recommendations for the assessor.
// The choices stay from one printout to the next.

#include "group/ui/wyborosobywydruku.h"
#include "group/zalecenia.h"

#include <QDialog>
#include <QStringList>
#include <optional>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

class TTypWydruku2FORM : public QDialog {
    Q_OBJECT
public:
    explicit TTypWydruku2FORM(QWidget* rodzic = nullptr);

    // The pupils as the pupil boxes list them, the one at `wybranaOsoba`
    // preselected (-1 none). Empty on cancel. One pupil asked for with none
    // chosen gives -1, the group and every pupil.
    std::optional<WyborWydrukuNotatek> WybierzWydrukNotatek(const QStringList& osoby, int wybranaOsoba);

    QRadioButton* GrupaRG;
    QRadioButton* OsobaRG;
    QComboBox* OsobyCB;
    QCheckBox* ZaleceniaCB;
    QPushButton* OkBB;
    QPushButton* AnulujBB;

private:
    WyborOsobyWydruku wyborOsoby;
};
