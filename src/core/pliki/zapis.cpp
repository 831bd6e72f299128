#include "core/pliki/zapis.h"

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
