#pragma once
// What every test program shares: the environment set-up (offscreen
// platform, test-mode standard paths, a private program state, a message
// sink that fails on what no test expects) and the paths of fixtures. A
// logic test starts with TERVINA_TEST_MAIN (or TERVINA_TEST_MAIN_GUI), which
// makes no QApplication, so it proves that what it tests runs without
// widgets.

#include "komunikatytestowe.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QTest>

// Sets up the environment before the application object exists.
void PrzygotujSrodowiskoTestu();
// After the application exists: folders of the program state inside a fresh
// temporary folder of the test, so no test touches real user files.
void PrzygotujFolderyTestu();
// After the application exists: the folders, and the sink that fails on
// unexpected messages.
void PrzygotujProgramTestu();
// Path of a fixture under tests/data.
QString DaneTestowe(const QString& nazwa);
// Keeps a picture the test drew for a person to look at, as nazwa.png in the
// folder that TERVINA_TEST_OBRAZY names; without that variable nothing is
// written. False only when a picture was asked for and could not be saved.
bool ZapiszObraz(const QImage& obraz, const QString& nazwa);
bool ZapiszObraz(const QPixmap& obraz, const QString& nazwa);
// One pass of the event loop, for a test that shows that something did not
// happen: every event posted and every zero timer started before the call
// has run when it returns, so a deferred step the code took would be seen.
// It waits for no time and for no other process (the web engine's pages).
void ObiegPetliZdarzen();

#define TERVINA_TEST_MAIN_Z(Aplikacja, Przed, Po, Klasa)                                                     \
    int main(int argc, char* argv[])                                                                         \
    {                                                                                                        \
        Przed();                                                                                             \
        Aplikacja app(argc, argv);                                                                           \
        Po();                                                                                                \
        Klasa test;                                                                                          \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&test, argc, argv);                                                              \
    }

#define TERVINA_TEST_MAIN(Klasa)                                                                             \
    TERVINA_TEST_MAIN_Z(QCoreApplication, PrzygotujSrodowiskoTestu, PrzygotujProgramTestu, Klasa)
// For a logic test that draws text or pictures with fonts: a QGuiApplication,
// still no widgets.
#define TERVINA_TEST_MAIN_GUI(Klasa)                                                                         \
    TERVINA_TEST_MAIN_Z(QGuiApplication, PrzygotujSrodowiskoTestu, PrzygotujProgramTestu, Klasa)
