#pragma once
// A group made the way the program makes one: the schema fixture turned into
// a group, pupils added through the group's own routines. Its schema has two
// levels: at level "1" the root and "Edukacja polonistyczna" (1|) sum up
// "Czytanie" (1|1|), "Pisanie" (1|2|) and "Edukacja matematyczna" (2|); at
// level "2" the root sums up the two educations, whose phrase 2 of "1|"
// carries a recommendation. Every branch is on the three-degree scale "1".

#include "budowagrupy.h"

#include "core/xml/drzewo.h"

#include <QString>
#include <QStringList>

// The paths of the fixture's branches; the root's is empty.
inline const QString Polski = QStringLiteral("1|");
inline const QString Czytanie = QStringLiteral("1|1|");
inline const QString Pisanie = QStringLiteral("1|2|");
inline const QString Matematyka = QStringLiteral("2|");

struct GrupaTestowa {
    TStanGrupy stan;

    // Pupils whose surnames sort in the order they are added, so that the
    // pupil lists hold them in OSOBY order.
    explicit GrupaTestowa(
        const QStringList& nazwiska = { QStringLiteral("Kowalski"), QStringLiteral("Nowakowska") })
    {
        BudowaGrupy({ .fikstura = QStringLiteral("schemat.xml"), .osoby = nazwiska }).Zbuduj(stan);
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
