#pragma once
// The full declension of a first name and of its diminutive, with the
// name's gender.

#include <QDialog>
#include <QList>
#include <QStringList>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

// The fourteen forms, trimmed, and the gender (true for "M").
struct OdmianaImienia {
    QStringList formy;
    bool meski = true;
};

class TOdmianaImieniaFORM : public QDialog {
    Q_OBJECT
public:
    explicit TOdmianaImieniaFORM(QWidget* rodzic = nullptr);

    // Shows the fourteen forms (the first name in the seven cases, then the
    // diminutive; missing ones read as empty) and the gender (true for "M").
    // The focus goes to the first empty form. OK, allowed once the
    // nominative is given, gives all fourteen and the gender; cancel gives
    // nothing.
    std::optional<OdmianaImienia> Edytuj(const QStringList& formy, bool meski);

    // SI_IM ... SI_IW, then SI_ZM ... SI_ZW: the index is the form number.
    QList<QLineEdit*> Formy;
    QComboBox* PlecCB;
    QPushButton* OkBB;
    QPushButton* AnulujBB;

private:
    void OkBBClick();
};
