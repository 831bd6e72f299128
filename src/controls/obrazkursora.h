#pragma once
// Pictures of the program's two zoom cursors, "PLUS" and "MINUS": a
// magnifying glass with a plus or a minus in it, 32 x 32 with a transparent
// background; the hot spot is the centre of the glass.

#include <QImage>
#include <QPoint>

QImage ObrazKursoraLupy(bool plus);
QPoint GoracyPunktLupy();
