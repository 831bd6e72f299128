#pragma once
// The range of the schema report, asked before it is printed or saved as
// HTML: all reference levels or one, and whether the schema's structure
// goes with it. The choices stay from one report to the next.

#include "core/xml/xml.h"

#include <QDialog>
#include <QString>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

struct ZakresWydruku {
    QString idPoziomu; // "-1" for all levels
    bool struktura = true;
    bool operator==(const ZakresWydruku&) const = default;
};

class TTypWydrukuFORM : public QDialog {
    Q_OBJECT
public:
    explicit TTypWydrukuFORM(QWidget* rodzic = nullptr);

    // The levels of PUNKTY to choose from, the window's current level
    // chosen; `html` words the dialog for a save as HTML.
    std::optional<ZakresWydruku> WybierzZakresWydruku(
        const XmlWezel& punkty, const QString& biezacyPoziom, bool html);

    QGroupBox* NaglowekGB;
    QRadioButton* WszystkieRG;
    QRadioButton* WybranyRG;
    QComboBox* PoziomyCB;
    QCheckBox* StrukturaRG;
    QPushButton* OkBB;
    QPushButton* AnulujBB;

private:
    void OkBBClick();
};
