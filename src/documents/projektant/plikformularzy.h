#pragma once
// Printing-house forms files (*.formularz): the positions of one printing
// house's layouts, carried from one template to another of the same form.
// Fields are matched by position alone, so a file fits a template of the
// same type with as many fixed texts and data fields.

#include "core/xml/xml.h"

#include <QString>

// The forms file of the printing house whose layout is at pozycja.
XmlDokument ZbudujFormularz(const XmlDokument& dokument, int pozycja);

// The file name proposed for it: the template's type, " - " and the
// printing house's name, made fit for one file name.
QString NazwaPlikuFormularza(const XmlDokument& dokument, int pozycja);

// Adds the printing house of the forms file at sciezka as a new one. A file
// that is no template container is ignored without a message; one that
// breaks the forms grammar, or declares entities, shows "Błędna zawartość
// pliku!"; one for another type, field counts or number of layouts shows
// "Import z wybranego źródła nie był możliwy!". True when the house was
// added.
bool ImportujPlikFormularzy(XmlDokument& dokument, const QString& sciezka);

// The template part of the document as a new template: DOCUMENT and
// CLASSES, without the pictures that no complete layout shows.
XmlDokument SzablonZDokumentu(const XmlDokument& dokument);
