#pragma once
// The values the program writes into a certificate or sheet itself: the
// personal-data fields of a person from the pupil's data and the
// dictionaries, and the descriptive fields (90, 91, 93) from the phrases
// chosen in the branches assigned to them. Every field of a type gets the
// same value, on every page; fields of other types are left as typed.
//
// Person p of PEOPLE is pupil p of OSOBY.

#include "core/xml/xml.h"
#include "group/rozwijanie/rozwijanie.h"

#include <QString>

class TStanGrupy;
class MianownikiMiejsc;

// What a person's personal-data fields are filled with.
struct DaneOsobyDokumentu {
    QString PelneImie; // first names and surname, separated by blanks
    QString Plec; // PL as stored
    QString DzienMiesiac; // "5 maja"; empty for a birth date that is none
    QString Rok; // "2001"
    QString Miejsce; // the nominative (type 71) or what follows "w" (type 14)
    QString Wojewodztwo;
    QString Numer; // PERSON nr: always written empty
    QString NumerSwiadectwa; // NR
    QString Pesel; // PE
};

// The data of the pupil element OSO. `miejsceWMianowniku` when the document
// has a field of type 71: the place is then the birthplace's nominative,
// else the tail of the birth phrase (a blank and the locative, or "e", a
// blank and the locative after "we"). A birth date that is not a real date
// in the stored form gives empty date fields; a pupil without a birthplace
// gets an empty place and province.
DaneOsobyDokumentu DaneOsoby(const XmlWezel& oso, bool miejsceWMianowniku);

// The personal-data fields and PERSON nr, desc and sex of the person at
// that position of PEOPLE; a person that is not there is skipped.
void WypelnijPolaOsoby(const XmlDokument& dokument, int osoba, const DaneOsobyDokumentu& dane);
// The same from the pupil at that position of OSOBY.
void WypelnijDokumentOsoby(const XmlDokument& dokument, const XmlWezel& osoby, int osoba);

// The descriptive fields of the person at that position, from the phrases
// the pupil chose in the current assessment at its level, in the branches
// that the assignment gives the code of each field (one code per branch of
// the tree, root first, each branch before its sub-branches). An excluded
// pupil, a summary branch and a branch not taught at the level add
// nothing; a field is written even when its text is empty.
void WypelnijPolaGalezi(const XmlDokument& dokument, const TStanGrupy& stan,
    const KontekstRozwijania& kontekst, int osoba, const QString& przydzial);

// The descriptive fields of every person of the open certificate or sheet,
// with its record's assignment (AKT). The state is modified. Nothing without
// an open certificate or sheet.
void WypelnijSzablony(TStanGrupy& stan, const KontekstRozwijania& kontekst);

// "Sporządź od nowa" of the open certificate or sheet, after the caller's
// question: the personal data and the descriptive fields written again for
// the pupil at that position, or for every pupil with -1. Other fields, and
// PERSON id and prom, stay as they are. The report is stored and the state
// modified. False, nothing done, without an open document, without such a
// pupil, or when the nominatives were cancelled.
bool SporzadzDokumentOdNowa(
    TStanGrupy& stan, const KontekstRozwijania& kontekst, MianownikiMiejsc* pytanie, int osoba);
