#pragma once
// Assessments of the test group as the assessing routines make them: the
// assessments, a pupil's choice written back, phrases replaced, reports.

#include "../grupatestowa.h"

#include "core/xml/listainfo.h"
#include "group/ocenianie/ocenianie.h"
#include "schema/schemat.h"

#include <QList>
#include <QString>
#include <QStringList>

using namespace Qt::StringLiterals;

// The positions of the entries with those ids.
inline QList<int> Pozycje(const ListaTekstow& lista, const QList<int>& id)
{
    QList<int> pozycje;
    for (int i = 0; i < lista.Liczba(); ++i)
        if (id.contains(lista.Info(i)->Id))
            pozycje << i;
    return pozycje;
}

// The group with assessments at the levels given, the first of them and the
// pupil at that position chosen, and the branch.
inline void Przygotuj(GrupaTestowa& grupa, const QList<int>& poziomy, int osoba, const QString& galaz)
{
    for (int poziom : poziomy)
        NowaOcena(grupa.stan, nullptr, poziom, u"okoliczności "_s + QString::number(poziom));
    WybierzOcene(grupa.stan, nullptr, 1);
    grupa.stan.IndeksOsoby = osoba;
    WybierzGalaz(grupa.stan, grupa.Galaz(galaz));
}

// Replaces the phrases of the branch's P at level 1 with those described
// ("id:points", a trailing "T" for a recommendation), on a scale of one
// degree or on the fixture's scale of three.
inline void UstawWyrazenia(
    GrupaTestowa& grupa, const QString& sciezka, const QString& opis, bool jedenStopien)
{
    XmlWezel p = PPoziomu(grupa.Galaz(sciezka), u"1"_s);
    p.UsunDzieci();
    for (const QString& wpis : opis.split(u',', Qt::SkipEmptyParts)) {
        const QStringList czesci = wpis.split(u':');
        XmlWezel wyr = p.NoweDziecko(u"WYR"_s);
        wyr.UstawAtrybut(u"ID"_s, czesci.at(0));
        wyr.UstawAtrybut(u"PTS"_s, QString(czesci.at(1)).remove(u'T'));
        wyr.UstawAtrybut(u"T1"_s, czesci.at(1).endsWith(u'T') ? u"ćwiczyć"_s : QString());
        wyr.UstawAtrybut(u"T2"_s, QString());
        wyr.UstawTekst(u"wyrażenie "_s + czesci.at(0));
    }
    if (!jedenStopien)
        return;
    XmlWezel skala = grupa.stan.WezelSKALE.NoweDziecko(u"SO"_s);
    for (const auto& [nazwa, wartosc] : { std::pair { u"ID"_s, u"9"_s }, { u"LICZBA"_s, u"1"_s },
             { u"DYSKW"_s, u"1"_s }, { u"MINPOZ"_s, u"0"_s }, { u"PDOL"_s, u"0"_s }, { u"PGORA"_s, u"1"_s },
             { u"NAZWA"_s, u"zaliczenie"_s } })
        skala.UstawAtrybut(nazwa, wartosc);
    XmlWezel stopien = skala.NoweDziecko(u"N"_s);
    stopien.UstawAtrybut(u"GORA"_s, u"100"_s);
    stopien.UstawTekst(u"zaliczone"_s);
    p.UstawAtrybut(u"SO"_s, u"9"_s);
}

// The assessment, the pupil and the branch become the current ones.
inline void UstawWybor(GrupaTestowa& grupa, int ocena, int osoba, const QString& galaz)
{
    grupa.stan.IndeksOceny = ocena;
    grupa.stan.BiezacyPoziom = grupa.stan.WezelOCENY.Dziecko(ocena).Atrybut(u"PT"_s);
    grupa.stan.IndeksOsoby = osoba;
    WybierzGalaz(grupa.stan, grupa.Galaz(galaz));
}

// The pupil's choice of the phrases with those ids in the branch for the
// assessment, written back as the phrase list writes it.
inline void WybierzWyrazenia(
    GrupaTestowa& grupa, int ocena, int osoba, const QString& galaz, const QList<int>& id)
{
    UstawWybor(grupa, ocena, osoba, galaz);
    const WyrazeniaOceny lista = WypelnijWyrazenia(grupa.stan, KontekstGrupy(grupa.stan, nullptr));
    ZapiszWybor(grupa.stan, lista.pozycje, Pozycje(lista.pozycje, id));
}

// A text report, up to date for every pupil, in every assessment.
inline void DodajRaportyTekstowe(GrupaTestowa& grupa)
{
    const QString akt(grupa.stan.WezelOSOBY.LiczbaDzieci(), u'T');
    for (XmlWezel ocena : grupa.stan.WezelOCENY.Dzieci()) {
        XmlWezel rap = ocena.NoweDziecko(u"RAP"_s);
        rap.UstawAtrybut(u"ID"_s, u"1"_s);
        rap.UstawAtrybut(u"TYP"_s, u"1OTTTF|1|"_s);
        rap.UstawAtrybut(u"AKT"_s, akt);
    }
}

// The flags of the text report of every assessment, in OCENY order.
inline QStringList AktualnoscRaportow(const GrupaTestowa& grupa)
{
    QStringList akt;
    for (const XmlWezel& ocena : grupa.stan.WezelOCENY.Dzieci())
        akt << ocena.Dziecko(0).Atrybut(u"AKT"_s);
    return akt;
}
