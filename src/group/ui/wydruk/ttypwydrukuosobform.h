#pragma once
// What the option dialogs of the notes and personal-data printouts share:
// captioned "Typ wydruku", a group box with the whole group (selected at
// first) or the pupil chosen in the list below, which serves only that
// choice, and "Ok" and "Anuluj". The choice stays from one printout to the
// next; the list is refilled at every use.

#include <QDialog>
#include <QStringList>
#include <optional>

class QComboBox;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

class TTypWydrukuOsobFORM : public QDialog {
    Q_OBJECT
public:
    QRadioButton* GrupaRG;
    QRadioButton* OsobaRG;
    QComboBox* OsobyCB;
    QPushButton* OkBB;
    QPushButton* AnulujBB;

protected:
    TTypWydrukuOsobFORM(const QString& tytul, const QString& grupa, const QString& osoba, QWidget* rodzic);

    // A control of the dialog's own, below the group box.
    void DodajPonizej(QWidget* kontrolka);
    // The pupils, the one at `wybrana` preselected (-1 none), and the
    // dialog shown. Empty on cancel; -1 for the group, else the list's
    // position (-1 too when none is chosen there).
    std::optional<int> WybierzOsobe(const QStringList& osoby, int wybrana);

private:
    QVBoxLayout* uklad;
};
