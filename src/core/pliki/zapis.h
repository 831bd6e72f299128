#pragma once
// The one way the program writes a file it may be replacing: the bytes go
// to a file beside the target, which is renamed over it only when all of
// them reached the disk. A failed write therefore leaves the previous file
// whole; no other folder is used, as a rename across file systems is not
// atomic.

#include <QByteArray>
#include <QString>

// False when the file could not be opened, written or put in place.
bool ZapiszAtomowo(const QString& sciezka, const QByteArray& bajty);

// A scratch file the program reads back at once and deletes: written in
// place, each byte checked, but not waited for on the disk, as nothing is
// lost when it is. False when the file could not be opened or written.
bool ZapiszRoboczy(const QString& sciezka, const QByteArray& bajty);
