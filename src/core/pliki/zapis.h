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
