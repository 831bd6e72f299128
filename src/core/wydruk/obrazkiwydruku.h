#pragma once
// The pictures of the HTML printouts (bars and legend squares), written as
// JPEG files into the program's private temporary folder, beside the page
// that names them. A numbered picture takes the next value of the run's
// picture counter, so no two printouts of a run share a file name; the
// program's own prefixes and numbers alone make up the names.

#include <QImage>
#include <QString>

// Writes the picture as prefix + the next number + ".jpg" and gives that
// name, to stand in the page; the page shows no picture where writing
// failed.
QString ZapiszObrazekWydruku(const QString& przedrostek, const QImage& obraz);

// Writes the picture under a fixed name of the printouts (the profile's
// legend squares), replacing the one written before.
bool ZapiszStalyObrazekWydruku(const QString& nazwa, const QImage& obraz);
