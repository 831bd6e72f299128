/*
 * Works out a global point at the button's lower edge and opens the menu there with popup, which
 * returns without waiting for a choice.
 */
#include "core/ui/wspolne/menuprzycisku.h"

#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QWidget>

void OtworzMenuPrzycisku(QWidget* przycisk, QMenu* menu)
{
    const QRect prostokat = przycisk->rect();
    QPoint punkt = przycisk->mapToGlobal(prostokat.bottomLeft());
    const QPoint prawy = przycisk->mapToGlobal(prostokat.bottomRight());
    const QScreen* ekran = przycisk->screen() ? przycisk->screen() : QGuiApplication::primaryScreen();
    if (ekran && prawy.x() + 100 >= ekran->geometry().width())
        punkt = prawy;
    menu->popup(punkt);
}
