#include "kontrolkitestowe.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>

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

void WpiszZnaki(QWidget* pole, const QString& tekst)
{
    for (const QChar znak : tekst)
        QTest::sendKeyEvent(QTest::Click, pole, Qt::Key_unknown, QString(znak), Qt::NoModifier);
}
