#pragma once
// Fixtures the tests share: documents under tests/data, the branches of a
// schema or group tree, and a password's key as the program makes it.

#include "core/program/start.h"
#include "core/xml/xml.h"

#include <QList>
#include <QString>
#include <QStringList>

// A fixture under tests/data as a document; a missing or broken fixture
// stops the test program, since no test of it would mean anything.
XmlDokument WczytajFiksture(const QString& nazwa);
// The branch and every branch below it, depth first.
QList<XmlWezel> Galezie(const XmlWezel& galaz);
// The ID attributes of the children, in order.
QStringList IdDzieci(const XmlWezel& lista);
// KluczHasla of a password, the way the password dialog makes it.
QString KluczZHasla(const QString& haslo);
// A roomy screen, a supported browser and the four folders of the start
// (documents, data, program, temporary) below the folder.
WarunkiStartu WarunkiTestowe(const QString& baza);
