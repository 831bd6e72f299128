#include "core/pliki/kodowanie.h"

#include <array>
#include <memory>

namespace {

// Unicode code points of the bytes 0x80..0xFF. The five bytes the code page
// leaves undefined map to the C1 control of the same value, as the system's
// own conversion does, so they survive a round trip.
constexpr std::array<char16_t, 128> gornaPolowa = {
    0x20AC,
    0x0081,
    0x201A,
    0x0083,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x0088,
    0x2030,
    0x0160,
    0x2039,
    0x015A,
    0x0164,
    0x017D,
    0x0179,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x0098,
    0x2122,
    0x0161,
    0x203A,
    0x015B,
    0x0165,
    0x017E,
    0x017A,
    0x00A0,
    0x02C7,
    0x02D8,
    0x0141,
    0x00A4,
    0x0104,
    0x00A6,
    0x00A7,
    0x00A8,
    0x00A9,
    0x015E,
    0x00AB,
    0x00AC,
    0x00AD,
    0x00AE,
    0x017B,
    0x00B0,
    0x00B1,
    0x02DB,
    0x0142,
    0x00B4,
    0x00B5,
    0x00B6,
    0x00B7,
    0x00B8,
    0x0105,
    0x015F,
    0x00BB,
    0x013D,
    0x02DD,
    0x013E,
    0x017C,
    0x0154,
    0x00C1,
    0x00C2,
    0x0102,
    0x00C4,
    0x0139,
    0x0106,
    0x00C7,
    0x010C,
    0x00C9,
    0x0118,
    0x00CB,
    0x011A,
    0x00CD,
    0x00CE,
    0x010E,
    0x0110,
    0x0143,
    0x0147,
    0x00D3,
    0x00D4,
    0x0150,
    0x00D6,
    0x00D7,
    0x0158,
    0x016E,
    0x00DA,
    0x0170,
    0x00DC,
    0x00DD,
    0x0162,
    0x00DF,
    0x0155,
    0x00E1,
    0x00E2,
    0x0103,
    0x00E4,
    0x013A,
    0x0107,
    0x00E7,
    0x010D,
    0x00E9,
    0x0119,
    0x00EB,
    0x011B,
    0x00ED,
    0x00EE,
    0x010F,
    0x0111,
    0x0144,
    0x0148,
    0x00F3,
    0x00F4,
    0x0151,
    0x00F6,
    0x00F7,
    0x0159,
    0x016F,
    0x00FA,
    0x0171,
    0x00FC,
    0x00FD,
    0x0163,
    0x02D9,
};

// The byte of every UTF-16 unit, 0 for none (the NUL character is below
// 0x80 and never looked up here). One lookup per character, no hashing.
const std::array<unsigned char, 0x10000>& OdwrotnaTablica()
{
    static const auto tablica = [] {
        auto t = std::make_unique<std::array<unsigned char, 0x10000>>();
        t->fill(0);
        for (int i = 0; i < 128; ++i)
            (*t)[gornaPolowa[i]] = static_cast<unsigned char>(0x80 + i);
        return t;
    }();
    return *tablica;
}

bool Bajt(QChar znak, char& wynik)
{
    const char16_t kod = znak.unicode();
    if (kod < 0x80) {
        wynik = static_cast<char>(kod);
        return true;
    }
    const unsigned char b = OdwrotnaTablica()[kod];
    wynik = static_cast<char>(b);
    return b != 0;
}

} // namespace

QByteArray NaCp1250(const QString& tekst)
{
    QByteArray wynik(tekst.size(), Qt::Uninitialized);
    char* cel = wynik.data();
    const QChar* z = tekst.constData();
    const QChar* const koniec = z + tekst.size();
    for (; z < koniec; ++z, ++cel) {
        // A surrogate pair is one character outside the code page: one "?".
        if (z->isHighSurrogate() && z + 1 < koniec && z[1].isLowSurrogate()) {
            ++z;
            *cel = '?';
        } else if (!Bajt(*z, *cel)) {
            *cel = '?';
        }
    }
    wynik.truncate(cel - wynik.constData());
    return wynik;
}

QByteArray NaCp1250Html(const QString& tekst)
{
    QByteArray wynik;
    wynik.reserve(tekst.size());
    const QChar* z = tekst.constData();
    const QChar* const koniec = z + tekst.size();
    for (; z < koniec; ++z) {
        char b;
        if (Bajt(*z, b)) {
            wynik += b;
            continue;
        }
        char32_t kod = z->unicode();
        if (z->isHighSurrogate() && z + 1 < koniec && z[1].isLowSurrogate()) {
            kod = QChar::surrogateToUcs4(*z, z[1]);
            ++z;
        }
        wynik += "&#" + QByteArray::number(quint32(kod)) + ';';
    }
    return wynik;
}

QString ZCp1250(const QByteArray& bajty)
{
    QString wynik(bajty.size(), Qt::Uninitialized);
    QChar* cel = wynik.data();
    for (const char c : bajty) {
        const auto b = static_cast<unsigned char>(c);
        *cel++ = b < 0x80 ? QChar(b) : QChar(gornaPolowa[b - 0x80]);
    }
    return wynik;
}

bool MiesciSieWCp1250(const QString& tekst)
{
    char b;
    for (const QChar znak : tekst)
        if (!Bajt(znak, b))
            return false;
    return true;
}
