#pragma once
// The report services of the tests of pupils and assessments: they record
// the report halves of adding and removing a pupil and the stores of the
// open report. And what the branches hold of the pupils.

#include "fikstury.h"

#include "group/stangrupy.h"
#include "group/uslugiraportow.h"

#include <QStringList>

class UslugiTestowe final : public UslugiRaportow {
public:
    QStringList wywolania;

    void ZapiszBiezacyRaport(int ocena, int raport) override
    {
        wywolania << QStringLiteral("zapisz %1/%2").arg(ocena).arg(raport);
    }
    void DodajOsobeDoRaportow(const QString& id) override { wywolania << QStringLiteral("dodaj ") + id; }
    void UsunOsobeZRaportow(int pozycja) override
    {
        wywolania << QStringLiteral("usun ") + QString::number(pozycja);
    }
};

// The pupil ids of every OC of every branch, "|" between OCs.
inline QString IdOsobWGaleziach(const TStanGrupy& stan)
{
    QStringList wynik;
    for (const XmlWezel& galaz : Galezie(stan.WezelKorzenia))
        for (const XmlWezel& oc : galaz.Dziecko(2).Dzieci())
            wynik << IdDzieci(oc).join(QLatin1Char(','));
    return wynik.join(QLatin1Char('|'));
}
