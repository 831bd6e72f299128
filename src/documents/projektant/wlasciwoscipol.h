#pragma once
// The properties of the data fields selected on the designer's page: what
// they share, gathered from the page's blocks, and the rules of the field
// types that come in pairs of a value common to all persons and a value per
// person.

#include "documents/projektant/projektantuklady.h"
#include "documents/projektant/projektantzapis.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct WlasciwosciPol {
    QString czcionka;
    QString rozmiar; // as a LAYF s: points, optionally "|" and the condensing
    QString wciecie; // mm, without the unit
    QString interlinia; // mm, without the unit
    bool pogrubienie = false;
    bool kursywa = false;
    bool podkreslenie = false;
    // Set where every field has the same value: only those are applied.
    struct Okreslone {
        bool czcionka = true, rozmiar = true, pogrubienie = true, kursywa = true, podkreslenie = true,
             wciecie = true, interlinia = true;
    } okreslone;
};

// The values of the first block, each flag cleared where another block
// differs (texts compared as they stand). No blocks give empty values.
WlasciwosciPol ZbierzWlasciwosci(const QList<PoleStronyProjektanta>& pola);

// Types with a common and a per-person member: 2/3, 5/6, 8/9, 29/-29,
// 30/-30, 31/-31, the first (positive) member the common one.
bool TypZPary(int typ);
// Whether a field of the type holds a value per person; a type outside the
// pairs always does.
bool TypNaOsobe(int typ);
// The member of the type's pair for the choice; a type outside the pairs
// stays.
int TypDlaWyboru(int typ, bool naOsobe);
// Only the designer's own free texts (types 5 and 6) may be deleted.
inline bool PoleUsuwalne(int typ) { return typ == 5 || typ == 6; }

// A font size typed in the dialog: a number above 0, with a decimal comma
// or point.
bool RozmiarCzcionkiPoprawny(const QString& tekst);
// The size attribute from the dialog's size and condensing: the condensing
// is kept when it is a whole number other than 0 below 20 either way.
QString RozmiarZDialogu(const QString& rozmiar, const QString& zageszczenie);

// A data field's block on the page after the properties are applied: its
// style, the top margin that centres a paragraph's lines, its clip and the
// height the page's selection code keeps.
struct BlokPola {
    PoleStronyProjektanta styl;
    QString marginesGorny; // mm, with the unit
    QString przyciecie;
    QString wysokoscZaznaczenia; // mm, without the unit
};

// Applies what is determined in w to the block. A style box left
// undetermined clears that style; the block moves so that its first line's
// baseline stays where it was whatever the new font's ascent.
BlokPola ZastosujWlasciwosci(const BlokPola& blok, const WlasciwosciPol& w, const MiernikCzcionki& miernik);

// The positions among the page's data fields of the selected blocks
// (ids "itemv" + position from 1) whose field the layout shows, in order.
QList<int> PolaZaznaczone(const XmlWezel& strona, int uklad, const QStringList& zaznaczone);

// What the page cannot hold goes straight into the field: the member of
// its type's pair for the choice, when there is one to make, and the size
// in the layout when it is determined. True when either changed.
bool ZapiszTypIRozmiar(XmlWezel pole, int uklad, const WlasciwosciPol& w, std::optional<bool> naOsobe);
