#pragma once
// An XML Schema (1.0) parsed once from the program's own text, against which
// documents are validated. Only this text takes part: a schema a document
// names (xsi:schemaLocation and the like) is never loaded, and nothing is
// fetched from outside.

#include "core/xml/xml.h"

#include <QByteArray>
#include <QString>
#include <memory>

struct _xmlSchema;

class XmlSchemat {
public:
    explicit XmlSchemat(const QByteArray& tekst);
    ~XmlSchemat();
    XmlSchemat(const XmlSchemat&) = delete;
    XmlSchemat& operator=(const XmlSchemat&) = delete;

    // False when the text was no schema; every document then fails.
    bool Poprawny() const { return schemat != nullptr; }
    // The validator's first reason, in its own words; empty when the
    // document is valid. A document without a root is not.
    QString Sprawdz(const XmlDokument& dokument) const;

private:
    struct ZwolnijSchemat {
        void operator()(_xmlSchema* s) const;
    };
    std::unique_ptr<_xmlSchema, ZwolnijSchemat> schemat;
};
