#pragma once
// One place of birth: the place name in the locative and its province.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

class TMiejscowoscFORM : public QDialog {
    Q_OBJECT
public:
    explicit TMiejscowoscFORM(QWidget* rodzic = nullptr);

    // Shows the locative and the province of the number text (none for an
    // empty or non-numeric text or a number outside 0-16) under the
    // caption. OK, allowed once a locative is given, writes back the
    // trimmed locative and the chosen province's number, 16 (the empty
    // entry) when none was chosen, and gives true; cancel leaves both.
    bool EdytujMiejsceUrodzenia(QString& miejscownik, QString& wojewodztwo, const QString& tytul);

    QLineEdit* SM_Nazwa;
    QComboBox* SM_WojCB;
    QPushButton* OkBB;
    QPushButton* AnulujBB;

private:
    void OkBBClick();
};
