#pragma once
// Setting a file's password and the address to which a lost password's
// unlock code would be mailed.

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

class THaslo1Form : public QDialog {
    Q_OBJECT
public:
    explicit THaslo1Form(QWidget* rodzic = nullptr);

    // Shows the dialog modally with empty password fields and the given
    // address. OK gives true with the password and the address (both
    // trimmed) and whether the file is to be saved at once; the box keeps
    // its state for the next use. False on cancel, leaving the arguments.
    bool PodajHasloPliku(QString& haslo, QString& email, bool& zapisz);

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

// The program's one password-setting dialog, made on first use, so the save
// box keeps its state for the whole run.
THaslo1Form& OknoHasla1();
