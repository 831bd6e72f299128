#pragma once
// Reading a data field of the document page back into the document: the
// text the page's element holds becomes the stored value, checked, and
// carried into the fields that must agree with it (the person's other
// pages, the gender endings, the promotion, a value common to every
// person). The page view does the reading; this decides what it means.

#include <QList>
#include <QString>
#include <QStringList>

class XmlDokument;

// The page shown and whose image it is.
struct MiejsceObrazu {
    int strona = 0; // PAGE position
    int osoba = 0; // PERSON position
    int uklad = 0; // layout position
};

// A data field of the shown page that must show a new value.
struct PoleDoPokazania {
    int pole = 0; // position in VARIABLE
    QString html; // the element's new inner HTML
    QString klasa; // its new class; null: the class stays
};

// What writing a field read back from the page did.
struct WynikZapisuPola {
    bool zmieniony = false; // the document changed
    bool nazwisko = false; // the person's first names and surname changed, so the pupil lists are refilled
    QList<PoleDoPokazania> naStronie;
};

// The field's position from its element's id ("itemv3" → 2); -1 for an id
// that names none.
int PolePoId(const QString& id);

// The stored value of a field from the text its element shows (the
// element's innerText): a paragraph field's lines as one "<p>" paragraph,
// "<BR/>" between the lines, the text escaped and bound after the listed
// words, "" for blanks only; any other field one trimmed line, its line
// breaks as blanks.
QString WartoscZTekstu(const QString& tekst, bool akapitowe, const QStringList& slowa);

// "&nbsp;" after every listed word that stands between blanks (or at the
// start, or after another bound word), letter case not counting; a word
// before a comma, a line break or the end is left alone.
QString WstawTwardeSpacje(const QString& tekst, const QStringList& slowa);

// Takes the value read from field `pole` of the shown page into the
// document; shows the checks' messages; says what changed and which fields
// of the shown page must show their new values.
WynikZapisuPola ZapiszPoleStrony(
    const XmlDokument& dokument, const MiejsceObrazu& miejsce, int pole, const QString& wartosc);
