#pragma once
// The time of a piece of work as the benchmarks give it: the best of
// several runs, in nanoseconds. The machine is shared, and what others do
// only ever adds.

#include <QElapsedTimer>
#include <QtGlobal>
#include <limits>

template <typename F> qint64 NajlepszyCzas(int powtorzen, F&& praca)
{
    qint64 najlepszy = std::numeric_limits<qint64>::max();
    for (int i = 0; i < powtorzen; ++i) {
        QElapsedTimer zegar;
        zegar.start();
        praca();
        najlepszy = qMin(najlepszy, zegar.nsecsElapsed());
    }
    return najlepszy;
}
