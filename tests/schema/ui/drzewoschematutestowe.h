#pragma once
// What the tests of the schema window do with its windows and its tree.

#include "kontrolkischematu.h"

#include "core/ui/okno/tmainform.h"
#include "core/ui/wspolne/drzewogalezi.h"
#include "schema/ui/tbazaform.h"

#include <QTest>
#include <QTreeWidget>

// The document window made last, as a schema window; null for none.
inline TBazaFORM* OstatnieOknoSchematu(const TMainFORM& glowne)
{
    const QList<OknoDokumentu*> okna = glowne.OknaDokumentow();
    return okna.isEmpty() ? nullptr : dynamic_cast<TBazaFORM*>(okna.constLast());
}

// The tree's node of the Branch ID path; null for none.
inline QTreeWidgetItem* WezelSchematu(const TBazaFORM* okno, const QString& sciezka)
{
    return ZnajdzWezelWgSciezki(Kontrolki(okno).SchematTV()->topLevelItem(0), sciezka);
}

// Selects the node of the path with a click, as the user does.
inline void WybierzWDrzewie(TBazaFORM* okno, const QString& sciezka)
{
    QTreeWidgetItem* wezel = WezelSchematu(okno, sciezka);
    QVERIFY(wezel);
    Kontrolki(okno).SchematTV()->scrollToItem(wezel);
    QTest::mouseClick(Kontrolki(okno).SchematTV()->viewport(), Qt::LeftButton, {},
        Kontrolki(okno).SchematTV()->visualItemRect(wezel).center());
    QCOMPARE(Kontrolki(okno).WybranyWezel(), wezel);
}
