/*
 * Builds and reads the packed type string of a report and keeps the per-pupil flags in AKT.
 * Writing goes through ZDataICzasem, which sets the order of the fields; ParsujTypRaportu and
 * OpisTypuRaportu take them apart again by character position and by bar, so both sides must
 * change together. The flag functions first test the type with CzyRaportTekstowy, then read or
 * write one character of AKT at the pupil's position, except UstawZnakAktualnosci, which leaves
 * that test to its caller.
 */
#include "group/raporty.h"

#include "core/xml/dokument.h"
#include "core/xml/prototypy.h"
#include "schema/schemat.h"

#include <QLocale>
#include <QStringList>

namespace {

const QChar Kreska = QLatin1Char('|');

// A position past the end is no match, so a truncated type string or AKT reads as flags not set.
// Only the upper bound is tested: callers must not pass a negative position.
bool ZnakJest(const QString& tekst, int pozycja, QChar znak)
{
    return pozycja < tekst.size() && tekst.at(pozycja) == znak;
}

QChar Flaga(bool wlaczona) { return wlaczona ? QLatin1Char('T') : QLatin1Char('N'); }

QString RodzajRaportu(QChar rodzaj)
{
    switch (rodzaj.unicode()) {
    case u'1':
        return QStringLiteral("Raport zbiorczy ");
    case u'2':
        return QStringLiteral("Raport pośredni ");
    case u'3':
        return QStringLiteral("Raport szczegółowy ");
    case u'4':
        return QStringLiteral("Świadectwo: ");
    case u'5':
        return QStringLiteral("Arkusz ocen: ");
    default:
        return QString();
    }
}

QString ZawartoscRaportu(const XmlWezel& skale, const QString& typ)
{
    const TTypRaportu t = ParsujTypRaportu(typ);
    QStringList czesci;
    if (t.Oczekiwania)
        czesci << QStringLiteral("oczekiwania");
    if (t.Wyrazenia)
        czesci << QStringLiteral("wyrażenia oceniające");
    if (t.Komentarze)
        czesci << QStringLiteral("komentarze i uwagi");
    if (t.OcenyWypadkowe) {
        const XmlWezel skala = ZnajdzWezelWgId(skale, t.IdSkali);
        if (skala)
            czesci << QStringLiteral("oceny wypadkowe (") + skala.Atrybut(QStringLiteral("NAZWA"))
                    + QLatin1Char(')');
    }
    const QString forma = t.OOcenianym ? QStringLiteral("o ocenianym, zawierający: ")
                                       : QStringLiteral("do ocenianego, zawierający: ");
    return forma + czesci.join(QStringLiteral(", "));
}

QString WNawiasach(const QString& dataICzas) { return QStringLiteral(" [") + dataICzas + QLatin1Char(']'); }

// The six characters, the scale after a resultant-grades "T", the date.
QString ZDataICzasem(const QString& poczatek, const QString& idSkali, const QString& dataICzas)
{
    // "1OTTNT" with scale 7 and date D becomes "1OTTNT|7||D|", while "1OTTNN" becomes "1OTTNN|D|".
    // The doubled bar leaves an empty field between scale and date.
    QString typ = poczatek;
    if (ZnakJest(poczatek, 5, QLatin1Char('T')))
        typ += Kreska + idSkali + Kreska;
    return typ + Kreska + dataICzas + Kreska;
}

} // namespace

TTypRaportu ParsujTypRaportu(const QString& typ)
{
    TTypRaportu t;
    // The limit to ASCII matters because isDigit also accepts the digits of other scripts; those
    // leave the kind at 0.
    if (!typ.isEmpty() && typ.front().isDigit() && typ.front().unicode() < 0x80)
        t.Rodzaj = typ.front().digitValue();
    t.OOcenianym = ZnakJest(typ, 1, QLatin1Char('O'));
    t.Oczekiwania = ZnakJest(typ, 2, QLatin1Char('T'));
    t.Wyrazenia = ZnakJest(typ, 3, QLatin1Char('T'));
    t.Komentarze = ZnakJest(typ, 4, QLatin1Char('T'));
    t.OcenyWypadkowe = ZnakJest(typ, 5, QLatin1Char('T'));
    // Without the sixth flag the field after the first bar is the date, which would be taken for a
    // scale id.
    if (t.OcenyWypadkowe)
        t.IdSkali = typ.section(Kreska, 1, 1);
    return t;
}

bool CzyRaportTekstowy(const QString& typ)
{
    // Tests only for the two exceptions, so an empty or unknown type counts as a text report.
    return !typ.startsWith(QLatin1Char('4')) && !typ.startsWith(QLatin1Char('5'));
}

