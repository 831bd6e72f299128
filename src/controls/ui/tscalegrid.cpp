/*
 * Paints one-column rows through a delegate that passes each cell's text to rysownik, and pairs
 * the rows with the shown nodes of an optional tree view. A hint starts from a mouse move over the
 * grid or from PodpowiedzWiersza, which takes a height in the tree; both go through
 * TekstPodpowiedzi, which also moves the tree's current node. The pairing is by position and is
 * walked afresh each time, so rows must be kept in the order of the shown nodes.
 */
#include "controls/ui/tscalegrid.h"

#include "core/ui/wspolne/podpowiedziokna.h"
#include "core/wspolne/podpowiedzi.h"

#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeView>

class RysownikWierszy final : public QStyledItemDelegate {
public:
    explicit RysownikWierszy(TScaleGrid* siatka)
        : QStyledItemDelegate(siatka)
        , siatka(siatka)
    {
    }

    void paint(QPainter* p, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override
    {
        p->save();
        p->setFont(siatka->font());
        siatka->rysownik.RysujWiersz(*p, siatka->WierszIndeksu(indeks), opcje.rect, indeks.data().toString(),
            siatka->DefaultRowHeight());
        p->restore();
    }

private:
    TScaleGrid* siatka;
};

TScaleGrid::TScaleGrid(QWidget* rodzic)
    : TSiatka(false, rodzic)
{
    setItemDelegate(new RysownikWierszy(this));
    SetDefaultRowHeight(15);
    SetDefaultColWidth(200);
    SetColCount(1);
    SetRowCount(1);
    SetCell(0, 0, QStringLiteral("0|0|"));
    setFocusPolicy(Qt::NoFocus);
}

TScale* TScaleGrid::DodajSkale(const QString& klucz)
{
    // update() merely queues a paint event, so the repaint comes after the scale has been added
    // although it is requested first.
    viewport()->update();
    return rysownik.Scales.DodajSkale(klucz);
}

void TScaleGrid::SetDefaultScaleIdx(int indeks)
{
    rysownik.DefaultScaleIdx = indeks;
    viewport()->update();
}

void TScaleGrid::SetBar2Color(const QColor& kolor)
{
    rysownik.UstawBar2Color(kolor);
    viewport()->update();
}

void TScaleGrid::SetTreeView(QTreeView* d) { drzewo = d; }

QImage TScaleGrid::BitmapaWiersza(int wiersz, const QRect& prostokat, const QString& tekst) const
{
    return rysownik.BitmapaWiersza(wiersz, prostokat, tekst, font());
}

QImage TScaleGrid::BitmapaPasmaSkali(int pasmo, int skala, const QRect& prostokat) const
{
    return rysownik.BitmapaPasmaSkali(pasmo, skala, prostokat);
}

void TScaleGrid::mousePressEvent(QMouseEvent*) { }
void TScaleGrid::mouseReleaseEvent(QMouseEvent*) { }
void TScaleGrid::mouseDoubleClickEvent(QMouseEvent*) { }

// Walks down from the tree's first node, one shown node per row: row 2 takes two indexBelow steps.
// The walk ends early with an invalid index when the tree shows fewer nodes than there are rows.
QModelIndex TScaleGrid::WezelWiersza(int wiersz) const
{
    if (!drzewo || !drzewo->model())
        return {};
    QModelIndex wezel = drzewo->model()->index(0, 0);
    for (int r = FixedRows(); r < wiersz && wezel.isValid(); ++r)
        wezel = drzewo->indexBelow(wezel);
    return wezel;
}

// The inverse walk: a node with two shown nodes above it is row 2. The caller must have checked
// that drzewo is set.
int TScaleGrid::WierszWezla(const QModelIndex& wezel) const
{
    int wiersz = FixedRows();
    for (QModelIndex w = drzewo->indexAbove(wezel); w.isValid(); w = drzewo->indexAbove(w))
        ++wiersz;
    return wiersz;
}

std::optional<QString> TScaleGrid::TekstPodpowiedzi(int wiersz)
{
    // A null text means no scale and ends here, before the tree is touched; a text that is empty
    // but not null goes on and still selects the node.
    const QString wyniki = rysownik.TekstPodpowiedzi(Cell(0, wiersz));
    if (wyniki.isNull())
        return std::nullopt;
    QString tekst;
    if (drzewo) {
        const QModelIndex wezel = WezelWiersza(wiersz);
        if (wezel.isValid()) {
            drzewo->setCurrentIndex(wezel);
            tekst = wezel.data().toString();
        } else if (drzewo->selectionModel()) {
            // A row past the last shown node has no branch, so the selection is cleared rather
            // than left on another row's node.
            drzewo->selectionModel()->clear();
        }
    }
    if (!tekst.isEmpty() && !wyniki.isEmpty())
        tekst += QLatin1Char('\n');
    return tekst + wyniki;
}

QString TScaleGrid::PodpowiedzWiersza(int przesuniecieX, int y, const QPoint& punktEkranu)
{
    int k = 0, r = 0;
    if (drzewo) {
        // The tree's node at that height names the row, however the two
        // stand beside each other.
        const QModelIndex wezel = drzewo->indexAt(QPoint(20, y));
        if (!wezel.isValid())
            return QString();
        r = WierszWezla(wezel);
        // The tree may show more nodes than the grid has rows.
        if (r >= RowCount())
            return QString();
    } else if (!MouseToCell(QPoint(10, y), k, r)) {
        return QString();
    }
    const std::optional<QString> tekst = TekstPodpowiedzi(r);
    if (!tekst || tekst->isEmpty())
        return QString();
    // Places the hint 8 pixels below the row's lower edge: with top row 3, row 5 and rows of 15,
    // that is (5 - 3 + 1) * 15 + 8 = 53 below punktEkranu.
    const QPoint punkt(
        punktEkranu.x() + przesuniecieX, (r - TopRow() + 1) * DefaultRowHeight() + punktEkranu.y() + 8);
    return PodpowiedzPozycyjna(punkt, *tekst);
}

void TScaleGrid::mouseMoveEvent(QMouseEvent* e)
{
    int k = 0, r = 0;
    const QPoint mysz = e->position().toPoint();
    if ((e->buttons() & (Qt::LeftButton | Qt::RightButton)) || !MouseToCell(mysz, k, r)) {
        WyczyscPodpowiedz();
        return;
    }
    const std::optional<QString> tekst = TekstPodpowiedzi(r);
    if (!tekst)
        return; // a row without a scale leaves the hint as it was
    const QPoint punkt = viewport()->mapToGlobal(QPoint(0, (r - TopRow() + 1) * DefaultRowHeight() + 8));
    const QString podpowiedz = PodpowiedzPozycyjna(punkt, *tekst);
    // The text and the point depend on the row alone, so moves within one row end here and don't
    // show the hint again.
    if (viewport()->toolTip() == podpowiedz)
        return;
    viewport()->setToolTip(podpowiedz);
    PokazPodpowiedzTeraz(viewport());
}

void TScaleGrid::WyczyscPodpowiedz()
{
    if (viewport()->toolTip().isEmpty())
        return;
    viewport()->setToolTip(QString());
    PokazPodpowiedzTeraz(viewport());
}
