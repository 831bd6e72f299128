#pragma once
// The rules behind the place dialogs: a place of birth's check, the
// locality dictionary editor's two parallel lists (nominatives and their
// locatives, row i of one belonging to row i of the other) and the grid
// that asks for the missing forms of a list of place names. The checks show
// their own messages; the dialogs only move the texts and the focus.

#include <QString>
#include <QStringList>

// The position the province box shows for a province number text: -1 (none)
// for an empty or non-numeric text and for a number outside 0-16.
int PozycjaWojewodztwa(const QString& numer);
// The birthplace dialog's OK check: no province chosen (-1) becomes the
// empty entry 16; the locative is trimmed in place and must not be empty
// ("Należy podać miejscownik nazwy miejscowości!").
bool SprawdzMiejsceUrodzenia(QString& miejscownik, int& wojewodztwo);

// Both lists filled from the locative dictionary and sorted together by the
// nominatives.
void WczytajListyMiejscownikow(QStringList& mianowniki, QStringList& miejscowniki);

enum class DodanieMiejscowosci { Dodana, NiepelnePola, PowtorzonyMianownik, PowtorzonyMiejscownik };

// "Dodaj" of the locality dictionary: trims both texts in place; refuses an
// empty one, a nominative or a locative that the lists hold already (letter
// case ignored) with the message the user sees, `wiersz` then being the row
// holding it (-1 for an empty text); else appends the pair, sorts both
// lists again and gives the pair's new row.
DodanieMiejscowosci DodajMiejscowosc(QString& mianownik, QString& miejscownik, QStringList& mianowniki,
    QStringList& miejscowniki, int& wiersz);

// The locative dictionary rebuilt from the two lists, in their order.
void ZapiszListyMiejscownikow(const QStringList& mianowniki, const QStringList& miejscowniki);

// The "Dalej" check of the missing forms: the first row whose answer is
// empty after trimming, reported with "Nie wypełniono wszystkich pól!";
// -1 when every row has one.
int SprawdzOdpowiedzi(const QStringList& odpowiedzi);
// Stores each name with its typed form (trimmed) in the locative
// dictionary: the name is the nominative when `mianownikiNaLiscie`, the
// locative otherwise. A row without an answer is passed over, so an empty
// answer never overwrites nor adds an entry.
void ZapiszUzupelnioneFormy(const QStringList& nazwy, const QStringList& odpowiedzi, bool mianownikiNaLiscie);
