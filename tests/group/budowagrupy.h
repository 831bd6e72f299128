#pragma once
// The one builder of the tests' groups. It makes a group the way the
// program makes one: a schema (a new one with a reference level, or a
// fixture under tests/data) turned into a group, then assessments and pupils
// through the group's own routines. On a new schema the test adds scales,
// branches and phrases through the schema's routines before Zbuduj:
//
//   BudowaGrupy b({ .oceny = { u"śródroczna"_s } });
//   const XmlWezel czytanie = b.Galaz(b.Korzen(), u"Czytanie"_s);
//   b.Wyrazenie(b.Oceniajaca(czytanie, u"1"_s, u"T:Czyta"_s), { u"#M czyta"_s, {}, {}, 80 });
//   b.Zbuduj(stan);

#include "fikstury.h"

#include "core/xml/dokument.h"
#include "core/xml/prototypy.h"
#include "group/grupa.h"
#include "group/osoby/osobygrupy.h"
#include "group/stangrupy.h"
#include "schema/dodatkischematu.h"
#include "schema/schemat.h"
#include "schema/skalaocen.h"
#include "schema/wyrazenia.h"

#include <QDate>
#include <QString>
#include <QStringList>

// A pupil added by the group's own routine, the personal-data dialog
// standing in with the surname and the sex (a surname ending in "a" is a
// girl's). Gives the pupil's id.
inline QString DodajOsobeTestowa(TStanGrupy& stan, const QString& nazwisko)
{
    return DodajOsobe(
        stan, nullptr,
        [&](XmlWezel osoba) {
            osoba.UstawAtrybut(QStringLiteral("NA"), nazwisko);
            osoba.UstawAtrybut(
                QStringLiteral("PL"), nazwisko.endsWith(u'a') ? QStringLiteral("K") : QStringLiteral("M"));
            return true;
        },
        QDate(2026, 9, 1), QStringLiteral("Anna Nauczycielka"));
}

// A new scale at the end of the schema's or group's SKALE; its id.
inline QString NowaSkala(XmlDokument& dokument, const DaneSkali& dane)
{
    XmlWezel skala = KopiaPrototypu(dokument, Prototyp::SO);
    ZapiszSkale(skala, dane);
    return DodajSkale(dokument, skala);
}

struct OpcjeGrupy {
    // The schema fixture under tests/data to start from; empty for a new
    // schema of the date, with the reference level of the name.
    QString fikstura {};
    QDate data { 2024, 9, 1 };
    QString poziom = QStringLiteral("Semestr I");
    // Assessments at the new schema's level, in order; the first is the
    // current one, at that level.
    QStringList oceny {};
    // Pupils added by DodajOsobeTestowa once the group stands, by surname.
    QStringList osoby {};
};

class BudowaGrupy {
public:
    explicit BudowaGrupy(OpcjeGrupy opcje = {})
        : opcje(std::move(opcje))
    {
        UtworzPrototypyWezlow();
        if (!this->opcje.fikstura.isEmpty()) {
            dokument = WczytajFiksture(this->opcje.fikstura);
            return;
        }
        dokument = NowySchemat(this->opcje.data);
        poziom = DodajPoziom(dokument, this->opcje.poziom, kontekst);
    }

    XmlWezel Korzen() const { return WezelKorzenia(dokument); }
    // A new branch at the end of the parent's, with the name.
    XmlWezel Galaz(const XmlWezel& rodzic, const QString& nazwa)
    {
        XmlWezel galaz = DodajPodgalaz(dokument, rodzic, kontekst);
        galaz.UstawAtrybut(QStringLiteral("NAZWA"), nazwa);
        return galaz;
    }
    QString Skala(const DaneSkali& dane) { return NowaSkala(dokument, dane); }
    // The branch's P at the level, assessing on the scale with the
    // expectations.
    XmlWezel Oceniajaca(const XmlWezel& galaz, const QString& skala, const QString& oczekiwania) const
    {
        XmlWezel p = PPoziomu(galaz, poziom);
        p.UstawAtrybut(QStringLiteral("SO"), skala);
        p.UstawAtrybut(QStringLiteral("OST"), oczekiwania);
        return p;
    }
    // A phrase at the end of the P, by the schema's routine.
    void Wyrazenie(const XmlWezel& p, const DaneWyrazenia& dane) { DodajWyrazenie(dokument, p, dane); }

    // The document made a group, for what a test writes into it before the
    // group stands.
    XmlDokument& Grupa()
    {
        if (!grupa) {
            PrzeksztalcWGrupe(dokument);
            grupa = true;
        }
        return dokument;
    }
    // The group with its assessments in the state, and then its pupils.
    void Zbuduj(TStanGrupy& stan)
    {
        Grupa();
        for (const QString& nazwa : opcje.oceny)
            DodajOcene(dokument, poziom.toInt(), nazwa);
        stan.PodepnijWezly(std::move(dokument));
        if (!opcje.oceny.isEmpty()) {
            stan.BiezacyPoziom = poziom;
            stan.IndeksOceny = 0;
        }
        for (const QString& nazwisko : opcje.osoby)
            DodajOsobeTestowa(stan, nazwisko);
    }

    XmlDokument dokument;
    KontekstSchematu kontekst { QStringLiteral("1"), {} };
    QString poziom; // the id of the new schema's level

private:
    OpcjeGrupy opcje;
    bool grupa = false;
};
