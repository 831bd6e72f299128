/*
 * Turns paper sizes, typed page ranges and zoom input into plain values, touching neither a window
 * nor a printer. The pages of a printout pass through three steps: ZakresZTekstu parses the text,
 * WybierzStrony checks it against the page count and lists each page once, and KolejnoscStron
 * repeats and orders that list for the copies. Refusals and warnings travel back as text in
 * PrzedzialStron for the caller to show. No function keeps changing state, so each can be called
 * alone.
 */
#include "core/wydruk/wydruk.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// The footer of a text printout stands 30 hundredths of an inch above the
// printer's unprintable bottom edge.
constexpr qreal odstepStopki = 0.30 * 72.0;

// The page numbers stay 0, so Drukuje() is false for a refused range even where the caller does
// not look at blad.
PrzedzialStron Odrzucony(const QString& komunikat)
{
    PrzedzialStron p;
    p.komunikat = komunikat;
    p.blad = true;
    return p;
}

PrzedzialStron Odwrocony() { return Odrzucony(QStringLiteral("Błąd: podano niewłaściwy przedział stron")); }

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
        // On a sheet 842 points high with an unprintable bottom of 12, the footer's lower edge is
        // at 842 - 12 - 21.6 = 808.4.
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
    if (od > doStrony)
        return Odwrocony();
    if (od > liczbaStron)
        return Odrzucony(QStringLiteral("Błąd: podano niewłaściwy przedział stron."));
    PrzedzialStron p;
    p.od = std::max(od, 1);
    p.doStrony = doStrony;
    // Too high a last page is cut back with a warning, not refused: 3-12 of 10 pages becomes 3-10
    // and, as blad stays false, still prints.
    if (doStrony > liczbaStron) {
        p.komunikat = QStringLiteral("Uwaga: podano niewłaściwy przedział stron.");
        p.doStrony = liczbaStron;
    }
    return p;
}

ZakresStron ZakresZTekstu(const QString& tekst)
{
    // Nine digits at most keep each number below the limit of int, so toInt cannot overflow. An
    // empty text, or an empty piece as in "1,,2", fails the match and spoils the whole range.
    static const QRegularExpression czesc(QStringLiteral("^\\s*([0-9]{1,9})\\s*(?:-\\s*([0-9]{1,9})\\s*)?$"));
    ZakresStron zakres;
    for (const QString& kawalek : tekst.split(QLatin1Char(','))) {
        const QRegularExpressionMatch m = czesc.match(kawalek);
        if (!m.hasMatch())
            return ZakresStron { {}, true };
        const int od = m.captured(1).toInt();
        zakres.przedzialy << ZakresStron::Przedzial { od, m.hasCaptured(2) ? m.captured(2).toInt() : od };
    }
    return zakres;
}

WyborStron WybierzStrony(const ZakresStron& zakres, int liczbaStron)
{
    WyborStron wybor;
    const auto& przedzialy = zakres.przedzialy;
    // Every page is wanted, so nothing needs checking. przedzial keeps its defaults here and
    // Drukuje() gives false, so the answer is in strony.
    if (!zakres.niewlasciwy && przedzialy.isEmpty()) {
        for (int s = 1; s <= liczbaStron; ++s)
            wybor.strony << s;
        return wybor;
    }
    const auto wstecz = [](const ZakresStron::Przedzial& p) { return p.od > p.doStrony; };
    if (zakres.niewlasciwy || std::any_of(przedzialy.begin(), przedzialy.end(), wstecz)) {
        wybor.przedzial = Odwrocony();
        return wybor;
    }
    int od = przedzialy.constFirst().od;
    int doStrony = przedzialy.constFirst().doStrony;
    // The outer bounds of all pieces are checked as one range: "1-2, 7" is checked as 1-7, and the
    // loop below then leaves out 3 to 6.
    for (const ZakresStron::Przedzial& p : przedzialy) {
        od = std::min(od, p.od);
        doStrony = std::max(doStrony, p.doStrony);
    }
    wybor.przedzial = SprawdzPrzedzialStron(od, doStrony, liczbaStron);
    if (!wybor.przedzial.Drukuje())
        return wybor;
    for (int s = wybor.przedzial.od; s <= wybor.przedzial.doStrony; ++s)
        if (std::any_of(przedzialy.begin(), przedzialy.end(),
                [s](const ZakresStron::Przedzial& p) { return p.od <= s && s <= p.doStrony; }))
            wybor.strony << s;
    return wybor;
}

QList<int> KolejnoscStron(QList<int> strony, int kopie, bool sortuj, bool odOstatniej)
{
    // The reversal comes before the copying, so it holds within each copy: pages 1, 2 in two
    // copies give 2, 1, 2, 1 when sorted and 2, 2, 1, 1 when not.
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
    // Testing the characters first refuses a sign, which toInt would accept, as in "+50". A run of
    // digits too long for int is caught by ok below.
    if (t.isEmpty() || !std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    bool ok = false;
    const int zoom = t.toInt(&ok);
    if (!ok || zoom < zoomNajmniejszy || zoom > zoomNajwiekszy)
        return std::nullopt;
    return zoom;
}
