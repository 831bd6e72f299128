/*
 * Turns the slide's internal units into heights, scale values, texts and colours, and a mouse
 * height back into units. Boundaries stay texts in Regions and are read through Granica whenever
 * they are needed, so thumbs, regions and labels follow a change of that list at once. RysujSuwak
 * paints the background, labels and ticks, then hands the box and thumbs to RysujPudelkoSuwaka.
 * During a drag the labels come from a copy of the state holding the starting values, while the
 * box and thumbs use the live one.
 */
#include "controls/suwakkolorow.h"

#include "controls/kolorysiatki.h"
#include "controls/liczbykomorek.h"
#include "core/wspolne/liczby.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <algorithm>

QColor KolorSkali(int a) { return KolorProcentuSiatki(a); }

// The n boundaries enclose n - 1 regions, so k runs from 0 to n - 2. With n = 5 the four regions
// take the ramp at 0, 33, 67 and 100. The test for k = 0 also catches n = 2, where the last line
// would divide by zero.
QColor KolorRegionu(int k, int n, const QColor& kolorOkna)
{
    if (n <= 1)
        return kolorOkna;
    if (k < 0 || k >= n - 1)
        return Qt::black;
    if (k == 0)
        return KolorSkali(0);
    if (k == n - 2)
        return KolorSkali(100);
    return KolorSkali(ZaokraglijDoParzystej(k * 100.0 / (n - 2)));
}

// On failure wartosc keeps what the caller had in it; on success blad is emptied.
bool SprawdzWartoscGranicy(const QString& tekst, int dolna, int gorna, int& wartosc, QString& blad)
{
    int liczba = 0;
    if (!CzytajLiczbe(tekst, liczba)) {
        blad = QStringLiteral("Podana wartość nie jest liczbą całkowitą!");
        return false;
    }
    if (liczba < dolna || liczba > gorna) {
        blad = QStringLiteral("Wartość musi zawierać się w przedziale [") + QString::number(dolna)
            + QStringLiteral(" ... ") + QString::number(gorna) + QStringLiteral("]!");
        return false;
    }
    wartosc = liczba;
    blad.clear();
    return true;
}

namespace {

// A font sized in pixels reports no point size, so its pixels are converted at 96 per inch: 16
// pixels give 12.
int RozmiarCzcionki(const QFont& font)
{
    if (font.pointSize() > 0)
        return font.pointSize();
    return font.pixelSize() * 72 / 96;
}

} // namespace

// An index outside the list also gives 0, so a caller needing a real neighbour must pass an inner
// index.
int StanSuwaka::Granica(int i) const
{
    return i >= 0 && i < Regions.size() ? TekstNaLiczbe(Regions.at(i), 0) : 0;
}

// Leaves 10 points free above and below the scale. With a height of 220, u = 75 lies at 25 * 200 /
// 100 + 10 = 60.
int StanSuwaka::Y(int u) const
{
    return ZaokraglijDoParzystej((ZakresSuwaka - u) * (Wysokosc - 20) / double(ZakresSuwaka)) + 10;
}

double StanSuwaka::WartoscSkali(int u) const { return u * double(Max - Min) / ZakresSuwaka + Min; }

// With Min 10 and Max 60 the span is 50, so u = 50 is shown as 35 with one decimal. From a span of
// 100 upwards the value is rounded to a whole number.
QString StanSuwaka::TekstWartosci(int u) const
{
    if (Max - Min < ZakresSuwaka)
        return FormatStaly(WartoscSkali(u), 1);
    return QString::number(ZaokraglijDoParzystej(WartoscSkali(u)));
}

QRect StanSuwaka::Pudelko() const
{
    return QRect(QPoint(50, 10), QPoint(BoxWidth + 50 - 1, Wysokosc - 10 - 1));
}

QRect StanSuwaka::Kciuk(int y) const { return QRect(QPoint(46, y - 1), QPoint(BoxWidth + 54 - 1, y + 1)); }

QRect StanSuwaka::StrefaKciuka(int y) const { return QRect(QPoint(48, y - 3), QPoint(BoxWidth + 52, y + 3)); }

// In multi mode the two end boundaries have no thumb, so entry i of the list belongs to boundary i
// + 1. KciukPod and RysujPudelkoSuwaka rely on that shift.
QList<int> StanSuwaka::PolozeniaKciukow() const
{
    QList<int> y;
    if (!Multi)
        y << Y(Position);
    else
        for (int i = 1; i + 1 < Regions.size(); ++i)
            y << Y(Granica(i));
    return y;
}

// Hit zones are 7 points high and can overlap when boundaries are close; the lower index then
// wins.
int StanSuwaka::KciukPod(const QPoint& punkt) const
{
    const QList<int> y = PolozeniaKciukow();
    for (int i = 0; i < y.size(); ++i)
        if (StrefaKciuka(y.at(i)).contains(punkt))
            return Multi ? i + 1 : 0;
    return -1;
}

