#pragma once
// The dialog that sets the weights of a branch's sub-branches at one level
// ("Ustalanie wag gałęzi podrzędnych"): the sub-branches in the level with
// their weights as bars on the weight grid. It writes the weights on OK and
// nothing otherwise; the scores that follow are the caller's
// (PrzeliczPoNowychWagach).

#include "core/xml/xml.h"

#include <QDialog>
#include <QString>

class QPushButton;
class TWeightGrid;

class TWagiGaleziFORM : public QDialog {
    Q_OBJECT
public:
    explicit TWagiGaleziFORM(QWidget* rodzic = nullptr);

    // Shows the weights of the sub-branches of `galaz` at the level; true on
    // OK, when they have been written into the branches' level elements.
    bool UstalWagi(XmlWezel galaz, const QString& poziom);

    TWeightGrid* WagiPoziomuWG = nullptr;
    QPushButton* OkBB = nullptr;
    QPushButton* AnulujBB = nullptr;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void WagiPoziomuWGResize();
    void WagiPoziomuWGMouseMove(const QPoint& punkt);
};
