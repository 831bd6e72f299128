#pragma once
// The record upkeep of a group's reports: every report of every assessment
// keeps one text (or one person entry) per pupil, by position, so a pupil
// added to OSOBY or taken out of it is carried into every report. A walk
// stores the open report first and opens it again at the end, so what it
// changed is what the window shows; unusable records are passed over and
// stay exactly as they were. The certificate or sheet the window keeps
// beside a text report, or with none open, follows the pupils as its
// record does.
//
// A text report gets an empty text and the flag "N" for a new pupil (its
// text is out of date until the report is made again for the pupil) and
// loses the text and the flag of a removed one. What certificates and
// sheets do is given by an OsobyDokumentowRaportu; without one their
// records are left as they are.

#include "core/xml/xml.h"
#include "group/uslugiraportow.h"

#include <QString>

class TStanGrupy;

// The person entries of a certificate or sheet (the PERSON children of its
// PEOPLE), which follow the pupils as the texts of a text report do.
class OsobyDokumentowRaportu {
public:
    virtual ~OsobyDokumentowRaportu() = default;
    // A person entry for the pupil at that position of OSOBY, appended, with
    // its personal fields filled.
    virtual void DodajOsobe(XmlDokument& dokument, const TStanGrupy& stan, int osoba) = 0;
    // The person entry at that position removed, when there is one.
    virtual void UsunOsobe(XmlDokument& dokument, int osoba) = 0;
};

// The report half of adding a pupil whose OSO is already the last of OSOBY.
void DodajOsobeDoRaportow(TStanGrupy& stan, OsobyDokumentowRaportu* dokumenty, const QString& idOsoby);
// The same for every pupil of OSOBY from that position to the last, in
// order (pupils imported at the end).
void DodajOsobyDoRaportow(TStanGrupy& stan, OsobyDokumentowRaportu* dokumenty, int odOsoby);
// The report half of removing the pupil at that position of OSOBY, while
// its OSO is still there; a report without the pupil's text or flag keeps
// what it has.
void UsunOsobeZRaportow(TStanGrupy& stan, OsobyDokumentowRaportu* dokumenty, int osoba);

// The services over one group's state, registered by the program.
class UslugiRaportowGrupy final : public UslugiRaportow {
public:
    // `dokumenty` (not owned) may be null.
    explicit UslugiRaportowGrupy(TStanGrupy& stan, OsobyDokumentowRaportu* dokumenty = nullptr)
        : stan(stan)
        , dokumenty(dokumenty)
    {
    }

    void ZapiszBiezacyRaport(int ocena, int raport) override;
    void UstawOdczytStrony(std::function<void()> odczyt) override { odczytStrony = std::move(odczyt); }
    void DodajOsobeDoRaportow(const QString& idOsoby) override;
    void UsunOsobeZRaportow(int pozycjaOsoby) override;

private:
    void OdczytajStrone();

    TStanGrupy& stan;
    OsobyDokumentowRaportu* dokumenty;
    std::function<void()> odczytStrony; // empty while no page is there
};
