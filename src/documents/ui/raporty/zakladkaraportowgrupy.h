#pragma once
// The "Raporty/świadectwa/arkusze" tab of the group window: the assessment,
// the pupil and the report chosen; a text report's text of the pupil in an
// editor, written into the open report as it is typed, with the warning
// when the pupil's assessment changed after the text was made; the
// "Wykonaj" menu (make again, print, export, delete) and a new report.
// A certificate or sheet is made from its template, its branches assigned
// and its fields filled, and can be made again; its page
// (documents/ui/strona/stronadokumentu.h) is typed into in place.
//
// The open report is the state's (documents/raporty/otwartyraport.h); the tab
// stores it through the record upkeep before it opens another one, and the
// window before a save, a close or a walk over the reports.

#include "group/ui/okno/zakladkaraportow.h"
#include "group/ui/rozwijanie/uzupelnianieformdialogami.h"

#include <QWidget>
#include <memory>

class EksportSOURaportu;
class MenuRaportu;
struct WyborWydrukuDokumentu;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QStackedWidget;
class QTextEdit;
class QToolButton;
class StronaDokumentu;

class ZakladkaRaportowGrupy final : public QWidget, public ZakladkaRaportow {
    Q_OBJECT
public:
    // The state, the upkeep and the dialogs outlive the tab.
    ZakladkaRaportowGrupy(
        TStanGrupy& stan, UslugiRaportow& uslugi, DialogiProgramu& dialogi, const OknoZakladkiRaportow& okno);
    ~ZakladkaRaportowGrupy() override;

    // ZakladkaRaportow
    QWidget* Widzet() override { return this; }
    void WypelnijListeOcen() override;
    void UstawOsoby(const QList<OsobaNaLiscie>& osoby) override;
    void WybierzOsobe(int pozycja) override;
    void PobierzPolaDokumentu(bool edytowane) override;
    void RaportyCBChange() override;
    void Raporty_OsobyCBChange() override;
    void WypelnijListeRaportow() override;
    void BudujMenuSpojnikow(const XmlWezel& listy) override;
    void DrukujRaport() override;
    void ObsluzZdarzenieDokumentu(const ZdarzenieDokumentu& zdarzenie) override;

    // Commands and handlers ---------------------------------------------------

    void Oceny_RaportyCBChange();
    void GenerujRaportBClick();
    void RaportREChange();
    void UsunRaportMIClick();
    // A certificate or sheet (the type string of kind 4 or 5) from the
    // template made the open report for all pupils, its branches assigned
    // and its descriptive fields filled, and shown as chosen in the list;
    // false, nothing made, when the template is refused or the nominatives
    // of birthplaces are cancelled.
    bool NowyRaportDokumentu(const QString& typ, const QString& szablon);
    void WykonajSBClick();
    void SpeedButton23Click(); // font size up
    void SpeedButton24Click(); // font size down
    void MenuItem4Click(); // a document made again for the chosen pupil
    void MenuItem5Click(); // for the whole group
    void WlasciwosciFormularzyMIClick(); // the template designer
    void SporzadzDlaOsobyClick();
    void SporzadzDlaGrupyClick();
    void DrukujTrescMIClick(); // the content of the open certificate or sheet
    void wybranejosoby1Click(); // export for the chosen pupil
    void caejgrupy1Click(); // export for the whole group
    void UzupelnijSOUMIClick();
    void EksportujDoSOUMIClick();

    QComboBox* Oceny_RaportyCB;
    QComboBox* Raporty_OsobyCB;
    QToolButton* Raporty_PopSB;
    QToolButton* Raporty_NastSB;
    QComboBox* RaportyCB;
    QToolButton* SpeedButton4; // "Nowy raport, świadectwo lub arkusz"
    QStackedWidget* RaportyPC; // page 0 text report, page 1 document
    QTextEdit* RaportRE;
    MenuRaportu* RaportPM; // the editor's popup menu
    QLabel* Raport_UwagaI; // the warning's icon
    QLabel* Raport_UwagaL;
    QToolButton* SpeedButton24;
    QToolButton* SpeedButton23;
    QToolButton* WykonajSB; // page 0
    QToolButton* SpeedButton25; // page 1
    StronaDokumentu* SwiadectwoP; // the certificate or sheet page
    QMenu* RaportyPM;
    QMenu* DokumentyPM;
    QAction* SporzadzMI;
    QAction* DrukujMI;
    QAction* Drukuj2MI; // "Drukuj dokument"
    QAction* DrukujTrescMI; // "Drukuj treść"
    QAction* EksportujMI;
    QAction* UsunRaportMI;
    QAction* SporzadzDokumentMI;
    QAction* MenuItem4;
    QAction* MenuItem5;
    QAction* UzupenijplikSOU1;
    QAction* EksportujdoplikuSOU1;
    QAction* UsunDokumentMI;
    QAction* WlasciwosciFormularzyMI; // "Właściwości szablonu ..."

    enum Strona { RaportTS = 0, DokumentyTS = 1 };

private:
    QWidget* UtworzWybor();
    QWidget* UtworzStroneRaportu();
    QWidget* UtworzStroneDokumentu();
    void UtworzMenu();
    // The editor disabled with the text in it, the warning hidden.
    void PokazKomunikat(const QString& tekst);
    void PokazUwage(bool widoczna);
    void BezRaportu();
    void PokazTekstOsoby();
    void UstawTekstEdytora(const QString& tekst);
    void ZmienRozmiar(int krok);
    void PrzesunOsobe(int krok);
    void PokazDokument(bool otwarty);
    void UkryjDokument();
    void PoSporzadzeniu(bool sporzadzony);
    void SporzadzDokument(int osoba);
    bool RaportWybrany() const;
    QStringList IdOsob() const;
    // The positions in OSOBY of the pupils, in the order the list shows them.
    QList<int> PozycjeOsob() const;
    // The printout of the open certificate or sheet
    // (zakladkaraportowgrupydruk.cpp).
    void DrukujOtwartyDokument();
    void DrukujDokumenty(const WyborWydrukuDokumentu& wybor);
    KontekstRozwijania Kontekst();
    void OznaczZmiane();

    TStanGrupy& stan;
    UslugiRaportow& uslugi;
    DialogiProgramu& dialogi;
    OknoZakladkiRaportow okno;
    UzupelnianieGrupy uzupelnianie;
    QList<OsobaNaLiscie> osoby;
    bool wypelnianie = false; // the editor is being filled, not typed into
    std::unique_ptr<EksportSOURaportu> eksportSOU; // null where no export is provided
};

// Registers the reports tab and the record upkeep of the reports with the
// group windows.
void ZarejestrujRaporty();
