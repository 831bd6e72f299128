#pragma once
// The program's personal-data files and the older school-records product's
// export, as pupils go out to them and come in from them.
//
// A personal-data file (".osoby2", a plain container) holds DOKUMENT with
// OSOBY (the pupils' OSO elements, twenty attributes, or fourteen in a file
// of an earlier version), IMIONA and MIEJSCOWOSCI (the dictionary entries
// they refer to). The file's I1, I2 and MU are ids of its own entries,
// which the import renumbers into positions of the global dictionaries;
// the previous version (".osoby") and the other product's export carry the
// same in child elements of OSOBA.

#include "core/xml/xml.h"
#include "exchange/importosob.h"

#include <QString>
#include <optional>

class TStanGrupy;

// The kinds of file a pupil import reads.
enum class FormatOsob {
    Osoby2, // the current personal-data file
    Osoby, // the previous program version's
    Pardex, // the other product's XML export
};

// The personal-data file of the group's pupils: each OSO copied without its
// notes, and every first name and place one refers to, once, with its
// global position as its id.
XmlDokument DokumentOsob(const TStanGrupy& stan);
// Written through the plain container; false when the save failed (the
// container has said so).
bool EksportujOsoby(const TStanGrupy& stan, const QString& sciezka);

struct PlikOsob {
    XmlDokument dokument;
    FormatOsob format = FormatOsob::Osoby2;
};

// The file loaded and checked against the built-in type of its kind: a
// personal-data file of either version (the container's header decides),
// or the other product's export. Nothing when it can't be loaded or does
// not match; no message.
std::optional<PlikOsob> WczytajPlikOsob(const QString& sciezka);
std::optional<PlikOsob> WczytajEksportPardex(const QString& sciezka);

// The file's first names and places merged into the global dictionaries,
// its references renumbered, and its pupils appended to the group in file
// order. The loaded document is used up.
void ImportujOsoby(ImportOsob& import, PlikOsob& plik);

// The two imports with their message: "Wybrany plik jest niewłaściwy, lub
// uszkodzony!" and false, the group unchanged, when the file is refused.
bool ImportujPlikOsob(ImportOsob& import, const QString& sciezka, bool pardex);
