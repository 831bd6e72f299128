#include "core/sortowanie.h"

#include <QCollator>
#include <QLocale>

int PorownajTeksty(const QString& a, const QString& b)
{
    // One collator for the run, made anew only when the default locale changes.
    static QCollator collator;
    static QLocale jezyk(QLocale::C);
    static bool gotowy = false;
    if (!gotowy || jezyk != QLocale()) {
        jezyk = QLocale();
        collator = QCollator(jezyk);
        collator.setCaseSensitivity(Qt::CaseSensitive);
        gotowy = true;
    }
    return collator.compare(a, b);
}
