#include "group/raporty.h"

namespace {

bool ZnakJest(const QString& tekst, int pozycja, QChar znak)
{
    return pozycja < tekst.size() && tekst.at(pozycja) == znak;
}

} // namespace

TTypRaportu ParsujTypRaportu(const QString& typ)
{
    TTypRaportu t;
    if (!typ.isEmpty() && typ.front().isDigit() && typ.front().unicode() < 0x80)
        t.Rodzaj = typ.front().digitValue();
    t.OOcenianym = ZnakJest(typ, 1, QLatin1Char('O'));
    t.Oczekiwania = ZnakJest(typ, 2, QLatin1Char('T'));
    t.Wyrazenia = ZnakJest(typ, 3, QLatin1Char('T'));
    t.Komentarze = ZnakJest(typ, 4, QLatin1Char('T'));
    t.OcenyWypadkowe = ZnakJest(typ, 5, QLatin1Char('T'));
    if (t.OcenyWypadkowe)
        t.IdSkali = typ.section(QLatin1Char('|'), 1, 1);
    return t;
}

bool CzyRaportTekstowy(const QString& typ)
{
    return !typ.startsWith(QLatin1Char('4')) && !typ.startsWith(QLatin1Char('5'));
}

void UstawAktualnoscRaportu(XmlWezel oceny, int ocena, int raport, const QString& flaga, int osoba)
{
    XmlWezel rap = oceny.Dziecko(ocena).Dziecko(raport);
    if (rap.isNull() || osoba < 0 || flaga.isEmpty()
        || !CzyRaportTekstowy(rap.Atrybut(QStringLiteral("TYP"))))
        return;
    // Appending to a string too short for the pupil would set the flag of
    // another pupil.
    QString akt = rap.Atrybut(QStringLiteral("AKT"));
    if (akt.size() <= osoba)
        akt = akt.leftJustified(osoba + 1, QLatin1Char('N'));
    akt[osoba] = flaga.front();
    rap.UstawAtrybut(QStringLiteral("AKT"), akt);
}
