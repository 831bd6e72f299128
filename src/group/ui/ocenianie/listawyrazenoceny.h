#pragma once
// The phrase list of the assessing page (Wyniki_OcenyLB): the phrases of
// the current branch expanded for the pupil, a click toggling one of them.
// Each entry is drawn on the colour of its degree on the branch's scale
// while not selected. The list keeps the entries it was filled with, so a
// choice is written back from exactly what was shown.

#include "core/xml/listainfo.h"

#include <QListWidget>

struct WczytanaSkala;
struct WyrazeniaOceny;

class ListaWyrazenOceny : public QListWidget {
    Q_OBJECT
public:
    // The scale is the one the group's state loads for the branch shown.
    explicit ListaWyrazenOceny(const WczytanaSkala& skala, QWidget* rodzic = nullptr);

    // Refills the list, the pupil's choice selected; no click follows.
    void Wypelnij(const WyrazeniaOceny& wyrazenia);
    void Wyczysc();

    const ListaTekstow& Pozycje() const { return pozycje; }
    // The positions of the selected entries, in list order.
    QList<int> Wybrane() const;

Q_SIGNALS:
    // The user toggled an entry with the mouse or typed a character key
    // (the space key toggles the focused entry).
    void Kliknieto();
    // The right button went down on an entry, now the focus-marked one; the
    // point is on the screen.
    void MenuWyrazenia(const QPoint& punkt);

protected:
    void mousePressEvent(QMouseEvent* zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent* zdarzenie) override;
    void mouseMoveEvent(QMouseEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;

private:
    ListaTekstow pozycje;
};
