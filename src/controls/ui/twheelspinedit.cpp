#include "controls/ui/twheelspinedit.h"

#include <QWheelEvent>

TWheelSpinEdit::TWheelSpinEdit(QWidget* rodzic)
    : QSpinBox(rodzic)
{
}

void TWheelSpinEdit::wheelEvent(QWheelEvent* e)
{
    // Not passed on to the spin box, so the value stays; the event goes on
    // to the parent (a scrolling form scrolls).
    e->ignore();
    Q_EMIT OnMouseWheel(e);
}
