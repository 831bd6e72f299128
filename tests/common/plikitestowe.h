#pragma once
// Files of the tests: whole contents in and out.

#include <QByteArray>
#include <QString>

// The whole file; empty when it cannot be read.
QByteArray CzytajPlik(const QString& sciezka);
// Writes the file whole, making its folder first; false when it could not.
bool ZapiszPlik(const QString& sciezka, const QByteArray& dane);
