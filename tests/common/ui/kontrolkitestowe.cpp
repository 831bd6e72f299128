#include "kontrolkitestowe.h"

#include <QLabel>
#include <QListWidget>

QStringList TekstyListy(const QListWidget* lista)
{
    QStringList teksty;
    for (int i = 0; i < lista->count(); ++i)
        teksty << lista->item(i)->text();
    return teksty;
}

QString EtykietaPola(const QWidget* okno, const QWidget* pole)
{
    for (const QLabel* etykieta : okno->findChildren<QLabel*>()) {
        if (etykieta->buddy() == pole)
            return etykieta->text();
    }
    return QString();
}
