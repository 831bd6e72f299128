#pragma once
// The working state of one open group: its document, the file it belongs
// to, the protection of that file and the selection that every tab of the
// group window shares. The group window owns one; the tabs and dialogs of
// the reports and of the data exchange receive it, never the window.
//
// The main nodes of the document are bound by position when a document is
// taken in (PodepnijWezly), and every handle of the state points into the
// document it holds.
//
// Every change of the document is marked through OznaczZmiane with what
// changed (core/wspolne/zmiany.h); the window and whatever else shows the
// group follow the state's observers.

#include "core/wspolne/zmiany.h"
#include "core/xml/xml.h"
#include "group/grupa.h"
#include "group/ocenianie/wyniki.h"

#include <QString>
#include <functional>
#include <optional>

// What a change of the group document touched.
enum class ZmianaGrupy {
    Calosc, // the document as a whole: a new group, one converted on opening, protection turned on
    DaneGrupy, // the group's name, assessor, form of address, designation, dictionary entries
    Osoby, // the pupils: added, imported, edited, deleted
    Oceny, // the assessments: added, renamed, deleted
    Ocenianie, // what the assessments hold: phrases chosen, texts, exclusions, a level's phrases and weights
    Odmiana, // a form of a name asked for while a text was expanded
    Raporty, // the reports, certificates and sheets, and the forms they are printed on
    Notatki, // the notes on a pupil and on the group
};

class TStanGrupy : public ZnacznikZmian<ZmianaGrupy> {
public:
    XmlDokument DokumentGrupy;
    QString SciezkaPliku; // empty for a new group until it is saved
    QString KatalogPliku; // the folder of SciezkaPliku, ending with "/"
    QString NazwaPliku; // the file name without the folder and without ".grupa2"
    bool Szyfrowany = false;
    QString KluczPliku; // key string of the protected file
    QString EmailOdzyskiwania; // recovery address kept with the protected file

    // Main nodes, bound by position.
    XmlWezel WezelINFO; // DOKUMENT child 0
    XmlWezel WezelKorzenia; // the root branch, first child of BAZA
    XmlWezel WezelLISTY; // DOKUMENT child 2
    XmlWezel WezelSKALE; // LISTY child 0
    XmlWezel WezelPUNKTY; // LISTY child 1, the reference levels
    XmlWezel WezelGRUPA; // DOKUMENT child 3
    XmlWezel WezelOSOBY; // GRUPA child 0
    XmlWezel WezelOCENY; // GRUPA child 1
    XmlWezel WezelIMIONA; // child 0 of SLOWNIKI
    XmlWezel WezelMIEJSCOWOSCI; // child 1 of SLOWNIKI

    // Selection.
    QString BiezacyPoziom; // level id of the current assessment; empty before one is chosen
    int IndeksOceny = -1; // position of the current assessment in OCENY
    int IndeksOsoby = -1; // position of the current pupil in OSOBY
    XmlWezel BiezacaGalaz; // the branch chosen on the Oceny tab
    XmlWezel BiezaceOS; // the current pupil's OS in it for the current assessment
    WczytanaSkala Skala; // the scale loaded last

    // The open report.
    int IndeksRaportu = -1; // among the current assessment's reports; -1 none
    // The OCE and RAP ids of the record the open report was read from, so
    // it goes back there and nowhere else (ids are never reused); empty none.
    QString IdOcenyRaportu;
    QString IdRaportu;
    int StronaDokumentu = 0; // 1..4 a certificate or sheet page shown, 0 none, -1 just made
    XmlDokument DokumentRaportu; // the open text report
    XmlWezel KorzenRaportu; // its root; null while none is open
    // The open certificate or sheet; with none open, the one made or opened
    // last, whose values the personal-data export still takes.
    XmlDokument DokumentSwiadectwa;
    // The Wersja of the open report's document that its record holds, as it
    // was read or last stored; 0 for none.
    quint64 WersjaZapisanegoRaportu = 0;

    // Run at the end of every PodepnijWezly, so that the group window
    // rebuilds what it derives from the document (the connective menus of
    // its reports tab) whoever hands the state a new document.
    std::function<void()> PoPodpieciuWezlow;

    // Takes the document in, binds its main nodes and starts with nothing
    // selected and no report open.
    void PodepnijWezly(XmlDokument dokument);

    // KatalogPliku and NazwaPliku from SciezkaPliku.
    void UstalNazwePliku();
};

// Writes the group to the path, through the protected container when the
// state is protected: the pupils' dictionary entries are copied into the
// document first, and the view state into ZAPGRUPA. On success the state is
// no longer modified; on failure ("Błąd zapisu pliku!" has been shown)
// SLOWNIKI is emptied again and the previous file is whole.
// The path and the caption are the caller's.
bool ZapiszPlikGrupy(TStanGrupy& stan, const QString& sciezka, const WidokGrupy& widok);

// The file name the save dialog offers an untitled group: its name with
// ".grupa2". A name is the user's text, so path separators and control
// characters become "_" and the offer stays one file in the dialog's folder;
// leading dots become "_" too, and a blank name offers nothing.
QString ProponowanaNazwaPliku(const QString& nazwaGrupy);

// The item a position saved in ZAPGRUPA selects in a list of `liczba`
// items: -1 (none) for -1 and below, nothing at all (the list is left as it
// is) from `liczba` on.
std::optional<int> PozycjaDoPrzywrocenia(int zapisana, int liczba);
