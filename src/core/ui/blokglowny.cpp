/*
 * Runs the application around one main window; the message boxes are registered before the window
 * exists and withdrawn before they are destroyed.
 */
#include "core/ui/blokglowny.h"

#include "core/ui/komunikatyokna.h"

#include <QApplication>
#include <QMainWindow>

int BlokGlowny(int argc, char* argv[])
{
    QApplication app(argc, argv);
    KomunikatyOkna komunikaty;
    UstawKomunikaty(&komunikaty);
    QMainWindow okno;
    okno.setWindowTitle(QStringLiteral("Tervina Stelvar"));
    okno.show();
    const int wynik = app.exec();
    UstawKomunikaty(nullptr);
    return wynik;
}
