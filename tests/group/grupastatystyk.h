#pragma once
// A group for the statistics, profiles and printouts, made the way the
// program makes one: a new schema given a level, branches and scales
// through the schema's routines, turned into a group, pupils and one
// assessment added through the group's routines. At level "1":
//
//   Schemat (summary)
//     Polski (1|, summary)
//       Czytanie (1|1|, scale "2": degrees up to 30, 60, 100)
//       Pisanie (1|2|, scale "2")
//     Matematyka (2|, scale "1": up to 43, 76, 100)
//
// Asked for, Muzyka (3|) with Śpiew (3|1|) stand between Polski and
// Matematyka outside the level.
//
// Czytanie has phrases 1 (20 points), 2 (50) and 3 (90); Pisanie phrase 1
// (70); Matematyka phrase 1 (40). Pupils are added by surname; choices are
// written straight into their OS.

#include "grupatestowa.h"

#include "core/xml/dokument.h"
#include "core/xml/drzewo.h"
#include "core/xml/prototypy.h"
#include "group/grupa.h"
#include "group/ocenianie/wyniki.h"
#include "group/osoby/osobygrupy.h"
#include "group/stangrupy.h"
#include "group/uslugiraportow.h"
#include "schema/schemat.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

using namespace Qt::StringLiterals;

struct GrupaStatystyk {
    TStanGrupy stan;
    KontekstSchematu kontekst { QStringLiteral("1"), {} };

    static inline const QString Poziom = QStringLiteral("1");
    static inline const QString Polski = QStringLiteral("1|");
    static inline const QString Czytanie = QStringLiteral("1|1|");
    static inline const QString Pisanie = QStringLiteral("1|2|");
    static inline const QString Matematyka = QStringLiteral("2|");
    static inline const QString Muzyka = QStringLiteral("3|");
    static inline const QString Spiew = QStringLiteral("3|1|");

    explicit GrupaStatystyk(bool zGaleziaPozaPoziomem = false)
    {
        UtworzPrototypyWezlow();
        XmlDokument d = NowySchemat(QDate(2024, 9, 1));
        DodajSkale(d, QStringLiteral("Skala szkolna"),
            { { 30, u"słabo"_s }, { 60, u"dobrze"_s }, { 100, u"bardzo dobrze"_s } });
        DodajPoziom(d, QStringLiteral("Semestr I"), kontekst);
        const XmlWezel korzen = WezelKorzenia(d);
        const XmlWezel polski = Galaz(d, korzen, QStringLiteral("Polski"));
        Oceniajaca(d, Galaz(d, polski, QStringLiteral("Czytanie")), QStringLiteral("2"), { 20, 50, 90 });
        Oceniajaca(d, Galaz(d, polski, QStringLiteral("Pisanie")), QStringLiteral("2"), { 70 });
        Oceniajaca(d, Galaz(d, korzen, QStringLiteral("Matematyka")), QStringLiteral("1"), { 40 });
        if (zGaleziaPozaPoziomem) {
            const XmlWezel muzyka = Galaz(d, korzen, QStringLiteral("Muzyka"));
            Galaz(d, muzyka, QStringLiteral("Śpiew"));
            UsunGalazZPoziomu(muzyka, Poziom, false, false, kontekst);
            PrzesunGalaz(muzyka, true);
        }
        PrzeksztalcWGrupe(d);
        stan.PodepnijWezly(std::move(d));
        DodajOcene(stan.DokumentGrupy, 1, QStringLiteral("koniec semestru"));
        stan.BiezacyPoziom = Poziom;
        stan.IndeksOceny = 0;
    }

