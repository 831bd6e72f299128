#include "core/wydruk/wydruk.h"

#include <algorithm>

namespace {

// The footer of a text printout stands 30 hundredths of an inch above the
// printer's unprintable bottom edge.
constexpr qreal odstepStopki = 0.30 * 72.0;

} // namespace

UkladStrony UlozStrone(
    SzablonWydruku szablon, const QSizeF& papier, const QMarginsF& m, const QMarginsF& niedrukowalne)
{
    UkladStrony u;
    u.lewaStopki = m.left();
    if (szablon == SzablonWydruku::Tekst) {
        u.tresc = QRectF(
            m.left(), m.top(), papier.width() - m.left() - m.right(), papier.height() - m.top() - m.bottom());
        u.szerokoscStopki = u.tresc.width();
        u.dolStopki = papier.height() - niedrukowalne.bottom() - odstepStopki;
    } else {
        u.tresc = QRectF(QPointF(0, 0), papier);
        // As wide as the page, yet it starts at the left margin: it ends at
        // the paper's edge rather than beyond it.
        u.szerokoscStopki = papier.width() - m.left();
        u.dolStopki = papier.height() - niedrukowalne.bottom();
    }
    return u;
}

PrzedzialStron SprawdzPrzedzialStron(int od, int doStrony, int liczbaStron)
{
    PrzedzialStron p;
    if (od > doStrony) {
        p.komunikat = QStringLiteral("Błąd: podano niewłaściwy przedział stron");
        p.blad = true;
        return p;
    }
    if (od > liczbaStron) {
        p.komunikat = QStringLiteral("Błąd: podano niewłaściwy przedział stron.");
        p.blad = true;
        return p;
    }
    p.od = std::max(od, 1);
    p.doStrony = doStrony;
    if (doStrony > liczbaStron) {
        p.komunikat = QStringLiteral("Uwaga: podano niewłaściwy przedział stron.");
        p.doStrony = liczbaStron;
    }
    return p;
}

QList<int> KolejnoscStron(QList<int> strony, int kopie, bool sortuj, bool odOstatniej)
{
    if (odOstatniej)
        std::reverse(strony.begin(), strony.end());
    kopie = std::max(kopie, 1);
    QList<int> wynik;
    if (sortuj) {
        for (int k = 0; k < kopie; ++k)
            wynik << strony;
    } else {
        for (const int s : strony)
            for (int k = 0; k < kopie; ++k)
                wynik << s;
    }
    return wynik;
}

int ZoomPowieksz(int zoom) { return std::min(zoom + 10, zoomNajwiekszy); }

int ZoomPomniejsz(int zoom) { return std::max(zoom - 10, zoomNajmniejszy); }

std::optional<int> ZoomZPola(const QString& tekst)
{
    const QString t = tekst.trimmed();
    if (t.isEmpty() || !std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    bool ok = false;
    const int zoom = t.toInt(&ok);
    if (!ok || zoom < zoomNajmniejszy || zoom > zoomNajwiekszy)
        return std::nullopt;
    return zoom;
}
