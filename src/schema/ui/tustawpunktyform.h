#pragma once
// "Wartość punktowa:": the points of the selected phrases of a branch,
// picked on the branch's scale. Closing the window cancels.

#include "schema/wyrazenia.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QPushButton;
class TColorSlide;

class TUstawPunktyFORM : public QDialog {
    Q_OBJECT
public:
    explicit TUstawPunktyFORM(QWidget* rodzic = nullptr);

    // Starts from the points on the scale; the thumb's points on OK.
    std::optional<int> WybierzPunkty(int punkty, const SkalaSchematu& skala);

    TColorSlide* PunktyCS;
    QComboBox* StopnieCB;
    QPushButton* OkBB;
};
