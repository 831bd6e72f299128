#pragma once
// TOcenyFORM: the document window of one group. It owns the group's state
// (group/stangrupy.h) and frames the seven pages; the tabs that fill the
// pages get that state, never the window (group/ui/okno/zakladkiokna.h). The
// main window reaches it as an OknoGrupy.

#include "core/ui/okno/oknodokumentu.h"
#include "group/stangrupy.h"

#include <QList>
#include <QWidget>
#include <memory>

class QTabWidget;
class StronaRaportow;
class StronyStatystyk;
class TMainFORM;
class UslugiRaportow;
class ZakladkaGrupyOkna;
class ZakladkaOcen;
class ZakladkaOcenOkna;

class TOcenyFORM : public QWidget, public OknoGrupy {
    Q_OBJECT
public:
    // The pages, in the order of PrzelacznikStron.
    enum Strona {
        DaneUczniowTS,
        WynikiTS,
        RaportyTS,
        ProfilTS,
        WynikiStatTS,
        StatystykaTS,
        NotatkiTS,
        LiczbaStron
    };

    explicit TOcenyFORM(TMainFORM& glowne, QWidget* rodzic = nullptr);
    ~TOcenyFORM() override;

    // OknoDokumentu
    QWidget* Widzet() override { return this; }
    bool OtworzPlik(const QString& sciezka) override { return OtworzGrupe(sciezka); }
    QString SciezkaPliku() const override { return Stan().SciezkaPliku; }
    void Zapisz() override { ZapiszGrupe(false); }
    void ZapiszJako() override { ZapiszGrupe(true); }
    void Drukuj() override { DrukujZakladke(); }
    bool ZamknijOkno() override { return ZamknijGrupe(); }
    int AktywnaZakladka() const override;
    // Once the window holds a group: saving and closing, printing where the
    // page prints, and the password where the cipher routines are.
    PoleceniaOkna Polecenia() const override;

    // OknoGrupy
    bool NowaGrupa(const QString& sciezkaSchematu) override;
    void ZabezpieczHaslem() override;
    // The dictionary lists are the "Grupa" tab's, which follows what
    // another window did; its own broadcasts the window passes over.
    void DopiszNoweWpisySlownikow(OknoGrupy* nadawca) override;
    void OdswiezImie(OknoGrupy* nadawca, int wpis) override;
    void OdswiezMiejsce(OknoGrupy* nadawca, int wpis) override;
    // The phrase list is the "Oceny" tab's own.
    void OdswiezKolorowanieWyrazen() override { }

    // Writes the group to its file, asking for the file first when the
    // group is untitled or with jako; true when written. A cancelled dialog
    // or a failed write leaves the window's path and name as they were.
    bool ZapiszGrupe(bool jako);

    // The tabs' entry point: a tab that changed the current assessment or
    // pupil tells the window, which spreads the choice to the other pages
    // (WybranoOceneLubOsobe). A change of the document the tabs mark in
    // the state, which the window follows.
    void ZmienionoWybor();
    // The "Grupa" tab's pupils were added, edited, deleted or sorted: the
    // other pages list them in its order, the pupil at the row chosen
    // before is the current one (none past the end).
    void ZmienionoListeOsob();

    // Puts a tab's widget into its page; the window calls it from then on.
    // Not owned apart from the widget, which its page takes.
    void UmiescZakladkeOcen(QWidget* widzet, ZakladkaOcenOkna& zakladka);
    void UmiescZakladkeGrupy(QWidget* widzet, ZakladkaGrupyOkna& zakladka);

    TStanGrupy& Stan() { return stan; }
    const TStanGrupy& Stan() const { return stan; }

Q_SIGNALS:
    // The current assessment or pupil changed on the "Oceny" tab.
    void WybranoOceneLubOsobe();

protected:
    void closeEvent(QCloseEvent* zdarzenie) override;
    void showEvent(QShowEvent* zdarzenie) override;

private:
    // False when the group could not be had (the loaders have said why).
    bool OtworzGrupe(const QString& sciezka);
    // The close query; true when the window may go.
    bool ZamknijGrupe();

    // "Eksportuj" of the "Oceny" tab: the group's schema, without the
    // pupils and their assessments, in a new untitled schema window.
    void EksportujSchematBClick();
    // "Informacje" of the "Oceny" tab: the information on the group's schema.
    void Button4Click();
    // "Ustal wagi gałęzi podrzędnych" of the branch tree's menu: the weights
    // of the current branch's sub-branches at the current level, and every
    // score they weigh into.
    void UstalWagiMIClick();

    // The print command: the printout of the active page ("Grupa" with
    // pupils, "Raporty/świadectwa/arkusze", "Profile", "Klasyfikacja" with
    // an assessment chosen, "Notatki"); "Oceny" and "Podsumowanie" print
    // nothing.
    void DrukujZakladke();

    void UtworzStrony();
    // The "Oceny" tab of the program, in its page.
    ZakladkaOcen& UtworzZakladkeOcen();
    void UtworzZakladkeGrupy();
    // The statistics pages' and the reports page's tabs (stronystatystyk.h,
    // stronaraportow.h), which follow the "Oceny" and "Grupa" tabs.
    void UtworzStronyStatystykIRaportow(ZakladkaOcen& oceny);
    // The window's assessments, assessment and pupil to the statistics
    // pages, the page shown refilled.
    void RozeslijWybor();
    // The printouts of the pages (tocenyformwydruki.cpp).
    void DrukujDaneOsobowe();
    void DrukujProfile();
    void DrukujNotatki();
    // The file's dictionary entries into the global dictionaries; the
    // other group windows are told of those that were new.
    void ScalSlownikiGrupy();
    // The form of address changed: the current pupil is shown in it anew.
    void ZmienionaFormaOkreslenia();
    void UstawPodpis();
    // The window's modified property follows its state's flag.
    void SledzZmiany();
    void Aktywacja(bool aktywuj);
    bool DrukowanieNaStronie(int strona) const;
    void PodepnijZakladki();
    void PrzywrocWidok();
    bool WczytajPlikGrupy(const QString& sciezka, XmlDokument& dokument, bool& przekonwertowany);
    bool WybierzPlikZapisu();
    void ZapiszBiezacyRaport();

    // Tab switching (PrzelacznikStronChanging, PrzelacznikStronChange).
    bool PrzelacznikStronChanging();
    void PrzelacznikStronChange(int strona);
    void PrzelaczStrone(int strona);

    TMainFORM& glowne;
    TStanGrupy stan;
    // The pages, each control named after its member for the tests.
    QTabWidget* PrzelacznikStron;
    QWidget* StronaGrupy; // the page "Grupa", with an empty layout for its tab
    QWidget* StronaOceny; // the page "Oceny", likewise
    Subskrypcja sledzenieZnacznika;
    std::unique_ptr<UslugiRaportow> uslugiRaportow; // null where no reports are provided
    ZakladkaOcenOkna* zakladkaOcen = nullptr;
    ZakladkaGrupyOkna* zakladkaGrupy = nullptr;
    std::unique_ptr<StronyStatystyk> statystyki;
    std::unique_ptr<StronaRaportow> raporty; // null without the reports subsystem
    int biezacaStrona = DaneUczniowTS;
    bool przelaczanie = false; // a guard is putting the page back
    bool aktywne = false;
    bool pokazane = false; // the first showing has maximized the window
};

// Registers the group window for ".grupa2" files with the main window.
void ZarejestrujOknoGrupy();
