/*
 * Paints a round face at 32 x 32 and averages it down to 16 x 16. The rim's points and greys come
 * from one table, filled on first use and shared by the accessors and the drawing. Disc, rim, eyes
 * and mouth are painted in that order, as later parts cover earlier ones.
 */
#include "controls/twarz.h"

#include "controls/kolorysiatki.h"
#include "core/wspolne/liczby.h"

#include <QPainter>
#include <QPolygon>
#include <cmath>
#include <numbers>

namespace {

double Stopnie(double kat) { return kat * std::numbers::pi / 180.0; }

// Entry 0 of the arrays is never set, so indexes must stay within 1..18. Points lie 20 degrees
// apart, and the greys run from 50 at segment 4 to 200 at segment 13.
struct Tablice {
    int cien[19];
    QPoint obrzeze13[19];
    QPoint obrzeze14[19];
    Tablice()
    {
        for (int i = 1; i <= 18; ++i) {
            const double s = std::sin(Stopnie(i * 10 + 142.5));
            cien[i] = ZaokraglijDoParzystej(s * s * 150 + 50);
            const double c = std::cos(Stopnie(i * 20)), z = std::sin(Stopnie(i * 20));
            obrzeze13[i] = QPoint(ZaokraglijDoParzystej(c * 13) + 16, ZaokraglijDoParzystej(z * 13) + 16);
            obrzeze14[i] = QPoint(ZaokraglijDoParzystej(c * 14) + 16, ZaokraglijDoParzystej(z * 14) + 16);
        }
    }
};

// Computed once, on first use.
const Tablice& TabliceTwarzy()
{
    static const Tablice t;
    return t;
}

// The start must equal point 18, at 360 degrees, for the rim to close: (29, 16) at radius 13 and
// (30, 16) at 14.
void Obrzeze(QPainter& p, const QPoint& start, const QPoint* punkty, const QColor& kolor, int udzial)
{
    const Tablice& t = TabliceTwarzy();
    QPoint poprzedni = start;
    for (int i = 1; i <= 18; ++i) {
        const int szary = t.cien[i];
        p.setPen(QPen(MieszajKolory(kolor, QColor(szary, szary, szary), udzial), 2, Qt::SolidLine,
            Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(poprzedni, punkty[i]);
        poprzedni = punkty[i];
    }
}

} // namespace

int CienObrzeza(int i) { return TabliceTwarzy().cien[i]; }

// Any radius other than 13 gives the points at 14.
QPoint PunktObrzeza(int i, int promien)
{
    return promien == 13 ? TabliceTwarzy().obrzeze13[i] : TabliceTwarzy().obrzeze14[i];
}

// Division truncates towards zero, so the mouth is straight from 29 to 51.
int WygiecieUst(int v) { return (v - 40) / 12; }

QImage TwarzPodwojna(int v, const QColor& kolor, const QColor& tlo)
{
    QImage obraz(32, 32, QImage::Format_RGB32);
    obraz.fill(tlo);
    QPainter p(&obraz);
    p.setPen(kolor);
    p.setBrush(kolor);
    p.drawEllipse(QRect(QPoint(2, 2), QPoint(29, 29)));

    const Tablice& t = TabliceTwarzy();
    Obrzeze(p, QPoint(29, 16), t.obrzeze13, kolor, 30);
    Obrzeze(p, QPoint(30, 16), t.obrzeze14, kolor, 50);

    const QColor ciemny(51, 51, 51);
    // The eyes move closer together by one point each at 45 and again at 90.
    const int e = v / 45;
    p.fillRect(QRect(QPoint(11 + e, 11), QPoint(13 + e, 13)), ciemny);
    p.fillRect(QRect(QPoint(21 - e, 11), QPoint(23 - e, 13)), ciemny);

    const int c = WygiecieUst(v);
    // Half the bend is taken off the height to keep the mouth centred near 21. At v = 100, c = 5
    // and h = 2 put the corners at 19 and the middle at 24; at 0 they lie at 22 and 19.
    const int h = c / 2;
    QPolygon usta;
    usta << QPoint(23, 21 - h);
    for (int i = 1; i <= 6; ++i)
        usta << QPoint(ZaokraglijDoParzystej(std::cos(Stopnie(i * 30)) * 7) + 16,
            ZaokraglijDoParzystej(std::sin(Stopnie(i * 30)) * c) + 21 - h);
    p.setPen(QPen(ciemny, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(usta);
    return obraz;
}

QImage Twarz(int v, const QColor& kolor, const QColor& tlo)
{
    const QImage duza = TwarzPodwojna(v, kolor, tlo);
    QImage mala(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Each small pixel is the mean of a 2 x 2 block, channel by channel.
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const QRgb k = duza.pixel(2 * x + dx, 2 * y + dy);
                    r += qRed(k);
                    g += qGreen(k);
                    b += qBlue(k);
                }
            mala.setPixel(x, y, qRgb(r / 4, g / 4, b / 4));
        }
    return mala;
}
