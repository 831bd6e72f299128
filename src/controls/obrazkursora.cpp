/*
 * Paints the magnifying glass in layers, handle first, so that the glass covers the handle's inner
 * end and the sign lies on top.
 */
#include "controls/obrazkursora.h"

#include <QPainter>

QPoint GoracyPunktLupy() { return QPoint(12, 12); }

QImage ObrazKursoraLupy(bool plus)
{
    QImage obraz(32, 32, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be cleared before painting.
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    // The handle, white-edged so that it shows on dark cells too.
    p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19, 19), QPointF(28, 28));
    p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19, 19), QPointF(28, 28));
    // The glass.
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
    // The sign.
    p.setRenderHint(QPainter::Antialiasing, false);
    // Both bars are centred on (12, 12), the hot spot: 8..16 along and 11..13 across.
    p.fillRect(QRect(8, 11, 9, 3), Qt::black);
    if (plus)
        p.fillRect(QRect(11, 8, 3, 9), Qt::black);
    return obraz;
}
