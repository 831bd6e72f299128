#pragma once
// One case of a pupil's surname, asked for when a phrase needs it.

#include "core/xml/xml.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TNowaFormaNazwiskaFORM : public QDialog {
    Q_OBJECT
public:
    explicit TNowaFormaNazwiskaFORM(QWidget* rodzic = nullptr);

    // Shows the pupil's (`OSO`) surname in the nominative and in the case
    // 0-6. OK writes the case's form, trimmed, into the pupil element at
    // once; cancel writes nothing.
    void UzupelnijForme(XmlWezel osoba, int przypadek);

    QLineEdit* Nazwisko_ME;
    QLineEdit* Nazwisko_PrzyE;
    QLabel* Nazwisko_PrzyL;
    QPushButton* OkBB;
    QPushButton* AnulujBB;
};
