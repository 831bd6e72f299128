#pragma once
// The "Oceny" tab of the group window: on the left the assessments
// (ListaOcenCB, with the commands to make, rename and delete one) and the
// branch tree of the current level with the state of every branch for the
// current pupil; on the right the pupil (Osoby_2CB) and the page of the
// chosen branch: the assessing page with the expectations and the phrases
// to choose, or the summary page. The tab reads and writes the group's
// state and its document through the plain assessing routines
// (group/ocenianie/ocenianie.h); it tells the window through its signals what the
// window does in its turn: mark itself modified, spread the choice of
// assessment and pupil to its other tabs, export the schema, show its
// information.
//
// The expectations and the comments are edited in place: entering their
// editor shows the template as stored and makes it editable, each change is
// stored at once, and leaving it shows the text expanded again.

#include "core/ui/wspolne/drzewogalezi.h"
#include "group/grupa.h"
#include "group/ocenianie/tekstygalezi.h"
#include "group/ocenianie/wykluczenia.h"
#include "group/osoby/osobygrupy.h"
#include "group/rozwijanie/rozwijanieschematu.h"
#include "group/ui/okno/zakladkiokna.h"
#include "group/ui/rozwijanie/uzupelnianieformdialogami.h"

#include <QList>
#include <QPalette>
#include <QSplitter>
#include <QString>
#include <functional>
#include <optional>

class DialogiProgramu;
struct DaneWyrazenia;
class ListaWyrazenOceny;
class QAbstractScrollArea;
class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTextEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TStanGrupy;
class UslugiRaportow;

class ZakladkaOcen : public QSplitter, public ZakladkaOcenOkna, public WlascicielDrzewaGrupy {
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
    // The assessments anew from the document, none selected.
    void WypelnijListeOcen();
    // The pupils in the order of the Grupa tab's pupils list (position i is
    // row i). The row chosen stays chosen while the list still has it, and
    // the pupil now in it is the current one; past the end none is.
    void UstawOsoby(const QList<OsobaNaLiscie>& osoby) override;

    // What the window restores and saves: the item of Osoby_2CB or of
    // ListaOcenCB chosen as the user chooses it, the node of SchematTV that
    // the Branch ID path leads to (none when it fails) with its page shown,
    // and what the three show.
    void WybierzOsobe(int pozycja) override;
    void WybierzOcene(int pozycja) override;
    void WybierzGalaz(const QString& sciezka) override;
    WidokGrupy Widok() const override;
    // The tab became the active page, or a tab guard sent the user back to
    // choose an assessment.
    void PokazGalaz() override { SchematTVChange(); }
    void DoListyOcen() override;

    // Commands and handlers ---------------------------------------------------

    void SpeedButton14Click(); // a new assessment
    void ModyfikujNazweOcenyMIClick();
    void UsunOceneMIClick();
    void Wykonaj2SBClick();
    void ListaOcenCBChange();
    void Osoby_2CBChange();
    void PoprzedniaOsoba();
    void NastepnaOsoba();
    // Shows the page of the selected branch; the window runs it when the
    // tab becomes active.
    void SchematTVChange();
    void SpeedButton5Click(); // first node
    void SpeedButton6Click(); // last node
    void SpeedButton17Click(); // previous assessing branch
    void SpeedButton18Click(); // next assessing branch
    void SpeedButton20Click(); // the parent node
    void Wyniki_OcenyLBClick();

    // Exclusion of the current pupil (the box, or its menu items) or of
    // every pupil, in the current branch and below it.
    void NiePodlegaOcenieCBClick();
    void NiePodlegajaOcenieMIClick();
    void PodlegajaOcenieMIClick();
    // The user chose the common or the individual expectations.
    void OczekiwaniaGL_RBClick();
    void OczekiwaniaIN_RBClick();
    // A new phrase of the branch, and the phrase under the list's focus
    // mark changed, in the phrase editor.
    void DodajOceneBClick();
    void ModyfikujWyrazenie();
    // "?" in the tree: the command prompt.
    void SchematTVKeyPress();

    // WlascicielDrzewaGrupy
    void OznaczGalaz(QTreeWidgetItem* wezel, const XmlWezel& galaz) override;
    void OznaczWszystkieGalezie();

    QTreeWidgetItem* WybranyWezel() const;

    // Left panel
    QComboBox* ListaOcenCB;
    QToolButton* SpeedButton14;
    QToolButton* Wykonaj2SB;
    QMenu* OcenaPM;
    QAction* ModyfikujNazweOcenyMI;
    QAction* UsunOceneMI;
    QTreeWidget* SchematTV;
    QToolButton* SpeedButton5;
    QToolButton* SpeedButton6;
    QToolButton* SpeedButton17;
    QToolButton* SpeedButton18;
    QToolButton* SpeedButton20;
    QMenu* SchematPM;
    QAction* UstalWagiMI;
    QAction* NiePodlegaOcenieJedenMI;
    QAction* PodlegaOcenieJedenMI;
    QAction* NiePodlegajaOcenieMI;
    QAction* PodlegajaOcenieMI;
    QPushButton* EksportujSchematB;
    QPushButton* Button4;
    // Right panel
    QComboBox* Osoby_2CB;
    QToolButton* SpeedButton3; // previous pupil
    QToolButton* SpeedButton2; // next pupil
    QLineEdit* NazwaAktywnosciE;
    QCheckBox* NiePodlegaOcenieCB;
    QStackedWidget* PrawyPC;
    // Page 0, the assessing branch
    QRadioButton* OczekiwaniaGL_RB;
    QRadioButton* OczekiwaniaIN_RB;
    QTextEdit* OczekiwaniaM;
    ListaWyrazenOceny* Wyniki_OcenyLB;
    QPushButton* DodajOceneB;
    QToolButton* WstawDoOczSB;
    QMenu* OcenyPM; // the phrase list's menu
    QAction* Dodaj2;
    QAction* Modyfikuj2;
    // Page 1, the summary branch
    QTextEdit* OczekiwaniaPosrM;
    QTextEdit* WyrazeniaPodsM;
    QTextEdit* UwagiRE;
    QToolButton* WstawDoUwagSB;
    QMenu* WstawPM;

