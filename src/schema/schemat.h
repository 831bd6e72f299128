#pragma once
// The assessment schema document (*.schemat2) and the operations that keep
// its branch tree consistent. The document is a DOKUMENT holding INFO (0),
// BAZA (1, the root branch G with ID "0") and LISTY (2: SKALE, PUNKTY, the
// four word lists and OCENIANI); a group document carries the same three
// sections. Every operation writes straight into the document; the caller
// marks its window modified and refreshes what it shows.
//
// A branch G holds PTY (one P per reference level it belongs to) and GL (its
// sub-branches). At one level a branch is out of the level (no P), a summary
// branch (OST "N", its result comes from its sub-branches) or an assessing
// branch (any other OST: "T:" and its expectations; "T:" or "T" alone mean
// none). The level operations keep two rules after each of them:
//   - a branch in a level has all its ancestors in that level;
//   - a branch in a level is a summary branch exactly when at least one of
//     its sub-branches is in that level.
//
// Ids: every list element keeps in MID the last id it issued; a new child
// takes MID + 1 and ids are never reused. Phrases moved into a P are given
// new ids from that P's MID, so the ids of one P stay unique and the ids of
// phrases already there (which groups keep in their choices) never change.

#include "core/xml/xml.h"

#include <QDate>
#include <QString>
#include <functional>

// What the window lends the level operations.
struct KontekstSchematu {
    // The scale new assessing P elements get (the window's current scale).
    QString IdSkali;
    // Called for every branch whose P changed, to refresh its tree icon.
    std::function<void(const XmlWezel& galaz)> OdswiezIkone;
};

// The texts of the two questions.
extern const QString PytaniePrzeniesieniaDanych; // "... Czy przenieść dane ...?"
extern const QString PytanieUtratyDanych; // "... Czy kontynuować?"

// Sections ------------------------------------------------------------------

XmlWezel WezelInfo(const XmlDokument& dokument); // DOKUMENT child 0
XmlWezel WezelKorzenia(const XmlDokument& dokument); // the root branch
XmlWezel WezelListy(const XmlDokument& dokument); // DOKUMENT child 2
XmlWezel WezelSkale(const XmlDokument& dokument); // LISTY child 0
XmlWezel WezelPunkty(const XmlDokument& dokument); // LISTY child 1, the reference levels

// The new schema: the built-in template, with the given date as the date of
// creation and of the last save. One branch, the root "Schemat", in no
// level; the default three-degree scale; the four word lists.
XmlDokument NowySchemat(const QDate& dzis);

// Dates of INFO. They are written "rrrr-mm-dd", the same on every system,
// so schema files read alike everywhere; reading also takes the system's
// short form. A text that is no date gives an invalid date.
QString TekstDatySchematu(const QDate& data);
QDate DataSchematu(const QString& tekst);

// Before a save: today's date into DATAM and the window's view state into
// ZAPSCHEM (the current level's id, the Branch ID path of the selected
// branch; both may be empty).
void PrzygotujZapisSchematu(
    XmlDokument& schemat, const QDate& dzis, const QString& biezacyPoziom, const QString& sciezkaGalezi);

// Ids -----------------------------------------------------------------------

// Issues the next id of a list element: MID + 1 (a MID that is no number
// counts as 0), written back into MID.
QString NoweId(XmlWezel lista);

// Branches ------------------------------------------------------------------

// The branch's parent branch; null for the root branch.
XmlWezel GalazNadrzedna(const XmlWezel& galaz);
bool JestKorzeniem(const XmlWezel& galaz);
// The branch's P for the level; null when it is not in the level.
XmlWezel PPoziomu(const XmlWezel& galaz, const QString& idPoziomu);

// Whether turning the P into a summary branch would lose something: its
// expectations or its phrases.
bool MaDanePoziomu(const XmlWezel& p);

// 2 not in the level; 0 summary branch; 1 assessing branch with at least
// one phrase and expectations; -1 assessing branch lacking either.
int StanGalezi(const XmlWezel& galaz, const QString& idPoziomu);

