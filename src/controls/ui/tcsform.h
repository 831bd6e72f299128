#pragma once
// TCSForm: the colour slide's small prompt for a new end value of its
// scale, with the range the value must lie in.

#include <QDialog>

class QLineEdit;

class TCSForm : public QDialog {
    Q_OBJECT
public:
    explicit TCSForm(QWidget* rodzic = nullptr);

    // Asks for the value (shown first) within [dolna, gorna]; the caption
    // names the lower end when dolnaGranicaFlaga is set, else the upper one.
    // On OK the value becomes the typed number and the result is true.
    bool UstalWartosc(int& wartosc, int dolna, bool dolnaGranicaFlaga, int gorna);

    int DolnaGranica = 0;
    int GornaGranica = 0;
    QLineEdit* WartE = nullptr;

public Q_SLOTS:
    void accept() override;
};
