/*
 * Reads the cell text of a profile row, finds the scale it belongs to and paints three layers over
 * each other: the scale's bands, the group's average as a dimmed strip and the pupil's result as a
 * gradient bar. Grid rows and printout pictures share one drawing routine and differ only in the
 * layout handed to it. Thresholds and results are brought to percentages of the cell's width, so
 * the layers line up. Scales are addressed by position, and position 0 is treated specially
 * throughout. The hint text follows the same choice of scale as the drawing.
 */
#include "controls/siatkaprofilu.h"

#include "controls/kolorysiatki.h"
#include "controls/liczbykomorek.h"
#include "controls/prostokaty.h"
#include "core/wspolne/liczby.h"

#include <QFontMetrics>
#include <QPainter>

WierszProfilu CzytajWierszProfilu(const QString& tekst)
{
    WierszProfilu w;
    w.TekstA = PoleKomorki(tekst, 0);
    w.TekstI = PoleKomorki(tekst, 1);
    // The default -1 makes an unreadable result count as none, while an unreadable maximum becomes
    // 0 and so selects percentages.
    w.A = TekstNaRzeczywista(w.TekstA, -1);
    w.I = TekstNaRzeczywista(w.TekstI, -1);
    w.M = TekstNaRzeczywista(PoleKomorki(tekst, 2), 0);
    w.K = PoleKomorki(tekst, 3);
    return w;
}

SkaleProfilu::SkaleProfilu()
{
    // It must be added first: the drawing takes position 0 for the scale without coloured bands
    // and without a number.
    TScale* wbudowana = DodajSkale(QStringLiteral("-1"));
    wbudowana->Nazwa = QStringLiteral("(nie oceniano)");
    wbudowana->Minimum = 0;
    wbudowana->Maksimum = 100;
    wbudowana->Progi = { QStringLiteral("0"), QStringLiteral("100") };
}

TScale* SkaleProfilu::DodajSkale(const QString& klucz)
{
    // Each scale has its own allocation, so the returned pointer stays valid when the vector
    // grows, until Wyczysc drops the scales.
    skale.emplace_back(klucz, std::make_unique<TScale>());
    return skale.back().second.get();
}