    // A new scale at the end of SKALE, each degree (upper bound, name).
    static void DodajSkale(
        XmlDokument& d, const QString& nazwa, const QList<std::pair<int, QString>>& stopnie)
    {
        XmlWezel skale = WezelSkale(d);
        XmlWezel so = KopiaPrototypu(d, Prototyp::SO);
        so.UstawAtrybut(QStringLiteral("ID"), NoweId(skale));
        so.UstawAtrybut(QStringLiteral("NAZWA"), nazwa);
        so.UstawAtrybut(QStringLiteral("LICZBA"), QString::number(stopnie.size()));
        so.UsunDzieci();
        for (const auto& [gora, tekst] : stopnie) {
            XmlWezel n = KopiaPrototypu(d, Prototyp::N);
            n.UstawAtrybut(QStringLiteral("GORA"), QString::number(gora));
            n.UstawTekst(tekst);
            so.DodajDziecko(n);
        }
        skale.DodajDziecko(so);
    }

    XmlWezel Galaz(XmlDokument& d, const XmlWezel& rodzic, const QString& nazwa)
    {
        XmlWezel g = DodajPodgalaz(d, rodzic, kontekst);
        g.UstawAtrybut(QStringLiteral("NAZWA"), nazwa);
        return g;
    }

    // The branch's P at the level gets the scale, expectations and phrases
    // with ids 1, 2, ... and those points.
    static void Oceniajaca(
        XmlDokument& d, const XmlWezel& galaz, const QString& skala, const QList<int>& punkty)
    {
        XmlWezel p = PPoziomu(galaz, Poziom);
        p.UstawAtrybut(QStringLiteral("SO"), skala);
        p.UstawAtrybut(QStringLiteral("OST"), QStringLiteral("T:Oczekiwania: ") + galaz.Atrybut(u"NAZWA"_s));
        for (int punkt : punkty) {
            XmlWezel w = KopiaPrototypu(d, Prototyp::WYR);
            w.UstawAtrybut(QStringLiteral("ID"), NoweId(p));
            w.UstawAtrybut(QStringLiteral("PTS"), QString::number(punkt));
            w.UstawTekst(QStringLiteral("wyrażenie ") + QString::number(punkt));
            p.DodajDziecko(w);
        }
    }

    // A pupil added by the group's own routine.
    QString DodajOsobe(const QString& nazwisko) { return DodajOsobeTestowa(stan, nazwisko); }

    // A row of the pupils list as the printouts and tabs take it.
    static WierszOsoby Wiersz(const QString& id, const QString& imiona, const QString& nazwisko)
    {
        WierszOsoby w;
        w.id = id;
        w.imiona = imiona;
        w.nazwisko = nazwisko;
        return w;
    }

    XmlWezel Galaz(const QString& sciezka) const { return ZnajdzGalazWgSciezki(stan.WezelKorzenia, sciezka); }
    XmlWezel Os(const QString& sciezka, const QString& idOsoby) const
    {
        return ZnajdzWezelWgId(WezlyOCY(Galaz(sciezka)).value(stan.IndeksOceny), idOsoby);
    }
    // The pupil's choice in the branch: phrase ids and points, each
    // followed by "|", and the resultant score, which the branches above
    // take up.
    void Wybierz(const QString& sciezka, const QString& idOsoby, const QString& wyr, const QString& py,
        const QString& pts = QStringLiteral("50"))
    {
        XmlWezel os = Os(sciezka, idOsoby);
        os.UstawAtrybut(QStringLiteral("WYR"), wyr);
        os.UstawAtrybut(QStringLiteral("PY"), py);
        os.UstawAtrybut(QStringLiteral("PTS"), pts);
        PrzeliczOcenyWypadkowe(GalazNadrzedna(Galaz(sciezka)), stan.IndeksOceny,
            IndeksWezlaWgId(stan.WezelOSOBY, idOsoby), Poziom);
    }
    void Wyklucz(const QString& sciezka, const QString& idOsoby)
    {
        Os(sciezka, idOsoby).UstawAtrybut(QStringLiteral("NO"), QStringLiteral("T"));
    }
    void UstawWynik(const QString& sciezka, const QString& idOsoby, const QString& pts)
    {
        Os(sciezka, idOsoby).UstawAtrybut(QStringLiteral("PTS"), pts);
    }
};
