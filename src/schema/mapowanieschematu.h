#pragma once
// The mapping of a pasted branch's reference levels and grading scales onto
// those of the schema it goes into. P elements name levels and scales by
// id, and ids mean nothing from one schema to another: levels pair by name,
// scales by content, and each one that cannot pair by itself becomes a row
// for the user to decide in a mapping dialog. The dialogs change only the
// decisions of the rows; the rewrite then applies the mapping to the pasted
// branch and creates in the target what the rows ask for.

#include "core/xml/xml.h"
#include "schema/schemat.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// The decisions of a row besides the id of a target level or scale.
inline const QString DecyzjaPomin = QStringLiteral("x"); // the level is left out
inline const QString DecyzjaUtworz = QStringLiteral("+"); // it is created in the target

struct WierszMapowania {
    QString idZrodla;
    QString decyzja;
    bool operator==(const WierszMapowania&) const = default;
};

struct MapowanieSchematu {
    // One per source item that needs a decision, in the order of the source.
    QList<WierszMapowania> wiersze;
    // Source and target ids of the items that paired by themselves.
    QList<std::pair<QString, QString>> pary;

    // Whether the user has anything to decide.
    bool Pytac() const { return !wiersze.isEmpty(); }
    // The row of the source id; -1 for none.
    int WierszZrodla(const QString& idZrodla) const;
    // The target id paired with the source id; empty for none.
    QString ParaZrodla(const QString& idZrodla) const;
    bool operator==(const MapowanieSchematu&) const = default;
};

// The branch and every branch below it, in pre-order.
QList<XmlWezel> PoddrzewoGalezi(const XmlWezel& galaz);

// Keeps of the list (PUNKTY or SKALE) only the children whose ID one of the
// subtree's P elements names in the attribute (its ID for a level, its SO
// for a scale); the list keeps its MID.
void ZostawUzyte(XmlWezel lista, const XmlWezel& galaz, const QString& atrybut);

// A name of the list for something new: the name itself when the list does
// not have it (letter case aside), otherwise the name with " (2)", " (3)",
// ... the first the list does not have.
QString WolnaNazwa(const QStringList& nazwy, const QString& nazwa);

// Levels ---------------------------------------------------------------------

// Pairs each source level (a TI of the source PUNKTY) with the first target
// level of exactly the same name; one with none gets a row "+".
MapowanieSchematu DopasujPoziomy(const XmlWezel& zrodlowe, const XmlWezel& docelowe);

// "source => target", "source => zostanie utworzony", "source => zostanie
// pominięty".
QString TekstWierszaPoziomu(
    const XmlWezel& zrodlowe, const XmlWezel& docelowe, const WierszMapowania& wiersz);

// The positions of the target levels a row may still be mapped onto: those
// neither paired by name nor the decision of a row, so that two source
// levels never share one.
QList<int> PoziomyDoWyboru(const MapowanieSchematu& mapowanie, const XmlWezel& docelowe);

// Rewrites the ID of every P of the branch's subtree (pre-order): a paired
// level takes its pair, a row its decision. A row "+" creates its level in
// the target once (under a name the target does not have) and becomes its
// id. A P of a level left out, or of a level the source does not have, is
// removed: it must not stand for an unrelated level of the target. Gives
// the ids of the levels created.
QStringList PrzepiszPoziomy(XmlDokument& cel, const XmlWezel& galaz, const XmlWezel& zrodlowe,
    MapowanieSchematu& mapowanie, const KontekstSchematu& kontekst);

// Scales -------------------------------------------------------------------

// -1 when the point ranges (PDOL, PGORA) differ; 1 when also the number of
// degrees, every degree's name and bound, the disqualifying and the lowest
// positive degree and the name are the same; 0 otherwise. Attribute texts
// are compared exactly.
int PorownajSkale(const XmlWezel& a, const XmlWezel& b);

// Pairs each source scale (an SO) with the first identical target scale;
// one with none becomes a row mapped onto the first target scale of the
// same point range, or a row "+" when no target scale has that range.
MapowanieSchematu DopasujSkale(const XmlWezel& zrodlowe, const XmlWezel& docelowe);

// "source => target", followed by " (uwaga, skale są różne)" when the two
// scales are not identical; "source => zostanie utworzona".
QString TekstWierszaSkali(const XmlWezel& zrodlowe, const XmlWezel& docelowe, const WierszMapowania& wiersz);

// Whether the row's scale may be chosen for creation: the target has no
// scale of its name.
bool MoznaUtworzycSkale(const XmlWezel& zrodlowe, const XmlWezel& docelowe, const WierszMapowania& wiersz);

// Rewrites the SO of every P of the branch's subtree (each branch's P from
// the last to the first, then its sub-branches) as PrzepiszPoziomy does the
// levels; a row "+" appends a copy of its source scale to the target's
// SKALE under the next id and a name the target does not have. A scale the
// source does not have stays as it is (the window shows such a branch as
// having none). Gives the ids of the scales created.
QStringList PrzepiszSkale(
    XmlDokument& cel, const XmlWezel& galaz, const XmlWezel& zrodlowe, MapowanieSchematu& mapowanie);
