#pragma once
// Expected bytes made outside the program: the openssl tool run with the
// arguments and fed the input.

#include <QByteArray>
#include <QStringList>

// What the tool wrote to standard output; empty when it failed or is missing.
QByteArray Openssl(const QStringList& argumenty, const QByteArray& wejscie = {});
