#pragma once
// What the small form dialogs share: a labelled edit in a grid, the frame
// of the dialogs that ask for one case of a word, and the focus on the edit
// the user most likely fills next.

#include <QList>
#include <QString>
#include <QStringList>

class QDialog;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The label in column `kolumna` of the row and the field right of it; the
// label's buddy is the field.
QLabel* DodajPole(QGridLayout* siatka, int wiersz, int kolumna, const QString& etykieta, QWidget* pole);

// A new edit named as the dialog's callers know it.
QLineEdit* NowePole(QWidget* rodzic, const QString& nazwa);

// The frame of a dialog that asks for one case of a word: its title, the
// word's nominative shown read-only and passed by the focus, an empty grid
// for the dialog's rows above "Ok" and "Anuluj", the tab order through the
// edits and the buttons, and "Ok" that trims the edits and accepts. The
// dialog reads the edits after exec(), so it stores only trimmed text.
struct RamkaFormy {
    QGridLayout* siatka;
    QPushButton* ok;
    QPushButton* anuluj;
};
RamkaFormy UtworzRamkeFormy(QDialog* okno, QLineEdit* mianownik, const QList<QLineEdit*>& formy);

// The full declension's OK check over its edits: the forms are trimmed in
// place (SprawdzOdmiane, which refuses a missing nominative); on a refusal
// the focus goes to the first edit that takes typing, as a locked
// nominative does not.
bool SprawdzPolaOdmiany(const QList<QLineEdit*>& formy);

// The focus on the first of the edits that is enabled, editable and empty;
// on `domyslne` when all are filled.
void UstawFokusNaPierwszymPustym(const QList<QLineEdit*>& pola, QWidget* domyslne);

// The edits' texts in order, and back.
QStringList Teksty(const QList<QLineEdit*>& pola);
void UstawTeksty(const QList<QLineEdit*>& pola, const QStringList& teksty);

// Chains the widgets' tab order in the order given.
void UstawKolejnosc(const QList<QWidget*>& widgety);