    enum Strona { GalazKonTS = 0, GalazPosrTS = 1 };

Q_SIGNALS:
    // The document changed; the state is marked modified already.
    void Zmieniono();
    // The entries of ListaOcenCB changed: the other tabs' copies are made
    // anew.
    void ZmienionoListeOcen();
    // The assessment at that position of ListaOcenCB was chosen (-1: none is
    // left).
    void WybranoOcene(int pozycja);
    // The pupil at that position of Osoby_2CB was chosen.
    void WybranoOsobe(int pozycja);
    // ... and by the previous or next pupil button, after WybranoOsobe: the
    // reports tab shows the report for that pupil.
    void PrzejscieDoOsoby();
    // "Ustal wagi gałęzi podrzędnych" of the tree's menu, for the current
    // branch at the current level.
    void UstalWagi();
    // "Eksportuj" and "Informacje".
    void EksportujSchemat();
    void PokazInformacje();

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void showEvent(QShowEvent* zdarzenie) override;

private:
    class Uzupelnianie final : public UzupelnianieFormDialogami {
    public:
        Uzupelnianie(DialogiProgramu& dialogi, ZakladkaOcen& zakladka)
            : UzupelnianieFormDialogami(dialogi)
            , zakladka(zakladka)
        {
        }
        void OznaczZmiane() override;
        // The designation fields are on the Grupa tab, which reads the
        // element whenever it shows them.
        void PokazOkreslenieOgolne(bool, const QString&) override { }

    private:
        ZakladkaOcen& zakladka;
    };

    QWidget* UtworzLewyPanel();
    QWidget* UtworzPrawyPanel();
    QWidget* UtworzStroneOceniajaca();
    QWidget* UtworzStronePodsumowujaca();
    QWidget* UtworzPrzyciskiDrzewa();
    void UtworzMenu();
    void DopasujLewyPanel();

    void OdswiezDrzewo();
    void ZbudujDrzewo();
    void PoUsunieciuOstatniejOceny();
    XmlWezel GalazWezla(const QTreeWidgetItem* wezel) const;
    void WybierzGalazOceniajaca(bool wPrzod);
    // The pupil's page and icons after a choice of pupil (or of none).
    void PoWyborzeOsoby();
    void SchematTVMouseDown(const QPoint& punkt);

    void PokazGalazOceniajaca();
    void PokazGalazPodsumowujaca();
    void WlaczStroneOceniajaca(bool wlaczona);
    void WyczyscStronePodsumowujaca();
    void WypelnijWyrazenia();
    KontekstRozwijania Kontekst();

    // The background of a list or an editor in the colour of that role: the
    // window colour, or the button face of a control that offers nothing.
    static void UstawTlo(QAbstractScrollArea* kontrolka, QPalette::ColorRole rola);
    void ZmienWykluczenieGalezi(bool wylacz, ZakresWykluczenia zakres);
    void PokazOczekiwania();
    void PokazUwagi();
    void RozpocznijEdycje(QTextEdit* edytor);
    void ZmianaTekstu(QTextEdit* edytor);
    void ZakonczEdycje();
    void PokazPostacKoncowa();
    void WstawDoEdytora(const QString& tekst);
    void WstawForme();
    void PokazWstawPM(QToolButton* przycisk);
    bool ZdarzenieEdytora(QTextEdit* edytor, QEvent* zdarzenie);
    std::optional<DaneWyrazenia> EdytujWyrazenie(const DaneWyrazenia& dane);
    // Every node after the root in turn, its page shown; `naStronie` runs
    // on each assessing page with phrases to choose. The node chosen before
    // is chosen again at the end.
    void PrzejdzGalezie(const std::function<void()>& naStronie);
    void ZaznaczWyrazenie(int pozycja);

    TStanGrupy& stan;
    DialogiProgramu& dialogi;
    UslugiRaportow* uslugi = nullptr;
    Uzupelnianie uzupelnianie;
    // The level the tree was built for; none before the first build and
    // after the last assessment went.
    std::optional<QString> poziomDrzewa;
    // The phrase editor's preview, by the group window's rules.
    RozwijanieSchematu rozwijanieOgolne { nullptr, OknoRozwijania::Grupy };
    // The edit of the expectations or the comments under way, and its editor.
    std::optional<EdycjaTekstu> edycja;
    QTextEdit* edytorEdycji = nullptr;
    // Whether the warning on editing the common expectations is still to come.
    bool ostrzezenieOczekiwan = true;
    QWidget* przyciskiDrzewa = nullptr; // the navigation buttons beside the tree
    bool lewyPanelDopasowany = false; // at the tab's first showing
};
