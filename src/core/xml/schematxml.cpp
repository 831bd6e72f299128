/*
 * Compiles a schema from memory once and validates documents against it. The constructor reports
 * no failure itself: it leaves the schema null, and Sprawdz turns that into its own message. Each
 * check makes a fresh validation context, so no state passes from one document to the next.
 */
#include "core/xml/schematxml.h"

#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

namespace {

struct ZwolnijParser {
    void operator()(xmlSchemaParserCtxt* p) const { xmlSchemaFreeParserCtxt(p); }
};
struct ZwolnijWalidator {
    void operator()(xmlSchemaValidCtxt* v) const { xmlSchemaFreeValidCtxt(v); }
};

void Pomin(void*, xmlErrorPtr) { }

// The first reason; the later ones mostly follow from it.
void ZapamietajPierwszy(void* dane, xmlErrorPtr blad)
{
    auto* przyczyna = static_cast<QString*>(dane);
    // Once a reason is stored the later calls leave it alone; trimming removes the line feed
    // libxml2 puts at the end of its messages.
    if (przyczyna->isEmpty() && blad && blad->message)
        *przyczyna = QString::fromUtf8(blad->message).trimmed();
}

} // namespace

void XmlSchemat::ZwolnijSchemat::operator()(_xmlSchema* s) const { xmlSchemaFree(s); }

XmlSchemat::XmlSchemat(const QByteArray& tekst)
{
    // Must come before the parse: it installs the loader that refuses external resources, which
    // also covers schemas this text might include or import.
    PrzygotujXml();
    std::unique_ptr<xmlSchemaParserCtxt, ZwolnijParser> parser(
        xmlSchemaNewMemParserCtxt(tekst.constData(), int(tekst.size())));
    if (!parser)
        return;
    xmlSchemaSetParserStructuredErrors(parser.get(), Pomin, nullptr);
    schemat.reset(xmlSchemaParse(parser.get()));
}

XmlSchemat::~XmlSchemat() = default;

QString XmlSchemat::Sprawdz(const XmlDokument& dokument) const
{
    std::unique_ptr<xmlSchemaValidCtxt, ZwolnijWalidator> walidator(
        schemat ? xmlSchemaNewValidCtxt(schemat.get()) : nullptr);
    if (!walidator)
        return QStringLiteral("Nie można wczytać schematu XML.");
    QString przyczyna;
    xmlSchemaSetValidStructuredErrors(walidator.get(), ZapamietajPierwszy, &przyczyna);
    const int wynik = xmlSchemaValidateDoc(walidator.get(), dokument.uchwyt());
    if (wynik == 0)
        return {};
    // The result code is shown only when no message was caught, for example "Kod błędu -1" for an
    // internal error.
    return przyczyna.isEmpty() ? QStringLiteral("Kod błędu %1").arg(wynik) : przyczyna;
}
