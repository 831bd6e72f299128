#pragma once
// What the schema chooser shows: the schema files of a folder and the
// description a schema carries in its INFO.
//
// File names keep their real spelling: an entry is the file as it is on the
// disk, so "Klasa.SCHEMAT2" is opened under that name, never rebuilt from the
// folder, the shown name and ".schemat2".

#include "core/xml/xml.h"

#include <QString>
#include <QStringList>

// The files of the folder whose names end in ".schemat2" (letter case not
// counting), as full paths, in the alphabetical order of the names they show
// (NazwaBezRozszerzenia) without regard to letter case.
QStringList PlikiSchematow(const QString& katalog);

// The name an entry shows: the file name without its folder and without the
// extension (the text from its last ".").
QString NazwaBezRozszerzenia(const QString& sciezka);

// The folder of a path with its final "/"; empty for an empty path.
QString KatalogPliku(const QString& sciezka);

// The description of a loaded schema, from the children of its INFO by
// position: the authors (1), the dates of creation (2) and of the last
// save (3) in words ("7 marca 2005", empty when the text is no date), and
// the comment (4). Authors and comment have a CR before every LF.
struct OpisSchematu {
    QString Autorzy;
    QString Utworzono;
    QString Zmodyfikowano;
    QString Opis;
};
OpisSchematu OpisZInfo(const XmlDokument& schemat);
