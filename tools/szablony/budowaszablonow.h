#pragma once
// The program's own certificate and sheet templates built from their
// content tables with the program's element prototypes, and saved through
// the template container the program reads, so the files never drift from
// what the program writes.

#include "core/xml/xml.h"
#include "trescszablonow.h"

#include <QString>

XmlDokument ZbudujSzablon(const TrescSzablonu& tresc);

// Where the template of the table lies below the common data folder:
// its template folder and file name.
QString SciezkaSzablonu(const TrescSzablonu& tresc);

// Every template saved below the folder (ending with "/"), each into its
// template folder. False when a save failed.
bool ZapiszSzablony(const QString& katalog);
