#pragma once
// What a document state told its observers while a test ran: every change
// with what changed, in order, and every turn of its modified flag.

#include "core/wspolne/zmiany.h"

#include <QList>

template <typename Zmiana> class ZmianyTestowe {
public:
    explicit ZmianyTestowe(ZnacznikZmian<Zmiana>& stan)
        : sledzenieZmian(stan.ObserwujZmiany([this](Zmiana zmiana) { co.append(zmiana); }))
        , sledzenieZnacznika(stan.ObserwujZnacznik([this](bool zmieniony) { znacznik.append(zmieniony); }))
    {
    }

    QList<Zmiana> co; // what each change touched
    QList<bool> znacznik; // the flag after each turn

private:
    Subskrypcja sledzenieZmian;
    Subskrypcja sledzenieZnacznika;
};
