#pragma once
// The laid-out pages of one printout: the web engine lays the page out into
// a PDF of sheets; this object draws each sheet with the printout's footer,
// on screen for the preview and on the printer, from the same code, and
// makes the PDF file of the sheets with the footer drawn over them.

#include "core/wydruk/wydruk.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPdfDocument>
#include <QTextDocument>
#include <memory>

class QPainter;
class QPrinter;

class StronyWydruku {
public:
    // tytul: the document's title, taken as HTML for the footer.
    StronyWydruku(SzablonWydruku szablon, const QString& tytul);

    // The sheets as the web engine laid them out; the page setup's margins
    // and the printer's unprintable margins (points) place the footer.
    // False when the bytes are no readable PDF.
    bool Ustaw(const QByteArray& pdf, const QMarginsF& marginesy, const QMarginsF& niedrukowalne);

    SzablonWydruku Szablon() const { return szablon; }
    int LiczbaStron() const;
    // Size of a sheet (from 0) in points.
    QSizeF RozmiarArkusza(int nr) const;

    // Draws sheet nr onto the rectangle 'arkusz' of the painter's device,
    // rendering only the part inside 'widoczne'; the page picture gets
    // 'gestosc' pixels for each device pixel.
    void MalujArkusz(QPainter& p, int nr, const QRectF& arkusz, const QRectF& widoczne, qreal gestosc) const;

    // Prints the given sheets (from 1, in this order) on the printer, which
    // must paint from the paper's corner, at the printer's own resolution.
    // False when printing failed.
    bool Drukuj(QPrinter& drukarka, const QList<int>& strony) const;

    // The given sheets as a PDF file of the engine's own pages, their text
    // kept as text, each with its footer; empty when that cannot be made.
    QByteArray Pdf(const QList<int>& strony, const QString& tytulPliku) const;

private:
    void MalujObraz(QPainter& p, int nr, const QRectF& arkusz, const QRectF& widoczne, qreal gestosc) const;
    void MalujStopke(QPainter& p, int nr, const QRectF& arkusz) const;
    QByteArray Stopki() const;

    SzablonWydruku szablon;
    QString tytul;
    QMarginsF marginesy;
    QMarginsF niedrukowalne;
    QBuffer bufor;
    std::unique_ptr<QPdfDocument> pdf;
};
