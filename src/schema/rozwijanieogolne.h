#pragma once
// How the schema's own texts (expectations, phrases) read when they are
// shown: expanded with the schema's general designation of the assessed
// (ON and ONA of OCENIANI). The expander itself belongs to the group
// subsystem, which sits above this one, so the schema window gets it
// through this interface; without one a template is shown as it stands.

#include "core/xml/xml.h"

#include <QString>

class RozwijanieOgolne {
public:
    virtual ~RozwijanieOgolne() = default;
    // The template with the designation of the given sex; with `oznaczony`
    // every inserted designation stands between two "~". `pominiecie` is
    // the subject-omission flag of the text being built from templates.
    virtual QString Rozwin(const XmlWezel& oceniani, const QString& szablon, bool meski, bool oznaczony,
        bool& pominiecie) const = 0;
};
