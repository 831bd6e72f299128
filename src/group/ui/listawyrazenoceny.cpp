/*
 * Shows the phrases of an assessment in a list where several can be selected, and draws the rows
 * through its own delegate. Wypelnij fills the widget and `pozycje` together, so row i and entry i
 * are the same phrase, and Wybrane gives the choice back as such positions. The mouse and key
 * handlers let Qt update the selection first and emit Kliknieto afterwards, so a listener already
 * reads the new choice.
 */
#include "group/ui/listawyrazenoceny.h"

#include "core/program/srodowisko.h"
#include "core/ui/okno/tmainform.h"
#include "core/xml/dokument.h"
#include "group/ocenianie.h"
#include "group/wyniki.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int RolaPunktow = Qt::UserRole;
constexpr int OdstepTekstu = 10;

// Draws one row: background, then text. The scale is held by reference and read at each painting,
// so it must outlive the list, and a newly loaded scale shows at the next repaint.
class RysownikWyrazenOceny : public QStyledItemDelegate {
public:
    RysownikWyrazenOceny(const WczytanaSkala& skala, QObject* rodzic)
        : QStyledItemDelegate(rodzic)
        , skala(skala)
    {
    }

    void paint(QPainter* p, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override
    {
        const bool wybrany = opcje.state & QStyle::State_Selected;
        const QPalette& paleta = opcje.palette;
        const int punkty = indeks.data(RolaPunktow).toInt();
        QColor tlo = paleta.color(wybrany ? QPalette::Highlight : QPalette::Base);
        // Selected rows keep the highlight colour. The others take the colour of their degree when
        // the scale has at least two and the switch is on; if KolorStopnia gives none, the
        // palette's base colour stays.
        if (!wybrany && skala.LiczbaStopni > 1 && Program().KolorujWyrazenia)
            tlo = KolorStopnia(StopienSkali(punkty, skala.StopnieSkali), skala.LiczbaStopni).value_or(tlo);
        p->fillRect(opcje.rect, tlo);
        QColor pioro = paleta.color(wybrany ? QPalette::HighlightedText : QPalette::Text);
        // Points of -1 change only the text colour, whatever background was chosen above.
        if (punkty == -1)
            pioro = wybrany ? QColor(Qt::red) : QColor(Qt::blue);
        p->setPen(pioro);
        p->drawText(opcje.rect.adjusted(OdstepTekstu, 0, 0, 0), Qt::AlignTop | Qt::TextSingleLine,
            indeks.data(Qt::DisplayRole).toString());
    }

    QSize sizeHint(const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override
    {
        // Height of 15 pixels at 96 dpi, scaled to the screen: 144 dpi gives 2160 / 96, cut to 22.
        // Multiplying first matters, as 15 / 96 in integers would be 0.
        const int wysokosc = opcje.widget ? opcje.widget->logicalDpiY() * 15 / 96 : 15;
        return { QStyledItemDelegate::sizeHint(opcje, indeks).width(), wysokosc };
    }

private:
    const WczytanaSkala& skala;
};

} // namespace

ListaWyrazenOceny::ListaWyrazenOceny(const WczytanaSkala& skala, QWidget* rodzic)
    : QListWidget(rodzic)
{
    setSelectionMode(QAbstractItemView::MultiSelection);
    setUniformItemSizes(true);
    // Without tracking, move events would come only while a button is held, and mouseMoveEvent
    // could not offer the hint for a pointer merely passing over.
    setMouseTracking(true);
    // A view does not own its delegate; the list is given as parent so that it is deleted with it.
    setItemDelegate(new RysownikWyrazenOceny(skala, this));
}

void ListaWyrazenOceny::Wypelnij(const WyrazeniaOceny& wyrazenia)
{
    Wyczysc();
    pozycje = wyrazenia.pozycje;
    for (int i = 0; i < pozycje.Liczba(); ++i) {
        auto* element = new QListWidgetItem(pozycje.Tekst(i), this);
        element->setData(RolaPunktow, pozycje.Info(i)->Wartosc);
    }
    // Selecting waits until every row exists, because the positions refer to the finished list and
    // item() gives null for a row not there yet.
    for (int i : wyrazenia.wybrane)
        item(i)->setSelected(true);
}

void ListaWyrazenOceny::Wyczysc()
{
    clear();
    pozycje.Wyczysc();
}

QList<int> ListaWyrazenOceny::Wybrane() const
{
    QList<int> wybrane;
    for (int i = 0; i < count(); ++i)
        if (item(i)->isSelected())
            wybrane.append(i);
    return wybrane;
}

void ListaWyrazenOceny::mousePressEvent(QMouseEvent* zdarzenie)
{
    // The right button only moves the focus mark; it toggles nothing.
    if (zdarzenie->button() == Qt::RightButton) {
        const QModelIndex indeks = indexAt(zdarzenie->position().toPoint());
        selectionModel()->setCurrentIndex(indeks, QItemSelectionModel::NoUpdate);
        return;
    }
    QListWidget::mousePressEvent(zdarzenie);
}

void ListaWyrazenOceny::mouseReleaseEvent(QMouseEvent* zdarzenie)
{
    QListWidget::mouseReleaseEvent(zdarzenie);
    // A release over the empty space below the rows signals nothing.
    if (zdarzenie->button() == Qt::LeftButton && itemAt(zdarzenie->position().toPoint()))
        emit Kliknieto();
}

void ListaWyrazenOceny::mouseMoveEvent(QMouseEvent* zdarzenie)
{
    const QPoint punkt = zdarzenie->position().toPoint();
    TMainFORM::HintDlugiegoTekstu(this, window(), 2, punkt.x(), punkt.y());
    // Dragging over the entries would toggle each of them.
    if (zdarzenie->buttons() == Qt::NoButton)
        QListWidget::mouseMoveEvent(zdarzenie);
}

void ListaWyrazenOceny::keyPressEvent(QKeyEvent* zdarzenie)
{
    QListWidget::keyPressEvent(zdarzenie);
    // Arrow keys carry no text and Enter carries a control character, so neither signals. The
    // space counts as printable and does, as does a letter that changes no selection.
    if (!zdarzenie->text().isEmpty() && zdarzenie->text().at(0).isPrint())
        emit Kliknieto();
}
