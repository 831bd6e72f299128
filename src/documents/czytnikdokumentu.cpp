/*
 * Finds pages, fields, persons and values by walking down from the stored root handle, by element
 * name at the top two levels and by child position below. Nothing is cached, so each call sees the
 * tree as it stands. The same page and field numbers address both a field's definition and a
 * person's value for it.
 */
#include "documents/czytnikdokumentu.h"

#include "core/wspolne/liczby.h"

namespace {

// Positions of the three groups inside a page. They are reached by order and not by name, so
// another element placed before them would shift all three.
enum { PozycjaStalych = 0, PozycjaGrafik = 1, PozycjaDanych = 2 };

} // namespace

int CzytnikDokumentu::LiczbaStron() const
{
    return xml.Dziecko(QStringLiteral("DOCUMENT")).Dziecko(QStringLiteral("PAGES")).LiczbaDzieci();
}

XmlWezel CzytnikDokumentu::Strona(int strona) const
{
    return xml.Dziecko(QStringLiteral("DOCUMENT")).Dziecko(QStringLiteral("PAGES")).Dziecko(strona);
}

XmlWezel CzytnikDokumentu::PolaStale(int strona) const { return Strona(strona).Dziecko(PozycjaStalych); }

XmlWezel CzytnikDokumentu::Grafiki(int strona) const { return Strona(strona).Dziecko(PozycjaGrafik); }

XmlWezel CzytnikDokumentu::PolaDanych(int strona) const { return Strona(strona).Dziecko(PozycjaDanych); }

XmlWezel CzytnikDokumentu::PoleDanych(int strona, int pole) const { return PolaDanych(strona).Dziecko(pole); }

XmlWezel CzytnikDokumentu::Ludzie() const { return xml.Dziecko(QStringLiteral("PEOPLE")); }

QList<XmlWezel> CzytnikDokumentu::Osoby() const { return Ludzie().Dzieci(); }

XmlWezel CzytnikDokumentu::Osoba(int osoba) const { return Ludzie().Dziecko(osoba); }

XmlWezel CzytnikDokumentu::Wartosc(const XmlWezel& osoba, int strona, int pole) const
{
    // A person's children run parallel to the pages, and their children to the page's data fields:
    // page 0, field 2 is the third child of the person's first child.
    return osoba.Dziecko(strona).Dziecko(pole);
}

int CzytnikDokumentu::Typ(const XmlWezel& pole, int domyslny)
{
    return TekstNaLiczbe(pole.Atrybut(QStringLiteral("type")), domyslny);
}

bool TypWspolny(int typ) { return typ == 2 || typ == 5 || (typ >= 20 && typ <= 31); }

QString NazwaDlugiegoPola(int typ)
{
    // These cases cover the same range as PoleDlugie, 90 to 94.
    switch (typ) {
    case 90:
        return QStringLiteral("Ocena opisowa zachowania");
    case 91:
        return QStringLiteral("Ocena opisowa z zajęć obowiązkowych");
    case 92:
        return QStringLiteral("Szczególne osiągnięcia ucznia");
    case 93:
        return QStringLiteral("Ocena opisowa z zajęć dodatkowych");
    case 94:
        return QStringLiteral("Indywidualny program lub tok nauki");
    default:
        return QString();
    }
}
