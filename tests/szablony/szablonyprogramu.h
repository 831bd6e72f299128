#pragma once
// The program's own templates as the tests take them: one data row per
// template, and the shipped file of each.

#include "budowaszablonow.h"
#include "core/program/budowa.h"

#include <QTest>

inline const TrescSzablonu& TabelaSzablonu(int pozycja) { return TresciSzablonow().at(size_t(pozycja)); }

inline QString KatalogDanych() { return QString::fromUtf8(TERVINA_DATA_DIR) + QLatin1Char('/'); }

// The shipped file of the template at that position of the tables.
inline QString PlikSzablonu(int pozycja)
{
    return KatalogDanych() + SciezkaSzablonu(TabelaSzablonu(pozycja));
}

inline void WierszeSzablonowProgramu()
{
    QTest::addColumn<int>("pozycja");
    QTest::newRow("świadectwo") << 0;
    QTest::newRow("arkusz") << 1;
}
