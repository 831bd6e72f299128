#pragma once
// The main window: the frame of every schema and group window, with its
// menu, tool bar and status bar. Its set-up fills Program(); the checks and
// folders themselves are plain steps of core/program/start.h. The window holds the
// commands and hands them on: file commands to the active document window
// (core/ui/okno/oknodokumentu.h), new windows to the factories the subsystems
// registered (core/ui/okno/rejestrokien.h), rules to plain modules.

#include <QList>
#include <QMainWindow>
#include <functional>
#include <memory>

struct WarunkiStartu;
class DialogiProgramu;
class OknaPlikow;
class OknoDokumentu;
class OknoGrupy;
class OknoSchematu;
class PodpowiedziOkna;
class QAbstractItemView;
class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QStatusBar;
class QToolBar;

class TMainFORM : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainFORM(QWidget* rodzic = nullptr);
    ~TMainFORM() override;

    // The set-up with the screen, web engine and folders of this machine;
    // false when a check failed and the program must end (the message has
    // been shown).
    bool FormCreate();
    bool FormCreate(const WarunkiStartu& warunki);
    // The first showing, right after the set-up.
    void FormShow();
    // The idle moment of every event loop: the busy cursor goes away.
    static void PrzyBezczynnosci();

    QMdiArea* Obszar() const { return obszar; }
    // The program's dialogs, for the commands and the document windows.
    DialogiProgramu& Dialogi() const { return *dialogi; }

    // The exit, the one path of every way of ending the program (the menu,
    // the window's close button, the session's end). False when a document
    // window refused to close: the program goes on with nothing taken down.
    // Otherwise it runs once: the window closes and Zakonczono() asks for
    // the end; a later call only answers true.
    bool ZamknijProgram();
    // The exit ran to its end; what is left for the process's very end (the
    // temporary files) is then done by its owner.
    bool Zakonczony() const { return wyjscie == Wyjscie::Zakonczone; }

    // For the document windows -------------------------------------------

    // A file opened or saved goes to the top of the recent files.
    void DodajOstatniPlik(const QString& sciezka);
    void OdswiezOstatniePliki();
    // Dictionary changes of one group window told to every group window.
    void PowiadomONowychWpisach(OknoGrupy* nadawca);
    void PowiadomOZmianieImienia(OknoGrupy* nadawca, int wpis);
    void PowiadomOZmianieMiejsca(OknoGrupy* nadawca, int wpis);
    // The whole text of a list item or of a weight grid's name cell under
    // the mouse, as a positioned hint when it does not fit. kontrolka is a
    // list view or a table view; wlasciciel the window it belongs to;
    // (x, y) the mouse in its viewport.
    static void HintDlugiegoTekstu(
        QAbstractItemView* kontrolka, QWidget* wlasciciel, int przesuniecie, int x, int y);
    // The program lost the focus: the live-preview hint goes away.
    static void PrzyDezaktywacji();

    // Opens the file in a new document window of its extension (the command
    // line and every open command end here); no test of the file itself.
    void OtworzWNowymOknie(const QString& sciezka);
    // A new schema window holding the file as an untitled, modified schema
    // (a downloaded schema, a group's exported one); null, the window taken
    // away, when the file does not load.
    OknoSchematu* NowySchematZPliku(const QString& sciezka);
    // The document window that is current, even while the program is not
    // the active application; null for none.
    OknoDokumentu* AktywneOkno() const;
    // Every document window, in the order they were made.
    QList<OknoDokumentu*> OknaDokumentow() const;

    QMenu* createPopupMenu() override;

Q_SIGNALS:
    // Once, when the exit has passed every window: the event loop may end.
    void Zakonczono();

