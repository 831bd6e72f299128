#pragma once
// The scales the profile tests draw with, for the plain and the window side.

#include "controls/siatkaprofilu.h"
#include <QColor>
#include <QString>

inline const QColor bar2(34, 34, 255);

// The built-in scale, K1 (0 - 30 - 60 - 100, 0 to 6 points) and K2 (one band).
inline void DodajSkale(SkaleProfilu& skale)
{
    TScale* k1 = skale.DodajSkale(QStringLiteral("K1"));
    k1->Progi = { "0", "30", "60", "100" };
    k1->Minimum = 0;
    k1->Maksimum = 6;
    k1->Nazwa = QStringLiteral("Skala szkolna");
    TScale* k2 = skale.DodajSkale(QStringLiteral("K2"));
    k2->Progi = { "0", "100" };
    k2->Maksimum = 100;
}
