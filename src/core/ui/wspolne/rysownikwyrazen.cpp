/*
 * Paints the lines directly instead of leaving them to the style: the points read through the
 * role, together with the selection, choose the fill and the pen, and then the background and the
 * text are drawn. The base class supplies the width of the size hint.
 */
#include "core/ui/wspolne/rysownikwyrazen.h"

#include <QPainter>
#include <QWidget>

namespace {

constexpr int OdstepTekstu = 10;

} // namespace

RysownikWyrazen::RysownikWyrazen(int rolaPunktow, Tlo tlo, Qt::Alignment wyrownanie, QObject* rodzic)
    : QStyledItemDelegate(rodzic)
    , rolaPunktow(rolaPunktow)
    , tlo(std::move(tlo))
    , wyrownanie(wyrownanie)
{
}

void RysownikWyrazen::paint(QPainter* p, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const
{
    const bool wybrany = opcje.state & QStyle::State_Selected;
    const QPalette& paleta = opcje.palette;
    const int punkty = indeks.data(rolaPunktow).toInt();
    QColor wypelnienie = paleta.color(wybrany ? QPalette::Highlight : QPalette::Base);
    // Without a function, or when it gives no colour for these points, the palette's base colour
    // stays.
    if (!wybrany && tlo)
        wypelnienie = tlo(punkty).value_or(wypelnienie);
    QColor pioro = paleta.color(wybrany ? QPalette::HighlightedText : QPalette::Text);
    if (punkty == -1)
        pioro = wybrany ? QColor(Qt::red) : QColor(Qt::blue);
    p->fillRect(opcje.rect, wypelnienie);
    p->setPen(pioro);
    p->drawText(opcje.rect.adjusted(OdstepTekstu, 0, 0, 0), int(wyrownanie) | Qt::TextSingleLine,
        indeks.data(Qt::DisplayRole).toString());
}

QSize RysownikWyrazen::sizeHint(const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const
{
    // Whole-number arithmetic rounds down: 144 dpi gives 144 * 15 / 96 = 22. Without a widget the
    // height is 15.
    const int wysokosc = opcje.widget ? opcje.widget->logicalDpiY() * 15 / 96 : 15;
    return { QStyledItemDelegate::sizeHint(opcje, indeks).width(), wysokosc };
}
