#include "controls/ui/kursory.h"

#include "controls/obrazkursora.h"

#include <QCursor>
#include <QPixmap>

namespace {
QCursor Lupa(bool plus)
{
    const QPoint punkt = GoracyPunktLupy();
    return QCursor(QPixmap::fromImage(ObrazKursoraLupy(plus)), punkt.x(), punkt.y());
}
} // namespace

// Made on first use and kept to the end of the process: a pixmap must not
// outlive the application object, which static destruction would do.
const QCursor& KursorPlus()
{
    static const QCursor* kursor = new QCursor(Lupa(true));
    return *kursor;
}

const QCursor& KursorMinus()
{
    static const QCursor* kursor = new QCursor(Lupa(false));
    return *kursor;
}
