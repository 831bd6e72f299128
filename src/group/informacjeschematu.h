#pragma once
// What a group tells of the schema it is assessed with: the authors, the
// dates and the description its INFO carries (children by position: UID,
// AUTORZY, DATAU, DATAM, KOMENTARZ), shown read-only.

#include "core/xml/xml.h"

#include <QString>

struct InformacjeSchematu {
    QString opis;
    QString autorzy;
    QString dataUtworzenia;
    QString dataModyfikacji;
};

// The texts as stored; empty for a missing child.
InformacjeSchematu OdczytajInformacjeSchematu(const XmlWezel& info);
