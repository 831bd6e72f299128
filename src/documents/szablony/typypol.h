#pragma once
// The type codes of a template's data fields: where a field's value comes
// from (the pupil's personal data, the phrases of the branches assigned to
// it, or the user's typing) and whether all persons share one value. A
// negative code -n is the per-person variant of n.
//
// The branch assignment of a certificate or sheet (AKT of its record) says
// which schema branches feed the descriptive fields: one code per node of
// the branch tree, in the tree's order, each followed by "|".

#include <QList>
#include <QString>

namespace TypyPol {
// Filled from the personal data.
constexpr int ImionaNazwisko = 10;
constexpr int KoncowkaYA = 11;
constexpr int DzienMiesiac = 12;
constexpr int Rok = 13;
constexpr int WMiejscu = 14; // what follows the "w" of "urodzony w"
constexpr int Wojewodztwo = 15;
constexpr int KoncowkaMinusA = 16;
constexpr int NumerSwiadectwa = 17;
constexpr int Pesel = 70;
constexpr int MiejsceUrodzenia = 71; // the birthplace in the nominative
constexpr int DataUrodzenia = 73;
// Typed, kept in step with each other in the document view.
constexpr int PromocjaMinusNie = 18;
constexpr int PromocjaEI = 19;
constexpr int Duplikat = 60;
constexpr int AdnotacjaUposledzenia = 61;
// Filled from the assigned branches, then edited.
constexpr int Zachowanie = 90;
constexpr int ZajeciaObowiazkowe = 91;
constexpr int Osiagniecia = 92;
constexpr int ZajeciaDodatkowe = 93;
constexpr int IndywidualnyProgram = 94;
// Grades of the school subjects, 100 (behaviour) to 124.
constexpr int PierwszyPrzedmiot = 100;
constexpr int OstatniPrzedmiot = 124;
// The designer's new text field.
constexpr int Dopisek = 6;
// What the program's own templates type once for the whole class, in
// fields of the common types.
constexpr int NazwaSzkoly = 20;
constexpr int NumerSzkoly = 21;
constexpr int AdresSzkoly = 22;
constexpr int Klasa = 23;
constexpr int RokSzkolny = 24; // "2024/2025"
constexpr int Miejscowosc = 25;
constexpr int DataWydania = 26;
} // namespace TypyPol

// The caption of the type: empty for a code without one.
QString NazwaPolaDokumentu(int typ);

// One value for every person: 2, 5 and 20 to 31.
bool TypWspolny(int typ);
// A person added to a document takes the first person's value of these
// (2 and 20 to 31; a free text field of type 5 starts empty).
bool TypPrzejmowanyOdPierwszej(int typ);
// The other member of the common/per-person pair that the field properties
// switch between (2-3, 5-6, 8-9, 29 to 31 and their negatives); 0 for a type
// outside the pairs.
int TypPary(int typ);
// Free text fields, the only ones the field properties may delete.
bool TypDopisku(int typ);
// Printed as stored: the free texts and the note on disability.
bool TypDrukowanyWprost(int typ);

// Branch assignment --------------------------------------------------------

// The code a branch gets for the field type it feeds: 1 behaviour (90),
// 2 compulsory classes (91), 4 additional classes (93), 0 none.
int KodPrzydzialu(int typPola);
// The field type a code feeds; 0 for a code that feeds none.
int TypPolaKodu(int kod);
// The codes joined, each followed by "|".
QString TekstPrzydzialu(const QList<int>& kody);
// The codes of the tree's nodes in order, for `liczbaWezlow` nodes: a code
// missing at the end of a short string, or one that is no number, is 0.
QList<int> KodyPrzydzialu(const QString& tekst, int liczbaWezlow);
