#include "plikitestowe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QByteArray CzytajPlik(const QString& sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

bool ZapiszPlik(const QString& sciezka, const QByteArray& dane)
{
    QDir().mkpath(QFileInfo(sciezka).path());
    QFile plik(sciezka);
    return plik.open(QIODevice::WriteOnly | QIODevice::Truncate) && plik.write(dane) == dane.size();
}

QByteArray ZEncjaWAtrybucie(const QByteArray& xml, const QByteArray& znacznik)
{
    QByteArray odwolania;
    for (int i = 0; i < 2000; ++i)
        odwolania += "&e;";
    const qsizetype deklaracja = xml.startsWith("<?xml") ? xml.indexOf("?>") + 2 : 0;
    const QByteArray typ = "<!DOCTYPE X [<!ENTITY e \"" + QByteArray(50 * 1024, 'x') + "\">]>";
    QByteArray wynik = xml;
    wynik.replace(znacznik, odwolania);
    return wynik.insert(deklaracja, typ);
}
