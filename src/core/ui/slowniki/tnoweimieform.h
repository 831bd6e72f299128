#pragma once
// The first name and diminutive of a new pupil.

#include <QDialog>

class QLineEdit;
class QPushButton;

class TNoweImieFORM : public QDialog {
    Q_OBJECT
public:
    explicit TNoweImieFORM(QWidget* rodzic = nullptr);

    // Shows both texts, the focus on the first empty one. OK, allowed once
    // a first name is given, writes both back trimmed and gives true (the
    // diminutive may stay empty); cancel leaves them.
    bool PodajImie(QString& imie, QString& zdrobnienie);

    QLineEdit* ImieE;
    QLineEdit* ZdrobnienieE;
    QPushButton* OkBB;
    QPushButton* AnulujBB;

private:
    void OkBBClick();
};
