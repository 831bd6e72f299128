/*
 * Converts between a cell's weight text, its label, its bar and a mouse position. Horizontal
 * positions start from LewaObszaruSlupka, and the bar's end, the hit test and the drag share one
 * scale, so a change to UchwytSlupka needs the same change in WagaZPolozenia. Drawing runs from
 * RysujKomorkeWag to RysujSlupek and on to RysujEtykiete, which can also be called alone to
 * refresh a label.
 */
#include "controls/siatkawag.h"

#include "controls/kolorysiatki.h"
#include "controls/prostokaty.h"
#include "core/wspolne/liczby.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <algorithm>

int WagaDoRysowania(const QString& tekst) { return TekstNaLiczbe(tekst, -1); }

int WagaKomorki(const QString& tekst) { return TekstNaLiczbe(tekst, 0); }

QString EtykietaWagi(int waga, bool wazenie, int suma)
{
    if (!wazenie)
        return FormatStaly(waga / 100.0, 2);
    // Nothing weighed: no share, written as every other share is.
    return FormatStaly(suma == 0 ? 0.0 : waga * 100.0 / suma, 1) + QLatin1Char('%');
}

int LewaObszaruSlupka(const QRect& komorka) { return komorka.left() + SzerokoscEtykietyWagi; }

bool ObszarSlupkaPusty(const QRect& komorka) { return Prawa(komorka) - LewaObszaruSlupka(komorka) <= 0; }

// The travel is the bar area less 3 points at either end. With l = 40 and Prawa = 146 it is 100
// points, so weight 50 puts the handle at 43 + 50 = 93.
int UchwytSlupka(const QRect& komorka, int waga)
{
    const int l = LewaObszaruSlupka(komorka);
    return ZaokraglijDoParzystej(l + 3 + waga * (Prawa(komorka) - l - 6) / 100.0);
}

QRect ProstokatSlupka(const QRect& komorka, int waga)
{
    const int l = LewaObszaruSlupka(komorka);
    return QRect(
        QPoint(l + 3, komorka.top() + 3), QPoint(UchwytSlupka(komorka, waga) - 1, Dol(komorka) - 3 - 1));
}

bool NaUchwycie(const QRect& komorka, int waga, int x)
{
    return std::abs(x - UchwytSlupka(komorka, waga)) <= 2;
}

// Inverse of UchwytSlupka: in the same cell x = 93 gives 50 again. Positions beyond the ends are
// clamped, and a cell without travel gives 0 before the division.
int WagaZPolozenia(const QRect& komorka, int x)
{
    const int l = LewaObszaruSlupka(komorka);
    const int szerokosc = Prawa(komorka) - l - 6;
    if (szerokosc <= 0)
        return 0;
    return std::clamp(ZaokraglijDoParzystej((x - l - 3) * 100.0 / szerokosc), 0, 100);
}

// Integer halves, so 5 becomes 2 and 1 becomes 0.
QList<int> Skroc(const QList<int>& wagi)
{
    QList<int> wynik;
    for (int w : wagi)
        wynik << w / 2;
    return wynik;
}

// Scales the weights so that the largest becomes 100: 20 and 50 give 40 and 100. Without a
// positive weight there is nothing to scale by, and each row gets 100.
QList<int> Wydluz(const QList<int>& wagi)
{
    int m = 0;
    for (int w : wagi)
        m = std::max(m, w);
    QList<int> wynik;
    for (int w : wagi)
        wynik << (m > 0 ? std::min(100, ZaokraglijDoParzystej(w * 100.0 / m)) : 100);
    return wynik;
}

namespace {

// The -1 that WagaDoRysowania gives for a text that isn't a number ends here too.
bool BezSlupka(const QRect& komorka, int v) { return v < 0 || v > 100 || ObszarSlupkaPusty(komorka); }

void WyczyscObszarSlupka(QPainter& p, const QRect& komorka, const QPalette& paleta)
{
    const int l = LewaObszaruSlupka(komorka);
    p.fillRect(QRect(QPoint(l, komorka.top()), komorka.bottomRight()), paleta.color(QPalette::Base));
}

} // namespace

void RysujEtykiete(
    QPainter& p, const QRect& komorka, const QString& tekst, const WygladSiatkiWag& w, const QPalette& paleta)
{
    const int v = WagaDoRysowania(tekst);
    if (BezSlupka(komorka, v)) {
        WyczyscObszarSlupka(p, komorka, paleta);
        return;
    }
    const int l = LewaObszaruSlupka(komorka);
    // The strip is cleared first because a label redrawn alone may be shorter than the one it
    // replaces.
    p.fillRect(QRect(komorka.topLeft(), QPoint(l - 1 - 1, komorka.bottom())), paleta.color(QPalette::Base));
    const QString etykieta = EtykietaWagi(v, w.Wazenie, w.Suma);
    const QFontMetrics fm(p.font());
    const int szer = fm.horizontalAdvance(etykieta);
    const int y = (komorka.top() + Dol(komorka) - fm.height()) / 2 + 1;
    p.setPen(paleta.color(QPalette::ButtonText));
    p.drawText(QRect(l - 2 - szer, y, szer, fm.height()), Qt::AlignLeft | Qt::AlignTop, etykieta);
}

void RysujSlupek(
    QPainter& p, const QRect& komorka, const QString& tekst, const WygladSiatkiWag& w, const QPalette& paleta)
{
    const int v = WagaDoRysowania(tekst);
    if (BezSlupka(komorka, v)) {
        WyczyscObszarSlupka(p, komorka, paleta);
        return;
    }
    const int l = LewaObszaruSlupka(komorka);
    // Clears what lies right of the bar, where a longer bar may have stood, and must come before
    // the bar is drawn. At 100 the rectangle is empty and nothing is filled.
    const int odPrawej = ZaokraglijDoParzystej(l + 2 + v * (Prawa(komorka) - l - 4) / 100.0);
    p.fillRect(
        QRect(QPoint(odPrawej, komorka.top() + 3), QPoint(Prawa(komorka) - 2 - 1, Dol(komorka) - 2 - 1)),
        paleta.color(QPalette::Base));
    RysujSlupekZFaza(p, ProstokatSlupka(komorka, v), w.BarColor);
    RysujEtykiete(p, komorka, tekst, w, paleta);
}

void RysujKomorkeWag(QPainter& p, const QRect& komorka, int kolumna, bool naglowek, const QString& tekst,
    const WygladSiatkiWag& w, const QPalette& paleta)
{
    if (naglowek) {
        RysujNaglowekSiatki(p, komorka, tekst, false, paleta);
        return;
    }
    p.fillRect(komorka, paleta.color(QPalette::Base));
    // A row lower than the default height shows its background alone.
    if (komorka.height() < w.DomyslnaWysokosc)
        return;
    if (kolumna == 0)
        RysujTekstKomorki(p, komorka, tekst, paleta.color(QPalette::ButtonText));
    else
        RysujSlupek(p, komorka, tekst, w, paleta);
}
