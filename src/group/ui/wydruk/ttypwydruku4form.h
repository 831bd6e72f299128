#pragma once
// The options of the profile printout: the profile of one pupil, of every
// pupil or of the group, and whether a pupil's profile is drawn beside the
// group's results. The choices stay from one printout to the next.

#include "group/ui/okno/zakladkaraportow.h"

#include <QDialog>
#include <QStringList>
#include <optional>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

class TTypWydruku4FORM : public QDialog {
    Q_OBJECT
public:
    explicit TTypWydruku4FORM(QWidget* rodzic = nullptr);

    // The pupils as the pupil boxes list them, the one at `wybranaOsoba`
    // preselected (-1 none). Empty on cancel; the group's profile leaves
    // the flag unset. One pupil asked for with none chosen is every pupil.
    std::optional<WyborWydrukuProfilu> WybierzWydrukProfilu(const QStringList& osoby, int wybranaOsoba);

    QRadioButton* OsobaRG;
    QComboBox* OsobyCB;
    QRadioButton* GrupaRG;
    QRadioButton* SredniaRG;
    QCheckBox* SredniaCB;
    QPushButton* OkBB;
    QPushButton* AnulujBB;
};
