#pragma once
// The message sinks of the tests. While a test program runs, a message box
// that no test sink is there to receive fails the test that caused it; a
// test that expects messages installs a KomunikatyTestowe for as long as it
// expects them.

#include "core/wspolne/komunikaty.h"

#include <QList>
#include <QString>
#include <QStringList>

class KomunikatyTestowe final : public Komunikaty {
public:
    KomunikatyTestowe(); // installs itself
    ~KomunikatyTestowe() override; // puts back the sink it replaced
    KomunikatyTestowe(const KomunikatyTestowe&) = delete;
    KomunikatyTestowe& operator=(const KomunikatyTestowe&) = delete;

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

private:
    Komunikaty* poprzednie;
};

// Installs, for the whole test program, the sink that fails the running test
// on every message.
void ZglaszajNieoczekiwaneKomunikaty();
