#pragma once
// How the schema's own texts (expectations, phrases) read when they are
// shown: expanded with the schema's general designation of the assessed
// (ON and ONA of OCENIANI). The expander itself belongs to the group
// subsystem, which sits above this one, so the schema window gets it
// through this interface; without one a template is shown as it stands.

#include "core/xml/xml.h"

#include <QString>

class RozwijanieOgolne;

// How the phrase editor previews what is typed: the caller's expander and
// the designation it expands with. From a group window the preview is as
// wide as the screen right of the dialog, from a schema window the screen.
struct PodgladWyrazenia {
    const RozwijanieOgolne* rozwijanie = nullptr; // null: the text as it stands
    XmlWezel oceniani;
    bool zOknaGrupy = false;
};

class RozwijanieOgolne {
public:
    virtual ~RozwijanieOgolne() = default;
    // The template with the designation of the given sex; with `oznaczony`
    // every inserted designation stands between two "~". `pominiecie` is
    // the subject-omission flag of the text being built from templates.
    virtual QString Rozwin(const XmlWezel& oceniani, const QString& szablon, bool meski, bool oznaczony,
        bool& pominiecie) const = 0;
    // The template as said to the assessed of the given sex, with no marks.
    virtual QString RozwinDoOsoby(
        const XmlWezel& oceniani, const QString& szablon, bool meski, bool& pominiecie) const = 0;
    // The same expansion for a live preview while the user types: it asks
    // for no missing form, since a question box would take the keys being
    // typed and come back at every key after a cancel. A missing form stays
    // a placeholder there; the question comes when the text is shown for good.
    virtual const RozwijanieOgolne& BezPytan() const { return *this; }
    // Before a case placeholder (0 nominative .. 6 vocative) is put into a
    // text: the designation's form in that case, male and then female,
    // asked for where it is missing. False when a question was cancelled:
    // the placeholder is then not put in, and nothing more is asked.
    virtual bool UzupelnijOkreslenie(const XmlWezel& oceniani, int przypadek) const
    {
        (void)oceniani;
        (void)przypadek;
        return true;
    }
};
