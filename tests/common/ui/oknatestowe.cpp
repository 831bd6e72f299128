#include "oknatestowe.h"

#include "dostawcytestowe.h"

#include <unistd.h>

void PrzygotujSrodowiskoOkien()
{
    PrzygotujSrodowiskoTestu();
    // The web engine refuses to start its sandbox as root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-first-run --disable-background-networking");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void PrzygotujOknaTestu()
{
    PrzygotujProgramTestu();
    ZarejestrujPustychDostawcow();
    Dialogi();
}
