#pragma once
// The slider states the colour-slider tests start from, for the plain and
// the window side.

#include "controls/suwakkolorow.h"
#include <QStringList>

inline StanSuwaka Stan(int wysokosc, const QStringList& regiony = {})
{
    StanSuwaka s;
    s.Wysokosc = wysokosc;
    s.Regions = regiony;
    return s;
}

inline const QStringList regionyTrzy
    = { QStringLiteral("0"), QStringLiteral("50"), QStringLiteral("90"), QStringLiteral("100") };
