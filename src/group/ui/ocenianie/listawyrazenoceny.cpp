/*
 * Holds the phrases of an assessment as selectable rows, leaving the drawing to the shared
 * RysownikWyrazen and giving it only the rule for the background colour. Wypelnij keeps rows and
 * `pozycje` in step, so the positions from Wybrane index both. A left click or a typed character
 * ends in Kliknieto once Qt has handled the event, while a right click leaves the choice alone and
 * asks for a menu instead.
 */
#include "group/ui/ocenianie/listawyrazenoceny.h"

#include "core/program/srodowisko.h"
#include "core/ui/okno/tmainform.h"
#include "core/ui/wspolne/rysownikwyrazen.h"
#include "core/xml/dokument.h"
#include "group/ocenianie/ocenianie.h"
#include "group/ocenianie/wyniki.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {

constexpr int RolaPunktow = Qt::UserRole;

} // namespace

ListaWyrazenOceny::ListaWyrazenOceny(const WczytanaSkala& skala, QWidget* rodzic)
    : QListWidget(rodzic)
{
    setSelectionMode(QAbstractItemView::MultiSelection);
    setUniformItemSizes(true);
    setMouseTracking(true);
    // Unselected lines on the colour of their degree, while the main
    // window's switch has them coloured.
    setItemDelegate(new RysownikWyrazen(
        RolaPunktow,
        [&skala](int punkty) -> std::optional<QColor> {
            // No colour for a scale of fewer than two degrees or with the switch off. Both are
            // read at each call and not when the list is made; the scale is captured by reference
            // and must outlive the list.
            if (skala.LiczbaStopni < 2 || !Program().KolorujWyrazenia)
                return std::nullopt;
            return KolorStopnia(StopienSkali(punkty, skala.StopnieSkali), skala.LiczbaStopni);
        },
        Qt::AlignTop, this));
}

void ListaWyrazenOceny::Wypelnij(const WyrazeniaOceny& wyrazenia)
{
    // The old rows go first, since new ones are appended; without this the row numbers would run
    // ahead of the positions in `pozycje`.
    Wyczysc();
    pozycje = wyrazenia.pozycje;
    for (int i = 0; i < pozycje.Liczba(); ++i) {
        auto* element = new QListWidgetItem(pozycje.Tekst(i), this);
        element->setData(RolaPunktow, pozycje.Info(i)->Wartosc);
    }
    // The positions count from the first row just added and must lie within them, as item()
    // returns null beyond the end.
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
    // The rows are asked one by one because selectedItems() promises no order.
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
        // The signal follows the move of the current row, so a listener can take the phrase from
        // it. Below the last row the index is invalid and no menu is asked for.
        if (indeks.isValid())
            emit MenuWyrazenia(zdarzenie->globalPosition().toPoint());
        return;
    }
    QListWidget::mousePressEvent(zdarzenie);
}

void ListaWyrazenOceny::mouseReleaseEvent(QMouseEvent* zdarzenie)
{
    // Qt handles the release first, so that the selection is settled when Kliknieto goes out.
    QListWidget::mouseReleaseEvent(zdarzenie);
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
    // The test is on the typed text: keys without any, such as the arrows, and control characters
    // such as Enter stay silent.
    if (!zdarzenie->text().isEmpty() && zdarzenie->text().at(0).isPrint())
        emit Kliknieto();
}
