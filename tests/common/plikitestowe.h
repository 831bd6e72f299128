#pragma once
// Files of the tests: whole contents in and out.

#include <QByteArray>
#include <QString>

// The whole file; empty when it cannot be read.
QByteArray CzytajPlik(const QString& sciezka);
// Writes the file whole, making its folder first; false when it could not.
bool ZapiszPlik(const QString& sciezka, const QByteArray& dane);
// A copy of the file beside it under the name; its path, or empty when it
// could not be made. A test reopens a saved document from a copy while the
// window that saved it stays open, since opening the file itself would only
// bring that window to the front.
QString KopiaPliku(const QString& sciezka, const QString& nazwa);

// While it lives, no file this process writes grows beyond the given number
// of bytes: a write past that fails, as on a full disk. It stops root too,
// whom no folder's permissions stop.
class PelnyDysk {
public:
    explicit PelnyDysk(qint64 bajty);
    ~PelnyDysk();
    PelnyDysk(const PelnyDysk&) = delete;
    PelnyDysk& operator=(const PelnyDysk&) = delete;

private:
    unsigned long long poprzedniLimit;
    void (*poprzedniaObsluga)(int);
};

// The attack of some kilobytes on a reader of other people's files: the XML
// text (with or without its declaration) given a document type that
// declares one entity of 50 KB, and every occurrence of the marker in it
// replaced by 2,000 references to that entity. A reader that took it would
// expand 100 MB at every read of the attribute that holds the marker.
QByteArray ZEncjaWAtrybucie(const QByteArray& xml, const QByteArray& znacznik);
