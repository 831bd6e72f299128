#pragma once
// TWeightGrid: the branches of a level with their weights as bars that the
// user drags. Column 0 the branch names, column 1 the weights 0..100 as
// decimal texts; row 0 is the header row "Gałąź", "Waga", data row r is
// bar r - 1. The owner hears of a changed bar once, when the drag ends,
// and of every bar the two context commands change.

#include "controls/ui/tsiatka.h"

#include <QColor>

class QMenu;

class TWeightGrid : public TSiatka {
    Q_OBJECT
public:
    explicit TWeightGrid(QWidget* rodzic = nullptr);

    QColor BarColor() const { return barColor; }
    void SetBarColor(const QColor& kolor);
    // On: each bar is labelled with its share of the sum; off: value / 100.
    bool Wazenie() const { return wazenie; }
    void SetWazenie(bool wlaczone);

    // The context commands "Skróć wszystkie słupki proporcjonalnie" and
    // "Wydłuż wszystkie słupki proporcjonalnie".
    void Skroc();
    void Wydluz();

    QMenu* MenuKontekstowe() const { return menu; }

Q_SIGNALS:
    // BarId = data row - 1, NewValue = the bar's new value.
    void OnBarChanged(int BarId, int NewValue);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    friend class RysownikWag;
    int SumaWag() const;
    bool NadUchwytem(const QPoint& punkt, int& wiersz) const;
    void ZastosujWagi(const QList<int>& wagi);

    QColor barColor = QColor(255, 0, 0);
    bool wazenie = false;
    bool przeciaganie = false;
    int przeciaganyWiersz = 0;
    QMenu* menu = nullptr;
};
