/*
 * Picks a ramp colour from the square root of the percentage's distance from 100, then mixes it
 * with white.
 */
#include "core/wspolne/rampakolorow.h"

#include "core/wspolne/liczby.h"

#include <cmath>
#include <cstdlib>

namespace {

int Rozjasnij(int kanal, double udzial) { return 255 - ZaokraglijDoParzystej((255 - kanal) * udzial); }

} // namespace

QColor KolorRampy(int a, double udzialBarwy)
{
    const int t = ZaokraglijDoParzystej(std::sqrt(std::abs(100 - a) / 100.0) * 100);
    // For a = 75, t is 50 and w is 637, so r = 125, g = 255 and b = 0.
    const int w = 255 + 765 * t / 100;
    int r = 0, g = 255, b = 255;
    if (w <= 255) {
        // cyan
    } else if (w <= 511) {
        b = 255 - (w - 256);
    } else if (w <= 767) {
        r = w - 512;
        b = 0;
    } else {
        r = 255;
        g = 255 - (w - 768);
        b = 0;
    }
    return QColor(Rozjasnij(r, udzialBarwy), Rozjasnij(g, udzialBarwy), Rozjasnij(b, udzialBarwy));
}
