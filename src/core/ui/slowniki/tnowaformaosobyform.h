#pragma once
// One case of the schema's general designation of the assessed person
// (`ON` for a boy, `ONA` for a girl), asked for when a phrase needs it.

#include "core/xml/xml.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TNowaFormaOsobyFORM : public QDialog {
    Q_OBJECT
public:
    explicit TNowaFormaOsobyFORM(QWidget* rodzic = nullptr);

    // Shows the designation's nominative ("brak" when it has none), its sex
    // as the element's name gives it, and its form in the case 0-6. OK
    // writes that form, trimmed, into the element at once and gives true;
    // cancel writes nothing and gives false.
    bool UzupelnijForme(XmlWezel okreslenie, int przypadek);

    QLineEdit* Nazwisko_ME;
    QLineEdit* Nazwisko_PrzyE;
    QLabel* Nazwisko_PrzyL;
    QComboBox* PlecCB; // shown only, never written from
    QPushButton* OkBB;
    QPushButton* AnulujBB;
};
