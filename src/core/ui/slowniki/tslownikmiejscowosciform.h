#pragma once
// "Słownik miejscowości": the whole dictionary of place names with their
// locatives, as two side-by-side lists that move together.

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QListWidget;
class QPushButton;

class TSlownikMiejscowosciFORM : public QDialog {
    Q_OBJECT
public:
    explicit TSlownikMiejscowosciFORM(QWidget* rodzic = nullptr);

    // Shows the locative dictionary sorted by the nominatives, the focus on
    // the nominative edit. Pairs are added and removed in the lists only; OK
    // rebuilds the dictionary from them and gives true, cancel leaves it as
    // it was.
    bool EdytujSlownik();

    QLineEdit* MianE;
    QLineEdit* MiejE;
    QListWidget* MianLB;
    QListWidget* MiejLB;
    QPushButton* DodajB;
    QPushButton* UsunB;
    QPushButton* PodpowiedzBB;
    QPushButton* Ok2BB;
    QPushButton* AnulujBB;

private:
    void DodajBClick();
    void UsunBClick();
    void Pokaz(int wiersz);
    void Zaznacz(int wiersz);
    void Zsynchronizuj(QListWidget* zrodlo, QListWidget* cel);

    // The dialog's working copy; the lists show it.
    QStringList mianowniki;
    QStringList miejscowniki;
};