// Inverse of Y: with a height of 220, mouseY = 60 gives 150 / 200 * 100 = 75. A mouse above or
// below the box gives values outside 0..100, which the caller has to limit.
int StanSuwaka::WartoscPrzeciagniecia(int mouseY) const
{
    const int d = Wysokosc - mouseY - 10;
    return ZaokraglijDoParzystej(d / double(Wysokosc - 20) * ZakresSuwaka);
}

// Expects the index of an inner boundary. Between neighbours 20 and 40 a drag to 45 stops at 39,
// so no region shrinks to nothing and the boundaries stay in ascending order.
int StanSuwaka::OgraniczGranice(int indeks, int v) const
{
    const int ponizej = Granica(indeks - 1);
    const int powyzej = Granica(indeks + 1);
    if (v <= ponizej)
        v = ponizej + 1;
    if (v >= powyzej)
        v = powyzej - 1;
    return v;
}

// A region holds its lower boundary but not its upper one: with 0, 30, 60, 100 the position 29
// gives item 0 and 30 gives item 1. A region without an item of its own gives -1. A position that
// no region holds falls through to the last item, which is -1 for an empty list.
int StanSuwaka::ElementSkali(int liczbaElementow) const
{
    for (int i = 1; i < Regions.size(); ++i)
        if (Granica(i - 1) <= Position && Position < Granica(i))
            return i - 1 < liczbaElementow ? i - 1 : -1;
    return liczbaElementow - 1;
}

QRect StanSuwaka::EtykietaMax(const QFont& font) const
{
    const QFontMetrics fm(font);
    const QString t = QString::number(Max);
    return QRect(LewaEtykietPrawych(), 8, fm.horizontalAdvance(t) + 1, fm.height() + 1);
}

QRect StanSuwaka::EtykietaMin(const QFont& font) const
{
    const QFontMetrics fm(font);
    const QString t = QString::number(Min);
    return QRect(LewaEtykietPrawych(), Wysokosc - RozmiarCzcionki(font) - 12, fm.horizontalAdvance(t) + 1,
        fm.height() + 1);
}

QList<StanSuwaka::Etykieta> StanSuwaka::EtykietyPrawe(const QFont& font) const
{
    QList<Etykieta> etykiety;
    // Stays null in multi mode; a null rectangle intersects nothing, so both ends are kept there.
    QRect wartosc;
    if (!Multi) {
        const QFontMetrics fm(font);
        const QString t = TekstWartosci(Position);
        const int h = fm.height();
        wartosc = QRect(LewaEtykietPrawych(), Y(Position) - h / 2, fm.horizontalAdvance(t), h);
        etykiety.append({ wartosc, t });
    }
    const Etykieta konce[]
        = { { EtykietaMax(font), QString::number(Max) }, { EtykietaMin(font), QString::number(Min) } };
    for (const Etykieta& koniec : konce)
        if (!koniec.miejsce.intersects(wartosc))
            etykiety.append(koniec);
    return etykiety;
}

QString StanSuwaka::TekstPodpowiedziWartosci() const
{
    const int u = Multi ? Granica(PrzeciaganaGranica) : Position;
    return TekstWartosci(u) + QStringLiteral(" pkt.");
}

QPoint StanSuwaka::PunktPodpowiedziWartosci() const
{
    const int u = Multi ? Granica(PrzeciaganaGranica) : Position;
    return QPoint(LewaEtykietPrawych(), Y(u));
}

namespace {

// Two-point frame just outside r: outer and inner top-left, inner and
// outer bottom-right.
void RysujRamke(QPainter& p, const QRect& r, const QColor& zewGora, const QColor& wewGora,
    const QColor& wewDol, const QColor& zewDol)
{
    // The top and left lines stop one point short, leaving the top-right and bottom-left corners
    // to the lower colour.
    auto linie = [&p](const QRect& k, const QColor& gora, const QColor& dol) {
        p.fillRect(QRect(k.topLeft(), QPoint(k.right() - 1, k.top())), gora);
        p.fillRect(QRect(k.topLeft(), QPoint(k.left(), k.bottom() - 1)), gora);
        p.fillRect(QRect(QPoint(k.left(), k.bottom()), k.bottomRight()), dol);
        p.fillRect(QRect(QPoint(k.right(), k.top()), k.bottomRight()), dol);
    };
    linie(r.adjusted(-2, -2, 2, 2), zewGora, zewDol);
    linie(r.adjusted(-1, -1, 1, 1), wewGora, wewDol);
}

// With Qt::AlignRight x is where the text ends, otherwise where it starts; naSrodku makes y its
// middle instead of its top.
void RysujTekst(QPainter& p, int x, int y, const QString& t, Qt::Alignment poziomo, bool naSrodku)
{
    const QFontMetrics fm(p.font());
    const int w = fm.horizontalAdvance(t);
    const int h = fm.height();
    const int lewa = poziomo & Qt::AlignRight ? x - w : x;
    const int gora = naSrodku ? y - h / 2 : y;
    p.drawText(QRect(lewa, gora, w, h), Qt::AlignLeft | Qt::AlignTop, t);
}

} // namespace

