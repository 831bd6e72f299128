#pragma once
// Message boxes of the program. Logic calls the free functions below; the
// windows install a sink that shows real message boxes, tests install one
// that records what was said and answers questions as told.

#include <QString>

enum class Odpowiedz { Tak, Nie, Anuluj, Ok };

// Which buttons a question offers.
enum class Pytanie { TakNie, TakNieAnuluj, OkAnuluj };

class Komunikaty {
public:
    virtual ~Komunikaty() = default;
    virtual void Blad(const QString& tekst) = 0;
    virtual void Informacja(const QString& tekst) = 0;
    // Warning-icon question; the answer is one of the buttons offered.
    virtual Odpowiedz Zapytaj(const QString& tekst, Pytanie przyciski) = 0;
};

// Installs the sink (not owned); nullptr goes back to the fallback, which
// writes to standard error and answers every question with its last button.
void UstawKomunikaty(Komunikaty* sink);
Komunikaty* BiezaceKomunikaty();

// Modal error box with one OK button.
void PokazBlad(const QString& tekst);
// Modal information box with one OK button.
void PokazInformacje(const QString& tekst);
// Question box with the given buttons.
Odpowiedz ZadajPytanie(const QString& tekst, Pytanie przyciski = Pytanie::TakNie);
