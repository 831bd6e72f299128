#pragma once
// What the tests of the plain schema operations and of the schema window
// share: the rules a schema document keeps after every branch and level
// command, the texts and ids of a P's phrases, and a small schema.

#include "fikstury.h"

#include "core/xml/drzewo.h"
#include "schema/schemat.h"
#include "schema/wyrazenia.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

using namespace Qt::StringLiterals;

// A scale of the given degrees' upper bounds, named "s1", "s2", ...
inline SkalaSchematu Skala(const QList<int>& gory, int pdol = 0, int pgora = 100)
{
    SkalaSchematu skala;
    skala.pdol = pdol;
    skala.pgora = pgora;
    for (int i = 0; i < gory.size(); ++i)
        skala.stopnie.Dodaj(u"s"_s + QString::number(i + 1), TInfo(i, gory.at(i)));
    return skala;
}

inline QStringList TekstyWyrazen(const XmlWezel& p)
{
    QStringList teksty;
    for (const XmlWezel& w : p.Dzieci())
        teksty << w.Tekst();
    return teksty;
}

inline QStringList IdPoziomow(const XmlDokument& schemat)
{
    QStringList id;
    for (const XmlWezel& ti : WezelPunkty(schemat).Dzieci())
        id << ti.Atrybut(u"ID"_s);
    return id;
}

// The two rules of the branch tree, the uniqueness of ids within each list
// and ids not above the list's MID; the first fault found, empty when none.
inline QString NaruszenieRegul(const XmlDokument& schemat)
{
    const auto sprawdzIdListy = [](const XmlWezel& lista, const QString& gdzie) -> QString {
        const int mid = lista.Atrybut(u"MID"_s).toInt();
        QSet<QString> widziane;
        for (const XmlWezel& dziecko : lista.Dzieci()) {
            const QString id = dziecko.Atrybut(u"ID"_s);
            if (widziane.contains(id))
                return gdzie + u": powtórzone id "_s + id;
            if (id.toInt() > mid || id.toInt() <= 0)
                return gdzie + u": id "_s + id + u" poza MID "_s + QString::number(mid);
            widziane.insert(id);
        }
        return {};
    };
    QString blad = sprawdzIdListy(WezelPunkty(schemat), u"PUNKTY"_s);
    if (blad.isEmpty())
        blad = sprawdzIdListy(WezelSkale(schemat), u"SKALE"_s);
    if (!blad.isEmpty())
        return blad;
    for (const XmlWezel& galaz : Galezie(WezelKorzenia(schemat))) {
        const QString nazwa = galaz.Atrybut(u"NAZWA"_s) + u" ("_s + SciezkaElementu(galaz) + u")"_s;
        if (!(blad = sprawdzIdListy(galaz.Dziecko(1), nazwa + u" GL"_s)).isEmpty())
            return blad;
        for (const XmlWezel& p : galaz.Dziecko(0).Dzieci())
            if (!(blad = sprawdzIdListy(p, nazwa + u" P "_s + p.Atrybut(u"ID"_s))).isEmpty())
                return blad;
        for (const QString& poziom : IdPoziomow(schemat)) {
            const XmlWezel p = PPoziomu(galaz, poziom);
            if (!p)
                continue;
            const XmlWezel rodzic = GalazNadrzedna(galaz);
            if (rodzic && !PPoziomu(rodzic, poziom))
                return nazwa + u": w poziomie "_s + poziom + u" bez rodzica"_s;
            bool podgalazWPoziomie = false;
            for (const XmlWezel& podgalaz : galaz.Dziecko(1).Dzieci())
                podgalazWPoziomie = podgalazWPoziomie || PPoziomu(podgalaz, poziom);
            const bool podsumowujaca = p.Atrybut(u"OST"_s) == u"N"_s;
            if (podsumowujaca != podgalazWPoziomie)
                return nazwa + u": typ w poziomie "_s + poziom + u" nie zgadza się z podgałęziami"_s;
        }
    }
    return {};
}

// A schema with the root "Schemat", two leaves A and B and, under A, the
// leaves A1 and A2; no level.
inline XmlDokument MalySchemat(const KontekstSchematu& kontekst)
{
    XmlDokument schemat = NowySchemat(QDate(2024, 3, 5));
    XmlWezel korzen = WezelKorzenia(schemat);
    XmlWezel a = DodajPodgalaz(schemat, korzen, kontekst);
    a.UstawAtrybut(u"NAZWA"_s, u"A"_s);
    DodajPodgalaz(schemat, korzen, kontekst).UstawAtrybut(u"NAZWA"_s, u"B"_s);
    DodajPodgalaz(schemat, a, kontekst).UstawAtrybut(u"NAZWA"_s, u"A1"_s);
    DodajPodgalaz(schemat, a, kontekst).UstawAtrybut(u"NAZWA"_s, u"A2"_s);
    return schemat;
}
