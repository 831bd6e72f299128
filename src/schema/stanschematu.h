#pragma once
// What a schema window knows of its schema beside its controls: the
// document with its file and modified flag, the branch selected in the
// tree, the current reference level and the current grading scale. The
// window owns one; its panel and pages read and write through it, and mark
// every change through OznaczZmiane (core/wspolne/zmiany.h), which the
// window follows.

#include "core/wspolne/zmiany.h"
#include "core/xml/xml.h"
#include "schema/schemat.h"
#include "schema/wyrazenia.h"

#include <QString>

class RozwijanieOgolne;

// What a change of the schema document touched.
enum class ZmianaSchematu {
    Calosc, // the document as a whole: a schema opened as new
    Drzewo, // the tree: a branch added, deleted, moved, renamed, pasted, put in or out of a level
    Galaz, // the selected branch on its panel: its name, scale, weights or phrases; its icon may differ
    Oczekiwania, // the selected branch's expectations as typed; the icon follows when the memo is left
    Dodatki, // scales, levels, word lists, the designation of the assessed, the information on the schema
};

struct StanSchematu : ZnacznikZmian<ZmianaSchematu> {
    XmlDokument DokumentSchematu;
    QString SciezkaPliku; // empty for an untitled schema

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
