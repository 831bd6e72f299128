/*
 * Draws two small figures in code and offers them as a two-entry combo. The entry order carries
 * the meaning: index 0 is meski, index 1 is not, and UtworzPolePlci, UstawPlec and WybranyMeski
 * must agree on it.
 */
#include "core/ui/slowniki/poleplci.h"

#include <QComboBox>
#include <QPainter>
#include <QPainterPath>

namespace {

// The shapes below are drawn for this size, the legs ending at 10.5 + 5.5 = 16, so changing it
// alone would crop them or leave a margin.
constexpr int rozmiar = 16;

QPixmap NarysujPostac(bool meski)
{
    QPixmap obrazek(rozmiar, rozmiar);
    obrazek.fill(Qt::transparent);
    QPainter p(&obrazek);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor kolor = meski ? QColor(0x1f, 0x5f, 0xbf) : QColor(0xc8, 0x2a, 0x6e);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf1, 0xc2, 0x9a));
    p.drawEllipse(QRectF(5.5, 0.5, 5, 5)); // head
    p.setBrush(kolor);
    if (meski) {
        p.drawRoundedRect(QRectF(4.5, 6, 7, 5), 1.5, 1.5); // coat
        p.drawRect(QRectF(5, 10.5, 2.5, 5.5)); // trousers
        p.drawRect(QRectF(8.5, 10.5, 2.5, 5.5));
    } else {
        QPainterPath suknia;
        suknia.moveTo(6, 6);
        suknia.lineTo(10, 6);
        suknia.lineTo(13, 13.5);
        suknia.lineTo(3, 13.5);
        suknia.closeSubpath();
        p.drawPath(suknia);
        p.setBrush(QColor(0xf1, 0xc2, 0x9a));
        p.drawRect(QRectF(6, 13.5, 1.5, 2.5)); // legs
        p.drawRect(QRectF(8.5, 13.5, 1.5, 2.5));
    }
    return obrazek;
}

} // namespace

QPixmap ObrazekPlci(bool meski)
{
    // Each picture is drawn once, at the first call, which must come after the application object
    // exists, as QPixmap needs it.
    static const QPixmap meski_ = NarysujPostac(true);
    static const QPixmap zenski = NarysujPostac(false);
    return meski ? meski_ : zenski;
}

QComboBox* UtworzPolePlci(QWidget* rodzic)
{
    auto* pole = new QComboBox(rodzic);
    pole->setObjectName(QStringLiteral("PlecCB"));
    pole->addItem(QIcon(ObrazekPlci(true)), QStringLiteral("M"));
    pole->addItem(QIcon(ObrazekPlci(false)), QStringLiteral("K"));
    pole->setIconSize(QSize(rozmiar, rozmiar));
    return pole;
}

void UstawPlec(QComboBox* pole, bool meski) { pole->setCurrentIndex(meski ? 0 : 1); }

// A combo with nothing selected has index -1 and so gives false, like the second entry.
bool WybranyMeski(const QComboBox* pole) { return pole->currentIndex() == 0; }
