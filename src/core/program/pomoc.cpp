/*
 * Maps a window's tab or a dialog to the path of its help page. An entry's position in its table
 * is the number it is looked up by, so reordering a table changes which page opens. The full list
 * is built from the same tables.
 */
#include "core/program/pomoc.h"

#include <array>

namespace {

// Indexed by tab number: tab 3 opens profile_osiagniec.htm.
constexpr std::array tematyGrupy {
    u"::/Tervina/ewidencja_osob.htm",
    u"::/Tervina/procedura_oceniania.htm",
    u"::/Tervina/Raporty/redagowanie_raportow.htm",
    u"::/Statystyka/profile_osiagniec.htm",
    u"::/Statystyka/rozklady_ocen_w_grupie.htm",
    u"::/Statystyka/statystyka_uzytych_wyrazen.htm",
    u"::/Tervina/Raporty/wykorzystanie_notatek.htm",
};

constexpr std::array tematySchematu {
    u"::/Schematy_oceniania/schematy_oceniania.htm",
    u"::/Schematy_oceniania/Budowanie_schematow/dodatkowe_skladniki.htm",
};

// In the order of DialogPomocy.
constexpr std::array tematyDialogow {
    u"::/Zasady_poslugiwania_sie_programem/slownik_miejscowosci.html",
    u"::/Tervina/Raporty/drukowanie_raportow.htm",
    u"::/Tervina/Raporty/wlasciwosci_szablonu.htm",
};

template <std::size_t N> QString Temat(const std::array<const char16_t*, N>& tematy, int numer)
{
    // The limit follows the table's own size, so adding an entry widens the range by itself.
    if (numer < 0 || numer >= int(N))
        return {};
    return QString::fromUtf16(tematy[std::size_t(numer)]);
}

template <std::size_t N> void Dopisz(QStringList& lista, const std::array<const char16_t*, N>& tematy)
{
    for (const char16_t* temat : tematy)
        lista << QString::fromUtf16(temat);
}

} // namespace

QString TematPomocy(OknoPomocy okno, int zakladka)
{
    switch (okno) {
    case OknoPomocy::Grupa:
        return Temat(tematyGrupy, zakladka);
    case OknoPomocy::Schemat:
        return Temat(tematySchematu, zakladka);
    case OknoPomocy::Brak:
        break;
    }
    return {};
}

// The enum value is the index, so a new dialog needs its entry at the same position.
QString TematPomocy(DialogPomocy dialog) { return Temat(tematyDialogow, int(dialog)); }

QStringList TematyPomocy()
{
    // A new table has to be added here by hand.
    QStringList tematy;
    Dopisz(tematy, tematyGrupy);
    Dopisz(tematy, tematySchematu);
    Dopisz(tematy, tematyDialogow);
    return tematy;
}
