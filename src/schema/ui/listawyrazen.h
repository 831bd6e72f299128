#pragma once
// The assessing phrases of the selected branch at the current level
// (OcenyLB): one line per phrase, sorted by points, coloured by degree,
// with the commands of its popup and its keys. It reads and writes the
// window's state and marks every change there, which the window follows.

#include "core/xml/xml.h"
#include "schema/rozwijanieogolne.h"

#include <QListWidget>

class DialogiSchematu;
class QMenu;
struct StanSchematu;

class ListaWyrazen : public QListWidget {
    Q_OBJECT
public:
    ListaWyrazen(StanSchematu& stan, QWidget* rodzic = nullptr);

    // Null: the phrase editor and the points picker are not available, and
    // the commands that need them stay disabled.
    void UstawDialogi(DialogiSchematu* dialogi) { this->dialogi = dialogi; }

    // Refills the list from the current P, sorted, keeping the selected
    // phrase selected.
    void Wypelnij();

    void DodajOceneBClick();
    void Modyfikuj();
    void Usun();
    void ZmienWartosc();
    void Kopiuj();
    void Wklej();
    bool EdycjaDostepna() const;

    // The phrase id and points an item carries.
    static QString IdElementu(const QListWidgetItem* element);
    static int PunktyElementu(const QListWidgetItem* element);

    QMenu* OcenyPM;
    QAction* DodajMI;
    QAction* ModyfikujMI;
    QAction* KopiujMI;
    QAction* WklejMI;
    QAction* ZmienWartoscMI;
    QAction* UsunMI;

Q_SIGNALS:
    // The panel is to be shown anew (a paste, a changed value).
    void Odswiez();

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void mousePressEvent(QMouseEvent* zdarzenie) override;
    void mouseMoveEvent(QMouseEvent* zdarzenie) override;
    void mouseDoubleClickEvent(QMouseEvent* zdarzenie) override;

private:
    void UtworzMenu();
    QListWidgetItem* DodajLinie(const QString& id, const QString& linia, int punkty);
    QString Linia(const QString& szablon, int punkty) const;
    void Posortuj(const QString& wybraneId);
    QList<QListWidgetItem*> Wybrane() const; // in list order
    XmlWezel Wyrazenie(const QListWidgetItem* element) const;
    PodgladWyrazenia Podglad() const;

    StanSchematu& stan;
    DialogiSchematu* dialogi = nullptr;
};
