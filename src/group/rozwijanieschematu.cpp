/*
 * Expands a template about the assessed by handing their node and the missing-form helper, in one
 * context, to the general expander.
 */
#include "group/rozwijanieschematu.h"

QString RozwijanieSchematu::Rozwin(
    const XmlWezel& oceniani, const QString& szablon, bool meski, bool oznaczony, bool& pominiecie) const
{
    KontekstRozwijania kontekst;
    kontekst.oceniani = oceniani;
    kontekst.uzupelnianie = uzupelnianie;
    return RozwinWyrazenieOgolne(
        kontekst, OknoRozwijania::Schematu, szablon, meski, false, !oznaczony, pominiecie);
}
