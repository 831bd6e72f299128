#include "core/ui/okno/blokglowny.h"

#include "core/program/instancja.h"
#include "core/program/srodowisko.h"
#include "core/program/start.h"
#include "core/program/sygnalzakonczenia.h"
#include "core/program/tlumaczenia.h"
#include "core/ui/haslo/zrodlohaslaokna.h"
#include "core/ui/okno/dialogiprogramu.h"
#include "core/ui/okno/splash.h"
#include "core/ui/okno/tmainform.h"
#include "core/ui/okno/tuzytkownikform.h"
#include "core/ui/slowniki/tlistaslowform.h"
#include "core/ui/wspolne/komunikatyokna.h"
#include "core/ui/wspolne/tczekajform.h"
#include "core/wspolne/bezczynnosc.h"

#include <QApplication>
#include <QSessionManager>

namespace {

// The windows' message boxes for as long as the program runs.
class KomunikatyProgramu {
public:
    KomunikatyProgramu() { UstawKomunikaty(&okna); }
    ~KomunikatyProgramu() { UstawKomunikaty(nullptr); }

private:
    KomunikatyOkna okna;
};

constexpr int czasSplash = 2000;

// How the windows' part of the run ended.
struct KoniecPracy {
    int kod = 0;
    bool wyjscie = false; // through the exit, which leaves the temporary files to the very end
};

// The main window, the program's dialogs and the event loop; every window
// is gone when it returns.
KoniecPracy Pracuj(QApplication& app)
{
    TMainFORM okno;
    if (!okno.FormCreate())
        return { 1, false };
    okno.showMaximized();
    okno.FormShow();
    // The wait window comes first; the word list is read now, as the reports
    // will read it.
    okno.Dialogi().Dialog<TCzekajFORM>();
    okno.Dialogi().Dialog<TListaSlowFORM>();
    ZrodloHaslaOkna haslo(okno.Dialogi());

    DodajObslugeBezczynnosci(&TMainFORM::PrzyBezczynnosci);

    const QString nazwa = okno.Dialogi().Dialog<TUzytkownikFORM>().PodajUzytkownika();
    if (nazwa.isEmpty())
        return {};
    Program().NazwaUzytkownika = nazwa;

    // The exit has passed every window: nothing can stop the end any more,
    // so no window is asked again as quit() would.
    QObject::connect(&okno, &TMainFORM::Zakonczono, &app, [] { QCoreApplication::exit(0); });
    // Logging out takes the same exit; a refusal keeps the session.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &okno, [&okno](QSessionManager& sesja) {
        sesja.allowsInteraction(); // the windows may ask about unsaved changes
        if (!okno.ZamknijProgram())
            sesja.cancel();
    });

    // So does the system's request to end: the window's close.
    SygnalZakonczenia sygnal([&okno] { okno.close(); });

    // No wait text and no test of the files here: the windows' own loaders
    // say what is wrong with a file.
    for (const PlikDoOtwarcia& plik : PlikiZWierszaPolecen(QCoreApplication::arguments().mid(1)))
        okno.OtworzWNowymOknie(plik.sciezka);

    const int kod = app.exec();
    return { kod, okno.Zakonczony() };
}

} // namespace

int BlokGlowny(int argc, char* argv[])
{
    // The web engine's pages share the application's graphics context.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tervina Stelvar"));
    ZaladujTlumaczeniaQt(app);
    KomunikatyProgramu komunikaty;

    BlokadaInstancji blokada;
    if (!blokada.Zajmij()) {
        PokazBlad(QStringLiteral("Program Tervina Stelvar jest już uruchomiony!"));
        return 1;
    }

    PokazSplash(czasSplash);

    const KoniecPracy koniec = Pracuj(app);
    if (koniec.wyjscie)
        UsunPlikiTymczasowe(Program().KatalogTymczasowy);
    return koniec.kod;
}
