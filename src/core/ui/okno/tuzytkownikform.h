#pragma once
// The user prompt at start: the teacher's first name and surname, chosen
// from the remembered names or typed anew.

#include "core/program/uzytkownicy.h"

#include <QDialog>

class QAction;
class QComboBox;
class QMenu;
class QPushButton;

class TUzytkownikFORM : public QDialog {
    Q_OBJECT
public:
    // Reads the remembered names of the user data folder.
    explicit TUzytkownikFORM(QWidget* rodzic = nullptr);

    // Shows the prompt modally; the accepted name, or an empty text when the
    // prompt was closed without OK.
    QString PodajUzytkownika();

    QComboBox* UzytkownikCB;
    QPushButton* OkB;
    QAction* WyczyscListeMI; // of the combo's context menu

private:
    void OkBClick();
    void WyczyscListe();
    void PokazMenu(QWidget* gdzie, const QPoint& punkt);

    QMenu* menuCB;

    ListaUzytkownikow lista;
};
