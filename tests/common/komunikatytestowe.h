#pragma once
// The message sinks of the tests. While a test program runs, a message box
// that no test sink is there to receive fails the test that caused it; a
// test that expects messages installs a KomunikatyTestowe for as long as it
// expects them and takes every message it gets: a message left untaken, or
// an answer queued and never asked for, fails the test when the sink ends.

#include "core/wspolne/komunikaty.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <source_location>
#include <utility>

class KomunikatyTestowe final : public Komunikaty {
public:
    // Installs itself; the place and the test it is made in name it when it
    // fails.
    explicit KomunikatyTestowe(std::source_location miejsce = std::source_location::current());
    // Fails the running test on what was left, then puts back the sink it
    // replaced.
    ~KomunikatyTestowe() override;
    KomunikatyTestowe(const KomunikatyTestowe&) = delete;
    KomunikatyTestowe& operator=(const KomunikatyTestowe&) = delete;

    // A sink a fixture holds; made here, std::make_unique would name the
    // standard library as the place.
    static std::unique_ptr<KomunikatyTestowe> Nowe(
        std::source_location miejsce = std::source_location::current());

    void Blad(const QString& tekst) override { bledy << tekst; }
    void Informacja(const QString& tekst) override { informacje << tekst; }
    Odpowiedz Zapytaj(const QString& tekst, Pytanie przyciski) override;

    // Answers for the next questions, first in first out; without one a
    // question fails the test.
    QList<Odpowiedz> odpowiedzi;

    // What was said since it was last taken, in order; taking it forgets it.
    [[nodiscard]] QStringList WezBledy() { return Wez(bledy); }
    [[nodiscard]] QStringList WezInformacje() { return Wez(informacje); }
    [[nodiscard]] QStringList WezPytania() { return Wez(pytania); }

private:
    static QStringList Wez(QStringList& lista) { return std::exchange(lista, {}); }
    QString Pozostale() const;

    QStringList bledy;
    QStringList informacje;
    QStringList pytania;
    Komunikaty* poprzednie;
    std::source_location miejsce;
    QString test; // the test function and data row it was made in
};

// Installs, for the whole test program, the sink that fails the running test
// on every message.
void ZglaszajNieoczekiwaneKomunikaty();
