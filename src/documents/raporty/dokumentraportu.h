#pragma once
// Certificates and sheets as reports: a template loaded and checked, turned
// into a document with one person entry per pupil, its record added to the
// assessment; and the person entries that follow the pupils afterwards.
//
// The document of the open certificate or sheet is TStanGrupy::
// DokumentSwiadectwa. A template that is refused is never placed there, so
// nothing later (a page build, a print) reads a half-loaded document.

#include "core/xml/xml.h"
#include "documents/raporty/uslugiraportowgrupy.h"

#include <QList>
#include <QString>
#include <QStringList>

class TStanGrupy;

// Asks for the nominatives of birthplaces that the locatives dictionary
// lacks (the window shows "Uzupełnij odpowiednie formy"); the answers go
// into that dictionary. False when the user cancelled.
class MianownikiMiejsc {
public:
    virtual ~MianownikiMiejsc() = default;
    virtual bool UzupelnijMianowniki(const QStringList& miejscowniki) = 0;
};

// The template file as an empty filled document (PEOPLE and NOTES added).
// A file that is no template or does not parse gives false without a
// message; a template breaking its grammar shows "Błędna zawartość
// pliku!", one without a complete layout "Szablon jest pusty!", one of
// five pages or more "Program nie obsługuje szablonów o tej liczbie
// stron!", and one with a FIELD or GRAPH whose layout children do not
// match LAYOUTLIST one for one "Błędna zawartość pliku!" again. On false
// the document is empty.
bool WczytajSzablon(XmlDokument& dokument, const QString& sciezka);

// Appends a person entry with empty values: shown in the first complete
// layout, labelled "Osoba " and its 1-based position, promoted ("tak").
// The values of the types a new person takes over are those of the first
// person. False, nothing appended, without a complete layout or PEOPLE.
bool UtworzUkladyOsob(XmlDokument& dokument);

// True when every given pupil's birthplace has its nominative, after asking
// for those that lack one (a place shared by several pupils is asked once
// per pupil). A pupil without a birthplace asks nothing. Without a prompt
// the lacking nominatives stay empty.
bool SprawdzMianownikiMiejsc(const XmlWezel& osoby, const QList<int>& pozycje, MianownikiMiejsc* pytanie);

// Every pupil of OSOBY, in order.
QList<int> WszystkieOsoby(const TStanGrupy& stan);

// A certificate or sheet of the type string made from the template in the
// assessment at that position: a new record, one person entry per pupil
// with the personal data filled, no branch assignment yet. It is then the
// open report and has been stored. False when the template was refused
// (no record added) or the nominatives were cancelled (the record removed
// again; its id is not reused). The report open before is stored first,
// and after a refusal none is open and the certificate or sheet the group
// held before is still its own.
bool NowyRaportDokument(
    TStanGrupy& stan, int ocena, const QString& typ, const QString& sciezka, MianownikiMiejsc* pytanie);

// The person entries of every certificate and sheet, as the record upkeep
// carries pupils into reports: a new pupil gets an entry with the personal
// data filled (its descriptive fields stay empty until the document is made
// again); a removed pupil's entry goes.
class OsobyDokumentow final : public OsobyDokumentowRaportu {
public:
    void DodajOsobe(XmlDokument& dokument, const TStanGrupy& stan, int osoba) override;
    void UsunOsobe(XmlDokument& dokument, int osoba) override;
};
