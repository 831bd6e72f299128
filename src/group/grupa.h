#pragma once
// The group document (*.grupa2): a schema document (schema/schemat.h) that
// carries GRUPA as the fourth child of DOKUMENT and, in every branch, OCY as
// the third child of G.
//
// GRUPA (NAZWA, OCENIAJACY, DOMOKRO "0".."6") holds OSOBY (the pupils OSO,
// in the order they were added), OCENY (the assessments OCE), SLOWNIKI (the
// file's copies of the dictionary entries its pupils use: IMIONA of IMIE and
// MIEJSCOWOSCI of MIEJSCE) and NOTATKI. OSO carries ID, I1, I2, the surname
// in seven cases NA..NW, PL, DU, MU, NR, PE, DW, UZ, ZR, OD, SP; I1, I2 and
// MU refer to dictionary entries ("-1" none). OCE carries ID, PT (its
// reference level), OPIS, DATA and MID (its reports RAP).
//
// The branch assessments keep one rule in every branch: OCY holds one OC per
// OCE of OCENY, in the same order, and every OC one OS per OSO of OSOBY, in
// the same order; so child p of child a of a branch's OCY is pupil p's
// assessment a of the branch. Positions, not ids, tie them together; the
// ids of OC and OS repeat those of OCE and OSO. OS carries ID, NO ("T"
// excluded), PTS (the resultant score 0..100, "-1" none), WYR (the chosen
// phrase ids, each followed by "|"), PY (their points, likewise) and a text
// ("N" none, else "T:" and the pupil's expectations or comments).
//
// Dictionary references: while a group is open, I1, I2 and MU hold
// positions in the global dictionaries (core/slowniki/slowniki.h); in the file they
// hold ids of the entries of its SLOWNIKI, which are the global positions at
// the time of the save. ScalSlowniki and UzupelnijSlownikiPliku convert.

#include "core/xml/xml.h"

#include <QString>

// Sections ------------------------------------------------------------------

XmlWezel WezelGrupy(const XmlDokument& grupa); // DOKUMENT child 3
XmlWezel WezelOsob(const XmlDokument& grupa); // GRUPA child 0
XmlWezel WezelOcen(const XmlDokument& grupa); // GRUPA child 1
XmlWezel WezelImionPliku(const XmlDokument& grupa); // SLOWNIKI child 0
XmlWezel WezelMiejscowosciPliku(const XmlDokument& grupa); // SLOWNIKI child 1

// Pupil p's assessment a of the branch (child p of child a of its OCY);
// null when either position is out of range.
XmlWezel OcenaOsoby(const XmlWezel& galaz, int ocena, int osoba);

// Making a group --------------------------------------------------------------

// Turns a schema just loaded into a group: an empty GRUPA after LISTY and an
// empty OCY in every branch.
void PrzeksztalcWGrupe(XmlDokument& dokument);
// An empty OCY for the branch and every branch below it, depth first.
void DodajOcyDoGalezi(XmlDokument& dokument, XmlWezel galaz);

// The group's schema alone: a copy without GRUPA and without any OCY (INFO
// as it is). An empty document when the group has no root.
XmlDokument SchematGrupy(const XmlDokument& grupa);

// Assessments and pupils in the branches --------------------------------------

// Every branch gets, last in its OCY, an OC with the id and one new OS per
// pupil of OSOBY, in order (NO "N", PTS "-1", no phrases, text "N").
void DodajOceneDoGalezi(XmlDokument& grupa, const QString& idOceny);
// Every OC of every branch gets, last, a new OS for the pupil; the pupil's
// OSO is to be the last of OSOBY already. Reports are not touched.
void DodajOsobeDoGalezi(XmlDokument& grupa, const QString& idOsoby);
// Every OC of every branch loses the OS with the pupil's id (an OC without
// one is passed over). To be called while the OSO is still in OSOBY.
// Reports are not touched.
void UsunOsobeZGalezi(XmlDokument& grupa, const QString& idOsoby);
// Every branch loses the OC at that position of its OCY; a position out of
// range changes nothing.
void UsunOceneZGalezi(XmlDokument& grupa, int pozycja);

// A new assessment at the reference level: an OCE with the next id of
// OCENY, appended, and its OC in every branch. Gives the OCE.
XmlWezel DodajOcene(XmlDokument& grupa, int idPoziomu, const QString& opis);
// Removes the assessment at that position with its reports and its OC in
// every branch; OCENY's MID stays. False (nothing done) out of range.
bool UsunOcene(XmlDokument& grupa, int pozycja);

// Dictionaries ------------------------------------------------------------------

// After a load: every entry of the file's SLOWNIKI is found in, or added
// to, the global dictionaries, and the pupils that referred to its id now
// refer to its global position; the file's entries are removed. A reference
// no entry matched keeps its text.
void ScalSlowniki(XmlDokument& grupa);
// Before a save: SLOWNIKI receives a fresh copy of every global entry a
// pupil refers to, under the id of its position, one per entry; copies left
// from an earlier save are replaced, so forms entered since are saved too.
// A reference to no global entry copies nothing.
void UzupelnijSlownikiPliku(XmlDokument& grupa);
// Removes every entry of the file's SLOWNIKI (after a failed save).
void OproznijSlownikiPliku(XmlDokument& grupa);

// View state --------------------------------------------------------------------

// ZAPGRUPA of INFO: the positions of the assessment and of the pupil chosen
// at the last save ("-1" none) and the Branch ID path of the chosen branch.
struct WidokGrupy {
    int Ocena = -1;
    int Osoba = -1;
    QString Galaz;
};
// Numbers that do not convert read as 0.
WidokGrupy OdczytajWidokGrupy(const XmlDokument& grupa);
void ZapiszWidokGrupy(XmlDokument& grupa, const WidokGrupy& widok);
