#pragma once
// TBazaFORM: the document window of one assessment schema. It owns the
// schema's state (schema/stanschematu.h) and composes the branch tree of
// the page "Struktura", the branch panel beside it and the page "Dodatki";
// the main window reaches it as an OknoSchematu.

#include "core/ui/okno/oknodokumentu.h"
#include "core/ui/wspolne/drzewogalezi.h"
#include "schema/stanschematu.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class DialogiSchematu;
class PanelGalezi;
class QAction;
class QKeyEvent;
class QMenu;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class RozwijanieOgolne;
class StronaDodatki;
class TMainFORM;
struct ZakresWydruku;

// Makes a window's expander; `poUzupelnieniu` is to run when the expander
// has written a form it asked for into the window's schema. An empty
// factory, or a null expander, shows texts as they stand.
using FabrykaRozwijania = std::function<std::unique_ptr<RozwijanieOgolne>(
    TMainFORM& glowne, std::function<void()> poUzupelnieniu)>;

class TBazaFORM : public QWidget, public OknoSchematu, public WlascicielDrzewaSchematu {
    Q_OBJECT
public:
    // The dialogs are not owned; null ones are the program's own.
    TBazaFORM(TMainFORM& glowne, const FabrykaRozwijania& rozwijanie, DialogiSchematu* dialogi,
        QWidget* rodzic = nullptr);
    ~TBazaFORM() override;

    // OknoDokumentu
    QWidget* Widzet() override { return this; }
    bool OtworzPlik(const QString& sciezka) override { return OtworzSchemat(sciezka); }
    void Zapisz() override { ZapiszPlClick(); }
    void ZapiszJako() override { ZapiszPlJakoClick(); }
    void Drukuj() override { DrukujSchemat(); }
    bool ZamknijOkno() override { return ZamknijSchemat(); }
    int AktywnaZakladka() const override;
    // Every file command but the password, once the window holds a schema.
    PoleceniaOkna Polecenia() const override;

    // OknoSchematu
    void UtworzNowySchemat() override;
    bool WczytajSchematJakoNowy(const QString& sciezka) override;
    void ZapiszSchemat(const QString& nazwa, bool jako) override;
    void OpublikujSchemat() override;

    // WlascicielDrzewaSchematu
    void OznaczGalazSchematu(
        QTreeWidgetItem* wezel, const XmlWezel& galaz, const QString& idPoziomu) override;

    bool OtworzSchemat(const QString& sciezka);
    // Saves to the path, asking for it first when it is empty or with
    // jako; the path comes back as chosen. False when cancelled or failed.
    bool ZapiszPod(QString& sciezka, bool jako);
    bool ZapiszPlClick();
    bool ZapiszPlJakoClick();
    // The close query; true when the window may go.
    bool ZamknijSchemat();

    // The schema report through the print window.
    void DrukujSchemat();

    const StanSchematu& Stan() const { return stan; }

protected:
    void closeEvent(QCloseEvent* zdarzenie) override;
    void showEvent(QShowEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    // Reports ---------------------------------------------------------------

    // The schema report saved as a page.
    void EksportujBClick();
    // The report of the current branch's gaps through the print window.
    void InfoBBClick();

    // The tree -----------------------------------------------------------

    void ZbudujDrzewoSchematu(const QString& idPoziomu);
    void PokazKorzenSchematu();
    void SchematTVChange();
    XmlWezel WezelGalezi(const QTreeWidgetItem* wezel) const;
    void OznaczWszystkieGalezie(const QString& idPoziomu);
    QTreeWidgetItem* WybranyWezel() const;

    // Lists of the page "Dodatki" ------------------------------------------

    void WypelnijSkale();
    void WypelnijPoziomy();
    void PunktyOcenyLBClick();

    // Branch commands ------------------------------------------------------

    void DodajPodrzBBClick();
    void DodajRownBBClick();
    void UsunGalazMIClick();
    void DoGoryMIClick();
    void WDolMIClick();
    // The levels submenu, by the level's index in the level list.
    void PrzejdzDoPoziomu(int indeks);
    void ZmienPoziom(int indeks, bool dodaj);

    // The branch clipboard ----------------------------------------------------

    void GalazKopiujMIClick();
    void GalazWklejMIClick();

    QWidget* UtworzStroneStruktury();
    void UtworzMenuDrzewa();
    void NazwijKontrolki();
    void PolaczPanel();
    void PolaczDodatki();
    bool Wczytaj(const QString& sciezka, bool jakoNowy);
    void UstawPodpis();
    void Aktywacja(bool aktywne);
    KontekstSchematu Kontekst();
    void OdswiezIkoneGalezi(const XmlWezel& galaz);
    void OdswiezBiezacaIkone();
    // The window follows its state: its modified property the flag, the
    // selected branch's icon what its panel changed.
    void SledzZmiany();
    void UstawPrzesuwanie(const QTreeWidgetItem* wezel);
    void PrzesunWezel(bool wGore);
    void ZaznaczPoziomyGalezi(bool zwykla);
    void UstawBiezacyPoziom(const QString& idPoziomu);
    void DodajGalaz(const XmlWezel& rodzic, QTreeWidgetItem* wezelRodzica);
    void ZmianaNazwyWDrzewie(QTreeWidgetItem* wezel);
    QTreeWidgetItem* WezelDla(const XmlWezel& galaz) const;
    void PolaczSchowekGalezi();
    void WlaczSchowekGalezi();
    bool KlawiszSchowkaGalezi(const QKeyEvent* klawisz);
    void OdswiezPoWklejeniu(const QString& poziom, const QString& sciezka);
    void PokazMenuDrzewa(const QPoint& punkt);
    std::optional<ZakresWydruku> ZakresRaportu(bool html);
    QString RaportSchematu(const ZakresWydruku& zakres);
    void DrukujHtml(const QString& html);

    // The controls, each named after its member for the tests, which find
    // them by that name (NazwijKontrolki).
    QTabWidget* Strony;
    QTreeWidget* SchematTV;
    QPushButton* DodajPodrzBB;
    QPushButton* DodajRownBB;
    QPushButton* EksportujB;
    PanelGalezi* PrawyPC;
    StronaDodatki* Dodatki;

    QMenu* SchematPM;
    QAction* DodajPodMI;
    QAction* DodajRownMI;
    QMenu* PoziomyMI;
    QAction* GalazKopiujMI;
    QAction* GalazWklejMI;
    QAction* InfoGalazMI;
    QAction* DoGoryMI;
    QAction* WDolMI;
    QAction* UsunGalazMI;

    TMainFORM& glowne;
    std::unique_ptr<DialogiSchematu> wlasneDialogi; // when none were given
    DialogiSchematu* dialogi; // the given ones or wlasneDialogi
    std::unique_ptr<RozwijanieOgolne> rozwijanie;
    StanSchematu stan;
    Subskrypcja sledzenieZmian;
    Subskrypcja sledzenieZnacznika;
    bool ObslugaZmianyDrzewa = true;
    bool aktywne = false;
    bool pokazane = false; // the first showing has maximized the window
};

// Registers the schema window for ".schemat2" files with the main window.
// The dialogs live as long as the program; null ones are the program's own.
void ZarejestrujOknoSchematu(FabrykaRozwijania rozwijanie, DialogiSchematu* dialogi);
