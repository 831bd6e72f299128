/*
 * Sends messages and questions to one shared sink, the installed one or the fallback. Each call
 * looks the sink up anew, so UstawKomunikaty takes effect with the next message. As the sink is
 * not owned, it must be uninstalled before it is destroyed.
 */
#include "core/wspolne/komunikaty.h"

#include <cstdio>

namespace {

class KomunikatyZapasowe final : public Komunikaty {
public:
    void Blad(const QString& tekst) override { Wypisz("Błąd", tekst); }
    void Informacja(const QString& tekst) override { Wypisz("Informacja", tekst); }
    Odpowiedz Zapytaj(const QString& tekst, Pytanie przyciski) override
    {
        Wypisz("Pytanie", tekst);
        switch (przyciski) {
        case Pytanie::TakNie:
            return Odpowiedz::Nie;
        case Pytanie::TakNieAnuluj:
        case Pytanie::OkAnuluj:
            return Odpowiedz::Anuluj;
        }
        // Reached only with a value outside the enumeration.
        return Odpowiedz::Anuluj;
    }

private:
    static void Wypisz(const char* rodzaj, const QString& tekst)
    {
        std::fprintf(stderr, "%s: %s\n", rodzaj, tekst.toUtf8().constData());
    }
};

KomunikatyZapasowe zapasowe;
Komunikaty* biezace = nullptr;

} // namespace

void UstawKomunikaty(Komunikaty* sink) { biezace = sink; }

// Never gives null, so the functions below call through the result without a check.
Komunikaty* BiezaceKomunikaty() { return biezace ? biezace : &zapasowe; }

void PokazBlad(const QString& tekst) { BiezaceKomunikaty()->Blad(tekst); }

void PokazInformacje(const QString& tekst) { BiezaceKomunikaty()->Informacja(tekst); }

Odpowiedz ZadajPytanie(const QString& tekst, Pytanie przyciski)
{
    return BiezaceKomunikaty()->Zapytaj(tekst, przyciski);
}
