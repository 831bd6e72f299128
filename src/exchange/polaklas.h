#pragma once
// The descriptive-grade fields of a certificate or sheet bound to the
// classes (zajęcia) of an SOU file: which class receives the texts of each
// field, and the classes made from fields.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// A class of the file: nazwa_zajec, ktg_zaj and one grade entry per paired
// pupil, in the order of the paired pupils. An empty entry gives the pupil
// no grade; otherwise it is the packed text of the grade, never empty, also
// for an empty grade text.
struct ZajeciaSOU {
    QString nazwa;
    QString kategoria;
    QStringList oceny;
};

// A descriptive-grade field the document holds: its type (90, 91 or 93) and
// the plain text of its first field of the type for every paired pupil.
struct PoleOpisowe {
    int typ;
    QStringList teksty;
};

// The descriptive-grade field types, in the order they are bound.
const QList<int>& TypyPolOpisowych();

// The caption of a descriptive-grade field type.
QString NazwaPolaOpisowego(int typ);

// "nazwa (kategoria)".
QString OpisZajec(const ZajeciaSOU& zajecia);

// The class made from a field: the type's caption as its name, "zachowanie"
// or "przedmiot ogólnokształcący" as its category, the packed texts.
ZajeciaSOU ZajeciaZPola(const PoleOpisowe& pole);

// A field value as the document page keeps it made plain: without paragraph
// tags, "&nbsp;" a blank, line breaks CR LF, the escaped characters as the
// teacher typed them, trimmed of blanks and control characters at both ends.
QString TekstPolaBezZnacznikow(const QString& wartosc);

// What a field is bound to.
constexpr int BezPrzeniesienia = -2; // not carried to the file
constexpr int NoweZajecia = -1; // a new class made from the field
// Any other value is the position of a class.

// The bindings of the fields, one per field in their order, applied: a new
// class is appended for each NoweZajecia; a field bound to a class fills
// the last class of the list given that has the same label, every paired
// pupil's entry replaced by the field's text.
void ZastosujPrzywiazania(
    QList<ZajeciaSOU>& zajecia, const QList<PoleOpisowe>& pola, const QList<int>& przywiazania);

// The choice of bindings, as the dialog makes it: one value per field,
// nothing when the user cancelled.
using WyborPrzywiazan = std::function<std::optional<QList<int>>(
    const QList<PoleOpisowe>& pola, const QList<ZajeciaSOU>& zajecia)>;

// Without any descriptive field the class lists are emptied; a new export
// makes a class of every field; a completion binds them as the user chooses.
// False only when the user cancelled.
bool PrzyporzadkujZajecia(bool nowyEksport, const QList<PoleOpisowe>& pola, QList<ZajeciaSOU>& zajecia,
    const WyborPrzywiazan& wybor);

// The bindings the dialog's rows hold while the user sets them.
class PrzywiazaniaPol {
public:
    PrzywiazaniaPol() = default;
    PrzywiazaniaPol(int liczbaPol, QStringList opisyZajec);

    const QList<int>& Wartosci() const { return wartosci; }
    // The text of a row's value: empty, the new-class caption or the label.
    QString Tekst(int wiersz) const;
    // Sets the row's value; a class that another row holds already is
    // refused with a message and the row keeps its value.
    bool Ustaw(int wiersz, int wartosc);

private:
    bool ZajeciaJuzPrzypisane(int wiersz, int zajecia) const;

    QList<int> wartosci;
    QStringList opisy;
};

extern const QString NapisNoweZajecia; // "Utwórz zajęcia na podstawie dokumentu"
