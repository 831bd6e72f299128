#include "core/ui/wspolne/listy.h"

#include <QString>
#include <QTreeWidget>

QTreeWidgetItem* ZnajdzElementListy(QTreeWidget* lista, const QString& tekst)
{
    if (!lista)
        return nullptr;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (lista->topLevelItem(i)->text(KolumnaIdOsoby) == tekst)
            return lista->topLevelItem(i);
    return nullptr;
}
