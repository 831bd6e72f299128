/*
 * Keeps the recent-files list short and free of duplicates, and builds its menu captions.
 */
#include "core/program/ostatniepliki.h"

#include <QFileInfo>

void DodajOstatniPlik(QStringList& lista, const QString& sciezka)
{
    if (sciezka.isEmpty())
        return;
    // Removed before prepending, so the entry takes its newest spelling.
    lista.removeIf(
        [&sciezka](const QString& wpis) { return wpis.compare(sciezka, Qt::CaseInsensitive) == 0; });
    lista.prepend(sciezka);
    while (lista.size() > MaksOstatnichPlikow)
        lista.removeLast();
}

QString PodpisOstatniegoPliku(int pozycja, const QString& sciezka)
{
    QString nazwa = QFileInfo(sciezka).fileName();
    nazwa.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // Position 0 and "A&B.grupa2" give "&1. A&&B.grupa2".
    return QLatin1Char('&') + QString::number(pozycja + 1) + QStringLiteral(". ") + nazwa;
}
