/*
 * Keeps a printout as PDF bytes in memory and draws its sheets with an HTML footer on the painter
 * it is given. Ustaw has to succeed first; until then pdf is null and there are no pages to count,
 * draw or export. The preview's MalujArkusz and the printer's Drukuj share MalujObraz and
 * MalujStopke, the first counting sheets from 0 and the second from 1. Pdf draws no page pictures:
 * it hands the original bytes and a PDF of footers alone to ZlozPdf.
 */
#include "core/ui/wydruk/stronywydruku.h"

#include "core/wydruk/skladaniepdf.h"

#include <QPainter>
#include <QPdfDocumentRenderOptions>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>

namespace {

// The footer is laid out in tenths of a point, which keeps its letters
// spaced alike at every zoom and on every printer.
constexpr qreal jednostek = 10.0;
constexpr int pikseleCzcionki = 6 * 10; // 6 points

// A printer gets each sheet's picture in bands this many of its pixels
// high, so that its full resolution never needs the whole sheet's picture
// at once.
constexpr qreal wysokoscPasa = 512;

// The title of a document is its authors' text: it may set the footer's
// look, but it loads nothing.
class DokumentStopki final : public QTextDocument {
protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

QFont CzcionkaStopki()
{
    QFont f;
    f.setFamilies({ QStringLiteral("Arial CE"), QStringLiteral("Arial"), QStringLiteral("Helvetica"),
        QStringLiteral("Sans Serif") });
    // A pixel size, because MalujStopke scales these units to the device itself; a point size
    // would bring in the device's dpi as well.
    f.setPixelSize(pikseleCzcionki);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// The engine leaves the sheet's background transparent; printers and PDF
// files take an opaque picture far better.
QImage NaBialym(const QImage& obraz)
{
    if (!obraz.hasAlphaChannel())
        return obraz;
    QImage biale(obraz.size(), QImage::Format_RGB32);
    biale.fill(Qt::white);
    QPainter p(&biale);
    p.drawImage(0, 0, obraz);
    return biale;
}

} // namespace

StronyWydruku::StronyWydruku(SzablonWydruku szablon, const QString& tytul)
    : szablon(szablon)
    , tytul(tytul)
{
}

bool StronyWydruku::Ustaw(const QByteArray& dane, const QMarginsF& m, const QMarginsF& n)
{
    marginesy = m;
    niedrukowalne = n;
    // The old document reads from bufor, so it goes first. The buffer must then be closed, since
    // setData() does nothing on an open one.
    pdf.reset();
    bufor.close();
    bufor.setData(dane);
    if (dane.isEmpty() || !bufor.open(QIODevice::ReadOnly))
        return false;
    pdf = std::make_unique<QPdfDocument>();
    pdf->load(&bufor);
    if (pdf->status() != QPdfDocument::Status::Ready || pdf->pageCount() < 1) {
        pdf.reset();
        return false;
    }
    return true;
}

int StronyWydruku::LiczbaStron() const { return pdf ? pdf->pageCount() : 0; }

QSizeF StronyWydruku::RozmiarArkusza(int nr) const { return pdf ? pdf->pagePointSize(nr) : QSizeF(); }

void StronyWydruku::MalujArkusz(
    QPainter& p, int nr, const QRectF& arkusz, const QRectF& widoczne, qreal gestosc) const
{
    if (!pdf || nr < 0 || nr >= pdf->pageCount())
        return;
    MalujObraz(p, nr, arkusz, widoczne, gestosc);
    MalujStopke(p, nr, arkusz);
}

void StronyWydruku::MalujObraz(
    QPainter& p, int nr, const QRectF& arkusz, const QRectF& widoczne, qreal gestosc) const
{
    const QRectF czesc = widoczne.intersected(arkusz);
    if (!czesc.isEmpty()) {
        const QSize pelny = (arkusz.size() * gestosc).toSize();
        // The visible part in pixels of the page picture, rounded outwards so no edge is lost:
        // with gestosc 2, a part starting 10.3 below the sheet's top starts at pixel 20. The last
        // cut keeps the rounding inside the picture.
        const QRect klip = QRectF((czesc.topLeft() - arkusz.topLeft()) * gestosc, czesc.size() * gestosc)
                               .toAlignedRect()
                               .intersected(QRect(QPoint(0, 0), pelny));
        QPdfDocumentRenderOptions opcje;
        opcje.setScaledSize(pelny);
        opcje.setScaledClipRect(klip);
        const QImage obraz = NaBialym(pdf->render(nr, klip.size(), opcje));
        // The target is worked back from the rounded klip, not from czesc, so the picture is not
        // stretched and neighbouring parts meet.
        p.drawImage(
            QRectF(arkusz.topLeft() + QPointF(klip.topLeft()) / gestosc, QSizeF(klip.size()) / gestosc),
            obraz);
    }
}

void StronyWydruku::MalujStopke(QPainter& p, int nr, const QRectF& arkusz) const
{
    if (tytul.isEmpty())
        return;
    const QSizeF papier = pdf->pagePointSize(nr);
    if (papier.isEmpty())
        return;
    const UkladStrony u = UlozStrone(szablon, papier, marginesy, niedrukowalne);
    DokumentStopki stopka;
    stopka.setDocumentMargin(0);
    stopka.setDefaultFont(CzcionkaStopki());
    stopka.setTextWidth(u.szerokoscStopki * jednostek);
    stopka.setHtml(tytul);
    p.save();
    p.translate(arkusz.topLeft());
    // One unit becomes a tenth of a point on the sheet: a 595-point page drawn 1190 wide gives a
    // scale of 0.2, so the 60-unit font comes out 12 high.
    p.scale(arkusz.width() / (papier.width() * jednostek), arkusz.height() / (papier.height() * jednostek));
    // dolStopki is the footer's bottom edge, so a title of more lines grows upwards.
    p.translate(u.lewaStopki * jednostek, u.dolStopki * jednostek - stopka.size().height());
    stopka.drawContents(&p);
    p.restore();
}

bool StronyWydruku::Drukuj(QPrinter& drukarka, const QList<int>& strony) const
{
    if (!pdf)
        return false;
    QPainter p;
    if (!p.begin(&drukarka))
        return false;
    const QRectF arkusz(QPointF(0, 0), drukarka.paperRect(QPrinter::DevicePixel).size());
    bool pierwsza = true;
    for (const int s : strony) {
        // begin() has already opened the first page, so newPage() is called only from the second
        // on.
        if (!pierwsza && !drukarka.newPage())
            return false;
        pierwsza = false;
        if (s < 1 || s > pdf->pageCount())
            continue;
        // A sheet 1200 pixels high is drawn in bands from 0, 512 and 1024; MalujObraz cuts the
        // last one at the sheet's edge.
        for (qreal gora = 0; gora < arkusz.height(); gora += wysokoscPasa)
            MalujObraz(p, s - 1, arkusz, QRectF(0, gora, arkusz.width(), wysokoscPasa), 1.0);
        MalujStopke(p, s - 1, arkusz);
    }
    return p.end();
}

// The footers alone, one page for each sheet, drawn as on the printer.
QByteArray StronyWydruku::Stopki() const
{
    if (tytul.isEmpty())
        return {};
    QBuffer wyjscie;
    wyjscie.open(QIODevice::WriteOnly);
    QPdfWriter pisarz(&wyjscie);
    // Without margins width() and height() span the whole page, as MalujStopke needs to place the
    // footer from the paper's corner.
    pisarz.setPageMargins(QMarginsF());
    QPainter p;
    for (int nr = 0; nr < pdf->pageCount(); ++nr) {
        // A page size applies to the next page started, so it is set before begin() or newPage().
        pisarz.setPageSize(QPageSize(pdf->pagePointSize(nr), QPageSize::Point));
        if (nr == 0 ? !p.begin(&pisarz) : !pisarz.newPage())
            return {};
        MalujStopke(p, nr, QRectF(0, 0, pisarz.width(), pisarz.height()));
    }
    // end() completes the file, so the bytes are taken only after it.
    return p.end() ? wyjscie.data() : QByteArray();
}

QByteArray StronyWydruku::Pdf(const QList<int>& strony, const QString& tytulPliku) const
{
    if (!pdf)
        return {};
    const QByteArray stopki = Stopki();
    // No footers is normal for an empty title; with a title it means they could not be made, and
    // no file is given rather than one without them.
    if (!tytul.isEmpty() && stopki.isEmpty())
        return {};
    return ZlozPdf(bufor.data(), strony, stopki, tytulPliku);
}
