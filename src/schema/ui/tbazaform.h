#pragma once
// TBazaFORM: the document window of one assessment schema; the main window
// reaches it as an OknoSchematu. It owns the schema's state
// (schema/stanschematu.h), the file commands (new, open, save, close,
// publish) and the reports, and composes three panels on that state: the
// page "Struktura" (PanelStruktury, the branch tree), the branch panel that
// page places beside the tree and drives (PanelGalezi) and the page
// "Dodatki" (StronaDodatki). The tree and "Dodatki" do not know each other:
// what one asks of the other goes through the window, which keeps the
// current level of both as one and refills the lists of scales and levels.

#include "core/ui/okno/oknodokumentu.h"
#include "schema/stanschematu.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class DialogiSchematu;
class PanelGalezi;
class PanelStruktury;
class QTabWidget;
class RozwijanieOgolne;
class StronaDodatki;
class TMainFORM;
struct ZakresWydruku;

// Makes a window's expander; `poUzupelnieniu` is to run when the expander
// has written a form it asked for into the window's schema. An empty
// factory, or a null expander, shows texts as they stand.
using FabrykaRozwijania = std::function<std::unique_ptr<RozwijanieOgolne>(
    TMainFORM& glowne, std::function<void()> poUzupelnieniu)>;

class TBazaFORM : public QWidget, public OknoSchematu {
    Q_OBJECT
public:
    // The dialogs are not owned; null ones are the program's own.
    TBazaFORM(TMainFORM& glowne, const FabrykaRozwijania& rozwijanie, DialogiSchematu* dialogi,
        QWidget* rodzic = nullptr);
    ~TBazaFORM() override;

    // OknoDokumentu
    QWidget* Widzet() override { return this; }
    bool OtworzPlik(const QString& sciezka) override { return OtworzSchemat(sciezka); }
    QString SciezkaPliku() const override { return Stan().SciezkaPliku; }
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

private:
    // Reports ---------------------------------------------------------------

    // The schema report saved as a page.
    void EksportujBClick();
    // The report of the current branch's gaps through the print window.
    void InfoBBClick();
    std::optional<ZakresWydruku> ZakresRaportu(bool html);
    QString RaportSchematu(const ZakresWydruku& zakres);
    void DrukujHtml(const QString& html);

    // The scale and level lists of the panels --------------------------------

    void WypelnijSkale();
    void WypelnijPoziomy();
    void PunktyOcenyLBClick();
    void UstawBiezacyPoziom(const QString& idPoziomu);
    void OdswiezListyPoWklejeniu();

    void NazwijKontrolki();
    void PolaczStrukture();
    void PolaczDodatki();
    bool Wczytaj(const QString& sciezka, bool jakoNowy);
    void UstawPodpis();
    void Aktywacja(bool aktywne);
    // The window's modified property follows the state's flag.
    void SledzZmiany();

    // The controls, each named after its member for the tests, which find
    // them by that name (NazwijKontrolki); the panels name what is in them.
    QTabWidget* Strony;
    PanelStruktury* Struktura;
    PanelGalezi* PrawyPC;
    StronaDodatki* Dodatki;

    TMainFORM& glowne;
    std::unique_ptr<DialogiSchematu> wlasneDialogi; // when none were given
    DialogiSchematu* dialogi; // the given ones or wlasneDialogi
    std::unique_ptr<RozwijanieOgolne> rozwijanie;
    StanSchematu stan;
    Subskrypcja sledzenieZnacznika;
    bool aktywne = false;
    bool pokazane = false; // the first showing has maximized the window
};

// Registers the schema window for ".schemat2" files with the main window.
// The dialogs live as long as the program; null ones are the program's own.
void ZarejestrujOknoSchematu(FabrykaRozwijania rozwijanie, DialogiSchematu* dialogi);
