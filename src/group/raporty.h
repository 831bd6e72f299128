#pragma once
// The records of an assessment's reports (`RAP` children of an `OCE`) as far
// as the group's own operations need them: the parsed type string and the
// per-pupil up-to-date flags of a text report.

#include "core/xml/xml.h"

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

// Sets the flag ("T" up to date, "N" out of date) of the pupil at position
// `osoba` in the text report `raport` of the assessment `ocena` of `OCENY`.
// Certificates and sheets are left as they are. A flag string too short for
// the pupil is first filled with "N" up to the pupil's position, so the flag
// lands on that pupil and no other.
void UstawAktualnoscRaportu(XmlWezel oceny, int ocena, int raport, const QString& flaga, int osoba);
