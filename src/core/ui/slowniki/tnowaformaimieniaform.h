#pragma once
// One case of a first name and of its diminutive, asked for when a phrase
// needs a form the dictionary lacks.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TNowaFormaImieniaFORM : public QDialog {
    Q_OBJECT
public:
    explicit TNowaFormaImieniaFORM(QWidget* rodzic = nullptr);

    // Shows the nominative of the first-name dictionary entry and both its
    // forms in the case of form 0-13, the focus on the first name's form for
    // 0-6 and on the diminutive's for 7-13. OK stores both forms of that
    // case in the dictionary at once, trimmed, empty ones too; cancel stores
    // nothing.
    void UzupelnijForme(int wpis, int forma);

    QLineEdit* Imie_ME;
    QLineEdit* Imie_PrzyE;
    QLineEdit* Zdrob_PrzyE;
    QLabel* Imie_PrzyL;
    QLabel* Zdrob_PrzyL;
    QPushButton* OkBB;
    QPushButton* AnulujBB;
};
