/*
 * Implements the lookups a schema window makes on its state: choosing the current scale, expanding
 * templates and packing the context for level operations.
 */
#include "schema/stanschematu.h"

QString StanSchematu::WybierzSkale(const QString& id)
{
    const QString poprzednie = BiezacaSkala.id;
    // Loading replaces the whole scale, id included, so the previous id is saved first and put
    // back when the schema has no such scale.
    BiezacaSkala = WczytajSkale(WezelSkale(DokumentSchematu), id);
    if (!BiezacaSkala.element) {
        BiezacaSkala.id = poprzednie;
        return {};
    }
    return BiezacaSkala.element.Atrybut(QStringLiteral("NAZWA"));
}

XmlWezel StanSchematu::Oceniani() const
{
    return WezelListy(DokumentSchematu).Dziecko(QStringLiteral("OCENIANI"));
}

QString StanSchematu::RozwinOznaczony(const QString& szablon, bool meski) const
{
    bool pominiecie = false;
    return RozwinOgolnie(Rozwijanie, Oceniani(), szablon, meski, true, pominiecie);
}

KontekstSchematu StanSchematu::Kontekst(std::function<void(const XmlWezel&)> odswiezIkone) const
{
    KontekstSchematu kontekst;
    // The id is taken at the time of the call; a later change of scale doesn't reach this context.
    kontekst.IdSkali = BiezacaSkala.id;
    kontekst.OdswiezIkone = std::move(odswiezIkone);
    return kontekst;
}
