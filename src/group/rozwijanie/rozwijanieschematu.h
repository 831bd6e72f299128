#pragma once
// The expander as the schema window uses it: the general designation of
// the assessed, by the schema window's rules (OknoRozwijania::Schematu),
// or by a group window's for the phrase editor run from one.

#include "group/rozwijanie/rozwijanie.h"
#include "schema/rozwijanieogolne.h"

class RozwijanieSchematu final : public RozwijanieOgolne {
public:
    // Missing forms are asked for through `uzupelnianie` when one is given
    // (not owned); without one they are left as placeholders.
    explicit RozwijanieSchematu(
        UzupelnianieForm* uzupelnianie = nullptr, OknoRozwijania okno = OknoRozwijania::Schematu)
        : uzupelnianie(uzupelnianie)
        , okno(okno)
    {
    }

    QString Rozwin(const XmlWezel& oceniani, const QString& szablon, bool meski, bool oznaczony,
        bool& pominiecie) const override;
    QString RozwinDoOsoby(
        const XmlWezel& oceniani, const QString& szablon, bool meski, bool& pominiecie) const override;

private:
    KontekstRozwijania Kontekst(const XmlWezel& oceniani) const;
    UzupelnianieForm* uzupelnianie;
    OknoRozwijania okno;
};
