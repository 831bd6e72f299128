#pragma once
// The phrase list of the Oceny tab as the user works it.

#include "core/xml/listainfo.h"
#include "group/ui/ocenianie/listawyrazenoceny.h"

#include <QList>
#include <QTest>

// Clicks the entry that carries the phrase id (negative: with the
// recommendation).
inline void KliknijWyrazenie(ListaWyrazenOceny* lista, int id)
{
    const int pozycja = IndeksWgId(lista->Pozycje(), id);
    QVERIFY(pozycja >= 0);
    QTest::mouseClick(
        lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(pozycja)).center());
}

// The phrase ids of the selected entries, in list order.
inline QList<int> WybraneWyrazenia(const ListaWyrazenOceny* lista)
{
    QList<int> id;
    for (int pozycja : lista->Wybrane())
        id << lista->Pozycje().Info(pozycja)->Id;
    return id;
}
