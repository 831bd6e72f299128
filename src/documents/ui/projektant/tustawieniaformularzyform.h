#pragma once
// TUstawieniaFormularzyFORM, "Właściwości szablonu": the template designer
// of the open certificate or sheet of a group window. It shows one page of
// one layout as an editable page, and takes that page back into the
// group's document whenever the page is about to be left: before another
// page is built, and when the designer closes. One for the run, hidden
// between uses.

#include "documents/projektant/projektantstrona.h"
#include "documents/projektant/wlasciwoscipol.h"

#include <QDialog>

#include <optional>

class DialogiProgramu;
class QBoxLayout;
class QButtonGroup;
class QLayout;
class QListWidget;
class QPushButton;
class QTextBrowser;
class TStanGrupy;
class WidokProjektanta;

class TUstawieniaFormularzyFORM final : public QDialog {
    Q_OBJECT
public:
    // The print page goes through the program's print window.
    TUstawieniaFormularzyFORM(DialogiProgramu& dialogi, QWidget* rodzic);

    // Edits the group's open certificate or sheet; returns when the
    // designer has closed and its last page has been written back.
    void PokazProjektantSzablonu(TStanGrupy& grupa);

    // Refills the layout list and shows the page of the first layout.
    void WypelnijListeFormularzy();

    // The properties of the data fields selected on the page, edited in
    // the properties dialog; the page's menu opens it.
    void WlasciwosciZaznaczonychPol();

    int PokazanyUklad() const { return pokazanyUklad; }
    int PokazanaStrona() const { return pokazanaStrona; }
    WidokProjektanta& Widok() const { return *DostosowanieWB; }

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    // The layout and field commands (tustawieniaformularzyformpolecenia.cpp).
    void SpeedButton37Click(); // "Nowy formularz"
    void DrukZmienNazweMIClick();
    void DrukUsunMIClick();
    void SpeedButton38Click(); // "Nowe pole tekstowe"
    void ModyfikujObrazSBClick(); // "Zmiana tła"
    void Button1Click(); // "Eksportuj"
    void ImportujBClick();
    bool DrukiLBMouseDown(const QPoint& miejsce);
    void FormularzePMPopup(const QPoint& miejsce);
    void UtworzPolecenia(QWidget* kolumna, QBoxLayout* polecenia);
    void PokazUklad(int pozycja);
    void OdswiezPodpisy();
    void WypiszUklady();
    void DopasujLewaKolumne();
    void OznaczZmiane(bool zmiana);
    void EksportujFormularze(int pozycja);
    void EksportujSzablon();
    std::optional<QString> NazwaDrukarni(const QString& tekst);

    // The field properties (tustawieniaformularzyformwlasciwosci.cpp).
    void UsunPoleStrony(int pole);
    void ZastosujDoPol(const QList<int>& pola, const WlasciwosciPol& w, std::optional<bool> naOsobe);

    void ZbudujStroneEdycji();
    void ZbudujStroneWydruku();
    void ZapiszZmianyStrony();
    ZrodloStronyProjektanta ZrodloStrony(int uklad, int strona) const;
    bool WczytajStrone(const QString& html);
    void BladStrony();
    WezlySzablonu WezlyDokumentu() const;
    void UtworzKontrolki();
    QWidget* UtworzLewaKolumne();
    QLayout* UtworzPrzyciskiStron(QWidget* kolumna);
    QLayout* UtworzListeUkladow(QWidget* kolumna);

    DialogiProgramu& dialogi;
    TStanGrupy* OknoGrupy = nullptr;
    bool PomocWczytana = false;
    int pokazanyUklad = -1;
    int pokazanaStrona = -1;
    bool bladStrony = false; // the page of this opening would not load
    MiernikCzcionki miernik = ZmierzCzcionke;

    QButtonGroup* Strony = nullptr; // Str1..Str4, ids 0..3
    QWidget* LewaKolumna = nullptr; // the page buttons, the layouts and the help
    QListWidget* DrukiLB = nullptr;
    QTextBrowser* HelpWB = nullptr;
    WidokProjektanta* DostosowanieWB = nullptr;
    QPushButton* Ok2BB = nullptr;
    QPushButton* ModyfikujObrazSB = nullptr;
};
