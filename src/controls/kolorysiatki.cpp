/*
 * Turns stored or computed values into the colours of the grids and paints their basic pieces:
 * bevelled bars, clipped cell texts and header cells. Percentages and distribution parts all pass
 * through one clamped ramp, so a colour means the same level in every grid that uses it. The
 * shades work channel by channel in whole numbers and drop the alpha of the colour they are given.
 * The painting functions keep no state of their own and draw with whatever font the painter
 * carries.
 */
#include "controls/kolorysiatki.h"

#include "core/wspolne/liczby.h"
#include "core/wspolne/rampakolorow.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <algorithm>

QColor KolorZapisany(quint32 wartosc)
{
    return QColor(int(wartosc & 0xFF), int((wartosc >> 8) & 0xFF), int((wartosc >> 16) & 0xFF));
}

QColor KolorProcentuSiatki(int procent) { return KolorRampy(std::clamp(procent, 0, 100), 0.3); }

// The last part gets exactly 100: with n = 4 the parts give 0, 33, 66 and 100. Fewer than two
// parts give 0, which also avoids dividing by zero.
QColor KolorCzesci(int j, int n) { return KolorProcentuSiatki(n < 2 ? 0 : j * 100 / (n - 1)); }

QColor CiemniejszyKolor(const QColor& k)
{
    return QColor(k.red() * 2 / 3, k.green() * 2 / 3, k.blue() * 2 / 3);
}

QColor JasniejszyKolor(const QColor& k)
{
    // Halving rounds down, so 0 becomes 127, 68 becomes 161 and 255 stays 255; the sum can't pass
    // 255.
    auto jasniej = [](int c) { return c + 127 - c / 2; };
    return QColor(jasniej(k.red()), jasniej(k.green()), jasniej(k.blue()));
}

QColor PrzygaszonyKolor(const QColor& k)
{
    return QColor(k.red() * 4 / 5, k.green() * 4 / 5, k.blue() * 4 / 5);
}

QColor MieszajKolory(const QColor& k1, const QColor& k2, int procent)
{
    auto mieszaj = [procent](int c1, int c2) {
        // A percentage outside 0..100 runs past either colour, and QColor takes only channels from
        // 0 to 255.
        return std::clamp(ZaokraglijDoParzystej(c1 + procent * (c2 - c1) / 100.0), 0, 255);
    };
    return QColor(
        mieszaj(k1.red(), k2.red()), mieszaj(k1.green(), k2.green()), mieszaj(k1.blue(), k2.blue()));
}

void RysujSlupekZFaza(QPainter& p, const QRect& slupek, const QColor& kolor, KrawedzieFazy krawedzie)
{
    if (slupek.width() <= 0 || slupek.height() <= 0)
        return;
    p.fillRect(slupek, kolor);
    const QColor jasny = JasniejszyKolor(kolor);
    const QColor ciemny = CiemniejszyKolor(kolor);
    // The edges lie one point outside the fill. The top and bottom lines
    // reach over the corners only where a side edge is drawn, so that the
    // parts of a stacked bar join without a seam.
    const int l = slupek.left() - 1, t = slupek.top() - 1;
    const int r = slupek.left() + slupek.width(), b = slupek.top() + slupek.height();
    const int od = krawedzie.lewa ? l : slupek.left();
    // QRect built from two points includes both, so without a right edge the line must stop at r -
    // 1, the last filled column.
    const int doX = krawedzie.prawa ? r : r - 1;
    if (krawedzie.gora)
        p.fillRect(QRect(QPoint(od, t), QPoint(doX, t)), jasny);
    if (krawedzie.lewa)
        p.fillRect(QRect(QPoint(l, t + 1), QPoint(l, b - 1)), jasny);
    if (krawedzie.dol)
        p.fillRect(QRect(QPoint(od, b), QPoint(doX, b)), ciemny);
    if (krawedzie.prawa)
        p.fillRect(QRect(QPoint(r, t + 1), QPoint(r, b - 1)), ciemny);
}

void RysujTekstKomorki(QPainter& p, const QRect& komorka, const QString& tekst, const QColor& kolor)
{
    p.save();
    p.setClipRect(komorka, Qt::IntersectClip);
    p.setPen(kolor);
    const QFontMetrics fm(p.font());
    // drawText at a point takes the baseline, so the ascent is added to put the top of the text 2
    // below the cell's top.
    p.drawText(QPoint(komorka.left() + 2, komorka.top() + 2 + fm.ascent()), tekst);
    p.restore();
}

void RysujNaglowekSiatki(
    QPainter& p, const QRect& komorka, const QString& tekst, bool wyrozniona, const QPalette& paleta)
{
    const QColor staly = paleta.color(QPalette::Button);
    p.fillRect(komorka, wyrozniona ? JasniejszyKolor(staly) : staly);
    RysujTekstKomorki(p, komorka, tekst, paleta.color(QPalette::ButtonText));
}
