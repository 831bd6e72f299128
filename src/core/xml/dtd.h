#pragma once
// The document type definitions the program carries for every kind of
// document it reads, and the checks built on them. A section or a whole
// document is valid when its XML, written out with the DTD text in front,
// parses with validation: the DTDs fix which elements and attributes exist,
// the order and number of children and which attributes must be present;
// they do not fix the order of attributes.

#include "core/xml/xml.h"

#include <QString>

enum class Dtd {
    Info, // INFO of a schema and of a group
    BazaSchematu, // BAZA without the per-assessment lists
    BazaGrupy, // BAZA whose branches carry OCY
    Listy, // LISTY of a schema and of a group
    Grupa, // GRUPA, current form
    GrupaPoprzednia, // GRUPA saved before the pupils' six personal-data attributes
    Szablon, // kind 0: template
    Dokument, // kind 1: filled certificate or sheet
    Formularz, // kind 2: printing-house forms file
    OsobNowy, // persons file, current pupils
    OsobStary, // persons file, pupils without the six attributes
    OsobNajstarszy, // persons file of the previous program version
    EksportuDane, // the older school-records product's export
};

// The DTD text, "<!DOCTYPE" root "[" declarations "]>", without tabs.
QString TekstDtd(Dtd dtd);

// Personal-data DTDs for the import of pupils.
QString DtdOsobNowy();
QString DtdOsobStary();
QString DtdOsobNajstarszy();
QString DtdEksportuDane();

// True when the element, written out after the DTD text, parses valid; a
// null element or a root name other than the DTD's is not valid.
bool ZgodnyZDtd(const XmlWezel& element, const QString& dtd);

// Children 0, 1 and 2 of the document element (INFO, BAZA, LISTY), each with
// the DTD of its section, stopping at the first that fails. With the flag,
// BAZA is checked in the group's form.
bool SprawdzSekcjeDokumentu(const XmlDokument& dokument, bool zOcenami);

// A group document: the three sections, then GRUPA (child 3) in its current
// form or, failing that, in the previous form, which is converted in place
// (with a notice): every pupil gets the six attributes it lacked, dated
// today and signed with the current user's name, and the flag is set when
// any pupil was converted. A group valid as it stands clears the flag.
bool SprawdzGrupe(XmlDokument& dokument, bool& przekonwertowany);

// Kinds of SprawdzDtd, with the numbers the program has always given them.
enum class RodzajSzablonu {
    Szablon = 0, // template
    Dokument = 1, // filled certificate or sheet
    Formularz = 2, // printing-house forms file
};

// The document element against the DTD of the kind; on failure, a kind
// outside the three included, "Błędna zawartość pliku!" is shown unless
// quiet.
bool SprawdzDtd(const XmlDokument& dokument, RodzajSzablonu rodzaj, bool cicho);

// Loaders of schema and group files. Each refusal shows its one message
// (error icon) and gives false; the caller then discards the document.
// A schema must also say it is one (TYPDOK "SCHEMAT2") and pass the
// consistency check.
bool WczytajSchemat(const QString& sciezka, XmlDokument& dokument);
// The flag tells that an older group was converted, so the window marks
// itself modified.
bool WczytajGrupe(const QString& sciezka, XmlDokument& dokument, bool& przekonwertowany);
// A password-protected group; the password is asked through the installed
// ZrodloHasla (core/pliki/kontenery.h). A cancelled prompt gives false without a
// message. The key string and the e-mail address go out on success, and the
// flag as for a plain group.
bool WczytajGrupeChroniona(const QString& sciezka, XmlDokument& dokument, QString& kluczHasla, QString& email,
    bool& przekonwertowany);

// The consistency check of a loaded schema; it joins the texts of its
// checks, and an empty text means the document is consistent.
class TKontrolerDokumentu {
public:
    QString SprawdzDokument(const XmlDokument& dokument) const;

private:
    QString SprawdzGalezie(const XmlDokument& dokument) const;
    QString SprawdzListy(const XmlDokument& dokument) const;
};
