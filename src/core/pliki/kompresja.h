#pragma once
// zlib streams of the file containers and the packed text: one stream, the
// whole buffer at once, deflated at level 9 (the same bytes zlib's own
// compress2 and Python's zlib.compress(data, 9) give).

#include <QByteArray>

// Inflated data above this size is refused, so a hostile stream cannot
// exhaust memory; real documents stay far below it.
inline constexpr qsizetype MaksymalnyRozmiarRozpakowanych = qsizetype(256) * 1024 * 1024;

bool Kompresuj(const QByteArray& dane, QByteArray& strumien);

// Inflates up to the end of the first stream; bytes after it are ignored.
// A damaged or truncated stream, or one that inflates to more than the
// limit, gives false.
bool Dekompresuj(
    const QByteArray& strumien, QByteArray& dane, qsizetype limit = MaksymalnyRozmiarRozpakowanych);
