/*
 * Stacks the sheets of a StronyWydruku in one fixed-size widget and paints those that touch the
 * exposed area. Odswiez works out the rectangles in miejsca from the page sizes and the zoom, and
 * paintEvent relies on them, so a new layout needs Odswiez before the next paint. The
 * StronyWydruku is held by reference and must outlive the widget.
 */
#include "core/ui/wydruk/arkuszepodgladu.h"

#include "core/ui/wydruk/stronywydruku.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr int odstep = 10;
constexpr int ramkaGorna = 1;
constexpr int ramkaDolna = 4;

} // namespace

ArkuszePodgladu::ArkuszePodgladu(const StronyWydruku& strony, QWidget* parent)
    : QWidget(parent)
    , strony(strony)
{
    setBackgroundRole(QPalette::Dark);
    setAutoFillBackground(true);
    Odswiez();
}

void ArkuszePodgladu::UstawZoom(int procent)
{
    zoom = procent;
    Odswiez();
}

QSizeF ArkuszePodgladu::RozmiarNaEkranie(int nr) const
{
    // Points are 1/72 inch: at 96 dpi and zoom 100, a width of 595 points gives about 793 pixels.
    const QSizeF punkty = strony.RozmiarArkusza(nr);
    return QSizeF(punkty.width() / 72.0 * logicalDpiX(), punkty.height() / 72.0 * logicalDpiY()) * zoom
        / 100.0;
}

void ArkuszePodgladu::Odswiez()
{
    miejsca.clear();
    qreal szerokosc = 0;
    for (int i = 0; i < strony.LiczbaStron(); ++i)
        szerokosc = std::max(szerokosc, RozmiarNaEkranie(i).width());
    qreal y = odstep;
    for (int i = 0; i < strony.LiczbaStron(); ++i) {
        const QSizeF r = RozmiarNaEkranie(i);
        // A sheet narrower than the widest one is centred on it.
        miejsca << QRectF(QPointF(odstep + ramkaGorna + (szerokosc - r.width()) / 2, y + ramkaGorna), r);
        y += ramkaGorna + r.height() + ramkaDolna + odstep;
    }
    setFixedSize(QSizeF(szerokosc + 2 * odstep + ramkaGorna, std::max<qreal>(y, odstep)).toSize());
    update();
}

// A number out of range gives an empty rectangle.
QRectF ArkuszePodgladu::MiejsceArkusza(int nr) const { return miejsca.value(nr); }

void ArkuszePodgladu::paintEvent(QPaintEvent* zdarzenie)
{
    QPainter p(this);
    const QRectF widoczne = zdarzenie->rect();
    const qreal gestosc = devicePixelRatioF();
    for (int i = 0; i < miejsca.size(); ++i) {
        const QRectF& a = miejsca.at(i);
        const QRectF zRamka = a.adjusted(-ramkaGorna, -ramkaGorna, 0, ramkaDolna);
        if (!zRamka.intersects(widoczne))
            continue;
        p.fillRect(zRamka, Qt::black);
        p.fillRect(a, Qt::white);
        strony.MalujArkusz(p, i, a, widoczne, gestosc);
    }
}
