#pragma once
// The phrase expander. Every phrase, recommendation, expectation and comment
// of a schema is a template that names the assessed person only through case
// placeholders ("#M", "#D", ...) and writes the words that depend on the
// person's sex, or on whether the text speaks about or to the person, as
// variant groups ("[m/f]", "[am/af/tm/tf]", "{x}", "{m/f}"). The expander
// turns a template into a finished sentence, either for one pupil of a group
// or for the general designation of the assessed (`ON`/`ONA` of `OCENIANI`).
// A finished text ends with ". ", or with a blank alone after a closing "?"
// or "!", so texts follow each other as sentences; it is empty when nothing
// of the template is left for the mode. A sentence that begins where a
// placeholder or a variant group stood begins with a capital.
//
// The expander keeps no state. The subject-omission flag belongs to the
// caller: one flag for one text built from several templates, false at the
// start of that text, so consecutive sentences do not repeat the subject.
//
// Forms the expander lacks are asked for through UzupelnianieForm, which the
// windows implement with the name-form dialogs; without one nothing is asked
// and a missing form leaves its placeholder in the text.

#include "core/xml/xml.h"
#include "schema/nawiasy.h"

#include <QChar>
#include <QString>

// The first-name and diminutive forms of the first-name dictionary.
class FormyImion {
public:
    virtual ~FormyImion() = default;
    virtual int LiczbaImion() const = 0;
    // Form 0..6: the name in the seven cases; 7..13: the diminutive.
    // Empty for an entry out of range.
    virtual QString FormaImienia(int wpis, int forma) const = 0;
};

// What the window whose document is expanded does when a form is missing.
class UzupelnianieForm {
public:
    virtual ~UzupelnianieForm() = default;
    // Asks for form 0..13 of a first-name entry; on OK the dialog stores the
    // name and the diminutive in that case in the dictionary.
    virtual void UzupelnijFormeImienia(int wpis, int forma) = 0;
    // Asks for the pupil's surname in a case; on OK it is written into `OSO`.
    virtual void UzupelnijFormeNazwiska(XmlWezel osoba, int przypadek) = 0;
    // Asks for a case of the general designation `ON` or `ONA`; true on OK,
    // when the form has been written into the element.
    virtual bool UzupelnijFormeOsoby(XmlWezel okreslenie, int przypadek) = 0;
    // The window's document has changed.
    virtual void OznaczZmiane() = 0;
    // A nominative of the general designation was entered: the window's
    // designation field of that sex shows it.
    virtual void PokazOkreslenieOgolne(bool meski, const QString& mianownik) = 0;
};

// What the expanding window lends the expander.
struct KontekstRozwijania {
    XmlWezel osoby; // `OSOBY` of the group (expansion for a pupil)
    XmlWezel oceniani; // `OCENIANI` of the document
    int formaOkreslenia = -1; // the group's form of address, 0..6; else none
    const FormyImion* imiona = nullptr; // null: the program's first-name dictionary
    UzupelnianieForm* uzupelnianie = nullptr; // null: nothing is asked
};

// The program's global first-name dictionary seen as FormyImion.
const FormyImion& SlownikImionProgramu();

// Which window expands with the general designation. The schema window
// knows no vocative placeholder and removes double blanks once more after
// the variant groups; the group window does neither.
enum class OknoRozwijania { Grupy, Schematu };

// The template expanded for the pupil at position `osoba` of `OSOBY`, with
// the designation that the context's form of address gives and the pupil's
// sex (`PL` "M" is male). `wpisImienia` is the pupil's first-name entry in
// the dictionary (-1 or out of range: no first name).
QString RozwinWyrazenie(const KontekstRozwijania& kontekst, const QString& szablon, bool& pominiecie,
    int osoba, int wpisImienia, bool doOsoby);

// The template expanded with the general designation of the given sex. With
// `zwykly` false every inserted designation stands between two "~".
QString RozwinWyrazenieOgolne(const KontekstRozwijania& kontekst, OknoRozwijania okno, const QString& szablon,
    bool meski, bool doOsoby, bool zwykly, bool& pominiecie);

// The pupil's designation in a case (0..6), each of its parts followed by one
// blank; empty when every part is empty or no form of address is selected.
QString OkreslenieOsoby(
    const KontekstRozwijania& kontekst, int forma, int przypadek, int osoba, int wpisImienia, bool doOsoby);
// Form 0..13 of the first-name entry, asked for when the dictionary has none.
// An entry out of the dictionary gives an empty text and asks nothing.
QString FormaImieniaOsoby(const KontekstRozwijania& kontekst, int wpis, int forma);
// The surname of the pupil at position `osoba` in a case, asked for when empty.
QString FormaNazwiskaOsoby(const KontekstRozwijania& kontekst, int osoba, int przypadek);

// Case index of a placeholder letter ("M" 0 .. "W" 6); -1 for another character.
int IndeksPrzypadku(QChar litera);

// The four texts of one variant group.
struct Warianty {
    QString oMeskim; // about a male pupil
    QString oZenskim; // about a female pupil
    QString doMeskiego; // addressed to a male pupil
    QString doZenskiego; // addressed to a female pupil
};
// Splits a group given from its opening character up to, not including,
// its closing character.
Warianty PodzielWarianty(const QString& grupa);

// Capitalises after a sentence end: when the text before `pozycja` (0-based)
// ends, blanks aside, with ".", "!" or "?", the letter at `pozycja` is
// upper-cased, or else the letter right after it. A position outside the
// text changes nothing.
QString WielkaLiteraPoKropce(const QString& tekst, int pozycja);

// The result of a template whose variant groups are malformed.
QString WynikBleduSkladni();
