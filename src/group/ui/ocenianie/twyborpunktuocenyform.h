#pragma once
// The dialog of a new assessment ("Nowa ocena:"): the reference level it is
// made against and the circumstances it is made in. For new circumstances
// of an assessment the level is shown but cannot be changed.

#include "core/xml/xml.h"

#include <QDialog>
#include <QString>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

struct WyborPunktu {
    int idPoziomu = -1;
    QString opis;
    bool operator==(const WyborPunktu&) const = default;
};

class TWyborPunktuOcenyFORM : public QDialog {
    Q_OBJECT
public:
    explicit TWyborPunktuOcenyFORM(QWidget* rodzic = nullptr);

    // The levels of PUNKTY to choose from, the one with the id chosen (none
    // when no level has it), the circumstances as given; with `modyfikuj`
    // the level stays as it is. On OK the chosen level and the trimmed
    // circumstances, neither of them empty.
    std::optional<WyborPunktu> WybierzPunkt(
        const XmlWezel& punkty, int idPoziomu, const QString& opis, bool modyfikuj);

    QComboBox* PunktKontrolnyCB;
    QLineEdit* OpisE;
    QPushButton* OkBB;
    QPushButton* AnulujBB;

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void OkBBClick();
};
