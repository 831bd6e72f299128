#pragma once
// The group window's reports page: the tab the reports subsystem provides,
// placed there and kept in step with the "Oceny" tab, whose lists it copies,
// and with the word lists of the document the state takes in.

#include "group/ui/okno/zakladkaraportow.h"

#include <QObject>
#include <functional>
#include <memory>

class ZakladkaGrupyOkna;
class ZakladkaOcen;

class StronaRaportow : public QObject {
public:
    // Null where no reports are provided (no services, or an empty
    // provider). The tab's widget goes into the page, which owns it; the
    // state, the services, the dialogs and the two tabs outlive the result.
    static std::unique_ptr<StronaRaportow> Utworz(TStanGrupy& stan, UslugiRaportow* uslugi,
        DialogiProgramu& dialogi, const OknoZakladkiRaportow& okno, QWidget* strona, ZakladkaOcen& oceny,
        const ZakladkaGrupyOkna& grupa);
    ~StronaRaportow() override;

    // The state took in a document: the pupils and the assessments anew.
    void PodepnijDokument();
    // The "Grupa" tab's pupils changed: the tab lists them in its order,
    // the "Oceny" tab's pupil chosen.
    void OdswiezOsoby();
    // The page became the active one: the report chosen is shown.
    void Pokaz();
    // The page is being left: the field being edited goes into the document.
    void Opuszczana();
    // The print command on this page.
    void Drukuj();

private:
    StronaRaportow(
        TStanGrupy& stan, ZakladkaRaportow& zakladka, ZakladkaOcen& oceny, const ZakladkaGrupyOkna& grupa);
    void PolaczZOcenami();

    TStanGrupy& stan;
    ZakladkaRaportow& zakladka; // its widget is its page's
    ZakladkaOcen& oceny;
    const ZakladkaGrupyOkna& grupa;
};
