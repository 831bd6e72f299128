/*
 * Packs and unpacks byte arrays as zlib streams. Packing is one call into a buffer of the largest
 * possible size; unpacking loops, feeding input and growing the output until the end marker or the
 * caller's limit. Both clear the result first and fill it only after success, so partial data does
 * not reach the caller.
 */
#include "core/pliki/kompresja.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <zlib.h>

namespace {

struct KoniecInflacji {
    void operator()(z_stream* s) const
    {
        // inflateEnd frees zlib's inner state but not the z_stream itself, so it must run before
        // the delete.
        inflateEnd(s);
        delete s;
    }
};
using Inflacja = std::unique_ptr<z_stream, KoniecInflacji>;

Inflacja NowaInflacja()
{
    // Zeroed fields make zlib use its default allocators. The deleter calls inflateEnd, so the
    // pointer is wrapped only after inflateInit succeeds.
    auto* s = new z_stream {};
    if (inflateInit(s) != Z_OK) {
        delete s;
        return nullptr;
    }
    return Inflacja(s);
}

} // namespace

bool Kompresuj(const QByteArray& dane, QByteArray& strumien)
{
    strumien.clear();
    // Half the uLong range leaves room for what compressBound adds; with a 32-bit uLong, up to
    // 2147483647 bytes pass.
    if (static_cast<quint64>(dane.size()) > std::numeric_limits<uLong>::max() / 2)
        return false;
    // dlugosc goes in as the buffer's capacity and comes back as the stream's length.
    uLongf dlugosc = compressBound(static_cast<uLong>(dane.size()));
    QByteArray wynik(static_cast<qsizetype>(dlugosc), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(wynik.data()), &dlugosc,
            reinterpret_cast<const Bytef*>(dane.constData()), static_cast<uLong>(dane.size()),
            Z_BEST_COMPRESSION)
        != Z_OK)
        return false;
    wynik.truncate(static_cast<qsizetype>(dlugosc));
    strumien = wynik;
    return true;
}

bool Dekompresuj(const QByteArray& strumien, QByteArray& dane, qsizetype limit)
{
    dane.clear();
    Inflacja s = NowaInflacja();
    if (!s)
        return false;
    // zlib counts in 32-bit units; the input is fed in slices of that size.
    constexpr qsizetype plaster = 1 << 30;
    const auto* wejscie = reinterpret_cast<const Bytef*>(strumien.constData());
    qsizetype pozostalo = strumien.size();
    QByteArray wynik;
    qsizetype zapisane = 0;
    for (;;) {
        if (s->avail_in == 0 && pozostalo > 0) {
            const qsizetype ile = std::min(pozostalo, plaster);
            s->next_in = const_cast<Bytef*>(wejscie);
            s->avail_in = static_cast<uInt>(ile);
            wejscie += ile;
            pozostalo -= ile;
        }
        if (zapisane == wynik.size()) {
            if (wynik.size() >= limit)
                return false;
            // The buffer doubles from 4096 up to the limit: a limit of 10000 gives 4096, 8192,
            // 10000, and a further need for room fails.
            const qsizetype nowy = std::min(limit, std::max<qsizetype>(4096, wynik.size() * 2));
            wynik.resize(nowy);
        }
        const qsizetype wolne = std::min(wynik.size() - zapisane, plaster);
        s->next_out = reinterpret_cast<Bytef*>(wynik.data() + zapisane);
        s->avail_out = static_cast<uInt>(wolne);
        const int kod = inflate(s.get(), Z_NO_FLUSH);
        zapisane += wolne - static_cast<qsizetype>(s->avail_out);
        if (kod == Z_STREAM_END)
            break;
        if (kod == Z_BUF_ERROR && s->avail_in == 0 && pozostalo == 0)
            return false; // the stream ends before its end marker
        // Z_BUF_ERROR only means that no progress was possible; the next pass brings more input or
        // room.
        if (kod != Z_OK && kod != Z_BUF_ERROR)
            return false;
    }
    wynik.truncate(zapisane);
    dane = wynik;
    return true;
}
