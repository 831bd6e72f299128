// The program itself, driven from inside for the tests of its end: it
// answers the user prompt with a name, then ends the program the way its
// one argument names ("menu", "zamkniecie" for the window's close button,
// "quit" for the application's quit, as a session's end sends it, "sygnal"
// for SIGTERM). A message box's text is written to the standard output and
// the box closed.

#include "kontrolkitestowe.h"

#include "core/program/srodowisko.h"
#include "core/ui/okno/blokglowny.h"
#include "core/ui/okno/tmainform.h"
#include "core/ui/okno/tuzytkownikform.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <csignal>
#include <cstdio>

namespace {

QString sposob;

void Zakoncz(TMainFORM& okno)
{
    static bool zakonczone = false;
    if (zakonczone)
        return;
    zakonczone = true;
    if (sposob == QLatin1String("menu"))
        Kontrolka<QAction>(&okno, "ZakonczMI")->trigger();
    else if (sposob == QLatin1String("zamkniecie"))
        okno.close();
    else if (sposob == QLatin1String("sygnal"))
        std::raise(SIGTERM);
    else
        QCoreApplication::quit();
}

void Krok()
{
    QWidget* modalny = QApplication::activeModalWidget();
    if (auto* uzytkownik = qobject_cast<TUzytkownikFORM*>(modalny)) {
        uzytkownik->UzytkownikCB->setEditText(QStringLiteral("Anna Nowak"));
        uzytkownik->OkB->click();
        return;
    }
    if (auto* komunikat = qobject_cast<QMessageBox*>(modalny)) {
        std::printf("%s\n", qPrintable(komunikat->text()));
        std::fflush(stdout);
        komunikat->done(0);
        return;
    }
    // The prompt was answered: the event loop runs.
    if (modalny || Program().NazwaUzytkownika.isEmpty())
        return;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* okno = qobject_cast<TMainFORM*>(w); okno && okno->isVisible())
            Zakoncz(*okno);
}

void Steruj()
{
    auto* zegar = new QTimer(qApp);
    QObject::connect(zegar, &QTimer::timeout, &Krok);
    zegar->start(50);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Steruj)

int main(int argc, char* argv[])
{
    if (argc > 1)
        sposob = QString::fromLocal8Bit(argv[1]);
    // The way is no file for the program to open.
    return BlokGlowny(1, argv);
}