void RysujPudelkoSuwaka(QPainter& p, const StanSuwaka& s, const QPalette& paleta)
{
    const QRect pudelko = s.Pudelko();
    const QColor okno = paleta.color(QPalette::Base);
    const QColor twarz = paleta.color(QPalette::Button);
    const QColor tekst = paleta.color(QPalette::ButtonText);
    const QColor cien = paleta.color(QPalette::Dark);
    const int n = s.Regions.size();
    if (n < 3) {
        p.fillRect(pudelko, okno);
    } else {
        for (int k = 0; k + 1 < n; ++k) {
            // Higher boundaries lie higher up, so region k reaches from boundary k + 1 down to
            // just above boundary k. The dol - 1 keeps neighbouring regions from painting over
            // each other.
            const int gora = s.Y(s.Granica(k + 1));
            const int dol = s.Y(s.Granica(k));
            const QRect pas(QPoint(pudelko.left(), gora), QPoint(pudelko.right(), dol - 1));
            p.fillRect(pas.intersected(pudelko), KolorRegionu(k, n, okno));
        }
    }
    RysujRamke(p, pudelko, cien, tekst, twarz, okno);
    const QList<int> kciuki = s.PolozeniaKciukow();
    for (int i = 0; i < kciuki.size(); ++i) {
        const bool przeciagany = s.Przeciaganie && (!s.Multi || s.PrzeciaganaGranica == i + 1);
        const QRect kciuk = s.Kciuk(kciuki.at(i));
        p.fillRect(kciuk, przeciagany ? okno : twarz);
        // Light and dark edges are the reverse of the box's frame, so the thumb looks raised and
        // the box sunken.
        RysujRamke(p, kciuk, okno, twarz, tekst, cien);
    }
}

void RysujSuwak(QPainter& p, const StanSuwaka& s, const QPalette& paleta, const QFont& font)
{
    const int H = s.Wysokosc;
    const int fs = RozmiarCzcionki(font);
    const QColor tekst = paleta.color(QPalette::ButtonText);
    // The whole width is filled because the widget declares its painting opaque and Qt erases
    // nothing beforehand.
    p.fillRect(QRect(0, 0, p.device()->width(), H), paleta.color(QPalette::Button));

    // During a drag the labels keep what the drag started from; the hint
    // shows the moving value.
    StanSuwaka etykiety = s;
    if (s.Przeciaganie) {
        etykiety.Position = s.PozycjaStartowa;
        etykiety.Regions = s.RegionyStartowe;
    }

    // Multi mode has the ends alone, in blue and underlined, as they can be
    // clicked there.
    QFont czcionkaEtykiet = font;
    czcionkaEtykiet.setUnderline(s.Multi);
    p.setFont(czcionkaEtykiet);
    p.setPen(s.Multi ? QColor(Qt::blue) : tekst);
    for (const StanSuwaka::Etykieta& e : etykiety.EtykietyPrawe(font))
        p.drawText(e.miejsce, Qt::AlignLeft | Qt::AlignTop, e.tekst);
    p.setFont(font);
    p.setPen(tekst);

    // One tick for each internal unit, both ends included; at a height of 220 they are 2 points
    // apart.
    for (int u = 0; u <= ZakresSuwaka; ++u) {
        const int y = s.Y(u);
        p.fillRect(QRect(QPoint(s.BoxWidth + 60, y), QPoint(s.BoxWidth + s.TickWidth + 60 - 1, y)), tekst);
    }

    const int n = etykiety.Regions.size();
    if (n > 0) {
        const int lewa = s.PrawaEtykietLewych();
        RysujTekst(p, lewa, 8, s.TekstWartosci(ZakresSuwaka), Qt::AlignRight, false);
        RysujTekst(p, lewa, H - fs - 12, s.TekstWartosci(0), Qt::AlignRight, false);
        for (int i = 0; i < n; ++i) {
            const int u = etykiety.Granica(i);
            const int y = s.Y(u);
            // The ends already have their texts from the two calls above, so only inner boundaries
            // are labelled here. Every boundary still gets its tick.
            if (i > 0 && i < n - 1 && s.Max - s.Min > 0)
                RysujTekst(p, lewa, y, s.TekstWartosci(u), Qt::AlignRight, true);
            p.fillRect(QRect(QPoint(40 - s.TickWidth, y), QPoint(40 - 1, y)), tekst);
        }
    }
    RysujPudelkoSuwaka(p, s, paleta);
}
