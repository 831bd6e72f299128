#pragma once
// The achievement profile of a pupil in one assessment: for every shown
// branch of the level's tree the group's average, the pupil's score and the
// scale to draw them with, as the profile grid reads its cells
// (controls/siatkaprofilu.h: "A|I||K|", no maximum since the scores are
// percentages of the scale); the group average of a branch; which nodes of
// the tree are expanded and which row each shown node gets.
//
// Pupils are named by their id and found by it in each OC, so a pupil
// chosen in a sorted list is always the pupil meant.

#include "core/xml/xml.h"

#include <QList>
#include <QString>

class SkaleProfilu;

// The mean PTS, as decimal text, of the pupils not excluded from the branch
// in the assessment whose score is 0 or more (an empty score counts as 0);
// a half goes to the even neighbour. "-1" when there is none.
QString SredniWynikGrupy(const XmlWezel& galaz, int ocena);

// The scale of the branch for the pupil at the level: "-1" when the pupil
// is excluded or has no OS there, empty when the branch is not at the
// level, the SO of an assessing branch; a summary branch has a scale only
// when all its parts down to the assessing branches use that one scale,
// and "-1" as soon as one part differs, lies outside the level or excludes
// the pupil, wherever that part stands among the others.
QString SkalaGalezi(const XmlWezel& galaz, const QString& poziom, int ocena, const QString& idOsoby);

// The pupil's score in the branch: PTS when the pupil is assessed there
// (NO "N"), else "-1".
QString WynikOsoby(const XmlWezel& galaz, int ocena, const QString& idOsoby);

// What every row of one profile shares: the level and the assessment, and
// the scale id drawn for a mixed branch (SkalaGalezi "-1"), empty to leave
// such a branch with "-1".
struct OpcjeProfilu {
    QString poziom;
    int ocena = -1;
    QString skalaNiejednorodnych;
};
// The scale the branch's row is drawn with for the pupil.
QString SkalaWierszaProfilu(const XmlWezel& galaz, const OpcjeProfilu& opcje, const QString& idOsoby);
// "A|I||K|".
QString KomorkaProfilu(const QString& srednia, const QString& wynik, const QString& skala);
// The cell of the branch's row on the profile tab: the group average, the
// pupil's score and the row's scale.
QString KomorkaProfiluOsoby(const XmlWezel& galaz, const OpcjeProfilu& opcje, const QString& idOsoby);

// The id of the scale at that position of SKALE, empty for -1 and for a
// position SKALE does not have.
QString IdSkaliNaPozycji(const XmlWezel& skale, int pozycja);

// The profile grid's scales: each SO of SKALE in order under its ID, named
// NAZWA, thresholds "0" and each degree's GORA, PDOL to PGORA points.
void DodajSkaleProfilu(SkaleProfilu& skaleProfilu, const XmlWezel& skale);

// The nodes of a tree in tree order (parents before children, depth
// first), each given by its depth below the top node (0).
//
// ZwinGalezieKoncowe: whether each node is left expanded: a node with a
// child that has children of its own is expanded, one whose children are
// all leaves is collapsed.
QList<bool> RozwinieciaGalezi(const QList<int>& glebokosci);
// The row of each node in the grid: the shown nodes (every ancestor
// expanded) are numbered from 0 in order, a hidden node gets 0; `liczba`
// receives the number of shown nodes.
QList<int> NumeryWierszy(const QList<int>& glebokosci, const QList<bool>& rozwiniete, int& liczba);
// Whether each node is shown.
QList<bool> WidoczneWezly(const QList<int>& glebokosci, const QList<bool>& rozwiniete);
