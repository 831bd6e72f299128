#pragma once
// The group's pupils as the UCZEN elements of a pupil-description file,
// and back. A certificate or sheet open in the group window may hold better
// values for the same data (a birthplace typed as the certificate prints
// it, a PESEL number); the export takes those first and falls back on the
// pupil's element and the dictionaries it refers to.

#include "core/xml/xml.h"
#include "exchange/importosob.h"
#include "exchange/sou.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class TStanGrupy;

// The certificate or sheet the values are read from, and whether it has a
// data field of type 71 (the birthplace in the nominative) and of type 73
// (the date of birth in words).
struct WartosciDokumentu {
    const XmlDokument* dokument = nullptr; // null: no document, every value empty
    bool maPoleMiejsca = false;
    bool maPoleDaty = false;
};

// The certificate or sheet the group window has open; without one nothing.
WartosciDokumentu WartosciDokumentuGrupy(const TStanGrupy& stan);

// The trimmed value of the pupil at that position of OSOBY (and of the
// document's PEOPLE) in the first data field of the type (or of its
// negative) in document order; empty when the document lacks it.
QString WartoscPolaOsoby(const WartosciDokumentu& wartosci, int osoba, int typ);

// A date in words ("7 maja 2001 r.", "... roku") in the stored form; empty
// unless it names a real day of a year from 1900 to 2100.
QString DataZeSlownej(const QString& data);

// What the export needs besides the group: the pupils' ids in the order
// the pupils list shows them, the moment written into ZRODLO_DANYCH and the
// locatives dialog.
struct EksportSOU {
    const TStanGrupy& stan;
    WartosciDokumentu wartosci;
    QStringList kolejnosc;
    QDateTime teraz;
    PytaniaWymiany pytania;
};

// Fills ZRODLO_DANYCH of the root and appends one UCZEN per pupil. False,
// nothing more to be written, when a pupil lacks the birthplace the
// document's type-71 field is to give ("Nie wszystkie osoby mają wypełnione
// miejsce urodzenia. Eksport nie jest możliwy.") or when the locatives
// dialog was cancelled. The dialog's button is "Ok" with tylkoDaneOsobowe,
// else "Dalej".
bool ZbudujListeSOU(const TXMLDANE& korzen, const EksportSOU& eksport, bool tylkoDaneOsobowe);

// The persons export: false when nothing was written. What was written is
// validated, and a file that fails is named with the validator's reason.
bool EksportujOsobySOU(const EksportSOU& eksport, const QString& sciezka);

// The persons import: the file validated (its message shown when it fails,
// and false), then one new pupil per UCZEN.
bool ImportujOsobySOU(ImportOsob& import, const QString& sciezka);