int SkaleProfilu::Indeks(const QString& klucz) const
{
    // With a repeated key the first scale wins.
    for (int i = 0; i < Liczba(); ++i)
        if (Klucz(i).compare(klucz, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QImage GradientProfilu(const QColor& c0, const QColor& kolorPaska)
{
    QImage obraz(100, 4, QImage::Format_RGB32);
    obraz.fill(c0);
    // The steps widen with the square of i: the third covers only column 0, the last columns 93 to
    // 99. Each step begins where the previous one ended, so no column is left out, and the last
    // one has e = 100, the full bar colour.
    for (int i = 2; i <= 30; ++i) {
        const int od = (i - 1) * (i - 1) * 100 / 900;
        const int doX = i * i * 100 / 900;
        const int e = doX;
        const QColor c = MieszajKolory(c0, kolorPaska, e);
        // The top and bottom rows move away from the middle ones by the same percentage, so the
        // relief is flat at the left end and strongest at the right.
        const QColor wiersze[4]
            = { MieszajKolory(c, JasniejszyKolor(c), e), c, c, MieszajKolory(c, PrzygaszonyKolor(c), e) };
        for (int y = 0; y < 4; ++y)
            for (int x = od; x < doX; ++x)
                obraz.setPixel(x, y, wiersze[y].rgb());
    }
    return obraz;
}

RysownikProfilu::RysownikProfilu() { UstawBar2Color(bar2Color); }

void RysownikProfilu::UstawBar2Color(const QColor& kolor)
{
    bar2Color = kolor;
    gradientA = GradientProfilu(PrzygaszonyKolor(JasniejszyKolor(KolorProcentuSiatki(0))), kolor);
    gradientB = GradientProfilu(PrzygaszonyKolor(KolorProcentuSiatki(0)), kolor);
}

int RysownikProfilu::SkalaWiersza(const WierszProfilu& w) const
{
    const int s = Scales.Indeks(w.K);
    if (s >= 0)
        return s;
    return DefaultScaleIdx >= 0 && DefaultScaleIdx < Scales.Liczba() ? DefaultScaleIdx : -1;
}

QColor RysownikProfilu::KolorPasma(int a, int b) const
{
    // Past this check there are at least three thresholds, so n - 2 below is at least 1 and can be
    // divided by.
    if (b <= 0 || b >= Scales.Liczba() || Scales.Skala(b).Progi.size() <= 2)
        return Qt::white;
    // n thresholds bound n - 1 bands, numbered 0 to n - 2. With five thresholds, band 1 gets 100 /
    // 3, rounded to 33.
    const int n = Scales.Skala(b).Progi.size();
    if (a < 0 || a >= n - 1)
        return Qt::black;
    if (a == 0)
        return KolorProcentuSiatki(0);
    if (a == n - 2)
        return KolorProcentuSiatki(100);
    return KolorProcentuSiatki(ZaokraglijDoParzystej(a * 100.0 / (n - 2)));
}

// What differs between a row in the grid and a row on a picture.
struct RysownikProfilu::Uklad {
    bool bialeTloDlaWbudowanej; // white background for scale 0 too
    int dolTla; // bottom of the bands (exclusive)
    int gora, dol; // the pupil's bar (exclusive bottom)
    int goraGradientu, dolGradientu;
    int goraLinii, dolLinii;
};

void RysownikProfilu::Rysuj(
    QPainter& p, int wiersz, const QRect& komorka, const QString& tekst, const Uklad& u) const
{
    const WierszProfilu w = CzytajWierszProfilu(tekst);
    const int s = SkalaWiersza(w);
    const bool parzysty = wiersz % 2 == 0;
    const int L = komorka.left(), T = komorka.top(), szer = komorka.width();
    const QStringList progi = s >= 0 ? Scales.Skala(s).Progi : QStringList();
    auto prog = [&progi](int i) { return TekstNaLiczbe(progi.value(i), 0); };
    // Even rows are lighter, in the bands as well as in the average over them.
    auto odcien = [parzysty](const QColor& k) { return parzysty ? JasniejszyKolor(k) : k; };

    // Bands of the scale.
    if (s < 0 || (s == 0 && u.bialeTloDlaWbudowanej)) {
        p.fillRect(Od(L, T, Prawa(komorka), u.dolTla), Qt::white);
    } else {
        // Neighbouring bands compute their common edge with the same expression, so whole-number
        // division leaves no gap between them.
        for (int d = 1; d < progi.size(); ++d)
            p.fillRect(Od(L + szer * prog(d - 1) / 100, T, L + szer * prog(d) / 100, u.dolTla),
                odcien(KolorPasma(d - 1, s)));
    }

    // The group's average in the colours of the bands it covers.
    if (s >= 0 && Scales.Liczba() > 0) {
        // Points become a rounded percentage of M; without M the value already is one.
        const double q = w.M != 0 ? ZaokraglijDoParzystej(w.A * 100 / w.M) : w.A;
        // Goes band by band until the one that holds q. With thresholds 0, 30, 50, 100, a width of
        // 200 and q = 40, it paints 0 to 60 in the first band's shade, 60 to 80 in the second's,
        // then stops.
        for (int d = 1; d < progi.size(); ++d) {
            const bool ostatni = prog(d) > q;
            const int doX = ostatni ? szer * ZaokraglijDoParzystej(q) / 100 : szer * prog(d) / 100;
            p.fillRect(Od(L + szer * prog(d - 1) / 100, T, L + doX, Dol(komorka) + 2),
                PrzygaszonyKolor(odcien(KolorPasma(d - 1, s))));
            if (ostatni)
                break;
        }
    } else {
        p.fillRect(komorka, Qt::white);
    }

    // The pupil's result as a gradient bar with its left edge marked.
    const double pI = w.M != 0 ? ZaokraglijDoParzystej(w.I * 100 / w.M) : w.I;
    if (pI >= 0) {
        const int koniec = L + szer * ZaokraglijDoParzystej(pI) / 100;
        p.save();
        // The gradient may be laid out taller than the bar; the clip cuts it to the bar's height
        // without changing how it is stretched.
        p.setClipRect(Od(L, u.gora, koniec, u.dol), Qt::IntersectClip);
        if (koniec > L)
            p.drawImage(Od(L, u.goraGradientu, koniec, u.dolGradientu), parzysty ? gradientA : gradientB);
        p.restore();
        // Drawn after the clip is lifted and even for a result of 0, so that a zero still shows as
        // a line, unlike a missing result.
        p.fillRect(Od(L, u.goraLinii, L + 1, u.dolLinii), JasniejszyKolor(bar2Color));
    }

    // The scale's number, white with a black outline.
    if (s > 0) {
        const QString numer = QString::number(s);
        const QFontMetrics fm(p.font());
        auto napis = [&](int x, int y) { p.drawText(QPoint(x, y + fm.ascent()), numer); };
        // Four black copies, each one point away from the white one drawn last, make the outline.
        p.setPen(Qt::black);
        napis(L + 3, T + 1);
        napis(L + 2, T + 2);
        napis(L + 4, T + 2);
        napis(L + 3, T + 3);
        p.setPen(Qt::white);
        napis(L + 3, T + 2);
    }
}

void RysownikProfilu::RysujWiersz(
    QPainter& p, int wiersz, const QRect& komorka, const QString& tekst, int domyslnaWysokosc) const
{
    const int T = komorka.top();
    Uklad u;
    u.bialeTloDlaWbudowanej = true;
    u.dolTla = T + domyslnaWysokosc + 1;
    u.gora = u.goraGradientu = u.goraLinii = T + 5;
    u.dol = u.dolGradientu = u.dolLinii = T + domyslnaWysokosc - 5;
    p.save();
    // The average reaches two points below the cell, and the clip keeps it off the next row.
    p.setClipRect(komorka, Qt::IntersectClip);
    Rysuj(p, wiersz, komorka, tekst, u);
    p.restore();
}

QImage RysownikProfilu::BitmapaWiersza(
    int wiersz, const QRect& prostokat, const QString& tekst, const QFont& font) const
{
    // The picture starts at (0, 0) and reaches the rectangle's far corner, so the rectangle's
    // coordinates serve unchanged.
    QImage obraz(Prawa(prostokat), Dol(prostokat), QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    p.setFont(font);
    const int gora = prostokat.top(), dol = Dol(prostokat);
    Uklad u;
    u.bialeTloDlaWbudowanej = false;
    u.dolTla = dol;
    if (CzytajWierszProfilu(tekst).M == 0) {
        const int h = (dol - gora) / 2;
        u.gora = h - 2;
        u.dol = h + 3;
        u.goraGradientu = h - 4;
        u.dolGradientu = h + 4;
        u.goraLinii = h - 3;
        u.dolLinii = h + 4;
    } else {
        u.gora = u.goraLinii = gora + 6;
        u.dol = u.dolLinii = dol - 7;
        // The gradient starts 2 above the bar and ends 1 below it, so its outermost lines are
        // clipped away.
        u.goraGradientu = gora + 4;
        u.dolGradientu = dol - 6;
    }
    Rysuj(p, wiersz, prostokat, tekst, u);
    return obraz;
}

QImage RysownikProfilu::BitmapaPasmaSkali(int pasmo, int skala, const QRect& prostokat) const
{
    QImage obraz(Prawa(prostokat), Dol(prostokat), QImage::Format_RGB32);
    obraz.fill(KolorPasma(pasmo - 1, skala));
    return obraz;
}

QString RysownikProfilu::TekstPodpowiedzi(const QString& tekst) const
{
    const WierszProfilu w = CzytajWierszProfilu(tekst);
    const int s = SkalaWiersza(w);
    if (s < 0)
        return QString();
    // A result below 0 is none (nothing assessed, or the pupil excluded):
    // its line is left out rather than read as points below the scale.
    QStringList linie;
    const auto dopisz = [&linie](double wynik, const QString& linia) {
        if (wynik >= 0)
            linie.append(linia);
    };
    const QString pkt = QStringLiteral(" pkt.");
    if (w.M != 0) {
        // Halves go to the even neighbour: 1 point out of 8 is 12.5 %, shown as 12%.
        auto procent = [&w](double x) { return QString::number(ZaokraglijDoParzystej(x / w.M * 100)); };
        dopisz(w.I,
            QStringLiteral("   Wynik indywidualny: ") + w.TekstI + QStringLiteral(" pkt. (") + procent(w.I)
                + QStringLiteral("%)"));
        dopisz(w.A,
            QStringLiteral("   Średni wynik w grupie: ") + w.TekstA + QStringLiteral(" pkt. (") + procent(w.A)
                + QStringLiteral("%)"));
        linie.append(QStringLiteral("   Maksymalny wynik: ") + FormatujLiczbe(w.M) + pkt);
        return linie.join(QLatin1Char('\n'));
    }
    const TScale& skala = Scales.Skala(s);
    auto punkty = [&skala](const QString& pole) {
        const int v = TekstNaLiczbe(pole, 0);
        // Maps a percentage onto the scale's points: with 10 to 60 points, 45 % gives 10 + 45 * 50
        // / 100 = 32.5.
        return FormatujLiczbe(skala.Minimum + v * double(skala.Maksimum - skala.Minimum) / 100);
    };
    dopisz(w.I, QStringLiteral("   Wynik indywidualny: ") + punkty(w.TekstI) + pkt);
    dopisz(w.A, QStringLiteral("   Średni wynik w grupie: ") + punkty(w.TekstA) + pkt);
    // The empty text here is deliberately not null, since null tells the caller that the row has
    // no scale.
    return linie.isEmpty() ? QStringLiteral("") : linie.join(QLatin1Char('\n'));
}
