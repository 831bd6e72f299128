#pragma once
// The page a printout brought up in the print window's preview.

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>

class QPdfDocument;
class TWydrukFORM;

// Runs `polecenie`, which previews a printout through the print window
// (its printer set to PDF), and gives the page the window loaded; the
// preview is closed.
QString StronaWydruku(TWydrukFORM& wydruk, const std::function<void()>& polecenie);

// Runs `polecenie`, which previews a printout through the print window, and
// prints it from the preview through the print dialog into the PDF file, on
// A4 paper unless another sheet is named.
void WydrukDoPdf(TWydrukFORM& wydruk, const std::function<void()>& polecenie, const QString& plik,
    const QPageSize& papier = QPageSize(QPageSize::A4), QPageLayout::Orientation = QPageLayout::Portrait);

// The standard output of the program (a poppler tool) run with the
// arguments; empty when it does not finish within a minute.
QString Uruchom(const QString& program, const QStringList& argumenty);

// The text lines of page `strona` (from 1) of the PDF file, trimmed, the
// empty ones left out, as pdftotext reads them.
QStringList LinieStrony(const QString& plik, int strona);

// Page `strona` (from 0) of the PDF as a picture on white paper, at
// `pikseliNaMm` pixels to the millimetre.
QImage ObrazStrony(QPdfDocument& pdf, int strona, double pikseliNaMm);

// How a frame printed on a page picture at `pikseliNaMm` stands off the box
// `ramkaMm` (millimetres from the paper's corner) it should fill: one line
// for each side more than `tolerancjaMm` away, or found where the box lies
// off the paper; empty when every side is in place. Each side is looked
// for a quarter of the way along it (clear of what a page centres between
// its frame's sides), from 4 mm outside to 4 mm inside the box, as the
// outer edge of the first dark pixel met.
QStringList OdchyleniaRamki(
    const QImage& obraz, double pikseliNaMm, const QRectF& ramkaMm, double tolerancjaMm);
