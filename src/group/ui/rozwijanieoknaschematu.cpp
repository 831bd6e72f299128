/*
 * Forwards both kinds of template expansion to rozwijanie, which is built on the address of
 * uzupelnianie, so that member has to live as long; the constructor's callback is moved into it.
 */
#include "group/ui/rozwijanieoknaschematu.h"

RozwijanieOknaSchematu::RozwijanieOknaSchematu(DialogiProgramu& dialogi, std::function<void()> poUzupelnieniu)
    : uzupelnianie(dialogi, std::move(poUzupelnieniu))
    , rozwijanie(&uzupelnianie)
{
}

QString RozwijanieOknaSchematu::Rozwin(
    const XmlWezel& oceniani, const QString& szablon, bool meski, bool oznaczony, bool& pominiecie) const
{
    return rozwijanie.Rozwin(oceniani, szablon, meski, oznaczony, pominiecie);
}

QString RozwijanieOknaSchematu::RozwinDoOsoby(
    const XmlWezel& oceniani, const QString& szablon, bool meski, bool& pominiecie) const
{
    return rozwijanie.RozwinDoOsoby(oceniani, szablon, meski, pominiecie);
}
