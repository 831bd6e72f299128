#pragma once
// What every test program shares: the environment set-up (offscreen
// platform, the web engine's flags, test-mode standard paths, a private
// program state), and a message sink that records what the logic said.

#include "core/wspolne/komunikaty.h"

#include <QApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

class KomunikatyTestowe final : public Komunikaty {
public:
    KomunikatyTestowe(); // installs itself
    ~KomunikatyTestowe() override; // uninstalls itself

    void Blad(const QString& tekst) override { bledy << tekst; }
    void Informacja(const QString& tekst) override { informacje << tekst; }
    Odpowiedz Zapytaj(const QString& tekst, Pytanie przyciski) override;

    // Answers for the next questions, first in first out; without one a
    // question fails the test.
    QList<Odpowiedz> odpowiedzi;

    QStringList bledy;
    QStringList informacje;
    QStringList pytania;

    void Wyczysc();
};

// Sets up the environment before the application object exists.
void PrzygotujSrodowiskoTestu();
// After the application exists: folders of the program state inside a fresh
// temporary folder of the test, so no test touches real user files.
void PrzygotujFolderyTestu();
// Path of a fixture under tests/data.
QString DaneTestowe(const QString& nazwa);

#define TERVINA_TEST_MAIN(Klasa)                                                                             \
    int main(int argc, char* argv[])                                                                         \
    {                                                                                                        \
        PrzygotujSrodowiskoTestu();                                                                          \
        QApplication app(argc, argv);                                                                        \
        PrzygotujFolderyTestu();                                                                             \
        Klasa test;                                                                                          \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
