#pragma once
// The main window: the frame of every schema and group window, with the tool
// bar and the status bar. Its set-up fills Program(); the checks and folders
// themselves are plain steps of core/start.h.

#include <QList>
#include <QMainWindow>
#include <memory>

struct WarunkiStartu;
class OknaPlikow;
class QAction;
class QLabel;
class QMdiArea;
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
    OknaPlikow& Okna() const { return *okna; }

    QToolBar* ToolBarDockPanel;
    QStatusBar* LiniaStatusuA;
    QAction* NowySB;
    QAction* OtworzSB;
    QAction* ZapiszSB;
    QAction* DrukujSB;
    QList<QLabel*> PanelyStatusu; // the status bar's three panels; the version is in the first

    QMenu* createPopupMenu() override;

protected:
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    void UtworzPasekNarzedzi();
    void UtworzLinieStatusu();

    QMdiArea* obszar;
    std::unique_ptr<OknaPlikow> okna;
};
