/*
 * Sorts, measures and paints the statistics grid, whose columns each have a kind, a digit that
 * decides how a cell's text is read. The same kind selects the comparison for sorting and the
 * picture for drawing. Geometry and colours are worked out from the text by separate functions,
 * which the grid cells and the printout pictures share, so both show the same proportions. Texts
 * that give no usable total lead to empty rectangles or empty hints rather than to a division by
 * zero. Nothing is kept between calls.
 */
#include "controls/siatkastatystyk.h"

#include "controls/kolorysiatki.h"
#include "controls/liczbykomorek.h"
#include "controls/prostokaty.h"
#include "controls/twarz.h"
#include "core/wspolne/liczby.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <functional>

int RodzajKolumny(const QString& typy, int kolumna)
{
    if (!MaRodzaj(typy, kolumna))
        return 0;
    const QChar z = typy.at(kolumna);
    // A character other than a digit counts as kind 0, just as a missing one does; MaRodzaj tells
    // whether the column has a character at all.
    return z >= QLatin1Char('0') && z <= QLatin1Char('9') ? z.unicode() - '0' : 0;
}

bool MaRodzaj(const QString& typy, int kolumna) { return kolumna >= 0 && kolumna < typy.size(); }

int SredniaRozkladu(const QString& tekst)
{
    const QList<int> liczby = LiczbyKomorki(tekst);
    long long suma = 0, wazona = 0;
    for (int k = 0; k < liczby.size(); ++k) {
        suma += liczby.at(k);
        wazona += static_cast<long long>(k + 1) * liczby.at(k);
    }
    // The average position of the parts, counted from 1, times 100: "2|1|1|" gives 7 * 100 / 4 =
    // 175. Keeping hundredths lets close distributions be ordered without fractions, and an empty
    // one gets 0, below any ordinary average.
    return suma > 0 ? static_cast<int>(wazona * 100 / suma) : 0;
}

namespace {

// Whether row a must go below row b, the next one.
std::function<bool(const QString&, const QString&)> PorownanieRodzaju(int rodzaj)
{
    auto liczba = [](const QString& t) { return TekstNaLiczbe(t, 0); };
    switch (rodzaj) {
    case 0:
        // Texts go up the alphabet regardless of case, while the numeric kinds below put the
        // largest value first.
        return [](const QString& a, const QString& b) { return a.toUpper() > b.toUpper(); };
    case 1:
    case 4:
        return [liczba](const QString& a, const QString& b) { return liczba(a) < liczba(b); };
    case 2:
        return [liczba](const QString& a, const QString& b) {
            // The last character is cut off before reading, so "75|" compares as 75; an empty text
            // has nothing to cut.
            return liczba(a.chopped(a.isEmpty() ? 0 : 1)) < liczba(b.chopped(b.isEmpty() ? 0 : 1));
        };
    case 3:
        return [](const QString& a, const QString& b) { return SredniaRozkladu(a) < SredniaRozkladu(b); };
    case 5:
        return [liczba](const QString& a, const QString& b) {
            return liczba(PoleKomorki(a, 0)) < liczba(PoleKomorki(b, 0));
        };
    default:
        // An empty function tells SortujWiersze to leave the rows as they are.
        return {};
    }
}

} // namespace

void SortujWiersze(QList<QStringList>& wiersze, int kolumna, int rodzaj)
{
    const auto zamien = PorownanieRodzaju(rodzaj);
    if (!zamien)
        return;
    auto komorka = [kolumna](const QStringList& w) {
        // A row too short for the column sorts as if its cell were empty.
        return kolumna >= 0 && kolumna < w.size() ? w.at(kolumna) : QString();
    };
    bool zmiana = true;
    while (zmiana) {
        zmiana = false;
        // Swaps neighbours until a pass changes nothing. The comparisons are strict, so equal rows
        // are never swapped: they keep their earlier order, and the loop is sure to end.
        for (qsizetype r = 0; r + 1 < wiersze.size(); ++r)
            if (zamien(komorka(wiersze.at(r)), komorka(wiersze.at(r + 1)))) {
                wiersze.swapItemsAt(r, r + 1);
                zmiana = true;
            }
    }
}

int NajwiekszaWartosc(const QStringList& komorkiKolumny)
{
    // Starting from 0 means an empty column, or one without positive numbers, gives 0, which
    // switches enlargement off in WartoscPaska.
    int m = 0;
    for (const QString& t : komorkiKolumny)
        m = std::max(m, TekstNaLiczbe(PoleKomorki(t, 0), 0));
    return m;
}

