#pragma once
// The recommendations for the assessor that the phrases chosen for a pupil
// carry (T2 of each WYR), collected per assessment over the whole branch
// tree, for the notes tab and for the notes printout.

#include "group/osoby/osobygrupy.h"
#include "group/rozwijanie/rozwijanie.h"

#include <QList>
#include <QString>

class TStanGrupy;

// The recommendations of one assessment: the heading (the level's name,
// ", " and the circumstances) and the collected text, plain, with CR LF
// line ends: for every chosen phrase with a recommendation a line break,
// the branch path from its first name on, ": (", the phrase, ")", a line
// break, the recommendation and a line break. A phrase counts as chosen
// when its id, or its id with "-", is one of the pupil's items.
struct ZaleceniaOceny {
    QString naglowek;
    QString tekst;
};

// For the pupil with the id (found by it in OSOBY and in every OC), the
// assessments from the last of OCENY to the first, those without a
// recommendation left out. Texts are expanded about the pupil.
QList<ZaleceniaOceny> ZbierzZalecenia(
    const TStanGrupy& stan, const KontekstRozwijania& kontekst, const QString& idOsoby);

// The block "Zalecenia dla oceniającego" of the notes printout, every text
// of the document escaped; the heading alone for an empty id.
QString DrukujZalecenia(const TStanGrupy& stan, const KontekstRozwijania& kontekst, const QString& idOsoby);

// The notes printout: the pupil at `osoba` of the rows, -1 for the group's
// notes followed by every row's; with the recommendations, each pupil's
// notes are followed by the block above.
struct WyborWydrukuNotatek {
    int osoba = -1;
    bool zZaleceniami = false;
};
QString HtmlNotatek(const TStanGrupy& stan, const KontekstRozwijania& kontekst,
    const QList<WierszOsoby>& osoby, const WyborWydrukuNotatek& wybor);
