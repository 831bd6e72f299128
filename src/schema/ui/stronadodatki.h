#pragma once
// The page "Dodatki" (StronaDodatki): the grading scales and the reference
// levels of the schema. The selected level is the window's current level.

#include <QWidget>

class QListWidget;
struct StanSchematu;

class StronaDodatki : public QWidget {
    Q_OBJECT
public:
    StronaDodatki(StanSchematu& stan, QWidget* rodzic = nullptr);

    // The scales' names in the order of SKALE (WypelnijSkale).
    void WypelnijSkale();
    // The levels in the order of PUNKTY, the selected row kept (or the first
    // when none was); the selected level becomes current (WypelnijPoziomy).
    void WypelnijPoziomy();
    // Selects the level with the id; false, nothing selected, when the list
    // has none.
    bool WybierzPoziom(const QString& idPoziomu);
    // The selected level's id; empty for none.
    QString WybranyPoziom() const;

    QListWidget* SkaleOcenLB;
    QListWidget* PunktyOcenyLB;

Q_SIGNALS:
    // The user clicked a level (PunktyOcenyLBClick) or a scale.
    void KliknietoPoziom();
    void KliknietoSkale(const QString& idSkali);

private:
    StanSchematu& stan;
};
