#pragma once
// The program's four global dictionaries, kept for the whole run: first
// names with their seven case forms, the seven forms of the diminutive and
// the gender ("Imiona.slo", IMIE entries of IMIONA); places of birth as
// locatives with their province ("Miejscowosci.slo", MIEJSCE entries of
// MIEJSCOWOSCI); gender word forms ("FormyRodzajowe.slo", FORMY, only kept
// and written back); and locatives of place names ("Miejscowniki.slo", M
// entries of MIEJSCOWNIKI). Each file is a plain container of its document
// in the user data folder.
//
// Entries are addressed by position among the root's children. First names
// and places are only ever appended while the program runs, so a position
// that an open group window holds stays valid. Every operation that takes a
// position answers one outside the dictionary harmlessly: an empty text, -1
// or a null element, and no change.
//
// Texts are compared exactly (every character, letter case included, no
// trimming); only IndeksWojewodztwa ignores letter case.

#include "core/xml/xml.h"

#include <QDate>
#include <QString>
#include <QStringList>

class ListaTekstow;

// Loads the four dictionaries from the folder (ending with "/"). A missing
// file gives an empty dictionary. A file that is there but does not load as
// a plain container of the right document gives an empty dictionary too,
// and the user is told once, naming the file; that file is never lost: it
// is not written over while its dictionary stays untouched, and is kept as
// the file name + ".bak" before a changed dictionary replaces it. Always
// true.
bool WczytajSlowniki(const QString& katalog);
// Writes the four dictionaries into the folder (each failure shows the
// container's "Błąd zapisu pliku!" and the others are still written), then
// releases them.
void ZapiszSlowniki(const QString& katalog);

// The documents themselves, for readers of the whole text (the report
// editors look words up in the first names' XML).
const XmlDokument& SlownikImion();
const XmlDokument& SlownikMiejsc();
const XmlDokument& SlownikFormRodzajowych();
const XmlDokument& SlownikMiejscownikow();

// First names. A form number 0-13 names the first name (0-6) or the
// diminutive (7-13) in the case form % 7: nominative, genitive, dative,
// accusative, instrumental, locative, vocative.
int LiczbaImion();
QString FormaImienia(int indeks, int forma);
QString PlecImienia(int indeks); // "M" or "K"
void UstawPlecImienia(int indeks, const QString& plec);
void UstawFormeImienia(int indeks, int forma, const QString& tekst);
// The first entry of this nominative whose attributes equal every given
// (non-empty) text, else a new entry with all fifteen texts; its position.
// -1, and nothing added, for an empty nominative that no entry has.
int ZnajdzLubDodajImie(const QString& IM, const QString& IP, const QString& IC, const QString& IB,
    const QString& IN, const QString& IS, const QString& IW, const QString& ZM, const QString& ZD,
    const QString& ZC, const QString& ZB, const QString& ZN, const QString& ZS, const QString& ZW,
    const QString& PL);
// A deep copy of the entry made in the given document, not yet placed (the
// group window puts it into its own dictionary section).
XmlWezel KopiaImienia(int indeks, XmlDokument& dokument);
// The first entry whose nominative is the text; -1 if none.
int IndeksImienia(const QString& mianownik);

// Places of birth. The province number is decimal text: 0-15 a province of
// ListaWojewodztw, 16 (the empty entry) or a negative number none.
int LiczbaMiejsc();
QString MiejscownikMiejsca(int indeks);
QString NumerWojewodztwaMiejsca(int indeks);
// The province's name; empty for no province. An empty or non-numeric
// number reads as 0, the first province (the birthplace dialog reads the
// same text with -1 and shows none).
QString NazwaWojewodztwa(int indeks);
// The position of the name in ListaWojewodztw, letter case ignored (the
// empty name gives 16); -1 when it is not there.
int IndeksWojewodztwa(const QString& nazwa);
void UstawMiejsce(int indeks, const QString& miejscownik, const QString& numerWojewodztwa);
// The first entry with this locative and this province number (both as
// text), else a new one; its position.
int ZnajdzLubDodajMiejsce(const QString& miejscownik, const QString& numerWojewodztwa);
XmlWezel KopiaMiejsca(int indeks, XmlDokument& dokument);
int IndeksMiejsca(const QString& miejscownik);

// Locatives of place names: the nominative T1 and the locative T2. The
// dictionary editor empties and rebuilds it; nothing outside holds its
// positions.
int LiczbaMiejscownikow();
// Sets the locative of the first entry with the nominative (false), or adds
// an entry (true); indeks receives the entry's position.
bool UstawMiejscownik(const QString& mianownik, const QString& miejscownik, int& indeks);
QString MiejscownikNazwy(const QString& mianownik); // empty when none
QString NazwaMiejscownika(const QString& miejscownik);
QString MiejscownikWpisu(int indeks);
QString MianownikWpisu(int indeks);
void WyczyscMiejscowniki();
// The locatives dictionary written into another folder under its file
// name, as the examples carry the nominatives of their birthplaces.
bool ZapiszMiejscowniki(const QString& katalog);
// The pairs of the locatives dictionary file in the folder that this one
// lacks: each pair whose locative and nominative it has no entry for is
// added. False, nothing added, when the folder has no readable file.
bool DolaczMiejscowniki(const QString& katalog);

// The sixteen provinces in their fixed order, then one empty entry.
const QStringList& ListaWojewodztw();

// "w " or "we " in front of the place name: "we " when it starts with W or
// F followed by anything but a vowel E, U, I, O, A (or by nothing).
QString PrzyimekW(const QString& nazwa);
// The number in decimal, padded with "0" on the left to the width; a longer
// number keeps its last width characters.
QString DopelnijZerami(int liczba, int szerokosc);
// The stored date form "2009-03-05".
QString TekstDaty(const QDate& data);

// The first entry whose TInfo has the id (IndeksWgId gives the last); -1
// when none has.
int PierwszyIndeksWgId(const ListaTekstow& lista, qint32 id);
// The first entry whose TInfoOsoby refers to that dictionary entry; -1 when
// none does.
int PozycjaWpisuSlownika(const ListaTekstow& lista, int wpis);
