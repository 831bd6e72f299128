#pragma once
// The branch tree of the schema and group windows. The tree's first
// top-level item is the root node: it stands for the schema's root branch
// and carries no id. Every other item stands for one branch and carries the
// branch's id as a number, so a node and its branch find each other through
// their Branch ID path (core/xml/drzewo.h).
//
// Each node also carries three picture indexes, as the windows set them: the
// image, the image shown while the node is selected, and a state image drawn
// in front of it. ObrazyDrzewaDelegate paints them from the window's lists.

#include "core/xml/xml.h"

#include <QColor>
#include <QIcon>
#include <QList>
#include <QString>
#include <QStyledItemDelegate>
#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

enum RolaWezlaDrzewa {
    RolaIdGalezi = Qt::UserRole + 1, // int; absent on the root node
    RolaObrazu, // int picture index, -1 for none
    RolaObrazuWybranego,
    RolaObrazuStanu,
};

// The window that owns a tree. The builder asks it for the pictures of each
// node it adds, by the kind of window it is.
class WlascicielDrzewa {
public:
    virtual ~WlascicielDrzewa() = default;
};

// The schema window: asked for every node right after it is added, and for
// the root node, with the root branch, after all the others.
class WlascicielDrzewaSchematu : public WlascicielDrzewa {
public:
    virtual void OznaczGalazSchematu(QTreeWidgetItem* wezel, const XmlWezel& galaz, const QString& idPoziomu)
        = 0;
};

// The group window: asked for every node below the root right after it is
// added; never for the root node.
class WlascicielDrzewaGrupy : public WlascicielDrzewa {
public:
    virtual void OznaczGalaz(QTreeWidgetItem* wezel, const XmlWezel& galaz) = 0;
};

// Refills the tree from the root branch: the root node named after the root
// branch, one node per branch in document order, all expanded; the branch
// that was selected stays selected when it still exists, else the root is.
// Any other owner (or none) gets no pictures. The tree's change signals see
// the selection cleared first and the restored node selected last.
void WypelnijDrzewo(
    QTreeWidget* drzewo, const XmlWezel& korzen, const QString& idPoziomu, WlascicielDrzewa* wlasciciel);
// Adds the node of one branch as the last child of the parent node, and the
// nodes of all its sub-branches below it; gives the new node.
QTreeWidgetItem* DodajGalazDoDrzewa(
    const XmlWezel& galaz, QTreeWidgetItem* rodzic, const QString& idPoziomu, WlascicielDrzewa* wlasciciel);

// Takes the branch ids off the node and all its descendants. The id lives in
// the node, so a node taken apart this way no longer leads to any branch.
void ZwolnijDaneWezlow(QTreeWidgetItem* wezel);
// Deletes the node with its descendants; a null node is passed over.
void UsunWezelDrzewa(QTreeWidgetItem* wezel);

// The branch id of a node; -1 for the root node, a node without one and null.
int IdWezla(const QTreeWidgetItem* wezel);
// The Branch ID path of a node: empty for null and for the root node.
QString SciezkaWezla(const QTreeWidgetItem* wezel);
// The first child whose branch id is the number, or null.
QTreeWidgetItem* ZnajdzDzieckoWgId(QTreeWidgetItem* wezel, int id);
// The node the path leads to from the given node; the node itself for an
// empty path; null as soon as a step finds no child with the id.
QTreeWidgetItem* ZnajdzWezelWgSciezki(QTreeWidgetItem* wezel, const QString& sciezka);

// The three picture indexes of a node (-1 for none).
void UstawObrazyWezla(QTreeWidgetItem* wezel, int obraz, int obrazWybrany, int obrazStanu);
int ObrazWezla(const QTreeWidgetItem* wezel);
int ObrazWybranyWezla(const QTreeWidgetItem* wezel);
int ObrazStanuWezla(const QTreeWidgetItem* wezel);

// Copies the three picture indexes of every node from one tree to another
// built from the same branches: both are walked in tree order from their
// first nodes while both have a node. `zamiana` turns an index of the
// source into the one the target shows; without it they are copied as they
// stand.
void KopiujIkonyDrzewa(QTreeWidget* zrodlo, QTreeWidget* cel, const std::function<int(int)>& zamiana = {});

// The pictures of a tree's branch states: a round mark of each colour, in
// order.
QList<QIcon> ObrazyStanowGalezi(const QList<QColor>& kolory);

// Paints a node's picture from the window's image list (the selected image
// while the node is selected) and, when a state list is given, its state
// picture in front of it.
class ObrazyDrzewaDelegate : public QStyledItemDelegate {
public:
    explicit ObrazyDrzewaDelegate(
        QList<QIcon> obrazy, QList<QIcon> obrazyStanu = {}, QObject* rodzic = nullptr);

    void paint(
        QPainter* painter, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override;
    QSize sizeHint(const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override;

    // The picture the node shows in the state given (null for none).
    QIcon Obraz(const QModelIndex& indeks, bool wybrany) const;
    QIcon ObrazStanu(const QModelIndex& indeks) const;

protected:
    void initStyleOption(QStyleOptionViewItem* opcje, const QModelIndex& indeks) const override;

private:
    QRect MiejsceStanu(const QStyleOptionViewItem& opcje) const;
    QList<QIcon> obrazy;
    QList<QIcon> obrazyStanu;
};
