/*
 * Fills a tree widget from an XML hierarchy, finds nodes again by path and draws them with up to
 * two icons. A branch's node keeps its id and image indices in item data roles; the ids along the
 * way to a node form the path with which WypelnijDrzewo restores the selection after a rebuild.
 * The owner passed in can mark the new nodes, and ObrazyDrzewaDelegate turns the stored image
 * indices into icons from its own lists.
 */
#include "core/ui/wspolne/drzewogalezi.h"

#include "core/wspolne/czekaj.h"
#include "core/xml/dokument.h"
#include "core/xml/drzewo.h"

#include <QPainter>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QTreeWidgetItemIterator>

namespace {

const QString tekstOdczytu = QStringLiteral("Odczyt struktury bazy ...");

int Indeks(const QTreeWidgetItem* wezel, int rola)
{
    if (!wezel)
        return -1;
    // A role that was never set, or was cleared, fails the conversion and gives -1; without ok it
    // would read as 0, which is a usable index.
    bool ok = false;
    const int wartosc = wezel->data(0, rola).toInt(&ok);
    return ok ? wartosc : -1;
}

int Indeks(const QModelIndex& indeks, int rola)
{
    bool ok = false;
    const int wartosc = indeks.data(rola).toInt(&ok);
    return ok ? wartosc : -1;
}

QTreeWidgetItem* WezelKorzenia(QTreeWidget* drzewo)
{
    if (drzewo->topLevelItemCount() == 0)
        drzewo->addTopLevelItem(new QTreeWidgetItem);
    return drzewo->topLevelItem(0);
}

} // namespace

void WypelnijDrzewo(
    QTreeWidget* drzewo, const XmlWezel& korzen, const QString& idPoziomu, WlascicielDrzewa* wlasciciel)
{
    // Taken before the nodes are deleted, since the path outlives the rebuild and the current item
    // may not. With no current item the path is empty.
    const QString zapamietana = SciezkaWezla(drzewo->currentItem());
    drzewo->setCurrentItem(nullptr);
    drzewo->clearSelection();
    PokazCzekajTekst(tekstOdczytu);

    QTreeWidgetItem* wezelKorzenia = WezelKorzenia(drzewo);
    wezelKorzenia->setText(0, korzen.Atrybut(QStringLiteral("NAZWA")));
    // Deleting a QTreeWidgetItem also takes it out of its parent, so childCount falls with each
    // turn and child 0 is always the next one.
    while (wezelKorzenia->childCount() > 0)
        UsunWezelDrzewa(wezelKorzenia->child(0));
    for (const XmlWezel& galaz : WezlyGL(korzen))
        DodajGalazDoDrzewa(galaz, wezelKorzenia, idPoziomu, wlasciciel);
    // Only a schema owner marks the root; a group owner marks just the branches, in
    // DodajGalazDoDrzewa. A null owner makes the cast give null.
    if (auto* schemat = dynamic_cast<WlascicielDrzewaSchematu*>(wlasciciel))
        schemat->OznaczGalazSchematu(wezelKorzenia, korzen, idPoziomu);

    drzewo->expandAll();
    // Null when the remembered branch no longer exists; the root is then selected instead.
    QTreeWidgetItem* wybrany = ZnajdzWezelWgSciezki(wezelKorzenia, zapamietana);
    if (!wybrany)
        wybrany = wezelKorzenia;
    drzewo->setCurrentItem(wybrany);
    drzewo->scrollToItem(wybrany, QAbstractItemView::PositionAtTop);
}

QTreeWidgetItem* DodajGalazDoDrzewa(
    const XmlWezel& galaz, QTreeWidgetItem* rodzic, const QString& idPoziomu, WlascicielDrzewa* wlasciciel)
{
    auto* wezel = new QTreeWidgetItem;
    wezel->setText(0, galaz.Atrybut(QStringLiteral("NAZWA")));
    wezel->setData(0, RolaIdGalezi, IdGalezi(galaz));
    // Attached before the marking, so the owner receives a node that already has its id and its
    // place in the tree.
    rodzic->addChild(wezel);

    if (auto* schemat = dynamic_cast<WlascicielDrzewaSchematu*>(wlasciciel))
        schemat->OznaczGalazSchematu(wezel, galaz, idPoziomu);
    else if (auto* grupa = dynamic_cast<WlascicielDrzewaGrupy*>(wlasciciel))
        grupa->OznaczGalaz(wezel, galaz);

    for (const XmlWezel& podgalaz : WezlyGL(galaz))
        DodajGalazDoDrzewa(podgalaz, wezel, idPoziomu, wlasciciel);
    return wezel;
}

void ZwolnijDaneWezlow(QTreeWidgetItem* wezel)
{
    if (!wezel)
        return;
    for (int i = 0; i < wezel->childCount(); ++i)
        ZwolnijDaneWezlow(wezel->child(i));
    wezel->setData(0, RolaIdGalezi, QVariant());
}

void UsunWezelDrzewa(QTreeWidgetItem* wezel)
{
    ZwolnijDaneWezlow(wezel);
    delete wezel;
}

int IdWezla(const QTreeWidgetItem* wezel) { return Indeks(wezel, RolaIdGalezi); }

QString SciezkaWezla(const QTreeWidgetItem* wezel)
{
    QString sciezka;
    // The walk stops at the item without a parent, so the root's id is left out: node 7 under
    // branch 3 gives "3|7|", and the root gives an empty path.
    for (; wezel && wezel->parent(); wezel = wezel->parent())
        sciezka.prepend(QString::number(IdWezla(wezel)) + QLatin1Char('|'));
    return sciezka;
}

