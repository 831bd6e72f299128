#pragma once
// Resultant scores up the branch tree, the scale loaded for a branch, and the
// three texts of a branch that summaries, statistics, printouts and reports
// build for a pupil. Everything reads and writes the group document in place;
// the reference level and the assessment are passed in, never taken from a
// window.
//
// A pupil's score in a branch is `PTS` of the pupil's `OS` (child `osoba` of
// child `ocena` of the branch's `OCY`): an integer percentage, "-1" for none.

#include "core/xml/listainfo.h"
#include "core/xml/xml.h"
#include "group/rozwijanie/rozwijanie.h"

#include <QList>
#include <QString>
#include <QStringList>

// Recomputes the score of `galaz` for that assessment and pupil as the
// weighted mean of its sub-branches at the level, then of every ancestor up
// to the root. Excluded sub-branches, those without a score and those not in
// the level count for nothing; so do weights of 0. With nothing left the
// score is "-1". Halves go to the even neighbour.
void PrzeliczOcenyWypadkowe(XmlWezel galaz, int ocena, int osoba, const QString& poziom);

// The scale loaded last; default-constructed it is "no scale".
struct WczytanaSkala {
    XmlWezel BiezacaSkala; // the `SO` element; null for none
    int IdSkali = -1;
    int LiczbaStopni = 0; // number of `N` degrees; 1 marks a one-degree scale
    int DyskwSkali = 0;
    int MinPozSkali = 0;
    int PDolSkali = 0;
    int PGoraSkali = 100;
    // One entry per degree, lowest first: the degree's name with
    // TInfo(position, upper bound `GORA`).
    ListaTekstow StopnieSkali;
};

// Loads the scale with that id from `SKALE` and gives its name. An id that
// no scale has leaves "no scale" loaded and gives an empty name, so what is
// computed next never depends on the scale loaded before.
QString WczytajSkale(WczytanaSkala& skala, XmlWezel skale, const QString& id);

// The chosen phrases of the level element `P` (`wybor`: phrase ids each
// followed by "|"; a negative id adds the phrase's recommendation `T1`),
// expanded for the pupil with one subject-omission flag for all of them.
QString TekstWybranychWyrazen(const KontekstRozwijania& kontekst, XmlWezel p, const QString& wybor,
    bool& pominiecie, int osoba, int wpisImienia, bool doOsoby);

// The expectations of `galaz` at the level for the pupil in the assessment:
// the pupil's individual ones where given, else the common ones, with the
// general designation of the pupil's sex; a summary branch joins those of
// its sub-branches.
QString TekstOczekiwanGalezi(
    const KontekstRozwijania& kontekst, XmlWezel galaz, const QString& poziom, int ocena, int osoba);

// The chosen phrases of `galaz` and its sub-branches at the level, with the
// comments of summary branches, about the pupil. "Nie oceniono." when the
// pupil is excluded from `galaz` itself and it is a summary branch.
QString TekstOcenyGalezi(const KontekstRozwijania& kontekst, XmlWezel galaz, const QString& poziom, int ocena,
    int osoba, int wpisImienia);

// The weights of the sub-branches of `galaz` at the level, for the weights
// dialog: the name of every sub-branch in the level, in order, with the
// `WAGA` of its level element. Sub-branches not in the level are left out.
struct WagaPodgalezi {
    QString nazwa;
    QString waga;
};
QList<WagaPodgalezi> WagiPodgalezi(XmlWezel galaz, const QString& poziom);
// Writes the weights back in the order WagiPodgalezi gave them; a missing
// one is left as it was.
void ZapiszWagiPodgalezi(XmlWezel galaz, const QString& poziom, const QStringList& wagi);

// After new weights of the sub-branches of `galaz` at the level: every pupil
// of every assessment at that level is recomputed from `galaz` up, and every
// text report with resultant grades, in every assessment, is marked out of
// date for every pupil.
void PrzeliczPoNowychWagach(XmlWezel galaz, const QString& poziom, XmlWezel oceny, int liczbaOsob);
