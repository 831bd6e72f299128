#pragma once
// A group for the statistics, profiles and printouts, made the way the
// group builder makes one, with one assessment. At level "1":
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

#include "core/xml/drzewo.h"
#include "group/ocenianie/wyniki.h"
#include "group/uslugiraportow.h"

#include <QList>
#include <QString>

using namespace Qt::StringLiterals;

struct GrupaStatystyk {
    TStanGrupy stan;

    static inline const QString Poziom = QStringLiteral("1");
    static inline const QString Polski = QStringLiteral("1|");
    static inline const QString Czytanie = QStringLiteral("1|1|");
    static inline const QString Pisanie = QStringLiteral("1|2|");
    static inline const QString Matematyka = QStringLiteral("2|");
    static inline const QString Muzyka = QStringLiteral("3|");
    static inline const QString Spiew = QStringLiteral("3|1|");

    explicit GrupaStatystyk(bool zGaleziaPozaPoziomem = false)
    {
        BudowaGrupy b({ .oceny = { QStringLiteral("koniec semestru") } });
        DodajSkale(b.dokument, QStringLiteral("Skala szkolna"),
            { { 30, u"słabo"_s }, { 60, u"dobrze"_s }, { 100, u"bardzo dobrze"_s } });
        const XmlWezel korzen = b.Korzen();
        const XmlWezel polski = b.Galaz(korzen, QStringLiteral("Polski"));
        Oceniajaca(b, b.Galaz(polski, QStringLiteral("Czytanie")), QStringLiteral("2"), { 20, 50, 90 });
        Oceniajaca(b, b.Galaz(polski, QStringLiteral("Pisanie")), QStringLiteral("2"), { 70 });
        Oceniajaca(b, b.Galaz(korzen, QStringLiteral("Matematyka")), QStringLiteral("1"), { 40 });
        if (zGaleziaPozaPoziomem) {
            const XmlWezel muzyka = b.Galaz(korzen, QStringLiteral("Muzyka"));
            b.Galaz(muzyka, QStringLiteral("Śpiew"));
            UsunGalazZPoziomu(muzyka, Poziom, false, false, b.kontekst);
            PrzesunGalaz(muzyka, true);
        }
        b.Zbuduj(stan);
    }

    // A new scale at the end of SKALE, each degree (upper bound, name).
    static void DodajSkale(
        XmlDokument& d, const QString& nazwa, const QList<std::pair<int, QString>>& stopnie)
    {
        DaneSkali dane;
        dane.nazwa = nazwa;
        for (const auto& [gora, tekst] : stopnie) {
            dane.nazwy << tekst;
            dane.gory << QString::number(gora);
        }
        NowaSkala(d, dane);
    }

    // The branch assesses on the scale, with expectations and phrases with
    // ids 1, 2, ... and those points.
    static void Oceniajaca(
        BudowaGrupy& b, const XmlWezel& galaz, const QString& skala, const QList<int>& punkty)
    {
        const XmlWezel p
            = b.Oceniajaca(galaz, skala, QStringLiteral("T:Oczekiwania: ") + galaz.Atrybut(u"NAZWA"_s));
        for (int punkt : punkty)
            b.Wyrazenie(p, { QStringLiteral("wyrażenie ") + QString::number(punkt), {}, {}, punkt });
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