QTreeWidgetItem* ZnajdzDzieckoWgId(QTreeWidgetItem* wezel, int id)
{
    if (!wezel)
        return nullptr;
    // The isValid test keeps a child without an id from matching when id is -1, the value IdWezla
    // returns for such a child.
    for (int i = 0; i < wezel->childCount(); ++i)
        if (wezel->child(i)->data(0, RolaIdGalezi).isValid() && IdWezla(wezel->child(i)) == id)
            return wezel->child(i);
    return nullptr;
}

QTreeWidgetItem* ZnajdzWezelWgSciezki(QTreeWidgetItem* wezel, const QString& sciezka)
{
    // Goes one level down for each id. A missing level ends the search with null, while a path
    // without ids returns the starting node.
    for (int id : IdentyfikatorySciezki(sciezka)) {
        if (!wezel)
            break;
        wezel = ZnajdzDzieckoWgId(wezel, id);
    }
    return wezel;
}

void UstawObrazyWezla(QTreeWidgetItem* wezel, int obraz, int obrazWybrany, int obrazStanu)
{
    wezel->setData(0, RolaObrazu, obraz);
    wezel->setData(0, RolaObrazuWybranego, obrazWybrany);
    wezel->setData(0, RolaObrazuStanu, obrazStanu);
}

int ObrazWezla(const QTreeWidgetItem* wezel) { return Indeks(wezel, RolaObrazu); }
int ObrazWybranyWezla(const QTreeWidgetItem* wezel) { return Indeks(wezel, RolaObrazuWybranego); }
int ObrazStanuWezla(const QTreeWidgetItem* wezel) { return Indeks(wezel, RolaObrazuStanu); }

void KopiujIkonyDrzewa(QTreeWidget* zrodlo, QTreeWidget* cel, const std::function<int(int)>& zamiana)
{
    // Negative indices stand for no image and bypass zamiana; with an empty zamiana the indices
    // are copied as they are.
    const auto zmien = [&](int indeks) { return zamiana && indeks >= 0 ? zamiana(indeks) : indeks; };
    QTreeWidgetItemIterator z(zrodlo);
    // Nodes are paired by their order in the walk and not by id, so both trees need the same
    // shape; the walk ends with the shorter one.
    for (QTreeWidgetItemIterator c(cel); *z && *c; ++z, ++c)
        UstawObrazyWezla(*c, zmien(ObrazWezla(*z)), zmien(ObrazWybranyWezla(*z)), zmien(ObrazStanuWezla(*z)));
}

QList<QIcon> ObrazyStanowGalezi(const QList<QColor>& kolory)
{
    QList<QIcon> obrazy;
    for (const QColor& kolor : kolory) {
        QPixmap obraz(16, 16);
        obraz.fill(Qt::transparent);
        QPainter p(&obraz);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(kolor);
        p.setPen(kolor.darker(140));
        p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
        obrazy.append(QIcon(obraz));
    }
    return obrazy;
}

ObrazyDrzewaDelegate::ObrazyDrzewaDelegate(QList<QIcon> obrazy, QList<QIcon> obrazyStanu, QObject* rodzic)
    : QStyledItemDelegate(rodzic)
    , obrazy(std::move(obrazy))
    , obrazyStanu(std::move(obrazyStanu))
{
}

QIcon ObrazyDrzewaDelegate::Obraz(const QModelIndex& indeks, bool wybrany) const
{
    // QList::value gives a null icon for -1 or another index out of range, and initStyleOption
    // then leaves the options as the base class set them.
    return obrazy.value(Indeks(indeks, wybrany ? RolaObrazuWybranego : RolaObrazu));
}

QIcon ObrazyDrzewaDelegate::ObrazStanu(const QModelIndex& indeks) const
{
    return obrazyStanu.value(Indeks(indeks, RolaObrazuStanu));
}

void ObrazyDrzewaDelegate::initStyleOption(QStyleOptionViewItem* opcje, const QModelIndex& indeks) const
{
    QStyledItemDelegate::initStyleOption(opcje, indeks);
    const QIcon obraz = Obraz(indeks, opcje->state.testFlag(QStyle::State_Selected));
    if (obraz.isNull())
        return;
    opcje->icon = obraz;
    opcje->features |= QStyleOptionViewItem::HasDecoration;
}

QRect ObrazyDrzewaDelegate::MiejsceStanu(const QStyleOptionViewItem& opcje) const
{
    // The state image is a square at the left edge, centred vertically: in a row 20 high with a
    // side of 16, it starts (20 - 16) / 2 = 2 below the top.
    const int bok = opcje.decorationSize.height();
    return QRect(opcje.rect.left(), opcje.rect.top() + (opcje.rect.height() - bok) / 2, bok, bok);
}

void ObrazyDrzewaDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const
{
    const QIcon stan = ObrazStanu(indeks);
    if (stan.isNull()) {
        QStyledItemDelegate::paint(painter, opcje, indeks);
        return;
    }
    const QRect miejsce = MiejsceStanu(opcje);
    stan.paint(painter, miejsce);
    QStyleOptionViewItem reszta = opcje;
    // QRect::right is the last column inside the rectangle, hence the 1: a state image at 0 with a
    // side of 16 ends at 15, and the rest of the item starts at 16.
    reszta.rect.setLeft(miejsce.right() + 1);
    QStyledItemDelegate::paint(painter, reszta, indeks);
}

QSize ObrazyDrzewaDelegate::sizeHint(const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const
{
    QSize rozmiar = QStyledItemDelegate::sizeHint(opcje, indeks);
    // Makes room for the state image that paint puts before the item, counting on a square
    // decoration size.
    if (!ObrazStanu(indeks).isNull())
        rozmiar.rwidth() += opcje.decorationSize.width();
    return rozmiar;
}
