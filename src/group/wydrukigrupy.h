#pragma once
// The HTML printouts the group window builds itself: the classification
// summary, the achievement profiles, the open text report of the whole
// group and the pupils' personal-data reports, as body text for the print window (which turns CR LF into line
// breaks). Every text of the document is escaped before that, so a name
// never acts as markup; only the program's own tags are markup. Their
// pictures go into the private temporary folder as numbered JPEG files
// (core/wydruk/obrazkiwydruku.h) that the page names.
//
// Pupils are the rows of the pupils list (group/osoby/osobygrupy.h) in its
// order, or their ids, and each is found by its id in OSOBY, in every OC and in the report's entries.

#include "group/osoby/osobygrupy.h"
#include "group/statystyki/profil.h"
#include "group/statystyki/statystyki.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class RysownikProfilu;
class TStanGrupy;

// The classification summary ------------------------------------------------------

struct OpcjeKlasyfikacji {
    QString nazwaOceny; // the assessment choice's text
    bool numerujSkale = false; // the bars carry the numbers of the scales
    QColor okno = Qt::white; // the background of the bars and icons
    QFont font; // of the numbers on the bars
    KoloryIkonSkal kolory; // of the numbers on the bars
};

// The classification of the state's current assessment at its level: one
// row per scale used in the subtree of every summary branch and of every
// assessing branch below one, with the group's choices spread over the
// scale's degrees as a bar; a scale whose counts are all zero there gives
// no row. Then the legend of every scale met, numbered in the order met.
QString HtmlKlasyfikacji(const TStanGrupy& stan, const OpcjeKlasyfikacji& opcje);

// The profiles ---------------------------------------------------------------------

// A shown node of the profile tree, in order: its branch and its depth
// below the root (0).
struct WierszDrzewaProfilu {
    XmlWezel galaz;
    int glebokosc = 0;
};

struct OpcjeWydrukuProfilu {
    OpcjeProfilu profil;
    QList<WierszDrzewaProfilu> wiersze;
    const RysownikProfilu* rysownik = nullptr; // the profile grid's scales and colours
    QFont font;
    QString idBiezacejOsoby; // whose scales the group page draws with
};

// One profile page: of the pupil (naTleGrupy adds the group's averages), or
// of the group for an empty id.
QString ProfilOsobyHtml(
    const TStanGrupy& stan, const OpcjeWydrukuProfilu& opcje, const WierszOsoby* osoba, bool naTleGrupy);
// Every pupil's page in order, with page breaks between them; `postep`
// hears position * 100 / count before each page.
QString ProfileWszystkichHtml(const TStanGrupy& stan, const OpcjeWydrukuProfilu& opcje,
    const QList<WierszOsoby>& osoby, bool naTleGrupy, const std::function<void(int)>& postep = {});

// The open text report of the group ---------------------------------------------------

// Every pupil's entry of the open text report, in the order given, each
// the entry at the pupil's position in OSOBY; a pupil without an entry
// (or a position of -1) is passed over. Page breaks between the pupils.
QString HtmlRaportuGrupy(const XmlWezel& korzenRaportu, const QList<int>& pozycjeOsob);

// The personal-data reports -----------------------------------------------------------

// Who makes a personal-data report, and when.
struct SporzadzenieRaportu {
    QDate dzien;
    QString uzytkownik;
};

// The report on the personal data of the pupil with the id, as the data
// protection rules ask of a system that processes them: the pupil's names,
// PESEL, when and by whom the data were entered, their source, recipients
// and any objection ("brak danych" for the last four when empty), and who
// made the report and when. Empty for an id no pupil has.
QString RaportDanychOsobowych(
    const XmlWezel& osoby, const QString& idOsoby, const SporzadzenieRaportu& sporzadzenie);
// The report of every pupil in the order of the group's file, with page
// breaks between them.
QString RaportyDanychOsobowych(const XmlWezel& osoby, const SporzadzenieRaportu& sporzadzenie);
