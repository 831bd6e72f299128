#pragma once
// Assessing on the Oceny tab: the assessments of a group made, renamed and
// deleted, the choice of assessment, pupil and branch kept in the group's
// state, the state icon of a branch, the phrases a pupil can be given in a
// branch and the write-back of the phrases chosen.
//
// Only positions and the current branch are kept in the state; the current
// OCE, the pupil's OSO and the branch's level element P are read from the
// document whenever they are needed, so no handle outlives what it points
// at. A pupil's OS that is missing (no pupil or no assessment chosen, a
// position past the end) stands for a branch with nothing to assess: icon
// 4, the page empty, nothing written.

#include "core/xml/listainfo.h"
#include "core/xml/xml.h"
#include "group/rozwijanie/rozwijanie.h"

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

class TStanGrupy;
class UslugiRaportow;

// Assessments -----------------------------------------------------------------

// The captions of the assessments in OCENY order, each with TInfo(its id).
ListaTekstow ListaOcenGrupy(const TStanGrupy& stan);

// The current assessment's OCE; null while none is chosen.
XmlWezel BiezacaOcena(const TStanGrupy& stan);

// A new assessment at the level with its circumstances: the open report is
// stored and closed first, the OCE gets the next id of OCENY and every
// branch its OC. The document is modified. Gives the new assessment's id.
qint32 NowaOcena(TStanGrupy& stan, UslugiRaportow* uslugi, int idPoziomu, const QString& opis);

// New circumstances of the current assessment; false (nothing done) while
// none is chosen.
bool ZmienOpisOceny(TStanGrupy& stan, const QString& opis);

// Deletes the current assessment with its reports and its OC in every
// branch; the open report is dropped unsaved. The assessment and the
// pupil's OS are no longer chosen; with no assessment left the level is
// "x", so that no branch belongs to it. Gives the position of the
// assessment to choose next (the same one, or the last when it was the
// last), -1 when none is left or none was chosen.
int UsunBiezacaOcene(TStanGrupy& stan);

// Choice ------------------------------------------------------------------------

// The assessment with that id becomes the current one (none when no OCE has
// it), after the open report is stored and closed. True when the level
// changed, so the branch tree is to be built anew.
bool WybierzOcene(TStanGrupy& stan, UslugiRaportow* uslugi, qint32 idOceny);

// The pupil is chosen by WybierzOsobe of group/osoby/osobygrupy.h.
// The current pupil's OSO; null for none.
XmlWezel BiezacaOsoba(const TStanGrupy& stan);
// The current pupil's first-name entry (I1, 0 when it is no number).
int WpisImieniaOsoby(const TStanGrupy& stan);
bool OsobaMeska(const TStanGrupy& stan); // PL "M"

// The branch becomes the current one, and the current pupil's OS in it for
// the current assessment the current OS (null when missing).
void WybierzGalaz(TStanGrupy& stan, const XmlWezel& galaz);
// After a change of assessment or pupil: the current OS anew.
void OdswiezBiezaceOS(TStanGrupy& stan);
// The current branch's P for the current level; null when not at it.
XmlWezel BiezacyP(const TStanGrupy& stan);

// The expander's context for the group's pupils, with the group's form of
// address; `uzupelnianie` asks for missing forms (null: nothing is asked).
KontekstRozwijania KontekstGrupy(const TStanGrupy& stan, UzupelnianieForm* uzupelnianie);

// The page and the icon of a branch -------------------------------------------

enum class StronaGalezi { Oceniajaca, Podsumowujaca };
// The assessing page for a branch assessed at the level, else the summary
// page.
StronaGalezi StronaBiezacejGalezi(const TStanGrupy& stan);

// The icon of a branch for the current pupil and assessment: 0 assessing
// branch with a choice, 1 without one, 2 summary branch, 3 the pupil
// excluded while someone else is not, 4 not at the level, everybody
// excluded or the pupil's OS missing.
int IkonaGalezi(const TStanGrupy& stan, const XmlWezel& galaz);

// The icon the summary tree shows for a branch of that icon in the branch
// tree: what is left to assess there counts as done (1 and 3 become 0).
int IkonaPodsumowania(int ikona);

// What the classification tree shows for a branch of that icon in the branch
// tree: the branch's scale (IkonaSkali) where it is assessed or left to
// assess, and where the pupil is excluded from a branch without
// sub-branches; 0 (summary) for a summary branch and for an excluded one
// with sub-branches; 1 where there is nothing to assess.
constexpr int IkonaSkali = -1;
int IkonaKlasyfikacji(int ikona, bool bezPodgalezi);

// Phrases -------------------------------------------------------------------------

// The phrases of the current branch's P expanded for the current pupil,
// each with TInfo(phrase id, points), a phrase with a recommendation for
// the assessed once more with it and TInfo(-id, points); sorted by points
// descending, equal points by text descending. `wybrane` are the positions
// of the pupil's choice, ascending. The scale of the P is loaded into the
// state. Empty without a P or without the pupil's OS.
// The phrases of the level element P expanded for the pupil at position
// `osoba`, listed and sorted as the phrase list shows them.
ListaTekstow WyrazeniaPoziomu(
    const KontekstRozwijania& kontekst, const XmlWezel& p, int osoba, int wpisImienia);
// The positions of `pozycje` that a stored choice (ids each followed by
// "|") selects, ascending; an id no entry carries is skipped.
QList<int> PozycjeWyboru(const ListaTekstow& pozycje, const QString& wybor);

struct WyrazeniaOceny {
    ListaTekstow pozycje;
    QList<int> wybrane;
};
WyrazeniaOceny WypelnijWyrazenia(TStanGrupy& stan, const KontekstRozwijania& kontekst);

// Writes the choice (positions of `pozycje` selected, ascending) into the
// current OS: WYR, PY and the branch's score, which with a scale of one
// degree is the share of the points of the whole list; then the scores of
// the ancestors are recomputed, the pupil's text reports of the assessment
// marked out of date and the document modified. False (nothing written)
// while the OS is missing.
bool ZapiszWybor(TStanGrupy& stan, const ListaTekstow& pozycje, const QList<int>& wybrane);

// The same choice written into any OS: WYR, PY and PTS alone, nothing
// recomputed above it.
void ZapiszWyborOS(XmlWezel os, const ListaTekstow& pozycje, const QList<int>& wybrane, bool jedenStopien);

// Marks the current pupil's text reports of the current assessment out of
// date.
void OznaczRaportyNieaktualne(TStanGrupy& stan);

// The background of a phrase of degree `stopien` on a scale of
// `liczbaStopni` degrees; empty (the window's colour) for a degree outside
// the scale.
std::optional<QColor> KolorStopnia(int stopien, int liczbaStopni);
