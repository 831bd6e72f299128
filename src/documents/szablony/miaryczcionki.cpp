/*
 * Measures fonts on a memory image of fixed resolution and gives the results in millimetres. Both
 * public measurements pass through NaPlotnie, which sets up the image and the font and hands the
 * metrics to the given function; RozmiarDoPomiaru supplies the point size.
 */
#include "documents/szablony/miaryczcionki.h"

#include "core/wspolne/liczby.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

#include <algorithm>

namespace {

constexpr double PikseleNaCal = 300.0;
constexpr double MmNaCal = 25.4;

// 150 pixels make half an inch, 12.7 mm.
double PikseleNaMm(double piksele) { return piksele / PikseleNaCal * MmNaCal; }

} // namespace

int RozmiarDoPomiaru(const QString& rozmiar)
{
    // Without a bar the whole text is the size. With one, the part before it is rounded first and
    // the whole number after it subtracted, so "12.5|2" gives 12 - 2 = 10.
    const qsizetype kreska = rozmiar.indexOf(QLatin1Char('|'));
    if (kreska < 0)
        return ZaokraglijDoParzystej(TekstNaRzeczywista(rozmiar, 0));
    const int podstawa = ZaokraglijDoParzystej(TekstNaRzeczywista(rozmiar.left(kreska), 0));
    return podstawa - TekstNaLiczbe(rozmiar.mid(kreska + 1), 0);
}

namespace {

// The canvas, not the screen, sets the resolution, so the same template
// measures the same on every machine with the same fonts.
template <class Pomiar> auto NaPlotnie(const QString& rodzina, const QString& rozmiar, Pomiar pomiar)
{
    // Nothing is drawn, so one pixel is enough; only the image's resolution counts.
    QImage plotno(1, 1, QImage::Format_RGB32);
    // Qt takes whole dots per metre: 300 / 25.4 * 1000 is about 11811.02, set as 11811.
    const int punktyNaMetr = ZaokraglijDoParzystej(PikseleNaCal / MmNaCal * 1000.0);
    plotno.setDotsPerMeterX(punktyNaMetr);
    plotno.setDotsPerMeterY(punktyNaMetr);
    QFont czcionka(rodzina);
    // A point size must be above zero, and "2|5" would give -3, so 1 is the least.
    czcionka.setPointSize(std::max(1, RozmiarDoPomiaru(rozmiar)));
    return pomiar(QFontMetricsF(czcionka, &plotno));
}

} // namespace

MiaryCzcionki ZmierzCzcionke(const QString& rodzina, const QString& rozmiar)
{
    return NaPlotnie(rodzina, rozmiar, [](const QFontMetricsF& miary) {
        return MiaryCzcionki { PikseleNaMm(miary.ascent()), PikseleNaMm(miary.height()) };
    });
}

double SzerokoscTekstuMm(const QString& rodzina, const QString& rozmiar, const QString& tekst)
{
    // This is the advance, the distance to where the next letter would start, not the extent of
    // the drawn shapes.
    return NaPlotnie(rodzina, rozmiar,
        [&tekst](const QFontMetricsF& miary) { return PikseleNaMm(miary.horizontalAdvance(tekst)); });
}
