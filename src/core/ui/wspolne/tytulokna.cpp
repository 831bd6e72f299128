#include "core/ui/wspolne/tytulokna.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLayout>
#include <QWidget>

namespace {

// The frame's icon, its three buttons and their margins, as window
// managers commonly draw them.
constexpr int ramkaTytulu = 120;

} // namespace

void ZmiescTytul(QWidget* okno)
{
    QFont czcionka = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    czcionka.setBold(true);
    const int tytul = QFontMetrics(czcionka).horizontalAdvance(okno->windowTitle()) + ramkaTytulu;
    const int uklad = okno->layout() ? okno->layout()->minimumSize().width() : 0;
    okno->setMinimumWidth(qMax(tytul, uklad));
}
