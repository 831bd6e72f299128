#pragma once
// The statistics of one assessment of the whole group: for one assessing
// branch how often each phrase was chosen and how the choices spread over
// the degrees of its scale (the summary), and for a branch with its subtree
// each pupil's score with the spread of the pupil's choices over the
// degrees of every scale used there (the classification). Also the
// numbering of the scales that marks the classification tree and heads its
// columns. Everything is computed from the document; nothing is kept.
//
// Texts of grid cells follow the statistics grid (controls/siatkastatystyk.h):
// a percentage with its bar is "p|", a distribution "c1|c2|...|", a face
// position a number, -1 for none. Percentages drop their remainder.

#include "core/xml/dokument.h"
#include "core/xml/listainfo.h"
#include "core/xml/xml.h"
#include "group/rozwijanie/rozwijanie.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

class TStanGrupy;
struct WczytanaSkala;

// count * 100 / total, the remainder dropped; total above 0.
int ProcentObciety(qint64 liczba, qint64 razem);

// The face position of degree `indeks` of a scale of `liczbaStopni`
// degrees: indeks * 100 / (n - 1), the remainder dropped; -1 for a scale of
// fewer than two degrees and for a degree below 0.
int PozycjaStopnia(int indeks, int liczbaStopni);

// The counts of the counter text ("c1|c2|...|", one per degree) with the
// points of every "|"-terminated item of `punkty` added to the degree
// they fall in (StopienSkali; an empty item is 0 points). Points outside
// 0..100 fall in no degree and add nothing. The result again holds one
// count per degree, each followed by "|".
QString ZliczStopnie(const QString& licznik, const QString& punkty, const ListaTekstow& stopnie);

// "0|" once per degree.
QString ZeraStopni(int liczbaStopni);
// Whether every "|"-terminated item of the counter is "0".
bool SameZera(const QString& licznik);

// The degree list of the scale with that id in SKALE: each degree's name
// with TInfo(its position, its upper bound GORA), lowest first; empty for
// an id no scale has.
ListaTekstow StopnieSkaliWgId(const XmlWezel& skale, const QString& id);

// The summary of one branch ----------------------------------------------------

struct PodsumowanieGalezi {
    // One row per phrase of the branch's P, in document order, and one per
    // degree of its scale, lowest first; the four cells of each row are the
    // histogram ("p|" or empty), the percentage (or empty), the text and the
    // face position.
    QList<QStringList> wyrazenia;
    QList<QStringList> stopnie;
    QString oczekiwania; // the common expectations, expanded
};

// The summary of the assessing branch at the path from the root, in the
// state's current assessment and level. The branch's scale becomes the
// state's loaded scale. Every pupil's choices count, also of a pupil
// excluded from the branch: WYR and PY are walked in step as far as both
// go; each item adds to its phrase (a negative id counts for the phrase)
// and to the degree of its points, and to the total the percentages divide
// by even when its id is no phrase of the branch or its points fall in no
// degree. Texts are expanded with the male general designation, marked.
// Empty for a summary branch and when the path or the level finds nothing.
PodsumowanieGalezi Podsumuj(TStanGrupy& stan, const KontekstRozwijania& kontekst, const QString& sciezka);

// The numbering of the scales ----------------------------------------------------

// The scale ids in the order the classification tree first met them, kept
// for the life of a group window; a scale's number is its position + 1.
// With NumerujSkale the icons and the column headers carry the numbers.
struct NumeracjaSkal {
    QStringList KolejnoscSkal;
    bool NumerujSkale = false;

    // The scale's number, the scale appended when it is met first.
    int NumerSkali(const QString& id);
    // The classification header of the scale: its name, after "(k) " when
    // the scales are numbered.
    QString Naglowek(const QString& id, const QString& nazwa);
};

// Whether two assessing P anywhere in the tree below and at `galaz`, at
// any level, name different scales.
bool UzywaRoznychSkal(const XmlWezel& galaz);

// The numbering made afresh for a window: no scale met yet, numbered when
// the tree uses different scales and SKALE holds two or more.
NumeracjaSkal NowaNumeracjaSkal(const XmlWezel& korzen, const XmlWezel& skale);

// The scale icons: a numbered icon is W x 16 on the window colour with the
// number in bold, centred and embossed in the shades of the button face.
struct KoloryIkonSkal {
    QColor okno;
    QColor przycisk;
};
// W: the text width of the number liczbaSkal - 1 in the font, plus 6, at
// least 16.
int SzerokoscIkonSkal(int liczbaSkal, const QFont& font);
QImage IkonaNumeruSkali(int numer, int szerokosc, const QFont& font, const KoloryIkonSkal& kolory);
// A designed 16 x 16 icon at the left of a W x 16 picture on the window
// colour.
QImage IkonaNaSzerokosc(const QImage& ikona, int szerokosc, const QColor& okno);

// The classification ------------------------------------------------------------

// One scale column of the classification: its header, the names of its
// degrees, and the counters of every pupil's row and of the total row.
struct KolumnaKlasyfikacji {
    QString idSkali;
    QString naglowek;
    QStringList nazwyStopni;
    ListaTekstow stopnie; // with their upper bounds
    QStringList osoby; // one counter per pupil, in the order of the rows
    QString lacznie;
};

struct Klasyfikacja {
    QStringList wyniki; // column 0 of each pupil's row: PTS, -1 excluded or no branch
    QString srednia = QStringLiteral("-1"); // column 0 of the total row
    QList<KolumnaKlasyfikacji> kolumny; // in the order met
};

// The classification of `galaz` (null: none) in the state's current
// assessment and level, one row per pupil id in the order given; each
// pupil's OS is found by its id. The walk is depth first, parents before
// children, and does not go below a branch in which no pupil counted or
// that is not at the level. Scales get their numbers as they are met.
Klasyfikacja Klasyfikuj(
    const TStanGrupy& stan, const XmlWezel& galaz, const QStringList& idOsob, NumeracjaSkal& numeracja);

// The pupil's OS in the branch's OC for the assessment, found by the
// pupil's id; null when there is none.
XmlWezel OsOsoby(const XmlWezel& galaz, int ocena, const QString& idOsoby);
// Every pupil's OS there by id, for a walk over the pupils: the same finds,
// each looked up once.
WezlyWgId OsOsob(const XmlWezel& galaz, int ocena);
// Whether the pupil's OS counts: it has a score and the pupil is not
// excluded.
bool OsLiczySie(const XmlWezel& os);
