#pragma once
// The page a printout brought up in the print window's preview.

#include <QString>
#include <QStringList>
#include <functional>

class TWydrukFORM;

// Runs `polecenie`, which previews a printout through the print window
// (its printer set to PDF), and gives the page the window loaded; the
// preview is closed.
QString StronaWydruku(TWydrukFORM& wydruk, const std::function<void()>& polecenie);

// Runs `polecenie`, which previews a printout through the print window, and
// prints it from the preview through the print dialog into the PDF file, on
// A4 paper.
void WydrukDoPdf(TWydrukFORM& wydruk, const std::function<void()>& polecenie, const QString& plik);

// The standard output of the program (a poppler tool) run with the
// arguments; empty when it does not finish within a minute.
QString Uruchom(const QString& program, const QStringList& argumenty);

// The text lines of page `strona` (from 1) of the PDF file, trimmed, the
// empty ones left out, as pdftotext reads them.
QStringList LinieStrony(const QString& plik, int strona);