int WartoscPaska(const QString& tekst, bool powiekszony, int najwiekszaWKolumnie)
{
    const int v = TekstNaLiczbe(PoleKomorki(tekst, 0), 0);
    // Enlarging makes the column's largest value fill the cell: 30 with a largest value of 60
    // becomes 50.
    return powiekszony && najwiekszaWKolumnie > 0 ? v * 100 / najwiekszaWKolumnie : v;
}

QRect PasekProcentu(const QRect& komorka, int v)
{
    const int w = komorka.width();
    // The bar is held at the right and grows leftwards. In a cell 104 wide, v = 25 starts 77 from
    // the left and ends at 102, so it is 25 wide; v = 0 leaves no width and nothing is drawn.
    const int lewa = ZaokraglijDoParzystej((w - 4) * (1 - v / 100.0)) + komorka.left() + 2;
    return Od(lewa, komorka.top() + 2, Prawa(komorka) - 2, Dol(komorka) - 2);
}

QList<QRect> CzesciRozkladu(const QList<int>& liczby, int lewa, int szerokosc, int gora, int dol)
{
    long long suma = 0;
    for (int c : liczby)
        suma += c;
    QList<QRect> czesci;
    if (liczby.isEmpty() || suma <= 0)
        return czesci;
    long long przed = 0;
    for (int c : liczby) {
        // Edges are rounded from running totals, not widths one by one, so each part starts where
        // the last ended and the whole fills the width. "1|1|1|" over 100 has edges 0, 33, 67,
        // 100; rounding each width alone would lose a point.
        const int od = ZaokraglijDoParzystej(double(szerokosc) * przed / suma) + lewa;
        const int doX = ZaokraglijDoParzystej(double(szerokosc) * (przed + c) / suma) + lewa;
        czesci << Od(od, gora, doX, dol);
        przed += c;
    }
    return czesci;
}

QRect PasekPunktow(const QString& tekst, int lewa, int szerokosc, int gora, int dol)
{
    const int p = TekstNaLiczbe(PoleKomorki(tekst, 0), 0);
    const int m = TekstNaLiczbe(PoleKomorki(tekst, 1), 0);
    // The null rectangle has no width, so RysujSlupekZFaza draws nothing for it.
    if (m == 0)
        return QRect();
    return Od(lewa, gora, ZaokraglijDoParzystej(double(szerokosc) * p / m) + lewa, dol);
}

QColor KolorPaskaPunktow(const QString& tekst)
{
    // Points and maximum stand in for a part and the number of parts: "150|200|" gives 150 * 100 /
    // 199 = 75. Full points come out slightly above 100 before the ramp clamps them.
    return KolorCzesci(TekstNaLiczbe(PoleKomorki(tekst, 0), 0), TekstNaLiczbe(PoleKomorki(tekst, 1), 0));
}

QString PodpowiedzRozkladu(const QString& tekst, const QStringList& nazwyCzesci)
{
    const QList<int> liczby = LiczbyKomorki(tekst);
    long long suma = 0;
    for (int c : liczby)
        suma += c;
    if (suma <= 0)
        return QString();
    QStringList linie;
    // Stops at the shorter of the two lists. Each share is rounded alone, so the sum may miss 100:
    // three equal parts show 33% each.
    for (int j = 0; j < liczby.size() && j < nazwyCzesci.size(); ++j)
        linie << nazwyCzesci.at(j) + QStringLiteral(" - ")
                + QString::number(ZaokraglijDoParzystej(liczby.at(j) * 100.0 / suma)) + QLatin1Char('%');
    return linie.join(QLatin1Char('\n'));
}

QString PodpowiedzPunktow(const QString& tekst)
{
    const double p = TekstNaRzeczywista(PoleKomorki(tekst, 0), 0);
    const double m = TekstNaRzeczywista(PoleKomorki(tekst, 1), 0);
    if (m == 0)
        return QString();
    // Both fields hold hundredths of a point, so "150|200|" reads as 1.5 out of 2 points, 75%.
    return FormatujLiczbe(p / 100) + QStringLiteral(" pkt./") + FormatujLiczbe(m / 100)
        + QStringLiteral(" pkt. (") + QString::number(ZaokraglijDoParzystej(p / m * 100))
        + QStringLiteral("%)");
}