protected:
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    // Commands of the menu and the tool bar, run by their items (tests
    // trigger the items by name, as a user would choose them) ------------

    void NowaBaza();
    void NoweOcenyOddzialuMIClick();
    void NowySchMIClick();
    void NowySchematClick();
    void OtworzPlik();
    void OtworzSchMIClick();
    void ZapiszMIClick();
    void ZapiszSBClick();
    void ZapiszJakoMIClick();
    void ZamknijMIClick();
    void DrukujSBClick();
    void HasloMIClick();
    void InternetPobierzMIClick();
    void InternetOpublikujMIClick();
    void CzcionkaMIClick();
    void OstatniPlikClick(int pozycja);
    void Wybierzdomylnyschematoceniania1Click();
    void Kaskada1Click();
    void Sownikmiejscowoci1Click();
    void PoleceniaMenuMIClick();
    void EtykietyTekstoweMIClick();
    void HintyWyrMIClick();
    void KolorujWyrazeniaMIClick();
    void Tematypomocy1Click();
    void Aktualizacjaprogramu1Click();
    void Porady1Click();
    void Oprogramie1Click();
    void UtworzPasekNarzedzi();
    void UtworzLinieStatusu();
    void UtworzMenu();
    void UtworzMenuPliki();
    void UtworzMenuWidok();
    void UstawPrzelaczniki();
    void NazwijKontrolki();
    // The commands as the document window in front enables them; all off
    // without one.
    void OdswiezPolecenia();

    // A new document window of the extension's kind, placed and shown;
    // null, after saying so, when no subsystem offers that kind.
    OknoDokumentu* UtworzOkno(const QString& rozszerzenie);
    // True when a window holds the file already: it is brought to the front.
    bool PokazOtwarty(const QString& sciezka);
    void OtworzZOkna(const QString& rozszerzenie);
    void OknoUsuniete();
    static OknoDokumentu* OknoZ(QMdiSubWindow* okno);
    // The frame's windows that are not on their way out, in the order they
    // were made.
    QList<QMdiSubWindow*> OtwartePodokna() const;
    // The current window's menus between the main window's.
    void ScalMenuOkna();
    // Asks every document window to close, the current one last, and takes
    // them away once all agreed; false, with every window left open, at the
    // first that refuses.
    bool ZamknijOknaDokumentow();
    void WypelnijListeOkien();
    void DlaGrup(const std::function<void(OknoGrupy&)>& polecenie);

    // The controls, each named after its member for the tests, which find
    // them by that name (NazwijKontrolki). Only the window itself switches
    // its commands, as the document window in front answers (Polecenia).
    QToolBar* ToolBarDockPanel;
    QStatusBar* LiniaStatusuA;
    QAction* NowySB;
    QAction* OtworzSB;
    QAction* ZapiszSB;
    QAction* DrukujSB;
    QList<QLabel*> PanelyStatusu; // the status bar's three panels; the version is in the first

    QMenu* PlikiMI;
    QMenu* WidokMI;
    QMenu* NarzedziaMI;
    QMenu* PomocMI;
    QMenu* PasekNarzedziMI;
    QMenu* PomocWInternecieMI;
    QAction* NoweOcenyOddzialuMI;
    QAction* OtworzMI;
    QAction* NowySchMI;
    QAction* OtworzSchMI;
    QAction* ZapiszMI;
    QAction* ZapiszJakoMI;
    QAction* HasloMI;
    QAction* ZamknijMI;
    QAction* InternetPobierzMI;
    QAction* InternetOpublikujMI;
    QAction* CzcionkaMI;
    QAction* DrukujMI;
    QAction* OstatnioOtwarteMI; // the separator before the recent files
    QAction* ZakonczMI;
    QAction* PoleceniaMenuMI;
    QAction* EtykietyTekstoweMI;
    QAction* HintyWyrMI;
    QAction* KolorujWyrazeniaMI;
    QAction* WybierzSchematMI;
    QAction* KaskadaMI;
    QAction* SlownikMiejscowosciMI;
    QAction* TematyPomocyMI;
    QAction* AktualizacjaMI;
    QAction* PoradyMI;
    QAction* OProgramieMI;

    QMdiArea* obszar;
    std::unique_ptr<DialogiProgramu> dialogi;
    PodpowiedziOkna* podpowiedzi = nullptr;
    QWidget* oknoPodpowiedzi = nullptr; // the plain live-preview hint window
    QList<QAction*> elementyOstatnich; // the recent items and their separator
    QList<QAction*> elementyOkien; // the window list at the end of "&Widok"
    // A second request while the windows are asked (a close from the window
    // manager behind a question box) must not start the exit again.
    enum class Wyjscie { Brak, Trwa, Zakonczone };
    Wyjscie wyjscie = Wyjscie::Brak;
};
