#pragma once
// The records of an assessment's reports (`RAP` children of an `OCE`): the
// type string and its caption, the per-pupil up-to-date flags of a text
// report and a new record. A record carries ID, TYP and AKT in this order
// and, as packed text, the XML of its document: for a text report the
// RAPORTY root with one RA per pupil, in the order of OSOBY.
//
// The type string of a text report is the kind ("1" collective, "2"
// intermediate, "3" detailed), "O" (about the pupil) or "D" (addressed to
// the pupil), four "T"/"N" flags (expectations, phrases, comments, resultant
// grades), after a "T" of the last one "|", the scale id and "|", and then
// "|", the date and time and "|". A certificate ("4") or sheet ("5") is the
// kind, "|", the template's name, "|", the date and time and "|". For a text
// report AKT has one flag per pupil of OSOBY ("T" up to date, "N" the
// assessment changed since the text was made); for a certificate or sheet
// it is the branch assignment of its fields.

#include "core/xml/xml.h"

#include <QDateTime>
#include <QString>

// A report's type string, parsed. Text reports (kinds 1 to 3) carry the
// flags; the scale id is read only when resultant grades are included.
struct TTypRaportu {
    int Rodzaj = 0; // the first character as a digit; 0 when it is none
    bool OOcenianym = false; // the texts speak about the pupil ("O")
    bool Oczekiwania = false; // character 3 "T"
    bool Wyrazenia = false; // character 4 "T"
    bool Komentarze = false; // character 5 "T"
    bool OcenyWypadkowe = false; // character 6 "T": resultant grades
    QString IdSkali; // between the first and the second "|"
};

TTypRaportu ParsujTypRaportu(const QString& typ);

// False for certificates and sheets (type beginning with "4" or "5").
bool CzyRaportTekstowy(const QString& typ);

// The caption of a report in the reports list: the kind's caption, then for
// a text report its form and contents (the resultant grades only when the
// scale id names a scale of SKALE, with the scale's name), for a certificate
// or sheet the template's name; the date and time in square brackets.
QString OpisTypuRaportu(const XmlWezel& skale, const QString& typ);

// The date and time a type string carries: the system's short date, a blank
// and the time with seconds.
QString TekstDatyRaportu(const QDateTime& chwila);
// The type string of a new text report made at that date and time (as
// TekstDatyRaportu gives it).
QString TypRaportuTekstowego(const TTypRaportu& typ, const QString& dataICzas);
// A text report's type string with its date and time renewed: its first six
// characters as they are, the scale id when the sixth is "T".
QString TypZOdnowionaData(const QString& typ, const QString& dataICzas);

// A new RAP with the assessment's next report id (its MID + 1, written
// back, so ids are never reused), the type and an empty AKT, appended last
// to the OCE. The record has no text yet.
XmlWezel DodajRekordRaportu(XmlDokument& grupa, XmlWezel oce, const QString& typ);

// True when report `raport` of assessment `ocena` of OCENY is a text report
// whose flag of the pupil at that position is "T"; a flag string too short
// for the pupil reads as out of date.
bool RaportAktualny(const XmlWezel& oceny, int ocena, int raport, int osoba);

// Sets the flag ("T" up to date, "N" out of date) of the pupil at position
// `osoba` in the text report `raport` of the assessment `ocena` of `OCENY`.
// Certificates and sheets are left as they are. A flag string too short for
// the pupil is first filled with "N" up to the pupil's position, so the flag
// lands on that pupil and no other.
void UstawAktualnoscRaportu(XmlWezel oceny, int ocena, int raport, const QString& flaga, int osoba);
// The same on a record itself, whatever its type.
void UstawZnakAktualnosci(XmlWezel rap, int osoba, QChar flaga);

// Marks every text report of the assessment `ocena` of `OCENY` out of date
// for the pupil at position `osoba`.
void OznaczRaportyOsobyNieaktualne(XmlWezel oceny, int ocena, int osoba);
