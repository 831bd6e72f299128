#pragma once
// The rules of the personal-data dialog: the fields of a pupil's OSO as the
// dialog shows them, the checks of its OK in their order with the messages
// the user sees, the PESEL checks, the write-back, and the three lists of
// remembered values ("Źródło danych:", "Odbiorcy danych:", "Informacje o
// sprzeciwie:") that all pupils and group windows share.

#include "core/xml/xml.h"

#include <QString>
#include <QStringList>
#include <array>

class ListySlownikow;

// What the dialog's fields hold: the names and the place of birth as typed
// (or as the text of their list item), the sex as the position of "M" (0)
// or "K" (1), -1 for none.
struct DaneOsobowe {
    QString imie1;
    QString imie2;
    QString nazwisko;
    int plec = -1;
    QString dataUrodzenia;
    QString miejsce;
    QString nrEwidencyjny;
    QString pesel;
    QString dataWprowadzenia; // shown only
    QString uzytkownik; // shown only
    QString zrodlo;
    QString odbiorcy;
    QString sprzeciw;
};

// The dictionary entries the names and the place of birth were resolved
// to; -1 none.
struct WpisyOsoby {
    int imie1 = -1;
    int imie2 = -1;
    int miejsce = -1;
};

// The fields of the pupil: a name or place whose entry the list has no item
// of reads as empty.
DaneOsobowe OdczytajDaneOsobowe(const XmlWezel& osoba, const ListySlownikow& listy);
// Writes I1 ... SP back (not DW and UZ); ZR, OD and SP as they stand.
void ZapiszDaneOsobowe(XmlWezel osoba, const DaneOsobowe& dane, const WpisyOsoby& wpisy);

// The fields a check of OK sends the focus to.
enum class PoleDanych { Zadne, Imie1, Nazwisko, Plec, DataUrodzenia, Pesel };

// OK's checks in their order. The names, the surname, the place and the
// register number are trimmed in place; a missing first name, surname or
// sex is refused with its message and nothing more is checked. Then the
// date of birth (SprawdzDateUrodzenia), and, whatever its outcome, the
// PESEL, trimmed: unless it equals the stored one, at most one question is
// asked, and No refuses it. The field of the last refusal, Zadne when the
// dialog may close.
PoleDanych SprawdzDaneOsobowe(DaneOsobowe& dane, const QString& zapisanyPesel);
// A real date of birth (PoprawnaData), else "Nieprawidłowa data!" and
// false; the empty date is refused too.
bool SprawdzDateUrodzenia(const QString& data);

// Eleven decimal digits whose checksum holds.
bool PoprawnyPESEL(const QString& pesel);
// The first six characters are the date's year (two digits), month (plus
// 20 from 2000 on) and day; an empty date agrees with every number.
bool PESELZgodnyZDataUrodzenia(const QString& pesel, const QString& data);
// The tenth character is odd for a man (plec 0), even for a woman (1); a
// character that is no digit counts 0.
bool PESELZgodnyZPlcia(const QString& pesel, int plec);

// The remembered values, most recent first, in the order of the fields.
using ListyDanychOsobowych = std::array<QStringList, 3>;
// "Zrodla_danych.txt", "Odbiorcy_danych.txt", "Sprzeciwy.txt".
const QStringList& PlikiListDanychOsobowych();
// Each list from its file in the folder (ending with "/"), one value a
// line; a missing file gives an empty list.
ListyDanychOsobowych WczytajListyDanychOsobowych(const QString& katalog);
// Each list into its file, replacing it whole; a failure says "Błąd zapisu
// pliku!" and leaves the previous file.
void ZapiszListyDanychOsobowych(const ListyDanychOsobowych& listy, const QString& katalog);
// The value leads the list unless the list holds it already (letter case
// ignored); a blank value is not remembered, and a line break in one
// becomes a blank, so every value stays one line of its file.
void Zapamietaj(QStringList& lista, const QString& wartosc);
