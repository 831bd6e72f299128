#pragma once
// TCSForm: the colour slide's small prompt for a new end value of its
// scale, with the range the value must lie in.

#include <QDialog>
#include <optional>

class QLineEdit;

class TCSForm : public QDialog {
    Q_OBJECT
public:
    explicit TCSForm(QWidget* rodzic = nullptr);

    // Asks for the value (shown first) within [dolna, gorna]; the caption
    // names the lower end when dolnaGranicaFlaga is set, else the upper one.
    // OK gives the typed number; cancel gives nothing.
    std::optional<int> UstalWartosc(int wartosc, int dolna, bool dolnaGranicaFlaga, int gorna);

    int DolnaGranica = 0;
    int GornaGranica = 0;
    QLineEdit* WartE = nullptr;

public Q_SLOTS:
    void accept() override;
};
