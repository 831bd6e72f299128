#pragma once
// The assessing phrases of a branch at one level (the WYR of its P) as the
// schema window lists and edits them, the grading scale they are shown on,
// and the combined expectations of a branch.

#include "core/xml/listainfo.h"
#include "core/xml/xml.h"

#include <QString>

class RozwijanieOgolne;

// A grading scale as phrases are shown on it.
struct SkalaSchematu {
    XmlWezel element; // the SO; null when no scale has the id
    QString id;
    int pdol = 0;
    int pgora = 100;
    // One entry per degree, lowest first: its name with TInfo(index, GORA).
    ListaTekstow stopnie;
};

// The scale of SKALE with the id. When none has it the element is null and
// phrases show bare percentages (0..100) with no degree and no colour.
SkalaSchematu WczytajSkale(const XmlWezel& skale, const QString& id);

// The name of the degree the points belong to; the first degree's name for
// points that belong to none, and empty for a scale without degrees.
QString NazwaStopnia(int procent, const SkalaSchematu& skala);

// The line of a phrase in the list: its expanded template, " (", its points
// on the scale, " - ", its degree's name and ")".
QString LiniaWyrazenia(const QString& rozwiniety, int procent, const SkalaSchematu& skala);

// Where on the colour ramp (KolorProcentu) the phrase's degree d of n
// degrees lies: 0 for the lowest, d * 100 / (n - 1) rounded (halves to the
// even neighbour) above it; -1, no colour, for points in no degree and for
// a scale of fewer than two degrees.
int ProcentKoloruWyrazenia(int procent, const SkalaSchematu& skala);

// What the phrase editor shows and gives back.
struct DaneWyrazenia {
    QString szablon; // the phrase template, the WYR's text
    QString zalecenieOcenianego; // T1
    QString zalecenieOceniajacego; // T2
    int punkty = 0; // PTS, percent of the scale
    bool operator==(const DaneWyrazenia&) const = default;
};

DaneWyrazenia DaneZWyrazenia(const XmlWezel& wyrazenie);
void ZapiszDaneWyrazenia(XmlWezel wyrazenie, const DaneWyrazenia& dane);
int PunktyWyrazeniaWezla(const XmlWezel& wyrazenie); // PTS, 0 when no number

// A new phrase appended to the P under the P's next id; its id.
QString DodajWyrazenie(XmlDokument& schemat, XmlWezel p, const DaneWyrazenia& dane);

// Copies of the phrases (of any document) appended to the P, each under
// the P's next id, in order; their ids. Points are pasted unchanged.
QStringList WklejWyrazenia(XmlDokument& schemat, XmlWezel p, const QList<XmlWezel>& wyrazenia);

// The expectations of a branch at a level as its summary parent shows them:
// an assessing branch's own text expanded with the male designation; a
// summary branch's, those of its sub-branches in order, joined with
// nothing between them; empty out of the level. One subject-omission flag
// runs through the whole walk.
QString OczekiwaniaGalezi(const XmlWezel& galaz, const QString& idPoziomu, const XmlWezel& oceniani,
    const RozwijanieOgolne* rozwijanie);

// A template expanded with the general designation, or the template itself
// when there is no expander.
QString RozwinOgolnie(const RozwijanieOgolne* rozwijanie, const XmlWezel& oceniani, const QString& szablon,
    bool meski, bool oznaczony, bool& pominiecie);
