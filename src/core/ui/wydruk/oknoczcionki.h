#pragma once
// The print-font dialog: the typeface and size of every text printout.
// Only scalable fonts that are installed, sizes 6 to 20 points, and no
// choice of style: printouts set bold and italic themselves.

#include <QDialog>
#include <QFont>
#include <optional>

class QComboBox;
class QFontComboBox;
class QLabel;
class QPushButton;

inline constexpr int NajmniejszaCzcionkaWydruku = 6;
inline constexpr int NajwiekszaCzcionkaWydruku = 20;

class OknoCzcionki : public QDialog {
    Q_OBJECT
public:
    explicit OknoCzcionki(QWidget* rodzic = nullptr);

    // Shows the font (a size outside 6..20 shown as the nearest one) and
    // lets the user change it. OK gives the chosen family and size, without
    // bold, italic, underline or strike-out; cancel gives nothing.
    std::optional<QFont> Wybierz(const QFont& czcionka);

    QFontComboBox* NazwaCB;
    QComboBox* RozmiarCB;
    QLabel* PrzykladL;
    QPushButton* OkB;
    QPushButton* AnulujB;

private:
    void PokazPrzyklad();
};

// The font without any style: only its family and point size stay.
QFont BezStylu(const QFont& czcionka);
