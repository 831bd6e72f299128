#pragma once
// Setting a file's password and the address to which a lost password's
// unlock code would be mailed.

#include <QDialog>
#include <QString>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;

// What the user set: the password and the address, both trimmed, and
// whether the file is to be saved at once.
struct HasloPliku {
    QString haslo;
    QString email;
    bool zapisz = false;
};

class THaslo1Form : public QDialog {
    Q_OBJECT
public:
    explicit THaslo1Form(QWidget* rodzic = nullptr);

    // Shows the dialog modally with empty password fields and the given
    // address; nothing on cancel. The save box keeps its state for the next
    // use.
    std::optional<HasloPliku> PodajHasloPliku(const QString& email);

    QLineEdit* Haslo1E;
    QLineEdit* Haslo2E;
    QLineEdit* EMailE;
    QCheckBox* ZapisCB;
    QPushButton* OkBB;
    QPushButton* AnulujBB;

private:
    void OkBBClick();
    void WyczyscHasla();
};