// A new sub-branch ("Nowa gałąź", the next id of the parent's GL), appended
// and given its levels (DodajPoziomyNowejGalezi).
XmlWezel DodajPodgalaz(XmlDokument& schemat, XmlWezel rodzic, const KontekstSchematu& kontekst);

// Gives a sub-branch just appended to its parent's GL its levels: it joins
// every level of the parent except those where the parent is an assessing
// branch with expectations; the parent becomes a summary branch in the
// levels it joins (keeping its phrases for later).
void DodajPoziomyNowejGalezi(XmlDokument& schemat, XmlWezel galaz, const KontekstSchematu& kontekst);

// Deletes a branch: it leaves every level silently, in the order of the
// levels, and is removed from its parent. False (nothing done) for the root
// branch or a null one.
bool UsunGalaz(XmlDokument& schemat, XmlWezel galaz, const KontekstSchematu& kontekst);

// Moves the branch before its previous sibling (up) or its next sibling
// before it (down); false, nothing moved, when it has no such sibling.
bool PrzesunGalaz(XmlWezel galaz, bool wGore);

// Reference levels ----------------------------------------------------------

// A new level named so (the caller makes sure the name is new) at the end
// of PUNKTY, and a P for it in every branch; its id.
QString DodajPoziom(XmlDokument& schemat, const QString& nazwa, const KontekstSchematu& kontekst);

// Gives the branch and its subtree a P for the level: branches with
// sub-branches become summary branches, leaves assessing ones with the
// context's scale.
void DodajPoziomDoGalezi(
    XmlDokument& schemat, XmlWezel galaz, const QString& idPoziomu, const KontekstSchematu& kontekst);

// Adds the branch to, or removes it from, the level at that position of
// PUNKTY. Interactive asks the questions and offers to move the data;
// silent does neither. Gives the level's id; empty (nothing done) for a
// position PUNKTY does not have.
QString ZmienPoziomGalezi(XmlDokument& schemat, XmlWezel galaz, int indeksPoziomu, bool dodaj,
    bool interaktywnie, const KontekstSchematu& kontekst);

// Adds the branch to the level, climbing through its ancestors until one is
// in the level (or past the root). The ancestor found there is (or stays) a
// summary branch; its expectations, scale and phrases, the hidden phrases
// of a summary branch too, go to the branch when `przenies` holds (with
// `pytaj`, the question decides first) and are dropped otherwise.
void DodajGalazDoPoziomu(XmlDokument& schemat, XmlWezel galaz, const QString& idPoziomu, bool pytaj,
    bool przenies, const KontekstSchematu& kontekst);

// Removes the branch and its subtree from the level. When it was its
// parent's only sub-branch there, the parent turns assessing and, with
// `przenies`, receives the subtree's phrases and expectations. Otherwise,
// with `pytaj`, the loss of the data is to be confirmed and nothing moves.
// False when nothing changed (not in the level, the root, or not confirmed).
bool UsunGalazZPoziomu(
    XmlWezel galaz, const QString& idPoziomu, bool pytaj, bool przenies, const KontekstSchematu& kontekst);

// Removes the level from the branch and its descendants (pre-order). With
// `przenies` their phrases and expectations go to `odbiorca`; with `pytaj`
// the first branch holding data asks whether to move, once per walk (both
// flags are shared by the whole walk).
void UsunPoziomZPoddrzewa(XmlWezel galaz, const QString& idPoziomu, bool& pytaj, bool& przenies,
    XmlWezel odbiorca, const KontekstSchematu& kontekst);

// Phrases -------------------------------------------------------------------

// A phrase's points as shown on its scale: PDOL + PTS % of the range, with
// one decimal and the system's separator, then " pkt." (33 % of 0..6 shows
// "2,0 pkt.").
QString PunktyWyrazenia(int procent, int pdol, int pgora);
