/*
 * Merges both menu lists in one pass, after a stable sort of the window menus' positions.
 */
#include "core/program/scalaniemenu.h"

#include <algorithm>
#include <numeric>

QList<MiejsceMenu> ScalMenu(const QList<int>& grupyGlowne, const QList<int>& grupyOkna)
{
    QList<int> okna(grupyOkna.size());
    std::iota(okna.begin(), okna.end(), 0);
    std::stable_sort(
        okna.begin(), okna.end(), [&](int a, int b) { return grupyOkna.at(a) < grupyOkna.at(b); });
    QList<MiejsceMenu> wynik;
    qsizetype o = 0;
    for (int g = 0; g < grupyGlowne.size(); ++g) {
        // Strictly lower, so the main menu wins a tie: main 0, 2 and window 1, 2 give main,
        // window, main, window.
        for (; o < okna.size() && grupyOkna.at(okna.at(o)) < grupyGlowne.at(g); ++o)
            wynik.append({ true, okna.at(o) });
        wynik.append({ false, g });
    }
    for (; o < okna.size(); ++o)
        wynik.append({ true, okna.at(o) });
    return wynik;
}
