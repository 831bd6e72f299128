#pragma once
// The global dictionary of locatives written and read as "name > locative"
// pairs, so tests state a whole dictionary in one list.

#include "core/slowniki/slowniki.h"

#include <QStringList>

inline QStringList WpisyMiejscownikow()
{
    QStringList wpisy;
    for (int i = 0; i < LiczbaMiejscownikow(); ++i)
        wpisy << MianownikWpisu(i) + QStringLiteral(" > ") + MiejscownikWpisu(i);
    return wpisy;
}

inline void WypelnijMiejscowniki(const QStringList& pary)
{
    WyczyscMiejscowniki();
    int indeks = 0;
    const QString znak = QStringLiteral(" > ");
    for (const QString& para : pary)
        UstawMiejscownik(para.section(znak, 0, 0), para.section(znak, 1), indeks);
}
