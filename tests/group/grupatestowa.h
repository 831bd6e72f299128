#pragma once
// A group made the way the program makes one: the schema fixture turned into
// a group, pupils added through the group's own routines. Its schema has two
// levels: at level "1" the root and "Edukacja polonistyczna" (1|) sum up
// "Czytanie" (1|1|), "Pisanie" (1|2|) and "Edukacja matematyczna" (2|); at
// level "2" the root sums up the two educations, whose phrase 2 of "1|"
// carries a recommendation. Every branch is on the three-degree scale "1".

#include "fikstury.h"

#include "core/xml/drzewo.h"
#include "core/xml/prototypy.h"
#include "group/grupa.h"
#include "group/stangrupy.h"
#include "group/uslugiraportow.h"
#include "schema/schemat.h"

#include <QString>
#include <QStringList>

// A pupil under the next id of OSOBY, carried into every assessment, as the
// group's own routines add one; a surname ending in "a" is a girl's. Gives
// the pupil's id.
inline QString DodajOsobeTestowa(TStanGrupy& stan, const QString& nazwisko)
{
    XmlWezel osoba = KopiaPrototypu(stan.DokumentGrupy, Prototyp::OSO);
    osoba.UstawAtrybut(QStringLiteral("ID"), NoweId(stan.WezelOSOBY));
    osoba.UstawAtrybut(QStringLiteral("NA"), nazwisko);
    osoba.UstawAtrybut(
        QStringLiteral("PL"), nazwisko.endsWith(u'a') ? QStringLiteral("K") : QStringLiteral("M"));
    osoba = stan.WezelOSOBY.DodajDziecko(osoba);
    DodajOsobeDoOcen(stan, nullptr, osoba.Atrybut(QStringLiteral("ID")));
    return osoba.Atrybut(QStringLiteral("ID"));
}

struct GrupaTestowa {
    TStanGrupy stan;

    explicit GrupaTestowa(
        const QStringList& nazwiska = { QStringLiteral("Nowak"), QStringLiteral("Kowalska") })
    {
        UtworzPrototypyWezlow();
        XmlDokument dokument = WczytajFiksture(QStringLiteral("schemat.xml"));
        PrzeksztalcWGrupe(dokument);
        stan.PodepnijWezly(std::move(dokument));
        for (const QString& nazwisko : nazwiska)
            DodajOsobeTestowa(stan, nazwisko);
    }

    XmlWezel Galaz(const QString& sciezka) const { return ZnajdzGalazWgSciezki(stan.WezelKorzenia, sciezka); }
    XmlWezel Os(const QString& sciezka, int ocena, int osoba) const
    {
        return OcenaOsoby(Galaz(sciezka), ocena, osoba);
    }
    QString Atrybut(const QString& sciezka, int ocena, int osoba, const QString& nazwa) const
    {
        return Os(sciezka, ocena, osoba).Atrybut(nazwa);
    }
};
