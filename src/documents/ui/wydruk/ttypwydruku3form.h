#pragma once
// The options of a report's printout: the chosen pupil's text or every
// pupil's, for a text report or for the content of a certificate or sheet.
// The choice stays from one printout to the next.

#include <QDialog>
#include <optional>

class QGroupBox;
class QPushButton;
class QRadioButton;

class TTypWydruku3FORM : public QDialog {
    Q_OBJECT
public:
    enum class Zakres { WybranaOsoba, WszystkieOsoby };

    explicit TTypWydruku3FORM(QWidget* rodzic = nullptr);

    // With `dokumenty` the captions speak of documents' content. Empty on
    // cancel.
    std::optional<Zakres> WybierzWydrukRaportu(bool dokumenty);

    QRadioButton* RaportRB;
    QRadioButton* RaportDlaWszystkichRB;
    QPushButton* OkBB;
    QPushButton* AnulujBB;
};
