#include "core/pliki/pakowanie.h"

#include "core/pliki/kodowanie.h"
#include "core/pliki/kompresja.h"

namespace {

constexpr qsizetype literGrupy = 5;
constexpr qsizetype bajtowGrupy = 3;

// Only the 32 letters make packed text; anything else is damage, even where
// the value formula would give a number in range ("Q" gives 16 like "a").
bool JestLitera(QChar c, bool tylkoWielkie)
{
    const char16_t kod = c.unicode();
    return (kod >= u'A' && kod <= u'P') || (!tylkoWielkie && kod >= u'a' && kod <= u'p');
}

} // namespace

QChar LiteraWartosci(int wartosc) { return QChar(wartosc < 16 ? 65 + wartosc : 97 + (wartosc - 16)); }

int WartoscLitery(QChar litera)
{
    const int kod = litera.unicode();
    return kod < 90 ? kod - 65 : kod - 81;
}

QString TrzyBajtyNaLitery(const std::array<quint8, 3>& bajty)
{
    const auto [b0, b1, b2] = bajty;
    QString litery;
    litery.reserve(literGrupy);
    litery += LiteraWartosci(b0 >> 3);
    litery += LiteraWartosci(((b0 & 0x07) << 2) | (b1 >> 6));
    litery += LiteraWartosci((b1 >> 1) & 0x1F);
    litery += LiteraWartosci(((b1 & 0x01) << 4) | (b2 >> 4));
    litery += LiteraWartosci(b2 & 0x0F);
    return litery;
}

bool LiteryNaTrzyBajty(QStringView litery, std::array<quint8, 3>& bajty)
{
    if (litery.size() < literGrupy)
        return false;
    int k[literGrupy];
    for (int i = 0; i < literGrupy; ++i) {
        // The fifth field has four bits, so only "A".."P" fit there.
        if (!JestLitera(litery[i], i == literGrupy - 1))
            return false;
        k[i] = WartoscLitery(litery[i]);
    }
    bajty[0] = static_cast<quint8>(k[0] * 8 + k[1] / 4);
    bajty[1] = static_cast<quint8>((k[1] % 4) * 64 + k[2] * 2 + k[3] / 16);
    bajty[2] = static_cast<quint8>((k[3] % 16) * 16 + k[4]);
    return true;
}

QString SpakujTekst(const QString& tekst)
{
    QByteArray strumien;
    if (!Kompresuj(NaCp1250(tekst) + '\0', strumien))
        return {};
    // The last group is filled up with zero bytes; inflation stops at the
    // end of the stream and never reads them.
    while (strumien.size() % bajtowGrupy != 0)
        strumien.append('\0');
    QString wynik;
    wynik.reserve(strumien.size() / bajtowGrupy * literGrupy);
    for (qsizetype i = 0; i < strumien.size(); i += bajtowGrupy)
        wynik += TrzyBajtyNaLitery({ static_cast<quint8>(strumien[i]), static_cast<quint8>(strumien[i + 1]),
            static_cast<quint8>(strumien[i + 2]) });
    return wynik;
}

QString RozpakujTekst(const QString& spakowany)
{
    const qsizetype grupy = spakowany.size() / literGrupy;
    QByteArray strumien;
    strumien.reserve(grupy * bajtowGrupy);
    for (qsizetype g = 0; g < grupy; ++g) {
        std::array<quint8, 3> bajty {};
        if (!LiteryNaTrzyBajty(QStringView(spakowany).mid(g * literGrupy, literGrupy), bajty))
            return {};
        strumien.append(reinterpret_cast<const char*>(bajty.data()), bajtowGrupy);
    }
    QByteArray dane;
    if (!Dekompresuj(strumien, dane))
        return {};
    const qsizetype koniec = dane.indexOf('\0');
    return ZCp1250(koniec < 0 ? dane : dane.left(koniec));
}
