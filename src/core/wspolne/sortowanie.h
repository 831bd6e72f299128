#pragma once
// The quicksort every sorted list of the program goes through. Its scheme is
// binding beyond the order it gives: which of two equal keys ends first, and
// where a tracked position moves, depend on it. The pivot is the middle of
// the range; the pivot's position follows the entry it was exchanged with.

#include <QString>

// The case-sensitive comparison of two texts by the Polish rules, whatever
// the system's locale (<0, 0, >0).
int PorownajTeksty(const QString& a, const QString& b);
// The same without regard to letter case.
int PorownajTekstyBezWielkosciLiter(const QString& a, const QString& b);

// Sorts the index range [lewy, prawy]. porownaj(i, j) compares the entries at
// two positions (<0, 0, >0); zamien(i, j) exchanges them in every parallel
// list.
template <class Porownaj, class Zamien>
void SortujSzybko(int lewy, int prawy, Porownaj&& porownaj, Zamien&& zamien)
{
    if (lewy >= prawy)
        return;
    int i;
    do {
        i = lewy;
        int j = prawy;
        int p = (lewy + prawy) / 2;
        do {
            while (porownaj(i, p) < 0)
                ++i;
            while (porownaj(j, p) > 0)
                --j;
            if (i <= j) {
                if (i != j)
                    zamien(i, j);
                if (p == i)
                    p = j;
                else if (p == j)
                    p = i;
                ++i;
                --j;
            }
        } while (i <= j);
        if (lewy < j)
            SortujSzybko(lewy, j, porownaj, zamien);
        lewy = i;
    } while (i < prawy);
}
