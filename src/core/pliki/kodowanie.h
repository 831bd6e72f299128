#pragma once
// The one windows-1250 codec of the program. Bytes that other users read
// (packed text, password digests and key strings, the container's e-mail
// block, HTML pages declared windows-1250) go through it; characters that the
// code page lacks become "?".

#include <QByteArray>
#include <QString>

QByteArray NaCp1250(const QString& tekst);
QString ZCp1250(const QByteArray& bajty);
// The same for HTML: a character the code page lacks becomes its numeric
// character reference ("&#337;"), so the page still shows it.
QByteArray NaCp1250Html(const QString& tekst);
// True when every character of the text has a windows-1250 byte.
bool MiesciSieWCp1250(const QString& tekst);
