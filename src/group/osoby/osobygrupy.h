#pragma once
// The pupils of a group as the "Grupa" tab keeps them: the rows of the
// pupils list and their sorting, the pupil lists of the other tabs (row i
// of the sorted list is position i of each), the one-line description of a
// pupil for the text reports, adding, editing and deleting a pupil with
// what follows in the assessments and reports, the current pupil, and the
// group's own data (name, assessor, form of address, designation of the
// assessed).
//
// The document keeps the pupils in creation order, and positions in OSOBY
// are what OC/OS and the reports use; the lists follow the sort the user
// chose.

#include "core/xml/xml.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TStanGrupy;
class UslugiRaportow;

// Rows -------------------------------------------------------------------------

// One row of the pupils list; a dictionary reference that names no entry
// gives empty texts.
struct WierszOsoby {
    QString nazwisko; // NA
    QString imiona; // the first name, " " and the second one when there is one
    QString dataUrodzenia; // DU as stored
    QString urodzony; // "w Krakowie" or "we Wrocławiu, woj. dolnośląskie"
    QString nrEwidencyjny; // NR
    QString id; // ID
    bool meski = false; // PL "M": the picture of a boy, else of a girl
};

// The captions of the five columns, "Nazwisko" first.
const QStringList& KolumnyOsob();
WierszOsoby WierszDlaOsoby(const XmlWezel& osoba);
// The text of the row in the column (0 to 4, as KolumnyOsob).
QString TekstKolumny(const WierszOsoby& wiersz, int kolumna);
// The sort key of the column: surname and names for column 0, else the
// column's text and the surname.
QString KluczSortowania(const WierszOsoby& wiersz, int kolumna);
// Ascending by the keys of the column, letter case ignored, by the Polish
// rules; rows of equal keys keep their order.
void SortujWiersze(QList<WierszOsoby>& wiersze, int kolumna);
// One row per OSO of OSOBY, sorted by the column.
QList<WierszOsoby> WierszeOsob(const XmlWezel& osoby, int kolumna);

// The pupil lists of the other tabs ------------------------------------------------

// An entry of a pupil box: the names, " " and the surname of a row, and the
// pupil's id.
struct OsobaNaLiscie {
    QString tekst;
    QString id;
    bool operator==(const OsobaNaLiscie&) const = default;
};
QList<OsobaNaLiscie> ListaOsob(const QList<WierszOsoby>& wiersze);
// The pupils of the state in the order of the pupils list sorted by the
// column.
QList<OsobaNaLiscie> ListaOsob(const TStanGrupy& stan, int kolumna);

// "Jan Paweł Kowalski, ur. 2005-03-07 w Krakowie, woj. małopolskie" for the
// pupil at the position of OSOBY; ", woj. " stands also without a province.
// Empty for a position that holds no pupil.
QString OpisOsoby(const XmlWezel& osoby, int pozycja);

// The current pupil ------------------------------------------------------------

// The pupil with the id becomes the current one: its position in OSOBY and
// its OS in the current branch for the current assessment; none (-1, no
// OS) for an id that no pupil has.
void WybierzOsobe(TStanGrupy& stan, const QString& idOsoby);
// The pupil boxes refilled: the row chosen before stays chosen while the
// list still has it, and its pupil is the current one; past the end (the
// last row was deleted) nothing is chosen and there is no current pupil.
// The chosen row, -1 for none.
int WyborPoOdswiezeniu(TStanGrupy& stan, const QList<OsobaNaLiscie>& osoby, int wybranyWiersz);

// Adding, editing, deleting --------------------------------------------------------

// The personal-data dialog on a pupil's element: true on OK, when it wrote
// the element. Cancelled, it may still have written the surname's forms.
using EdycjaDanychOsobowych = std::function<bool(XmlWezel osoba)>;

// A new pupil: a copy of the OSO prototype with DW the day, UZ the user
// and ZR "Tervina Stelvar", edited; on OK it gets the next id of OSOBY's
// MID, is appended to OSOBY and carried into every assessment and report,
// and the state is modified. The new id; empty when the dialog was
// cancelled, and then nothing changed.
QString DodajOsobe(TStanGrupy& stan, UslugiRaportow* uslugi, const EdycjaDanychOsobowych& edycja,
    const QDate& dzien, const QString& uzytkownik);
// The pupil with the id edited. Whatever the dialog gave, when the element
// is no longer what it was, UZ is stamped with the user and the state is
// modified; unchanged, both stay as they were. True when the element
// changed; false also for an unknown id.
bool EdytujOsobe(
    TStanGrupy& stan, const QString& idOsoby, const EdycjaDanychOsobowych& edycja, const QString& uzytkownik);
// The pupil with the id leaves every assessment and report and OSOBY (its
// id stays issued) and the state is modified. The current pupil stays the
// same pupil; when it was the one deleted there is none. False, nothing
// done, for an unknown id.
bool UsunOsobe(TStanGrupy& stan, UslugiRaportow* uslugi, const QString& idOsoby);

// The group's data -------------------------------------------------------------

// The items of the form of address, in the order of DOMOKRO's values.
const QStringList& FormyOkreslenia();

struct DaneGrupy {
    QString nazwa;
    QString oceniajacy;
    int formaOkreslenia = -1; // DOMOKRO (0 when it is no number), -1 none
    QString on; // nominatives of the designation of the assessed
    QString ona;
};
DaneGrupy OdczytajDaneGrupy(const TStanGrupy& stan);

// Each writes its attribute and marks the state modified.
void UstawNazweGrupy(TStanGrupy& stan, const QString& nazwa);
void UstawOceniajacego(TStanGrupy& stan, const QString& oceniajacy);
// A position outside the items (a typed text) stores "-1".
void UstawFormeOkreslenia(TStanGrupy& stan, int pozycja);
void UstawOkreslenie(TStanGrupy& stan, bool meski, const QString& mianownik);
// ON (meski) or ONA of OCENIANI, whose seven cases the case-form dialog
// edits.
XmlWezel OkreslenieOcenianego(const TStanGrupy& stan, bool meski);
