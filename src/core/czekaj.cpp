/*
 * Keeps one sink function for the whole program and hands it the wait texts while one is set.
 */
#include "core/czekaj.h"

namespace {

std::function<void(const QString&)>& Sink()
{
    static std::function<void(const QString&)> sink;
    return sink;
}

} // namespace

void UstawPokazCzekaj(std::function<void(const QString&)> sink) { Sink() = std::move(sink); }

void PokazCzekajTekst(const QString& tekst)
{
    if (Sink())
        Sink()(tekst);
}
