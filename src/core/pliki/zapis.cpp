#include "core/pliki/zapis.h"

#include <QFile>
#include <QSaveFile>

bool ZapiszAtomowo(const QString& sciezka, const QByteArray& bajty)
{
    QSaveFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly))
        return false;
    // A disk that fills up takes part of the buffered bytes without the file
    // reporting an error, and commit would put that short file in place: the
    // bytes are pushed out first, and any shortfall cancels the save.
    if (plik.write(bajty) != bajty.size() || !plik.flush()) {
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
