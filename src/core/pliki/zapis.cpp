#include "core/pliki/zapis.h"

#include <QFile>
#include <QSaveFile>

bool ZapiszAtomowo(const QString& sciezka, const QByteArray& bajty)
{
    QSaveFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly))
        return false;
    if (plik.write(bajty) != bajty.size()) {
        plik.cancelWriting();
        return false;
    }
    return plik.commit();
}

bool ZapiszRoboczy(const QString& sciezka, const QByteArray& bajty)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool zapisany = plik.write(bajty) == bajty.size();
    plik.close();
    return zapisany && plik.error() == QFileDevice::NoError;
}
