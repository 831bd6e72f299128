/*
 * Reads labels, list entries, title room and screen overlap off live widgets, sends them typed
 * characters, and stops the program when a lookup does not find exactly one control.
 */
#include "kontrolkitestowe.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QTest>

void BrakKontrolki(const QObject* okno, const QString& nazwa, const char* klasa, qsizetype liczba)
{
    // qFatal ends the process, which keeps the [[noreturn]] promise. Kontrolka() relies on it:
    // after no match it would otherwise take the first element of an empty list.
    qFatal("%s \"%s\" holds %d controls \"%s\" of class %s, not one", okno->metaObject()->className(),
        qPrintable(okno->objectName()), int(liczba), qPrintable(nazwa), klasa);
}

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

bool TytulSieMiesci(const QWidget* okno)
{
    QFont czcionka = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    czcionka.setBold(true);
    constexpr int przyciskiRamki = 100;
    // A title 240 pixels wide needs a window of at least 340.
    return okno->width() >= QFontMetrics(czcionka).horizontalAdvance(okno->windowTitle()) + przyciskiRamki;
}

QStringList Zakryte(const QWidget* okno, const QList<const QWidget*>& kontrolki)
{
    // Both rectangles are in screen coordinates, since the controls may belong to another window.
    // Touching edges do not count: a window over columns 0 to 99 does not cover a control that
    // starts at 100.
    const QRect miejsce(okno->mapToGlobal(QPoint(0, 0)), okno->size());
    QStringList zakryte;
    for (const QWidget* k : kontrolki)
        if (k->isVisible() && miejsce.intersects(QRect(k->mapToGlobal(QPoint(0, 0)), k->size())))
            zakryte << (k->objectName().isEmpty() ? QString::fromLatin1(k->metaObject()->className())
                                                  : k->objectName());
    return zakryte;
}
