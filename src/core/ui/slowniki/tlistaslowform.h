#pragma once
// The list of words that the program never leaves at the end of a line.
// The group window shows it from its menu; the report texts read the list
// and the exit writes it to "Slowa.txt".

#include <QDialog>
#include <QStringList>

class QAction;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

class TListaSlowFORM : public QDialog {
    Q_OBJECT
public:
    // Reads the user's "Slowa.txt", or the common one when the user has
    // none (core/program/ustawienia.h).
    explicit TListaSlowFORM(QWidget* rodzic = nullptr);

    // The words in the order of the list.
    QStringList Slowa() const;
    // Writes them to the user data folder's "Slowa.txt".
    bool ZapiszSlowa() const;

    QLineEdit* SlowoE;
    QListWidget* SlowaLB;
    QPushButton* DodajB;
    QPushButton* UsunB;
    QPushButton* ZamknijB;
    QAction* UsunMI; // of the list's context menu

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void DodajBClick();
    void UsunBClick();
    void PokazMenu(const QPoint& punkt);

    QMenu* menuLB;
};