QString OpisTypuRaportu(const XmlWezel& skale, const QString& typ)
{
    if (typ.isEmpty())
        return QString();
    QString opis = RodzajRaportu(typ.front());
    // "4|Wzor|D|" gives "Świadectwo: Wzor [D]". The brackets appear even when the date field is
    // missing.
    if (!CzyRaportTekstowy(typ))
        return opis + typ.section(Kreska, 1, 1) + WNawiasach(typ.section(Kreska, 2, 2));
    // An unknown kind passes the text test above but has no caption, so its flags and date are not
    // described either.
    if (opis.isEmpty())
        return opis;
    opis += ZawartoscRaportu(skale, typ);
    // The date is the last field between bars, with or without a scale.
    if (const QString dataICzas = typ.section(Kreska, -2, -2); !dataICzas.isEmpty())
        opis += WNawiasach(dataICzas);
    return opis;
}

QString TekstDatyRaportu(const QDateTime& chwila)
{
    const QLocale system = QLocale::system();
    return system.toString(chwila.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + system.toString(chwila.time(), QStringLiteral("HH:mm:ss"));
}

QString TypRaportuTekstowego(const TTypRaportu& typ, const QString& dataICzas)
{
    // The kind must be a single digit: a longer or negative number would shift the flags that are
    // read back by position.
    const QString poczatek = QString::number(typ.Rodzaj) + (typ.OOcenianym ? u'O' : u'D')
        + Flaga(typ.Oczekiwania) + Flaga(typ.Wyrazenia) + Flaga(typ.Komentarze) + Flaga(typ.OcenyWypadkowe);
    return ZDataICzasem(poczatek, typ.IdSkali, dataICzas);
}

QString TypZOdnowionaData(const QString& typ, const QString& dataICzas)
{
    return ZDataICzasem(typ.left(6), ParsujTypRaportu(typ).IdSkali, dataICzas);
}

XmlWezel DodajRekordRaportu(XmlDokument& grupa, XmlWezel oce, const QString& typ)
{
    XmlWezel rap = KopiaPrototypu(grupa, Prototyp::RAP);
    rap.UstawAtrybut(QStringLiteral("ID"), NoweId(oce));
    rap.UstawAtrybut(QStringLiteral("TYP"), typ);
    // With no flags stored, the new report reads as out of date for every pupil until one is set.
    rap.UstawAtrybut(QStringLiteral("AKT"), QString());
    return oce.DodajDziecko(rap);
}

bool RaportAktualny(const XmlWezel& oceny, int ocena, int raport, int osoba)
{
    const XmlWezel rap = oceny.Dziecko(ocena).Dziecko(raport);
    // The test for a negative position has to come before ZnakJest, which does not make it.
    return rap && osoba >= 0 && CzyRaportTekstowy(rap.Atrybut(QStringLiteral("TYP")))
        && ZnakJest(rap.Atrybut(QStringLiteral("AKT")), osoba, QLatin1Char('T'));
}

void UstawAktualnoscRaportu(XmlWezel oceny, int ocena, int raport, const QString& flaga, int osoba)
{
    XmlWezel rap = oceny.Dziecko(ocena).Dziecko(raport);
    // AKT of a certificate or sheet holds other data, which a flag written here would overwrite.
    if (rap.isNull() || flaga.isEmpty() || !CzyRaportTekstowy(rap.Atrybut(QStringLiteral("TYP"))))
        return;
    UstawZnakAktualnosci(rap, osoba, flaga.front());
}

void UstawZnakAktualnosci(XmlWezel rap, int osoba, QChar flaga)
{
    if (osoba < 0)
        return;
    // Appending to a string too short for the pupil would set the flag of
    // another pupil.
    QString akt = rap.Atrybut(QStringLiteral("AKT"));
    // With AKT "T" and position 3 the string grows to "TNNN", and the flag then replaces the last
    // character.
    if (akt.size() <= osoba)
        akt = akt.leftJustified(osoba + 1, QLatin1Char('N'));
    akt[osoba] = flaga;
    rap.UstawAtrybut(QStringLiteral("AKT"), akt);
}

void OznaczRaportyOsobyNieaktualne(XmlWezel oceny, int ocena, int osoba)
{
    const int raporty = oceny.Dziecko(ocena).LiczbaDzieci();
    for (int r = 0; r < raporty; ++r)
        UstawAktualnoscRaportu(oceny, ocena, r, QStringLiteral("N"), osoba);
}
