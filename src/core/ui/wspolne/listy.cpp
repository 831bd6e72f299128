/*
 * Searches a list row by row and fits widths to contents. The two width functions measure what the
 * view holds at the time of the call, so the entries have to be in place first.
 */
#include "core/ui/wspolne/listy.h"

#include <QHeaderView>
#include <QListWidget>
#include <QScrollBar>
#include <QString>
#include <QTreeWidget>

#include <algorithm>

QTreeWidgetItem* ZnajdzElementListy(QTreeWidget* lista, const QString& tekst)
{
    if (!lista)
        return nullptr;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (lista->topLevelItem(i)->text(KolumnaIdOsoby) == tekst)
            return lista->topLevelItem(i);
    return nullptr;
}

void KolumnyDoTresci(QTreeView* lista)
{
    QHeaderView* naglowek = lista->header();
    // The view's measure of a column, which the tree keeps to itself.
    const QAbstractItemView* widok = lista;
    for (int k = 0; k < naglowek->count(); ++k) {
        if (lista->isColumnHidden(k))
            continue;
        // Texts needing 80 under a caption needing 95 give 95; a section already 120 wide is left
        // alone.
        const int potrzebna = std::max(widok->sizeHintForColumn(k), naglowek->sectionSizeHint(k));
        if (naglowek->sectionSize(k) < potrzebna)
            naglowek->resizeSection(k, potrzebna);
    }
}

void SzerokoscDoTresci(QListWidget* lista)
{
    // The scroll bar's width is counted even while the bar is hidden.
    lista->setMinimumWidth(lista->sizeHintForColumn(0) + 2 * lista->frameWidth()
        + lista->verticalScrollBar()->sizeHint().width());
}
