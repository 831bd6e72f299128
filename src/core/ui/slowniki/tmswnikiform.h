#pragma once
// "Uzupełnij odpowiednie formy": asks, in a grid, for the locatives of a list
// of place names in the nominative, or for the nominatives of locatives.

#include <QDialog>
#include <QStringList>

class QPushButton;
class QTableWidget;

class TMswnikiFORM : public QDialog {
    Q_OBJECT
public:
    explicit TMswnikiFORM(QWidget* rodzic = nullptr);

    // One row per name, the name beside an empty cell to type the other
    // form in (the locative when `mianowniki`, else the nominative). With
    // `dalej` the button reads "Dalej" and goes on only when every row is
    // answered; otherwise "Ok" goes on at once, unanswered rows left out.
    // Going on stores each answered pair in the locative dictionary and
    // gives 1; cancelling, once confirmed, gives 0 and stores nothing. An
    // empty list gives 1 without showing anything.
    int UzupelnijFormy(const QStringList& nazwy, bool mianowniki, bool dalej);

    QTableWidget* NazwySG;
    QPushButton* OkBB; // "Dalej"
    QPushButton* Ok2BB; // "Ok"
    QPushButton* AnulujBB;

    void reject() override;

private:
    void OkBBClick();
    void Ok2BBClick();
    QStringList Odpowiedzi() const;
    void ZatwierdzEdycje();
};
