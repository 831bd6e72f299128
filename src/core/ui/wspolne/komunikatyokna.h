#pragma once
// The message sink of the running program: real modal message boxes.

#include "core/wspolne/komunikaty.h"

class QWidget;

class KomunikatyOkna final : public Komunikaty {
public:
    void Blad(const QString& tekst) override;
    void Informacja(const QString& tekst) override;
    Odpowiedz Zapytaj(const QString& tekst, Pytanie przyciski) override;
};
