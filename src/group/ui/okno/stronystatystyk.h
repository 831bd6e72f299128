#pragma once
// The group window's "Profile", "Klasyfikacja", "Podsumowanie" and "Notatki"
// pages: the tabs placed there, the name-form questions of the expanding
// they do, the level their trees were built for, and the connections that
// make a choice on one of them the "Oceny" tab's, which tells the window,
// which spreads it back (RozeslijWybor).

#include "group/osoby/osobygrupy.h"
#include "group/rozwijanie/rozwijanie.h"

#include <QList>
#include <QObject>
#include <QString>
#include <memory>

class DialogiProgramu;
class QTabWidget;
class TStanGrupy;
class UzupelnianieGrupy;
class ZakladkaGrupyOkna;
class ZakladkaKlasyfikacji;
class ZakladkaNotatek;
class ZakladkaOcenOkna;
class ZakladkaPodsumowania;
class ZakladkaProfilu;
class ZakladkaZDrzewem;
struct WyborWydrukuNotatek;
struct WyborWydrukuProfilu;

class StronyStatystyk : public QObject {
public:
    // The tabs go into the window's pages (TOcenyFORM::Strona), which own
    // them; the state, the dialogs and the two tabs outlive this object.
    StronyStatystyk(TStanGrupy& stan, DialogiProgramu& dialogi, QTabWidget* strony, ZakladkaOcenOkna& oceny,
        const ZakladkaGrupyOkna& grupa);
    ~StronyStatystyk() override;

    // The state took in a document: the scales' icons and the profile's
    // scales anew, the trees of the level and the lists as the window has
    // them, the page shown (a window page index) refilled.
    void PodepnijDokument(int strona);
    // The pupils changed: their rows, built in one pass, to the tabs' lists.
    void RozeslijOsoby();
    // The assessments, the "Oceny" tab's pupil, the trees anew when the
    // level changed, and the page shown (a window page index) refilled; the
    // pupils' lists only move to the pupil chosen.
    void RozeslijWybor(int strona);
    // The page (a window page index) became the active one; only the page
    // shown is filled, the others are when they are shown.
    void Pokaz(int strona);

    // What the printouts of the pages need.
    void DrukujProfile(const WyborWydrukuProfilu& wybor);
    void DrukujKlasyfikacje();
    QString HtmlNotatek(const WyborWydrukuNotatek& wybor) const;
    // The pupil chosen on the "Notatki" tab, which the print dialogs of
    // profiles and notes start from.
    int PozycjaOsoby() const;

private:
    // "Profile", "Klasyfikacja" and "Podsumowanie", each with its copy of
    // the assessment list.
    QList<ZakladkaZDrzewem*> ZakladkiZDrzewem() const;
    KontekstRozwijania Kontekst() const;
    void PolaczWybory();

    TStanGrupy& stan;
    ZakladkaOcenOkna& oceny;
    const ZakladkaGrupyOkna& grupa;
    std::unique_ptr<UzupelnianieGrupy> uzupelnianie;
    ZakladkaProfilu* profil;
    ZakladkaKlasyfikacji* klasyfikacja;
    ZakladkaPodsumowania* podsumowanie;
    ZakladkaNotatek* notatki;
    QString poziomDrzew; // the level the trees were built for
};
