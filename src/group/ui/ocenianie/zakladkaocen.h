#pragma once
// The "Oceny" tab of the group window: on the left the assessments
// (ListaOcenCB, with the commands to make, rename and delete one) above the
// branch tree of the current level (PanelDrzewaOcen); on the right the
// pupil (Osoby_2CB) above the page of the chosen branch (StronaGaleziOcen).
// The tab owns the choice of assessment and pupil and brings its two panels
// together: a branch chosen in the tree is shown on the page, a phrase
// chosen on the page marks the branch in the tree. It reads and writes the
// group's state and its document through the plain assessing routines
// (group/ocenianie/ocenianie.h), and tells the window through its signals
// what the window does in its turn: mark itself modified, spread the choice
// of assessment and pupil to its other tabs, export the schema, show its
// information.

#include "group/ocenianie/wykluczenia.h"
#include "group/osoby/osobygrupy.h"
#include "group/ui/okno/zakladkiokna.h"

#include <QList>
#include <QSplitter>
#include <QString>

class DialogiProgramu;
class PanelDrzewaOcen;
class QAction;
class QComboBox;
class QMenu;
class QPushButton;
class QToolButton;
class StronaGaleziOcen;
class TStanGrupy;
class UslugiRaportow;

class ZakladkaOcen : public QSplitter, public ZakladkaOcenOkna {
    Q_OBJECT
public:
    // The state and the dialogs outlive the tab.
    ZakladkaOcen(TStanGrupy& stan, DialogiProgramu& dialogi, QWidget* rodzic = nullptr);
    ~ZakladkaOcen() override;

    // The record upkeep of the group's reports (null: none), which stores
    // the open report before the assessment changes.
    void UstawUslugiRaportow(UslugiRaportow* uslugi) { this->uslugi = uslugi; }

    // After the state took in a document: the assessments listed, the
    // pupils in the order of the pupils list sorted by surname, nothing
    // chosen, the tree empty.
    void PodepnijDokument() override;
    // The pupils in the order of the Grupa tab's pupils list (position i is
    // row i). The row chosen stays chosen while the list still has it, and
    // the pupil now in it is the current one; past the end none is.
    void UstawOsoby(const QList<OsobaNaLiscie>& osoby) override;

    // What the window restores and saves: the item of Osoby_2CB or of
    // ListaOcenCB chosen as the user chooses it, the node of the tree that
    // the Branch ID path leads to (none when it fails) with its page shown,
    // and what the three show.
    void WybierzOsobe(int pozycja) override;
    void WybierzOcene(int pozycja) override;
    void WybierzGalaz(const QString& sciezka) override;
    WidokGrupy Widok() const override;
    // The tab became the active page, or a tab guard sent the user back to
    // choose an assessment.
    void PokazGalaz() override { PokazWybranaGalaz(); }
    void DoListyOcen() override;

Q_SIGNALS:
    // The entries of ListaOcenCB changed: the other tabs' copies are made
    // anew.
    void ZmienionoListeOcen();
    // The assessment at that position of ListaOcenCB was chosen (-1: none is
    // left).
    void WybranoOcene(int pozycja);
    // The pupil at that position of Osoby_2CB was chosen, in the list or by
    // the previous or next pupil button; the reports tab follows it.
    void WybranoOsobe(int pozycja);
    // "Ustal wagi gałęzi podrzędnych" of the tree's menu, for the current
    // branch at the current level.
    void UstalWagi();
    // "Eksportuj" and "Informacje".
    void EksportujSchemat();
    void PokazInformacje();

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    QWidget* UtworzLewyPanel();
    QWidget* UtworzPrawyPanel();
    void UtworzMenu();
    void PolaczPanele();
    void DopasujLewyPanel();

    // The assessments.
    void WypelnijListeOcen();
    void NowaOcenaClick();
    void ModyfikujNazweOcenyMIClick();
    void UsunOceneMIClick();
    void ListaOcenCBChange();
    void PoUsunieciuOstatniejOceny();
    // The pupils.
    void Osoby_2CBChange();
    void PoprzedniaOsoba();
    void NastepnaOsoba();
    // The pupil's page and icons after a choice of pupil (or of none).
    void PoWyborzeOsoby();
    // The page of the branch selected in the tree.
    void PokazWybranaGalaz();
    void ZmienWykluczenieGalezi(bool wylacz, ZakresWykluczenia zakres);
    // "?" in the tree: the command prompt.
    void Polecenie();

    TStanGrupy& stan;
    DialogiProgramu& dialogi;
    UslugiRaportow* uslugi = nullptr;
    bool lewyPanelDopasowany = false; // at the tab's first showing

    PanelDrzewaOcen* drzewo;
    StronaGaleziOcen* strona;
    QComboBox* ListaOcenCB;
    QToolButton* SpeedButton14; // a new assessment
    QToolButton* Wykonaj2SB;
    QMenu* OcenaPM;
    QAction* ModyfikujNazweOcenyMI;
    QAction* UsunOceneMI;
    QPushButton* EksportujSchematB;
    QPushButton* Button4;
    QComboBox* Osoby_2CB;
    QToolButton* SpeedButton3; // previous pupil
    QToolButton* SpeedButton2; // next pupil
};
