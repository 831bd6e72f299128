/*
 * Adapts the general-designation expander to one window: the object supplies the window kind and
 * the form-asking handler, the caller the designations and the omission flag, which carries over
 * between calls.
 */
#include "group/rozwijanie/rozwijanieschematu.h"

QString RozwijanieSchematu::Rozwin(
    const XmlWezel& oceniani, const QString& szablon, bool meski, bool oznaczony, bool& pominiecie) const
{
    // The expander's parameter means "plain", hence the negation.
    return RozwinWyrazenieOgolne(Kontekst(oceniani), okno, szablon, meski, false, !oznaczony, pominiecie);
}

QString RozwijanieSchematu::RozwinDoOsoby(
    const XmlWezel& oceniani, const QString& szablon, bool meski, bool& pominiecie) const
{
    return RozwinWyrazenieOgolne(Kontekst(oceniani), okno, szablon, meski, true, true, pominiecie);
}

KontekstRozwijania RozwijanieSchematu::Kontekst(const XmlWezel& oceniani) const
{
    KontekstRozwijania kontekst;
    kontekst.oceniani = oceniani;
    kontekst.uzupelnianie = uzupelnianie;
    return kontekst;
}