namespace {

void RysujRozklad(QPainter& p, const QList<int>& liczby, const QList<QRect>& czesci)
{
    for (int j = 0; j < czesci.size(); ++j) {
        KrawedzieFazy k;
        // Only the outer ends get side edges, since an inner one would paint over the neighbouring
        // part.
        k.lewa = j == 0;
        k.prawa = j == czesci.size() - 1;
        RysujSlupekZFaza(p, czesci.at(j), KolorCzesci(j, liczby.size()), k);
    }
}

} // namespace

void RysujKomorkeStatystyk(QPainter& p, const QRect& komorka, const QString& tekst, int rodzaj,
    const WygladSiatkiStatystyk& w, const QPalette& paleta)
{
    // The background is painted before the test for empty text, so that an empty cell still covers
    // what was there.
    p.fillRect(komorka, paleta.color(QPalette::Base));
    if (tekst.isEmpty())
        return;
    const int L = komorka.left(), T = komorka.top(), W = komorka.width();
    switch (rodzaj) {
    case 0:
    case 1:
        RysujTekstKomorki(p, komorka, tekst, paleta.color(QPalette::Text));
        break;
    case 2:
        RysujSlupekZFaza(
            p, PasekProcentu(komorka, WartoscPaska(tekst, w.BarZoomed, w.NajwiekszaWKolumnie)), w.BarColor);
        break;
    case 3: {
        const QList<int> liczby = LiczbyKomorki(tekst);
        RysujRozklad(p, liczby, CzesciRozkladu(liczby, L + 2, W - 4, T + 3, Dol(komorka) - 2));
        break;
    }
    case 4: {
        const int v = TekstNaLiczbe(tekst, -1);
        // The default -1 marks a text that is no number and gets no face, while a real 0 does get
        // one.
        if (v >= 0)
            p.drawImage(QPoint(L + 2, T), Twarz(v, KolorProcentuSiatki(v), paleta.color(QPalette::Base)));
        break;
    }
    case 5:
        RysujSlupekZFaza(
            p, PasekPunktow(tekst, L + 2, W - 4, T + 3, Dol(komorka) - 2), KolorPaskaPunktow(tekst));
        break;
    default:
        break;
    }
}

QImage BitmapaPaska(const QRect& prostokat, const QString& tekst, bool rozkladowy, const QColor& tlo)
{
    const int L = prostokat.left(), T = prostokat.top(), R = Prawa(prostokat), B = Dol(prostokat);
    // The extra 30 points make room for the distribution bar, which is shifted right and ends at R
    // + 28.
    QImage obraz(R + 30, B, QImage::Format_RGB32);
    obraz.fill(tlo);
    QPainter p(&obraz);
    if (!rozkladowy) {
        RysujSlupekZFaza(p, PasekPunktow(tekst, L + 2, R - L, T + 3, B - 2), KolorPaskaPunktow(tekst));
        return obraz;
    }
    const QList<int> liczby = LiczbyKomorki(tekst);
    const QList<QRect> czesci = CzesciRozkladu(liczby, L + 32, R - L - 4, T + 3, B - 2);
    RysujRozklad(p, liczby, czesci);
    long long suma = 0;
    for (int c : liczby)
        suma += c;
    const QFontMetrics fm(p.font());
    p.setPen(Qt::black);
    for (int j = 0; j < czesci.size(); ++j) {
        // The total can't be 0 here: CzesciRozkladu returns no parts unless it is positive, and
        // then the loop doesn't run.
        const QString udzial = FormatujLiczbe(double(liczby.at(j)) / suma * 100) + QLatin1Char('%');
        const int szer = fm.horizontalAdvance(udzial);
        // A share wider than its part is left out, so that labels don't run into each other.
        if (szer > czesci.at(j).width())
            continue;
        const int x = czesci.at(j).left() + (czesci.at(j).width() - szer) / 2;
        p.drawText(QRect(x, fm.height() / 2 - 2, szer, fm.height()), Qt::AlignLeft | Qt::AlignTop, udzial);
    }
    return obraz;
}

QImage BitmapaLegendy(const QRect& prostokat, int indeks, int liczba)
{
    QImage obraz(Prawa(prostokat), Dol(prostokat), QImage::Format_RGB32);
    obraz.fill(KolorCzesci(indeks, liczba));
    return obraz;
}
