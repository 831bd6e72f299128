#pragma once
// What a schema window knows of its schema beside its controls: the
// document with its file and modified flag, the branch selected in the
// tree, the current reference level and the current grading scale. The
// window owns one; its panel and pages read and write through it.

#include "core/xml/xml.h"
#include "schema/schemat.h"
#include "schema/wyrazenia.h"

#include <QString>

class RozwijanieOgolne;

struct StanSchematu {
    XmlDokument DokumentSchematu;
    QString SciezkaPliku; // empty for an untitled schema
    bool Zmieniony = false;

    XmlWezel BiezacaGalaz; // the selected branch; null for none
    XmlWezel BiezacyP; // its P for the current level; null when out of it
    QString BiezacyPoziom; // the id of the current level; empty for none
    // The current scale; its id is also the scale new P elements get, and
    // stays when a branch names a scale the schema does not have.
    SkalaSchematu BiezacaSkala;

    XmlWezel BiezacaListaPomocnicza; // the word list the page "Dodatki" shows

    const RozwijanieOgolne* Rozwijanie = nullptr; // null: templates shown as they stand

    // Makes the scale with the id current and gives its name; empty, with
    // no element and no degrees, when no scale has the id.
    QString WybierzSkale(const QString& id);

    XmlWezel Oceniani() const; // OCENIANI of LISTY
    // A template with the general designation of the sex given; designation
    // marked, a fresh subject-omission flag.
    QString RozwinOznaczony(const QString& szablon, bool meski = true) const;

    // The level operations' view of the window: its current scale and the
    // refresh of a branch's tree icon.
    KontekstSchematu Kontekst(std::function<void(const XmlWezel&)> odswiezIkone) const;
};
